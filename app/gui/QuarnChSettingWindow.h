#pragma once
// The Channel Setting dialog as a window: the column captions, the framed
// page of nine rows (label, port list, channel field with its spin button,
// and the read-only bank MSB, bank LSB and program), the page's vertical
// scroll bar, and OK. What the rows show and what the user's actions do is
// the engine's presenter's; this class shows the presenter's state and hands
// every action on to it, so each change reaches the work tracks at once.
//
// Enter in a channel field commits it and keeps the window open; Enter and
// Escape elsewhere in the page do nothing. OK, or Escape outside the page,
// closes it; nothing is undone. The part tree stays in the presenter: the
// user never sees it.
//
// Owns its widgets; the presenter is not owned and outlives the window.

#include <QDialog>

#include <array>

class CQuarnChSettingDlg;
class CQuarnChSettingPage;
class CSpinButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class CQuarnChSettingWindow : public QDialog {
    Q_OBJECT
public:
    struct RowWidgets {
        QLabel* label = nullptr;
        QComboBox* port = nullptr;
        QLineEdit* channel = nullptr;
        CSpinButton* spin = nullptr;
        QLineEdit* bankMsb = nullptr;
        QLineEdit* bankLsb = nullptr;
        QLineEdit* program = nullptr;
    };
    static constexpr int kRows = 9;

    // The presenter must have been initialised: it has its page, which
    // shows the overall view.
    CQuarnChSettingWindow(CQuarnChSettingDlg& dlg, QWidget* parent);

    const RowWidgets& Row(int row) const { return m_rows[static_cast<size_t>(row)]; }
    QScrollBar* ScrollBar() const { return m_scroll; }
    QWidget* Page() const { return m_pageWidget; }
    QPushButton* OkButton() const { return m_ok; }
    // The captions "Part", "Port" and "Channel" as the presenter sets them.
    QLabel* Caption(int column) const { return m_captions[static_cast<size_t>(column)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildRow(int row);
    void FitLabels();
    // Every control as the presenter has it now.
    void ShowState();
    void OnPortActivated(int row, int index);
    void OnSpin(int row, int delta);
    void OnScrollAction(int action);
    void Commit(int row);
    void FocusField(int row);
    int ChannelRowOf(QObject* watched) const;

    CQuarnChSettingDlg& m_dlg;
    CQuarnChSettingPage* const m_page;
    std::array<QLabel*, 3> m_captions{};
    QFrame* m_frame;
    QWidget* m_pageWidget;
    std::array<RowWidgets, kRows> m_rows{};
    QScrollBar* m_scroll;
    QPushButton* m_ok;
};
