/*
 * Keeps the tree of tracks, blocks and expressions, together with an array that leads from an
 * event number to an expression through its three list positions. A skeleton of tracks and blocks
 * is built first, then texts are read into it, and the conversion passes go down the tree track by
 * track. Blocks register and unregister their expressions here as these enter and leave. An entry
 * can go stale when a whole track is taken out, so a lookup tests the stored positions against the
 * lists before following them.
 */
#include "engine/expressions/QuarnExp.h"

#include "engine/expressions/QuarnExpReader.h"
#include "engine/expressions/QuarnPasnData.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnWrkTrk.h"

namespace Ops = QuarnExpListOps;

CQuarnExp::CQuarnExp(IQuarnExpReader* pReader) : m_pReader(pReader) { ClearEvntPosArray(); }

// The tracks go first: nothing of them is reached through the array.
CQuarnExp::~CQuarnExp()
{
    ClearTrkList();
    m_aEvntPos.clear();
}

CQuarnExp& CQuarnExp::operator=(const CQuarnExp& other)
{
    if (this == &other)
        return *this;
    // Clear also empties the position array, which frees the event numbers for the copies about to
    // be made. The reader is not taken from the other tree; this one keeps its own.
    Clear();
    CopyTrkList(other.m_lstTrk);
    return *this;
}

// --- Text ---

void CQuarnExp::ClearEvntStrList()
{
    for (CQuarnExpTrk* trk : m_lstTrk)
        trk->ClearEvntStrList();
}

int CQuarnExp::GetStrList(CExStringList& list) const
{
    for (const CQuarnExpTrk* trk : m_lstTrk)
        if (const int r = trk->GetStrList(list))
            return r;
    return 0;
}

int CQuarnExp::OutStrList(CExStringList& list) const
{
    // One counter runs through the whole tree: it is handed on by reference and raised for each
    // text written, so a block with two texts followed by a block with one gives e0, e1 and e2.
    int counter = 0;
    for (const CQuarnExpTrk* trk : m_lstTrk)
        if (const int r = trk->OutStrList(counter, list))
            return r;
    return 0;
}

// --- Track list ---

int CQuarnExp::GetNext(POSITION& pos, CQuarnExpTrk** ppTrk) const
{
    return Ops::Out(Ops::Step(m_lstTrk, pos, false), ppTrk);
}

int CQuarnExp::GetPrev(POSITION& pos, CQuarnExpTrk** ppTrk) const
{
    return Ops::Out(Ops::Step(m_lstTrk, pos, true), ppTrk);
}

CQuarnExpTrk* CQuarnExp::Get(DWORD trkNo) const
{
    for (CQuarnExpTrk* trk : m_lstTrk)
        if (trk->GetTrkNo() == trkNo)
            return trk;
    return nullptr;
}

// The argument's type chooses the search: a DWORD is a track number, an int a list index. With
// tracks numbered 5 and 9, DWORD 9 and int 1 both find the second one.
int CQuarnExp::Get(DWORD trkNo, CQuarnExpTrk** ppTrk) const { return Ops::Out(Get(trkNo), ppTrk); }
int CQuarnExp::Get(int index, CQuarnExpTrk** ppTrk) const { return Ops::Out(Get(index), ppTrk); }
int CQuarnExp::Get(POSITION pos, CQuarnExpTrk** ppTrk) const { return Ops::Out(Get(pos), ppTrk); }

// Answer 0 does not prove that the track is missing, because MakeSkeleton gives its first track
// the number 0. GetBlkNo has the same ambiguity.
DWORD CQuarnExp::GetTrkNo(int index) const
{
    const CQuarnExpTrk* trk = Get(index);
    return trk ? trk->GetTrkNo() : 0;
}

DWORD CQuarnExp::GetBlkNo(int trkIndex, int blkIndex) const
{
    const CQuarnExpTrk* trk = Get(trkIndex);
    const CQuarnExpBlk* blk = trk ? trk->Get(blkIndex) : nullptr;
    return blk ? blk->GetBlkNo() : 0;
}

POSITION CQuarnExp::Insert(Where where, POSITION at, std::unique_ptr<CQuarnExpTrk> pTrk)
{
    return Ops::Insert(m_lstTrk, where, at, std::move(pTrk),
                       [](CQuarnExpTrk* trk, POSITION pos) { trk->SetPosTrk(pos); });
}

// Hands the track to the caller with its position reset. Entries for its expressions stay in the
// position array; they stop resolving because the track position they hold is no longer in the
// list.
std::unique_ptr<CQuarnExpTrk> CQuarnExp::Remove(POSITION pos)
{
    if (!pos)
        return nullptr;
    std::unique_ptr<CQuarnExpTrk> trk = m_lstTrk.RemoveAt(pos);
    trk->SetPosTrk(nullptr);
    return trk;
}

std::unique_ptr<CQuarnExpTrk> CQuarnExp::Remove(const CQuarnExpTrk* pTrk, POSITION start)
{
    return Remove(Ops::Locate(m_lstTrk, pTrk, start));
}

CQuarnExpTrkList CQuarnExp::RemoveAll()
{
    CQuarnExpTrkList out;
    // Goes through Remove so that each track also loses its stored position. Taking from the head
    // and adding at the tail keeps the order.
    while (!m_lstTrk.IsEmpty())
        out.AddTail(Remove(m_lstTrk.GetHeadPosition()));
    return out;
}

int CQuarnExp::GetTrkList(CQuarnExpTrkList** ppList) { return Ops::Out(&m_lstTrk, ppList); }

int CQuarnExp::GetExpTrkByWrkTrk(const CQuarnWrkTrk* pWrkTrk, CQuarnExpTrk** ppTrk) const
{
    if (ppTrk)
        *ppTrk = nullptr;
    for (CQuarnExpTrk* trk : m_lstTrk) {
        // A null work track must match nothing; without this test it would find the first
        // expression track that has no link.
        if (pWrkTrk && trk->GetWrkTrk() == pWrkTrk) {
            if (ppTrk)
                *ppTrk = trk;
            return 0;
        }
    }
    return 1;
}

void CQuarnExp::Clear()
{
    ClearTrkList();
    ClearEvntPosArray();
}

int CQuarnExp::GetEvntNum()
{
    int n = 0;
    for (const CQuarnExpTrk* trk : m_lstTrk)
        n += trk->GetEvntNum();
    // GetEvntCount answers this stored sum, so it shows later changes to the tree only after
    // GetEvntNum has run again.
    m_ulEvntNum = static_cast<DWORD>(n);
    return n;
}

void CQuarnExp::CopyTrkList(const CQuarnExpTrkList& src)
{
    if (&src == &m_lstTrk)
        return;
    for (const CQuarnExpTrk* from : src) {
        auto trk = std::make_unique<CQuarnExpTrk>(this, from->GetTrkNo(), from->GetCh(), from->GetPort());
        CQuarnExpTrk* raw = trk.get();
        // The track joins the list while still empty, so that it already has its list position
        // when its contents are copied in. The raw pointer is taken before the move because the
        // move empties the owner.
        AddTail(std::move(trk));
        *raw = *from;
    }
}

// --- Event-position array ---

int CQuarnExp::GetEvntPosArray(CQuarnPosArray** ppArray) { return Ops::Out(&m_aEvntPos, ppArray); }

void CQuarnExp::ClearEvntPosArray()
{
    // Emptying comes before resizing because resize alone would keep the first two entries. The
    // two fresh slots also give the even size that SetEvntPos then grows in steps of two.
    m_aEvntPos.clear();
    m_aEvntPos.resize(2);
    m_ulEvntNum = 0;
}

int CQuarnExp::SetEvntPos(CQuarnExpEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    const DWORD no = pEvnt->GetEvntNo();
    if (no >= kMaxEvntNo)
        return 1;
    POSITION trk = nullptr, blk = nullptr, evnt = nullptr;
    pEvnt->GetPos(&trk, &blk, &evnt);
    if (m_aEvntPos.size() < size_t{no} + 1) {
        // Rounds the missing slots up to an even number. With 2 slots and number 4, the shortfall
        // is 3 and the new size 2 + 2 * 2 = 6; number 5 has a shortfall of 4 and also gives 6.
        const size_t shortfall = size_t{no} + 1 - m_aEvntPos.size();
        const size_t size = m_aEvntPos.size() + 2 * ((shortfall + 1) / 2);
        // Numbers mostly come one after the other, two slots at a time:
        // added in place while there is room, without the call resizing
        // makes.
        if (size <= m_aEvntPos.capacity())
            while (m_aEvntPos.size() < size)
                m_aEvntPos.emplace_back();
        else
            m_aEvntPos.resize(size);
    }
    std::unique_ptr<CQuarnPos>& slot = m_aEvntPos[no];
    // An entry whose expression left the tree is free again.
    if (slot && GetEvntInEvntPosArray(no)) {
        pEvnt->DispErrMsg("式ﾃﾞｰﾀの登録中にｴﾗｰが発生しました。", "同じｲﾍﾞﾝﾄ番号の式が既に登録されています。",
                          "CQuarnExp::SetEvntPos", CExString("ｲﾍﾞﾝﾄ番号 = ") + std::to_string(no));
        return 1;
    }
    // Only positions are stored, not the expression itself, so they must already be set when this
    // is called, and a later change of place needs ResetEvntPos.
    slot = std::make_unique<CQuarnPos>(trk, blk, evnt);
    return 0;
}

int CQuarnExp::ResetEvntPos(CQuarnExpEvnt* pEvnt)
{
    CQuarnPos* entry = nullptr;
    // The entry is found by number alone. An unregistered expression that shares its number with a
    // registered one would pull the entry over to itself, so callers check the registration first,
    // as CQuarnExpBlk::SortExp does.
    if (GetEvntPos(pEvnt, &entry))
        return 1;
    POSITION trk = nullptr, blk = nullptr, evnt = nullptr;
    pEvnt->GetPos(&trk, &blk, &evnt);
    entry->Set(trk, blk, evnt);
    return 0;
}

int CQuarnExp::GetEvntPos(const CQuarnExpEvnt* pEvnt, CQuarnPos** ppPos) const
{
    if (!pEvnt || pEvnt->GetEvntNo() >= m_aEvntPos.size())
        return 1;
    // The entry may be stale or belong to another expression of the same number;
    // GetEvntInEvntPosArray is the lookup that tells.
    CQuarnPos* entry = m_aEvntPos[pEvnt->GetEvntNo()].get();
    if (!entry)
        return 1;
    if (ppPos)
        *ppPos = entry;
    return 0;
}

int CQuarnExp::DeleteEvntPos(const CQuarnExpEvnt* pEvnt)
{
    if (GetEvntPos(pEvnt, nullptr))
        return 1;
    // Only the slot is emptied; the array keeps its length, so the other numbers keep their index
    // and this one can be registered again.
    m_aEvntPos[pEvnt->GetEvntNo()].reset();
    return 0;
}

// Every position is checked against its list before it is followed: an
// entry outlives the expression it was made for when that leaves the tree.
CQuarnExpEvnt* CQuarnExp::GetEvntInEvntPosArray(DWORD no) const
{
    const CQuarnPos* entry = no < m_aEvntPos.size() ? m_aEvntPos[no].get() : nullptr;
    if (!entry || !m_lstTrk.IsLivePosition(entry->GetTrk()))
        return nullptr;
    const CQuarnExpTrk* trk = m_lstTrk.GetAt(entry->GetTrk());
    if (!trk->GetBlkList()->IsLivePosition(entry->GetBlk()))
        return nullptr;
    const CQuarnExpBlk* blk = trk->GetBlkList()->GetAt(entry->GetBlk());
    if (!blk->GetEvntList()->IsLivePosition(entry->GetEvnt()))
        return nullptr;
    CQuarnExpEvnt* e = blk->GetEvntList()->GetAt(entry->GetEvnt());
    // Live positions do not prove that the same expression is still there, so its number must
    // match the one asked for as well.
    return e->GetEvntNo() == no ? e : nullptr;
}

int CQuarnExp::GetEvntInEvntPosArray(DWORD no, CQuarnExpEvnt** ppEvnt) const
{
    return Ops::Out(GetEvntInEvntPosArray(no), ppEvnt);
}

// --- Over every track ---

int CQuarnExp::EachTrk(int (CQuarnExpTrk::*pass)())
{
    // A failing track does not stop the others, and the last failing code wins: tracks answering
    // 0, 3, 0 and 5 give 5. GetStrList differs, as it stops at the first failure.
    int result = 0;
    for (CQuarnExpTrk* trk : m_lstTrk)
        if (const int r = (trk->*pass)())
            result = r;
    return result;
}

int CQuarnExp::ConvToWrk() { return EachTrk(&CQuarnExpTrk::ConvToWrk); }
int CQuarnExp::ConvToWrkCombine() { return EachTrk(&CQuarnExpTrk::ConvToWrkCombine); }
int CQuarnExp::ConvToWrk2() { return EachTrk(&CQuarnExpTrk::ConvToWrk2); }
int CQuarnExp::ConvToWrk3() { return EachTrk(&CQuarnExpTrk::ConvToWrk3); }

int CQuarnExp::PasnExp(IQuarnPasn* pPasn)
{
    // What the tracks answer is dropped here, as in CopyExp and SortExp, so 0 says only that the
    // walk is done.
    for (CQuarnExpTrk* trk : m_lstTrk)
        trk->PasnExp(pPasn);
    return 0;
}

int CQuarnExp::CopyExp(CQuarnExpBlk* pTarget)
{
    for (CQuarnExpTrk* trk : m_lstTrk)
        trk->CopyExp(pTarget);
    return 0;
}

int CQuarnExp::SortExp(const CExStringList& classNames)
{
    for (CQuarnExpTrk* trk : m_lstTrk)
        trk->SortExp(classNames);
    return 0;
}

void CQuarnExp::DebugPasn() const
{
    for (const CQuarnExpTrk* trk : m_lstTrk)
        for (const CQuarnExpBlk* blk : *trk->GetBlkList())
            for (const CQuarnExpEvnt* e : *blk->GetEvntList())
                if (const CQuarnPasnData* rec = e->GetPasnData())
                    (void)rec->Get(0);
}

// --- What the rule side sees ---

CQuarnExpTrk* CQuarnExp::TrkOrNew(DWORD trkNo)
{
    if (CQuarnExpTrk* trk = Get(trkNo))
        return trk;
    auto trk = std::make_unique<CQuarnExpTrk>(this, trkNo);
    CQuarnExpTrk* raw = trk.get();
    AddTail(std::move(trk));
    return raw;
}

int CQuarnExp::AddInitText(UINT trkNo, UINT blkNo, const CExString& text)
{
    CQuarnExpTrk* trk = TrkOrNew(trkNo);
    // The cast selects the search by block number; a plain int would be taken as a list index.
    CQuarnExpBlk* blk = trk->Get(static_cast<DWORD>(blkNo));
    if (!blk) {
        auto made = std::make_unique<CQuarnExpBlk>(trk, blkNo);
        blk = made.get();
        trk->AddTail(std::move(made));
    }
    blk->GetEvntStrList()->push_back(text);
    return 0;
}

namespace {

// The work track has two values that mean no channel and the expression track has one, so both are
// mapped to it. A missing work track counts as having no channel.
LONG ChOf(const CQuarnWrkTrk* trk)
{
    if (!trk || trk->GetCh() == CQuarnWrkTrk::kNoCh || trk->GetCh() == CQuarnWrkTrk::kNoChAlt)
        return CQuarnExpTrk::kNoCh;
    return static_cast<LONG>(trk->GetCh());
}

LONG PortOf(const CQuarnWrkTrk* trk)
{
    if (!trk || trk->GetPort() == CQuarnWrkTrk::kNoPort)
        return CQuarnExpTrk::kNoPort;
    return static_cast<LONG>(trk->GetPort());
}

} // namespace

// Track 0 is the master part's, track 1 the converted part's, whatever
// their work tracks are numbered: the texts address them by list position.
int CQuarnExp::MakeSkeleton(CQuarnWrkTrk* masterTrk, CQuarnWrkBlk* masterBlk, CQuarnWrkTrk* partTrk,
                            CQuarnWrkBlk* partBlk)
{
    // AddBlk appends to the last track, so each block must follow directly after its own track.
    // Both pairs are appended to what is there, which makes them list positions 0 and 1 only when
    // the tree starts empty.
    if (AddTrk(0, CQuarnExpTrk::kNoCh, CQuarnExpTrk::kNoPort, masterTrk) || AddBlk(0, masterBlk))
        return 1;
    if (AddTrk(1, ChOf(partTrk), PortOf(partTrk), partTrk) || AddBlk(0, partBlk))
        return 1;
    return 0;
}

int CQuarnExp::LoadExpEvnt(const CExString& text, int no, int master, CQuarnPrmExp* rec)
{
    const CQuarnExpTrk* trk = Get(master ? 0 : 1);
    CQuarnExpBlk* blk = trk ? trk->Get(0) : nullptr;
    if (!blk || !m_pReader || no < 0)
        return 1;
    // The reader can answer 0 without having made an expression, so success is judged by whether
    // the block has grown.
    const int before = blk->GetCount();
    if (m_pReader->LoadExpEvnt(text, static_cast<DWORD>(no), blk, false))
        return 1;
    if (blk->GetCount() <= before)
        return 1;
    // The record is a by-product: an expression without record form is
    // still made, it only leaves no record behind.
    if (rec) {
        // The tail is taken to be the expression just read, which holds as long as the reader
        // appends to the block.
        auto dat = std::make_unique<CQuarnDatExpEvnt>();
        if (dat->SetExpEvnt(blk->GetEvntList()->GetTail()) == 0)
            rec->AddDatExpEvnt(std::move(dat));
    }
    return 0;
}

// The new tree shares the reader, which it does not own, so the reader must outlive both trees.
std::unique_ptr<IQuarnTimeExp> CQuarnExp::NewEmpty() const { return std::make_unique<CQuarnExp>(m_pReader); }

// Shapes are appended in list order and the vector is not emptied first, so a caller that reuses
// one must clear it.
void CQuarnExp::GetShape(std::vector<TrkShape>& out) const
{
    for (const CQuarnExpTrk* trk : m_lstTrk) {
        TrkShape shape;
        shape.trkNo = trk->GetTrkNo();
        shape.ch = trk->GetCh();
        shape.port = trk->GetPort();
        for (const CQuarnExpBlk* blk : *trk->GetBlkList())
            shape.blkNos.push_back(blk->GetBlkNo());
        out.push_back(std::move(shape));
    }
}

int CQuarnExp::AddTrk(UINT trkNo, LONG ch, LONG port, CQuarnWrkTrk* wrkTrk)
{
    auto trk = std::make_unique<CQuarnExpTrk>(this, trkNo, ch, port);
    // No check is made for a track number already in use; a search by number then finds the
    // earlier track, while list positions still tell the two apart.
    trk->SetWrkTrk(wrkTrk);
    AddTail(std::move(trk));
    return 0;
}

int CQuarnExp::AddBlk(UINT blkNo, CQuarnWrkBlk* wrkBlk)
{
    // Works on the track added last, so an AddTrk must come before it; in a tree without tracks it
    // answers 1.
    CQuarnExpTrk* trk = m_lstTrk.GetTail();
    if (!trk)
        return 1;
    auto blk = std::make_unique<CQuarnExpBlk>(trk, blkNo);
    blk->SetWrkBlk(wrkBlk);
    trk->AddTail(std::move(blk));
    return 0;
}
