// Fret noises: the squeak of the fretting hand moving, as layer notes or on
// the fret-noise keys a Lumo guitar voice reserves, and the estimate of how
// far the hand moves between two chords.

#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A bend or slide amount in cents as whole semitones, whatever its sign.
int Semitones(int cents) { return std::abs(cents) / 100; }

} // namespace

// A fret noise before a chord head whose hand position jumps, before a note
// a slide reaches, before a glissando down and, on Lumo voices, around a
// change of chord form: on the Lumo voices a note on the fret-noise key of
// the chord's lowest string, on other voices a layer note.
int CRuleSmithDataTimbre::MakeFretNoise()
{
    // The slide lines below read their amounts from the choking data. Without it the method
    // returns 0 here, ahead of the first output call, so no half-written rule is left behind.
    if (!m_pChoking)
        return 0;
    const CRuleSmithDataChoking& cho = *m_pChoking;
    const bool lumo = VoiceKind() == 2;
    Head(110, "FretNoise", 0);
    PutF("#val1:%d  ; least move up", int(m_sFNois1UKey));
    PutF("#val7:%d  ; least move down", int(m_sFNois1DKey));
    Put("#val12:100 *  1.00  ; rate in percent");
    Put("#val4:10  ; random range");
    // Semitones drops the sign and the remainder: -1200 cents is written as 12, 250 as 2, and
    // anything under 100 as 0. Val61 later adds each of these amounts when its slide flag is set,
    // so a wider slide ends up with a stronger noise.
    PutF("#val40:%d  ; key difference of the slide patterns", Semitones(cho.m_iChoLick1OnAdd));
    PutF("#val45:%d  ; octave slide", Semitones(cho.m_iChoOctUpOnAdd));
    PutF("#val54:%d  ; fourth slide", Semitones(cho.m_iCho4UpOnAdd));
    PutF("#val55:%d  ; long slide", Semitones(cho.m_iChoLong2OnAdd));
    PutF("#val56:%d  ; slide into a long note", Semitones(cho.m_iChoLongNoteOnAdd));
    PutF("#val57:%d  ; slide between equal keys", Semitones(cho.m_iChoSameOnAdd));
    PutF("#val59:%d  ; starting slide", Semitones(cho.m_iSlideStartOnAdd));
    Put("; chord heads, at the rate");
    // A break ends the rule for the current note when its argument is 0. The chord-head test comes
    // first, so the later searches and sums run for one note of a chord and the noise is not
    // repeated for every string.
    Put("#val15:_thisEvnt.Prob127");
    Put("#func100:CQuarnSrchBreak( _val15)");
    Put("#func101:CQuarnSrchRnd( 100, &_val13)");
    Put("#func102:CQuarnSrchValLess( _val13, _val12, &_val14)");
    Put("#func103:CQuarnSrchBreak( _val14)");
    Put("#func104:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val16)");
    Put("#func105:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt2, &_val23)");
    Put("; the hand moved up or down far enough");
    // Both comparisons are strict. With a previous position of 3 and a least move up of 2, val2 is
    // 5, so position 5 gives no noise and position 6 does. The move down mirrors this with its own
    // threshold.
    Put("#val2:_evnt1.Pos + _val1");
    Put("#func106:CQuarnSrchValMore( _thisEvnt.Pos, _val2, &_val3)");
    Put("#val11:_evnt1.Pos - _val7");
    Put("#func107:CQuarnSrchValLess( _thisEvnt.Pos, _val11, &_val8)");
    // With thresholds of zero or more, at most one of the two directions can be true. The limit
    // keeps val10 at 0 or 1 in every case, because val19 multiplies it as a switch.
    Put("#val9:_val3 + _val8");
    Put("#func108:CQuarnSrchLim( _val9, 0, 1, &_val10)");
    Put("; with time for it after the previous chord");
    Put("#val42:_thisEvnt.Prob22");
    Put("#val43:_val42 * 0.500");
    Put("#val44:_val43 * -1");
    // Note info 1 is the length and 0 the onset, so val17 is the silence between the end of the
    // previous head note and this onset. It must exceed half the group time: at a group time of
    // 240 ticks, a gap of 120 fails and 121 passes.
    Put("#func109:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val20)");
    Put("#func110:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val21)");
    Put("#func111:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val22)");
    Put("#val17:_val22 - (_val21 + _val20)");
    Put("#func112:CQuarnSrchValMore( _val17, _val43, &_val18)");
    Put("; strength: a move up sounds harder");
    Put("#func113:CQuarnSrchRnd( _val4, &_val5)");
    // Val3 is 1 just for a move up, so with a random part of 4 a move up gives 74 and a move down
    // 64. Val25 halves both the random part and the bonus around a base of 64.
    Put("#val6:_val5 + (_val3 * 10) + 60");
    Put("#val25:(_val5 / 2) + (_val3 * 5) + 64");
    Put("; slides arriving at or starting from this note");
    Put("#func114:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val24)");
    Put("#val29:_thisEvnt.Prob84");
    Put("#val36:_thisEvnt.Prob85");
    Put("#val37:_thisEvnt.Prob87");
    Put("#val26:_thisEvnt.Prob3");
    // One minus the product of the complements is a logical or for 0/1 flags: it is 1 as soon as
    // one flag is 1 and stays at 1 when several are. A plain sum could reach 4 here and would
    // spoil the (1 - _val32) factors below.
    Put("#val32:1 - ((1 - _val29) * (1 - _val36) * (1 - _val37) * (1 - _val26))");
    Put("#val27:_thisEvnt.Prob200");
    Put("#val41:_thisEvnt.Prob80");
    Put("#val46:_evnt2.Prob81");
    Put("#val47:_evnt2.Prob83");
    Put("#val48:_thisEvnt.Prob86");
    Put("#val49:_thisEvnt.Prob89");
    Put("#val50:_thisEvnt.Prob90");
    Put("#val51:_thisEvnt.Prob91");
    Put("#val52:_thisEvnt.Prob92");
    Put("#val58:_thisEvnt.Prob82");
    Put("#val53:_thisEvnt.Prob88");
    Put("#val60:1 - ((1 - _val41) * (1 - _val46) * (1 - _val47) * (1 - _val48) * (1 - _val49))");
    // Val28 gathers all the slide flags into one switch. It gates the slide noise and also blocks
    // the position noise in val19, so a slide added here has to enter this product or both noises
    // could sound on the same note.
    Put("#val28:1 - ((1 - _val32) * (1 - _val27) * (1 - _val60) * (1 - _val50) * (1 - _val51) * (1 - _val52) * "
        "(1 - _val58) * (1 - _val53))");
    Put("; a position move, never with a slide or a tied note");
    Put("#val19:_val10 * _val18 * _val16 * (1 - _val24) * (1 - _val28)");
    if (lumo) {
        Put("; a change of chord form");
        // Sub19 returns the number of notes in the chord, and more than one is required. The
        // factor (1 - _val19) gives way to a position move, so one chord head does not get both
        // the move noise and the change-of-form noise.
        Put("#sub19( _thisEvnt, &_val101)");
        Put("#func115:CQuarnSrchValMore( _val101, 1, &_val102)");
        Put("#val91:_thisEvnt.Prob262");
        Put("#val92:_val91 * (1 - _val19) * (1 - _val24) * (1 - _val28) * _val102");
    }
    Put("; key difference of a slide");
    Put("#val31:_thisEvnt.Key - _evnt1.Key");
    Put("#val38:_val31 * -1");
    // Type 0 returns the larger value. Applied to a number and its negative it yields the absolute
    // value: a step of -5 gives the pair -5 and 5, and val39 becomes 5. Val68 is formed the same
    // way.
    Put("#func116:CQuarnSrchSelType( 0, _val31, _val38, &_val39)");
    // The rule has a single working array, so it is cleared before each fill. This note's entries
    // are read into _evnt3 before the array is filled again from the previous chord head; swapping
    // these steps would compare a chord with itself.
    Put("#func117:CQuarnSrchClrAllArrayEvnt()");
    Put("#func118:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, 2, &_val64)");
    Put("#func119:CQuarnSrchSortArrayEvntType( 0, &_val65)");
    Put("#func120:CQuarnSrchGetArrayEvnt( 1, &_evnt3)");
    Put("#func121:CQuarnSrchClrAllArrayEvnt()");
    Put("#func122:CQuarnSrchPutArrayEvntNumWrkNext( _evnt1, 2, &_val70)");
    Put("#func123:CQuarnSrchSortArrayEvntType( 0, &_val71)");
    Put("#func124:CQuarnSrchGetArrayEvnt( 1, &_evnt4)");
    Put("#val66:_evnt4.Key - _evnt3.Key");
    Put("#val67:_val66 * -1");
    Put("#func125:CQuarnSrchSelType( 0, _val66, _val67, &_val68)");
    // When val26 is set, the distance comes from the second entries of the two sorted arrays,
    // otherwise from the head notes. The (1 - _val26) factor keeps the two distances from being
    // added together.
    Put("#val69:(_val32 * (1 - _val26) * _val39) + (_val26 * _val68)");
    Put("#val61:_val69 + (_val60 * _val40) + (_val50 * _val45) + (_val51 * _val54) + (_val52 * _val55) + "
        "(_val58 * _val56) + (_val53 * _val57) + (_val27 * _val59)");
    // Example: one slide over 5 keys with a random part of 3 gives val61 = 5, so val62 is 1 + 10 +
    // 62 = 73 and val63 is 1 + 5 + 62 = 68.
    Put("#val62:(_val5 / 3) + (_val61 * 2.0) + 62");
    Put("#val63:(_val5 / 3) + (_val61 * 1.0) + 62");
    Put("; a glissando down starts slowly");
    Put("#val33:_thisEvnt.Prob105");
    Put("#val34:_thisEvnt.Prob106");
    Put("#val35:(_val5 / 2) + 60");
    Put("#val30:(_val5 / 3) + 60");
    // Val92 is written for Lumo voices alone, so the other voices need a sum without it. Every
    // switch that gates an output line has to be part of val72, because this sum becomes the
    // probability of the whole rule.
    if (lumo) {
        Put("; #val72:_val19 + _val28 + _val33 + _val34");
        Put("#val72:_val19 + _val28 + _val33 + _val34+_val92");
    } else {
        Put("#val72:_val19 + _val28 + _val33 + _val34");
    }
    Put("#prob:_val72");
    // The layer-note voices are finished here. Everything after this return, including the
    // fret-noise keys and the chord's mean velocity, is written for Lumo voices alone.
    if (!lumo) {
        Put("#exp1:_val19:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, -60, 50, _val6, _val25, 0, 0, 120)");
        Put("#exp2:_val28:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, 0, 50, _val62, _val63, 0, 0, 120)");
        Put("#exp3:_val33:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, _val33, 50, _val35, _val30, 0, 0, 120)");
        Put("#exp4:_val34:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, _val34, 50, _val35, _val30, 0, 0, 120)");
        return 1;
    }
    // The fret-noise keys of the voice, by the string of the chord's lowest
    // note; a group without a set writes the layer table's defaults.
    static const CRuleSmithDataLumo defaults;
    CRuleSmithParamSet* owner = OwnerSet(*this);
    // The pointer is kept until the key selection further down, so the table behind it has to
    // outlive this statement. That is why the fallback is a static object and not a temporary.
    const signed char* keys = (owner ? owner->Lumo() : defaults).m_cKeyFretNoise;
    Put("; a back-and-forth pair after a long gap");
    // The array still holds the notes filled in from _evnt1, the previous chord head, and is
    // merely sorted again. These reads must therefore stay ahead of the next clear, which replaces
    // the contents with the current chord.
    Put("#func126:CQuarnSrchSortArrayEvntType( 7, &_val93)");
    Put("#func127:CQuarnSrchGetArrayEvnt( 1, &_evnt6)");
    Put("#func128:CQuarnSrchGetNoteInfo( _evnt6, 1, &_val94)");
    Put("#func129:CQuarnSrchGetNoteInfo( _evnt6, 0, &_val95)");
    Put("#val96:_val95 + _val94");
    Put("#val97:(_thisEvnt.Time - _val96)");
    // Val103 is 1 when the gap is above 959 ticks. It selects the raised key for the first noise
    // of a pair and lets the second noise through.
    Put("#func130:CQuarnSrchValMore( _val97, 959, &_val103)");
    Put("; the key of the chord's lowest string");
    Put("#sub20( _thisEvnt, &_evnt11, &_evnt12)");
    Put("#func131:CQuarnSrchClrAllArrayEvnt()");
    Put("#func132:CQuarnSrchPutArrayEvntAreaEvnt( _evnt11, _evnt12, &_val73)");
    // Tied and erased notes are taken out before the lowest string is looked up and before the
    // velocities are averaged. Val75, written by the second removal, is the number of notes left
    // and the divisor of the mean.
    Put("#func133:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 23, 1, &_val76)");
    Put("#func134:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 26, 1, &_val75)");
    // A chord change whose notes are all tied or erased has no velocity to
    // give: its mean would divide by zero and the noise would sound at
    // velocity 0. Only that case stops; the other noises keep their notes.
    Put("#func163:CQuarnSrchValMore( _val75, 0, &_val123)");
    // Val92 is reduced to 0 or 1 first. With no notes left, a form change gives 1 - (1 * 1) = 0
    // and stops, while a slide or position move gives 1 - (1 * 0) = 1 and goes on, since its
    // velocity does not use the mean.
    Put("#func164:CQuarnSrchValMore( _val92, 0, &_val124)");
    Put("#val125:1 - ((1 - _val123) * _val124)");
    Put("#func165:CQuarnSrchBreak( _val125)");
    Put("#func135:CQuarnSrchSortArrayEvntType( 0, &_val74)");
    Put("#func136:CQuarnSrchGetArrayEvnt( 0, &_evnt5)");
    Put("#func137:CQuarnSrchGetGen( _evnt5, &_val77)");
    Put("#func138:CQuarnSrchValCmp( _val77, 5, 0, &_val78)");
    Put("#func139:CQuarnSrchValCmp( _val77, 4, 0, &_val79)");
    Put("#func140:CQuarnSrchValCmp( _val77, 3, 0, &_val80)");
    Put("#func141:CQuarnSrchValCmp( _val77, 2, 0, &_val81)");
    Put("#func142:CQuarnSrchValLess( _val77, 2, &_val83)");
    // Each selection takes its second argument when the switch is 0 and its third when it is 1, so
    // the chain carries a key along until a match replaces it. String value 3 starts with keys[1],
    // receives keys[3] at func40 and keeps it to the end. A value that matches no test ends with
    // keys[1], and keys[0] is not used.
    PutF("#func38:CQuarnSrchSelSw( _val78, %d, %d, &_val86)", int(keys[1]), int(keys[5]));
    PutF("#func39:CQuarnSrchSelSw( _val79, _val86, %d, &_val85)", int(keys[4]));
    PutF("#func40:CQuarnSrchSelSw( _val80, _val85, %d, &_val84)", int(keys[3]));
    PutF("#func41:CQuarnSrchSelSw( _val81, _val84, %d, &_val87)", int(keys[2]));
    PutF("#func42:CQuarnSrchSelSw( _val83, _val87, %d, &_val82)", int(keys[1]));
    // After a long gap the first noise is played one key higher, held within 121 to 124: key 122
    // becomes 123, and 124 stays at 124. The second noise of the pair uses the unraised val82, so
    // the two normally differ.
    Put("#val105:_val82 + 1");
    Put("#func143:CQuarnSrchLim( _val105, 121, 124, &_val106)");
    Put("#func144:CQuarnSrchSelSw( _val103, _val82, _val106, &_val104)");
    Put("; positions: 40 ticks at 120 BPM before the note, or from the previous chord's end");
    Put("#func145:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val88)");
    // Ticks pass faster at a higher tempo, so the lead grows with it to cover the same time: 40
    // ticks at 120 BPM become 30 at 90 and 60 at 180.
    Put("#val89:40 * (_val88 / 120)");
    Put("#val90:-1 * _val89");
    Put("#val98:_val97");
    // The form-change noise starts at the end of the previous chord, but no later than the
    // tempo-scaled lead. At 120 BPM a gap of 300 starts it 300 ticks early, and a gap of 10 or an
    // overlap starts it 40 ticks early.
    Put("#func146:CQuarnSrchLim( _val98, _val89, 20000, &_val99)");
    Put("#val100:-1 * _val99");
    // The second noise follows the first by 120 ticks. It is gated by a gap above 959, so its
    // start still lies well before the chord.
    Put("#val119:_val100 + 120");
    Put("; velocities from the chord's mean");
    const int present[5] = {113, 114, 115, 116, 117};
    // Each flag says whether a further note exists. The first needs none, because the break above
    // has already ended a form change without notes.
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val75, %d, &_val%d)", 147 + i, 1 + i, present[i]);
    // Event registers 11 and 12 hold the ends of the chord's area, which is why the last entry
    // goes to 13 and the numbers are not consecutive.
    const int entries[5] = {7, 8, 9, 10, 13};
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 152 + i, 1 + i, entries[i]);
    Put("#func157:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val107)");
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 3, &_val%d)", 158 + i, entries[i], 108 + i);
    // With three notes of 100, 90 and 80, flags 113 and 114 are 1 and the rest 0, so the missing
    // entries add nothing and the mean is 270 / 3 = 90. The first noise then gets 72 and the
    // second 50.4.
    Put("#val118:(_val107 + (_val108 * _val113) + (_val109 * _val114) + (_val110 * _val115) + (_val111 * _val116) + "
        "(_val112 * _val117)) / _val75");
    Put("#val120:_val118 * 0.8");
    Put("#val121:_val120 * 0.7");
    Put("#val122:_val92 * _val103");
    Put("#exp1:_val19:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val90, 60, _val82, _val6, _thisEvnt.Gen)");
    Put("#exp2:_val28:CQuarnExpCreNote2( 1{_thisEvnt}, 0,_val90, 60, _val82, _val62, _thisEvnt.Gen)");
    Put("#exp3:_val33:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val90, 60, _val82, _val35, _thisEvnt.Gen)");
    Put("#exp4:_val34:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val90, 60, _val82, _val35, _thisEvnt.Gen)");
    Put("#exp9:_val92:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val100, 60, _val104, _val120, _thisEvnt.Gen)");
    Put("#exp10:_val122:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val119, 60, _val82, _val121, _thisEvnt.Gen)");
    Put("; #exp5:_val19:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, -60, 50, _val6, _val25, 0, 0, 120)");
    return 1;
}

// A random picking noise on any note: a layer note around key 65 on program
// 120, at the set rate.
int CRuleSmithDataTimbre::MakeFretNoise2()
{
    Begin(111, "FretNoise2");
    Put("#set:111");
    Put("; random picking noise before notes,");
    Put("; a layer note on bank 0/0, program 120");
    Put("#name:FretNoise2");
    // The setting is a fraction written with two decimals: 0.25 gives a rate of 25, and a value
    // below 0.005 is written as 0.00.
    PutF("#val1: 100 * %5.2lf  ; rate in percent", m_dFNois2Pro);
    PutF("#val4:%d  ; random range of the key", int(m_cFNois2Rnd));
    Put("#func1:CQuarnSrchRnd( 100, &_val2)");
    Put("#func2:CQuarnSrchValMore( _val1, _val2, &_val3)");
    Put("#func3:CQuarnSrchBreak( _val3)");
    Put("#func4:CQuarnSrchRnd( _val4, &_val5)");
    Put("#val6:_val5 + 65");
    Put("#prob:_val1");
    // The stored volume is an offset from 64, so a setting of 10 writes 74 and -14 writes 50.
    PutF("#exp1:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, -50, 50, _val6, %d, 0, 0, 120)", m_sFNois2Vol + 64);
    return 1;
}

// How far the hand moves between two chords of three or more notes: the
// distance of their mean keys, where the chords follow each other closely
// and either move in parallel or move their mean by more than the set key.
int CRuleSmithDataTimbre::MakeEstimatePosChange()
{
    const CRuleSmithDataCommon* common = Common();
    Head(256, "EstimatePosChange", 0);
    PutF("#val9:%4.1lf  ; least mean key difference", m_dFNois3Key);
    // Common data may be absent, and then a longest rest of 0.13 group times is written, so the
    // rule can be produced without it.
    PutF("#val86:%5.2lf  ; longest rest between the chords, in group times", common ? common->m_dCommonMulGap : 0.13);
    Put("; chord heads of three or more notes");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#sub19( _thisEvnt, &_val11)");
    // The means below count the first three keys without a presence flag. The tests for more than
    // two notes, here and on the previous chord, are what make that valid.
    Put("#func2:CQuarnSrchValMore( _val11, 2, &_val3)");
    Put("#func3:CQuarnSrchBreak( _val3)");
    Put("; after a chord of three or more notes");
    Put("#func4:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt9, &_val5)");
    Put("#func5:CQuarnSrchBreak( _val5)");
    Put("#sub19( _evnt9, &_val6)");
    Put("#func6:CQuarnSrchValMore( _val6, 2, &_val7)");
    Put("#func7:CQuarnSrchBreak( _val7)");
    Put("; with a short rest between them");
    Put("#val8:_evnt9.Prob19");
    Put("#func8:CQuarnSrchValLess( _val8, _val86, &_val85)");
    Put("#func9:CQuarnSrchBreak( _val85)");

    // A chord's keys highest first and their mean: the chord's head, the
    // registers of its area, count, sort count, first entry, presence
    // flags, keys and mean, and the first function label.
    int f = 10;
    // The lambda captures f by reference, so the function labels run on from one call to the next.
    // Each call uses twelve: the first takes 10 to 21 and the second 22 to 33. A line added inside
    // shifts the later labels by itself, but the registers are fixed by the arguments.
    const auto chord = [&](const char* head, int from, int to, int size, int area, int sorted, int evnt,
                           const int flags[3], const int keys[6], int mean) {
        PutF("#sub20( %s, &_evnt%d, &_evnt%d)", head, from, to);
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
        PutF("#func%d:CQuarnSrchPutArrayEvntAreaEvnt( _evnt%d, _evnt%d, &_val%d)", f++, from, to, area);
        PutF("#func%d:CQuarnSrchSortArrayEvntType( 1, &_val%d)", f++, sorted);
        for (int i = 0; i < 6; ++i)
            PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", f++, i, evnt + i);
        // The flags test for more than 3, 4 and 5 notes. A chord of 64, 60, 55 and 48 sets just
        // the first flag, so its mean is 227 / 4 = 56.75 and the empty fifth and sixth entries are
        // multiplied by 0.
        for (int i = 0; i < 3; ++i)
            PutF("#func%d:CQuarnSrchValMore( _val%d, %d, &_val%d)", f++, size, 3 + i, flags[i]);
        for (int i = 0; i < 6; ++i)
            PutF("#val%d:_evnt%d.Key", keys[i], evnt + i);
        PutF("#val%d:(_val%d + _val%d + _val%d + (_val%d * _val%d) + (_val%d * _val%d) + (_val%d * _val%d)) / _val%d",
             mean, keys[0], keys[1], keys[2], flags[0], keys[3], flags[1], keys[4], flags[2], keys[5], size);
    };
    // The key registers step around numbers already in use: 11 is the note count, 15 to 17 and 28
    // to 30 are flags, and 24 later takes the difference of the means. Reusing one of them would
    // overwrite a value still needed.
    const int thisFlags[3] = {15, 16, 17};
    const int thisKeys[6] = {10, 12, 13, 14, 18, 19};
    const int prevFlags[3] = {28, 29, 30};
    const int prevKeys[6] = {23, 25, 26, 27, 31, 32};
    Put("; this chord's keys and their mean");
    chord("_thisEvnt", 7, 8, 11, 2, 4, 1, thisFlags, thisKeys, 20);
    Put("; the previous chord's");
    chord("_evnt9", 16, 17, 6, 21, 22, 10, prevFlags, prevKeys, 33);

    Put("; keys the two chords share");
    // Each key of this chord against every key of the previous one; the
    // previous chord's fourth to sixth keys count where they exist.
    for (int mine = 0; mine < 6; ++mine) {
        std::string sum;
        for (int other = 0; other < 6; ++other) {
            // The 36 comparisons fill registers 110 to 145; the third key against the fifth, for
            // example, lands in 110 + 2 * 6 + 4 = 126. The intermediate sums 153 to 155 lie above
            // that block.
            const int reg = 110 + mine * 6 + other;
            PutF("#func%d:CQuarnSrchValCmp( _val%d, _val%d, 0, &_val%d)", f++, thisKeys[mine], prevKeys[other], reg);
            std::string term = "_val" + std::to_string(reg);
            if (other >= 3)
                term = "(" + term + " * _val" + std::to_string(prevFlags[other - 3]) + ")";
            sum += (other ? " + " : "") + term;
        }
        // The first three keys are certain to exist and write their sums straight to 75 to 77. The
        // others go through 153 to 155 and are multiplied by their flag into 78 to 80, so an
        // absent key cannot count as shared.
        const int count = mine < 3 ? 75 + mine : 150 + mine;
        PutF("#val%d:%s", count, sum.c_str());
        if (mine >= 3)
            PutF("#val%d:_val%d * _val%d", 75 + mine, count, thisFlags[mine - 3]);
    }
    Put("#val81:_val75 + _val76 + _val77 + _val78 + _val79 + _val80");
    Put("; at least two notes differ");
    PutF("#func%d:CQuarnSrchSelType( 1, _val11, _val6, &_val83)", f++);
    // Two chords of four notes that share two keys leave 2 and pass. If they share three, 1 is
    // left and the rule stops, because one changed note says little about the hand.
    Put("#val84:_val83 - _val81");
    PutF("#func%d:CQuarnSrchValMore( _val84, 1, &_val82)", f++);
    PutF("#func%d:CQuarnSrchBreak( _val82)", f++);
    Put("; every voice moved by the top voice's interval");
    // From 60, 55, 52 to 62, 57, 54 each voice moves by 2, so every comparison with val89 is 1 and
    // val103 is 1. A single voice moving by another interval makes the product 0.
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:_val%d - _val%d", 89 + i, thisKeys[i], prevKeys[i]);
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchValCmp( _val%d, _val89, 0, &_val%d)", f++, 90 + i, 95 + i);
    // For a fourth, fifth or sixth voice that this chord lacks, the selection returns 1, the
    // neutral factor, so a three-note chord is judged by its three voices.
    for (int i = 0; i < 3; ++i)
        PutF("#func%d:CQuarnSrchSelSw( _val%d, 1, _val%d, &_val%d)", f++, thisFlags[i], 97 + i, 100 + i);
    Put("#val103:_val95 * _val96 * _val100 * _val101 * _val102");
    Put("; or the mean moved far enough");
    Put("#val24:_val20 - _val33");
    PutF("#func%d:CQuarnSrchValMore( _val24, 0, &_val34)", f++);
    Put("#val35:-1 * _val24");
    // This picks whichever of the difference and its negative is positive, so moves up and down
    // are measured alike: means of 60 and 62 give 2 in either order.
    PutF("#func%d:CQuarnSrchSelSw( _val34, _val35, _val24, &_val36)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val36, _val9, &_val37)", f++);
    // The sum acts as an or. It may reach 2 when both tests hold, which does no harm because the
    // break asks just for a value other than 0.
    Put("#val104:_val103 + _val37");
    PutF("#func%d:CQuarnSrchBreak( _val104)", f++);
    Put("#val38:_val36 * 1000");
    // The value stored as this rule's probability is a distance in keys, not a chance.
    // MakeFretNoise3 reads it back as Prob256, both as a trigger and as a weight for velocity, so
    // this rule's results must exist before that one runs.
    Put("#prob:_val36  ; the distance of the mean keys");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PreMeanKey_val33\", _val33)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MeanKey_val20\", _val20)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MeanDiffX1000_val38\", _val38)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Parallel_val103\", _val103)");
    PutF("#func%d:CQuarnSrchProbWrkPre2( 256, _thisEvnt, &_evnt18, &_val87)", f++);
    Put("#val88:1 - _val87");
    Put("#exp5:_val88:CQuarnExpDebug_i2( 1{_thisEvnt}, \"FirstPosChange\", 256)");
    return 1;
}

// A fret noise before the first note of a single-note phrase and, rising
// (with a falling one after a long gap), before a chord whose form or
// position changes; the key follows the chord's lowest note, the velocity
// the part's loudness and the speed of the move.
int CRuleSmithDataTimbre::MakeFretNoise3()
{
    if (!m_pChoking)
        return 0;
    const signed char keys[5] = {m_cFNois3Key2, m_cFNois3Key3, m_cFNois3Key4, m_cFNois3Key5, m_cFNois3Key6};
    int smallest = 127;
    int largest = 0;
    // The lowest and highest key are found by comparison, so the five settings need not be in
    // ascending order. They become the limits for the randomised keys.
    for (signed char k : keys) {
        smallest = std::min(smallest, int(k));
        largest = std::max(largest, int(k));
    }
    // The rising noise lies one key above the other, so its lower limit moves up too: keys 120 to
    // 124 give 121. If all five keys are equal, the minimum keeps the lower limit from passing the
    // upper one.
    const int risingFloor = std::min(smallest + 1, largest);

    Head(257, "FretNoise3", 0);
    PutF("#val1:%5.2lf  ; share of the gap before a chord where the noise starts", m_dFNois3DelayChord);
    PutF("#val2:%5.2lf  ; least rest before a phrase head, in quarter notes", m_dFNois3GapMono);
    PutF("#val73:%d  ; lead and length of the phrase-head noise", int(m_ulFNois3DelayMono));
    PutF("#val10:%d  ; length of the rising noise of a pair", int(m_ulFNois3UpDur));
    PutF("#val21:%d  ; back-and-forth pairs", m_bFNois3Up);
    PutF("#val81:%5.2lf  ; weight of the position distance", m_dFNois3KeyDep);
    PutF("#val85:%5.2lf  ; velocity calibration", m_dFNois3VeloCalib);
    PutF("#val86:%d  ; randomise the key", m_bFretNoise3RndKeySw);
    Put("#val95:60  ; least lead at 120 BPM");
    PutF("#val102:%d  ; lowest velocity", int(m_cFNois3VeloMin));
    PutF("#val109:%d  ; highest velocity", int(m_cFNois3VeloMax));
    Put("; chord heads, at the rate");
    Put("#val15:_thisEvnt.Prob127");
    Put("#func200:CQuarnSrchBreak( _val15)");
    Put("#val12:100 *  1.00");
    Put("#func201:CQuarnSrchRnd( 100, &_val13)");
    Put("#func202:CQuarnSrchValLess( _val13, _val12, &_val14)");
    Put("#func203:CQuarnSrchBreak( _val14)");
    Put("#func204:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val16)");
    Put("#func205:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt2, &_val23)");
    Put("; a chord whose form or position changes");
    Put("#func206:CQuarnSrchGetChord( _thisEvnt, &_ary2, &_val55)");
    Put("#func207:CQuarnSrchValMore( _val55, 1, &_val56)");
    Put("#val45:_thisEvnt.Prob262");
    Put("#val65:_thisEvnt.Prob256");
    Put("#val84:_thisEvnt.Prob279");
    Put("#func208:CQuarnSrchHarmoWrkPre( _thisEvnt, 1, &_val98)");
    // Prob262 and Prob256 count for chords of two or more notes, Prob279 for single notes as well,
    // and val98 cancels them all. Prob256 is a distance, so val46 can be larger than 1.
    Put("#val46:((_val45 + _val65) * _val56 + _val84) * (1 - _val98)");
    Put("#val4:10");
    Put("#func209:CQuarnSrchRnd( _val4, &_val5)");
    Put("#val25:_thisEvnt.Prob105");
    Put("#val26:_thisEvnt.Prob106");
    Put("#val27:(_val5 / 2) + 60");
    Put("; a single note after a long rest or at the start: a phrase head");
    Put("#val68:_evnt1.Prob19");
    Put("#val99:_thisEvnt.Prob22");
    // A rest counted in group times multiplied by the group time gives ticks. Four times 240 is
    // 960, which exceeds a threshold of 1.5 quarter notes, or 720 ticks.
    Put("#val100:_val68 * _val99");
    Put("#val101:_val2 * 480");
    Put("#func210:CQuarnSrchValMore( _val100, _val101, &_val69)");
    // A note with no previous chord head counts as a phrase head without the rest test, since the
    // rest value of _evnt1 means nothing there.
    Put("#val66:(1 - _val56) * ((1 - _val16) + (_val16 * _val69)) * (1 - _val84)");
    Put("#val67:-1 * _val73");
    Put("#func211:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val70)");
    Put("#val71:_val70 / 2");
    Put("#func212:CQuarnSrchInt( _val71, &_val72)");
    Put("#val28:_val25 + _val26 + _val46 + _val66");
    Put("#prob:_val28");
    Put("; the gap after the previous chord's longest note");
    Put("#func213:CQuarnSrchGetChord( _evnt1, &_ary1, &_val87)");
    Put("#func214:CQuarnSrchClrAllArrayEvnt()");
    Put("#func215:CQuarnSrchPutArrayEvntAry( _ary1, &_val74)");
    Put("#func216:CQuarnSrchSortArrayEvntType( 7, &_val47)");
    Put("#func217:CQuarnSrchGetArrayEvnt( 0, &_evnt6)");
    Put("#func218:CQuarnSrchGetNoteInfo( _evnt6, 1, &_val48)");
    Put("#func219:CQuarnSrchGetNoteInfo( _evnt6, 0, &_val49)");
    Put("#val50:_val49 + _val48");
    Put("#val51:(_thisEvnt.Time - _val50)");
    Put("#func220:CQuarnSrchValMore( _val51, 959, &_val22)");
    Put("#val57:_val22 * _val21");
    Put("; the key by the chord's lowest note");
    Put("#func221:CQuarnSrchClrAllArrayEvnt()");
    Put("#func222:CQuarnSrchPutArrayEvntAry( _ary2, &_val29)");
    Put("#func223:CQuarnSrchSortArrayEvntType( 0, &_val30)");
    Put("#func224:CQuarnSrchGetArrayEvnt( 0, &_evnt5)");
    Put("#val31:_evnt5.Key");
    Put("#func225:CQuarnSrchValLess( _val31, 59, &_val32)");
    Put("#func226:CQuarnSrchValLess( _val31, 55, &_val33)");
    Put("#func227:CQuarnSrchValLess( _val31, 50, &_val34)");
    Put("#func228:CQuarnSrchValLess( _val31, 45, &_val35)");
    Put("#func229:CQuarnSrchValLess( _val31, 40, &_val37)");
    // The tests overlap, so the later and narrower one has to win. Key 47 is below 59, 55 and 50
    // but not 45, so the chain passes through Key6 and Key5 and ends at Key4. Keys from 59 up and
    // keys below 40 both end at Key2.
    PutF("#func38:CQuarnSrchSelSw( _val32, %d, %d, &_val40)", int(m_cFNois3Key2), int(m_cFNois3Key6));
    PutF("#func39:CQuarnSrchSelSw( _val33, _val40, %d, &_val39)", int(m_cFNois3Key5));
    PutF("#func40:CQuarnSrchSelSw( _val34, _val39, %d, &_val38)", int(m_cFNois3Key4));
    PutF("#func41:CQuarnSrchSelSw( _val35, _val38, %d, &_val41)", int(m_cFNois3Key3));
    PutF("#func42:CQuarnSrchSelSw( _val37, _val41, %d, &_val88)", int(m_cFNois3Key2));
    Put("; randomised within the keys");
    Put("#func230:CQuarnSrchRnd( 2, &_val89)");
    Put("#func231:CQuarnSrchInt( _val89, &_val90)");
    Put("#val91:_val89 - _val90");
    // The fraction is tested to round to the nearest whole step: 1.7 splits into 1 and 0.7 and
    // gives 2, while 1.3 gives 1. The limit after it keeps the shifted key on the set's keys.
    Put("#func232:CQuarnSrchValMore( _val91, 0.5, &_val92)");
    Put("#val94:_val90 + _val92");
    Put("#val93:_val88 + _val94");
    PutF("#func29:CQuarnSrchLim( _val93, %d, %d, &_val96)", smallest, largest);
    Put("#func233:CQuarnSrchSelSw( _val86, _val88, _val96, &_val36)");
    Put("#val59:_val36 + 1");
    PutF("#func52:CQuarnSrchLim( _val59, %d, %d, &_val60)", risingFloor, largest);
    Put("#val97:_val57 * _val86");
    Put("#func234:CQuarnSrchSelSw( _val97, _val36, _val60, &_val58)");
    Put("; timing");
    Put("#func235:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val42)");
    Put("#val43:_val95 * (_val42 / 120)");
    Put("#val44:-1 * _val43");
    // The lead is a share of the gap, with a floor that follows the tempo. At 120 BPM a gap of 960
    // and a share of 0.5 give 480 ticks, while a gap of 100 gives 50 and is raised to 60.
    Put("#val52:_val51 * _val1");
    Put("#func236:CQuarnSrchLim( _val52, _val43, 20000, &_val53)");
    Put("#val54:-1 * _val53");
    Put("#val61:_val54 + 120");
    Put("; lengths");
    // For a pair the lead is split: with a lead of 480 and a rising length of 100, the falling
    // noise gets 380. Without a pair the single noise takes the whole lead. Both are held between
    // 60 ticks and the set's maximum.
    Put("#func237:CQuarnSrchSelSw( _val57, _val52, _val10, &_val17)");
    PutF("#func3:CQuarnSrchLim( _val17, 60, %d, &_val19)", int(m_ulFNois3MaxDur));
    Put("#val18:_val52 - _val10");
    PutF("#func5:CQuarnSrchLim( _val18, 60, %d, &_val20)", int(m_ulFNois3MaxDur));
    Put("; a quicker move sounds louder");
    Put("#val24:(_thisEvnt.Time - _val53) - _val49");
    // Val75 is the time in seconds from the previous note's onset to the noise. At 120 BPM, 480
    // ticks are 0.5 s and the factor is limited to 1; 200 ticks are about 0.21 s and give 1.2; 120
    // ticks reach the ceiling of 1.8.
    Put("#val75:(_val24 / 480) * (60 / _val42)");
    Put("#val76:0.25 / _val75");
    Put("#func238:CQuarnSrchLim( _val76, 1, 1.8, &_val77)");
    Put("#val79:_evnt1.Prob35");
    Put("#func239:CQuarnSrchSelSw( _val79, 1, _val77, &_val80)");
    Put("; velocity");
    Put("#val3:_thisEvnt.Prob256");
    Put("#val78:((_val5 / 2) + (_val3 * _val81) + 64) * _val80");
    Put("#func240:CQuarnSrchLim( _val78, 1, 127, &_val6)");
    Put("#func241:CQuarnSrchGetGlobal( 4, &_val7)");
    Put("#val8:(_val7 / 127) * _val85");
    Put("#val9:_val27 * _val8");
    Put("#val11:_val6 * _val8");
    Put("#val62:_val11");
    Put("#val63:_val11 * 0.9");
    Put("; velocities 1 to 127 onto the set's range");
    // The mapping is linear. With a range of 40 to 100, velocity 1 becomes 40, 64 becomes 63 * 60
    // / 126 + 40 = 70, and 127 becomes 100. The limit catches inputs that the loudness factor has
    // pushed outside 1 to 127.
    Put("#val106:((_val72 - 1) * (_val109 - _val102) / (127 - 1)) + _val102");
    Put("#func242:CQuarnSrchLim( _val106, _val102, _val109, &_val103)");
    Put("#val107:((_val62 - 1) * (_val109 - _val102) / (127 - 1)) + _val102");
    Put("#func243:CQuarnSrchLim( _val107, _val102, _val109, &_val104)");
    Put("#val108:((_val63 - 1) * (_val109 - _val102) / (127 - 1)) + _val102");
    Put("#func244:CQuarnSrchLim( _val108, _val102, _val109, &_val105)");
    // The same value serves as lead and length, so the phrase-head noise ends exactly where the
    // note begins.
    Put("#exp5:_val66:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val67,_val73, _val36, _val103, _thisEvnt.Gen)");
    Put("#val64:_val46 * _val57");
    Put("#exp9:_val46:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val54, _val19, _val58, _val104, _thisEvnt.Gen)");
    Put("#exp10:_val64:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val61, _val20, _val36, _val105, _thisEvnt.Gen)");
    Put("; #exp3:_val25:CQuarnExpCreNote2( 1{_thisEvnt}, 0, -60, 60, _val36, _val9, _thisEvnt.Gen)");
    Put("; #exp4:_val26:CQuarnExpCreNote2( 1{_thisEvnt}, 0, -60, 60, _val36, _val9, _thisEvnt.Gen)");
    Put("#func245:CQuarnSrchProbWrkPre2( 257, _thisEvnt, &_evnt7, &_val82)");
    Put("#val83:1 - _val82");
    Put("#exp11:_val83:CQuarnExpDebug_i2( 1{_thisEvnt}, \"FirstFretNoise3\", 257)");
    return 1;
}
