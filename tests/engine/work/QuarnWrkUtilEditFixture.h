#pragma once
// Test-only helpers for the toolbox's edit family: events given in engine
// ticks (480 per quarter note), a compact listing of a block or list as
// "time status data... gGate" per event, and a recorder for the failure
// texts the toolbox hands to the current expression event.

#include "engine/work/QuarnExpErrSink.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/CRuntime.h"
#include "support/WorkBuilder.h"

#include <string>
#include <vector>

namespace vxedit {

using vxtest::SongEvent;

// The builder takes song ticks (960 per quarter): these take engine ticks.
inline SongEvent N(LONGLONG t, BYTE key, BYTE vel, LONGLONG len)
{
    return vxtest::Note(2 * t, key, vel, 2 * len);
}
inline SongEvent C(LONGLONG t, BYTE cc, BYTE v)
{
    return vxtest::Cc(2 * t, cc, v);
}
inline SongEvent P(LONGLONG t, short v)
{
    return vxtest::PitchBend(2 * t, v);
}
inline SongEvent R(LONGLONG t, BYTE status, BYTE msb, BYTE lsb, BYTE v)
{
    return vxtest::Packed(2 * t, status, msb, lsb, v);
}
inline SongEvent T(LONGLONG t, DWORD tempo)
{
    return vxtest::Tempo(2 * t, tempo);
}
inline SongEvent S(LONGLONG t, std::vector<BYTE> bytes)
{
    return vxtest::SysEx(2 * t, std::move(bytes));
}

// The "no time" the toolbox's time functions give and take.
constexpr LONGLONG kNo = CQuarnWrkUtil::kNoTime;

// A work of one part holding the events (engine ticks), with the master
// track's events if any.
inline std::unique_ptr<CQuarnWrk> PartWork(std::vector<SongEvent> events, std::vector<SongEvent> master = {})
{
    return vxtest::WorkBuilder().Master(std::move(master)).Part(std::move(events)).Build();
}

// The first block of the track at the index (0 is the master track).
inline CQuarnWrkBlk* Blk(const CQuarnWrk& wrk, int trkIndex)
{
    CQuarnWrkTrk* t = wrk.Get(trkIndex);
    return t ? t->Get(0) : nullptr;
}

// The block's first event at the time with the status.
inline CQuarnWrkEvnt* At(const CQuarnWrkBlk* blk, LONGLONG time, BYTE status)
{
    for (CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetTime() == time && e->GetStatus() == status)
            return e;
    return nullptr;
}

// "time status data1 data2" (+ data3 for packed and voice events, the tempo
// for tempo events, the bend value for pitch bends, gN for a note's gate),
// events joined by "; ".
inline std::string Line(const CQuarnWrkEvnt* e)
{
    std::string s = FormatC("%lld %02X", static_cast<long long>(e->GetTime()), e->GetStatus());
    switch (e->GetStatus()) {
    case 0x90: s += FormatC(" %d %d g%lld", e->GetPost1(), e->GetPost2(), static_cast<long long>(e->GetGateTime())); break;
    case 0xE0: s += FormatC(" %d", CQuarnWrkUtil::GetPitchBend(e->Get())); break;
    case 0x10: case 0x20: case 0x30: s += FormatC(" %d %d %d", e->GetPost1(), e->GetPost2(), e->GetPost3()); break;
    case 0xFF:
        if (e->GetMetaType() == 0x51 && e->GetDataLen() >= 3) {
            DWORD t = 0;
            CQuarnUtil::GetTempo(e->GetData(), &t);
            s += FormatC(" tempo %u", t);
        } else {
            s += FormatC(" meta %02X", e->GetMetaType());
        }
        break;
    default: s += FormatC(" %d %d", e->GetPost1(), e->GetPost2()); break;
    }
    return s;
}

template <class L>
std::string DumpEvnts(const L& list)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : list)
        s += (s.empty() ? "" : "; ") + (e ? Line(e) : std::string("null"));
    return s;
}

inline std::string Dump(const CQuarnWrkEvntList& list)
{
    return DumpEvnts(list);
}

inline std::string Dump(const CQuarnWrkEvntOwnList& list)
{
    return DumpEvnts(list);
}

inline std::string Dump(const CQuarnWrkBlk* blk)
{
    return Dump(*blk->GetEvntList());
}

// An expression event that keeps the failure texts handed to it, installed
// as the current one for its lifetime.
class Recorder : public CQuarnExpErrSink {
public:
    Recorder() { CQuarnWrkUtil::SetExpEvnt(this); }
    ~Recorder() override { CQuarnWrkUtil::SetExpEvnt(nullptr); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    void DispErrMsg(CExString title, CExString message, CExString function, CExString detail) override
    {
        texts.push_back(message + "|" + function + "|" + detail);
        titles.push_back(title);
    }
    std::vector<std::string> texts;
    std::vector<std::string> titles;
};

} // namespace vxedit
