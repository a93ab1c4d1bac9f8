#pragma once
// The voice list of a channel strip: a pop-up list of 171 x 200 pixels that
// drops down over the strip with the voices of the channel's group (or every
// voice of the model after "Other"). The entry under the pointer is drawn
// selected and reported to the strip (so the view can show its picture); a
// click chooses it. Closing the list records the chosen entry (the one
// clicked, or the one selected when it opened) before the choice is
// reported, so the strip can tell a choice from a list closed without one.
// Keys are ignored; the wheel scrolls the dropped list.

#include "app/core/LumoVoiceEntry.h"

#include <QFont>
#include <QWidget>

#include <vector>

class QScrollBar;

class CVoiceComboEx : public QWidget {
    Q_OBJECT
public:
    static constexpr int ListWidth = 171;
    static constexpr int ListHeight = 200;
    static constexpr int ItemHeight = 16;

    explicit CVoiceComboEx(QWidget* strip);

    // The list shown; not owned, and it must not change while shown.
    void SetList(const std::vector<CLumoVoiceEntry>* list) { m_list = list; }
    const std::vector<CLumoVoiceEntry>* GetList() const { return m_list; }
    // Selects the first entry of that voice type; none when there is none.
    void SelectType(int type);
    int GetSelection() const { return m_selected; }
    // The entry at the selection becomes the chosen entry.
    void TakeSelection();
    const CLumoVoiceEntry* GetChosenEntry() const { return m_chosen; }
    void ClearChosenEntry() { m_chosen = nullptr; }
    std::string GetEntryName(int index) const;
    int GetCount() const { return m_list ? static_cast<int>(m_list->size()) : 0; }

    // Drops the list down with its top-left corner at `topLeft` (global).
    void DropDown(QPoint topLeft);
    bool IsDropped() const { return isVisible(); }
    // Empties the list, fills it again, selects the type and drops it down.
    void Reopen(int type);
    // The item under a point of the list, -1 for none.
    int ItemAt(QPoint point) const;
    // The item drawn selected (under the pointer), -1 for none.
    int GetHotItem() const { return m_hot; }

signals:
    // The pointer is over item `index`.
    void ItemPointed(int index);
    // The list closed; `chosen` when an item was clicked.
    void Closed(bool chosen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int VisibleItems() const;
    void ScrollTo(int item);

    const std::vector<CLumoVoiceEntry>* m_list = nullptr;
    const CLumoVoiceEntry* m_chosen = nullptr;
    int m_selected = -1;
    int m_hot = -1;
    int m_clicked = -1;
    QPoint m_dropPoint;
    QScrollBar* m_scroll;
    QFont m_font;
};
