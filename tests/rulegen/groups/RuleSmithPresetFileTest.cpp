#include "rulegen/groups/RuleSmithParamSet.h"

#include "PresetFiles.h"
#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A set with values in every stored member of the groups that store data.
void Customise(CRuleSmithParamSet& set)
{
    set.m_iCategory = 2;
    set.m_iVoiceKind = 2;
    set.Common().m_dCommonDivChord = 0.5;
    set.Common().m_ulCommonGrpTime = 240;
    set.Common().m_bPbProc = 0;
    set.FreeSet().SetOn(1);
    set.FreeSet().SetText("#set:1\n#name:mine\n");
    set.FreeSet().SetPosition(3);
    set.FreeSet2().SetName("second");
    set.Lumo().SetProName("Strings");
    set.Lumo().SetProNum(48);
    set.Lumo().SetCmbLumo(0, 16);
    set.Lumo().SetVeloMax(11, 2, 99);
    set.Lumo().SetVocalPG(12, 7);
}

TEST(RuleSmithPresetFile, AStoredSetStartsWithVersionCategoryAndVoiceKind)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 2;
    set.m_iVoiceKind = 2;
    const auto bytes = set.Store();
    const std::vector<uint8_t> head = {0x05, 0x33, 0x2E, 0x30, 0x37, 0x33, 0x02, 0, 0, 0, 0x02, 0, 0, 0};
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 14), head);
    // Common 110, Velocity 352, Timing 400, Hammering 72, Choking 848, Vibrato
    // 690 (its fields, then eight items with their template names), Stroke
    // 1063, second Timbre 28, the first free text 10, Fingering 19, Tempo 29,
    // Pedal 37, Strings 477, the second free text 10, Brass 698, the layer
    // table 1 + 309; the other groups store nothing yet.
    EXPECT_EQ(bytes.size(),
              14u + 110 + 352 + 400 + 72 + 848 + 690 + 1063 + 28 + 10 + 19 + 29 + 37 + 477 + 10 + 698 + 310);
}

TEST(RuleSmithPresetFile, StoringALoadedSetGivesTheSameBytesWithoutANotice)
{
    CRuleSmithParamSet source;
    Customise(source);
    const auto bytes = source.Store();

    CRuleSmithParamSet set;
    const RuleSmithLoadResult result = set.Load(bytes, "16.pr5");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(set.HeadlessPrompt().Texts().empty());
    EXPECT_EQ(set.m_iCategory, 2);
    EXPECT_EQ(set.Common().m_ulCommonGrpTime, 240u);
    EXPECT_EQ(*set.FreeSet().GetRuleText(), "#set:1\n#name:mine\n");
    EXPECT_EQ(set.Lumo().GetVeloMax(11, 2), 99);
    EXPECT_EQ(set.Store(), bytes);
    // The loaded groups are linked to this set.
    EXPECT_EQ(OwnerSet(set.Velocity()), &set);
    EXPECT_EQ(set.Velocity().GetCommon(), &set.Common());
    EXPECT_EQ(set.Choking().GetVibrato(), &set.Vibrato());
}

TEST(RuleSmithPresetFile, AnUnknownVersionShowsItsNoticesAndChangesNothing)
{
    CRuleSmithParamSet set;
    Customise(set);
    set.m_iCategory = 3;
    const auto before = set.Store();
    const RuleSmithLoadResult result = set.Load(PresetFiles::File("3.031", 0, 0, 500), "x.pr5");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "x.pr5: \"3.031\" is not a preset version this program reads");
    EXPECT_EQ(set.HeadlessPrompt().Texts(), (std::vector<std::string>{"Input Error.ver.3.031", "Input Error."}));
    EXPECT_EQ(set.m_iCategory, 3);
    EXPECT_EQ(set.Store(), before);
}

TEST(RuleSmithPresetFile, ARefusedOldVersionIsReportedAsTooOld)
{
    CRuleSmithParamSet set;
    const RuleSmithLoadResult result = set.Load(PresetFiles::File("1.002", std::nullopt, std::nullopt, 40), "old.pr5");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "old.pr5: preset version 1.002 is too old to be read");
    EXPECT_EQ(set.HeadlessPrompt().Texts().size(), 3u);
}

TEST(RuleSmithPresetFile, ADamagedFileNamesFilePartAndOffsetAndLeavesTheSetAsItWas)
{
    CRuleSmithParamSet source;
    Customise(source);
    const auto good = source.Store();
    // The layer table starts after the header, Common, Velocity, Timing,
    // Hammering, Choking, Vibrato, Stroke, the second Timbre group, the free
    // texts (switch, text, position, name) with Fingering, Tempo, Pedal and
    // Strings between them, and the Brass group.
    const size_t velocity = 14 + 110;
    const size_t timing = velocity + 352;
    const size_t hammering = timing + 400;
    const size_t choking = hammering + 72;
    const size_t vibrato = choking + 848;
    const size_t stroke = vibrato + 690;
    const size_t freeSet = stroke + 1063 + 28;
    const size_t fingering = freeSet + (4 + 1 + 18 + 4 + 1);
    const size_t tempo = fingering + 19;
    const size_t pedal = tempo + 29;
    const size_t strings = pedal + 37;
    const size_t brass = strings + 477 + (4 + 1 + 4 + 1 + 6);
    const size_t lumo = brass + 698;
    struct Case {
        const char* name;
        size_t keep;
        const char* part;
    };
    const Case cases[] = {
        {"nothing at all", 0, "version"},
        {"inside the version", 3, "version"},
        {"inside the header", 9, "header"},
        {"inside the Common group", 14 + 50, "Common"},
        {"inside the Velocity group", velocity + 200, "Velocity"},
        {"inside the Timing group", timing + 399, "Timing"},
        {"inside the Hammering group", hammering + 30, "Hammering"},
        {"inside the Choking group", choking + 400, "Choking"},
        {"inside the Vibrato group", vibrato + 60, "Vibrato"},
        {"inside a vibrato item", vibrato + 64 + 80, "Vibrato"},
        {"inside the Stroke group", stroke + 500, "Stroke"},
        {"inside the second Timbre group", freeSet - 3, "Timbre2"},
        {"inside the free text", freeSet + 8, "FreeSet"},
        {"inside the Fingering group", fingering + 10, "Fingering"},
        {"inside the Tempo group's item blocks", tempo + 6, "Tempo"},
        {"inside the Pedal group", pedal + 36, "Pedal"},
        {"inside the Strings group", strings + 200, "Strings"},
        {"inside the Brass group", brass + 300, "Brass"},
        {"inside the layer table", lumo + 100, "Lumo"},
        {"one byte short", good.size() - 1, "Lumo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.m_iCategory = 4;
        set.Lumo().SetProNum(82);
        const auto before = set.Store();
        const std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(c.keep));
        const RuleSmithLoadResult result = set.Load(bytes, "21.pr5");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.rfind(std::string("21.pr5: the preset is damaged in its ") + c.part + " part: ", 0), 0u)
            << result.error;
        EXPECT_NE(result.error.find("at byte "), std::string::npos);
        EXPECT_EQ(set.m_iCategory, 4);
        EXPECT_EQ(set.Store(), before);
    }
}

TEST(RuleSmithPresetFile, AFreeTextLongerThanTheFileIsRefusedBeforeItIsRead)
{
    CRuleSmithParamSet source;
    auto bytes = source.Store();
    // The length of the first free text: 0xFF, then a 16-bit length of 60000.
    const size_t text = 14 + 110 + 352 + 400 + 72 + 848 + 690 + 1063 + 28 + 4;
    ASSERT_EQ(bytes[text], 0);
    bytes[text] = 0xFF;
    bytes.insert(bytes.begin() + static_cast<long>(text) + 1, {0x60, 0xEA});
    CRuleSmithParamSet set;
    const RuleSmithLoadResult result = set.Load(bytes, "big.pr5");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("FreeSet part: string length runs past the end of the file at byte"),
              std::string::npos)
        << result.error;
}

TEST(RuleSmithPresetFile, ALoadReplacesEveryGroupWhileLoadingInPlaceKeepsWhatTheFileLacks)
{
    CRuleSmithParamSet source;
    Customise(source);
    const auto current = source.Store();
    // A 2.050 file holds no layer table and no Brass group: Velocity 283,
    // Timing 180, Hammering 56, Choking 712, Vibrato 480, Stroke 468, the
    // second Timbre group 12, the free text 10, Fingering 15, Common 106,
    // Tempo 29, Pedal 26, Strings 12, the second free text 10.
    const auto old = PresetFiles::File("2.050", 0, std::nullopt,
                                       283 + 180 + 56 + 712 + 480 + 468 + 12 + 10 + 15 + 106 + 29 + 26 + 12 + 10);

    CRuleSmithParamSet whole;
    ASSERT_TRUE(whole.Load(current, "a").ok);
    whole.Brass().m_cLumoBrass = 0;
    ASSERT_TRUE(whole.Load(old, "b").ok);
    EXPECT_EQ(whole.Lumo().GetProNum(), 1);
    EXPECT_EQ(whole.Brass().m_cLumoBrass, 1);
    EXPECT_EQ(whole.m_iVoiceKind, 0);

    CRuleSmithParamSet inPlace;
    Archive first(current);
    inPlace.Serialize(first);
    inPlace.Brass().m_cLumoBrass = 0;
    Archive second(old);
    inPlace.Serialize(second);
    EXPECT_EQ(inPlace.Lumo().GetProNum(), 48);
    EXPECT_EQ(inPlace.Brass().m_cLumoBrass, 0);
    EXPECT_EQ(inPlace.m_iVoiceKind, 0);
}

TEST(RuleSmithPresetFile, OlderNonGuitarPresetsSwitchTheFilterSetsOff)
{
    struct Case {
        const char* version;
        int category;
        int on;
    };
    for (const Case c : {Case{"3.049", 2, 0}, Case{"3.049", 0, 1}, Case{"3.050", 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.version << " category " << c.category);
        // Common 106, Velocity 352, Timing 400, Hammering 84, Choking 848,
        // Vibrato 599, Stroke 1030, the second Timbre group 26 with both
        // switches on, the first free text, Fingering 19, Tempo 29, Pedal 37,
        // the Strings group 270 at 3.049 and 286 at 3.050, the second free
        // text, the Brass group 365, the layer table 152.
        const size_t strings = c.version[3] == '5' ? 286 : 270;
        auto bytes = PresetFiles::File(
            c.version, c.category, 2,
            106 + 352 + 400 + 84 + 848 + 599 + 1030 + 26 + 10 + 19 + 29 + 37 + strings + 10 + 365 + 152);
        const size_t timbre2 = 14 + 106 + 352 + 400 + 84 + 848 + 599 + 1030;
        bytes[timbre2] = 1;
        bytes[timbre2 + 12] = 1;
        CRuleSmithParamSet set;
        ASSERT_TRUE(set.Load(bytes, "p").ok);
        EXPECT_EQ(set.IsSetOn(122), c.on);
        EXPECT_EQ(set.IsSetOn(272), c.on);
    }
}

TEST(RuleSmithPresetFile, TheVoiceKindIsClearedForFilesBeforeThreeAndReadFromThreeOn)
{
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    // Timing 328, Tempo 29 and Pedal 37 in both.
    const auto v2104 = PresetFiles::File("2.104", 0, std::nullopt,
                                         106 + 56 + 712 + 337 + 328 + 484 + 517 + 12 + 10 + 15 + 29 + 37 + 12 + 10 + 259);
    Archive in2104(v2104);
    set.Serialize(in2104);
    EXPECT_EQ(set.m_iVoiceKind, 0);
    const auto v300 = PresetFiles::File("3.00", 0, 1,
                                        106 + 56 + 712 + 337 + 328 + 484 + 517 + 12 + 10 + 15 + 29 + 37 + 12 + 10 + 259);
    Archive in300(v300);
    set.Serialize(in300);
    EXPECT_EQ(set.m_iVoiceKind, 1);
}

TEST(RuleSmithPresetFile, TheCommonGroupOfOldFilesIsUpgraded)
{
    // A 2.005 file: the Velocity group, the Timing group (1.363 layout), the
    // Hammering group (1.363 layout) with its interval, the Choking group
    // (1.349 layout), the Vibrato part, the Choking group's slide part, the
    // Stroke group (1.379 layout), the second Timbre part, the free text, the
    // Fingering group, then the Common group with the old gap after its
    // switch, the Tempo and Pedal groups (2.001 layouts) and the Strings part.
    Archive out;
    out.WriteString("2.005");
    out << int32_t(0);
    for (int i = 0; i < 177 + 108; ++i)
        out << uint8_t(0);
    out << int32_t(1) << 100.0 << int16_t(4) << 1.25;
    out << int32_t(1) << int16_t(4) << 0.51 << int32_t(1) << int16_t(3) << 0.51 << int32_t(1) << int16_t(3);
    for (int i = 0; i < 290 + 420 + 62 + 356 + 12 + 10 + 15; ++i)
        out << uint8_t(0);
    out << int32_t(1) << uint32_t(3);
    for (int i = 0; i < 11; ++i)
        out << 0.5;
    out << int8_t(1) << int8_t(0) << uint32_t(480);
    // The Tempo and Pedal groups (2.001 layouts), then the first twelve bytes
    // of the Strings section.
    for (int i = 0; i < 25 + 26 + 12; ++i)
        out << uint8_t(0);
    CRuleSmithParamSet set;
    const RuleSmithLoadResult result = set.Load(out.bytes(), "g.pr5");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(set.Common().m_dCommonCnstGap, 4.0);
    EXPECT_EQ(set.Common().m_bPbProc, 0);
    // The Hammering group's interval of files before 2.046 replaces the
    // Common group's close-chord multiple.
    EXPECT_EQ(set.Common().m_dCommonMulIntvl, 1.25);
}

TEST(RuleSmithPresetFile, AMissingFileIsNamedInTheError)
{
    CRuleSmithParamSet set;
    const auto path = std::filesystem::temp_directory_path() / "vx_no_such_preset.pr5";
    const RuleSmithLoadResult result = set.LoadFile(path);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("vx_no_such_preset.pr5"), std::string::npos);
}

} // namespace
