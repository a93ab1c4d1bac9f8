/*
 * Makes trills and turns in place of matched notes, using the walk, the take-back and the list of
 * replaced notes from the base class. The three-section trill loads a front, a body and a back
 * pattern and lays the body last, because it needs the neighbouring notes that the other two hand
 * out. The fitted turn lays one pattern over Time. The two older classes make no notes and only
 * report that they are not supported.
 */
#include "engine/expressions/ExpFileSmfNoteTrill.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <cstdint>

namespace {

using U = CQuarnWrkUtil;

} // namespace

// --- File names of the three sections ---

int CQuarnExpFileSmfNoteTrillFiles::GetFrontFileName(CExString* pName) const
{
    // A null pName is allowed and just skips the copy. The 1 returned here does not mean failure,
    // as it does in the passes below.
    if (pName)
        *pName = m_strFrontFileName;
    return 1;
}

int CQuarnExpFileSmfNoteTrillFiles::GetBackFileName(CExString* pName) const
{
    if (pName)
        *pName = m_strBackFileName;
    return 1;
}

CExString CQuarnExpFileSmfNoteTrillFiles::GetFrontPathName() const
{
    return CQuarnUtil::GetLibFullPath(m_strFrontFileName);
}

CExString CQuarnExpFileSmfNoteTrillFiles::GetBackPathName() const
{
    return CQuarnUtil::GetLibFullPath(m_strBackFileName);
}

// --- Kept for the rule texts only ---

int CQuarnExpFileSmfNoteTril2::ConvToWrk()
{
    ReportStage1("未対応のため、ﾄﾘﾙ表現を追加することができません。", "ConvToWrk");
    return 1;
}

int CQuarnExpFileSmfNoteTurn::ConvToWrk()
{
    ReportStage1("未対応のため、ﾀｰﾝ表現を追加することができません。", "ConvToWrk");
    return 1;
}

// --- Trill in three sections ---

int CQuarnExpFileSmfNoteTril3::ConvToWrk() { return Reported(CreWrkSmfNoteTril3(), "ConvToWrk -> CreWrkSmfNoteTril3"); }

int CQuarnExpFileSmfNoteTril3::CreWrkSmfNoteTril3()
{
    // This pass does not go through WithPattern, so it empties the list itself; otherwise
    // ConvToWrk2 could meet notes from an earlier run.
    ClearReplaced();
    if (!GetOwner() || !HasEvnts())
        return 1;
    // Each section has its own reader, since all three patterns are in use together during the
    // walk.
    CQuarnFileIO frontIO, bodyIO, backIO;
    const CQuarnWrkEvntOwnList *front = nullptr, *body = nullptr, *back = nullptr;
    // All three files must load, even for a section whose time is 0.
    if (LoadLibFile(GetFrontFileName(), &frontIO, &front) || LoadLibFile(&bodyIO, &body) ||
        LoadLibFile(GetBackFileName(), &backIO, &back))
        return 1;
    const LONGLONG time = GetTime(), frontTime = GetFrontTime(), backTime = GetBackTime();
    // The body gets what the other two leave: Time 960, front 120 and back 240 give 600. The times
    // are widened to signed first, so Time 100, front 80 and back 40 give -20 and not a huge
    // length.
    const LONGLONG bodyTime = static_cast<int32_t>(static_cast<uint32_t>(time - frontTime - backTime));
    return EachNote([&](CQuarnWrkEvnt* note, CQuarnWrkBlk* blk, CQuarnWrk* wrk) {
        // With no room for a body each note fails before anything is inserted, so none is marked
        // for deletion.
        if (bodyTime <= 0)
            return 1;
        const BYTE key = note->GetPost1(), velo = note->GetPost2();
        const LONGLONG t = note->GetTime();
        CQuarnWrkEvnt *last = nullptr, *first = nullptr;
        // With the note at 1920 and the times above, the front starts at 1920, the back at 2640,
        // and the body fills 2040 to 2640. The flag and the address of a pointer select the
        // overload for the outer sections.
        int r = InsertNoteTril3(wrk, blk, front, key, velo, t, frontTime, 0, &last);
        r = r ? r : InsertNoteTril3(wrk, blk, back, key, velo, t + time - backTime, backTime, 1, &first);
        if (r) {
            // A front already made when the back fails is taken back by EachNote, as both belong
            // to one figure.
            ReportStage1("ﾄﾘﾙ前打音またはﾄﾘﾙ後打音の作成時にｴﾗｰが発生しました。", "ConvToWrk -> InsertNoteTril3");
            return r;
        }
        // last or first is still null here when its section has length 0, so the body may have no
        // neighbour on that side.
        if ((r = InsertNoteTril3(wrk, blk, body, key, velo, t + frontTime, bodyTime, last, first)))
            ReportStage1("ﾄﾘﾙ本体の作成時にｴﾗｰが発生しました。", "ConvToWrk -> InsertNoteTril3");
        return r;
    });
}

int CQuarnExpFileSmfNoteTril3::InsertNoteTril3(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                               BYTE key, BYTE velo, LONGLONG start, LONGLONG length, int bFirst,
                                               CQuarnWrkEvnt** ppNote)
{
    if (!pWrk || !pBlk || !pPtn || length < 0)
        return 1;
    // A section of length 0 is a success that makes nothing and leaves *ppNote untouched.
    if (length == 0)
        return 0;
    LONGLONG first = 0, span = 0;
    if (PatternRange(pPtn, &first, &span))
        return 1;
    return U::InsNoteTrill(pWrk, pBlk, pPtn, key, velo, GetTemp(), GetUpShift(), GetDownShift(), start, length,
                           first, span, bFirst ? 1 : 0, ppNote);
}

int CQuarnExpFileSmfNoteTril3::InsertNoteTril3(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                               BYTE key, BYTE velo, LONGLONG start, LONGLONG length,
                                               const CQuarnWrkEvnt* pFront, const CQuarnWrkEvnt* pBack)
{
    LONGLONG first = 0, span = 0;
    // Unlike the outer sections, the body must have a length above 0. Only the pattern's first
    // time is passed on from PatternRange.
    if (!pWrk || !pBlk || !pPtn || length <= 0 || PatternRange(pPtn, &first, &span))
        return 1;
    // The call needs somewhere to put its note, but nothing follows the body, so it is dropped
    // here.
    CQuarnWrkEvnt* last = nullptr;
    return U::InsertNoteTrill(pWrk, pBlk, pPtn, key, velo, GetTemp(), GetUpShift(), GetDownShift(), start, length,
                              first, 0, 1, pFront, pBack, &last);
}

// --- Turn fitted into Time ---

int CQuarnExpFileSmfNoteTurn2::ConvToWrk() { return Reported(CreWrkSmfNoteTurn2(), "ConvToWrk -> CreWrkSmfNoteTurn2"); }

int CQuarnExpFileSmfNoteTurn2::CreWrkSmfNoteTurn2()
{
    return WithPattern([this](const CQuarnWrkEvntOwnList* ptn) {
        return EachNote([&](CQuarnWrkEvnt* note, CQuarnWrkBlk* blk, CQuarnWrk* wrk) {
            return InsertNoteTurn2(wrk, blk, ptn, note->GetPost1(), note->GetPost2(), note->GetTime());
        });
    });
}

int CQuarnExpFileSmfNoteTurn2::InsertNoteTurn2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                               BYTE key, BYTE velo, LONGLONG time)
{
    LONGLONG first = 0, span = 0;
    // A turn with Time 0 has no ticks to fill and is refused without the message below.
    if (!pWrk || !pBlk || !pPtn || GetTime() == 0 || PatternRange(pPtn, &first, &span))
        return 1;
    CQuarnWrkEvnt* last = nullptr;
    // The same operation as for a trill's outer sections, here given all of Time: a note at 1920
    // with Time 480 gets its turn between 1920 and 2400.
    const int r = U::InsNoteTrill(pWrk, pBlk, pPtn, key, velo, GetTemp(), GetUpShift(), GetDownShift(), time,
                                  GetTime(), first, span, 0, &last);
    if (r)
        ReportStage1("ﾀｰﾝの作成時にｴﾗｰが発生しました。", "ConvToWrk -> InsertNoteTurn2");
    return r;
}
