// The Tempo group's sets in a whole conversion: a ritardando down to a
// tempo factor of 0, which a file may hold, still converts the part and
// leaves a tempo map of valid tempo events.

#include "ConversionTestSupport.h"

#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/tempo/RuleSmithDataTempo.h"
#include "rulegen/groups/tempo/TempoRule.h"
#include "song/Tempo.h"

#include <gtest/gtest.h>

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
            EXPECT_GE(tempo, MinTempo);
            EXPECT_LE(tempo, MaxTempo);
        }
        if (factor > 0) {
            // The ritardando slows down: some tempo event lasts longer than the first.
            EXPECT_TRUE(std::any_of(tempos.begin(), tempos.end(),
                                    [&](const auto& t) { return t.second > tempos.front().second; }));
        }
    }
}

} // namespace
