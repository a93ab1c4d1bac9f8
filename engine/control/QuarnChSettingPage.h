#pragma once
// The page of the Channel Setting dialog as a presenter without display:
// nine rows (label, port list, channel field with its spin, and the bank
// MSB, bank LSB and program the song's client channel table records for
// the row's port and channel) and a scroll bar over the entries of a layer
// list. Every change the user makes goes to the work tracks at once. A
// window shows the control state kept here and forwards the user's actions
// to the On... operations; tests drive them directly.
//
// Owns its layer list; the separation preferences, the client channel table
// and the parts it shows are not owned.

#include "engine/control/QuarnLayerInfo.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <array>
#include <memory>
#include <vector>

class CQuarnArrayCh;
class CQuarnPasnData;
class CQuarnPrefSep;
class CQuarnWrkBlk;

class CQuarnChSettingPage {
public:
    static constexpr int kRows = 9;
    static constexpr int kTemplateId = 30082;
    static constexpr DWORD kMinChannel = 1;
    static constexpr DWORD kMaxChannel = 16;
    // Scroll-bar codes.
    enum : int { kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumbPosition = 4, kThumbTrack = 5 };
    // Keys the page looks at.
    enum class Key { Enter, Escape, Other };
    // Where the focus is when a key arrives: a row's channel field, another
    // control of the page, or outside it.
    static constexpr int kFocusOtherControl = -1;
    static constexpr int kFocusOutside = -2;

    struct Text {
        CExString text;
        bool visible = true;
    };
    struct Row {
        Text label;
        std::vector<CExString> ports; // the port list's items
        int portSel = -1;             // -1: nothing selected
        bool portVisible = true;
        Text channel;
        int spinLow = 0;
        int spinHigh = 100;
        int spinPos = 0;
        bool spinVisible = true;
        Text bankMsb;
        Text bankLsb;
        Text program;
    };

    CQuarnChSettingPage() = default;
    virtual ~CQuarnChSettingPage() = default;
    CQuarnChSettingPage(const CQuarnChSettingPage&) = delete;
    CQuarnChSettingPage& operator=(const CQuarnChSettingPage&) = delete;

    void SetClientCh(const CQuarnArrayCh* table) { m_pClientCh = table; }
    // Takes the preferences (their port names fill every row's port list)
    // and makes the layer list; nothing without preferences.
    void AttachPref(CQuarnPrefSep* sep);

    // --- Views (a missing argument shows nothing) ---
    // A part's layer blocks; with common set, the common part's blocks.
    void ShowPart(const CQuarnPasnData* part, int common);
    void ShowBlockList(const std::vector<CQuarnWrkBlk*>* blocks);
    void ShowAll(const std::vector<CQuarnWrkBlk*>* blocks, const CQuarnPasnData* common);
    void ShowNothing();

    // --- The user's actions ---
    // A port chosen in a row's list: every entry gets it.
    void OnPortSelChange(int row, int sel);
    // Text typed into a row's channel field (nothing is applied yet).
    void SetChannelText(int row, const CExString& text);
    // The channel field lost the focus: its number (decimal, 0x hex or 0
    // octal) becomes the channel, clamped to 1..16; text that is not a whole
    // number gets the entry's channel back.
    void OnChannelKillFocus(int row);
    // A spin step of delta; answers 0 (the notification's result).
    int OnSpin(int row, int delta);
    void OnVScroll(int code, int pos);
    // Answers whether the page consumed the key.
    bool PreTranslateKey(Key key, int focusRow);

    // --- What a window shows ---
    const Row& GetRow(int row) const { return m_rows[static_cast<size_t>(row)]; }
    int GetScrollMin() const { return 0; }
    int GetScrollMax() const { return m_iScrollMax; }
    int GetScrollPos() const { return m_iScrollPos; }
    bool IsScrollEnabled() const { return m_bScrollEnabled; }
    int GetTop() const { return m_iTop; }
    int GetFocusRow() const { return m_iFocusRow; }
    bool IsFocusTextSelected() const { return m_bFocusTextSelected; }
    const CQuarnLayerInfo* GetLayerInfo() const { return m_pLayerInfo.get(); }
    // The label a row shows for an entry of the list ("No.12"); empty for
    // an entry that is not there or was cleared, which no row shows.
    CExString GetEntryLabel(int entryIndex) const;
    int GetCommon() const { return m_iCommon; }
    bool IsFilling() const { return m_bFilling; }

private:
    // Rebuilds the layer list with fill(add) and redraws the rows.
    template <class Fill>
    void Refill(Fill fill);
    void Redraw();
    void ShowRow(int row, int entryIndex);
    void HideRow(int row);
    CQuarnLayerInfoData* EntryOf(int row) const;
    bool ValidRow(int row) const { return row >= 0 && row < kRows; }
    void Focus(int row);

    std::array<Row, kRows> m_rows{};
    CQuarnPrefSep* m_pSep = nullptr;
    std::unique_ptr<CQuarnLayerInfo> m_pLayerInfo;
    int m_iCommon = 0;
    bool m_bFilling = false;
    int m_iScrollMax = 0;
    int m_iScrollPos = 0;
    bool m_bScrollEnabled = false;
    int m_iTop = 0;
    int m_iFocusRow = kFocusOutside;
    bool m_bFocusTextSelected = false;
    const CQuarnArrayCh* m_pClientCh = nullptr;
};
