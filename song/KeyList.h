#pragma once
// The song's key signatures in ascending time, built from the master block.
// Owns its entries.

#include "platform/WinTypes.h"
#include "song/KeySig.h"

#include <memory>
#include <vector>

class CBlock;

class CKeyList {
public:
    CKeyList() = default;
    virtual ~CKeyList() = default;
    CKeyList(const CKeyList&) = delete;
    CKeyList& operator=(const CKeyList&) = delete;

    // FALSE without a block or when memory runs out (entries so far stay).
    BOOL BuildKeyList(const CBlock* masterBlock);
    void DeleteAll() { m_entries.clear(); }
    int GetCount() const { return static_cast<int>(m_entries.size()); }

    // Index of the key signature in effect at the tick; 0 when there is none.
    int GetKeyIndex(LONG tick) const;
    BOOL GetKey(int index, LONG& time, LONG& key) const;

private:
    std::vector<std::unique_ptr<CKeySig>> m_entries;
};
