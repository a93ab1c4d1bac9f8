#pragma once
// Toolbox family: neighbour, chord and harmony searches, levels in effect,
// grid and figure times, controller events at a time, note creation and
// editing, tempo changes, velocity, renumbering, comparison and merging.
// Reached as CQuarnWrkUtil::...; defined in QuarnWrkUtilEdit*.cpp.
//
// Lists: the "list" forms take a block's own event list (an owning list) or
// a list that refers to block events; both kinds are instantiated. Deleting
// forms unlink a deleted event from its owner block, so a referring list
// never leaves a block pointing at a freed event. Collecting forms append
// to a referring list and never clear it unless their comment says so.

#include "engine/work/ExString.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

class CQuarnMeas;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkTrk;

class CQuarnWrkUtilEdit {
public:
    CQuarnWrkUtilEdit() = delete;

    // ===== Neighbour, chord, harmony and area searches =====

    // Notes of the event's measure, from the head of its block; always 0.
    static int GetSameMeasNote(const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvntList* pList);
    // The same over the selected tracks of the work; 1 when something is missing.
    static int GetSameWrkMeasNote(const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvntList* pList);
    // Notes of the block in from..to (closed).
    static int GetAreaNote(const CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList);
    // Notes of that key in from..to, except pSkip.
    static int GetAreaNote(const CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pSkip, LONGLONG from, LONGLONG to,
                           BYTE noteNo, CQuarnWrkEvntList* pList);
    // Notes / pitch bends / control changes of cc in from..to, walking the
    // event-position array out from the event; the list ends in number order.
    static int GetAreaNoteByEvnt(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList);
    static int GetAreaPb(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, CQuarnWrkEvntList* pList);
    static int GetAreaCc(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, CQuarnWrkEvntList* pList);
    // *pExist = 1 when such an event lies in from..to.
    static int GetAreaPbExist(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int* pExist);
    static int GetAreaCcExist(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, int* pExist);
    // Highest and lowest value in from..to, starting from the level at from
    // (pitch bend in semitones, controller as data byte 2).
    static int GetAreaPbMaxMin(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int* pFound, double* pMax,
                               double* pMin);
    static int GetAreaCcMaxMin(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, int* pFound, double* pMax,
                               double* pMin);
    // *pDir: 1 only rising, 2 only falling, 0 both, 3 no change or no event.
    static int GetAreaPbNonSycle(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, int* pDir);
    static int GetAreaCcNonSycle(CQuarnWrkEvnt* pEvnt, LONGLONG from, LONGLONG to, BYTE cc, int* pDir);

    // Neighbours in the block on the same string.
    static int GetNextNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList);
    static int GetPrevNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList);
    static CQuarnWrkEvnt* GetNextNoteEvnt(const CQuarnWrkEvnt* pEvnt);
    static CQuarnWrkEvnt* GetPrevNoteEvnt(const CQuarnWrkEvnt* pEvnt);
    // ... whose probability for the rule-set index is above 0.
    static CQuarnWrkEvnt* GetProbNextNote(const CQuarnWrkEvnt* pEvnt, int setIndex);
    static CQuarnWrkEvnt* GetProbPreNote(const CQuarnWrkEvnt* pEvnt, int setIndex);
    // Neighbours by event number over the selected tracks.
    static int GetWrkNextNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList);
    static int GetWrkPrevNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList);
    static CQuarnWrkEvnt* GetWrkNextNoteEvnt(const CQuarnWrkEvnt* pEvnt);
    static CQuarnWrkEvnt* GetWrkPrevNoteEvnt(const CQuarnWrkEvnt* pEvnt);
    static CQuarnWrkEvnt* GetWrkNextNumNote(const CQuarnWrkEvnt* pEvnt, int n);
    static CQuarnWrkEvnt* GetWrkPreNumNote(const CQuarnWrkEvnt* pEvnt, int n);
    static CQuarnWrkEvnt* GetProbWrkNextNote(const CQuarnWrkEvnt* pEvnt, int setIndex);
    static CQuarnWrkEvnt* GetProbWrkPreNote(const CQuarnWrkEvnt* pEvnt, int setIndex);
    // Neighbours by event number over all tracks.
    static int GetAllNextNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList);
    static int GetAllPrevNote(const CQuarnWrkEvnt* pEvnt, int n, CQuarnWrkEvntList* pList);
    static CQuarnWrkEvnt* GetAllNextNoteEvnt(const CQuarnWrkEvnt* pEvnt);
    static CQuarnWrkEvnt* GetAllPrevNoteEvnt(const CQuarnWrkEvnt* pEvnt);
    static CQuarnWrkEvnt* GetAllNextNumNote(const CQuarnWrkEvnt* pEvnt, int n);
    static CQuarnWrkEvnt* GetAllPreNumNote(const CQuarnWrkEvnt* pEvnt, int n);
    static CQuarnWrkEvnt* GetProbAllNextNote(const CQuarnWrkEvnt* pEvnt, int setIndex);
    static CQuarnWrkEvnt* GetProbAllPreNote(const CQuarnWrkEvnt* pEvnt, int setIndex);

    // Shortest rest before the note (0 when an earlier note still sounds).
    static LONGLONG GetPrevRest(const CQuarnWrkEvnt* pNote);
    static LONGLONG GetWrkPrevRest(const CQuarnWrkEvnt* pNote);

    // 1 when the two notes overlap by more than the tolerance.
    static int GetIsChordWrkEvnt(const CQuarnWrkEvnt* pA, const CQuarnWrkEvnt* pB, LONGLONG tolerance);
    static int GetPrevChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt);
    static int GetNextChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt);
    static int GetWrkPrevChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt);
    static int GetWrkNextChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvnt** ppEvnt);
    // The first event (note with bNoteOnly) starting after the note's end
    // less the tolerance.
    static int GetNonChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, int bNoteOnly,
                                  CQuarnWrkEvnt** ppEvnt);
    static int GetWrkNonChordWrkEvnt(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, int bNoteOnly,
                                     CQuarnWrkEvnt** ppEvnt);
    // Empties the list, then gathers the notes of the selected tracks that
    // sound within the note's window.
    static int GetWrkHarmoNote(const CQuarnWrkEvnt* pNote, LONGLONG tolerance, CQuarnWrkEvntList* pList);

    // Bits: 1 a note starts in from..to, 2 one ends in it, 4 one spans it.
    static int CheckNoteEvnt(const CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, int bReset, int* pFlags);
    static int CheckNoteWrkEvnt(const CQuarnWrk* pWrk, LONGLONG from, LONGLONG to, int* pFlags);
    // 0 when the list's events share one block (notes only with the flag).
    template <class L>
    static int CheckSameWrkBlk(const L* pList, int bNoteOnly);
    template <class L>
    static int CheckSameNoteNo(const CQuarnWrk* pWrk, const L* pList);
    template <class L>
    static int CheckSameBlk(const CQuarnWrk* pWrk, const L* pList);
    template <class L>
    static int CheckAllNoteEvnt(const CQuarnWrk* pWrk, const L* pList);

    // ===== Levels in effect, deletes and shifts =====

    // Deletes (from the list and from the owner block) at exactly the time
    // or in from..to.
    template <class L>
    static int DelContCcTime(L* pList, LONGLONG time, BYTE cc);
    template <class L>
    static int DelPackedTime(L* pList, LONGLONG time, BYTE status, BYTE msb, BYTE lsb);
    template <class L>
    static int DelContCcTimeArea(L* pList, LONGLONG from, LONGLONG to, BYTE cc);
    template <class L>
    static int DelPackedTimeArea(L* pList, LONGLONG from, LONGLONG to, BYTE status, BYTE msb, BYTE lsb);
    // Also drops the bend-range conditions in from..to for RPN 0/0.
    static int DelPackedTimeArea(CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, BYTE status, BYTE msb, BYTE lsb);
    template <class L>
    static int DelPbTime(L* pList, LONGLONG time);
    template <class L>
    static int DelPbTimeArea(L* pList, LONGLONG from, LONGLONG to);
    // Value shifts in from..to, clamped to the value's range.
    template <class L>
    static int ShiftPbEvnt(L* pList, LONGLONG from, LONGLONG to, short offset);
    template <class L>
    static int ShiftCcEvnt(L* pList, BYTE cc, LONGLONG from, LONGLONG to, short offset);
    template <class L>
    static int ShiftPackedEvnt(L* pList, BYTE status, BYTE msb, BYTE lsb, LONGLONG from, LONGLONG to, short offset);
    // Also shifts the bend-range conditions in from..to for RPN 0/0.
    static int ShiftPackedEvnt(CQuarnWrkBlk* pBlk, BYTE status, BYTE msb, BYTE lsb, LONGLONG from, LONGLONG to,
                               short offset);

    // Pitch bend at or before the time (list), or strictly before it seen
    // from an event (cents with bScale nonzero); 0 when none.
    template <class L>
    static short GetPbLevel(const L* pList, LONGLONG time);
    // The same over a block's own list.
    static short GetBlkPbLevel(const CQuarnWrkBlk* pBlk, LONGLONG time);
    static short GetPbLevel(const CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE bScale);
    // Bend range in semitones: from the condition lists, or from the events.
    static LONG GetPbRange(const CQuarnWrkBlk* pBlk, LONGLONG time);
    static short GetPbRangeWrk(const CQuarnWrkBlk* pBlk, LONGLONG time);
    static short GetPbRangeWrk(const CQuarnWrkEvnt* pEvnt, LONGLONG time);
    // Voice bytes in effect (0, 0, 0 when none).
    static void GetVoice(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE* pA, BYTE* pB, BYTE* pC);
    // Controller value at or before the time (list), strictly before it
    // seen from an event; the controller's default when none.
    template <class L>
    static short GetContCcLevel(const L* pList, LONGLONG time, BYTE cc);
    // The same over a block's own list.
    static short GetBlkCcLevel(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc);
    static BYTE GetContCcLevel(const CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE cc);
    static CQuarnWrkEvnt* GetContCcEvnt(const CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE cc);
    // Selector 0 bank MSB, 1 bank LSB, 2 program.
    static CQuarnWrkEvnt* GetVceEvnt(const CQuarnWrkEvnt* pEvnt, LONGLONG time, int selector);
    // Semitones to bend units under the range in effect, held to -8192..8191.
    static LONG GetPitchSft(const CQuarnWrkBlk* pBlk, LONGLONG time, signed char semitones);
    // A pitch bend of semitones plus value (clamped), registered and created.
    static int CrePbTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, signed char semitones, short value);

    // ===== Grid times, nearest note times and figure time maths =====

    // Selectors: 0 any, 1 at or before, 2/3 at or after, 10-13 the same
    // without t itself; 2/12 fall back to a note-off, 3/13 to kNoTime.
    template <class L>
    static LONGLONG GetNearNoteOnTime(const L* pList, LONGLONG time, BYTE selector);
    template <class L>
    static LONGLONG GetNearNoteOnTime2(const L* pList, LONGLONG time, BYTE selector, int* pFound);
    template <class L>
    static LONGLONG GetNearNoteOffTime(const L* pList, LONGLONG time, BYTE selector);
    template <class L>
    static LONGLONG GetNearNoteOffTime2(const L* pList, LONGLONG time, BYTE selector, int* pFound);
    // Selector units pick the search, hundreds move on to the next
    // expression condition.
    static int GetNearNoteTime(const CQuarnWrkBlk* pBlk, BYTE selector, LONGLONG* pTime);
    static int GetNearNoteTime2(const CQuarnWrkBlk* pBlk, BYTE selector, LONGLONG* pTime, int* pFound);
    // Selector 0 on the grid, 1 measure start, 2 beat start, 3 next measure,
    // 4 next beat (the measure form knows 0-2).
    static int GetTime(const CQuarnWrk* pWrk, BYTE selector, LONGLONG* pTime);
    static int GetTime(const CQuarnWrk* pWrk, BYTE selector, const CQuarnMeas* pMeas, LONGLONG* pTime);
    // Start of the group of length len that holds the time.
    static int GetMathGroupTime(LONGLONG start, DWORD len, LONGLONG time, LONGLONG* pOut);
    // Maps the time so that division k of n lands on start + target.
    static int GetMathCopyFig(LONGLONG start, LONGLONG end, LONGLONG time, BYTE divisions, BYTE figure,
                              LONGLONG target, LONGLONG* pOut);
    static int GetMathCopyFig2(LONGLONG start, LONGLONG end, LONGLONG time, BYTE divisions, BYTE figure1,
                               LONGLONG target1, BYTE figure2, LONGLONG target2, LONGLONG* pOut);

    // ===== Controller and packed-parameter events at a time =====

    // Value strictly before the time; the default when none; 0 for no list.
    template <class L>
    static BYTE GetFrontContVal(const L* pList, LONGLONG time, BYTE cc);
    template <class L>
    static BYTE GetFrontPackedVal(const L* pList, LONGLONG time, BYTE status, BYTE msb, BYTE lsb);
    // One tick before the next expression condition after the time (cc 11
    // only), else kNoTime.
    static LONGLONG GetEndTime(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE cc);
    static int DelContCcTime(CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc);
    static int DelPackedTime(CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE msb, BYTE lsb);
    // New events at the time, registered and filed as conditions.
    static int CreContCcTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc, BYTE value);
    static int CreContCcTimeBefore(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc, BYTE value);
    static int CrePackedTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE msb, BYTE lsb,
                             BYTE value);

    // ===== Note creation and editing =====

    static int CreNoteTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE noteNo, BYTE velocity,
                           LONGLONG gate);
    // Re-places the note into the block with new values.
    static int EditNoteTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE noteNo,
                            BYTE velocity, LONGLONG gate);
    // Alternating notes of step length over start..end; a step of 0 or less
    // is refused.
    static int CreTrillNote(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE noteNo,
                            BYTE velocity, LONGLONG step, signed char interval);
    // One diatonic step up (direction 1) or down (0) under the key in effect.
    static int GetDia1Note(const CQuarnWrk* pWrk, const CQuarnWrkBlk* pBlk, BYTE direction, LONGLONG time,
                           BYTE noteNo, signed char accidental, signed char addUp, signed char addDown, LONG* pOut);
    // Smallest time of the list into *pTime.
    template <class L>
    static int GetFirstTime(const L* pList, LONGLONG* pTime);
    static int LimitDuration(CQuarnWrkEvnt* pEvnt, LONGLONG minGate);

    // ===== Tempo changes =====

    static int TempoAbs(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, WORD tickPerBeat, WORD tempo);
    static int TempoRelFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, WORD mag);
    static int TempoRelAreaFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, WORD mag);
    static int TempoAbsRel(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time);
    // Tempo of the block's event list at the time (500000 when none).
    static DWORD GetCurrentTempo(const CQuarnWrkBlk* pBlk, LONGLONG time);
    // Tempo × 100 / mag (or / factor) on every tempo event; 0 when any changed.
    template <class L>
    static int CalcTempoEvntList(L* pList, WORD mag);
    template <class L>
    static int CalcTempoEvntList(L* pList, double factor);

    // ===== Velocity, renumbering, comparison, merge and chords =====

    static int NoteVeloTimeAbs(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE velocity);
    static int NoteVeloTimeRel(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, signed char amount);
    // Events linked to an event of this work take its number.
    template <class L>
    static int UpdateEvntNoByQuarnSuite(const CQuarnWrk* pWrk, const CQuarnWrk* pWrk2, L* pList);
    static int CompareEvnt(const CQuarnWrkEvnt* pA, const CQuarnWrkEvnt* pB);
    // Copies the selected tracks' events into the track's block at index 1.
    static int MergeTrkEvnt(CQuarnWrk* pWrk, CQuarnWrkTrk* pTrk, int bLink);
    static int GetChordEvnt(const CQuarnWrk* pWrk, CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt, double window,
                            double fraction, double cap);
    static int GetChordEvnt3(const CQuarnWrk* pWrk, CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt, double window,
                             double fraction, double cap);
    static int IsChord(const CQuarnWrkEvnt* pX, const CQuarnWrkEvnt* pN, LONGLONG window, double fraction,
                       LONGLONG cap);
};
