// A strings channel converted whole: the time-shift sets give each note the
// string attribute of its length class, and the conversion writes the part
// back as three parts, one per class, with every note kept.

#include "engine/control/ConvertFixture.h"

#include "StringsFixture.h"

#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"

#include <gtest/gtest.h>

using namespace converttest;

namespace {

const std::vector<DataEvent> kConductor = Evs({Meta(0, 0x58, {4, 2, 24, 8}), Meta(0, 0x51, {0x07, 0xA1, 0x20})});

// The rule text of the time shift with the sets that fill and apply the
// note information.
std::string TimeShiftConversion()
{
    CRuleSmithParamSet set;
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText();
    for (int sub : {12, 13, 14, 15})
        text += strings_test::Write(set.Strings(), sub, true).text;
    text += analysis_test::Generate(set, 114).text;
    for (int no : {190, 191, 192})
        text += strings_test::Write(set.Strings(), no).text;
    text += analysis_test::Generate(set, 139).text + analysis_test::Generate(set, 126).text;
    return text;
}

// The channel of every note of the converted block, in the order the
// block lists them, with its time.
std::vector<std::pair<LONG, DWORD>> NoteChannels(const Converter& c)
{
    std::vector<std::pair<LONG, DWORD>> out;
    const POSITION t = c.Track(1), b = c.Block(1);
    SongEventRecord rec;
    for (POSITION e = c.doc.GetFirstEventPos(t, b); e && c.doc.GetNextEvent(t, b, e, rec, TRUE);)
        if (rec.type == EventType::Note)
            out.push_back({rec.time, rec.channel});
    return out;
}

TEST(RuleSmithDataStringsParts, AStringsPartIsWrittenBackAsThreePartsByLength)
{
    // Programme 48 on bank 0/0 at tempo 120; notes of 100, 600 and 2000
    // engine ticks (twice that in the song).
    Converter c({Trk(0, {Blk(kConductor)}),
                 Trk(0, {Sel(Blk({Cc(0, 0, 0), Cc(0, 32, 0), Program(0, 48), Note(1920, 60, 100, 200),
                                  Note(3840, 62, 90, 1200), Note(5760, 64, 80, 4000)}))})},
                {"Second"});
    // The notes carry fingering records, as the fingering sets leave them.
    c.afterRead = [&] {
        for (CQuarnWrkTrk* t : *c.proc->GetWrk()->GetTrkList())
            for (CQuarnWrkBlk* b : *t->GetBlkList())
                for (CQuarnWrkEvnt* e : *b->GetEvntList())
                    if (e->IsNoteOn())
                        e->SetFngrInfo(0, 0, 0, 0);
    };
    ASSERT_EQ(c.Run(TimeShiftConversion()), 0);
    EXPECT_EQ(c.loadResult, 0);
    // The set-up events once per part; each note after the part's first
    // moved earlier by its class's shift (49 and 89 engine ticks), the
    // first where it is written, with its controllers at times from its
    // written onset.
    EXPECT_EQ(c.Events(1), "0:C32=0 0:C0=0 0:P0 0:C32=0 0:C0=0 0:P0 0:C32=0 0:C0=0 0:P0 "
                           "1920:N60/100/200 2110:C72=59 2150:C72=90 "
                           "3732:C73=71 3742:N62/90/1200 4932:C72=94 "
                           "5572:C73=74 5582:N64/80/4000 9572:C72=100 ");
    const auto notes = NoteChannels(c);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].second, 0u) << "the short note keeps the channel";
    EXPECT_NE(notes[1].second, notes[0].second);
    EXPECT_NE(notes[2].second, notes[0].second);
    EXPECT_NE(notes[2].second, notes[1].second);
}

} // namespace
