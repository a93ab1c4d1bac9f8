/*
 * Builds tremolo notes in the work from a pattern list and the parameters kept by the expression.
 * Both forms run inside WithPattern, whose callback receives the pattern; the first form then goes
 * note by note through EachNote, while the second makes a single figure from two lists of notes.
 * The notes themselves are made by the work toolbox, and a toolbox failure is reported before its
 * code goes back up to Reported. The second form owns an event list beside the one of its base, so
 * copying, assigning and relinking must handle both.
 */
#include "engine/expressions/ExpFileSmfNoteTrml.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

using U = CQuarnWrkUtil;

constexpr const char* kTrmlMsg = "ﾄﾚﾓﾛの作成時にｴﾗｰが発生しました。";

// The entries whose events still exist.
CQuarnWrkEvntList Present(const CQuarnExpWrkEvntList& list)
{
    // Null entries are dropped and the order is kept, so later steps can use the list without
    // testing its entries; a list of nulls only comes out empty.
    CQuarnWrkEvntList out;
    for (CQuarnWrkEvnt* e : list)
        if (e)
            out.AddTail(e);
    return out;
}

} // namespace

// --- Repeated notes of one key ---

int CQuarnExpFileSmfNoteTrml1::ConvToWrk() { return Reported(CreWrkSmfNoteTrml1(), "ConvToWrk -> CreWrkSmfNoteTrml1"); }

int CQuarnExpFileSmfNoteTrml1::CreWrkSmfNoteTrml1()
{
    return WithPattern([this](const CQuarnWrkEvntOwnList* ptn) {
        return EachNote([&](CQuarnWrkEvnt* note, CQuarnWrkBlk* blk, CQuarnWrk* wrk) {
            // Post1 and Post2 of the note-on are its key and velocity, and its own time is where
            // the repeats begin.
            return InsertNoteTrml1(wrk, blk, ptn, note->GetPost1(), note->GetPost2(), note->GetTime());
        });
    });
}

int CQuarnExpFileSmfNoteTrml1::InsertNoteTrml1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                               BYTE key, BYTE velo, LONGLONG time)
{
    // A Time of 0 leaves no length to fill, so it fails here, before the toolbox is called and
    // without the stage report.
    if (!pWrk || !pBlk || !pPtn || GetTime() == 0)
        return 1;
    const int r =
        U::InsertNoteTrml(pWrk, pBlk, pPtn, key, velo, m_byNum, m_byRandTime, m_byRandVelo, time, GetTime());
    if (r)
        ReportStage1(kTrmlMsg, "ConvToWrk -> InsertNoteTrml1");
    return r;
}

// --- Two groups in turn ---

CQuarnExpFileSmfNoteTrml2::CQuarnExpFileSmfNoteTrml2(CQuarnExpBlk* pOwner, DWORD evntNo,
                                                     CQuarnExpEvntsIn pSrc, const CQuarnWrkEvntList* pSrc2,
                                                     const char* fileName, DWORD time, BYTE num, BYTE randTime,
                                                     BYTE randVelo, signed char lowVelo, signed char midVelo)
    : CQuarnExpFileSmfNote(pOwner, evntNo, pSrc, fileName, time), m_byNum(num), m_byRandTime(randTime),
      m_byRandVelo(randVelo), m_cLowVelo(lowVelo), m_cMidVelo(midVelo)
{
    m_evntList2.Copy(pSrc2);
}

CQuarnExpFileSmfNoteTrml2& CQuarnExpFileSmfNoteTrml2::operator=(const CQuarnExpFileSmfNoteTrml2& other)
{
    // Without this test, self-assignment would clear the very list it is about to copy.
    if (this == &other)
        return *this;
    CQuarnExpFileSmfNote::operator=(other);
    m_evntList2.Clear();
    m_evntList2.Copy(&other.m_evntList2);
    m_byNum = other.m_byNum;
    m_byRandTime = other.m_byRandTime;
    m_byRandVelo = other.m_byRandVelo;
    m_cLowVelo = other.m_cLowVelo;
    m_cMidVelo = other.m_cMidVelo;
    return *this;
}

int CQuarnExpFileSmfNoteTrml2::GetWrkEvntList2(CQuarnExpWrkEvntList** ppList) const
{
    // The caller gets the member itself, not a copy, so changes made through the pointer change
    // this expression.
    if (ppList)
        *ppList = const_cast<CQuarnExpWrkEvntList*>(&m_evntList2);
    return 1;
}

void CQuarnExpFileSmfNoteTrml2::SetWrkEvntList2(CQuarnExpWrkEvntList* pList)
{
    // Passing the own list back must change nothing; going on would empty it before the copy.
    if (pList == &m_evntList2)
        return;
    m_evntList2.Clear();
    if (pList) {
        m_evntList2.Copy(pList);
        // The given list ends up empty, as its entries now stand here. A null list just leaves the
        // own one empty.
        pList->Clear();
    }
}

int CQuarnExpFileSmfNoteTrml2::ReLinkWrkEvntList2(CQuarnWrk* pWrk) { return m_evntList2.ReLink(pWrk); }

int CQuarnExpFileSmfNoteTrml2::ConvToWrk() { return Reported(CreWrkSmfNoteTrml2(), "ConvToWrk -> CreWrkSmfNoteTrml2"); }

int CQuarnExpFileSmfNoteTrml2::CreWrkSmfNoteTrml2()
{
    return WithPattern([this](const CQuarnWrkEvntOwnList* ptn) {
        CQuarnWrkEvnt* first = GetFirstEvnt();
        // The first matched event supplies block, work and start time for the whole figure; if it
        // is missing or not a note-on, the null runs through to the test below and the step fails.
        CQuarnWrkBlk* blk = first && first->IsNoteOn() ? first->GetOwner() : nullptr;
        CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
        if (!wrk)
            return 1;
        const CQuarnWrkEvntList lower = Present(*GetWrkEvntList()), upper = Present(m_evntList2);
        const int r =
            MakeFigure(wrk, blk, [&] { return InsertNoteTrml2(wrk, blk, &lower, &upper, ptn, first->GetTime()); });
        // The source notes are marked only once the figure exists, so a failure does not mark them
        // as replaced.
        if (r == 0) {
            MarkReplaced(lower);
            MarkReplaced(upper);
        }
        return r;
    });
}

int CQuarnExpFileSmfNoteTrml2::InsertNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pLower,
                                               const CQuarnWrkEvntList* pUpper, const CQuarnWrkEvntOwnList* pPtn,
                                               LONGLONG time)
{
    if (!pWrk || !pBlk || !pPtn || GetTime() == 0)
        return 1;
    const int r = U::InsertNoteTrml2(pWrk, pBlk, pLower, pUpper, pPtn, m_byNum, m_byRandTime, m_byRandVelo,
                                     m_cLowVelo, m_cMidVelo, time, GetTime());
    if (r)
        ReportStage1(kTrmlMsg, "ConvToWrk -> InsertNoteTrml2");
    return r;
}
