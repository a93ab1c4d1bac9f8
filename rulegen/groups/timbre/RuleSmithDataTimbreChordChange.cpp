// Noises where the hand changes chord: the low-chord change test, the
// chord-change harmonics, the low strings' fret noise and the index
// finger's strum noise.

#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include "rulegen/framework/RuleTextFormat.h"
#include "rulegen/groups/timbre/RuleSmithTimbreText.h"

using RuleSmithTimbreText::ChordWindow;
using RuleSmithTimbreText::ChordWindowLines;

// A chord of three or more notes after another counts as changed when at
// most one of its top three pitch classes sounded among the other's.
int CRuleSmithDataTimbre::MakeLowChordChange()
{
    // NoiseChordChange reads this rule's result as _thisEvnt.Prob207, so the number here and the
    // one there have to change together.
    Head(207, "LowChordChange", 0);
    Put("; chord heads of three or more notes");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val6)");
    // More than 2 means three or more. The same test on the previous chord below ensures that the
    // three ranks compared later exist in both chords.
    Put("#func3:CQuarnSrchValMore( _val6, 2, &_val7)");
    Put("#func4:CQuarnSrchBreak( _val7)");
    Put("; after a chord of three or more notes");
    Put("#func5:CQuarnSrchProbWrkPre( 127, &_evnt6, &_val8)");
    Put("#func6:CQuarnSrchGetChord( _evnt6, &_ary2, &_val9)");
    Put("#func7:CQuarnSrchValMore( _val9, 2, &_val10)");
    Put("#func8:CQuarnSrchBreak( _val10)");
    // The pitch classes of a chord's three highest among its six longest.
    int f = 10;
    // The lambda captures f by reference, so the func numbers run on from the first chord to the
    // second and then into the comparisons. The two calls need separate slots: keys 12 to 14 and
    // 22 to 24, pitch classes 15 to 17 and 25 to 27.
    const auto topThree = [&](const ChordWindow& w, int key, int pitchClass) {
        for (const std::string& line : ChordWindowLines(w, f))
            Put(line);
        for (int i = 0; i < 3; ++i) {
            PutF("#val%d:_evnt%d.Key", key + i, w.firstEvnt + i);
            // The remainder by 12 drops the octave: keys 64 and 52 both give 4, so the same chord
            // tone in another octave still counts as shared.
            PutF("#func%d:CQuarnSrchRem( _val%d, 12, &_val%d)", f++, key + i, pitchClass + i);
        }
    };
    Put("; this chord's top three pitch classes");
    topThree({"_ary1", 4, 3, 2, 1, 11, 3, 1}, 12, 15);
    Put("; the previous chord's");
    topThree({"_ary2", 20, 19, 18, 1, 21, 3, 7}, 22, 25);
    Put("; how many of this chord's pitch classes the previous one had");
    // Each note of this chord fills three neighbouring slots, 28 to 30, 31 to 33 and 34 to 36. The
    // three sums below rely on that layout.
    for (int mine = 0; mine < 3; ++mine)
        for (int other = 0; other < 3; ++other)
            PutF("#func%d:CQuarnSrchValCmp( _val%d, _val%d, 0, &_val%d)", f++, 15 + mine, 25 + other,
                 28 + mine * 3 + other);
    Put("#val37:_val28 + _val29 + _val30");
    Put("#val38:_val31 + _val32 + _val33");
    Put("#val39:_val34 + _val35 + _val36");
    // A pitch class doubled in the previous chord matches twice and would count as two common
    // notes. Limiting each row to 1 makes it count once.
    for (int row = 0; row < 3; ++row)
        PutF("#func%d:CQuarnSrchLim( _val%d, 0, 1, &_val%d)", f++, 37 + row, 40 + row);
    Put("#val43:_val40 + _val41 + _val42");
    PutF("#func%d:CQuarnSrchValMore( _val43, 1, &_val44)", f++);
    // From pitch classes 0, 4, 7 to 9, 0, 4 two notes are shared, so _val44 is 1, _val45 is 0 and
    // the rule stops. From 0, 4, 7 to 7, 11, 2 one is shared and the rule goes on.
    Put("#val45:1 - _val44");
    PutF("#func%d:CQuarnSrchBreak( _val45)", f++);
    Put("; #exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"shared_val43\", _val43)");
    Put("#prob:1");
    return 1;
}

// At a chord change, the notes of the previous chord whose keys do not
// recur and that do not overlap the new chord are shortened, and each cut
// gets a harmonics note of the same key; the low open E may sound while the
// hand changes its form.
int CRuleSmithDataTimbre::MakeNoiseChordChange()
{
    Head(208, "NoiseChordChange", 0);
    // The gap has three uses: the ticks cut off, the tolerance of the overlap test and the lower
    // limit of the harmonics length. Changing it moves all three.
    PutF("#val10:%d  ; ticks cut off each changed note", int(m_ulNoiseChordChangeGap));
    // The factor reaches the rule text with two decimals, so a finer setting is rounded: 0.126 is
    // written as 0.13.
    PutF("#val30:%5.2lf  ; harmonics velocity factor", m_dNoiseChordChangeVeloMul);
    PutF("#val26:%d  ; velocity of the open E", int(m_cNoiseChordChangeVeloE1));
    PutF("#val146:%d  ; least remainder of a shortened note", int(m_ulNoiseChordChangeDurMin));
    Put("; chord heads where the chord changes");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    // Besides marking the change, set 207 guarantees at least three notes in both chords. The
    // first three ranks below therefore need no presence test.
    Put("#val4:_thisEvnt.Prob207");
    Put("#func2:CQuarnSrchBreak( _val4)");
    Put("; not where mute notes, a position change or a change of form sound");
    Put("#val2:_thisEvnt.Prob206");
    Put("#func3:CQuarnSrchValMore( _val2, 0, &_val154)");
    Put("#val3:1 - _val154");
    Put("#func4:CQuarnSrchBreak( _val3)");
    Put("#val13:_thisEvnt.Prob256");
    Put("#func5:CQuarnSrchValMore( _val13, 0, &_val155)");
    Put("#val14:1 - _val155");
    Put("#func6:CQuarnSrchBreak( _val14)");
    Put("#val15:_thisEvnt.Prob262");
    // Prob262 is inverted directly, so it is expected to be 0 or 1, while Prob206 and Prob256 are
    // first reduced to 0 or 1 by a comparison.
    Put("#val18:1 - _val15");
    Put("#func7:CQuarnSrchBreak( _val18)");
    Put("; the previous chord leads into this one, less than a whole note before");
    Put("#func8:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val9)");
    Put("#val8:_evnt1.Prob35");
    Put("#func9:CQuarnSrchBreak( _val8)");
    Put("#sub10( _evnt1, _thisEvnt, 1920, &_val88)  ; sub:10(NoteInterval)");
    Put("#func10:CQuarnSrchBreak( _val88)");
    Put("; the previous chord, highest first");
    Put("#func11:CQuarnSrchGetChord( _evnt1, &_ary1, &_val144)");
    // The funcs above are numbered by hand up to 11 and f carries on from there. Adding one above
    // means raising this start value as well, or two funcs share a number.
    int f = 12;
    for (const std::string& line : ChordWindowLines({"_ary1", 7, 6, 5, 1, 19, 6, 2}, f))
        Put(line);
    // A count above 3, 4 or 5 means that the previous chord has a fourth, fifth or sixth note. The
    // table below picks these results up as 49, 20 and 50.
    PutF("#func%d:CQuarnSrchValMore( _val5, 3, &_val49)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val5, 4, &_val20)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val5, 5, &_val50)", f++);
    Put("; this chord, highest first");
    PutF("#func%d:CQuarnSrchGetChord( _thisEvnt, &_ary2, &_val145)", f++);
    for (const std::string& line : ChordWindowLines({"_ary2", 28, 27, 12, 1, 25, 0, 0}, f))
        Put(line);
    // These event slots are not consecutive, so the notes are fetched through this table, by rank
    // from the top. _evnt16 is left out because it receives another note further down.
    const int mine[6] = {11, 12, 13, 17, 18, 19};
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", f++, i, mine[i]);
    PutF("#func%d:CQuarnSrchValMore( _val25, 3, &_val51)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val25, 4, &_val52)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val25, 5, &_val53)", f++);
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:_evnt%d.Key", 37 + i, 2 + i);
    Put("; previous notes whose key does not recur and that do not overlap this chord");
    // All the fields hold numbers of _val slots, not values: the six key comparisons, the overlap
    // test, the resulting flag and the presence test.
    struct Prev {
        int matches[6];
        int chord;
        int flag;
        int present; // 0 when the note is always there
    };
    const Prev prev[6] = {
        {{60, 46, 47, 48, 61, 62}, 43, 69, 0}, {{63, 64, 65, 66, 67, 68}, 44, 70, 0},
        {{71, 72, 73, 74, 75, 76}, 45, 77, 0}, {{78, 79, 80, 81, 82, 83}, 54, 87, 49},
        {{96, 97, 98, 99, 100, 101}, 55, 105, 20}, {{89, 90, 91, 92, 93, 94}, 56, 108, 50},
    };
    for (int p = 0; p < 6; ++p) {
        // The product works as a logical and: one recurring key makes its factor 0 and clears the
        // flag. For the fourth note the line becomes
        // #val87:((1-_val78)*...*(1-_val83))*_val49*(1-_val54).
        std::string product = "(";
        for (int t = 0; t < 6; ++t) {
            PutF("#func%d:CQuarnSrchKeyCmp( _evnt%d, _evnt%d.Key, &_val%d)", f++, 2 + p, mine[t], prev[p].matches[t]);
            product += (t ? "*(1-_val" : "(1-_val") + std::to_string(prev[p].matches[t]) + ")";
        }
        product += ")";
        PutF("#func%d:CQuarnSrchIsChord( _evnt%d, _thisEvnt, _val10, &_val%d)", f++, 2 + p, prev[p].chord);
        if (prev[p].present)
            PutF("#val%d:%s*_val%d*(1-_val%d)", prev[p].flag, product.c_str(), prev[p].present, prev[p].chord);
        else
            PutF("#val%d:%s*(1-_val%d)", prev[p].flag, product.c_str(), prev[p].chord);
    }
    Put("; their shortened lengths, where enough remains");
    const int dur[6] = {11, 16, 17, 32, 35, 36};
    const int cut[6] = {21, 22, 23, 57, 58, 59};
    const int enough[6] = {124, 126, 127, 128, 129, 130};
    const int flags[6] = {69, 70, 77, 87, 105, 108};
    // The lengths are read before PutNoteInfoType shortens the notes, so the remainder and the
    // fallback length both come from the uncut note.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 1, &_val%d)", f++, 2 + i, dur[i]);
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:_val%d - _val10", cut[i], dur[i]);
    // With a gap of 30 and a least remainder of 60, a note of 240 leaves 210 and is cut, while one
    // of 70 would leave 40 and keeps its length.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val%d, _val146, &_val%d)", f++, cut[i], enough[i]);
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:_val%d * _val%d", 131 + i, flags[i], enough[i]);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchPutNoteInfoType( _val%d, _evnt%d, 1, _val%d)", f++, 131 + i, 2 + i, cut[i]);
    // This picks where the harmonics start, counted from the note's own start: at the shortened
    // end if the note was cut, otherwise at its full length.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, _val%d, &_val%d)", f++, enough[i], dur[i], cut[i], 137 + i);
    Put("; the open E while the hand changes its form");
    // Sorting reorders the working array, so index 0 now yields a different note than before. This
    // chord's notes had to be fetched by rank before this point.
    PutF("#func%d:CQuarnSrchSortArrayEvntType( 0, &_val24)", f++);
    PutF("#func%d:CQuarnSrchGetArrayEvnt( 0, &_evnt10)", f++);
    PutF("#func%d:CQuarnSrchKeyMore( _evnt10, 50, &_val31)", f++);
    // The open E needs both a previous chord of more than four notes and a first note, after the
    // sort above, with a key over 50.
    Put("#val33:_val20 * _val31");
    PutF("#func%d:CQuarnSrchSortArrayEvntType( 6, &_val34)", f++);
    PutF("#func%d:CQuarnSrchGetArrayEvnt( 0, &_evnt16)", f++);
    Put("#val147:121  ; least harmonics velocity");
    Put("#val148:127  ; greatest harmonics velocity");
    // _val149 is used twice, as the numerator of the speed factor and as the base added to the
    // velocity, so changing it shifts both.
    Put("#val149:120  ; harmonics velocity coefficient and base");
    Put("#val150:125  ; harmonics velocity limit");
    Put("#val151:0.4  ; harmonics duration factor");
    Put("#val152:120  ; longest harmonics");
    Put("#val153:40  ; key of the open E");
    Put("#val29:_val69 + _val70 + _val77 + _val87 + _val105 + _val108");
    Put("#prob:_val29");
    Put("; harmonics velocity: louder for a louder note and a faster change");
    Put("#val111:_thisEvnt.Time - _evnt1.Time");
    // Chords 120 ticks apart or closer give the full factor 1 after the limit, and chords 480
    // apart give 0.25. The whole-note test above keeps it over 0.0625.
    Put("#val143:_val149 / _val111");
    PutF("#func%d:CQuarnSrchLim( _val143, 0, 1, &_val112)", f++);
    const int raw[6] = {113, 117, 119, 121, 123, 125};
    const int velo[6] = {114, 115, 116, 118, 120, 122};
    for (int i = 0; i < 6; ++i) {
        // The velocity comes from this chord's note of the same rank, although the key comes from
        // the previous chord. Velocity 127 with both factors at 1 gives 6 + 120 = 126, limited to
        // 125; velocity 64 with speed 0.25 gives about 120.8, raised to 121.
        PutF("#val%d:(_evnt%d.Velo*_val112*(_val148 - _val147)/_val148 * _val30) + _val149", raw[i], mine[i]);
        PutF("#func%d:CQuarnSrchLim( _val%d, _val147, _val150, &_val%d)", f++, raw[i], velo[i]);
    }
    Put("#val109:_evnt16.Dur * _val151");
    // A length of 240 gives 96, and 480 gives 192, limited to 120. The lower limit is the gap, so
    // the harmonics of a cut note last at least until its old end.
    PutF("#func%d:CQuarnSrchLim( _val109, _val10, _val152, &_val110)", f++);
    // The condition is the change flag, not the flag multiplied by the remainder test, so a
    // changed note too short to be cut still gets its harmonics.
    Put("#exp1:_val69:CQuarnExpCreNote( 1{_evnt2}, 0, _val137, _val110, _val37, _val114)");
    Put("#exp2:_val70:CQuarnExpCreNote( 1{_evnt3}, 0, _val138, _val110, _val38, _val115)");
    Put("#exp3:_val77:CQuarnExpCreNote( 1{_evnt4}, 0, _val139, _val110, _val39, _val116)");
    Put("#exp5:_val87:CQuarnExpCreNote( 1{_evnt5}, 0, _val140, _val110, _val40, _val118)");
    Put("#exp6:_val105:CQuarnExpCreNote( 1{_evnt6}, 0, _val141, _val110, _val41, _val120)");
    Put("#exp7:_val108:CQuarnExpCreNote( 1{_evnt7}, 0, _val142, _val110, _val42, _val122)");
    Put("#exp4:_val33:CQuarnExpCreNote( 1{_evnt16}, 0, 0, _evnt16.Dur, _val153, _val26)");
    return 1;
}

// Every note set 220 marks as played by the index finger, still on the
// normal layer, gets a strum noise no longer than the note.
int CRuleSmithDataTimbre::MakeIndexFingerStrum()
{
    Head(209, "IndexFingerStrum", 0);
    PutF("#val4:%d  ; noise key", int(m_cIndexFingerStrumKey));
    PutF("#val7:%d  ; longest noise", int(m_ulIndexFingerStrumDur));
    PutF("#val1:%5.2lf  ; velocity factor", m_dIndexFingerStrumVeloMul);
    Put("; a note the index finger plays");
    Put("#val2:_thisEvnt.Prob220");
    Put("#func1:CQuarnSrchBreak( _val2)");
    Put("; on the normal layer");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val3)");
    Put("#func3:CQuarnSrchValCmp( _val3, 0, 0, &_val6)");
    Put("#func4:CQuarnSrchBreak( _val6)");
    Put("; the noise lasts the note's length when that is shorter");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val9)");
    Put("#func6:CQuarnSrchValMore( _val7, _val9, &_val12)");
    // With a longest noise of 60, a note of 40 sets the switch and gives 40, while a note of 200
    // leaves it at 0 and gives 60.
    Put("#func7:CQuarnSrchSelSw( _val12, _val7, _val9, &_val11)");
    Put("; its velocity follows the note's");
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val10)");
    Put("#val13:_val10 * _val1");
    // The lower limit of 1 matters for soft notes: a product of 0.6 would become 0 as an integer,
    // and in MIDI a note-on with velocity 0 ends a note.
    Put("#func9:CQuarnSrchLim( _val13, 1, 127, &_val14)");
    Put("#func10:CQuarnSrchInt( _val14, &_val8)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpCreNote( 1{_thisEvnt},0,0,_val11,_val4,_val8)");
    return 1;
}

// Where the highest notes of two chords lie on the same string, each of the
// fourth to sixth strings whose note changes sounds a fret noise in the
// silence before the new chord; more noises sound softer each.
int CRuleSmithDataTimbre::MakeFretNoise4()
{
    Head(205, "FretNoise4", 0);
    PutF("#val1:%5.2lf  ; how far back into the silence the noise starts", m_dFretNoise4PosMul);
    PutF("#val4:%d  ; velocity of one noise at the loudest velocity 127", int(m_cFretNoise4VelStd));
    PutF("#val104:%d  ; noise key, sixth string", int(m_cFretNoise4Key6));
    PutF("#val105:%d  ; noise key, fifth string", int(m_cFretNoise4Key5));
    PutF("#val106:%d  ; noise key, fourth string", int(m_cFretNoise4Key4));
    PutF("#val107:%d  ; reach past the chord's onset", int(m_ulFretNoise4DurShift));
    PutF("#val108:%d  ; shortest noise", int(m_ulFretNoise4DurMin));
    PutF("#val109:%d  ; longest noise", int(m_ulFretNoise4DurMax));
    PutF("#val110:%5.2lf  ; velocity factor for two noises", m_dFretNoise4VeloMul2);
    PutF("#val111:%5.2lf  ; velocity factor for three noises", m_dFretNoise4VeloMul3);
    PutF("#val114:%d  ; lower end of the range step", int(m_cFretNoise4VeloMin));
    PutF("#val121:%d  ; upper end of the range step", int(m_cFretNoise4VeloMax));
    Put("; chord heads of three or more notes that no earlier note overlaps");
    Put("#val10:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val10)");
    // An earlier note still sounding would make the silence computed below negative, and the noise
    // would then start after the chord instead of before it.
    Put("#func2:CQuarnSrchHarmoWrkPre( _thisEvnt, 1, &_val112)");
    Put("#val113:1 - _val112");
    Put("#func3:CQuarnSrchBreak( _val113)");
    Put("#sub19( _thisEvnt, &_val34)");
    Put("#func4:CQuarnSrchValMore( _val34, 2, &_val35)");
    Put("#func5:CQuarnSrchBreak( _val35)");
    Put("; not where the third fret noise sounds");
    Put("#val7:_thisEvnt.Prob257");
    Put("#func6:CQuarnSrchLim( _val7, 0, 1, &_val19)");
    Put("#val8:1 - _val19");
    Put("#func7:CQuarnSrchBreak( _val8)");
    Put("; close after the previous chord, joined to the next, not too close");
    Put("#func8:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val11)");
    Put("#val24:_evnt1.Prob19");
    Put("#func9:CQuarnSrchValLess( _val24, 0.5, &_val92)");
    Put("#func10:CQuarnSrchBreak( _val92)");
    // Set 35 is read from this chord, so it concerns the step to the next one.
    // MakeNoiseChordChange reads it from the previous chord instead.
    Put("#val16:_thisEvnt.Prob35");
    Put("#func11:CQuarnSrchBreak( _val16)");
    Put("#sub10( _evnt1, _thisEvnt, 60, &_val9)");
    Put("#val25:1 - _val9");
    Put("#func12:CQuarnSrchBreak( _val25)");
    Put("; this chord, highest first");
    Put("#func13:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val102)");
    int f = 14;
    for (const std::string& line : ChordWindowLines({"_ary1", 2, 3, 47, 1, 40, 0, 8}, f))
        Put(line);
    const int present[4] = {38, 41, 42, 44};
    for (int i = 0; i < 4; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val40, %d, &_val%d)", f++, 2 + i, present[i]);
    // These notes must be fetched now, because the working array is cleared below and refilled
    // with the previous chord.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", f++, i, 8 + i);
    Put("; the silence after the previous chord's longest note");
    PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
    PutF("#func%d:CQuarnSrchGetChord( _evnt1, &_ary2, &_val103)", f++);
    PutF("#func%d:CQuarnSrchPutArrayEvntAry( _ary2, &_val43)", f++);
    PutF("#func%d:CQuarnSrchSortArrayEvntType( 7, &_val27)", f++);
    // The longest note has to be taken while the array is sorted by length. Afterwards the array
    // is cut to six notes and sorted by key.
    PutF("#func%d:CQuarnSrchGetArrayEvnt( 0, &_evnt5)", f++);
    PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt5, 1, &_val28)", f++);
    PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt5, 0, &_val29)", f++);
    Put("#val30:_val29 + _val28");
    // If the longest note starts at 960 and lasts 440, it ends at 1400, and a chord at 1440 leaves
    // a silence of 40.
    Put("#val31:_thisEvnt.Time - _val30");
    Put("; the previous chord, highest first");
    PutF("#func%d:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val48)", f++);
    PutF("#func%d:CQuarnSrchSortArrayEvntType( 1, &_val15)", f++);
    // Only this chord was required to have three notes, so the previous chord's second and third
    // ranks need a presence test too.
    const int prevPresent[5] = {46, 14, 20, 39, 45};
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val15, %d, &_val%d)", f++, 1 + i, prevPresent[i]);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", f++, i, 14 + i);
    Put("; notes that changed, by rank from the top");
    const int keys[6] = {21, 22, 49, 50, 51, 52};
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:_evnt%d.Key", keys[i], 8 + i);
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:_evnt%d.Key", 53 + i, 14 + i);
    // Notes are compared rank against rank: keys 64, 60, 55 after 64, 59, 55 differ at the second
    // rank alone. Ranks missing from either chord are masked out in the lines below.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchValCmp( _val%d, _val%d, 0, &_val%d)", f++, keys[i], 53 + i, 59 + i);
    Put("#val65:1 - _val59");
    Put("#val66:(1 - _val60) * _val46");
    Put("#val67:(1 - _val61) * _val14");
    Put("#val68:(1 - _val62) * _val20 * _val41");
    Put("#val69:(1 - _val63) * _val39 * _val42");
    Put("#val70:(1 - _val64) * _val45 * _val44");
    Put("; the strings of both highest notes");
    Put("#sub8(&_val18,&_val93,&_val94,&_val95,&_val96,&_val97)  ; sub:8(SetOpenGen)");
    // Subtracting 1 turns the strict comparison into at least, so a key equal to the open string
    // still belongs to that string.
    Put("#val98:_val18 - 1");
    Put("#val99:_val93 - 1");
    Put("#val100:_val94 - 1");
    Put("#val101:_val95 - 1");
    const int thisOn[4] = {71, 72, 73, 74};
    const int prevOn[4] = {84, 85, 86, 87};
    for (int i = 0; i < 4; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val21, _val%d, &_val%d)", f++, 98 + i, thisOn[i]);
    // A high key passes the test for every lower string too, so the string above is excluded. With
    // open keys 64, 59, 55 and 50, key 60 passes the last three tests and leaves the second string
    // alone set.
    Put("#val23:_val72 * (1 - _val71)");
    Put("#val75:_val73 * (1 - _val72)");
    Put("#val76:_val74 * (1 - _val73)");
    for (int i = 0; i < 4; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val53, _val%d, &_val%d)", f++, 98 + i, prevOn[i]);
    Put("#val83:_val85 * (1 - _val84)");
    Put("#val88:_val86 * (1 - _val85)");
    Put("#val89:_val87 * (1 - _val86)");
    // At most one digit is set, so equal codes mean the same string. If both top notes lie below
    // the fourth string, both codes are 0 and match, but the three sums below are then 0 as well.
    Put("#val37:_val71 + (_val23 * 10) + (_val75 * 100) + (_val76 * 1000)");
    Put("#val90:_val84 + (_val83 * 10) + (_val88 * 100) + (_val89 * 1000)");
    PutF("#func%d:CQuarnSrchValCmp( _val37, _val90, 0, &_val91)", f++);
    PutF("#func%d:CQuarnSrchBreak( _val91)", f++);
    Put("; the fourth, fifth and sixth strings that sound a noise");
    // The rank on a string depends on where the top note lies: the fourth string holds rank 4
    // under a top note on the first string, and rank 3 under one on the second. This takes the
    // chord's notes to lie on neighbouring strings.
    Put("#val77:(_val71*_val68)+(_val23*_val67)+(_val75*_val66)+(_val76*_val65)");
    Put("#val78:(_val71*_val69)+(_val23*_val68)+(_val75*_val67)+(_val76*_val66)");
    Put("#val79:(_val71*_val70)+(_val23*_val69)+(_val75*_val68)+(_val76*_val67)");
    Put("; position and length");
    Put("#val32:_val31 * _val1");
    Put("#val33:-1 * _val32");
    // A silence of 200 with factor 0.5 starts the noise 100 ticks before the chord. With a reach
    // of 10 it lasts 110 and ends 10 after the onset, unless the length limits change that.
    Put("#val12:_val32 + _val107");
    PutF("#func%d:CQuarnSrchLim( _val12, _val108, _val109, &_val13)", f++);
    Put("; velocity: the song's loudest, softer for more noises");
    PutF("#func%d:CQuarnSrchGetGlobal( 4, &_val5)", f++);
    Put("#val6:_val5 / 127");
    Put("#val17:_val77 + _val78 + _val79");
    PutF("#func%d:CQuarnSrchValCmp( _val17, 2, 0, &_val26)", f++);
    PutF("#func%d:CQuarnSrchValCmp( _val17, 3, 0, &_val80)", f++);
    PutF("#func%d:CQuarnSrchSelSw( _val26, 1, _val110, &_val81)", f++);
    // The two switches chain: one noise keeps factor 1, two take _val110, and three replace either
    // result with _val111.
    PutF("#func%d:CQuarnSrchSelSw( _val80, _val81, _val111, &_val82)", f++);
    Put("#val36:_val4 * _val6 * _val82");
    Put("#prob:_val17");
    // The range step acts on the three noise keys, as the expression lines
    // take them; with the default range 1 to 127 it changes nothing.
    Put("; the range step");
    // The order is fourth, fifth, sixth string, so that slots 115 to 117 line up with the three
    // expressions below.
    const int noiseKeys[3] = {106, 105, 104};
    for (int i = 0; i < 3; ++i) {
        // A narrower range moves the keys themselves: with 20 to 100, key 64 becomes 63 * 80 / 126
        // + 20 = 60.
        PutF("#val%d:((_val%d - 1) * (_val121 - _val114) / (127 - 1)) + _val114", 122 + i, noiseKeys[i]);
        PutF("#func%d:CQuarnSrchLim( _val%d, _val114, _val121, &_val%d)", f++, 122 + i, 115 + i);
    }
    Put("#exp1:_val77:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val33, _val13, _val115, _val36)");
    Put("#exp2:_val78:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val33, _val13, _val116, _val36)");
    Put("#exp3:_val79:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val33, _val13, _val117, _val36)");
    return 1;
}
