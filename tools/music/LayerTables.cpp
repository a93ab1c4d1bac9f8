/*
 * Finds the velocity windows of the layers each converted channel was played with. The source song
 * is opened in the application, without converting it, to learn which voice type each channel was
 * given; the voice in the converted song is matched to a type, and that type's preset is read from
 * the data folder. Windows are kept by preset file name, so later channels and songs with the same
 * preset do not read it again.
 */
#include "tools/music/LayerTables.h"

#include "app/core/AutoAppUi.h"
#include "app/core/ConversionController.h"
#include "app/core/IniSettings.h"
#include "app/core/LumoChInfoArray.h"
#include "app/core/LumoVoiceTable.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "platform/FileAccess.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "tools/music/NoConversionView.h"

#include <algorithm>
#include <optional>

namespace fs = std::filesystem;

namespace {

bool IsVoice(const LumoVoice::Record& r, const ChannelPart& part)
{
    return r.msb == part.bankMsb && r.lsb == part.bankLsb && r.program == part.program;
}

// The voice type a converted channel played: the one the song's opening
// gave the channel where its voice is that type's, else the first type of
// the voice; 0 for a voice of no type.
int TypeOfVoice(const CLumoChInfo& opened, const ChannelPart& part)
{
    // The opening is asked first because types may share a voice. If types 3 and 7 had the same
    // bank and program, a channel opened as 7 would stay 7, while the search below would answer 3.
    if (opened.m_byMsb == part.bankMsb && opened.m_byLsb == part.bankLsb && opened.m_byPro == part.program)
        return int(opened.m_iType);
    for (int type = 1; type <= LumoVoice::LastType; ++type)
        if (IsVoice(LumoVoice::GetRecord(LumoVoice::RecordOfType(type)), part))
            return type;
    return 0;
}

} // namespace

std::optional<LayerWindows> ConvertedLayerTables::PresetWindows(const std::string& presetFile, std::string& error)
{
    // Only successful reads are kept; a preset that failed is tried again at the next request.
    if (const auto it = m_loaded.find(presetFile); it != m_loaded.end())
        return it->second;
    const std::optional<fs::path> path = ResolveInFolder(m_dataFolder, presetFile);
    if (!path) {
        error = "the preset '" + presetFile + "' is not in the data folder '" + m_dataFolder.string() + "'";
        return std::nullopt;
    }
    CRuleSmithParamSet set;
    const RuleSmithLoadResult load = set.LoadFile(*path);
    if (!load.ok) {
        error = "a preset cannot be read: " + load.error;
        return std::nullopt;
    }
    const CRuleSmithDataLumo& lumo = set.Lumo();
    LayerWindows windows;
    for (int slot = 0; slot < CRuleSmithDataLumo::kSlots; ++slot) {
        if (!lumo.GetChkLumo(slot))
            continue;
        const LayerWindow w{lumo.GetVeloMin(slot, 0), lumo.GetVeloMax(slot, 0)};
        // Windows whose minimum lies above their maximum are dropped and repeats are kept once, in
        // slot order: 1-64, 65-127 and 1-64 give two windows.
        if (w.min <= w.max && std::find(windows.begin(), windows.end(), w) == windows.end())
            windows.push_back(w);
    }
    // An empty list is a valid result, for a preset with no usable slot, and is kept like any
    // other.
    return m_loaded[presetFile] = windows;
}

// On an error the tables may still be partly filled, since one unreadable preset does not stop the
// other channels.
SongLayerTables ConvertedLayerTables::Of(const SongNotes& source, const SongNotes& converted, std::string& error)
{
    error.clear();
    SongLayerTables tables;
    CIniSettings settings;
    CAutoAppUi ui;
    CVolantrixApp app(settings, ui);
    CConversionController control(app);
    NoConversionView view;
    app.SetProgramFolder(m_dataFolder);
    control.SetConversionView(&view);
    const AppStart start = app.InitInstance(source.path, &control);
    if (start == AppStart::Running && app.GetModelManager()) {
        const CLumoChInfoArray& channels = app.GetModelManager()->GetChInfoArray();
        for (int ch = 0; ch < 16; ++ch) {
            const ChannelPart& part = converted.channels[size_t(ch)];
            if (!part.lumo)
                continue;
            std::string presetError;
            // Type 0, a voice that no type has, leaves the channel's entry as it was and is not an
            // error.
            if (const int type = TypeOfVoice(channels.at(ch), part)) {
                if (std::optional<LayerWindows> windows = PresetWindows(LumoVoice::PrmFileName(type), presetError))
                    tables[size_t(ch)] = std::move(*windows);
                else if (error.empty())
                    error = presetError;
            }
        }
    } else if (start == AppStart::SetupFailed) {
        error = "no instrument model can be loaded from the data folder '" + m_dataFolder.string() + "'";
    } else if (start == AppStart::LibraryMissing) {
        error = "the data folder '" + m_dataFolder.string() + "' lacks '" + control.GetMissingFile() + "'";
    } else {
        // Also reached when the application runs but has no model manager.
        error = "'" + source.path + "' does not open in the application on the data folder '" + m_dataFolder.string() +
                "'";
        for (const CAutoAppUi::Shown& shown : ui.GetShown())
            error += ": " + shown.text;
    }
    // Called whatever the outcome of the start, and only after the last use of the channel array.
    app.ExitInstance();
    return tables;
}
