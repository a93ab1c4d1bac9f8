#pragma once
// Test-only: a song document built in code (tracks, blocks and events at 960
// ticks per quarter, times given in the block) with the engine's side of a
// conversion around it: preferences, editor manager and a conversion driver,
// registered as the engine's, and the selection handed to the editor manager
// as the facade does it. Listings show work data with the marks the read
// leaves on events.

#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"
#include "song/MidiPortMap.h"
#include "song/VolantrixDoc.h"
#include "support/QuarnViewDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bridgetest {

constexpr LONG kNoCh = -1; // a track whose events carry their own channel

// --- Song events ---

inline SongEventRecord Short(DWORD type, LONG time, DWORD ch, BYTE d0, BYTE d1 = 0, BYTE d2 = 0, LONG length = 0)
{
    SongEventRecord r;
    r.time = time;
    r.type = type;
    r.channel = ch;
    r.data[0] = d0;
    r.data[1] = d1;
    r.data[2] = d2;
    r.length = length;
    return r;
}
inline SongEventRecord Note(LONG time, BYTE key, BYTE velocity, LONG length, DWORD ch = 0)
{
    return Short(EventType::Note, time, ch, key, velocity, 64, length);
}
inline SongEventRecord Cc(LONG time, BYTE ctrl, BYTE value, DWORD ch = 0)
{
    return Short(EventType::ControlChange, time, ch, ctrl, value);
}
inline SongEventRecord Program(LONG time, BYTE program, DWORD ch = 0)
{
    return Short(EventType::ProgramChange, time, ch, program);
}
// -8192..8191.
inline SongEventRecord Bend(LONG time, int value, DWORD ch = 0)
{
    const int raw = value + 8192;
    return Short(EventType::PitchBend, time, ch, static_cast<BYTE>(raw & 0x7F), static_cast<BYTE>(raw >> 7));
}
inline SongEventRecord Rpn(LONG time, BYTE msb, BYTE lsb, BYTE value, DWORD ch = 0)
{
    return Short(EventType::Rpn, time, ch, msb, lsb, value);
}

// Records with a data block keep their bytes in the fixture until the
// document has copied them.
struct DataEvent {
    SongEventRecord rec;
    std::vector<BYTE> bytes;
};
inline DataEvent SysEx(LONG time, std::vector<BYTE> bytes)
{
    DataEvent d{Short(EventType::SysEx, time, 0, 0), std::move(bytes)};
    return d;
}
inline DataEvent Meta(LONG time, BYTE type, std::vector<BYTE> bytes)
{
    bytes.insert(bytes.begin(), type);
    return {Short(EventType::Meta, time, 0, 0), std::move(bytes)};
}
// An XG Multi Part parameter (0x43 0x10 0x4C 0x08 part param value 0xF7).
inline DataEvent XgPart(LONG time, BYTE part, BYTE param, BYTE value)
{
    return SysEx(time, {0x43, 0x10, 0x4C, 0x08, part, param, value, 0xF7});
}

struct SongBlock {
    LONG start = 0;
    std::vector<DataEvent> events;
    bool selected = false;
};

struct SongTrack {
    LONG channel = 0;
    LONG port = 0;
    bool muted = false;
    std::vector<SongBlock> blocks;
};

inline SongBlock Blk(std::vector<SongEventRecord> events, LONG start = 0, bool selected = false)
{
    SongBlock b;
    b.start = start;
    b.selected = selected;
    for (const SongEventRecord& r : events)
        b.events.push_back({r, {}});
    return b;
}
inline SongBlock Blk(std::vector<DataEvent> events, LONG start = 0, bool selected = false)
{
    return {start, std::move(events), selected};
}
inline SongBlock Sel(SongBlock b)
{
    b.selected = true;
    return b;
}
inline SongTrack Trk(LONG channel, std::vector<SongBlock> blocks, LONG port = 0, bool muted = false)
{
    return {channel, port, muted, std::move(blocks)};
}
// A mix of short and data events in one block.
inline std::vector<DataEvent> Evs(std::initializer_list<DataEvent> events) { return events; }
inline DataEvent E(const SongEventRecord& r) { return {r, {}}; }

// The master track: 4/4 unless events are given.
inline SongTrack MasterTrack(std::vector<DataEvent> events = Evs({Meta(0, 0x58, {4, 2, 24, 8})}))
{
    return Trk(0, {Blk(std::move(events))});
}

// --- The document and the engine around it ---

// Fills the document with the tracks (track 0 is the master track) and
// selects the blocks marked selected; ports are the document's output-port
// numbers, outputPorts names the usable ports to create (numbers 1 up).
// select(track, block) is called for each selected block.
template <class Select>
void BuildSong(CVolantrixDoc& doc, const std::vector<SongTrack>& tracks, const std::vector<std::string>& outputPorts,
               Select select)
{
    for (const std::string& name : outputPorts) {
        MidiPortRecord rec;
        rec.kind = PortKind::Virtual;
        rec.name = name;
        rec.present = 1;
        rec.selected = 1;
        doc.GetOutputPortMap()->AddPort(std::make_unique<CMidiPort>(rec));
    }
    std::vector<std::unique_ptr<CTrack>> made;
    for (const SongTrack& t : tracks) {
        TrackRecord rec;
        rec.channel = t.channel;
        rec.port = t.port;
        rec.mute = t.muted ? 1 : 0;
        auto track = std::make_unique<CTrack>();
        track->SetInfo(rec, TRUE);
        for (const SongBlock& b : t.blocks) {
            BlockRecord brec;
            brec.start = b.start;
            LONG end = 960;
            for (const DataEvent& d : b.events)
                end = std::max(end, d.rec.time + d.rec.length);
            brec.end = b.start + end;
            auto block = std::make_unique<CBlock>();
            block->SetInfo(brec, TRUE);
            for (const DataEvent& d : b.events) {
                SongEventRecord r = d.rec;
                if (!d.bytes.empty()) {
                    r.block = const_cast<BYTE*>(d.bytes.data());
                    r.size = static_cast<DWORD>(d.bytes.size());
                }
                auto event = std::make_unique<CSongEvent>();
                EXPECT_TRUE(event->SetData(r));
                block->InsertEvent(event);
            }
            track->InsertBlock(block);
        }
        made.push_back(std::move(track));
    }
    EXPECT_TRUE(doc.AdoptTracks(made));
    int ti = 0;
    for (const SongTrack& t : tracks) {
        int bi = 0;
        for (const SongBlock& b : t.blocks) {
            if (b.selected)
                select(ti, bi);
            ++bi;
        }
        ++ti;
    }
}

class Bridge {
public:
    // Track 0 is the master track. Ports are the document's output-port
    // numbers; outputPorts names the usable ports to create (numbers 1 up).
    explicit Bridge(const std::vector<SongTrack>& tracks, const std::vector<std::string>& outputPorts = {})
    {
        BuildSong(doc, tracks, outputPorts, [this](int t, int b) { SelectBlock(t, b); });
        host = doc.GetPLIXManager();
        mgr.SetCEditor(host);
        view.host = host;
        view.setting = pref.GetSetting();
        CQuarnEditorUtil::SetEditorMgr(&mgr);
        CQuarnEditorUtil::SetPref(&pref);
        CQuarnEditorUtil::SetView(&view);
    }

    POSITION Track(int index) const { return doc.GetTrackList().FindIndex(index); }
    POSITION Block(int track, int block = 0) const { return doc.GetBlockAt(Track(track), block); }
    POSITION Event(int track, int block, int index) const
    {
        return doc.GetEventAt(Track(track), Block(track, block), index);
    }

    void SelectBlock(int track, int block = 0)
    {
        doc.SelectBlock(Track(track), Block(track, block));
        sel.AddTail(std::make_unique<CQuarnPos>(Track(track), Block(track, block), nullptr));
    }
    void SelectEvent(int track, int block, int index)
    {
        doc.SelectEvent(Track(track), Block(track, block), Event(track, block, index));
        sel.AddTail(std::make_unique<CQuarnPos>(Track(track), Block(track, block), Event(track, block, index)));
    }

    // What the facade does before a channel: the block list, the separation
    // mode and the selection with its times and channel tables.
    int Prepare(char selMode = 0)
    {
        mgr.SetSelMode(selMode);
        mgr.SetBlkPosList();
        mgr.SetInitSep(pref.GetSetting()->GetInitSep());
        return selMode == 1 ? mgr.SetSelectEvntPosList(host, &sel) : mgr.SetSelectBlkPosList(host, &sel);
    }

    // The channel read as the driver calls it.
    int Read(CQuarnWrk& wrk, const QuarnLumoVoice* voice = nullptr, int patternOn = 0, int patternKind = 0,
             ULONG step = 0, int skipCleanups = 0)
    {
        const CQuarnPrefSetting& s = *pref.GetSetting();
        return CQuarnEditorUtil::ConvWrk_ch(host, &sel, s.GetWrkMstrConv(), s.GetWrkVceOutput(), s.GetVeloMusi(),
                                            s.GetVeloLimit(), s.GetVelo(), s.GetAllWrk(), &wrk, skipCleanups, 1, voice,
                                            patternOn, patternKind, step);
    }

    CVolantrixDoc doc;
    CPLIXManager* host = nullptr;
    CQuarnPref pref;
    CQuarnEditorMgr mgr;
    vxtest::QuarnViewDouble view;
    CQuarnPosList sel{10};
};

// --- Listings ---

inline std::string Hex(const BYTE* p, DWORD n)
{
    std::string s;
    for (DWORD i = 0; i < n; ++i)
        s += FormatC("%02X", p[i]);
    return s;
}

// One event: its work line, then the marks the read and the voice set left
// ({v}oice set, {o}ther block, {s}elected voice, {g}raced, {w}hitened,
// string of the fingering as #n) and the bytes of a system exclusive.
inline std::string EventLine(const CQuarnWrkEvnt& e)
{
    CExStringList lines;
    e.GetStrList(lines, CQuarnWrkEvnt::kNoSetNo, 0);
    std::string s = lines.empty() ? "?" : std::string(lines.front());
    std::string marks = std::string(e.GetVceSet() ? "v" : "") + (e.GetVceOtherBlk() ? "o" : "") +
                        (e.GetSelVce() ? "s" : "") + (e.GetGraced() ? "g" : "") + (e.GetPbWhiten() ? "w" : "");
    if (e.GetFngrInfo())
        marks += "#" + std::to_string(e.GetFngrInfo()->GetGen());
    if (!marks.empty())
        s += " {" + marks + "}";
    if (e.GetStatus() == 0xF0)
        s += " [" + Hex(e.GetData(), e.GetDataLen()) + "]";
    return s;
}

// The whole work: track lines, block lines and event lines.
inline std::string Listing(const CQuarnWrk& wrk)
{
    std::string s;
    for (const CQuarnWrkTrk* trk : *wrk.GetTrkList()) {
        CExStringList lines;
        trk->GetStrList(lines, CQuarnWrkEvnt::kNoSetNo, 0);
        s += std::string(lines.empty() ? "TRK?" : lines.front()) + "\n";
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList()) {
            s += "BLK:" + std::to_string(blk->GetBlkNo()) + "\n";
            for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
                s += "  " + EventLine(*e) + "\n";
        }
    }
    return s;
}

// The values of a channel table: "port/channel(program,msb,lsb) ...".
inline std::string Table(const CQuarnArrayCh* table)
{
    if (!table)
        return "<none>";
    std::string s;
    for (int i = 0; i < table->GetOrigiChNum(); ++i) {
        const LONG v = table->GetOrigiCh(i);
        BYTE program = 0, msb = 0, lsb = 0;
        table->GetVoice(i, &program, &msb, &lsb);
        s += FormatC("%d/%d(%d,%d,%d) ", v >> 8, v & 0xFF, program, msb, lsb);
    }
    return s;
}

} // namespace bridgetest
