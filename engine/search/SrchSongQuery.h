#pragma once
// The song queries: measure, beat and tick of a position text or a time and
// back, the tempo, time signature, key signature and XF chord in force on
// the host song's master track, the time since the last signature change,
// the program and bank of a track's song channel and of the voice chosen for
// the conversion, track flags, and the length of a phrase-library file.
// What lies outside the rule data they reach through IQuarnSrchHost.

#include "engine/search/SrchNavIO.h"

class IQuarnSrchHost;

// Layouts of one input and one output; cannot be named in rule text.
VX_SRCH_LAYOUT(CQuarnSrchMeas, CQuarnSrchNavIO, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_LAYOUT(CQuarnSrchMstr, CQuarnSrchNavIO, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)

// --- Position texts ---

// The measure, beat or tick of a position text.
class CQuarnSrchMeasPart : public CQuarnSrchMeas {
protected:
    using CQuarnSrchMeas::CQuarnSrchMeas;
    // which: 0 the measure, 1 the beat, 2 the tick.
    int ReadPart(int which) const;
};

VX_SRCH_DECL_1_1(CQuarnSrchMeasToMeas, CQuarnSrchMeasPart)
VX_SRCH_DECL_1_1(CQuarnSrchMeasToBeat, CQuarnSrchMeasPart)
VX_SRCH_DECL_1_1(CQuarnSrchMeasToTick, CQuarnSrchMeasPart)

// The position text of a time.
class CQuarnSrchTimeToMeas : public CQuarnSrchNavIO {
public:
    CQuarnSrchTimeToMeas(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm o1) : CQuarnSrchNavIO(s, no, {i1}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchTimeToMeas)
    int Search() override;

protected:
    // The work data's conversions; 1 without a rule set or work data.
    int GetMeas(LONGLONG time, ULONG* meas, ULONG* beat, ULONG* tick) const;
    int GetTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* time) const;
};

// The ticks from the start of its measure to a note.
class CQuarnSrchTimeFromMeas : public CQuarnSrchTimeToMeas {
public:
    using CQuarnSrchTimeToMeas::CQuarnSrchTimeToMeas;
    VX_SRCH_NAME(CQuarnSrchTimeFromMeas)
    int Search() override;
};

// --- The master track ---

// What the master-track queries share: reading the time and finding the host.
class CQuarnSrchMstrQuery : public CQuarnSrchMstr {
protected:
    using CQuarnSrchMstr::CQuarnSrchMstr;
    // Reads time T (a negative one fails without a record), resolves outputs
    // O1..On, sets each to its start value, asks query(T, host, values)
    // when there is a host, and writes every resolved output.
    template <class Query>
    int Ask(int outputs, const double* start, Query query) const;
    // The same for N byte values, get(host, T, bytes), that start at the
    // start values without a host (at 0 when none are given).
    template <int N, class Get>
    int AskBytes(Get get, const double* start = nullptr) const;
};

VX_SRCH_DECL(CQuarnSrchMstrTempo, CQuarnSrchMstrQuery, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_DECL(CQuarnSrchMstrTempo2, CQuarnSrchMstrQuery, VX_ELMS(i1), VX_ELMS(o1, o2), SrchElm i1, SrchElm o1,
             SrchElm o2)
VX_SRCH_DECL(CQuarnSrchMstrMeter, CQuarnSrchMstrQuery, VX_ELMS(i1), VX_ELMS(o1, o2), SrchElm i1, SrchElm o1,
             SrchElm o2)
VX_SRCH_DECL(CQuarnSrchMstrKey, CQuarnSrchMstrQuery, VX_ELMS(i1), VX_ELMS(o1, o2), SrchElm i1, SrchElm o1,
             SrchElm o2)
VX_SRCH_DECL(CQuarnSrchMstrChord, CQuarnSrchMstrQuery, VX_ELMS(i1), VX_ELMS(o1, o2, o3, o4), SrchElm i1,
             SrchElm o1, SrchElm o2, SrchElm o3, SrchElm o4)
// The time since the last time (key) signature at or before a note.
class CQuarnSrchMstrSince : public CQuarnSrchMstr {
protected:
    using CQuarnSrchMstr::CQuarnSrchMstr;
    // Reads the note (leaving its error mark), asks query(host, its time,
    // out) when there is a host song and writes the answer (0 without).
    template <class Query>
    int Since(Query query) const;
};
VX_SRCH_DECL(CQuarnSrchMstrGetTimeFromMeter, CQuarnSrchMstrSince, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_DECL(CQuarnSrchMstrGetTimeFromKey, CQuarnSrchMstrSince, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)

// --- Programs, tracks and files ---

// Program and bank of the song channel a note's track plays on.
VX_SRCH_DECL(CQuarnSrchProNum, CQuarnSrchMstr, VX_ELMS(i1), VX_ELMS(o1, o2, o3), SrchElm i1, SrchElm o1,
             SrchElm o2, SrchElm o3)
// Program and bank of the voice chosen for the channel being converted.
VX_SRCH_DECL(CQuarnSrchProNumOfLumo, CQuarnSrchNavIO, VX_ELMS(), VX_ELMS(o1, o2, o3), SrchElm o1, SrchElm o2,
             SrchElm o3)
// Always 0: the host keeps no selected-track count for the engine.
VX_SRCH_DECL(CQuarnSrchSelTrk, CQuarnSrchNavIO, VX_ELMS(), VX_ELMS(o1), SrchElm o1)
// Whether a note's work track is selected, and its attribute value.
VX_SRCH_DECL(CQuarnSrchTrkSelected, CQuarnSrchNavIO, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_DECL(CQuarnSrchTrkAttri, CQuarnSrchNavIO, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
// The time of the last event of a phrase-library file.
VX_SRCH_DECL(CQuarnSrchGetSmfSize, CQuarnSrchNavIO, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)


// Enters the family into the search-function factory.
void RegisterSrchSongQuery();
