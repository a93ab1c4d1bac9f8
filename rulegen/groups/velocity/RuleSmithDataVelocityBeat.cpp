// The velocity offset and the stresses by beat: the strong beats of a bar,
// the notes they leave, the older on-beat and off-beat family, and the small
// extra stress of notes that carry a playing technique. Each stress family
// marks the notes it took in a flag bit of register 9, so the set that
// stresses the rest leaves them alone.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

namespace {

// Strong beats are judged by the beat analysis: the next-beat set, the
// syncopation target, the chord's beat and "not the first in its beat".
constexpr CRuleSmithDataVelocity::StrongSources kByBeat{27, 21, 30, 23};

} // namespace

// Adds m_sOfstVal to field 3 of the note, its velocity, and writes the sum back. _val4 is both the
// weight of that write and the probability of the set, so the fixed 1.00 applies the offset in
// full.
int CRuleSmithDataVelocity::MakeOffsetVelo()
{
    Head(102, "offsetVelo", "offsetVelo", 1);
    PutF("#val1:%d  ; added to every velocity", m_sOfstVal);
    Put("#val4:1.00");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#val3:_val2 + _val1");
    Put("#func2:CQuarnSrchPutNoteInfoType( _val4, _thisEvnt, 3, _val3)");
    Put("#prob:_val4");
    return 1;
}

// Writes the text of one strong-beat set. A note has to pass the flag test and the chord-start
// test, and what is left is a probability that weights both the flag and the new velocity. The
// members are printed as numbers while the text is written, so a changed setting shows only once
// the set is written again.
int CRuleSmithDataVelocity::WriteStrongStress(int setNo, const char* name, short beat, short amount,
                                              const StrongSources& from)
{
    Head(setNo, name, name, 0);
    PutF("#exv:%d", 1);
    Put("; a note another strong-beat set took keeps its velocity");
    Put("#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val9)");
    // Break ends the set for a note when its argument is 0, so the flag is inverted first: a taken
    // note has _val9 = 1, gives 0 and stops.
    Put("#val10:1 - _val9");
    Put("#func6:CQuarnSrchBreak( _val10)");
    Put("#val12:_thisEvnt.Prob22");
    PutF("#val16:%d  ; a syncopation counts in full", m_cOnStrs1SyncoSw);
    PutF("#val11:%d  ; the strong beat", beat);
    PutF("#val20:%d  ; also a chord that is not the first of its beat", m_cOnStrs1stEvntSw);
    PutF("#val21:%d  ; the stress", Scaled(amount, StrsScale()));
    Put("#val1:_thisEvnt.Prob127");
    PutF("#val17:_thisEvnt.Prob%d", from.next);
    PutF("#val14:_thisEvnt.Prob%d", from.synco);
    PutF("#val13:_thisEvnt.Prob%d", from.which);
    Put("#func8:CQuarnSrchValCmp( _val13, _val11, 0, &_val2)");
    Put("#func9:CQuarnSrchValCmp( _val14, _val11, 0, &_val3)");
    Put("#func10:CQuarnSrchValMore( _val14, 0, &_val19)");
    // The switch decides how much a syncopation onto the beat counts. With _val3 = 1 and _val17 =
    // 0.4 it adds 1 when _val16 is 1, and 0.4 when _val16 is 0.
    Put("#val18:_val2 + (_val3*(_val16+((1-_val16)*_val17)))");
    PutF("#val22:_thisEvnt.Prob%d", from.notFirst);
    Put("#func12:CQuarnSrchValMore( _val21, 0, &_val24)");
    // Reaches 0, and so stops the note, only for a chord start that is not the first of its beat,
    // with a positive stress, the switch off and no syncopation: 1 - 1 + 0 + 0. A zero or negative
    // stress makes _val24 0 and lets the note through.
    Put("#val23:1 - (_val1*_val22*_val24) + _val20 + (_val3*(_val16+((1-_val16)*_val17)))");
    Put("#func11:CQuarnSrchBreak( _val23)");
    Put("; the other notes of a chord follow its first note");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)");
    // Reads this set's own result at the chord's first note, so that note must have been worked
    // out before the rest of its chord.
    PutF("#val15:_evnt1.Prob%d", setNo);
    Put("#val7:(_val1*_val18) + ((1-_val1)*_val15)");
    // The beat match and the syncopation match can both be 1, which sums to 2, so the value is cut
    // back to a probability.
    Put("#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)");
    Put("#func7:CQuarnSrchPutNoteInfoBitType( _val8, _thisEvnt, 9, 1, 1)");
    Put("#prob:exv1:_val8");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)");
    Put("#val5:_val6 + _val21");
    Put("#func4:CQuarnSrchPutNoteInfoType( _val8, _thisEvnt, 3, _val5)");
    return 1;
}

int CRuleSmithDataVelocity::MakeStresBeat1()
{
    return WriteStrongStress(40, "StresBeat1", m_sOnStrs1Beat, m_sOnStrs1Val, kByBeat);
}

// Shares flag bit 1 with set 40, so when both name the same beat, a note one of them has taken is
// not stressed again by the other.
int CRuleSmithDataVelocity::MakeStresBeat2()
{
    return WriteStrongStress(41, "StresBeat2", m_sOnStrs2Beat, m_sOnStrs2Val, kByBeat);
}

// Stresses what is left over: a note whose flag bit is still clear is marked and gets the amount
// in full. Chords get no special handling, as each note is judged by its own flag.
int CRuleSmithDataVelocity::WriteOffStress(int setNo, const char* name, int bit, short amount)
{
    Head(setNo, name, name, 0);
    PutF("#exv:%d", bit);
    Put("; every note the stress sets before left unmarked");
    PutF("#func50:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, %d, &_val101)", bit);
    Put("#val102:1 - _val101");
    Put("#func51:CQuarnSrchBreak( _val102)");
    PutF("#func53:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, %d, 1)", bit);
    PutF("#prob:exv%d:1", bit);
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    PutF("#val1:_val2 + %d", Scaled(amount, StrsScale()));
    Put("#func2:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 3, _val1)");
    return 1;
}

// Bit 1 is the flag sets 40 and 41 leave, so this set has to run after both, or it would take the
// strong beats too.
int CRuleSmithDataVelocity::MakeOffStresBeat() { return WriteOffStress(42, "OffStresBeat", 1, m_sOffStrs1Val); }

// Bit 2 is the flag sets 43 and 49 leave, so this set has to come after those two.
int CRuleSmithDataVelocity::MakeOffStresTick() { return WriteOffStress(44, "OffStresTick", 2, m_sOffStrs3Val); }

// Works like WriteStrongStress, but takes its main probability straight from onSet instead of
// comparing beat numbers, and uses flag bit 2.
int CRuleSmithDataVelocity::WriteOnStress(int setNo, const char* name, int onSet, const StrongSources& from)
{
    Head(setNo, name, name, 0);
    Put("#exv:2");
    Put("#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 2, &_val9)");
    Put("#val10:1 - _val9");
    Put("#func6:CQuarnSrchBreak( _val10)");
    PutF("#val21:%d  ; a syncopation counts in full", m_cOnStrs3SyncoSw);
    Put("#val1:_thisEvnt.Prob127");
    PutF("#val17:_thisEvnt.Prob%d", onSet);
    PutF("#val2:_thisEvnt.Prob%d", from.synco);
    PutF("#val3:_thisEvnt.Prob%d", from.next);
    // Closed in both sets: the rule language would close a group still open
    // at the end of the line, but the line reads as the sum it is.
    Put("#val11:_val2*(_val21 + ((1-_val21)*_val3))");
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)");
    PutF("#val20:_evnt1.Prob%d", setNo);
    Put("#val7:(_val1*(_val17+_val11)) + ((1-_val1)*_val20)");
    Put("#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)");
    // Notes with probability 0 stop here, because the flag and velocity writes below carry no
    // weight of their own and would otherwise reach every note.
    Put("#func8:CQuarnSrchBreak( _val8)");
    Put("#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 2, 1)");
    Put("#prob:exv2:_val8");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)");
    PutF("#val5:_val6 + %d", Scaled(m_sOnStrs3Val, StrsScale()));
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)");
    return 1;
}

int CRuleSmithDataVelocity::MakeStresOnBeat() { return WriteOnStress(43, "StresOnBeat", 28, kByBeat); }

// The counterpart of WriteOnStress without the syncopation term. Both test and set bit 2, so a
// note taken by one is passed over by the other.
int CRuleSmithDataVelocity::WriteOffBeatStress(int setNo, const char* name, int offSet)
{
    Head(setNo, name, name, 0);
    Put("#exv:2");
    Put("#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 2, &_val9)");
    Put("#val10:1 - _val9");
    Put("#func6:CQuarnSrchBreak( _val10)");
    Put("#val1:_thisEvnt.Prob127");
    PutF("#val17:_thisEvnt.Prob%d", offSet);
    Put("#func1:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)");
    PutF("#val20:_evnt1.Prob%d", setNo);
    Put("#val7:(_val1*_val17) + ((1-_val1)*_val20)");
    Put("#func2:CQuarnSrchLim( _val7, 0, 1, &_val8)");
    Put("#func8:CQuarnSrchBreak( _val8)");
    Put("#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 2, 1)");
    Put("#prob:exv2:1");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val6)");
    PutF("#val5:_val6 + %d", Scaled(m_sOnStrs3OffBeatVelo, StrsScale()));
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)");
    return 1;
}

int CRuleSmithDataVelocity::MakeStresOffBeat() { return WriteOffBeatStress(49, "StresOffBeat", 29); }

int CRuleSmithDataVelocity::MakeOnStresQuarn()
{
    Head(46, "OnStresQuarn", "OnStresQuarn", 1);
    Put("; a stressed note with a bend curve, a joined rear part or a slide head");
    // The 4 serves twice, as the probability weight of the set and as the velocity added, so
    // changing it changes both.
    Put("#val1:4");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)");
    Put("#func3:CQuarnSrchVeloLess( _thisEvnt, _val4, &_val8)");
    Put("#func4:CQuarnSrchBreak( _val8)");
    Put("#func7:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val6)");
    Put("#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val7)");
    Put("#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val9)");
    // SelType joins two values at a time, so the three technique flags are folded in two steps; a
    // note with none of them ends at func10.
    Put("#func9:CQuarnSrchSelType( 0, _val6, _val7, &_val5)");
    Put("#func6:CQuarnSrchSelType( 0, _val5, _val9, &_val10)");
    Put("#func10:CQuarnSrchBreak( _val10)");
    Put("#prob:_val1");
    Put("#val3:_val4 + _val1");
    Put("#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)");
    return 1;
}
