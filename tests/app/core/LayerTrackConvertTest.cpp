// A part's layer tracks beside its strings in a whole conversion: a note
// that a set writes for a string (a dead note that stops it) goes to the
// part's own channel, not to a layer track that an earlier set made, and
// every channel the part is written on has its voice before its first note.

#include "ConversionTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace convtest;
using apptest::ScratchFolder;

// The first note-on and the first program change of each channel of the
// written song, in ticks of the file, and the program's bank and number.
struct ChannelStart {
    long firstNote = -1;
    long firstProgram = -1;
    int msb = 0, lsb = 0, program = -1;
};

std::map<int, ChannelStart> ChannelStarts(const Bytes& file)
{
    std::map<int, ChannelStart> out;
    smftest::TestDoc t;
    EXPECT_TRUE(t.Read(file)) << t.LastMessage();
    std::map<int, std::pair<int, int>> bank;
    for (const CTrack* track : t.doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList())
            for (const CSongEvent* e : block->GetEventList()) {
                const SongEventRecord& r = e->Record();
                const int ch = int(r.channel);
                const long at = block->GetStart() + r.time;
                ChannelStart& c = out[ch];
                if (r.type == EventType::Note && (c.firstNote < 0 || at < c.firstNote))
                    c.firstNote = at;
                else if (r.type == EventType::ControlChange && (r.data[0] == 0 || r.data[0] == 32))
                    (r.data[0] == 0 ? bank[ch].first : bank[ch].second) = r.data[1];
                else if (r.type == EventType::ProgramChange && (c.firstProgram < 0 || at < c.firstProgram)) {
                    c.firstProgram = at;
                    c.msb = bank[ch].first;
                    c.lsb = bank[ch].second;
                    c.program = r.data[0];
                }
            }
    return out;
}

TEST(LayerTrackConvert, AStringsDeadNotesStayOnThePartWhenALayerTrackWasMadeBeforeThem)
{
    // Eight bars of a finger bass line in eighths over its four strings,
    // root and fifth, each note stopped by a dead note of the fret-noise set
    // (110) on its string, and one note in the sixth bar hit hard enough for
    // the buzz (260), which sounds on a layer of a voice of its own (the
    // muted guitar, bank 0/96, program 28). The buzz's set runs before the
    // fret noise's, so its layer track is made before the dead notes are.
    std::vector<At> events;
    const int roots[] = {28, 33, 38, 43};
    for (uint32_t bar = 0; bar < 8; ++bar)
        for (uint32_t step = 0; step < 8; ++step) {
            const uint32_t at = 1920 + bar * 1920 + step * 240;
            const int key = roots[bar % 4] + (step % 2 ? 7 : 0);
            const int velocity = bar == 5 && step == 4 ? 127 : 96;
            events.push_back(NoteOn(at, 0, key, velocity));
            events.push_back(NoteOff(at + 220, 0, key));
        }
    const Bytes song = Song({{0, 33, 40, 0, 480, 400, events}});
    ScratchFolder folder;
    CopyProgramFiles(folder.path);
    ASSERT_NO_FATAL_FAILURE(EditChannelPreset(folder.path, song, [](CRuleSmithParamSet& set) {
        set.SetSetOn(260, 1);
        set.SetSetOn(110, 1);
    }));

    Session s(folder.path);
    s.FixSeed();
    ASSERT_EQ(s.Start(folder.path, song), AppStart::Running);
    ASSERT_TRUE(s.ConvertFirstChannel());
    for (const char* set : {"; set:260(Bibiri)", "; set:110(FretNoise)"})
        ASSERT_TRUE(s.RuleTextHolds(set)) << set;
    EXPECT_FALSE(s.Said("could not be applied")) << s.Messages().front();

    // Every channel with notes has its voice before its first note; the
    // buzz's channel sounds from the hard note on (bar 6, beat 3: tick 12480
    // of the source, 24960 at the written song's 960 a quarter), and the
    // dead notes are the bass's own.
    const std::map<int, ChannelStart> starts = ChannelStarts(s.Written());
    int buzz = -1;
    for (const auto& [channel, c] : starts) {
        if (c.firstNote < 0)
            continue;
        SCOPED_TRACE(channel);
        EXPECT_GE(c.firstProgram, 0) << "notes from " << c.firstNote << " and no voice";
        EXPECT_LE(c.firstProgram, c.firstNote);
        if (c.msb == 0 && c.lsb == 96 && c.program == 28)
            buzz = channel;
    }
    ASSERT_GE(buzz, 0) << "the buzz has a channel of its own";
    EXPECT_GT(starts.at(buzz).firstNote, 24960 - 480) << "a note before the buzz on its channel";
    const FileNotes out = ReadNotes(s.Written());
    int onBuzz = 0;
    for (const NoteAt& n : out.notes)
        onBuzz += n.channel == buzz;
    EXPECT_EQ(onBuzz, 1) << "the buzz of the one hard note, and no dead note of the line";
}

} // namespace
