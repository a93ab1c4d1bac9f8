#include "engine/rules/QuarnRul.h"

#include "RulFixture.h"

using namespace rules_test;

namespace {

const char* const kNotes = "w1:1/1/0, Note, 64, 240\nw2:1/1/0, Note, 60, 240\nw3:1/1/0, Note, 64, 480\n"
                           "w4:1/2/0, Note, 67, 120\nw5:2/1/0, Note, 72, 240\n";

std::vector<DWORD> Numbers(const CQuarnRul& rul)
{
    std::vector<DWORD> out;
    for (UINT i = 0; i < rul.GetRulDataEvntSize(); ++i) {
        const CQuarnRulDataEvnt* d = rul.GetRulDataEvnt(i);
        CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        out.push_back(e ? e->GetEvntNo() : 0);
    }
    return out;
}

} // namespace

TEST(QuarnRul, KeepsGlobalValuesInBlocksOfFive)
{
    CQuarnRul rul(nullptr, nullptr);
    EXPECT_EQ(rul.SetGlobal(12, 2.5), 1);
    EXPECT_EQ(rul.GetGlobalSize(), 15u);
    for (UINT n : {0u, 11u, 13u, 14u, 40u})
        EXPECT_EQ(rul.GetGlobal(n), 0.0);
    EXPECT_EQ(rul.GetGlobal(12), 2.5);
    rul.SetGlobal(15, 1.0);
    EXPECT_EQ(rul.GetGlobalSize(), 20u);
    EXPECT_EQ(rul.SetGlobal(0xFFFFFFFF, 1.0), 0);
    EXPECT_EQ(rul.SetGlobal(1u << 24, 1.0), 0) << "a bounded store";
    EXPECT_EQ(rul.GetGlobalSize(), 20u);
    rul.Clear();
    EXPECT_EQ(rul.GetGlobal(12), 0.0);
}

TEST(QuarnRul, FindsAndRemovesSetsByNumber)
{
    Engine eng;
    ASSERT_EQ(eng.LoadRule("#set:5\n#prob:1\n#set:6\n#prob:1"), 0);
    auto twin = std::make_unique<CQuarnRulSet>(&eng.rul, &eng.wrk);
    twin->SetSetNo(5);
    CQuarnRulSet* second = twin.get();
    eng.rul.AddTail(std::move(twin));
    EXPECT_EQ(eng.rul.GetBySetNo(5), eng.rul.Get(0));
    EXPECT_EQ(eng.rul.RemoveRulSetNo(5), 0);
    EXPECT_EQ(eng.rul.GetBySetNo(5), second);
    EXPECT_EQ(eng.rul.RemoveRulSetNo(99), 0);
    EXPECT_EQ(eng.rul.GetCount(), 2);
    EXPECT_EQ(eng.rul.GetSetNo(7), 0);
    CQuarnRulInit* init = reinterpret_cast<CQuarnRulInit*>(0x1);
    EXPECT_EQ(eng.rul.GetInit(2, &init), 0);
    EXPECT_EQ(init, reinterpret_cast<CQuarnRulInit*>(0x1));
}

TEST(QuarnRul, HandsOutVirtualEventNumbersAboveTheWork)
{
    CQuarnRul none(nullptr, nullptr);
    EXPECT_EQ(none.GetFreeEvntNo(), 0x7FFFFFFFu);
    EXPECT_EQ(none.GetEvntCount(), 0u);
    Engine eng;
    eng.LoadWork(Work(kNotes));
    const UINT first = eng.wrk.GetFreeEvntNo();
    EXPECT_EQ(eng.rul.GetFreeEvntNo(), first);
    EXPECT_EQ(eng.rul.GetFreeEvntNo(), first + 1);
}

TEST(QuarnRulGlobalArray, StoresOnlyNoteOnsAndGrowsInBlocksOfFive)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    ASSERT_EQ(eng.rul.SetRulDataEvnt(3, eng.Evnt(0)), 1);
    EXPECT_EQ(eng.rul.GetRulDataEvntSize(), 5u);
    EXPECT_EQ(eng.rul.GetRulDataEvnt(3)->GetEvnt(0), nullptr) << "a time signature is no note";
    EXPECT_EQ(eng.rul.GetTailElmNoRulDataEvnt(), -1);
    eng.rul.SetRulDataEvnt(0, eng.Evnt(1));
    eng.rul.SetRulDataEvnt(7, eng.Evnt(2));
    EXPECT_EQ(eng.rul.GetRulDataEvntSize(), 10u);
    EXPECT_EQ(eng.rul.GetTailElmNoRulDataEvnt(), 7);
    EXPECT_EQ(eng.rul.SortFwdTimeRulDataEvntArray(), 2);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 2}));
    EXPECT_EQ(eng.rul.SetRulDataEvnt(0xFFFFFFFF, eng.Evnt(1)), 0);
}

TEST(QuarnRulGlobalArray, SortsStablyByEachKey)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    auto fill = [&](std::vector<DWORD> nos) {
        eng.rul.ClearRulDataEvntArray();
        for (UINT i = 0; i < nos.size(); ++i)
            eng.rul.SetRulDataEvnt(i, eng.Evnt(nos[i]));
    };
    fill({1, 2, 3});
    eng.rul.SortFwdTimeRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 2, 3}));
    eng.rul.SortFwdKeyRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{2, 1, 3}));
    fill({1, 2, 3});
    eng.rul.SortRvsKeyRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 3, 2}));
    fill({5, 4, 3, 1});
    eng.rul.SortRvsDurRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{3, 5, 1, 4}));
    eng.rul.SortFwdOffRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 3, 4, 5}));
    eng.rul.SortRvsNoRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{5, 4, 3, 1}));
    EXPECT_EQ(eng.rul.SortFwdNoteInfoRulDataEvntArray(10), 0);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{5, 4, 3, 1}));
    std::vector<std::unique_ptr<CQuarnRulDataEvnt>> list;
    EXPECT_EQ(eng.rul.SortFwdTimeRulDataEvntArray(&list), 4);
    EXPECT_EQ(list.front()->GetEvnt(0), eng.Evnt(3)) << "equal time and note keep the array order";
}

TEST(QuarnRulGlobalArray, ThinsAndTestsTheArray)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    for (UINT i = 0; i < 4; ++i)
        eng.rul.SetRulDataEvnt(i, eng.Evnt(i == 3 ? 1 : i + 1));
    EXPECT_EQ(eng.rul.ClearDupRulDataEvntArray(), 3);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 2, 3}));
    std::vector<CQuarnWrkEvnt*> exclude{eng.Evnt(2)};
    EXPECT_EQ(eng.rul.ClearExvRulDataEvntArray(&exclude), 2);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 3}));

    eng.rul.ClearRulDataEvntArray();
    eng.rul.SetRulDataEvnt(0, eng.Evnt(4));
    EXPECT_EQ(eng.rul.GapTimeRulDataEvntArray(0), 0) << "one note";
    eng.rul.SetRulDataEvnt(1, eng.Evnt(5));
    // 4 starts at 480 with gate 120; 5 starts at 1920.
    EXPECT_EQ(eng.rul.GapTimeRulDataEvntArray(1320), 0);
    EXPECT_EQ(eng.rul.GapTimeRulDataEvntArray(1321), 1);
    EXPECT_EQ(eng.rul.IntervalTimeRulDataEvntArray(1441), 1);
    EXPECT_EQ(eng.rul.IntervalKeyRulDataEvntArray(5), 0);
    EXPECT_EQ(eng.rul.IntervalKeyRulDataEvntArray(6), 1);
    CQuarnWrkEvnt* found = nullptr;
    eng.rul.SearchRvsKeyRulDataEvntArray(72, &found);
    EXPECT_EQ(found, eng.Evnt(5));
    eng.rul.SearchFwdTimeRulDataEvntArray(480, &found);
    EXPECT_EQ(found, eng.Evnt(4));
    eng.rul.SearchFwdGenRulDataEvntArray(1, &found);
    EXPECT_EQ(found, nullptr);

    EXPECT_EQ(eng.rul.RmvTimeCmpRulDataEvntArray(1440), 2);
    EXPECT_EQ(eng.rul.RmvTimeCmpRulDataEvntArray(1439), 1);
    EXPECT_EQ(eng.rul.RmvAttriRulDataEvntArray(4, 0), 0);
    EXPECT_EQ(eng.rul.GetRulDataEvntSize(), 0u);
}

TEST(QuarnRul, ACopyRunsAsItsSourceAfterTheSourceIsGone)
{
    const std::string text = "#init:\n#procNest:1\n#sub:1\n#in1:_val3\n#in2:_evnt1\n#val4:_val3*2+_evnt1.Key\n"
                             "#out1:_val4\n#set:1\n#evnt1:_thisEvnt.Pre\n#val2:1\n"
                             "#func1:CQuarnSrchLim(_evnt1.Key,0,61,&_val5)\n#sub1:_val2(_val5,_thisEvnt,&_val1)\n"
                             "#prob:_val1/1000\n#exp1:CQuarnExpNote(1{_evnt1},_val5)";
    Engine eng;
    eng.LoadWork(Work(kNotes));
    ASSERT_EQ(eng.LoadRule(text), 0);
    CQuarnUtil::SeedRand(5);
    ASSERT_EQ(eng.driver.Create(), 0);
    std::vector<double> probs;
    for (DWORD n = 1; n <= 5; ++n)
        probs.push_back(eng.Evnt(n)->GetProb(1));
    std::vector<std::string> texts;
    for (const auto& c : eng.exp.created)
        texts.push_back(c.text);

    CQuarnRul copy(&eng.wrk, nullptr);
    copy.SetExpRegistry(&eng.reg);
    {
        auto source = std::make_unique<CQuarnRul>(&eng.wrk, nullptr);
        source->SetExpRegistry(&eng.reg);
        CQuarnLoadMgr loader(&eng.wrk, source.get());
        ASSERT_EQ(loader.LoadRul(Lines(text)), 0);
        ASSERT_EQ(copy.CopyFrom(*source), 0);
    }
    FakeExpTarget exp;
    CQuarnCreExpMgr driver(&eng.wrk, &exp, &copy);
    CQuarnUtil::SeedRand(5);
    ASSERT_EQ(driver.Create(), 0);
    for (DWORD n = 1; n <= 5; ++n)
        EXPECT_EQ(eng.Evnt(n)->GetProb(1), probs[n - 1]);
    ASSERT_EQ(exp.created.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(exp.created[i].text, texts[i]);
    EXPECT_EQ(copy.GetProcNest(), 1);
}
