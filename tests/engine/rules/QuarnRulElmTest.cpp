#include "engine/rules/QuarnRulElm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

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

// Elements made one after another lie side by side in their pool; a class
// made from the element that is larger than a slot takes memory of its own,
// so filling its own part leaves the elements around it as they were.
TEST(QuarnRulElm, ALargerDerivedElementKeepsOutOfItsNeighbours)
{
    struct Wide : CQuarnRulElm {
        unsigned char extra[3 * sizeof(CQuarnRulElm)];
    };
    CQuarnRulElmList list;
    for (int i = 0; i < 8; ++i) {
        if (i == 3) {
            auto w = std::make_unique<Wide>();
            std::fill(std::begin(w->extra), std::end(w->extra), static_cast<unsigned char>(0xA5));
            w->SetData(-1.0);
            list.push_back(std::move(w));
        } else {
            list.push_back(Num(i));
        }
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list[static_cast<size_t>(i)]->GetData(), i == 3 ? -1.0 : i) << i;
    const auto* w = static_cast<const Wide*>(list[3].get());
    EXPECT_TRUE(std::all_of(std::begin(w->extra), std::end(w->extra), [](unsigned char c) { return c == 0xA5; }));
    // Freed through the element's destructor, each goes back where it came from.
    list.erase(list.begin() + 3);
    list.push_back(Num(42));
    EXPECT_EQ(list.back()->GetData(), 42.0);
}
