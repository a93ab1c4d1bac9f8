#pragma once
// The binary work archive: work data (tracks, blocks, events) and the binary
// records of an expression tree in a compact stream. A header chunk "WHad"
// (version 1, length 6, format 1, track count, time unit 480), one "WTrk"
// chunk per work track holding one "WBlk" chunk per block, each block's
// events as variable-length records, and, written and read on its own, an
// "Expn" chunk with the expression records in archive form. Fixed fields
// are big-endian; numbers in records are variable-length quantities.
//
// Nothing in a conversion uses the archive; it keeps the format available.
// The five classes form one family: CQuarnDat owns its track list and its
// expression list, each track its blocks, each block its events; every one
// refers to the work (or expression) object it was made from without owning
// it. Every operation answers 0, or 1 on failure; a failed load leaves what
// it built so far in the work and names the chunk, the byte offset and the
// problem in GetErrMsg().

#include "engine/work/ExString.h"
#include "engine/work/QuarnDatExpEvnt.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <span>
#include <vector>

class Archive;
class ByteCursor;
class CQuarnDat;
class CQuarnDatWrkBlk;
class CQuarnDatWrkTrk;
class CQuarnExp;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;
class CQuarnWrkTrk;

// One work event as a record: event number, delta time from the event
// before it in its block, status and body.
class CQuarnDatWrkEvnt {
public:
    explicit CQuarnDatWrkEvnt(CQuarnDatWrkBlk* pOwner = nullptr) : m_pOwner(pOwner) {}

    CQuarnDatWrkBlk* GetOwner() const { return m_pOwner; }
    void SetOwner(CQuarnDatWrkBlk* pOwner) { m_pOwner = pOwner; }
    CQuarnWrkEvnt* GetWrkEvnt() const { return m_pWrkEvnt; }
    int GetLen() const { return static_cast<int>(m_buffer.size()); }
    std::span<const BYTE> GetBuffer() const { return m_buffer; }

    // Encodes the event (its delta taken against frontTime); 1 for none or a
    // status without a body form.
    int SetWrkEvnt(CQuarnWrkEvnt* pEvnt, LONGLONG frontTime);
    // The channel-prefix record: a meta event of type 0x20 at delta 0 whose
    // one byte is 16 x port + channel.
    void SetChPref(BYTE portCh);
    int Save(Archive* pAr) const;
    // The status and body of a record into the event (the number and delta
    // were read by the block); 1 for a status without a body form or a body
    // cut short.
    static int Load(ByteCursor& in, CQuarnWrkEvnt* pEvnt);
    // A meta event of type 0x20 with data: the record that carries the
    // track's port and channel.
    static bool IsChPref(const CQuarnWrkEvnt* pEvnt);

    void ClearBuffer() { m_buffer.clear(); }
    void WriteBuffer(const BYTE* pBytes, size_t n) { m_buffer.insert(m_buffer.end(), pBytes, pBytes + n); }
    void SetVarLenQnt(ULONGLONG value);
    // A 32-bit length, big-endian.
    void SetLen(DWORD value);

private:
    CQuarnDatWrkBlk* m_pOwner;
    CQuarnWrkEvnt* m_pWrkEvnt = nullptr;
    std::vector<BYTE> m_buffer;
};

class CQuarnDatWrkBlk {
public:
    explicit CQuarnDatWrkBlk(CQuarnDatWrkTrk* pOwner = nullptr) : m_pOwner(pOwner) {}

    CQuarnDatWrkTrk* GetOwner() const { return m_pOwner; }
    CQuarnWrkBlk* GetWrkBlk() const { return m_pWrkBlk; }
    OwnedPtrList<CQuarnDatWrkEvnt>& GetEvntList() { return m_lstEvnt; }
    // The bytes of every event record.
    int GetLen() const;

    // A channel-prefix record (when the track has a port and a channel),
    // then one record per event of the block in order.
    int SetWrkBlk(CQuarnWrkBlk* pBlk);
    int Save(Archive* pAr) const;
    // Reads "WBlk" and its events into the block.
    int Load(Archive* pAr, CQuarnWrkBlk* pBlk, CQuarnDat* pDat);

private:
    CQuarnDatWrkTrk* m_pOwner;
    CQuarnWrkBlk* m_pWrkBlk = nullptr;
    OwnedPtrList<CQuarnDatWrkEvnt> m_lstEvnt;
};

class CQuarnDatWrkTrk {
public:
    explicit CQuarnDatWrkTrk(CQuarnDat* pOwner = nullptr) : m_pOwner(pOwner) {}

    CQuarnDat* GetOwner() const { return m_pOwner; }
    CQuarnWrkTrk* GetWrkTrk() const { return m_pWrkTrk; }
    OwnedPtrList<CQuarnDatWrkBlk>& GetBlkList() { return m_lstBlk; }

    int SetWrkTrk(CQuarnWrkTrk* pTrk);
    int Save(Archive* pAr) const;
    // Reads "WTrk" and its blocks into the track, numbering them 0 upward.
    int Load(Archive* pAr, CQuarnWrkTrk* pTrk, CQuarnDat* pDat);

private:
    CQuarnDat* m_pOwner;
    CQuarnWrkTrk* m_pWrkTrk = nullptr;
    OwnedPtrList<CQuarnDatWrkBlk> m_lstBlk;
};

// The expression records of the "Expn" chunk.
class CQuarnDatExp {
public:
    explicit CQuarnDatExp(CQuarnDat* pOwner = nullptr) : m_pOwner(pOwner) {}

    CQuarnDat* GetOwner() const { return m_pOwner; }
    OwnedPtrList<CQuarnDatExpEvnt>& GetEvntList() { return m_lstEvnt; }
    // The bytes of every record in archive form.
    int GetLen() const;

    // One record per expression of the tree, tracks and blocks in order;
    // expressions without record form are left out.
    int SetExp(CQuarnExp* pExp);
    int Save(Archive* pAr) const;
    // Reads "Expn": makes expression tracks for work tracks 0 and 1 (their
    // channel and port) with block 0 linked to the work track's first block,
    // and decodes every record into track 1's block, numbered 0 upward.
    int Load(Archive* pAr, CQuarnWrk* pWrk, CQuarnExp* pExp, CQuarnDat* pDat);

private:
    CQuarnDat* m_pOwner;
    OwnedPtrList<CQuarnDatExpEvnt> m_lstEvnt;
};

class CQuarnDat {
public:
    static constexpr DWORD kVersion = 1;
    static constexpr WORD kFormat = 1;
    static constexpr WORD kTimeUnit = 480;

    CQuarnDat() : m_datExp(this) {}

    CQuarnWrk* GetWrk() const { return m_pWrk; }
    CQuarnExp* GetExp() const { return m_pExp; }
    OwnedPtrList<CQuarnDatWrkTrk>& GetTrkList() { return m_lstTrk; }
    CQuarnDatExp& GetDatExp() { return m_datExp; }
    WORD GetFormat() const { return m_wFormat; }
    void SetFormat(WORD format) { m_wFormat = format; }
    // What the last failed load met: "<chunk> at byte <offset>: <problem>".
    const CExString& GetErrMsg() const { return m_strErr; }

    // The work's header and tracks; 1 for a missing argument or an event
    // the format cannot hold.
    int Save(Archive* pAr, CQuarnWrk* pWrk);
    // Reads a work written by Save into pWrk (expected empty).
    int Load(Archive* pAr, CQuarnWrk* pWrk);
    // The expression chunk, on its own.
    int SaveExp(Archive* pAr, CQuarnExp* pExp);
    int LoadExp(Archive* pAr, CQuarnWrk* pWrk, CQuarnExp* pExp);

    void Clear();
    // Records a failed load's place and problem; answers 1.
    int DispErrMsg(const char* chunk, size_t offset, const char* problem);

private:
    int SetWrk(CQuarnWrk* pWrk);
    int SaveWrk(Archive* pAr) const;
    int LoadWrk(Archive* pAr);
    int LoadWrkVer0001(Archive* pAr, WORD trackCount);

    CQuarnWrk* m_pWrk = nullptr;
    CQuarnExp* m_pExp = nullptr;
    OwnedPtrList<CQuarnDatWrkTrk> m_lstTrk;
    CQuarnDatExp m_datExp;
    WORD m_wFormat = kFormat;
    CExString m_strErr;
};
