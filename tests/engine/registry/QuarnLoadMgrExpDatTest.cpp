// Building the expression tree from the binary records left on work events.

#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnPrmExp.h"
#include "support/ExpLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace exp_test;

namespace {

using DatBytes = std::vector<BYTE>;

std::unique_ptr<CQuarnDatExpEvnt> DatRecord(const DatBytes& id, const DatBytes& payload)
{
    auto rec = std::make_unique<CQuarnDatExpEvnt>();
    rec->CopyID(id.data(), static_cast<int>(id.size()));
    rec->CopyBuffer(payload.data(), static_cast<int>(payload.size()));
    return rec;
}

const DatBytes kKeySft = {0x83, 0x81, 0x01};
const DatBytes kDurRel = {0x82, 0x81, 0x02};
const DatBytes kTimeSft = {0x81, 0x81, 0x01};
const DatBytes kUnknown = {0x8B, 0x81, 0x01};

// A master track holding w0 and a part holding w1 to w3, a rule of three
// sets, and a loader over both.
struct FromRecords {
    rules_test::Engine eng;
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&eng.wrk, &exp, &eng.rul};

    FromRecords()
    {
        CQuarnErr::Clear();
        EXPECT_EQ(eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n")),
                  0);
        EXPECT_EQ(eng.LoadRule("#set:1\n#prob:1\n#set:2\n#prob:1\n#set:3\n#prob:1"), 0);
    }
    ~FromRecords() { CQuarnErr::Delete(); }

    // The records for one rule set on one event, with the master flag.
    void Put(DWORD evntNo, UINT setIdx, int master, std::vector<std::unique_ptr<CQuarnDatExpEvnt>> recs)
    {
        auto prm = std::make_unique<CQuarnPrmExp>();
        prm->SetMaster(master);
        for (auto& rec : recs)
            prm->AddDatExpEvnt(std::move(rec));
        eng.wrk.GetEvntInEvntPosArray(evntNo, 1)->SetPrmExpArray(setIdx, std::move(prm));
    }
    std::string Listing() const
    {
        CExStringList lines;
        exp.GetStrList(lines);
        return Joined(lines);
    }
};

std::vector<std::unique_ptr<CQuarnDatExpEvnt>> RecordList(std::unique_ptr<CQuarnDatExpEvnt> a,
                                                          std::unique_ptr<CQuarnDatExpEvnt> b = nullptr)
{
    std::vector<std::unique_ptr<CQuarnDatExpEvnt>> recs;
    recs.push_back(std::move(a));
    if (b)
        recs.push_back(std::move(b));
    return recs;
}

} // namespace

TEST(QuarnLoadMgrExpDat, MasterRecordsGoToTheFirstTrackAndTheOthersToTheSecondInSetOrder)
{
    FromRecords f;
    // Master records first, set by set and track by track; the master
    // track's records of the part are never read.
    f.Put(0, 1, 1, RecordList(DatRecord(kKeySft, {0x01, 0x01, 0x01})));
    f.Put(0, 2, 0, RecordList(DatRecord(kKeySft, {0x01, 0x02, 0x05})));
    f.Put(2, 2, 0, RecordList(DatRecord(kDurRel, {0x01, 0x02, 0x50}), DatRecord(kDurRel, {0x01, 0x03, 0x46})));
    f.Put(3, 3, 0, RecordList(DatRecord(kTimeSft, {0x01, 0x03, 0x05})));
    f.Put(1, 0, 1, RecordList(DatRecord(kTimeSft, {0x01, 0x01, 0x0A})));
    // An empty record (a class without record form) takes its number only.
    f.Put(1, 1, 0, RecordList(std::make_unique<CQuarnDatExpEvnt>()));

    EXPECT_EQ(f.loader.LoadExpByDat(), 0);
    EXPECT_EQ(f.Listing(), "TRK:0, ch1, port0\nBLK:0\ne0:CQuarnExpTimeSft( 1{:w1}, 10 )\n"
                           "e1:CQuarnExpKeySft( 1{:w1}, 1 )\nTRK:1, ch1, port0\nBLK:0\n"
                           "e3:CQuarnExpDurRel( 1{:w2}, 80 )\ne4:CQuarnExpDurRel( 1{:w3}, 70 )\n"
                           "e5:CQuarnExpTimeSft( 1{:w3}, 5 )\n");
    EXPECT_EQ(f.exp.Get(0)->Get(0)->GetWrkBlk(), f.eng.wrk.Get(0)->Get(0));
    EXPECT_EQ(f.exp.Get(1)->Get(0)->GetWrkBlk(), f.eng.wrk.Get(1)->Get(0));
}

TEST(QuarnLoadMgrExpDat, ARecordThatFailsIsReportedAndTheWalkGoesOn)
{
    FromRecords f;
    f.Put(1, 2, 0, RecordList(DatRecord(kUnknown, {0x00}), DatRecord(kKeySft, {0x01, 0x01, 0x81, 0x7E})));
    EXPECT_EQ(f.loader.LoadExpByDat(), 1);
    EXPECT_EQ(f.Listing(), "TRK:0, ch1, port0\nBLK:0\nTRK:1, ch1, port0\nBLK:0\ne1:CQuarnExpKeySft( 1{:w1}, -2 )\n");
    CExString content, cls, func, detail;
    CQuarnErr::Get(&content, &cls, &func, &detail);
    EXPECT_EQ(func, "LoadExpByDatTrk");
    EXPECT_NE(detail.find("ｲﾍﾞﾝﾄ番号 = 0"), std::string::npos) << detail;

    // Loading again starts from an empty tree.
    EXPECT_EQ(f.loader.LoadExpByDat(), 1);
    EXPECT_EQ(f.exp.GetCount(), 2);

    CQuarnLoadMgrExp noRule{&f.eng.wrk, &f.exp, nullptr};
    EXPECT_EQ(noRule.LoadExpByDat(), 1);
    EXPECT_EQ(f.exp.GetCount(), 2) << "nothing changes without a rule";
}
