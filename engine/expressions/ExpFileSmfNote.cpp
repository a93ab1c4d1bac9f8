/*
 * Replaces matched notes by ornaments played after a pattern file, in two passes joined by the
 * list m_replaced. In the first, WithPattern empties the list and loads the pattern, and a walk
 * then makes one figure for the chord, for each pair of neighbours or for each note. A matched
 * note goes on the list only once its figure stands. ConvToWrk2 has to follow on the same object,
 * as it deletes what is listed and empties the list. Until then the matched notes stay in the
 * block, so the walks can go on reading them.
 */
#include "engine/expressions/ExpFileSmfNote.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <cstdint>

namespace {

using U = CQuarnWrkUtil;

} // namespace

// --- Base ---

CQuarnExpFileSmfNote& CQuarnExpFileSmfNote::operator=(const CQuarnExpFileSmfNote& other)
{
    if (this == &other)
        return *this;
    // The target's own m_replaced is left as it was, neither copied nor emptied.
    CQuarnExpFile::operator=(other);
    m_ulTime = other.m_ulTime;
    m_cTemp = other.m_cTemp;
    m_cUpShift = other.m_cUpShift;
    m_cDownShift = other.m_cDownShift;
    return *this;
}

// The outputs are written only on success. A pattern from 480 to 1440 gives first 480 and length
// 960; a difference of 0x80000000 would come out negative.
int CQuarnExpFileSmfNote::PatternRange(const CQuarnWrkEvntOwnList* pPtn, LONGLONG* pFirst, LONGLONG* pLength)
{
    LONGLONG first = 0, last = 0;
    if (U::GetNoteTimeRange(pPtn, &first, &last))
        return 1;
    *pFirst = first;
    *pLength = static_cast<int32_t>(static_cast<uint32_t>(last) - static_cast<uint32_t>(first));
    return 0;
}

void CQuarnExpFileSmfNote::MarkReplaced(CQuarnWrkEvnt* pEvnt)
{
    // This filter is what keeps other kinds of event out of the second pass, which deletes
    // whatever the list holds.
    if (pEvnt && pEvnt->IsNoteOn())
        m_replaced.AddTail(pEvnt);
}

void CQuarnExpFileSmfNote::MarkReplaced(const CQuarnWrkEvntList& list)
{
    for (CQuarnWrkEvnt* e : list)
        MarkReplaced(e);
}

int CQuarnExpFileSmfNote::ConvToWrk2()
{
    if (!GetOwner())
        return 1;
    // An empty list after a reported error answers 0, so that the same failure is not raised
    // twice; without an error it means nothing was replaced, and that is 1.
    if (m_replaced.IsEmpty())
        return GetError() ? 0 : 1;
    int r = 0;
    // A note the list holds twice is deleted once: its second entry is null by then.
    for (CQuarnWrkEvnt* e : m_replaced)
        if (e && (r = U::DelEvnt(e)))
            break;
    // Cleared after a failure too: the notes not reached stay in the song, and another call does
    // not try them again.
    ClearReplaced();
    return r;
}

// --- Arpeggio ---

int CQuarnExpFileSmfNoteArpg::ConvToWrk() { return Reported(CreWrkSmfNoteArpg(), "ConvToWrk -> CreWrkSmfNoteArpg"); }

int CQuarnExpFileSmfNoteArpg::CreWrkSmfNoteArpg()
{
    return WithPattern([this](const CQuarnWrkEvntOwnList* ptn) {
        // The matched list may hold null entries, so the chord is built from the others before it
        // is handed on.
        CQuarnWrkEvntList chord;
        for (CQuarnWrkEvnt* e : *GetWrkEvntList())
            if (e)
                chord.AddTail(e);
        CQuarnWrkEvnt* first = nullptr;
        U::GetEvnt(&chord, 0, &first);
        // An empty chord leaves first null; that runs through blk and wrk and ends in the single
        // test below.
        CQuarnWrkBlk* blk = first ? first->GetOwner() : nullptr;
        CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
        if (!wrk)
            return 1;
        const int r = MakeFigure(wrk, blk, [&] { return InsertNoteArpg(wrk, blk, &chord, ptn, first->GetTime()); });
        // The chord is one figure, so its notes are marked together or not at all.
        if (r == 0)
            MarkReplaced(chord);
        return r;
    });
}

int CQuarnExpFileSmfNoteArpg::InsertNoteArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pChord,
                                             const CQuarnWrkEvntOwnList* pPtn, LONGLONG time)
{
    LONGLONG first = 0, length = 0;
    if (!pWrk || !pBlk || !pPtn || GetTime() == 0 || PatternRange(pPtn, &first, &length))
        return 1;
    const int r = U::InsertNoteArpg(pWrk, pBlk, pChord, pPtn, time, GetTime(), first, length);
    // Only a failed insertion gets this text; the checks above answer 1 without it.
    if (r)
        ReportStage1("ｱﾙﾍﾟｼﾞｵの作成時にｴﾗｰが発生しました。", "ConvToWrk -> InsertNoteArpg",
                     "SMFﾗｲﾌﾞﾗﾘの中に含まれるNote情報に誤りがあります。");
    return r;
}

// --- Glissando ---

int CQuarnExpFileSmfNoteGlis1::ConvToWrk() { return Reported(CreWrkSmfNoteGlis1(), "ConvToWrk -> CreWrkSmfNoteGlis1"); }

int CQuarnExpFileSmfNoteGlis1::CreWrkSmfNoteGlis1()
{
    return WithPattern([this](const CQuarnWrkEvntOwnList* ptn) {
        bool tried = false;
        int result = 0;
        CQuarnWrkEvnt* from = nullptr;
        for (CQuarnWrkEvnt* to : *GetWrkEvntList()) {
            CQuarnWrkBlk* blk = from ? from->GetOwner() : nullptr;
            CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
            // Both neighbours must be note-ons. For note, controller, note there is no figure,
            // because the controller takes its turn as from and breaks the pair.
            if (wrk && to && from->IsNoteOn() && to->IsNoteOn()) {
                tried = true;
                const int r = MakeFigure(wrk, blk, [&] {
                    // Velocity and start time come from the first note of the pair; the second
                    // gives only the key to arrive at.
                    return InsertNoteGlis1(wrk, blk, ptn, from->GetPost1(), to->GetPost1(), from->GetPost2(),
                                           from->GetTime());
                });
                if (r == 0)
                    MarkReplaced(from);
                // Keeps the first failure while the later pairs are still tried: codes 0, 2, 0, 3
                // end as 2.
                result = result ? result : r;
            }
            // Moves on even after a failed figure, so notes A, B, C give A to B and B to C
            // independently.
            from = to;
        }
        // A single matched note forms no pair and answers 1.
        return tried ? result : 1;
    });
}

int CQuarnExpFileSmfNoteGlis1::InsertNoteGlis1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                               BYTE startKey, BYTE endKey, BYTE velo, LONGLONG time)
{
    LONGLONG first = 0, length = 0;
    if (!pWrk || !pBlk || !pPtn || GetTime() == 0 || PatternRange(pPtn, &first, &length))
        return 1;
    const int r = U::InsertNoteGlis(pWrk, pBlk, pPtn, startKey, endKey, velo, time, GetTime(), first, length);
    if (r)
        ReportStage1("ｸﾞﾘｯｻﾝドの作成時にｴﾗｰが発生しました。", "ConvToWrk -> InsertNoteGlis1",
                     "SMFﾗｲﾌﾞﾗﾘの中に含まれるNote情報に誤りがあります。");
    return r;
}

// --- Mordent ---

int CQuarnExpFileSmfNoteMord2::ConvToWrk() { return Reported(CreWrkSmfNoteMord2(), "ConvToWrk -> CreWrkSmfNoteMord2"); }

int CQuarnExpFileSmfNoteMord2::CreWrkSmfNoteMord2()
{
    return WithPattern([this](const CQuarnWrkEvntOwnList* ptn) {
        // EachNote takes back a failed figure and marks the note of a good one, so the callback
        // only has to return its code.
        return EachNote([&](CQuarnWrkEvnt* note, CQuarnWrkBlk* blk, CQuarnWrk* wrk) {
            return InsertNoteMord2(wrk, blk, ptn, note->GetPost1(), note->GetPost2(), note->GetTime());
        });
    });
}

int CQuarnExpFileSmfNoteMord2::InsertNoteMord2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                               BYTE key, BYTE velo, LONGLONG time)
{
    LONGLONG first = 0, length = 0;
    if (!pWrk || !pBlk || !pPtn || GetTime() == 0 || PatternRange(pPtn, &first, &length))
        return 1;
    // Temp, UpShift and DownShift are all signed char; the compiler would accept them in any
    // order.
    const int r = U::InsertNoteMord(pWrk, pBlk, pPtn, key, velo, GetTemp(), GetUpShift(), GetDownShift(), time,
                                    GetTime(), first, length);
    if (r)
        ReportStage1("ﾓﾙﾃﾞﾝﾄの作成時にｴﾗｰが発生しました。", "ConvToWrk -> InsertNoteMord2",
                     "SMFﾗｲﾌﾞﾗﾘの中に含まれるNote情報に誤りがあります。");
    return r;
}
