#pragma once
// The row model of the Channel Setting page: the ordered entries of the
// view shown. Owns its entries; the separation preferences it hands to the
// entries it makes are not owned.

#include "engine/control/QuarnLayerInfoData.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnLayerInfo {
public:
    explicit CQuarnLayerInfo(const CQuarnPrefSep* sep) : m_pSep(sep) {}
    virtual ~CQuarnLayerInfo() = default;
    CQuarnLayerInfo(const CQuarnLayerInfo&) = delete;
    CQuarnLayerInfo& operator=(const CQuarnLayerInfo&) = delete;

    const CQuarnPrefSep* GetSep() const { return m_pSep; }
    // Deletes every entry.
    void Clear() { m_list.RemoveAll(); }
    int GetCount() const { return m_list.GetCount(); }
    // The position of the entry at the index; null past the end.
    POSITION GetPos(int index) const { return index >= 0 ? m_list.FindIndex(index) : nullptr; }
    // 1 and the entry when there is one, else 0 with out untouched.
    int Get(int index, CQuarnLayerInfoData** out) const;
    int Get(POSITION pos, CQuarnLayerInfoData** out) const;
    CQuarnLayerInfoData* Get(int index) const;
    CQuarnLayerInfoData* Get(POSITION pos) const { return pos ? m_list.GetAt(pos) : nullptr; }
    POSITION AddTail(std::unique_ptr<CQuarnLayerInfoData> entry) { return m_list.AddTail(std::move(entry)); }
    // New entries with this list's preferences and the other's layer
    // numbers and blocks.
    void CopyLayerInfoDataList(const CQuarnLayerInfo& other);

private:
    const CQuarnPrefSep* m_pSep;
    OwnedPtrList<CQuarnLayerInfoData> m_list{10};
};
