// How the shipped brass presets play small parts made here: a trumpet and a
// brass section scoop the head of a phrase and not the notes inside it, a
// soft phrase stays softer than a loud one, the falls a trumpet adds after a
// held note sound on its falls layer, and a lead trumpet shakes or bends a
// long note where the section holds it still.

#include "ConversionTestSupport.h"

#include "rulegen/framework/RuleSmithDataLumo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Names, not the whole namespace: its operators would meet other tests'
// in one compiled unit.
using apptest::ScratchFolder;
using convtest::At;
using convtest::BrassSection;
using convtest::Bytes;
using convtest::DataDir;
using convtest::FileNotes;
using convtest::NoteAt;
using convtest::NoteOff;
using convtest::NoteOn;
using convtest::ReadNotes;
using convtest::Session;
using convtest::Song;
using convtest::Trumpet;

struct Bend {
    int channel;
    long time;
    int value; // from the centre
};

struct Converted {
    FileNotes out;
    std::vector<Bend> bends;
    int bendRange = 2; // semitones, the last registered parameter 0 of the part's channels
    CRuleSmithDataLumo layers; // the layer table of the preset that played it
};

// A tempo event of `bpm` quarter notes a minute.
At TempoOf(uint32_t tick, int bpm)
{
    const uint32_t us = uint32_t(60000000 / bpm);
    return {tick, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}};
}

// Converts a part of `program` on channel 0 with the shipped data folder,
// as the voice type `type` when it is not 0 (else as detected), at `bpm`.
void ConvertPart(int program, const std::vector<At>& notes, Converted& c, int type = 0, int bpm = 120)
{
    const Bytes song = Song({{0, program, 60, 0, 480, 400, notes}}, {convtest::FourFour(0), TempoOf(0, bpm)});
    ScratchFolder folder;
    Session s;
    s.FixSeed();
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    if (type)
        s.Channel(0).m_iType = type;
    CRuleSmithParamSet preset;
    ASSERT_TRUE(preset.LoadFile(DataDir() / s.Channel(0).GetPrmFileName()).ok);
    c.layers.CopyFrom(preset.Lumo());
    ASSERT_TRUE(s.ConvertFirstChannel());
    EXPECT_FALSE(s.Said("failed")) << s.Messages().front();
    const Bytes written = s.Written();
    c.out = ReadNotes(written);
    smftest::TestDoc t;
    ASSERT_TRUE(t.Read(written)) << t.LastMessage();
    for (const CTrack* track : t.doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList()) {
            int rpn[2] = {127, 127}; // the registered parameter 101 and 100 last chose
            for (const CSongEvent* e : block->GetEventList()) {
                const SongEventRecord& r = e->Record();
                if (r.type == EventType::PitchBend)
                    c.bends.push_back(
                        {int(r.channel), block->GetStart() + r.time, (r.data[0] | r.data[1] << 7) - 8192});
                if (r.type == EventType::ControlChange && (r.data[0] == 101 || r.data[0] == 100))
                    rpn[r.data[0] == 101 ? 0 : 1] = r.data[1];
                if (r.type == EventType::ControlChange && (r.data[0] == 99 || r.data[0] == 98))
                    rpn[0] = rpn[1] = 127; // a non-registered parameter takes the data entry
                if (r.type == EventType::ControlChange && r.data[0] == 6 && rpn[0] == 0 && rpn[1] == 0)
                    c.bendRange = r.data[1];
            }
        }
}

// The part's own notes (below the switch keys), in time order.
std::vector<NoteAt> PlayedNotes(const Converted& c)
{
    std::vector<NoteAt> notes;
    for (const NoteAt& n : c.out.notes)
        if (n.key < 96)
            notes.push_back(n);
    std::stable_sort(notes.begin(), notes.end(), [](const NoteAt& a, const NoteAt& b) { return a.onset < b.onset; });
    return notes;
}

// The lowest wheel from just before the note (the writer sends a bend a
// little ahead of its note) through its first `span` ticks.
int LowestBendAtStart(const Converted& c, const NoteAt& n, long span)
{
    int lowest = 0;
    for (const Bend& b : c.bends)
        if (b.channel == n.channel && b.time >= n.onset - 30 && b.time <= n.onset + span)
            lowest = std::min(lowest, b.value);
    return lowest;
}

void AddNote(std::vector<At>& ev, uint32_t at, uint32_t length, int key, int velocity)
{
    ev.push_back(NoteOn(at, 0, key, velocity));
    ev.push_back(NoteOff(at + length, 0, key));
}

// The place of a note's layer among the dynamic layers, softest first; -1
// for a layer of another kind.
int DynamicStep(const CRuleSmithDataLumo& layers, int velocity)
{
    const int dynamics[] = {13, 27, 14, 15, 28}; // p, mp, mf, f, ff
    for (int step = 0; step < 5; ++step) {
        signed char min = 0, max = 0;
        if (layers.GetVeloKind(dynamics[step], &min, &max) == 0 && velocity >= min && velocity <= max)
            return step;
    }
    return -1;
}

struct Voice {
    const char* name;
    int program;
    int type; // 0: as detected
};
const Voice kVoices[] = {{"trumpet", Trumpet, 0}, {"smooth brass section", BrassSection, 0},
                         {"hot brass section", BrassSection, 36}};

TEST(BrassPresetConvert, OnlyThePhraseHeadsAreScooped)
{
    // Two phrases of eight slurred eighths (each note tongued 10 ticks
    // before the next), a bar's breath between them.
    std::vector<At> ev;
    std::vector<size_t> heads;
    size_t index = 0;
    for (uint32_t phrase : {1920u, 5760u}) {
        heads.push_back(index);
        for (int i = 0; i < 8; ++i, ++index)
            AddNote(ev, phrase + uint32_t(i) * 240, 230, 62 + (i % 4) * 2, 96);
    }
    for (const Voice& v : kVoices) {
        SCOPED_TRACE(v.name);
        Converted c;
        ASSERT_NO_FATAL_FAILURE(ConvertPart(v.program, ev, c, v.type));
        const std::vector<NoteAt> notes = PlayedNotes(c);
        ASSERT_EQ(notes.size(), index);
        const long span = c.out.division / 4;
        int headDepth = 0;
        for (size_t h : heads) {
            const int lowest = LowestBendAtStart(c, notes[h], span);
            EXPECT_LT(lowest, -200) << "note " << h << ": a phrase head scoops up into its pitch";
            headDepth = std::max(headDepth, -lowest);
        }
        for (size_t i = 0; i < notes.size(); ++i)
            if (std::find(heads.begin(), heads.end(), i) == heads.end())
                EXPECT_LT(-LowestBendAtStart(c, notes[i], span) * 4, headDepth)
                    << "note " << i << " inside the phrase starts near its pitch";
    }
}

TEST(BrassPresetConvert, ASoftPhraseStaysSofterThanALoudOne)
{
    // The same figure mezzo-forte, then forte, each after a breath: nearly
    // every pair of a soft and a loud note keeps its order.
    std::vector<At> ev;
    std::vector<int> source;
    for (int phrase = 0; phrase < 2; ++phrase)
        for (int i = 0; i < 8; ++i) {
            const int velocity = (phrase == 0 ? 58 : 104) + (i % 3) * 4;
            AddNote(ev, 1920 + uint32_t(phrase) * 3840 + uint32_t(i) * 240, 200, 60 + (i % 5), velocity);
            source.push_back(velocity);
        }
    for (const Voice& v : kVoices) {
        SCOPED_TRACE(v.name);
        Converted c;
        ASSERT_NO_FATAL_FAILURE(ConvertPart(v.program, ev, c, v.type));
        const std::vector<NoteAt> notes = PlayedNotes(c);
        ASSERT_EQ(notes.size(), source.size());
        const int softHead = DynamicStep(c.layers, notes[0].velocity);
        const int loudHead = DynamicStep(c.layers, notes[8].velocity);
        EXPECT_GE(softHead, 0);
        EXPECT_LT(softHead, loudHead) << "the mezzo-forte phrase starts on a softer layer";
        int kept = 0, pairs = 0;
        for (size_t soft = 0; soft < 8; ++soft)
            for (size_t loud = 8; loud < 16; ++loud, ++pairs)
                kept += notes[loud].velocity > notes[soft].velocity;
        EXPECT_GE(kept * 4, pairs * 3) << kept << " of " << pairs << " pairs keep their order";
    }
}

TEST(BrassPresetConvert, TheTrumpetsAddedFallsSoundOnItsFallsLayer)
{
    // A held note, then a quick run down that ends the phrase: the run
    // becomes a fall after the held note.
    std::vector<At> ev;
    AddNote(ev, 1920, 470, 72, 100);
    for (int i = 0; i < 6; ++i)
        AddNote(ev, 2400 + uint32_t(i) * 40, 30, 71 - i, 90);
    AddNote(ev, 5760, 480, 67, 90);
    Converted c;
    ASSERT_NO_FATAL_FAILURE(ConvertPart(Trumpet, ev, c));
    signed char min = 0, max = 0;
    ASSERT_EQ(c.layers.GetVeloKind(30, &min, &max), 0) << "the trumpet has a falls layer";
    const std::vector<NoteAt> notes = PlayedNotes(c);
    ASSERT_LT(notes.size(), 8u) << "the run is played as a fall";
    int falls = 0;
    for (const NoteAt& n : notes)
        if (n.onset > notes.front().onset && n.onset < notes.back().onset) {
            EXPECT_GE(n.velocity, min);
            EXPECT_LE(n.velocity, max);
            ++falls;
        }
    EXPECT_GT(falls, 0);
}

TEST(BrassPresetConvert, HitsBeforeRestsEndWithRoomToBreathe)
{
    // Eighth-note hits with eighth rests at 178 a minute (an eighth is 169
    // ms), a pair of hits a beat apart between them, and a held note that
    // ends the figure.
    std::vector<At> ev;
    std::vector<uint32_t> onsets; // written, in ticks of 480 a quarter
    const uint32_t hits[] = {0, 2, 3, 5, 6};
    for (uint32_t bar = 0; bar < 4; ++bar)
        for (uint32_t eighth : hits) {
            onsets.push_back(1920 + bar * 1920 + eighth * 240);
            AddNote(ev, onsets.back(), 240, 60 + int(bar) + int(eighth % 3) * 2, 100);
        }
    onsets.push_back(1920 + 4 * 1920);
    AddNote(ev, onsets.back(), 1920, 65, 100);
    const double msPerTick = 60000.0 / 178 / 960; // of the written song
    for (const Voice& v : kVoices) {
        SCOPED_TRACE(v.name);
        Converted c;
        ASSERT_NO_FATAL_FAILURE(ConvertPart(v.program, ev, c, v.type, 178));
        ASSERT_EQ(c.out.division, 960);
        const std::vector<NoteAt> notes = PlayedNotes(c);
        ASSERT_EQ(notes.size(), onsets.size());
        int rests = 0;
        for (size_t i = 0; i + 1 < notes.size(); ++i) {
            if (onsets[i + 1] - onsets[i] == 240)
                continue;
            ++rests;
            const double silentMs = double(notes[i + 1].onset - notes[i].onset - notes[i].length) * msPerTick;
            EXPECT_GE(notes[i].length, 480 * 9 / 10) << "hit " << i << " keeps its written length";
            EXPECT_GE(silentMs, 80) << "hit " << i << " leaves its rest a breath before the next";
        }
        EXPECT_EQ(rests, 12);
    }
}

// The lowest and highest wheel in cents in the middle of a note, from a
// quarter of its length to three quarters: clear of the scoop into it and
// the release out of it.
std::pair<int, int> WheelSpan(const Converted& c, const NoteAt& n)
{
    int low = 0, high = 0;
    for (const Bend& b : c.bends)
        if (b.channel == n.channel && b.time >= n.onset + n.length / 4 && b.time < n.onset + n.length * 3 / 4) {
            const int cents = b.value * c.bendRange * 100 / 8192;
            low = std::min(low, cents);
            high = std::max(high, cents);
        }
    return {low, high};
}

TEST(BrassPresetConvert, TheLeadTrumpetShakesOnlyALoudHighNote)
{
    // Long notes after breaths, at 96 a minute: soft and low, loud in the
    // middle of the range, soft and high, and the loud high top of a climb.
    struct Held {
        const char* what;
        int key, velocity;
        bool shakes;
    };
    const Held held[] = {{"soft and low", 62, 64, false},
                         {"loud in the middle", 69, 112, false},
                         {"soft and high", 79, 70, false},
                         {"the loud high top of a climb", 79, 116, true}};
    std::vector<At> ev;
    uint32_t at = 1920;
    for (const Held& h : held) {
        AddNote(ev, at, 440, h.key - 5, h.velocity - 10);
        AddNote(ev, at + 480, 440, h.key - 3, h.velocity - 5);
        AddNote(ev, at + 960, 2880, h.key, h.velocity);
        at += 5760;
    }
    Converted c;
    ASSERT_NO_FATAL_FAILURE(ConvertPart(Trumpet, ev, c, 0, 96));
    const std::vector<NoteAt> notes = PlayedNotes(c);
    ASSERT_EQ(notes.size(), 12u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(held[i].what);
        const auto [low, high] = WheelSpan(c, notes[i * 3 + 2]);
        if (held[i].shakes) {
            EXPECT_GE(high - low, 200) << "a shake to the partial above";
            EXPECT_LE(high - low, 400) << "a lip shake, not a leap";
        } else {
            EXPECT_LT(high - low, 80) << "held still or with a narrow vibrato";
            EXPECT_GT(high - low, 10) << "the held note sings a little";
        }
        // The climb's quarter notes stay on pitch.
        for (size_t q = i * 3; q < i * 3 + 2; ++q) {
            const auto [qLow, qHigh] = WheelSpan(c, notes[q]);
            EXPECT_LT(qHigh - qLow, 30) << "quarter note " << q;
        }
    }
}

TEST(BrassPresetConvert, TheLeadTrumpetBendsItsLongNotesAndTheSectionHoldsThem)
{
    // A whole bar held, with no bend of its own.
    std::vector<At> ev;
    AddNote(ev, 1920, 1900, 67, 96);
    AddNote(ev, 5760, 400, 65, 96);
    for (const Voice& v : kVoices) {
        SCOPED_TRACE(v.name);
        const bool bends = v.program == Trumpet;
        Converted c;
        ASSERT_NO_FATAL_FAILURE(ConvertPart(v.program, ev, c, v.type));
        const NoteAt held = PlayedNotes(c).front();
        // The middle of the note, clear of the attack and the release.
        int inside = 0;
        for (const Bend& b : c.bends)
            inside += b.channel == held.channel && b.time > held.onset + held.length / 4 &&
                      b.time < held.onset + held.length * 3 / 4;
        if (bends)
            EXPECT_GE(inside, 10) << "a shake or vibrato moves the wheel";
        else
            EXPECT_EQ(inside, 0);
    }
}

} // namespace
