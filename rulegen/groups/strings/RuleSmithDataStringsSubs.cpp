// Subroutines of the layer sets: whether a note may take the glissando-down
// or a spiccato layer and how long that layer's wave may sound (25-27), and
// which of four designated choir syllables a note plays, with its lengths
// (28) or its timing shift (29).

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

// The key-scaled lengths of a layer: the full length (a note below it is
// short enough), the short length (up to it a note is garbage), both by
// four break points, and the longest wave.
struct CRuleSmithDataStrings::BreakPoints {
    ULONG maxWave;
    signed char fullKey[4];
    ULONG fullDur[4];
    signed char shortKey[4];
    ULONG shortDur[4];
    // The texts of the three layers differ in a few blanks and in what the
    // third factor compares: the note's length (25) or the time to the next
    // chord (26, 27).
    const char* fullDivisorBlank;
    const char* val6;
    const char* func19;
    const char* val21;
};

namespace {

// "%d" of an unsigned member, read as the signed number it holds.
int Signed(ULONG v) { return static_cast<int>(v); }

} // namespace

int CRuleSmithDataStrings::MakeSubChangeGlissDown()
{
    const BreakPoints bp = {
        m_ulChangeGlissDownMaxWaveSize,
        {m_cChangeGlissDownFullBp1Key, m_cChangeGlissDownFullBp2Key, m_cChangeGlissDownFullBp3Key,
         m_cChangeGlissDownFullBp4Key},
        {m_ulChangeGlissDownFullBp1Dur, m_ulChangeGlissDownFullBp2Dur, m_ulChangeGlissDownFullBp3Dur,
         m_ulChangeGlissDownFullBp4Dur},
        {m_cChangeGlissDownShortBp1Key, m_cChangeGlissDownShortBp2Key, m_cChangeGlissDownShortBp3Key,
         m_cChangeGlissDownShortBp4Key},
        {m_ulChangeGlissDownShortBp1Dur, m_ulChangeGlissDownShortBp2Dur, m_ulChangeGlissDownShortBp3Dur,
         m_ulChangeGlissDownShortBp4Dur},
        "",
        "#val6: _val45 * _val5",
        "#func19:CQuarnSrchValMore( _val2, _val61, &_val24)",
        "#val21:(_val24) + (1 - _val19)",
    };
    return WriteSubLayerLength(25, "SubChangeGlissDown", bp);
}

int CRuleSmithDataStrings::MakeSubChangeSpicato_ff()
{
    const BreakPoints bp = {
        m_ulChangeSpicato_ffMaxWaveSize,
        {m_cChangeSpicato_ffFullBp1Key, m_cChangeSpicato_ffFullBp2Key, m_cChangeSpicato_ffFullBp3Key,
         m_cChangeSpicato_ffFullBp4Key},
        {m_ulChangeSpicato_ffFullBp1Dur, m_ulChangeSpicato_ffFullBp2Dur, m_ulChangeSpicato_ffFullBp3Dur,
         m_ulChangeSpicato_ffFullBp4Dur},
        {m_cChangeSpicato_ffShortBp1Key, m_cChangeSpicato_ffShortBp2Key, m_cChangeSpicato_ffShortBp3Key,
         m_cChangeSpicato_ffShortBp4Key},
        {m_ulChangeSpicato_ffShortBp1Dur, m_ulChangeSpicato_ffShortBp2Dur, m_ulChangeSpicato_ffShortBp3Dur,
         m_ulChangeSpicato_ffShortBp4Dur},
        " ",
        "#val6: _val45 * _val5",
        "#func19:CQuarnSrchValMore( _val1, _val61, &_val24)",
        "#val21:(_val24) + (1 - _val19)",
    };
    return WriteSubLayerLength(26, "SubChangeSpicato_ff", bp);
}

int CRuleSmithDataStrings::MakeSubChangeSpicato_f()
{
    const BreakPoints bp = {
        m_ulChangeSpicato_fMaxWaveSize,
        {m_cChangeSpicato_fFullBp1Key, m_cChangeSpicato_fFullBp2Key, m_cChangeSpicato_fFullBp3Key,
         m_cChangeSpicato_fFullBp4Key},
        {m_ulChangeSpicato_fFullBp1Dur, m_ulChangeSpicato_fFullBp2Dur, m_ulChangeSpicato_fFullBp3Dur,
         m_ulChangeSpicato_fFullBp4Dur},
        {m_cChangeSpicato_fShortBp1Key, m_cChangeSpicato_fShortBp2Key, m_cChangeSpicato_fShortBp3Key,
         m_cChangeSpicato_fShortBp4Key},
        {m_ulChangeSpicato_fShortBp1Dur, m_ulChangeSpicato_fShortBp2Dur, m_ulChangeSpicato_fShortBp3Dur,
         m_ulChangeSpicato_fShortBp4Dur},
        " ",
        "#val6:_val45 * _val5",
        "#func19:CQuarnSrchValMore( _val1, _val61, &_val24)",
        "#val21:(_val24)+(1-_val19)",
    };
    return WriteSubLayerLength(27, "SubChangeSpicato_f", bp);
}

// in1 widens the full length, in2 the garbage length; out1 is 0 (no
// candidate), 1 or 2, out2 the wave's playing length at the note's tempo.
// The wave's longest length is a time, so in ticks it grows with the tempo
// while the rest after the note is written in ticks: before a next chord
// the wave ends two thirds into the rest at the latest, whatever the tempo,
// as a player lifts the bow off a glissando or a spiccato stroke and
// breathes before the next note.
// A note passes a break point only when its key is strictly above it, and
// the last segment goes on past the fourth key. Equal keys of a segment are
// written as they are; the rule arithmetic then divides by zero.
int CRuleSmithDataStrings::WriteSubLayerLength(int subNo, const char* name, const BreakPoints& bp)
{
    Begin(subNo, name);
    PutF("#sub:%d", subNo);
    PutF("#name:%s", name);
    Put("; may the note take the layer, and how long may its wave sound");
    Put("#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)");
    PutF("#val25:%d * _val23 / 120  ; longest wave at the tempo", Signed(bp.maxWave));
    Put("#in1:_val5  ; leniency on the full length");
    Put("#in2:_val8  ; leniency on the garbage length");
    Put("; full length by key");
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d", 30 + k, bp.fullKey[k]);
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d", 34 + k, Signed(bp.fullDur[k]));
    const char* b = bp.fullDivisorBlank;
    PutF("#val38:_val34 + ((_thisEvnt.Key - _val30)*(_val35 - _val34)/(_val31 -%s_val30))", b);
    PutF("#val39:_val35 + ((_thisEvnt.Key - _val31)*(_val36 - _val35)/(_val32 -%s_val31))", b);
    PutF("#val40:_val36 + ((_thisEvnt.Key - _val32)*(_val37 - _val36)/(_val33 -%s_val32))", b);
    Put("#func18:CQuarnSrchKeyMore( _thisEvnt, _val30, &_val41)");
    Put("#func25:CQuarnSrchKeyMore( _thisEvnt, _val31, &_val42)");
    Put("#func26:CQuarnSrchKeyMore( _thisEvnt, _val32, &_val43)");
    Put("#val44:((1-_val41)*_val34)+(_val41*(1-_val42)*_val38)+(_val42*(1-_val43)*_val39)+(_val43*_val40)");
    Put("#val45:_val44 * _val23 / 120");
    Put("; short (garbage) length by key");
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d", 46 + k, bp.shortKey[k]);
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d", 50 + k, Signed(bp.shortDur[k]));
    Put("#val54:_val50 + ((_thisEvnt.Key - _val46)*(_val51 - _val50)/(_val47 - _val46))");
    Put("#val55:_val51 + ((_thisEvnt.Key - _val47)*(_val52 - _val51)/(_val48 - _val47))");
    Put("#val56:_val52 + ((_thisEvnt.Key - _val48)*(_val53 - _val52)/(_val49 - _val48))");
    Put("#func27:CQuarnSrchKeyMore( _thisEvnt, _val46, &_val57)");
    Put("#func28:CQuarnSrchKeyMore( _thisEvnt, _val47, &_val58)");
    Put("#func29:CQuarnSrchKeyMore( _thisEvnt, _val48, &_val59)");
    Put("#val60:((1-_val57)*_val50)+(_val57*(1-_val58)*_val54)+(_val58*(1-_val59)*_val55)+(_val59*_val56)");
    Put("#val61:_val60 * _val23 / 120");
    Put("; not too long and no garbage");
    Put("#val2:_thisEvnt.Dur");
    Put(bp.val6);
    Put("#func2:CQuarnSrchValLess( _val2, _val6, &_val4)");
    Put("#val9:_val61 * _val8");
    Put("#func3:CQuarnSrchValMore( _val2, _val9, &_val7)");
    Put("; the next chord head");
    Put("#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)");
    Put("#val1:_evnt1.Time - _thisEvnt.Time");
    Put(bp.func19);
    Put(bp.val21);
    Put("#val3:_val4 * _val7 * _val21");
    Put("; the wave ends two thirds into the rest at the latest: the rest of it is the player's breath");
    Put("; (a note written up to the next chord or past it ends at it)");
    Put("#val62:_val1 - ((_val1 - _val2) / 3)");
    Put("#func30:CQuarnSrchSelType( 1, _val1, _val62, &_val63)");
    Put("#func22:CQuarnSrchSelType( 1, _val25, _val63, &_val26)");
    Put("#func23:CQuarnSrchSelSw( _val19, _val25, _val26, &_val27)");
    Put("#out1:_val3");
    Put("#out2:_val27");
    return 1;
}

int CRuleSmithDataStrings::MakeGetChoirDurInfo()
{
    const int tunes[4] = {m_cTuneGateTimeChoirLumoNo1, m_cTuneGateTimeChoirLumoNo2, m_cTuneGateTimeChoirLumoNo3,
                          m_cTuneGateTimeChoirLumoNo4};
    Begin(28, "GetChoirDurInfo");
    Put("#sub:28");
    Put("#name:GetChoirDurInfo");
    Put("; is the note's syllable one of four, and its shortest and garbage lengths");
    Put("#in1:_evnt1");
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d", 4 + k, tunes[k]);
    const double minDur[4] = {m_dTuneGateTimeChoirMinDur1, m_dTuneGateTimeChoirMinDur2, m_dTuneGateTimeChoirMinDur3,
                              m_dTuneGateTimeChoirMinDur4};
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%7.4lf  ; shortest length, quarter notes at tempo 120", 8 + k, minDur[k]);
    const ULONG ignore[4] = {m_ulTuneGateTimeChoirIgnrLen1, m_ulTuneGateTimeChoirIgnrLen2,
                             m_ulTuneGateTimeChoirIgnrLen3, m_ulTuneGateTimeChoirIgnrLen4};
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d", 12 + k, Signed(ignore[k]));
    Put("#func1:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val16)");
    for (int k = 0; k < 4; ++k)
        PutF("#func%d:CQuarnSrchValCmp( _val16, _val%d, 0, &_val%d)", 2 + k, 4 + k, 17 + k);
    Put("#val21:_val17 + _val18 + _val19 + _val20");
    Put("#func6::CQuarnSrchValMore(_val21, 0, &_val1)");
    Put("; the first definition that matches wins");
    Put("#func7:CQuarnSrchSelSw( _val20, 0, _val11, &_val22)");
    Put("#func8:CQuarnSrchSelSw( _val19, _val22, _val10, &_val23)");
    Put("#func9:CQuarnSrchSelSw( _val18, _val23, _val9, &_val24)");
    Put("#func10:CQuarnSrchSelSw( _val17, _val24, _val8, &_val2)");
    Put("#func11:CQuarnSrchSelSw( _val20, 0, _val15, &_val25)");
    Put("#func12:CQuarnSrchSelSw( _val19, _val25, _val14, &_val26)");
    Put("#func13:CQuarnSrchSelSw( _val18, _val26, _val13, &_val27)");
    Put("#func14:CQuarnSrchSelSw( _val17, _val27, _val12, &_val3)");
    Put("#out1:_val1");
    Put("#out2:_val2");
    Put("#out3:_val3");
    return 1;
}

int CRuleSmithDataStrings::MakeGetChoirShiftInfo()
{
    // The gospel choir's syllables, or with the pop-vocal switch those of
    // the pop vocal; shifts in ticks at tempo 120, positive is earlier.
    struct Syllable {
        int tune;
        const char* name;
        int shift;
    };
    static constexpr Syllable kChoir[4] = {{4, "Hee", 30}, {6, "Aaa", 24}, {1, "Hmm", 30}, {2, "Wow", 24}};
    static constexpr Syllable kPopVocal[4] = {
        {12, "Shoo_f", 30}, {62, "Shoo_p", 30}, {112, "Shoo_f_vib", 30}, {162, "Shoo_p_vib", 30}};
    const Syllable* s = m_bChange_p_f_PopVocal ? kPopVocal : kChoir;
    Begin(29, "GetChoirShiftInfo");
    Put("#sub:29");
    Put("#name:GetChoirShiftInfo");
    Put("; is the note's syllable one of four, and its shift");
    Put("#in1:_evnt1");
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d  ; [%s]", 3 + k, s[k].tune, s[k].name);
    for (int k = 0; k < 4; ++k)
        PutF("#val%d:%d", 7 + k, s[k].shift);
    Put("#func1:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val11)");
    for (int k = 0; k < 4; ++k)
        PutF("#func%d:CQuarnSrchValCmp( _val11, _val%d, 0, &_val%d)", 2 + k, 3 + k, 12 + k);
    Put("#val16:_val12 + _val13 + _val14 + _val15");
    Put("#func6::CQuarnSrchValMore(_val16, 0, &_val1)");
    Put("#func7:CQuarnSrchSelSw( _val15, 0, _val10, &_val17)");
    Put("#func8:CQuarnSrchSelSw( _val14, _val17, _val9, &_val18)");
    Put("#func9:CQuarnSrchSelSw( _val13, _val18, _val8, &_val19)");
    Put("#func10:CQuarnSrchSelSw( _val12, _val19, _val7, &_val2)");
    Put("#out1:_val1");
    Put("#out2:_val2");
    return 1;
}
