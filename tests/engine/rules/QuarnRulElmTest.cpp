#include "engine/rules/QuarnRulElm.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CQuarnRulElm> Num(double v)
{
    auto e = std::make_unique<CQuarnRulElm>();
    e->SetData(v);
    return e;
}

} // namespace

TEST(QuarnRulElm, StartsEmpty)
{
    CQuarnRulElm e;
    EXPECT_EQ(e.GetRulData(), nullptr);
    EXPECT_EQ(e.GetDataType(), 0);
    EXPECT_EQ(e.GetSign(), 0);
    EXPECT_EQ(e.GetPlus(), 1);
    EXPECT_EQ(e.GetData(), 0.0);
    EXPECT_TRUE(e.GetStrData().empty());
    EXPECT_EQ(e.GetRulElmList(), nullptr);
}

TEST(QuarnRulElm, CopiesNestedGroupsDeeply)
{
    auto inner = std::make_unique<CQuarnRulElmList>();
    inner->push_back(Num(4));
    auto outer = std::make_unique<CQuarnRulElmList>();
    outer->push_back(std::make_unique<CQuarnRulElm>());
    (*outer)[0]->SetRulElmList(std::move(inner));
    CQuarnRulElm src;
    src.SetRulElmList(std::move(outer));
    src.SetPlus(0);
    src.SetStrData("x");

    auto copy = std::make_unique<CQuarnRulElm>(src);
    ASSERT_NE(copy->GetRulElmList(), src.GetRulElmList());
    const CQuarnRulElm* copiedGroup = (*copy->GetRulElmList())[0].get();
    ASSERT_NE(copiedGroup->GetRulElmList(), (*src.GetRulElmList())[0]->GetRulElmList());
    EXPECT_EQ((*copiedGroup->GetRulElmList())[0]->GetData(), 4.0);
    EXPECT_EQ(copy->GetPlus(), 0);
    EXPECT_EQ(copy->GetStrData(), "x");
    copy.reset();
    EXPECT_EQ((*(*src.GetRulElmList())[0]->GetRulElmList())[0]->GetData(), 4.0);

    // A source without a group leaves the target's group in place.
    CQuarnRulElm target;
    target.NewRulElmList();
    target.EditRulElmList()->push_back(Num(1));
    target = *Num(9);
    ASSERT_NE(target.GetRulElmList(), nullptr);
    EXPECT_EQ(target.GetRulElmList()->size(), 1u);
    EXPECT_EQ(target.GetData(), 9.0);
}
