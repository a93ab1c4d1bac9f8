/*
 * Checks how a channel's source program becomes a voice: its type, bank and program, group and
 * enable flag. The fixture ties a CLumoChInfo to a model manager and a store of remembered
 * choices, and its model's conversion table maps each program to the family of the same number, so
 * a test picks a family just by setting the source program and evaluating. Evaluation reads the
 * current model and the remembered choices, and choosing a voice writes back to those choices, so
 * the order of calls on one channel matters. The preset names and notices depend on fields of the
 * channel alone and are tested without a manager.
 */
#include "AppCoreTestSupport.h"

#include "app/core/AlgLastSel.h"
#include "app/core/IniSettings.h"
#include "app/core/LumoChInfo.h"
#include "app/core/ModelManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace apptest;

// Has to lie above 33 and still fit in a BYTE, because the cases cast the program to BYTE before
// evaluating it.
constexpr int Unknown = 100; // a source program the conversion table does not hold

// One channel setting on a model whose conversion table sends program p
// (bank 0/0) to family p, for p = 0 to 33.
struct Channel {
    // With withApp false the manager gets no store of choices, which is how the family table below
    // reaches the fixed type of a family instead of the remembered one.
    explicit Channel(std::initializer_list<int> features, bool withApp = true)
        : manager({}, withApp ? &choices : nullptr), info(&manager)
    {
        SetModel("Model", features);
        // Init sets this flag to 1, and GetNotice refuses such a channel, so the fixture starts
        // with a channel that has notes.
        info.m_bNoNote = 0;
    }
    // Adds a model and makes it current.
    void SetModel(const std::string& name, std::initializer_list<int> features)
    {
        auto model = MakeModel(name, features);
        // Only bank 0/0 is filled. The same program in another bank therefore stays undetected,
        // which the DetectType checks rely on.
        for (int p = 0; p < CQuarnModel::FeatureCount; ++p)
            model->SetProConv(0, 0, p, p);
        // The table has to be complete by now, since the move gives the model away to the manager.
        manager.AddModel(std::move(model));
    }
    void Evaluate(int program)
    {
        info.m_bySrcPro = BYTE(program);
        info.Evaluate();
    }
    // The order of these three members matters: the manager is given the address of the choices
    // and the info that of the manager, so each is built after the object it points to and
    // destroyed before it.
    CAlgLastSel choices;
    CModelManager manager;
    CLumoChInfo info;
};

// The bank and program the channel is sent to; 0/0/0 stands for no voice found.
struct Target {
    int msb, lsb, program;
};

// Evaluates each row on a channel of its own and compares both the current voice and the default
// one that ResetVoice later returns to.
TEST(LumoChInfoTest, EvaluatesEveryVoiceRow)
{
    struct Case {
        const char* name;
        // The families the row's model has; they decide whether a voice can be enabled and whether
        // its group leaves a choice.
        std::initializer_list<int> features;
        int program; // source program = family index, or Unknown
        int detected; // >= 0: evaluated as this type instead
        int category, remembered; // a remembered choice to set first (category -1: none)
        bool low; // notes below the strings or vocal limit
        BOOL enable;
        Target target;
        // -1 for a voice that belongs to no group, and also when the evaluation never came to set
        // one.
        int group;
        // Whether the group offers more than one voice on this model. The electric bass family
        // alone gives 1, as it has a normal and a slap voice, while a clean guitar alone gives 0
        // and needs a second guitar family such as 19.
        BOOL selectable;
        int type;
    };
    // Rows without a remembered choice use the store's defaults. A pop-vocal source (33) then
    // becomes choir type 42, and as the model has only family 33 it ends at 0/0/0 without a group.
    // Low notes clear only the enable flag: type 26 keeps 8/0/48 and group 4. An undetected source
    // gets the steel guitar's 8/0/1 if the model has family 1, but stays disabled.
    const Case cases[] = {
        {"undetected on a model with the steel guitar", {1}, Unknown, -1, -1, 0, false, 0, {8, 0, 1}, -1, 0, 0},
        {"undetected on a model without it", {0, 4}, Unknown, -1, -1, 0, false, 0, {0, 0, 0}, -1, 0, 0},
        {"nylon takes the remembered choice", {0}, 0, -1, CAlgLastSel::Nylon, 2, false, 1, {8, 0, 0}, 0, 1, 2},
        {"steel guitar", {1}, 1, -1, -1, 0, false, 1, {8, 0, 1}, -1, 0, 3},
        {"12-string", {3}, 3, -1, -1, 0, false, 1, {8, 1, 2}, -1, 0, 4},
        {"clean guitar alone", {4}, 4, -1, -1, 0, false, 1, {8, 0, 3}, 1, 0, 5},
        {"clean guitar among guitars", {4, 19}, 4, -1, -1, 0, false, 1, {8, 0, 3}, 1, 1, 5},
        {"solid guitar 1", {5, 6}, 5, -1, -1, 0, false, 1, {8, 1, 3}, 1, 1, 6},
        {"solid guitar 2", {6}, 6, -1, -1, 0, false, 1, {8, 2, 3}, 1, 0, 7},
        {"single coil", {19}, 19, -1, -1, 0, false, 1, {8, 3, 3}, 1, 0, 8},
        {"finger guitar", {24}, 24, -1, -1, 0, false, 1, {8, 4, 3}, 1, 0, 9},
        {"finger slap guitar", {25}, 25, -1, -1, 0, false, 1, {8, 5, 3}, 1, 0, 10},
        {"vintage pick guitar", {26}, 26, -1, -1, 0, false, 1, {8, 6, 3}, 1, 0, 11},
        {"vintage slap guitar", {27}, 27, -1, -1, 0, false, 1, {8, 7, 3}, 1, 0, 12},
        {"slap amp guitar", {28, 4}, 28, -1, -1, 0, false, 1, {8, 8, 3}, 1, 1, 13},
        {"overdrive", {7}, 7, -1, -1, 0, false, 1, {8, 0, 4}, -1, 0, 14},
        {"distortion", {8}, 8, -1, -1, 0, false, 1, {8, 0, 5}, -1, 0, 15},
        {"jazz guitar", {20}, 20, -1, -1, 0, false, 1, {8, 0, 6}, -1, 0, 16},
        {"acoustic bass", {9}, 9, -1, -1, 0, false, 1, {8, 0, 16}, -1, 0, 17},
        {"electric bass", {10}, 10, -1, -1, 0, false, 1, {8, 0, 17}, 2, 1, 18},
        {"slap bass", {10}, 11, -1, -1, 0, false, 1, {8, 0, 17}, 2, 1, 19},
        {"vintage round alone", {21}, 0, 20, -1, 0, false, 1, {8, 1, 17}, 2, 0, 20},
        {"vintage round beside a vintage flat", {21, 22}, 0, 20, -1, 0, false, 1, {8, 1, 17}, 2, 1, 20},
        {"vintage flat beside the electric bass", {22, 10}, 0, 21, -1, 0, false, 1, {8, 2, 17}, 2, 1, 21},
        {"vintage flat alone", {22}, 0, 21, -1, 0, false, 1, {8, 2, 17}, 2, 0, 21},
        {"pick bass alone", {12}, 12, -1, -1, 0, false, 1, {8, 0, 18}, 3, 0, 22},
        {"pick bass beside the vintage pick", {12, 23}, 12, -1, -1, 0, false, 1, {8, 0, 18}, 3, 1, 22},
        {"a vintage bass source plays the pick bass", {12}, 21, -1, -1, 0, false, 1, {8, 0, 18}, 3, 0, 22},
        {"vintage pick beside the pick bass", {23, 12}, 0, 23, -1, 0, false, 1, {8, 1, 18}, 3, 1, 23},
        {"vintage pick alone", {23}, 0, 23, -1, 0, false, 1, {8, 1, 18}, 3, 0, 23},
        {"fretless bass", {13}, 13, -1, -1, 0, false, 1, {8, 0, 19}, -1, 0, 24},
        {"fretless bass keeps its target without the family", {1}, 13, -1, -1, 0, false, 0, {8, 0, 19}, -1, 0, 24},
        {"small strings", {14}, 14, -1, CAlgLastSel::Str, 25, false, 1, {8, 0, 48}, 4, 1, 25},
        {"small strings with low notes", {14}, 14, -1, CAlgLastSel::Str, 26, true, 0, {8, 0, 48}, 4, 1, 26},
        {"large strings by default", {15}, 15, -1, -1, 0, false, 1, {8, 0, 49}, 4, 1, 28},
        {"classical strings", {29}, 29, -1, CAlgLastSel::Str, 30, false, 1, {8, 1, 48}, 4, 1, 30},
        {"real strings remembered for a small-strings source", {30}, 14, -1, CAlgLastSel::Str, 33, false, 1,
         {8, 1, 49}, 4, 1, 33},
        {"real strings remembered on a model without them", {14}, 14, -1, CAlgLastSel::Str, 33, false, 0, {0, 0, 0},
         -1, 0, 33},
        {"brass", {16}, 16, -1, CAlgLastSel::Brass, 36, false, 1, {8, 0, 56}, 5, 1, 36},
        {"trumpet", {17}, 17, -1, -1, 0, false, 1, {8, 0, 64}, 6, 0, 37},
        {"tenor sax by default", {18}, 18, -1, -1, 0, false, 1, {8, 0, 82}, 7, 1, 39},
        {"choir is never switched on", {31}, 31, -1, -1, 0, false, 0, {8, 0, 54}, 8, 1, 42},
        {"girls' pop vocal", {33}, 33, -1, CAlgLastSel::Vocal, 46, false, 1, {8, 0, 100}, 8, 1, 46},
        {"girls' pop vocal with low notes", {33}, 33, -1, CAlgLastSel::Vocal, 50, true, 0, {8, 0, 100}, 8, 1, 50},
        {"boys' pop vocal", {33}, 33, -1, CAlgLastSel::Vocal, 57, false, 1, {8, 0, 100}, 8, 1, 57},
        {"a pop-vocal source with the choir remembered", {33}, 33, -1, -1, 0, false, 0, {0, 0, 0}, -1, 0, 42},
        {"a source family without voice", {0, 1, 2}, 2, -1, -1, 0, false, 0, {8, 0, 1}, -1, 0, 0},
        {"Other changes nothing", {0, 1}, 0, 58, -1, 0, false, 0, {0, 0, 0}, -1, 0, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new channel for each row, because group, choice flag and remembered choices would
        // otherwise carry over from the row before.
        Channel ch(c.features);
        if (c.category >= 0) {
            // A refused choice would leave the default in place and the row would test something
            // else, so the test stops here.
            ASSERT_TRUE(ch.choices.Set(c.category, c.remembered));
        }
        // Both flags are set together; the type decides which one counts, the strings flag for
        // type 26 and the vocal flag for type 50.
        ch.info.m_bLowStrings = ch.info.m_bLowVocal = c.low;
        ch.info.m_bySrcPro = BYTE(c.program);
        // No family in the table of MapsSourceFamiliesToVoiceTypes leads to type 20, 21, 23 or 58,
        // so the rows for these types name the type directly and skip the detection.
        if (c.detected >= 0)
            ch.info.EvaluateAs(c.detected);
        else
            ch.info.Evaluate();
        const CLumoChInfo& i = ch.info;
        EXPECT_EQ(i.m_bEnable, c.enable);
        EXPECT_EQ(i.m_byMsb, c.target.msb);
        EXPECT_EQ(i.m_byLsb, c.target.lsb);
        EXPECT_EQ(i.m_byPro, c.target.program);
        EXPECT_EQ(i.m_iGroup, c.group);
        EXPECT_EQ(i.m_bSelectable, c.selectable);
        EXPECT_EQ(i.m_iType, c.type);
        // What the evaluation chose is the channel's default.
        EXPECT_EQ(i.m_bDefEnable, c.enable);
        EXPECT_EQ(i.m_iDefType, c.type);
        EXPECT_EQ(i.m_byDefMsb, c.target.msb);
        EXPECT_EQ(i.m_byDefLsb, c.target.lsb);
        EXPECT_EQ(i.m_byDefPro, c.target.program);
    }
}

// Evaluates one channel twice, first on a model with the electric bass and then on one without it.
// The second run clears the target and the enable flag and still sets type 19, but returns before
// it touches group and choice flag, which keep 2 and 1 from the first run. On a new channel the
// same path leaves them at -1 and 0.
TEST(LumoChInfoTest, AModelWithoutTheFamilyKeepsGroupAndChoiceFlag)
{
    Channel ch({10});
    ch.Evaluate(11);
    ASSERT_EQ(ch.info.m_iGroup, 2);
    ASSERT_EQ(ch.info.m_bSelectable, 1);
    ch.SetModel("Other model", {9});
    ch.Evaluate(11);
    EXPECT_EQ(ch.info.m_bEnable, 0);
    // The three bytes are unsigned and cannot cancel out, so a sum of 0 means that each is 0.
    EXPECT_EQ(ch.info.m_byMsb + ch.info.m_byLsb + ch.info.m_byPro, 0);
    EXPECT_EQ(ch.info.m_iGroup, 2);
    EXPECT_EQ(ch.info.m_bSelectable, 1);
    EXPECT_EQ(ch.info.m_iType, 19);
}

// Selecting a name no model has leaves the manager without a current model. The bank 9 and type 30
// set beforehand are values that an evaluation of program 1 would replace with 8 and 3, so finding
// them again shows that Evaluate left early.
TEST(LumoChInfoTest, WithoutACurrentModelNothingChanges)
{
    Channel ch({1});
    ch.info.m_bEnable = 1;
    ch.info.m_byMsb = 9;
    ch.info.m_iType = 30;
    ch.manager.SetCurrentModelName("missing");
    ch.Evaluate(1);
    EXPECT_EQ(ch.info.m_bEnable, 1);
    EXPECT_EQ(ch.info.m_byMsb, 9);
    EXPECT_EQ(ch.info.m_iType, 30);
    EXPECT_EQ(ch.info.DetectType(0, 0, 1), 0);
}

// The two type columns differ only for families whose voice is a remembered choice. Family 14
// gives the fixed type 26 without a store and the default strings choice 28 with one; family 33
// gives 46 and 42. Numbers that are no family, such as -1 and 1000, give 0.
TEST(LumoChInfoTest, MapsSourceFamiliesToVoiceTypes)
{
    // family, type without application, type with the default choices
    const int table[][3] = {
        {0, 1, 1},   {1, 3, 3},   {2, 0, 0},   {3, 4, 4},   {4, 5, 5},   {5, 6, 6},   {6, 7, 7},
        {7, 14, 14}, {8, 15, 15}, {9, 17, 17}, {10, 18, 18}, {11, 19, 19}, {12, 22, 22}, {13, 24, 24},
        {14, 26, 28}, {15, 28, 28}, {16, 35, 35}, {17, 37, 37}, {18, 38, 39}, {19, 8, 8},  {20, 16, 16},
        {21, 22, 22}, {22, 22, 22}, {23, 24, 24}, {24, 9, 9},   {25, 10, 10}, {26, 11, 11}, {27, 12, 12},
        {28, 13, 13}, {29, 29, 28}, {30, 32, 28}, {31, 40, 42}, {32, 0, 0},   {33, 46, 42}, {34, 0, 0},
        {-1, 0, 0},   {1000, 0, 0},
    };
    // Neither model has a family, which shows that FeatureToType maps a family whether or not the
    // current model has it.
    Channel withoutApp({}, false);
    Channel withApp({});
    for (const auto& row : table) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(withoutApp.info.FeatureToType(row[0]), row[1]);
        EXPECT_EQ(withApp.info.FeatureToType(row[0]), row[2]);
    }
    // The detection goes through the model's conversion table.
    EXPECT_EQ(withApp.info.DetectType(0, 0, 17), 37);
    // The program counts by its low byte: 17 + 256 = 273 is 17 again.
    EXPECT_EQ(withApp.info.DetectType(0, 0, 17 + 256), 37);
    // Bank 0/1 has no entry in the conversion table, so the result is the undetected type 0.
    EXPECT_EQ(withApp.info.DetectType(0, 1, 17), 0);
}

// Covers both ways into the store, loading from a profile and setting single values. Each category
// takes only its own range of types, and a value outside it leaves the category as it was.
TEST(LumoChInfoTest, RemembersChoicesOnlyWithinTheirRanges)
{
    CIniSettings profile;
    // Of these five entries only Nylon 2 and TSax 38 are accepted. 40 is past the strings types, 4
    // lies just below the clean guitars and "fifty" is no number, so those categories keep their
    // defaults 28, 42 and 5.
    profile.WriteString("AlgLastSel", "Str", "40");
    profile.WriteString("AlgLastSel", "Nylon", "2");
    profile.WriteString("AlgLastSel", "Vocal", "fifty");
    profile.WriteString("AlgLastSel", "Clean", "4");
    profile.WriteString("AlgLastSel", "TSax", "38");
    Channel ch({15});
    ch.choices.Load(profile);
    EXPECT_EQ(ch.choices.Get(CAlgLastSel::Str), 28);
    EXPECT_EQ(ch.choices.Get(CAlgLastSel::Nylon), 2);
    EXPECT_EQ(ch.choices.Get(CAlgLastSel::Vocal), 42);
    EXPECT_EQ(ch.choices.Get(CAlgLastSel::Clean), 5);
    EXPECT_EQ(ch.choices.Get(CAlgLastSel::TSax), 38);
    // A small-strings source on a model with only family 15 still gets a voice: the kept default
    // 28 is a large-strings type, so the program is 49 and not 48.
    ch.Evaluate(14);
    EXPECT_EQ(ch.info.m_iType, 28);
    EXPECT_EQ(ch.info.m_byPro, 49);

    struct Set {
        int category, value;
        bool taken;
    };
    // The rows run on one store and build on each other: Clean 14 is refused and must leave the 13
    // set by the row before. Category 3 takes no value, and 9 and -1 are no categories.
    const Set sets[] = {
        {CAlgLastSel::Nylon, 0, false}, {CAlgLastSel::Nylon, 1, true},  {CAlgLastSel::Nylon, 3, false},
        {CAlgLastSel::Clean, 13, true}, {CAlgLastSel::Clean, 14, false}, {CAlgLastSel::ABass, 19, true},
        {3, 22, false},                 {CAlgLastSel::Str, 24, false},  {CAlgLastSel::Str, 34, true},
        {CAlgLastSel::Trp, 37, true},   {CAlgLastSel::Trp, 38, false},  {CAlgLastSel::Vocal, 57, true},
        {CAlgLastSel::Vocal, 58, false}, {9, 40, false},                {-1, 1, false},
    };
    for (const Set& s : sets) {
        // Puts category and value in one number for the trace, for example 940 for category 9 with
        // value 40.
        SCOPED_TRACE(s.category * 100 + s.value);
        // Get is called with 9 and -1 too, so it has to accept numbers outside the categories.
        const int before = ch.choices.Get(s.category);
        EXPECT_EQ(ch.choices.Set(s.category, s.value), s.taken);
        EXPECT_EQ(ch.choices.Get(s.category), s.taken ? s.value : before);
    }
    EXPECT_EQ(ch.choices.Get(3), 0);
}

// The position in the array is the voice type, so a new type needs its entry at exactly that
// place.
TEST(LumoChInfoTest, NamesThePresetOfEveryVoiceType)
{
    const char* presets[] = {
        "02.pr5",     "01.pr5",     "01_1.pr5",   "02.pr5",     "03.pr5",     "04.pr5",     "04_1.pr5",
        "04_2.pr5",   "04_3.pr5",   "04_4.pr5",   "04_5.pr5",   "04_6.pr5",   "04_7.pr5",   "04_8.pr5",
        "05.pr5",     "06.pr5",     "07.pr5",     "17.pr5",     "18.pr5",     "18_1.pr5",   "18_2.pr5",
        "18_3.pr5",   "19.pr5",     "19_1.pr5",   "20.pr5",     "49_1.pr5",   "49_2.pr5",   "50_1.pr5",
        "50_2.pr5",   "49_1_1.pr5", "49_1_2.pr5", "49_1_3.pr5", "50_1_1.pr5", "50_1_2.pr5", "50_1_3.pr5",
        "57.pr5",     "57_1.pr5",   "65.pr5",     "83_1.pr5",   "83_2.pr5",   "55_1.pr5",   "55_2.pr5",
        "55_3.pr5",   "55_4.pr5",   "55_5.pr5",   "55_6.pr5",   "L96_01.pr5", "L96_02.pr5", "L96_03.pr5",
        "L96_04.pr5", "L96_05.pr5", "L96_06.pr5", "L96_07.pr5", "L96_08.pr5", "L96_09.pr5", "L96_10.pr5",
        "L96_11.pr5", "L96_12.pr5",
    };
    CLumoChInfo info(nullptr);
    std::set<std::string> distinct;
    for (int type = 0; type <= 57; ++type) {
        SCOPED_TRACE(type);
        info.m_iType = type;
        EXPECT_EQ(info.GetPrmFileName(), presets[type]);
        distinct.insert(info.GetPrmFileName());
    }
    // One less than the 58 types, because type 0 shares "02.pr5" with type 3, the steel guitar.
    EXPECT_EQ(distinct.size(), 57u);
    // Type 58, "Other", and numbers outside the table fall back to the preset of type 0.
    for (int type : {58, 59, 200, -1}) {
        info.m_iType = type;
        EXPECT_EQ(info.GetPrmFileName(), "02.pr5") << type;
    }
}

// The findings fall into two kinds. No note, several programs and a Lumo Voice program answer
// FALSE and block the channel; low notes answer TRUE and only give a warning text.
TEST(LumoChInfoTest, GivesTheNoticeThatKeepsAChannelFromConversion)
{
    const std::string noNote = "The Channel which has no note event can't be converted.";
    const std::string several = "The Channel which has several program can't be converted.";
    const std::string lumo = "The Channel which has LumoVoice program can't be converted.";
    const std::string strings = "Channels with strings parts containing notes lower than B0 should not be converted "
                                "to a Strings Lumo Voice;\r\nthe resulting sound may not be realistic.";
    const std::string vocal = "Channels with parts containing notes lower than B-1 should not be converted to a "
                              "PopVocal Lumo Voice;\r\nthe resulting sound may not be correct note.";
    struct Case {
        const char* name;
        int type;
        BOOL noNote, multi, lumo, lowStrings, lowVocal;
        BOOL answer;
        std::string text;
    };
    // Rows with several flags fix the order: no note comes before several programs, and that
    // before a Lumo Voice program. The low-note flags count only for matching types, strings from
    // 25 to 34 and pop vocals from 46 to 57, so brass type 35 and choir type 45 get no text.
    const Case cases[] = {
        {"a guitar without findings", 5, 0, 0, 0, 0, 0, TRUE, ""},
        {"no note wins over several programs", 5, 1, 1, 1, 0, 0, FALSE, noNote},
        {"several programs", 5, 0, 1, 1, 0, 0, FALSE, several},
        {"a Lumo Voice program", 5, 0, 0, 1, 1, 1, FALSE, lumo},
        {"low strings on a strings voice", 34, 0, 0, 0, 1, 0, TRUE, strings},
        {"low strings on the first strings voice", 25, 0, 0, 0, 1, 1, TRUE, strings},
        {"low strings on a brass voice", 35, 0, 0, 0, 1, 1, TRUE, ""},
        {"low vocal notes on a pop vocal", 46, 0, 0, 0, 1, 1, TRUE, vocal},
        {"low vocal notes on the last pop vocal", 57, 0, 0, 0, 0, 1, TRUE, vocal},
        {"low vocal notes on a choir", 45, 0, 0, 0, 0, 1, TRUE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLumoChInfo info(nullptr);
        info.m_iType = c.type;
        info.m_bNoNote = c.noNote;
        info.m_bMultiPro = c.multi;
        info.m_bLumoPro = c.lumo;
        info.m_bLowStrings = c.lowStrings;
        info.m_bLowVocal = c.lowVocal;
        // The old text shows that GetNotice empties the string when it finds nothing.
        std::string text = "old";
        EXPECT_EQ(info.GetNotice(text), c.answer);
        EXPECT_EQ(text, c.text);

        // Switching the channel on follows the notice.
        info.m_bEnable = !c.answer;
        // The enable flag has just been set to the opposite of the expected answer, so TryEnable
        // has to write it in both cases, switching off a refused channel as well.
        std::string shown;
        EXPECT_EQ(info.TryEnable(shown), c.answer);
        EXPECT_EQ(info.m_bEnable, c.answer);
        EXPECT_EQ(shown, c.text);
    }
}

// Follows one channel through evaluation, a choice from its list and a reset. ChooseVoice changes
// the current voice and the remembered choice but not the defaults, so ResetVoice can return to
// what the last evaluation found.
TEST(LumoChInfoTest, ChoosesAVoiceAndResetsToTheEvaluatedOne)
{
    Channel ch({29, 30, 14});
    ch.Evaluate(14); // small strings; "Str" remembers 28, which this model lacks
    ASSERT_EQ(ch.info.m_iType, 28);
    ASSERT_EQ(ch.info.m_bEnable, 0);

    // Type 25 belongs to family 14, which this model has, so the next evaluation can enable the
    // channel.
    ch.choices.Set(CAlgLastSel::Str, 25);
    ch.Evaluate(14);
    ASSERT_EQ(ch.info.m_iType, 25);
    ASSERT_EQ(ch.info.m_bEnable, 1);
    const std::vector<CLumoVoiceEntry>& list = ch.info.m_voiceList;
    auto real = std::find_if(list.begin(), list.end(), [](const auto& e) { return e.m_strName == "RealStr(Active)"; });
    ASSERT_NE(real, list.end());

    // RealStr(Active) is type 33 of family 30, with the target 8/1/49. The choice is also stored
    // under Str, although the source is a small-strings program.
    EXPECT_TRUE(ch.info.ChooseVoice(*real));
    EXPECT_EQ(ch.info.m_iType, 33);
    EXPECT_EQ(ch.info.m_byLsb, 1);
    EXPECT_EQ(ch.info.m_byPro, 49);
    EXPECT_EQ(ch.choices.Get(CAlgLastSel::Str), 33);
    EXPECT_EQ(ch.info.GetPrmFileName(), "50_1_2.pr5");

    EXPECT_FALSE(ch.info.ChooseVoice(list.back())); // "Other" only opens the list of every voice
    EXPECT_EQ(ch.info.m_iType, 33);

    // Switched off by hand first, so that the reset has to restore the default enable flag along
    // with type 25 and its target 8/0/48.
    ch.info.m_bEnable = 0;
    ch.info.ResetVoice();
    EXPECT_EQ(ch.info.m_iType, 25);
    EXPECT_EQ(ch.info.m_bEnable, 1);
    EXPECT_EQ(ch.info.m_byLsb, 0);
    EXPECT_EQ(ch.info.m_byPro, 48);
    // The remembered choice stays for the next evaluation.
    ch.Evaluate(14);
    EXPECT_EQ(ch.info.m_iType, 33);
}

// The fields are first moved away from their start values, by hand and through an evaluation that
// gives type 3, so values left behind would show. The type starts at 1 and not at the undetected
// 0, and the channel counts as having no note until told otherwise.
TEST(LumoChInfoTest, InitRestoresTheStartValues)
{
    Channel ch({1});
    ch.info.m_bNoNote = 0;
    ch.info.m_bPitchBend = 1;
    ch.info.m_bySrcPro = 1;
    ch.info.Evaluate();
    ASSERT_FALSE(ch.info.m_voiceList.empty());
    ch.info.Init();
    const CLumoChInfo& i = ch.info;
    EXPECT_EQ(i.m_bEnable, 0);
    EXPECT_EQ(i.m_bySrcPro, 0);
    EXPECT_EQ(i.m_byMsb, 0);
    EXPECT_EQ(i.m_iDefType, 1);
    EXPECT_EQ(i.m_bNoNote, 1);
    EXPECT_EQ(i.m_bPitchBend, 0);
    EXPECT_EQ(i.m_iType, 1);
    EXPECT_EQ(i.m_iGroup, -1);
    EXPECT_EQ(i.m_bSelectable, 0);
    EXPECT_FALSE(i.m_voiceList.empty()); // until the next evaluation
}

} // namespace
