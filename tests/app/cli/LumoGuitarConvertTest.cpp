// Small steel-guitar songs converted with the guitar preset, each made for
// one articulation or timing rule: the body tap on beat 2 or 4, the strum
// before a chord after a rest, the backing harmonics, the dead note after a
// single note, a long last note, and a chord spread by a few ticks, as most
// real files hold chords. What is checked is what reaches the song.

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
    std::vector<NoteAt> written = convtest::ReadNotes(s.Written()).notes;
    std::stable_sort(written.begin(), written.end(), [](const NoteAt& a, const NoteAt& b) { return a.onset < b.onset; });
    return written;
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

std::vector<NoteAt> OfKey(const std::vector<NoteAt>& notes, int key)
{
    std::vector<NoteAt> out;
    for (const NoteAt& n : notes)
        if (n.key == key)
            out.push_back(n);
    return out;
}

// A chord of three notes that ends in its beat, on the first half of beat
// 1, with the next chord in the second half of beat 2: a tap belongs on the
// head of beat 2. The set that chooses the tap reads the upper-key gate,
// which a guitar text used not to hold, so no tap ever came.
TEST(LumoGuitarConvert, TheBodyTapLandsOnTheBeatAfterAShortChord)
{
    std::vector<At> song;
    for (uint32_t bar = 0; bar < 4; ++bar)
        for (int key : {52, 59, 64}) {
            const uint32_t t = 1920 + bar * 1920;
            for (const At& e : Notes({{t, 400, key, 100}, {t + 780, 160, key, 100}, {t + 960, 400, key, 100},
                                      {t + 1740, 160, key, 100}}))
                song.push_back(e);
        }
    const auto tap = [](BOOL on) { return [on](CRuleSmithParamSet& set) { set.SetSetOn(239, on); }; };
    const std::vector<NoteAt> with = ConvertGuitar(song, tap(1));
    const std::vector<NoteAt> without = ConvertGuitar(song, tap(0));
    const std::vector<NoteAt> taps = OfKey(with, 112);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_TRUE(OfKey(without, 112).empty());
    // On the head of beat 2 of the first chord's bar, the song's second.
    EXPECT_EQ(taps[0].onset, 2 * (1920 + 480));
}

// A loud chord after a rest gets a strum half a group time before it (the
// group time follows the song's note values: here whole bars), down or up
// by its stroke. The strum reads the upper-key gate as the tap does.
TEST(LumoGuitarConvert, ALoudChordAfterARestGetsAStrumBeforeIt)
{
    std::vector<At> song;
    for (uint32_t bar = 0; bar < 6; ++bar)
        for (int key : {52, 59, 64, 67}) {
            const At on = NoteOn(1920 + bar * 1920, 0, key, bar % 2 ? 120 : 40);
            song.push_back(on);
            song.push_back(NoteOff(1920 + bar * 1920 + 900, 0, key));
        }
    const auto strum = [](BOOL on) {
        return [on](CRuleSmithParamSet& set) {
            set.SetSetOn(230, 1);
            set.SetSetOn(232, on);
        };
    };
    const std::vector<NoteAt> with = ConvertGuitar(song, strum(1));
    const std::vector<NoteAt> without = ConvertGuitar(song, strum(0));
    std::vector<NoteAt> strums;
    for (const NoteAt& n : with)
        if (std::find(without.begin(), without.end(), n) == without.end())
            strums.push_back(n);
    // One strum for each of the three loud chords, in the bar before it and
    // ended before it.
    ASSERT_EQ(strums.size(), 3u);
    const std::vector<NoteAt> pitched = Pitched(with);
    for (const NoteAt& s : strums) {
        SCOPED_TRACE(s.onset);
        EXPECT_TRUE(s.key == 104 || s.key == 110) << s.key;
        const auto chord = std::find_if(pitched.begin(), pitched.end(), [&](const NoteAt& n) { return n.onset > s.onset; });
        ASSERT_NE(chord, pitched.end());
        EXPECT_LE(s.onset + s.length, chord->onset);
        EXPECT_LT(chord->onset - s.onset, 2 * 1920);
    }
}

// An up-stroke chord in the second half of a beat, right after a short
// chord and into the next one: its upper notes change to the harmonics
// layer and its lower ones go. The set acts after a chord that ended in a
// rest whether or not the tap set marked anything.
TEST(LumoGuitarConvert, BackingHarmonicsChangeTheUpStrokeChord)
{
    std::vector<At> song;
    for (uint32_t bar = 0; bar < 4; ++bar)
        for (int key : {52, 59, 64, 67}) {
            const uint32_t t = 1920 + bar * 1920;
            for (const At& e : Notes({{t, 100, key, 90}, {t + 240, 240, key, 90}, {t + 480, 400, key, 90}}))
                song.push_back(e);
        }
    const auto harmonics = [](BOOL on) { return [on](CRuleSmithParamSet& set) { set.SetSetOn(226, on); }; };
    const std::vector<NoteAt> with = Pitched(ConvertGuitar(song, harmonics(1)));
    const std::vector<NoteAt> without = Pitched(ConvertGuitar(song, harmonics(0)));
    // What sounds just after each up-stroke chord is struck (written at 960
    // a quarter): its notes, strummed over some 50 ticks around its beat,
    // and any note still ringing into it.
    const auto struckAt = [](const std::vector<NoteAt>& notes, long at) {
        std::vector<NoteAt> up, ringing;
        for (const NoteAt& n : notes)
            if (n.onset > at - 160 && n.onset <= at)
                up.push_back(n);
            else if (n.onset <= at && n.onset + n.length > at)
                ringing.push_back(n);
        return std::make_pair(up, ringing);
    };
    const auto harmonicsWindow = [](const NoteAt& n) { return n.velocity >= 121; };
    for (long bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE(bar);
        const long at = 2 * (1920 + bar * 1920 + 240) + 100;
        const auto [up, ringing] = struckAt(with, at);
        ASSERT_EQ(up.size(), 3u) << "the three highest notes";
        EXPECT_TRUE(std::all_of(up.begin(), up.end(), harmonicsWindow));
        EXPECT_TRUE(ringing.empty()) << "the lowest string is erased, not held";
        const auto [plainUp, plainRinging] = struckAt(without, at);
        EXPECT_FALSE(std::any_of(plainUp.begin(), plainUp.end(), harmonicsWindow));
        EXPECT_FALSE(plainRinging.empty()) << "without the set the lowest string rings on";
    }
}

// A single note followed by a rest gives its last ticks to a dead note of
// its key; the random timing of the next note then stretches the note by a
// few ticks into its dead note, or ends it a few ticks before. No channel
// may hold two sounding notes of one key.
TEST(LumoGuitarConvert, TheDeadNoteAfterASingleNoteDoesNotSoundOnTopOfIt)
{
    const std::vector<NoteAt> notes = ConvertGuitar(Notes(
        {{1920, 400, 64, 90}, {2880, 1200, 64, 90}, {4800, 1500, 64, 90}, {7680, 240, 67, 90}, {8160, 1600, 64, 90}}));
    std::map<std::pair<int, int>, std::vector<NoteAt>> byKey;
    for (const NoteAt& n : notes)
        byKey[{n.channel, n.key}].push_back(n);
    int dead = 0;
    for (auto& [channelKey, same] : byKey) {
        for (size_t i = 0; i + 1 < same.size(); ++i) {
            SCOPED_TRACE(same[i + 1].onset);
            EXPECT_LE(same[i].onset + same[i].length, same[i + 1].onset);
            const long gap = same[i + 1].onset - (same[i].onset + same[i].length);
            dead += gap >= 0 && gap <= 16;
        }
    }
    // The dead notes are still there, each where the note before it ends
    // (within some 8 ms).
    EXPECT_GE(dead, 2);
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

// Chords of five notes 4 to 12 ticks apart ring as the same chords struck
// together do: the grooving sets took the chord's own later notes for the
// next chord and cut the lower notes to half their length or less. Struck
// together, the low strings the up-strokes leave out ring on to the next
// down-stroke; so each key of either keeps at least 3/4 of its length.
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
    const long written = 2 * 200;
    for (int key : {52, 57, 62, 67, 71}) {
        SCOPED_TRACE(key);
        EXPECT_GT(longest[key], written * 3 / 4);
        EXPECT_GT(spreadLongest[key], written * 3 / 4);
    }
}

} // namespace
