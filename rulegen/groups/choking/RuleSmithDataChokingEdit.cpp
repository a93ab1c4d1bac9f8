// The parameter editor's way into the group, one set at a time: the Detail
// page of a set, its parameters packed into a byte block, and the dump of
// every parameter beside the default group's. The slide forms 80 to 92 share
// the page and block of their bend feature.

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/choking/RuleSmithChokingLayout.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Field = RuleSmithChokingField;
using P = CRuleSmithChokingPrm;
// Shorthand for a member's descriptor: its place in the parameter struct and its kind. The page,
// block and dump tables all hold these descriptors, so one pair of functions, ValueOf and
// SetValue, can reach every listed member.
#define F(member) CHOKING_FIELD(member)

// Reads the described member as a double, whatever its kind. The whole-number kinds are at most 32
// bits wide and so fit a double exactly, which lets pages, blocks and dump share one value type
// without loss.
double ValueOf(const P& p, const Field& f)
{
    // The place counts from the start of the parameter struct, not of the group. Callers pass
    // *this, and the conversion to P moves the address to that base first; a raw group pointer
    // cast to bytes would be off by whatever lies before the base.
    const auto* at = reinterpret_cast<const unsigned char*>(&p) + f.place;
    // Copying by memcpy keeps each read valid for a plain byte address. The number of bytes has to
    // match the kind, or the read takes in part of the next member.
    switch (f.kind) {
    case Field::kUInt32: { uint32_t v; std::memcpy(&v, at, 4); return double(v); }
    case Field::kInt16: { int16_t v; std::memcpy(&v, at, 2); return double(v); }
    case Field::kInt8: { int8_t v; std::memcpy(&v, at, 1); return double(v); }
    case Field::kDouble: { double v; std::memcpy(&v, at, 8); return v; }
    // Signed 32-bit members land here, and so do the BOOL switches, which have no kind of their
    // own.
    default: { int32_t v; std::memcpy(&v, at, 4); return double(v); }
    }
}

// Whole-number members take the value cut toward zero.
void SetValue(P& p, const Field& f, double value)
{
    // Same addressing as in ValueOf, so a value read there and written here goes back to the same
    // bytes.
    auto* at = reinterpret_cast<unsigned char*>(&p) + f.place;
    // Computed for each kind but used by the whole-number ones only: 2.9 becomes 2 and -2.9
    // becomes -2.
    const int32_t whole = SaturateToInt32(value);
    switch (f.kind) {
    // A negative number wraps in an unsigned member: -1 is stored as 4294967295. The rows that
    // edit such members therefore start at 1.
    case Field::kUInt32: { const uint32_t v = uint32_t(whole); std::memcpy(at, &v, 4); break; }
    // The saturation above is to 32 bits, not to the member's width. The cast keeps the low 16
    // bits, so 40000 would be stored as -25536; the caller has to pass a number that fits the
    // member.
    case Field::kInt16: { const int16_t v = int16_t(whole); std::memcpy(at, &v, 2); break; }
    case Field::kInt8: { const int8_t v = int8_t(whole); std::memcpy(at, &v, 1); break; }
    // Stores the value itself rather than the whole number, so the fraction of a time such as
    // 12.25 survives.
    case Field::kDouble: std::memcpy(at, &value, 8); break;
    default: std::memcpy(at, &whole, 4); break;
    }
}

// --- Detail pages ---

// A row of a page: Search rows are marked, on/off rows have no range.
struct Row {
    // Picks the table the row lives in: m_srch on the page when true, m_exp when false. The two
    // are numbered separately, so a page may use row 0 in both.
    bool search;
    // Index into the chosen table. It is fixed per row and need not be consecutive; a page's
    // position in its vector plays no part in it.
    int row;
    Field member;
    // The upper limit comes first, in the order SetSrchNum and SetExpNum take them. Swapping the
    // two in an entry would still compile.
    int max, min;
    double step;
    const char* label;
    // Not part of the row on the page; PrmToPage copies it into the group's own description table
    // under the same row number.
    const char* help;
    // Defaults to false so that plain numeric entries can leave it out; the OnOff helper sets it.
    bool onOff = false;
};

// Stands for the Velocity group's shortest slide on the page of set 93.
constexpr Field kSlideMinDur{0xFFFE, Field::kInt32};

// Everything the two page functions need to know about one set. Both walk the same rows, which is
// what keeps filling a page and taking it back in step.
struct Page {
    int setNo;
    const char* group;
    const char* name;
    const char* description;
    // The set's switch. It travels in the page's title flag and not in a row, so it has no entry
    // in rows.
    Field on;
    std::vector<Row> rows;
    // True for the sets whose switch, form or times feed the quick-edit bases; PageToPrm then
    // recomputes them. A new set that takes part in the quick edit must set it, or its bases stay
    // at the old times.
    bool recompute;
};

// The rows that the long-note, jump and same-key pages share.
std::vector<Row> Shared(Field type, Field onAdd, Field onTime, Field ofTime, Field crv, const Field* velo,
                        Field sldOnTime, Field sldOfTime, Field sldCrv)
{
    // Rows 0 to 4 describe the bend form. Row 5 and rows 7 to 11 are left free here, and the page
    // of set 6 puts its joined-bend and pitch rows among them.
    std::vector<Row> rows = {
        {false, 0, type, 1, 0, 1, "Form", "0 bends, 1 slides"},
        {false, 1, onAdd, 1200, -1200, 1, "Start offset", "Pitch the bend starts from, in cents"},
        {false, 2, onTime, 1000, 1, 0.01, "Bend delay", "Delay of the bend, in group times"},
        {false, 3, ofTime, 1000, 1, 0.01, "Bend time", "Length of the bend, in group times"},
        {false, 4, crv, 16, -16, 1, "Bend curve", "Curve of the bend"},
    };
    // Null for sets 6 and 118, which have no velocity row. Set 6 uses row 6 for its joined time,
    // so a velocity passed there would take the same slot twice.
    if (velo)
        rows.push_back({false, 6, *velo, 64, -64, 1, "Velocity", "Velocity added to the note"});
    // The slide rows are present whichever form is chosen, so switching Form on the page keeps
    // both sets of numbers. Unlike the bend delay, which starts at 1, a slide delay may be 0.
    rows.push_back({false, 12, sldOnTime, 1000, 0, 0.01, "Slide delay", "Delay of the slide, in group times"});
    rows.push_back({false, 13, sldOfTime, 1000, 1, 0.01, "Slide time", "Length of the slide, in group times"});
    rows.push_back({false, 14, sldCrv, 16, -16, 1, "Slide curve", "Curve of the slide"});
    return rows;
}

// Joins a set's own rows to the shared ones in a single expression, which the nested initializer
// in Pages needs. It works on its own copy, so the list passed in is not changed.
std::vector<Row> Plus(std::vector<Row> rows, std::initializer_list<Row> more)
{
    // Appends without looking for row numbers already in use; the tables have to keep them
    // distinct within the search rows and within the others.
    rows.insert(rows.end(), more);
    return rows;
}

// Builds a switch row. The limits 1 and 0 and the step only fill the struct: PrmToPage passes no
// range for on/off rows.
Row OnOff(bool search, int row, Field member, const char* label, const char* help)
{
    return Row{search, row, member, 1, 0, 1, label, help, true};
}

// The page table, built on the first call and only read afterwards. A local static also spares it
// any dependence on the order in which other static objects are initialized.
const std::vector<Page>& Pages()
{
    // Declared before the table because its initializer takes their addresses. Shared copies the
    // descriptor while the table is built and keeps no pointer to it.
    static const Field velo100 = F(m_sChoLongNoteVelo), velo115 = F(m_sChoOctUpVelo), velo116 = F(m_sCho4UpVelo),
                       velo117 = F(m_sChoLong2Velo);
    // A search row 0, which does not clash with the Form row 0 of Shared because that one belongs
    // to the other table.
    static const Row kGate{true, 0, F(m_dChoLongNoteGTime), 1000, 0, 0.01, "Length", "Shortest note, in group times"};
    // One entry per set number. PageOf stops at the first match, so a second entry with the same
    // number would never be reached.
    static const std::vector<Page> pages = {
        {100, "Choking", "SameLong", "Bend or slide into a long repeated note.", F(m_bChoLongNote),
         Plus(Shared(F(m_sChoLongNoteType), F(m_iChoLongNoteOnAdd), F(m_dChoLongNoteOnTime), F(m_dChoLongNoteOfTime),
                     F(m_sChoLongNoteCrv), &velo100, F(m_dChoLongNoteSldOnTime), F(m_dChoLongNoteSldOfTime),
                     F(m_sChoLongNoteSldCrv)),
              {kGate}),
         true},
        {6, "Choking", "pattern", "The bend figures of the lick family.", F(m_bChoLick),
         Plus(Shared(F(m_sChoLick1Type), F(m_iChoLick1OnAdd), F(m_dChoLick1OnTime), F(m_dChoLick1OfTime),
                     F(m_sChoLick1Crv), nullptr, F(m_dChoLick1SldOnTime), F(m_dChoLick1SldOfTime),
                     F(m_sChoLick1SldCrv)),
              {OnOff(true, 0, F(m_bChoLick1), "SameUp", "Bend into a note the next repeats"),
               OnOff(true, 1, F(m_bChoLick2), "SameDn", "A repeat, then a step down"),
               OnOff(true, 2, F(m_bChoDown), "DnDn", "A step down in a falling line"),
               OnOff(true, 3, F(m_bChoDown01), "UpUpDn", "Up, up and back down"),
               OnOff(true, 4, F(m_bChoUp01), "UpUp", "A step up in a rising line"),
               OnOff(true, 5, F(m_bChoLick5), "UpSame", "A repeat after a rise"),
               OnOff(true, 6, F(m_bChoLick3), "Down", "Played from the bent string"),
               OnOff(true, 7, F(m_bChoLick4), "SameRest", "A repeat before a rest"),
               {false, 5, F(m_dChoLick1BendOnTime), 1000, -1000, 0.01, "Joined delay", "Delay of a joined bend"},
               {false, 6, F(m_dChoLick1BendOffTime), 1000, 1, 0.01, "Joined time", "Length of a joined bend"},
               {false, 7, F(m_sChoLick3Crv), 16, -16, 1, "Joined curve", "Curve of a joined bend"},
               {false, 8, F(m_sChoLick3PchOfst), 100, -100, 1, "Pitch offset", "Cents added to the bend"},
               {false, 9, F(m_sChoLick3PchRnd), 100, 0, 1, "Pitch random", "Random cents added to the bend"},
               {false, 15, F(m_dChoLick1SldBendOnTime), 1000, -1000, 0.01, "Joined slide delay",
                "Delay of a joined slide"},
               {false, 16, F(m_dChoLick1SldBendOffTime), 1000, 1, 0.01, "Joined slide time",
                "Length of a joined slide"},
               {false, 17, F(m_sChoLick3SldCrv), 16, -16, 1, "Slide curve up", "Curve of a rising slide"},
               {false, 18, F(m_sChoLick3SldCrv2), 16, -16, 1, "Slide curve down", "Curve of a falling slide"}}),
         true},
        {115, "Choking", "chok oct up", "Bend or slide into a note an octave above.", F(m_bChoOctUp),
         Plus(Shared(F(m_sChoOctUpType), F(m_iChoOctUpOnAdd), F(m_dChoOctUpOnTime), F(m_dChoOctUpOfTime),
                     F(m_sChoOctUpCrv), &velo115, F(m_dChoOctUpSldOnTime), F(m_dChoOctUpSldOfTime),
                     F(m_sChoOctUpSldCrv)),
              {{true, 0, F(m_dChoOctUpDiv1), 1000, 0, 0.01, "Interval", "Longest interval, in group times"}}),
         true},
        {116, "Choking", "chok 4th up", "Bend or slide into a long note a fourth above.", F(m_bCho4Up),
         Plus(Shared(F(m_sCho4UpType), F(m_iCho4UpOnAdd), F(m_dCho4UpOnTime), F(m_dCho4UpOfTime), F(m_sCho4UpCrv),
                     &velo116, F(m_dCho4UpSldOnTime), F(m_dCho4UpSldOfTime), F(m_sCho4UpSldCrv)),
              {{true, 0, F(m_dCho4UpDiv1), 1000, 0, 0.01, "Interval", "Longest interval, in group times"},
               {true, 2, F(m_dCho4UpGTime), 1000, 0, 0.01, "Length", "Shortest note, in group times"}}),
         true},
        {117, "Choking", "Long", "Bend or slide into a long note.", F(m_bChoLong2),
         Plus(Shared(F(m_sChoLong2Type), F(m_iChoLong2OnAdd), F(m_dChoLong2OnTime), F(m_dChoLong2OfTime),
                     F(m_sChoLong2Crv), &velo117, F(m_dChoLong2SldOnTime), F(m_dChoLong2SldOfTime),
                     F(m_sChoLong2SldCrv)),
              {{true, 0, F(m_dChoLong2GTime), 1000, 0, 0.01, "Length", "Shortest note, in group times"}}),
         true},
        {118, "Choking", "SameSame", "Bend or slide into the middle of three repeats.", F(m_bChoSame),
         Shared(F(m_sChoSameType), F(m_iChoSameOnAdd), F(m_dChoSameOnTime), F(m_dChoSameOfTime), F(m_sChoSameCrv),
                nullptr, F(m_dChoSameSldOnTime), F(m_dChoSameSldOfTime), F(m_sChoSameSldCrv)),
         true},
        {263, "Choking", "Quarter", "Bend the minor third and seventh a quarter tone.", F(m_bChoQtr),
         {{true, 0, F(m_dChoQtrDur), 1000, 0, 0.01, "Length", "Shortest note, in group times"},
          {false, 0, F(m_dChoQtrOfTime), 1000, 0, 0.01, "Bend time", "Length of the bend, in group times"},
          {false, 1, F(m_sChoQtrCrv), 16, -16, 1, "Bend curve", "Curve of the bend"},
          {false, 2, F(m_sChoQtrPchOfst), 100, -100, 1, "Pitch offset", "Cents of the bend"},
          {false, 3, F(m_sChoQtrPchRnd), 100, 0, 1, "Pitch random", "Random cents added to the bend"}},
         false},
        {3, "Slide", "double", "Slide a two-note chord in parallel.", F(m_bSlide1),
         {{true, 3, F(m_sSlide1Key), 24, 0, 1, "Widest step", "Widest step of each note, in semitones"},
          {false, 0, F(m_dSlide1Ont), 1000, 0, 0.01, "Slide delay", "Delay of the slides, in group times"},
          {false, 1, F(m_dSlide1Oft), 1000, -1000, 0.01, "Slide time", "Length of the slides, in group times"},
          {false, 2, F(m_sSlide1Crv), 16, -16, 1, "Curve up", "Curve of a rising slide"},
          {false, 3, F(m_sSlide1Crv2), 16, -16, 1, "Curve down", "Curve of a falling slide"},
          {false, 4, F(m_sSlide1Velo), 64, -64, 1, "Velocity", "Velocity added to both notes"}},
         true},
        {200, "Slide", "WithStart", "Slide into a long note after a rest.", F(m_bSlideStart),
         {{true, 0, F(m_dSlideStartGate), 1000, 0, 0.01, "Length", "Shortest note, in group times"},
          {false, 0, F(m_iSlideStartOnAdd), 2000, -2000, 1, "Start offset", "Pitch the slide starts from, in cents"},
          {false, 1, F(m_dSlideStartOnt), 1000, 0, 0.01, "Slide delay", "Delay of the slide, in group times"},
          {false, 2, F(m_dSlideStartOft), 1000, -1000, 0.01, "Slide time", "Length of the slide, in group times"},
          {false, 3, F(m_sSlideStartCrv), 16, -16, 1, "Slide curve", "Curve of the slide"},
          {false, 4, F(m_sSlideStartVelo), 64, -64, 1, "Velocity", "Velocity added to the note"}},
         true},
        {2, "Choking", "WithStart", "Start a long note after a rest bent.", F(m_bChoStart),
         {{true, 0, F(m_dChoStartGate), 1000, 0, 0.01, "Length", "Shortest note, in group times"},
          {false, 0, F(m_iChoStartOnAdd), 2000, -2000, 1, "Start offset", "Pitch the bend starts from, in cents"},
          {false, 1, F(m_dChoStartOnt), 1000, 0, 0.01, "Bend delay", "Delay of the bend, in group times"},
          {false, 2, F(m_dChoStartOft), 1000, -1000, 0.01, "Bend end", "End of the bend, in group times"},
          {false, 3, F(m_sChoStartCrv), 16, -16, 1, "Bend curve", "Curve of the bend"},
          {false, 4, F(m_sChoStartVelo), 64, -64, 1, "Velocity", "Velocity added to the note"}},
         true},
        {430, "Choking", "ExecGraceCho", "Bend into and out of a chord note by hand.", F(m_bExecGraceCho),
         {{false, 0, F(m_iExecGraceChoOnAdd), 2000, -2000, 1, "Head offset", "Pitch the head bend starts from"},
          {false, 1, F(m_sExecGraceChoCrv), 16, -16, 1, "Head curve", "Curve of the head bend"},
          {false, 3, F(m_iExecGraceChoOffAdd), 2000, -2000, 1, "Tail offset", "Pitch the tail bend ends at"},
          {false, 4, F(m_sExecGraceChoCrv2), 16, -16, 1, "Tail curve", "Curve of the tail bend"},
          {false, 10, F(m_dExecGraceChoOnt), 1000, 0, 0.01, "Head time", "Length of the head bend"},
          {false, 11, F(m_dExecGraceChoOft), 1000, -1000, 0.01, "Tail time", "Length of the tail bend"},
          OnOff(false, 19, F(m_bExecGraceChoHandFlg), "By hand", "The set scores only when on")},
         false},
        {431, "Slide", "ExecGraceSlide", "Slide into and out of a chord note by hand.", F(m_bExecGraceSlide),
         {{false, 0, F(m_iExecGraceSlideOnAdd), 2000, -2000, 1, "Head offset", "Pitch the head slide starts from"},
          {false, 1, F(m_sExecGraceSlideCrv), 16, -16, 1, "Head curve", "Curve of the head slide"},
          {false, 3, F(m_iExecGraceSlideOffAdd), 2000, -2000, 1, "Tail offset", "Pitch the tail slide ends at"},
          {false, 4, F(m_sExecGraceSlideCrv2), 16, -16, 1, "Tail curve", "Curve of the tail slide"},
          {false, 10, F(m_dExecGraceSlideOnt), 1000, 0, 0.01, "Head time", "Length of the head slide"},
          {false, 11, F(m_dExecGraceSlideOft), 1000, -1000, 0.01, "Tail time", "Length of the tail slide"},
          OnOff(false, 19, F(m_bExecGraceSlideHandFlg), "By hand", "The set scores only when on")},
         false},
        {443, "Choking", "ExecCombiCho", "Bend from the note before by hand.", F(m_bExecCombiCho),
         {{false, 0, F(m_dExecCombiChoOnt), 1000, -1000, 0.01, "Bend delay", "Delay of the bend"},
          {false, 1, F(m_dExecCombiChoOft), 1000, -1000, 0.01, "Bend time", "Length of the bend"},
          {false, 2, F(m_sExecCombiChoCrv), 16, -16, 1, "Bend curve", "Curve of the bend"},
          OnOff(false, 19, F(m_bExecCombiChoHandFlg), "By hand", "The set scores only when on")},
         false},
        {444, "Slide", "ExecCombiSlide", "Slide from the note before by hand.", F(m_bExecCombiSlide),
         {{false, 0, F(m_dExecCombiSlideOnt), 1000, -1000, 0.01, "Slide delay", "Delay of the slide"},
          {false, 1, F(m_dExecCombiSlideOft), 1000, -1000, 0.01, "Slide time", "Length of the slide"},
          {false, 2, F(m_sExecCombiSlideCrv), 16, -16, 1, "Slide curve", "Curve of the slide"},
          OnOff(false, 19, F(m_bExecCombiSlideHandFlg), "By hand", "The set scores only when on")},
         false},
        {93, "Slide", "ChangeLumo", "Grace notes into the Lumo voice's slide layer.", F(m_bChangeLumoSlide),
         {{true, 0, F(m_ulChangeLumoSlideGraceMax), 1920, 1, 1, "Grace length", "Longest grace note, in ticks"},
          {true, 1, kSlideMinDur, 1920, 1, 1, "Main length", "Shortest main note at tempo 120, in ticks"},
          {true, 2, F(m_ulChangeLumoSlideGraceMargin), 1920, 1, 1, "Grace range", "Grace notes start within it"}},
         false},
    };
    // Returned by reference to the static table, so the pointers PageOf hands out stay valid and
    // can be compared with null alone.
    return pages;
}

// Finds a page by its exact set number and answers null when there is none. A slide form's number
// such as 80 has no entry of its own, so the bend feature's number has to be passed.
const Page* PageOf(int setNo)
{
    const auto& pages = Pages();
    const auto it = std::find_if(pages.begin(), pages.end(), [setNo](const Page& p) { return p.setNo == setNo; });
    return it == pages.end() ? nullptr : &*it;
}

// --- Parameter blocks ---

// A BOOL is read from the first of its four bytes, unlike an int.
struct BlockField {
    // Its kind decides how many bytes the field takes in the block and which helper moves them.
    Field member;
    // Needed because BOOL and int share a kind, so the descriptor alone cannot tell which helper
    // applies. It is looked at only after the short and double cases are ruled out.
    bool isBool;
};
// For BOOL members only: a number packed this way would be treated as a switch.
#define B(member) BlockField{F(member), true}
// For every member that is not a BOOL, shorts and doubles included; for those two the kind already
// settles the helper.
#define I(member) BlockField{F(member), false}

// The order of the fields is the layout itself: nothing in the block names them. Moving, adding or
// removing a field changes the meaning of each byte after it for blocks packed earlier.
struct Block {
    int setNo;
    std::vector<BlockField> fields;
};

// The block table, built once like the page table but independent of it. A block follows its own
// order, and may carry a member with no row, as m_bChoUp02 in set 6, so a change to a page does
// not carry over by itself.
const std::vector<Block>& Blocks()
{
    static const std::vector<Block> blocks = {
        {100, {B(m_bChoLongNote), I(m_iChoLongNoteOnAdd), I(m_sChoLongNoteCrv), I(m_sChoLongNoteType),
               I(m_sChoLongNoteVelo), I(m_dChoLongNoteGTime), I(m_dChoLongNoteOfTime), I(m_dChoLongNoteOnTime),
               I(m_sChoLongNoteSldCrv), I(m_dChoLongNoteSldOfTime), I(m_dChoLongNoteSldOnTime)}},
        {6, {B(m_bChoLick), B(m_bChoLick1), I(m_iChoLick1OnAdd), I(m_sChoLick1Crv), I(m_sChoLick1Type),
             I(m_dChoLick1OfTime), I(m_dChoLick1BendOnTime), I(m_dChoLick1BendOffTime), I(m_dChoLick1OnTime),
             I(m_sChoLick1SldCrv), I(m_dChoLick1SldOfTime), I(m_dChoLick1SldOnTime), I(m_dChoLick1SldBendOnTime),
             I(m_dChoLick1SldBendOffTime), B(m_bChoDown), B(m_bChoUp01), B(m_bChoUp02), B(m_bChoDown01),
             B(m_bChoLick2), B(m_bChoLick3), I(m_sChoLick3Crv), I(m_sChoLick3PchOfst), I(m_sChoLick3PchRnd),
             I(m_sChoLick3SldCrv), I(m_sChoLick3SldCrv2), B(m_bChoLick4), B(m_bChoLick5)}},
        {115, {B(m_bChoOctUp), I(m_iChoOctUpOnAdd), I(m_sChoOctUpCrv), I(m_sChoOctUpType), I(m_sChoOctUpVelo),
               I(m_dChoOctUpOfTime), I(m_dChoOctUpDiv1), I(m_dChoOctUpOnTime), I(m_sChoOctUpSldCrv),
               I(m_dChoOctUpSldOfTime), I(m_dChoOctUpSldOnTime)}},
        {116, {B(m_bCho4Up), I(m_iCho4UpOnAdd), I(m_sCho4UpCrv), I(m_sCho4UpType), I(m_sCho4UpVelo),
               I(m_dCho4UpOfTime), I(m_dCho4UpGTime), I(m_dCho4UpDiv1), I(m_dCho4UpOnTime), I(m_sCho4UpSldCrv),
               I(m_dCho4UpSldOfTime), I(m_dCho4UpSldOnTime)}},
        {117, {B(m_bChoLong2), I(m_iChoLong2OnAdd), I(m_sChoLong2Crv), I(m_sChoLong2Type), I(m_sChoLong2Velo),
               I(m_dChoLong2GTime), I(m_dChoLong2OfTime), I(m_dChoLong2OnTime), I(m_sChoLong2SldCrv),
               I(m_dChoLong2SldOfTime), I(m_dChoLong2SldOnTime)}},
        {118, {B(m_bChoSame), I(m_iChoSameOnAdd), I(m_sChoSameCrv), I(m_sChoSameType), I(m_dChoSameOfTime),
               I(m_dChoSameOnTime), I(m_sChoSameSldCrv), I(m_dChoSameSldOfTime), I(m_dChoSameSldOnTime)}},
        {263, {B(m_bChoQtr), I(m_sChoQtrCrv), I(m_sChoQtrPchOfst), I(m_sChoQtrPchRnd), I(m_dChoQtrOfTime),
               I(m_dChoQtrDur)}},
        {3, {B(m_bSlide1), I(m_sSlide1Crv), I(m_sSlide1Key), I(m_sSlide1Velo), I(m_dSlide1Oft), I(m_dSlide1Ont),
             I(m_sSlide1Crv2)}},
        {200, {B(m_bSlideStart), I(m_iSlideStartOnAdd), I(m_sSlideStartCrv), I(m_sSlideStartVelo),
               I(m_dSlideStartOft), I(m_dSlideStartOnt), I(m_dSlideStartGate)}},
        {2, {B(m_bChoStart), I(m_iChoStartOnAdd), I(m_sChoStartCrv), I(m_sChoStartVelo), I(m_dChoStartOft),
             I(m_dChoStartOnt), I(m_dChoStartGate)}},
        {430, {B(m_bExecGraceCho), I(m_iExecGraceChoOnAdd), I(m_sExecGraceChoCrv), I(m_dExecGraceChoOft),
               I(m_dExecGraceChoOnt), I(m_iExecGraceChoOffAdd), I(m_sExecGraceChoCrv2), B(m_bExecGraceChoHandFlg)}},
        {431, {B(m_bExecGraceSlide), I(m_iExecGraceSlideOnAdd), I(m_sExecGraceSlideCrv), I(m_dExecGraceSlideOft),
               I(m_dExecGraceSlideOnt), I(m_iExecGraceSlideOffAdd), I(m_sExecGraceSlideCrv2),
               B(m_bExecGraceSlideHandFlg)}},
        {443, {B(m_bExecCombiCho), I(m_sExecCombiChoCrv), I(m_dExecCombiChoOft), I(m_dExecCombiChoOnt),
               B(m_bExecCombiChoHandFlg)}},
        {444, {B(m_bExecCombiSlide), I(m_sExecCombiSlideCrv), I(m_dExecCombiSlideOft), I(m_dExecCombiSlideOnt),
               B(m_bExecCombiSlideHandFlg)}},
        {93, {B(m_bChangeLumoSlide)}},
    };
    return blocks;
}

// Null for a number without a block. The three block functions turn that into the answer 1, the
// same one they give for other failures.
const Block* BlockOf(int setNo)
{
    const auto& blocks = Blocks();
    const auto it = std::find_if(blocks.begin(), blocks.end(), [setNo](const Block& b) { return b.setNo == setNo; });
    return it == blocks.end() ? nullptr : &*it;
}

// --- Dump ---

struct DumpLine {
    const char* section;  // on the first line of a section only
    // The member's own identifier, made by the macro, so renaming a member also changes the dump's
    // text.
    const char* name;
    Field member;
};
// Takes the section by hand and derives name and descriptor from one argument, so the two cannot
// drift apart. An empty section continues the one above.
#define D(section, member) DumpLine{section, #member, F(member)}

// Lines are printed in this order, with the sixteen display flags first; those appear on no page
// and in no block. A member shows up in the dump only through an entry here, so a new parameter
// needs one.
const DumpLine kDump[] = {
    D("DispChoking", m_bDispChoLick), D("", m_bDispChoLick1), D("", m_bDispChoLick2), D("", m_bDispChoDown),
    D("", m_bDispChoDown01), D("", m_bDispChoUp01), D("", m_bDispChoLick5), D("", m_bDispChoLick3),
    D("", m_bDispChoLick4), D("", m_bDispChoLongNote), D("", m_bDispChoSame),
    D("DispChoJump", m_bDispChoOctUp), D("", m_bDispCho4Up),
    D("DispChoLong", m_bDispChoLong2),
    D("DispSlide", m_bDispSlide1), D("", m_bDispSlideStart),
    D("choSameLong", m_bChoLongNote), D("", m_iChoLongNoteOnAdd), D("", m_sChoLongNoteCrv), D("", m_sChoLongNoteType),
    D("", m_sChoLongNoteVelo), D("", m_dChoLongNoteGTime), D("", m_dChoLongNoteOfTime), D("", m_dChoLongNoteOnTime),
    D("", m_sChoLongNoteSldCrv), D("", m_dChoLongNoteSldOfTime), D("", m_dChoLongNoteSldOnTime),
    D("Lick1", m_bChoLick),
    D("choSameUp", m_bChoLick1), D("", m_iChoLick1OnAdd), D("", m_sChoLick1Crv), D("", m_sChoLick1Type),
    D("", m_dChoLick1OfTime), D("", m_dChoLick1BendOffTime), D("", m_dChoLick1OnTime), D("", m_sChoLick1SldCrv),
    D("", m_dChoLick1SldOfTime), D("", m_dChoLick1SldOnTime), D("", m_dChoLick1SldBendOnTime),
    D("", m_dChoLick1SldBendOffTime),
    D("choDnDn", m_bChoDown), D("choUpUp", m_bChoUp01), D("choUpUpDn", m_bChoDown01), D("choSameDn", m_bChoLick2),
    D("choDown", m_bChoLick3), D("", m_sChoLick3PchOfst), D("", m_sChoLick3PchRnd), D("", m_sChoLick3SldCrv),
    D("", m_sChoLick3SldCrv2),
    D("choSameRest", m_bChoLick4), D("choUpSame", m_bChoLick5),
    D("choOctUp", m_bChoOctUp), D("", m_iChoOctUpOnAdd), D("", m_sChoOctUpCrv), D("", m_sChoOctUpType),
    D("", m_sChoOctUpVelo), D("", m_dChoOctUpOfTime), D("", m_dChoOctUpDiv1), D("", m_dChoOctUpOnTime),
    D("", m_sChoOctUpSldCrv), D("", m_dChoOctUpSldOfTime), D("", m_dChoOctUpSldOnTime),
    D("cho4Up", m_bCho4Up), D("", m_iCho4UpOnAdd), D("", m_sCho4UpCrv), D("", m_sCho4UpType), D("", m_sCho4UpVelo),
    D("", m_dCho4UpOfTime), D("", m_dCho4UpGTime), D("", m_dCho4UpDiv1), D("", m_dCho4UpOnTime),
    D("", m_sCho4UpSldCrv), D("", m_dCho4UpSldOfTime), D("", m_dCho4UpSldOnTime),
    D("choLong", m_bChoLong2), D("", m_iChoLong2OnAdd), D("", m_sChoLong2Crv), D("", m_sChoLong2Type),
    D("", m_sChoLong2Velo), D("", m_dChoLong2GTime), D("", m_dChoLong2OfTime), D("", m_dChoLong2OnTime),
    D("", m_sChoLong2SldCrv), D("", m_dChoLong2SldOfTime), D("", m_dChoLong2SldOnTime),
    D("choSameSame", m_bChoSame), D("", m_iChoSameOnAdd), D("", m_sChoSameCrv), D("", m_sChoSameType),
    D("", m_dChoSameOfTime), D("", m_dChoSameOnTime), D("", m_sChoSameSldCrv), D("", m_dChoSameSldOfTime),
    D("", m_dChoSameSldOnTime),
    D("choQtr", m_bChoQtr), D("", m_sChoQtrCrv), D("", m_sChoQtrPchOfst), D("", m_sChoQtrPchRnd),
    D("", m_dChoQtrOfTime), D("", m_dChoQtrDur),
    D("doubleSlide", m_bSlide1), D("", m_sSlide1Crv), D("", m_sSlide1Key), D("", m_sSlide1Velo), D("", m_dSlide1Oft),
    D("", m_dSlide1Ont), D("", m_sSlide1Crv2),
    D("slideStart", m_bSlideStart), D("", m_iSlideStartOnAdd), D("", m_sSlideStartCrv), D("", m_sSlideStartVelo),
    D("", m_dSlideStartOft), D("", m_dSlideStartOnt), D("", m_dSlideStartGate),
    D("shoStart", m_bChoStart), D("", m_iChoStartOnAdd), D("", m_sChoStartCrv), D("", m_sChoStartVelo),
    D("", m_dChoStartOft), D("", m_dChoStartOnt), D("", m_dChoStartGate),
    D("ExecGraceCho", m_bExecGraceCho), D("", m_iExecGraceChoOnAdd), D("", m_sExecGraceChoCrv),
    D("", m_dExecGraceChoOft), D("", m_dExecGraceChoOnt), D("", m_bExecGraceChoHandFlg),
    D("", m_iExecGraceChoOffAdd), D("", m_sExecGraceChoCrv2),
    D("ExecGraceSlide", m_bExecGraceSlide), D("", m_iExecGraceSlideOnAdd), D("", m_sExecGraceSlideCrv),
    D("", m_dExecGraceSlideOft), D("", m_dExecGraceSlideOnt), D("", m_bExecGraceSlideHandFlg),
    D("", m_iExecGraceSlideOffAdd), D("", m_sExecGraceSlideCrv2),
    D("ExecCombiCho", m_bExecCombiCho), D("", m_sExecCombiChoCrv), D("", m_dExecCombiChoOft),
    D("", m_dExecCombiChoOnt), D("", m_bExecCombiChoHandFlg),
    D("ExecCombiSlide", m_bExecCombiSlide), D("", m_sExecCombiSlideCrv), D("", m_dExecCombiSlideOft),
    D("", m_dExecCombiSlideOnt), D("", m_bExecCombiSlideHandFlg),
    D("ChangeLumoSlide", m_bChangeLumoSlide), D("", m_ulChangeLumoSlideGraceMax), D("", m_ulChangeLumoSlideGraceMargin),
};

} // namespace

// Fills a page by walking the set's row table. An unknown number or a null page returns before
// anything is touched, so the page then still shows what it held.
void CRuleSmithDataChoking::PrmToPage(int setNo, CRuleSmithEditPage* page)
{
    const Page* p = PageOf(setNo);
    if (!p || !page)
        return;
    page->SetDescription(p->description);
    page->SetGroupName(p->group);
    page->SetSetName(p->name);
    // The switch is read through ValueOf like the rest; going through a double does not change it.
    page->m_iTitleFlag = static_cast<int>(ValueOf(*this, p->on));
    // Row numbers are used as indices without a check. The tables reach up to 7 for search rows
    // and 19 for the others, so the page and the description tables must have at least 8 and 20
    // entries.
    for (const Row& r : p->rows) {
        const double value = r.member == kSlideMinDur ? SlideMinDur() : ValueOf(*this, r.member);
        // Only the on/off branches use it. The cast keeps the low eight bits, which is enough for
        // the 0 or 1 of a switch.
        const BYTE flag = static_cast<BYTE>(SaturateToInt32(value));
        if (r.onOff && r.search)
            page->SetSrchOnOff(r.row, flag, r.label);
        else if (r.onOff)
            page->SetExpOnOff(r.row, flag, r.label);
        else if (r.search)
            page->SetSrchNum(r.row, value, r.max, r.min, r.step, r.label);
        else
            page->SetExpNum(r.row, value, r.max, r.min, r.step, r.label);
        (r.search ? SrchDesc()[size_t(r.row)] : ExpDesc()[size_t(r.row)]) = r.help;
    }
    // Comes last, when the page's rows and the group's help texts are both complete.
    BindEditPage(page);
}

// Takes a page back along the same row table that filled it. Switch and rows are written straight
// into the members, so the quick edit has to be brought up to date here, once, at the end.
void CRuleSmithDataChoking::PageToPrm(int setNo, CRuleSmithEditPage* page, int reset)
{
    const Page* p = PageOf(setNo);
    if (!p || !page)
        return;
    // Bypasses SetSetOn, which would recompute and reset the quick edit at once, before the rows
    // below have arrived and regardless of reset.
    SetValue(*this, p->on, page->m_iTitleFlag);
    for (const Row& r : p->rows) {
        // On/off rows and numeric rows are both read from the same value slot, so no distinction
        // is needed here.
        const double value = r.search ? page->m_srch[size_t(r.row)].value : page->m_exp[size_t(r.row)].value;
        // The shortest slide belongs to the Velocity group, so taking back the page of set 93
        // changes that group too. Without an owning parameter set there is nowhere to put it, and
        // the number is dropped.
        if (!(r.member == kSlideMinDur))
            SetValue(*this, r.member, value);
        else if (CRuleSmithParamSet* owner = OwnerSet(*this))
            owner->Velocity().m_iSlideMinDur = SaturateToInt32(value);
    }
    // Sets outside the quick edit, such as 263 or 430, end here and ignore reset.
    if (!p->recompute)
        return;
    // Must follow the loop, since the bases are derived from the switches, forms and times just
    // written. The values stay: with value and base at 10, an edit that moves the base to 20
    // leaves a factor of 10 / 20, so the new times are halved when written.
    CalcQedPrm();
    // Sets each value to its new base, which brings every factor back to 1 and lets the edited
    // times apply as entered. It relies on the bases from the call above.
    if (reset)
        ResetQedPrm();
}

// Packs the set's fields in table order. GetPrmBlock walks the same table with the matching
// helpers, so both must treat each kind alike.
int CRuleSmithDataChoking::PutPrmBlock(int setNo, int len, BYTE** block)
{
    const Block* b = BlockOf(setNo);
    if (!b)
        return 1;
    // The running offset, shared with the helpers by address; each one needs it to find where its
    // field starts and whether it still fits within len.
    int pos = 0;
    for (const BlockField& f : b->fields) {
        // Shorts and ints come back exactly from the double, so the casts below restore the stored
        // number.
        const double v = ValueOf(*this, f.member);
        int failed = 0;
        switch (f.member.kind) {
        case Field::kInt16: failed = PutPrmShort(&pos, len, block, short(v)); break;
        case Field::kDouble: failed = PutPrmDouble(&pos, len, block, v); break;
        // Meant for four-byte fields. A kind of another width would need its own case here and in
        // GetPrmBlock, or the bytes written would no longer agree with GetPrmBlockSize.
        default:
            failed = f.isBool ? PutPrmBool(&pos, len, block, BOOL(v)) : PutPrmInt(&pos, len, block, int(v));
            break;
        }
        // Stops at the first field that does not fit. The fields before it have already been
        // written, so a block must not be used after the answer 1.
        if (failed)
            return 1;
    }
    return 0;
}

// Unpacks a block into the members without recomputing the quick-edit bases or resetting the
// values; a caller that changes times or forms this way has to see to that afterwards.
int CRuleSmithDataChoking::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    const Block* b = BlockOf(setNo);
    if (!b)
        return 1;
    int pos = 0;
    for (const BlockField& f : b->fields) {
        int failed = 0;
        // Every kind is widened into this one variable, so that a single SetValue call below can
        // store it.
        double v = 0;
        switch (f.member.kind) {
        case Field::kInt16: { short s = 0; failed = GetPrmShort(&pos, len, block, &s); v = s; break; }
        case Field::kDouble: failed = GetPrmDouble(&pos, len, block, &v); break;
        default: {
            // A temporary of the helper's type; the BOOL and int helpers both fill an int, which
            // then widens exactly.
            int i = 0;
            failed = f.isBool ? GetPrmBool(&pos, len, block, &i) : GetPrmInt(&pos, len, block, &i);
            v = i;
            break;
        }
        }
        // Checked before the store, so the field that failed keeps its old value. The fields read
        // before it have already been replaced: after the answer 1 the set may hold a mix of new
        // and old parameters.
        if (failed)
            return 1;
        SetValue(*this, f.member, v);
    }
    return 0;
}

// Adds up the widths from the table without reading any parameter, so the size depends on the set
// number alone. On the answer 1 the caller's size is left as it was.
int CRuleSmithDataChoking::GetPrmBlockSize(int setNo, int* size)
{
    const Block* b = BlockOf(setNo);
    if (!b || !size)
        return 1;
    // Fields follow each other without padding: a 32-bit, a 16-bit and a double field together
    // count 4 + 2 + 8 = 14 bytes.
    int bytes = 0;
    for (const BlockField& f : b->fields)
        bytes += static_cast<int>(f.member.Width());
    *size = bytes;
    return 0;
}

// Appends to the text and leaves what is already in it. Every line is handed both the group's
// value and the reference value, so the helpers can mark a difference.
void CRuleSmithDataChoking::DumpPrm(std::string& out) const
{
    // Without a linked default group the reference is the group itself, so both values are equal
    // on each line and none counts as changed. It is bound by reference; nothing is copied.
    const CRuleSmithChokingPrm& def = m_pDefault ? *m_pDefault : *this;
    out += "Choking\n";
    for (const DumpLine& l : kDump) {
        // Doubles keep their fraction through their own helper. The others go by way of int64_t,
        // because an unsigned member can exceed a 32-bit LONG and converting such a double to it
        // directly would be undefined.
        if (l.member.kind == Field::kDouble)
            DumpDouble(out, l.section, l.name, ValueOf(*this, l.member), ValueOf(def, l.member));
        else
            DumpInt(out, l.section, l.name, static_cast<LONG>(int64_t(ValueOf(*this, l.member))),
                    static_cast<LONG>(int64_t(ValueOf(def, l.member))));
    }
}
