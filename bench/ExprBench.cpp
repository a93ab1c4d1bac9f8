// The expression framework at work on a part of many note-ons and one
// expression per note-on, mixing the families whose text reader exists
// (velocities, note lengths, key shifts): (a) reading the expression texts
// through the class dispatch into the tree; (b) the conversion: the core's
// copy of the tree, gathering with re-linked copies into the mid work, and
// the four passes; (c)-(e) below: the table-driven readers and the binary
// records. Reported per expression.

#include "engine/expressions/QuarnExp.h"
#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnCommon.h"
#include "engine/registry/QuarnExpMgr.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnDatExpEvnt.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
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

// Reading the texts made for the count of note-ons, per expression.
void ReadTextsOf(benchmark::State& state, std::vector<CExString> (*make)(int))
{
    const int notes = static_cast<int>(state.range(0));
    Part part(notes);
    part.texts = make(notes);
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

void BM_ReadTexts(benchmark::State& state) { ReadTextsOf(state, &ExpTexts); }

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

// --- The table-driven readers and the binary records ---
// (c) reading texts of the classes with table-driven readers (timing, note
// creation, debug records, library curves and ornaments, pitch curves and
// guitar bends, layers, deletion), reader only; (d)
// encoding one binary record per expression and (e) decoding those records
// into a block, per record.

namespace {

// One text per note-on, the forms taking turns; each form names the note
// with %d and may name the one before it with a second %d.
std::vector<CExString> CycleTexts(int notes, std::initializer_list<const char*> forms)
{
    std::vector<CExString> texts;
    const std::vector<const char*> cycle(forms);
    for (int k = 1; k <= notes; ++k)
        texts.emplace_back(FormatC(cycle[static_cast<size_t>(k) % cycle.size()], k, k > 1 ? k - 1 : k));
    return texts;
}

std::vector<CExString> TableReadTexts(int notes)
{
    return CycleTexts(notes, {"CQuarnExpTimeSft(2{:w%d,:w%d},-10)", "CQuarnExpTimeSwing(1{:w%d},3,240,2,1,160)",
                              "CQuarnExpTimeWaltz(1{:w%d},1,1440,3,1,560,2,1000)",
                              "CQuarnExpCreNote(1{:w%d},0,-20,480,60,100)",
                              "CQuarnExpCreNote2(1{:w%d},0,10,240,64,90,3)", "CQuarnExpDebug_i(1{:w%d},-7)",
                              "CQuarnExpDebug_i2(1{:w%d},\"label\",12)", "CQuarnExpDebug_d(1{:w%d},0.125)",
                              "CQuarnExpFileSmfContCc2(1{:w%d},\"GlisDn.mid\",40,-120,240,11,80)",
                              "CQuarnExpFileSmfNoteTril3(1{:w%d},\"f.mid\",\"m.mid\",\"e.mid\",480,60,120,2,0,-1)",
                              "CQuarnExpFileSmfNoteGlis1(1{:w%d},\"GlisDn.mid\",120)",
                              "CQuarnExpPitchCrv2(1{:w%d},3,-120,240,-8192,8191,-5,20)",
                              "CQuarnExpPitchGtrBend(2{:w%d,:w%d},1,-60,120,16,-16,5)",
                              "CQuarnExpLayerNote1(1{:w%d},1,0,-10,100,36,90,1,2,3)", "CQuarnExpDel(1{:w%d})"});
}

// The classes with a record form.
std::vector<CExString> RecordTexts(int notes)
{
    return CycleTexts(notes, {"CQuarnExpKeySft(1{:w%d},-2)", "CQuarnExpDurRel(1{:w%d},80)",
                              "CQuarnExpTimeSft(2{:w%d,:w%d},-10)", "CQuarnExpCreNote2(1{:w%d},0,10,240,64,90,3)",
                              "CQuarnExpTimeSwing(1{:w%d},3,240,2,1,160)", "CQuarnExpStresVeloNoteAbs(1{:w%d},100)",
                              "CQuarnExpFileSmfContCc3(1{:w%d},\"a.mid\",40,0,240,11,80,30)",
                              "CQuarnExpPitchCrv2(1{:w%d},3,-120,240,-8192,8191,-5,20)",
                              "CQuarnExpLayerNote1(1{:w%d},1,0,-10,100,36,90,1,2,3)",
                              "CQuarnExpPackRpnNoteCreRel(1{:w%d},1,0,0,5,2)", "CQuarnExpDel(1{:w%d})"});
}

void PerExpression(benchmark::State& state, int count)
{
    state.counters["time_per_expression"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadTableTexts(benchmark::State& state) { ReadTextsOf(state, &TableReadTexts); }

// The expressions of RecordTexts, read once, and one record for each.
struct RecordPart : Part {
    std::vector<CQuarnDatExpEvnt> records;

    explicit RecordPart(int notes) : Part(notes)
    {
        texts = RecordTexts(notes);
        Read();
        records.resize(static_cast<size_t>(notes));
    }
    int Encode()
    {
        int failed = 0;
        size_t i = 0;
        for (const CQuarnExpEvnt* e : *exp.Get(1)->Get(0)->GetEvntList())
            failed += records[i++].SetExpEvnt(e);
        return failed;
    }
};

void BM_EncodeRecords(benchmark::State& state)
{
    const int notes = static_cast<int>(state.range(0));
    RecordPart part(notes);
    int failed = 0;
    for (auto _ : state)
        failed = part.Encode();
    if (failed)
        state.SkipWithError("a record was not made");
    PerExpression(state, notes);
}

void BM_DecodeRecords(benchmark::State& state)
{
    const int notes = static_cast<int>(state.range(0));
    RecordPart part(notes);
    part.Encode();
    CQuarnExpBlk* blk = part.exp.Get(1)->Get(0);
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        part.Skeleton();
        blk = part.exp.Get(1)->Get(0);
        malloc_trim(0);
        state.ResumeTiming();
        failed = 0;
        DWORD no = 0;
        for (const CQuarnDatExpEvnt& rec : part.records)
            failed += rec.LoadEvntSelf(blk, no++);
    }
    if (failed || blk->GetCount() != notes)
        state.SkipWithError("a record was not decoded");
    PerExpression(state, notes);
}

} // namespace

BENCHMARK(BM_ReadTableTexts)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRecords)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRecords)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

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

// --- One expression per note of each family that acts at every note ---
// A part of note-ons 240 ticks apart with a control change 11 and a pitch
// bend between each two, and one expression per note of one family:
// controller values at notes, NRPN values at notes, pitch curves around
// notes (a point every 10 ticks), layer notes; legato by pitch bend has one
// expression per run of four notes, the runs one after the other as a rule
// would match them. Reported per expression over the four passes.

#include "engine/expressions/ExpLayer.h"
#include "engine/expressions/ExpLegato.h"
#include "engine/expressions/ExpPack.h"
#include "engine/expressions/ExpPitch.h"
#include "engine/expressions/ExpStresCont.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

// The part assignment the expressions reach their blocks and layers through.
class NotePasn : public IQuarnPasn {
public:
    int AddTail(std::unique_ptr<CQuarnPasnData> rec) override
    {
        recs.push_back(std::move(rec));
        return 0;
    }
    int Get(const CQuarnWrkBlk* blk, CQuarnPasnData** out) const override
    {
        *out = nullptr;
        for (const auto& rec : recs)
            if (rec->Get(0) == blk) {
                *out = rec.get();
                return 0;
            }
        return 1;
    }
    CQuarnPasnCommon* GetCommon() const override { return common.get(); }
    int GetWrkBlkArray(const CQuarnWrkBlk*, std::vector<CQuarnWrkBlk*>*) const override { return 1; }
    std::vector<std::unique_ptr<CQuarnPasnData>> recs;
    std::unique_ptr<CQuarnPasnCommon> common = std::make_unique<CQuarnPasnCommon>(this);
};

enum class Family { ContCc, Nrpn, PitchCrv2, SlurPb, LayerNote };

struct NoteRun {
    CQuarnWrk wrk;
    CQuarnRul rul{&wrk, nullptr};
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&wrk, &exp, &rul};
    NotePasn pasn;
    std::vector<CQuarnWrkEvnt*> notes;

    NoteRun(int count, Family family)
    {
        loader.LoadWrk(CExStringList{"TRK:0", "BLK:0", "w0:1/1/0, Beat, 480, 4", "TRK:1, ch1, port0",
                                     "BLK:0, Normal"});
        CQuarnWrkBlk* blk = wrk.Get(1)->Get(0);
        Add(blk, 0, 0x20, 0, 0, 12);
        for (int k = 0; k < count; ++k) {
            const LONGLONG t = LONGLONG{k} * 240;
            notes.push_back(Add(blk, t, 0x90, static_cast<BYTE>(48 + (k * 7) % 36), 100, 0));
            notes.back()->SetGateTime(200);
            Add(blk, t + 100, 0xB0, 11, static_cast<BYTE>(60 + k % 40), 0);
            _WRK_EVNT pb;
            CQuarnWrkUtil::SetPitchBend(pb, static_cast<short>((k % 9) * 100 - 400));
            Add(blk, t + 160, 0xE0, pb.Post1, pb.Post2, 0);
        }
        exp.MakeSkeleton(wrk.Get(0), wrk.Get(0)->Get(0), wrk.Get(1), blk);
        CQuarnExpBlk* part = exp.Get(1)->Get(0);
        const int run = family == Family::SlurPb ? 4 : 1;
        for (int k = 0; k < count; k += run) {
            CQuarnWrkEvntList list;
            for (int i = 0; i < run && k + i < count; ++i)
                list.AddTail(notes[static_cast<size_t>(k + i)]);
            part->AddTail(Make(family, part, static_cast<DWORD>(k), list));
        }
        exp.PasnExp(&pasn);
    }
    // A new registered event at the end of the block.
    CQuarnWrkEvnt* Add(CQuarnWrkBlk* blk, LONGLONG t, BYTE status, BYTE p1, BYTE p2, BYTE p3)
    {
        std::unique_ptr<CQuarnWrkEvnt> e;
        CQuarnWrkUtil::CreateWrkEvnt(&wrk, blk, &e);
        e->SetStatus(status);
        e->SetPost1(p1);
        e->SetPost2(p2);
        e->SetPost3(p3);
        e->SetTime(t, 1);
        CQuarnWrkEvnt* raw = e.get();
        blk->AddTail(std::move(e), 1);
        blk->SetCondPos(raw);
        return raw;
    }
    static std::unique_ptr<CQuarnExpEvnt> Make(Family family, CQuarnExpBlk* blk, DWORD no,
                                               const CQuarnWrkEvntList& list)
    {
        switch (family) {
        case Family::ContCc:
            return std::make_unique<CQuarnExpStresContCcNoteCreAbs>(blk, no, &list, BYTE{0}, BYTE{11}, LONG{0},
                                                                    BYTE{90});
        case Family::Nrpn:
            return std::make_unique<CQuarnExpPackNrpnNoteCreAbs>(blk, no, &list, BYTE{0}, BYTE{1}, BYTE{8}, LONG{0},
                                                                 BYTE{10});
        case Family::PitchCrv2:
            return std::make_unique<CQuarnExpPitchCrv2>(blk, no, &list, BYTE{0}, LONG{0}, LONG{200}, short{0},
                                                        short{1000}, static_cast<signed char>(0), WORD{10});
        case Family::SlurPb:
            return std::make_unique<CQuarnExpArraySlurPb>(blk, no, &list, BYTE{0});
        case Family::LayerNote:
            return std::make_unique<CQuarnExpLayerNote1>(blk, no, &list, BYTE{0}, BYTE{0}, LONG{0}, DWORD{120},
                                                         BYTE{36}, BYTE{90}, BYTE{0}, BYTE{0}, BYTE{5});
        }
        return nullptr;
    }
};

void BM_NoteFamily(benchmark::State& state)
{
    const int notes = static_cast<int>(state.range(0));
    const auto family = static_cast<Family>(state.range(1));
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<NoteRun>(notes, family);
        malloc_trim(0);
        state.ResumeTiming();
        run->exp.ConvToWrk();
        run->exp.ConvToWrkCombine();
        run->exp.ConvToWrk2();
        benchmark::DoNotOptimize(run->exp.ConvToWrk3());
        state.PauseTiming();
        failed = 0;
        for (POSITION pos = run->exp.Get(1)->Get(0)->GetHeadPos(); pos;)
            failed += run->exp.Get(1)->Get(0)->GetNext(pos)->GetError() != 0;
        run.reset();
        state.ResumeTiming();
    }
    if (failed)
        state.SkipWithError("expressions failed");
    const int expressions = family == Family::SlurPb ? notes / 4 : notes;
    state.counters["time_per_expression"] =
        benchmark::Counter(expressions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void NoteFamilies(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"notes", "family"});
    for (int family = 0; family <= static_cast<int>(Family::LayerNote); ++family)
        for (int notes : {10000, 20000})
            b->Args({notes, family});
}

} // namespace

BENCHMARK(BM_NoteFamily)->Apply(NoteFamilies)->Unit(benchmark::kMillisecond);
