// The template and phrase-pattern operations on a phrase-library file named
// as rule text names it: the file is loaded through the engine reader and
// the SMF buffer cache, then the list form runs on its events.

#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkUtilShape.h"

namespace {

using Shape = CQuarnWrkUtilShape;
using Own = CQuarnWrkEvntOwnList;

// The reader lives until op returns: an uncached list is the reader's own.
template <class Op>
int WithLibFile(const CExString& fileName, Op op)
{
    CQuarnFileIO io;
    Own* pList = nullptr;
    // A failed load returns 1 before op runs, so nothing is placed. Otherwise the result of op
    // goes back unchanged, and a 1 from the list form looks the same as a failed load.
    if (Shape::LoadFileSmf(&io, CQuarnUtil::GetLibFullPath(fileName), &pList))
        return 1;
    return op(pList);
}

// A pattern without a note and without an "EOD" marker has no length and
// fails before anything is placed.
template <class Op>
int WithLibPattern(const CExString& fileName, Op op)
{
    return WithLibFile(fileName, [&](const Own* pPtn) {
        LONGLONG first = 0, last = 0;
        if (Shape::GetNoteTimeRange(pPtn, &first, &last))
            return 1;
        // The length is a 32-bit difference, widened with its sign.
        return op(pPtn, first, static_cast<LONGLONG>(static_cast<int32_t>(last - first)));
    });
}

} // namespace

// The lambda passes a list pointer where this form takes a file name, and that argument alone
// selects the list form of the same name. Passing fileName there would make the function call
// itself. The other operations below rely on the same rule.
int CQuarnWrkUtilShape::CreFileSmfContPb(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                         const CExString& fileName, BYTE opt, WORD mag, WORD timeMag)
{
    return WithLibFile(fileName,
                       [&](const Own* p) { return CreFileSmfContPb(pWrk, pBlk, start, end, p, opt, mag, timeMag); });
}

// The extra time init goes in front of start. All three times have the same type, so the compiler
// would not notice a changed order.
int CQuarnWrkUtilShape::CreFileSmfContPbI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                          LONGLONG end, const CExString& fileName, BYTE opt, WORD mag, WORD timeMag)
{
    return WithLibFile(
        fileName, [&](const Own* p) { return CreFileSmfContPbI(pWrk, pBlk, init, start, end, p, opt, mag, timeMag); });
}

// The attack and release times are only handed on, between opt and mag; the file form applies no
// envelope of its own.
int CQuarnWrkUtilShape::CreFileSmfContPbEg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                           const CExString& fileName, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime,
                                           WORD mag, WORD timeMag)
{
    return WithLibFile(fileName, [&](const Own* p) {
        return CreFileSmfContPbEg(pWrk, pBlk, start, end, p, opt, atkTime, rlsTime, mag, timeMag);
    });
}

// In this form randMag stands between mag and timeMag. All three are WORD, so a swap would compile
// and quietly change the result.
int CQuarnWrkUtilShape::CreFileSmfContPbEg2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                            const CExString& fileName, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime,
                                            WORD mag, WORD randMag, WORD timeMag)
{
    return WithLibFile(fileName, [&](const Own* p) {
        return CreFileSmfContPbEg2(pWrk, pBlk, start, end, p, opt, atkTime, rlsTime, mag, randMag, timeMag);
    });
}

int CQuarnWrkUtilShape::CreFileSmfContPbEgI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                            LONGLONG end, const CExString& fileName, BYTE opt, LONGLONG atkTime,
                                            LONGLONG rlsTime, WORD mag, WORD timeMag)
{
    return WithLibFile(fileName, [&](const Own* p) {
        return CreFileSmfContPbEgI(pWrk, pBlk, init, start, end, p, opt, atkTime, rlsTime, mag, timeMag);
    });
}

// Takes the longest argument list of the group: init in front of start, and randMag between the
// two other magnitudes.
int CQuarnWrkUtilShape::CreFileSmfContPbEg2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                             LONGLONG end, const CExString& fileName, BYTE opt, LONGLONG atkTime,
                                             LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag)
{
    return WithLibFile(fileName, [&](const Own* p) {
        return CreFileSmfContPbEg2I(pWrk, pBlk, init, start, end, p, opt, atkTime, rlsTime, mag, randMag, timeMag);
    });
}

// The controller forms take contNo after the option byte and have no timeMag. Both are BYTE, so
// their order has to be kept by hand.
int CQuarnWrkUtilShape::CreFileSmfContCc(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                         const CExString& fileName, BYTE opt, BYTE contNo, WORD mag)
{
    return WithLibFile(fileName,
                       [&](const Own* p) { return CreFileSmfContCc(pWrk, pBlk, start, end, p, opt, contNo, mag); });
}

// The option is called outerOpt here but holds the same place in the call as opt does in
// CreFileSmfContCc.
int CQuarnWrkUtilShape::CreFileSmfContCc2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                          const CExString& fileName, BYTE outerOpt, BYTE contNo, WORD mag)
{
    return WithLibFile(
        fileName, [&](const Own* p) { return CreFileSmfContCc2(pWrk, pBlk, start, end, p, outerOpt, contNo, mag); });
}

// Same order as CreFileSmfContCc2, with init added in front of start.
int CQuarnWrkUtilShape::CreFileSmfContCc2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                           LONGLONG end, const CExString& fileName, BYTE outerOpt, BYTE contNo,
                                           WORD mag)
{
    return WithLibFile(fileName, [&](const Own* p) {
        return CreFileSmfContCc2I(pWrk, pBlk, init, start, end, p, outerOpt, contNo, mag);
    });
}

int CQuarnWrkUtilShape::InsertNoteTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE note,
                                        BYTE velo, signed char accidental, signed char opt1, signed char opt2,
                                        LONGLONG time, LONGLONG length, int bRepeat, const CQuarnWrkEvnt* pPrev,
                                        const CQuarnWrkEvnt* pNext, CQuarnWrkEvnt** ppEvnt)
{
    // The pattern's span is not used: the list form gets the time of the first note and a 0 where
    // the mordent passes its span. The range is still worked out, so a pattern without notes or
    // marker fails here. On such a failure, or when the file does not load, ppEvnt is not written.
    return WithLibPattern(fileName, [&](const Own* p, LONGLONG first, LONGLONG) {
        return InsertNoteTrill(pWrk, pBlk, p, note, velo, accidental, opt1, opt2, time, length, first, 0, bRepeat,
                               pPrev, pNext, ppEvnt);
    });
}

int CQuarnWrkUtilShape::InsertNoteMord(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE note,
                                       BYTE velo, signed char accidental, signed char opt1, signed char opt2,
                                       LONGLONG time, LONGLONG length)
{
    // Both values from WithLibPattern go on to the list form, first as the pattern's start and
    // span as its length.
    return WithLibPattern(fileName, [&](const Own* p, LONGLONG first, LONGLONG span) {
        return InsertNoteMord(pWrk, pBlk, p, note, velo, accidental, opt1, opt2, time, length, first, span);
    });
}

int CQuarnWrkUtilShape::InsertNoteTrml(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE note,
                                       BYTE velo, BYTE num, BYTE randTime, BYTE randVelo, LONGLONG time,
                                       LONGLONG length)
{
    // The tremolo forms use WithLibFile, so no time range is worked out, and a pattern without
    // notes is left for the list form to deal with.
    return WithLibFile(fileName, [&](const Own* p) {
        return InsertNoteTrml(pWrk, pBlk, p, note, velo, num, randTime, randVelo, time, length);
    });
}

int CQuarnWrkUtilShape::InsertNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pList1,
                                        const CQuarnWrkEvntList* pList2, const CExString& fileName, BYTE num,
                                        BYTE randTime, BYTE randVelo, signed char lowVelo, signed char midVelo,
                                        LONGLONG time, LONGLONG length)
{
    // The two note lists come from the caller and are passed on as they are; only the pattern p is
    // bound to the life of the reader.
    return WithLibFile(fileName, [&](const Own* p) {
        return InsertNoteTrml2(pWrk, pBlk, pList1, pList2, p, num, randTime, randVelo, lowVelo, midVelo, time, length);
    });
}

int CQuarnWrkUtilShape::InsertNoteGlis(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE start,
                                       BYTE target, BYTE velo, LONGLONG time, LONGLONG length)
{
    // InsertNoteGlis ignores first and span, but going through WithLibPattern still turns away a
    // pattern that has no range. Its own checks, such as equal start and target or fewer than two
    // notes, run only after the file has been loaded.
    return WithLibPattern(fileName, [&](const Own* p, LONGLONG first, LONGLONG span) {
        return InsertNoteGlis(pWrk, pBlk, p, start, target, velo, time, length, first, span);
    });
}

int CQuarnWrkUtilShape::InsertNoteArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pTargets,
                                       const CExString& fileName, LONGLONG time, LONGLONG length)
{
    // The target notes come from the caller and the rhythm from the file. As with the mordent,
    // both the start and the span of the pattern are handed over.
    return WithLibPattern(fileName, [&](const Own* p, LONGLONG first, LONGLONG span) {
        return InsertNoteArpg(pWrk, pBlk, pTargets, p, time, length, first, span);
    });
}
