/*
 * Cuts notes where their pitch bend curve reaches another semitone and shifts each piece by the
 * rounded bend. The walk over the selected tracks splits each block's events by string and carries
 * bend value and range along; each note-on then gets a curve of the bends under it, a list of cut
 * points, and the cuts. Cutting runs from the end of the note to its start, since each cut
 * shortens the note that the next one works on. Results are 0 for success and 1 for failure.
 */
#include "engine/work/PbWhiten.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "engine/work/QuarnXgPart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int kStrings = 12;

int StringOf(const CQuarnWrkEvnt& e) { return e.GetFngrInfo() ? e.GetFngrInfo()->GetGen() : -1; }

LONG BendValue(const CQuarnWrkEvnt& e) { return LONG(e.GetPost2()) * 128 + e.GetPost1() - 8192; }

// The semitones of a point, in extended precision; a range of 0 bends nothing.
long double Semitones(const CTimeVal& p)
{
    if (p.range == 0)
        return 0.0L;
    return static_cast<long double>(p.value) / (8192.0L / p.range);
}

} // namespace

CPbWhiten::Update CPbWhiten::UpdateRange(const CQuarnWrkEvnt& e, BendState& s)
{
    switch (e.GetStatus()) {
    case 0xB0:
        if (e.GetPost1() == 100) {
            s.lsb = e.GetPost2();
            return kSelection;
        }
        if (e.GetPost1() == 101) {
            s.msb = e.GetPost2();
            return kSelection;
        }
        // Data entry counts only while both selection halves are 0, the pitch bend range. A state
        // starts at 127 and 127, so data entry before a selection changes nothing.
        if (e.GetPost1() == 6 && s.lsb == 0 && s.msb == 0) {
            s.range = e.GetPost2();
            return kRangeSet;
        }
        return kNone;
    case 0x20:
        if (e.GetPost1() != 0 || e.GetPost2() != 0)
            return kNone;
        s.range = e.GetPost3();
        return kRangeSet;
    case 0xF0: {
        QuarnXgPart msg;
        if (!CQuarnXgPart::IsParam(e.GetData(), e.GetDataLen(), CQuarnXgPart::kDevice10, CQuarnXgPart::kLongerThan6,
                                   0x23, &msg))
            return kNone;
        s.range = msg.value;
        return kRangeSet;
    }
    default:
        return kNone;
    }
}

int CPbWhiten::WhitenPBtoKey()
{
    if (!m_pWrk)
        return 1;
    // The range, bend and RPN selection of each string run on across blocks.
    std::array<BendState, kStrings> state{};
    std::array<LONG, kStrings> value{};
    for (const CQuarnWrkTrk* trk : *m_pWrk->GetTrkList()) {
        if (!trk->GetSelTrk())
            continue;
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList()) {
            // The lists point to the events present before cutting, so pieces added to the block
            // meanwhile are not walked again. Events without a fingering record land in list 0 and
            // are passed over there; strings from 12 up are left out.
            std::array<std::vector<CQuarnWrkEvnt*>, kStrings> lists;
            for (CQuarnWrkEvnt* e : *blk->GetEvntList()) {
                const int gen = StringOf(*e);
                if (gen < kStrings)
                    lists[static_cast<size_t>(std::max(gen, 0))].push_back(e);
            }
            for (int n = 0; n < kStrings; ++n) {
                const auto& list = lists[static_cast<size_t>(n)];
                BendState& s = state[static_cast<size_t>(n)];
                // What a walk of this block's list from its head has set so
                // far, as each note's own curve walk sees it.
                BendState local;
                bool localRange = false;
                for (size_t i = 0; i < list.size(); ++i) {
                    const CQuarnWrkEvnt& e = *list[i];
                    if (StringOf(e) != n)
                        continue;
                    if (e.GetStatus() == 0xE0) {
                        value[static_cast<size_t>(n)] = BendValue(e);
                    } else if (e.GetStatus() == 0x90) {
                        BendState before = local;
                        // Until this walk has set a range of its own, the string's running range
                        // applies; only the range is taken over, not the selection.
                        if (!localRange)
                            before.range = s.range;
                        if (WhitenPBtoKeyEachNote(list, i, value[static_cast<size_t>(n)], before))
                            return 1;
                    } else {
                        UpdateRange(e, s);
                        if (UpdateRange(e, local) == kRangeSet)
                            localRange = true;
                    }
                }
            }
        }
    }
    return 0;
}

int CPbWhiten::WhitenPBtoKeyEachNote(const std::vector<CQuarnWrkEvnt*>& list, size_t noteAt, LONG value,
                                     const BendState& before)
{
    CQuarnWrkEvnt* note = list[noteAt];
    const int string = StringOf(*note);
    const LONGLONG noteEnd = note->GetTime() + note->GetGateTime();
    // The curve walk stops before the note itself when the note is shorter
    // than a piece can be: a single point, nothing to cut.
    if (note->GetTime() > noteEnd - m_llMinSpritTime)
        return 0;
    std::vector<CTimeVal> curve{{note->GetTime(), value, before.range}};
    BendState local = before;
    for (size_t i = noteAt + 1; i < list.size(); ++i) {
        const CQuarnWrkEvnt& e = *list[i];
        // A note at 0 with gate 480 and a minimum of 85 takes bends up to 395. A following note-on
        // ends the curve too.
        if (e.GetTime() > noteEnd - m_llMinSpritTime || e.GetStatus() == 0x90)
            break;
        if (StringOf(e) != string)
            continue;
        // A range change adds no point of its own; it counts from the next bend on.
        if (e.GetStatus() == 0xE0)
            curve.push_back({e.GetTime(), BendValue(e), local.range});
        else
            UpdateRange(e, local);
    }
    std::vector<size_t> cuts;
    const int r = WhitenPB_MakePosListCrosHf(curve, &cuts);
    return r | WhitenPB_SeparateNote(note, curve, cuts);
}

int CPbWhiten::GetKey(const std::vector<CTimeVal>& curve, size_t i) const
{
    const long double s = Semitones(curve[i]);
    if (curve.size() == 1)
        return static_cast<int>(std::trunc(s));
    // The first point has none before it and looks ahead instead; a flat stretch counts as rising.
    const bool rising = i > 0 ? s >= Semitones(curve[i - 1]) : s <= Semitones(curve[1]);
    const long double h = s >= 0 ? 0.5L : -0.5L;
    const long double m = m_dKeySftMargin;
    // With margin 0.25 a rising bend reaches key 1 at 0.25 semitones (0.25 + 0.25 + 0.5 = 1), and
    // a falling one keeps it down to 0.75 (0.75 + 0.5 - 0.25 = 1). Below zero the half is
    // negative, because trunc cuts toward zero: falling to -0.25 gives -1.
    return static_cast<int>(std::trunc(rising ? s + m + h : s + h - m));
}

int CPbWhiten::WhitenPB_MakePosListCrosHf(const std::vector<CTimeVal>& curve, std::vector<size_t>* cuts) const
{
    if (!cuts || curve.empty())
        return 1;
    const size_t last = curve.size() - 1;
    if (last > 0) {
        cuts->push_back(last);
        int b = GetKey(curve, last);
        // Going backward makes the list descend. Keys 0, 0, 1, 1, 2 give cuts 4, 2, 0; the change
        // at 4 is not added again, as the last index is already in.
        for (size_t i = last; i >= 1; --i) {
            const int e = GetKey(curve, i - 1);
            if (b != e && i != last)
                cuts->push_back(i);
            b = e;
        }
    }
    cuts->push_back(0);
    return 0;
}

int CPbWhiten::CalcCrvStart(const std::vector<CTimeVal>& curve, size_t a, size_t n, size_t* start) const
{
    if (!start || a >= curve.size() || n >= curve.size())
        return 1;
    // Here *start stays as it was, so the caller must set it beforehand.
    if (a == n || n == 1 || n == 2)
        return 0;
    const LONG target = curve[n].value;
    const bool falling = target < curve[a].value;
    const LONGLONG tn = curve[n].time;
    LONGLONG prev = tn, last = tn, cand = tn;
    bool seen = false;
    for (size_t i = a; i <= n; ++i) {
        const LONGLONG t = curve[i].time;
        LONGLONG next = seen ? cand : t;
        const bool notYet = falling ? curve[i].value > target : curve[i].value < target;
        if (notYet) {
            *start = i;
            seen = true;
            last = t;
        } else if (t < last - m_iInputMargin) {
            if (tn - prev >= 2 * (tn - cand))
                *start = i;
            break;
        } else {
            *start = i;
            next = cand;
        }
        prev = t;
        cand = next;
    }
    return 0;
}

int CPbWhiten::WhitenPB_SeparateNote(CQuarnWrkEvnt* note, const std::vector<CTimeVal>& curve,
                                     const std::vector<size_t>& cuts)
{
    if (!note)
        return 1;
    const LONGLONG start = note->GetTime();
    LONGLONG curEnd = start + note->GetGateTime();
    // With a single cut point no bend followed the start: the note keeps its pitch, even under a
    // held bend.
    if (cuts.size() == 1)
        return cuts[0] < curve.size() ? 0 : 1;
    int result = 0;
    int key = 0;
    for (size_t k = 1; k < cuts.size(); ++k) {
        const size_t p = cuts[k - 1];
        const size_t q = cuts[k];
        if (p >= curve.size() || q >= curve.size())
            return 1;
        key = k == 1 ? GetKey(curve, p) : std::max(key, GetKey(curve, p));
        const int keyQ = GetKey(curve, q);
        // A piece with the key of the stretch before it would only strike
        // the same note again: the curve crosses no semitone there.
        if (key == keyQ || curve[p].time - curve[q].time <= m_llMinSpritTime)
            continue;
        size_t s = p;
        result |= CalcCrvStart(curve, q, p, &s);
        const LONGLONG ts = curve[s].time;
        // The part from the cut to p (unless the cut is at p), the new piece and the rest of the
        // note must each be longer than the minimum.
        if ((s == p || curve[p].time - ts > m_llMinSpritTime) && curEnd - ts > m_llMinSpritTime &&
            ts - start > m_llMinSpritTime) {
            bool cut = false;
            result |= ExecSeparateNote(note, ts, key, &cut);
            // Only a cut that was made moves on to the earlier key and end; otherwise the next
            // piece takes in this stretch as well.
            if (result == 0 && cut) {
                key = keyQ;
                curEnd = ts;
            }
        }
    }
    // The front part is shifted last: ExecSeparateNote adds the key to the note's own pitch, so an
    // earlier shift would count twice in the pieces. A result outside 0..127 leaves the pitch
    // alone.
    const int shifted = note->GetPost1() + key;
    if (key != 0 && shifted >= 0 && shifted <= 127)
        note->SetPost1(static_cast<BYTE>(shifted));
    return result;
}

int CPbWhiten::ExecSeparateNote(CQuarnWrkEvnt* note, LONGLONG t, int key, bool* cut)
{
    if (cut)
        *cut = false;
    if (!note)
        return 1;
    const LONGLONG start = note->GetTime();
    const LONGLONG end = start + note->GetGateTime();
    if (t <= start || t >= end)
        return 1;
    const int shifted = note->GetPost1() + key;
    if (shifted < 0 || shifted > 127)
        return 0;
    CQuarnWrkBlk* blk = note->GetOwner();
    std::unique_ptr<CQuarnWrkEvnt> piece;
    if (!blk || CQuarnWrkUtil::CreateWrkEvnt(blk, &piece))
        return 1;
    *piece = *note;
    // These follow the copy so that it cannot overwrite them. A note at 0 with gate 480 and pitch
    // 60, cut at 300 with key 2, gives a piece at 300 with gate 180 and pitch 62, and keeps gate
    // 300.
    piece->SetTime(t, 1);
    piece->SetGateTime(end - t);
    piece->SetPbWhiten(1);
    piece->SetPost1(static_cast<BYTE>(shifted));
    blk->Sort(std::move(piece), 1);
    note->SetGateTime(t - start);
    if (cut)
        *cut = true;
    return 0;
}
