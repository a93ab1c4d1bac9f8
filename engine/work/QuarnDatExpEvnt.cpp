/*
 * Holds one binary expression record, an ID and a payload, and moves it between memory and
 * archive. SetExpEvnt lets the installed codec fill the cleared record; Save then writes ID,
 * length and payload, and Load reads them in that order and has the codec decode them. The writers
 * append at m_iLen. The buffer readers take a position they advance and an end they do not pass,
 * so successive fields are read by calling them in the order of writing.
 */
#include "engine/work/QuarnDatExpEvnt.h"

#include "engine/work/QuarnDatExpCodec.h"
#include "engine/work/QuarnWrk.h"
#include "platform/Archive.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Writes the 7-bit groups of value from group `groups - 1` down to 0,
// leaving out leading zero groups (a zero value is the one byte 00). The
// shifts carry the sign, so a negative value fills the upper groups with
// 0x7F and takes every group.
int Groups(LONGLONG value, int groups, BYTE* out)
{
    // 300 is 2 x 128 + 44: the leading zero groups are skipped and the bytes are 0x82 0x2C.
    int n = 0;
    for (int k = groups - 1; k >= 0; --k) {
        const BYTE group = static_cast<BYTE>((value >> (7 * k)) & 0x7F);
        if (n == 0 && group == 0 && k > 0)
            continue;
        out[n++] = group;
    }
    // Bit 7 marks that another byte follows; the last byte goes without it, which is where
    // ReadGroups stops.
    for (int i = 0; i + 1 < n; ++i)
        out[i] |= 0x80;
    return n;
}

// Up to maxBytes bytes before end, stopping after the first without bit 7;
// the groups summed in 64 bits with wrap-around.
int ReadGroups(const BYTE* pBuf, int* pPos, int end, int maxBytes, uint64_t* pValue)
{
    // Reverses Groups: 0x82 0x2C gives 2 x 128 + 44 = 300. Input that ends early gives the value
    // of the bytes there were, and no input gives 0 with a count of 0.
    uint64_t value = 0;
    int n = 0;
    while (n < maxBytes && *pPos < end) {
        const BYTE b = pBuf[(*pPos)++];
        ++n;
        value = (value << 7) + (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    *pValue = value;
    return n;
}

} // namespace

CQuarnDatExpEvnt::CQuarnDatExpEvnt(CQuarnDatExp* pOwner) : m_pOwner(pOwner), m_buffer(2, 0) {}

CQuarnDatExpEvnt::CQuarnDatExpEvnt(const CQuarnDatExpEvnt& other) : m_buffer(2, 0) { *this = other; }

CQuarnDatExpEvnt& CQuarnDatExpEvnt::operator=(const CQuarnDatExpEvnt& other)
{
    // Without this test Clear would wipe the source before it is copied.
    if (this == &other)
        return *this;
    Clear();
    m_pExpEvnt = other.m_pExpEvnt;
    CopyBuffer(other.m_buffer.data(), other.m_iLen);
    CopyID(other.m_id.data(), other.m_iLenID);
    return *this;
}

// --- Encoding ---

int CQuarnDatExpEvnt::SetExpEvnt(const CQuarnExpEvnt* pExp)
{
    Clear();
    if (!pExp)
        return 1;
    // Set before Encode, because the codec gets nothing but the record and takes the expression
    // from it.
    m_pExpEvnt = pExp;
    const IQuarnDatExpCodec* codec = IQuarnDatExpCodec::Get();
    if (!codec || codec->Encode(this)) {
        // Never half a record: a reader would take the fields for others.
        Clear();
        return 1;
    }
    return 0;
}

void CQuarnDatExpEvnt::Clear()
{
    m_pExpEvnt = nullptr;
    ClearBuffer();
    ClearID();
}

void CQuarnDatExpEvnt::CopyBuffer(const BYTE* pBytes, int n)
{
    if (!pBytes || n < 0)
        return;
    // The buffer grows but does not shrink here, so m_iLen and not its size tells how much is
    // payload. pBytes must not point into m_buffer, which is overwritten before the copy.
    if (static_cast<size_t>(n) > m_buffer.size())
        m_buffer.assign(static_cast<size_t>(n), 0);
    else
        std::fill(m_buffer.begin(), m_buffer.end(), BYTE{0});
    if (n)
        std::memcpy(m_buffer.data(), pBytes, static_cast<size_t>(n));
    m_iLen = n;
}

void CQuarnDatExpEvnt::CopyID(const BYTE* pBytes, int n)
{
    // An ID that is too long is refused whole and the old one stays, whereas SetIDBytes cuts it.
    if (!pBytes || n < 0 || n > kIdSize)
        return;
    if (n)
        std::memcpy(m_id.data(), pBytes, static_cast<size_t>(n));
    m_iLenID = n;
}

int CQuarnDatExpEvnt::GetLenLen() const
{
    BYTE bytes[5];
    int n = 0;
    SetVarLenQnt(static_cast<DWORD>(m_iLen), bytes, &n);
    return n;
}

// --- Archive form ---

int CQuarnDatExpEvnt::Save(Archive* pAr) const
{
    // An empty payload is not written, in step with Load, which refuses a length of 0.
    if (!pAr || !pAr->IsStoring() || m_iLen <= 0)
        return 1;
    BYTE len[5];
    int n = 0;
    SetVarLenQnt(static_cast<DWORD>(m_iLen), len, &n);
    // The ID goes out without a length of its own: bit 7 of its bytes tells Load where it ends.
    pAr->Write(m_id.data(), static_cast<size_t>(m_iLenID));
    pAr->Write(len, static_cast<size_t>(n));
    pAr->Write(m_buffer.data(), static_cast<size_t>(m_iLen));
    return 0;
}

int CQuarnDatExpEvnt::Load(Archive* pAr, CQuarnExpBlk* pBlk, DWORD evntNo, int* pConsumed)
{
    if (!pAr || !pAr->IsLoading() || !pBlk || !pConsumed)
        return 1;
    *pConsumed = 0;
    BYTE id[kIdSize] = {};
    int idLen = 0;
    while (idLen < kIdSize && !pAr->atEnd()) {
        BYTE b = 0;
        pAr->Read(&b, 1);
        id[idLen++] = static_cast<BYTE>(b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    LONGLONG len = 0;
    const int lenBytes = GetVarLenQnt(pAr, &len);
    *pConsumed = idLen + lenBytes;
    // The length comes from the file: it must be there before it is read.
    if (len <= 0 || static_cast<uint64_t>(len) > pAr->remaining() || len > INT32_MAX)
        return 1;
    std::vector<BYTE> payload(static_cast<size_t>(len));
    pAr->Read(payload.data(), payload.size());
    *pConsumed += static_cast<int>(len);
    // The record keeps what it read, so a list of records read from an
    // archive can be written again.
    Clear();
    // Puts back the bit 7 marks removed while reading, so that m_id again has the form Save
    // writes.
    SetIDBytes(std::span<const BYTE>(id, static_cast<size_t>(idLen)));
    CopyBuffer(payload.data(), static_cast<int>(len));
    const IQuarnDatExpCodec* codec = IQuarnDatExpCodec::Get();
    // The record is filled by now and keeps its content even when decoding fails or no codec is
    // installed.
    return codec ? codec->Decode(pBlk, evntNo, id, idLen, payload.data(), static_cast<int>(len)) : 1;
}

int CQuarnDatExpEvnt::LoadEvntSelf(CQuarnExpBlk* pBlk, DWORD evntNo) const
{
    const IQuarnDatExpCodec* codec = IQuarnDatExpCodec::Get();
    if (!codec || !pBlk)
        return 1;
    return codec->Decode(pBlk, evntNo, m_id.data(), m_iLenID, m_buffer.data(), m_iLen);
}

int CQuarnDatExpEvnt::UpdateEvntNoInEvntListSelf(const CQuarnWrk* pNewWrk, const CQuarnWrk* pOldWrk)
{
    // A record without ID stands for a class without record form: nothing
    // in it to renumber.
    if (m_iLenID == 0)
        return 0;
    const IQuarnDatExpCodec* codec = IQuarnDatExpCodec::Get();
    return codec ? codec->Renumber(this, pNewWrk, pOldWrk) : 1;
}

// --- Writers ---

void CQuarnDatExpEvnt::SetVarLenQnt(BYTE value)
{
    BYTE out[2];
    WriteBuffer(out, Groups(value, 2, out));
}

void CQuarnDatExpEvnt::SetVarLenQnt(WORD value)
{
    BYTE out[3];
    WriteBuffer(out, Groups(value, 3, out));
}

void CQuarnDatExpEvnt::SetVarLenQnt(DWORD value)
{
    BYTE out[5];
    WriteBuffer(out, Groups(value, 5, out));
}

void CQuarnDatExpEvnt::SetVarLenQnt(LONGLONG value)
{
    // Ten groups cover 64 bits. -1 becomes nine bytes 0xFF and one 0x7F, and the reader's
    // wrap-around sum turns them back into -1.
    BYTE out[10];
    WriteBuffer(out, Groups(value, 10, out));
}

void CQuarnDatExpEvnt::SetVarLenQnt(DWORD value, BYTE* pOut, int* pCount)
{
    // pOut needs room for 5 bytes, since the length is known only after writing.
    if (!pOut)
        return;
    const int n = Groups(value, 5, pOut);
    if (pCount)
        *pCount = n;
}

void CQuarnDatExpEvnt::SetVarLenQnt(LONGLONG value, BYTE* pOut, int* pCount)
{
    if (!pOut)
        return;
    const int n = Groups(value, 10, pOut);
    if (pCount)
        *pCount = n;
}

void CQuarnDatExpEvnt::SetLen(DWORD value)
{
    // Fixed width, highest byte first: 258 gives 00 00 01 02.
    const BYTE out[4] = {static_cast<BYTE>(value >> 24), static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
                         static_cast<BYTE>(value)};
    WriteBuffer(out, 4);
}

int CQuarnDatExpEvnt::SetBuffer(const char* pText, size_t len)
{
    if (!pText)
        return 1;
    // Longer text is cut without an error; the limit must fit the one count byte that GetString
    // reads first.
    const BYTE n = static_cast<BYTE>(std::min<size_t>(len, kMaxStringLen));
    WriteBuffer(&n, 1);
    WriteBuffer(reinterpret_cast<const BYTE*>(pText), n);
    return 0;
}

int CQuarnDatExpEvnt::SetBuffer(const RefPtrList<CQuarnWrkEvnt>* pList)
{
    if (!pList)
        return 1;
    // The count goes ahead of the numbers, so the entries that are not null are counted first; a
    // list over the limit is refused before a byte is written.
    int count = 0;
    for (const CQuarnWrkEvnt* e : *pList)
        if (e)
            ++count;
    if (count > kMaxListCount)
        return 1;
    const BYTE n = static_cast<BYTE>(count);
    WriteBuffer(&n, 1);
    for (const CQuarnWrkEvnt* e : *pList)
        if (e)
            SetVarLenQnt(e->GetEvntNo());
    return 0;
}

void CQuarnDatExpEvnt::SetIDBytes(std::span<const BYTE> groups)
{
    ClearID();
    const size_t n = std::min<size_t>(groups.size(), kIdSize);
    for (size_t i = 0; i < n; ++i)
        m_id[i] = static_cast<BYTE>((groups[i] & 0x7F) | (i + 1 < n ? 0x80 : 0));
    m_iLenID = static_cast<int>(n);
}

void CQuarnDatExpEvnt::WriteBuffer(const BYTE* pBytes, int n)
{
    if (!pBytes || n <= 0)
        return;
    // Appends after the used length, not after the vector's end, and enlarges the vector just when
    // the spare room left by an earlier payload is too small.
    const size_t need = static_cast<size_t>(m_iLen) + static_cast<size_t>(n);
    if (need > m_buffer.size())
        m_buffer.resize(need, 0);
    std::memcpy(m_buffer.data() + m_iLen, pBytes, static_cast<size_t>(n));
    m_iLen += n;
}

// --- Readers ---

int CQuarnDatExpEvnt::GetVarLenQnt(const BYTE* pBuf, int* pPos, int end, BYTE* pValue)
{
    if (!pBuf || !pPos || !pValue)
        return 0;
    uint64_t v = 0;
    const int n = ReadGroups(pBuf, pPos, end, 2, &v);
    *pValue = static_cast<BYTE>(v);
    return n;
}

int CQuarnDatExpEvnt::GetVarLenQnt(const BYTE* pBuf, int* pPos, int end, WORD* pValue)
{
    if (!pBuf || !pPos || !pValue)
        return 0;
    uint64_t v = 0;
    const int n = ReadGroups(pBuf, pPos, end, 3, &v);
    *pValue = static_cast<WORD>(v);
    return n;
}

int CQuarnDatExpEvnt::GetVarLenQnt(const BYTE* pBuf, int* pPos, int end, LONGLONG* pValue)
{
    if (!pBuf || !pPos || !pValue)
        return 0;
    uint64_t v = 0;
    const int n = ReadGroups(pBuf, pPos, end, 10, &v);
    *pValue = static_cast<LONGLONG>(v);
    return n;
}

int CQuarnDatExpEvnt::GetVarLenQnt(Archive* pAr, LONGLONG* pValue)
{
    if (!pAr || !pValue || !pAr->IsLoading())
        return 0;
    uint64_t v = 0;
    int n = 0;
    // The same steps as ReadGroups, but byte by byte from the archive; the count tells Load how
    // far it moved.
    while (n < 10 && !pAr->atEnd()) {
        BYTE b = 0;
        pAr->Read(&b, 1);
        ++n;
        v = (v << 7) + (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    *pValue = static_cast<LONGLONG>(v);
    return n;
}

int CQuarnDatExpEvnt::GetString(const BYTE* pBuf, int* pPos, int end, std::vector<char>* pText)
{
    if (!pBuf || !pPos || !pText)
        return 0;
    const int start = *pPos;
    pText->clear();
    if (*pPos >= end)
        return 0;
    const int len = pBuf[(*pPos)++];
    const int take = std::min(len, end - *pPos);
    const BYTE* p = pBuf + *pPos;
    *pPos += take;
    // The text ends at the first zero byte, yet the position passes the full stored length. 05 41
    // 42 00 43 44 gives the text AB and 6 bytes consumed.
    const BYTE* zero = static_cast<const BYTE*>(std::memchr(p, 0, static_cast<size_t>(take)));
    pText->assign(p, zero ? zero : p + take);
    return *pPos - start;
}

namespace {

// Every number of a list, each handed to fn; the bytes consumed.
template <class Fn>
int EachListNo(const BYTE* pBuf, int* pPos, int end, Fn fn)
{
    if (!pBuf || !pPos || *pPos >= end)
        return 0;
    const int start = *pPos;
    const int count = pBuf[(*pPos)++];
    // When the data ends before the count is reached, the remaining rounds read 0 bytes and do not
    // call fn.
    for (int i = 0; i < count; ++i) {
        LONGLONG no = 0;
        if (CQuarnDatExpEvnt::GetVarLenQnt(pBuf, pPos, end, &no) > 0)
            fn(static_cast<DWORD>(no));
    }
    return *pPos - start;
}

} // namespace

int CQuarnDatExpEvnt::GetWrkEvntList(const CQuarnWrk* pWrk, const BYTE* pBuf, int* pPos, int end,
                                     RefPtrList<CQuarnWrkEvnt>* pList)
{
    // The numbers are read even when the work or the list is missing, so that the position still
    // moves to the next field. Numbers the work does not know are left out without an error.
    const bool ok = pWrk && pList;
    EachListNo(pBuf, pPos, end, [&](DWORD no) {
        if (CQuarnWrkEvnt* e = ok ? pWrk->GetEvntInEvntPosArray(no, 0) : nullptr)
            pList->AddTail(e);
    });
    return ok ? 0 : 1;
}

int CQuarnDatExpEvnt::GetWrkEvntList2(CQuarnWrk* pWrk, const BYTE* pBuf, int* pPos, int end,
                                      RefPtrList<CQuarnWrkEvnt>* pList)
{
    const bool ok = pWrk && pList;
    EachListNo(pBuf, pPos, end, [&](DWORD no) {
        // A number that already has an event is passed over and does not go into the list.
        if (!ok || pWrk->GetEvntInEvntPosArray(no, 0))
            return;
        // The work's entry owns the placeholder once it is registered.
        auto e = std::make_unique<CQuarnWrkEvnt>(nullptr, no);
        // Ownership is given up only after a successful registration; otherwise the unique_ptr
        // deletes the placeholder.
        if (pWrk->SetEvntPos(e.get()) == 0)
            pList->AddTail(e.release());
    });
    return ok ? 0 : 1;
}

int CQuarnDatExpEvnt::GetWrkEvntListBySeq(const CQuarnWrk* pWrk, const BYTE* pBuf, int* pPos, int end,
                                          RefPtrList<CQuarnWrkEvnt>* pList)
{
    const bool ok = pWrk && pList;
    EachListNo(pBuf, pPos, end, [&](DWORD no) {
        // Looks the number up as a sequence number, where GetWrkEvntList takes it as an event
        // number.
        if (CQuarnWrkEvnt* e = ok ? pWrk->GetEvntBySeqWrkEvnt(static_cast<LONG>(no)) : nullptr)
            pList->AddTail(e);
    });
    return ok ? 0 : 1;
}

int CQuarnDatExpEvnt::GetEvntNoList(const BYTE* pBuf, int* pPos, int end, std::vector<DWORD>* pNos)
{
    if (pNos)
        pNos->clear();
    return EachListNo(pBuf, pPos, end, [&](DWORD no) {
        if (pNos)
            pNos->push_back(no);
    });
}

// --- Buffers ---

void CQuarnDatExpEvnt::ClearBuffer()
{
    // Keeps the storage for the next payload; DeleteBuffer gives it back.
    std::fill(m_buffer.begin(), m_buffer.end(), BYTE{0});
    m_iLen = 0;
}

void CQuarnDatExpEvnt::ClearID()
{
    m_id.fill(0);
    m_iLenID = 0;
}

void CQuarnDatExpEvnt::DeleteBuffer()
{
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_iLen = 0;
}

void CQuarnDatExpEvnt::DeleteID() { ClearID(); }
