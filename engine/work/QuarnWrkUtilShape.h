/*
 * Turns curves, recorded patterns and phrase files into bend, controller, tempo and note events of
 * a work block. A call at the top takes musical arguments, settles units and range, and passes
 * plain values to a replace or an add worker. The workers go through the same stages: gather what
 * the block holds, build new points, scale or combine them, then insert. Gathering has to come
 * first, because its anchors record values that insertion changes. The stages keep no members
 * between them; their state travels in the lists handed from call to call.
 */
#pragma once
// Toolbox family: pitch-bend, controller and tempo curves, phrase-library
// templates and their envelopes, ornaments from phrase patterns (trill,
// mordent, tremolo, glissando, arpeggio) and pitch slides.
// Reached as CQuarnWrkUtil::...; defined in QuarnWrkUtilShape*.cpp.
//
// Curves, templates and ornaments never edit events in place while they are
// built: the block's events of the kind are gathered into a referring list
// (with anchors at the range ends carrying the value in effect), new points
// are made in an owning list, and the two are merged; the points that remain
// are inserted into the block, each under a number of its own. Parameters
// that would divide by zero, never advance or pile everything at one time (a
// step or magnification of 0, a pitch-bend range of 0 where semitones are
// needed, a pattern without a span or a loop) fail with 1 before anything in
// the block is touched.

#include "engine/work/ExString.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>

// These classes appear in the signatures only through pointers, so naming them is enough and their
// headers stay out of this one. A source file that calls into a work or block has to include the
// full definition itself.
class CQuarnFileIO;
class CQuarnWrk;
class CQuarnWrkBlk;
// Named here so that the friend declaration at the end of the class has a type to refer to.
class CQuarnWrkCrvUtil;

// The glissando's note numbers, one small record each.
using CQuarnNoteList = OwnedPtrList<BYTE>;

// Apart from the option bits there are no data members, so a call depends on its arguments and on
// the block it is given. A new stage should take its lists as parameters too, in the way the
// present ones do.
class CQuarnWrkUtilShape {
public:
    // No object can be made, neither of this class nor of one derived from it by default
    // construction; the members are reached through the class name.
    CQuarnWrkUtilShape() = delete;

    // --- Event level: a signed 16-bit working level in data bytes 2 and 3 ---
    static void ClearEvntLevel(_WRK_EVNT& rec);
    // The level is a full short, so an intermediate such as -300 survives a Set and Get round trip
    // although a MIDI data byte holds only 0..127. While a level is stored there, data bytes 2 and
    // 3 must not be read as ordinary event data.
    static void SetEvntLevel(_WRK_EVNT& rec, short level);
    // Gives a meaningful result only for a record whose level was set before; on an untouched
    // event it would combine two unrelated data bytes into one number.
    static short GetEvntLevel(const _WRK_EVNT& rec);

    // --- Curve table and levels ---
    // The shaped position 0..127 of index 0..127 for Curve -16..16 (outside
    // values are held at the ends): 0 a straight line, 16 the table's slow
    // start, -16 the table mirrored.
    static int BlendCrv(int index, signed char curve);
    // Pitch-bend level of a curve from base to base + delta at pos of len.
    static short CalcPitchCrvLevel(LONGLONG pos, LONGLONG len, LONG delta, LONG base, signed char curve);
    // Controller form, -128..127.
    static signed char CalcCrvLevel(LONGLONG pos, LONGLONG len, LONG amount, LONG base, signed char curve);
    // Tempo magnification, not clamped.
    static LONG CalcTempoCrvMag(LONGLONG pos, LONGLONG len, LONG delta, LONG base, signed char curve);

    // --- Pitch-bend offsets ---
    // Cents in pitch-bend units under the range in force; 0 for a missing
    // block or a range of 0.
    static LONG ConvToPBFromCent(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, LONG cents);
    // The value (converted from cents when bCent is 1) clamped to -8192..8191.
    static short GetPitchAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE bCent, LONGLONG time, short value);
    // The result is a LONG because semitones can pass the bend limits by far: with a range of 2
    // semitones, 8192 units stand for the whole range, so 24 semitones would come to 98304 units,
    // more than a short holds. Bring the value within -8192..8191 before storing it as a pitch
    // bend. The time matters because the range in force can change along the block.
    static LONG CalcPbLevel(CQuarnWrkBlk* pBlk, LONGLONG time, signed char semitones, short add);

    // --- Pitch-bend curves (type 0 replace, 1 add) ---
    static int CrePitchCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify, BYTE bCent,
                           LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short startAdd, short endAdd,
                           signed char curve, WORD devide);
    // Takes one time more than CrePitchCrv. All four are LONGLONG in a row, so the compiler does
    // not notice two of them exchanged; keep the order of the declaration when forwarding them.
    static int CrePitchCrvI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify, BYTE bCent,
                            LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short startAdd,
                            short endAdd, signed char curve, WORD devide);
    // There is no bCent here, unlike in CrePitchCrv, so start and end have to arrive as bend
    // units. With a range of 2 semitones, 100 cents are about 4096 units; passing the bare 100
    // would give a bend of about 2 cents.
    static int ConvToWrkForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify,
                                   LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status, short start, short end,
                                   signed char curve, WORD devide);
    // The add worker has the same parameters as the replace worker, so the compiler cannot tell a
    // wrong choice between them. In this form start and end are offsets to the bend already in
    // effect, which is why the gathered list needs a value at each end of the range even where the
    // block has no event there.
    static int ConvToWrkForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify, LONGLONG t1,
                               LONGLONG t2, LONGLONG t3, BYTE status, short start, short end, signed char curve,
                               WORD devide);
    // The replace form for four times. It has no bI parameter; the difference from the plain form
    // is passed down to CrePitchCrvEvntList through that flag.
    static int ConvToWrkForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify,
                                    LONGLONG t1, LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short start,
                                    short end, signed char curve, WORD devide);
    // The add form for four times. As in ConvToWrkForAdd, the offsets are already in bend units,
    // and their sum with the existing bend can leave -8192..8191 even when both parts lie inside
    // it: 6000 on top of 4000 makes 10000.
    static int ConvToWrkForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE magnify, LONGLONG t1,
                                LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short start, short end,
                                signed char curve, WORD devide);
    // The block's pitch bends in t1..max(t2, t3) with anchors at both ends.
    static int CrePitchOrigEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, LONGLONG t1,
                                    LONGLONG t2, LONGLONG t3, BYTE status);
    // Sees both lists: the gathered bends in pBase and the new points in pCrv. pBase therefore has
    // to be filled by CrePitchOrigEvntList before this call. It takes three times and the flag bI,
    // so a caller holding four times has to choose which three to pass.
    static int CrePitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE magnify, BYTE bI, CQuarnWrkEvntList* pBase,
                                   CQuarnWrkEvntOwnList* pCrv, LONGLONG t1, LONGLONG t2, LONGLONG t3, BYTE status,
                                   short start, short end, signed char curve, WORD devide);
    // Easily confused with CrePitchCrvEvntList. This one gets neither the gathered list nor the
    // magnify flag, so it lays out the bare curve from its own arguments. devide is the distance
    // between points in ticks; a step of 0 would never reach t2, which is why such a call has to
    // be refused beforehand.
    static int CreatePitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntOwnList* pCrv, LONGLONG t1,
                                      LONGLONG t2, LONGLONG t3, BYTE status, short start, short end, signed char curve,
                                      WORD devide);
    // Works on the new points alone, as it receives no block and no gathered list. bStart and bEnd
    // treat the two ends separately, so a curve may be adjusted at one end and left as it is at
    // the other.
    static int MagPitchCrvEvntList(CQuarnWrkEvntOwnList* pCrv, LONGLONG t1, LONGLONG t2, short start, short end,
                                   BYTE bStart, BYTE bEnd);
    // Combines the new points with the bends gathered in pBase, so it belongs between building the
    // curve and inserting it. Called after the insertion, it would find a block that already
    // contains the result.
    static int ModPitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase,
                                   CQuarnWrkEvntOwnList* pCrv, short start, short end);
    // The inserting stage, and so the one after which a failure can no longer leave the block as
    // it was. pBase only refers to events while pCrv owns its points; the pointers in pBase are
    // good only as long as those events exist, so do not use the list again once events have been
    // taken out of the block.
    static int AddPitchCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, CQuarnWrkEvntOwnList* pCrv, BYTE keepEnd,
                               LONGLONG t2, LONGLONG t3);

    // --- Pitch slides: curves quantised to semitones or fret steps ---
    static int CrePitchSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE bCent, LONGLONG t1,
                             LONGLONG t2, LONGLONG t3, BYTE status, short startAdd, short endAdd, signed char curve,
                             WORD devide);
    // Like CrePitchSlide with one time more. Neither slide form has a magnify parameter, so a
    // caller switching over from the curve form has to drop that argument; as the neighbouring
    // parameters are also BYTE, check the order by hand.
    static int CrePitchSlideI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, BYTE bCent, LONGLONG t1,
                              LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short startAdd, short endAdd,
                              signed char curve, WORD devide);
    // Counts in fret steps rather than semitones and has no type, keepEnd, third time or status,
    // so replace or add cannot be chosen here. steps has to be a real count, since the span from
    // start to end is divided by it.
    static int CrePitchGtrSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t1, LONGLONG t2, short start, short end,
                                short steps, signed char curve, WORD devide);
    // Semitone steps depend on the bend range and are kept as a double further down. With a range
    // of 12 semitones one step is 8192 / 12 = 682.67 units; cut to 682, twelve steps would end at
    // 8184 instead of 8192. A range of 0 gives no step at all and has to be refused before the
    // block changes.
    static int ConvToWrkForSlideReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1,
                                        LONGLONG t2, LONGLONG t3, BYTE status, short start, short end,
                                        signed char curve, WORD devide);
    // The add form of the slide. Quantising applies to the curve, while the bend it is added to
    // may lie anywhere, so the sums need not fall on whole semitones.
    static int ConvToWrkForSlideAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1,
                                    LONGLONG t2, LONGLONG t3, BYTE status, short start, short end, signed char curve,
                                    WORD devide);
    // The four-time replace slide; start and end are bend units, as the absence of bCent shows.
    static int ConvToWrkForSlideReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1,
                                         LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short start, short end,
                                         signed char curve, WORD devide);
    // The four-time add slide, with the same parameter list as the replace form before it, so only
    // the name tells the two apart at a call.
    static int ConvToWrkForSlideAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1,
                                     LONGLONG t2, LONGLONG t3, LONGLONG t4, BYTE status, short start, short end,
                                     signed char curve, WORD devide);
    // The worker for fret steps. Its steps parameter is a short, which passed on unchanged picks
    // the fret form of ModPitchSlideEvntList; a BYTE, WORD or int would convert equally well to
    // short and to double and the call would not compile, while a float would quietly choose the
    // semitone form.
    static int ConvToWrkForSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t1, LONGLONG t2, short start, short end,
                                 short steps, signed char curve, WORD devide);
    // Fret steps (the time is not read). Pass a short step count: an int is
    // ambiguous with the semitone form.
    static int ModPitchSlideEvntList(CQuarnWrkEvntOwnList* pCrv, short start, short end, short steps, LONGLONG time);
    // Semitone levels beyond each point's value, capped at the end level.
    static int ModPitchSlideEvntList(CQuarnWrkEvntOwnList* pCrv, short start, short end, double step, LONGLONG from);
    // Semitone levels where the curve reaches them; the start point stays.
    static int ModPitchSlideEvntList2(CQuarnWrkEvntOwnList* pCrv, short start, short end, double step, LONGLONG from);

    // --- Tempo curves ---
    static int CreTempoRelCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG t1, LONGLONG t2, WORD startMag, WORD endMag,
                              signed char curve, WORD devide);
    // Collects the block's tempo events of the range into a list that only refers to them. No
    // status or channel is asked for, because tempo applies to all channels at once.
    static int CreTempoOrigWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, LONGLONG t1,
                                       LONGLONG t2);
    // The magnifications are WORD but their difference has a sign: going from 120 to 80 needs a
    // delta of -40, which forced back into a WORD would read 65496. That is why CalcTempoCrvMag
    // works in LONG. Its result is not clamped, so it has to be limited before it becomes a tempo.
    static int CreTempoCrvWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase,
                                      CQuarnWrkEvntOwnList* pCrv, LONGLONG t1, LONGLONG t2, WORD startMag, WORD endMag,
                                      signed char curve, WORD devide);
    // Inserts the merged tempo points. It takes a single time instead of the end pair of the bend
    // and controller forms, so there is no separate tail to pass.
    static int AddTempoCrvEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase,
                               CQuarnWrkEvntOwnList* pCrv, LONGLONG time);

    // --- Controller curves (mode 0 replace, 1 add; trim 0 none, 1 conditional, 2 always) ---
    static int CreContCcCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim, BYTE centred,
                            LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl, short startAdd,
                            short endAdd, signed char curve, WORD devide);
    // init stands before start in the argument list, so this is not the plain call with a time
    // appended. A caller moving over from CreContCcCrv has to put the new time first or all the
    // later times shift by one place.
    static int CreContCcCrvI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim, BYTE centred,
                             LONGLONG init, LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl,
                             short startAdd, short endAdd, signed char curve, WORD devide);
    // mode, tail, trim and centred are four BYTE values in a row and convert into each other
    // silently. trim is not a yes or no flag: 1 trims on a condition and 2 trims in any case, so
    // writing true for it selects the conditional form.
    static int ConvToWrkForContCcReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim,
                                         BYTE centred, LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status,
                                         BYTE ctrl, short startAdd, short endAdd, signed char curve, WORD devide);
    // The offsets are shorts, wider than a controller value, so sums are formed as levels first.
    // Adding 100 to a value of 90 gives 190, which a level can hold but a data byte with its limit
    // of 127 cannot.
    static int ConvToWrkForContCcAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim, BYTE centred,
                                     LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl,
                                     short startAdd, short endAdd, signed char curve, WORD devide);
    // The replace form with init. The three later times keep the meaning they have in
    // ConvToWrkForContCcReplace.
    static int ConvToWrkForContCcReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim,
                                          BYTE centred, LONGLONG init, LONGLONG start, LONGLONG end, LONGLONG end2,
                                          BYTE status, BYTE ctrl, short startAdd, short endAdd, signed char curve,
                                          WORD devide);
    // The add form with init. Existing values have to be gathered for it before new points are
    // inserted, otherwise the offsets would be added to the curve itself.
    static int ConvToWrkForContCcAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE mode, BYTE tail, BYTE trim,
                                      BYTE centred, LONGLONG init, LONGLONG start, LONGLONG end, LONGLONG end2,
                                      BYTE status, BYTE ctrl, short startAdd, short endAdd, signed char curve,
                                      WORD devide);
    // The block's control changes in start..max(end, end2), each carrying
    // its value as event level, with anchors at both ends.
    static int CreContCcOrigEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, BYTE centred,
                                     LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl);
    // Lays out the bare curve without looking at gathered events. centred has to match the flag
    // given to CreContCcOrigEvntList, since levels read one way and built the other would not lie
    // on the same scale.
    static int CreateContCcCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE centred, CQuarnWrkEvntOwnList* pCrv,
                                       LONGLONG start, LONGLONG end, LONGLONG end2, BYTE status, BYTE ctrl,
                                       short startAdd, short endAdd, signed char curve, WORD devide);
    // Unlike CreateContCcCrvEvntList it also receives the gathered list and the trim mode, so the
    // list in pOrig must be complete, anchors included, before this call. bI tells it that the
    // caller is one of the forms with init.
    static int CreContCcCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE trim, BYTE bI, BYTE centred,
                                    CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pCrv, LONGLONG start, LONGLONG end,
                                    LONGLONG end2, BYTE status, BYTE ctrl, short startAdd, short endAdd,
                                    signed char curve, WORD devide);
    // Adjusts the new points only. Status and controller number are passed along so that points of
    // another kind in the list can be told apart from the curve's own.
    static int MagContCcCrvEvntList(CQuarnWrkEvntOwnList* pCrv, BYTE centred, LONGLONG start, LONGLONG end, BYTE status,
                                    BYTE ctrl, short startAdd, short endAdd, BYTE bStart, BYTE bEnd);
    // Joins the curve with the gathered values and therefore needs the levels of both lists to be
    // set. It must run before AddContCcCrvEvnt, which turns the outcome into block events.
    static int ModContCcCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE centred, CQuarnWrkEvntList* pOrig,
                                    CQuarnWrkEvntOwnList* pCrv, BYTE status, BYTE ctrl, short startAdd, short endAdd);
    // Takes end and end2 because the gathered range runs to the later of the two: with end 960 and
    // end2 0 it stops at 960, with end2 1440 it reaches 1440. centred is needed again here, since
    // levels have to be brought back to controller values on the same scale.
    static int AddContCcCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pCrv, BYTE tail,
                                BYTE centred, LONGLONG end, LONGLONG end2);

    // --- Relative controller changes and resolution thinning ---
    static short CalcMagLevel(BYTE centred, short value, WORD mag, signed char add);
    // mag scales and add shifts, and centred decides the point about which scaling happens. For
    // pan the resting value is 64: doubling 80 about 0 gives 160, past the limit, whereas about 64
    // it gives 64 + 2 * 16 = 96. A resting pan value must stay at 64 under any magnification.
    static int ContCcTimeRelFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE endMode,
                                BYTE centred, BYTE ctrl, WORD mag, signed char add);
    // Handles one stretch of the range with its own start and end values. The status byte first
    // appears at this level; ContCcTimeRelFix has no parameter for it.
    static int CcTimeRelAreaFix(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, LONGLONG start,
                                LONGLONG end, BYTE status, BYTE ctrl, WORD mag, signed char add, BYTE bNegTime,
                                BYTE centred, short startVal, short endVal);
    // The branch for a stretch without events of the kind. It has no endVal, because without
    // events the value at the start simply holds to the end.
    static int ConvToWrkForNoEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, LONGLONG start,
                                  LONGLONG end, BYTE status, BYTE ctrl, WORD mag, signed char add, BYTE bNegTime,
                                  BYTE centred, short startVal);
    // The branch for a stretch that contains events, with exactly the parameters of
    // CcTimeRelAreaFix. Here the value at the end may differ from the one at the start, so both
    // are needed.
    static int ConvToWrkForSomeEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, LONGLONG start,
                                    LONGLONG end, BYTE status, BYTE ctrl, WORD mag, signed char add, BYTE bNegTime,
                                    BYTE centred, short startVal, short endVal);
    // startAdd and endAdd are signed char here but short in CreContCcCrv. An offset of 200 is fine
    // there and turns into -56 here, so limit offsets to -128..127 before calling. pAfter is a
    // list of the caller's that refers to events without owning them.
    static int ContCcTimeRelCrv(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE status,
                                BYTE ctrl, signed char startAdd, signed char endAdd, signed char curve, WORD devide,
                                CQuarnWrkEvntList* pAfter);
    // Has no centred flag, unlike CreContCcOrigEvntList, so the two gathering functions are not
    // interchangeable even though they collect the same kind of event.
    static int CreOrigWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, LONGLONG start,
                                  LONGLONG end, BYTE status, BYTE ctrl);
    // Builds the relative curve against pOrig, which CreOrigWrkEvntList must have filled. The new
    // points belong to pCrv and are freed with it unless they are taken out.
    static int CreCrvWrkEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig,
                                 CQuarnWrkEvntOwnList* pCrv, LONGLONG start, LONGLONG end, BYTE status, BYTE ctrl,
                                 signed char startAdd, signed char endAdd, signed char curve, WORD devide);
    // Last stage of the relative curve. Only end is passed, since the start is fixed by the first
    // events in the lists.
    static int AddCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pCrv, LONGLONG end);
    // Adds to every control change and pitch bend of the list (centred for pan).
    static int MagAddEvntList(CQuarnWrkEvntList* pList, BYTE ctrl, signed char add);
    // Thins pitch bends to the given resolution. A reso of 0 is no usable step and has to be
    // refused before any event is removed.
    static int ResoContPb(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, WORD reso);
    // The same for one controller number. Thinning has to be done per controller, because events
    // of different controllers at neighbouring times do not replace each other.
    static int ResoContCc(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE ctrl, LONGLONG start, LONGLONG end, WORD reso);

    // --- SMF templates: loading, range times and transform ---
    // Bits of the option byte.
    static constexpr BYTE kOptExpand = 0x01;
    // The option bits do not overlap, so they are combined with | and tested with &. kOptExpand |
    // kOptTailIsEnd, for example, is 0x01 | 0x04 = 0x05.
    static constexpr BYTE kOptExpandToNoteEnd = 0x02;
    static constexpr BYTE kOptTailIsEnd = 0x04;
    // The sense is opposite to the type and mode arguments of the curves: there 0 means replace,
    // here the bit has to be set for it. An option byte of 0 therefore asks for adding.
    static constexpr BYTE kOptReplace = 0x08;
    static constexpr BYTE kOptStretch = 0x10;
    static constexpr BYTE kOptRepeat = 0x20;
    // The template counterpart of the centred argument of the controller curves, for controllers
    // such as pan that rest in the middle of their range.
    static constexpr BYTE kOptCentred = 0x40;

    // A list the caller already holds is reused; else the reader loads it.
    static int LoadFileSmf(CQuarnFileIO* pIO, CExString name, CQuarnWrkEvntOwnList** ppList);
    // Takes an outer option value and gives back an int, while the functions below take the option
    // as a BYTE. The kOpt bits describe the inner form, so do not test them on a value that has
    // not been through this step.
    static int ResetPbType(BYTE outer);
    // The controller counterpart of ResetPbType. The two are kept apart, so a value meant for one
    // must not be put through the other.
    static int ResetCcType(BYTE outer);
    static LONGLONG GetExpandTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE opt);
    // Receives the same option byte as GetExpandTime. Both need the block, as the result can
    // depend on what it contains around the time and not just on the number passed in.
    static LONGLONG GetExpandEndTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE opt);
    // Needs status and controller number in addition, because here the end depends on events of
    // one particular kind in the block.
    static LONGLONG GetExpandAddEndTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE opt, BYTE status,
                                        BYTE ctrl);
    // The template's events of the kind as new events laid on the range; a
    // list already in *ppOut is freed first.
    static int CopySmfEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG tail,
                               const CQuarnWrkEvntOwnList* pTmpl, std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut,
                               BYTE opt, WORD mag, WORD timeMag, BYTE status, BYTE ctrl);
    // Differs from the form above by the extra randMag between mag and timeMag. All the numbers
    // convert into each other, so leaving one argument out does not fail to compile; it selects
    // the shorter form with the remaining values. Count the arguments when changing a call.
    static int CopySmfEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG tail,
                               const CQuarnWrkEvntOwnList* pTmpl, std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut,
                               BYTE opt, WORD mag, WORD randMag, WORD timeMag, BYTE status, BYTE ctrl);
    // init goes before start. The result is handed over through ppOut and belongs to the caller's
    // unique_ptr; the template is const, so one loaded template can serve any number of ranges.
    static int CopySmfEvntListI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut, BYTE opt, WORD mag, WORD timeMag,
                                BYTE status, BYTE ctrl);
    // The form with both init and randMag. A random share means that two calls with equal
    // arguments need not give equal lists, so keep the list if the same result is needed twice.
    static int CopySmfEvntListI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut, BYTE opt, WORD mag, WORD randMag,
                                WORD timeMag, BYTE status, BYTE ctrl);

    // --- Pitch-bend and controller content from templates ---
    static int CreFileSmfContPb(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag, WORD timeMag);
    // Takes no tail and no status, while the workers it leads to need both. They have to be
    // settled at this level, with the option byte deciding how far the range is extended.
    static int CreFileSmfContPbI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                 const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag, WORD timeMag);
    // atkTime and rlsTime are lengths, not positions. For a range starting at 960, an attack of
    // 240 ends at 1200; passing 1200 would give an attack five times as long.
    static int CreFileSmfContPbEg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                  const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime,
                                  WORD mag, WORD timeMag);
    // Eg with randMag added between mag and timeMag. The name differs as well, so unlike with
    // CopySmfEvntList a missing argument is caught by the compiler.
    static int CreFileSmfContPbEg2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                   const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime,
                                   WORD mag, WORD randMag, WORD timeMag);
    static int CreFileSmfContPbEgI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                   const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime,
                                   WORD mag, WORD timeMag);
    // Combines init, the envelope times and randMag. Six LONGLONG-compatible times and three WORD
    // factors are easy to shift; compare each call with this order.
    static int CreFileSmfContPbEg2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                    const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime,
                                    WORD mag, WORD randMag, WORD timeMag);
    static int CreFileSmfContCc(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, BYTE contNo, WORD mag);
    // outerOpt is the outer coding that ResetCcType takes, whereas CreFileSmfContCc takes opt in
    // the kOpt bits. Handing one function's option byte to the other compiles but sets the wrong
    // options.
    static int CreFileSmfContCc2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                 const CQuarnWrkEvntOwnList* pTmpl, BYTE outerOpt, BYTE contNo, WORD mag);
    static int CreFileSmfContCc2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                  const CQuarnWrkEvntOwnList* pTmpl, BYTE outerOpt, BYTE contNo, WORD mag);

    // Replace and add workers for templates come in pairs with equal parameters, so the choice
    // made from kOptReplace is the only thing that separates them. status and ctrl are carried for
    // bends too, because the copying stage is shared with controllers.
    static int CreFileSmfContPbForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                          LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                          WORD timeMag, BYTE status, BYTE ctrl);
    // The template's bends are added to those in the block, so the gathered list from
    // CreOrigWrkPbEvntList has to reach as far as tail, not only to end.
    static int CreFileSmfContPbForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG tail,
                                      const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag, WORD timeMag, BYTE status,
                                      BYTE ctrl);
    static int CreFileSmfContPbForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                           LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                           WORD mag, WORD timeMag, BYTE status, BYTE ctrl);
    static int CreFileSmfContPbForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                       LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                       WORD timeMag, BYTE status, BYTE ctrl);
    // The envelope has to be applied to the copied template events, never to the template: pTmpl
    // is const and may be used again for the next range.
    static int CreFileSmfContPbEgForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                            LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                            LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD timeMag, BYTE status,
                                            BYTE ctrl);
    static int CreFileSmfContPbEgForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                        LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime,
                                        LONGLONG rlsTime, WORD mag, WORD timeMag, BYTE status, BYTE ctrl);
    static int CreFileSmfContPbEgForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                             LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                             LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD timeMag, BYTE status,
                                             BYTE ctrl);
    static int CreFileSmfContPbEgForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                         LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                         LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD timeMag, BYTE status,
                                         BYTE ctrl);
    // Follows the Eg worker with randMag in addition. A change to the order of stages in one
    // family should be carried over to the other, or the same template will sound different with a
    // random share.
    static int CreFileSmfContPbEg2ForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                             LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                             LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag,
                                             BYTE status, BYTE ctrl);
    static int CreFileSmfContPbEg2ForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                         LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime,
                                         LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag, BYTE status,
                                         BYTE ctrl);
    static int CreFileSmfContPbEg2ForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                              LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                              LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag,
                                              BYTE status, BYTE ctrl);
    static int CreFileSmfContPbEg2ForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                          LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                          LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag,
                                          BYTE status, BYTE ctrl);
    // The controller workers have no timeMag and no envelope times, so speed and envelope cannot
    // be set on this path although CopySmfEvntList itself takes a timeMag.
    static int CreFileSmfContCcForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                          LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                          BYTE status, BYTE ctrl);
    static int CreFileSmfContCcForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG tail,
                                      const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag, BYTE status, BYTE ctrl);
    static int CreFileSmfContCcForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                           LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                           WORD mag, BYTE status, BYTE ctrl);
    static int CreFileSmfContCcForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                       LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                       BYTE status, BYTE ctrl);
    // Gathers the block's bends from start to tail. tail rather than end is the limit, so that
    // events in the extended part are known before new ones arrive.
    static int CreOrigWrkPbEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, LONGLONG start,
                                    LONGLONG tail, BYTE status);
    // Takes the option byte, unlike the bend form, because kOptCentred affects how a controller
    // value is read; a bend is already signed around 0.
    static int CreOrigWrkCcEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList, LONGLONG start,
                                    LONGLONG tail, BYTE opt, BYTE status, BYTE ctrl);
    // Merges and inserts. The template list must already be copied to the range and, where wanted,
    // shaped by the envelope, as nothing in the arguments here tells of times or factors.
    static int AddPbEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pTmpl);
    // opt has to be the same byte that CreOrigWrkCcEvntList received, so that values are written
    // back on the scale on which they were read.
    static int AddCcEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig, CQuarnWrkEvntOwnList* pTmpl,
                         BYTE opt);

    // --- Attack and release envelopes of a template list ---
    static int EgSmfEvntList(CQuarnWrkEvntOwnList* pList, LONGLONG start, LONGLONG end, LONGLONG tail, LONGLONG atkTime,
                             LONGLONG rlsTime, BYTE status, BYTE ctrl);
    // Works with absolute times, whereas EgSmfEvntList receives lengths. Controllers and bends
    // hold their value until the next event, so an event is needed at the border of the ramp;
    // without it the last scaled value would sound on past the attack. CreateWrkEvnt supplies such
    // events.
    static int AttackEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG start, LONGLONG atkEnd,
                              LONGLONG limit);
    // The counterpart for the end of the range, from the absolute time rlsStart on. It too needs
    // an event at its start, or the fade would begin only at the next event that happens to be
    // there.
    static int ReleaseEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG rlsStart, LONGLONG end,
                               double factor);
    static int Calc0SmgEvntList(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl);
    // Makes sure an event of the kind lies at the time, with the value in effect.
    static int CreateWrkEvnt(CQuarnWrkEvntOwnList* pList, BYTE status, BYTE ctrl, LONGLONG time);

    // --- Ornaments from phrase patterns (keys 59/60/62; "SOD"/"EOD" markers) ---
    static int GetNoteTimeRange(const CQuarnWrkEvntOwnList* pPtn, LONGLONG* pStart, LONGLONG* pEnd);
    // Selector 1 hands out the first note made, 0 the last.
    static int InsNoteTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE note, BYTE velo,
                            signed char accidental, signed char opt1, signed char opt2, LONGLONG time, LONGLONG length,
                            LONGLONG ptnStart, LONGLONG ptnLength, int selector, CQuarnWrkEvnt** ppEvnt);
    // pPrev and pNext are const: the neighbouring notes are looked at and not changed. Through
    // ppEvnt the caller gets a pointer to a note made here, not a copy to be freed.
    static int InsertNoteTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE note,
                               BYTE velo, signed char accidental, signed char opt1, signed char opt2, LONGLONG time,
                               LONGLONG length, LONGLONG ptnStart, LONGLONG unused, int bRepeat,
                               const CQuarnWrkEvnt* pPrev, const CQuarnWrkEvnt* pNext, CQuarnWrkEvnt** ppEvnt);
    // Gives no event back, unlike the trill forms. A ptnLength of 0 leaves no scale between
    // pattern and note, so it is refused before a note is inserted.
    static int InsertNoteMord(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE note,
                              BYTE velo, signed char accidental, signed char opt1, signed char opt2, LONGLONG time,
                              LONGLONG length, LONGLONG ptnStart, LONGLONG ptnLength);
    static int InsertNoteTrml(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE note,
                              BYTE velo, BYTE num, BYTE randTime, BYTE randVelo, LONGLONG time, LONGLONG length);
    // Plays the pattern on two lists of notes instead of on one note number. Both lists are const
    // and only referred to, so they must stay alive for the whole call, and the notes made are new
    // ones.
    static int InsertNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pList1,
                               const CQuarnWrkEvntList* pList2, const CQuarnWrkEvntOwnList* pPtn, BYTE num,
                               BYTE randTime, BYTE randVelo, signed char lowVelo, signed char midVelo, LONGLONG time,
                               LONGLONG length);
    // Expands one pattern note over the listed notes. ptnNote is passed by value, so changes to it
    // stay local. ratio scales the distance from ptnStart: a pattern note at 600 with ptnStart 480
    // and ratio 0.5 lies 60 ticks after time. bFirst is a reference and carries state from one
    // call to the next, so the caller must set it before the loop and not inside it.
    static int ExpandNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pList, _WRK_EVNT ptnNote,
                               LONGLONG time, LONGLONG ptnStart, BYTE randTime, BYTE randVelo, signed char lowVelo,
                               signed char midVelo, double ratio, short veloOffset, BYTE low, BYTE high, int& bFirst);

    // Runs in stages: the keys between start and target are listed, the pattern is fitted to their
    // number, and the result is stretched over the length. The list of keys must be complete
    // first, because the later stages work with its count.
    static int InsertNoteGlis(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE start,
                              BYTE target, BYTE velo, LONGLONG time, LONGLONG length, LONGLONG unused1,
                              LONGLONG unused2);
    // Direction and key colour come as ready flags and must agree with the notes: 60 to 72 is
    // rising and starts on a white key, 61 is a black one. With a wrong bRising the walk would
    // lead away from the target.
    static int GetGlisNoteNum(BYTE start, BYTE target, int bStartWhite, int bTargetWhite, int bRising,
                              CQuarnNoteList* pList);
    // The list owns its records, so each note needs a record of its own; the address of a local
    // variable must never end up in the list.
    static int AddNoteList(CQuarnNoteList* pList, BYTE note);
    // Leaves the pattern as it is and writes the fitted version into pOut, because the same
    // pattern may next be needed for a different count.
    static int CorrectNoteGlis(const CQuarnWrkEvntOwnList* pPtn, CQuarnWrkEvntOwnList* pOut, int count);
    // count has to match the notes in pNotes, as it limits how far that list is read.
    static int MagNoteGlis(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE start, BYTE velo,
                           LONGLONG time, LONGLONG length, CQuarnNoteList* pNotes, int count);
    // Results go out through the two pointers, so read them only after a successful call. Two
    // overloads exist because referring and owning lists are separate types.
    static int GetNoteLH(const CQuarnWrkEvntList* pList, BYTE* pLow, BYTE* pHigh);
    static int GetNoteLH(const CQuarnWrkEvntOwnList* pList, BYTE* pLow, BYTE* pHigh);

    // The stages below depend on each other's results: onsets and releases are placed first, then
    // the widest and narrowest intervals are measured, and only then are they limited and stored.
    // Measuring earlier would judge times that are still going to move.
    static int InsertNoteArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pTargets,
                              const CQuarnWrkEvntOwnList* pPtn, LONGLONG time, LONGLONG length, LONGLONG unused1,
                              LONGLONG unused2);
    static int CheckNoteArpg(const CQuarnWrkEvntList* pNotes, const CQuarnWrkEvnt* pFirst);
    static int AddWrkArpgInfo(CQuarnWrkEvntList* pNotes, LONGLONG start, LONGLONG end);
    // pNotes stays unchanged and the adjusted notes are new events owned by pOut. Lists that refer
    // to them are valid only while pOut lives, so pOut has to last until the notes are stored.
    static int CorrectNoteArpg(const CQuarnWrkEvntList* pNotes, LONGLONG start, LONGLONG end,
                               CQuarnWrkEvntOwnList* pOut, int count, int bFalling);
    // Fills pResult, the referring list on which the following stages work. It has to be the first
    // of the shift stages, since the others read and change the times set here.
    static int NoteOnShiftAOfArpg(const CQuarnWrkEvntList* pTargets, const CQuarnWrkEvntList* pNotes,
                                  CQuarnWrkEvntList* pResult, LONGLONG time);
    static int NoteOffShiftAOfArpg(CQuarnWrkEvntList* pResult, LONGLONG time, LONGLONG length);
    // Its result is the maxOnset argument of NoteOnShiftCOfArpg, so it must be taken after the
    // first shift and before the limiting one.
    static LONGLONG GetEvntNoteOnMaxInterval(const CQuarnWrkEvntList* pResult);
    // Supplies minRelease for NoteOffShiftDOfArpg. Do not keep the value across a further shift of
    // pResult, as it describes only the times at the moment of measuring.
    static LONGLONG GetEvntNoteOffMinInterval(const CQuarnWrkEvntList* pResult);
    static int NoteOnShiftCOfArpg(CQuarnWrkEvntList* pResult, LONGLONG maxOnset, LONGLONG limit, LONGLONG time);
    static int NoteOffShiftDOfArpg(CQuarnWrkEvntList* pResult, LONGLONG minRelease, LONGLONG limit, LONGLONG time,
                                   LONGLONG length);
    // Only examines the list, which is const, and reports the time through pEnd.
    // NoteOffResetOfArpg then takes such an end and does the changing, so checking and correcting
    // stay separate steps.
    static int NoteOffCheckOfArpg(const CQuarnWrkEvntList* pResult, LONGLONG* pEnd);
    static int NoteOffResetOfArpg(CQuarnWrkEvntList* pResult, LONGLONG end);
    // The one arpeggio stage after InsertNoteArpg that receives the block; until it runs, the
    // shifts are confined to the lists and the block still has its former notes.
    static int StoreEvntOfArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pResult, BYTE velo);

    // --- The same on a phrase-library file named as rule text names it ---
    // The file's events come through LoadFileSmf with a reader of the call's
    // own, so each file is read from disk once per resolved path while the
    // cache lives. A name that is refused, a file that is missing or cannot
    // be read answers 1 and leaves the block untouched. The pattern forms
    // take the pattern's first time and length from GetNoteTimeRange.
    static int CreFileSmfContPb(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                const CExString& fileName, BYTE opt, WORD mag, WORD timeMag);
    // The overload is chosen by the type of the template argument alone, a file name here and a
    // loaded list above. Where one file serves many ranges, loading the list once and calling the
    // list form saves a load on each call.
    static int CreFileSmfContPbI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                 const CExString& fileName, BYTE opt, WORD mag, WORD timeMag);
    static int CreFileSmfContPbEg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                  const CExString& fileName, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime, WORD mag,
                                  WORD timeMag);
    static int CreFileSmfContPbEg2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                   const CExString& fileName, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime, WORD mag,
                                   WORD randMag, WORD timeMag);
    static int CreFileSmfContPbEgI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                   const CExString& fileName, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime, WORD mag,
                                   WORD timeMag);
    static int CreFileSmfContPbEg2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                    const CExString& fileName, BYTE opt, LONGLONG atkTime, LONGLONG rlsTime, WORD mag,
                                    WORD randMag, WORD timeMag);
    static int CreFileSmfContCc(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                const CExString& fileName, BYTE opt, BYTE contNo, WORD mag);
    static int CreFileSmfContCc2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                 const CExString& fileName, BYTE outerOpt, BYTE contNo, WORD mag);
    static int CreFileSmfContCc2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start, LONGLONG end,
                                  const CExString& fileName, BYTE outerOpt, BYTE contNo, WORD mag);
    // Has no pattern time or length, since they are measured from the loaded file. A caller that
    // wants only part of a pattern has to use the list form and give the start itself.
    static int InsertNoteTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE note, BYTE velo,
                               signed char accidental, signed char opt1, signed char opt2, LONGLONG time,
                               LONGLONG length, int bRepeat, const CQuarnWrkEvnt* pPrev, const CQuarnWrkEvnt* pNext,
                               CQuarnWrkEvnt** ppEvnt);
    static int InsertNoteMord(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE note, BYTE velo,
                              signed char accidental, signed char opt1, signed char opt2, LONGLONG time,
                              LONGLONG length);
    static int InsertNoteTrml(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE note, BYTE velo,
                              BYTE num, BYTE randTime, BYTE randVelo, LONGLONG time, LONGLONG length);
    static int InsertNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pList1,
                               const CQuarnWrkEvntList* pList2, const CExString& fileName, BYTE num, BYTE randTime,
                               BYTE randVelo, signed char lowVelo, signed char midVelo, LONGLONG time,
                               LONGLONG length);
    static int InsertNoteGlis(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CExString& fileName, BYTE start,
                              BYTE target, BYTE velo, LONGLONG time, LONGLONG length);
    static int InsertNoteArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pTargets,
                              const CExString& fileName, LONGLONG time, LONGLONG length);

protected:
    // AppendPitchCrvPoints is the only protected member, so it is what this friendship opens;
    // changes to its parameters have to be followed in CQuarnWrkCrvUtil too. With from 0, to 1000
    // and devide 480 it gives points at 0, 480, 960 and a last one at 1000, so the end level is
    // reached although 1000 is no multiple of 480. It appends, so points already in the list
    // remain.
    friend class CQuarnWrkCrvUtil;
    // Curve points every devide ticks over from..to (plus one at to) on a
    // straight or shaped line from start to end, appended to the list.
    static int AppendPitchCrvPoints(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntOwnList* pCrv, LONGLONG from,
                                    LONGLONG to, BYTE status, short start, short end, signed char curve, WORD devide,
                                    BYTE bCreate);
};
