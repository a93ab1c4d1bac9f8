// Reading one channel of a song into work data, as the conversion driver
// does before the rules run: the walk over every event of the song through
// the document's host interface, the filter, the clean-ups and the voice set.
// The song has sixteen channels of five minutes at 120 beats per minute
// (about 2,000 notes per channel) with expression and pitch-bend curves; the
// second size is twice as long, so the time should grow linearly.

#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnWrk.h"
#include "song/VolantrixDoc.h"
#include "support/QuarnViewDouble.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr LONG kQuarter = 960;

std::unique_ptr<CSongEvent> Event(DWORD type, LONG time, DWORD ch, BYTE d0, BYTE d1, LONG length = 0,
                                  std::vector<BYTE> bytes = {})
{
    SongEventRecord r;
    r.type = type;
    r.time = time;
    r.channel = ch;
    r.data[0] = d0;
    r.data[1] = d1;
    r.length = length;
    if (!bytes.empty()) {
        r.block = bytes.data();
        r.size = static_cast<DWORD>(bytes.size());
    }
    auto e = std::make_unique<CSongEvent>();
    e->SetData(r);
    return e;
}

void Add(CBlock& block, std::unique_ptr<CSongEvent> e) { block.InsertEvent(e); }

// Sixteen channel tracks of `minutes` minutes: per beat a note of a quarter
// beat's pause apart on a run of keys, every second beat a bend curve of
// eight steps, every eighth an expression value.
std::unique_ptr<CVolantrixDoc> MakeSong(int minutes)
{
    auto doc = std::make_unique<CVolantrixDoc>();
    const int beats = minutes * 120;
    std::vector<std::unique_ptr<CTrack>> tracks;
    {
        auto master = std::make_unique<CTrack>();
        auto block = std::make_unique<CBlock>();
        BlockRecord rec;
        rec.end = beats * kQuarter;
        block->SetInfo(rec, TRUE);
        Add(*block, Event(EventType::Meta, 0, 0, 0, 0, 0, {0x58, 4, 2, 24, 8}));
        Add(*block, Event(EventType::Meta, 0, 0, 0, 0, 0, {0x51, 0x07, 0xA1, 0x20}));
        master->InsertBlock(block);
        tracks.push_back(std::move(master));
    }
    for (DWORD ch = 0; ch < 16; ++ch) {
        TrackRecord trec;
        trec.channel = static_cast<LONG>(ch);
        auto track = std::make_unique<CTrack>();
        track->SetInfo(trec, TRUE);
        auto block = std::make_unique<CBlock>();
        BlockRecord rec;
        rec.end = beats * kQuarter;
        block->SetInfo(rec, TRUE);
        Add(*block, Event(EventType::ControlChange, 0, ch, 0, 0));
        Add(*block, Event(EventType::ProgramChange, 0, ch, static_cast<BYTE>(ch), 0));
        Add(*block, Event(EventType::Rpn, 0, ch, 0, 0, 0));
        for (int beat = 0; beat < beats; ++beat) {
            const LONG t = beat * kQuarter + kQuarter / 4;
            const int notes = beat % 3 == 0 ? 4 : 3; // about 3.3 notes per beat
            for (int n = 0; n < notes; ++n)
                Add(*block, Event(EventType::Note, t + n * 200, ch, static_cast<BYTE>(48 + (beat + n) % 24), 90, 180));
            if (beat % 2 == 0)
                for (int step = 0; step < 8; ++step) {
                    const int value = 8192 + step * 512;
                    Add(*block, Event(EventType::PitchBend, t + step * 60, ch, static_cast<BYTE>(value & 0x7F),
                                      static_cast<BYTE>(value >> 7)));
                }
            for (int eighth = 0; eighth < 2; ++eighth)
                Add(*block, Event(EventType::ControlChange, beat * kQuarter + eighth * 480, ch, 11,
                                  static_cast<BYTE>(64 + (beat + eighth) % 64)));
        }
        track->InsertBlock(block);
        tracks.push_back(std::move(track));
    }
    doc->AdoptTracks(tracks);
    return doc;
}

void BM_ReadChannel(benchmark::State& state)
{
    auto doc = MakeSong(static_cast<int>(state.range(0)));
    CPLIXManager* host = doc->GetPLIXManager();
    CQuarnPref pref;
    CQuarnEditorMgr mgr(host);
    vxtest::QuarnViewDouble view(host);
    view.setting = pref.GetSetting();
    CQuarnEditorUtil::SetEditorMgr(&mgr);
    CQuarnEditorUtil::SetPref(&pref);
    CQuarnEditorUtil::SetView(&view);

    // Channel 6 (track 6) selected as a block.
    const POSITION trk = doc->GetTrackList().FindIndex(6);
    const POSITION blk = doc->GetFirstBlockPos(trk);
    doc->SelectBlock(trk, blk);
    CQuarnPosList sel;
    sel.AddTail(std::make_unique<CQuarnPos>(trk, blk, nullptr));
    mgr.SetBlkPosList();
    mgr.SetSelectBlkPosList(host, &sel);

    const QuarnLumoVoice target{8, 0, 5};
    int events = 0;
    for (auto _ : state) {
        auto wrk = std::make_unique<CQuarnWrk>();
        const int r = CQuarnEditorUtil::ConvWrk_ch(host, &sel, 1, 1, 0, 0, 10, 0, wrk.get(), 0, 1, &target, 0, 0, 0);
        if (r != 0) {
            state.SkipWithError("the read failed");
            break;
        }
        events = wrk->GetEvntNum();
        benchmark::DoNotOptimize(events);
        // The work data lives on after a read; freeing it is not the read.
        state.PauseTiming();
        wrk.reset();
        state.ResumeTiming();
    }
    state.counters["work_events"] = events;
    CQuarnEditorUtil::SetView(nullptr);
    CQuarnEditorUtil::SetEditorMgr(nullptr);
    CQuarnEditorUtil::SetPref(nullptr);
}
BENCHMARK(BM_ReadChannel)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
