#include "engine/work/QuarnPrmExp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QuarnPrmExpTest, AssignmentCopiesDataButNotExpressionObjects)
{
    CQuarnPrmExp src;
    src.GetPrm() = {1, 2, 3};
    src.GetExpStrList() = {"#exp a", "#exp b"};
    src.GetDatExpEvntList().AddTail(std::make_unique<CQuarnDatExpEvnt>(std::vector<BYTE>{9, 8}));
    src.GetExpEvntList().AddTail(std::make_unique<CQuarnExpErrSink>());

    CQuarnPrmExp dst;
    dst.GetExpEvntList().AddTail(std::make_unique<CQuarnExpErrSink>());
    dst.GetDatExpEvntList().AddTail(std::make_unique<CQuarnDatExpEvnt>(std::vector<BYTE>{7}));
    dst = src;

    EXPECT_EQ(dst.GetPrm(), (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(dst.GetExpStrList(), (CExStringList{"#exp a", "#exp b"}));
    EXPECT_EQ(dst.GetExpEvntList().GetCount(), 0);
    ASSERT_EQ(dst.GetDatExpEvntList().GetCount(), 1);
    // New records, not shared ones.
    EXPECT_NE(dst.GetDatExpEvntList().GetHead(), src.GetDatExpEvntList().GetHead());
    EXPECT_EQ(dst.GetDatExpEvntList().GetHead()->GetBytes(), (std::vector<BYTE>{9, 8}));

    CQuarnPrmExp copy(src);
    EXPECT_EQ(copy.GetExpStrList().size(), 2u);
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
