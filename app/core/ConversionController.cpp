#include "app/core/ConversionController.h"

#include "app/core/LumoChInfoArray.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "app/core/VolantrixProc.h"
#include "platform/CRuntime.h"
#include "platform/SlotPool.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "song/VolantrixDoc.h"

#include <new>

namespace {
constexpr const char* NoProcessChannelText = "There is no process channel";

// Clears a flag when the scope ends, whichever way it ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};
} // namespace

LONG CConversionController::IndexToNoteValue(int index)
{
    return index >= 0 && index < NoteValueCount ? NoteValues[index] : DefaultNoteValue;
}

int CConversionController::NoteValueToIndex(LONG ticks)
{
    for (int i = 0; i < NoteValueCount; ++i)
        if (NoteValues[i] == ticks)
            return i;
    return -1;
}

CConversionController::CConversionController(CVolantrixApp& app) : m_app(app), m_interaction(app) {}

CConversionController::~CConversionController() = default;

void CConversionController::SetProcessorSetup(ProcessorSetup setup)
{
    m_setup = std::move(setup);
    m_interaction.SetWindow(m_setup.channelSetting);
    m_interaction.SetLog(m_setup.log);
}

bool CConversionController::IsFolderRunning() const
{
    const CVolantrixDoc* doc = m_app.GetDocument();
    return doc && doc->GetBatchState().running;
}

void CConversionController::SetNoteValueIndex(int index)
{
    if (m_converting)
        return;
    m_noteValue = IndexToNoteValue(index);
    if (m_pProc)
        m_pProc->GetParamSet().Common().m_ulCommonGrpTime = static_cast<ULONG>(m_noteValue);
    UpdateNoteValue();
}

void CConversionController::Stop()
{
    if (CVolantrixDoc* doc = m_app.GetDocument())
        doc->CancelConvertFolder();
}

void CConversionController::OnInitialUpdate()
{
    // A document shown while a channel converts would take the processor
    // away under the conversion.
    if (m_converting)
        return;
    if (m_view)
        m_view->OnInitialUpdate();
    SetConvertState(ConvertState::Idle, TRUE, FALSE);
    CreateProcessor();
    if (CVolantrixDoc* doc = m_app.GetDocument())
        doc->UpdateModelMenu();
}

void CConversionController::CreateProcessor()
{
    m_bLibraryChecked = false;
    m_pProc.reset();
    m_pProc = std::make_unique<CVolantrixProc>(m_app.GetProgramFolder());
    if (CVolantrixDoc* doc = m_app.GetDocument()) {
        // The document first, so that a damaged pattern table is reported.
        m_pProc->SetHost(doc);
        m_pProc->LoadPatternTable();
        m_pProc->CreateEngine(&m_interaction, m_setup.errorDialogs, m_setup.seed);
        m_pProc->SetHost(doc);
        m_pProc->CreateCore(1);
        m_pProc->SetView(this);
    }
    CRuleSmithParamSet& set = m_pProc->GetParamSet();
    set.SetPrompt(m_setup.prompt);
    set.SetEditor(m_setup.editor);
    set.Common().m_ulCommonGrpTime = static_cast<ULONG>(m_noteValue);
    m_pProc->SetRuleTextSink(m_setup.ruleText);
    m_pProc->SetListingSink(m_setup.listings);
    m_pProc->SetPresetSource(m_setup.presets);
    // The rule texts compiled for one song serve the next.
    m_pProc->SetRuleCache(&m_ruleCache);
    UpdateNoteValue();
}

void CConversionController::SetConvertState(int state, BOOL save, BOOL silent)
{
    m_state = state;
    if (m_view)
        m_view->OnConvertStateChanging(state, silent);
    if (state == ConvertState::Done && save) {
        const BOOL saved = m_app.GetDocument() ? m_app.GetDocument()->OnFileSaveAs() : FALSE;
        if (m_converting && !m_runs.empty())
            m_runs.back().saved = saved != FALSE;
    }
    if (m_view)
        m_view->OnConvertStateChanged(state);
}

void CConversionController::UpdateNoteValue()
{
    if (m_view)
        m_view->OnNoteValueChanged();
}

void CConversionController::UpdateChannels()
{
    if (m_view)
        m_view->OnChannelsChanged();
}

BOOL CConversionController::CheckLibraryFiles()
{
    const BOOL complete = m_pProc ? m_pProc->CheckLibraryFiles(&m_missingFile) : FALSE;
    m_bLibraryChecked = complete != FALSE;
    return complete;
}

int CConversionController::StepBusyAnimation(int)
{
    ++m_progressSteps;
    if (m_view)
        m_view->OnProgressStep();
    return 0;
}

int CConversionController::SelectChannel(int n)
{
    CVolantrixDoc* doc = m_app.GetDocument();
    CModelManager* models = m_app.GetModelManager();
    if (n <= 0 || !doc || !models)
        return -1;
    CLumoChInfoArray& channels = models->GetChInfoArray();
    int found = 0;
    for (int ch = 0; ch < CLumoChInfoArray::Count; ++ch) {
        if (!channels.at(ch).m_bEnable || ++found < n)
            continue;
        doc->SelectTrack(doc->GetChannelTrackIndex(ch));
        return ch;
    }
    return -1;
}

bool CConversionController::LaterChannelTakesPreset(const CLumoChInfoArray& channels, int index)
{
    const std::string preset = channels.at(index).GetPrmFileName();
    for (int ch = index + 1; ch < CLumoChInfoArray::Count; ++ch)
        if (channels.at(ch).m_bEnable && channels.at(ch).GetPrmFileName() == preset)
            return true;
    return false;
}

void CConversionController::SetInputEnabled(BOOL enabled)
{
    m_bInputEnabled = enabled;
    if (m_view)
        m_view->OnInputEnabled(enabled != FALSE);
}

void CConversionController::OnConvert() { RunConvert(true); }

void CConversionController::OnConvertAfterCheck() { RunConvert(!m_bLibraryChecked); }

void CConversionController::RunConvert(bool checkLibrary)
{
    if (m_converting)
        return;
    CVolantrixDoc* doc = m_app.GetDocument();
    const bool checked = !checkLibrary || CheckLibraryFiles();
    // The check stands for one command only.
    m_bLibraryChecked = false;
    if (!checked) {
        if (doc) {
            doc->ShowMessage(DocString::MissingFiles, MessageType::IconError, 0);
            if (m_state == ConvertState::Idle)
                m_runs.push_back({doc->GetSourcePath(), true});
        }
        return;
    }
    if (m_state != ConvertState::Idle)
        return;

    FlagScope converting(m_converting);
    m_runs.push_back({doc ? doc->GetSourcePath() : std::string()});
    SetConvertState(ConvertState::Converting, TRUE, FALSE);
    CModelManager* models = m_app.GetModelManager();
    if (m_pProc && doc && models) {
        CLumoChInfoArray& channels = models->GetChInfoArray();
        for (int n = 1, index = SelectChannel(n); index >= 0 && m_pProc; index = SelectChannel(++n)) {
            SetInputEnabled(FALSE);
            m_pProc->SetNewConversion(TRUE);
            // A text is kept for later songs once it has been compiled twice.
            m_pProc->SetKeepRuleText(LaterChannelTakesPreset(channels, index));
            if (ConvertChannel(channels.at(index), index))
                ++m_runs.back().converted;
            if (!m_setup.keepUndo)
                doc->DiscardUndoHistory();
            SetInputEnabled(TRUE);
            ++m_runs.back().channels;
        }
    }
    const ConvertRun& run = m_runs.back();
    // A song of which no channel converted is neither saved nor called
    // complete, nor one left with a channel part converted.
    SetConvertState(ConvertState::Done, run.converted > 0 && !run.unrestored, run.channels > 0 && run.converted == 0);
    if (run.channels == 0) {
        if (doc)
            doc->ShowMessage(NoProcessChannelText, MessageType::IconWarning, 0);
        SetConvertState(ConvertState::Idle, TRUE, FALSE);
    }
}

// The one place a song's conversion meets memory running out, for the window,
// the command line and a folder's songs alike: whatever a channel's
// conversion allocates, in the engine, the rules or the song, fails the
// channel there and nowhere else.
bool CConversionController::ConvertChannel(CLumoChInfo& channel, int index)
{
    try {
        if (m_pProc->Convert(&channel))
            return true;
        if (m_pProc->LeftChannelUnrestored() && !m_runs.empty())
            m_runs.back().unrestored = true;
    } catch (const std::bad_alloc&) {
        RecoverFromOutOfMemory(index);
    }
    return false;
}

// The processor, with the channel's work, copies and expressions, goes first:
// taking the channel's step back needs memory of its own. A new processor
// takes the channels after it, as it would the next song.
void CConversionController::RecoverFromOutOfMemory(int index)
{
    CVolantrixDoc* doc = m_app.GetDocument();
    m_pProc.reset();
    SlotPool::GiveBackUnused();
    bool restored = true;
    if (doc && doc->GetEditDepth() > 0)
        restored = doc->AbortUndoStep() != FALSE;
    if (!restored && !m_runs.empty())
        m_runs.back().unrestored = true;
    try {
        CreateProcessor();
        if (!doc)
            return;
        const std::string song = doc->GetSourcePath();
        doc->ShowMessage(restored ? FormatC("'%s', channel %d: memory ran out while the channel was converted; it is "
                                            "left as it was read.",
                                            song.c_str(), index + 1)
                                  : FormatC("'%s', channel %d: memory ran out while the channel was converted, and "
                                            "what was written of it could not be taken back; the song is not saved.",
                                            song.c_str(), index + 1),
                         MessageType::IconError, 0);
    } catch (const std::bad_alloc&) {
        // Still none: the song's channels after it are not converted, and
        // the next command or song makes the processor again.
        m_pProc.reset();
    }
}
