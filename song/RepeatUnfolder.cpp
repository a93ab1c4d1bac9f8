/*
 * Turns the repeat marks of a document's master block into jumps in playing order and copies an
 * event list along them. BuildJumps gathers the marks, CollectJumps expands them into a work list,
 * both ends of each entry are snapped to bar lines, and ResolveJumps follows returns and codas to
 * fill m_jumps. NextJump and PeekJump read that list through m_cursor. BuildSegments rebuilds it
 * and converts it to tick ranges, which CopyUnfolded passes one by one to CopySegment. The repeat
 * start and ending fields are working state of CollectJumps, so BuildJumps sets them afresh before
 * each walk.
 */
#include "song/RepeatUnfolder.h"

#include "song/EventSortList.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr BYTE RepeatMarkHead[4] = {0x7F, 0x43, 0x00, 0x02};
// Dal segno and da capo replay sections with their jumps; a song full of
// them could unfold without end in practice, so the played-out list is
// bounded.
constexpr size_t MaxJumps = size_t(1) << 20;

// The values are stored in byte 4 of a mark and reused as the kind of a jump. The measure repeats,
// 12 to 14, also encode a count: the kind minus 12, plus 1, is the number of jumps back.
enum MarkKind : int {
    RepeatStart = 0,
    RepeatEnd = 1,
    RepeatEndStart = 2,
    DalSegno = 3,
    Segno = 4,
    DaCapo = 5,
    Fine = 6,
    Fine2 = 7,
    ToCoda = 8,
    Coda = 9,
    MeasureRepeat2 = 12,
    MeasureRepeat4 = 14,
    Ending = 15,
};

int KindOf(const JumpNode& node) { return node.kind & 0xFF; }
bool IsFine(const JumpNode& node) { return KindOf(node) == Fine || KindOf(node) == Fine2; }

} // namespace

BOOL CRepeatUnfolder::IsRepeatMark(const SongEventRecord& rec)
{
    // Type, pointer and size are tested before the bytes are compared. The exact size of 8 is also
    // what lets BuildJumps read bytes 4 and 6 unchecked.
    return rec.type == EventType::Meta && rec.block && rec.size == 8 && std::memcmp(rec.block, RepeatMarkHead, 4) == 0;
}

LONG CRepeatUnfolder::CutLength(LONG time, LONG length, LONG to)
{
    // The sum is made in 64 bits because a long note late in the song could overflow a LONG. For a
    // note at 3000 of length 2000 and an end at 3840, 5000 exceeds 3840 and the result is 840.
    if (int64_t(time) + length <= to)
        return length;
    return static_cast<LONG>(std::max<int64_t>(1, int64_t(to) - time));
}

// The earliest first event (compound notes aside) of any block after the
// first track: where a da capo returns to.
LONG CRepeatUnfolder::SongStart(const CVolantrixDoc& doc) const
{
    bool found = false;
    int64_t start = 0;
    bool first = true;
    for (const CTrack* track : doc.GetTrackList()) {
        if (first) {
            first = false;
            continue;
        }
        for (const CBlock* block : track->GetBlockList()) {
            for (const CSongEvent* event : block->GetEventList()) {
                // A compound note does not count as the start, so the search moves on to the
                // block's next event.
                if (event->GetType() == EventType::CompoundNote)
                    continue;
                // Event times are relative to their block. The break below takes the first event
                // that counts as the block's earliest, which relies on the list being in time
                // order.
                const int64_t t = int64_t(block->GetStart()) + event->GetTime();
                if (!found || t < start)
                    start = t;
                found = true;
                break;
            }
        }
    }
    return found ? static_cast<LONG>(std::clamp<int64_t>(start, INT32_MIN, INT32_MAX)) : 0;
}

void CRepeatUnfolder::ClearBrackets()
{
    // A start or end of 0 means that the pass has none; FlushBrackets stops on these zeros.
    m_bracketCount = 0;
    m_endCount = 0;
    std::fill(std::begin(m_bracketMask), std::end(m_bracketMask), 0);
    std::fill(std::begin(m_passStart), std::end(m_passStart), 0);
    std::fill(std::begin(m_passEnd), std::end(m_passEnd), 0);
}

// Endings: from the first ending playing goes on to the ending of each
// further pass, and from the end of each pass's ending back to the repeat.
void CRepeatUnfolder::FlushBrackets(std::vector<JumpNode>& work) const
{
    // With the repeat at 3840, a first ending from 7680 to 11520 and a second from 11520 without
    // an end sign, this yields 11520 to 3840, then 7680 to 11520. A pass that shares the first
    // ending needs no jump into it, and a pass without an end is the last, since playing simply
    // goes on from there.
    for (int k = 0; k < PassCount && m_passStart[k] != 0; ++k) {
        if (m_passStart[k] != m_passStart[0])
            work.push_back({Ending, m_passStart[0], m_passStart[k]});
        if (m_passEnd[k] == 0)
            break;
        work.push_back({Ending, m_passEnd[k], m_repeatStart});
    }
}

// The nearer bar line: the next one from the middle of the measure on.
LONG CRepeatUnfolder::SnapToBar(const CVolantrixDoc& doc, LONG tick) const
{
    LONG measure = 0, beat = 0, inBeat = 0;
    MeterRecord meter;
    doc.GetMeterList().TickToMeasure(tick, measure, beat, inBeat, &meter);
    // A meter without positive lengths falls back to quarter beats and whole-note measures.
    const int64_t beatTicks = meter.beatTicks > 0 ? meter.beatTicks : QuarterTicks;
    const int64_t measureTicks = meter.measureTicks > 0 ? meter.measureTicks : WholeNoteTicks;
    // Beats count from 1. With beats of 960 ticks and measures of 3840, beat 3 lies 1920 ticks in,
    // exactly half, and so goes to the next bar line.
    const int64_t into = (int64_t(beat) - 1) * beatTicks + inBeat;
    return doc.MeasureToTick(into >= measureTicks / 2 ? measure + 1 : measure, 1, 0);
}

void CRepeatUnfolder::CollectJumps(const std::vector<Mark>& marks, const CVolantrixDoc& doc, std::vector<JumpNode>& work)
{
    // One entry is one extra playing, so two entries play the section three times. A repeat start
    // at or after the sign gives no jump.
    auto jumpBack = [&](LONG time) {
        if (m_repeatStart < time)
            for (LONG i = 0; i < m_repeatJumps; ++i)
                work.push_back({RepeatEnd, time, m_repeatStart});
    };
    for (const Mark& mark : marks) {
        switch (mark.kind) {
        case RepeatStart:
            // Endings are held back until the marks that belong to them have been seen, so they
            // must be written out before the repeat start they return to is overwritten.
            if (m_bracketCount > 1)
                FlushBrackets(work);
            m_repeatStart = mark.time;
            m_repeatJumps = LONG(mark.param) + 1;
            ClearBrackets();
            break;
        case RepeatEnd:
            if (m_bracketCount > 0) {
                // The end signs close the endings in order: the first end belongs to the first
                // ending, and its time goes to each pass in that ending's mask.
                if (m_endCount < PassCount) {
                    for (int k = 0; k < PassCount; ++k)
                        if (m_bracketMask[m_endCount] & (1 << k))
                            m_passEnd[k] = mark.time;
                }
                ++m_endCount;
                break;
            }
            jumpBack(mark.time);
            ClearBrackets();
            break;
        case RepeatEndStart:
            jumpBack(mark.time);
            m_repeatStart = mark.time;
            m_repeatJumps = LONG(mark.param) + 1;
            ClearBrackets();
            break;
        case DalSegno:
        case DaCapo:
            if (m_bracketCount > 1)
                FlushBrackets(work);
            // From and to are equal here; ResolveJumps works out the real target, because it
            // depends on what has already been played.
            work.push_back({mark.kind, mark.time, mark.time});
            ClearBrackets();
            break;
        case Segno:
        case Fine:
        case Fine2:
        case ToCoda:
        case Coda:
            work.push_back({mark.kind, mark.time, mark.time});
            break;
        case MeasureRepeat2:
        case MeasureRepeat2 + 1:
        case MeasureRepeat4: {
            LONG measure = 0, beat = 0, inBeat = 0;
            doc.TickToMeasure(mark.time, measure, beat, inBeat);
            // The repeated stretch covers param + 1 measures from the mark. Kind 12 adds one jump,
            // kind 14 three, so the stretch sounds twice or four times.
            const LONG end = doc.MeasureToTick(measure + mark.param + 1, beat, inBeat);
            for (int i = 0; i <= mark.kind - MeasureRepeat2; ++i)
                work.push_back({mark.kind, end, mark.time});
            break;
        }
        case Ending:
            if (m_bracketCount >= PassCount)
                break;
            // The mask is stored before the test below. If that test rejects the ending, the count
            // stays put and the next ending overwrites the mask.
            m_bracketMask[m_bracketCount] = mark.param;
            if (m_bracketCount == 0 && !(mark.param & 1))
                break; // a first ending that the first pass does not play
            for (int k = 0; k < PassCount; ++k)
                if (mark.param & (1 << k))
                    m_passStart[k] = mark.time;
            ++m_bracketCount;
            break;
        default:
            break;
        }
        // BuildJumps tests the same limit after the call and fails, so the shortened list is never
        // used.
        if (work.size() > MaxJumps)
            return;
    }
    if (m_bracketCount > 1)
        FlushBrackets(work);
}

// Takes dal segno, da capo, fine and coda: the final list holds the jumps in
// playing order, so sections replayed after a dal segno or da capo repeat
// their own jumps.
BOOL CRepeatUnfolder::ResolveJumps(std::vector<JumpNode>& work)
{
    // Entries are marked in removed rather than erased, which keeps indices valid while the walk
    // moves back and forth. Each dal segno and da capo is removed when met, so no return is taken
    // twice and the walk must end; plain repeats stay and are played again.
    const size_t n = work.size();
    std::vector<bool> removed(n, false);
    auto nextAlive = [&](size_t i) {
        while (i < n && removed[i])
            ++i;
        return i;
    };
    // True after a dal segno or da capo, until a to-coda is met. Fine and to-coda marks are passed
    // over while it is false.
    bool returned = false;
    for (size_t i = nextAlive(0); i < n;) {
        if (m_jumps.size() > MaxJumps)
            return FALSE;
        const JumpNode node = work[i];
        switch (KindOf(node)) {
        case RepeatEnd:
        case MeasureRepeat2:
        case MeasureRepeat2 + 1:
        case MeasureRepeat4:
        case Ending:
            m_jumps.push_back(node);
            i = nextAlive(i + 1);
            break;
        case DalSegno: {
            size_t segno = i;
            // If no segno precedes, the last decrement wraps to the largest size_t, so the test
            // segno < i below also tells whether one was found.
            while (segno-- > 0)
                if (!removed[segno] && KindOf(work[segno]) == Segno)
                    break;
            removed[i] = true;
            if (segno < i) {
                m_jumps.push_back({DalSegno, node.from, work[segno].from});
                removed[segno] = true;
                returned = true;
                i = nextAlive(segno + 1);
            } else {
                i = nextAlive(i + 1);
            }
            break;
        }
        case DaCapo:
            m_jumps.push_back({DaCapo, node.from, m_songStart});
            removed[i] = true;
            returned = true;
            i = nextAlive(0);
            // Entries that lie before the song start are not reached again by playing from there.
            while (i < n && work[i].from < m_songStart)
                i = nextAlive(i + 1);
            break;
        case Fine:
        case Fine2:
            if (returned) {
                // The fine becomes the last entry; NextJump reports it as 2, and nothing after it
                // is played.
                m_jumps.push_back(node);
                return TRUE;
            }
            i = nextAlive(i + 1);
            break;
        case ToCoda:
            if (returned) {
                size_t coda = i + 1;
                while (coda < n && (removed[coda] || KindOf(work[coda]) != Coda))
                    ++coda;
                removed[i] = true;
                if (coda < n) {
                    m_jumps.push_back({ToCoda, node.from, work[coda].from});
                    removed[coda] = true;
                    i = nextAlive(coda + 1);
                } else {
                    i = nextAlive(i + 1);
                }
                // Cleared even when no coda follows, so later fine and to-coda marks wait for
                // another return.
                returned = false;
            } else {
                i = nextAlive(i + 1);
            }
            break;
        default:
            i = nextAlive(i + 1);
            break;
        }
    }
    return m_jumps.size() <= MaxJumps;
}

BOOL CRepeatUnfolder::BuildJumps(LONG startTick, const CVolantrixDoc* doc)
{
    m_jumps.clear();
    m_cursor = 0;
    m_pDoc = doc;
    if (!doc || !doc->GetMasterTrack() || !doc->GetMasterBlock())
        return FALSE;
    m_repeatJumps = 1;
    // Without a repeat start sign, an end sign goes back to the first event of the song, once.
    m_repeatStart = m_songStart = SongStart(*doc);
    ClearBrackets();

    try {
        std::vector<Mark> marks;
        for (const CSongEvent* event : doc->GetMasterBlock()->GetEventList()) {
            const SongEventRecord& rec = event->Record();
            if (IsRepeatMark(rec))
                marks.push_back({rec.time, rec.block[4], rec.block[6]});
        }
        std::vector<JumpNode> work;
        CollectJumps(marks, *doc, work);
        if (work.size() > MaxJumps)
            return FALSE;
        // Snapping comes before ResolveJumps, because that copies these times into the final
        // jumps, including the targets taken from segno and coda marks.
        for (JumpNode& node : work) {
            node.from = SnapToBar(*doc, node.from);
            node.to = SnapToBar(*doc, node.to);
        }
        if (!ResolveJumps(work)) {
            m_jumps.clear();
            return FALSE;
        }
    } catch (const std::bad_alloc&) {
        m_jumps.clear();
        return FALSE;
    }
    // The list is in playing order, so its from values can fall again after a return; the scan
    // stops at the first that qualifies and does not look further.
    while (m_cursor < m_jumps.size() && m_jumps[m_cursor].from < startTick)
        ++m_cursor;
    return TRUE;
}

int CRepeatUnfolder::NextJump(LONG& from, LONG& to)
{
    if (m_cursor >= m_jumps.size())
        return 0;
    const JumpNode& node = m_jumps[m_cursor];
    from = node.from;
    to = node.to;
    // The cursor stays on a fine, so further calls keep answering 2.
    if (IsFine(node))
        return 2;
    ++m_cursor;
    return 1;
}

int CRepeatUnfolder::PeekJump(LONG limit, JumpNode& node) const
{
    if (m_cursor >= m_jumps.size() || m_jumps[m_cursor].from >= limit)
        return 0;
    node = m_jumps[m_cursor];
    return IsFine(node) ? 2 : 1;
}

BOOL CRepeatUnfolder::BuildSegments(std::vector<UnfoldSegment>& out)
{
    out.clear();
    // This rebuilds m_jumps and moves m_cursor, so a position reached earlier with NextJump is
    // lost.
    if (!BuildJumps(0, m_pDoc))
        return FALSE;
    LONG segmentStart = 0;
    int64_t offset = 0;
    LONG from = 0, to = 0;
    for (int r; (r = NextJump(from, to)) != 0;) {
        // The shift maps the segment's start to the output length so far. For a jump from 7680 to
        // 3840, the first segment is 0 to 7680 with shift 0; the next starts at 3840 with output
        // at 7680, so its shift is 3840.
        out.push_back({segmentStart, from, offset - segmentStart});
        if (r == 2)
            return TRUE;
        offset += int64_t(from) - segmentStart;
        segmentStart = to;
    }
    // The rest of the song after the last jump has no end of its own, so the largest time stands
    // in for it.
    out.push_back({segmentStart, INT32_MAX, offset - segmentStart});
    return TRUE;
}

BOOL CRepeatUnfolder::CopySegment(LONG from, LONG to, int64_t offset, const CEventSortList& source,
                                  CEventSortList& target)
{
    const int64_t shift = offset - from;
    for (const CSongEvent* event : source) {
        const LONG time = event->GetTime();
        // Stopping here needs source in time order. Events before the segment are skipped, so a
        // note already sounding at its start is not struck again.
        if (time >= to)
            break;
        if (time < from)
            continue;
        const int64_t moved = int64_t(time) + shift;
        // Repeats can push events past the 32-bit range; the copy then fails, and events appended
        // before stay in target.
        if (moved < INT32_MIN || moved > INT32_MAX)
            return FALSE;
        std::unique_ptr<CSongEvent> copy = event->Clone();
        if (!copy)
            return FALSE;
        copy->SetTime(static_cast<LONG>(moved));
        const LONG length = event->GetLength();
        const LONG cut = CutLength(time, length, to);
        if (cut != length) {
            if (copy->GetType() == EventType::Note)
                copy->SetLengthField(cut);
            else
                std::memcpy(copy->GetBlock() + 4, &cut, 4); // compound note: bytes 4-7
        }
        try {
            target.AddTail(std::move(copy));
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CRepeatUnfolder::CopyUnfolded(const CEventSortList& source, CEventSortList& target)
{
    std::vector<UnfoldSegment> segments;
    try {
        // BuildJumps handles its own lack of memory, but growing the segment list can still throw.
        if (!BuildSegments(segments))
            return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    for (const UnfoldSegment& s : segments)
        if (!CopySegment(s.from, s.to, s.shift + s.from, source, target))
            return FALSE;
    return TRUE;
}
