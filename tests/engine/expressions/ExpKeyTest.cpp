/*
 * Tests shifting the keys of matched notes, together with the note groups that keep a head key and
 * a tail key for each note. CQuarnExpKeySft changes the note, tells its partner event about the
 * shift and passes the new key on to the group, where it travels up the chain of references to the
 * root. The tests therefore look at three places after Run(): the note, the partner and the group
 * entries.
 */
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/QuarnExpNoteGroup.h"
#include "engine/work/QuarnPos.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

TEST(ExpKey, KeysAreClampedAndThePartnerRecordsTheWholeShift)
{
    struct Case {
        int key, shift, want;
    };
    const Case cases[] = {{5, -7, 0}, {125, 5, 127}, {120, 12, 127}, {60, 12, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + std::to_string(c.shift));
        ExpWork w("w1:1/1/0, Note, " + std::to_string(c.key) + ", 240\nw2:1/2/0, Note, 60, 240\n");
        // The partner has to be linked before Run(), because the shift is recorded on it while the
        // note is being changed.
        w.Evnt(1)->SetProcWrkEvnt(w.Evnt(2));
        w.Add<CQuarnExpKeySft>(w.List({1}), static_cast<signed char>(c.shift));
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Evnt(1)->GetPost1(), c.want);
        // The partner gets the shift as asked for, not what was left after clamping: key 5 shifted
        // by -7 stops at 0, yet -7 is recorded.
        EXPECT_EQ(w.Evnt(2)->GetKeyShift(), c.shift);
        BYTE head = 0, tail = 0;
        CQuarnExpNoteGroup::GetKeyHead(&w.eng.wrk, w.Evnt(1), &head);
        CQuarnExpNoteGroup::GetKeyTail(&w.eng.wrk, w.Evnt(1), &tail);
        EXPECT_EQ(head, c.want);
        EXPECT_EQ(tail, c.want);
    }
}

TEST(ExpKey, OtherEventsAreLeftAndFailButTheNotesStillMove)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    CQuarnWrkEvnt* cc = w.AddCc(100, 7, 100);
    // The controller stands between the two notes, so the move of note 2 proves that the loop goes
    // on after an entry it cannot shift.
    auto* mixed = w.Add<CQuarnExpKeySft>(w.List({1, cc->GetEvntNo(), 2}), static_cast<signed char>(2));
    auto* zero = w.Add<CQuarnExpKeySft>(w.List({cc->GetEvntNo()}), static_cast<signed char>(0));
    auto* empty = w.Add<CQuarnExpKeySft>(CQuarnWrkEvntList{}, static_cast<signed char>(3));
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(mixed->GetError(), 1);
    EXPECT_EQ(zero->GetError(), 0) << "a shift of 0 changes nothing and succeeds";
    EXPECT_EQ(empty->GetError(), 0) << "nothing to shift";
    EXPECT_EQ(w.Evnt(1)->GetPost1(), 62);
    EXPECT_EQ(w.Evnt(2)->GetPost1(), 64);
    EXPECT_EQ(cc->GetPost1(), 7);
}

TEST(ExpKey, AShiftedMemberCarriesItsKeyUpItsChainOnly)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n");
    // 2 and 3 were merged into the group of 1 (1 is the root).
    CQuarnExpNoteGroup::SetRefWrkEvnt(&w.eng.wrk, w.Evnt(2), w.Evnt(1));
    // Both members point directly to note 1, which makes them siblings: neither lies on the
    // other's way to the root.
    CQuarnExpNoteGroup::SetRefWrkEvnt(&w.eng.wrk, w.Evnt(3), w.Evnt(1));
    CQuarnWrkEvnt* root = nullptr;
    EXPECT_EQ(CQuarnExpNoteGroup::GetRefWrkEvnt(&w.eng.wrk, w.Evnt(3), &root), 0);
    EXPECT_EQ(root, w.Evnt(1));
    w.Add<CQuarnExpKeySft>(w.List({2}), static_cast<signed char>(5));
    EXPECT_EQ(w.Run(), 0);
    BYTE keys[3] = {};
    for (DWORD n = 1; n <= 3; ++n)
        CQuarnExpNoteGroup::GetKeyTail(&w.eng.wrk, w.Evnt(n), &keys[n - 1]);
    // Note 2 moves from 62 to 67, and the root's entry takes over that key rather than adding 5 to
    // its own 60.
    EXPECT_EQ(keys[0], 67) << "the root follows its member";
    EXPECT_EQ(keys[1], 67);
    EXPECT_EQ(keys[2], 64) << "another member keeps what its own entry holds";
}

TEST(ExpKey, WithoutAWorkForTheGroupsTheNoteIsStillShifted)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\n");
    auto* e = w.Add<CQuarnExpKeySft>(w.List({1}), static_cast<signed char>(2));
    EXPECT_EQ(e->GetEvntWrkBlk(), nullptr) << "no part assignment: no own block";
    // ConvToWrk() is called directly, because the point is an expression that has no block
    // assigned yet. The note changes, but its group entry keeps the old key 60.
    EXPECT_EQ(e->ConvToWrk(), 0);
    EXPECT_EQ(w.Evnt(1)->GetPost1(), 62);
    BYTE tail = 0;
    CQuarnExpNoteGroup::GetKeyTail(&w.eng.wrk, w.Evnt(1), &tail);
    EXPECT_EQ(tail, 60);
}

TEST(QuarnExpNoteGroup, ChainsThatDoNotEndFail)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    CQuarnWrkEvnt* root = w.Evnt(2);
    EXPECT_EQ(CQuarnExpNoteGroup::GetRefWrkEvnt(&w.eng.wrk, w.Evnt(2), &root), 0);
    EXPECT_EQ(root, w.Evnt(2)) << "a note never merged is its own root";
    // The two references form a ring, 1 to 2 and back to 1. Following it has to stop with an error
    // and hand back no root, and setting a key, which walks the same chain, has to fail too.
    CQuarnExpNoteGroup::SetRefWrkEvnt(&w.eng.wrk, w.Evnt(1), w.Evnt(2));
    CQuarnExpNoteGroup::SetRefWrkEvnt(&w.eng.wrk, w.Evnt(2), w.Evnt(1));
    EXPECT_EQ(CQuarnExpNoteGroup::GetRefWrkEvnt(&w.eng.wrk, w.Evnt(1), &root), 1);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(CQuarnExpNoteGroup::SetKeyHead(&w.eng.wrk, w.Evnt(1), 3), 1);
    // This event belongs to no block of the work. The lookup fails and overwrites the 0 in key, so
    // a caller cannot take it for a real key.
    CQuarnWrkEvnt stray(nullptr, 40);
    BYTE key = 0;
    EXPECT_EQ(CQuarnExpNoteGroup::GetKeyHead(&w.eng.wrk, &stray, &key), 1);
    EXPECT_EQ(key, CQuarnPos::kNoKey);
}
