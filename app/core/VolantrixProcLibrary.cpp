// The check that the program is installed completely: the phrase-library
// files the rules always read and every preset a channel can be given.

#include "app/core/VolantrixProc.h"

#include "app/core/ModelFile.h"
#include "app/core/PatternTable.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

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
    for (const std::string& name : PresetFileNames()) {
        const std::optional<fs::path> found = ResolveInFolder(programFolder, name);
        if (!found || !tried.insert(found->string()).second)
            continue;
        CRuleSmithParamSet set;
        if (const RuleSmithLoadResult load = set.LoadFile(*found); !load.ok)
            problems.push_back(load.error);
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
