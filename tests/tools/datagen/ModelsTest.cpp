// The keyboard models of the data folder, read back the way the program
// reads them: through the model library, the channel voice settings and the
// channel scan of the example song.

#include "FolderFiles.h"
#include "app/core/AlgLastSel.h"
#include "app/core/LumoChInfo.h"
#include "app/core/LumoVoiceTable.h"
#include "app/core/ModelFile.h"
#include "app/core/ModelManager.h"
#include "song/ChannelScan.h"
#include "song/SmfTestSupport.h"
#include "tools/datagen/ExampleSong.h"
#include "tools/datagen/Models.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;
using foldertest::FilesIn;

namespace {

// Deletes what an earlier call with the same name left and returns a path that doesn't exist yet.
// "standard" gives vx_models_<pid>_standard, so test processes running side by side don't share
// folders. Calling it twice with one name would wipe the first caller's files.
fs::path ModelsFolder(const std::string& name) { return foldertest::FreshFolder("vx_models", name); }

// Key and name as one string, so a failed comparison prints both. std::to_string takes the key
// bytes as numbers, not characters; program 25 of bank 0/0 reads "0/0/25 Acoustic Guitar (steel)".
std::string EntryText(const CProNameTable& e)
{
    return std::to_string(e.m_byMsb) + "/" + std::to_string(e.m_byLsb) + "/" + std::to_string(e.m_byPro) + " " +
           e.m_strName;
}

// The program's models written once into a folder and loaded by the model
// library, with the remembered voice choices of a fresh profile.
class ModelsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one set of files and one
    // manager. The files must be written before LoadModels looks for them.
    static void SetUpTestSuite()
    {
        s_folder = ModelsFolder("standard");
        const GenResult written = WriteModels(s_folder);
        // A failed write returns from here with s_manager still null and s_loaded still -1.
        ASSERT_TRUE(written.ok) << written.message;
        s_manager = std::make_unique<CModelManager>(s_folder, &s_choices);
        s_loaded = s_manager->LoadModels();
    }
    static void TearDownTestSuite()
    {
        // The manager goes before the folder it was loaded from, and before s_choices, whose
        // address it was given.
        s_manager.reset();
        fs::remove_all(s_folder);
    }

    // Returns a reference to the library's own model, valid until the suite is torn down. An
    // unknown name fails the test but hands back a default-made model, so the caller's remaining
    // checks run without a null pointer.
    static const CQuarnModel& Model(const std::string& name)
    {
        const CQuarnModel* model = s_manager->FindModel(name);
        EXPECT_NE(model, nullptr) << name;
        // Static because the function returns a reference to it; a plain local would be gone when
        // the caller reads it.
        static const CQuarnModel none;
        return model ? *model : none;
    }

    // A channel whose source plays bank 0/0 `program`, evaluated on `model`.
    static CLumoChInfo Evaluated(const std::string& model, int program)
    {
        // Evaluate takes no model argument and reaches the model through the manager, so the
        // choice has to be made first. It stays in force after the call: a later test that depends
        // on the current model must set its own.
        s_manager->SetCurrentModelName(model);
        CLumoChInfo ch(s_manager.get());
        ch.m_bNoNote = 0;
        ch.m_bySrcPro = BYTE(program);
        ch.Evaluate();
        return ch;
    }

    static inline fs::path s_folder;
    // Left as constructed, and the expected voices depend on that: program 48 on Demo12 gives
    // LargeStrings(Pop) because that is the remembered strings choice. A test that changed it
    // would alter the results of those after it.
    static inline CAlgLastSel s_choices;
    static inline std::unique_ptr<CModelManager> s_manager;
    // The result of LoadModels. The -1 can't be mistaken for the 0 the first test expects.
    static inline int s_loaded = -1;
};

// In the order the library is expected to list them, which is also the order of the rows in the
// generator's model table. Adding a model means extending this list and the per-model tables in
// the tests below.
const char* const kModelNames[] = {"ULBRIN90", "PELMO-50", "Vandrel", "Demo12"};

TEST_F(ModelsTest, LibraryLoadsEveryModelInGroupOrderAndStoresItBackByteForByte)
{
    // Checked here and not in the suite's set-up, so a load failure shows up as a failure of this
    // test.
    EXPECT_EQ(s_loaded, 0);
    std::vector<std::string> names;
    s_manager->GetModelNames(names);
    EXPECT_EQ(names, std::vector<std::string>(std::begin(kModelNames), std::end(kModelNames)));

    // Compares the folder with the library in both directions: the size check finds a file too
    // many, the loop a missing or misnamed one.
    const auto files = FilesIn(s_folder);
    const std::map<std::string, std::string> fileOf = {
        {"ULBRIN90", "ULBRIN90.exm"},
        {"PELMO-50", "PELMO-50.exm"},
        {"Vandrel", "Vandrel.exm"},
        {"Demo12", "Demo12.exm"}};
    EXPECT_EQ(files.size(), fileOf.size());
    for (const auto& [name, file] : fileOf) {
        SCOPED_TRACE(name);
        const CQuarnModel& model = Model(name);
        // Stops before files.at, which would throw on a missing file.
        ASSERT_TRUE(files.count(file));
        // The model has been through a load by now, so equal bytes mean that loading and storing
        // lose or reorder nothing.
        EXPECT_EQ(StoreModel(model), files.at(file));
        EXPECT_EQ(model.GetProConvs().size(), 128u);
        // 36 rows of 544 bytes.
        EXPECT_EQ(model.GetPictSize(), 19584);
    }
}

TEST_F(ModelsTest, FeatureBytesAreThoseOfEachModel)
{
    struct Case {
        const char* model;
        // Indexes of the bytes that are 1; every other byte must be 0. Demo12 has five set, at 1,
        // 4, 10, 14 and 16.
        std::set<int> features;
        bool fingerBass;
        int guitars; // electric-guitar families
    };
    const Case cases[] = {
        {"ULBRIN90",
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
          33},
         false,
         9},
        {"PELMO-50", {0, 1, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20, 31, 33}, true, 2},
        {"Vandrel", {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, true, 9},
        {"Demo12", {1, 4, 10, 14, 16}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const CQuarnModel& model = Model(c.model);
        std::set<int> set;
        for (int i = 0; i < CQuarnModel::FeatureCount; ++i) {
            // The set below records just zero or non-zero, so a byte of 2 would pass unnoticed
            // without this check.
            EXPECT_LE(model.GetFeature(i), 1) << "byte " << i;
            if (model.GetFeature(i))
                set.insert(i);
        }
        EXPECT_EQ(set, c.features);
        // Converted to bool so that it compares as true or false whatever integer type the model
        // returns.
        EXPECT_EQ(bool(model.IsFingerBassModel()), c.fingerBass);
        EXPECT_EQ(model.CountGuitarFeatures(), c.guitars);
    }
}

TEST_F(ModelsTest, ProgramNamesListGeneralMidiThenTheModelsVoicesThenThePopVocals)
{
    // 128 General MIDI names, one voice for each feature byte set, and 12 more where the pop
    // vocals are offered, as that family has 13 entries. ULBRIN90 has 31 bytes set: 128 + 31 + 12
    // = 171. PELMO-50 has 19: 128 + 19 + 12 = 159. Vandrel with 22 and Demo12 with 5 have no pop
    // vocals and reach 150 and 133.
    const std::map<std::string, size_t> counts = {
        {"ULBRIN90", 171}, {"PELMO-50", 159}, {"Vandrel", 150}, {"Demo12", 133}};
    for (const auto& [name, count] : counts) {
        SCOPED_TRACE(name);
        const auto& entries = Model(name).GetProNames();
        // Fatal, since the loop after it indexes the first 128 entries.
        ASSERT_EQ(entries.size(), count);
        for (int p = 0; p < 128; ++p)
            EXPECT_TRUE(entries[size_t(p)].HasKey(0, 0, p)) << EntryText(entries[size_t(p)]);
        // insert reports false for a key already present, so two entries with the same bank and
        // program fail here, with the second one named.
        std::set<std::tuple<int, int, int>> keys;
        for (const CProNameTable& e : entries)
            EXPECT_TRUE(keys.insert({e.m_byMsb, e.m_byLsb, e.m_byPro}).second) << "twice: " << EntryText(e);
    }

    const auto& ulbrin = Model("ULBRIN90").GetProNames();
    const std::pair<size_t, const char*> generalMidi[] = {
        {0, "0/0/0 Acoustic Grand Piano"}, {25, "0/0/25 Acoustic Guitar (steel)"},
        {33, "0/0/33 Electric Bass (finger)"}, {48, "0/0/48 String Ensemble 1"},
        {61, "0/0/61 Brass Section"}, {127, "0/0/127 Gunshot"}};
    for (const auto& [index, text] : generalMidi)
        EXPECT_EQ(EntryText(ulbrin[index]), text);

    std::vector<std::string> voices;
    // The model's own voices start right after the 128 General MIDI names.
    for (size_t i = 128; i < ulbrin.size(); ++i)
        voices.push_back(EntryText(ulbrin[i]));
    // Compared as a list, so the order counts too. Bank 8 sets these apart from the General MIDI
    // names in bank 0, and voices that share a program differ in the middle number: program 3 runs
    // from 8/0/3 CleanGuitar to 8/8/3 SlapAmpGtr.
    EXPECT_EQ(voices, (std::vector<std::string>{
                          "8/0/0 NylonGuitar",       "8/0/1 SteelGuitar",       "8/1/2 12StringGtr",
                          "8/0/3 CleanGuitar",       "8/1/3 SolidGuitar1",      "8/2/3 SolidGuitar2",
                          "8/3/3 SingleCoil",        "8/4/3 FingerGtr",         "8/5/3 FingerSlapGtr",
                          "8/6/3 VintagePickGtr",    "8/7/3 VintageSlapGtr",    "8/8/3 SlapAmpGtr",
                          "8/0/4 OverdriveGtr",      "8/0/5 DistortionGtr",     "8/0/6 JazzGuitar",
                          "8/0/16 AcousticBass",     "8/0/17 ElectricBass",     "8/1/17 VintageRound",
                          "8/2/17 VintageFlat",      "8/0/18 PickBass",         "8/1/18 VintagePick",
                          "8/0/19 FretlessBass",     "8/0/48 SmallStrings",     "8/0/49 LargeStrings",
                          "8/1/48 ClassicalStr",     "8/1/49 RealStr",          "8/0/56 Brass",
                          "8/0/64 Trumpet",          "8/0/82 TenorSax",         "8/0/54 GospelChoir",
                          "8/0/100 PopVocal",        "8/1/100 PopVocal Daa",    "8/2/100 PopVocal Baa",
                          "8/3/100 PopVocal Hoo",    "8/4/100 PopVocal Doo",    "8/5/100 PopVocal Hee",
                          "8/6/100 PopVocal Bee",    "8/7/100 PopVocal Waa",    "8/8/100 PopVocal Yaa",
                          "8/9/100 PopVocal Yoo",    "8/10/100 PopVocal Wee",   "8/11/100 PopVocal Legato",
                          "8/12/100 PopVocal Shoo",
                      }));

    // Only the families a model offers, and its own name for the bass.
    const auto& demo = Model("Demo12").GetProNames();
    std::vector<std::string> demoVoices;
    for (size_t i = 128; i < demo.size(); ++i)
        demoVoices.push_back(EntryText(demo[i]));
    EXPECT_EQ(demoVoices, (std::vector<std::string>{"8/0/1 SteelGuitar", "8/0/3 CleanGuitar", "8/0/17 ElectricBass",
                                                    "8/0/48 SmallStrings", "8/0/56 Brass"}));
    // The key stays 8/0/17 on these models and the name alone changes; the other two call the same
    // entry ElectricBass.
    for (const char* fingerBass : {"PELMO-50", "Vandrel"}) {
        const CProNameTable* bass = Model(fingerBass).FindProName(8, 0, 17);
        ASSERT_NE(bass, nullptr) << fingerBass;
        EXPECT_EQ(bass->m_strName, "FingerBass") << fingerBass;
    }
    // 8/1/100 is the second pop vocal and 8/12/100 the last. Vandrel lacks the family altogether,
    // while PELMO-50 must have it to the end.
    EXPECT_EQ(Model("Vandrel").FindProName(8, 1, 100), nullptr);
    EXPECT_NE(Model("PELMO-50").FindProName(8, 12, 100), nullptr);
}

TEST_F(ModelsTest, ConversionTablesGiveEachSourceProgramTheFirstFamilyTheModelOffers)
{
    // Source program to feature index. The index isn't always one of the model's feature bytes:
    // programs 36 and 37 convert to 11, which none of the four models has set, and Demo12 gets 15
    // for program 49 though it has 14 and not 15.
    const std::map<int, int> ulbrin = {
        {24, 0},  {25, 1},  {26, 20}, {27, 4},  {28, 19}, {29, 7},  {30, 8},  {31, 4},  {32, 9},  {33, 10},
        {34, 12}, {35, 13}, {36, 11}, {37, 11}, {40, 14}, {41, 14}, {42, 14}, {43, 15}, {44, 14}, {45, 14},
        {48, 14}, {49, 15}, {50, 15}, {51, 15}, {52, 31}, {53, 33}, {56, 17}, {57, 16}, {58, 16}, {59, 17},
        {60, 16}, {61, 16}, {62, 16}, {63, 16}, {64, 18}, {65, 18}, {66, 18}, {67, 18}};
    std::map<int, int> pelmo = ulbrin;
    // PELMO-50 has no feature 19, so program 28 falls to the next family it does have, 4.
    pelmo[28] = 4;
    std::map<int, int> vandrel = ulbrin;
    // Vandrel has none of features 14 to 18, 31 and 33, and these 24 programs have no other family
    // to fall back on. That leaves 14 of the 38 conversions.
    for (int p : {40, 41, 42, 43, 44, 45, 48, 49, 50, 51, 52, 53, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67})
        vandrel.erase(p);
    // One guitar, bass, strings and brass family each: a muted trumpet is
    // played by the brass section.
    const std::map<int, int> demo = {{24, 1},  {25, 1},  {26, 4},  {27, 4},  {28, 4},  {31, 4},  {32, 10},
                                     {33, 10}, {34, 10}, {35, 10}, {36, 11}, {37, 11}, {40, 14}, {41, 14},
                                     {42, 14}, {43, 15}, {44, 14}, {45, 14}, {48, 14}, {49, 15}, {50, 15},
                                     {51, 15}, {56, 16}, {57, 16}, {58, 16}, {59, 16}, {60, 16}, {61, 16},
                                     {62, 16}, {63, 16}};
    // Demo12's map shows the fallback best: program 24 goes to 1 because feature 0 is missing, 26
    // goes to 4 in place of 20, and 29 and 30 have no entry at all.
    const std::pair<const char*, const std::map<int, int>*> cases[] = {
        {"ULBRIN90", &ulbrin}, {"PELMO-50", &pelmo}, {"Vandrel", &vandrel}, {"Demo12", &demo}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        const auto& entries = Model(name).GetProConvs();
        ASSERT_EQ(entries.size(), 128u);
        for (int p = 0; p < 128; ++p) {
            SCOPED_TRACE(p);
            const CProConvTable& e = entries[size_t(p)];
            EXPECT_TRUE(e.HasKey(0, 0, p));
            const auto it = expected->find(p);
            // A program that isn't converted still has its entry, marked with 34, one past the
            // last feature index of 33.
            EXPECT_EQ(e.m_nFeature, it == expected->end() ? 34 : it->second);
        }
    }
}

// The picture pixel at x, y counted from the top-left corner, from the
// bottom-up rows of 544 bytes the model stores.
Rgb PictureAt(const CQuarnModel& model, int x, int y)
{
    // Row 0 in memory is the bottom line, so y = 0 is stored row 35. Pixel (4, 3) starts at (35 -
    // 3) * 544 + 4 * 3 = 17420.
    const size_t at = size_t(35 - y) * 544 + size_t(x) * 3;
    const auto& p = model.GetPict();
    // The bytes lie in the order blue, green, red and are swapped here. There is no bounds check:
    // x must be 0-180 and y 0-35.
    return {p[at + 2], p[at + 1], p[at]};
}

TEST_F(ModelsTest, PicturesDrawTheKeyboardUnderABarAsLongAsTheFeatureList)
{
    const Rgb border{24, 24, 24}, bar{230, 200, 60}, white{240, 240, 240}, gap{90, 90, 90}, black{16, 16, 16};
    struct Case {
        const char* model;
        Rgb background;
        int barEnd; // last x of the bar: 3 + 5 x the number of feature bytes set
    };
    // For example, Demo12 has 5 feature bytes set, so its bar ends at 3 + 5 * 5 = 28, and ULBRIN90
    // with 31 ends at 158. Changing a model's features moves this number as well.
    const Case cases[] = {
        {"ULBRIN90", {32, 64, 128}, 158},
        {"PELMO-50", {120, 40, 40}, 98},
        {"Vandrel", {40, 96, 56}, 113},
        {"Demo12", {96, 96, 96}, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const CQuarnModel& model = Model(c.model);
        // Has to stop the test on a wrong size, because the pixel reads below index straight into
        // the picture.
        ASSERT_EQ(model.GetPict().size(), 19584u);
        // 181 pixels of 3 bytes fill 543 bytes; one more brings the row to 544, a multiple of
        // four.
        for (int row = 0; row < 36; ++row)
            EXPECT_EQ(model.GetPict()[size_t(row) * 544 + 543], 0) << "pad byte of row " << row;

        struct Spot {
            int x, y;
            Rgb colour;
        };
        // Spots sit on both sides of the edges, so a shape one pixel off fails. The first white
        // key covers x 4-9 with its gap at 10, and the eighth starts at 4 + 7 * 7 = 53, which puts
        // its black key at 57. At x 176 the keyboard ends inside a key, and the black key there is
        // cut to its first column.
        const Spot spots[] = {
            {0, 0, border}, {180, 0, border}, {0, 35, border}, {180, 35, border}, {90, 0, border}, {0, 20, border},
            {1, 1, c.background}, {179, 34, c.background}, {3, 5, c.background}, {100, 10, c.background},
            // The bar: y 3-8 from x 4.
            {4, 3, bar}, {4, 8, bar}, {c.barEnd, 3, bar}, {c.barEnd, 8, bar},
            {c.barEnd + 1, 5, c.background}, {10, 2, c.background}, {10, 9, c.background},
            // White keys y 12-33 from x 4 to 176, each seventh column a gap.
            {4, 33, white}, {4, 11, c.background}, {4, 34, c.background}, {3, 30, c.background},
            {10, 30, gap}, {17, 30, gap}, {11, 30, white}, {176, 30, white}, {177, 30, c.background},
            // Black keys y 12-25 over the last three columns of a white key
            // and the first two of the next; none after the third and the
            // seventh white key of an octave.
            {8, 12, black}, {10, 25, black}, {12, 12, black}, {7, 12, white}, {13, 12, white}, {10, 26, gap},
            {8, 26, white}, {24, 15, gap}, {25, 15, white}, {22, 15, white},
            {50, 15, white}, {52, 15, gap}, {53, 15, white}, {54, 15, white}, {57, 15, black}, {176, 12, black},
        };
        for (const Spot& s : spots)
            EXPECT_EQ(PictureAt(model, s.x, s.y), s.colour) << "at " << s.x << ", " << s.y;
    }
}

TEST_F(ModelsTest, ChannelsEvaluateToTheVoicesTheirSourceProgramsExpect)
{
    struct Case {
        const char* name;
        const char* model;
        int program;
        int type;
        int msb, lsb, pro;
        BOOL enable;
        BOOL selectable;
        const char* voice;
        const char* preset;
    };
    // Enabled and selectable vary independently: the choir is off but can be chosen, and Demo12's
    // single clean guitar is on with nothing to choose. Finger and slap bass share 8/0/17, so
    // type, voice name and preset file tell them apart.
    const Case cases[] = {
        {"finger bass", "ULBRIN90", 33, 18, 8, 0, 17, 1, 1, "ElectricBass(Normal)", "18.pr5"},
        {"slap bass", "ULBRIN90", 36, 19, 8, 0, 17, 1, 1, "ElectricBass(Slap)", "18_1.pr5"},
        {"finger bass on a finger-bass model", "PELMO-50", 33, 18, 8, 0, 17, 1, 1, "FingerBass(Normal)", "18.pr5"},
        {"slap bass on a finger-bass model", "PELMO-50", 36, 19, 8, 0, 17, 1, 1, "FingerBass(Slap)", "18_1.pr5"},
        {"clean guitar among many guitars", "ULBRIN90", 27, 5, 8, 0, 3, 1, 1, "CleanGuitar", "04.pr5"},
        {"clean guitar as the only guitar", "Demo12", 27, 5, 8, 0, 3, 1, 0, "CleanGuitar", "04.pr5"},
        {"small strings as the remembered large strings", "Demo12", 48, 28, 0, 0, 0, 0, 0, "LargeStrings(Pop)",
         "50_2.pr5"},
        {"large strings the model lacks", "Demo12", 49, 28, 0, 0, 0, 0, 0, "LargeStrings(Pop)", "50_2.pr5"},
        {"brass section the model lacks", "Vandrel", 61, 0, 8, 0, 1, 0, 0, "SteelGuitar", "02.pr5"},
        {"choir stays off", "ULBRIN90", 52, 42, 8, 0, 54, 0, 1, "GospelChoir(Hmm)", "55_3.pr5"},
        {"tenor sax", "PELMO-50", 66, 39, 8, 0, 82, 1, 1, "TenorSax(Hot)", "83_2.pr5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLumoChInfo ch = Evaluated(c.model, c.program);
        EXPECT_EQ(ch.m_iType, c.type);
        // Widened to int so that a failure prints numbers instead of characters.
        EXPECT_EQ(std::vector<int>({ch.m_byMsb, ch.m_byLsb, ch.m_byPro}), std::vector<int>({c.msb, c.lsb, c.pro}));
        EXPECT_EQ(ch.m_bEnable, c.enable);
        EXPECT_EQ(ch.m_bSelectable, c.selectable);
        EXPECT_EQ(ch.GetVoiceName(), c.voice);
        EXPECT_EQ(ch.GetPrmFileName(), c.preset);
    }
}

TEST_F(ModelsTest, EveryConvertedProgramLeadsToAVoiceTheModelOffers)
{
    // Only the strings of the model without large strings: the remembered
    // strings choice is a large-strings voice.
    std::set<std::pair<std::string, int>> expectedMisses;
    // Listed one by one so that the comparison below fails both when another program misses and
    // when one of these stops missing.
    for (int strings : {40, 41, 42, 43, 44, 45, 48, 49, 50, 51})
        expectedMisses.insert({"Demo12", strings});
    std::set<std::pair<std::string, int>> misses;
    int converted = 0;
    for (const char* name : kModelNames)
        for (const CProConvTable& e : Model(name).GetProConvs()) {
            if (e.m_nFeature == CProConvTable::NoFeature)
                continue;
            ++converted;
            // The entry's own program is fed in as the source, so this takes the whole way from
            // program through conversion and remembered choice to the voice.
            const CLumoChInfo ch = Evaluated(name, e.m_byPro);
            // Judged by the type that comes out, not by e.m_nFeature: program 36 converts to
            // feature 11, which no model has set, and yet must end on a voice that is offered.
            const int feature = LumoVoice::FeatureOfType(ch.m_iType);
            // The order matters: NoFeature is ruled out before the value is used as an index. A
            // bank other than 8 counts as a miss too, as when Demo12's strings come out as 0/0/0.
            if (feature == LumoVoice::NoFeature || !Model(name).GetFeature(feature) || ch.m_byMsb != 8)
                misses.insert({name, e.m_byPro});
        }
    EXPECT_EQ(misses, expectedMisses);
    // Keeps the test from passing with few or no conversions. The terms are the sizes of the four
    // conversion maps, in the order of kModelNames; Vandrel's 14 is 38 less the 24 erased there.
    EXPECT_EQ(converted, 38 + 38 + 14 + 30);
}

TEST_F(ModelsTest, ExampleSongOnTheDefaultModelConvertsTheBandButNotTheChoirOrTheDrums)
{
    smftest::TestDoc t;
    ASSERT_TRUE(t.Read(MakeExampleSong(), nullptr, "demo_band.mid")) << t.LastMessage();
    // Chosen before the scan, since the scan fills the channels that belong to this manager. An
    // earlier test may have left another model current.
    s_manager->SetCurrentModelName("ULBRIN90");
    IChannelVoiceSettings* channels = s_manager->GetChannels();
    CChannelScan scan(&t.doc);
    ASSERT_TRUE(scan.ScanChannels(channels));

    // Channels count from 0 here and in the calls; the failure messages add 1.
    const std::vector<std::pair<int, const char*>> band = {
        {0, "SteelGuitar"}, {1, "ElectricBass(Normal)"}, {2, "LargeStrings(Pop)"}, {3, "Brass(Smooth)"},
        {4, "TenorSax(Hot)"}};
    // Once as the scan leaves them on opening, once after choosing the model.
    for (const char* when : {"after the scan", "after a model change"}) {
        SCOPED_TRACE(when);
        for (const auto& [channel, voice] : band) {
            EXPECT_EQ(channels->GetEnabled(channel), 1) << "channel " << channel + 1;
            EXPECT_EQ(channels->GetVoiceName(channel), voice) << "channel " << channel + 1;
        }
        EXPECT_EQ(channels->GetEnabled(5), 0) << "choir";
        EXPECT_EQ(channels->GetEnabled(9), 0) << "drums";
        // At the end of the loop body on purpose: the first pass sees what the scan left, the
        // second what this update made of it. Moved to the top, the scan's own result would go
        // unchecked.
        s_manager->UpdateChannels();
    }
}

// --- Table checks and writing -------------------------------------------------

TEST(ModelTablesTest, RefusesInconsistentTablesNamingTheRowAndWritesNothing)
{
    // Each case spoils a fresh copy of the standard tables in one way. The messages count rows
    // from 1, so models[1] is reported as row 2.
    struct Case {
        const char* name;
        std::function<void(ModelTables&)> change;
        std::vector<std::string> message; // every part must appear
    };
    const Case cases[] = {
        {"feature byte above the last", [](ModelTables& t) { t.models[1].features.push_back(34); },
         {"model table row 2 (PELMO-50)", "feature index 34 is outside 0-33"}},
        {"negative feature byte", [](ModelTables& t) { t.models[3].features.insert(t.models[3].features.begin(), -1); },
         {"model table row 4 (Demo12)", "feature index -1"}},
        {"conversion candidate outside", [](ModelTables& t) { t.conversions[2].candidates.push_back(35); },
         {"conversion table row 3 (program 26)", "feature index 35 is outside 0-33"}},
        {"needed family outside", [](ModelTables& t) { t.conversions[13].needs.push_back(40); },
         {"conversion table row 14 (program 37)", "feature index 40"}},
        {"program converted twice", [](ModelTables& t) { t.conversions[5].program = 27; },
         {"conversion table row 6 (program 27)", "0/0/27", "conversion table row 4 (program 27)"}},
        {"program outside 0-127", [](ModelTables& t) { t.conversions[0].program = 128; },
         {"conversion table row 1 (program 128)", "outside 0-127"}},
        {"rule without a candidate", [](ModelTables& t) { t.conversions[0].candidates.clear(); },
         {"conversion table row 1 (program 24)", "no candidate"}},
        {"needed families with two candidates", [](ModelTables& t) { t.conversions[12].candidates.push_back(10); },
         {"conversion table row 13 (program 36)", "exactly one candidate"}},
        {"voice record named twice", [](ModelTables& t) { t.voiceNames[17].record = 16; },
         {"voice-name table row 18 (VintageRound)", "8/0/17", "voice-name table row 17 (ElectricBass)"}},
        {"voice record that shares a bank and program",
         [](ModelTables& t) { t.voiceNames.push_back({31, "BoysVocal", ""}); },
         {"voice-name table row 32 (BoysVocal)", "8/0/100", "voice-name table row 31 (PopVocal)"}},
        {"voice record outside", [](ModelTables& t) { t.voiceNames[0].record = 32; },
         {"voice-name table row 1 (NylonGuitar)", "record 32 is outside 0-31"}},
        {"voice without a name", [](ModelTables& t) { t.voiceNames[4].name.clear(); },
         {"voice-name table row 5 ()", "empty"}},
        {"a General MIDI name missing", [](ModelTables& t) { t.programNames.pop_back(); },
         {"program-name table", "127 names"}},
        {"finger bass on a model the program does not know as one",
         [](ModelTables& t) { t.models[0].fingerBass = true; },
         {"model table row 1 (ULBRIN90)", "finger-bass"}},
        {"finger-bass model not marked", [](ModelTables& t) { t.models[2].fingerBass = false; },
         {"model table row 3 (Vandrel)", "finger-bass"}},
        {"file in another load group", [](ModelTables& t) { t.models[3].group = ModelLoadGroup::Pelmo; },
         {"model table row 4 (Demo12)", "\"Demo12.exm\"", "another group"}},
        {"known prefix loaded with the others",
         [](ModelTables& t) { t.models[3].fileName = "vandrel-demo.exm"; },
         {"model table row 4 (Demo12)", "another group"}},
        {"not a model file name", [](ModelTables& t) { t.models[2].fileName = "Vandrel.bin"; },
         {"model table row 3 (Vandrel)", "\"Vandrel.bin\" is not the name of a model file"}},
        {"file name in a folder", [](ModelTables& t) { t.models[3].fileName = "sub/Demo12.exm"; },
         {"model table row 4 (Demo12)", "not the name of a model file"}},
        {"one file written twice",
         [](ModelTables& t) {
             // Differs from the first row's ULBRIN90.exm in case alone, so the clash must be found
             // without regard to case.
             t.models[3].fileName = "ulbrin90.EXM";
             // Moves the row to the group that fits its new name; otherwise the complaint about
             // another group would apply as well.
             t.models[3].group = ModelLoadGroup::Ulbrin;
         },
         {"model table row 4 (Demo12)", "already writes \"ulbrin90.EXM\""}},
        {"one name made twice", [](ModelTables& t) { t.models[3].name = "ULBRIN90"; },
         {"model table row 4 (ULBRIN90)", "already makes a model of this name"}},
    };
    // One folder for all cases, never created by the test itself. A file written by one case would
    // still be there in the next.
    const fs::path folder = ModelsFolder("refused");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelTables tables = StandardModelTables();
        c.change(tables);
        const GenResult r = WriteModels(folder, tables);
        EXPECT_FALSE(r.ok);
        for (const std::string& part : c.message)
            EXPECT_NE(r.message.find(part), std::string::npos) << r.message;
        // Many cases spoil the fourth model, so this holds only if every row is checked before the
        // first file is written.
        EXPECT_TRUE(FilesIn(folder).empty());
        std::vector<ModelFileOut> built;
        // The same refusal without a folder involved: on failure the caller's list stays empty,
        // not filled up to the bad row.
        EXPECT_FALSE(BuildModels(tables, built).ok);
        EXPECT_TRUE(built.empty());
    }
    fs::remove_all(folder);
}

TEST(ModelTablesTest, TwoRunsWriteTheSameBytesAndAFileThatCannotBeWrittenIsNamed)
{
    const fs::path first = ModelsFolder("first"), second = ModelsFolder("second");
    ASSERT_TRUE(WriteModels(first).ok);
    ASSERT_TRUE(WriteModels(second).ok);
    const auto files = FilesIn(first);
    // Two empty folders would also be equal, so the number of files is checked before the runs are
    // compared.
    EXPECT_EQ(files.size(), 4u);
    EXPECT_EQ(FilesIn(second), files);

    const fs::path taken = ModelsFolder("taken");
    // A directory under the file's name makes the write fail even for a user who may write
    // everywhere. Vandrel is the third of the four, so the failure comes partway through the run,
    // and the message must give the full path.
    fs::create_directories(taken / "Vandrel.exm");
    const GenResult r = WriteModels(taken);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find((taken / "Vandrel.exm").string()), std::string::npos) << r.message;
    for (const fs::path& p : {first, second, taken})
        fs::remove_all(p);
}

} // namespace
