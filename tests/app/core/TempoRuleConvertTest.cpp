// The Tempo group's sets in a whole conversion: a ritardando down to a
// tempo factor of 0, which a file may hold, still converts the part and
// leaves a tempo map of valid tempo events, down to the slowest tempo; the preset of classical strings
// played legato broadens a part's last two bars into its last chord, the
// other string presets keep time; after the ritardando the song plays on at
// exactly its own tempo.

#include "ConversionTestSupport.h"

#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/tempo/RuleSmithDataTempo.h"
#include "rulegen/groups/tempo/TempoRule.h"
#include "song/Tempo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace convtest;
using apptest::ScratchFolder;

std::vector<std::pair<LONG, DWORD>> TempoEvents(const CVolantrixDoc& doc)
{
    std::vector<std::pair<LONG, DWORD>> out;
    const CBlock* master = doc.GetMasterBlock();
    if (!master)
        return out;
    for (const CSongEvent* e : master->GetEventList())
        if (IsTempoEvent(e->Record()))
            out.push_back({LONG(master->GetStart() + e->Record().time), GetEventTempo(e->Record())});
    return out;
}

TEST(TempoRuleConvert, ARitardandoToTempoZeroLeavesValidTempoEvents)
{
    for (const double factor : {0.5, 0.0}) {
        SCOPED_TRACE(factor);
        ScratchFolder folder;
        CopyProgramFiles(folder.path);
        ASSERT_NO_FATAL_FAILURE(EditChannelPreset(folder.path, Song({{0, SteelGuitar}}), [&](CRuleSmithParamSet& set) {
            set.SetSetOn(160, 1);
            set.SetSetOn(161, 1);
            for (const auto& item : set.Tempo().Items())
                if (auto* rit = dynamic_cast<CRit1*>(item.get()))
                    rit->m_dRit1Tempo = factor;
        }));
        Session s(folder.path);
        s.FixSeed();
        ASSERT_EQ(s.Start(folder.path, Song({{0, SteelGuitar, 52}})), AppStart::Running);
        ASSERT_TRUE(s.ConvertFirstChannel());
        EXPECT_TRUE(s.RuleTextHolds("; set:161(Rit1)"));

        const auto tempos = TempoEvents(s.Doc());
        ASSERT_FALSE(tempos.empty());
        for (const auto& [time, tempo] : tempos) {
            SCOPED_TRACE(time);
            EXPECT_GE(time, 0);
            EXPECT_GE(tempo, 1u) << "no tempo of 0 microseconds";
        }
        if (factor == 0) {
            // Slowed to a stop: the slowest tempo three bytes carry, written
            // as the rule made it.
            EXPECT_EQ(std::max_element(tempos.begin(), tempos.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; })
                          ->second,
                      0xFFFFFFu);
        }
        if (factor > 0) {
            // The ritardando slows down: some tempo event lasts longer than the first.
            EXPECT_TRUE(std::any_of(tempos.begin(), tempos.end(),
                                    [&](const auto& t) { return t.second > tempos.front().second; }));
        }
    }
}

// Four bars of half-note string chords from bar 2, then a chord held a
// whole bar (from tick 9600 of the song's 480 a quarter).
Part ChoraleStrings()
{
    Part strings{0, Strings, 60};
    strings.count = 0;
    const int chords[5][4] = {{48, 55, 64, 72}, {45, 57, 64, 72}, {41, 53, 60, 69}, {43, 55, 62, 71}, {48, 55, 64, 72}};
    for (int i = 0; i < 9; ++i) {
        const uint32_t at = 1920 + uint32_t(i) * 960;
        const uint32_t length = i == 8 ? 1900 : 940;
        for (int key : chords[i == 8 ? 4 : i % 4]) {
            strings.extra.push_back(NoteOn(at, 0, key, 80));
            strings.extra.push_back(NoteOff(at + length, 0, key));
        }
    }
    return strings;
}

// The chorale at 120 a minute.
Bytes ChoraleEnding() { return Song({ChoraleStrings()}); }

TEST(TempoRuleConvert, OnlyTheLegatoClassicalStringsBroadenTheLastBarsIntoTheLastChord)
{
    const auto convert = [](int type, std::vector<std::pair<LONG, DWORD>>& tempos, LONG& lastChord) {
        ScratchFolder folder;
        Session s;
        ASSERT_EQ(s.Start(folder.path, ChoraleEnding()), AppStart::Running);
        CLumoChInfo& channel = s.Channel(0);
        const auto entry = std::find_if(channel.m_allVoiceList.begin(), channel.m_allVoiceList.end(),
                                        [&](const CLumoVoiceEntry& e) { return e.GetType() == type; });
        ASSERT_NE(entry, channel.m_allVoiceList.end());
        const CLumoVoiceEntry chosen = *entry;
        ASSERT_TRUE(channel.ChooseVoice(chosen));
        ASSERT_TRUE(s.ConvertFirstChannel());
        tempos = TempoEvents(s.Doc());
        lastChord = 0;
        for (const NoteAt& n : ReadNotes(s.Written()).notes)
            if (n.key < 96)
                lastChord = std::max(lastChord, LONG(n.onset));
    };
    const LONG bar = 4 * 960;

    // ClassicalStr(Legato): from two bars before the last chord the tempo
    // slows step by step to about two thirds at the chord, the slowing
    // deepening towards it, and comes back after the chord.
    std::vector<std::pair<LONG, DWORD>> tempos;
    LONG lastChord = 0;
    ASSERT_NO_FATAL_FAILURE(convert(29, tempos, lastChord));
    ASSERT_FALSE(tempos.empty());
    const DWORD plain = tempos.front().second;
    EXPECT_EQ(plain, 500000u);
    // The tempo as a share of the song's at a tick.
    const auto factorAt = [&](LONG tick) {
        DWORD us = plain;
        for (const auto& t : tempos)
            if (t.first <= tick)
                us = t.second;
        return double(plain) / us;
    };
    const LONG from = lastChord - 2 * bar - 960, to = lastChord + 960;
    DWORD slowest = plain;
    for (const auto& t : tempos) {
        if (t.first < from)
            EXPECT_EQ(t.second, plain) << "at " << t.first;
        else if (t.first <= to) {
            EXPECT_GE(t.second, slowest) << "at " << t.first;
            slowest = std::max(slowest, t.second);
        }
    }
    EXPECT_NEAR(double(plain) / slowest, 0.65, 0.01);
    const double half = factorAt(lastChord - bar);
    EXPECT_LT(1 - half, (half - 0.65) / 2) << "the first bar gives up " << 1 - half << ", the second "
                                           << half - 0.65;
    EXPECT_EQ(factorAt(lastChord + 2 * bar), 1.0);

    // SmallStrings(Classic): one tempo all through.
    ASSERT_NO_FATAL_FAILURE(convert(25, tempos, lastChord));
    for (const auto& t : tempos)
        EXPECT_EQ(t.second, plain) << "at " << t.first;
}

// The ritardando ends where the last chord does: from there the song plays
// on at its own tempo to the tick, up to and past the song's next tempo
// change, whatever the factor (the tempo expressions take whole percent, so
// that a reciprocal factor left the rest of the song up to 0.55% slow). The
// song runs at 100 a minute, a piano plays on after the strings, and the
// song changes to 150 a minute at bar 9.
TEST(TempoRuleConvert, AfterTheRitardandoTheSongPlaysOnAtItsOwnTempo)
{
    Part piano{1, 0, 60};
    piano.count = 36; // to bar 11
    const DWORD slow = 600000, fast = 400000;
    const Bytes song = Song({ChoraleStrings(), piano}, {FourFour(0), {0, {0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0}},
                                                        {8 * 1920, {0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80}}});
    // In the document's 960 ticks a quarter.
    const LONG bar = 4 * 960, ritStart = 9600 * 2 - 2 * bar, lastChordEnd = (9600 + 1900) * 2, change = 8 * bar;
    for (const double factor : {0.65, 0.85, 0.5, 0.37}) {
        SCOPED_TRACE(factor);
        ScratchFolder folder;
        CopyProgramFiles(folder.path);
        ASSERT_NO_FATAL_FAILURE(EditChannelPreset(folder.path, song, [&](CRuleSmithParamSet& set) {
            set.SetSetOn(161, 1);
            for (const auto& item : set.Tempo().Items())
                if (auto* rit = dynamic_cast<CRit1*>(item.get())) {
                    rit->m_dRit1Time = 2;
                    rit->m_dRit1Tempo = factor;
                }
        }));
        Session s(folder.path);
        s.FixSeed();
        ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
        ASSERT_TRUE(s.ConvertFirstChannel());
        ASSERT_TRUE(s.RuleTextHolds("; set:161(Rit1)"));

        const auto tempos = TempoEvents(s.Doc());
        ASSERT_FALSE(tempos.empty());
        DWORD slowest = 0;
        for (const auto& [time, tempo] : tempos) {
            SCOPED_TRACE(time);
            slowest = std::max(slowest, tempo);
            if (time < ritStart || time >= lastChordEnd)
                EXPECT_EQ(tempo, time < change ? slow : fast);
        }
        EXPECT_NEAR(double(slow) / slowest, factor, 0.01);
        // The tempo in force from the chord's end on is the song's own.
        const auto inForce = [&](LONG tick) {
            DWORD us = 0;
            for (const auto& t : tempos)
                if (t.first <= tick)
                    us = t.second;
            return us;
        };
        EXPECT_EQ(inForce(lastChordEnd), slow);
        EXPECT_EQ(inForce(change - 1), slow);
        EXPECT_EQ(inForce(change), fast);
    }
}

} // namespace
