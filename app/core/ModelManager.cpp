/*
 * Keeps the loaded models in a list and the current model only as a name, which is looked up in
 * that list whenever it is needed. LoadModels lists the folder once and runs the sorted names
 * through four prefix passes; each file that can be read ends in AddModel, which appends the model
 * and makes its name current. Neither loading nor a change of name re-evaluates the channels: that
 * happens when UpdateChannels is called.
 */
#include "app/core/ModelManager.h"

#include "app/core/ModelFile.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view KnownPrefixes[] = {"ULBRIN", "PELMO", "Vandrel"};
constexpr std::string_view Extension = ".exm";

bool StartsWithNoCase(std::string_view name, std::string_view prefix)
{
    return name.size() >= prefix.size() && EqualsNoCase(name.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view name, std::string_view suffix)
{
    // The length test must come first: for a name shorter than the suffix the subtraction would
    // wrap around and substr would throw.
    return name.size() >= suffix.size() && EqualsNoCase(name.substr(name.size() - suffix.size()), suffix);
}

} // namespace

// The channel array receives this manager while it is still being built; it is declared last, so
// the other members already exist by then.
CModelManager::CModelManager(fs::path programFolder, CAlgLastSel* choices, ErrorSink onFileError)
    : m_folder(std::move(programFolder)), m_pChoices(choices), m_onFileError(std::move(onFileError)),
      m_channels(this)
{
}

std::vector<std::string> CModelManager::ModelFileNames(const fs::path& folder)
{
    std::vector<std::string> names;
    // With the error code no exception is thrown: a folder that cannot be opened gives an empty
    // list, and an error midway ends the list with the names found so far.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (const std::string name = it->path().filename().string(); EndsWithNoCase(name, Extension))
            names.push_back(name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = AsciiLower(a), lb = AsciiLower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

bool CModelManager::IsOtherModelFile(const std::string& name)
{
    return std::none_of(std::begin(KnownPrefixes), std::end(KnownPrefixes),
                        [&](std::string_view prefix) { return StartsWithNoCase(name, prefix); });
}

int CModelManager::LoadModels()
{
    // Pointers handed out by FindModel become invalid here. The current name is not cleared, so if
    // no file loads it matches nothing and GetCurrentModel returns null.
    m_models.clear();
    // Read once for all groups: each group is the files of its prefix in
    // this order.
    const std::vector<std::string> files = ModelFileNames(m_folder);
    int result = 1;
    // A group answers 0 for success, so the product is 0 once one group succeeds: 1 * 0 * 1 * 1 =
    // 0. A prefix without files answers 1.
    for (std::string_view prefix : KnownPrefixes)
        result *= LoadModelGroup(files, prefix, false);
    result *= LoadModelGroup(files, "", true);
    return result;
}

int CModelManager::LoadModelGroup(const std::vector<std::string>& files, std::string_view prefix, bool skipKnown)
{
    int result = 1;
    size_t i = 0;
    for (const std::string& name : files) {
        if (!StartsWithNoCase(name, prefix))
            continue;
        // A group counts as loaded only when its first file was loaded: one
        // skipped first file leaves the group's answer at failure.
        if (!skipKnown || IsOtherModelFile(name)) {
            const int loaded = LoadModelFile(m_folder / name);
            result = i == 0 ? loaded : (result | loaded);
        }
        ++i;
    }
    return result;
}

int CModelManager::LoadModelFile(const fs::path& path)
{
    ModelReadResult read = ReadModelFile(path);
    if (!read) {
        if (m_onFileError)
            m_onFileError(read.error);
        return 1;
    }
    AddModel(std::move(read.model));
    return 0;
}

void CModelManager::AddModel(std::unique_ptr<CQuarnModel> model)
{
    // The name is taken first because the move on the next line leaves the pointer null.
    m_strModelName = model->GetName();
    m_models.push_back(std::move(model));
}

CQuarnModel* CModelManager::FindModel(const std::string& name) const
{
    for (const auto& model : m_models)
        if (model->GetName() == name)
            return model.get();
    return nullptr;
}

void CModelManager::GetModelNames(std::vector<std::string>& names) const
{
    names.clear();
    for (const auto& model : m_models)
        names.push_back(model->GetName());
}

void CModelManager::UpdateChannels()
{
    for (int i = 0; i < CLumoChInfoArray::Count; ++i) {
        CLumoChInfo& channel = m_channels.at(i);
        channel.Evaluate();
        std::string notice;
        // GetNotice is asked only for a channel that is still on after Evaluate, so this line can
        // switch a channel off but never on. The notice text is dropped.
        channel.m_bEnable = channel.m_bEnable && channel.GetNotice(notice);
    }
}

std::string CModelManager::GetProgramName(BYTE bankMsb, BYTE bankLsb, BYTE program) const
{
    const CQuarnModel* model = GetCurrentModel();
    const CProNameTable* entry = model ? model->FindProName(bankMsb, bankLsb, program) : nullptr;
    return entry ? entry->m_strName : std::string();
}
