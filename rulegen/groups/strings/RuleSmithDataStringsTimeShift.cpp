// The string time shift: string and choir programmes of the keyboard speak
// late, so every note of a strings part moves earlier by a time tuned per
// programme and note length, short notes are lengthened so they still sound,
// the release and attack controllers (and for one programme an NRPN) are set
// around the note, and the notes are spread over three output parts by
// length through their string attribute. Subroutine 12 names the note's
// programme by its number in the library below, subroutines 13 to 15 give
// the nine parameters of that number from one table each, and sets 190 to
// 192 treat notes shorter than 480, shorter than 960 and all the others
// (ticks at tempo 120).

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include "rulegen/framework/RuleTextFormat.h"

#include <span>
#include <string>

namespace {

// The registered programmes (bank MSB 0); their numbers run from 1 in
// table order, 0 for anything else.
struct Program {
    int lsb;
    int program;
    const char* label;
};
constexpr Program kLibrary[] = {
    {0, 48, "Strings1"},  {0, 49, "Strings2"}, {0, 50, "SynStr1"},  {0, 51, "SynStr2"},  {0, 52, "ChoirAah"},
    {0, 53, "VoiceOoh"},  {0, 54, "SynVoice"}, {3, 48, "S.Strings"}, {3, 49, "S.SlwStr"}, {3, 52, "S.Choir"},
    {8, 48, "Slow Str"},  {8, 49, "LegatoSt"}, {8, 50, "Memory"},
};
constexpr int kLibrarySize = static_cast<int>(std::size(kLibrary));

// The bank LSBs in the order of their value statements (_val10 to _val12),
// and the first and last programme the subroutine tests (_val20 up).
constexpr int kLsbs[] = {0, 3, 8};
constexpr int kFirstProgram = 48;
constexpr int kLastProgram = 54;

// The nine parameters of one library number, in output order: thresholds
// T1 and T2, longer and shorter shift, lowest release offset, shortest
// duration, default release and attack offsets, amplitude gain.
using Params = int[9];

// One row of a table: the library numbers that share it (bit n for number
// n) and their parameters.
struct Row {
    unsigned libraries;
    Params values;
};
constexpr unsigned Libs(std::initializer_list<int> numbers)
{
    unsigned bits = 0;
    for (int n : numbers)
        bits |= 1u << n;
    return bits;
}

constexpr Row kTable190[] = {
    {Libs({1, 8, 11}), {190, 110, 38, 26, -5, 84, 26, 0, 0}},
    {Libs({2, 3, 4, 5, 6, 7, 10, 13}), {206, 124, 44, 32, -8, 90, 0, 0, 60}},
    {Libs({9}), {206, 104, 79, 66, -9, 180, -6, -12, 108}},
    {Libs({12}), {206, 104, 79, 66, -6, 180, -4, -16, 108}},
};
constexpr Row kTable191[] = {
    {Libs({1, 8, 11}), {220, 120, 49, 40, 28, 90, 30, 7, 0}},
    {Libs({2, 3, 4, 5, 6, 7, 10, 13}), {360, 124, 100, 78, 2, 260, 22, 14, 62}},
    {Libs({9, 12}), {380, 200, 96, 80, -8, 240, -2, -4, 110}},
};
constexpr Row kTable192[] = {
    {Libs({1, 8, 11}), {220, 160, 89, 82, 32, 160, 36, 10, 0}},
    {Libs({2, 3, 4, 5, 6, 7, 10, 13}), {1440, 200, 140, 110, 8, 400, 40, 24, 64}},
    {Libs({9, 12}), {720, 255, 130, 90, -6, 300, 0, 0, 112}},
};

// The tables of subroutines 13, 14 and 15.
constexpr std::span<const Row> kTables[] = {kTable190, kTable191, kTable192};

// The row of a library number; every number 1-13 has one in each table.
const Row& RowOf(std::span<const Row> table, int library)
{
    for (const Row& r : table)
        if (r.libraries & (1u << library))
            return r;
    return table[0];
}

// What sets the three time-shift sets apart.
struct ShiftSet {
    int setNo;
    const char* name;
    int limit;       // length limit at tempo 120; 0 for none
    bool stopsUnknown; // the library-0 test that shuts the others out
    int subNo;
    int backOffset;  // the release controller back to default, ticks after the cut
};
constexpr ShiftSet kShiftSets[] = {
    {190, "strTimeShift1", 480, true, 13, 15},
    {191, "strTimeShift2", 960, false, 14, 40},
    {192, "strTimeShift3", 0, false, 15, 40},
};

// "(k*_valP)" for each registered programme of an LSB, "_valP" for
// number 1, joined by "+".
std::string Terms(int lsb)
{
    std::string out;
    for (int n = 1; n <= kLibrarySize; ++n) {
        const Program& p = kLibrary[n - 1];
        if (p.lsb != lsb)
            continue;
        if (!out.empty())
            out += '+';
        if (n == 1)
            RuleTextAppend(out, "_val%d", p.program - 28);
        else
            RuleTextAppend(out, "(%d*_val%d)", n, p.program - 28);
    }
    return out;
}

} // namespace

int CRuleSmithDataStrings::MakeGetTimeShiftLib()
{
    Begin(12, "GetTimeShiftLib");
    Put("#sub:12");
    Put("#name:GetTimeShiftLib");
    Put("#in1:_evnt1");
    Put("#func1:CQuarnSrchProNum( _evnt1, &_val6, &_val7, &_val8)");
    Put("#func2:CQuarnSrchValCmp( _val7, 0, 0, &_val9)  ; bank MSB 0");
    for (size_t i = 0; i < std::size(kLsbs); ++i)
        PutF("#func%zu:CQuarnSrchValCmp( _val8, %d, 0, &_val%zu)  ; bank LSB %d", 10 + i, kLsbs[i], 10 + i, kLsbs[i]);
    for (int p = kFirstProgram; p <= kLastProgram; ++p)
        PutF("#func%d:CQuarnSrchValCmp( _val6, %d, 0, &_val%d)", p - 28, p, p - 28);
    Put("; the library numbers:");
    for (int n = 1; n <= kLibrarySize; ++n)
        PutF(";   %d %s (LSB %d, programme %d)", n, kLibrary[n - 1].label, kLibrary[n - 1].lsb, kLibrary[n - 1].program);
    Put("#val2:_val10*(" + Terms(0) + ")");
    Put("#val3:(_val11*(" + Terms(3) + "))+(_val12*(" + Terms(8) + "))");
    Put("#val1:(_val2+_val3)*_val9");
    Put("#out1:_val1  ; 0 when the programme is not registered");
    return 1;
}

int CRuleSmithDataStrings::MakeGetTimeShiftPrm1() { return WriteTimeShiftParams(0); }
int CRuleSmithDataStrings::MakeGetTimeShiftPrm2() { return WriteTimeShiftParams(1); }
int CRuleSmithDataStrings::MakeGetTimeShiftPrm3() { return WriteTimeShiftParams(2); }

int CRuleSmithDataStrings::WriteTimeShiftParams(int index)
{
    const int subNo = 13 + index;
    const std::string name = RuleTextFormat("GetTimeShiftPrm%d", index + 1);
    Begin(subNo, name);
    PutF("#sub:%d", subNo);
    PutF("#name:%s", name.c_str());
    PutF("; the nine parameters of a library number for set %d", kShiftSets[index].setNo);
    Put("#in1:_val1");
    for (int k = 1; k <= kLibrarySize; ++k)
        PutF("#func%d:CQuarnSrchValCmp( _val1, %d, 0, &_val%d)", k, k, 10 + k);
    for (int k = 1; k <= kLibrarySize; ++k) {
        PutF("; %s", kLibrary[k - 1].label);
        const Row& row = RowOf(kTables[index], k);
        for (int j = 1; j <= 9; ++j)
            PutF("#val%d:%d", 40 + 10 * k + j, row.values[j - 1]);
    }
    for (int j = 1; j <= 9; ++j) {
        std::string sum = RuleTextFormat("#val%d:", 1 + j);
        for (int k = 1; k <= kLibrarySize; ++k)
            RuleTextAppend(sum, "%s(_val%d*_val%d)", k > 1 ? "+" : "", 40 + 10 * k + j, 10 + k);
        Put(sum);
    }
    for (int j = 1; j <= 9; ++j)
        PutF("#out%d:_val%d", j, 1 + j);
    return 1;
}

int CRuleSmithDataStrings::MakeStrTimeShift1() { return WriteTimeShift(0); }
int CRuleSmithDataStrings::MakeStrTimeShift2() { return WriteTimeShift(1); }
int CRuleSmithDataStrings::MakeStrTimeShift3() { return WriteTimeShift(2); }

// A part's first entrance comes with the band: an early start meets a slow
// attack inside a line, where the player already moves, and never takes a
// note ahead of the part's first written note. A note after it moves at
// most back to it; the first note stays where it is written. The string
// time shift (190-192) and the layer shifts (177-179, the choir's and the
// pop vocal's among them) take it alike.
void CRuleSmithDataStrings::PutShiftBound(const ShiftBound& b)
{
    Put("; no note moves before the part's first written note: a section's entrance comes");
    Put(b.why);
    PutF("#func%d:CQuarnSrchWrkFirstEvnt( &_evnt%d)", b.firstFunc, b.evnt);
    PutF("#val%d:(%s-_evnt%d.Time)%s  ; the room before this note, %s", b.room, b.from, b.evnt, b.scale, b.unit);
    PutF("#func%d:CQuarnSrchValLess( _val%d, _val%d, &_val%d)", b.firstFunc + 1, b.room, b.shift, b.less);
    PutF("#func%d:CQuarnSrchValMore( _val%d, 0, &_val%d)  ; 0: already at or ahead of the first note", b.firstFunc + 2,
         b.room, b.ahead);
    PutF("#val%d:(_val%d*_val%d*_val%d)+(_val%d*(1-_val%d))", b.bounded, b.room, b.less, b.ahead, b.shift, b.less);
}

int CRuleSmithDataStrings::WriteTimeShift(int index)
{
    const ShiftSet& s = kShiftSets[index];
    Head(s.setNo, s.name, 1);
    Put("#sub12( _thisEvnt, &_val20 )  ; library number");
    if (s.stopsUnknown) {
        Put("; a programme not in the library: none of the three sets treats the note");
        Put("#func1:CQuarnSrchValCmp( _val20, 0, 0, &_val21)");
        Put("#func2:CQuarnSrchSetSearched( _val21, _thisEvnt, 191)");
        Put("#func3:CQuarnSrchSetSearched( _val21, _thisEvnt, 192)");
        Put("#func4:CQuarnSrchBreak( _val20)");
    } else {
        Put("; programmes not in the library were shut out by set 190");
    }
    if (s.limit)
        PutF("#val22:%d  ; length limit, ticks at tempo 120", s.limit);
    Put("#val23:_thisEvnt.Time");
    Put("#func5:CQuarnSrchMstrTempo( _val23, &_val24)");
    Put("#val25:120/_val24  ; time factor");
    Put("#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val26)");
    Put("#val27:_val26*_val25  ; length at tempo 120");
    if (s.limit) {
        Put("; a shorter note is this set's and no later one's; a longer one is left to the next set");
        Put("#func7:CQuarnSrchValLess( _val27, _val22, &_val28)");
        if (s.setNo < 191)
            Put("#func8:CQuarnSrchSetSearched( _val28, _thisEvnt, 191)");
        Put("#func9:CQuarnSrchSetSearched( _val28, _thisEvnt, 192)");
        Put("#func10:CQuarnSrchBreak( _val28)");
    } else {
        Put("; every note that reaches this set is treated");
    }
    PutF("#sub%d( _val20, &_val1, &_val2, &_val3, &_val4, &_val5, &_val6, &_val7, &_val8, &_val9 )", s.subNo);
    Put("#func11:CQuarnSrchValLess( _val27, _val1, &_val15)  ; short");
    Put("#func12:CQuarnSrchValMore( _val27, _val2, &_val16)  ; above the very short");
    Put("; the shift: the shorter up to T2, the longer from T1, in between a straight line");
    Put("#val17:(_val4*(1-_val16))+(_val3*(1-_val15))");
    Put("#val18:(_val4+((_val3-_val4)*(_val27-_val2)/(_val1-_val2)))*(_val15*_val16)");
    Put("#val46:_val17+_val18  ; the programme's shift");
    PutShiftBound({46, 19, 44, 45, 47, 19, 1, "_thisEvnt.Time", "*_val25", "ticks at tempo 120",
                   "; with the band, the early start is the bow already moving inside a line"});
    Put("#func13:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val30)");
    Put("#val31:_val30-(_val19/_val25)");
    Put("#func14:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val31)");
    Put("; the duration grows by the shift on very short notes, by nothing from T1, and at least to D_min");
    Put("#val33:((_val19*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+(_val19*(1-_val16))");
    Put("#val34:_val26+(_val33/_val25)");
    Put("#val35:_val6/_val25");
    Put("#func15:CQuarnSrchSelType( 0, _val34, _val35, &_val32)");
    Put("#func16:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val32)");
    Put("; release rate");
    Put("#val36:(((_val7-_val5)*(_val27-_val2)/(_val1-_val2))*(_val15*_val16))+((_val7-_val5)*(1-_val16))");
    Put("#val37:64+_val7-_val36");
    Put("#val38:_val32-(_val19/_val25)-(5/_val25)");
    PutF("#val39:_val32-(_val19/_val25)+(%d/_val25)", s.backOffset);
    Put("#val43:64+_val7  ; default release");
    Put("#val40:64+_val8  ; default attack");
    Put("#val41:0-((_val19+5)/_val25)  ; just before the moved note");
    Put("#func17:CQuarnSrchValCmp( _val9, 0, 0, &_val50)");
    Put("#val51:1-_val50  ; a gain");
    Put("#func18:CQuarnSrchValCmp( _val8, 0, 0, &_val52)");
    Put("#val53:1-_val52  ; an attack offset");
    Put("#func31:CQuarnSrchValCmp( _val20, 4, 0, &_val60)");
    Put("#func32:CQuarnSrchValMore( _val8, 0, &_val61)");
    Put("#val62:_val60*_val61  ; SynStr2 with a positive attack offset");
    PutF("#func30:CQuarnSrchPutGen( _thisEvnt, %d)  ; output part", s.setNo - 190);
    Put("#prob:1");
    Put("#exp1:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val37)");
    Put("#exp2:_val15:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val39, 0, _val43)");
    Put("#exp12:_val51:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 16, _val41, 0, _val9)");
    Put("#exp13:_val53:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 1, 73, _val41, 0, _val40)");
    Put("#val42:1-_val15");
    Put("#exp14:_val42:CQuarnExpStresContCcNoteCreAbs2(1{_thisEvnt}, 3, 72, _val38, 0, _val43)");
    Put("#val63:64+((_val8*3)/4)");
    Put("#exp15:_val62:CQuarnExpPackNrpnNoteCreAbs(1{_thisEvnt}, 1, 1, 100, _val41, _val63)");
    return 1;
}
