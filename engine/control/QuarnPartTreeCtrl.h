#pragma once
// The part tree of the Channel Setting dialog as a model without display:
// items with a text and an image, in insertion order under their parent,
// the selection and the expanded state, and the four fixed items (root,
// basic part, independent layer, common layer). Item handles are numbers,
// 0 for none. Owns its items.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <array>
#include <vector>

class CQuarnPartTreeCtrl {
public:
    using HTREEITEM = int;
    static constexpr HTREEITEM kNone = 0;
    static constexpr int kId = 30080;
    // The icons of the image list, by image index: a closed folder, an open
    // folder, a page with a note.
    static constexpr std::array<int, 3> kIcons = {30216, 30214, 30210};

    CQuarnPartTreeCtrl() = default;
    virtual ~CQuarnPartTreeCtrl() = default;

    void CreateImageList() { m_bImages = true; }
    bool HasImageList() const { return m_bImages; }

    // Appends the item after its last sibling (parent kNone: a top item).
    HTREEITEM InsertItem(const CExString& text, int image, HTREEITEM parent);
    // The item and everything under it.
    void DeleteItem(HTREEITEM item);
    // Everything, and the four fixed handles.
    virtual void DeleteAllItems();
    void SelectItem(HTREEITEM item) { m_hSelected = Alive(item) ? item : kNone; }
    HTREEITEM GetSelectedItem() const { return m_hSelected; }
    void Expand(HTREEITEM item);
    // Expanded or collapsed by the user: the open or closed folder image.
    void OnItemExpanded(HTREEITEM item, bool expanded);

    bool Alive(HTREEITEM item) const;
    CExString GetItemText(HTREEITEM item) const;
    int GetItemImage(HTREEITEM item) const;
    bool IsExpanded(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    // Children in order; top items for kNone.
    std::vector<HTREEITEM> GetChildren(HTREEITEM parent) const;

    HTREEITEM m_hRoot = kNone;
    HTREEITEM m_hBasic = kNone;
    HTREEITEM m_hIndependent = kNone;
    HTREEITEM m_hCommon = kNone;

private:
    struct Item {
        CExString text;
        int image = 0;
        int selectedImage = 0;
        HTREEITEM parent = kNone;
        bool expanded = false;
        bool alive = false;
    };
    const Item* At(HTREEITEM item) const { return Alive(item) ? &m_items[static_cast<size_t>(item - 1)] : nullptr; }

    std::vector<Item> m_items;
    HTREEITEM m_hSelected = kNone;
    bool m_bImages = false;
};
