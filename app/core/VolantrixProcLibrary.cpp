// The check that the program is installed completely: the phrase-library
// files the rules always read and every preset a channel can be given; and
// the deeper check of the data folder, which loads every file a conversion
// can load.

#include "app/core/VolantrixProc.h"

#include "app/core/ModelFile.h"
#include "app/core/ModelManager.h"
#include "app/core/PatternTable.h"
#include "engine/work/QuarnFileIO.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"
#include "rulegen/framework/RuleSmithEditPage.h"

#include <map>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const { return AsciiLower(a) < AsciiLower(b); }
};
// Each phrase-library name a rule text can hold, with who asks for it: ""
// for the program's own rule texts, else the preset and the field of it
// that names the file, so that a preset whose name went wrong is found.
using PhraseNames = std::map<std::string, std::string, NoCaseLess>;

// The phrase-library names in a generated text: the values of its string
// registers ("#str1:TpFstVib.mid") and the quoted arguments of its calls
// ("GlisDn.mid"), those ending in ".mid", which are the only ones the
// engine reads. Copies: filling a page may empty the group's text.
std::vector<std::string> PhraseNamesIn(const std::string& text)
{
    std::vector<std::string> names;
    const auto add = [&](std::string_view name) {
        if (!name.empty() && CQuarnFileIO::CheckPrefix(name) == CQuarnFileIO::kMid)
            names.emplace_back(name);
    };
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.starts_with("#str")) {
            if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
                std::string_view value = line.substr(colon + 1);
                while (!value.empty() && (value.back() == ' ' || value.back() == '\r'))
                    value.remove_suffix(1);
                add(value);
            }
            continue;
        }
        for (size_t open = line.find('"'); open != std::string_view::npos;) {
            const size_t close = line.find('"', open + 1);
            if (close == std::string_view::npos)
                break;
            add(line.substr(open + 1, close - open - 1));
            open = line.find('"', close + 1);
        }
    }
    return names;
}

// Who asks for a name that the text of one set of a preset holds: the
// set's Detail page shows the one phrase file a set takes from its preset
// ("LibName"); the other names are the generators' own, which the
// program's texts name too. Empty for those.
std::string PresetAsker(const std::filesystem::path& preset, CRuleSmithData& group, int setNo,
                        std::string_view name)
{
    CRuleSmithEditPage page;
    group.PrmToPage(setNo, &page);
    if (!EqualsNoCase(page.m_strLibName, name))
        return {};
    return FormatC("The preset '%s' names it as the LibName of its %s set %d \"%s\".", preset.string().c_str(),
                   page.m_szGroupName.data(), setNo, group.GetSetName()->c_str());
}

// Every name the generators of every group write, for each set and
// subroutine a group owns, with the parameters of the set as it stands and
// for every category a channel can give it. A name met first keeps its
// asker: the program's own texts go first, then the presets in their order.
void AddGeneratedPhraseNames(CRuleSmithParamSet& set, PhraseNames& names,
                             const std::filesystem::path* preset = nullptr)
{
    const int category = set.m_iCategory;
    for (int c = 0; c <= 5; ++c) {
        set.m_iCategory = c;
        for (int no = 0; no < CRuleSmithParamSet::kSetCount; ++no)
            if (CRuleSmithData* group = set.SetGroup(no); group && group->GenerateSet(no) == 0)
                for (std::string& name : PhraseNamesIn(*group->GetRuleText()))
                    if (!names.contains(name)) {
                        std::string asker = preset ? PresetAsker(*preset, *group, no, name) : "";
                        names.emplace(std::move(name), std::move(asker));
                    }
        for (int no = 0; no < CRuleSmithParamSet::kSubCount; ++no)
            if (CRuleSmithData* group = set.SubGroup(no); group && group->GenerateSub(no) == 0)
                for (std::string& name : PhraseNamesIn(*group->GetRuleText()))
                    names.emplace(std::move(name), std::string());
    }
    set.m_iCategory = category;
}

// The engine's own reader of phrase files, so that the check refuses what a
// conversion would.
class PhraseFileCheck : public CQuarnFileIO {
public:
    // Empty when the file reads; else what is wrong, naming it.
    std::string Problem(const fs::path& path)
    {
        if (ReadSmf(CExString(path.string()), nullptr))
            return {};
        return std::string(GetErrMsg());
    }
};

} // namespace

const std::vector<std::string>& CVolantrixProc::LibraryFileNames()
{
    static const std::vector<std::string> names = {"GlisDn.mid", "Sdn5nt.mid", "vib3-g02.mid", "vib3-g03.mid",
                                                   "vib4-g02.mid"};
    return names;
}

const std::vector<std::string>& CVolantrixProc::PresetFileNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"02.pr5",     "03.pr5",     "04.pr5",     "05.pr5",     "06.pr5",
                                      "17.pr5",     "18.pr5",     "18_1.pr5",   "19.pr5",     "20.pr5",
                                      "01.pr5",     "01_1.pr5",   "04_1.pr5",   "04_2.pr5",   "49_1.pr5",
                                      "49_2.pr5",   "50_1.pr5",   "50_2.pr5",   "57.pr5",     "57_1.pr5",
                                      "65.pr5",     "83_1.pr5",   "83_2.pr5",   "04_3.pr5",   "07.pr5",
                                      "18_2.pr5",   "18_3.pr5",   "19_1.pr5",   "04_3.pr5",   "04_4.pr5",
                                      "04_5.pr5",   "04_6.pr5",   "04_7.pr5",   "04_8.pr5",   "49_1_1.pr5",
                                      "49_1_2.pr5", "49_1_3.pr5", "50_1_1.pr5", "50_1_2.pr5", "50_1_3.pr5"};
        for (int i = 1; i <= 6; ++i)
            n.push_back("55_" + std::to_string(i) + ".pr5");
        for (int i = 1; i <= 12; ++i)
            n.push_back((i < 10 ? "L96_0" : "L96_") + std::to_string(i) + ".pr5");
        return n;
    }();
    return names;
}

BOOL CVolantrixProc::CheckLibraryFiles(std::string* missing) const
{
    const CQuarnPrefSetting* s = GetPrefSetting();
    if (!s)
        return FALSE;
    const auto lacks = [&](const fs::path& folder, const std::string& name) {
        if (ResolveInFolder(folder, name))
            return false;
        if (missing)
            *missing = (folder / name).string();
        return true;
    };
    const fs::path library(std::string(s->GetLibPath()));
    for (const std::string& name : LibraryFileNames())
        if (lacks(library, name))
            return FALSE;
    for (const std::string& name : PresetFileNames())
        if (lacks(m_programFolder, name))
            return FALSE;
    return TRUE;
}

std::vector<std::string> CVolantrixProc::CheckDataFiles(const fs::path& programFolder)
{
    std::vector<std::string> problems;
    std::set<std::string> tried;
    PhraseNames phraseNames;
    for (const std::string& name : LibraryFileNames())
        phraseNames.emplace(name, std::string());
    {
        CRuleSmithParamSet defaults;
        AddGeneratedPhraseNames(defaults, phraseNames);
    }
    for (const std::string& name : PresetFileNames()) {
        const std::optional<fs::path> found = ResolveInFolder(programFolder, name);
        if (!found || !tried.insert(found->string()).second)
            continue;
        CRuleSmithParamSet set;
        if (const RuleSmithLoadResult load = set.LoadFile(*found); !load.ok)
            problems.push_back(load.error);
        else
            AddGeneratedPhraseNames(set, phraseNames, &*found);
    }
    // Each phrase file any rule text can name, read as a conversion reads it.
    const fs::path library = programFolder / "Lib";
    PhraseFileCheck reader;
    for (const auto& [name, asker] : phraseNames) {
        std::string problem;
        const std::optional<fs::path> found = ResolveInFolder(library, name);
        if (!found)
            problem = "The phrase-library file \"" + name + "\" is missing from '" + library.string() + "'.";
        else
            problem = reader.Problem(*found);
        if (!problem.empty())
            problems.push_back(asker.empty() ? problem : problem + " " + asker);
    }
    // A folder or a link that leads nowhere in a model's place is reported
    // as the start reports it, as a model file that cannot be read.
    for (const std::string& model : CModelManager::ModelFileNames(programFolder))
        if (const ModelReadResult read = ReadModelFile(programFolder / model); !read)
            problems.push_back(read.error);
    if (const PatternTableLoad table = LoadPatternTableFile(programFolder); !table.error.empty())
        problems.push_back(table.error);
    return problems;
}
