/*
 * Checks that expressions built from files and arrays survive copying and are written out with
 * their parameters in argument order. Each table entry pairs a function that builds one expression
 * with the texts expected from it; the test writes the expression, copies it by class name and
 * writes the copy, so a parameter lost or swapped on the way changes a text. A second test copies
 * an expression with two event lists for a work that lacks one of the events, and follows both
 * lists into that work.
 */
#include "engine/expressions/ExpArrayTrill.h"
#include "engine/expressions/ExpArrayTurn.h"
#include "engine/expressions/ExpFileSmfContCc.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpFileSmfNoteTrill.h"
#include "engine/expressions/ExpFileSmfNoteTrml.h"
#include "engine/registry/QuarnExpUtil.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace exp_test;

namespace {

// Collects the parameter texts in a standard vector that can be compared with a table entry. A
// failed write is reported with the class name, and the comparison then runs on whatever the list
// holds.
std::vector<std::string> Texts(const CQuarnExpEvnt* e)
{
    CExStringList list;
    EXPECT_EQ(CQuarnExpUtil::GetEvntParam(e, &list), 0) << e->ClassName();
    return {list.begin(), list.end()};
}

} // namespace

TEST(QuarnExpUtilFileParam, CopiesKeepEveryParameterAndWriteItInArgumentOrder)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n");
    // The lambdas below capture these lists and the positions by reference, so they must stay
    // alive until the loop has called the last one.
    const CQuarnWrkEvntList one = w.List({1}), two = w.List({1, 2}), second = w.List({2});
    const CQuarnMeas start(2, 1, 0), end(3, 2, 120);
    using Made = std::function<CQuarnExpEvnt*()>;
    // Holding a function instead of a finished expression delays the construction to the loop,
    // where each expression is made just before it is checked.
    struct Case {
        Made make;
        std::vector<std::string> texts;
    };
    // An event list is written as its count and the event names, such as 2{:w1,:w2}; file names
    // come back in quotes and positions as measure/beat/tick. The explicit BYTE, WORD and LONG
    // values pick the constructor's argument types.
    const Case cases[] = {
        {[&] { return w.Add<CQuarnExpFileSmfContCc>(one, "GlisDn.mid", BYTE{9}, &start, &end, BYTE{11}, WORD{50}); },
         {"1{:w1}", "\"GlisDn.mid\"", "9", "2/1/0", "3/2/120", "11", "50"}},
        {[&] {
             // The same class takes a width in place of an end position: here the fifth text is
             // the plain 960, where the entry before has 3/2/120.
             return w.Add<CQuarnExpFileSmfContCc>(one, "GlisDn.mid", BYTE{0}, &start, DWORD{960}, BYTE{7}, WORD{100});
         },
         {"1{:w1}", "\"GlisDn.mid\"", "0", "2/1/0", "960", "7", "100"}},
        {[&] {
             // This class takes its range as signed times, so a start before the note, -120, has
             // to keep its sign.
             return w.Add<CQuarnExpFileSmfContCc2>(two, "a.mid", BYTE{40}, LONG{-120}, LONG{240}, BYTE{11}, WORD{80});
         },
         {"2{:w1,:w2}", "\"a.mid\"", "40", "-120", "240", "11", "80"}},
        {[&] {
             return w.Add<CQuarnExpFileSmfContCc3>(one, "a.mid", BYTE{40}, LONG{0}, LONG{240}, BYTE{11}, WORD{80},
                                                   WORD{30});
         },
         {"1{:w1}", "\"a.mid\"", "40", "0", "240", "11", "80", "30"}},
        {[&] { return w.Add<CQuarnExpFileSmfContPb>(one, "Sdn5nt.mid", BYTE{4}, &start, &end, WORD{70}); },
         {"1{:w1}", "\"Sdn5nt.mid\"", "4", "2/1/0", "3/2/120", "70"}},
        {[&] { return w.Add<CQuarnExpFileSmfContPb2>(one, "b.mid", BYTE{8}, LONG{-5}, LONG{5}, WORD{90}); },
         {"1{:w1}", "\"b.mid\"", "8", "-5", "5", "90"}},
        {[&] { return w.Add<CQuarnExpFileSmfContPb3>(one, "b.mid", BYTE{8}, LONG{0}, LONG{5}, WORD{90}, WORD{10}); },
         {"1{:w1}", "\"b.mid\"", "8", "0", "5", "90", "10"}},
        {[&] {
             return w.Add<CQuarnExpFileSmfContPb4>(one, "b.mid", BYTE{22}, LONG{0}, LONG{480}, WORD{90}, WORD{50},
                                                   WORD{10});
         },
         {"1{:w1}", "\"b.mid\"", "22", "0", "480", "90", "50", "10"}},
        {[&] {
             return w.Add<CQuarnExpFileSmfContPbEg>(one, "b.mid", BYTE{22}, LONG{0}, LONG{480}, WORD{90}, DWORD{60},
                                                    DWORD{120}, WORD{50}, WORD{10});
         },
         {"1{:w1}", "\"b.mid\"", "22", "0", "480", "90", "60", "120", "50", "10"}},
        {[&] {
             return w.Add<CQuarnExpFileSmfContPbEg2>(one, "vib3-g02.mid", BYTE{22}, LONG{0}, LONG{480}, WORD{90},
                                                     DWORD{60}, DWORD{120}, WORD{50}, WORD{20}, WORD{10});
         },
         {"1{:w1}", "\"vib3-g02.mid\"", "22", "0", "480", "90", "60", "120", "50", "20", "10"}},
        {[&] {
             // The longest entry, with 13 texts: the list, three file names and nine numbers.
             // Distinct file names show whether two of them were exchanged.
             return w.Add<CQuarnExpFileSmfNoteTril2>(one, "f.mid", "m.mid", "e.mid", DWORD{480}, DWORD{60},
                                                     DWORD{120}, BYTE{1}, BYTE{2}, BYTE{3}, Sc(-1), Sc(1), Sc(-2));
         },
         {"1{:w1}", "\"f.mid\"", "\"m.mid\"", "\"e.mid\"", "480", "60", "120", "1", "2", "3", "-1", "1", "-2"}},
        {[&] {
             return w.Add<CQuarnExpFileSmfNoteTril3>(one, "f.mid", "m.mid", "e.mid", DWORD{480}, DWORD{60},
                                                     DWORD{120}, Sc(2), Sc(0), Sc(-1));
         },
         {"1{:w1}", "\"f.mid\"", "\"m.mid\"", "\"e.mid\"", "480", "60", "120", "2", "0", "-1"}},
        {[&] { return w.Add<CQuarnExpFileSmfNoteTurn>(one, "t.mid", DWORD{240}, BYTE{5}, Sc(1), Sc(2), Sc(3)); },
         {"1{:w1}", "\"t.mid\"", "240", "5", "1", "2", "3"}},
        {[&] { return w.Add<CQuarnExpFileSmfNoteTurn2>(one, "t.mid", DWORD{240}, Sc(-2), Sc(2), Sc(-1)); },
         {"1{:w1}", "\"t.mid\"", "240", "-2", "2", "-1"}},
        {[&] { return w.Add<CQuarnExpFileSmfNoteMord2>(one, "m.mid", DWORD{120}, Sc(1), Sc(0), Sc(-1)); },
         {"1{:w1}", "\"m.mid\"", "120", "1", "0", "-1"}},
        {[&] { return w.Add<CQuarnExpFileSmfNoteTrml1>(one, "r.mid", DWORD{480}, BYTE{8}, BYTE{10}, BYTE{20}); },
         {"1{:w1}", "\"r.mid\"", "480", "8", "10", "20"}},
        {[&] {
             // The second event list is passed by address but written directly after the first,
             // ahead of the file name. Different events in the two lists tell them apart.
             return w.Add<CQuarnExpFileSmfNoteTrml2>(one, &second, "r.mid", DWORD{480}, BYTE{8}, BYTE{10}, BYTE{20},
                                                     Sc(10), Sc(-5));
         },
         {"1{:w1}", "1{:w2}", "\"r.mid\"", "480", "8", "10", "20", "10", "-5"}},
        {[&] { return w.Add<CQuarnExpFileSmfNoteGlis1>(two, "GlisDn.mid", DWORD{120}); },
         {"2{:w1,:w2}", "\"GlisDn.mid\"", "120"}},
        {[&] { return w.Add<CQuarnExpFileSmfNoteArpg>(two, "Arp.mid", DWORD{480}); },
         {"2{:w1,:w2}", "\"Arp.mid\"", "480"}},
        {[&] { return w.AddNoList<CQuarnExpFileSmfFree>("free.mid", &end); }, {"\"free.mid\"", "3/2/120"}},
        {[&] {
             return w.Add<CQuarnExpArrayTrill1>(one, DWORD{60}, Sc(-2), Sc(1), BYTE{2}, DWORD{80}, BYTE{14},
                                                DWORD{100});
         },
         {"1{:w1}", "60", "-2", "1", "2", "80", "14", "100"}},
        {[&] {
             return w.Add<CQuarnExpArrayTrill2>(one, DWORD{60}, Sc(1), Sc(0), Sc(-1), BYTE{3}, DWORD{80}, BYTE{10},
                                                DWORD{100});
         },
         {"1{:w1}", "60", "1", "0", "-1", "3", "80", "10", "100"}},
        {[&] { return w.Add<CQuarnExpArrayTurn2>(one, BYTE{1}, Sc(2), Sc(-1)); }, {"1{:w1}", "1", "2", "-1"}},
        {[&] { return w.Add<CQuarnExpArrayTurn6>(one, BYTE{0}, Sc(1), Sc(2), Sc(-2)); },
         {"1{:w1}", "0", "1", "2", "-2"}},
    };
    for (const Case& c : cases) {
        // The block owns the expression made here; the loop only borrows it.
        const CQuarnExpEvnt* src = c.make();
        SCOPED_TRACE(src->ClassName());
        EXPECT_EQ(Texts(src), c.texts);
        std::unique_ptr<CQuarnExpEvnt> copy;
        // With no work given, the copy refers to the source's own events, so its event texts must
        // match too. The number 99 differs from the source's and does not appear among the
        // parameter texts.
        ASSERT_EQ(CQuarnExpUtil::CopyEvnt(src, &copy, w.blk, 99, nullptr), 0);
        // Names are compared as strings because the copy is chosen by class name; a wrong table
        // row would show here before the texts are compared.
        EXPECT_STREQ(copy->ClassName(), src->ClassName());
        EXPECT_EQ(copy->GetEvntType(), src->GetEvntType());
        EXPECT_EQ(Texts(copy.get()), c.texts);
    }
}

TEST(QuarnExpUtilFileParam, BothListsOfATwoGroupTremoloFollowTheWork)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\nw3:1/3/0, Note, 64, 480\n");
    // Event 3 stands in both lists while 1 and 2 stand in one each, so removing it has to shorten
    // both, leaving {1} and {2}.
    const CQuarnWrkEvntList lower = w.List({1, 3}), upper = w.List({2, 3});
    auto* src = w.Add<CQuarnExpFileSmfNoteTrml2>(lower, &upper, "r.mid", DWORD{480}, BYTE{2}, BYTE{0}, BYTE{0}, Sc(0),
                                                 Sc(0));
    // A work without event 3: both lists lose it and keep their order.
    CQuarnWrk other;
    other.CopyForCore(w.eng.wrk);
    // Deleted after the copy was taken, so the source work keeps its event 3 and only the lookup
    // in the other work comes up empty.
    CQuarnWrkUtil::DelEvnt(other.GetEvntInEvntPosArray(3, 1));
    std::unique_ptr<CQuarnExpEvnt> copy;
    ASSERT_EQ(CQuarnExpUtil::CopyEvnt(src, &copy, w.blk, 5, &other), 0);
    // The copy is returned as its base type; the cast is checked because the second list exists
    // only in the derived class.
    auto* trml = dynamic_cast<CQuarnExpFileSmfNoteTrml2*>(copy.get());
    ASSERT_NE(trml, nullptr);
    ASSERT_EQ(trml->GetWrkEvntList()->GetCount(), 1);
    ASSERT_EQ(trml->GetWrkEvntList2()->GetCount(), 1);
    // The pointers are compared, not just the numbers: an entry left on the source's event 1 would
    // have the right number but belong to the wrong work.
    EXPECT_EQ(trml->GetWrkEvntList()->GetHead(), other.GetEvntInEvntPosArray(1, 1));
    EXPECT_EQ(trml->GetWrkEvntList2()->GetHead(), other.GetEvntInEvntPosArray(2, 1));
}
