#pragma once
// The Channel Setting dialog as a presenter without display: it shows the
// ports and channels the part assignment gave the blocks of the converted
// channel and lets the user change them before the write-back. It holds the
// part tree (which the user never sees; the overall view of every part's
// blocks and the common layer blocks stands from the start), the page with
// the rows, and the column captions. A window (or the automatic answerer,
// or a test) runs it through IQuarnInteraction once OnInitDialog ran.
//
// Owns the page and the list of the parts' mid blocks (not the blocks); the
// core and the client channel table are not owned.

#include "engine/control/QuarnChSettingPage.h"
#include "engine/control/QuarnPartTreeCtrl.h"
#include "engine/work/ExString.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CQuarnArrayCh;
class CQuarnCore;
class CQuarnWrkBlk;

class CQuarnChSettingDlg {
public:
    static constexpr int kTemplateId = 30076;
    static constexpr const char* kCaption = "Channel Setting";
    // The views by the pair a tree item gives; (-5, -5) is the overall view.
    static constexpr std::pair<int, int> kOverall = {-5, -5};

    explicit CQuarnChSettingDlg(CQuarnCore* core) : m_pCore(core) {}
    virtual ~CQuarnChSettingDlg() = default;
    CQuarnChSettingDlg(const CQuarnChSettingDlg&) = delete;
    CQuarnChSettingDlg& operator=(const CQuarnChSettingDlg&) = delete;

    void SetClientCh(const CQuarnArrayCh* table) { m_pClientCh = table; }
    const CQuarnArrayCh* GetClientCh() const { return m_pClientCh; }

    // Fills the tree and the block list, makes the page and shows the
    // overall view.
    void OnInitDialog();
    // The tree's selection changed (ignored while the dialog fills itself).
    void OnTreeSelChanged();
    void SelectTreeItem(CQuarnPartTreeCtrl::HTREEITEM item);
    // The pair of the selected tree item; (0, 0) and false without selection.
    bool GetSelectedPair(int* a, int* b) const;
    void ShowView(int a, int b);

    CQuarnChSettingPage* GetPage() const { return m_pPage.get(); }
    CQuarnPartTreeCtrl& GetTree() { return m_tree; }
    const std::vector<CQuarnWrkBlk*>& GetBlockList() const { return m_blocks; }
    // Captions of the columns "Part" (30078), "Port" (30079), "Channel" (30081).
    const std::array<CExString, 3>& GetCaptions() const { return m_captions; }

private:
    void FillTree();
    void CreatePage();

    CQuarnCore* m_pCore;
    CQuarnPartTreeCtrl m_tree;
    std::unique_ptr<CQuarnChSettingPage> m_pPage;
    std::vector<CQuarnWrkBlk*> m_blocks;
    bool m_bFilling = false;
    const CQuarnArrayCh* m_pClientCh = nullptr;
    std::array<CExString, 3> m_captions = {"Part", "Port", "Channel"};
};
