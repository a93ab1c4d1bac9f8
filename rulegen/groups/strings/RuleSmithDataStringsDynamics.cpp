// The dynamics layer of every note of a chord that begins a phrase (set
// 199), by instrument: strings choose p, mf or f; brass and trumpet three
// layers with the loudest forced in the trumpet range; sax adds a fall layer
// and lets a layer play only when its attack fits into the note; a choir
// chooses between a closed and an open vowel. And the tremolo-strings
// programme layer (set 457), which takes the long open-layer notes of a
// track set to the tremolo programme.

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"

// The category picks one of four bodies: strings (2), sax (4) and choir (5) write their rule and
// return, while the other categories reach the common tail. The lambdas emit shared blocks that
// pass results on through numbered variables, so their call order matters, and reusing a number in
// between would change a later test. In each body the outcome is a write to note info 6, the
// layer.
int CRuleSmithDataStrings::MakeChange_p_mf_f()
{
    CRuleSmithParamSet* owner = OwnerSet(*this);
    const int category = Category();
    // Without an owner set this is false, so category 3 then gets the trumpet names, and the tail
    // falls back to this class's own thresholds.
    const bool brassSection = owner && owner->Brass().m_cLumoBrass == 1;
    const char* name = "Change_p_mf_f";
    const char* layers = "Strings_p, Strings_mf, Strings_f";
    if (category == 3) {
        name = brassSection ? "Change_p_mf_f" : "Change_mf_f_ff";
        layers = brassSection ? "Brass_p, Brass_mf, Brass_f" : "Trp_mf, Trp_f, Trp_ff";
    } else if (category == 4) {
        name = "Change_mp_mf_f";
        layers = "Sax_mp, Sax_mf, Sax_f";
    } else if (category == 5) {
        name = "ChangeHmmAaa";
        layers = "-, Hmm, Aaa";
    }
    Head(199, name, 0);
    PutF("; layers: %s", layers);

    // A chord head uses its own phrase flag, and any other note uses the flag of the nearest
    // earlier head. The two terms exclude each other through _val17, so their sum is 0 or 1. The
    // strings body later reuses _val17 and _evnt2 to find the head again.
    const auto filter = [this] {
        Put("; every note of a chord whose head begins a phrase");
        Put("#val1:_thisEvnt.Prob198");
        Put("#val17:_thisEvnt.Prob127");
        Put("#func5:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val14)");
        Put("#val15:_evnt2.Prob198");
        Put("#val22:(1 - _val17) * _val15 * _val14");
        Put("#val16:(_val1 * _val17) + _val22");
        Put("#func6:CQuarnSrchBreak( _val16)");
    };
    // Leaves the next chord head in _evnt1, the tempo in _val5 and the verdict in _val4, which is
    // forced to 0 when there is no next chord. The ratio is printed with two decimals, so a finer
    // setting is rounded. A group time of 480 with ratio 1.5 gives 720 ticks at tempo 120 and 360
    // at tempo 60.
    const auto nextChord = [this](double ratio) {
        Put("; the next chord within the ratio of the group time");
        Put("#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)");
        Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)");
        Put("#val6:_thisEvnt.Prob22");
        PutF("#val3:_val6 * %5.2lf * (_val5 / 120)", ratio);
        Put("#sub10(  _thisEvnt, _evnt1, _val3, &_val153)");
        Put("#func38:CQuarnSrchSelSw( _val2, 0, _val153, &_val4)");
    };
    // Needs _evnt1, so the search for the next chord must be emitted first. The meter's
    // denominator comes as a power of two: 3/4 gives 1920/4 x 3 = 1440 ticks, and 6/8 gives 1920/8
    // x 6 = 1440 as well.
    const auto withinBar = [this] {
        Put("; the next chord within a bar");
        Put("#func3:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)");
        Put("#func4:CQuarnSrchPow( 2, _val10, &_val11)");
        Put("#val12:1920 / _val11");
        Put("#val7:_val9 * _val12");
        Put("#sub10(  _thisEvnt, _evnt1, _val7, &_val8)");
    };
    // Reads the quiet flag _val19, the key limit _val23 and the switch _val30, which must all be
    // set before this block. With _val30 at 0 the result _val32 is 0 and the range has no effect.
    const auto trumpetRange = [this] {
        Put("; above the trumpet range's first key and not quiet: the top layer");
        Put("#val31:_thisEvnt.Key");
        Put("#func15:CQuarnSrchValMore( _val31, _val23,  &_val33)");
        Put("#val32:_val30 * _val33 * (1 - _val19)");
    };

    if (category == 2) {
        PutF("#val13:%d  ; quiet below", m_cChange_p_velo);
        PutF("#val27:%d  ; lowest velocity of a short accented note", 100);
        PutF("#val40:%d  ; longest short note, ticks at tempo 120", 121);
        PutF("#val29:%d  ; shortest rest after it, ticks at tempo 120", 60);
        PutF("#val23:%d", 59);
        // The 0 switches the trumpet range off for strings, while the shared formulas can keep
        // their _val32 terms.
        PutF("#val30:%d", 0);
        filter();
        nextChord(m_dChange_f_Ratio);
        withinBar();
        Put("; quiet, unless the chord head is a velocity phrase head");
        Put("#val18:_thisEvnt.Velo");
        Put("#func7:CQuarnSrchValLess( _val18, _val13, &_val25)");
        // Picks the chord's head: the note itself if it is one, otherwise the earlier head found
        // by the filter. Its Prob137 then cancels the quiet flag for the whole chord.
        Put("#func11:CQuarnSrchSelEvntSw( _val17, _evnt2, _thisEvnt, &_evnt3)");
        Put("#val24:_evnt3.Prob137");
        Put("#func12:CQuarnSrchSelSw( _val24, _val25, 0, &_val19)");
        Put("; a short accented note before a rest");
        Put("#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)");
        Put("#func16:CQuarnSrchValMore( _val28, _val27, &_val39)");
        Put("#val41:_thisEvnt.Dur");
        Put("#val42: _val40 * ( _val5 / 120)");
        Put("#func20:CQuarnSrchValLess( _val41, _val42, &_val43)");
        Put("#func17:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val35)");
        Put("#val36:_evnt4.Time");
        Put("#val37:_val36 - (_thisEvnt.Time +_val41)");
        Put("#val38: _val29 * ( _val5 /120)");
        Put("#func18:CQuarnSrchValMore( _val37, _val38, &_val45)");
        // All three tests must hold. At tempo 120, a note of velocity 110 and 100 ticks, with the
        // next chord head 200 ticks after its start, leaves a rest of 100 and counts as accented.
        Put("#val44: _val39 * _val43 * _val45");
        trumpetRange();
        Put("; f, then mf, then p: a later write replaces an earlier one");
        Put("#val34:(_val4 * (1 - _val19)) + _val32 + _val44");
        Put("#func8:CQuarnSrchPutNoteInfoType( _val34, _thisEvnt, 6, 3)");
        // This is the exact opposite of the f condition, so it also catches the quiet notes that
        // may become p below.
        Put("#val20:(1 - (_val4 * (1 - _val19))) * (1 - _val32) * (1- _val44)");
        Put("#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 2)");
        // A quiet note has already been given layer 2 and is replaced by 1 when the next chord
        // lies beyond a bar. Were this written before layer 2, p would be lost.
        Put("#val21:(1 - _val8) * _val19 * (1 - _val32) * (1 - _val44)");
        Put("#func10:CQuarnSrchPutNoteInfoType( _val21, _thisEvnt, 6, 1)");
        Put("#prob:1");
        return 1;
    }

    if (category == 4) {
        PutF("#val13:%d  ; quiet below", m_cChange_p_velo);
        filter();
        Put("#val150:_thisEvnt.Dur");
        Put("; the next chord within seven sixths of the group time, or within a bar");
        Put("#func1:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)");
        Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)");
        Put("#val6:_thisEvnt.Prob22");
        // A group time of 480 gives a window of 560 ticks. These lines also supply _evnt1 and
        // _val5 to the blocks that follow.
        Put("#val3:_val6 * 7/6");
        Put("#sub10(  _thisEvnt, _evnt1, _val3, &_val153)");
        Put("#func38:CQuarnSrchSelSw( _val2, 0, _val153, &_val4)");
        withinBar();
        Put("#val18:_thisEvnt.Velo");
        Put("#func7:CQuarnSrchValLess( _val18, _val13, &_val19)");
        Put("#val20:1-_val4");
        Put("; attack time of mp by key, ticks at tempo 120");
        Put("#val23:40");
        Put("#val24:44");
        Put("#val25:49");
        Put("#val26:57");
        Put("#val27:80");
        Put("#val28:55");
        Put("#val29:15");
        Put("#val30:10");
        Put("#val31:3");
        // Below the lowest tabled key the time grows with the square of the distance in octaves:
        // key 28 is one octave under 40, so 80 doubles to 160.
        Put("#val32:(_val23-_thisEvnt.Key)/12");
        Put("#val33:(1+(_val32*_val32))*_val27");
        // Between tabled keys the time runs along a straight line: key 42 lies halfway from 40 to
        // 44 and gets 67.5, halfway from 80 to 55.
        Put("#val34:_val27 + ((_thisEvnt.Key - _val23)*(_val28 -_val27)/(_val24 -_val23))");
        Put("#val35:_val28 + ((_thisEvnt.Key - _val24)*(_val29 -_val28)/(_val25 -_val24))");
        Put("#val36:_val30");
        Put("#val37:_val31");
        Put("#func11:CQuarnSrchKeyMore( _thisEvnt, _val23, &_val38)");
        Put("#func12:CQuarnSrchKeyMore( _thisEvnt, _val24, &_val39)");
        Put("#func13:CQuarnSrchKeyMore( _thisEvnt, _val25, &_val40)");
        Put("#func14:CQuarnSrchKeyMore( _thisEvnt, _val26, &_val41)");
        // The key flags work as masks: each product is nonzero in one key zone, so the sum picks
        // the formula of the zone the note is in.
        Put("#val42:((1-_val38)*_val33)+(_val38*(1-_val39)*_val34)+(_val39*(1-_val40)*_val35)+(_val40*(1-_val41)*_val36)"
            "+(_val41*_val37)");
        // The tabled time is multiplied by 4 and by the tempo ratio before it is compared with a
        // length: 67.5 becomes 270 at tempo 120.
        Put("#val43:4*_val42*_val5/120");
        Put("; the limit from the note's length against the group time");
        Put("#val145:_val150/2");
        Put("#val146:_val150/5");
        Put("#val147:_val150/3");
        Put("#val148:_val6*3/2");
        Put("#val149:_val6/4");
        Put("#func36:CQuarnSrchValLess( _val150, _val149, &_val151)");
        Put("#func37:CQuarnSrchValLess( _val150, _val148, &_val152)");
        // The share of the note that the attack may take is a half for notes under a quarter of
        // the group time, a fifth up to one and a half times it, and a third beyond. With a group
        // time of 480, lengths of 100, 400 and 900 give limits of 50, 80 and 300.
        Put("#val134:(_val145*_val151) + (_val146*(1-_val151)*_val152) + (_val147*(1-_val152))");
        Put("#func31:CQuarnSrchValLess( _val43, _val134, &_val135)");
        Put("; mp");
        // A quiet note whose next chord is not within a bar is a candidate for mp; the attack test
        // then decides whether it gets that layer or moves on to mf.
        Put("#val21:(1 - _val8) * _val19");
        Put("#val139:_val21 * _val135");
        Put("#func10:CQuarnSrchPutNoteInfoType( _val139, _thisEvnt, 6, 1)");
        Put("; attack time of mf by key");
        Put("#val44:40");
        Put("#val45:49");
        Put("#val46:55");
        Put("#val47:40");
        Put("#val48:20");
        // Same scheme as for mp with one sloping zone: 40 falls to 20 between keys 40 and 49, and
        // the two zones above are flat.
        Put("#val49:10");
        Put("#val50:5");
        Put("#val51:(_val44-_thisEvnt.Key)/12");
        Put("#val52:(1+(_val51*_val51))*_val47");
        Put("#val53:_val47 + ((_thisEvnt.Key - _val44)*(_val48 -_val47)/(_val45 -_val44))");
        Put("#val54:_val49");
        Put("#val55:_val50");
        Put("#func15:CQuarnSrchKeyMore( _thisEvnt, _val44, &_val56)");
        Put("#func16:CQuarnSrchKeyMore( _thisEvnt, _val45, &_val57)");
        Put("#func17:CQuarnSrchKeyMore( _thisEvnt, _val46, &_val58)");
        Put("#val59:((1-_val56)*_val52)+(_val56*(1-_val57)*_val53)+(_val57*(1-_val58)*_val54)+(_val58*_val55)");
        Put("#val60:4*_val59*_val5/120");
        Put("#func32:CQuarnSrchValLess( _val60, _val134, &_val136)");
        Put("; mf: a close next chord that is not mp, or an mp whose attack is too slow");
        Put("#val140:((_val4*(1-_val21)) + (_val21*(1-_val135)))");
        Put("#val141:_val140 * _val136");
        Put("#func9:CQuarnSrchPutNoteInfoType( _val141, _thisEvnt, 6, 2)");
        Put("; attack time of the fall wave by key");
        Put("#val61:50");
        Put("#val62:52");
        // From key 53 up to 95 the time falls in a straight line from 8 to 2, so key 67 gets 6.
        // Keys 51 and 52 share the flat 14.
        Put("#val63:95");
        Put("#val64:15");
        Put("#val65:14");
        Put("#val66:8");
        Put("#val67:2");
        Put("#val68:(_val61-_thisEvnt.Key)/12");
        Put("#val69:(1+(_val68*_val68))*_val64");
        Put("#val70:_val65");
        Put("#val71:_val66 + ((_thisEvnt.Key - (_val62 +1))*(_val67 -_val66)/(_val63 -(_val62 +1)))");
        Put("#func18:CQuarnSrchKeyMore( _thisEvnt, _val61, &_val72)");
        Put("#func19:CQuarnSrchKeyMore( _thisEvnt, _val62, &_val73)");
        Put("#func20:CQuarnSrchKeyMore( _thisEvnt, _val63, &_val74)");
        Put("#val75:((1-_val72)*_val69)+(_val72*(1-_val73)*_val70)+(_val73*_val71)");
        Put("#val76:4*_val75*_val5/120");
        Put("#func33:CQuarnSrchValLess( _val76, _val134, &_val137)");
        Put("; sustain time of the fall wave: eleven keys, twenty lengths");
        // The keys close zones, and the lengths are read in zone order: one for the zone up to key
        // 50, a start and end pair for each sloping zone, and a single one for key 71. Both tables
        // land in consecutive variables, 77 to 87 and 88 to 107, which the formulas below address
        // by number, so adding an entry shifts all that follow.
        static constexpr int kFallKeys[11] = {50, 52, 55, 57, 59, 64, 66, 68, 70, 71, 95};
        static constexpr int kFallLengths[20] = {94, 75, 73, 120, 100, 72, 69, 96, 92, 66,
                                                 48, 77, 72, 58,  54,  44, 41, 33, 31, 9};
        for (int k = 0; k < 11; ++k)
            PutF("#val%d:%d", 77 + k, kFallKeys[k]);
        for (int k = 0; k < 20; ++k)
            PutF("#val%d:%d", 88 + k, kFallLengths[k]);
        Put("#val108:(_val77-_thisEvnt.Key)/12");
        Put("#val109:(1+(_val108*_val108))*_val88");
        Put("#val110:_val89 + ((_thisEvnt.Key - (_val77 +1))*(_val90 -_val89)/(_val78 -(_val77 +1)))");
        Put("#val111:_val91 + ((_thisEvnt.Key - (_val78 +1))*(_val92 -_val91)/(_val79 -(_val78 +1)))");
        Put("#val112:_val93 + ((_thisEvnt.Key - (_val79 +1))*(_val94 -_val93)/(_val80 -(_val79 +1)))");
        Put("#val113:_val95 + ((_thisEvnt.Key - (_val80 +1))*(_val96 -_val95)/(_val81 -(_val80 +1)))");
        // Each line starts one key above the previous limit, so neighbouring zones may jump. Key
        // 62 lies in the zone from 60 to 64 and gets 66 + 2 x (48 - 66)/4 = 57.
        Put("#val114:_val97 + ((_thisEvnt.Key - (_val81 +1))*(_val98 -_val97)/(_val82 -(_val81 +1)))");
        Put("#val115:_val99 + ((_thisEvnt.Key - (_val82 +1))*(_val100 -_val99)/(_val83 -(_val82 +1)))");
        Put("#val116:_val101 + ((_thisEvnt.Key - (_val83 +1))*(_val102 -_val101)/(_val84 -(_val83 +1)))");
        Put("#val117:_val103 + ((_thisEvnt.Key - (_val84 +1))*(_val104 -_val103)/(_val85 -(_val84 +1)))");
        // Key 71 is a zone of a single key. The line formula would divide by 71 - (70 + 1) = 0
        // here, so the length is taken directly.
        Put("#val118:_val105");
        Put("#val119:_val106 + ((_thisEvnt.Key - (_val86 +1))*(_val107 -_val106)/(_val87 -(_val86 +1)))");
        // Ten flags serve eleven keys, because the last key is just the end point of the final
        // line and closes no zone. They fill _val120 to _val129.
        for (int k = 0; k < 10; ++k)
            PutF("#func%d:CQuarnSrchKeyMore( _thisEvnt, _val%d, &_val%d)", 21 + k, 77 + k, 120 + k);
        Put("#val130:((1-_val120)*_val109)+(_val120*(1-_val121)*_val110)+(_val121*(1-_val122)*_val111)"
            "+(_val122*(1-_val123)*_val112)+(_val123*(1-_val124)*_val113)");
        // These two sums open one parenthesis more than they close; the
        // closing one at the end makes each the sum of its bracketed terms.
        Put("#val131:((_val124*(1-_val125)*_val114)+(_val125*(1-_val126)*_val115)+(_val126*(1-_val127)*_val116)"
            "+(_val127*(1-_val128)*_val117))");
        Put("#val132:(_val130+_val131+(_val128*(1-_val129)*_val118)+(_val129*_val119))");
        Put("#val133:4*_val132*_val5/120");
        // The fall layer is usable when the note is shorter than the time the wave sustains, 228
        // ticks for key 62 at tempo 120.
        Put("#func34:CQuarnSrchValLess( _val150, _val133, &_val138)");
        Put("; the fall layer where its wave fits, f otherwise");
        // Collects the notes wanted for mf whose mf attack is too slow, including those already
        // turned away from mp.
        Put("#val142:_val140 * (1-_val136)");
        Put("#val143:((_val20*(1-_val21)) + _val142) * _val137 * _val138");
        Put("#func35:CQuarnSrchPutNoteInfoType( _val143, _thisEvnt, 6, 5)");
        // The four conditions split the notes without overlap, so exactly one write takes effect
        // and, unlike for strings, their order does not matter. At tempo 120, key 45, group time
        // 480 and length 400, the limit is 80: the mp attack of 188 and the mf attack of about 116
        // are too slow, the fall attack of about 70 fits, and its sustain of about 441 covers the
        // note, so layer 5 is written. At length 460 the sustain is too short and layer 3 follows.
        Put("#val144:((_val20*(1-_val21)) + _val142)*(1-(_val137 * _val138))");
        Put("#func8:CQuarnSrchPutNoteInfoType( _val144, _thisEvnt, 6, 3)");
        Put("#prob:1");
        Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"mpのAtckTime\", _val43)");
        Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"mfのAtckTime\", _val60)");
        Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"fallのAtckTime\", _val76)");
        Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"fallのSusTime\", _val133)");
        Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"mp条件の一つ\", _val8)");
        Put("#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"mf条件の一つ\", _val4)");
        return 1;
    }

    if (category == 5) {
        PutF("#val27:%d  ; lowest velocity", 115);
        PutF("#val40:%d  ; longest note, ticks at tempo 120", 1940);
        PutF("#val29:%d  ; shortest rest after the note", 60);
        PutF("#val46:%d  ; choir", 1);
        PutF("#val26:%d  ; shortest distance to the next note", 480);
        filter();
        Put("#func1:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val2)");
        Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)");
        Put("#func3:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)");
        Put("#func4:CQuarnSrchPow( 2, _val10, &_val11)");
        Put("#val12:1920 / _val11");
        Put("#val7:_val9 * _val12");
        Put("#sub10(  _thisEvnt, _evnt4, _val7, &_val8)");
        Put("#val18:_thisEvnt.Velo");
        Put("; loud and short");
        Put("#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)");
        Put("#func16:CQuarnSrchValMore( _val28, _val27, &_val39)");
        Put("#val41:_thisEvnt.Dur");
        Put("#val42: _val40 * ( _val5 / 120)");
        Put("#func20:CQuarnSrchValLess( _val41, _val42, &_val43)");
        Put("; far enough from the next note; none counts as far");
        Put("#val47: _val26 * ( _val5 / 120)");
        Put("#val50: _evnt4.Time - _thisEvnt.Time");
        Put("#func22:CQuarnSrchIsEvnt( _evnt4, &_val55)");
        Put("#func21:CQuarnSrchSelSw( _val55, 1, _val50, &_val51)");
        Put("#func13:CQuarnSrchValMore( _val51, _val47, &_val48)");
        // With _val46 at 1 the distance test counts; a 0 there would pass it for every note.
        Put("#func19:CQuarnSrchSelSw( _val46, 1, _val48, &_val49)");
        Put("; a rest after the note");
        Put("#val36:_evnt4.Time");
        Put("#val37:_val36 - (_thisEvnt.Time +_val41)");
        Put("#val38: _val29 * ( _val5 /120)");
        Put("#func18:CQuarnSrchValMore( _val37, _val38, &_val45)");
        // Velocity and length are taken from the note itself, not from the chord head, so one
        // chord can end up split between the two vowels. That mixed chord is the case
        // MakeChangeAaaChord works on; it names its layer through a member of its own, which has
        // to agree with the open vowel's number here.
        Put("#val44: _val39 * _val43 * _val45 * _val49");
        PutF("#func8:CQuarnSrchPutNoteInfoType( _val44, _thisEvnt, 6, %d)  ; open vowel", m_cChangeHmmAaaLumoNoAaa);
        // The conditions are complementary, so each note reaching this point gets one of the two
        // layers.
        Put("#val20: 1- _val44");
        PutF("#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, %d)  ; closed vowel", m_cChangeHmmAaaLumoNoHmm);
        Put("#prob:1");
        Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"127\", _val1)");
        Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ToNext\", _val51)");
        Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pitch1\", _val45)");
        Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"閾値\", _val38)");
        Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"sukima\", _val37)");
        return 1;
    }

    // Brass and trumpet, and every category without a variant of its own.
    const bool brass = category == 3;
    // The brass settings are used just for category 3 with an owner set; otherwise the pointer is
    // null and both the velocity and the ratio come from the strings members.
    const CRuleSmithBrassPrm* b = brass && owner ? &owner->Brass() : nullptr;
    PutF("#val13:%d  ; quiet below", b ? b->m_cChangeBrassNormal_mf_velo : m_cChange_p_velo);
    PutF("#val23:%d", 59);
    PutF("#val30:%d  ; the trumpet range forces the top layer", brass ? 1 : 0);
    filter();
    nextChord(b ? b->m_dChange_ff_Ratio : m_dChange_f_Ratio);
    withinBar();
    Put("#val18:_thisEvnt.Velo");
    Put("#func7:CQuarnSrchValLess( _val18, _val13, &_val19)");
    trumpetRange();
    // In the trumpet range a note that is not quiet gets the top layer even when the next chord is
    // far away; elsewhere the next chord must be close.
    Put("#val34:(_val4 * (1 - _val19)) + _val32");
    Put("#func8:CQuarnSrchPutNoteInfoType( _val34, _thisEvnt, 6, 3)");
    Put("#val20:(1 - (_val4 * (1 - _val19))) * (1 - _val32)");
    Put("#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, 2)");
    // As with strings, quiet notes receive layer 2 first and this later write lowers them to 1
    // when the next chord is beyond a bar, so the three writes must stay in this order.
    Put("#val21:(1 - _val8) * _val19 * (1 - _val32)");
    Put("#func10:CQuarnSrchPutNoteInfoType( _val21, _thisEvnt, 6, 1)");
    Put("#prob:1");
    return 1;
}

// A chain of breaks narrows the notes down by programme, bank, current layer and length, so the
// final write needs no condition of its own. It reads the layer already on the note and therefore
// has to come after set 199, whose writes would otherwise replace the 6.
int CRuleSmithDataStrings::MakeChangeTremoloPg()
{
    Head(457, "ChangeTremoloPg", 0);
    Put("; long open-layer notes of a track on the tremolo programme play the tremolo layer");
    Put("#val1:_thisEvnt.Prob299");
    Put("#func20:CQuarnSrchBreak( _val1)");
    Put("#func1:CQuarnSrchProNum( _thisEvnt, &_val2, &_val3, &_val4)");
    PutF("#func9:CQuarnSrchValCmp( _val2, %d, 0, &_val11)", m_byChangeTremoloPgProNo);
    Put("#func17:CQuarnSrchBreak( _val11)");
    Put("; its bank: MSB and LSB as set, or LSB 112 or 113, or MSB 121");
    PutF("#func10:CQuarnSrchValCmp( _val3, %d, 0, &_val12)", m_byChangeTremoloPgBSelMsb);
    Put("#func15:CQuarnSrchValCmp( _val3, 121, 0, &_val19)");
    PutF("#func11:CQuarnSrchValCmp( _val4, %d, 0, &_val13)", m_byChangeTremoloPgBSelLsb);
    Put("#func14:CQuarnSrchValCmp( _val4, 112, 0, &_val17)");
    Put("#func16:CQuarnSrchValCmp( _val4, 113, 0, &_val18)");
    Put("#val20: _val12 * _val13");
    Put("#val21: _val12 * _val17");
    Put("#val22: _val12 * _val18");
    Put("#val23: _val19 * _val13");
    // The sum acts as an "or" over four bank pairs. The set MSB goes with the set LSB, 112 or 113,
    // while MSB 121 goes with the set LSB alone, unless 121 is itself the set MSB.
    Put("#val14:_val20 + _val21 + _val22 + _val23");
    Put("#func12:CQuarnSrchBreak( _val14)");
    Put("; an open layer so far");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val5)");
    // Layers 1 to 3 pass. The sax fall layer 5 and a note already on layer 6 are left as they are.
    Put("#func3:CQuarnSrchValLess( _val5, 4, &_val6)");
    Put("#func5:CQuarnSrchBreak( _val6)");
    Put("; long enough");
    Put("#val7:_thisEvnt.Prob22");
    // The factor is printed with one decimal, so 1.26 takes effect as 1.3. A group time of 480
    // with factor 2.0 asks for more than 960 ticks at tempo 120, or 480 at tempo 60.
    PutF("#val8:_val7 * %4.1lf", m_dChangeTremoloPgDur);
    Put("#func13:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val15)");
    Put("#val16:_val8 * (_val15 / 120)");
    Put("#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val9)");
    Put("#func6:CQuarnSrchValMore( _val9, _val16, &_val10) ");
    Put("#func7:CQuarnSrchBreak( _val10)");
    Put("#prob:1");
    Put("#func8:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 6)  ; the tremolo layer");
    return 1;
}
