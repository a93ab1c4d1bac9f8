// The Tempo group: its two rule items, its section of a preset from every
// layout, and the sets the items write.

#include "GoldenTempoText.h"
#include "rulegen/groups/GroupTexts.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/groups/tempo/RuleSmithDataTempo.h"
#include "rulegen/groups/tempo/TempoRule.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace group_test;

namespace {

using G = CRuleSmithDataTempo;
using Bytes = std::vector<uint8_t>;

// Finds the item by its type, so callers don't depend on its place in the list. The reference
// points into the group's own item; fetch it again after BuildItems, as the tests do.
CRit1& Rit(G& tempo)
{
    for (const auto& item : tempo.Items())
        if (auto* rit = dynamic_cast<CRit1*>(item.get()))
            return *rit;
    throw std::logic_error("no ritardando item");
}

TEST(RuleSmithDataTempo, TwoItemsBothOffHoldTheSwitches)
{
    G tempo;
    ASSERT_EQ(tempo.Items().size(), 2u);
    EXPECT_EQ(tempo.Items()[0]->m_iSetNo, 160);
    EXPECT_EQ(tempo.Items()[0]->GetName(), "InitTempo");
    EXPECT_EQ(tempo.Items()[1]->m_iSetNo, 161);
    EXPECT_EQ(tempo.Items()[1]->GetName(), "Rit1");
    EXPECT_EQ(tempo.IsSetOn(160), 0);
    EXPECT_EQ(tempo.IsSetOn(161), 0);
    // The flat member starts at 1 while the switch of set 160 is 0: the two are separate, and
    // construction doesn't carry one into the other.
    EXPECT_EQ(tempo.m_bInitTempo, 1);
    EXPECT_EQ(tempo.m_bDispRit1, 0);
    tempo.SetSetOn(161, 1);
    EXPECT_EQ(tempo.IsSetOn(161), 1);
    EXPECT_EQ(tempo.IsSetOn(160), 0);
    // A number no item holds is ignored without an error, and asking for it gives 0.
    tempo.SetSetOn(162, 1);
    EXPECT_EQ(tempo.IsSetOn(162), 0);
    Rit(tempo).m_dRit1Time = 3.0;
    // Rebuilding replaces the list instead of adding to it, so two calls still leave two items. It
    // also drops edits: the 3.0 goes back to 1.0 and the switch of 161 to off.
    tempo.BuildItems();
    tempo.BuildItems();
    ASSERT_EQ(tempo.Items().size(), 2u);
    EXPECT_EQ(tempo.IsSetOn(161), 0);
    EXPECT_EQ(Rit(tempo).m_dRit1Time, 1.0);
    EXPECT_EQ(Rit(tempo).m_cRit1Crv, -5);
}

// Neither set is switched on here, so a full text shows that writing doesn't depend on the switch.
TEST(RuleSmithDataTempo, TheItemsWriteTheirSetsWhetherOnOrNot)
{
    const auto golden = ReadGolden(GoldenTempoText());
    ASSERT_EQ(golden.size(), 2u);
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    for (const auto& [no, lines] : golden) {
        SCOPED_TRACE(no);
        const Written w = WriteSet(set.Tempo(), no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, no);
        // rfind with position 0 can only match at the start, which makes this a prefix check.
        EXPECT_EQ(w.text.rfind("\n\n#set:", 0), 0u);
        EXPECT_EQ(w.lines, lines);
    }
    // The name handed back is the item's own, with a capital, unlike "initTempo" in the #name
    // line.
    EXPECT_EQ(WriteSet(set.Tempo(), 160).name, "InitTempo");
    EXPECT_EQ(WriteSet(set.Tempo(), 161).name, "Rit1");
    EXPECT_EQ(set.Tempo().Items()[1]->m_iMode, 2);
    // No item has number 159, so the write reports 1 where a found set reports 0.
    EXPECT_EQ(WriteSet(set.Tempo(), 159).result, 1);
}

TEST(RuleSmithDataTempo, TheRitardandoValuesInItsLines)
{
    struct Case {
        double time;
        double factor;
        signed char curve;
        const char* timeLine;
        const char* factorLine;
        const char* curveLine;
    };
    // Factors below 0.01 are raised to it: 0.0 and -2.0 both print 0.01, and 0.01 itself stays.
    // The curve goes into the last-but-one argument unchanged, down to -16.
    const Case cases[] = {
        {12.5, 0.8, 3, "#val1:12.50", "#val9:100 *  0.80",
         "#exp1:Mstr:CQuarnExpTempoRelCrv( 0, _str3, _str2, 100, _val9, 3, 10)"},
        {0.25, 0.0, -16, "#val1: 0.25", "#val9:100 *  0.01",
         "#exp1:Mstr:CQuarnExpTempoRelCrv( 0, _str3, _str2, 100, _val9, -16, 10)"},
        {1.0, -2.0, 0, "#val1: 1.00", "#val9:100 *  0.01",
         "#exp1:Mstr:CQuarnExpTempoRelCrv( 0, _str3, _str2, 100, _val9, 0, 10)"},
        {1.0, 0.01, 0, "#val1: 1.00", "#val9:100 *  0.01",
         "#exp1:Mstr:CQuarnExpTempoRelCrv( 0, _str3, _str2, 100, _val9, 0, 10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeLine);
        CRuleSmithParamSet set;
        CRit1& rit = Rit(set.Tempo());
        rit.m_dRit1Time = c.time;
        rit.m_dRit1Tempo = c.factor;
        rit.m_cRit1Crv = c.curve;
        // The group's flat members are not read.
        set.Tempo().m_dRit1Time = 99;
        const Written w = WriteSet(set.Tempo(), 161);
        EXPECT_EQ(LineStarting(w.lines, "#val1:"), c.timeLine);
        EXPECT_EQ(LineStarting(w.lines, "#val9:"), c.factorLine);
        EXPECT_EQ(LineStarting(w.lines, "#exp1:"), c.curveLine);
    }
}

TEST(RuleSmithDataTempo, TheSectionIsTheDisplayFlagAndTheTwoItemBlocks)
{
    G tempo;
    tempo.m_bDispRit1 = 1;
    tempo.SetSetOn(160, 1);
    CRit1& rit = Rit(tempo);
    rit.m_bOn = 0;
    rit.m_dRit1Time = 2.0;
    rit.m_dRit1Tempo = 0.8;
    rit.m_cRit1Crv = -3;
    Archive out;
    tempo.Serialize(out);
    const Bytes b = out.bytes();
    // 4 bytes of display flag, 4 for the switch of 160, then 4 + 8 + 8 + 1 for the switch, time,
    // tempo and curve of 161 make 29.
    ASSERT_EQ(b.size(), 29u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 12), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    double d;
    // The doubles start at offsets 12 and 20 of a byte buffer, so they are copied out instead of
    // read through a cast pointer.
    std::memcpy(&d, b.data() + 12, 8);
    EXPECT_EQ(d, 2.0);
    std::memcpy(&d, b.data() + 20, 8);
    EXPECT_EQ(d, 0.8);
    // The curve is one signed byte: -3 is stored as 256 - 3 = 253, or 0xFD.
    EXPECT_EQ(b[28], 0xFD);

    G loaded;
    Archive in(b);
    loaded.Serialize303(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(loaded.IsSetOn(160), 1);
    EXPECT_EQ(Rit(loaded).m_cRit1Crv, -3);
    Archive again;
    loaded.Serialize(again);
    EXPECT_EQ(again.bytes(), b);

    G copy;
    // Assignment has to carry the values held in the items too, or the copy would write other
    // bytes.
    copy = loaded;
    Archive copied;
    copy.Serialize(copied);
    EXPECT_EQ(copied.bytes(), b);
    EXPECT_EQ(copy.Items()[0]->GetName(), "InitTempo");

    // The cuts fall inside the display flag, inside the first switch and just before the curve
    // byte; each must throw rather than leave a value half read.
    for (size_t keep : {size_t(3), size_t(6), size_t(28)}) {
        G cut;
        const Bytes part(b.begin(), b.begin() + static_cast<long>(keep));
        Archive shortIn(part);
        EXPECT_THROW(cut.Serialize303(shortIn), ArchiveError) << keep;
    }
}

// The flat layouts of 2.001 to 3.02: the switches and values of the items
// in the group's own members, which move into the items.
TEST(RuleSmithDataTempo, OlderLayoutsMoveTheirFlatValuesIntoTheItems)
{
    {
        // The trailing 0xA5 is no part of the layout: an offset of 29 (three switches of 4, two
        // doubles, one byte) shows the load stopped before it.
        Archive b;
        b << int32_t(0) << int32_t(1) << int32_t(1) << 4.0 << 0.25 << int8_t(7) << uint8_t(0xA5);
        G tempo;
        Archive in(b.bytes());
        tempo.Serialize2020(in);
        EXPECT_EQ(in.offset(), 29u);
        EXPECT_EQ(tempo.m_bDispRit1, 0);
        EXPECT_EQ(tempo.IsSetOn(160), 1);
        EXPECT_EQ(tempo.IsSetOn(161), 1);
        EXPECT_EQ(Rit(tempo).m_dRit1Time, 4.0);
        EXPECT_EQ(Rit(tempo).m_dRit1Tempo, 0.25);
        EXPECT_EQ(Rit(tempo).m_cRit1Crv, 7);
    }
    {
        Archive b;
        b << int32_t(0) << int32_t(1) << 4.0 << 0.25 << int8_t(7) << uint8_t(0xA5);
        G tempo;
        // This layout stores just two switches, 4 + 4 + 8 + 8 + 1 = 25 bytes. The flag is cleared
        // first so that the 1 found afterwards must come from the load.
        tempo.m_bDispRit1 = 0;
        Archive in(b.bytes());
        tempo.Serialize2001(in);
        EXPECT_EQ(in.offset(), 25u);
        EXPECT_EQ(tempo.m_bDispRit1, 1);
        EXPECT_EQ(tempo.IsSetOn(160), 0);
        EXPECT_EQ(tempo.IsSetOn(161), 1);
    }
    {
        Archive b;
        b << int32_t(1) << uint8_t(0xA5);
        G tempo;
        // Just the switch of 160 is stored. The load turns set 161 off despite this 1, yet the
        // flat time of 6.0 survives and moves into the item.
        tempo.m_bRit1 = 1;
        tempo.m_dRit1Time = 6.0;
        Archive in(b.bytes());
        tempo.Serialize1321(in);
        EXPECT_EQ(in.offset(), 4u);
        EXPECT_EQ(tempo.IsSetOn(160), 1);
        EXPECT_EQ(tempo.IsSetOn(161), 0);
        EXPECT_EQ(tempo.m_bDispRit1, 0);
        EXPECT_EQ(Rit(tempo).m_dRit1Time, 6.0);
    }
    {
        const Bytes none{0xA5};
        G tempo;
        // Nothing is read from this layout, but the load still has an effect: both switches, set
        // here, end up off.
        tempo.SetSetOn(160, 1);
        tempo.SetSetOn(161, 1);
        Archive in(none);
        tempo.Serialize1100(in);
        EXPECT_EQ(in.offset(), 0u);
        EXPECT_EQ(tempo.IsSetOn(160), 0);
        EXPECT_EQ(tempo.IsSetOn(161), 0);
    }
}

TEST(RuleSmithDataTempo, ThePresetFileCarriesTheItems)
{
    CRuleSmithParamSet source;
    source.SetSetOn(161, 1);
    // Set on the item, not on the flat member, and different from the default 0.5, so the value
    // can only arrive through the file.
    Rit(source.Tempo()).m_dRit1Tempo = 0.75;
    CRuleSmithParamSet loaded;
    ASSERT_TRUE(loaded.Load(source.Store(), "t.pr5").ok);
    EXPECT_EQ(loaded.IsSetOn(161), 1);
    EXPECT_EQ(loaded.IsSetOn(160), 0);
    EXPECT_EQ(Rit(loaded.Tempo()).m_dRit1Tempo, 0.75);
    // The loaded items belong to the loading set.
    for (const auto& item : loaded.Tempo().Items())
        EXPECT_EQ(item->m_pOwner, loaded.Tempo().GetOwner());
}

TEST(RuleSmithDataTempo, TheDumpShowsTheFlatMembers)
{
    G def;
    G tempo;
    // The dump marks values that differ from this default with [***]: the curve is 2 against -5,
    // and no other line is marked.
    tempo.SetDefault(&def);
    tempo.m_cRit1Crv = 2;
    std::string out;
    tempo.DumpPrm(out);
    EXPECT_EQ(out, "Tempo\n\tDispRit\tm_bDispRit1\t0\n\tinitTempo\tm_bInitTempo\t1\n\trit1\tm_bRit1\t0\n"
                   "\t\tm_dRit1Time\t1.000000\n\t\tm_dRit1Tempo\t0.500000\n\t\tm_cRit1Crv\t2\t[***]\n");
}

} // namespace

namespace {

TEST(RuleSmithDataTempoEdit, TheItemsBlocksAndPages)
{
    CRuleSmithParamSet set;
    int size = 0;
    EXPECT_EQ(set.GetPrmBlockSize(160, &size), 0);
    // Set 160 has nothing but its 4-byte switch; set 161 adds two doubles and the curve byte, 4 +
    // 8 + 8 + 1 = 21.
    EXPECT_EQ(size, 4);
    EXPECT_EQ(set.GetPrmBlockSize(161, &size), 0);
    EXPECT_EQ(size, 21);
    CRit1& rit = Rit(set.Tempo());
    rit.m_bOn = 1;
    rit.m_cRit1Crv = -16;
    std::vector<BYTE> buffer(21);
    // The call takes the pointer's address, so a separate variable is passed and the buffer is
    // read from its own start afterwards.
    BYTE* p = buffer.data();
    ASSERT_EQ(set.PutPrmBlock(161, 21, &p), 0);
    EXPECT_EQ(buffer[20], 0xF0);
    CRuleSmithParamSet other;
    ASSERT_EQ(other.GetPrmBlock(161, 21, buffer.data()), 0);
    EXPECT_EQ(other.IsSetOn(161), 1);
    EXPECT_EQ(Rit(other.Tempo()).m_cRit1Crv, -16);
    // The size must match the block exactly; one byte less is refused with 1.
    EXPECT_EQ(other.GetPrmBlock(161, 20, buffer.data()), 1);

    CRuleSmithEditPage page;
    rit.PrmToPage(&page);
    EXPECT_STREQ(page.m_szSetName.data(), "rit.");
    EXPECT_EQ(page.m_exp[1].value, 0.5);
    EXPECT_EQ(page.m_exp[2].value, -16.0);
    // The page holds doubles, and the way back to the curve cuts the fraction off: 3.9 becomes 3,
    // not 4.
    page.m_exp[2].value = 3.9;
    // The title flag carries the item's switch, so clearing it turns off the m_bOn set to 1 above.
    page.m_iTitleFlag = 0;
    rit.PageToPrm(&page, 1);
    EXPECT_EQ(rit.m_cRit1Crv, 3);
    EXPECT_EQ(rit.m_bOn, 0);
}

} // namespace
