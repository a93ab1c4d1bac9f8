/*
 * Checks the two voice lists of a channel and the names in them: the short list holds the voices
 * of the channel's group followed by "Other", the full list all voices of the current model. The
 * fixture skips detection and sets the voice type directly, then has the lists built from that
 * type and the model's families. Other tests turn types into names and names back into types, and
 * ask whether a type belongs to the channel's group. Names are the link here, since an entry finds
 * its type through its name.
 */
#include "AppCoreTestSupport.h"

#include "app/core/AlgLastSel.h"
#include "app/core/LumoChInfo.h"
#include "app/core/LumoVoiceTable.h"
#include "app/core/ModelManager.h"

#include <gtest/gtest.h>

namespace {

using namespace apptest;
using Names = std::vector<std::string>;

// The model gets no conversion table, as the tests set the type themselves. Its name matters,
// though: it decides whether the electric basses are called FingerBass or ElectricBass.
struct Lists {
    Lists(const std::string& model, std::initializer_list<int> features) : manager({}, &choices), info(&manager)
    {
        manager.AddModel(MakeModel(model, features));
    }
    // The lists as a channel of `type` gets them.
    void Build(int type)
    {
        // The type has to be set before the build, which works out from it which voices go into
        // the short list.
        info.m_iType = type;
        info.BuildVoiceLists();
    }
    // Keeps the order of the entries, so comparing the names also checks how the list is sorted.
    static Names NamesOf(const std::vector<CLumoVoiceEntry>& list)
    {
        Names names;
        for (const CLumoVoiceEntry& e : list)
            names.push_back(e.m_strName);
        return names;
    }
    Names Choice() const { return NamesOf(info.m_voiceList); }
    Names All() const { return NamesOf(info.m_allVoiceList); }

    // Declared in this order because the manager points to the choices and the info to the
    // manager.
    CAlgLastSel choices;
    CModelManager manager;
    CLumoChInfo info;
};

TEST(LumoVoiceListTest, OffersTheGroupsVoicesThenOther)
{
    const Names girls = {"Girls/DaBaDoBe", "Girls/ShooBeeDooBah", "Girls/DoBeDoBe",
                         "Girls/YaBaDaBa", "Girls/DoWeYoBe",      "Girls/ShooBaDooBa"};
    const Names boys = {"Boys/DaBaDoBe", "Boys/ShooBeeDooBah", "Boys/DoBeDoBe",
                        "Boys/YaBaDaBa", "Boys/DoWeYoBe",      "Boys/ShooBaDooBa"};
    const Names choir = {"GospelChoir(Multi)", "GospelChoir(Adlib)", "GospelChoir(Hmm)",
                         "GospelChoir(Wow)",   "GospelChoir(Hee)",   "GospelChoir(Aaa)"};
    // The vocals in the order of their types: choir 40 to 45, girls 46 to 51, boys 52 to 57.
    Names vocals = choir;
    vocals.insert(vocals.end(), girls.begin(), girls.end());
    vocals.insert(vocals.end(), boys.begin(), boys.end());
    Names vocalChoice = vocals;
    vocalChoice.push_back("Other");

    struct Case {
        const char* name;
        const char* model;
        std::initializer_list<int> features;
        int type;
        Names choice;
        Names all;
    };
    // One family can give several voices: 14 and 15 give two each and 30 gives three, and they are
    // listed by type even when the model names its families as 30, 15, 14. A group can span
    // families, so a finger bass is offered with the vintage basses, while PickBass, of another
    // group, appears only in the full list. "Other" ends the short list even if nothing else is in
    // it, and is not part of the full one.
    const Case cases[] = {
        {"guitars of the group",
         "M",
         {0, 4, 5},
         6,
         {"CleanGuitar", "SolidGuitar1", "Other"},
         {"NylonGuitar(Hot)", "NylonGuitar(Smooth)", "CleanGuitar", "SolidGuitar1"}},
        {"an undetected voice offers only Other",
         "M",
         {0, 4, 5},
         0,
         {"Other"},
         {"NylonGuitar(Hot)", "NylonGuitar(Smooth)", "CleanGuitar", "SolidGuitar1"}},
        {"a voice without group offers itself", "M", {1, 7, 8}, 14, {"OverdriveGtr", "Other"},
         {"SteelGuitar", "OverdriveGtr", "DistortionGtr"}},
        {"a voice the model lacks", "M", {8}, 14, {"Other"}, {"DistortionGtr"}},
        {"finger basses and the vintage basses",
         "ULBRIN-40",
         {10, 21, 22, 12},
         18,
         {"FingerBass(Normal)", "FingerBass(Slap)", "VintageRound", "VintageFlat", "Other"},
         {"FingerBass(Normal)", "FingerBass(Slap)", "VintageRound", "VintageFlat", "PickBass"}},
        {"electric basses elsewhere", "ULBRIN-80", {10}, 19, {"ElectricBass(Normal)", "ElectricBass(Slap)", "Other"},
         {"ElectricBass(Normal)", "ElectricBass(Slap)"}},
        {"pick basses", "M", {12, 23, 13}, 23, {"PickBass", "VintagePick", "Other"},
         {"PickBass", "VintagePick", "FretlessBass"}},
        {"a choir channel chooses among every vocal", "M", {31, 33}, 41, vocalChoice, vocals},
        {"strings by type order", "M", {30, 15, 14}, 26,
         {"SmallStrings(Classic)", "SmallStrings(Pop)", "LargeStrings(Classic)", "LargeStrings(Pop)",
          "RealStr(Legato)", "RealStr(Active)", "RealStr(Pop)", "Other"},
         {"SmallStrings(Classic)", "SmallStrings(Pop)", "LargeStrings(Classic)", "LargeStrings(Pop)",
          "RealStr(Legato)", "RealStr(Active)", "RealStr(Pop)"}},
        {"brass, trumpet and sax stay apart", "M", {16, 17, 18}, 37, {"Trumpet", "Other"},
         {"Brass(Smooth)", "Brass(Hot)", "Trumpet", "TenorSax(Smooth)", "TenorSax(Hot)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists lists(c.model, c.features);
        lists.Build(c.type);
        EXPECT_EQ(lists.Choice(), c.choice);
        EXPECT_EQ(lists.All(), c.all);
    }
}

// Picks entries by position from a full list of two nylon guitars (0 and 1), six girls' voices (2
// to 7) and six boys' voices (8 to 13).
TEST(LumoVoiceListTest, EntriesCarryTheVoiceRecord)
{
    Lists lists("M", {0, 33});
    lists.Build(57);
    const std::vector<CLumoVoiceEntry>& all = lists.info.m_allVoiceList;
    // Stops the test if the list is shorter, since the fixed positions below would then read past
    // its end.
    ASSERT_EQ(all.size(), 14u);
    const CLumoVoiceEntry& smooth = all[1];
    EXPECT_EQ(smooth.m_strName, "NylonGuitar(Smooth)");
    EXPECT_EQ(smooth.m_byMsb, 8);
    EXPECT_EQ(smooth.m_byPro, 0);
    EXPECT_EQ(smooth.m_iPictSmall, 6194);
    EXPECT_EQ(smooth.m_iPictSmall2, 6193);
    EXPECT_EQ(smooth.m_iPictLarge, 6195);
    const CLumoVoiceEntry& girls = all[7];
    EXPECT_EQ(girls.m_strName, "Girls/ShooBaDooBa");
    EXPECT_EQ(girls.m_iPictLarge, 6274);
    const CLumoVoiceEntry& boys = all[8];
    // Girls' and boys' voices share program 100, so name and pictures are what tells these entries
    // apart.
    EXPECT_EQ(boys.m_strName, "Boys/DaBaDoBe");
    EXPECT_EQ(boys.m_byPro, 100);
    EXPECT_EQ(boys.m_iPictSmall, 6275);
    // "Other" has no voice behind it: bank and program are 0, but it has a picture of its own.
    const CLumoVoiceEntry& other = lists.info.m_voiceList.back();
    EXPECT_EQ(other.m_strName, "Other");
    EXPECT_EQ(other.m_byMsb + other.m_byLsb + other.m_byPro, 0);
    EXPECT_EQ(other.m_iPictLarge, 6159);
}

TEST(LumoVoiceListTest, WithoutACurrentModelTheListsStay)
{
    Lists lists("M", {1});
    lists.Build(3);
    lists.manager.SetCurrentModelName("none");
    // The type does change to 5 here, but without a current model the build returns before
    // clearing anything, so the lists for type 3 remain.
    lists.Build(5);
    EXPECT_EQ(lists.Choice(), (Names{"SteelGuitar", "Other"}));
}

// A type from 1 to 58 gives its name even on a model without any family, and 59 gives an empty
// one. Type 0 asks the model instead: the steel guitar comes first if present, otherwise the
// lowest family with its remembered voice. Families 0, 4 and 5 with Nylon at 2 thus give
// NylonGuitar(Smooth), but adding family 1 would give SteelGuitar.
TEST(LumoVoiceListTest, NamesTheChannelsVoice)
{
    struct Case {
        const char* name;
        const char* model;
        std::initializer_list<int> features;
        int type;
        int nylon; // remembered "Nylon"
        std::string voice;
    };
    const Case cases[] = {
        {"a detected type", "M", {}, 37, 1, "Trumpet"},
        {"a finger bass model's bass", "Vandrel", {}, 19, 1, "FingerBass(Slap)"},
        {"Other", "M", {}, 58, 1, "Other"},
        {"a type past Other", "M", {}, 59, 1, ""},
        {"undetected: the steel guitar first", "M", {0, 1}, 0, 2, "SteelGuitar"},
        {"undetected: the lowest family", "M", {0, 4, 5}, 0, 1, "NylonGuitar(Hot)"},
        {"undetected: its remembered voice", "M", {0, 4, 5}, 0, 2, "NylonGuitar(Smooth)"},
        {"undetected on a model without voices", "M", {}, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists lists(c.model, c.features);
        lists.choices.Set(CAlgLastSel::Nylon, c.nylon);
        lists.info.m_iType = c.type;
        EXPECT_EQ(lists.info.GetVoiceName(), c.voice);
    }
    // Without a manager there is no model to ask for the undetected type, so the name is empty.
    CLumoChInfo alone(nullptr);
    alone.m_iType = 0;
    EXPECT_EQ(alone.GetVoiceName(), "");
}

// The name has to match exactly: a small first letter or a trailing blank gives 0. Both names of
// an electric bass lead to the same type, so an entry keeps its type whichever model built it.
TEST(LumoVoiceListTest, MapsNamesBackToTypes)
{
    struct Case {
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"NylonGuitar(Hot)", 1}, {"FingerBass(Slap)", 19}, {"ElectricBass(Slap)", 19},
        {"FingerBass(Normal)", 18}, {"ElectricBass(Normal)", 18}, {"VintageRound", 20},
        {"GospelChoir(Aaa)", 45}, {"Boys/ShooBaDooBa", 57}, {"Other", 58},
        {"other", 0}, {"", 0}, {"Trumpet ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each entry is built on record 0, which shows that the type comes from the name and not
        // from the record.
        CLumoVoiceEntry entry(LumoVoice::GetRecord(0), c.name);
        EXPECT_EQ(entry.GetType(), c.type);
    }
    // Every name of the table maps back to its own type.
    for (int type = 1; type <= LumoVoice::Other; ++type) {
        CLumoVoiceEntry entry(LumoVoice::GetRecord(0), LumoVoice::TypeName(type, false));
        EXPECT_EQ(entry.GetType(), type) << type;
    }
    // The entry has a name at first, so the empty one below is the work of Init.
    CLumoVoiceEntry cleared(LumoVoice::GetRecord(5), "Trumpet");
    cleared.Init();
    EXPECT_EQ(cleared.m_strName, "");
    EXPECT_EQ(cleared.m_byMsb, 0);
    EXPECT_EQ(cleared.m_iPictLarge, 0);
}

TEST(LumoVoiceListTest, TellsWhichTypesBelongToTheChannelsGroup)
{
    Lists lists("M", {7, 8, 4});
    // Set by hand because nothing is evaluated here. Group 1 holds the guitar types 5 to 13, and
    // membership is answered before any list has been built.
    lists.info.m_iGroup = 1;
    EXPECT_TRUE(lists.info.IsInGroup(5));
    EXPECT_TRUE(lists.info.IsInGroup(13));
    EXPECT_FALSE(lists.info.IsInGroup(14));

    // Without a group: only a listed type of those that stand alone.
    lists.info.m_iGroup = -1;
    lists.Build(14);
    EXPECT_TRUE(lists.info.IsInGroup(14));
    EXPECT_FALSE(lists.info.IsInGroup(15)); // offered, but not in this channel's list
    // The model has family 4, so type 5 is offered as well, but it belongs to group 1 and does not
    // stand alone.
    EXPECT_FALSE(lists.info.IsInGroup(5));
    // "Other" is the last entry of the list just built, yet it does not count as a voice of the
    // group.
    EXPECT_FALSE(lists.info.IsInGroup(58));
}

} // namespace
