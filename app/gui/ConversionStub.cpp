/*
 * Walks the enabled channels through the document and the view, moving the state from 0 through 1
 * to 2. Each state change goes through SetConvertState, which tells the view before and after, and
 * saves in between when asked. The document and the view may both be null and are tested before
 * use.
 */
#include "app/gui/ConversionStub.h"

#include "app/core/LumoChInfoArray.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "song/VolantrixDoc.h"

namespace {
constexpr LONG NoteValues[] = {80, 120, 180, 160, 240, 360, 320, 480, 720, 640, 960, 1440, 1280, 1920, 2880};
constexpr int NoteValueCount = 15;
constexpr const char* NoProcessChannel = "There is no process channel";
} // namespace

bool CConversionStub::IsFolderRunning() const
{
    const CVolantrixDoc* doc = m_app.GetDocument();
    return doc && doc->GetBatchState().running;
}

// Gives -1 for a value outside the table; 240 gives 4. SetNoteValueIndex turns an index out of
// range, -1 included, into 240.
int CConversionStub::GetNoteValueIndex() const
{
    for (int i = 0; i < NoteValueCount; ++i)
        if (NoteValues[i] == m_noteValue)
            return i;
    return -1;
}

void CConversionStub::SetNoteValueIndex(int index)
{
    m_noteValue = index >= 0 && index < NoteValueCount ? NoteValues[index] : 240;
    UpdateNoteValue();
}

void CConversionStub::Stop()
{
    if (CVolantrixDoc* doc = m_app.GetDocument())
        doc->CancelConvertFolder();
}

void CConversionStub::OnInitialUpdate()
{
    if (m_view)
        m_view->OnInitialUpdate();
    SetConvertState(0, TRUE, FALSE);
    if (CVolantrixDoc* doc = m_app.GetDocument())
        doc->UpdateModelMenu();
}

// m_state is set first, so a GetConvertState call made by the view or during the save already sees
// the new state.
void CConversionStub::SetConvertState(int state, BOOL save, BOOL silent)
{
    m_state = state;
    if (m_view)
        m_view->OnConvertStateChanging(state, silent);
    if (state == 2 && save)
        if (CVolantrixDoc* doc = m_app.GetDocument())
            doc->OnFileSaveAs();
    if (m_view)
        m_view->OnConvertStateChanged(state);
}

void CConversionStub::UpdateNoteValue()
{
    if (m_view)
        m_view->OnNoteValueChanged();
}

void CConversionStub::UpdateChannels()
{
    if (m_view)
        m_view->OnChannelsChanged();
}

void CConversionStub::OnConvert()
{
    // A finished run leaves the state at 2, so another run needs it put back to 0 first.
    if (m_state != 0)
        return;
    CVolantrixDoc* doc = m_app.GetDocument();
    CModelManager* models = m_app.GetModelManager();
    SetConvertState(1, TRUE, FALSE);
    int count = 0;
    if (doc && models) {
        CLumoChInfoArray& channels = models->GetChInfoArray();
        for (int ch = 0; ch < CLumoChInfoArray::Count; ++ch) {
            if (!channels.at(ch).m_bEnable)
                continue;
            // Channels count from 0 here and tracks from 1: channel 9 selects track 10.
            doc->SelectTrack(ch + 1);
            if (m_view)
                m_view->OnInputEnabled(false);
            for (int step = 0; step < StepsPerChannel && m_view; ++step)
                m_view->OnProgressStep();
            if (m_view)
                m_view->OnInputEnabled(true);
            ++count;
        }
    }
    // With no enabled channel, state 2 is entered without a save, then the message is shown and
    // the state returns to 0.
    SetConvertState(2, count > 0, FALSE);
    if (count == 0) {
        if (doc)
            doc->ShowMessage(NoProcessChannel, MessageType::IconWarning, 0);
        SetConvertState(0, TRUE, FALSE);
    }
}
