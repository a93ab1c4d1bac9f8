// Automatic stroke patterns: measures of a selected range that hold no
// event of the part get a pattern of notes, one chord or one key per step.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

namespace {

// Finds measures without events in the selected tracks and fills them with generated notes. The
// whole-work CreatePattern gathers the event times of each prepared block, looks for gaps between
// them and passes the gap measures inside the time ranges to the per-measure CreatePattern, which
// adds the notes step by step. It records those measures in the editor manager's pattern position
// list, and ResetPattern and DeleteStrokePattern work from that list alone. Block limits and time
// ranges must be in place first; PreparePattern sets them during the read.
constexpr int kChordTypes = 35;
constexpr int kPatternStrings = 6;

// The chord voicing of a chord type and root, string 0 (the lowest) first;
// -1 for a string that is not played. Only these voicings are written so
// far; every other chord plays no string, so the chord pattern stays silent
// for it.
signed char VoicingKey(int type, int pitchClass, int string)
{
    // Rows are indexed by string and hold MIDI keys. Plain char may be unsigned, and -1 would then
    // pass the caller's key >= 0 test.
    static const signed char kC0[kPatternStrings] = {-1, 48, 52, 55, 60, 64};
    static const signed char kG0[kPatternStrings] = {43, 47, 50, 55, 59, 67};
    static const signed char kC1[kPatternStrings] = {-1, 48, 52, 57, 60, 64};
    if (type == 0 && pitchClass == 0)
        return kC0[string];
    if (type == 0 && pitchClass == 7)
        return kG0[string];
    if (type == 1 && pitchClass == 0)
        return kC1[string];
    return -1;
}

// Returns false only when the event cannot be created. A negative string leaves the fingering
// alone, as the one-key pattern needs.
bool AddPatternNote(CQuarnWrk* wrk, CQuarnWrkBlk* blk, LONGLONG time, LONGLONG gate, BYTE key, int string)
{
    std::unique_ptr<CQuarnWrkEvnt> e;
    if (CQuarnWrkUtil::CreateWrkEvnt(wrk, blk, &e))
        return false;
    e->SetStatus(0x90);
    e->SetTime(time, 1);
    e->SetGateTime(gate);
    e->SetPost1(key);
    e->SetPost2(64);
    if (string >= 0) {
        if (CQuarnFngrInfo* f = e->GetFngrInfo())
            f->SetGen(static_cast<BYTE>(string));
        else
            e->SetFngrInfo(0, static_cast<BYTE>(string), 0, 0);
    }
    // The block takes the event over here, so every field must be set before this call.
    blk->Sort(std::move(e), 1);
    return true;
}

// The measures the pattern list recorded (each entry holds its measure in
// the track position).
// Visits every block of the selected tracks with those measures; nothing
// without work or editor manager.
template <class Visit>
void ForEachPatternBlk(CQuarnWrk* wrk, Visit visit)
{
    CQuarnEditorMgr* mgr = CQuarnEditorUtil::GetEditorMgr();
    if (!wrk || !mgr)
        return;
    // A set, because several tracks can record the same measure and ResetPattern would otherwise
    // write its notes twice.
    std::set<ULONG> measures;
    for (const CQuarnPos* pos : *mgr->GetPatternPosList())
        measures.insert(static_cast<ULONG>(reinterpret_cast<uintptr_t>(pos->GetTrk())));
    for (CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        if (!trk->GetSelTrk())
            continue;
        for (CQuarnWrkBlk* blk : *trk->GetBlkList())
            visit(trk, blk, measures);
    }
}

} // namespace

// Merges src into dst and empties src. With src {960, 0, 960} and dst {480}, dst becomes {0, 480,
// 960}.
void CQuarnEditorUtil::SortTimeList(std::vector<LONGLONG>* src, std::vector<LONGLONG>* dst)
{
    if (!src || !dst)
        return;
    dst->insert(dst->end(), src->begin(), src->end());
    src->clear();
    std::sort(dst->begin(), dst->end());
    dst->erase(std::unique(dst->begin(), dst->end()), dst->end());
}

// Tells whether the measure lies in one of the ranges; events are not looked at. The end measure
// is excluded: a range from measure 3 to measure 5 accepts 3 and 4, and a range within one measure
// accepts none.
int CQuarnEditorUtil::IsEmptyMeas(CQuarnWrk* wrk, ULONG meas, const CQuarnTimeRangeList* list)
{
    if (!wrk || !list)
        return 0;
    for (const _TIME_RANGE& r : *list) {
        ULONG first = 0, last = 0, beat = 0, tick = 0;
        if (wrk->GetEvntMeas(r.start, &first, &beat, &tick) || wrk->GetEvntMeas(r.end, &last, &beat, &tick))
            continue;
        if (first <= meas && meas < last)
            return 1;
    }
    return 0;
}

int CQuarnEditorUtil::CreatePattern(CQuarnWrk* wrk, CPLIXManager* host, int kind, ULONG step)
{
    CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!wrk || !mgr || step == 0)
        return 1;
    for (CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        if (!trk->GetSelTrk())
            continue;
        for (CQuarnWrkBlk* blk : *trk->GetBlkList()) {
            // A block the pattern step never prepared has no range to fill.
            if (blk->GetMinTime() == CQuarnWrkBlk::kNoTime)
                continue;
            // The times are copied out first, so the notes added below neither disturb this walk
            // nor count as events.
            std::vector<LONGLONG> times;
            for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
                times.push_back(e->GetTime());
                // The last tick of a note counts, not its end: a note at 0 with gate 1920 gives
                // 1919 and so stays out of a measure starting at 1920.
                if (e->GetStatus() == 0x90 && e->GetGateTime() > 1)
                    times.push_back(e->GetTime() + e->GetGateTime() - 1);
            }
            // The block end closes the list, so empty measures after the last event form a gap
            // too.
            if (blk->GetMaxTime() > 0)
                times.push_back(blk->GetMaxTime());
            std::vector<LONGLONG> sorted;
            SortTimeList(&times, &sorted);
            ULONG prevMeas = 1, beat = 0, tick = 0;
            if (blk->GetMinTime() > 0)
                wrk->GetEvntMeas(blk->GetMinTime(), &prevMeas, &beat, &tick);
            for (LONGLONG t : sorted) {
                ULONG curMeas = 0;
                if (wrk->GetEvntMeas(t, &curMeas, &beat, &tick))
                    continue;
                // Only measures strictly between two neighbouring times qualify: times in measures
                // 2 and 5 leave 3 and 4.
                for (ULONG m = prevMeas + 1; m < curMeas; ++m) {
                    if (!IsEmptyMeas(wrk, m, mgr->GetTimeRangeList()))
                        continue;
                    CreatePattern(wrk, trk, blk, host, kind, m, step);
                    // The measure number travels in the track position and is no host position. It
                    // is recorded even if no note was made.
                    mgr->GetPatternPosList()->AddTail(
                        std::make_unique<CQuarnPos>(reinterpret_cast<POSITION>(static_cast<uintptr_t>(m)), nullptr, nullptr));
                }
                prevMeas = curMeas;
            }
        }
    }
    return 0;
}

int CQuarnEditorUtil::CreatePattern(CQuarnWrk* wrk, CQuarnWrkTrk* trk, CQuarnWrkBlk* blk, CPLIXManager* host,
                                    int kind, ULONG meas, ULONG step)
{
    LONGLONG start = 0, end = 0;
    if (!wrk || !trk || !blk || step == 0 || wrk->GetEvntTime(meas, 1, 0, &start) ||
        wrk->GetEvntTime(meas + 1, 1, 0, &end))
        return 1;
    bool made = false;
    // A measure of 1920 ticks with step 480 gets notes at 0, 480, 960 and 1440. Step 0 is refused
    // above because this loop would never end.
    for (LONGLONG t = start; t < end; t += step) {
        if (kind == 4) {
            made |= AddPatternNote(wrk, blk, t, step, 54, -1);
            continue;
        }
        BYTE root = 0, type = 0, bassRoot = 0, bassType = 0;
        GetCurChord(host, t, &root, &type, &bassRoot, &bassType);
        if (type >= kChordTypes)
            continue;
        const int pitchClass = CQuarnUtil::GetNoteFromChord(root);
        for (int s = 0; s < kPatternStrings; ++s) {
            const signed char key = VoicingKey(type, pitchClass, s);
            if (key >= 0)
                made |= AddPatternNote(wrk, blk, t, step, static_cast<BYTE>(key), s);
        }
    }
    return made ? 0 : 1;
}

// Adds notes to the recorded measures of every selected track; it removes nothing.
int CQuarnEditorUtil::ResetPattern(CQuarnWrk* wrk, CPLIXManager* host, int kind, ULONG step)
{
    ForEachPatternBlk(wrk, [&](CQuarnWrkTrk* trk, CQuarnWrkBlk* blk, const std::set<ULONG>& measures) {
        for (ULONG m : measures)
            CreatePattern(wrk, trk, blk, host, kind, m, step);
    });
    return 1;
}

int CQuarnEditorUtil::DeleteStrokePattern(CQuarnWrk* wrk)
{
    ForEachPatternBlk(wrk, [&](CQuarnWrkTrk*, CQuarnWrkBlk* blk, const std::set<ULONG>& measures) {
        POSITION pos = blk->GetHeadPos();
        while (pos) {
            const POSITION at = pos;
            // GetNext moves pos on before Remove drops the entry, so the walk never continues from
            // a removed node.
            const CQuarnWrkEvnt* e = blk->GetNext(pos);
            ULONG meas = 0, beat = 0, tick = 0;
            // Everything that starts in a recorded measure goes, not only generated notes.
            if (!wrk->GetEvntMeas(e->GetTime(), &meas, &beat, &tick) && measures.count(meas))
                blk->Remove(at);
        }
    });
    return 1;
}
