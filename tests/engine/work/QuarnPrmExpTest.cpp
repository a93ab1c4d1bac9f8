/*
 * Tests the expression parameter record CQuarnPrmExp: its byte block, its expression strings, its
 * data records and its list of expression events. Most of the work is in copying, where data is
 * duplicated, expression events are left behind and the master mark starts again at 0. The block
 * follows its own rule: a new record has an empty one, Clear takes it away, Init brings it back,
 * and a source without a block leaves the target's block as it was. Accessors report through their
 * return value, 0 for done and 1 for refused.
 */
#include "engine/work/QuarnPrmExp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The payload vector dies when this returns, so the record has to hold its own bytes for the later
// comparisons to work.
std::unique_ptr<CQuarnDatExpEvnt> Record(std::vector<BYTE> payload)
{
    auto rec = std::make_unique<CQuarnDatExpEvnt>();
    rec->CopyBuffer(payload.data(), static_cast<int>(payload.size()));
    return rec;
}

std::vector<BYTE> PayloadOf(const CQuarnDatExpEvnt* rec) { return {rec->Payload().begin(), rec->Payload().end()}; }

TEST(QuarnPrmExpTest, AssignmentCopiesDataButNotExpressionObjects)
{
    CQuarnPrmExp src;
    const BYTE prm[] = {1, 2, 3};
    src.GetPrm()->SetSize(3);
    src.GetPrm()->WriteAt(0, 3, prm);
    src.GetExpStrList() = {"#exp a", "#exp b"};
    src.AddDatExpEvnt(Record({9, 8}));
    src.GetExpEvntList().AddTail(std::make_unique<CQuarnExpErrSink>());
    src.SetMaster(1);

    // The target starts with an event and a record of its own, which shows that assignment
    // replaces both lists: the event is gone and {7} gives way to {9, 8}.
    CQuarnPrmExp dst;
    dst.GetExpEvntList().AddTail(std::make_unique<CQuarnExpErrSink>());
    dst.AddDatExpEvnt(Record({7}));
    dst = src;

    // Has to stop the test on failure, because the next check reads three bytes through the raw
    // pointer.
    ASSERT_EQ(dst.GetPrm()->GetLength(), 3);
    EXPECT_EQ(std::vector<BYTE>(dst.GetPrm()->GetData(), dst.GetPrm()->GetData() + 3), (std::vector<BYTE>{1, 2, 3}));
    EXPECT_NE(dst.GetPrm(), src.GetPrm());
    EXPECT_EQ(dst.GetExpStrList(), (CExStringList{"#exp a", "#exp b"}));
    EXPECT_EQ(dst.GetExpEvntList().GetCount(), 0);
    ASSERT_EQ(dst.GetDatExpEvntCount(), 1);
    // New records, not shared ones.
    EXPECT_NE(dst.GetDatExpEvntList().GetHead(), src.GetDatExpEvntList().GetHead());
    EXPECT_EQ(PayloadOf(dst.GetDatExpEvntList().GetHead()), (std::vector<BYTE>{9, 8}));
    EXPECT_EQ(dst.GetMaster(), 0) << "a copy starts as no master record";

    CQuarnPrmExp copy(src);
    EXPECT_EQ(copy.GetExpStrList().size(), 2u);
    EXPECT_EQ(copy.GetMaster(), 0);
}

TEST(QuarnPrmExpTest, AccessorsAnswerOneOutsideTheirLists)
{
    CQuarnPrmExp rec;
    // A null record is refused and not stored: index 0 of the data records is still out of range a
    // few lines on.
    EXPECT_EQ(rec.AddDatExpEvnt(nullptr), 1);
    EXPECT_EQ(rec.AddExpStr("t"), 0);
    CExString text;
    EXPECT_EQ(rec.GetExpStr(0, &text), 0);
    EXPECT_EQ(text, "t");
    EXPECT_EQ(rec.GetExpStr(1, &text), 1);
    const CQuarnDatExpEvnt* dat = nullptr;
    EXPECT_EQ(rec.GetDatExpEvnt(0, &dat), 1);
    rec.AddDatExpEvnt(Record({1}));
    EXPECT_EQ(rec.GetDatExpEvnt(0, &dat), 0);
    EXPECT_EQ(rec.GetDatExpEvnt(-1, &dat), 1);

    rec.SetPrm(nullptr);
    EXPECT_EQ(rec.GetPrm(), nullptr);
    CQuarnPrmExp copy;
    copy = rec;
    EXPECT_NE(copy.GetPrm(), nullptr) << "a source without block leaves the own one";
    rec.Clear();
    EXPECT_EQ(rec.GetDatExpEvntCount(), 0);
    EXPECT_EQ(rec.GetExpStrCount(), 0);
}

// A new record has an empty block whether or not it was asked for yet; a
// cleared one has none. Copies follow the source's block, asked for or not.
TEST(QuarnPrmExpTest, TheParameterBlockIsThereUntilClearedAndCopiesFollowTheSource)
{
    const BYTE three[] = {4, 5, 6};
    // Three bytes in the target tell the two outcomes of an assignment apart: length 0 means the
    // source's empty block was taken over, length 3 means the target kept its own.
    auto withBytes = [&] {
        auto rec = std::make_unique<CQuarnPrmExp>();
        rec->GetPrm()->SetSize(3);
        rec->GetPrm()->WriteAt(0, 3, three);
        return rec;
    };

    const CQuarnPrmExp fresh;
    ASSERT_NE(fresh.GetPrm(), nullptr) << "a new record has a block, read through a const record too";
    EXPECT_EQ(fresh.GetPrm()->GetLength(), 0);

    auto dst = withBytes();
    *dst = CQuarnPrmExp();
    ASSERT_NE(dst->GetPrm(), nullptr);
    EXPECT_EQ(dst->GetPrm()->GetLength(), 0) << "a copy of a record never asked for its block empties the own";

    CQuarnPrmExp cleared;
    cleared.Clear();
    EXPECT_EQ(cleared.GetPrm(), nullptr);
    // The cast reads through a const record, so that neither way of asking brings a cleared block
    // back.
    EXPECT_EQ(static_cast<const CQuarnPrmExp&>(cleared).GetPrm(), nullptr);
    dst = withBytes();
    *dst = cleared;
    ASSERT_NE(dst->GetPrm(), nullptr);
    EXPECT_EQ(dst->GetPrm()->GetLength(), 3) << "a source without block leaves the own one";

    CQuarnPrmExp renewed;
    // Clear alone leaves no block; Init after it makes a new, empty one, which then counts as a
    // block when the record is copied.
    renewed.Clear();
    renewed.Init();
    ASSERT_NE(renewed.GetPrm(), nullptr);
    EXPECT_EQ(renewed.GetPrm()->GetLength(), 0);
    cleared = renewed;
    EXPECT_NE(cleared.GetPrm(), nullptr) << "a copy of a new block gives a record without one a block";
}

TEST(QuarnPrmExpTest, ExpressionEventErrorKindStartsAtZero)
{
    CQuarnExpErrSink exp;
    EXPECT_EQ(exp.GetErrKind(), 0);
    exp.SetErrKind(3);
    EXPECT_EQ(exp.GetErrKind(), 3);
    exp.DispErrMsg("t", "m", "f", "d"); // ends here
}

} // namespace
