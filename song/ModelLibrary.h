#pragma once
// The document's instrument-model library: the loaded models, the current
// model name and the 16 channel voice settings. The application implements
// it (its model manager); the document creates it through the application
// and owns it.

#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CQuarnModel;
class IChannelVoiceSettings;

class IModelLibrary {
public:
    virtual ~IModelLibrary() = default;

    // Loads the model files of the program folder: 0 when a file group was
    // found and loaded completely, non-zero when every group is missing or
    // has a file that failed.
    virtual int LoadModels() = 0;
    // The loaded model of exactly that name, or null.
    virtual CQuarnModel* FindModel(const std::string& name) const = 0;
    // Appends the names of the loaded models in load order.
    virtual void GetModelNames(std::vector<std::string>& names) const = 0;
    virtual std::string GetCurrentModelName() const = 0;
    virtual void SetCurrentModelName(const std::string& name) = 0;
    // Re-initialises the 16 settings and numbers their channels 0-15.
    virtual void ResetChannels() = 0;
    // Re-evaluates the 16 settings against the current model.
    virtual void UpdateChannels() = 0;
    // The current model's name of a program, "" when unknown.
    virtual std::string GetProgramName(BYTE bankMsb, BYTE bankLsb, BYTE program) const = 0;
    // The 16 channel voice settings; null when there are none.
    virtual IChannelVoiceSettings* GetChannels() = 0;
};
