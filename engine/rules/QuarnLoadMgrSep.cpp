#include "engine/rules/QuarnLoadMgrSep.h"

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnSepChTable.h"
#include "engine/rules/QuarnSepPortMap.h"
#include "engine/work/QuarnPrefSep.h"
#include "engine/work/QuarnProgress.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr DWORD kNoCh = CQuarnWrkTrk::kNoCh;   // -2
constexpr DWORD kNoPort = CQuarnWrkTrk::kNoPort; // -1

// What one call keeps per layer slot.
struct Slot {
    CQuarnWrkTrk* trk = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    DWORD claim = 0; // origin track identifier, 0 = unclaimed
    bool hasSource = false;
    std::vector<const CQuarnWrkEvnt*> setup; // main-work events, not owned
    // What the part plays besides notes from the first note's tick on: the
    // voice a song sets beside its first note, and the controllers it moves
    // while the part plays (a fade, a swell, the pedal, the wheel). Slot 0
    // has these already, as none of them lies on a string.
    std::vector<const CQuarnWrkEvnt*> played;
    DWORD ch = kNoCh;
    DWORD port = kNoPort;
    BYTE program = 0;
    BYTE bankMsb = 0;
    BYTE bankLsb = 0;
    bool Ready() const { return trk && blk; }
    bool NoVoice() const { return program == 0 && bankMsb == 0 && bankLsb == 0; }
};
using Slots = std::array<Slot, CQuarnLoadMgrSep::kMaxLayer>;

bool IsNote(const CQuarnWrkEvnt* e) { return (e->GetStatus() & 0xF0) == 0x90; }
bool IsBend(const CQuarnWrkEvnt* e) { return (e->GetStatus() & 0xF0) == 0xE0; }
bool IsCentred(const CQuarnWrkEvnt* e) { return e->GetPost1() == 0 && e->GetPost2() == 64; }

// How long the strings' channels go on following the part once it has
// stopped sounding: eight quarter notes. A keyboard's guitar or bass voice
// dies away within a bar of its key being let go at any tempo a song plays,
// and what the passes lay after a note (a fall, a release noise, the wheel
// centred a beat after the last note) lies within a couple of beats of its
// end.
constexpr LONGLONG kFollowAfterSound = 8 * 480;

// The latest end of a note of the separated work, on any string: the passes
// lay what they add to a string beside the part's notes, also notes of a
// string that the separation left without any; -1 for no note.
LONGLONG LastNoteEnd(const CQuarnWrk* wrk)
{
    LONGLONG end = -1;
    for (const CQuarnWrkTrk* t : *wrk->GetTrkList())
        for (const CQuarnWrkBlk* b : *t->GetBlkList())
            for (const CQuarnWrkEvnt* e : *b->GetEvntList())
                if (IsNote(e))
                    end = std::max(end, e->GetTime() + e->GetGateTime());
    return end;
}

// Until when the strings follow what the part plays: eight quarters past
// its last note's end, or past where a pedal the part holds down then
// (sustain, sostenuto, the second hold) is let go, which the notes ring to;
// to the end for a pedal never let go, and for a part without notes.
LONGLONG FollowsUntil(LONGLONG lastEnd, const std::vector<const CQuarnWrkEvnt*>& setup,
                      const std::vector<const CQuarnWrkEvnt*>& played)
{
    if (lastEnd < 0)
        return CQuarnWrk::kNoTime;
    LONGLONG until = lastEnd;
    for (const BYTE pedal : {64, 66, 69}) {
        const auto isPedal = [pedal](const CQuarnWrkEvnt* e) {
            return (e->GetStatus() & 0xF0) == 0xB0 && e->GetPost1() == pedal;
        };
        bool down = false;
        for (const CQuarnWrkEvnt* e : setup)
            if (isPedal(e))
                down = e->GetPost2() >= 64;
        LONGLONG release = CQuarnWrk::kNoTime;
        for (const CQuarnWrkEvnt* e : played) {
            if (!isPedal(e))
                continue;
            if (e->GetTime() <= lastEnd) {
                down = e->GetPost2() >= 64;
            } else if (down && e->GetPost2() < 64) {
                release = e->GetTime();
                break;
            }
        }
        if (down)
            until = std::max(until, release);
    }
    return until == CQuarnWrk::kNoTime ? until : until + kFollowAfterSound;
}

// The selected tracks other than the master track, in list order.
std::vector<CQuarnWrkTrk*> SourceTracks(CQuarnWrk* wrk)
{
    std::vector<CQuarnWrkTrk*> out;
    for (CQuarnWrkTrk* t : *wrk->GetTrkList())
        if (t->GetSelTrk() != 0 && t->GetTrkNo() != 0)
            out.push_back(t);
    return out;
}

// The voice the second table holds for the first table's entry (entry 0
// when the table is shorter); false when there is none.
bool LookUpVoice(const IQuarnSepChTable* ch1, const IQuarnSepChTable* ch2, int entry, Slot& slot)
{
    const int count = ch1 ? ch1->GetOrigiChNum() : 0;
    const DWORD key = count > 0 ? static_cast<DWORD>(ch1->GetOrigiCh(count > entry ? entry : 0)) : 0;
    const int found = ch2 ? ch2->SearchOrigiCh(key) : -1;
    return found >= 0 && ch2->GetVoice(found, &slot.program, &slot.bankMsb, &slot.bankLsb) == 0;
}

// The slot an event with string gen and origin track id goes to, making
// the track of a free slot when it has none.
int ChooseSlot(Slots& slots, BYTE gen, DWORD id, int count, CQuarnWrk* target, const CQuarnPrefSep* sep,
               const CExString& blkName, int& counter)
{
    if (gen >= count || gen >= CQuarnLoadMgrSep::kMaxLayer)
        return 0;
    if (slots[gen].claim == 0 || slots[gen].claim == id) {
        slots[gen].claim = id;
        return gen;
    }
    for (int k = gen + 1; k < CQuarnLoadMgrSep::kMaxLayer; ++k)
        if (slots[k].claim == id && slots[k].Ready())
            return k;
    for (int k = gen + 1; k < CQuarnLoadMgrSep::kMaxLayer; ++k) {
        Slot& s = slots[k];
        if (s.claim != 0)
            continue;
        if (!s.Ready()) {
            // Tracks made here follow the layer tracks: N + 1 upward.
            const auto idx = static_cast<BYTE>(k);
            s.trk = CQuarnLoadMgrSep::AppendTrk(target, static_cast<DWORD>(counter++), sep->GetCh(idx),
                                                sep->GetPort(idx));
            s.blk = CQuarnLoadMgrSep::AppendBlk(s.trk, 0);
            if (s.blk)
                s.blk->SetBlkName(blkName);
            if (s.trk)
                s.trk->SetOrgTrkID(id);
        }
        s.claim = id;
        return k;
    }
    return 0;
}

} // namespace

CQuarnWrkTrk* CQuarnLoadMgrSep::AppendTrk(CQuarnWrk* target, DWORD trkNo, DWORD ch, DWORD port)
{
    if (!target)
        return nullptr;
    auto trk = std::make_unique<CQuarnWrkTrk>(target, trkNo, ch, port);
    CQuarnWrkTrk* raw = trk.get();
    return target->AddTail(std::move(trk)) ? raw : nullptr;
}

CQuarnWrkBlk* CQuarnLoadMgrSep::AppendBlk(CQuarnWrkTrk* trk, DWORD blkNo)
{
    if (!trk)
        return nullptr;
    auto blk = std::make_unique<CQuarnWrkBlk>(trk, blkNo);
    CQuarnWrkBlk* raw = blk.get();
    return trk->AddTail(std::move(blk)) ? raw : nullptr;
}

CQuarnWrkEvnt* CQuarnLoadMgrSep::TakeEvnt(CQuarnWrkBlk* from, POSITION at, CQuarnWrkBlk* to)
{
    CQuarnWrk* const wrk = from ? from->GetWrk() : nullptr;
    std::unique_ptr<CQuarnWrkEvnt> e = from && to ? from->Remove(at) : nullptr;
    if (!e)
        return nullptr;
    if (wrk)
        wrk->DeleteEvntPos(e.get());
    CQuarnWrkEvnt* raw = e.get();
    return to->Sort(std::move(e), 1) ? raw : nullptr;
}

CQuarnWrkEvnt* CQuarnLoadMgrSep::CopyEvnt(const CQuarnWrkEvnt* src, CQuarnWrkBlk* to, bool inTimeOrder)
{
    if (!src || !to)
        return nullptr;
    auto e = std::make_unique<CQuarnWrkEvnt>(to, src->GetEvntNo());
    *e = *src;
    CQuarnWrkEvnt* raw = e.get();
    const POSITION pos = inTimeOrder ? to->Sort(std::move(e), 1) : to->AddTail(std::move(e), 1);
    return pos ? raw : nullptr;
}

void CQuarnLoadMgrSep::CopyWrkTrkMstr(const CQuarnWrk* from, CQuarnWrk* target, bool withOrgBlkId)
{
    const CQuarnWrkTrk* src = from ? from->Get(static_cast<DWORD>(0)) : nullptr;
    const CQuarnWrkBlk* srcBlk = src ? src->Get(static_cast<DWORD>(0)) : nullptr;
    if (!srcBlk || !target)
        return;
    CQuarnWrkTrk* trk = AppendTrk(target, 0, kNoCh, kNoPort);
    if (!trk)
        return;
    trk->SetSelTrk(src->GetSelTrk());
    trk->SetTrkAttr(src->GetTrkAttr());
    trk->SetOrgTrkID(src->GetOrgTrkID());
    if (withOrgBlkId)
        trk->SetOrgBlkID(src->GetOrgBlkID());
    CQuarnWrkBlk* blk = AppendBlk(trk, 0);
    if (!blk)
        return;
    for (const CQuarnWrkEvnt* e : *srcBlk->GetEvntList())
        CopyEvnt(e, blk, false);
    // The song's tempo, meter and beat as read go along: the tempo
    // expressions of the separated work find the song's own tempo there
    // (a ritardando's return to it) and the next tempo change its scaling
    // stops at.
    if (srcBlk->GetCond() && blk->GetCond())
        *blk->GetCond() = *srcBlk->GetCond();
    target->SetMeasBlk(blk);
}

BYTE CQuarnLoadMgrSep::GetMaxGenNo(const CQuarnWrk* wrk)
{
    BYTE top = 0;
    if (!wrk)
        return 0;
    for (const CQuarnWrkTrk* t : *wrk->GetTrkList())
        for (const CQuarnWrkBlk* b : *t->GetBlkList())
            for (const CQuarnWrkEvnt* e : *b->GetEvntList())
                if (const CQuarnFngrInfo* f = e->GetFngrInfo(); f && f->GetGen() < kMaxLayer)
                    top = std::max(top, f->GetGen());
    return top;
}

void CQuarnLoadMgrSep::AssignWrkTrk(const CQuarnWrk* from, CQuarnWrk* target, CQuarnWrkTrk** trks,
                                    CQuarnWrkBlk** blks, const CQuarnPrefSep* sep, const CExString* defBlkName,
                                    int count, int& counter)
{
    if (!target || !trks || !blks || !sep || !defBlkName)
        return;
    const CQuarnPosArray* remembered = nullptr;
    int j = 1;
    for (int k = 0; k < std::min(count, kMaxLayer); ++k, ++j) {
        const auto idx = static_cast<BYTE>(k);
        trks[k] = AppendTrk(target, static_cast<DWORD>(counter), sep->GetCh(idx), sep->GetPort(idx));
        blks[k] = nullptr;
        if (CQuarnWrkTrk* trk = trks[k]) {
            trk->SetSelTrk(1);
            // The block is made before the source is looked for and appended after.
            auto blk = std::make_unique<CQuarnWrkBlk>(trk, 0);
            blk->SetBlkName(*defBlkName);
            const CQuarnWrkTrk* source = nullptr;
            while (from && (source = from->Get(j)) != nullptr && source->GetSelTrk() == 0)
                ++j;
            if (source) {
                trk->SetTrkAttr(source->GetTrkAttr());
                trk->SetOrgTrkID(source->GetOrgTrkID());
                trk->SetSeqTrkNo(source->GetSeqTrkNo());
                const CQuarnWrkBlk* first = source->Get(0);
                if (first && !first->GetPosArray()->empty()) {
                    blk->CopyPosArray(first->GetPosArray());
                    if (!remembered)
                        remembered = first->GetPosArray();
                }
            } else if (remembered) {
                blk->CopyPosArray(remembered);
            }
            CQuarnWrkBlk* raw = blk.get();
            blks[k] = trk->AddTail(std::move(blk)) ? raw : nullptr;
        }
        ++counter;
    }
}

int CQuarnLoadMgrSep::Separate(const CQuarnLoadMgr& loader, const IQuarnSepPortMap* ports, const CQuarnPrefSep* sep,
                               const CExString* defBlkName, CQuarnWrk* target, const IQuarnSepChTable* ch1,
                               const IQuarnSepChTable* ch2, MainEvnts events)
{
    // Only phase 1 writes to the main work, the voices into its source
    // blocks, and phase 2 where it takes the events (and their blocks'
    // condition lists go).
    CQuarnWrk* main = loader.GetWrk();
    // Clearing the main work as its own target would lose the part.
    if (!main || !sep || !defBlkName || !target || target == main)
        return 1;
    const CExString blkName = *defBlkName;
    target->Clear();
    const int count = GetMaxGenNo(main) + 1;
    CopyWrkTrkMstr(main, target, false);

    Slots slots;
    int counter = 1;
    int prevSlot = -1;
    int ticks = 0;
    bool made = false;
    const std::vector<CQuarnWrkTrk*> sources = SourceTracks(main);
    LONGLONG firstNote = CQuarnWrk::kNoTime;
    for (const CQuarnWrkTrk* t : sources)
        for (const CQuarnWrkBlk* b : *t->GetBlkList())
            for (const CQuarnWrkEvnt* e : *b->GetEvntList())
                if (IsNote(e))
                    firstNote = std::min(firstNote, e->GetTime());

    // Phase 1: the set-up events before the first note and what the part
    // plays besides notes from its tick on, per source track, each still
    // where the main work holds it.
    for (size_t i = 0; i < sources.size() && i < static_cast<size_t>(kMaxLayer); ++i) {
        Slot& s = slots[i];
        s.hasSource = true;
        s.ch = sources[i]->GetCh();
        s.port = sources[i]->GetPort();
        for (CQuarnWrkBlk* b : *sources[i]->GetBlkList())
            for (const CQuarnWrkEvnt* e : *b->GetEvntList()) {
                const bool text = e->GetStatus() == 0xFF && e->GetMetaType() == 1;
                if (IsNote(e) || text)
                    continue;
                if (e->GetTime() >= firstNote) {
                    s.played.push_back(e);
                    continue;
                }
                s.setup.push_back(e);
                if (LookUpVoice(ch1, ch2, static_cast<int>(i), s)) {
                    b->SetBSelMsb(s.bankMsb);
                    b->SetBSelLsb(s.bankLsb);
                    b->SetProNo(s.program);
                }
            }
    }

    // Phase 2: every event of the selected tracks into the slot of its
    // string, a copy of it or, taken, the event itself; the lists of phase 1
    // then name events of the target.
    for (CQuarnWrkTrk* t : sources)
        for (CQuarnWrkBlk* b : *t->GetBlkList()) {
            if (!made) {
                CQuarnWrkTrk* trks[kMaxLayer] = {};
                CQuarnWrkBlk* blks[kMaxLayer] = {};
                AssignWrkTrk(main, target, trks, blks, sep, &blkName, count, counter);
                for (int k = 0; k < kMaxLayer; ++k) {
                    slots[k].trk = trks[k];
                    slots[k].blk = blks[k];
                }
                made = true;
            }
            for (POSITION pos = b->GetHeadPos(); pos;) {
                const POSITION at = pos;
                const CQuarnWrkEvnt* e = b->GetNext(pos);
                if (++ticks > 50 && loader.GetProcDialog()) {
                    ticks = 0;
                    loader.GetProcDialog()->UpdateProgress(0);
                }
                int slot = prevSlot;
                if (!e->GetVceSet()) {
                    const CQuarnFngrInfo* f = e->GetFngrInfo();
                    slot = ChooseSlot(slots, f ? f->GetGen() : 0, f ? f->GetOrgTrkID() : 0, count, target, sep,
                                      blkName, counter);
                    prevSlot = slot;
                }
                // A voice set met before any other event has nowhere to go.
                if (slot < 0 || !slots[slot].Ready())
                    continue;
                if (events == MainEvnts::Taken)
                    TakeEvnt(b, at, slots[slot].blk);
                else
                    CopyEvnt(e, slots[slot].blk, true);
            }
        }

    // The events taken, the main work is read no more but for its master
    // track and the entries left: the condition lists of the blocks they
    // came from, copies of the part's expression controllers, go before the
    // strings' copies of what the part plays are made.
    if (events == MainEvnts::Taken)
        for (CQuarnWrkTrk* t : sources)
            for (CQuarnWrkBlk* b : *t->GetBlkList())
                if (CQuarnWrkCond* cond = b->GetCond())
                    cond->Clear();

    // Phase 3: channels, ports, voices and set-up copies of the layers.
    const LONGLONG lastEnd = LastNoteEnd(target);
    // Until when the strings follow the source they copy: every string of
    // a part copies the same one, whose long runs are read once.
    const Slot* followed = nullptr;
    LONGLONG followedUntil = -1;
    for (int k = 0; k < count; ++k) {
        Slot& s = slots[k];
        if (!s.Ready())
            continue;
        s.trk->SetCh(s.ch);
        s.trk->SetPort(s.port);
        const bool own = s.ch != kNoCh && s.port != kNoPort;
        const DWORD origCh = own ? s.ch : slots[0].ch;
        const DWORD origPort = own ? s.port : slots[0].port;
        s.trk->SetOrigCh(origCh);
        s.trk->SetOrigPort(origPort);
        if (s.NoVoice() && ch1 && ch1->GetOrigiChNum() > 0)
            LookUpVoice(ch1, ch2, k, s);
        s.blk->SetProNo(s.program);
        s.blk->SetBSelMsb(s.bankMsb);
        s.blk->SetBSelLsb(s.bankLsb);
        DWORD address = 0;
        if (!ports || ports->GetPortAdrsFromPortNo(origPort, &address) != 0)
            address = 0;
        const Slot& from = s.hasSource ? s : slots[0];
        std::vector<const CQuarnWrkEvnt*> setup = from.setup;
        // A string of its own sounds with the voice that the song sets at the
        // first note's tick as much as with the one it sets before it, and
        // follows the part's controllers as its notes play: a fade of the
        // source fades every string. Once the part has stopped sounding for
        // good, what it goes on to play changes nothing on the strings'
        // channels, and a part that plays a bar under a long run of
        // controllers gave every string a copy of every one to its end; but
        // where the part's wheel comes back to the centre only then, each
        // string's comes back with it, so that no channel ends bent. What
        // the rules write for one note comes later, on that note's own
        // layer.
        LONGLONG follows = -1;
        if (k != 0) {
            setup.insert(setup.end(), from.played.begin(), from.played.end());
            if (followed != &from) {
                followed = &from;
                followedUntil = FollowsUntil(lastEnd, from.setup, from.played);
            }
            follows = followedUntil;
        }
        const size_t setUpCount = from.setup.size();
        bool bent = false;
        for (size_t n = 0; n < setup.size(); ++n) {
            const CQuarnWrkEvnt* e = setup[n];
            const bool wheel = n >= setUpCount && IsBend(e);
            if (n >= setUpCount && e->GetTime() > follows && !(wheel && bent && IsCentred(e)))
                continue;
            if (wheel)
                bent = !IsCentred(e);
            if (k != 0 && !wheel &&
                !CQuarnWrkUtil::IsCopyEvnt(e, static_cast<int>(origCh), static_cast<int>(address)))
                continue;
            std::unique_ptr<CQuarnWrkEvnt> copy;
            if (CQuarnWrkUtil::CreateWrkEvnt(target, s.blk, &copy) != 0 || !copy)
                break;
            *copy = *e;
            // A string's copy of what the part plays is laid out already,
            // and the fingering goes from every event of the separated
            // work once it is made: each copy of it took memory of its own,
            // a copy for every controller of a long run on every string.
            if (n >= setUpCount)
                copy->DeleteFngrInfo();
            copy->SetPartCopy(n >= setUpCount ? 1 : 0);
            if (!s.blk->Sort(std::move(copy), 1))
                break;
        }
    }
    return 0;
}

int CQuarnLoadMgrSep::CopyWrk(const CQuarnWrk* main, CQuarnWrk* second)
{
    if (!main || !second)
        return 1;
    second->CopyForCore(*main);
    second->SetFng(main->GetFng());
    return 0;
}

int CQuarnLoadMgrSep::TakeWrk(CQuarnWrk* main, CQuarnWrk* second)
{
    if (!main || !second || main == second)
        return 1;
    second->TakeForCore(*main);
    second->SetFng(main->GetFng());
    return 0;
}

int CQuarnLoadMgrSep::AssignWrk(CQuarnWrk* second) { return second ? second->AssignWrk() : 1; }
