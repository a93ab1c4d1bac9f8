/*
 * Builds a tree of parts, voices and layers from the core and turns the selected item into a pair
 * of numbers that picks what the page shows. OnInitDialog must run first: it fills the tree and
 * the block list, makes the page and opens the overall view. After that a selection runs through
 * OnTreeSelChanged and GetSelectedPair to ShowView, which sets the captions and hands blocks or
 * part data to the page. Without a core the tree is not filled and no view is shown.
 */
#include "engine/control/QuarnChSettingDlg.h"

#include "engine/control/QuarnCore.h"
#include "platform/CRuntime.h"

#include <algorithm>

namespace {

constexpr const char* kRootText = "出力ﾃﾞｰﾀ";
constexpr const char* kBasicText = "基本ﾊﾟｰﾄ";
constexpr const char* kIndependentText = "独立ﾚｲﾔｰ";
constexpr const char* kCommonText = "共通ﾚｲﾔｰ";
constexpr int kClosedFolder = 0;
constexpr int kNoteImage = 2;

int IndexIn(const std::vector<int>& items, int item)
{
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

} // namespace

void CQuarnChSettingDlg::OnInitDialog()
{
    m_tree.CreateImageList();
    // Selecting items below would otherwise reach ShowView through OnTreeSelChanged; the flag
    // holds that back until the overall view is open.
    m_bFilling = true;
    FillTree();
    CreatePage();
    SelectTreeItem(m_tree.m_hBasic);
    ShowView(kOverall.first, kOverall.second);
    m_bFilling = false;
}

void CQuarnChSettingDlg::FillTree()
{
    if (!m_pCore)
        return;
    m_blocks.clear();
    m_tree.DeleteAllItems();
    using H = CQuarnPartTreeCtrl::HTREEITEM;
    m_tree.m_hRoot = m_tree.InsertItem(kRootText, kClosedFolder, CQuarnPartTreeCtrl::kNone);
    m_tree.m_hBasic = m_tree.InsertItem(kBasicText, kNoteImage, m_tree.m_hRoot);
    bool layered = false;
    const int trkCount = m_pCore->GetWrkTrkCount();
    if (trkCount >= 1) {
        m_tree.m_hIndependent = m_tree.InsertItem(kIndependentText, kClosedFolder, m_tree.m_hRoot);
        // Track 0 gets no item here, so the first item below the node stands for track 1;
        // GetSelectedPair relies on this when it adds 1.
        for (int i = 1; i < trkCount; ++i) {
            const CExString partText = FormatC("Play Part%lu", static_cast<unsigned long>(m_pCore->GetWrkTrkNo(i)));
            m_tree.InsertItem(partText, kClosedFolder, m_tree.m_hIndependent);
            for (int j = 0; j < m_pCore->GetWrkBlkCount(i); ++j) {
                H parent = CQuarnPartTreeCtrl::kNone;
                for (H item : m_tree.GetChildren(m_tree.m_hIndependent))
                    if (m_tree.GetItemText(item) == partText) {
                        parent = item;
                        break;
                    }
                const unsigned long voice = static_cast<unsigned long>(m_pCore->GetWrkBlkNo(i, j)) + 1;
                m_tree.InsertItem(FormatC("Play Voice%lu", voice), kNoteImage, parent);
                CQuarnWrkBlk* mid = nullptr;
                m_pCore->GetMidBlk(i, j, &mid);
                // The list does not depend on the tree, so the overall view keeps these blocks
                // even when the node is deleted below.
                if (mid)
                    m_blocks.push_back(mid);
                CQuarnPasnData* part = nullptr;
                // Entry 0 does not count as a layer, so a part is layered from its second entry
                // on.
                if (m_pCore->GetPasnData(i, j, &part) == 0 && part && part->GetCount() > 1)
                    layered = true;
            }
        }
    }
    m_tree.m_hCommon = m_tree.InsertItem(kCommonText, kNoteImage, m_tree.m_hRoot);
    CQuarnPasnCommon* common = nullptr;
    m_pCore->GetPasnCommon(&common);
    if ((!common || common->GetCount() == 0) && !layered) {
        m_tree.DeleteItem(m_tree.m_hIndependent);
        m_tree.DeleteItem(m_tree.m_hCommon);
    }
    SelectTreeItem(m_tree.m_hRoot);
    m_tree.Expand(m_tree.m_hRoot);
    m_captions = {"", "", ""};
}

void CQuarnChSettingDlg::CreatePage()
{
    if (m_pPage)
        return;
    m_pPage = std::make_unique<CQuarnChSettingPage>();
    m_pPage->SetClientCh(m_pClientCh);
    CQuarnPrefSep* sep = m_pCore ? m_pCore->GetPref()->GetSep() : nullptr;
    // Without separation preferences the page gets no entry list here, and Refill then shows
    // nothing.
    if (sep) {
        m_pPage->AttachPref(sep);
        m_pPage->ShowNothing();
    }
}

void CQuarnChSettingDlg::SelectTreeItem(CQuarnPartTreeCtrl::HTREEITEM item)
{
    m_tree.SelectItem(item);
    OnTreeSelChanged();
}

void CQuarnChSettingDlg::OnTreeSelChanged()
{
    if (m_bFilling)
        return;
    int a = 0, b = 0;
    if (GetSelectedPair(&a, &b))
        ShowView(a, b);
}

// Writes a and b only when it returns true. Part items give (part, -1) and voice items (part,
// voice), with parts counted from 1 and voices from 0: the first voice of the second part gives
// (2, 0), the indexes GetPasnData takes.
bool CQuarnChSettingDlg::GetSelectedPair(int* a, int* b) const
{
    const int item = m_tree.GetSelectedItem();
    if (item == CQuarnPartTreeCtrl::kNone)
        return false;
    const auto set = [&](int x, int y) {
        *a = x;
        *b = y;
        return true;
    };
    if (item == m_tree.m_hRoot)
        return set(-1, -1);
    if (item == m_tree.m_hBasic)
        return set(-2, -2);
    if (item == m_tree.m_hIndependent)
        return set(-3, -3);
    if (item == m_tree.m_hCommon)
        return set(-4, -4);
    const std::vector<int> parts = m_tree.GetChildren(m_tree.m_hIndependent);
    const int parent = m_tree.GetParentItem(item);
    if (parent == m_tree.m_hIndependent)
        return set(IndexIn(parts, item) + 1, -1);
    return set(IndexIn(parts, parent) + 1, IndexIn(m_tree.GetChildren(parent), item));
}

void CQuarnChSettingDlg::ShowView(int a, int b)
{
    if (!m_pCore || !m_pPage)
        return;
    CQuarnPasnCommon* common = nullptr;
    m_pCore->GetPasnCommon(&common);
    if (a >= 0 && b >= 0) {
        m_captions = {"ﾚｲﾔｰ", "ﾎﾟｰﾄ", "ﾁｬﾝﾈﾙ"};
        CQuarnPasnData* part = nullptr;
        // If the call leaves part null, ShowPart hides the rows.
        m_pCore->GetPasnData(a, b, &part);
        m_pPage->ShowPart(part, 0);
    } else if (a == -2 && b == -2) {
        m_captions = {"ﾊﾟｰﾄ", "ﾎﾟｰﾄ", "ﾁｬﾝﾈﾙ"};
        m_pPage->ShowBlockList(&m_blocks);
    } else if (a == -4 && b == -4) {
        m_captions = {"ﾚｲﾔｰ", "ﾎﾟｰﾄ", "ﾁｬﾝﾈﾙ"};
        m_pPage->ShowPart(common, 1);
    } else if (a == kOverall.first && b == kOverall.second) {
        m_captions = {"ﾊﾟｰﾄ", "ﾎﾟｰﾄ", "ﾁｬﾝﾈﾙ"};
        m_pPage->ShowAll(&m_blocks, common);
    } else {
        // The root, the independent node and a part item, as in (2, -1), have no rows of their
        // own, so page and captions are blanked.
        m_captions = {"", "", ""};
        m_pPage->ShowNothing();
    }
}
