// The Stroke group's phrase thinning beside its chord thinning in a whole
// conversion: a chord the thinning's patterns drop goes whole and silent,
// and the chord after it is struck whole, not tied back into the dropped one.

#include "ConversionTestSupport.h"

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace convtest;
using apptest::ScratchFolder;

TEST(StrokeRuleConvert, TheChordsThePhraseThinningDropsGoWholeAndTheOthersAreStruckWhole)
{
    // Four bars of a steel guitar: a chord on the first beat and the same
    // chord an eighth after the second, both soft enough for the chord
    // thinning to tie the second to the first. The phrase thinning's
    // patterns thin the first beat on every string, so the first chord is
    // erased, every string of it.
    const std::vector<int> shapes[] = {{60, 64, 67}, {57, 60, 62}};
    std::vector<At> events;
    for (uint32_t bar = 0; bar < 4; ++bar)
        for (const uint32_t at : {1920 + bar * 1920, 1920 + bar * 1920 + 720})
            for (const int key : shapes[bar % 2]) {
                events.push_back(NoteOn(at, 0, key, 100));
                events.push_back(NoteOff(at + 715, 0, key));
            }
    const Bytes song = Song({{0, SteelGuitar, 60, 0, 480, 400, events}});
    ScratchFolder folder;
    CopyProgramFiles(folder.path);
    ASSERT_NO_FATAL_FAILURE(EditChannelPreset(folder.path, song, [](CRuleSmithParamSet& set) {
        set.SetSetOn(281, 1);
        for (signed char string = 0; string < 6; ++string)
            set.Stroke().SetPhraseMabikiRythmGen(string, 0xFFFFFE);
        set.Stroke().m_cPhraseMabikiStart = 0;
        set.Stroke().m_cPhraseMabikiEnd = 23;
    }));

    Session s(folder.path);
    s.FixSeed();
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    ASSERT_TRUE(s.ConvertFirstChannel());
    for (const char* set : {"; set:281(PhraseMabiki)", "; set:280(cutMabiki)", "; set:266(EraseNote)"})
        ASSERT_TRUE(s.RuleTextHolds(set)) << set;
    EXPECT_FALSE(s.Said("could not be applied")) << s.Messages().front();

    // Of the eight chords the four on the first beats are gone: no note of
    // theirs sounds on the beat. The four after them are each struck whole
    // at their own time (960 a quarter in the written song), strummed
    // across their strings over some 50 ms (100 ticks) about it.
    const FileNotes out = ReadNotes(s.Written());
    for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE(bar);
        const long first = 3840 + bar * 3840, second = first + 1440;
        std::set<int> struck;
        for (const NoteAt& n : out.notes) {
            if (n.key >= 100)
                continue;
            EXPECT_FALSE(n.onset <= first + 60 && n.onset + n.length > first + 60)
                << "key " << n.key << " sounds on the dropped chord";
            if (std::abs(n.onset - second) <= 120)
                struck.insert(n.key);
        }
        EXPECT_EQ(struck, std::set<int>(shapes[bar % 2].begin(), shapes[bar % 2].end()));
    }
}

} // namespace
