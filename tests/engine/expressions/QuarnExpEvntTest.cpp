#include "engine/expressions/ExpDur.h"
#include "engine/expressions/QuarnExpEvnt.h"
#include "engine/expressions/QuarnExpWrkEvntList.h"
#include "engine/expressions/QuarnPasnData.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

using namespace exp_test;

namespace {

// A class the registry does not hold.
class StrayExp : public CQuarnExpEvnt {
public:
    using CQuarnExpEvnt::CQuarnExpEvnt;
    const char* ClassName() const override { return "CQuarnExpStray"; }
};

const char* const kTwoNotes = "w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n";

} // namespace

TEST(QuarnExpEvnt, AnExpressionOutsideATreeReachesNothing)
{
    CQuarnExpDurRel e(nullptr, 4);
    POSITION trk = reinterpret_cast<POSITION>(1), blk = reinterpret_cast<POSITION>(2), evnt = nullptr;
    e.GetPos(&trk, &blk, &evnt);
    EXPECT_EQ(trk, reinterpret_cast<POSITION>(1));
    EXPECT_EQ(blk, reinterpret_cast<POSITION>(2));
    EXPECT_EQ(e.GetWrk(), nullptr);
    EXPECT_EQ(e.GetMidWrk(), nullptr);
    CQuarnWrkBlk* out = reinterpret_cast<CQuarnWrkBlk*>(8);
    EXPECT_EQ(e.GetMidWrkBlk(0, &out), 1) << "the out-parameter form answers 1 whatever it finds";
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(e.ReLinkWrkBlk(nullptr), 1);
}

TEST(QuarnExpEvnt, CopyAssignmentTakesTypeTgNeedAndRecordOnly)
{
    ExpWork w(kTwoNotes);
    CQuarnPasnData rec(&w.pasn);
    CQuarnExpDurRel src(w.blk, 9, nullptr, 50);
    src.SetEvntType(2);
    src.SetTgNeed(2);
    src.SetPasnData(&rec);
    src.SetErrKind(1);
    src.SetError(7);
    CQuarnExpDurRel copy(nullptr, 7);
    copy = src;
    EXPECT_EQ(copy.GetEvntNo(), 7u);
    EXPECT_EQ(copy.GetOwner(), nullptr);
    EXPECT_EQ(copy.GetErrKind(), 0);
    EXPECT_EQ(copy.GetError(), 0);
    EXPECT_EQ(copy.GetEvntType(), 2);
    EXPECT_EQ(copy.GetTgNeed(), 2);
    EXPECT_EQ(copy.GetPasnData(), &rec);
    EXPECT_EQ(copy.GetMag(), 50);
}

TEST(QuarnExpEvnt, MidWorkBlocksComeFromThePartAssignmentRecord)
{
    ExpWork w(kTwoNotes);
    auto* e = w.Add<CQuarnExpDurRel>(w.List({1}), WORD{80});
    EXPECT_EQ(e->GetWrk(), &w.eng.wrk);
    w.exp.PasnExp(&w.pasn);
    ASSERT_NE(e->GetPasnData(), nullptr);
    EXPECT_EQ(e->GetMidWrkBlk(0), w.PartBlk());
    EXPECT_EQ(e->GetMidWrkBlk(5), nullptr) << "past the record's array";
    EXPECT_EQ(e->GetMidWrk(), &w.eng.wrk);

    // A layer block: a new track and block in the work, entered as mid block 1.
    const int tracks = w.eng.wrk.GetCount();
    CQuarnWrkBlk* layer = e->NewMidWrkBlk(1, 0, w.PartBlk());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(w.eng.wrk.GetCount(), tracks + 1);
    EXPECT_EQ(e->GetMidWrkBlk(1), layer);
    // A common layer block is shared through the part assignment's record.
    CQuarnWrkBlk* common = e->NewMidCommonWrkBlk(0, 0, w.PartBlk());
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(e->GetMidCommonWrkBlk(0), common);
    ASSERT_NE(w.pasn.common->GetEntry(0), nullptr);
    EXPECT_EQ(*w.pasn.common->GetEntry(0), std::vector<CQuarnWrkBlk*>{w.PartBlk()});
    EXPECT_EQ(e->NewMidWrkBlk(2, 0, nullptr), nullptr);
}

TEST(QuarnExpEvnt, RelinkingTheOwnBlockFollowsTheSongTrackNumber)
{
    ExpWork w(kTwoNotes);
    auto* e = w.Add<CQuarnExpDurRel>(w.List({1}), WORD{80});
    w.exp.PasnExp(&w.pasn);
    CQuarnPasnData* rec = e->GetPasnData();

    EXPECT_EQ(e->ReLinkWrkBlk(&w.eng.wrk), 0);
    EXPECT_EQ(rec->Get(0), w.PartBlk()) << "its own work: nothing to do";

    CQuarnWrk other;
    CQuarnWrkTrk* trk = other.NewTrk(0);
    trk->SetOrigTrkNo(5);
    trk->NewBlk();
    EXPECT_EQ(e->ReLinkWrkBlk(&other), 1) << "no track whose song number is 1";
    EXPECT_EQ(rec->Get(0), w.PartBlk());

    trk->SetOrigTrkNo(1);
    EXPECT_EQ(e->ReLinkWrkBlk(&other), 0);
    EXPECT_EQ(rec->Get(0), trk->Get(0));
}

TEST(QuarnExpEvnt, TextLineNeedsTheRegistryToKnowTheClass)
{
    ExpWork w(kTwoNotes);
    auto* e = w.Add<CQuarnExpDurBp>(w.List({1, 2}), DWORD{240}, WORD{84});
    CExStringList lines;
    EXPECT_EQ(e->GetStrList(lines), 0);
    EXPECT_EQ(lines, CExStringList{"e0:CQuarnExpDurBp( 2{:w1,:w2}, 240, 84 )"});

    CQuarnErr::Clear();
    StrayExp stray(w.blk, 3);
    lines.clear();
    EXPECT_EQ(stray.GetStrList(lines), 1);
    EXPECT_TRUE(lines.empty());
    BYTE kind = 0;
    CExString content, cls, func, detail;
    CQuarnErr::Get(&kind, &content, &cls, &func, &detail);
    EXPECT_EQ(kind, CQuarnErrMsg::kError);
    EXPECT_EQ(detail, "ｸﾗｽ名 = CQuarnExpStray");

    // The text line posted as an event line.
    e->SetErrMsgList();
    CQuarnErr::Get(&kind, &content, &cls, &func, &detail);
    EXPECT_EQ(kind, CQuarnErrMsg::kEvntLine);
    EXPECT_EQ(content, "e0:CQuarnExpDurBp( 2{:w1,:w2}, 240, 84 )");
    CQuarnErr::Delete();
}

namespace {

// An expression carrying a payload of its own, filled with its tag.
template <std::size_t N>
class PayloadExp : public CQuarnExpEvnt {
public:
    explicit PayloadExp(unsigned char tag) : CQuarnExpEvnt(nullptr, tag), m_tag(tag) { std::fill(m_bytes, m_bytes + N, tag); }
    const char* ClassName() const override { return "CQuarnExpPayload"; }
    bool Intact() const
    {
        return GetEvntNo() == m_tag && std::all_of(m_bytes, m_bytes + N, [this](unsigned char b) { return b == m_tag; });
    }

private:
    unsigned char m_tag;
    unsigned char m_bytes[N];
};

using Maker = std::unique_ptr<CQuarnExpEvnt> (*)(unsigned char);
using Checker = bool (*)(const CQuarnExpEvnt&);

template <std::size_t N>
constexpr std::pair<Maker, Checker> Kind()
{
    return {[](unsigned char tag) -> std::unique_ptr<CQuarnExpEvnt> { return std::make_unique<PayloadExp<N>>(tag); },
            [](const CQuarnExpEvnt& e) { return static_cast<const PayloadExp<N>&>(e).Intact(); }};
}

template <std::size_t From, std::size_t... I>
void AddKinds(std::vector<std::pair<Maker, Checker>>& kinds, std::index_sequence<I...>)
{
    (kinds.push_back(Kind<From + I>()), ...);
}

} // namespace

// Expressions of every size, the smallest to ones past the largest pooled,
// made side by side, some let go and others made in their place: each keeps
// its own bytes whole (memory handed to two of them at once would mix them).
TEST(QuarnExpEvnt, ExpressionsOfEverySizeKeepTheirOwnMemory)
{
    // Sixteen sizes in a row, from the smallest and around the largest
    // pooled, reach every place an object can end within its slot.
    std::vector<std::pair<Maker, Checker>> kinds;
    AddKinds<1>(kinds, std::make_index_sequence<16>());
    AddKinds<960>(kinds, std::make_index_sequence<16>());
    AddKinds<1000>(kinds, std::make_index_sequence<16>());
    kinds.push_back(Kind<4000>());
    struct Made {
        std::unique_ptr<CQuarnExpEvnt> exp;
        Checker intact;
    };
    std::vector<Made> made;
    unsigned char tag = 1;
    const auto make = [&](int rounds) {
        for (int r = 0; r < rounds; ++r)
            for (const auto& [maker, checker] : kinds) {
                made.push_back({maker(tag), checker});
                tag = static_cast<unsigned char>(tag % 250 + 1);
            }
    };
    const auto allIntact = [&] {
        return std::all_of(made.begin(), made.end(), [](const Made& m) { return !m.exp || m.intact(*m.exp); });
    };
    make(40);
    ASSERT_TRUE(allIntact());
    for (size_t i = 0; i < made.size(); i += 3)
        made[i].exp.reset();
    make(20);
    EXPECT_TRUE(allIntact());
    std::reverse(made.begin(), made.end());
    made.resize(made.size() / 2);
    make(10);
    EXPECT_TRUE(allIntact());
}

TEST(QuarnExpEvnt, AnEventListHandedOverIsTakenWholeAndALentOneIsCopied)
{
    ExpWork w(kTwoNotes);
    auto nos = [](const CQuarnExpWrkEvntList& list) { return EvntNos(&list); };
    // Taken: its empty entries are dropped as a copy drops them, and the
    // list handed over is left empty.
    CQuarnWrkEvntList handed = w.List({2, 9, 1});
    CQuarnExpWrkEvntList taken;
    taken.Copy(CQuarnExpEvntsIn::Take(&handed));
    EXPECT_TRUE(handed.IsEmpty());
    EXPECT_EQ(nos(taken), (std::vector<DWORD>{2, 1}));
    // Lent: the lender keeps its list.
    CQuarnWrkEvntList lent = w.List({1, 9});
    CQuarnExpWrkEvntList copied;
    copied.Copy(CQuarnExpEvntsIn(&lent));
    EXPECT_EQ(lent.GetCount(), 2);
    // A list that holds events already takes nothing over: it copies.
    CQuarnWrkEvntList more = w.List({2});
    copied.Copy(CQuarnExpEvntsIn::Take(&more));
    EXPECT_EQ(more.GetCount(), 1);
    EXPECT_EQ(nos(copied), (std::vector<DWORD>{1, 2}));
    // Both follow a deleted event.
    ASSERT_EQ(CQuarnWrkUtil::DelEvnt(w.Evnt(2)), 0);
    EXPECT_EQ(nos(taken), (std::vector<DWORD>{0, 1}));
    EXPECT_EQ(nos(copied), (std::vector<DWORD>{1, 0}));
}
