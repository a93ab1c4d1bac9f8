/*
 * Checks how a work numbers its tracks and gives them ports and channels. The cases describe
 * tracks by number and part mode, build a work from them and compare the return code and the
 * numbers left in the list. Further tests ask for new tracks until no number fits, and spread a
 * separation's ports and channels over the tracks.
 */
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnWrk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One track per entry: its number and part mode; a mode of -1 makes a track without blocks.
struct TrackSpec {
    DWORD no;
    int mode;
};

void AddTracks(CQuarnWrk& wrk, const std::vector<TrackSpec>& specs)
{
    for (const auto& s : specs) {
        auto trk = std::make_unique<CQuarnWrkTrk>(&wrk, s.no, 0, 0);
        // The raw pointer is taken before the move, because the work owns the track from then on
        // and the block is made only once the track is in the list.
        CQuarnWrkTrk* t = trk.get();
        wrk.AddTail(std::move(trk));
        if (s.mode >= 0)
            t->NewBlk()->SetPartMode(static_cast<BYTE>(s.mode));
    }
}

std::string TrackNumbers(const CQuarnWrk& wrk)
{
    std::string s;
    for (const CQuarnWrkTrk* t : *wrk.GetTrkList())
        s += (s.empty() ? "" : " ") + std::to_string(t->GetTrkNo());
    return s;
}

// Numbers start at 20, outside 0 to 15, so a renumbered track can be told from one left alone.
std::vector<TrackSpec> Normals(int n, DWORD firstNo = 20)
{
    std::vector<TrackSpec> v;
    for (int i = 0; i < n; ++i)
        v.push_back({firstNo + static_cast<DWORD>(i), 0});
    return v;
}

} // namespace

TEST(TrackAssignment, NumbersKeepTenForDrums)
{
    struct Case {
        const char* name;
        std::vector<TrackSpec> tracks;
        int result;
        const char* numbers;
    };
    auto with = [](std::vector<TrackSpec> v, std::vector<TrackSpec> more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // Modes above 0 count as drums. Normal tracks take 0 upwards and step over 10 while a drum
    // needs it: eleven of them end on 11. With 20, 10, 21, 12 and 22 the drum on 10 stays, the
    // normals become 0, 1, 2 and the second drum takes 3. A result of 1 leaves the numbers as they
    // were.
    const Case cases[] = {
        {"three normal, one drum", with(Normals(3), {{3, 1}}), 0, "0 1 2 10"},
        {"eleven normal, one drum", with(Normals(11), {{4, 2}}), 0, "0 1 2 3 4 5 6 7 8 9 11 10"},
        {"sixteen normal", Normals(16), 0, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
        {"seventeen tracks", Normals(17), 1, "20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36"},
        {"fifteen normal, one drum", with(Normals(15), {{0, 1}}), 0, "0 1 2 3 4 5 6 7 8 9 11 12 13 14 15 10"},
        {"two drums on ten", {{10, 1}, {10, 3}}, 0, "10 10"},
        {"drums on ten and twelve", {{20, 0}, {10, 1}, {21, 0}, {12, 2}, {22, 0}}, 0, "0 10 1 3 2"},
        {"a track without blocks keeps its number", {{7, -1}, {20, 0}}, 0, "7 0"},
        {"sixteen normal and a drum", with(Normals(16), {{10, 1}}), 1, "20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrk wrk;
        AddTracks(wrk, c.tracks);
        EXPECT_EQ(wrk.AssignWrk(), c.result);
        EXPECT_EQ(TrackNumbers(wrk), c.numbers);
    }
}

TEST(TrackAssignment, FreeNumbersForNewTracks)
{
    CQuarnWrk empty;
    CQuarnWrkTrk* first = empty.NewTrk(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTrkNo(), 0u) << "the first track of an empty work is 0 whatever its kind";
    EXPECT_EQ(first->GetCh(), CQuarnWrkTrk::kNoCh);
    EXPECT_EQ(first->GetPort(), CQuarnWrkTrk::kNoPort);

    CQuarnWrk wrk;
    std::vector<TrackSpec> tracks;
    // Fills 0 to 15 except 10, so kind 0 is refused although 10 is free, and kind 1 gets it.
    for (DWORD n = 0; n < 16; ++n)
        if (n != 10)
            tracks.push_back({n, 0});
    AddTracks(wrk, tracks);
    EXPECT_EQ(wrk.NewTrk(0), nullptr);
    CQuarnWrkTrk* drum = wrk.NewTrk(1);
    ASSERT_NE(drum, nullptr);
    EXPECT_EQ(drum->GetTrkNo(), 10u);
    EXPECT_EQ(wrk.NewTrk(2), nullptr);
    EXPECT_EQ(wrk.NewTrk(6), nullptr) << "no such kind";
}

TEST(TrackAssignment, PortsAndChannelsFromTheSeparation)
{
    CQuarnWrk wrk;
    AddTracks(wrk, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    CQuarnPref pref;
    EXPECT_EQ(wrk.SetPortChNum(&pref), 1);
    auto sep = std::make_unique<CQuarnPrefSep>();
    sep->SetGen(2);
    sep->SetPort(0, 5);
    sep->SetCh(0, 6);
    sep->SetPort(1, 7);
    sep->SetCh(1, 8);
    pref.SetSep(std::move(sep));
    // Entry n of the separation goes to track n + 1: track 1 gets 5/6 and track 2 gets 7/8. Track
    // 3 is past the two entries and gets 0/0, which is why 0/0 counts as used below.
    EXPECT_EQ(wrk.SetPortChNum(&pref), 1);
    std::string s;
    for (const CQuarnWrkTrk* t : *wrk.GetTrkList())
        s += std::to_string(t->GetPort()) + "/" + std::to_string(t->GetCh()) + " ";
    EXPECT_EQ(s, "0/0 5/6 7/8 0/0 ");
    EXPECT_EQ(wrk.Get(1)->GetOrigPort(), 0u) << "the initial values stay";
    EXPECT_EQ(wrk.UsedPortCh(7, 8), 1);
    EXPECT_EQ(wrk.UsedPortCh(0, 0), 1);
    CQuarnWrk single;
    AddTracks(single, {{0, 0}});
    EXPECT_EQ(single.UsedPortCh(0, 0), 0) << "the first track does not count";
}
