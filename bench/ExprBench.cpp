// The expression framework at work on a part of many note-ons and one
// expression per note-on, mixing the families whose text reader exists
// (velocities, note lengths, key shifts): (a) reading the expression texts
// through the class dispatch into the tree; (b) the conversion: the core's
// copy of the tree, gathering with re-linked copies into the mid work, and
// the four passes. Reported per expression.

#include "engine/expressions/QuarnExp.h"
#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnCommon.h"
#include "engine/registry/QuarnExpMgr.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <vector>

namespace {

CExStringList WorkText(int notes)
{
    CExStringList lines = {"TRK:0", "BLK:0", "w0:1/1/0, Beat, 480, 4", "TRK:1, ch1, port0", "BLK:0, Normal"};
    for (int k = 0; k < notes; ++k) {
        const int meas = k / 8 + 1, beat = (k % 8) / 2 + 1, tick = (k % 2) * 240;
        lines.emplace_back(FormatC("w%d:%d/%d/%d, Note, %d, 200", k + 1, meas, beat, tick, 48 + (k * 7) % 36));
    }
    return lines;
}

// One text per note-on, the families taking turns.
std::vector<CExString> ExpTexts(int notes)
{
    std::vector<CExString> texts;
    for (int k = 1; k <= notes; ++k) {
        switch (k % 7) {
        case 0: texts.emplace_back(FormatC("CQuarnExpDurRel(1{:w%d},80)", k)); break;
        case 1: texts.emplace_back(FormatC("CQuarnExpDurBp(1{:w%d},240,84)", k)); break;
        case 2: texts.emplace_back(FormatC("CQuarnExpKeySft(1{:w%d},-2)", k)); break;
        case 3: texts.emplace_back(FormatC("CQuarnExpStresVeloNoteAbs(1{:w%d},100)", k)); break;
        case 4: texts.emplace_back(FormatC("CQuarnExpStresVeloNoteRel(1{:w%d},-10)", k)); break;
        case 5: texts.emplace_back(FormatC("CQuarnExpDurAbs(1{:w%d},120)", k)); break;
        default: texts.emplace_back(FormatC("CQuarnExpDurRel2(2{:w%d,:w%d},-20)", k, k > 1 ? k - 1 : k)); break;
        }
    }
    return texts;
}

class BenchPasn : public IQuarnPasn {
public:
    int AddTail(std::unique_ptr<CQuarnPasnData> rec) override
    {
        recs.push_back(std::move(rec));
        return 0;
    }
    int Get(const CQuarnWrkBlk*, CQuarnPasnData** out) const override
    {
        *out = nullptr;
        return 1;
    }
    CQuarnPasnCommon* GetCommon() const override { return nullptr; }
    int GetWrkBlkArray(const CQuarnWrkBlk*, std::vector<CQuarnWrkBlk*>*) const override { return 1; }
    std::vector<std::unique_ptr<CQuarnPasnData>> recs;
};

struct Part {
    CQuarnWrk wrk;
    CQuarnRul rul{&wrk, nullptr};
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&wrk, &exp, &rul};
    std::vector<CExString> texts;

    explicit Part(int notes) : texts(ExpTexts(notes))
    {
        loader.LoadWrk(WorkText(notes));
        Skeleton();
    }
    void Skeleton()
    {
        exp.Clear();
        CQuarnWrkTrk* master = wrk.Get(0);
        CQuarnWrkTrk* part = wrk.Get(1);
        exp.MakeSkeleton(master, master->Get(0), part, part->Get(0));
    }
    void Read()
    {
        CQuarnExpBlk* blk = exp.Get(1)->Get(0);
        DWORD no = 0;
        for (const CExString& text : texts)
            loader.LoadExpEvnt(text, no++, blk);
    }
};

void BM_ReadTexts(benchmark::State& state)
{
    const int notes = static_cast<int>(state.range(0));
    Part part(notes);
    for (auto _ : state) {
        state.PauseTiming();
        part.Skeleton();
        // The allocator tidies what the last round freed here, not inside
        // the next round's first large allocation.
        malloc_trim(0);
        state.ResumeTiming();
        part.Read();
    }
    if (part.exp.GetEvntNum() != notes)
        state.SkipWithError("not every text was read");
    state.counters["time_per_expression"] =
        benchmark::Counter(notes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The objects of one conversion, made and dropped outside the timing.
struct Core {
    CQuarnWrk core, mid;
    CQuarnExp exp;
    CQuarnExpBlk conv{nullptr, 0};
    BenchPasn pasn;
    CQuarnExpMgr mgr{&core, &exp, &conv, &pasn, &mid};

    explicit Core(const CQuarnWrk& wrk)
    {
        core.CopyForCore(wrk);
        mid.CopyForCore(wrk);
    }
};

void BM_Convert(benchmark::State& state)
{
    const int notes = static_cast<int>(state.range(0));
    Part part(notes);
    part.Read();
    int converted = notes;
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<Core>(part.wrk);
        state.ResumeTiming();

        CQuarnExpUtil::CopyExpForCore(&part.exp, &c->exp, &c->core);
        c->exp.PasnExp(&c->pasn);
        c->mgr.ReLinkExp();
        c->mgr.ConvToWrk();
        c->mgr.ConvToWrkCombine();
        c->mgr.ConvToWrk2();
        benchmark::DoNotOptimize(c->mgr.ConvToWrk3());

        state.PauseTiming();
        converted = c->mgr.GetSortExpEvntNum();
        c.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
    if (converted != notes)
        state.SkipWithError("not every expression was converted");
    state.counters["time_per_expression"] =
        benchmark::Counter(notes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ReadTexts)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Convert)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// --- A vibrato from the phrase library on every note ---
// CQuarnExpFileSmfContPbEg2 with "vib3-g02.mid" of the data folder, Type 22
// (repeated cycles to the end of each note), on notes of 480 ticks one
// after the other: the core's copy, gathering and the four passes, per note.
// The file is read from disk once; the cache serves every other pass.

#ifdef VOLANTRIX_DATA_DIR
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnUtil.h"

namespace {

struct VibratoPart {
    CQuarnWrk wrk;
    CQuarnRul rul{&wrk, nullptr};
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&wrk, &exp, &rul};

    explicit VibratoPart(int notes)
    {
        CExStringList lines = {"TRK:0", "BLK:0", "w0:1/1/0, Beat, 480, 4", "TRK:1, ch1, port0", "BLK:0, Normal"};
        for (int k = 0; k < notes; ++k)
            lines.emplace_back(FormatC("w%d:%d/%d/0, Note, %d, 480", k + 1, k / 4 + 1, k % 4 + 1, 60 + k % 12));
        loader.LoadWrk(lines);
        CQuarnWrkTrk* master = wrk.Get(0);
        CQuarnWrkTrk* part = wrk.Get(1);
        exp.MakeSkeleton(master, master->Get(0), part, part->Get(0));
        CQuarnExpBlk* blk = exp.Get(1)->Get(0);
        for (int k = 1; k <= notes; ++k) {
            CQuarnWrkEvntList list;
            list.AddTail(wrk.GetEvntInEvntPosArray(static_cast<DWORD>(k), 1));
            blk->AddTail(std::make_unique<CQuarnExpFileSmfContPbEg2>(blk, k - 1, &list, "vib3-g02.mid", BYTE{22}, 0,
                                                                    480, 100, 120, 120, 100, 20, 10));
        }
    }
};

void BM_VibratoFromLibrary(benchmark::State& state)
{
    const int notes = static_cast<int>(state.range(0));
    CQuarnUtil::SetLibPath(CExString((std::string(VOLANTRIX_DATA_DIR) + "/Lib").c_str()));
    CQuarnUtil::SeedRand(1);
    VibratoPart part(notes);
    int failed = 0, cached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CQuarnCash::Clear();
        auto c = std::make_unique<Core>(part.wrk);
        state.ResumeTiming();

        CQuarnExpUtil::CopyExpForCore(&part.exp, &c->exp, &c->core);
        c->exp.PasnExp(&c->pasn);
        c->mgr.ReLinkExp();
        failed = c->mgr.ConvToWrk();
        c->mgr.ConvToWrkCombine();
        c->mgr.ConvToWrk2();
        benchmark::DoNotOptimize(c->mgr.ConvToWrk3());

        state.PauseTiming();
        CQuarnCash::SmfBufList* list = nullptr;
        CQuarnCash::GetSmfBufList(&list);
        cached = list ? list->GetCount() : 0;
        c.reset();
        state.ResumeTiming();
    }
    CQuarnCash::Delete();
    if (failed)
        state.SkipWithError("a vibrato failed (is the data folder written?)");
    else if (cached != 1)
        state.SkipWithError("the library file was not read exactly once");
    state.counters["time_per_note"] =
        benchmark::Counter(notes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_VibratoFromLibrary)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
#endif
