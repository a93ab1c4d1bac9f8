// The points where a ringing string must stop. Set 262 gives a chord head
// probability 1 when the chord changes: the index finger (the chord's lowest
// fret) moves by more than 3 from the previous chord, or the root of the
// song's chord meta events changes. Set 261 adds up, on each chord head, a
// cut mute judged there (bit 10 of register 4) and set 262's change, so its
// probability is 0, 1 or 2: the let-ring stretch (set 265) stops at a head
// above 0, and the phrase thinning (set 281) ties nothing there.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

namespace {

using Lines = const char* const[];

// The first #func breaks off notes that are not chord heads, and the second breaks off a head with
// no head before it. A position the chord does not have gets fret 127, so the running minimum
// passes over it: three notes at frets 5, 7 and 7 give 5. One working array serves both chords, so
// this chord's notes are fetched before the array is cleared for the previous one. The fret move
// is made positive by choosing between _val61 and _val62: from fret 3 to 7 is 4 and gives 1, from
// 3 to 6 is 3 and gives 0 unless the chord differs.
constexpr Lines kChordChange = {
    "; the chord is looked up a quarter group after its head",
    "#val66:_thisEvnt.Prob22 * 0.25",
    "; on chord heads that follow another chord",
    "#val2:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val2)",
    "#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val1)",
    "#func2:CQuarnSrchBreak( _val1)",
    "; this chord: its notes by string, their frets, 127 past the chord's end;",
    "; _val23 the lowest fret, where the index finger lies",
    "#sub19( _thisEvnt, &_val3)",
    "#func5:CQuarnSrchValMore( _val3, 1, &_val5)",
    "#func19:CQuarnSrchValMore( _val3, 2, &_val13)",
    "#func72:CQuarnSrchValMore( _val3, 3, &_val55)",
    "#func73:CQuarnSrchValMore( _val3, 4, &_val75)",
    "#func74:CQuarnSrchValMore( _val3, 5, &_val76)",
    "#sub20( _thisEvnt, &_evnt8, &_evnt9)",
    "#func6:CQuarnSrchClrAllArrayEvnt()",
    "#func7:CQuarnSrchPutArrayEvntAreaEvnt( _evnt8, _evnt9, &_val6)",
    "#func12:CQuarnSrchSortArrayEvntType( 10, &_val7)",
    "#func13:CQuarnSrchGetArrayEvnt( 0, &_evnt2)",
    "#func14:CQuarnSrchGetArrayEvnt( 1, &_evnt3)",
    "#func15:CQuarnSrchGetArrayEvnt( 2, &_evnt4)",
    "#func16:CQuarnSrchGetArrayEvnt( 3, &_evnt5)",
    "#func17:CQuarnSrchGetArrayEvnt( 4, &_evnt6)",
    "#func18:CQuarnSrchGetArrayEvnt( 5, &_evnt7)",
    "#func8:CQuarnSrchGetPos( _evnt2, &_val8)",
    "#func9:CQuarnSrchGetPos( _evnt3, &_val9)",
    "#func10:CQuarnSrchGetPos( _evnt4, &_val10)",
    "#func11:CQuarnSrchGetPos( _evnt5, &_val11)",
    "#func20:CQuarnSrchGetPos( _evnt6, &_val12)",
    "#func21:CQuarnSrchGetPos( _evnt7, &_val14)",
    "#func65:CQuarnSrchSelSw( _val5, 127, _val9, &_val4)",
    "#func66:CQuarnSrchSelSw( _val13, 127, _val10, &_val15)",
    "#func67:CQuarnSrchSelSw( _val55, 127, _val11, &_val16)",
    "#func68:CQuarnSrchSelSw( _val75, 127, _val12, &_val17)",
    "#func69:CQuarnSrchSelSw( _val76, 127, _val14, &_val18)",
    "#func4:CQuarnSrchSelType( 1, _val8, _val4, &_val19)",
    "#func22:CQuarnSrchSelType( 1, _val19, _val15, &_val20)",
    "#func23:CQuarnSrchSelType( 1, _val20, _val16, &_val21)",
    "#func24:CQuarnSrchSelType( 1, _val21, _val17, &_val22)",
    "#func25:CQuarnSrchSelType( 1, _val22, _val18, &_val23)",
    "#val24:_thisEvnt.Time + _val66",
    "; the song's chord a quarter group after the head",
    "#func26:CQuarnSrchMstrChord( _val24, &_val26, &_val27, &_val28, &_val29)",
    "; the previous chord the same way: _val49 its lowest fret, _val51 its chord",
    "#sub19( _evnt1, &_val71)",
    "#func28:CQuarnSrchValMore( _val71, 1, &_val31)",
    "#func42:CQuarnSrchValMore( _val71, 2, &_val39)",
    "#func55:CQuarnSrchValMore( _val71, 3, &_val56)",
    "#func56:CQuarnSrchValMore( _val71, 4, &_val57)",
    "#func57:CQuarnSrchValMore( _val71, 5, &_val58)",
    "#sub20( _evnt1, &_evnt16, &_evnt17)",
    "#func29:CQuarnSrchClrAllArrayEvnt()",
    "#func30:CQuarnSrchPutArrayEvntAreaEvnt( _evnt16, _evnt17, &_val32)",
    "#func35:CQuarnSrchSortArrayEvntType( 10, &_val33)",
    "#func36:CQuarnSrchGetArrayEvnt( 0, &_evnt10)",
    "#func37:CQuarnSrchGetArrayEvnt( 1, &_evnt11)",
    "#func38:CQuarnSrchGetArrayEvnt( 2, &_evnt12)",
    "#func39:CQuarnSrchGetArrayEvnt( 3, &_evnt13)",
    "#func40:CQuarnSrchGetArrayEvnt( 4, &_evnt14)",
    "#func41:CQuarnSrchGetArrayEvnt( 5, &_evnt15)",
    "#func31:CQuarnSrchGetPos( _evnt10, &_val34)",
    "#func32:CQuarnSrchGetPos( _evnt11, &_val35)",
    "#func33:CQuarnSrchGetPos( _evnt12, &_val36)",
    "#func34:CQuarnSrchGetPos( _evnt13, &_val37)",
    "#func43:CQuarnSrchGetPos( _evnt14, &_val38)",
    "#func44:CQuarnSrchGetPos( _evnt15, &_val40)",
    "#func50:CQuarnSrchSelSw( _val31, 127, _val35, &_val30)",
    "#func51:CQuarnSrchSelSw( _val39, 127, _val36, &_val41)",
    "#func52:CQuarnSrchSelSw( _val56, 127, _val37, &_val42)",
    "#func53:CQuarnSrchSelSw( _val57, 127, _val38, &_val43)",
    "#func54:CQuarnSrchSelSw( _val58, 127, _val40, &_val44)",
    "#func27:CQuarnSrchSelType( 1, _val34, _val30, &_val45)",
    "#func45:CQuarnSrchSelType( 1, _val45, _val41, &_val46)",
    "#func46:CQuarnSrchSelType( 1, _val46, _val42, &_val47)",
    "#func47:CQuarnSrchSelType( 1, _val47, _val43, &_val48)",
    "#func48:CQuarnSrchSelType( 1, _val48, _val44, &_val49)",
    "#val50:_evnt1.Time + _val66",
    "#func49:CQuarnSrchMstrChord( _val50, &_val51, &_val52, &_val53, &_val54)",
    "; 1 when the lowest fret moves by more than 3 or the chord changes",
    "#val61:_val23-_val49",
    "#val62:_val49-_val23",
    "#func58:CQuarnSrchValMore( _val61, 0, &_val63)",
    "#func61:CQuarnSrchSelSw( _val63,_val62, _val61, &_val64)",
    "#func62:CQuarnSrchValMore( _val64, 3, &_val25)",
    "#func59:CQuarnSrchValCmp( _val26, _val51, 0, &_val65)",
    "#val59:1-_val65",
    "#func60:CQuarnSrchSelType( 0, _val25, _val59, &_val60)",
    "#prob:_val60",
};

// The two terms are added with no upper limit, so a head that has both the mute and the change
// gets 2. A reader must therefore test for more than 0 and not for 1. Both inputs are read from
// the same event: the mute bit and the result of set 262 have to be there already when this set is
// worked out, or the stop is missed.
constexpr Lines kStopStretch = {
    "; on chord heads: a cut mute judged there, and a chord change of set 262",
    "#val4:_thisEvnt.Prob127",
    "#func1:CQuarnSrchBreak( _val4)",
    "#func2:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 10, &_val1)",
    "#val2:_thisEvnt.Prob262",
    "#prob:_val1+_val2",
};

} // namespace

// Builds the text of set 262 from fixed lines. No parameter is read here, so a new limit for the
// fret move or a new lookup offset has to be made in kChordChange itself. It has no failing path
// and returns 1.
int CRuleSmithDataStroke::MakeChordChangeByForm()
{
    // The number ties two sets together: kStopStretch reads this result as Prob262, so a change of
    // the number here must be made there as well.
    PutSet(262, "ChordChangeByForm");
    PutName("ChordChangeByForm");
    PutDir();
    Put(";");
    Put("; Marks the chords where the hand moves or the song's chord changes.");
    Put(";");
    // The table goes out in its own order, which is the order of the calculation. The #func
    // numbers do not rise along it, so they say nothing about which step comes first; a moved line
    // must still follow the lines that fill its _val and _evnt inputs.
    PutLines(kChordChange);
    return 1;
}

// Builds the text of set 261 in the same shape as set 262, again without reading a parameter and
// with 1 as its only result. The judgement itself lies in kStopStretch; this method adds the
// heading and the name.
int CRuleSmithDataStroke::MakeStopStretchGen()
{
    // Set 261 depends on set 262 and not the other way round, so the chord change can be altered
    // without touching this set as long as it stays 0 or 1.
    PutSet(261, "StopStretchGen");
    PutName("StopStretchGen");
    PutDir();
    Put(";");
    Put("; Marks the chords where a let-ring stretch stops.");
    Put(";");
    PutLines(kStopStretch);
    return 1;
}
