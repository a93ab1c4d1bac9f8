#pragma once
// The main view: the fixed background picture, the picture of the current
// keyboard model, and the child windows of the screen (Convert, Stop and
// Exit buttons, note-value display and its chooser, the two labels, the
// voice picture, the busy animation and the channel panel). It shows what
// the conversion controller says (state, note value, channels) and hands
// the user's commands to it. Owns its child windows.

#include "app/core/ConversionControl.h"

#include <QByteArray>
#include <QWidget>

class CBusyAnimWnd;
class CChPanel;
class CNoteValueDlg;
class CNoteValueWnd;
class CPictButton;
class CPictLabel;
class CPictureStore;
class CVoicePictWnd;
class CVolantrixApp;

class CVolantrixView : public QWidget, public IConversionView {
    Q_OBJECT
public:
    static constexpr int Width = 722;
    static constexpr int Height = 548;
    static constexpr int BackgroundPicture = 5273;
    static constexpr int ModelPictureLeft = 24;
    static constexpr int ModelPictureTop = 33;
    static constexpr const char* IdleText = " ";
    static constexpr const char* ConvertingText = " NOW CONVERTING...";
    static constexpr const char* DoneText = "COMPLETE !!";

    CVolantrixView(QWidget* parent, CPictureStore& pictures, CVolantrixApp& app, IConversionControl& control);

    // IConversionView
    void OnInitialUpdate() override;
    void OnChannelsChanged() override;
    void OnNoteValueChanged() override;
    void OnConvertStateChanging(int state, bool silent) override;
    void OnConvertStateChanged(int state) override;
    void OnInputEnabled(bool enabled) override;
    void OnProgressStep() override;

    // Alt+C: a click on the Convert button at the corner of its hit area.
    void OnConvertKey();
    // The note-value display was clicked: the chooser opens under it.
    void OnNoteValue();

    CPictButton* ConvertButton() const { return m_convert; }
    CPictButton* StopButton() const { return m_stop; }
    CPictButton* ExitButton() const { return m_exit; }
    CNoteValueWnd* NoteValueDisplay() const { return m_noteValue; }
    CNoteValueDlg* NoteValueChooser() const { return m_chooser; }
    CVoicePictWnd* VoicePicture() const { return m_voicePicture; }
    CBusyAnimWnd* BusyAnimation() const { return m_busy; }
    CPictLabel* Label() const { return m_label; }
    CPictLabel* StatusLabel() const { return m_status; }
    CChPanel* Panel() const { return m_panel; }
    bool IsInputEnabled() const { return m_inputEnabled; }

signals:
    void ExitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnCommand(int id, int code);
    void DrawModelPicture(QPainter& painter);

    CPictureStore& m_pictures;
    CVolantrixApp& m_app;
    IConversionControl& m_control;
    CNoteValueDlg* m_chooser;
    CPictButton* m_convert;
    CPictButton* m_stop;
    CPictButton* m_exit;
    CNoteValueWnd* m_noteValue;
    CVoicePictWnd* m_voicePicture;
    CBusyAnimWnd* m_busy;
    CPictLabel* m_label;
    CPictLabel* m_status;
    CChPanel* m_panel;
    QByteArray m_modelHeader;
    bool m_inputEnabled = true;
};
