#include "engine/control/QuarnTransMgr.h"
#include "engine/rules/RulFixture.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The events of the part's block as "kind@time" in list order: N note,
// P program, V bank select and program in one event, B bend, C<n>
// controller n.
std::string Order(const CQuarnWrk& wrk)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : *wrk.Get(1)->Get(0)->GetEvntList()) {
        switch (e->GetStatus() & 0xF0) {
        case 0x90: s += "N"; break;
        case 0xC0: s += "P"; break;
        case 0x30: s += "V"; break;
        case 0xE0: s += "B"; break;
        case 0xB0: s += "C" + std::to_string(e->GetPost1()); break;
        default: s += "?";
        }
        s += "@" + std::to_string(e->GetTime()) + " ";
    }
    return s;
}

// The part's block from "kind@time" items in list order (the kinds of
// Order; C takes its controller number).
void Fill(rules_test::Engine& eng, const std::string& items)
{
    CQuarnWrkBlk* blk = eng.wrk.Get(1)->Get(0);
    size_t at = 0;
    while (at < items.size()) {
        const size_t space = items.find(' ', at);
        const std::string item = items.substr(at, space - at);
        at = space == std::string::npos ? items.size() : space + 1;
        const size_t sign = item.find('@');
        std::unique_ptr<CQuarnWrkEvnt> e;
        ASSERT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&eng.wrk, blk, &e), 0);
        const char kind = item[0];
        e->SetStatus(kind == 'N' ? 0x90 : kind == 'P' ? 0xC0 : kind == 'V' ? 0x30 : kind == 'B' ? 0xE0 : 0xB0);
        if (kind == 'C')
            e->SetPost1(static_cast<BYTE>(std::stoi(item.substr(1, sign - 1))));
        else if (kind == 'N')
            e->SetGateTime(10);
        e->SetTime(std::stoll(item.substr(sign + 1)), 1);
        blk->AddTail(std::move(e), 1);
    }
}

constexpr LONGLONG kUnknown = 0x7FFFFFFFFFFFFFFF;

// The part's block made of the items, as it stands after the tidying, the
// part's first note as the song had it given unless unknown.
std::string Tidied(const std::string& items, LONGLONG firstNoteOn = kUnknown)
{
    rules_test::Engine eng;
    EXPECT_EQ(eng.LoadWork(rules_test::Work("")), 0);
    Fill(eng, items);
    CQuarnTransMgr mgr(&eng.wrk, nullptr, nullptr);
    if (firstNoteOn != kUnknown)
        mgr.SetFirstNoteOnTime(firstNoteOn);
    EXPECT_EQ(mgr.EditToWrk(), 0);
    return Order(eng.wrk);
}

TEST(TransMgr, EventsAtANotesTickComeInAPlayableOrder)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"a bend at a note's tick moves five ticks earlier and replaces the bends before it",
         "B@100 B@106 B@109 N@110 B@110", "B@100 B@105 N@110 "},
        {"the bend at the window's start goes too", "B@105 N@110 B@110", "B@105 N@110 "},
        {"at tick 3 it moves to 0", "N@3 B@3", "B@0 N@3 "},
        {"at tick 2 it moves to 0 too", "N@2 B@2", "B@0 N@2 "},
        {"at tick 1 it stays", "N@1 B@1", "N@1 B@1 "},
        {"a controller replaces only its own number", "C7@106 C10@107 N@110 C7@110", "C7@105 C10@107 N@110 "},
        {"a bend away from any note stays", "N@100 B@101", "N@100 B@101 "},
        {"of several bends and controllers at the tick the last of each kind stays, in their order",
         "C7@107 B@108 N@110 B@110 C7@110 C10@110 B@110 C7@110", "C10@105 B@105 C7@105 N@110 "},
        {"the moved events go after those already at the window's start", "C10@105 N@110 B@110",
         "C10@105 B@105 N@110 "},
        {"a program change after a note of its tick goes before it", "N@480 N@480 P@480", "P@480 N@480 N@480 "},
        {"a bank select after the program change of its tick goes before it", "P@0 C32@0 C0@0 N@480",
         "C32@0 C0@0 P@0 N@480 "},
        {"RPN numbers after the data entry of their tick go before it", "C6@0 C101@0 C100@0 N@480",
         "C101@0 C100@0 C6@0 N@480 "},
        {"NRPN numbers likewise", "C38@0 C99@0 C98@0 N@480", "C99@0 C98@0 C38@0 N@480 "},
        {"a bend between a note and a later program change keeps them apart at tick 1", "P@0 N@1 B@1 P@1",
         "P@0 N@1 B@1 P@1 "},
        {"at tick 10 the bend moves first, and the program change goes before the note", "N@10 B@10 P@10",
         "B@5 P@10 N@10 "},
        {"events of another time are not moved across", "P@0 C0@1 N@480", "P@0 C0@1 N@480 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tidied(c.before), c.after);
    }
}

// A rule may move a part's first note before the voice the song set at the
// note's tick (or a string's copy of it): the voice goes back in front.
TEST(TransMgr, APartsFirstNoteSoundsWithItsVoice)
{
    struct Case {
        const char* name;
        LONGLONG firstNoteOn; // the part's first note as the song had it
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"the program change and the bank selects after the first note go in front of it, the bank a few ticks "
         "earlier",
         kUnknown, "C0@90 N@100 C32@110 P@120 N@200", "C0@90 C32@95 P@100 N@100 N@200 "},
        {"a layer's voice event likewise", kUnknown, "N@100 V@103 N@200", "V@100 N@100 N@200 "},
        {"only the first voice moves, and a bank select after it stays", kUnknown, "N@100 P@120 C0@130 P@300",
         "P@100 N@100 C0@130 P@300 "},
        {"a voice before the first note stays, and so do later changes", kUnknown, "C0@40 P@50 N@100 P@300 N@400",
         "C0@40 P@50 N@100 P@300 N@400 "},
        {"a voice at the first note as the song had it, which a rule moved earlier", 100, "N@90 P@100 N@300",
         "P@90 N@90 N@300 "},
        {"a program change later than the song's first note is the song's own", 100, "N@100 P@480 N@500",
         "N@100 P@480 N@500 "},
        {"a block without a voice", kUnknown, "N@100 C0@120", "N@100 C0@120 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tidied(c.before, c.firstNoteOn), c.after);
    }
}

TEST(TransMgr, OutputPositionsAreDroppedOneAtATime)
{
    CQuarnTransMgr mgr(nullptr, nullptr, nullptr);
    int a = 0, b = 0, c = 0;
    const auto pos = [](int& x) { return reinterpret_cast<POSITION>(&x); };
    mgr.GetOutPosList()->AddTail(std::make_unique<CQuarnPos>(pos(a), pos(b), nullptr));
    mgr.GetOutPosList()->AddTail(std::make_unique<CQuarnPos>(pos(a), pos(c), nullptr));
    mgr.GetOutPosList()->AddTail(std::make_unique<CQuarnPos>(pos(a), pos(b), nullptr));
    EXPECT_EQ(mgr.DelOutPos(pos(a), nullptr), 1);
    EXPECT_EQ(mgr.DelOutPos(pos(a), pos(b)), 0);
    EXPECT_EQ(mgr.GetOutPosList()->GetCount(), 2);
    EXPECT_EQ(mgr.GetOutPosList()->GetHead()->GetBlk(), pos(c));
    EXPECT_EQ(mgr.ConvToCEditorRep(nullptr, nullptr, nullptr), 1) << "nothing to write without work and host";
}

} // namespace
