/*
 * Writes notes into layer blocks, which sound beside the block a matched note stands in. A layer
 * is looked up first and made only when absent; CreVoice then gives it a program event if the
 * voice in force there differs, and the notes follow. The bow forms cut each note into pieces of a
 * fixed length, while the note forms write one note of set key, velocity and length per matched
 * note. Results start at 1, so a walk that writes nothing answers 1, and the first failure ends
 * it.
 */
#include "engine/expressions/ExpLayer.h"

#include "engine/expressions/QuarnExpTick.h"
#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnData.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <memory>

namespace {

constexpr BYTE kLayerProgramStatus = 48;

// Goes from the expression's own pass data to the owner of that data, then asks the owner for the
// record of pBlk, which need not be the expression's own block. A missing link or a failing Get
// gives null.
CQuarnPasnData* RecordOf(const CQuarnExpEvnt& exp, const CQuarnWrkBlk* pBlk)
{
    const CQuarnPasnData* own = exp.GetPasnData();
    IQuarnPasn* pasn = own ? own->GetOwner() : nullptr;
    CQuarnPasnData* rec = nullptr;
    if (!pasn || !pBlk || pasn->Get(pBlk, &rec) != 0)
        return nullptr;
    return rec;
}

// A detached event (registered in the work, held by no block) becomes a
// note of the block: the block takes it over from its entry.
int PlaceDetached(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE key, BYTE velo,
                  LONGLONG gate)
{
    // Both tests must pass before holder takes ownership below: the entry found under the event's
    // number has to be this very event, not another one.
    if (!pWrk->IsEvntPos(pEvnt) || pWrk->GetEvntInEvntPosArray(pEvnt->GetEvntNo(), 0) != pEvnt)
        return 1;
    // Nothing to place counts as success. Returning before holder exists leaves the event with its
    // present owner.
    if (time == QuarnExpTick::kNoTime || gate <= 0)
        return 0;
    std::unique_ptr<CQuarnWrkEvnt> holder(pEvnt);
    holder->SetOwner(pBlk);
    holder->SetStatus(0x90);
    holder->SetPost1(key);
    holder->SetPost2(velo);
    holder->SetGateTime(gate);
    holder->SetTime(time, 1);
    pBlk->Sort(std::move(holder), 0);
    // The raw pointer is used because holder was given up to Sort.
    return pWrk->ResetEvntPos(pEvnt);
}

} // namespace

// --- Layer blocks ---

CQuarnWrkBlk* CQuarnExpLayer::GetMidWrkBlk2(const CQuarnWrkBlk* pBlk, int index) const
{
    const CQuarnPasnData* rec = RecordOf(*this, pBlk);
    return rec ? rec->Get(index) : nullptr;
}

void CQuarnExpLayer::SetMidWrkBlk2(const CQuarnWrkBlk* pBlk, int index, CQuarnWrkBlk* pLayer) const
{
    if (CQuarnPasnData* rec = RecordOf(*this, pBlk))
        rec->Set(index, pLayer);
}

// Each call makes a new track for the layer, so callers look for an existing layer first. The new
// block is recorded under index, where GetMidWrkBlk2 finds it again for the same pBlk.
CQuarnWrkBlk* CQuarnExpLayer::NewMidWrkBlk2(int index, BYTE partMode, CQuarnWrkBlk* pBlk) const
{
    CQuarnWrk* wrk = pBlk ? pBlk->GetWrk() : nullptr;
    CQuarnWrkTrk* trk = wrk ? wrk->NewTrk(partMode) : nullptr;
    CQuarnWrkBlk* layer = trk ? trk->NewBlk() : nullptr;
    if (layer)
        SetMidWrkBlk2(pBlk, index, layer);
    return layer;
}

int CQuarnExpLayer::CreVoice(CQuarnWrk* pWrk, LONGLONG time, CQuarnWrkBlk* pLayer, BYTE msb, BYTE lsb, BYTE prog)
{
    BYTE hasMsb = 0, hasLsb = 0, hasProg = 0;
    CQuarnWrkUtil::GetVoice(pLayer, time, &hasMsb, &hasLsb, &hasProg);
    // The layer already has this voice at the note's time, so a run of notes with one voice does
    // not repeat the program event.
    if (hasMsb == msb && hasLsb == lsb && hasProg == prog)
        return 0;
    std::unique_ptr<CQuarnWrkEvnt> e;
    if (const int r = CQuarnWrkUtil::CreateWrkEvnt(pWrk, pLayer, &e))
        return r;
    e->SetStatus(kLayerProgramStatus);
    e->SetPost1(msb);
    e->SetPost2(lsb);
    e->SetPost3(prog);
    // The program event goes five ticks ahead so that the voice is set before the note starts:
    // time 100 gives 95, and times below 5 give 0.
    e->SetTime(time >= 5 ? time - 5 : 0, 1);
    e->SetCreate(1);
    // Kept because the move into Sort empties e, while SetCondPos still needs the event.
    CQuarnWrkEvnt* raw = e.get();
    pLayer->Sort(std::move(e), 1);
    return pLayer->SetCondPos(raw);
}

int CQuarnExpLayer::GetLayerWrkBlk(BYTE type, BYTE layer, const CQuarnWrkEvnt* pEvnt, CQuarnWrk** ppWrk,
                                   CQuarnWrkBlk** ppBlk, CQuarnWrkBlk** ppLayer)
{
    *ppWrk = nullptr;
    *ppBlk = nullptr;
    *ppLayer = nullptr;
    CQuarnWrkBlk* blk = pEvnt ? pEvnt->GetOwner() : nullptr;
    if (GetTgNeed() <= 1 || !blk)
        return 1;
    CQuarnWrkBlk* found = nullptr;
    // Bit 0 of type chooses the kind of layer. When clear, the layer belongs to the note's block
    // alone and is stored at layer + 1: layer 0 of a block named Piano is index 1, named Piano-L1.
    // When set, the layer is a common one, found by its plain number.
    if (!(type & 1)) {
        const int index = layer + 1;
        if (!(found = GetMidWrkBlk2(blk, index)) && (found = NewMidWrkBlk2(index, 0, blk)))
            found->SetBlkName(blk->GetBlkName() + "-L" + std::to_string(index));
    } else if ((found = GetMidCommonWrkBlk(layer))) {
        // The common layer exists already, so only this block is entered for it and its name
        // stays.
        EntryMidCommonWrkBlk(layer, blk);
    } else if ((found = NewMidCommonWrkBlk(layer, 0, blk))) {
        found->SetBlkName(CExString("L") + std::to_string(layer));
    }
    if (!found)
        return 1;
    *ppWrk = blk->GetWrk();
    *ppBlk = blk;
    *ppLayer = found;
    return 0;
}

// Precondition: devSize is not 0, as it divides the gate; both ConvToWrk callers test this. The
// pieces keep the note's key, velocity and voice. A gate of 100 with devSize 30 gives notes of 30
// at offsets 0, 30 and 60, then one of 10 at offset 90.
int CQuarnExpLayer::CreBow(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkBlk* pLayer, const CQuarnWrkEvnt* pNote,
                           WORD devSize)
{
    const LONGLONG start = pNote->GetTime();
    BYTE msb = 0, lsb = 0, prog = 0;
    CQuarnWrkUtil::GetVoice(pBlk, start, &msb, &lsb, &prog);
    if (const int r = CreVoice(pWrk, start, pLayer, msb, lsb, prog))
        return r;
    const auto gate = static_cast<DWORD>(pNote->GetGateTime());
    const DWORD count = gate / devSize, rest = gate % devSize;
    for (DWORD k = 0; k < count; ++k)
        if (const int r = CQuarnWrkUtil::CreNoteTime(pWrk, pLayer, start + LONGLONG{k} * devSize, pNote->GetPost1(),
                                                     pNote->GetPost2(), devSize))
            return r;
    // A rest of 0 makes no note.
    return CQuarnWrkUtil::CreNoteTime(pWrk, pLayer, start + LONGLONG{count} * devSize, pNote->GetPost1(),
                                      pNote->GetPost2(), rest);
}

// --- Bows ---

int CQuarnExpLayerBow1::ConvToWrk()
{
    if (m_wDevSize == 0 || !GetWrkEvntList() || GetTgNeed() <= 1)
        return 1;
    CQuarnWrkBlk* blk = GetMidWrkBlk(0);
    CQuarnWrkBlk* layer = GetMidWrkBlk(1);
    if (!layer && blk)
        layer = NewMidWrkBlk(1, 0, blk);
    if (!layer)
        return 1;
    CQuarnWrk* wrk = layer->GetWrk();
    int result = 1;
    for (const CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        if (!e || !e->IsNoteOn())
            continue;
        if ((result = CreBow(wrk, blk, layer, e, m_wDevSize)) != 0)
            return result;
    }
    return result;
}

int CQuarnExpLayerBow2::ConvToWrk()
{
    if (m_wDevSize == 0 || !GetWrkEvntList())
        return 1;
    int result = 1;
    for (const CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        CQuarnWrk* wrk = nullptr;
        CQuarnWrkBlk* blk = nullptr;
        CQuarnWrkBlk* layer = nullptr;
        // The note-on test stands before GetLayerWrkBlk because that call can create a layer,
        // which an event that is no note must not cause here.
        if (!e || !e->IsNoteOn() || GetLayerWrkBlk(m_byType, m_byLayer, e, &wrk, &blk, &layer))
            continue;
        if ((result = CreBow(wrk, blk, layer, e, m_wDevSize)) != 0)
            return result;
    }
    return result;
}

// --- Notes ---

int CQuarnExpLayerNote1::Prepare(const CQuarnWrkEvnt* pNote, CQuarnWrk** ppWrk, CQuarnWrkBlk** ppLayer,
                                 LONGLONG* pTime, bool* pSkip)
{
    CQuarnWrkBlk* blk = nullptr;
    *pSkip = !pNote || GetLayerWrkBlk(m_byType, m_byLayer, pNote, ppWrk, &blk, ppLayer) || !pNote->IsNoteOn();
    // A skip answers 0 and is told through pSkip, so the caller can pass over an unsuitable event
    // and still stop at a failure of CreVoice.
    if (*pSkip)
        return 0;
    *pTime = QuarnExpTick::SumAt0(pNote->GetTime(), m_iTime);
    return CreVoice(*ppWrk, *pTime, *ppLayer, m_byBSelMsb, m_byBSelLsb, m_byProNo);
}

int CQuarnExpLayerNote1::ConvToWrk()
{
    if (!GetWrkEvntList())
        return 1;
    int result = 1;
    for (const CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        CQuarnWrk* wrk = nullptr;
        CQuarnWrkBlk* layer = nullptr;
        LONGLONG t = 0;
        bool skip = false;
        if ((result = Prepare(e, &wrk, &layer, &t, &skip)) != 0)
            return result;
        // The final answer is that of the last entry: a written note followed by a skipped event
        // gives 1, the reverse order 0.
        if (skip)
            result = 1;
        else if ((result = CQuarnWrkUtil::CreNoteTime(wrk, layer, t, m_byKey, m_byVelo, m_ulDur)) != 0)
            return result;
    }
    return result;
}

CQuarnExpLayerNote2& CQuarnExpLayerNote2::operator=(const CQuarnExpLayerNote2& other)
{
    // Assigning an object to itself would otherwise clear the list before it is copied.
    if (this != &other) {
        CQuarnExpLayerNote1::operator=(other);
        m_evntList2.Clear();
        m_evntList2.Copy(&other.m_evntList2);
    }
    return *this;
}

int CQuarnExpLayerNote2::ConvToWrk()
{
    const CQuarnExpWrkEvntList* notes = GetWrkEvntList();
    if (!notes)
        return 1;
    int result = 1;
    auto made = m_evntList2.begin();
    // The two lists are paired by position and both iterators advance even on a skip. The walk
    // ends with the shorter list: three notes and two events handle two pairs.
    for (auto it = notes->begin(); it != notes->end() && made != m_evntList2.end(); ++it, ++made) {
        const CQuarnWrkEvnt* note = *it;
        CQuarnWrkEvnt* e = *made;
        CQuarnWrk* wrk = nullptr;
        CQuarnWrkBlk* layer = nullptr;
        LONGLONG t = 0;
        bool skip = false;
        // A null second event is passed on as a null note, so Prepare skips the pair before any
        // layer or voice is made for it.
        if ((result = Prepare(e ? note : nullptr, &wrk, &layer, &t, &skip)) != 0)
            return result;
        if (skip) {
            result = 1;
            continue;
        }
        // An event already held by a block is edited; one without an owner still has to be placed
        // in the layer.
        result = e->GetOwner() ? CQuarnWrkUtil::EditNoteTime(wrk, layer, e, t, GetKey(), GetVelo(), GetDur())
                               : PlaceDetached(wrk, layer, e, t, GetKey(), GetVelo(), GetDur());
        if (result)
            return result;
    }
    return result;
}

int CQuarnExpLayerNote2::ReLinkWrkEvntList2(CQuarnWrk* pWrk)
{
    if (!pWrk)
        return 1;
    CQuarnWrkEvntList live, relinked;
    for (CQuarnWrkEvnt* e : m_evntList2)
        if (e)
            live.AddTail(e);
    CQuarnWrkUtil::ReLinkEvntList2(pWrk, &live, &relinked);
    // The old entries are cleared only now, because live was filled from them. Null entries are
    // not carried over.
    m_evntList2.Clear();
    m_evntList2.Copy(&relinked);
    return 0;
}
