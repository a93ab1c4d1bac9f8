#pragma once
// Test-only helpers for the toolbox's shape family: free event lists as the
// phrase library hands them (templates, patterns, curve lists), and a check
// that every event of a block is registered under a number of its own.
// Listings and the failure recorder come from the edit family's fixture.

#include "QuarnWrkUtilEditFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace vxshape {

using vxedit::kNo;
using vxedit::PartWork;

// A part with a pitch-bend range from the start (RPN 0/0), a note and a bend.
inline std::unique_ptr<CQuarnWrk> RangedWork(BYTE range)
{
    return PartWork({vxedit::R(0, 0x20, 0, 0, range), vxedit::N(0, 60, 100, 960), vxedit::P(240, 300)});
}

// A free event (no block, no number) at engine ticks.
inline std::unique_ptr<CQuarnWrkEvnt> FreeEv(BYTE status, BYTE p1, BYTE p2, LONGLONG time, LONGLONG gate = 0)
{
    _WRK_EVNT rec;
    rec.Status = status;
    rec.Post1 = p1;
    rec.Post2 = p2;
    rec.Time = time;
    rec.GateTime = gate;
    auto e = std::make_unique<CQuarnWrkEvnt>();
    e->Set(rec);
    return e;
}

inline std::unique_ptr<CQuarnWrkEvnt> FreeBend(LONGLONG time, short value)
{
    auto e = FreeEv(0xE0, 0, 0, time);
    _WRK_EVNT rec = e->Get();
    CQuarnWrkUtil::SetPitchBend(rec, value);
    e->Set(rec);
    return e;
}

inline std::unique_ptr<CQuarnWrkEvnt> FreeMarker(LONGLONG time, const char* text)
{
    auto e = FreeEv(0xFF, 0, 0, time);
    e->SetMeta(0x01, reinterpret_cast<const BYTE*>(text), 3);
    return e;
}

inline std::unique_ptr<CQuarnWrkEvnt> FreeTempo(LONGLONG time, DWORD microseconds)
{
    auto e = FreeEv(0xFF, 0, 0, time);
    BYTE b[3] = {};
    CQuarnUtil::SetTempo(b, microseconds);
    e->SetMeta(0x51, b, 3);
    return e;
}

struct NoteSpec {
    LONGLONG time;
    BYTE key, velo;
    LONGLONG gate;
};

// Pattern notes (and any further events) in list order.
inline CQuarnWrkEvntOwnList Pattern(std::initializer_list<NoteSpec> notes)
{
    CQuarnWrkEvntOwnList list;
    for (const NoteSpec& n : notes)
        list.AddTail(FreeEv(0x90, n.key, n.velo, n.time, n.gate));
    return list;
}

inline CQuarnWrkEvntOwnList Bends(std::initializer_list<std::pair<LONGLONG, short>> points)
{
    CQuarnWrkEvntOwnList list;
    for (auto [t, v] : points)
        list.AddTail(FreeBend(t, v));
    return list;
}

inline CQuarnWrkEvntOwnList Controls(BYTE ctrl, std::initializer_list<std::pair<LONGLONG, BYTE>> points)
{
    CQuarnWrkEvntOwnList list;
    for (auto [t, v] : points)
        list.AddTail(FreeEv(0xB0, ctrl, v, t));
    return list;
}

// Runs an operation that must be refused: it answers 1, leaves the block as
// it was and hands on the one failure text given (none when empty).
template <class Fn>
void ExpectRefused(const CQuarnWrkBlk* blk, Fn fn, const std::string& report = std::string())
{
    const std::string before = vxedit::Dump(blk);
    vxedit::Recorder rec;
    EXPECT_EQ(fn(), 1);
    EXPECT_EQ(vxedit::Dump(blk), before);
    if (report.empty()) {
        EXPECT_TRUE(rec.texts.empty());
        return;
    }
    ASSERT_EQ(rec.texts.size(), 1u);
    EXPECT_EQ(rec.texts[0], report);
}

// The same on the part of a fresh work with that pitch-bend range;
// fn(work, block) runs the operation.
template <class Fn>
void ExpectRefusedUnderRange(BYTE range, Fn fn, const std::string& report)
{
    auto wrk = RangedWork(range);
    CQuarnWrkBlk* blk = vxedit::Blk(*wrk, 1);
    ExpectRefused(
        blk, [&] { return fn(wrk.get(), blk); }, report);
}

// Every event of the block stands under a number of its own in the work.
inline void ExpectRegistered(const CQuarnWrk& wrk, const CQuarnWrkBlk* blk)
{
    std::set<DWORD> seen;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        EXPECT_TRUE(seen.insert(e->GetEvntNo()).second) << "number " << e->GetEvntNo() << " twice";
        EXPECT_EQ(wrk.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e) << vxedit::Line(e);
    }
}

} // namespace vxshape
