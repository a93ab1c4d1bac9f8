#pragma once
// The channel panel of the main view: one row per MIDI channel, channel 1 at
// the top, each with the source voice as two texts (bank-program numbers and
// the program's name on the current model), the channel strip and a reset
// button. It continues the view's background under its rows, hands the 16
// channel settings to the strips, switches the input of all its children,
// and turns the strips' notifications into the picture of the view's voice
// picture window. Owns the 16 strips and 16 reset buttons; the settings and
// the document belong to the document.

#include "app/gui/PictWnd.h"

#include <QFont>

#include <array>

class CChStrip;
class CLumoChInfoArray;
class CPictButton;
class CVoicePictWnd;
class CVolantrixDoc;

class CChPanel : public CPictWnd {
    Q_OBJECT
public:
    static constexpr int Rows = 16;
    static constexpr int RowPitch = 26;
    static constexpr int BackgroundPicture = 5273;
    static constexpr int FirstResetId = 360;
    static constexpr int FirstStripId = 390;
    static constexpr int FirstCheckId = 420;
    static constexpr int FirstListId = 450;

    // rect: where the panel lies in the view, which is also where the
    // panel's slice of the background picture starts.
    CChPanel(QWidget* view, CPictureStore& pictures, int id, const WinRect& rect);

    // The window the strips' pictures are shown in (may be null).
    void SetVoicePicture(CVoicePictWnd* window) { m_voicePicture = window; }
    void SetChannels(CLumoChInfoArray* channels, CVolantrixDoc* doc);
    void CloseStripCapture();
    void ClearChosenVoices();
    void EnableInput(bool enabled) override;
    bool IsAnyListDropped() const;

    CChStrip* Strip(int row) const { return m_strips[static_cast<size_t>(row)]; }
    CPictButton* ResetButton(int row) const { return m_resets[static_cast<size_t>(row)]; }

    // The texts of a row and whether the row is drawn in the colour of a
    // channel that can be converted.
    QString BankProgText(int row) const;
    QString ProgramName(int row) const;

protected:
    void Draw(QPainter& painter) override;

private:
    void DrawRowTexts(QPainter& painter, int row);
    void OnStripNotify(int row, int code, int value);
    void ShowVoicePicture(int row, int pictureId);

    WinRect m_rect;
    std::array<CPictButton*, Rows> m_resets{};
    std::array<CChStrip*, Rows> m_strips{};
    QFont m_rowFont;
    QFont m_smallRowFont;
    CLumoChInfoArray* m_channels = nullptr;
    CVolantrixDoc* m_doc = nullptr;
    CVoicePictWnd* m_voicePicture = nullptr;
};
