/*
 * Checks the expressions that set, offset or curve the velocity of notes, either for a list of
 * notes or from a position onward. After Run the tests read the velocities back from the notes
 * themselves. The note texts give no velocity and the notes start at 64, so a 64 in an expected
 * list is a note that was left alone.
 */
#include "engine/expressions/ExpStresVelo.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// Both ends are included. Each number has to belong to an event, since the result of Evnt is used
// at once.
std::vector<int> Velocities(ExpWork& w, DWORD first, DWORD last)
{
    std::vector<int> out;
    for (DWORD n = first; n <= last; ++n)
        out.push_back(w.Evnt(n)->GetPost2());
    return out;
}

// One note at the start of each of measures 1 to 10.
std::string TenMeasures()
{
    // Event number and measure agree, so the fifth entry of an expected list is the note of
    // measure 5.
    std::string text;
    for (int m = 1; m <= 10; ++m)
        text += "w" + std::to_string(m) + ":" + std::to_string(m) + "/1/0, Note, 60, 240\n";
    return text;
}

} // namespace

// The list is worked through in order: note 1 is written, the control change ends the pass with
// error 1, and note 2 is not reached. What was written before the stop remains.
TEST(ExpStresVelo, MatchedNotesStopAtAnEventThatIsNoNote)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    CQuarnWrkEvnt* cc = w.AddCc(120, 7, 100);
    auto* abs = w.Add<CQuarnExpStresVeloNoteAbs>(w.List({1, cc->GetEvntNo(), 2}), BYTE{200});
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(abs->GetError(), 1);
    EXPECT_EQ(Velocities(w, 1, 2), (std::vector<int>{200, 64})) << "written unclamped; the note after stays";
    EXPECT_EQ(cc->GetPost2(), 100);
}

// The sums leave the range at both ends: 10 - 20 = -10 is held at 0 and 100 + 50 = 150 at 127.
TEST(ExpStresVelo, RelativeVelocitiesAreClamped)
{
    struct Case {
        int velo, add, want;
    };
    const Case cases[] = {{10, -20, 0}, {100, 50, 127}, {64, 10, 74}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        ExpWork w("w1:1/1/0, Note, 60, 240\n");
        w.Evnt(1)->SetPost2(static_cast<BYTE>(c.velo));
        w.Add<CQuarnExpStresVeloNoteRel>(w.List({1}), static_cast<signed char>(c.add));
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(w.Evnt(1)->GetPost2(), c.want);
    }
    ExpWork w("w1:1/1/0, Note, 60, 240\n");
    auto* none = w.Add<CQuarnExpStresVeloNoteRel>(CQuarnWrkEvntList{}, static_cast<signed char>(0));
    // Calling ConvToWrk directly shows the expression's own result instead of that of Run.
    EXPECT_EQ(none->ConvToWrk(), 0) << "adding 0 succeeds even without notes";
}

// A setting holds up to the next one, so 30 covers measures 5 to 8 and 90 the rest. Added last,
// the 30 still must not run over the 90 at measure 9.
TEST(ExpStresVelo, SettingsFromTwoPositionsSplitTheNotesInEitherOrder)
{
    for (bool laterFirst : {false, true}) {
        SCOPED_TRACE(laterFirst);
        ExpWork w(TenMeasures());
        CQuarnMeas m5(5, 1, 0), m9(9, 1, 0);
        if (laterFirst)
            w.AddNoList<CQuarnExpStresVeloTimeAbs>(BYTE{0}, &m9, BYTE{90});
        w.AddNoList<CQuarnExpStresVeloTimeAbs>(BYTE{0}, &m5, BYTE{30});
        if (!laterFirst)
            w.AddNoList<CQuarnExpStresVeloTimeAbs>(BYTE{0}, &m9, BYTE{90});
        EXPECT_EQ(w.Run(), 0);
        EXPECT_EQ(Velocities(w, 1, 10), (std::vector<int>{64, 64, 64, 64, 30, 30, 30, 30, 90, 90}));
    }
}

TEST(ExpStresVelo, PositionFormsThatFindNoBlockNoteOrProcessFail)
{
    // Position 3/2/0 is tick 4320, which is 480 after note 3 and 1440 before note 4. Type 1
    // therefore begins at note 3, and both go from 64 to 60. The expression of type 2 fails and
    // adds no second -4.
    ExpWork w(TenMeasures());
    CQuarnMeas m3(3, 2, 0);
    // From the note nearest to 3/2/0 (the later of two at equal distance).
    w.AddNoList<CQuarnExpStresVeloTimeRel>(BYTE{1}, &m3, static_cast<signed char>(-4));
    auto* other = w.AddNoList<CQuarnExpStresVeloTimeRel>(BYTE{2}, &m3, static_cast<signed char>(-4));
    EXPECT_EQ(w.Run(), 1);
    EXPECT_EQ(other->GetError(), 1);
    EXPECT_EQ(Velocities(w, 2, 4), (std::vector<int>{64, 60, 60}));

    ExpWork empty("");
    auto* near = empty.AddNoList<CQuarnExpStresVeloTimeAbs>(BYTE{1}, &m3, BYTE{10});
    empty.Run();
    EXPECT_EQ(near->GetError(), 1) << "no note in the block";
}

// The notes lie at 0, 240, 480 and 720. The first curve includes its end, so the note at 480 gets
// the full 100, and without the keep bit the one at 720 stays at 64.
TEST(ExpStresVelo, CurvesReplaceOrAddAndMayKeepTheEndValue)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/1/240, Note, 62, 240\nw3:1/2/0, Note, 64, 240\n"
              "w4:1/2/240, Note, 65, 240\n");
    CQuarnMeas start(1, 1, 0);
    // Replace (bit 1) over 0..480: 40 at the start, 70 half-way, 100 at the end.
    const CQuarnWrkEvntList first = w.List({1});
    w.AddNoList<CQuarnExpStresVeloTimeRelCrv>(BYTE{2}, &first, &start, DWORD{480}, static_cast<signed char>(40),
                                              static_cast<signed char>(100), static_cast<signed char>(0));
    EXPECT_EQ(w.Run(), 0);
    EXPECT_EQ(Velocities(w, 1, 4), (std::vector<int>{40, 70, 100, 64}));

    // Add with keep (bit 2) over an empty stretch at 240: nothing inside, the
    // notes after it get EndAdd up to the next velocity setting (at 720).
    ExpWork k("w1:1/1/0, Note, 60, 240\nw2:1/1/240, Note, 62, 240\nw3:1/2/0, Note, 64, 240\n"
              "w4:1/2/240, Note, 65, 240\n");
    CQuarnMeas at(1, 1, 240), setting(1, 2, 240);
    k.AddNoList<CQuarnExpStresVeloTimeAbs>(BYTE{0}, &setting, BYTE{50});
    const CQuarnWrkEvntList kFirst = k.List({1});
    // With a width of 0 not even the note at 240 is inside, so it keeps 64 and the 5 has no
    // effect. The note at 480 gets 64 - 10 = 54, and the one at 720 has the plain 50 of the
    // setting.
    k.AddNoList<CQuarnExpStresVeloTimeRelCrv>(BYTE{4}, &kFirst, &at, DWORD{0}, static_cast<signed char>(5),
                                              static_cast<signed char>(-10), static_cast<signed char>(0));
    EXPECT_EQ(k.Run(), 0);
    EXPECT_EQ(Velocities(k, 1, 4), (std::vector<int>{64, 64, 54, 50}));
}
