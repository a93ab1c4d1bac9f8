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
#include "BenchSong.h"
#include "support/QuarnViewDouble.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_ReadChannel(benchmark::State& state)
{
    auto doc = benchsong::MakeSong(static_cast<int>(state.range(0)));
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
