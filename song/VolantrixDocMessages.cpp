// The document's message functions, its views and its model library.

#include "platform/CRuntime.h"
#include "song/ChannelVoiceSettings.h"
#include "song/DocHostInterface.h"
#include "song/DocumentApp.h"
#include "song/DocumentView.h"
#include "song/ModelLibrary.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace {
// The kind a message is logged with during a folder conversion.
const char* LogKind(UINT type)
{
    // Only the low byte decides the kind. A value not listed gets the empty kind, which is still
    // logged but never suppressed, since `LogBatchMessage` holds back nothing but "Warning".
    switch (type & 0xFF) {
    case 0x10:
        return "Error";
    case 0x20:
    case 0x30:
    case 0x40:
        return "Warning";
    default:
        return "";
    }
}
} // namespace

// --- Messages ----------------------------------------------------------------------

bool CVolantrixDoc::LogBatchMessage(const std::string& text, UINT type, bool& suppress)
{
    // Set before the first return, so the caller can rely on it outside a folder run as well.
    suppress = false;
    if (!m_batch.running)
        return false;
    const std::string kind = LogKind(type);
    try {
        // `ConvertFolder` finds errors by the start of the line: kind "Error" gives "    Error : "
        // and then the text. Spacing changed here must be changed in its prefix too, or errors
        // would be counted as warnings.
        m_fileMessages.push_back("    " + kind + " : " + text);
    } catch (const std::bad_alloc&) {
        // The box below still tells the user.
    }
    // Set for every kind, warnings included; it is what makes `ConvertFolder` write the log at the
    // end of the run.
    m_batch.errorOccurred = 1;
    // Errors still reach the user when the run skips errors; only warnings are held back.
    suppress = m_batch.skipErrors && kind == "Warning";
    return true;
}

// Each message that is not suppressed is first remembered, then goes to one receiver: the message
// handler if set, else the application. With neither, the result is 0.
int CVolantrixDoc::Deliver(const std::string& text, UINT type, UINT helpId, bool viaEx, WORD language)
{
    try {
        m_recentMessages.push_back(DocMessage{text, type, helpId});
        // The oldest entry goes after the new one is in, so the list never stays above
        // `RecentMessageLimit`.
        if (m_recentMessages.size() > RecentMessageLimit)
            m_recentMessages.pop_front();
    } catch (const std::bad_alloc&) {
        // The message is still shown.
    }
    // The handler takes the place of the box, and its return value becomes the user's answer. It
    // is not given the language.
    if (m_messageHandler)
        return m_messageHandler(text, type, helpId);
    if (!m_pApp)
        return 0;
    return viaEx ? m_pApp->MessageBoxEx(text, type, language) : m_pApp->MessageBox(text, type, helpId);
}

int CVolantrixDoc::ShowMessage(const std::string& text, UINT type, UINT helpId)
{
    bool suppress = false;
    LogBatchMessage(text, type, suppress);
    // A suppressed message returns 0 and skips `Deliver`, so it appears in the log but not among
    // the recent messages.
    return suppress ? 0 : Deliver(text, type, helpId, false, 0);
}

int CVolantrixDoc::ShowMessage(UINT stringId, UINT type, UINT helpId)
{
    // Passing the id along as well as the text lets `ShowPrompt` apply its rule for particular
    // prompts.
    return ShowPrompt(stringId, LoadDocString(stringId), type, helpId);
}

int CVolantrixDoc::ShowPrompt(UINT stringId, const std::string& text, UINT type, UINT helpId)
{
    bool suppress = false;
    LogBatchMessage(text, type, suppress);
    // These two prompts are held back by their id, whatever their kind. They have been logged by
    // then, so the run's log still names them.
    if (m_batch.running && m_batch.skipErrors &&
        (stringId == DocString::PromptFileNotFound || stringId == DocString::PromptInvalidFormat))
        suppress = true;
    return suppress ? 0 : Deliver(text, type, helpId, false, 0);
}

int CVolantrixDoc::ShowMessageEx(const std::string& text, UINT type, WORD language)
{
    bool suppress = false;
    LogBatchMessage(text, type, suppress);
    return suppress ? 0 : Deliver(text, type, 0, true, language);
}

int CVolantrixDoc::ShowMessageEx(UINT stringId, UINT type, WORD language)
{
    // This goes straight to the text overload, so the rule by id in `ShowPrompt` does not apply to
    // messages shown this way.
    return ShowMessageEx(LoadDocString(stringId), type, language);
}

int CVolantrixDoc::AskGsSong()
{
    const std::string question = LoadDocString(DocString::MaybeGsSong);
    bool suppress = false;
    // A suppressed question counts as answered with Ok, so the run goes on with the song.
    if (LogBatchMessage(question, MessageType::IconQuestion, suppress) && suppress)
        return DialogAnswer::Ok;
    // The question is put through `AskContinue` and not `Deliver`, so it has to be remembered
    // here. The message handler does not see it.
    try {
        m_recentMessages.push_back(DocMessage{question, MessageType::IconQuestion, 0});
        if (m_recentMessages.size() > RecentMessageLimit)
            m_recentMessages.pop_front();
    } catch (const std::bad_alloc&) {
    }
    // Without an application nobody can be asked: the song is used.
    return m_pApp ? m_pApp->AskContinue(question) : DialogAnswer::Ok;
}

// --- Views --------------------------------------------------------------------------

void CVolantrixDoc::AddView(IDocumentView* view)
{
    // A view added twice is kept once, so that it gets one update for each change.
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CVolantrixDoc::RemoveView(IDocumentView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CVolantrixDoc::PostChangeHint(const SongChangeHint& hint)
{
    // `OnUpdate` carries only a fixed hint value; the details of the change are in `m_hint`, which
    // must be filled before the first view is told.
    m_hint = hint;
    // A view may add or remove views while it updates: the views told are
    // those there were. A song has a view or two, and every edit tells them,
    // so they are held in place unless there are many.
    IDocumentView* few[4];
    // Both branches walk a copy, so a view removed during the updates is still called and must
    // stay alive until this method returns.
    const size_t count = m_views.size();
    if (count <= std::size(few)) {
        std::copy(m_views.begin(), m_views.end(), few);
        for (size_t i = 0; i < count; ++i)
            few[i]->OnUpdate(this, SongChangeUpdateHint);
    } else {
        const std::vector<IDocumentView*> views = m_views;
        for (IDocumentView* view : views)
            view->OnUpdate(this, SongChangeUpdateHint);
    }
    // The clearing of the id ends the hint's life: it holds for the length of the updates only.
    m_hint.id = GUID{};
}

BOOL CVolantrixDoc::CheckLibraryFiles()
{
    IDocumentView* view = GetView();
    return view ? view->CheckLibraryFiles() : FALSE;
}

// --- Host interface -------------------------------------------------------------------

CPLIXManager* CVolantrixDoc::GetPLIXManager() const { return m_pHost ? m_pHost->GetPLIXManager() : nullptr; }

CDocPluginManager* CVolantrixDoc::GetPluginManager() const { return m_pHost ? m_pHost->GetPluginManager() : nullptr; }

CPluginManager* CVolantrixDoc::GetTrackPluginManager(POSITION track) const
{
    const CTrack* found = TrackAt(track);
    return found ? found->GetPluginManager() : nullptr;
}

BOOL CVolantrixDoc::GetTimeBase(LONG& value) const
{
    CPLIXManager* plix = GetPLIXManager();
    if (!plix)
        return FALSE;
    DWORD base = 960;
    // On failure `value` is left untouched, so the caller must look at the result before using it.
    if (FAILED(plix->GetTimeBase(MP_TIMEFORMAT_TICK, &base)))
        return FALSE;
    value = static_cast<LONG>(base);
    return TRUE;
}

// The document's own plug-ins load first, then those of each track in list order. The first
// failure ends the work, leaving the managers after it neither loaded nor bound. `OpenSmf` passes
// null, having no storage to load from.
HRESULT CVolantrixDoc::AttachPlugins(const CompoundFile* storage)
{
    CDocPluginManager* manager = GetPluginManager();
    if (manager) {
        const HRESULT hr = manager->LoadPluginStates(storage, "MasterPlugin");
        if (FAILED(hr))
            return hr;
        manager->BindAfterLoad();
    }
    int index = 0;
    // The index advances for tracks without a manager too, so the storage name follows the track's
    // place in the list. If only tracks 0 and 2 have managers, the names are "FilterPlugin-0" and
    // "FilterPlugin-2".
    for (POSITION t = m_tracks.GetHeadPosition(); t; t = m_tracks.Next(t), ++index) {
        CPluginManager* trackManager = m_tracks.GetAt(t)->GetPluginManager();
        if (!trackManager)
            continue;
        const HRESULT hr = trackManager->LoadPluginStates(storage, FormatC("FilterPlugin-%d", index));
        if (FAILED(hr))
            return hr;
        // The manager is told its track before `BindAfterLoad` runs.
        trackManager->SetTrackPosition(t);
        trackManager->BindAfterLoad();
    }
    return S_OK;
}

// --- Model library and channels ---------------------------------------------------------

CQuarnModel* CVolantrixDoc::GetCurModel() const
{
    return m_pModels ? m_pModels->FindModel(m_pModels->GetCurrentModelName()) : nullptr;
}

IChannelVoiceSettings* CVolantrixDoc::GetChInfoArray() const
{
    // Channels set on the document itself go before those of the model library. `ResetChannels`
    // and `UpdateChannels` act on the library alone.
    if (m_pChannels)
        return m_pChannels;
    return m_pModels ? m_pModels->GetChannels() : nullptr;
}

void CVolantrixDoc::ResetChannels()
{
    if (m_pModels)
        m_pModels->ResetChannels();
}

void CVolantrixDoc::UpdateChannels()
{
    if (m_pModels)
        m_pModels->UpdateChannels();
}

// Without a library the result is 1, the value `SelectModel` also gives for failure.
int CVolantrixDoc::CheckModels() { return m_pModels ? m_pModels->LoadModels() : 1; }

void CVolantrixDoc::UpdateModelMenu()
{
    if (!m_pApp || !m_pModels)
        return;
    std::vector<std::string> names;
    m_pModels->GetModelNames(names);
    m_pApp->SetModelMenu(names);
    // The mark is set after the menu has been replaced, because `CheckModelMenu` reads the items
    // back from the application.
    CheckModelMenu(m_pModels->GetCurrentModelName());
}

void CVolantrixDoc::CheckModelMenu(const std::string& name)
{
    if (!m_pApp)
        return;
    const std::vector<std::string> items = m_pApp->GetModelMenu();
    // Every item is set, not just the match, so the mark of the former model goes away. A name not
    // in the menu leaves no item marked.
    for (size_t i = 0; i < items.size(); ++i)
        m_pApp->CheckModelMenuItem(static_cast<int>(i), items[i] == name);
}

// Tries the name given, then the user's pick, then the first model of the library. Returns 0 on
// success and 1 otherwise.
int CVolantrixDoc::SelectModel(const std::string& name)
{
    if (!m_pModels)
        return 1;
    std::string chosen = name;
    if (!m_pModels->FindModel(chosen)) {
        std::string picked;
        if (m_pApp && m_pApp->ChooseModel(*m_pModels, picked))
            chosen = picked;
    }
    // Looking up again covers both a cancelled choice and a picked name the library does not find.
    if (!m_pModels->FindModel(chosen)) {
        std::vector<std::string> names;
        m_pModels->GetModelNames(names);
        if (names.empty() || !m_pModels->FindModel(names.front()))
            return 1;
        chosen = names.front();
        // Nobody chose this one: the user learns that another model converts.
        ShowMessage("The model '" + name + "' of the profile is not installed or could not be read; the model '" +
                        chosen + "' is used instead.",
                    MessageType::IconWarning, 0);
    }
    m_pModels->SetCurrentModelName(chosen);
    CheckModelMenu(chosen);
    if (!m_pApp)
        return 1;
    m_pApp->SetModelSelName(chosen);
    return 0;
}

std::string CVolantrixDoc::GetBankProgText(int channelIndex) const
{
    const IChannelVoiceSettings* settings = GetChInfoArray();
    // The index comes from outside and is checked against the settings' own count; out of range
    // gives an empty text.
    if (!settings || channelIndex < 0 || channelIndex >= settings->GetCount())
        return {};
    const int base = m_pApp ? m_pApp->GetProgramNumberBase() : 0;
    // The base shifts only the program number: bank 0, 112 and program 0 with a base of 1 read
    // "0-112-1".
    return FormatC("%d-%d-%d", settings->GetBankMsb(channelIndex), settings->GetBankLsb(channelIndex),
                   settings->GetProgram(channelIndex) + base);
}

std::string CVolantrixDoc::GetProgramName(int channelIndex) const
{
    const IChannelVoiceSettings* settings = GetChInfoArray();
    if (!m_pModels || !settings || channelIndex < 0 || channelIndex >= settings->GetCount())
        return {};
    // The name is looked up with the stored program number, without the display base that
    // `GetBankProgText` adds.
    return m_pModels->GetProgramName(settings->GetBankMsb(channelIndex), settings->GetBankLsb(channelIndex),
                                     settings->GetProgram(channelIndex));
}

int CVolantrixDoc::GetChannelTrackIndex(int channel) const
{
    int index = 0;
    for (const CTrack* track : m_tracks) {
        const TrackRecord& rec = track->GetInfo();
        // The first track is passed over even if its record would match. Where several tracks
        // share the channel, the first of them wins.
        if (index > 0 && rec.kind == TrackKind::Midi && rec.channel == channel)
            return index;
        ++index;
    }
    return -1;
}

POSITION CVolantrixDoc::GetChannelTrack(int channel) const
{
    const int index = GetChannelTrackIndex(channel);
    // No match gives -1 and so a null position; 0 is never a result, as the first track is
    // skipped.
    return index > 0 ? m_tracks.FindIndex(index) : nullptr;
}
