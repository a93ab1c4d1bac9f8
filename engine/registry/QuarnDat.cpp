/*
 * Turns a work into a tree of byte records and streams it, and rebuilds a work from such a stream.
 * Saving takes two passes: the Set calls encode every event in memory, so each chunk's length is
 * known before its header goes out, and the Save calls then write tags, lengths and bytes. Loading
 * walks down the same tree, adding each track, block and event to the work before reading its
 * contents. Expressions go through their own pair of calls, and loading them needs a work that
 * already has its tracks.
 */
#include "engine/registry/QuarnDat.h"

#include "engine/expressions/QuarnExp.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnWrk.h"
#include "platform/Archive.h"
#include "platform/ByteCursor.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr BYTE kChPrefType = 0x20;
// Far below the work's "no time" value.
constexpr LONGLONG kLatest = 0x3FFFFFFFFFFFFFFF;

void PutU16(Archive* ar, WORD v)
{
    // The high byte goes first whatever the machine's own byte order: 480 is written as 01 E0.
    const BYTE b[2] = {static_cast<BYTE>(v >> 8), static_cast<BYTE>(v)};
    ar->Write(b, 2);
}

void PutU32(Archive* ar, DWORD v)
{
    const BYTE b[4] = {static_cast<BYTE>(v >> 24), static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8),
                       static_cast<BYTE>(v)};
    ar->Write(b, 4);
}

// A tag is exactly four characters; the string's terminator is not written.
void PutTag(Archive* ar, const char* tag) { ar->Write(tag, 4); }

// A variable-length quantity of at most nine bytes: the groups so far at
// the end of the input; false when nothing was left.
bool GetQnt(ByteCursor& in, ULONGLONG* pValue)
{
    ULONGLONG v = 0;
    int n = 0;
    // Starting with the top bit set lets the loop make its first read; after that the bit tells
    // whether another group follows.
    uint8_t b = 0x80;
    // Nine groups of 7 bits fill at most 63 bits, so the result always fits a non-negative
    // LONGLONG.
    while (n < 9 && (b & 0x80) && in.readU8(b)) {
        // The bytes 83 60 give 3, then 3 * 128 + 96 = 480.
        v = (v << 7) | (b & 0x7F);
        ++n;
    }
    *pValue = v;
    return n > 0;
}

// Fixed fields read from the archive: false, nothing read, when the input
// ends first.
bool GetTag(Archive* ar, const char* tag)
{
    char got[4];
    if (ar->remaining() < 4)
        return false;
    ar->Read(got, 4);
    // A mismatch also answers false, but the four bytes are consumed by then, so callers take the
    // offset for their message before the call.
    return std::memcmp(got, tag, 4) == 0;
}

bool GetU32(Archive* ar, uint32_t* pValue)
{
    BYTE b[4];
    if (ar->remaining() < 4)
        return false;
    ar->Read(b, 4);
    *pValue = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
    return true;
}

bool GetU16(Archive* ar, uint16_t* pValue)
{
    BYTE b[2];
    if (ar->remaining() < 2)
        return false;
    ar->Read(b, 2);
    *pValue = static_cast<uint16_t>((b[0] << 8) | b[1]);
    return true;
}

// The bytes of a body: a length checked against what the record has left.
bool GetBytes(ByteCursor& in, std::vector<BYTE>* pOut)
{
    ULONGLONG len = 0;
    // The length is compared before the copy, so one larger than the rest of the record neither
    // allocates nor reads past the end. Length 0 succeeds with an empty result.
    if (!GetQnt(in, &len) || len > in.remaining())
        return false;
    pOut->assign(in.here(), in.here() + len);
    in.skip(len);
    return true;
}

} // namespace

// --- Events ---

void CQuarnDatWrkEvnt::SetVarLenQnt(ULONGLONG value)
{
    // Every number of the archive is a count, a time or a length: never
    // negative, so the record's 64-bit form is the archive's.
    BYTE out[10];
    int n = 0;
    // Values above INT64_MAX are capped first, because the cast to LONGLONG would turn them
    // negative.
    CQuarnDatExpEvnt::SetVarLenQnt(static_cast<LONGLONG>(std::min<ULONGLONG>(value, INT64_MAX)), out, &n);
    WriteBuffer(out, static_cast<size_t>(n));
}

void CQuarnDatWrkEvnt::SetLen(DWORD value)
{
    const BYTE b[4] = {static_cast<BYTE>(value >> 24), static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
                       static_cast<BYTE>(value)};
    WriteBuffer(b, 4);
}

// Writes number, delta, status and body in the order the block's Load and the event's Load read
// them back. A status without a body form leaves a partial buffer, and the calling block then
// drops the record.
int CQuarnDatWrkEvnt::SetWrkEvnt(CQuarnWrkEvnt* pEvnt, LONGLONG frontTime)
{
    ClearBuffer();
    m_pWrkEvnt = pEvnt;
    if (!pEvnt)
        return 1;
    const BYTE status = pEvnt->GetStatus();
    SetVarLenQnt(pEvnt->GetEvntNo());
    // A quantity has no sign, so a time before frontTime is written as delta 0. An event at 960
    // after one at 480 gives 480.
    SetVarLenQnt(static_cast<ULONGLONG>(std::max<LONGLONG>(pEvnt->GetTime() - frontTime, 0)));
    WriteBuffer(&status, 1);
    const BYTE posts[4] = {pEvnt->GetPost1(), pEvnt->GetPost2(), pEvnt->GetPost3(), pEvnt->GetPost4()};
    // Below 0xF0 the low four bits do not change the body's layout and are masked off: 0x93 takes
    // the 0x90 case. From 0xF0 up the status must match whole, so 0xF7 reaches the default and
    // fails.
    switch (status >= 0xF0 ? status : status & 0xF0) {
    case 0x90: {
        WriteBuffer(posts, 2);
        SetVarLenQnt(static_cast<ULONGLONG>(std::max<LONGLONG>(pEvnt->GetGateTime(), 0)));
        // Zero stands for no finger information; Load creates that information for a nonzero value
        // only.
        const BYTE gen = pEvnt->GetFngrInfo() ? pEvnt->GetFngrInfo()->GetGen() : 0;
        WriteBuffer(&gen, 1);
        // The parameter blocks of the rule sets that left one.
        std::vector<std::pair<UINT, const CRuleSmithPrm*>> blocks;
        // The entries are collected first because their count is written ahead of them. Sets
        // without parameter bytes are left out, so each entry carries its index: with sets 0 and 3
        // filled, the body gets count 2, then 0 with its length and bytes, then 3 with its own.
        for (int i = 0; i < pEvnt->GetPrmExpArraySize(); ++i) {
            const CQuarnPrmExp* rec = pEvnt->GetPrmExpArray(static_cast<UINT>(i));
            if (rec && rec->GetPrm() && rec->GetPrm()->GetLength() > 0)
                blocks.emplace_back(static_cast<UINT>(i), rec->GetPrm());
        }
        SetVarLenQnt(blocks.size());
        for (const auto& [setIdx, prm] : blocks) {
            SetVarLenQnt(setIdx);
            SetVarLenQnt(static_cast<ULONGLONG>(prm->GetLength()));
            WriteBuffer(prm->GetData(), static_cast<size_t>(prm->GetLength()));
        }
        return 0;
    }
    // These bodies store no length, so the number of posts for a status here must equal the number
    // Load reads for it.
    case 0x10:
    case 0x20: WriteBuffer(posts, 4); return 0;
    case 0x30: WriteBuffer(posts, 3); return 0;
    case 0xA0:
    case 0xB0:
    case 0xE0: WriteBuffer(posts, 2); return 0;
    case 0xC0:
    case 0xD0: WriteBuffer(posts, 1); return 0;
    case 0xFF: {
        BYTE type = 0;
        BYTE* data = nullptr;
        const DWORD len = pEvnt->GetMeta(&type, &data);
        WriteBuffer(&type, 1);
        SetVarLenQnt(len);
        if (len && data)
            WriteBuffer(data, len);
        return 0;
    }
    case 0xF0: {
        BYTE* data = nullptr;
        const DWORD len = pEvnt->GetSys(&data);
        SetVarLenQnt(len);
        if (len && data)
            WriteBuffer(data, len);
        return 0;
    }
    default: return 1;
    }
}

void CQuarnDatWrkEvnt::SetChPref(BYTE portCh)
{
    // In order: event number 0, delta 0, status, meta type, data length 1 and the data byte. Load
    // can therefore read it like any meta event. The number 0 clashes with no real event, because
    // a block with a track removes the prefix before registering numbers.
    const BYTE bytes[] = {0x00, 0x00, 0xFF, kChPrefType, 0x01, portCh};
    m_buffer.assign(bytes, bytes + sizeof bytes);
}

int CQuarnDatWrkEvnt::Save(Archive* pAr) const
{
    if (!pAr)
        return 1;
    pAr->Write(m_buffer.data(), m_buffer.size());
    return 0;
}

// Continues from the status onward, as the block has already read number and delta. On failure the
// event may be half filled, and the calling block removes it.
int CQuarnDatWrkEvnt::Load(ByteCursor& in, CQuarnWrkEvnt* pEvnt)
{
    uint8_t status = 0;
    if (!pEvnt || !in.readU8(status))
        return 1;
    pEvnt->SetStatus(status);
    // Posts that a body does not carry stay 0, and readPosts stores all four, so a two-post body
    // sets the third and fourth to 0.
    BYTE posts[4] = {};
    auto readPosts = [&](size_t n) {
        if (!in.readBytes(posts, n))
            return false;
        pEvnt->SetPost1(posts[0]);
        pEvnt->SetPost2(posts[1]);
        pEvnt->SetPost3(posts[2]);
        pEvnt->SetPost4(posts[3]);
        return true;
    };
    switch (status >= 0xF0 ? status : status & 0xF0) {
    case 0x90: {
        ULONGLONG gate = 0, count = 0;
        uint8_t gen = 0;
        if (!readPosts(2) || !GetQnt(in, &gate) || !in.readU8(gen) || !GetQnt(in, &count))
            return 1;
        pEvnt->SetGateTime(static_cast<LONGLONG>(gate));
        if (gen)
            pEvnt->SetFngrInfo(0, gen, 0, 0);
        // The count is not checked ahead. Each round needs at least two bytes, one for the index
        // and one for the length, so a count larger than the chunk can hold ends in a failed read.
        for (ULONGLONG i = 0; i < count; ++i) {
            ULONGLONG setIdx = 0;
            std::vector<BYTE> bytes;
            // The index is bounded before its cast to UINT, which would wrap a larger one round to
            // a low set.
            if (!GetQnt(in, &setIdx) || setIdx > 0xFFFFFFFFu || !GetBytes(in, &bytes))
                return 1;
            auto prm = std::make_unique<CRuleSmithPrm>();
            prm->SetSize(static_cast<UINT>(bytes.size()));
            prm->WriteAt(0, static_cast<UINT>(bytes.size()), bytes.data());
            auto rec = std::make_unique<CQuarnPrmExp>();
            rec->SetPrm(std::move(prm));
            if (pEvnt->SetPrmExpArray(static_cast<UINT>(setIdx), std::move(rec)))
                return 1;
        }
        return 0;
    }
    case 0x10:
    case 0x20: return readPosts(4) ? 0 : 1;
    case 0x30: return readPosts(3) ? 0 : 1;
    case 0xA0:
    case 0xB0:
    case 0xE0: return readPosts(2) ? 0 : 1;
    case 0xC0:
    case 0xD0: return readPosts(1) ? 0 : 1;
    case 0xFF: {
        uint8_t type = 0;
        std::vector<BYTE> bytes;
        if (!in.readU8(type) || !GetBytes(in, &bytes))
            return 1;
        // Stored separately because SetMeta is skipped for an empty body, and the type would then
        // be lost.
        pEvnt->SetMetaType(type);
        return bytes.empty() || pEvnt->SetMeta(type, bytes.data(), static_cast<DWORD>(bytes.size())) == 0 ? 0 : 1;
    }
    case 0xF0: {
        std::vector<BYTE> bytes;
        if (!GetBytes(in, &bytes))
            return 1;
        return bytes.empty() || pEvnt->SetSys(bytes.data(), static_cast<DWORD>(bytes.size())) == 0 ? 0 : 1;
    }
    default: return 1;
    }
}

bool CQuarnDatWrkEvnt::IsChPref(const CQuarnWrkEvnt* pEvnt)
{
    // The length and pointer checks let the block read data byte 0 straight after a true answer.
    return pEvnt && pEvnt->GetStatus() == 0xFF && pEvnt->GetMetaType() == kChPrefType && pEvnt->GetDataLen() > 0 &&
           pEvnt->GetData();
}

// --- Blocks ---

int CQuarnDatWrkBlk::GetLen() const
{
    // Must equal the bytes Save writes after the chunk header, since Load takes exactly that many
    // as the block's records.
    int len = 0;
    for (const CQuarnDatWrkEvnt* e : m_lstEvnt)
        len += e->GetLen();
    return len;
}

int CQuarnDatWrkBlk::SetWrkBlk(CQuarnWrkBlk* pBlk)
{
    m_lstEvnt.RemoveAll();
    m_pWrkBlk = pBlk;
    if (!pBlk)
        return 1;
    const CQuarnWrkTrk* trk = pBlk->GetOwner();
    // A track lacking either value gets no prefix record; otherwise each of its blocks repeats the
    // same one.
    if (trk && trk->GetPort() != CQuarnWrkTrk::kNoPort && trk->GetCh() != CQuarnWrkTrk::kNoCh &&
        trk->GetCh() != CQuarnWrkTrk::kNoChAlt) {
        auto pref = std::make_unique<CQuarnDatWrkEvnt>(this);
        // The port takes the high four bits and the channel the low four: port 2 and channel 5
        // give 37, or 0x25, which Load splits again.
        pref->SetChPref(static_cast<BYTE>(16 * trk->GetPort() + trk->GetCh()));
        m_lstEvnt.AddTail(std::move(pref));
    }
    // The first event counts from 0, so its delta is its own time; the prefix record does not move
    // this.
    LONGLONG front = 0;
    for (CQuarnWrkEvnt* e : *pBlk->GetEvntList()) {
        auto rec = std::make_unique<CQuarnDatWrkEvnt>(this);
        if (rec->SetWrkEvnt(e, front))
            return 1;
        front = e->GetTime();
        m_lstEvnt.AddTail(std::move(rec));
    }
    return 0;
}

int CQuarnDatWrkBlk::Save(Archive* pAr) const
{
    if (!pAr)
        return 1;
    PutTag(pAr, "WBlk");
    PutU32(pAr, static_cast<DWORD>(GetLen()));
    for (const CQuarnDatWrkEvnt* e : m_lstEvnt)
        e->Save(pAr);
    return 0;
}

int CQuarnDatWrkBlk::Load(Archive* pAr, CQuarnWrkBlk* pBlk, CQuarnDat* pDat)
{
    m_pWrkBlk = pBlk;
    const size_t at = pAr->offset();
    uint32_t len = 0;
    if (!GetTag(pAr, "WBlk"))
        return pDat->DispErrMsg("WBlk", at, "the block chunk is missing");
    // Checked before the buffer is allocated, so a length the archive cannot supply reserves no
    // memory. The offset at + 4 is the length field, just after the tag.
    if (!GetU32(pAr, &len) || len > pAr->remaining())
        return pDat->DispErrMsg("WBlk", at + 4, "the block length runs past the end");
    // The records are read from the chunk alone: none reads past its end.
    const size_t base = pAr->offset();
    std::vector<BYTE> bytes(len);
    pAr->Read(bytes.data(), len);
    ByteCursor chunk(bytes.data(), bytes.size());
    CQuarnWrkTrk* trk = pBlk->GetOwner();
    CQuarnWrk* wrk = trk ? trk->GetOwner() : nullptr;
    LONGLONG time = 0;
    while (!chunk.atEnd()) {
        // The record's place in the whole archive, for messages and for cutting out its bytes
        // below: chunk data starting at byte 40 and a cursor at 12 give 52.
        const size_t recAt = base + chunk.offset();
        ULONGLONG no = 0, delta = 0;
        if (!GetQnt(chunk, &no) || !GetQnt(chunk, &delta) || no > 0xFFFFFFFFu)
            return pDat->DispErrMsg("WBlk", recAt, "an event record is cut short");
        // The running sum stops at the latest time a work holds, so a saved
        // and reloaded block keeps its times.
        time = delta > static_cast<ULONGLONG>(kLatest - time) ? kLatest : time + static_cast<LONGLONG>(delta);
        auto made = std::make_unique<CQuarnWrkEvnt>(pBlk, static_cast<DWORD>(no));
        // The block takes ownership in the next step, so the raw pointer is kept for the calls
        // that follow.
        CQuarnWrkEvnt* e = made.get();
        const POSITION pos = pBlk->AddTail(std::move(made), 0);
        e->SetTime(time, 1);
        if (CQuarnDatWrkEvnt::Load(chunk, e)) {
            pBlk->Remove(pos);
            return pDat->DispErrMsg("WBlk", recAt, "an event record has no body of its status");
        }
        // The prefix only carries the track's port and channel. Its event leaves the block again,
        // and no record is kept, because saving makes a new prefix from the track.
        if (CQuarnDatWrkEvnt::IsChPref(e) && trk) {
            const BYTE portCh = e->GetData()[0];
            trk->SetPort(portCh >> 4);
            trk->SetOrigPort(portCh >> 4);
            trk->SetCh(portCh & 0x0F);
            trk->SetOrigCh(portCh & 0x0F);
            pBlk->Remove(pos);
            continue;
        }
        // Registers the event in the work under its number. Without a work there is nowhere to
        // register it, so that fails too, and a refused event does not stay in the block.
        if (!wrk || wrk->SetEvntPos(e)) {
            pBlk->Remove(pos);
            return pDat->DispErrMsg("WBlk", recAt, "an event number is used twice or too large");
        }
        auto rec = std::make_unique<CQuarnDatWrkEvnt>(this);
        // Keeps the record's bytes from its number to the end of its body. With base 40, recAt 52
        // and the cursor now at 20, it copies 40 + 20 - 52 = 8 bytes from chunk position 12.
        rec->WriteBuffer(chunk.data() + (recAt - base), base + chunk.offset() - recAt);
        m_lstEvnt.AddTail(std::move(rec));
    }
    return 0;
}

// --- Tracks ---

int CQuarnDatWrkTrk::SetWrkTrk(CQuarnWrkTrk* pTrk)
{
    m_lstBlk.RemoveAll();
    m_pWrkTrk = pTrk;
    if (!pTrk)
        return 1;
    for (CQuarnWrkBlk* blk : *pTrk->GetBlkList()) {
        auto rec = std::make_unique<CQuarnDatWrkBlk>(this);
        // The first block that cannot be encoded stops the track, and through SetWrk the whole
        // save.
        if (rec->SetWrkBlk(blk))
            return 1;
        m_lstBlk.AddTail(std::move(rec));
    }
    return 0;
}

int CQuarnDatWrkTrk::Save(Archive* pAr) const
{
    if (!pAr)
        return 1;
    PutTag(pAr, "WTrk");
    // The length covers the two-byte block count alone; the blocks follow as chunks of their own,
    // each with its own length.
    PutU32(pAr, 2);
    PutU16(pAr, static_cast<WORD>(m_lstBlk.GetCount()));
    for (const CQuarnDatWrkBlk* blk : m_lstBlk)
        blk->Save(pAr);
    return 0;
}

int CQuarnDatWrkTrk::Load(Archive* pAr, CQuarnWrkTrk* pTrk, CQuarnDat* pDat)
{
    m_pWrkTrk = pTrk;
    uint32_t len = 0;
    uint16_t count = 0;
    const size_t at = pAr->offset();
    if (!GetTag(pAr, "WTrk"))
        return pDat->DispErrMsg("WTrk", at, "the track chunk is missing");
    if (!GetU32(pAr, &len) || len != 2 || !GetU16(pAr, &count))
        return pDat->DispErrMsg("WTrk", at, "the track header is not 00 00 00 02 and a block count");
    for (DWORD blkNo = 0; blkNo < count; ++blkNo) {
        auto made = std::make_unique<CQuarnWrkBlk>(pTrk, blkNo);
        CQuarnWrkBlk* blk = made.get();
        pTrk->AddTail(std::move(made));
        CQuarnWrk* wrk = pTrk->GetOwner();
        // Only block 0 of track 0 qualifies, and a MeasBlk already set in the work is kept.
        if (wrk && pTrk->GetTrkNo() == 0 && blkNo == 0 && !wrk->GetMeasBlk())
            wrk->SetMeasBlk(blk);
        auto rec = std::make_unique<CQuarnDatWrkBlk>(this);
        const int r = rec->Load(pAr, blk, pDat);
        // The record joins the list before the result is looked at, so a failed load still shows
        // what was read up to the error.
        m_lstBlk.AddTail(std::move(rec));
        if (r)
            return r;
    }
    return 0;
}

// --- Expressions ---

int CQuarnDatExp::GetLen() const
{
    int len = 0;
    // An expression record is an ID, a length field and a payload: 3 + 1 + 10 bytes count as 14.
    // One with an empty payload counts for nothing, its ID included.
    for (const CQuarnDatExpEvnt* rec : m_lstEvnt)
        if (rec->GetLen() > 0)
            len += rec->GetLenID() + rec->GetLenLen() + rec->GetLen();
    return len;
}

int CQuarnDatExp::SetExp(CQuarnExp* pExp)
{
    m_lstEvnt.RemoveAll();
    if (!pExp)
        return 1;
    for (const CQuarnExpTrk* trk : *pExp->GetTrkList())
        for (const CQuarnExpBlk* blk : *trk->GetBlkList())
            for (const CQuarnExpEvnt* e : *blk->GetEvntList()) {
                auto rec = std::make_unique<CQuarnDatExpEvnt>(this);
                // An expression that cannot be encoded is passed over and the save goes on,
                // whereas an event without a body form fails the save of a work.
                if (rec->SetExpEvnt(e) == 0 && rec->GetLen() > 0)
                    m_lstEvnt.AddTail(std::move(rec));
            }
    return 0;
}

int CQuarnDatExp::Save(Archive* pAr) const
{
    if (!pAr)
        return 1;
    PutTag(pAr, "Expn");
    PutU32(pAr, static_cast<DWORD>(GetLen()));
    for (const CQuarnDatExpEvnt* rec : m_lstEvnt)
        rec->Save(pAr);
    return 0;
}

int CQuarnDatExp::Load(Archive* pAr, CQuarnWrk* pWrk, CQuarnExp* pExp, CQuarnDat* pDat)
{
    m_lstEvnt.RemoveAll();
    if (!pAr || !pWrk || !pExp || !pDat)
        return 1;
    const size_t at = pAr->offset();
    BYTE head[8] = {};
    if (pAr->remaining() < 8)
        return pDat->DispErrMsg("Expn", at, "the expression chunk is cut short");
    pAr->Read(head, 8);
    if (std::memcmp(head, "Expn", 4) != 0)
        return pDat->DispErrMsg("Expn", at, "the expression chunk is missing");
    const DWORD len = (DWORD{head[4]} << 24) | (DWORD{head[5]} << 16) | (DWORD{head[6]} << 8) | head[7];
    if (len > pAr->remaining())
        return pDat->DispErrMsg("Expn", at + 4, "the expression length runs past the end");
    CQuarnExpBlk* target = nullptr;
    // The target ends up as the block of the last track found, so the records go to track 1, or to
    // track 0 when the work has no track 1.
    for (int index : {0, 1}) {
        CQuarnWrkTrk* wrkTrk = pWrk->Get(index);
        if (!wrkTrk)
            continue;
        // Channels from 16 up and ports from 256 up become the expression track's own marks for
        // none.
        const LONG ch = wrkTrk->GetCh() >= 16 ? CQuarnExpTrk::kNoCh : static_cast<LONG>(wrkTrk->GetCh());
        const LONG port = wrkTrk->GetPort() >= 256 ? CQuarnExpTrk::kNoPort : static_cast<LONG>(wrkTrk->GetPort());
        auto trk = std::make_unique<CQuarnExpTrk>(pExp, wrkTrk->GetTrkNo(), ch, port);
        trk->SetWrkTrk(wrkTrk);
        auto blk = std::make_unique<CQuarnExpBlk>(trk.get(), 0);
        blk->SetWrkBlk(wrkTrk->Get(0));
        // Taken before the block moves into the track and the track into pExp, which keep it alive
        // while the records are decoded.
        target = blk.get();
        trk->AddTail(std::move(blk));
        pExp->AddTail(std::move(trk));
    }
    // An empty chunk needs no track, because the loop below then never uses the target.
    if (!target && len > 0)
        return pDat->DispErrMsg("Expn", at, "the work has no track to hold the expressions");
    DWORD consumed = 0;
    for (DWORD index = 0; consumed < len; ++index) {
        const size_t recAt = pAr->offset();
        auto rec = std::make_unique<CQuarnDatExpEvnt>(this);
        int used = 0;
        const int r = rec->Load(pAr, target, index, &used);
        consumed += static_cast<DWORD>(used);
        m_lstEvnt.AddTail(std::move(rec));
        // The bytes each record reports as used drive the loop, so they must add up to len
        // exactly. With len 30, records of 14 and 20 bytes reach 34, and the second is refused.
        if (r || consumed > len)
            return pDat->DispErrMsg("Expn", recAt, "an expression record cannot be read");
    }
    return 0;
}

// --- The archive ---

void CQuarnDat::Clear()
{
    // Drops the records but only forgets the work and the expression tree, which belong to the
    // caller. Save and Load start here, so nothing from an earlier run mixes with the new records.
    m_lstTrk.RemoveAll();
    m_datExp.GetEvntList().RemoveAll();
    m_pWrk = nullptr;
    m_pExp = nullptr;
    m_wFormat = kFormat;
    m_strErr.clear();
}

int CQuarnDat::DispErrMsg(const char* chunk, size_t offset, const char* problem)
{
    m_strErr = std::string(chunk) + " at byte " + std::to_string(offset) + ": " + problem;
    return 1;
}

int CQuarnDat::SetWrk(CQuarnWrk* pWrk)
{
    m_pWrk = pWrk;
    if (!pWrk)
        return 1;
    for (CQuarnWrkTrk* trk : *pWrk->GetTrkList()) {
        auto rec = std::make_unique<CQuarnDatWrkTrk>(this);
        if (rec->SetWrkTrk(trk))
            return 1;
        m_lstTrk.AddTail(std::move(rec));
    }
    return 0;
}

int CQuarnDat::SaveWrk(Archive* pAr) const
{
    PutTag(pAr, "WHad");
    PutU32(pAr, kVersion);
    // Counts the three 16-bit fields that follow: format, track count and time unit.
    PutU32(pAr, 6);
    PutU16(pAr, m_wFormat);
    PutU16(pAr, static_cast<WORD>(m_lstTrk.GetCount()));
    PutU16(pAr, kTimeUnit);
    for (const CQuarnDatWrkTrk* trk : m_lstTrk)
        trk->Save(pAr);
    return 0;
}

int CQuarnDat::Save(Archive* pAr, CQuarnWrk* pWrk)
{
    Clear();
    // SetWrk comes last and encodes the whole work before anything is written, so an event without
    // a body form fails the save with the archive still untouched.
    if (!pAr || !pAr->IsStoring() || !pWrk || SetWrk(pWrk))
        return 1;
    return SaveWrk(pAr);
}

int CQuarnDat::Load(Archive* pAr, CQuarnWrk* pWrk)
{
    Clear();
    if (!pAr || !pAr->IsLoading() || !pWrk)
        return 1;
    // Set before LoadWrk, because the tracks are created in m_pWrk.
    m_pWrk = pWrk;
    return LoadWrk(pAr);
}

int CQuarnDat::LoadWrk(Archive* pAr)
{
    // The offsets in the messages count from here: tag at 0, version at 4, length at 8, format at
    // 12, track count at 14 and time unit at 16.
    const size_t at = pAr->offset();
    uint32_t version = 0, len = 0;
    uint16_t format = 0, count = 0, unit = 0;
    if (!GetTag(pAr, "WHad"))
        return DispErrMsg("WHad", at, "the header chunk is missing");
    if (!GetU32(pAr, &version) || version != kVersion)
        return DispErrMsg("WHad", at + 4, "the version is not 1");
    if (!GetU32(pAr, &len) || len != 6)
        return DispErrMsg("WHad", at + 8, "the header length is not 6");
    if (!GetU16(pAr, &format) || format != kFormat)
        return DispErrMsg("WHad", at + 12, "the format is not 1");
    if (!GetU16(pAr, &count) || !GetU16(pAr, &unit) || unit != kTimeUnit)
        return DispErrMsg("WHad", at + 16, "the time unit is not 480");
    m_wFormat = format;
    return LoadWrkVer0001(pAr, count);
}

int CQuarnDat::LoadWrkVer0001(Archive* pAr, WORD trackCount)
{
    for (DWORD trkNo = 0; trkNo < trackCount; ++trkNo) {
        // Starts without channel and port; a prefix record in one of its blocks supplies both.
        auto made = std::make_unique<CQuarnWrkTrk>(m_pWrk, trkNo, CQuarnWrkTrk::kNoCh, CQuarnWrkTrk::kNoPort);
        CQuarnWrkTrk* trk = made.get();
        m_pWrk->AddTail(std::move(made));
        auto rec = std::make_unique<CQuarnDatWrkTrk>(this);
        const int r = rec->Load(pAr, trk, this);
        m_lstTrk.AddTail(std::move(rec));
        if (r)
            return r;
    }
    return 0;
}

int CQuarnDat::SaveExp(Archive* pAr, CQuarnExp* pExp)
{
    m_pExp = pExp;
    // Clear is not called, so track records from an earlier Save or Load stay. The expressions are
    // all encoded before the chunk is written, as its length comes first.
    if (!pAr || !pAr->IsStoring() || m_datExp.SetExp(pExp))
        return 1;
    return m_datExp.Save(pAr);
}

int CQuarnDat::LoadExp(Archive* pAr, CQuarnWrk* pWrk, CQuarnExp* pExp)
{
    m_pExp = pExp;
    // Only the message is reset here; the old expression records go when the chunk's own Load
    // begins. That Load also checks pWrk and pExp, and answers 1 without a message when either is
    // null.
    m_strErr.clear();
    if (!pAr || !pAr->IsLoading())
        return 1;
    return m_datExp.Load(pAr, pWrk, pExp, this);
}
