#pragma once
// The chord and harmony links of work events: early rule sets store on each
// note the notes of its chord, the notes that sound with it and the head of
// its chord; later sets read them back instead of searching again. The
// writers change only these links; the links live on the events until the
// work clears its rule results. The harmony classes are the chord classes
// with the other list: a harmony list takes each event once.

#include "engine/search/SrchInOut.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkHarmoJoin.h"

#include <span>
#include <vector>

// Event and array: the array's events join the event's chord list.
class CQuarnSrchPutChord : public CQuarnSrchInOut {
public:
    CQuarnSrchPutChord(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2) : CQuarnSrchInOut(s, no, {i1, i2}, {}) {}
    VX_SRCH_NAME(CQuarnSrchPutChord)
    int Search() override;

protected:
    virtual void Link(CQuarnWrkEvnt* to, CQuarnWrkEvnt* e) const { to->AddChordEvnt(e); }
};

class CQuarnSrchPutHarmo : public CQuarnSrchPutChord {
public:
    using CQuarnSrchPutChord::CQuarnSrchPutChord;
    VX_SRCH_NAME(CQuarnSrchPutHarmo)

protected:
    void Link(CQuarnWrkEvnt* to, CQuarnWrkEvnt* e) const override { to->AddHarmoEvnt(e); }
};

// Two arrays: the second array's events join the list of every event of the first.
class CQuarnSrchPutChordAry : public CQuarnSrchInOut {
public:
    CQuarnSrchPutChordAry(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2) : CQuarnSrchInOut(s, no, {i1, i2}, {})
    {
    }
    VX_SRCH_NAME(CQuarnSrchPutChordAry)
    int Search() override;

protected:
    // Every event of `to` takes the members into its list.
    virtual void Link(std::span<CQuarnWrkEvnt* const> to, std::span<CQuarnWrkEvnt* const> members);
};

// The rule set that records harmonies gives every note of a note's harmony
// that harmony, note after note: the join kept from one call to the next
// gives each list only what it lacks.
class CQuarnSrchPutHarmoAryAry : public CQuarnSrchPutChordAry {
public:
    using CQuarnSrchPutChordAry::CQuarnSrchPutChordAry;
    VX_SRCH_NAME(CQuarnSrchPutHarmoAryAry)

protected:
    void Link(std::span<CQuarnWrkEvnt* const> to, std::span<CQuarnWrkEvnt* const> members) override
    {
        m_join.Join(to, members);
    }

private:
    CQuarnWrkHarmoJoin m_join;
};

// A list read back into an array (cleared first only when the list
// exists), with its size.
class CQuarnSrchGetChord : public CQuarnSrchInOut {
public:
    CQuarnSrchGetChord(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg o1, SrchArg o2)
        : CQuarnSrchInOut(s, no, {i1}, {o1, o2})
    {
    }
    VX_SRCH_NAME(CQuarnSrchGetChord)
    int Search() override;

protected:
    virtual const CQuarnWrkEvntList* Links(const CQuarnWrkEvnt* e) const { return e->GetChordEvntList(); }

private:
    // The list's members, kept for the next call: most notes have a chord
    // or harmony list of a few.
    std::vector<CQuarnWrkEvnt*> m_members;
};

class CQuarnSrchGetHarmo : public CQuarnSrchGetChord {
public:
    using CQuarnSrchGetChord::CQuarnSrchGetChord;
    VX_SRCH_NAME(CQuarnSrchGetHarmo)

protected:
    const CQuarnWrkEvntList* Links(const CQuarnWrkEvnt* e) const override { return e->GetHarmoEvntList(); }
};

// The chord head of one event, or of every event of an array.
class CQuarnSrchPutChordFirst : public CQuarnSrchInOut {
public:
    CQuarnSrchPutChordFirst(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2) : CQuarnSrchInOut(s, no, {i1, i2}, {})
    {
    }
    VX_SRCH_NAME(CQuarnSrchPutChordFirst)
    int Search() override;
};

class CQuarnSrchPutChordFirstAry : public CQuarnSrchInOut {
public:
    CQuarnSrchPutChordFirstAry(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2)
        : CQuarnSrchInOut(s, no, {i1, i2}, {})
    {
    }
    VX_SRCH_NAME(CQuarnSrchPutChordFirstAry)
    int Search() override;
};

// The head as an event datum; a head that is no note-on reads as none.
class CQuarnSrchGetChordFirst : public CQuarnSrchInOut {
public:
    CQuarnSrchGetChordFirst(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg o1) : CQuarnSrchInOut(s, no, {i1}, {o1})
    {
    }
    VX_SRCH_NAME(CQuarnSrchGetChordFirst)
    int Search() override;
};

// Enters the family into the search-function factory.
void RegisterSrchChord();
