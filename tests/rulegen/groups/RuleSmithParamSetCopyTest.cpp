/*
 * Checks what passes from one parameter set to another by whole assignment, by CopyCommon, by the
 * groups' own CopyFrom and through the record SerializeCommon writes and reads.
 * FillEveryStoredField first gives the source bytes unlike a new set's, so a stored value that a
 * copy misses shows up when the stored bytes are compared. The tests also check what has to stay
 * the target's own, such as the pointers between its groups, its defaults, switches and orders.
 */
#include "rulegen/groups/RuleSmithParamSet.h"

#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

namespace {

// What one group writes into a preset.
template <class G>
std::vector<uint8_t> Stored(G& group)
{
    Archive out;
    group.Serialize(out);
    return out.takeBytes();
}

// A set in which every stored byte of the Common, Velocity and Choking
// groups and of the layer table differs from a new set's (pattern bytes stay
// below 0x70, so no double is a NaN), with both free texts in use, category 3
// and voice kind 2. The Velocity group's two near-beat values at 63 and 76,
// which its copy leaves out since no generator reads them, keep a new set's.
void FillEveryStoredField(CRuleSmithParamSet& set)
{
    // The texts and names go in before Store, because the byte pattern below is laid over the
    // stored form and loaded back.
    set.m_iCategory = 3;
    set.m_iVoiceKind = 2;
    set.FreeSet().SetOn(1);
    set.FreeSet().SetText("#set:1\n");
    set.FreeSet().SetPosition(12);
    set.FreeSet().SetName("first");
    set.FreeSet2().SetOn(1);
    set.FreeSet2().SetText("#set:2\n");
    set.FreeSet2().SetPosition(40);
    set.FreeSet2().SetName("second");
    set.Lumo().SetProName("Test Voice");
    std::vector<uint8_t> bytes = set.Store();
    const size_t common = 14;
    // Common, Velocity and Choking follow one another from byte 14: 14 to 123, 124 to 475 and 476
    // to 1323. The layer table is found from the end, as its last 309 bytes. A change to a group's
    // stored size has to be followed here.
    const size_t lumoTail = bytes.size() - 309;
    // The formula gives 1 to 0x6F and never 0. Each block has its own multiplier, so at offset 1
    // the four blocks hold 8, 4, 6 and 12.
    for (size_t i = 0; i < 110; ++i)
        bytes[common + i] = static_cast<uint8_t>(1 + (i * 7) % 0x6F);
    const size_t velocity = common + 110;
    // Bytes 63 to 66 and 76 to 79 are passed over. With the pattern in them a copy would store
    // other bytes than its source, and the comparisons of whole sets would fail.
    for (size_t i = 0; i < 352; ++i)
        if ((i < 63 || i >= 67) && (i < 76 || i >= 80))
            bytes[velocity + i] = static_cast<uint8_t>(1 + (i * 3) % 0x6F);
    const size_t choking = velocity + 352;
    for (size_t i = 0; i < 848; ++i)
        bytes[choking + i] = static_cast<uint8_t>(1 + (i * 5) % 0x6F);
    for (size_t i = 0; i < 309; ++i)
        bytes[lumoTail + i] = static_cast<uint8_t>(1 + (i * 11) % 0x6F);
    // Storing again has to give the same bytes, which shows that Load takes the pattern without
    // adjusting it. ASSERT needs a function returning void, and a failure ends this function but
    // not the test that called it.
    ASSERT_TRUE(set.Load(bytes, "filled.pr5").ok);
    ASSERT_EQ(set.Store(), bytes);
}

TEST(RuleSmithParamSetCopy, ACopyStoresExactlyWhatItsSourceStores)
{
    CRuleSmithParamSet source;
    // Ties the 110 bytes that FillEveryStoredField assumes for Common to the real size.
    ASSERT_EQ(Stored(source.Common()).size(), 110u);
    FillEveryStoredField(source);
    CRuleSmithParamSet copy;
    // Without this difference the equality after the copy would prove nothing.
    ASSERT_NE(copy.Store(), source.Store());
    copy = source;
    EXPECT_EQ(copy.Store(), source.Store());
    EXPECT_EQ(*copy.FreeSet2().GetRuleText(), "#set:2\n");
    // Copying a copy onto itself changes nothing.
    CRuleSmithParamSet& same = copy;
    // Both sides are one object, so an assignment that cleared its own texts before reading the
    // source would lose them.
    copy = same;
    EXPECT_EQ(copy.Store(), source.Store());
}

TEST(RuleSmithParamSetCopy, ACopyKeepsTheTargetsLinksDefaultsTablesSwitchesAndOrders)
{
    CRuleSmithParamSet source;
    FillEveryStoredField(source);
    // None of the values changed from here to the default group time may reach the target: for
    // example, its default stays 480 although the source's becomes 960.
    source.m_bGenChoking = 0;
    source.m_bVupDlg = 0;
    source.m_saSetName[9] = "renamed";
    source.m_uaSetInfo[0] = 77;
    source.m_iSetOrder[0] = 5;
    source.Groups().m_defCommon.m_ulCommonGrpTime = 960;

    CRuleSmithParamSet target;
    target.m_iSubOrder[3] = 8;
    target = source;
    EXPECT_EQ(target.m_iCategory, 3);
    EXPECT_EQ(target.m_iVoiceKind, 2);
    EXPECT_EQ(target.m_bGenChoking, 1);
    EXPECT_EQ(target.m_bVupDlg, 1);
    EXPECT_EQ(target.m_saSetName[9], "not reserved");
    EXPECT_EQ(target.m_uaSetInfo[0], 0u);
    EXPECT_EQ(target.m_iSetOrder[0], 0);
    EXPECT_EQ(target.m_iSubOrder[3], 8);
    EXPECT_EQ(target.Groups().m_defCommon.m_ulCommonGrpTime, 480u);
    EXPECT_EQ(target.Groups().m_defLumo.GetProName(), "");
    // The groups still belong to the target and read its Common group.
    EXPECT_EQ(target.Lumo().GetOwner(), &target);
    // Pointers copied from the source would make the target's groups read another set's Common,
    // and would dangle once that set is gone.
    EXPECT_EQ(target.Velocity().GetCommon(), &target.Common());
    EXPECT_EQ(target.Analysis().GetCommon(), &target.Common());
    EXPECT_EQ(target.Common().GetDefault(), &target.Groups().m_defCommon);
    EXPECT_EQ(target.Lumo().m_cProNum, source.Lumo().m_cProNum);
    EXPECT_EQ(target.Common().m_ulCommonGrpTime, source.Common().m_ulCommonGrpTime);
    // Equality alone would also hold if both sets still had the new set's 480.
    EXPECT_NE(target.Common().m_ulCommonGrpTime, 480u);
    // The shortest slide is the Velocity group's old curve value: the copy
    // takes it, and the target's own value stays apart from the source's.
    source.Velocity().m_iSlideMinDur = 480;
    target = source;
    EXPECT_EQ(target.Velocity().m_iSlideMinDur, 480);
    target.Velocity().m_iSlideMinDur = 300;
    // Both names reach one value, so 300 written through m_iSlideMinDur reads back here as 300u.
    // After a copy they must still reach the target's own value, which is why the source keeps
    // 480.
    EXPECT_EQ(target.Velocity().m_ulVeloCurveVal, 300u);
    EXPECT_EQ(source.Velocity().m_iSlideMinDur, 480);
}

// CopyCommon takes the voice kind and the Common group in every case, and the layer table only for
// voice kind 2. Category, free texts and set switches stay the target's.
TEST(RuleSmithParamSetCopy, TheCommonCopyTakesTheLayerTableOnlyFromALumoVoice)
{
    struct Case {
        const char* name;
        int sourceVoiceKind;
        bool tableCopied;
    };
    const Case cases[] = {
        {"Lumo voice", 2, true},
        {"articulation-model voice", 1, false},
        {"before voice kinds", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet source;
        FillEveryStoredField(source);
        // Has to follow the fill, which sets voice kind 2.
        source.m_iVoiceKind = c.sourceVoiceKind;
        source.Common().m_bCommonFngr = 1;

        CRuleSmithParamSet target;
        target.m_iCategory = 5;
        target.FreeSet().SetText("own");
        target.SetSetOn(184, 0);
        target.CopyCommon(source);

        EXPECT_EQ(target.m_iVoiceKind, c.sourceVoiceKind);
        EXPECT_EQ(target.m_iCategory, 5);
        EXPECT_EQ(*target.FreeSet().GetRuleText(), "own");
        EXPECT_EQ(target.FreeSet2().m_bFreeSetOn, 0);
        EXPECT_EQ(target.IsSetOn(184), 0);
        EXPECT_EQ(Stored(target.Common()), Stored(source.Common()));
        // m_bCommonFngr is not among the stored bytes, so comparing those cannot show whether it
        // was copied.
        EXPECT_EQ(target.Common().m_bCommonFngr, 1);
        // Where the table is not copied, the target's must still equal a new set's.
        CRuleSmithParamSet fresh;
        EXPECT_EQ(Stored(target.Lumo()), c.tableCopied ? Stored(source.Lumo()) : Stored(fresh.Lumo()));
        EXPECT_EQ(target.Lumo().GetOwner(), &target);
    }
}

TEST(RuleSmithParamSetCopy, GroupCopiesTakeStoredValuesAndNoLinks)
{
    CRuleSmithParamSet source;
    FillEveryStoredField(source);
    CRuleSmithParamSet target;
    // The free texts carry their text, position and name with their switch.
    target.FreeSet().CopyFrom(source.FreeSet());
    EXPECT_EQ(target.FreeSet().m_bFreeSetOn, 1);
    EXPECT_EQ(*target.FreeSet().GetRuleText(), "#set:1\n");
    // GetSetNo of a free text returns what SetPosition stored.
    EXPECT_EQ(target.FreeSet().GetSetNo(), 12);
    EXPECT_EQ(*target.FreeSet().GetSetName(), "first");
    target.Common().CopyFrom(source.Common());
    EXPECT_EQ(target.Common().GetDefault(), &target.Groups().m_defCommon);
    target.Lumo().CopyFrom(source.Lumo());
    EXPECT_EQ(target.Lumo().GetOwner(), &target);
}

std::vector<uint8_t> CommonRecord(CRuleSmithParamSet& set)
{
    Archive out;
    set.SerializeCommon(out);
    return out.takeBytes();
}

TEST(RuleSmithParamSetCommonRecord, HoldsCategoryVoiceKindAndCommonAndReadsThemBack)
{
    CRuleSmithParamSet source;
    FillEveryStoredField(source);
    const std::vector<uint8_t> record = CommonRecord(source);
    // 8 bytes of header and 110 of Common. The header is the category and then the voice kind,
    // four bytes each with the low byte first.
    ASSERT_EQ(record.size(), 118u);
    EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 8),
              (std::vector<uint8_t>{3, 0, 0, 0, 2, 0, 0, 0}));

    CRuleSmithParamSet target;
    target.FreeSet().SetText("own");
    target.Common().m_bCommonFngr = 1;
    const std::vector<uint8_t> lumoBefore = Stored(target.Lumo());
    Archive in(record);
    target.SerializeCommon(in);
    // Reading has to use up all 118 bytes, or whatever follows the record in an archive would be
    // read from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(CommonRecord(target), record);
    EXPECT_EQ(target.m_iCategory, 3);
    EXPECT_EQ(target.m_iVoiceKind, 2);
    // Only the record's parts change.
    EXPECT_EQ(*target.FreeSet().GetRuleText(), "own");
    EXPECT_EQ(target.Common().m_bCommonFngr, 1);
    EXPECT_EQ(Stored(target.Lumo()), lumoBefore);
}

TEST(RuleSmithParamSetCommonRecord, AShortRecordIsRefusedAndChangesNothing)
{
    CRuleSmithParamSet source;
    FillEveryStoredField(source);
    const std::vector<uint8_t> record = CommonRecord(source);
    struct Case {
        size_t length;
        const char* part;
    };
    // The header needs 8 bytes and Common another 110. So 7 fails in the header, 8 has a whole
    // header but no Common, and 117 is one byte short.
    const Case cases[] = {{0, "header"}, {4, "header"}, {7, "header"}, {8, "Common"}, {117, "Common"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CRuleSmithParamSet target;
        // 4 and 1 differ from the record's 3 and 2. At lengths 8 and 117 the header is complete,
        // so a header applied before Common was known to be whole would show in the last
        // comparison.
        target.m_iCategory = 4;
        target.m_iVoiceKind = 1;
        const std::vector<uint8_t> before = CommonRecord(target);
        const std::vector<uint8_t> cut(record.begin(), record.begin() + c.length);
        Archive in(cut);
        try {
            target.SerializeCommon(in);
            ADD_FAILURE() << "a short record was read";
        } catch (const ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("the ") + c.part + " part"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(CommonRecord(target), before);
    }
}

} // namespace
