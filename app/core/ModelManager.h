#pragma once
// The instrument-model library: loads every model file of the program folder
// once, keeps the models in load order, knows the current model by its name
// and owns the 16 channel voice settings of the open song. The document
// creates it through the application and owns it.

#include "app/core/LumoChInfoArray.h"
#include "app/core/QuarnModel.h"
#include "song/ModelLibrary.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CAlgLastSel;

class CModelManager : public IModelLibrary {
public:
    // Receives each model file that could not be read, as a message that
    // names the file and the problem.
    using ErrorSink = std::function<void(const std::string&)>;

    // `choices` (may be null) are the remembered voice choices the channel
    // settings use; without them the settings use each group's default.
    explicit CModelManager(std::filesystem::path programFolder, CAlgLastSel* choices = nullptr,
                           ErrorSink onFileError = {});

    // Loads the groups of model files in a fixed order: names beginning with
    // "ULBRIN", then "PELMO", then "Vandrel", then every other "*.exm"
    // (prefixes and extension without regard to case; by name, without
    // regard to case, inside a group). 0 when at least one group loaded
    // every file it tried, starting with its first; non-zero otherwise. The
    // current name becomes the last loaded model's.
    int LoadModels() override;
    CQuarnModel* FindModel(const std::string& name) const override;
    void GetModelNames(std::vector<std::string>& names) const override;
    std::string GetCurrentModelName() const override { return m_strModelName; }
    void SetCurrentModelName(const std::string& name) override { m_strModelName = name; }
    void ResetChannels() override { m_channels.Reset(); }
    // Re-evaluates every channel against the current model; a channel whose
    // notice forbids conversion stays off. Reads no file.
    void UpdateChannels() override;
    std::string GetProgramName(BYTE bankMsb, BYTE bankLsb, BYTE program) const override;
    IChannelVoiceSettings* GetChannels() override { return &m_channels; }

    // Appends a model as loading a file would (for tools and tests); it
    // becomes the current model.
    void AddModel(std::unique_ptr<CQuarnModel> model);

    CQuarnModel* GetCurrentModel() const { return FindModel(m_strModelName); }
    CAlgLastSel* GetVoiceChoices() const { return m_pChoices; }
    CLumoChInfoArray& GetChInfoArray() { return m_channels; }
    const std::vector<std::unique_ptr<CQuarnModel>>& GetModels() const { return m_models; }

    // Whether a file name begins with none of the three known prefixes.
    static bool IsOtherModelFile(const std::string& name);
    // The names of the folder's model files, in an order that is the same
    // on every machine: by name without regard to case, then byte for byte.
    // Every entry named "*.exm" is one, whatever it is: a folder or a link
    // that leads nowhere in a model's place is a model file that cannot be
    // read, not one that is not there.
    static std::vector<std::string> ModelFileNames(const std::filesystem::path& folder);

private:
    // The files of `files` (the folder's model files, in order) that begin
    // with the prefix.
    int LoadModelGroup(const std::vector<std::string>& files, std::string_view prefix, bool skipKnown);
    int LoadModelFile(const std::filesystem::path& path);

    std::filesystem::path m_folder;
    CAlgLastSel* m_pChoices;
    ErrorSink m_onFileError;
    std::string m_strModelName;
    std::vector<std::unique_ptr<CQuarnModel>> m_models;
    CLumoChInfoArray m_channels;
};
