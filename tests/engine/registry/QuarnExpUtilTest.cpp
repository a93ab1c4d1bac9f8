/*
 * Tests the class table that looks up expressions by name: signatures, copies of single
 * expressions and whole trees, parameter texts and the splitting of file names. Signatures are
 * compared with a written list in table order. Copies are made with or without a target work; with
 * one, the event lists must lead into that work, whose events are looked up by number. Failures
 * are read from the engine's shared message list, so tests that look at it clear it first and
 * delete it at the end.
 */
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpFileSmfNoteTrml.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnExpRegistry.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace exp_test;

namespace {

// Every class in the order the text reader compares them, with its argument
// kinds: N number, T text, V text variable, L event list, O array output.
const char* const kSignatures = "TempoAbs NTNN\n"
                                "TempoAbsRel NT\n"
                                "TempoRelFix NTN\n"
                                "TempoRelCrv NTTNNNN\n"
                                "TempoFermata NLNN\n"
                                "TempoBreath NLNN\n"
                                "InitPrmChange TTTT\n"
                                "InitPrmChange2 NNTTTT\n"
                                "InitPrmChange3 LNTTT\n"
                                "InitPrmChangeXg TTT\n"
                                "InitPrmChangeXg2 NNTTT\n"
                                "InitPrmChangeXg3 LNTT\n"
                                "InitXginit T\n"
                                "InitXginit2 NNT\n"
                                "InitPro TNNN\n"
                                "InitPro2 NNTNNN\n"
                                "InitPro3 LNNNN\n"
                                "InitPbRange NTN\n"
                                "InitPbRange2 NNNTN\n"
                                "InitPbRange3 LNN\n"
                                "StresVeloNoteAbs LN\n"
                                "StresVeloNoteRel LN\n"
                                "StresVeloTimeAbs NTN\n"
                                "StresVeloTimeRel NTN\n"
                                "StresVeloTimeRelCrv NLTTNNN\n"
                                "DurRel LN\n"
                                "DurRel2 LN\n"
                                "DurAbs LN\n"
                                "DurBp LNN\n"
                                "DurAll TTNN\n"
                                "KeySft LN\n"
                                "ArraySlurPb LN\n"
                                "ArraySlurDur LNN\n"
                                "ArrayTie LN\n"
                                "ArrayTurn1 LNNN\n"
                                "ArrayTurn2 LNNN\n"
                                "ArrayTurn3 LNNN\n"
                                "ArrayTurn4 LNNNN\n"
                                "ArrayTurn5 LNNNN\n"
                                "ArrayTurn6 LNNNN\n"
                                "ArrayTrill1 LNNNNNNN\n"
                                "ArrayTrill2 LNNNNNNNN\n"
                                "ArrayStop LNNN\n"
                                "ArrayUsrStop LTNTTNNN\n"
                                "StresContCcTimeAbs NTNN\n"
                                "StresContCcTimeRelFix NTNN\n"
                                "StresContCcTimeRelAreaFix NTTNNN\n"
                                "StresContCcTimeRelCrv NTTNNNNN\n"
                                "StresContCcNoteCrv LNNNNNNNN\n"
                                "StresContCcNoteCreAbs LNNNN\n"
                                "StresContCcNoteCreAbs2 LNNNNN\n"
                                "StresContCcNoteCreRel LNNNN\n"
                                "StresContCcNoteCreRel2 LNNNNN\n"
                                "PackNrpnNoteCreAbs LNNNNN\n"
                                "PackNrpnNoteCreRel LNNNNN\n"
                                "PackRpnNoteCreAbs LNNNNN\n"
                                "PackRpnNoteCreRel LNNNNN\n"
                                "PitchCrv NTTNNNN\n"
                                "PitchCrv2 LNNNNNNN\n"
                                "PitchSlide LNNNNNNN\n"
                                "PitchSlide2 LNNNNNNN\n"
                                "PitchGtrBend LNNNNNN\n"
                                "PitchGtrSlide LNNNNNN\n"
                                "TimeSft LN\n"
                                "TimeSwing LNNNNN\n"
                                "TimeWaltz LNNNNNNN\n"
                                "FileSmfContCc LTNVVNN\n"
                                "FileSmfContCc2 LTNNNNN\n"
                                "FileSmfContCc3 LTNNNNNN\n"
                                "FileSmfContPb LTNVVN\n"
                                "FileSmfContPb2 LTNNNN\n"
                                "FileSmfContPb3 LTNNNNN\n"
                                "FileSmfContPb4 LTNNNNNN\n"
                                "FileSmfContPbEg LTNNNNNNNN\n"
                                "FileSmfContPbEg2 LTNNNNNNNNN\n"
                                "FileSmfNoteTril2 LTTTNNNNNNNNN\n"
                                "FileSmfNoteTril3 LTTTNNNNNN\n"
                                "FileSmfNoteTurn LTNNNNN\n"
                                "FileSmfNoteTurn2 LTNNNN\n"
                                "FileSmfNoteMord2 LTNNNN\n"
                                "FileSmfNoteTrml1 LTNNNN\n"
                                "FileSmfNoteTrml2 LLTNNNNNN\n"
                                "FileSmfNoteGlis1 LTN\n"
                                "FileSmfNoteArpg LTN\n"
                                "FileSmfFree TT\n"
                                "LayerBow1 LNN\n"
                                "LayerBow2 LNNN\n"
                                "LayerNote1 LNNNNNNNNN\n"
                                "LayerNote2 LNNNNNNNNNO\n"
                                "CreNote LNNNNN\n"
                                "CreNote2 LNNNNNN\n"
                                "Del L\n"
                                "Debug_i LN\n"
                                "Debug_i2 LTN\n"
                                "Debug_d LN\n";

// Turns a kind letter into the mask the table must answer. T and V share the bit 0x20, and T has
// 0x02 besides, so the two are told apart by exact comparison and not by testing a bit.
int MaskOf(char kind)
{
    switch (kind) {
    case 'N': return 0x1015;
    case 'T': return 0x22;
    case 'V': return 0x20;
    case 'L': return 0x4280;
    case 'O': return 0x400;
    }
    // A letter that is not listed gives -1, so a slip in the signature text fails the comparison
    // and does not pass as some other kind.
    return -1;
}

// A class the registry does not hold.
class StrayExp : public CQuarnExpDurAbs {
public:
    using CQuarnExpDurAbs::CQuarnExpDurAbs;
    // The object is a complete CQuarnExpDurAbs apart from this name. Being refused all the same
    // shows that the lookup goes by the name and does not fall back on the base class.
    const char* ClassName() const override { return "CQuarnExpStray"; }
};

// The engine message list's last message as "content|detail".
std::string LastMessage()
{
    // The class and function fields are fetched because the call hands out all four, but they are
    // left out of the comparison.
    CExString content, cls, func, detail;
    CQuarnErr::Get(&content, &cls, &func, &detail);
    return content + "|" + detail;
}

std::vector<CQuarnWrkEvnt*> Entries(const CQuarnExpWrkEvntList* list)
{
    // A missing list gives an empty vector, as an empty list does; tests that care about the
    // difference check the pointer first. Null entries are kept.
    std::vector<CQuarnWrkEvnt*> out;
    if (list)
        for (CQuarnWrkEvnt* e : *list)
            out.push_back(e);
    return out;
}

std::vector<DWORD> Numbers(const CQuarnExpWrkEvntList* list)
{
    std::vector<DWORD> out;
    // An entry whose event is gone shows as 9999, a number no event here has, so its place in the
    // order stays visible.
    for (const CQuarnWrkEvnt* e : Entries(list))
        out.push_back(e ? e->GetEvntNo() : 9999);
    return out;
}

} // namespace

TEST(QuarnExpUtil, EveryClassAnswersItsSignatureInTheReadersOrder)
{
    // The stream splits at blanks and line ends, so each turn reads one name and its kinds, such
    // as "DurBp" and "LNN".
    std::istringstream in(kSignatures);
    std::string name, kinds;
    int rowCount = 0;
    const CQuarnExpClassRow* rows = CQuarnExpUtil::GetRows(&rowCount);
    int index = 0;
    while (in >> name >> kinds) {
        SCOPED_TRACE(name);
        const CExString cls = "CQuarnExp" + name;
        ASSERT_LT(index, rowCount);
        // The position is compared as well as the content: inserting or moving a row makes the
        // comparison fail from that row on.
        EXPECT_EQ(rows[index++].name, cls);
        int count = -1, masks[IQuarnExpRegistry::kMaskSlots] = {};
        // This goes through the registry object the rules use, while the call after the loop takes
        // the static function, so both ways to the table are covered.
        ASSERT_EQ(CQuarnExpUtil::Registry().GetArgmentInfo(cls, &count, masks), 0);
        // The debug records, and they alone, are named so to the rules.
        EXPECT_EQ(CQuarnExpUtil::Registry().IsDebug(cls), name.rfind("Debug_", 0) == 0);
        // Stops before the masks are compared, as the loop below indexes them by the number of
        // letters.
        ASSERT_EQ(count, static_cast<int>(kinds.size()));
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(masks[i], MaskOf(kinds[i])) << i;
    }
    // Catches rows at the end of the table that the written list does not have; the check inside
    // the loop covers the opposite case.
    EXPECT_EQ(index, rowCount);

    int count = 0, masks[13] = {};
    ASSERT_EQ(CQuarnExpUtil::GetArgmentInfo("CQuarnExpDurBp", &count, masks), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<int>(masks, masks + 3), (std::vector<int>{0x4280, 0x1015, 0x1015}));
}

TEST(QuarnExpUtil, NamesOutsideTheTableAndShortBuffersAreRefused)
{
    // Names of base classes, wrong capitals, a trailing blank and the empty name are all refused:
    // the match is exact and complete.
    for (const char* name : {"CQuarnExpDebug", "CQuarnExpEvnt", "CQuarnExpArray", "CQuarnExpDurrel", "cquarnexpdurrel",
                             "CQuarnExpDurRel ", ""}) {
        SCOPED_TRACE(name);
        // The starting values are markers. A refused name must leave both the count and the masks
        // as they were, so a caller may not take 0 arguments as the sign of an unknown class.
        int count = 77, masks[2] = {5, 6};
        EXPECT_EQ(CQuarnExpUtil::GetArgmentInfo(name, &count, masks), 1);
        EXPECT_EQ(count, 77);
        EXPECT_EQ(masks[0], 5);
    }
    int count = 77, masks[13] = {};
    // This class has 13 arguments, one list, three texts and nine numbers. Room for 12 is refused
    // before the count is written, while exactly 13 is enough.
    EXPECT_EQ(CQuarnExpUtil::GetArgmentInfo("CQuarnExpFileSmfNoteTril2", &count, masks, 12), 1);
    EXPECT_EQ(count, 77);
    EXPECT_EQ(CQuarnExpUtil::GetArgmentInfo("CQuarnExpFileSmfNoteTril2", &count, masks, 13), 0);
    EXPECT_EQ(count, 13);
}

TEST(QuarnExpUtil, CopiesByClassName)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n");
    auto* src = w.Add<CQuarnExpDurBp>(w.List({1, 2}), DWORD{240}, WORD{84});
    std::unique_ptr<CQuarnExpEvnt> out;
    // No source is not an error: the call succeeds and the output stays empty, so callers have to
    // check the pointer and not just the code.
    EXPECT_EQ(CQuarnExpUtil::CopyEvnt(nullptr, &out, w.blk, 3, nullptr), 0);
    EXPECT_EQ(out, nullptr);

    // Without a work the copy refers to the source's events.
    ASSERT_EQ(CQuarnExpUtil::CopyEvnt(src, &out, w.blk, 9, nullptr), 0);
    // The checked cast proves that the copy has the source's real class and not merely its base.
    auto* copy = dynamic_cast<CQuarnExpDurBp*>(out.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetEvntNo(), 9u);
    EXPECT_EQ(copy->GetOwner(), w.blk);
    EXPECT_EQ(copy->GetBeatUnit(), 240u);
    EXPECT_EQ(copy->GetMag(), 84);
    // The same event object as the source's, not an equal one: nothing was looked up by number.
    EXPECT_EQ(copy->GetFirstEvnt(), w.Evnt(1));
    EXPECT_EQ(w.blk->GetCount(), 1) << "the copy is not added to the block";

    CQuarnErr::Clear();
    StrayExp stray(w.blk, 4);
    // The output already holds a copy, so it can be seen that a refused class leaves the caller's
    // object in place.
    std::unique_ptr<CQuarnExpEvnt> kept = std::move(out);
    CQuarnExpEvnt* before = kept.get();
    EXPECT_EQ(CQuarnExpUtil::CopyEvnt(&stray, &kept, w.blk, 4, nullptr), 1);
    EXPECT_EQ(kept.get(), before);
    EXPECT_EQ(LastMessage(), "未対応のｲﾍﾞﾝﾄのため、ｺﾋﾟｰできません。|ｸﾗｽ名 = CQuarnExpStray");
    // The message list is shared by the whole program, so it is emptied again for the tests that
    // follow.
    CQuarnErr::Delete();
}

TEST(QuarnExpUtil, ACopyForAnotherWorkHoldsWhatAPlainCopyRelinkedThereWouldHold)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n"
              "w4:1/4/0, Note, 65, 240\n");
    // The number the control change was given is kept, since the cases below name events by
    // number.
    const DWORD cc = w.AddCc(0, 7, 100)->GetEvntNo();
    ASSERT_NE(w.Evnt(cc), nullptr);
    // The other work lacks event 2, and its entry under the control change's
    // number stores an event no block holds.
    CQuarnWrk other;
    other.CopyForCore(w.eng.wrk);
    // Only the copy loses the event; the source lists can still name event 2, whose number then
    // leads nowhere in the other work.
    CQuarnWrkUtil::DelEvnt(other.GetEvntInEvntPosArray(2, 1));
    CQuarnWrkBlk* otherPart = other.Get(1)->Get(0);
    CQuarnWrkUtil::DelEvnt(other.GetEvntInEvntPosArray(cc, 1));
    // Owned here because no block holds it. It carries the control change's number, so it can take
    // over that entry in the other work's position array.
    std::unique_ptr<CQuarnWrkEvnt> unplaced(new CQuarnWrkEvnt(otherPart, cc));
    ASSERT_EQ(other.ResetEvntPos(unplaced.get()), 0);
    // The two lookups differ in their last argument: with 1 the entry without a placed event gives
    // null, with 0 the stored event comes back. The case "leading nowhere" depends on this
    // difference.
    ASSERT_EQ(other.GetEvntInEvntPosArray(cc, 1), nullptr);
    ASSERT_EQ(other.GetEvntInEvntPosArray(cc, 0), unplaced.get());

    struct Case {
        const char* name;
        std::vector<DWORD> list;
        bool deleted;
        std::vector<DWORD> held;
    };
    // The list names events of the source work, and held gives the numbers expected in the copy.
    // In {2, 1, 2} both entries of 2 disappear, while the repeat in {3, 1, 3} is kept, so entries
    // are dropped for a missing event and not for being duplicates.
    const Case cases[] = {
        {"in order", {1, 3}, false, {1, 3}},
        {"backwards with a repeat", {3, 1, 3}, false, {3, 1, 3}},
        {"a number the other work lacks is dropped", {2, 1, 2}, false, {1}},
        {"an entry whose event went is skipped", {4, 1}, false, {1}},
        {"an entry leading nowhere takes the stored event", {cc, 3}, false, {cc, 3}},
        {"an empty list", {}, false, {}},
        {"a deleted list comes back empty", {1, 3}, true, {}},
    };
    // All sources are built before any of them is copied, because event 4 must still exist when
    // its list is made.
    std::vector<CQuarnExpDurAbs*> sources;
    for (const Case& c : cases) {
        CQuarnWrkEvntList list;
        for (DWORD no : c.list)
            list.AddTail(w.Evnt(no));
        sources.push_back(w.Add<CQuarnExpDurAbs>(list, DWORD{1}));
        if (c.deleted)
            sources.back()->DeleteEvntList();
    }
    // The source's event 4 goes after its lists were made and the other
    // work was copied: the other still holds a 4.
    CQuarnWrkUtil::DelEvnt(w.Evnt(4));
    // Guards the point of the case {4, 1}: the other work could supply a 4, but the source's entry
    // is already empty and has no number left to look up, so 1 alone is expected.
    ASSERT_NE(other.GetEvntInEvntPosArray(4, 1), nullptr);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::unique_ptr<CQuarnExpEvnt> plain, direct;
        // The reference result is made in two steps, a plain copy and then a relink, and the
        // one-step copy has to match it entry for entry.
        ASSERT_EQ(CQuarnExpUtil::CopyEvnt(sources[i], &plain, w.blk, 90, nullptr), 0);
        // The unchecked cast holds because all the sources are CQuarnExpDurAbs expressions, which
        // carry a matched event list.
        auto* relinked = static_cast<CQuarnExpMatched*>(plain.get());
        ASSERT_EQ(relinked->ReLinkWrkEvntList(&other), 0);
        ASSERT_EQ(CQuarnExpUtil::CopyEvnt(sources[i], &direct, w.blk, 91, &other), 0);
        const auto* copy = static_cast<const CQuarnExpMatched*>(direct.get());
        // The list must exist even where it is empty, as for the deleted source; this also keeps
        // the helpers from hiding a missing list as an empty one.
        ASSERT_NE(copy->GetWrkEvntList(), nullptr);
        EXPECT_EQ(Entries(copy->GetWrkEvntList()), Entries(relinked->GetWrkEvntList()));
        // The comparison above would also pass if both ways were wrong in the same manner, so the
        // numbers are checked against the table too.
        EXPECT_EQ(Numbers(copy->GetWrkEvntList()), c.held);
        for (const CQuarnWrkEvnt* e : Entries(copy->GetWrkEvntList()))
            EXPECT_EQ(e->GetWrk(), &other);
    }

    // Assigned while re-linking, an expression whose list was deleted gets
    // one again, as a plain assignment gives it.
    CQuarnExpDurAbs target(w.blk, 94);
    target.DeleteEvntList();
    {
        // The guard changes what an assignment to this target does for as long as it lives. The
        // braces end it before the check, so the assignment must stand inside them.
        const CQuarnExpMatched::ReLinkingCopy into(target, &other);
        target = *sources[0];
    }
    EXPECT_EQ(Numbers(target.GetWrkEvntList()), (std::vector<DWORD>{1, 3}));
    target = *sources[0];
    EXPECT_EQ(target.GetWrkEvntList()->GetHead(), w.Evnt(1)) << "the guard is gone: a plain copy again";
    // Assigned while re-linking over the entries it holds, it lets them go
    // and holds the source's once, each in the other work.
    {
        // The target now holds events 1 and 3 of the source work. Appending without letting them
        // go would give four entries, so {1, 3} shows that the list was replaced.
        const CQuarnExpMatched::ReLinkingCopy into(target, &other);
        target = *sources[0];
    }
    EXPECT_EQ(Numbers(target.GetWrkEvntList()), (std::vector<DWORD>{1, 3}));
    for (const CQuarnWrkEvnt* e : Entries(target.GetWrkEvntList()))
        EXPECT_EQ(e->GetWrk(), &other);

    // The copy is entered with the events it holds: one that goes leaves an
    // empty entry behind. The source's events never held it: the copy goes
    // first, then the event it was copied from.
    std::unique_ptr<CQuarnExpEvnt> kept, gone;
    // Two copies of {3, 1, 3} are made for opposite checks: one outlives an event it holds, the
    // other is destroyed before the source's event goes.
    ASSERT_EQ(CQuarnExpUtil::CopyEvnt(sources[1], &kept, w.blk, 92, &other), 0);
    ASSERT_EQ(CQuarnExpUtil::CopyEvnt(sources[1], &gone, w.blk, 93, &other), 0);
    // Event 3 stands in the list twice, and both entries must be emptied; the event in between
    // keeps its place.
    CQuarnWrkUtil::DelEvnt(other.GetEvntInEvntPosArray(3, 1));
    EXPECT_EQ(Numbers(static_cast<CQuarnExpMatched*>(kept.get())->GetWrkEvntList()),
              (std::vector<DWORD>{9999, 1, 9999}));
    gone.reset();
    // Had the destroyed copy been entered with this event, deleting it would reach an object that
    // no longer exists. The source is still entered and gets its two entries emptied.
    CQuarnWrkUtil::DelEvnt(w.Evnt(3));
    EXPECT_EQ(Numbers(sources[1]->GetWrkEvntList()), (std::vector<DWORD>{9999, 1, 9999}));
    // Released while the other work is still there, since the copy is entered with events of that
    // work.
    kept.reset();
    unplaced.reset();
}

TEST(QuarnExpUtil, ACopyForAnotherWorkRelinksASecondListAfterTheFirst)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n");
    CQuarnWrk other;
    other.CopyForCore(w.eng.wrk);
    CQuarnWrkUtil::DelEvnt(other.GetEvntInEvntPosArray(2, 1));
    // The same three events as the first list in reverse order, so a copy that filled one list
    // from the other would be noticed.
    const CQuarnWrkEvntList upper = w.List({3, 2, 1});
    auto* src = w.Add<CQuarnExpFileSmfNoteTrml2>(w.List({1, 2, 3}), &upper, "Pairs.mid", DWORD{480}, BYTE{2},
                                                 BYTE{0}, BYTE{0}, static_cast<signed char>(10),
                                                 static_cast<signed char>(-5));
    std::unique_ptr<CQuarnExpEvnt> out;
    ASSERT_EQ(CQuarnExpUtil::CopyEvnt(src, &out, w.blk, 9, &other), 0);
    const auto* copy = static_cast<const CQuarnExpFileSmfNoteTrml2*>(out.get());
    // Without event 2, {1, 2, 3} becomes {1, 3} and {3, 2, 1} becomes {3, 1}: each list keeps its
    // own order.
    EXPECT_EQ(Numbers(copy->GetWrkEvntList()), (std::vector<DWORD>{1, 3}));
    EXPECT_EQ(Numbers(copy->GetWrkEvntList2()), (std::vector<DWORD>{3, 1}));
    EXPECT_EQ(copy->GetWrkEvntList()->GetHead(), other.GetEvntInEvntPosArray(1, 1));
    EXPECT_EQ(copy->GetWrkEvntList2()->GetHead(), other.GetEvntInEvntPosArray(3, 1));
    // The last constructor argument, checked to show that the plain values come over along with
    // the relinked lists.
    EXPECT_EQ(copy->GetMidVelo(), -5);
}

TEST(QuarnExpUtil, TreeCopiesMatchTracksByNumberAndTheCoreCopyLeavesDebugRecordsOut)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\n");
    // The tree holds nothing but debug records, so a copy that leaves them out has tracks and
    // blocks but no expressions.
    w.Add<CQuarnExpDebug_i>(w.List({1}), LONG{1});
    w.Add<CQuarnExpDebug_d>(w.List({1}), 0.5);
    // A second track numbered 1 joins the first in the copy.
    w.exp.AddTrk(1, -2, -1, nullptr);
    w.exp.AddBlk(4, nullptr);
    // Index 2 is the added track, although its number is 1: the tree is reached by position, while
    // the copy joins tracks by number.
    CQuarnExpBlk* extra = w.exp.Get(2)->Get(0);
    extra->AddTail(std::make_unique<CQuarnExpDebug_i2>(extra, 7, nullptr, "x", 2));

    CQuarnExp core, full;
    // The result 1 does not mean that the target is untouched. Two tracks and both blocks of track
    // 1 are built, and the blocks are linked to the work.
    EXPECT_EQ(CQuarnExpUtil::CopyExpForCore(&w.exp, &core, &w.eng.wrk), 1) << "nothing copied";
    ASSERT_EQ(core.GetCount(), 2);
    EXPECT_EQ(core.Get(1)->GetCount(), 2);
    EXPECT_EQ(core.GetEvntNum(), 0);
    EXPECT_EQ(core.Get(1)->Get(0)->GetWrkBlk(), w.PartBlk());
    EXPECT_EQ(core.Get(1)->GetCh(), -2) << "channels and ports are not copied";

    ProgressLog log;
    EXPECT_EQ(CQuarnExpUtil::CopyExp(&w.exp, &full, &w.eng.wrk, &log), 0);
    // The full copy keeps the three debug records, two from the first track and one from the track
    // that joined it; the block from there is still numbered 4.
    EXPECT_EQ(full.GetEvntNum(), 3);
    EXPECT_EQ(full.Get(1)->Get(1)->GetBlkNo(), 4u);
    EXPECT_TRUE(log.calls.empty());
    // A tree copy needs a work to link its blocks to, so it fails without one, unlike the copy of
    // a single expression.
    EXPECT_EQ(CQuarnExpUtil::CopyExp(&w.exp, &full, nullptr), 1);
}

TEST(QuarnExpUtil, AClassItCannotCopySkipsTheRestOfItsBlockOnly)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\n");
    w.Add<CQuarnExpDurAbs>(w.List({1}), DWORD{1});
    // Placed between two good expressions, so that the copy can be seen to keep the one before it
    // and lose the one after.
    w.blk->AddTail(std::make_unique<StrayExp>(w.blk, 50));
    w.Add<CQuarnExpDurAbs>(w.List({1}), DWORD{2});
    // Another block, in track 0, with one good expression: the failure must stay within its own
    // block.
    CQuarnExpBlk* master = w.exp.Get(0)->Get(0);
    master->AddTail(std::make_unique<CQuarnExpDurAbs>(master, 60, nullptr, 3));
    CQuarnExp copy;
    CQuarnErr::Clear();
    EXPECT_EQ(CQuarnExpUtil::CopyExp(&w.exp, &copy, &w.eng.wrk), 1) << "the last copy made failed";
    EXPECT_EQ(copy.Get(0)->Get(0)->GetCount(), 1);
    // Of the three expressions just the first arrives. A nonzero result thus goes with a partly
    // filled tree, which a caller must not take for an empty or a complete one.
    EXPECT_EQ(copy.Get(1)->Get(0)->GetCount(), 1);
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 1);
    CQuarnErr::Delete();
}

TEST(QuarnExpUtil, ParameterTextsNameTheClassWhenTheyFail)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\n");
    CQuarnErr::Clear();
    CExStringList list;
    // As with copying, no expression at all counts as success and leaves no message.
    EXPECT_EQ(CQuarnExpUtil::GetEvntParam(nullptr, &list), 0);
    StrayExp stray(w.blk, 1);
    EXPECT_EQ(CQuarnExpUtil::GetEvntParam(&stray, &list), 1);
    EXPECT_EQ(LastMessage(), "未対応のｲﾍﾞﾝﾄが存在します。|ｸﾗｽ名 = CQuarnExpStray");
    // An event list without a work to name its events in.
    const CQuarnWrkEvntList events = w.List({1});
    // Built with a null block, so there is no way from the expression to a work, and its event
    // list cannot be put into text. The class itself is known, which leads to another message than
    // the one above.
    CQuarnExpDurRel loose(nullptr, 2, &events, 50);
    EXPECT_EQ(CQuarnExpUtil::GetEvntParam(&loose, &list), 1);
    EXPECT_EQ(LastMessage(), "ｲﾍﾞﾝﾄの読込み中にｴﾗｰが発生しました。|ｸﾗｽ名 = CQuarnExpDurRel");
    // The list is left empty on failure, so no partial set of parameters can be taken for a full
    // one.
    EXPECT_TRUE(list.empty());
    CQuarnErr::Delete();
}

TEST(QuarnExpUtil, RealValuesOfDebugRecordsKeepSevenDecimals)
{
    ExpWork w("w1:1/1/0, Note, 60, 480\n");
    struct Case {
        double value;
        const char* text;
    };
    // At seven decimals 1.23456789 is rounded up to 1.2345679. Trailing zeros are cut, but one
    // digit stays behind the point, so 3 is written as 3.0 and remains recognisable as a real
    // value.
    for (const Case& c : {Case{2.5, "2.5"}, Case{3.0, "3.0"}, Case{-0.25, "-0.25"}, Case{0.05, "0.05"},
                          Case{1.23456789, "1.2345679"}, Case{0.0, "0.0"}}) {
        SCOPED_TRACE(c.text);
        const CQuarnWrkEvntList events = w.List({1});
        // The record lives on the stack and is not added to the block; the block is passed to give
        // it a work in which event 1 has a name.
        CQuarnExpDebug_d e(w.blk, 0, &events, c.value);
        CExStringList list;
        ASSERT_EQ(CQuarnExpUtil::GetEvntParam(&e, &list), 0);
        EXPECT_EQ(list, (CExStringList{"1{:w1}", c.text}));
    }
}

TEST(QuarnExpUtil, FileNamesComeOffTheFrontOfTheArguments)
{
    struct Case {
        const char* text;
        int result;
        const char* name;
        const char* rest;
    };
    // The name ends at the first comma, and the comma stays at the front of the rest. Quotes and
    // an opening bracket are removed. Without a comma the call fails, even where a full name
    // stands there: the text is used up and the old name is kept.
    const Case cases[] = {
        {"\"GlisDn.mid\",120,3)", 0, "GlisDn.mid", ",120,3)"},
        {"\"GlisDn.mid\")", 1, "old", ""},
        {"\"GlisDn.mid\"", 1, "old", ""},
        {"C:\\Lib\\vib3-g02.mid,1", 0, "C:\\Lib\\vib3-g02.mid", ",1"},
        {"(\"ﾋﾞﾌﾞ.mid\",1", 0, "ﾋﾞﾌﾞ.mid", ",1"},
        {"", 1, "old", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both strings are made anew for each case because the call shortens the text in place,
        // and "old" shows whether the name was written.
        CExString text = c.text, name = "old";
        EXPECT_EQ(CQuarnExpUtil::GetFileName(&text, &name), c.result);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(text, c.rest);
    }
}
