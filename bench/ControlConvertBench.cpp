// One channel's conversion as the processor runs it, from loading the rule
// text to the song holding the written-back channel: the rule load, the rule
// set run over every note, the core's copy, relink and four passes, the
// channel assignment, the same-time tidying and the write-back through the
// host interface inside one document step. The rule text is one statement
// on every note: a time shift, or a key shift while the time shift's text
// reader is not there. The channel is read before and the song restored
// (undo) after each round, outside the timing. Five and ten minutes of the
// sixteen-channel song: the time should grow linearly.

#include "BenchSong.h"

#include "engine/control/QuarnCoreMN.h"
#include "engine/control/QuarnProc.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/work/QuarnEditorUtil.h"
#include "support/QuarnInteractionDouble.h"
#include "support/QuarnViewDouble.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char* RuleText()
{
    const CQuarnExpClassRow* row = CQuarnExpUtil::Find("CQuarnExpTimeSft");
    return row && row->reader ? "#set:1\n#prob:1\n#exp1:CQuarnExpTimeSft(1{_thisEvnt},10)"
                              : "#set:1\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)";
}

void BM_ConvertChannel(benchmark::State& state)
{
    auto doc = benchsong::MakeSong(static_cast<int>(state.range(0)));
    CPLIXManager* host = doc->GetPLIXManager();
    vxtest::QuarnViewDouble view(host);
    vxtest::QuarnInteractionDouble ui;
    auto proc = std::make_unique<CQuarnProc>(host, &view);
    proc->SetCEditor(host);
    proc->SetInteraction(&ui);
    auto core = std::make_unique<CQuarnCoreMN>(host, "");
    view.setting = proc->GetPref()->GetSetting();
    CQuarnEditorMgr* mgr = proc->GetEditorMgr();
    const QuarnLumoVoice target{8, 0, 5};
    const POSITION trk = doc->GetTrackList().FindIndex(6);
    CExStringList rule;
    for (const char* p = RuleText(); *p;) {
        const char* end = p;
        while (*end && *end != '\n')
            ++end;
        rule.emplace_back(std::string(p, end));
        p = *end ? end + 1 : end;
    }

    int written = 0;
    bool restore = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (restore && !doc->Undo()) {
            state.SkipWithError("the song could not be restored");
            break;
        }
        restore = true;
        const POSITION blk = doc->GetFirstBlockPos(trk);
        doc->ClearBlockSelection();
        doc->SelectBlock(trk, blk);
        CQuarnPosList sel;
        sel.AddTail(std::make_unique<CQuarnPos>(trk, blk, nullptr));
        CQuarnEditorUtil::SetView(&view);
        mgr->SetClientBeatMul(2);
        proc->Clear();
        core->Clear();
        proc->SetIsFirst(1);
        mgr->ClearOutEvntList();
        doc->OpenUndoStep("Auto Articulation");
        proc->SetSelMode(0);
        proc->SetPosList(host, &sel);
        proc->SetBlkPosList();
        auto wrk = std::make_unique<CQuarnWrk>();
        CQuarnEditorUtil::ConvWrk_ch(host, &sel, 1, 1, 0, 0, 10, 0, wrk.get(), 0, 1, &target, 0, 0, 0);
        proc->Replace(std::move(wrk), std::make_unique<CQuarnExp>());
        proc->MergeWrkBlk();
        proc->RenumberWrk();
        *proc->GetStrRulList() = rule;
        state.ResumeTiming();

        proc->LoadRul();
        proc->GetCreExpMgr()->SetProcDialog(&view);
        proc->CreateAll();
        proc->GetWrk()->ClearPrmExp();
        POSITION trks[16] = {};
        int nos[16] = {};
        proc->GetSelTrk(trks, nos, 16);
        core->SetProcDialog(&view);
        const int r = core->ConvertRep(proc->GetWrk(), proc->GetExp(), trks, nullptr, nos, 0, 0,
                                       static_cast<ULONG>(mgr->GetFirstNoteOnTime()), mgr->GetUsedArrayCh(),
                                       mgr->GetOrigiArrayCh(), mgr->GetClientArrayCh());
        doc->CloseUndoStep();
        if (r != 0) {
            state.SkipWithError("the conversion failed");
            break;
        }
        state.PauseTiming();
        written = doc->GetEventCount(trk, doc->GetFirstBlockPos(trk));
        proc->ClearAfterMidiCreate();
        state.ResumeTiming();
    }
    state.counters["written_events"] = written;
    core.reset();
    proc.reset();
}
BENCHMARK(BM_ConvertChannel)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
