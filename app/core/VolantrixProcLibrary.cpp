// The check that the program is installed completely: the phrase-library
// files the rules always read and every preset a channel can be given; and
// the deeper check of the data folder, which loads every file a conversion
// can load.

#include "app/core/VolantrixProc.h"

#include "app/core/ModelFile.h"
#include "app/core/PatternTable.h"
#include "engine/work/QuarnFileIO.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace {

struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const { return AsciiLower(a) < AsciiLower(b); }
};
using NameSet = std::set<std::string, NoCaseLess>;

// The phrase-library names in a generated text: the values of its string
// registers ("#str1:TpFstVib.mid") and the quoted arguments of its calls
// ("GlisDn.mid"), those ending in ".mid", which are the only ones the
// engine reads.
void AddPhraseNames(const std::string& text, NameSet& names)
{
    const auto add = [&](std::string_view name) {
        if (!name.empty() && CQuarnFileIO::CheckPrefix(name) == CQuarnFileIO::kMid)
            names.emplace(name);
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
}

// Every name the generators of every group write, for each set and
// subroutine a group owns, with the parameters of the set as it stands and
// for every category a channel can give it.
void AddGeneratedPhraseNames(CRuleSmithParamSet& set, NameSet& names)
{
    const int category = set.m_iCategory;
    for (int c = 0; c <= 5; ++c) {
        set.m_iCategory = c;
        for (int no = 0; no < CRuleSmithParamSet::kSetCount; ++no)
            if (CRuleSmithData* group = set.SetGroup(no); group && group->GenerateSet(no) == 0)
                AddPhraseNames(*group->GetRuleText(), names);
        for (int no = 0; no < CRuleSmithParamSet::kSubCount; ++no)
            if (CRuleSmithData* group = set.SubGroup(no); group && group->GenerateSub(no) == 0)
                AddPhraseNames(*group->GetRuleText(), names);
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
    NameSet phraseNames(LibraryFileNames().begin(), LibraryFileNames().end());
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
            AddGeneratedPhraseNames(set, phraseNames);
    }
    // Each phrase file any rule text can name, read as a conversion reads it.
    const fs::path library = programFolder / "Lib";
    PhraseFileCheck reader;
    for (const std::string& name : phraseNames) {
        const std::optional<fs::path> found = ResolveInFolder(library, name);
        if (!found)
            problems.push_back("The phrase-library file \"" + name + "\" is missing from '" + library.string() + "'.");
        else if (std::string problem = reader.Problem(*found); !problem.empty())
            problems.push_back(std::move(problem));
    }
    std::vector<fs::path> models;
    std::error_code ec;
    for (fs::directory_iterator it(programFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".exm") && it->is_regular_file(typeError))
            models.push_back(it->path());
    }
    std::sort(models.begin(), models.end());
    for (const fs::path& model : models)
        if (const ModelReadResult read = ReadModelFile(model); !read)
            problems.push_back(read.error);
    if (const PatternTableLoad table = LoadPatternTableFile(programFolder); !table.error.empty())
        problems.push_back(table.error);
    return problems;
}
