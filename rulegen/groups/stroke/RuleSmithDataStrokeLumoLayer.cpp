// The layers of short Lumo guitar chords, written into register 6 of their
// notes: set 258 slaps a short loud note or two-note chord, set 259 mutes
// a short low one, set 238 mutes a short one followed by a gap (a dead
// note when it is soft), and set 237 gives a short chord of three to eight
// notes at a fitting stroke position the harmonics or the mute layer, with
// its velocity scaled.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

#include <string>

namespace {

using Lines = const char* const[];

// The length limit at the tempo: at the reference tempo it is the written
// share of the base value.
constexpr Lines kSlapHead = {
    "#val31:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val31)",
    "; not a note of a stretched arpeggio",
    "#val8:1 - _thisEvnt.Prob276",
    "#func2:CQuarnSrchBreak( _val8)",
    "#val1:_thisEvnt.Time",
    "#func3:CQuarnSrchMstrTempo( _val1, &_val2)",
    "#val3:_val2 / 120",
};
// A test leaves 1 for "go on", so a condition that must be absent is turned round as 1 - x before
// CQuarnSrchBreak. _val34 is the note count and _val35 is 1 when there is a second note. For a
// lone note CQuarnSrchSelSw puts 1 in place of the second length test, and _val35 * _val16 keeps
// the second velocity out of the sum. Registers of 110 and 90 give (110 + 90) / 2 = 100, which
// passes a limit of 95 but not one of 100. The list reads _val19 and _val27, so both must be
// written before it.
constexpr Lines kSlapChord = {
    "; not part of a hammer-on, and no layer given yet",
    "#func4:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 7, &_val18)",
    "#val24:1 - _val18",
    "#func5:CQuarnSrchBreak( _val24)",
    "#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val26)",
    "#func7:CQuarnSrchValCmp( _val26, 0, 0, &_val28)",
    "#func8:CQuarnSrchBreak( _val28)",
    "; one or two notes, every one short",
    "#sub19( _thisEvnt, &_val34)",
    "#sub20( _thisEvnt, &_evnt5, &_evnt6)",
    "#func9:CQuarnSrchClrAllArrayEvnt()",
    "#func10:CQuarnSrchPutArrayEvntAreaEvnt( _evnt5, _evnt6, &_val14)",
    "#func11:CQuarnSrchValMore( _val34, 2, &_val4)",
    "#val5:1 - _val4",
    "#func12:CQuarnSrchBreak( _val5)",
    "#func13:CQuarnSrchSortArrayEvntType( 1, &_val33)",
    "#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func15:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func16:CQuarnSrchValMore( _val34, 1, &_val35)",
    "#func17:CQuarnSrchDurLess( _evnt1, _val19, &_val20)",
    "#func18:CQuarnSrchDurLess( _evnt2, _val19, &_val21)",
    "#func19:CQuarnSrchSelSw( _val35, 1, _val21, &_val17)",
    "#val23:_val20 * _val17",
    "#func20:CQuarnSrchBreak( _val23)",
    "; loud: the mean velocity register above the limit",
    "#func21:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val15)",
    "#func22:CQuarnSrchGetNoteInfoType( _val35, _evnt2, 3, &_val16)",
    "#val25:_val15 + (_val35 * _val16)",
    "#val29:_val25 / _val34",
    "#func23:CQuarnSrchValMore( _val29, _val27, &_val30)",
    "#func24:CQuarnSrchBreak( _val30)",
    "#prob:  1.00",
    "#func25:CQuarnSrchPutNoteInfo( _evnt1, 6, 6)  ; slap",
    "#func26:CQuarnSrchPutNoteInfoType( _val35, _evnt2, 6, 6)",
    "#func27:CQuarnSrchProbWrkPre2( 258, _thisEvnt, &_evnt3, &_val6)",
    "#val7:1 - _val6",
    "#exp1:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoSlapClean_***\", 258)",
};

// Sets 259 and 238: one or two playable notes (grace notes left out) in
// the array, _evnt1 and _evnt2 in the order sorted, every one shorter
// than _val19.
constexpr Lines kTwoNotesShort = {
    "#sub19( _thisEvnt, &_val32)",
    "#func4:CQuarnSrchValLess( _val32, 3, &_val30)",
    "#func5:CQuarnSrchBreak( _val30)",
    "#sub20( _thisEvnt, &_evnt10, &_evnt11)",
    "#func6:CQuarnSrchClrAllArrayEvnt()",
    "#func7:CQuarnSrchPutArrayEvntAreaEvnt( _evnt10, _evnt11, &_val13)",
    "#func8:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 27, 1, &_val14)",
};
// Takes up after a sort line that each builder supplies, and needs _val14, the count left after
// the removal, and _val19, the length limit. _val16 is 1 when a second note exists; otherwise 1
// stands in for the length test on _evnt2, so a lone note is judged on _evnt1. The function
// numbers run from 10 to 16, so the sort before it must be 9 and a tail must start at 17.
constexpr Lines kTwoNotesSorted = {
    "#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func11:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func12:CQuarnSrchValMore( _val14, 1, &_val16)",
    "#func13:CQuarnSrchDurLess( _evnt1, _val19, &_val20)",
    "#func14:CQuarnSrchDurLess( _evnt2, _val19, &_val12)",
    "#func15:CQuarnSrchSelSw( _val16, 1, _val12, &_val11)",
    "#val21:_val20 * _val11",
    "#func16:CQuarnSrchBreak( _val21)",
};

// Needs the order of sort type 1, with the top note in _evnt1: when that key is below _val7, a
// second note is no higher and needs no test of its own. With a limit of 50 the pair 48 and 43
// passes, while 52 and 43 stops; a key equal to the limit stops too. _val16 comes from
// kTwoNotesSorted and holds back the write to _evnt2 when there is one note.
constexpr Lines kDistMuteTail = {
    "; the top note low and in no joined pair",
    "#val8:_evnt1.Key",
    "#func17:CQuarnSrchValLess( _val8, _val7, &_val9)",
    "#func18:CQuarnSrchBreak( _val9)",
    "#func19:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 8, &_val5)",
    "#val4:1 - _val5",
    "#func20:CQuarnSrchBreak( _val4)",
    "#func21:CQuarnSrchGetNoteInfoBit( _evnt1, 9, 23, &_val10)",
    "#val6:1 - _val10",
    "#func22:CQuarnSrchBreak( _val6)",
    "#prob:  1.00",
    "#func23:CQuarnSrchPutNoteInfo( _evnt1, 6, 2)  ; mute",
    "#func24:CQuarnSrchPutNoteInfoType( _val16, _evnt2, 6, 2)",
    "#func25:CQuarnSrchProbWrkPre2( 259, _thisEvnt, &_evnt3, &_val17)",
    "#val18:1 - _val17",
    "#exp1:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoDistMuteByDur_***\", 259)",
};

// _val5 multiplies Prob19 by _val38 to bring it to the scale of _val39. With _val38 at 480 and
// _val39 at 62.4, a Prob19 of 0.25 gives 120 and passes, and 0.1 gives 48 and stops. When no chord
// follows, _val17 is 0 and the selection yields 1 whatever the gap. The velocity mean divides by
// the count: 100 and 80 give 90, a lone 100 gives (100 + 0) / 1. A mean equal to _val7 counts as
// soft and gets layer 1. This list reads Velo, where kSlapChord reads register 3.
constexpr Lines kMuteDurTail = {
    "; a gap after the chord longer than the least gap, or no chord after it",
    "#val4:_thisEvnt.Prob19",
    "#val5:_val4 * _val38",
    "#func17:CQuarnSrchValMore( _val5, _val39, &_val6)",
    "#func18:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt16, &_val17)",
    "#func19:CQuarnSrchSelSw( _val17, 1, _val6, &_val18)",
    "#func20:CQuarnSrchBreak( _val18)",
    "; mute (2) above the velocity, else dead (1)",
    "#val8:_evnt1.Velo",
    "#val22:_evnt2.Velo",
    "#val23:(_val8 + (_val22 * _val16)) / _val14",
    "#func21:CQuarnSrchValMore( _val23, _val7, &_val9)",
    "#func22:CQuarnSrchSelSw( _val9, 1, 2, &_val10)",
    "#prob:  1.00",
    "#func23:CQuarnSrchPutNoteInfo( _evnt1, 6, _val10)",
    "#func24:CQuarnSrchPutNoteInfoType( _val16, _evnt2, 6, _val10)",
    "#func25:CQuarnSrchProbWrkPre2( 238, _thisEvnt, &_evnt3, &_val24)",
    "#val25:1 - _val24",
    "#exp1:_val25:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoMuteByDur_***\", 238)",
};

// _val92 is taken from the note here because the builder multiplies both the length limit and the
// least gap by it and by _val3; those two lines must therefore follow this list.
constexpr Lines kHarmoHead = {
    "; no forbidden note shape; chord heads only",
    "#val47:1 - _thisEvnt.Prob143",
    "#func1:CQuarnSrchBreak( _val47)",
    "#val53:_thisEvnt.Prob127",
    "#func2:CQuarnSrchBreak( _val53)",
    "#val92:_thisEvnt.Prob22",
    "#val1:_thisEvnt.Time",
    "#func3:CQuarnSrchMstrTempo( _val1, &_val2)",
    "#val3:_val2 / 120",
};
// _val26 and _val27 cannot both be 1, as one needs bit 0 clear and the other needs it set; their
// sum with Prob225 serves as an "or". The size test on _val57 precedes the removal, so fewer notes
// may remain in _val54 and even _evnt3 needs a presence flag. With _val54 at 5, _val58 to _val60
// are 1 and _val62, _val8 and _val9 are 0: the last three length tests are replaced by 1 and the
// last three register writes are held back. A register of 90 with _val38 at 0.80 becomes 72.
constexpr Lines kHarmoChord = {
    "; three notes or more, followed by a long enough gap or by nothing",
    "#func4:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val57)",
    "#func5:CQuarnSrchValMore( _val57, 2, &_val55)",
    "#func6:CQuarnSrchBreak( _val55)",
    "#val4:_thisEvnt.Prob19",
    "#val5:_val4 * _val92",
    "#func7:CQuarnSrchValMore( _val5, _val96, &_val6)",
    "#func8:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt10, &_val17)",
    "#func9:CQuarnSrchSelSw( _val17, 1, _val6, &_val18)",
    "#func10:CQuarnSrchBreak( _val18)",
    "; the stroke: a down stroke before the later note of a pair, the later note",
    "; itself, or a half-group body tap",
    "#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 0, &_val22)",
    "#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1, &_val23)",
    "#func13:CQuarnSrchGetNoteInfoBitType( _val17, _evnt10, 4, 0, &_val24)",
    "#func14:CQuarnSrchGetNoteInfoBitType( _val17, _evnt10, 4, 1, &_val25)",
    "#val26:(1 - _val22) * _val23 * _val24 * (1 - _val25)",
    "#val27:_val22 * (1 - _val23)",
    "#val29:_thisEvnt.Prob225",
    "#val28:_val26 + _val27 + _val29",
    "#func15:CQuarnSrchBreak( _val28)",
    "; the first eight playable notes, highest string first",
    "#func16:CQuarnSrchClrAllArrayEvnt()",
    "#func17:CQuarnSrchPutArrayEvntAry( _ary1, &_val19)",
    "#func18:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 27, 1, &_val54)",
    "#func19:CQuarnSrchSortArrayEvntType( 10, &_val56)",
    "#func20:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func21:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func22:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func23:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func24:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func25:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "#func26:CQuarnSrchGetArrayEvnt( 6, &_evnt8)",
    "#func27:CQuarnSrchGetArrayEvnt( 7, &_evnt9)",
    "#func28:CQuarnSrchValMore( _val54, 2, &_val58)",
    "#func29:CQuarnSrchValMore( _val54, 3, &_val59)",
    "#func30:CQuarnSrchValMore( _val54, 4, &_val60)",
    "#func31:CQuarnSrchValMore( _val54, 5, &_val62)",
    "#func32:CQuarnSrchValMore( _val54, 6, &_val8)",
    "#func33:CQuarnSrchValMore( _val54, 7, &_val9)",
    "; every present note shorter than the limit",
    "#func34:CQuarnSrchDurLess( _evnt1, _val30, &_val31)",
    "#func35:CQuarnSrchDurLess( _evnt2, _val30, &_val32)",
    "#func36:CQuarnSrchDurLess( _evnt3, _val30, &_val33)",
    "#func37:CQuarnSrchDurLess( _evnt4, _val30, &_val34)",
    "#func38:CQuarnSrchDurLess( _evnt5, _val30, &_val35)",
    "#func39:CQuarnSrchDurLess( _evnt6, _val30, &_val36)",
    "#func40:CQuarnSrchDurLess( _evnt8, _val30, &_val7)",
    "#func41:CQuarnSrchDurLess( _evnt9, _val30, &_val10)",
    "#func42:CQuarnSrchSelSw( _val58, 1, _val33, &_val11)",
    "#func43:CQuarnSrchSelSw( _val59, 1, _val34, &_val12)",
    "#func44:CQuarnSrchSelSw( _val60, 1, _val35, &_val13)",
    "#func45:CQuarnSrchSelSw( _val62, 1, _val36, &_val14)",
    "#func46:CQuarnSrchSelSw( _val8, 1, _val7, &_val15)",
    "#func47:CQuarnSrchSelSw( _val9, 1, _val10, &_val16)",
    "#val37:_val31 * _val32 * _val11 * _val12 * _val13 * _val14 * _val15 * _val16",
    "#func48:CQuarnSrchBreak( _val37)",
    "#prob:  1.00",
    "; the velocity registers scaled",
    "#func49:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val39)",
    "#func50:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val40)",
    "#func51:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val41)",
    "#func52:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val42)",
    "#func53:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val43)",
    "#func54:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val44)",
    "#func55:CQuarnSrchGetNoteInfo( _evnt8, 3, &_val45)",
    "#func56:CQuarnSrchGetNoteInfo( _evnt9, 3, &_val46)",
    "#val48:_val39 * _val38",
    "#val49:_val40 * _val38",
    "#val50:_val41 * _val38",
    "#val51:_val42 * _val38",
    "#val52:_val43 * _val38",
    "#val61:_val44 * _val38",
    "#val63:_val45 * _val38",
    "#val64:_val46 * _val38",
    "#func57:CQuarnSrchPutNoteInfo( _evnt1, 3, _val48)",
    "#func58:CQuarnSrchPutNoteInfo( _evnt2, 3, _val49)",
    "#func59:CQuarnSrchPutNoteInfoType( _val58, _evnt3, 3, _val50)",
    "#func60:CQuarnSrchPutNoteInfoType( _val59, _evnt4, 3, _val51)",
    "#func61:CQuarnSrchPutNoteInfoType( _val60, _evnt5, 3, _val52)",
    "#func62:CQuarnSrchPutNoteInfoType( _val62, _evnt6, 3, _val61)",
    "#func63:CQuarnSrchPutNoteInfoType( _val8, _evnt8, 3, _val63)",
    "#func64:CQuarnSrchPutNoteInfoType( _val9, _evnt9, 3, _val64)",
};

} // namespace

// The order of output carries the rule: the two settings come first, kSlapHead yields _val3, the
// _val19 line combines them, and kSlapChord reads the result. Putting the _val19 line ahead of
// kSlapHead would use _val3 before it has a value.
int CRuleSmithDataStroke::MakeLumoSlapClean()
{
    Head(258, "LumoSlapClean", 0);
    Put(";");
    Put("; A short, loud single note or two-note chord without a layer becomes a slap.");
    Put(";");
    PutF("#val36:%d", static_cast<int>(m_ulLumoSlapCleanGrpTime));
    PutF("#val27:%d", m_cLumoSlapCleanVelo);
    PutLines(kSlapHead);
    // A tick lasts a shorter time at a faster tempo, so the factor _val3 keeps the limit the same
    // in seconds. With a base of 480 and a share of 0.50, tempo 120 gives 240 ticks and tempo 180
    // gives 480 * 1.5 * 0.50 = 360, a quarter of a second both times. The share is written with
    // two decimals, so 0.333 reaches the rule as 0.33.
    PutF("#val19:_val36 * _val3 * %5.2lf", Finite(m_dLumoSlapCleanLen, "m_dLumoSlapCleanLen"));
    PutLines(kSlapChord);
    return 1;
}

// The base value is a setting, as in set 258, while sets 238 and 237 scale their limits by the
// note's Prob22. The shared lists fix the variable names: _val19 must hold the length limit before
// kTwoNotesSorted, and _val7 the key limit before kDistMuteTail.
int CRuleSmithDataStroke::MakeLumoDistMuteByDur()
{
    Head(259, "LumoDistMuteByDur", 0);
    Put(";");
    Put("; A short, low single note or two-note chord becomes a mute note.");
    Put(";");
    PutF("#val38:%d", static_cast<int>(m_ulLumoDistMuteGrpTime));
    PutF("#val7:%d", m_cLumoDistMuteKey);
    Put("#val28:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val28)");
    Put("; the length limit scales from 80 beats a minute");
    Put("#val1:_thisEvnt.Time");
    Put("#func2:CQuarnSrchMstrTempo( _val1, &_val2)");
    // At tempo 80 the factor is 1. At 120 it is 1.5, so a base of 240 with a share of 0.50 allows
    // 180 ticks instead of 120.
    Put("#val3:_val2 / 80");
    PutF("#val19:_val38 * _val3 *  %5.2lf", Finite(m_dLumoDistMuteLen, "m_dLumoDistMuteLen"));
    PutLines(kTwoNotesShort);
    // Type 1 and not the 10 of set 238, because kDistMuteTail tests the key of _evnt1 alone and
    // relies on the top note being there.
    Put("#func9:CQuarnSrchSortArrayEvntType( 1, &_val15)");
    PutLines(kTwoNotesSorted);
    PutLines(kDistMuteTail);
    return 1;
}

// _val38, the note's Prob22, feeds three places: the length limit, the least gap and, in
// kMuteDurTail, the gap compared with it. Replacing it in one of them alone would put the two
// sides of the gap test on different scales.
int CRuleSmithDataStroke::MakeLumoMuteByDur()
{
    Head(238, "LumoMuteByDur", 0);
    Put(";");
    Put("; A short single note or two-note chord before a gap: mute when loud, dead when soft.");
    Put(";");
    PutF("#val28:%d", static_cast<int>(m_ulLumoMuteDurGrpTime));
    PutF("#val7:%d", m_cLumoMuteDurVelo);
    Put("#func1:CQuarnSrchBreak( _val28)");
    Put("#val38:_thisEvnt.Prob22");
    Put("#val1:_thisEvnt.Time");
    Put("#func2:CQuarnSrchMstrTempo( _val1, &_val2)");
    Put("#val3:_val2 / 120");
    PutF("#val19:_val38 *_val3 * %5.2lf", Finite(m_dLumoMuteDurLen, "m_dLumoMuteDurLen"));
    // With _val38 at 480 and a factor of 0.13, the least gap is 62.4 ticks at tempo 120 and 31.2
    // at tempo 60. The factor belongs to the Common data and is also used by set 237, whose page
    // writes it, so an edit there moves this set too.
    PutF("#val39:_val38 *_val3 * %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonMulGap, "m_dCommonMulGap", 0.13));
    PutLines(kTwoNotesShort);
    // The tail averages both velocities and gives both notes the same layer, so which of two notes
    // comes first does not change the result here.
    Put("#func9:CQuarnSrchSortArrayEvntType( 10, &_val15)");
    PutLines(kTwoNotesSorted);
    PutLines(kMuteDurTail);
    return 1;
}

// The wave setting changes nothing but the layer number and its label; the chord tests and the
// velocity scaling are the same for both layers. The layer goes to the first two notes without a
// flag and to the third to eighth by their presence flags, matching the velocity writes in
// kHarmoChord.
int CRuleSmithDataStroke::MakeLumoHarmoByDur()
{
    // The layer written: mute (2) for wave 1, else harmonics (5).
    const bool mute = m_cLumoHarmoDurWave == 1;
    const int layer = mute ? 2 : 5;
    // The label lands behind a semicolon in the rule text, so it is a remark there and the number
    // alone sets the layer.
    const char* label = mute ? "LUMO_MUTE" : "LUMO_HARMO";
    Head(237, "LumoHarmoByDur", 0);
    Put(";");
    Put("; A short chord of three to eight notes at a fitting stroke becomes harmonics or mute.");
    Put(";");
    PutF("#val38:%5.2lf", Finite(m_dLumoHarmoDurVeloMul, "m_dLumoHarmoDurVeloMul"));
    PutLines(kHarmoHead);
    PutF("#val30:_val92 * _val3 * %5.2lf", Finite(m_dLumoHarmoDurLen, "m_dLumoHarmoDurLen"));
    PutF("#val96:_val92 * _val3 * %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonMulGap, "m_dCommonMulGap", 0.13));
    PutLines(kHarmoChord);
    PutF("#func65:CQuarnSrchPutNoteInfo( _evnt1, 6, %d)  ; %s", layer, label);
    PutF("#func66:CQuarnSrchPutNoteInfo( _evnt2, 6, %d)  ; %s", layer, label);
    const char* const present[] = {"_val58", "_val59", "_val60", "_val62", "_val8", "_val9"};
    const char* const notes[] = {"_evnt3", "_evnt4", "_evnt5", "_evnt6", "_evnt8", "_evnt9"};
    // The two tables pair by index and must keep the pairing of kHarmoChord: _val58 means more
    // than two notes and goes with _evnt3, _val9 means more than seven and goes with _evnt9.
    // _evnt7 is absent because the search after the loop uses it. The index gives function numbers
    // 67 to 72, between the fixed 66 and 73, so a seventh pair would collide with 73.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchPutNoteInfoType( %s, %s, 6, %d)  ; %s", 67 + i, present[i], notes[i], layer, label);
    Put("#func73:CQuarnSrchProbWrkPre2( 237, _thisEvnt, &_evnt7, &_val20)");
    // _val20 is 1 when an earlier note already carries this set, so the debug line is limited to
    // the first hit.
    Put("#val21:1 - _val20");
    Put("#exp1:_val21:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoHarmoByDur_***\", 237)");
    return 1;
}
