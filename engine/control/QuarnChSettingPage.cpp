/*
 * Keeps a list of layer entries and shows a stretch of it in kRows rows, starting at entry m_iTop.
 * A view passes its blocks through Refill, which wraps each in an entry; Redraw and ShowRow then
 * copy port, channel and voice from the entries to the rows. User actions go the other way: they
 * change the entry found by EntryOf and redraw from it. AttachPref has to come first, since it
 * makes the list, and m_bFilling keeps the port, channel and spin handlers idle while a view is
 * being filled.
 */
#include "engine/control/QuarnChSettingPage.h"

#include "engine/expressions/QuarnPasnData.h"
#include "engine/work/QuarnPrefSep.h"
#include "platform/CRuntime.h"

#include <algorithm>

namespace {

CExString Number(ULONG value) { return FormatC("%lu", static_cast<unsigned long>(value)); }

// The entry index shown in a row after scrolling.
int Clamp(int value, int high) { return std::max(0, std::min(value, high)); }

} // namespace

void CQuarnChSettingPage::AttachPref(CQuarnPrefSep* sep)
{
    m_pSep = sep;
    if (!m_pSep)
        return;
    m_iScrollPos = m_iTop;
    m_bScrollEnabled = false;
    if (!m_pLayerInfo)
        m_pLayerInfo = std::make_unique<CQuarnLayerInfo>(m_pSep);
    const CExStringList* names = m_pSep->GetPortList();
    for (Row& r : m_rows) {
        r.label.text = "No.";
        r.ports.assign(names->begin(), names->end());
        r.portSel = -1;
        r.channel.text = "1";
        r.spinLow = static_cast<int>(kMinChannel);
        r.spinHigh = static_cast<int>(kMaxChannel);
        r.spinPos = 1;
        r.bankMsb.text = r.bankLsb.text = r.program.text = "1";
    }
}

// --- Views ---

template <class Fill>
void CQuarnChSettingPage::Refill(Fill fill)
{
    if (!m_pLayerInfo) {
        ShowNothing();
        return;
    }
    m_bFilling = true;
    m_pLayerInfo->Clear();
    const auto add = [this](ULONG layerNo, CQuarnWrkBlk* blk) {
        auto entry = std::make_unique<CQuarnLayerInfoData>(m_pSep, layerNo, blk);
        // The entry gets the client table as it is set now, so SetClientCh has to run before a
        // view is filled.
        entry->SetClientCh(m_pClientCh);
        m_pLayerInfo->AddTail(std::move(entry));
    };
    fill(add);
    Redraw();
    m_bFilling = false;
}

namespace {

// The layer blocks of a part (entry i numbered i - 1), or of the common
// part (entry i numbered i).
template <class Add>
void AddPart(const CQuarnPasnData& part, bool common, Add& add)
{
    // Missing blocks are skipped but still use up their number: with entry 2 null, a part of four
    // entries shows No.0 and No.2.
    for (int i = common ? 0 : 1; i < part.GetCount(); ++i)
        if (CQuarnWrkBlk* blk = part.Get(i))
            add(static_cast<ULONG>(common ? i : i - 1), blk);
}

// Numbers from 1 without gaps, since a null block takes no number.
template <class Add>
void AddBlocks(const std::vector<CQuarnWrkBlk*>& blocks, Add& add)
{
    ULONG layerNo = 1;
    for (CQuarnWrkBlk* blk : blocks)
        if (blk)
            add(layerNo++, blk);
}

} // namespace

void CQuarnChSettingPage::ShowPart(const CQuarnPasnData* part, int common)
{
    if (!part) {
        ShowNothing();
        return;
    }
    m_iCommon = common;
    Refill([&](auto& add) { AddPart(*part, common != 0, add); });
}

void CQuarnChSettingPage::ShowBlockList(const std::vector<CQuarnWrkBlk*>* blocks)
{
    if (!blocks) {
        ShowNothing();
        return;
    }
    Refill([&](auto& add) { AddBlocks(*blocks, add); });
}

void CQuarnChSettingPage::ShowAll(const std::vector<CQuarnWrkBlk*>* blocks, const CQuarnPasnData* common)
{
    if (!blocks || !common) {
        ShowNothing();
        return;
    }
    Refill([&](auto& add) {
        // Common layers start again at 0: three blocks and two common layers read No.1, No.2,
        // No.3, No.0, No.1.
        AddBlocks(*blocks, add);
        AddPart(*common, true, add);
    });
}

// Leaves the entries alone, because Redraw calls this to blank the rows before it reads the
// entries again.
void CQuarnChSettingPage::ShowNothing()
{
    for (int r = 0; r < kRows; ++r)
        HideRow(r);
    m_bScrollEnabled = false;
}

void CQuarnChSettingPage::HideRow(int row)
{
    Row& r = m_rows[static_cast<size_t>(row)];
    // Only visibility changes; ShowRow reuses the old bank and program text when an entry has no
    // voice.
    r.label.visible = r.portVisible = r.channel.visible = r.spinVisible = false;
    r.bankMsb.visible = r.bankLsb.visible = r.program.visible = false;
}

void CQuarnChSettingPage::Redraw()
{
    ShowNothing();
    const int count = m_pLayerInfo ? m_pLayerInfo->GetCount() : 0;
    if (count == 0)
        return;
    // A redraw goes back to the top of the list. With two entries more than rows m_iScrollMax is
    // 2, the last top index that still fills every row.
    m_iTop = 0;
    m_iScrollMax = count > kRows ? count - kRows : 0;
    const int shown = std::min(count, kRows);
    m_iScrollPos = 0;
    m_bScrollEnabled = m_iScrollMax > 0;
    for (int r = 0; r < shown; ++r)
        ShowRow(r, m_iTop + r);
}

void CQuarnChSettingPage::ShowRow(int row, int entryIndex)
{
    const CQuarnLayerInfoData* entry = m_pLayerInfo ? m_pLayerInfo->Get(entryIndex) : nullptr;
    if (!entry || entry->GetLayerNo() == CQuarnLayerInfoData::kCleared)
        return;
    DWORD port = 0, ch = 0;
    if (!entry->GetPort(&port) || !entry->GetCh(&ch))
        return;
    Row& r = m_rows[static_cast<size_t>(row)];
    r.label = {GetEntryLabel(entryIndex), true};
    r.portSel = static_cast<int>(port);
    r.portVisible = true;
    r.channel = {Number(ch + 1), true};
    r.spinPos = static_cast<int>(ch + 1);
    r.spinVisible = true;
    // Port and channel count from 0 in the key: port 1 with channel 9 gives 265, while the row
    // shows channel 10.
    const DWORD key = 256 * port + ch;
    BYTE program = 0, msb = 0, lsb = 0;
    // The voice fields appear only if all three lookups succeed; one miss hides all of them.
    const bool voice = entry->GetBSelMsb(key, &msb) && entry->GetBSelLsb(key, &lsb) && entry->GetProNo(key, &program);
    r.bankMsb = {voice ? Number(msb) : r.bankMsb.text, voice};
    r.bankLsb = {voice ? Number(lsb) : r.bankLsb.text, voice};
    r.program = {voice ? Number(program + 1u) : r.program.text, voice};
}

CExString CQuarnChSettingPage::GetEntryLabel(int entryIndex) const
{
    const CQuarnLayerInfoData* entry = m_pLayerInfo ? m_pLayerInfo->Get(entryIndex) : nullptr;
    if (!entry || entry->GetLayerNo() == CQuarnLayerInfoData::kCleared)
        return {};
    return CExString("No.") + Number(entry->GetLayerNo());
}

CQuarnLayerInfoData* CQuarnChSettingPage::EntryOf(int row) const
{
    return ValidRow(row) && m_pLayerInfo ? m_pLayerInfo->Get(m_iTop + row) : nullptr;
}

// --- The user's actions ---

void CQuarnChSettingPage::OnPortSelChange(int row, int sel)
{
    if (m_bFilling || !ValidRow(row))
        return;
    m_rows[static_cast<size_t>(row)].portSel = sel;
    // A negative sel changes only this row's own portSel; the entries keep their port.
    if (!EntryOf(row) || sel < 0)
        return;
    // One port for the whole list, also for the entries scrolled away.
    for (int i = 0; i < m_pLayerInfo->GetCount(); ++i)
        if (CQuarnLayerInfoData* entry = m_pLayerInfo->Get(i))
            entry->SetPort(static_cast<DWORD>(sel));
    for (Row& r : m_rows)
        if (r.portVisible)
            r.portSel = sel;
    for (int r = 0; r < kRows; ++r)
        if (m_rows[static_cast<size_t>(r)].channel.visible)
            OnChannelKillFocus(r);
}

void CQuarnChSettingPage::SetChannelText(int row, const CExString& text)
{
    if (ValidRow(row))
        m_rows[static_cast<size_t>(row)].channel.text = text;
}

void CQuarnChSettingPage::OnChannelKillFocus(int row)
{
    if (m_bFilling)
        return;
    CQuarnLayerInfoData* entry = EntryOf(row);
    if (!entry)
        return;
    Row& r = m_rows[static_cast<size_t>(row)];
    const char* end = nullptr;
    ULONG value = StrToULong32(r.channel.text.c_str(), &end, 0);
    // Text left over after the number voids the input, and the entry's channel is put back.
    if (end && *end) {
        DWORD ch = 0;
        entry->GetCh(&ch);
        r.channel.text = Number(ch + 1);
        return;
    }
    // A minus sign wraps to a large number, which clamps to 16.
    value = std::max<ULONG>(kMinChannel, std::min<ULONG>(value, kMaxChannel));
    // Rows count channels from 1, entries from 0: typing 20 gives 16, stored as 15.
    entry->SetCh(value - 1);
    r.channel.text = Number(value);
    r.spinPos = static_cast<int>(value);
    // Comes last because it resets m_iTop to 0, after which this row may stand for another entry.
    Redraw();
}

int CQuarnChSettingPage::OnSpin(int row, int delta)
{
    if (m_bFilling)
        return 0;
    CQuarnLayerInfoData* entry = EntryOf(row);
    DWORD ch = 0;
    if (!entry || !entry->GetCh(&ch))
        return 0;
    // Starts from the entry's channel, not from text still being typed. At 16 a delta of 1 clamps
    // back to 16 and nothing is redrawn.
    const int current = static_cast<int>(ch) + 1;
    const int value = std::max(static_cast<int>(kMinChannel), std::min(current + delta, static_cast<int>(kMaxChannel)));
    if (value == current)
        return 0;
    entry->SetCh(static_cast<DWORD>(value - 1));
    m_rows[static_cast<size_t>(row)].channel.text = Number(static_cast<ULONG>(value));
    Focus(row);
    Redraw();
    return 0;
}

void CQuarnChSettingPage::OnVScroll(int code, int pos)
{
    const int count = m_pLayerInfo ? m_pLayerInfo->GetCount() : 0;
    if (count == 0)
        return;
    // Negative when the list is shorter than the page; Clamp then gives 0 and line steps are
    // refused, so the list stays put.
    const int m = count - kRows;
    const int p = m_iScrollPos;
    int next = p;
    switch (code) {
    case kLineUp:
    case kLineDown:
        next = code == kLineUp ? p - 1 : p + 1;
        if (next < 0 || next > m)
            return;
        break;
    case kPageUp:
        next = Clamp(p - kRows, m);
        break;
    case kPageDown:
        next = Clamp(p + kRows, m);
        break;
    case kThumbPosition:
    case kThumbTrack:
        next = Clamp(pos, m);
        break;
    default:
        return;
    }
    m_iScrollPos = next;
    if (next == m_iTop)
        return;
    m_iTop = next;
    // The rows are not hidden first: next is at most count - kRows, so m_iTop + r stays below
    // count.
    for (int r = 0; r < kRows; ++r)
        ShowRow(r, m_iTop + r);
}

bool CQuarnChSettingPage::PreTranslateKey(Key key, int focusRow)
{
    // True means the key is used up here: Escape does nothing, and Enter commits the channel of
    // the focused row. Enter with the focus outside is passed on.
    if (key == Key::Escape)
        return true;
    if (key != Key::Enter || focusRow == kFocusOutside)
        return false;
    if (ValidRow(focusRow)) {
        OnChannelKillFocus(focusRow);
        Focus(focusRow);
    }
    return true;
}

void CQuarnChSettingPage::Focus(int row)
{
    m_iFocusRow = row;
    m_bFocusTextSelected = true;
}
