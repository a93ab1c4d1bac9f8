#pragma once
// Test-only: what the expression and registry tests share. A part work read
// from a few lines of work text with an expression tree over it (track 0 on
// the master part, track 1 on the part, each with block 0 linked to its work
// block), the registry installed as the tree's class table, a plain part
// assignment and a progress hook that records when it is called.
//
//   exp_test::ExpWork w("w1:1/1/0, Note, 60, 480\n");
//   auto* e = w.Add<CQuarnExpDurRel>(w.List({1}), WORD{80});
//   w.Pasn();
//   w.exp.ConvToWrk();

#include "engine/expressions/QuarnExp.h"
#include "engine/expressions/QuarnExpWrkEvntList.h"
#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnCommon.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/RulFixture.h"
#include "engine/work/QuarnProgress.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace exp_test {

using rules_test::Lines;
using rules_test::Work;

// Lines of text, as the listings of the tests give them.
using Strs = std::vector<std::string>;

// A signed-char argument from an int literal (shifts and offsets).
inline signed char Sc(int v)
{
    return static_cast<signed char>(v);
}

// The numbers of the events an expression's list holds, in order, 0 for an
// entry whose event is gone; none for no list.
inline std::vector<DWORD> EvntNos(const CQuarnExpWrkEvntList* list)
{
    std::vector<DWORD> out;
    if (list)
        for (const CQuarnWrkEvnt* e : *list)
            out.push_back(e ? e->GetEvntNo() : 0);
    return out;
}

// A part assignment that keeps its records in a vector.
class FakePasn : public IQuarnPasn {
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
            for (int i = 0; i < rec->GetCount(); ++i)
                if (rec->Get(i) == blk) {
                    *out = rec.get();
                    return 0;
                }
        return 1;
    }
    CQuarnPasnCommon* GetCommon() const override { return common.get(); }
    int GetWrkBlkArray(const CQuarnWrkBlk* blk, std::vector<CQuarnWrkBlk*>* out) const override
    {
        out->clear();
        for (const auto& rec : recs)
            if (rec->Get(0) == blk)
                for (int i = 0; i < rec->GetCount(); ++i)
                    out->push_back(rec->Get(i));
        for (int i = 0; i < common->GetCount(); ++i)
            if (const auto* users = common->GetEntry(i))
                for (const CQuarnWrkBlk* user : *users)
                    if (user == blk)
                        out->push_back(common->Get(i));
        return out->empty() ? 1 : 0;
    }

    std::vector<std::unique_ptr<CQuarnPasnData>> recs;
    std::unique_ptr<CQuarnPasnCommon> common = std::make_unique<CQuarnPasnCommon>(this);
};

// Records the number of the expression a loop was at when it called.
class ProgressLog : public IQuarnProgress {
public:
    int UpdateProgress(int) override
    {
        calls.push_back(at);
        return 0;
    }
    int at = 0;
    std::vector<int> calls;
};

// An expression tree over the master part and the first part of a work
// (track 0 and track 1, each with block 0 linked to its work block), with a
// plain part assignment; new expressions go to the part's block.
struct ExpTree {
    CQuarnExp exp;
    FakePasn pasn;
    CQuarnExpBlk* blk = nullptr;
    DWORD nextNo = 0;

    // Lays the skeleton over the work, with the registry as class table.
    void Over(CQuarnWrk& wrk)
    {
        CQuarnExpUtil::Register();
        CQuarnWrkTrk* master = wrk.Get(0);
        CQuarnWrkTrk* part = wrk.Get(1);
        exp.MakeSkeleton(master, master ? master->Get(0) : nullptr, part, part ? part->Get(0) : nullptr);
        blk = exp.Get(1)->Get(0);
    }
    // A new expression at the end of the part's block, numbered in order.
    template <class T, class... Args>
    T* Add(const CQuarnWrkEvntList& list, Args... args)
    {
        return AddNoList<T>(&list, args...);
    }
    template <class T, class... Args>
    T* AddNoList(Args... args)
    {
        auto e = std::make_unique<T>(blk, nextNo++, args...);
        T* raw = e.get();
        blk->AddTail(std::move(e));
        return raw;
    }
    // Part assignment, then the four passes over the tree; the last code.
    int Run()
    {
        exp.PasnExp(&pasn);
        int r = 0;
        for (int code : {exp.ConvToWrk(), exp.ConvToWrkCombine(), exp.ConvToWrk2(), exp.ConvToWrk3()})
            if (code)
                r = code;
        return r;
    }
    std::vector<std::string> Listing() const
    {
        CExStringList lines;
        exp.GetStrList(lines);
        return {lines.begin(), lines.end()};
    }
};

// A master part and one part read from work text (see rules_test::Work),
// with the tree's skeleton over it.
struct ExpWork : ExpTree {
    rules_test::Engine eng;

    explicit ExpWork(const std::string& notes)
    {
        EXPECT_EQ(eng.LoadWork(Work(notes)), 0);
        Over(eng.wrk);
    }

    CQuarnWrkEvnt* Evnt(DWORD no) { return eng.wrk.GetEvntInEvntPosArray(no, 1); }
    CQuarnWrkBlk* PartBlk() { return eng.wrk.Get(1)->Get(0); }
    // The work events of these numbers, in order; 0 past the work gives none.
    CQuarnWrkEvntList List(std::initializer_list<DWORD> nos)
    {
        CQuarnWrkEvntList list;
        for (DWORD no : nos)
            list.AddTail(Evnt(no));
        return list;
    }
    // A control change in the part's block, sorted in and registered.
    CQuarnWrkEvnt* AddCc(LONGLONG time, BYTE ctrl, BYTE value)
    {
        std::unique_ptr<CQuarnWrkEvnt> e;
        CQuarnWrkUtil::CreateWrkEvnt(&eng.wrk, PartBlk(), &e);
        e->SetStatus(0xB0);
        e->SetPost1(ctrl);
        e->SetPost2(value);
        e->SetTime(time, 1);
        CQuarnWrkEvnt* raw = e.get();
        PartBlk()->Sort(std::move(e), 1);
        return raw;
    }
};

} // namespace exp_test
