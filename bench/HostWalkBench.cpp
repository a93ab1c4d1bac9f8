// Walking one block's events through the host song interface, as the engine
// reads a channel: GetFirst/GetNext over every event, then the same walk
// changing every note inside a write edit. Every call checks the positions
// it is given, so the walk must stay linear in the number of events.

#include "host/PLIXManager.h"
#include "song/VolantrixDoc.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A document whose first MIDI track holds one block of `notes` notes.
std::unique_ptr<CVolantrixDoc> MakeSong(int notes, MPPOS& blockPos)
{
    auto doc = std::make_unique<CVolantrixDoc>();
    OwnedPtrList<CTrack>& tracks = doc->GetTrackList();
    POSITION trackPos = tracks.FindIndex(9);
    CTrack* track = tracks.GetAt(trackPos);
    auto block = std::make_unique<CBlock>(doc.get());
    BlockRecord rec;
    rec.start = 0;
    rec.end = notes * 240 + 240;
    block->SetInfo(rec, FALSE);
    for (int i = 0; i < notes; ++i) {
        SongEventRecord ev;
        ev.type = EventType::Note;
        ev.time = i * 240;
        ev.data[0] = static_cast<BYTE>(36 + i % 48);
        ev.data[1] = 100;
        ev.length = 200;
        auto event = std::make_unique<CSongEvent>();
        event->SetData(ev);
        block->InsertEvent(event);
    }
    blockPos = MPPOS{trackPos, track->InsertBlock(block), nullptr};
    return doc;
}

void BM_WalkEvents(benchmark::State& state)
{
    MPPOS block;
    auto doc = MakeSong(static_cast<int>(state.range(0)), block);
    CPLIXManager* plix = doc->GetPLIXManager();
    for (auto _ : state) {
        MPPOS pos = block;
        POSITION iter = nullptr;
        tagMPEVENT ev;
        int64_t sum = 0;
        for (HRESULT hr = plix->GetFirst(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS); hr == S_OK && pos.event && iter;
             hr = plix->GetNext(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS))
            sum += ev.data[0];
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WalkEvents)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

void BM_ChangeEveryNote(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        MPPOS block;
        auto doc = MakeSong(static_cast<int>(state.range(0)), block);
        CPLIXManager* plix = doc->GetPLIXManager();
        state.ResumeTiming();
        plix->BeginEdit(1, u"Auto Articulation");
        MPPOS pos = block;
        POSITION iter = nullptr;
        tagMPEVENT ev;
        for (HRESULT hr = plix->GetFirst(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS); hr == S_OK && pos.event && iter;
             hr = plix->GetNext(&pos, 3, &ev, &iter, MP_MASK_ALL_EVENTS)) {
            ev.data[1] = 64;
            plix->SetData(&pos, 3, &ev, 0xFFFF);
        }
        plix->EndEdit(1);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChangeEveryNote)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity(benchmark::oN);

} // namespace
