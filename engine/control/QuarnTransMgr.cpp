#include "engine/control/QuarnTransMgr.h"

#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

BYTE Kind(const CQuarnWrkEvnt* e) { return static_cast<BYTE>(e->GetStatus() & 0xF0); }
bool IsNote(const CQuarnWrkEvnt* e) { return Kind(e) == 0x90; }
bool IsProgram(const CQuarnWrkEvnt* e) { return Kind(e) == 0xC0; }
// A program change, or a layer's bank select and program in one event.
bool IsVoice(const CQuarnWrkEvnt* e) { return IsProgram(e) || Kind(e) == 0x30; }
bool IsBend(const CQuarnWrkEvnt* e) { return Kind(e) == 0xE0; }
bool IsCc(const CQuarnWrkEvnt* e) { return Kind(e) == 0xB0; }
bool IsCcOf(const CQuarnWrkEvnt* e, BYTE a, BYTE b) { return IsCc(e) && (e->GetPost1() == a || e->GetPost1() == b); }

// The block the write-back writes of each part track, with its track:
// the first block of the channel's own part (which carries the set-up
// also when its notes went to strings of their own), and of every other
// part track that has notes.
std::vector<std::pair<CQuarnWrkTrk*, CQuarnWrkBlk*>> WrittenPartBlocks(CQuarnWrk* wrk)
{
    std::vector<std::pair<CQuarnWrkTrk*, CQuarnWrkBlk*>> out;
    bool ownPart = true;
    for (CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        if (trk->GetTrkNo() == 0 || trk->IsContext())
            continue;
        CQuarnWrkBlk* blk = trk->Get(0);
        const bool written = blk && (ownPart || trk->HaveNote());
        ownPart = false;
        if (written)
            out.emplace_back(trk, blk);
    }
    return out;
}

// The run of events at one note's tick: bends and controllers there move
// a few ticks earlier, to `from`, and take the place of their own kind in
// the window from..to before the tick. Of several bends (or controllers of
// one number) at the tick only the last stays, as moving them one by one
// would leave it. The walks cover the run and the window only, so a block
// with thousands of events at one tick stays linear.
void MoveRunEarlier(CQuarnWrkBlk* blk, const std::vector<CQuarnWrkEvnt*>& run, LONGLONG from, LONGLONG to)
{
    std::vector<CQuarnWrkEvnt*> kept;
    std::vector<CQuarnWrkEvnt*> dropped;
    bool bends = false;
    std::bitset<128> ccs;
    for (auto it = run.rbegin(); it != run.rend(); ++it) {
        CQuarnWrkEvnt* e = *it;
        if (IsBend(e)) {
            (bends ? dropped : kept).push_back(e);
            bends = true;
        } else if (IsCc(e)) {
            const BYTE ctrl = e->GetPost1() & 0x7F;
            (ccs[ctrl] ? dropped : kept).push_back(e);
            ccs[ctrl] = true;
        }
    }
    if (kept.empty())
        return;
    const auto inWindowKind = [&](const CQuarnWrkEvnt* e) {
        return (bends && IsBend(e)) || (IsCc(e) && ccs[e->GetPost1() & 0x7F]);
    };
    // Before the run: the window's events of the kinds that move go.
    POSITION pos = run.front()->GetPosEvnt();
    blk->GetPrev(pos);
    POSITION anchor = nullptr;
    while (pos) {
        const POSITION here = pos;
        CQuarnWrkEvnt* e = blk->GetPrev(pos);
        if (e->GetTime() < from) {
            anchor = anchor ? anchor : here;
            break;
        }
        if (e->GetTime() <= to && inWindowKind(e))
            blk->Remove(here);
        else if (!anchor && e->GetTime() <= from)
            anchor = here;
    }
    for (CQuarnWrkEvnt* e : dropped)
        blk->Remove(e->GetPosEvnt());
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        CQuarnWrkEvnt* e = *it;
        e->SetTime(from, 1);
        anchor = anchor ? blk->MoveAfter(anchor, e, 1) : blk->MoveBefore(blk->GetHeadPos(), e, 1);
    }
}

// One same-time sort: groups of consecutive members of one time; in a
// group that holds an anchor and events to move, those events go, in their
// order, right before the group's first anchor.
template <class Member, class Moved, class Anchor>
void SortGroups(CQuarnWrkBlk* blk, Member member, Moved moved, Anchor anchor)
{
    std::vector<CQuarnWrkEvnt*> group;
    const auto flush = [&] {
        CQuarnWrkEvnt* first = nullptr;
        bool any = false;
        for (CQuarnWrkEvnt* e : group) {
            if (!first && anchor(e))
                first = e;
            any = any || moved(e);
        }
        if (first && any)
            for (CQuarnWrkEvnt* e : group)
                if (moved(e))
                    blk->MoveBefore(first->GetPosEvnt(), e, 1);
        group.clear();
    };
    for (POSITION pos = blk->GetHeadPos(); pos;) {
        CQuarnWrkEvnt* e = blk->GetNext(pos);
        if (!member(e)) {
            flush();
            continue;
        }
        if (!group.empty() && e->GetTime() != group.front()->GetTime())
            flush();
        group.push_back(e);
    }
    flush();
}

} // namespace

int CQuarnTransMgr::GetCEditor(CPLIXManager** out) const
{
    if (out)
        *out = m_pHost;
    return 1;
}

int CQuarnTransMgr::GetPref(CQuarnPref** out) const
{
    if (out)
        *out = m_pPref;
    return 1;
}

int CQuarnTransMgr::SetTrkSolo(DWORD trkNo, int on)
{
    return m_pHost ? CQuarnEditorUtil::SetTrkSolo(m_pHost, trkNo, on) : 1;
}

int CQuarnTransMgr::SetTrkMute(DWORD trkNo, int on)
{
    return m_pHost ? CQuarnEditorUtil::SetTrkMute(m_pHost, trkNo, on) : 1;
}

void CQuarnTransMgr::ClearPosList(CQuarnPosList* list)
{
    if (list)
        list->RemoveAll();
}

void CQuarnTransMgr::CopyPosList(const CQuarnPosList* list) { CQuarnEditorUtil::CopyPosList(list, &m_posList); }

int CQuarnTransMgr::GetPosList(CQuarnPosList** out)
{
    if (out)
        *out = &m_posList;
    return 1;
}

int CQuarnTransMgr::GetOutPosList(CQuarnPosList** out)
{
    if (out)
        *out = &m_outPosList;
    return 1;
}

int CQuarnTransMgr::DelOutPos(POSITION trk, POSITION blk)
{
    if (!trk || !blk)
        return 1;
    for (POSITION pos = m_outPosList.GetHeadPosition(); pos; pos = CQuarnPosList::Next(pos)) {
        const CQuarnPos* entry = m_outPosList.GetAt(pos);
        if (entry && entry->GetTrk() == trk && entry->GetBlk() == blk) {
            m_outPosList.RemoveAt(pos);
            break;
        }
    }
    return 0;
}

void CQuarnTransMgr::Clear()
{
    if (!m_pHost)
        return;
    m_posList.RemoveAll();
    m_outPosList.RemoveAll();
    m_mstrList.RemoveAll();
}

// --- Tidying the blocks ---

int CQuarnTransMgr::EditToWrk()
{
    if (!m_pWrk)
        return 0;
    if (const int r = DropCopiesOnSharedChannels())
        return r;
    for (CQuarnWrkTrk* trk : *m_pWrk->GetTrkList())
        if (trk->GetTrkNo() != 0)
            if (const int r = EditToWrkTrk(trk))
                return r;
    if (const int r = DropRepeatedVoices())
        return r;
    if (const int r = EndOverlappingNotes())
        return r;
    return CentreWheels();
}

// Strings that share a channel each carry the part's voice, so the channel
// got the same bank selects and program change once per string at one tick
// (twelve program changes where two guitar parts' strings share a channel).
// A block's bank selects and program changes at a tick that repeat exactly
// those of the block written on the channel at that tick before it change
// nothing there and go. Anything else stays as written: a block between
// that sets another voice at the tick makes the repeat mean something, and
// a layer's combined voice event is never compared.
int CQuarnTransMgr::DropRepeatedVoices()
{
    using Setup = std::vector<std::tuple<BYTE, BYTE, BYTE>>;
    std::map<std::tuple<DWORD, DWORD, LONGLONG>, Setup> lastAt;
    for (const auto& [trk, blk] : WrittenPartBlocks(m_pWrk)) {
        std::map<LONGLONG, std::vector<CQuarnWrkEvnt*>> ticks;
        std::set<LONGLONG> layered;
        for (CQuarnWrkEvnt* e : *blk->GetEvntList()) {
            if (IsProgram(e) || IsCcOf(e, 0, 32))
                ticks[e->GetTime()].push_back(e);
            else if (IsVoice(e))
                layered.insert(e->GetTime());
        }
        for (const auto& [time, events] : ticks) {
            Setup setup;
            for (const CQuarnWrkEvnt* e : events)
                setup.emplace_back(e->GetStatus(), e->GetPost1(), e->GetPost2());
            Setup& before = lastAt[{trk->GetPort(), trk->GetCh(), time}];
            if (before == setup && !layered.count(time))
                for (CQuarnWrkEvnt* e : events)
                    blk->Remove(e->GetPosEvnt());
            else
                before = layered.count(time) ? Setup{} : std::move(setup);
        }
    }
    return 0;
}

// A second note-on of a key that still sounds on the channel has no defined
// sound: keyboards retrigger, stack or drop it, and the first note-off ends
// one of the two. The rules make such notes: the dead notes, mutes and dumps
// that expressions create where a note of the key ends never stand among the
// notes that later sets move or lengthen, and a song may hold them already.
// The later note keeps its onset and length, the earlier one ends there.
int CQuarnTransMgr::EndOverlappingNotes()
{
    struct Sounding {
        DWORD port, ch;
        BYTE key;
        LONGLONG time;
        size_t order; // at one time the note written later wins
        CQuarnWrkBlk* blk;
        CQuarnWrkEvnt* e;
    };
    std::vector<Sounding> notes;
    for (CQuarnWrkTrk* trk : *m_pWrk->GetTrkList()) {
        if (trk->GetTrkNo() == 0)
            continue;
        for (CQuarnWrkBlk* blk : *trk->GetBlkList())
            for (CQuarnWrkEvnt* e : *blk->GetEvntList())
                if (e->IsNoteOn())
                    notes.push_back({trk->GetPort(), trk->GetCh(), e->GetPost1(), e->GetTime(), notes.size(), blk, e});
    }
    const auto key = [](const Sounding& n) { return std::tie(n.port, n.ch, n.key, n.time, n.order); };
    std::sort(notes.begin(), notes.end(), [&](const Sounding& a, const Sounding& b) { return key(a) < key(b); });
    for (size_t i = 0; i + 1 < notes.size(); ++i) {
        const Sounding& n = notes[i];
        const Sounding& next = notes[i + 1];
        if (n.port != next.port || n.ch != next.ch || n.key != next.key || n.time + n.e->GetGateTime() <= next.time)
            continue;
        if (next.time > n.time)
            n.e->SetGateTime(next.time - n.time);
        else
            n.blk->Remove(n.e->GetPosEvnt());
    }
    return 0;
}

// A string finds no channel of its own where the song leaves none free:
// it is written on the part's own channel, or beside another string on
// one. The copies of the part's controllers that the separation gave it
// would play each change of the song there again, and where a curve of one
// of the string's notes carried its shape into them, against the values
// the part's own track holds at the same ticks. On a channel that an
// earlier written track of the part has, those copies go; the voice and
// bank stay, which the string's first note may need before it.
int CQuarnTransMgr::DropCopiesOnSharedChannels()
{
    std::set<std::pair<DWORD, DWORD>> claimed;
    for (const auto& [trk, blk] : WrittenPartBlocks(m_pWrk)) {
        if (claimed.insert({trk->GetPort(), trk->GetCh()}).second)
            continue;
        for (POSITION pos = blk->GetHeadPos(); pos;) {
            const POSITION here = pos;
            const CQuarnWrkEvnt* e = blk->GetNext(pos);
            if (e->GetPartCopy() && !IsVoice(e) && !IsCcOf(e, 0, 32))
                blk->Remove(here);
        }
    }
    return 0;
}

int CQuarnTransMgr::EditToWrkTrk(CQuarnWrkTrk* trk)
{
    for (CQuarnWrkBlk* blk : *trk->GetBlkList())
        if (const int r = EditToWrkBlk(blk))
            return r;
    return 0;
}

int CQuarnTransMgr::EditToWrkBlk(CQuarnWrkBlk* blk)
{
    if (const int r = VoiceBeforeNotes(blk))
        return r;
    const std::map<const CQuarnWrkEvnt*, CQuarnWrkEvnt*> voiceOf = VoicesOfBankSelects(blk);
    std::vector<CQuarnWrkEvnt*> run;
    const auto handle = [&] {
        const bool atNote = std::any_of(run.begin(), run.end(), IsNote);
        const LONGLONG t = run.empty() ? 0 : run.front()->GetTime();
        // A bank select at a note's tick whose program comes later selects
        // the bank for that program, not for the note: moved in front of
        // the note with the run, it would stand apart from its program with
        // the note between them, a bank selected and the voice not called.
        // It goes to its program instead.
        if (atNote && std::none_of(run.begin(), run.end(), IsVoice)) {
            const auto toVoice = [&](CQuarnWrkEvnt* e) {
                const auto it = voiceOf.find(e);
                if (it == voiceOf.end() || !it->second || it->second->GetTime() <= t)
                    return false;
                e->SetTime(it->second->GetTime(), 1);
                blk->MoveBefore(it->second->GetPosEvnt(), e, 1);
                return true;
            };
            run.erase(std::remove_if(run.begin(), run.end(), toVoice), run.end());
        }
        const LONGLONG from = t < 6 ? 0 : t - 5;
        const LONGLONG to = t < 2 ? 0 : t - 1;
        if (atNote && to > from)
            MoveRunEarlier(blk, run, from, to);
        run.clear();
    };
    for (POSITION pos = blk->GetHeadPos(); pos;) {
        CQuarnWrkEvnt* e = blk->GetNext(pos);
        if (!run.empty() && e->GetTime() != run.front()->GetTime())
            handle();
        run.push_back(e);
    }
    handle();
    for (int (CQuarnTransMgr::*sort)(CQuarnWrkBlk*) :
         {&CQuarnTransMgr::SortProgChng, &CQuarnTransMgr::SortBankSel, &CQuarnTransMgr::SortRpnNrpn})
        if (const int r = (this->*sort)(blk))
            return r;
    return 0;
}

std::map<const CQuarnWrkEvnt*, CQuarnWrkEvnt*> CQuarnTransMgr::VoicesOfBankSelects(CQuarnWrkBlk* blk)
{
    std::map<const CQuarnWrkEvnt*, CQuarnWrkEvnt*> out;
    CQuarnWrkEvnt* voice = nullptr;
    bool later[2] = {}; // a bank select of that number between this one and the voice
    for (POSITION pos = blk->GetTailPos(); pos;) {
        CQuarnWrkEvnt* e = blk->GetPrev(pos);
        if (IsVoice(e)) {
            voice = e;
            later[0] = later[1] = false;
        } else if (IsCcOf(e, 0, 32)) {
            bool& overridden = later[e->GetPost1() == 0 ? 0 : 1];
            out[e] = overridden ? nullptr : voice;
            overridden = true;
        }
    }
    return out;
}

int CQuarnTransMgr::SortProgChng(CQuarnWrkBlk* blk)
{
    SortGroups(
        blk, [](const CQuarnWrkEvnt* e) { return IsNote(e) || IsProgram(e); }, IsProgram, IsNote);
    return 0;
}

int CQuarnTransMgr::SortBankSel(CQuarnWrkBlk* blk)
{
    const auto bank = [](const CQuarnWrkEvnt* e) { return IsCcOf(e, 0, 32); };
    SortGroups(
        blk, [bank](const CQuarnWrkEvnt* e) { return bank(e) || IsProgram(e); }, bank, IsProgram);
    return 0;
}

// A rule that moves the first note earlier (a string's time shift, a
// strum, a pick-up) can leave it before the voice the song set at the note's
// own tick; a separated string's copy of that voice stands there too. Such a
// note would sound with whatever the channel held before. The voice and its
// bank selects move to the note's tick, in front of the note; the run of the
// tick then moves the bank selects a few ticks earlier like any controller
// there. The voice's bank selects are those between the note and it, and
// those after it at its own tick up to a note or voice there, which the
// same-tick sort puts in front of a voice that stays: left behind, they
// would select the bank only after the program had called the voice from
// the bank before. A program change later
// than the part's first note as the song had it is a change of the song's
// and stays.
int CQuarnTransMgr::VoiceBeforeNotes(CQuarnWrkBlk* blk)
{
    CQuarnWrkEvnt* note = nullptr;
    CQuarnWrkEvnt* voice = nullptr;
    std::vector<CQuarnWrkEvnt*> banks;
    POSITION pos = blk->GetHeadPos();
    while (pos && !voice) {
        CQuarnWrkEvnt* e = blk->GetNext(pos);
        if (IsVoice(e))
            voice = e;
        else if (!note && IsNote(e))
            note = e;
        else if (note && IsCcOf(e, 0, 32))
            banks.push_back(e);
    }
    if (!note || !voice || voice->GetTime() > m_llFirstNoteOnTime)
        return 0;
    while (pos) {
        CQuarnWrkEvnt* e = blk->GetNext(pos);
        if (e->GetTime() != voice->GetTime() || IsVoice(e) || IsNote(e))
            break;
        if (IsCcOf(e, 0, 32))
            banks.push_back(e);
    }
    const LONGLONG t = note->GetTime();
    banks.push_back(voice);
    for (CQuarnWrkEvnt* e : banks) {
        e->SetTime(t, 1);
        blk->MoveBefore(note->GetPosEvnt(), e, 1);
    }
    return 0;
}

// After its last note a channel's wheel goes back to the centre: a bend of
// the last note's release (a brass release lifts the pitch, a fall drops
// it) would otherwise hold the channel off pitch for whatever is played on
// it next. The centre comes a beat after the channel's last note ends, so
// that the release still sounds as it was bent. Parts that share a channel
// are taken together, so that no part's centring cuts into another's note.
// Only what the write-back writes counts: the first block of each part
// track that has notes, and of the channel's own part (which carries the
// set-up also when its notes went to strings of their own).
//
// Where only some of a channel's notes were converted, the song keeps the
// others (the context tracks hold them for the rules to read), and what is
// played next is those of them that follow: the centre comes just before
// the first of them where it begins within the beat, so that they sound
// with the wheel as the song had it, and never inside one of them that
// sounds there (it waits until the channel falls silent). Where the song's
// own wheel moves on the channel between the parts' last bend and that
// place, the wheel is the song's again, centred or bent as the song has it:
// nothing is written.
int CQuarnTransMgr::CentreWheels()
{
    constexpr LONGLONG kBeat = 480;
    constexpr LONGLONG kLead = 5;
    struct Channel {
        LONGLONG lastEnd = -1;
        const CQuarnWrkEvnt* lastBend = nullptr;
        CQuarnWrkBlk* bendBlk = nullptr;
        // What the conversion left on the channel: the song's notes, as
        // (start, end), and the ticks of the song's own bends.
        std::vector<std::pair<LONGLONG, LONGLONG>> leftNotes;
        std::vector<LONGLONG> ownBends;
    };
    std::map<std::pair<DWORD, DWORD>, Channel> channels;
    for (const auto& [trk, blk] : WrittenPartBlocks(m_pWrk)) {
        Channel& ch = channels[{trk->GetPort(), trk->GetCh()}];
        for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
            if (IsNote(e))
                ch.lastEnd = std::max(ch.lastEnd, e->GetTime() + e->GetGateTime());
            else if (IsBend(e) && (!ch.lastBend || e->GetTime() >= ch.lastBend->GetTime())) {
                ch.lastBend = e;
                ch.bendBlk = blk;
            }
        }
    }
    for (CQuarnWrkTrk* trk : *m_pWrk->GetTrkList()) {
        const auto bent = channels.find({trk->GetPort(), trk->GetCh()});
        if (!trk->IsContext() || bent == channels.end())
            continue;
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList())
            for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
                if (IsNote(e))
                    bent->second.leftNotes.emplace_back(e->GetTime(), e->GetTime() + e->GetGateTime());
                else if (IsBend(e))
                    bent->second.ownBends.push_back(e->GetTime());
            }
    }
    for (auto& [key, ch] : channels) {
        if (!ch.lastBend || CQuarnWrkUtil::GetPitchBend(ch.lastBend->Get()) == 0)
            continue;
        const LONGLONG bendTime = ch.lastBend->GetTime();
        const LONGLONG after = std::max(ch.lastEnd, bendTime);
        LONGLONG at = std::max(ch.lastEnd + kBeat, bendTime);
        std::sort(ch.leftNotes.begin(), ch.leftNotes.end());
        // Before the first note left after the parts' last note and bend,
        // as far ahead of it as a bend at a note's tick is moved: at its
        // own tick the centre would come after the note's start.
        const auto next = std::find_if(ch.leftNotes.begin(), ch.leftNotes.end(),
                                       [&](const auto& note) { return note.first >= after; });
        if (next != ch.leftNotes.end())
            at = std::min(at, std::max(after, next->first - kLead));
        // In start order: each note begun before the place that still
        // sounds there moves it to its end.
        for (const auto& [start, end] : ch.leftNotes) {
            if (start >= at)
                break;
            at = std::max(at, end);
        }
        if (std::any_of(ch.ownBends.begin(), ch.ownBends.end(),
                        [&](LONGLONG t) { return t > bendTime && t <= at; }))
            continue;
        std::unique_ptr<CQuarnWrkEvnt> centre;
        if (const int r = CQuarnWrkUtil::CreateWrkEvnt(m_pWrk, ch.bendBlk, &centre))
            return r;
        _WRK_EVNT rec = ch.lastBend->Get();
        CQuarnWrkUtil::SetPitchBend(rec, 0);
        centre->SetStatus(ch.lastBend->GetStatus());
        centre->SetPost1(rec.Post1);
        centre->SetPost2(rec.Post2);
        centre->SetTime(at, 1);
        ch.bendBlk->Sort(std::move(centre), 1);
    }
    return 0;
}

int CQuarnTransMgr::SortRpnNrpn(CQuarnWrkBlk* blk)
{
    const auto number = [](const CQuarnWrkEvnt* e) { return IsCcOf(e, 98, 99) || IsCcOf(e, 100, 101); };
    const auto entry = [](const CQuarnWrkEvnt* e) { return IsCcOf(e, 6, 38); };
    SortGroups(
        blk, [&](const CQuarnWrkEvnt* e) { return number(e) || entry(e); }, number, entry);
    return 0;
}

// --- The write-back ---

int CQuarnTransMgr::ConvToCEditorRep(POSITION* defTrk, POSITION hostBlk, int*)
{
    if (!m_pWrk || !m_pHost)
        return 1;
    return CQuarnEditorUtil::ConvAllEvntRep(m_pWrk, m_pHost, m_pPref, &m_outPosList, &m_mstrList,
                                            defTrk ? *defTrk : nullptr, hostBlk);
}
