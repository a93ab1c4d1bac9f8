// The cutting mute that follows the strum: set 133 marks the chords a player
// damps right after the stroke, from the alternate pairs the strum
// judgement found (bits 0, 1 and 4 of register 4), and set 134 performs the
// mute on every note that carries bit 10 of register 4, whichever set put it
// there: a short length that follows the tempo and, for the articulation
// model voices, brightness, resonance and release around the note.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/timbre2/RuleSmithDataTimbre2.h"

namespace {

using Lines = const char* const[];

constexpr Lines kMute1Chord = {
    "; chords of three notes or more, on their first note; their notes, ordered",
    "#val1:_thisEvnt.Prob127",
    "#func2:CQuarnSrchBreak( _val1)",
    "#sub19( _thisEvnt, &_val8)",
    "#func5:CQuarnSrchValMore( _val8, 2, &_val3)",
    "#func4:CQuarnSrchBreak( _val3)",
    "#sub20( _thisEvnt, &_evnt19, &_evnt20)",
    "#func1:CQuarnSrchClrAllArrayEvnt()",
    "#func3:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val2)",
};
constexpr Lines kMute1Pairs = {
    "#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func20:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func21:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func22:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func23:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func24:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "; _val9 to _val12: the chord has at least three, four, five, six notes",
    "#func6:CQuarnSrchValMore( _val8, 2, &_val9)",
    "#func7:CQuarnSrchValMore( _val8, 3, &_val10)",
    "#func8:CQuarnSrchValMore( _val8, 4, &_val11)",
    "#func16:CQuarnSrchValMore( _val8, 5, &_val12)",
    "; a down switch mutes a chord before the back of a pair, an up switch the back",
    "; itself; random pairs do not count",
    "#func28:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt7, &_val13)",
    "#func11:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 0, &_val5)",
    "#func29:CQuarnSrchGetNoteInfoBit( _evnt7, 4, 0, &_val16)",
    "#func31:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 4, &_val19)",
    "#func32:CQuarnSrchGetNoteInfoBit( _evnt7, 4, 4, &_val20)",
    "#val15:_val16 * _val13 * _val4 * (1-_val20)",
    "#val17:_val5 * (1-_val4) * (1-_val19)",
    "#func30:CQuarnSrchSelType( 0, _val15, _val17, &_val18)",
    "#func12:CQuarnSrchBreak( _val18)",
    "; and the chord is struck the way the switch says",
    "#func9:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4 ,1, &_val14)",
    "#func13:CQuarnSrchValCmp( _val4, _val14, 0, &_val6)",
    "#func10:CQuarnSrchBreak( _val6)",
    "#prob: 1.00",
    "; bit 10 of register 4 on up to six notes of the chord",
    "#func17:CQuarnSrchPutNoteInfoBitType( _val9, _evnt1, 4, 10, 1)",
    "#func25:CQuarnSrchPutNoteInfoBitType( _val9, _evnt2, 4, 10, 1)",
    "#func26:CQuarnSrchPutNoteInfoBitType( _val9, _evnt3, 4, 10, 1)",
    "#func27:CQuarnSrchPutNoteInfoBitType( _val10, _evnt4, 4, 10, 1)",
    "#func14:CQuarnSrchPutNoteInfoBitType( _val11, _evnt5, 4, 10, 1)",
    "#func15:CQuarnSrchPutNoteInfoBitType( _val12, _evnt6, 4, 10, 1)",
};

// Set 134 after its head: the muted length, the same for every voice kind.
constexpr Lines kExecLength = {
    "; the muted length grows with the tempo",
    "#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val1)",
    "#val2:_val1/100",
};

constexpr Lines kExecLengthWrite = {
    "#val5:3+(_val2*_val3)",
    "#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val5)",
};

// The controllers are placed from the played onset, which earlier sets may
// have moved away from the working onset.
constexpr Lines kExecOnset = {
    "#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val12)",
    "#val13:_thisEvnt.Time - _val12",
    "; brightness: normal just before the note, muted just after its onset, normal",
    "; again before the next note",
    "#val6:1+(4*_val2) - _val13",
    "#val7:0-5-(25*_val2) - _val13",
};

} // namespace

int CRuleSmithDataStroke::MakeCutMute1()
{
    if (!m_pCommon)
        return 0;
    PutSet(133, "CutMute1");
    PutName("CutMute1");
    PutDir();
    Put(";");
    Put("; Cutting mute after the stroke: a chord struck the way the switch says (0 up,");
    Put("; 1 down) is muted where the strum judgement found an alternate pair.");
    Put(";");
    PutF("#val4:%d", m_cCutMuteMode);
    PutLines(kMute1Chord);
    PutF("#func18:CQuarnSrchSortArrayEvntType( %d, &_val7)", ChordSortCode());
    PutLines(kMute1Pairs);
    return 1;
}

int CRuleSmithDataStroke::MakeExecCutMute()
{
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    const int voiceKind = owner ? owner->m_iVoiceKind : 0;
    PutSet(134, "execCutMute");
    PutName("execCutMute");
    PutDir();
    Put(";");
    Put("; Performs the cutting mute on every note that carries bit 10 of register 4.");
    Put(";");
    Put("#func2:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 10, &_val4)");
    Put("#func3:CQuarnSrchBreak( _val4)");
    Put("#func5:CQuarnSrchIsNext( _thisEvnt, &_val11)");
    Put("#evnt1:_thisEvnt.Next");
    Put("#prob:1");
    if (voiceKind == 1) {
        Put("; the note plays on the mute channel");
        Put("#func7:CQuarnSrchPutGenType( 1, _thisEvnt, 1)");
    }
    PutLines(kExecLength);
    PutF("#val3:%d", static_cast<int>(m_ulCutMute2Dur));
    PutLines(kExecLengthWrite);
    // A Lumo voice has a mute layer of its own: only the length changes.
    if (voiceKind == 2)
        return 1;
    // The voice's normal brightness and resonance are offsets from 64.
    const short normalLpf = static_cast<short>((m_pTimbre2 ? m_pTimbre2->m_sTimb1Lpf : 0) + 64);
    const short normalReso = static_cast<short>((m_pTimbre2 ? m_pTimbre2->m_sTimb1Reso : 0) + 64);
    PutLines(kExecOnset);
    PutF("#exp2:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val6,%d)", m_sCutMute2Lpf);
    PutF("#exp3:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val7,%d)", normalLpf);
    PutF("#exp4:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,74,_val7,%d)", normalLpf);
    Put("; resonance: muted just before the note, normal again before the next note");
    Put("#val8:0-2-(10*_val2) - _val13");
    Put("#val9:0-4-(20*_val2) - _val13");
    PutF("#exp5:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,71,_val8,%d)", m_sCutMute2Reso);
    PutF("#exp6:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,71,_val9,%d)", normalReso);
    Put("; release: muted just after the onset; the next note gets back the value it had");
    Put("#val10:2+(8*_val2) - _val13");
    PutF("#exp7:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},2,72,_val10,%d)", m_sCutMute2EgRt);
    return 1;
}
