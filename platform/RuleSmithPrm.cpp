/*
 * Keeps a byte buffer and its length in step: resizing drops the old contents, and copying or
 * loading sizes the block first, then fills it.
 */
#include "platform/RuleSmithPrm.h"

#include "platform/Archive.h"

#include <cstring>

void CRuleSmithPrm::Clear()
{
    m_pData.reset();
    m_nLen = 0;
}

void CRuleSmithPrm::SetSize(UINT n)
{
    Clear();
    if (n == 0)
        return;
    m_pData = std::make_unique<BYTE[]>(n);
    // Set only after the allocation succeeded, so one that throws leaves an empty block.
    m_nLen = static_cast<int>(n);
}

int CRuleSmithPrm::WriteAt(UINT index, UINT n, const BYTE* src)
{
    // Summed in 64 bits: index 0xFFFFFFFF with n 2 would wrap to 1 in 32 bits and pass.
    if (!m_pData || !src || uint64_t(index) + n > static_cast<uint64_t>(m_nLen))
        return 1;
    if (n)
        std::memcpy(m_pData.get() + index, src, n);
    return 0;
}

void CRuleSmithPrm::Copy(const CRuleSmithPrm* other)
{
    // Clear would otherwise free the bytes about to be copied.
    if (other == this)
        return;
    Clear();
    if (!other || other->m_nLen == 0 || !other->m_pData)
        return;
    SetSize(static_cast<UINT>(other->m_nLen));
    WriteAt(0, static_cast<UINT>(other->m_nLen), other->m_pData.get());
}

void CRuleSmithPrm::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_nLen);
        if (m_nLen)
            ar.Write(m_pData.get(), static_cast<size_t>(m_nLen));
        return;
    }
    uint32_t n = 0;
    ar >> n;
    // An int holds the length, and the bytes must be in the input.
    if (n > ar.remaining() || n > 0x7FFFFFFFu)
        ar.Fail("parameter block length runs past the end of the file");
    SetSize(n);
    if (n)
        ar.Read(m_pData.get(), n);
}
