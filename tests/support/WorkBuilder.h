#pragma once
// Test-only: makes engine work data from plain event lists given in song
// ticks (960 per quarter note), so engine tests can start from a tiny song
// and compare the work's text listing.
//
//   auto wrk = vxtest::WorkBuilder()
//                  .Master({vxtest::TimeSig(0, 3, 4), vxtest::Tempo(0, 500000)})
//                  .Part({vxtest::Note(0, 60, 100, 960)}, /*ch*/ 0)
//                  .Build();
//   EXPECT_EQ(vxtest::WorkText(*wrk), "TRK:0\nBLK:0\n...");
//
// The master events go into track 0, block 0, which becomes the measure
// block; each part becomes a track of its own (numbers as the work hands
// them out) with one block. Times and lengths are halved to the engine's 480
// ticks per quarter; every event gets its measure position, is filed in its
// block's condition lists (as a raw stream's events are) and registered; at
// the end the work is renumbered: numbers run in time order over all tracks.

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// One event of the plain song (960 ticks per quarter note).
struct SongEvent {
    LONGLONG time = 0;
    BYTE status = 0; // 0x90 note, 0xB0, 0xC0, 0xE0, 0xF0, 0xFF meta, 0x10/0x20/0x30 packed
    BYTE data1 = 0;
    BYTE data2 = 0;
    BYTE data3 = 0;
    LONGLONG length = 0; // notes
    BYTE metaType = 0;
    std::vector<BYTE> bytes; // meta and system-exclusive bytes
};

inline SongEvent Note(LONGLONG time, BYTE key, BYTE velocity, LONGLONG length)
{
    return {time, 0x90, key, velocity, 0, length, 0, {}};
}
inline SongEvent Cc(LONGLONG time, BYTE ctrl, BYTE value)
{
    return {time, 0xB0, ctrl, value, 0, 0, 0, {}};
}
inline SongEvent Program(LONGLONG time, BYTE program)
{
    return {time, 0xC0, program, 0, 0, 0, 0, {}};
}
// A pitch bend of -8192..8191.
inline SongEvent PitchBend(LONGLONG time, short value)
{
    _WRK_EVNT rec;
    CQuarnWrkUtil::SetPitchBend(rec, value);
    return {time, 0xE0, rec.Post1, rec.Post2, 0, 0, 0, {}};
}
// A packed RPN (status 0x20) or NRPN (0x10) parameter; RPN 0/0 is the bend range.
inline SongEvent Packed(LONGLONG time, BYTE status, BYTE msb, BYTE lsb, BYTE value)
{
    return {time, status, msb, lsb, value, 0, 0, {}};
}
inline SongEvent Meta(LONGLONG time, BYTE type, std::vector<BYTE> bytes)
{
    return {time, 0xFF, 0, 0, 0, 0, type, std::move(bytes)};
}
inline SongEvent Tempo(LONGLONG time, DWORD microsecondsPerQuarter)
{
    BYTE b[3] = {};
    CQuarnUtil::SetTempo(b, microsecondsPerQuarter);
    return Meta(time, 0x51, {b[0], b[1], b[2]});
}
inline SongEvent TimeSig(LONGLONG time, int numerator, int denominator)
{
    BYTE b[4] = {};
    CQuarnUtil::SetBeat(b, numerator, denominator, 480);
    return Meta(time, 0x58, {b[0], b[1], b[2], b[3]});
}
inline SongEvent KeySig(LONGLONG time, int sharpsFlats, int minor)
{
    BYTE b[2] = {};
    CQuarnUtil::SetMeter(b, sharpsFlats, minor);
    return Meta(time, 0x59, {b[0], b[1]});
}
inline SongEvent Text(LONGLONG time, const std::string& text)
{
    return Meta(time, 0x01, std::vector<BYTE>(text.begin(), text.end()));
}
inline SongEvent SysEx(LONGLONG time, std::vector<BYTE> bytes)
{
    return {time, 0xF0, 0, 0, 0, 0, 0, std::move(bytes)};
}

// One part of the plain song.
struct SongPart {
    std::vector<SongEvent> events;
    DWORD ch = 0;
    DWORD port = 0;
    BYTE partMode = 0; // 0 normal, 1-5 drum kinds
    LONG selected = 1;
};

class WorkBuilder {
public:
    WorkBuilder& Master(std::vector<SongEvent> events)
    {
        m_master = std::move(events);
        return *this;
    }
    WorkBuilder& Part(std::vector<SongEvent> events, DWORD ch = 0, DWORD port = 0, BYTE partMode = 0)
    {
        m_parts.push_back({std::move(events), ch, port, partMode, 1});
        return *this;
    }
    WorkBuilder& Part(SongPart part)
    {
        m_parts.push_back(std::move(part));
        return *this;
    }

    std::unique_ptr<CQuarnWrk> Build() const
    {
        auto wrk = std::make_unique<CQuarnWrk>();
        CQuarnWrkTrk* master = wrk->NewTrk(0);
        CQuarnWrkBlk* measBlk = master->NewBlk();
        wrk->SetMeasBlk(measBlk);
        Fill(*wrk, measBlk, m_master);
        for (const SongPart& part : m_parts) {
            CQuarnWrkTrk* trk = wrk->NewTrk(part.partMode);
            if (!trk)
                break;
            trk->SetCh(part.ch);
            trk->SetOrigCh(part.ch);
            trk->SetPort(part.port);
            trk->SetOrigPort(part.port);
            trk->SetSelTrk(part.selected);
            CQuarnWrkBlk* blk = trk->NewBlk();
            blk->SetPartMode(part.partMode);
            Fill(*wrk, blk, part.events);
        }
        wrk->Renumber();
        return wrk;
    }

    // Adds events (song ticks) to a block of a work in time order.
    static void Fill(CQuarnWrk& wrk, CQuarnWrkBlk* blk, std::vector<SongEvent> events)
    {
        std::stable_sort(events.begin(), events.end(),
                         [](const SongEvent& a, const SongEvent& b) { return a.time < b.time; });
        for (const SongEvent& s : events) {
            std::unique_ptr<CQuarnWrkEvnt> e;
            CQuarnWrkUtil::CreateWrkEvnt(&wrk, blk, &e);
            _WRK_EVNT rec;
            rec.Status = s.status;
            rec.Post1 = s.data1;
            rec.Post2 = s.data2;
            rec.Post3 = s.data3;
            rec.Time = s.time / 2;
            rec.GateTime = s.length / 2;
            rec.MetaType = s.metaType;
            // The position comes from the signatures already in the measure block.
            wrk.GetEvntMeas(rec.Time, &rec.Meas, &rec.Beat, &rec.Tick);
            if (!s.bytes.empty()) {
                rec.Data = const_cast<BYTE*>(s.bytes.data());
                rec.DataLen = static_cast<DWORD>(s.bytes.size());
            }
            e->Set(rec);
            CQuarnWrkEvnt* p = e.get();
            blk->Sort(std::move(e), 1);
            // RPN 127/127 is what a stream selects before any RPN message.
            blk->SetCondPosMulti(p, 0x7F, 0x7F);
        }
    }

private:
    std::vector<SongEvent> m_master;
    std::vector<SongPart> m_parts;
};

// The work's listing, one line per track, block and event, joined by "\n".
inline std::string WorkText(const CQuarnWrk& wrk, UINT setNo = CQuarnWrkEvnt::kNoSetNo, int values = 0)
{
    CExStringList lines;
    wrk.GetStrList(lines, setNo, values);
    std::string text;
    for (const auto& line : lines) {
        if (!text.empty())
            text += "\n";
        text += line;
    }
    return text;
}

// The text of a list of events, one event line each, joined by "\n".
template <class L>
std::string EvntText(const L& list)
{
    std::string text;
    for (const CQuarnWrkEvnt* e : list) {
        CExStringList lines;
        e->GetStrList(lines, CQuarnWrkEvnt::kNoSetNo, 0);
        for (const auto& line : lines) {
            if (!text.empty())
                text += "\n";
            text += line;
        }
    }
    return text;
}

} // namespace vxtest
