// The feedback vibrato of long guitar notes in a whole conversion: the layer
// note that takes over as the note fades, its own vibrato and its fade-in
// reach the written song, and a note too short for a layer keeps its
// neighbours' expression untouched.

#include "ConversionTestSupport.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace convtest;
using apptest::ScratchFolder;

// A controller or pitch-bend message of the written song.
struct ChannelMessage {
    int channel;
    long time;
    int value;
};

// The messages of one kind (controller number for ControlChange).
std::vector<ChannelMessage> MessagesOf(const Bytes& file, DWORD type, int controller = -1)
{
    std::vector<ChannelMessage> out;
    smftest::TestDoc t;
    EXPECT_TRUE(t.Read(file)) << t.LastMessage();
    for (const CTrack* track : t.doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList())
            for (const CSongEvent* e : block->GetEventList()) {
                const SongEventRecord& r = e->Record();
                if (r.type != type || (controller >= 0 && r.data[0] != controller))
                    continue;
                const int value = type == EventType::PitchBend ? (r.data[0] | r.data[1] << 7) - 8192 : r.data[1];
                out.push_back({int(r.channel), block->GetStart() + r.time, value});
            }
    return out;
}

TEST(VibratoRuleConvert, ALongNoteGetsItsFeedbackLayerAndAShortOneLeavesTheNextNoteAlone)
{
    // A steel guitar without pitch bends, the vibrato and its feedback
    // layer (which the presets keep off) on: a note of 5700
    // ticks, one of 3000 (long enough for the vibrato, too short for the
    // layer, which starts four group times, 3840 ticks, after the note) and
    // one of 3000 after it.
    std::vector<At> notes;
    const std::pair<uint32_t, uint32_t> played[] = {{1920, 5700}, {8100, 3000}, {11580, 3000}};
    int key = 60;
    for (const auto& [at, length] : played) {
        notes.push_back(NoteOn(at, 0, key, 90));
        notes.push_back(NoteOff(at + length, 0, key));
        key += 2;
    }
    const Bytes song = Song({{0, SteelGuitar, 60, 0, 480, 400, notes}});
    ScratchFolder folder;
    CopyProgramFiles(folder.path);
    ASSERT_NO_FATAL_FAILURE(
        EditChannelPreset(folder.path, song, [](CRuleSmithParamSet& set) {
            set.Common().m_bPbProc = 0;
            set.SetSetOn(264, 1);
        }));

    Session s(folder.path);
    s.FixSeed();
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    ASSERT_TRUE(s.ConvertFirstChannel());
    ASSERT_TRUE(s.RuleTextHolds("; set:264(VibFb)"));
    EXPECT_FALSE(s.Said("could not be applied")) << s.Messages().front();

    // Written at 960 a quarter: the long note, and its layer on a part of
    // its own in the feedback voice (program 31), from 7680 ticks after the
    // note to its end.
    const Bytes written = s.Written();
    const FileNotes out = ReadNotes(written);
    const auto first = std::find_if(out.notes.begin(), out.notes.end(), [](const NoteAt& n) { return n.key == 60; });
    ASSERT_NE(first, out.notes.end());
    const NoteAt note = *first;
    EXPECT_NEAR(note.onset, 3840, 40);
    std::set<int> feedback;
    for (const auto& [channel, programs] : out.programs)
        for (const auto& [msb, program] : programs)
            if (program == 31)
                feedback.insert(channel);
    ASSERT_EQ(feedback.size(), 1u);
    std::vector<NoteAt> layers;
    for (const NoteAt& n : out.notes)
        if (feedback.count(n.channel))
            layers.push_back(n);
    ASSERT_EQ(layers.size(), 1u) << "one layer note, for the long note only";
    const NoteAt& layer = layers[0];
    EXPECT_EQ(layer.key, 60);
    EXPECT_NE(layer.channel, note.channel);
    EXPECT_NEAR(layer.onset, note.onset + 7680, 40);
    EXPECT_NEAR(layer.onset + layer.length, note.onset + note.length, 40);

    // The layer carries a vibrato of its own and fades in.
    int bends = 0;
    for (const ChannelMessage& m : MessagesOf(written, EventType::PitchBend))
        if (m.channel == layer.channel) {
            ++bends;
            EXPECT_GE(m.time, layer.onset - 20);
            EXPECT_LE(m.time, layer.onset + layer.length);
        }
    EXPECT_GT(bends, 10);
    std::vector<ChannelMessage> layerLevels, noteLevels;
    for (const ChannelMessage& m : MessagesOf(written, EventType::ControlChange, 11))
        (m.channel == layer.channel ? layerLevels : noteLevels).push_back(m);
    ASSERT_GE(layerLevels.size(), 2u);
    EXPECT_GT(layerLevels.back().value, layerLevels.front().value + 50);

    // The note fades out under its layer only; the notes after it play at
    // full expression. The dead note that takes the note's last ticks (its
    // key, on its channel, where it ends) is the note's own end.
    long noteEnd = note.onset + note.length;
    for (const NoteAt& n : out.notes)
        if (n.channel == note.channel && n.key == note.key && n.onset == noteEnd && n.length <= 240)
            noteEnd = n.onset + n.length;
    int faded = 0;
    std::vector<long> elsewhere;
    for (const ChannelMessage& m : noteLevels) {
        if (m.value == 127)
            continue;
        if (m.time < layer.onset - 20 || m.time > noteEnd)
            elsewhere.push_back(m.time);
        else
            faded += m.channel == note.channel && m.value < 64;
    }
    EXPECT_GT(faded, 0) << "the note fades out";
    EXPECT_TRUE(elsewhere.empty()) << elsewhere.size() << " levels below full from tick " << elsewhere.front();
}

} // namespace
