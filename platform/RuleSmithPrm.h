#pragma once
// A block of bytes with its length: the packed parameters of one rule set,
// and the block a work event's rule output carries. It owns its buffer and
// knows nothing of what the bytes mean.

#include "platform/WinTypes.h"

#include <memory>

class Archive;

class CRuleSmithPrm {
public:
    CRuleSmithPrm() = default;
    CRuleSmithPrm(const CRuleSmithPrm& other) { Copy(&other); }
    CRuleSmithPrm& operator=(const CRuleSmithPrm& other)
    {
        if (this != &other)
            Copy(&other);
        return *this;
    }
    virtual ~CRuleSmithPrm() = default;

    void Clear();
    // A zeroed buffer of n bytes (no buffer for 0).
    void SetSize(UINT n);
    // Copies n bytes of src to index..index+n-1; 1 and nothing written when
    // they do not fit, the block is empty or src is null.
    int WriteAt(UINT index, UINT n, const BYTE* src);
    // An independent copy; a null or empty other leaves an empty block.
    void Copy(const CRuleSmithPrm* other);

    // 32-bit length, then the bytes. A length beyond the rest of the input
    // fails before anything is allocated.
    virtual void Serialize(Archive& ar);

    int GetLength() const { return m_nLen; }
    const BYTE* GetData() const { return m_pData.get(); }
    BYTE* GetData() { return m_pData.get(); }

private:
    int m_nLen = 0;
    std::unique_ptr<BYTE[]> m_pData;
};
