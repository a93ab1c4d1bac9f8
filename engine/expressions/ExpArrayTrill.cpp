/*
 * Replaces one note with up to three back-to-back sections: front ornament, trill proper and back
 * ornament. ConvToWrk finds the work block and passes the first matched event down to MakeTrill,
 * which reads the note, fixes the section borders, rejects bad settings and only then makes notes
 * from left to right. The virtual GetNeighbours and TrillInterval are the only points where the
 * diatonic class differs. A nonzero code from any step ends the chain and reaches ConvToWrk, which
 * reports it.
 */
#include "engine/expressions/ExpArrayTrill.h"

#include "engine/expressions/QuarnExpMadeNotes.h"
#include "engine/expressions/QuarnExpNoteFigure.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cstdlib>

namespace {

using U = CQuarnWrkUtil;
using Figure = CQuarnExpNoteFigure;

// Takes a LONG so that sums are limited before narrowing: key 2 less 5 gives 0, where a BYTE would
// wrap to 253.
BYTE Clamp127(LONG v) { return static_cast<BYTE>(std::clamp<LONG>(v, 0, 127)); }

// Front ornaments 1 to 3 ('X' in 1 stands for the note the trill proper
// does not start on, resolved before the figure is played).
const Figure kFront[] = {
    {1, "M", {1}},
    {4, "UMLM", {1, 1, 1, 1}},
    {4, "LMUM", {1, 1, 1, 1}},
};

// Back ornaments 1 to 14.
const Figure kBack[] = {
    {1, "M", {1}},
    {2, "MU", {1, 1}},
    {2, "UM", {1, 1}},
    {4, "MUM", {2, 1, 1}},
    {4, "UMU", {2, 1, 1}},
    {3, "MUM", {1, 1, 1}},
    {3, "UMU", {1, 1, 1}},
    {4, "MUMU", {1, 1, 1, 1}},
    {4, "UMUM", {1, 1, 1, 1}},
    {4, "UMLM", {1, 1, 1, 1}},
    {4, "LMUM", {1, 1, 1, 1}},
    {5, "MUMUM", {1, 1, 1, 1, 1}},
    {5, "UMUMU", {1, 1, 1, 1, 1}},
    {5, "MUMLM", {1, 1, 1, 1, 1}},
};

// Taken from the tables, so a row added there widens the range MakeTrill accepts.
constexpr BYTE kFrontCount = std::size(kFront);
constexpr BYTE kBackCount = std::size(kBack);

} // namespace

int CQuarnExpArrayTrill::CreWrkEvntInfo(const CQuarnWrkEvnt* pEvnt, BYTE* pKey, LONGLONG* pTime, LONGLONG* pGate,
                                        BYTE* pVelo)
{
    // The outputs are written only for a status of exactly 0x90; otherwise they keep the caller's
    // values.
    if (!pEvnt || pEvnt->GetStatus() != 0x90)
        return 1;
    *pKey = pEvnt->GetPost1();
    *pTime = pEvnt->GetTime();
    *pGate = pEvnt->GetGateTime();
    *pVelo = pEvnt->GetPost2();
    return 0;
}

int CQuarnExpArrayTrill::GetNeighbours(CQuarnWrk*, CQuarnWrkBlk*, LONGLONG, BYTE key, Neighbours* pOut) const
{
    // The sign of TrillNote does not matter here: key 60 with -2 still gives upper 62. The sign
    // acts only through the starting note.
    pOut->upper = Clamp127(LONG{key} + std::abs(LONG{m_cTrillNote}));
    pOut->lower = Clamp127(LONG{key} - std::abs(LONG{m_cDownNote}));
    return 0;
}

int CQuarnExpArrayTrill::ConvToWrk()
{
    CQuarnWrkBlk* blk = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    if (!wrk || !GetFirstEvnt())
        return 1;
    const int r = CreWrkTrillFrontBack(wrk, blk, GetFirstEvnt(), m_byFront, m_byBack);
    if (r)
        ReportStage1("ﾄﾘﾙﾊﾟﾀｰﾝ作成中にｴﾗｰが発生しました。", "ConvToWrk -> CreWrkTrillFrontBack",
                     CExString("前打音ﾊﾟﾀｰﾝ = ") + std::to_string(m_byFront) + "  後打音ﾊﾟﾀｰﾝ = " +
                         std::to_string(m_byBack));
    return r;
}

int CQuarnExpArrayTrill::CreWrkTrillFrontBack(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pEvnt,
                                              BYTE front, BYTE back)
{
    CQuarnExpMadeNotes made(pWrk, pBlk);
    return made.Keep(MakeTrill(pWrk, pBlk, pEvnt, front, back));
}

int CQuarnExpArrayTrill::MakeTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pEvnt, BYTE front,
                                   BYTE back)
{
    BYTE key = 0, velo = 0;
    LONGLONG start = 0, gate = 0;
    if (!pWrk || !pBlk || CreWrkEvntInfo(pEvnt, &key, &start, &gate, &velo))
        return 1;
    // An ornament with zero time counts as none, so its pattern number is not checked below.
    front = m_ulFrontTime ? front : 0;
    back = m_ulBackTime ? back : 0;
    // A note too short for its back ornament, or of no length, gets no trill.
    if (back ? gate <= LONGLONG{m_ulBackTime} : gate <= 0)
        return 0;
    // With start 960, gate 480, FrontTime 60 and BackTime 120, the front fills 960 to 1020, the
    // trill 1020 to 1320 and the back 1320 to 1440.
    const LONGLONG end = start + (back ? gate - m_ulBackTime : gate);
    const LONGLONG trillStart = front ? start + m_ulFrontTime : start;
    // Checked before any note is made: the trill must advance and have room.
    if (front > kFrontCount || back > kBackCount || m_ulTrillTime == 0 || trillStart >= end)
        return 1;

    Neighbours n{};
    if (front) {
        if (const int r = GetNeighbours(pWrk, pBlk, start, key, &n))
            return r;
        // Pattern 1 plays the note the trill proper does not start on.
        const BYTE first = front == 1 && m_cTrillNote > 0 ? n.upper : key;
        if (const int r = kFront[front - 1].Make(pWrk, pBlk, start, m_ulFrontTime, {first, n.upper, n.lower}, velo))
            return r;
    }
    // Looked up afresh for each section, since the diatonic neighbours depend on the key signature
    // at that time.
    if (const int r = GetNeighbours(pWrk, pBlk, trillStart, key, &n))
        return r;
    if (const int r = U::CreTrillNote(pWrk, pBlk, trillStart, end, key, velo, m_ulTrillTime, TrillInterval(n, key)))
        return r;
    if (!back)
        return 0;
    if (const int r = GetNeighbours(pWrk, pBlk, end, key, &n))
        return r;
    return kBack[back - 1].Make(pWrk, pBlk, end, m_ulBackTime, {key, n.upper, n.lower}, velo);
}

// --- Diatonic ---

int CQuarnExpArrayTrill2::GetNeighbours(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE key,
                                        Neighbours* pOut) const
{
    // Failure of either look-up returns before pOut is touched, so the caller never sees one new
    // neighbour beside an old one.
    LONG up = key, down = key;
    if (const int r = U::GetDia1Note(pWrk, pBlk, 1, time, key, m_cTemp, m_cUpShift, 0, &up))
        return r;
    if (const int r = U::GetDia1Note(pWrk, pBlk, 0, time, key, m_cTemp, 0, m_cDownShift, &down))
        return r;
    pOut->upper = Clamp127(up);
    pOut->lower = Clamp127(down);
    return 0;
}

signed char CQuarnExpArrayTrill2::TrillInterval(const Neighbours& n, BYTE key) const
{
    // Uses the neighbour found for the trill section, not the fixed TrillNote of 1: key 64 with
    // upper 65 gives 1, key 60 with upper 62 gives 2.
    return static_cast<signed char>(LONG{n.upper} - key);
}
