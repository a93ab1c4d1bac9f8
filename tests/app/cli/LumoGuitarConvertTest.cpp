// Small steel-guitar songs converted with the guitar preset, each made for
// one articulation or timing rule: a long last note, and a chord spread by
// a few ticks, as most real files hold chords. What is checked is what
// reaches the song.

#include "app/core/ConversionTestSupport.h"

#include "platform/FileAccess.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using apptest::ScratchFolder;
using convtest::At;
using convtest::Bytes;
using convtest::NoteAt;
using convtest::NoteOff;
using convtest::NoteOn;
using convtest::Session;

// The converted notes of a steel-guitar part on channel 1 (480 ticks to the
// quarter in the song, 960 in what is written) in time order, with the
// guitar preset changed by `edit` first. The random draws follow one seed.
std::vector<NoteAt> ConvertGuitar(const std::vector<At>& notes,
                                  const std::function<void(CRuleSmithParamSet&)>& edit = {})
{
    ScratchFolder folder;
    convtest::CopyProgramFiles(folder.path);
    const Bytes song = convtest::Song({{0, convtest::SteelGuitar, 60, 0, 480, 400, notes}});
    std::string preset;
    {
        Session probe(folder.path);
        EXPECT_EQ(probe.Start(folder.path, song), AppStart::Running);
        preset = probe.Channel(0).GetPrmFileName();
    }
    if (edit) {
        CRuleSmithParamSet set;
        EXPECT_TRUE(set.LoadFile(folder.path / preset).ok);
        edit(set);
        EXPECT_TRUE(WriteFileAtomically(folder.path / preset, set.Store()).ok());
    }
    Session s(folder.path);
    ProcessorSetup setup;
    setup.seed = 1;
    s.control.SetProcessorSetup(setup);
    s.control.CreateProcessor();
    EXPECT_EQ(s.Start(folder.path, song), AppStart::Running);
    s.EnableOnly({0});
    EXPECT_EQ(s.control.SelectChannel(1), 0);
    EXPECT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(0)));
    std::vector<NoteAt> notes = convtest::ReadNotes(s.Written()).notes;
    std::stable_sort(notes.begin(), notes.end(), [](const NoteAt& a, const NoteAt& b) { return a.onset < b.onset; });
    return notes;
}

std::vector<At> Notes(std::initializer_list<std::tuple<uint32_t, uint32_t, int, int>> notes)
{
    std::vector<At> events;
    for (const auto& [tick, length, key, velocity] : notes) {
        events.push_back(NoteOn(tick, 0, key, velocity));
        events.push_back(NoteOff(tick + length, 0, key));
    }
    return events;
}

// The keys the voice plays as sounds of their own (taps, strums, noises).
bool IsNoise(const NoteAt& n) { return n.key >= 96; }

std::vector<NoteAt> Pitched(const std::vector<NoteAt>& notes)
{
    std::vector<NoteAt> out;
    for (const NoteAt& n : notes)
        if (!IsNoise(n))
            out.push_back(n);
    return out;
}

// A note of twelve beats after an eighth note ends the part: it keeps its
// whole beats. The grooving sets took it for a note with a next note when
// the other grooving set had asked about the eighth before it, and cut it
// to half.
TEST(LumoGuitarConvert, ALongLastNoteAfterAnEighthKeepsItsLength)
{
    const auto last = [](const std::vector<NoteAt>& notes) { return Pitched(notes).back(); };
    const NoteAt n = last(ConvertGuitar(Notes({{1920, 240, 60, 90}, {2160, 5760, 64, 90}})));
    EXPECT_EQ(n.key, 64);
    EXPECT_GT(n.length, 11520 * 9 / 10);
    // Every Choking set off changes nothing there.
    const NoteAt off = last(ConvertGuitar(Notes({{1920, 240, 60, 90}, {2160, 5760, 64, 90}}), [](CRuleSmithParamSet& s) {
        for (int setNo : {2, 3, 4, 5, 6, 7, 8, 11, 14, 15, 16, 93, 100, 115, 116, 117, 118, 200, 263})
            s.SetSetOn(setNo, 0);
    }));
    EXPECT_EQ(off.length, n.length);
}

// Chords of five notes 4 to 12 ticks apart ring like the same chords struck
// together: the grooving sets took the chord's own later notes for the
// next chord and cut the lower notes to half their length or less.
TEST(LumoGuitarConvert, AChordSpreadByAFewTicksRingsLikeOneStruckTogether)
{
    const auto chords = [](bool spread) {
        std::vector<At> song;
        const int keys[] = {52, 57, 62, 67, 71};
        const uint32_t gaps[] = {0, 4, 10, 18, 30};
        for (uint32_t c = 0; c < 8; ++c)
            for (int i = 0; i < 5; ++i) {
                const uint32_t off = spread ? gaps[i] : 0;
                song.push_back(NoteOn(1920 + c * 480 + off, 0, keys[i], 90));
                song.push_back(NoteOff(1920 + c * 480 + 200, 0, keys[i]));
            }
        return song;
    };
    const std::vector<NoteAt> together = Pitched(ConvertGuitar(chords(false)));
    const std::vector<NoteAt> spread = Pitched(ConvertGuitar(chords(true)));
    // The length each key reaches in the chords struck together.
    std::map<int, long> longest;
    for (const NoteAt& n : together)
        longest[n.key] = std::max(longest[n.key], n.length);
    std::map<int, long> spreadLongest;
    for (const NoteAt& n : spread)
        spreadLongest[n.key] = std::max(spreadLongest[n.key], n.length);
    for (int key : {52, 57, 62, 67, 71}) {
        SCOPED_TRACE(key);
        ASSERT_GT(longest[key], 0);
        EXPECT_GT(spreadLongest[key], longest[key] * 3 / 4);
    }
}

} // namespace
