// Trills, mordents and tremolos from phrase patterns: a pattern's notes are
// mapped onto the target note (or note groups), fitted in time and added to
// the block. The target note itself is the caller's to shorten or remove.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"

#include <algorithm>
#include <vector>

using namespace QuarnShapeKit;

namespace {

using U = CQuarnWrkUtil;

// The three role keys of trill and mordent patterns.
constexpr BYTE kLowerKey = 59;
constexpr BYTE kMainKey = 60;
constexpr BYTE kUpperKey = 62;
// The two keys of a two-group tremolo stroke.
constexpr BYTE kFirstGroupKey = 60;
constexpr BYTE kSecondGroupKey = 67;

bool IsRoleKey(BYTE key)
{
    return key == kLowerKey || key == kMainKey || key == kUpperKey;
}

// Every note of a trill pattern must stand for a role, checked before any
// note is made.
bool RolesOnly(const Own* pPtn)
{
    for (const CQuarnWrkEvnt* e : *pPtn)
        if (IsNote(e) && !IsRoleKey(e->GetPost1()))
            return false;
    // A pattern with no notes passes too, so a caller that needs one must also ask HasNote.
    return true;
}

bool HasNote(const Own* pPtn)
{
    for (const CQuarnWrkEvnt* e : *pPtn)
        if (IsNote(e))
            return true;
    return false;
}

// The pitches that stand in for the three role keys. With main 64, lower 62 and upper 65, pattern
// keys 60, 59, 62 become 64, 62, 65. Map turns an unknown key into main, which is why the callers
// run RolesOnly first.
struct Roles {
    BYTE main, lower, upper;
    BYTE Map(BYTE key) const { return key == kLowerKey ? lower : key == kUpperKey ? upper : main; }
};

// Asks GetDia1Note for the neighbour above (1) and then below (0) the target at the given time.
// Both results start out as the note itself, and *pRoles is written only when both calls succeed.
// The clamp comes before the narrowing to BYTE, so an upper neighbour of 129 becomes 127 instead
// of wrapping.
int FindRoles(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE note, signed char accidental, signed char opt1,
              signed char opt2, LONGLONG time, Roles* pRoles)
{
    LONG up = note, down = note;
    if (int r = U::GetDia1Note(pWrk, pBlk, 1, time, note, accidental, opt1, opt2, &up))
        return r;
    if (int r = U::GetDia1Note(pWrk, pBlk, 0, time, note, accidental, opt1, opt2, &down))
        return r;
    *pRoles = {note, static_cast<BYTE>(Clamp(down, 0, 127)), static_cast<BYTE>(Clamp(up, 0, 127))};
    return 0;
}

// The length of one pass of a repeating trill pattern: up to its first "EOD"
// marker, else up to the end of its last note; 0 or less when it has none.
// A pass must also hold a note before that marker, or it would make nothing.
LONGLONG TrillLoopLength(const Own* pPtn, LONGLONG ptnStart)
{
    const CQuarnWrkEvnt* last = nullptr;
    for (const CQuarnWrkEvnt* e : *pPtn) {
        if (IsMarker(e, "EOD"))
            return last ? e->GetTime() - ptnStart : 0;
        if (IsNote(e))
            last = e;
    }
    // This length must match the step by which ExpandTrill moves its offset on each pass, because
    // InsertNoteTrill relies on it to know that the looping will move forward.
    return last ? last->GetTime() + last->GetGateTime() - ptnStart : 0;
}

// Copies of the pattern's notes at the song's speed, until one lies beyond
// twice the length (looping from the head when asked).
void ExpandTrill(const Own* pPtn, LONGLONG ptnStart, double ratio, LONGLONG length, bool repeat, Own* pCopies)
{
    // The offset grows in pattern time and is scaled together with the note. With ptnStart 0, a
    // pass of 480 and ratio 0.5, a note at 240 lands on 120 in the first pass and on (240 + 480) *
    // 0.5 = 360 in the second. When repeating, a pass must have a positive length, or the loop
    // would not reach its limit.
    LONGLONG offset = 0;
    const CQuarnWrkEvnt* last = nullptr;
    for (;;) {
        bool restarted = false;
        for (const CQuarnWrkEvnt* e : *pPtn) {
            // Without repeat the marker does not stop the copying, and notes after it are taken as
            // well.
            if (repeat && IsMarker(e, "EOD")) {
                offset += e->GetTime() - ptnStart;
                restarted = true;
                break;
            }
            if (!IsNote(e))
                continue;
            last = e;
            auto copy = FreeCopy(e);
            if (!copy)
                continue;
            copy->SetTime(ptnStart + Nearest((e->GetTime() + offset - ptnStart) * ratio), 0);
            copy->SetGateTime(Nearest(e->GetGateTime() * ratio));
            copy->SetCreate(1);
            // Tested after the time is set but acted on after the copy is added, so the list keeps
            // the note that crosses the limit. The surplus gives the fitting in InsertNoteTrill a
            // note at or past the end to measure against.
            const bool beyond = copy->GetTime() > 2 * length;
            pCopies->AddTail(std::move(copy));
            if (beyond)
                return;
        }
        if (!repeat)
            return;
        // With no marker to restart at, the next pass begins where the last note ends. A marker
        // has already moved the offset, so adding here too would count the pass twice.
        if (!restarted)
            offset += last->GetTime() + last->GetGateTime() - ptnStart;
    }
}

} // namespace

// Takes the span of the notes first and lets markers override it in a second pass, so their place
// in the list does not matter. Notes covering 0 to 480 with an "EOD" at 450 give 0 to 450. A
// pattern with neither a note nor an "EOD" returns 1 and leaves the outputs untouched; either
// output pointer may be null.
int CQuarnWrkUtilShape::GetNoteTimeRange(const CQuarnWrkEvntOwnList* pPtn, LONGLONG* pStart, LONGLONG* pEnd)
{
    if (!pPtn || pPtn->IsEmpty())
        return 1;
    LONGLONG start = 4294967295LL, end = 0;
    bool noteOrEnd = false;
    for (const CQuarnWrkEvnt* e : *pPtn) {
        if (IsNote(e)) {
            start = std::min(start, e->GetTime());
            end = std::max(end, e->GetTime() + e->GetGateTime());
            noteOrEnd = true;
        }
    }
    // The markers win over the notes, the last of each kind over the others.
    for (const CQuarnWrkEvnt* e : *pPtn) {
        if (IsMarker(e, "SOD"))
            start = e->GetTime();
        if (IsMarker(e, "EOD")) {
            end = e->GetTime();
            noteOrEnd = true;
        }
    }
    if (!noteOrEnd)
        return 1;
    if (pStart)
        *pStart = start;
    if (pEnd)
        *pEnd = end;
    return 0;
}

// Fits the whole pattern linearly into the length, whatever the tempo. With length 240 and
// ptnLength 480 the ratio is 0.5, so a note 120 after ptnStart with gate 120 is placed at time +
// 60 with gate 60.
int CQuarnWrkUtilShape::InsNoteTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE note,
                                     BYTE velo, signed char accidental, signed char opt1, signed char opt2,
                                     LONGLONG time, LONGLONG length, LONGLONG ptnStart, LONGLONG ptnLength,
                                     int selector, CQuarnWrkEvnt** ppEvnt)
{
    // A pattern without a length cannot be fitted, and a target without one
    // would pile every note on its start.
    if (!pWrk || !pBlk || !pPtn || ptnLength <= 0 || length <= 0 || !RolesOnly(pPtn))
        return 1;
    const double ratio = static_cast<double>(length) / static_cast<double>(ptnLength);
    Roles roles{};
    if (int r = FindRoles(pWrk, pBlk, note, accidental, opt1, opt2, time, &roles))
        return r;
    CQuarnWrkEvnt* first = nullptr;
    CQuarnWrkEvnt* last = nullptr;
    LONG veloOffset = 0;
    for (const CQuarnWrkEvnt* e : *pPtn) {
        if (!IsNote(e))
            continue;
        // The first note fixes one offset for all, which keeps the pattern's dynamics: velo 100
        // against a first note of 80 adds 20, so a later 90 is passed on as 110.
        if (!first && !last)
            veloOffset = LONG{velo} - e->GetPost2();
        if (int r = PlaceNote(pWrk, pBlk, e->Get(), time + Nearest((e->GetTime() - ptnStart) * ratio),
                              Nearest(e->GetGateTime() * ratio), roles.Map(e->GetPost1()), e->GetPost2() + veloOffset,
                              0, &last))
            return r;
        if (!first)
            first = last;
    }
    // Selector 1 hands back the first note made and 0 the last; with another value *ppEvnt stays
    // as it was.
    if (ppEvnt && selector == 1)
        *ppEvnt = first;
    else if (ppEvnt && selector == 0)
        *ppEvnt = last;
    return 0;
}

// Plays the pattern at the song's speed rather than squeezing it as InsNoteTrill does. It makes
// free copies first, maps and trims them, and puts notes in the block only once the final stretch
// is known.
int CQuarnWrkUtilShape::InsertNoteTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn,
                                        BYTE note, BYTE velo, signed char accidental, signed char opt1,
                                        signed char opt2, LONGLONG time, LONGLONG length, LONGLONG ptnStart,
                                        LONGLONG /*unused*/, int bRepeat, const CQuarnWrkEvnt* pPrev,
                                        const CQuarnWrkEvnt* pNext, CQuarnWrkEvnt** ppEvnt)
{
    if (!pWrk || !pBlk || !pPtn || length <= 0 || !HasNote(pPtn) || !RolesOnly(pPtn))
        return 1;
    // A repeating pattern must move on with every pass.
    if (bRepeat && TrillLoopLength(pPtn, ptnStart) <= 0)
        return 1;
    const double ratio = PatternTempoRatio(pWrk, pPtn, ptnStart, time);
    if (ratio <= 0)
        return 1;
    Roles roles{};
    if (int r = FindRoles(pWrk, pBlk, note, accidental, opt1, opt2, time, &roles))
        return r;
    const LONGLONG end = time + length;

    Own copies;
    ExpandTrill(pPtn, ptnStart, ratio, length, bRepeat != 0, &copies);

    // Fitting: start away from the previous note's pitch, stop where a note
    // would begin at the end, unless it would end on the next note's pitch.
    LONGLONG base = 0, origin = time;
    LONG veloOffset = 0;
    bool haveBase = false;
    double stretch = 1.0;
    POSITION before = nullptr;
    // pos has already moved on when the body runs, so removing the entry at `at` does not disturb
    // the walk.
    for (POSITION pos = copies.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CQuarnWrkEvnt* c = copies.GetNext(pos);
        const BYTE key = roles.Map(c->GetPost1());
        if (!haveBase) {
            // Leading notes on the previous note's pitch are dropped. The first one kept becomes
            // the base, and its start is shifted onto time. If every copy is dropped, nothing is
            // placed and *ppEvnt becomes null.
            if (pPrev && pPrev->GetPost1() == key) {
                copies.RemoveAt(at);
                continue;
            }
            base = c->GetTime();
            veloOffset = LONG{velo} - c->GetPost2();
            haveBase = true;
            origin = NonNegative(time);
        }
        c->SetTime(NonNegative(time + (c->GetTime() - base)), 0);
        c->SetPost2(static_cast<BYTE>(Clamp(c->GetPost2() + veloOffset, 0, 127)));
        // The mapped pitch is stored in the copy because the test against pNext below and the
        // final placing both read it from there.
        c->SetPost1(key);
        // The test on `before` makes sure that a note has been kept before the trill may stop.
        if (c->GetTime() >= end && before) {
            // Stopping here would end the trill on the pitch that follows it, so this note is kept
            // as well and the next one is tried.
            if (pNext && pNext->GetPost1() == copies.GetAt(before)->GetPost1()) {
                before = at;
                continue;
            }
            const LONGLONG reach = c->GetTime() - time;
            // Pulls the start of the first unwanted note onto the end. For length 480 and a note
            // starting 500 after time, the stretch is 0.96: a note at 400 with gate 100 moves to
            // 384 with gate 96 and so ends on 480. If no copy reaches the end, the stretch stays
            // 1.0.
            stretch = reach != 0 ? static_cast<double>(length) / static_cast<double>(reach) : 1.0;
            U::DelEvntList(&copies, before);
            break;
        }
        before = at;
    }

    CQuarnWrkEvnt* made = nullptr;
    for (const CQuarnWrkEvnt* c : copies)
        if (int r = PlaceNote(pWrk, pBlk, c->Get(), origin + Nearest((c->GetTime() - origin) * stretch),
                              Nearest(c->GetGateTime() * stretch), c->GetPost1(), c->GetPost2(), 1, &made))
            return r;
    if (ppEvnt)
        *ppEvnt = made;
    return 0;
}

// Chooses between the two trill routines by the pattern's length at the song's speed. With ratio
// 0.5 and ptnLength 480 the ornament takes 240: a target of 200 has it squeezed by InsNoteTrill,
// while a target of 300 has it played once at its own speed by InsertNoteTrill. Role keys are
// checked in those routines, not here.
int CQuarnWrkUtilShape::InsertNoteMord(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE note,
                                       BYTE velo, signed char accidental, signed char opt1, signed char opt2,
                                       LONGLONG time, LONGLONG length, LONGLONG ptnStart, LONGLONG ptnLength)
{
    if (!pWrk || !pBlk || !pPtn || length <= 0)
        return 1;
    const double ratio = PatternTempoRatio(pWrk, pPtn, ptnStart, time);
    if (ratio <= 0)
        return 1;
    CQuarnWrkEvnt* last = nullptr;
    // Too long at the song's speed: squeezed into the length.
    if (Nearest(ratio * ptnLength) > length)
        return InsNoteTrill(pWrk, pBlk, pPtn, note, velo, accidental, opt1, opt2, time, length, ptnStart, ptnLength, 0,
                            &last);
    const int r = InsertNoteTrill(pWrk, pBlk, pPtn, note, velo, accidental, opt1, opt2, time, length, ptnStart, 0, 0,
                                  nullptr, nullptr, &last);
    // Holds the last note until the target's end, and only ever lengthens it. With length 300, a
    // last note at time + 160 with gate 80 gets gate 140.
    if (r == 0 && last && last->GetTime() + last->GetGateTime() < time + length)
        last->SetGateTime(time + length - last->GetTime());
    return r;
}

// --- Tremolo ---

namespace {

// The copies of a tremolo's first strokes: one note each, or a note 60
// directly followed by a note 67 for the two-group form. From the second
// stroke on the pattern loops; the stroke after the last copied one (or an
// "EOD" marker) gives the end.
struct Strokes {
    Own copies;
    // Notes per stroke: 1 for a plain tremolo, 2 for the two-group form. Set it before calling
    // ExpandStrokes.
    int width = 1;
    LONGLONG start = 0, end = 0;
    // end means nothing until this is true. start and end are in pattern time, before any stretch.
    bool haveEnd = false;
};

// Copies count strokes and reads one more only for its start time. With strokes at 0, 120 and 240,
// gate 120 and count 5, the copies start at 0, 120, 240, 360 and 480, and end is 600. The first
// stroke is played once; looping goes back to the second.
int ExpandStrokes(const Own* pPtn, int count, Strokes* x)
{
    LONGLONG offset = 0, loopTime = 0;
    bool haveStart = false;
    int made = 0;
    POSITION loop = nullptr;
    const CQuarnWrkEvnt* last = nullptr;
    POSITION pos = pPtn->GetHeadPosition();
    for (;;) {
        if (!pos) {
            // Returns 0 with haveEnd still false; StrokeStretch then turns the pattern down.
            if (!loop)
                return 0; // no second stroke to loop from: no end
            if (last) {
                // The distance from the second stroke to the end of the last one, 240 in the
                // example above. It must be positive, or looped strokes would not move forward in
                // time.
                const LONGLONG len = last->GetTime() + last->GetGateTime() - loopTime;
                if (len <= 0)
                    return 1;
                offset += len;
            }
            pos = loop;
            continue;
        }
        const POSITION at = pos;
        const CQuarnWrkEvnt* e = pPtn->GetNext(pos);
        if (IsMarker(e, "EOD")) {
            if (made == count) {
                x->end = e->GetTime() + offset;
                x->haveEnd = true;
                return 0;
            }
            if (!loop || e->GetTime() - loopTime <= 0)
                return 1;
            offset += e->GetTime() - loopTime;
            // Tells the wrap at the end of the list that the offset has already been moved by the
            // marker.
            last = nullptr;
            continue;
        }
        if (!IsNote(e))
            continue;
        const CQuarnWrkEvnt* second = nullptr;
        // The two-group form is strict: a 60 must have a 67 as the very next event, even in the
        // stroke that only supplies the end. Taking the second note with GetNext also keeps it
        // from being read as a stroke of its own.
        if (x->width == 2) {
            if (e->GetPost1() != kFirstGroupKey || !pos || !IsNote(pPtn->GetAt(pos)) ||
                pPtn->GetAt(pos)->GetPost1() != kSecondGroupKey)
                return 1;
            second = pPtn->GetNext(pos);
        }
        const LONGLONG t = e->GetTime() + offset;
        if (!haveStart) {
            x->start = t;
            haveStart = true;
        }
        // Must come before the copying, so that the stroke after the last one gives its time but
        // no note.
        if (made == count) {
            x->end = t;
            x->haveEnd = true;
            return 0;
        }
        for (const CQuarnWrkEvnt* n : {e, second}) {
            if (!n)
                continue;
            auto copy = FreeCopy(n);
            if (!copy)
                return 1;
            // Each note keeps its own time, so a 67 written slightly after its 60 stays that far
            // behind before stretching.
            copy->SetTime(n->GetTime() + offset, 0);
            copy->SetCreate(1);
            x->copies.AddTail(std::move(copy));
        }
        // The offset is still 0 here, so loopTime is a plain pattern time and can be compared with
        // event times later.
        if (++made == 2) {
            loopTime = t;
            loop = at;
        }
        last = second ? second : e;
    }
}

// L / (U - S): 1.0 for a pattern without span; false when the pattern gave
// no end or ends before it starts.
bool StrokeStretch(const Strokes& x, LONGLONG length, double* pStretch)
{
    if (!x.haveEnd || x.end < x.start)
        return false;
    *pStretch = x.end == x.start ? 1.0 : static_cast<double>(length) / static_cast<double>(x.end - x.start);
    return true;
}

// Random offsets of every stroke but the tremolo's very first note.
struct Jitter {
    LONGLONG time = 0;
    LONG velo = 0;
};

// The first call clears bFirst and returns zero offsets, so the tremolo starts exactly on time.
// The flag is passed by reference so that it holds across strokes and, in the two-group form,
// across both groups.
Jitter DrawJitter(BYTE randTime, BYTE randVelo, int& bFirst)
{
    Jitter j;
    if (bFirst) {
        bFirst = 0;
        return j;
    }
    j.time = Nearest(CQuarnUtil::Rand1() * randTime);
    j.velo = static_cast<LONG>(Nearest(CQuarnUtil::Rand1() * randVelo));
    return j;
}

} // namespace

int CQuarnWrkUtilShape::InsertNoteTrml(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE note,
                                       BYTE velo, BYTE num, BYTE randTime, BYTE randVelo, LONGLONG time,
                                       LONGLONG length)
{
    if (!pWrk || !pBlk || !pPtn || num < 1 || length <= 0)
        return 1;
    Strokes x;
    double stretch = 1.0;
    if (ExpandStrokes(pPtn, num, &x) || !StrokeStretch(x, length, &stretch))
        return 1;
    LONG veloOffset = 0;
    int bFirst = 1;
    for (const CQuarnWrkEvnt* c : x.copies) {
        // Must run before DrawJitter, which clears bFirst.
        if (bFirst)
            veloOffset = LONG{velo} - c->GetPost2();
        const Jitter j = DrawJitter(randTime, randVelo, bFirst);
        // The stretch applies to the distance from the first stroke; the random time is added
        // afterwards and is not scaled. With strokes spanning 600 and a length of 300, a stroke
        // 120 after the start lands 60 after time.
        if (int r = PlaceNote(pWrk, pBlk, c->Get(), time + j.time + Nearest((c->GetTime() - x.start) * stretch),
                              Nearest(c->GetGateTime() * stretch), note, c->GetPost2() + veloOffset + j.velo, 1))
            return r;
    }
    return 0;
}

// Alternates two note groups: the 60 of each stroke plays the notes of pList1 and the 67 those of
// pList2. One velocity offset serves both groups, taken from the first note of pList1 against the
// first pattern note.
int CQuarnWrkUtilShape::InsertNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pList1,
                                        const CQuarnWrkEvntList* pList2, const CQuarnWrkEvntOwnList* pPtn, BYTE num,
                                        BYTE randTime, BYTE randVelo, signed char lowVelo, signed char midVelo,
                                        LONGLONG time, LONGLONG length)
{
    if (!pWrk || !pBlk || !pPtn || num < 1 || length <= 0)
        return 1;
    BYTE lo1 = 127, hi1 = 0, lo2 = 127, hi2 = 0;
    if (int r = GetNoteLH(pList1, &lo1, &hi1))
        return r;
    if (int r = GetNoteLH(pList2, &lo2, &hi2))
        return r;
    LONG firstVelo = 0;
    for (const CQuarnWrkEvnt* e : *pList1)
        if (IsNote(e)) {
            firstVelo = e->GetPost2();
            break;
        }
    Strokes x;
    x.width = 2;
    double stretch = 1.0;
    if (ExpandStrokes(pPtn, num, &x) || !StrokeStretch(x, length, &stretch))
        return 1;
    int r = 1;
    int bFirst = 1;
    short veloOffset = 0;
    // Two entries are taken per turn. That holds because ExpandStrokes with width 2 adds both
    // notes of a stroke or returns an error.
    for (POSITION pos = x.copies.GetHeadPosition(); pos;) {
        const CQuarnWrkEvnt* c1 = x.copies.GetNext(pos);
        const CQuarnWrkEvnt* c2 = x.copies.GetNext(pos);
        if (bFirst)
            veloOffset = static_cast<short>(firstVelo - c1->GetPost2());
        r = ExpandNoteTrml2(pWrk, pBlk, pList1, c1->Get(), time, x.start, randTime, randVelo, lowVelo, midVelo, stretch,
                            veloOffset, lo1, hi1, bFirst);
        r = r ? r
              : ExpandNoteTrml2(pWrk, pBlk, pList2, c2->Get(), time, x.start, randTime, randVelo, lowVelo, midVelo,
                                stretch, veloOffset, lo2, hi2, bFirst);
        if (r)
            return r;
    }
    return r;
}

// Places one pattern note once for each note of the group, with a fresh random offset each time,
// so the notes of a chord can spread apart.
int CQuarnWrkUtilShape::ExpandNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pList,
                                        _WRK_EVNT ptnNote, LONGLONG time, LONGLONG ptnStart, BYTE randTime,
                                        BYTE randVelo, signed char lowVelo, signed char midVelo, double ratio,
                                        short veloOffset, BYTE low, BYTE high, int& bFirst)
{
    if (!pWrk || !pBlk || !pList || pList->IsEmpty())
        return 1;
    // The whole group is checked before anything is placed, so a list with a non-note event adds
    // nothing.
    for (const CQuarnWrkEvnt* target : *pList)
        if (!IsNote(target))
            return 1;
    for (const CQuarnWrkEvnt* target : *pList) {
        const Jitter j = DrawJitter(randTime, randVelo, bFirst);
        const BYTE key = target->GetPost1();
        // With low 60, high 67, lowVelo -10 and midVelo -20, key 60 gets -10, key 64 gets -20 and
        // key 67 stays unchanged. The low test comes first, so a group with a single pitch gets
        // lowVelo.
        const LONG accent = key == low ? lowVelo : key != high ? midVelo : 0;
        if (int r = PlaceNote(pWrk, pBlk, ptnNote, time + j.time + Nearest((ptnNote.Time - ptnStart) * ratio),
                              Nearest(ptnNote.GateTime * ratio), key, ptnNote.Post2 + veloOffset + j.velo + accent, 1))
            return r;
    }
    return 0;
}
