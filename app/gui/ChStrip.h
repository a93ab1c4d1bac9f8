#pragma once
// The channel strip: one per MIDI channel, 240 x 25 pixels, with the
// conversion check box, a small picture of the channel's target voice, the
// voice name, and the voice list that a click opens. It edits the channel's
// voice setting directly and tells the channel panel when the pointer is
// over it (highlight), leaves it, or points at an entry of its open list.
// Owns the check box and the voice list; the channel setting and the
// document belong to the document.

#include "app/gui/PictButton.h"
#include "app/gui/PictWnd.h"

#include <QFont>

class CLumoChInfo;
class CLumoVoiceEntry;
class CVoiceComboEx;
class CVolantrixDoc;

struct ChStripParam {
    int id = 0;
    WinRect rect; // in the panel
    int background[3]{}; // pictures of strip states 0, 1, 2
    int listId = 0;
};

class CChStrip : public CPictWnd {
    Q_OBJECT
public:
    static constexpr int CheckWidth = 30;
    static constexpr int NameLeft = 69;
    static constexpr int NameRight = 219;
    static constexpr int NameFitWidth = 147;
    static const WinRect ListRect;

    CChStrip(QWidget* panel, CPictureStore& pictures, const ChStripParam& param, const PictButtonParam& check);
    ~CChStrip() override;

    // Binds the channel and the document (either may be null).
    void SetChannel(CLumoChInfo* channel, CVolantrixDoc* doc);
    CLumoChInfo* GetChannel() const { return m_channel; }
    void ResetVoice();
    // 0 normal, 1 on with a choice of voices, 2 highlighted.
    void SetState(int state);
    int GetState() const { return m_state; }
    // Gives up hover tracking, reporting a leave when it had it.
    void ReleaseHover();
    bool IsHovering() const { return m_hover; }
    int GetLargePictureId() const;
    int GetVoicePictureId() const;
    const std::vector<CLumoVoiceEntry>* GetVoiceList() const;
    void ClearChosenVoice();
    bool IsListDropped() const;
    void EnableInput(bool enabled) override;

    CPictButton* CheckBox() const { return m_check; }
    CVoiceComboEx* VoiceList() const { return m_list; }

protected:
    void Draw(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Hover(QPoint at);
    void OpenList();
    void TryEnable();
    void ShowNotice(const std::string& text);
    void OnCheckNotify(int code);
    void OnListClosed(bool chosen);
    void OnVoiceChosen();
    void OnChildLeave();
    void DrawVoiceName(QPainter& painter);

    ChStripParam m_param;
    CPictButton* m_check;
    CVoiceComboEx* m_list;
    CLumoChInfo* m_channel = nullptr;
    CVolantrixDoc* m_doc = nullptr;
    QFont m_nameFont;
    QFont m_smallNameFont;
    int m_state = 0;
    bool m_hover = false;
};
