/*
 * Keeps a tree as a flat vector in which a handle is the item's index plus one and each item names
 * its parent. Deleting only marks an item dead, so the handles of the others stay valid and dead
 * ones are not reused by InsertItem. DeleteAllItems empties the vector, after which numbering
 * starts again at 1 and earlier handles must not be used.
 */
#include "engine/control/QuarnPartTreeCtrl.h"

CQuarnPartTreeCtrl::HTREEITEM CQuarnPartTreeCtrl::InsertItem(const CExString& text, int image, HTREEITEM parent)
{
    if (parent != kNone && !Alive(parent))
        return kNone;
    Item item;
    item.text = text;
    item.image = item.selectedImage = image;
    item.parent = parent;
    item.alive = true;
    m_items.push_back(item);
    // The size after the push is the new item's index plus one, so the first item gets handle 1.
    return static_cast<HTREEITEM>(m_items.size());
}

void CQuarnPartTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!Alive(item))
        return;
    // GetChildren returns a separate vector, so marking items dead during the recursion does not
    // disturb this loop.
    for (HTREEITEM child : GetChildren(item))
        DeleteItem(child);
    m_items[static_cast<size_t>(item - 1)].alive = false;
    if (m_hSelected == item)
        m_hSelected = kNone;
    // The remembered handles are cleared too, so that none of them names a dead item.
    for (HTREEITEM* fixed : {&m_hRoot, &m_hBasic, &m_hIndependent, &m_hCommon})
        if (*fixed == item)
            *fixed = kNone;
}

void CQuarnPartTreeCtrl::DeleteAllItems()
{
    m_items.clear();
    m_hSelected = m_hRoot = m_hBasic = m_hIndependent = m_hCommon = kNone;
}

void CQuarnPartTreeCtrl::Expand(HTREEITEM item)
{
    if (Alive(item))
        m_items[static_cast<size_t>(item - 1)].expanded = true;
}

void CQuarnPartTreeCtrl::OnItemExpanded(HTREEITEM item, bool expanded)
{
    if (!Alive(item))
        return;
    Item& it = m_items[static_cast<size_t>(item - 1)];
    it.expanded = expanded;
    // Image 1 stands for expanded and 0 for collapsed; Expand changes the flag alone.
    it.image = it.selectedImage = expanded ? 1 : 0;
}

bool CQuarnPartTreeCtrl::Alive(HTREEITEM item) const
{
    // The range is tested before the index is used, so zero, negative and too large handles are
    // all answered with false.
    return item > 0 && static_cast<size_t>(item) <= m_items.size() && m_items[static_cast<size_t>(item - 1)].alive;
}

CExString CQuarnPartTreeCtrl::GetItemText(HTREEITEM item) const
{
    const Item* it = At(item);
    return it ? it->text : CExString();
}

int CQuarnPartTreeCtrl::GetItemImage(HTREEITEM item) const
{
    const Item* it = At(item);
    return it ? it->image : -1;
}

bool CQuarnPartTreeCtrl::IsExpanded(HTREEITEM item) const
{
    const Item* it = At(item);
    return it && it->expanded;
}

CQuarnPartTreeCtrl::HTREEITEM CQuarnPartTreeCtrl::GetParentItem(HTREEITEM item) const
{
    const Item* it = At(item);
    return it ? it->parent : kNone;
}

std::vector<CQuarnPartTreeCtrl::HTREEITEM> CQuarnPartTreeCtrl::GetChildren(HTREEITEM parent) const
{
    std::vector<HTREEITEM> out;
    // Scans every item, so children come in insertion order; kNone as the parent gives the
    // top-level items.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].alive && m_items[i].parent == parent)
            out.push_back(static_cast<HTREEITEM>(i + 1));
    return out;
}
