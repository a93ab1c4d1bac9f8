#pragma once
// The compact binary form of one expression: identification bytes (kind,
// sub-kind and version as 7-bit values, bit 7 set on every byte but the
// last) and a payload holding the class's fields in a fixed order: numbers
// as variable-length quantities, event lists as a count byte and event
// numbers, strings as a length byte and their bytes. A record names work
// events by number only, so it stays valid while the work is copied and
// decodes against any work that holds those numbers.
//
// The record owns its two buffers; it refers to the expression it last
// encoded and to the archive list that holds it without owning either.
// What a class's fields are is the expression registry's business: encoding,
// decoding into an expression and renumbering go through the codec the
// registry installs (IQuarnDatExpCodec); the bytes and the number forms are
// the record's own.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <array>
#include <span>
#include <vector>

class Archive;
class CQuarnDatExp;
class CQuarnExpBlk;
class CQuarnExpEvnt;
class CQuarnWrk;
class CQuarnWrkEvnt;

class CQuarnDatExpEvnt {
public:
    static constexpr int kIdSize = 8;
    // The most events an event list can hold: its count is one byte.
    static constexpr int kMaxListCount = 255;
    // The most bytes of a string: its length is one byte.
    static constexpr int kMaxStringLen = 255;

    explicit CQuarnDatExpEvnt(CQuarnDatExp* pOwner = nullptr);
    CQuarnDatExpEvnt(const CQuarnDatExpEvnt& other);
    // Clear, then the other's expression reference, payload and ID; the
    // owner stays.
    CQuarnDatExpEvnt& operator=(const CQuarnDatExpEvnt& other);
    virtual ~CQuarnDatExpEvnt() = default;

    // --- Encoding ---
    // Clears the record and encodes the expression's ID and payload. 0 when
    // encoded, also for a class whose record stays empty by design (the
    // labelled debug record); 1 for no expression, or when the
    // class has no record form or a field cannot be written (an event list
    // of more than 255 events): the record is then left empty.
    int SetExpEvnt(const CQuarnExpEvnt* pExp);
    // Forgets the expression, zeroes both buffers (their sizes stay).
    void Clear();
    // Replace the payload or the ID with n bytes (at most kIdSize for the
    // ID); nothing for missing bytes.
    void CopyBuffer(const BYTE* pBytes, int n);
    void CopyID(const BYTE* pBytes, int n);

    // --- Queries ---
    CQuarnDatExp* GetOwner() const { return m_pOwner; }
    void SetOwner(CQuarnDatExp* pOwner) { m_pOwner = pOwner; }
    const CQuarnExpEvnt* GetExpEvnt() const { return m_pExpEvnt; }
    // The payload's allocated size, the bytes in use, the ID bytes in use,
    // and the bytes the payload length takes in the archive form (1 to 5).
    int GetSize() const { return static_cast<int>(m_buffer.size()); }
    int GetLen() const { return m_iLen; }
    int GetLenID() const { return m_iLenID; }
    int GetLenLen() const;
    const BYTE* GetBuffer() const { return m_buffer.data(); }
    const BYTE* GetID() const { return m_id.data(); }
    std::span<const BYTE> Payload() const { return {m_buffer.data(), static_cast<size_t>(m_iLen)}; }
    std::span<const BYTE> ID() const { return {m_id.data(), static_cast<size_t>(m_iLenID)}; }

    // --- Archive form: ID, payload length (32-bit quantity), payload ---
    // 1 for no archive or an empty payload (an empty record never reaches an
    // archive).
    int Save(Archive* pAr) const;
    // Reads one record in archive form into this record and decodes it into
    // an expression at the end of the block; *pConsumed gets the bytes read.
    // 1 for a missing argument, a payload length of 0 or past the input, or
    // a record that does not decode.
    int Load(Archive* pAr, CQuarnExpBlk* pBlk, DWORD evntNo, int* pConsumed);
    // Decodes the record's own bytes into an expression numbered evntNo at
    // the end of the block, its events resolved in the work of the block's
    // linked work block. 0, or 1 when it cannot be decoded.
    int LoadEvntSelf(CQuarnExpBlk* pBlk, DWORD evntNo) const;
    // Rewrites the event numbers of the payload's lists from the old work's
    // events to their sequence events' numbers in the new work (events
    // without one keep their numbers, numbers the old work lacks drop out).
    // Neither work changes. 0, or 1 for a record that cannot be read.
    int UpdateEvntNoInEvntListSelf(const CQuarnWrk* pNewWrk, const CQuarnWrk* pOldWrk);

    // --- Writers: each appends to the payload ---
    // B: 8-bit (1 or 2 bytes), W: 16-bit (1 to 3), D: 32-bit (1 to 5),
    // Q: 64-bit (1 to 10; a negative value always takes 10).
    void SetVarLenQnt(BYTE value);
    void SetVarLenQnt(WORD value);
    void SetVarLenQnt(DWORD value);
    void SetVarLenQnt(LONGLONG value);
    // The 32-bit form into an array of at least 5 bytes and the 64-bit form
    // into one of at least 10; *pCount gets the bytes written.
    static void SetVarLenQnt(DWORD value, BYTE* pOut, int* pCount);
    static void SetVarLenQnt(LONGLONG value, BYTE* pOut, int* pCount);
    // Four bytes, most significant first (no part of the record format).
    void SetLen(DWORD value);
    // A string: its length cut to kMaxStringLen as one byte, then its bytes.
    // 1 for no string.
    int SetBuffer(const char* pText, size_t len);
    // An event list: the count as one byte, then each event's number as a
    // 32-bit quantity; null entries are left out. 1, nothing written, for
    // no list or one of more than kMaxListCount events.
    int SetBuffer(const RefPtrList<CQuarnWrkEvnt>* pList);
    // The ID bytes as given (at most kIdSize); bit 7 set on all but the last.
    void SetIDBytes(std::span<const BYTE> groups);
    // Appends n bytes, growing the payload to exactly what it needs.
    void WriteBuffer(const BYTE* pBytes, int n);

    // --- Readers over a payload: pos advances, nothing at or past end is
    // read; each answers the bytes it consumed ---
    static int GetVarLenQnt(const BYTE* pBuf, int* pPos, int end, BYTE* pValue);
    static int GetVarLenQnt(const BYTE* pBuf, int* pPos, int end, WORD* pValue);
    static int GetVarLenQnt(const BYTE* pBuf, int* pPos, int end, LONGLONG* pValue);
    // From an archive, at most 10 bytes, stopping at its end.
    static int GetVarLenQnt(Archive* pAr, LONGLONG* pValue);
    // A length byte (0 at the end) and up to that many bytes; the text ends
    // at the first zero byte copied.
    static int GetString(const BYTE* pBuf, int* pPos, int end, std::vector<char>* pText);
    // The count byte and every number of a list, all consumed whatever the
    // work holds. GetWrkEvntList keeps the events the work holds;
    // GetWrkEvntListBySeq finds them through their sequence links;
    // GetWrkEvntList2 makes, for every number no live event holds, a new
    // empty event of that number registered in the work (which owns it).
    // 1 without work or list (the numbers still consumed).
    static int GetWrkEvntList(const CQuarnWrk* pWrk, const BYTE* pBuf, int* pPos, int end,
                              RefPtrList<CQuarnWrkEvnt>* pList);
    static int GetWrkEvntList2(CQuarnWrk* pWrk, const BYTE* pBuf, int* pPos, int end, RefPtrList<CQuarnWrkEvnt>* pList);
    static int GetWrkEvntListBySeq(const CQuarnWrk* pWrk, const BYTE* pBuf, int* pPos, int end,
                                   RefPtrList<CQuarnWrkEvnt>* pList);
    // The numbers of a list as they stand, all consumed.
    static int GetEvntNoList(const BYTE* pBuf, int* pPos, int end, std::vector<DWORD>* pNos);

    void ClearBuffer();
    void ClearID();
    void DeleteBuffer();
    void DeleteID();

private:
    CQuarnDatExp* m_pOwner = nullptr;
    const CQuarnExpEvnt* m_pExpEvnt = nullptr;
    // Its size is the capacity; m_iLen bytes of it are in use.
    std::vector<BYTE> m_buffer;
    int m_iLen = 0;
    std::array<BYTE, kIdSize> m_id{};
    int m_iLenID = 0;
};
