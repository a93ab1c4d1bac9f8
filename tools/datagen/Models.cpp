#include "tools/datagen/Models.h"

#include "app/core/LumoVoiceTable.h"
#include "app/core/ModelFile.h"
#include "platform/TextCodec.h"
#include "tools/datagen/OutputFiles.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace {

// --- Tables ----------------------------------------------------------------

// The General MIDI level-1 instrument names.
const char* const kProgramNames[] = {
    "Acoustic Grand Piano", "Bright Acoustic Piano", "Electric Grand Piano", "Honky-tonk Piano",
    "Electric Piano 1", "Electric Piano 2", "Harpsichord", "Clavi",
    "Celesta", "Glockenspiel", "Music Box", "Vibraphone",
    "Marimba", "Xylophone", "Tubular Bells", "Dulcimer",
    "Drawbar Organ", "Percussive Organ", "Rock Organ", "Church Organ",
    "Reed Organ", "Accordion", "Harmonica", "Tango Accordion",
    "Acoustic Guitar (nylon)", "Acoustic Guitar (steel)", "Electric Guitar (jazz)", "Electric Guitar (clean)",
    "Electric Guitar (muted)", "Overdriven Guitar", "Distortion Guitar", "Guitar harmonics",
    "Acoustic Bass", "Electric Bass (finger)", "Electric Bass (pick)", "Fretless Bass",
    "Slap Bass 1", "Slap Bass 2", "Synth Bass 1", "Synth Bass 2",
    "Violin", "Viola", "Cello", "Contrabass",
    "Tremolo Strings", "Pizzicato Strings", "Orchestral Harp", "Timpani",
    "String Ensemble 1", "String Ensemble 2", "SynthStrings 1", "SynthStrings 2",
    "Choir Aahs", "Voice Oohs", "Synth Voice", "Orchestra Hit",
    "Trumpet", "Trombone", "Tuba", "Muted Trumpet",
    "French Horn", "Brass Section", "SynthBrass 1", "SynthBrass 2",
    "Soprano Sax", "Alto Sax", "Tenor Sax", "Baritone Sax",
    "Oboe", "English Horn", "Bassoon", "Clarinet",
    "Piccolo", "Flute", "Recorder", "Pan Flute",
    "Blown Bottle", "Shakuhachi", "Whistle", "Ocarina",
    "Lead 1 (square)", "Lead 2 (sawtooth)", "Lead 3 (calliope)", "Lead 4 (chiff)",
    "Lead 5 (charang)", "Lead 6 (voice)", "Lead 7 (fifths)", "Lead 8 (bass + lead)",
    "Pad 1 (new age)", "Pad 2 (warm)", "Pad 3 (polysynth)", "Pad 4 (choir)",
    "Pad 5 (bowed)", "Pad 6 (metallic)", "Pad 7 (halo)", "Pad 8 (sweep)",
    "FX 1 (rain)", "FX 2 (soundtrack)", "FX 3 (crystal)", "FX 4 (atmosphere)",
    "FX 5 (brightness)", "FX 6 (goblins)", "FX 7 (echoes)", "FX 8 (sci-fi)",
    "Sitar", "Banjo", "Shamisen", "Koto",
    "Kalimba", "Bag pipe", "Fiddle", "Shanai",
    "Tinkle Bell", "Agogo", "Steel Drums", "Woodblock",
    "Taiko Drum", "Melodic Tom", "Synth Drum", "Reverse Cymbal",
    "Guitar Fret Noise", "Breath Noise", "Seashore", "Bird Tweet",
    "Telephone Ring", "Helicopter", "Applause", "Gunshot",
};
static_assert(std::size(kProgramNames) == 128);

ModelTables MakeStandardModelTables()
{
    ModelTables t;
    t.models = {
        {"ULBRIN90.exm", "ULBRIN90", ModelLoadGroup::Ulbrin, false,
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
          30, 31, 33},
         {32, 64, 128}},
        {"PELMO-50.exm", "PELMO-50", ModelLoadGroup::Pelmo, true,
         {0, 1, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20, 31, 33},
         {120, 40, 40}},
        {"Vandrel.exm", "Vandrel", ModelLoadGroup::Vandrel, true,
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
         {40, 96, 56}},
        // One guitar family only, so its guitar channels offer no choice;
        // no large strings, so a strings channel on the remembered large
        // strings stays off.
        {"Demo12.exm", "Demo12", ModelLoadGroup::Other, false, {1, 4, 10, 14, 16}, {96, 96, 96}},
    };
    t.programNames.assign(std::begin(kProgramNames), std::end(kProgramNames));
    // In record order; record 31 shares record 30's bank and program.
    t.voiceNames = {
        {0, "NylonGuitar", ""},    {1, "SteelGuitar", ""},     {2, "12StringGtr", ""},
        {3, "CleanGuitar", ""},    {4, "SolidGuitar1", ""},    {5, "SolidGuitar2", ""},
        {6, "SingleCoil", ""},     {7, "FingerGtr", ""},       {8, "FingerSlapGtr", ""},
        {9, "VintagePickGtr", ""}, {10, "VintageSlapGtr", ""}, {11, "SlapAmpGtr", ""},
        {12, "OverdriveGtr", ""},  {13, "DistortionGtr", ""},  {14, "JazzGuitar", ""},
        {15, "AcousticBass", ""},  {16, "ElectricBass", "FingerBass"},
        {17, "VintageRound", ""},  {18, "VintageFlat", ""},    {19, "PickBass", ""},
        {20, "VintagePick", ""},   {21, "FretlessBass", ""},   {22, "SmallStrings", ""},
        {23, "LargeStrings", ""},  {24, "ClassicalStr", ""},   {25, "RealStr", ""},
        {26, "Brass", ""},         {27, "Trumpet", ""},        {28, "TenorSax", ""},
        {29, "GospelChoir", ""},   {30, "PopVocal", ""},
    };
    t.popVocalNames = {"Daa", "Baa", "Hoo", "Doo", "Hee", "Bee", "Waa", "Yaa", "Yoo", "Wee", "Legato", "Shoo"};
    t.conversions = {
        {24, {0, 1}, {}},          // nylon guitar
        {25, {1, 3, 0}, {}},       // steel guitar
        {26, {20, 4, 5}, {}},      // jazz guitar
        {27, {4, 5, 19, 6}, {}},   // clean guitar
        {28, {19, 4, 5}, {}},      // muted guitar
        {29, {7, 8}, {}},          // overdriven guitar
        {30, {8, 7}, {}},          // distortion guitar
        // Guitar harmonics: chimed on an electric guitar played clean, whose
        // voices carry a harmonics layer of their own.
        {31, {4, 5, 19, 6}, {}},
        {32, {9, 10}, {}},         // acoustic bass
        {33, {10, 12}, {}},        // finger bass
        {34, {12, 10}, {}},        // pick bass
        {35, {13, 10}, {}},        // fretless bass
        // Slap basses: the slap voice of the electric bass family.
        {36, {11}, {10}},
        {37, {11}, {10}},
        // Solo violin, viola and cello: the small section is the nearest
        // sound of one player; the contrabass stands at the bottom of a full
        // section (a part below B0 is still left off with its warning).
        {40, {14}, {14, 15, 29, 30}},
        {41, {14}, {14, 15, 29, 30}},
        {42, {14}, {14, 15, 29, 30}},
        {43, {15}, {14, 15, 29, 30}},
        // Tremolo strings: a strings voice, on whose tremolo layer set 457
        // puts the long notes of a part that selects this program.
        {44, {14}, {14, 15, 29, 30}},
        // Pizzicato strings: a strings voice, whose spiccato layers play the
        // short plucked notes.
        {45, {14}, {14, 15, 29, 30}},
        // String ensembles: any of the string families can play them.
        {48, {14}, {14, 15, 29, 30}},
        {49, {15}, {14, 15, 29, 30}},
        // Synth strings: pads of a full section, as string ensemble 2.
        {50, {15}, {14, 15, 29, 30}},
        {51, {15}, {14, 15, 29, 30}},
        // Choir and voice: either vocal family can sing them.
        {52, {31}, {31, 33}},
        {53, {33}, {31, 33}},
        {56, {17, 16}, {}},        // trumpet
        // Trombone, tuba and horn: the low and middle brass of a section;
        // a trumpet voice would play them out of its range.
        {57, {16}, {}},
        {58, {16}, {}},
        {59, {17, 16}, {}},        // muted trumpet: a trumpet still
        {60, {16}, {}},
        {61, {16, 17}, {}},        // brass section
        // Synth brass: section riffs, as the brass section.
        {62, {16, 17}, {}},
        {63, {16, 17}, {}},
        // Soprano, alto, tenor and baritone sax: the one sax family.
        {64, {18}, {}},
        {65, {18}, {}},
        {66, {18}, {}},
        {67, {18}, {}},
    };
    return t;
}

// --- Picture -----------------------------------------------------------------

constexpr Rgb kBorder{24, 24, 24};
constexpr Rgb kFeatureBar{230, 200, 60};
constexpr Rgb kWhiteKey{240, 240, 240};
constexpr Rgb kKeyGap{90, 90, 90};
constexpr Rgb kBlackKey{16, 16, 16};

// Keys are 7 pixels wide, the last one the gap to the next key; a black key
// covers the last three pixels of a white key and the first two of the
// next, above every white key but the third and the seventh of an octave.
bool HasBlackKeyAfter(int whiteKey) { return whiteKey >= 0 && whiteKey % 7 != 2 && whiteKey % 7 != 6; }

RgbCanvas DrawModelPicture(const ModelRow& row, int featureCount)
{
    RgbCanvas c(CQuarnModel::PictWidth, CQuarnModel::PictHeight, row.background);
    c.FrameRect(0, 0, c.Width(), c.Height(), kBorder);
    c.FillRect(4, 3, 4 + 5 * featureCount, 9, kFeatureBar);
    for (int x = 4; x <= 176; ++x) {
        const int k = (x - 4) / 7, o = (x - 4) % 7;
        c.FillRect(x, 12, x + 1, 34, o == 6 ? kKeyGap : kWhiteKey);
        if ((o >= 4 && HasBlackKeyAfter(k)) || (o <= 1 && HasBlackKeyAfter(k - 1)))
            c.FillRect(x, 12, x + 1, 26, kBlackKey);
    }
    return c;
}

// The pixel rows of a BMP file, as the model stores its picture.
std::vector<BYTE> PixelArrayOf(const RgbCanvas& canvas)
{
    constexpr size_t HeaderBytes = 54;
    std::vector<uint8_t> bmp = EncodeBmp(canvas);
    return std::vector<BYTE>(bmp.begin() + HeaderBytes, bmp.end());
}

// --- Checks --------------------------------------------------------------------

constexpr int kFeatureCount = CQuarnModel::FeatureCount;
constexpr int kRecordsWithPrograms = 32; // the last voice record, "Other", has no program of its own
constexpr int kPopVocalFeature = 33;
constexpr BYTE kLumoBank = 8;
constexpr BYTE kPopVocalProgram = 100;

bool IsFeatureIndex(int index) { return index >= 0 && index < kFeatureCount; }

std::string OutsideFeatures(int index)
{
    return "feature index " + std::to_string(index) + " is outside 0-" + std::to_string(kFeatureCount - 1);
}

// The family that offers a record's voices: that of its first voice type.
int FeatureOfRecord(int record)
{
    for (int type = 1; type <= LumoVoice::LastType; ++type)
        if (LumoVoice::RecordOfType(type) == record)
            return LumoVoice::FeatureOfType(type);
    return LumoVoice::NoFeature;
}

constexpr std::pair<ModelLoadGroup, std::string_view> kGroupPrefixes[] = {
    {ModelLoadGroup::Ulbrin, "ULBRIN"},
    {ModelLoadGroup::Pelmo, "PELMO"},
    {ModelLoadGroup::Vandrel, "Vandrel"},
};

bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

// The group the library loads a file in: the first prefix the name starts
// with, without regard to case.
ModelLoadGroup GroupOfFile(std::string_view fileName)
{
    for (const auto& [group, prefix] : kGroupPrefixes)
        if (StartsWithNoCase(fileName, prefix))
            return group;
    return ModelLoadGroup::Other;
}

std::string ModelOrigin(size_t index, const ModelRow& row)
{
    return "model table row " + std::to_string(index + 1) + " (" + row.name + ")";
}

std::string VoiceOrigin(size_t index, const VoiceNameRow& row)
{
    return "voice-name table row " + std::to_string(index + 1) + " (" + row.name + ")";
}

std::string ConversionOrigin(size_t index, const ConversionRule& rule)
{
    return "conversion table row " + std::to_string(index + 1) + " (program " + std::to_string(rule.program) + ")";
}

using ProgramKey = std::tuple<int, int, int>;

std::string KeyText(const ProgramKey& key)
{
    return std::to_string(std::get<0>(key)) + "/" + std::to_string(std::get<1>(key)) + "/" +
           std::to_string(std::get<2>(key));
}

// One program name a model may list, with the row it comes from.
struct NameSource {
    ProgramKey key;
    std::string name;
    std::string fingerBassName;
    int feature; // the family a model must offer to list it; -1 for always
    std::string origin;
};

// Every program name any model may list, in list order; no two with one
// bank and program.
GenResult CollectNameSources(const ModelTables& t, std::vector<NameSource>& out)
{
    if (t.programNames.size() != 128)
        return GenResult::Fail("program-name table: " + std::to_string(t.programNames.size()) +
                               " names, but programs 0-127 need 128");
    std::vector<NameSource> sources;
    for (size_t p = 0; p < t.programNames.size(); ++p)
        sources.push_back({{0, 0, int(p)}, t.programNames[p], "", -1,
                           "program-name table row " + std::to_string(p + 1)});
    for (size_t i = 0; i < t.voiceNames.size(); ++i) {
        const VoiceNameRow& row = t.voiceNames[i];
        const std::string origin = VoiceOrigin(i, row);
        if (row.record < 0 || row.record >= kRecordsWithPrograms)
            return GenResult::Fail(origin + ": record " + std::to_string(row.record) + " is outside 0-" +
                                   std::to_string(kRecordsWithPrograms - 1));
        const LumoVoice::Record& r = LumoVoice::GetRecord(row.record);
        sources.push_back({{r.msb, r.lsb, r.program}, row.name, row.fingerBassName, FeatureOfRecord(row.record),
                           origin});
    }
    for (size_t i = 0; i < t.popVocalNames.size(); ++i)
        sources.push_back({{kLumoBank, int(i + 1), kPopVocalProgram}, "PopVocal " + t.popVocalNames[i], "",
                           kPopVocalFeature, "pop-vocal table row " + std::to_string(i + 1)});

    std::map<ProgramKey, const NameSource*> byKey;
    for (const NameSource& s : sources) {
        if (s.name.empty())
            return GenResult::Fail(s.origin + ": the name is empty");
        const auto [it, inserted] = byKey.emplace(s.key, &s);
        if (!inserted)
            return GenResult::Fail(s.origin + ": bank and program " + KeyText(s.key) + " are already named by " +
                                   it->second->origin);
    }
    out = std::move(sources);
    return GenResult::Done();
}

GenResult CheckConversions(const ModelTables& t)
{
    std::map<int, size_t> byProgram;
    for (size_t i = 0; i < t.conversions.size(); ++i) {
        const ConversionRule& rule = t.conversions[i];
        const std::string origin = ConversionOrigin(i, rule);
        if (rule.program < 0 || rule.program > 127)
            return GenResult::Fail(origin + ": the program is outside 0-127");
        const auto [it, inserted] = byProgram.emplace(rule.program, i);
        if (!inserted)
            return GenResult::Fail(origin + ": bank and program 0/0/" + std::to_string(rule.program) +
                                   " already have " + ConversionOrigin(it->second, t.conversions[it->second]));
        if (rule.candidates.empty())
            return GenResult::Fail(origin + ": no candidate family");
        if (!rule.needs.empty() && rule.candidates.size() != 1)
            return GenResult::Fail(origin + ": a rule with needed families has exactly one candidate");
        for (const std::vector<int>* list : {&rule.candidates, &rule.needs})
            for (int feature : *list)
                if (!IsFeatureIndex(feature))
                    return GenResult::Fail(origin + ": " + OutsideFeatures(feature));
    }
    return GenResult::Done();
}

GenResult CheckModelRows(const ModelTables& t)
{
    std::set<std::string> fileNames, names;
    for (size_t i = 0; i < t.models.size(); ++i) {
        const ModelRow& row = t.models[i];
        const std::string origin = ModelOrigin(i, row);
        if (row.name.empty())
            return GenResult::Fail(origin + ": the model has no name");
        if (!names.insert(row.name).second)
            return GenResult::Fail(origin + ": another row already makes a model of this name");
        const std::string_view file = row.fileName;
        if (file.size() <= 4 || !EqualsNoCase(file.substr(file.size() - 4), ".exm") ||
            file.find_first_of("/\\") != std::string_view::npos)
            return GenResult::Fail(origin + ": \"" + row.fileName + "\" is not the name of a model file");
        if (!fileNames.insert(AsciiLower(file)).second)
            return GenResult::Fail(origin + ": another row already writes \"" + row.fileName + "\"");
        if (GroupOfFile(file) != row.group)
            return GenResult::Fail(origin + ": the library loads \"" + row.fileName +
                                   "\" in another group than the row says");
        for (int feature : row.features)
            if (!IsFeatureIndex(feature))
                return GenResult::Fail(origin + ": " + OutsideFeatures(feature));
        CQuarnModel named;
        named.SetName(row.name);
        if (bool(named.IsFingerBassModel()) != row.fingerBass)
            return GenResult::Fail(origin + (row.fingerBass ? ": marked" : ": not marked") +
                                   " finger-bass, but the program names the basses of \"" + row.name +
                                   (row.fingerBass ? "\" electric basses" : "\" finger basses"));
    }
    return GenResult::Done();
}

// --- Building --------------------------------------------------------------------

int ConversionOf(const ConversionRule* rule, const CQuarnModel& model)
{
    if (rule) {
        const auto offered = [&](int feature) { return model.GetFeature(feature) != 0; };
        if (!rule->needs.empty()) {
            if (std::any_of(rule->needs.begin(), rule->needs.end(), offered))
                return rule->candidates.front();
        } else {
            const auto it = std::find_if(rule->candidates.begin(), rule->candidates.end(), offered);
            if (it != rule->candidates.end())
                return *it;
        }
    }
    return CProConvTable::NoFeature;
}

GenResult BuildModel(size_t index, const ModelRow& row, const ModelTables& t, const std::vector<NameSource>& names,
                     std::unique_ptr<CQuarnModel>& out)
{
    auto model = std::make_unique<CQuarnModel>();
    model->SetName(row.name);
    for (int feature : row.features)
        model->SetFeature(feature, 1);

    for (const NameSource& s : names)
        if (s.feature < 0 || model->GetFeature(s.feature))
            model->AddProName(CProNameTable(BYTE(std::get<0>(s.key)), BYTE(std::get<1>(s.key)),
                                            BYTE(std::get<2>(s.key)),
                                            row.fingerBass && !s.fingerBassName.empty() ? s.fingerBassName : s.name));

    for (int program = 0; program < 128; ++program) {
        const auto rule = std::find_if(t.conversions.begin(), t.conversions.end(),
                                       [&](const ConversionRule& r) { return r.program == program; });
        model->SetProConv(0, 0, program, ConversionOf(rule == t.conversions.end() ? nullptr : &*rule, *model));
    }

    const auto& bytes = model->GetFeatures();
    const int offered = int(std::count_if(bytes.begin(), bytes.end(), [](BYTE b) { return b != 0; }));
    std::vector<BYTE> picture = PixelArrayOf(DrawModelPicture(row, offered));
    if (picture.size() != CQuarnModel::UsablePictSize)
        return GenResult::Fail(ModelOrigin(index, row) + ": the picture has " + std::to_string(picture.size()) +
                               " bytes, but a model picture has " + std::to_string(CQuarnModel::UsablePictSize));
    model->SetPict(std::move(picture));
    out = std::move(model);
    return GenResult::Done();
}

} // namespace

const ModelTables& StandardModelTables()
{
    static const ModelTables tables = MakeStandardModelTables();
    return tables;
}

GenResult BuildModels(const ModelTables& tables, std::vector<ModelFileOut>& out)
{
    out.clear();
    std::vector<NameSource> names;
    if (GenResult r = CollectNameSources(tables, names); !r.ok)
        return r;
    if (GenResult r = CheckConversions(tables); !r.ok)
        return r;
    if (GenResult r = CheckModelRows(tables); !r.ok)
        return r;
    std::vector<ModelFileOut> built;
    for (size_t i = 0; i < tables.models.size(); ++i) {
        ModelFileOut file{tables.models[i].fileName, nullptr};
        if (GenResult r = BuildModel(i, tables.models[i], tables, names, file.model); !r.ok)
            return r;
        built.push_back(std::move(file));
    }
    out = std::move(built);
    return GenResult::Done();
}

GenResult WriteModels(const std::filesystem::path& folder, const ModelTables& tables)
{
    std::vector<ModelFileOut> models;
    if (GenResult r = BuildModels(tables, models); !r.ok)
        return r;
    if (GenResult r = MakeOutputFolder(folder); !r.ok)
        return r;
    for (const ModelFileOut& m : models)
        if (GenResult r = WriteOutputFile(folder / m.fileName, StoreModel(*m.model)); !r.ok)
            return r;
    return GenResult::Done();
}

GenResult WriteModels(const std::filesystem::path& folder) { return WriteModels(folder, StandardModelTables()); }
