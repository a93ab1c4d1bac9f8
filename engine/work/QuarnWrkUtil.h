#pragma once
// The engine's toolbox of static operations on work events, event lists and
// work blocks. Search functions look at the notes around an event with it,
// expression functions edit the work data with it, and the host bridge uses
// it while it copies a channel into work data. One class, defined by family
// in several sources (QuarnWrkUtil.cpp, QuarnWrkUtilList.cpp, ...).
//
// Conventions: operations answer 0 for success and 1 for failure unless said
// otherwise; a missing argument (null event, list, block or work) is a
// failure, never a fault. Times are signed 64-bit ticks at 480 per quarter
// note; the largest 64-bit time stands for no time. Event lists either refer
// to events owned elsewhere (CQuarnWrkEvntList) or own them
// (CQuarnWrkEvntOwnList): an operation that makes new events for a list, or
// deletes the list's events, takes an owning list; one that only collects
// pointers takes a referring list. Operations that read a list accept both.

#include "engine/work/ExString.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkUtilEdit.h"
#include "engine/work/QuarnWrkUtilShape.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnExpErrSink;
class CQuarnWrk;
class CQuarnWrkBlk;

// The families declared in their own headers are reached through this class too.
class CQuarnWrkUtil : public CQuarnWrkUtilEdit, public CQuarnWrkUtilShape {
public:
    CQuarnWrkUtil() = delete;

    // The edit family adds forms of two names this class declares too.
    using CQuarnWrkUtilEdit::GetCurrentTempo;
    using CQuarnWrkUtilEdit::GetFirstTime;
    // ... and the shape family too.
    using CQuarnWrkUtilShape::CreateWrkEvnt;
    using CQuarnWrkUtilShape::MagAddEvntList;

    static constexpr LONGLONG kNoTime = 0x7FFFFFFFFFFFFFFF;
    // Title of the failures the toolbox reports while an expression converts
    // itself (first stage), and of the deletion failure (second stage).
    static constexpr const char* kEditErrTitle1 = "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集時(第１段階)にｴﾗｰが発生しました。";
    static constexpr const char* kEditErrTitle2 = "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集時(第２段階)にｴﾗｰが発生しました。";

    // --- Shared state ---
    // The expression event converting itself at the moment (CQuarnCurExp,
    // not owned); the failure texts of the toolbox go to it while its error
    // kind is 0.
    static void SetExpEvnt(CQuarnExpErrSink* pExpEvnt);
    static CQuarnExpErrSink* GetExpEvnt();
    // Whether a core copy met an event with fingering.
    static int GetFng();
    static void SetFng(int b);
    // Hands the four failure texts to the current expression event.
    static void DispErrMsg(const CExString& title, const CExString& msg, const CExString& func,
                           const CExString& detail);

    // --- Creation, swaps and note times ---
    // A new event owned by the caller, with the block as owner and the work's
    // next free number; neither inserted nor registered.
    static int CreateWrkEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, std::unique_ptr<CQuarnWrkEvnt>* ppEvnt);
    static int CreateWrkEvnt(CQuarnWrkBlk* pBlk, std::unique_ptr<CQuarnWrkEvnt>* ppEvnt);
    // Exchange a field with note-information register 0-9.
    static int SwapOnTime(CQuarnWrkEvnt* pEvnt, int reg);
    static int SwapGateTime(CQuarnWrkEvnt* pEvnt, int reg);
    static int SwapNote(CQuarnWrkEvnt* pEvnt, int reg);
    static int SwapVelo(CQuarnWrkEvnt* pEvnt, int reg);
    // 1 for the set-up events of a part on this channel and port address.
    static int IsCopyEvnt(const CQuarnWrkEvnt* pEvnt, int ch, int portAddr);
    // Unlinks the event from its block and deletes it.
    static int DelEvnt(CQuarnWrkEvnt* pEvnt);
    // New on time and length of a note, re-placed in its block.
    static int ResetNoteOnOff(CQuarnWrkEvnt* pEvnt, LONGLONG on, LONGLONG off);
    // Deletes the elements of a list of plain records.
    template <class T>
    static void DelObList(OwnedPtrList<T>* pList)
    {
        if (pList)
            pList->RemoveAll();
    }

    // --- Event lists ---
    // Empties a referring list; its events stay.
    static void ClearEvntList(CQuarnWrkEvntList* pList);
    // Deletes every event of an owning list.
    static void DelEvntList(CQuarnWrkEvntOwnList* pList);
    // Deletes every event after the position.
    static void DelEvntList(CQuarnWrkEvntOwnList* pList, POSITION pos);
    // Deletes the events of the status (for 0xB0 of the controller) in from..to.
    static int DelEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG from, LONGLONG to, BYTE status, BYTE ctrl);
    // Appends the source's event pointers.
    template <class L>
    static void CopyEvntList(const L* pSrc, CQuarnWrkEvntList* pDst);
    // Appends new copies of the events of the status (for 0xB0 the controller).
    template <class L>
    static void CopyEvntList(const L* pSrc, CQuarnWrkEvntOwnList* pDst, BYTE status, BYTE ctrl);
    // Appends the pointers of the events of the status and meta type in from..to.
    template <class L>
    static void CopyMetaEvntList(const L* pSrc, CQuarnWrkEvntList* pDst, BYTE status, BYTE metaType,
                                 LONGLONG from, LONGLONG to);
    // The events of the status (and controller) in from..to: new copies into
    // an owning list, pointers into a referring one.
    template <class L>
    static void CopyEvntList(const L* pSrc, CQuarnWrkEvntOwnList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                             LONGLONG to);
    template <class L>
    static void CopyEvntList(const L* pSrc, CQuarnWrkEvntList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                             LONGLONG to);
    // As above, also reporting the span of the material: "SOD"/"EOD" text
    // markers set its start and end and are not copied.
    template <class L>
    static void CopyEvntList(const L* pSrc, CQuarnWrkEvntOwnList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                             LONGLONG to, LONGLONG* pFirst, LONGLONG* pLast);
    template <class L>
    static void CopyEvntList(const L* pSrc, CQuarnWrkEvntList* pDst, BYTE status, BYTE ctrl, LONGLONG from,
                             LONGLONG to, LONGLONG* pFirst, LONGLONG* pLast);
    // New copies with times scaled from the list's tempo to the song's at t.
    template <class L>
    static int CopyEvntListByTempo(CQuarnWrk* pWrk, LONGLONG time, const L* pSrc, CQuarnWrkEvntOwnList* pDst);
    // New events in the block (time + offset) for every event of the list
    // that is not a meta event, in time order, registered and marked created.
    template <class L>
    static int StoreEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const L* pList, LONGLONG offset);
    // The events around a time (at or before, after) or a key (at or below,
    // above). Pass a LONGLONG time or a BYTE key: a plain int is ambiguous.
    template <class L>
    static void SearchWrkEvntList(const L* pList, LONGLONG time, CQuarnWrkEvnt** ppAt, CQuarnWrkEvnt** ppAfter);
    template <class L>
    static void SearchWrkEvntList(const L* pList, BYTE key, CQuarnWrkEvnt** ppAt, CQuarnWrkEvnt** ppAbove);
    // The work's events with the source events' numbers (entry's stored event
    // as fallback).
    template <class L>
    static void ReLinkEvntList(CQuarnWrk* pWrk, const L* pSrc, CQuarnWrkEvntList* pDst);
    // As ReLinkEvntList through the entries' positions only; a number that
    // reaches nothing gets a new detached event registered in the work.
    template <class L>
    static void ReLinkEvntList2(CQuarnWrk* pWrk, const L* pSrc, CQuarnWrkEvntList* pDst);
    // Scale controller values (centred around 64 with bCentred 1) and pitch bends.
    template <class L>
    static void MagEvntList(L* pList, WORD percent, int bCentred);
    template <class L>
    static void MagEvntList(L* pList, WORD percent, WORD randPercent, int bCentred);
    static void MagEvnt(CQuarnWrkEvnt* pEvnt, double factor, int bCentred);
    // Scales times from the first event; events pushed beyond to - from leave
    // the list (deleted from an owning list).
    static void TimeMagEvntList(CQuarnWrkEvntOwnList* pList, WORD percent, LONGLONG from, LONGLONG to);
    static void TimeMagEvntList(CQuarnWrkEvntList* pList, WORD percent, LONGLONG from, LONGLONG to);
    // Scale and add in from..to.
    template <class L>
    static void MagAddEvntList(L* pList, LONGLONG from, LONGLONG to, WORD percent, short add, int bCentred);
    // Stretches the times so the last event lands on to - from.
    template <class L>
    static void ExpsEvntList(L* pList, LONGLONG from, LONGLONG to);
    // Repetitions of a figure over a range, at the most: a vibrato cycle of
    // a fifth of a second repeated so often lasts some fourteen minutes, a
    // sixteenth's tremolo at 120 a minute eight and a half, longer than any
    // note is held. A note longer still (a song's note of 2^30 ticks, six
    // days at 120 a minute) would otherwise draw millions of wheel changes,
    // some 900 bytes of work each, and the conversion ran out of memory;
    // its figure ends there and the level the figure ends on holds.
    static constexpr LONGLONG kMaxRepeats = 4096;
    // Fills 0..to - from with repetitions of the list's figure of the status,
    // kMaxRepeats at the most.
    static void RepEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG from, LONGLONG to);
    static void RepEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, int bCentred, WORD percent,
                            WORD randPercent, LONGLONG from, LONGLONG to);
    template <class L>
    static void ShiftTimeEvntList(L* pList, LONGLONG offset);
    // Appends a copy of the last event at the time (value reset when asked).
    static void DupLastEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG time, int bReset, int bCentre);
    // Puts a copy of the first event at the time at the head.
    static void AddInitEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG time);
    // Reorders by data byte 1 (ascending or descending).
    static int SortByKey(CQuarnWrkEvntList* pList, int bAscending);
    static int SortByKey(CQuarnWrkEvntOwnList* pList, int bAscending);
    static POSITION SortByKey(CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt, int bAscending);
    static POSITION SortByKey(CQuarnWrkEvntOwnList* pList, std::unique_ptr<CQuarnWrkEvnt> pEvnt, int bAscending);
    // Reorders by time; at one time other events first, then notes by key.
    static int SortByTime(CQuarnWrkEvntList* pList);
    static int SortByTime(CQuarnWrkEvntOwnList* pList);
    static POSITION SortByTime(CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt);
    static POSITION SortByTime(CQuarnWrkEvntOwnList* pList, std::unique_ptr<CQuarnWrkEvnt> pEvnt);
    // Selector 0 earliest, 1 latest, 2 lowest key, 3 highest key; the first
    // in list order wins ties. *ppEvnt is written only when one is found.
    template <class L>
    static void GetEvnt(const L* pList, int selector, CQuarnWrkEvnt** ppEvnt);
    // 1 when an event of the status and key lies exactly at the time (out =
    // it); *pValue receives the last value before the time.
    template <class L>
    static int CheckSameTimeEvnt(const L* pList, LONGLONG time, BYTE status, BYTE key, LONG* pValue,
                                 CQuarnWrkEvnt** ppEvnt);
    template <class L>
    static LONGLONG GetFirstTime(const L* pList);

    // --- Pitch-bend value of a record (-8192..8191 in data bytes 1 and 2) ---
    static short GetPitchBend(_WRK_EVNT rec);
    static void SetPitchBend(_WRK_EVNT& rec, short value);

    // --- Tempo in effect ---
    // Tempo of the tempo event at or last before the time, 500000 when none.
    template <class L>
    static DWORD GetCurrentTempo(const L* pList, LONGLONG time);
    // 1 when an event of the status and meta type lies exactly at the time
    // (out = it); else 0 with out = the last such event before it or none.
    template <class L>
    static int CheckSameTimeMetaEvnt(const L* pList, LONGLONG time, BYTE status, BYTE metaType,
                                     CQuarnWrkEvnt** ppEvnt);

    // --- Event keywords and event text (defined in QuarnWrkUtilText.cpp) ---
    static int GetEvntStatus(const CExString& keyword, BYTE* pStatus, BYTE* pMetaType);
    static int GetEvntStatus(BYTE status, BYTE metaType, CExString* pKeyword);
    static int GetEvntParam(const CQuarnWrkEvnt* pEvnt, CExStringList* pList);
    static void ConvMetaString(const _WRK_EVNT& rec, CExString* pText);
    static int GetWrkEvntListParam(const CQuarnWrk* pWrk, const CQuarnWrkEvntList* pList, CExString* pText);
    static int GetWrkEvntListParam(const CQuarnWrk* pWrk, const CQuarnWrkEvntOwnList* pList, CExString* pText);

    // --- Fingering text (defined in QuarnWrkUtilFngr.cpp) ---
    static int GetFngrInfo(CExString text, DWORD* pEvntNo, LONG* pPos, BYTE* pGen, BYTE* pFng, signed char* pCho);
    static int GetFngrEvntNo(CExString* pText, DWORD* pEvntNo);
    static int GetFngrParam(CExString* pText, const CExString& keyword, LONG* pValue);
};
