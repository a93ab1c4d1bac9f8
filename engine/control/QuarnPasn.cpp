/*
 * Gives the work tracks of a part assignment the MIDI port and channel they are written with. The
 * Orig resets treat entry 0 of each part, the All resets the layer entries and the common part;
 * both hand one part at a time to a PartReset method. A pair comes from the caller, from the song
 * track, from a search over the host's ports (FreeSearch) or from a search over channel tables
 * (TableSearch). The taken table is passed through a whole table run and grows as channels are
 * given out, so the order of the parts decides which part gets which channel.
 */
#include "engine/control/QuarnPasn.h"

#include "engine/work/QuarnArrayCh.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnWrk.h"

#include <algorithm>
#include <optional>

namespace {

// Both marks wrap to the top of the DWORD range, 0xFFFFFFFF and 0xFFFFFFFE, far from real port and
// channel numbers.
constexpr DWORD kNoPort = static_cast<DWORD>(-1);
constexpr DWORD kNoCh = static_cast<DWORD>(-2);
constexpr DWORD kChannels = 16;
// MIDI channel 10 is left to drums.
constexpr DWORD kDrumCh = 9;
constexpr int kMaxIndex = CQuarnPasnData::kMaxIndex;

// Packs a pair into one table key: port 1 with channel 3 gives 259, and TableSearch unpacks it as
// 259 >> 8 = 1 and 259 & 0xFF = 3. A channel must stay below 256 or it would run into the port.
DWORD Key(DWORD port, DWORD ch) { return 256 * port + ch; }

// A channel counts as unset at -2 as well as at -1, so both are tested.
bool Valid(const CQuarnWrkTrk* trk)
{
    return trk->GetPort() != kNoPort && trk->GetCh() != kNoCh && trk->GetCh() != static_cast<DWORD>(-1);
}

// The search yields an index: 0 is a hit, and only a negative result means absent.
bool Has(const CQuarnArrayCh* table, DWORD key) { return table->SearchOrigiCh(key) >= 0; }

// Both host positions of the block's first entry: it was read from the song.
bool FromSong(const CQuarnWrkBlk* blk)
{
    // Null beforehand, so a position that GetPos does not fill in reads as not from the song.
    POSITION trk = nullptr, hostBlk = nullptr;
    blk->GetPos(0, &trk, &hostBlk);
    return trk && hostBlk;
}

void Give(CQuarnWrkTrk* trk, DWORD port, DWORD ch)
{
    trk->SetPort(port);
    trk->SetCh(ch);
}

} // namespace

// The host may be null or be set later through SetCEditor; without one the searches return 0 and
// the song is not read.
CQuarnPasn::CQuarnPasn(CPLIXManager* host)
    : m_pHost(host), m_parts(kInitialSlots), m_pCommon(std::make_unique<CQuarnPasnCommon>(this))
{
}

CQuarnPasn::~CQuarnPasn() = default;

// --- Contents ---

void CQuarnPasn::Clear()
{
    // Emptied before the resize, because a resize alone would keep the parts in the first 16
    // slots.
    m_parts.clear();
    m_parts.resize(kInitialSlots);
    m_iDataNum = 0;
    m_pCommon = std::make_unique<CQuarnPasnCommon>(this);
}

// Takes over the part and destroys the one the slot held before. With an index out of range the
// given part is destroyed as well, since the caller has already moved it in.
int CQuarnPasn::Set(int index, std::unique_ptr<CQuarnPasnData> part)
{
    if (index < 0 || index > kMaxIndex)
        return 0;
    const size_t i = static_cast<size_t>(index);
    // Grows in whole steps of 8, just far enough to hold the index. From 16 slots, index 20 lacks
    // 5, so (5 + 7) / 8 = 1 step gives 24; index 30 lacks 15, so (15 + 7) / 8 = 2 steps give 32.
    if (i >= m_parts.size())
        m_parts.resize(m_parts.size() + 8 * ((i + 1 - m_parts.size() + 7) / 8));
    m_parts[i] = std::move(part);
    // One past the highest index set since Clear, not a number of parts: a first Set at index 5
    // makes it 6 with five empty slots below.
    m_iDataNum = std::max(m_iDataNum, index + 1);
    return 1;
}

// Turns the result round: Set answers 1 for success, AddTail 0. The part goes after the highest
// index set, so gaps below it are not filled.
int CQuarnPasn::AddTail(std::unique_ptr<CQuarnPasnData> part) { return Set(m_iDataNum, std::move(part)) ? 0 : 1; }

// Answers 1 when the slot holds a part, the reverse of the overload that takes a block and answers
// 0. An index out of range counts as an empty slot.
int CQuarnPasn::Get(int index, CQuarnPasnData** out) const
{
    if (out)
        *out = nullptr;
    CQuarnPasnData* part = Get(index);
    if (out)
        *out = part;
    return part ? 1 : 0;
}

CQuarnPasnData* CQuarnPasn::Get(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_parts.size() ? m_parts[static_cast<size_t>(index)].get()
                                                                        : nullptr;
}

int CQuarnPasn::Get(const CQuarnWrkBlk* blk, CQuarnPasnData** out) const
{
    CQuarnPasnData* part = Get(blk);
    if (out)
        *out = part;
    return part ? 0 : 1;
}

// Compares pointers over the entries of each part, layers included. A copy of the block in another
// work is therefore not found until the parts are linked to that work.
CQuarnPasnData* CQuarnPasn::Get(const CQuarnWrkBlk* blk) const
{
    if (!blk)
        return nullptr;
    for (const auto& part : m_parts)
        if (part)
            for (int i = 0; i < part->GetCount(); ++i)
                if (part->Get(i) == blk)
                    return part.get();
    return nullptr;
}

// --- Queries ---

int CQuarnPasn::IsLayer() const
{
    // Entry 0 is the part's own block, so a layer exists from a count of 2; the common part holds
    // layers only and needs just 1.
    for (const auto& part : m_parts)
        if (part && part->GetCount() >= 2)
            return 1;
    return m_pCommon && m_pCommon->GetCount() >= 1 ? 1 : 0;
}

// Only entry 0 of a part is compared, so a block that is merely a layer of some part does not
// bring up that part. When nothing matches, the list is left empty and the result is 1.
int CQuarnPasn::GetWrkBlkArray(const CQuarnWrkBlk* blk, std::vector<CQuarnWrkBlk*>* out) const
{
    if (!out)
        return 1;
    out->clear();
    bool hit = false;
    for (int index = 0; index < m_iDataNum; ++index) {
        const CQuarnPasnData* part = Get(index);
        if (!part || part->GetCount() == 0 || part->Get(0) != blk)
            continue;
        for (int i = 0; i < part->GetCount(); ++i)
            out->push_back(part->Get(i));
        hit = true;
        break;
    }
    if (m_pCommon)
        for (int i = 0; i < m_pCommon->GetCount(); ++i) {
            // The parts stop at the first match, but the common entries are all visited, since one
            // block can feed several of them.
            const std::vector<CQuarnWrkBlk*>* feeders = m_pCommon->GetEntry(i);
            if (!feeders || std::find(feeders->begin(), feeders->end(), blk) == feeders->end())
                continue;
            if (CQuarnWrkBlk* common = m_pCommon->Get(i))
                out->push_back(common);
            hit = true;
        }
    return hit ? 0 : 1;
}

DWORD CQuarnPasn::GetPortFromPortID(DWORD portID) const
{
    return m_pHost ? CQuarnEditorUtil::GetPortFromPortID(m_pHost, portID) : 0;
}

// --- Searches ---

int CQuarnPasn::FreeSearch(const CQuarnPasnData& part, const CQuarnWrkTrk* trk, DWORD portCount, DWORD* port,
                           DWORD* ch, Occupancy occupancy) const
{
    // A pair must be free both in the track's own work and in the song. On any failure, port and
    // channel keep the caller's values.
    const CQuarnWrk* wrk = trk ? trk->GetOwner() : nullptr;
    if (!part.GetOwner() || !m_pHost || !wrk || !port || !ch)
        return 0;
    // The song's pairs are read once, when the first is asked about.
    std::optional<CQuarnEditorUtil::UsedPairs> song;
    const auto isFree = [&](DWORD p, DWORD c) {
        if (wrk->UsedPortCh(p, c))
            return false;
        // The flag is false for All and true for Unmuted. The pairs live for one call, so each
        // search reads the song afresh, and not at all when the work already uses every pair asked
        // about.
        if (!song)
            song.emplace(m_pHost, occupancy != Occupancy::All);
        return !song->Used(p, c);
    };
    // Takes the lowest free channel of one port, trying 0 to 15 without the drum channel.
    const auto onPort = [&](DWORD p) {
        for (DWORD c = 0; c < kChannels; ++c)
            if (c != kDrumCh && isFree(p, c)) {
                *port = p;
                *ch = c;
                return true;
            }
        return false;
    };
    // The start port is tried first, then the others from 0 up: start 1 with 3 ports gives the
    // order 1, 0, 2.
    const DWORD start = *port;
    if (onPort(start))
        return 1;
    for (DWORD p = 0; p < portCount; ++p)
        if (p != start && onPort(p))
            return 1;
    return 0;
}

// Both passes enter the key they hand out in taken, so a later call with the same table is not
// given it again. The tables must not be null, which the two callers check. On failure port and
// channel stay as they were.
int CQuarnPasn::TableSearch(CQuarnWrkBlk* blk, DWORD* port, DWORD* ch, const Voice& voice,
                            const CQuarnArrayCh* candidates, const CQuarnArrayCh* occupied, CQuarnArrayCh* taken)
{
    DWORD current = *port;
    // A channel that already plays the voice may be shared.
    for (int i = 0; i < candidates->GetOrigiChNum(); ++i) {
        Voice v;
        if (candidates->GetVoice(i, &v.program, &v.msb, &v.lsb) || v.program != voice.program ||
            v.msb != voice.msb || v.lsb != voice.lsb)
            continue;
        const DWORD key = static_cast<DWORD>(candidates->GetOrigiCh(i));
        // Moves on even when the key proves to be taken, so the second pass looks on the port of
        // the last matching candidate. With start port 0 and a taken match of 259, it searches
        // port 1.
        current = key >> 8;
        if (!Has(taken, key)) {
            taken->UpdateOrigiCh(key);
            *port = key >> 8;
            *ch = key & 0xFF;
            // The channel already plays this voice, hence 0; a fresh channel from the second pass
            // gets 1.
            blk->SetOutVceSet(0);
            return 1;
        }
    }
    // Unlike FreeSearch, this stays on a single port. With channel 0 occupied and channel 1 taken,
    // it gives channel 2.
    for (DWORD c = 0; c < kChannels; ++c) {
        const DWORD key = Key(current, c);
        if (c == kDrumCh || Has(occupied, key) || Has(taken, key))
            continue;
        taken->UpdateOrigiCh(key);
        *port = current;
        *ch = c;
        blk->SetOutVceSet(1);
        return 1;
    }
    blk->SetOutVceSet(1);
    return 0;
}

int CQuarnPasn::GetEmptyPortCh(const CQuarnPasnData& part, CQuarnWrkTrk* trk, CQuarnWrkBlk* blk, DWORD* port,
                               DWORD* ch, const CQuarnArrayCh* used, const CQuarnArrayCh* track,
                               const CQuarnArrayCh* client, CQuarnArrayCh* taken) const
{
    const CQuarnWrk* wrk = trk ? trk->GetOwner() : nullptr;
    if (!part.GetOwner() || !used || !track || !client || !taken || !m_pHost || !wrk || !blk || !port || !ch)
        return 0;
    Voice voice;
    // The voice to match is the block's own when GetFng is nonzero. Otherwise the first entry of
    // used supplies it, and with an empty table it stays 0/0/0.
    if (wrk->GetFng()) {
        voice = {blk->GetProNo(), blk->GetBSelMsb(), blk->GetBSelLsb()};
    } else if (used->GetOrigiChNum() > 0) {
        used->GetVoice(0, &voice.program, &voice.msb, &voice.lsb);
    }
    // Here track supplies the channels that may be shared and client the occupied ones.
    return TableSearch(blk, port, ch, voice, track, client, taken);
}

int CQuarnPasn::GetEmptyPortCh(const CQuarnPasnData& part, const CQuarnWrkTrk* trk, DWORD portCount, DWORD* port,
                               DWORD* ch) const
{
    return FreeSearch(part, trk, portCount, port, ch, Occupancy::All);
}

int CQuarnPasn::GetEmptyPortCh2(const CQuarnPasnData& part, const CQuarnWrkTrk* trk, DWORD portCount, DWORD* port,
                                DWORD* ch) const
{
    return FreeSearch(part, trk, portCount, port, ch, Occupancy::Unmuted);
}

int CQuarnPasn::GetEmptyPortChLayer(const CQuarnPasnData& part, CQuarnWrkTrk* trk, CQuarnWrkBlk* blk, DWORD* port,
                                    DWORD* ch, const CQuarnArrayCh* candidates, const CQuarnArrayCh* occupied,
                                    CQuarnArrayCh* taken, BYTE msb, BYTE lsb, BYTE program) const
{
    const CQuarnWrk* wrk = trk ? trk->GetOwner() : nullptr;
    if (!part.GetOwner() || !m_pHost || !wrk || !blk || !candidates || !occupied || !taken || !port || !ch)
        return 0;
    // Voice starts with the program, while this method takes it last, so the order changes here.
    return TableSearch(blk, port, ch, Voice{program, msb, lsb}, candidates, occupied, taken);
}

// --- Resets of one part ---

template <class Fn>
int CQuarnPasn::EachLayer(const CQuarnPasnData& part, bool common, Fn fn)
{
    for (int i = common ? 0 : 1; i < part.GetCount(); ++i) {
        CQuarnWrkBlk* blk = part.Get(i);
        CQuarnWrkTrk* trk = blk ? blk->GetOwner() : nullptr;
        if (trk && (common || trk->GetTrkNo() != 0))
            fn(trk, blk);
    }
    // The result is 0 in every case, so the All resets never make EachPartStop leave early.
    return 0;
}

int CQuarnPasn::PartResetAll(const CQuarnPasnData& part, bool common, DWORD port, DWORD ch) const
{
    return EachLayer(part, common, [&](CQuarnWrkTrk* trk, CQuarnWrkBlk*) { Give(trk, port, ch); });
}

int CQuarnPasn::PartResetSeqAll(const CQuarnPasnData& part, bool common, DWORD portCount, DWORD port, DWORD ch,
                                Occupancy occupancy) const
{
    return EachLayer(part, common, [&](CQuarnWrkTrk* trk, CQuarnWrkBlk*) {
        // Copies, because the search writes through its pointers and each layer must start from
        // the caller's pair.
        DWORD p = port, c = ch;
        if (FreeSearch(part, trk, portCount, &p, &c, occupancy))
            Give(trk, p, c);
        else
            Give(trk, port, ch);
    });
}

int CQuarnPasn::PartResetSeqAll(const CQuarnPasnData& part, bool common, DWORD port, DWORD ch,
                                const CQuarnArrayCh* used, const CQuarnArrayCh* track, const CQuarnArrayCh* client,
                                CQuarnArrayCh* taken) const
{
    return EachLayer(part, common, [&](CQuarnWrkTrk* trk, CQuarnWrkBlk* blk) {
        DWORD p = port, c = ch;
        // Common blocks are matched with program 120 and bank 0/0, not with a voice of their own.
        // A null taken makes both searches fail, so the fallback applies.
        const int found = common ? GetEmptyPortChLayer(part, trk, blk, &p, &c, track, client, taken, 0, 0,
                                                       kCommonProgram)
                                 : GetEmptyPortCh(part, trk, blk, &p, &c, used, track, client, taken);
        if (found) {
            if (taken)
                taken->UpdateOrigiCh(Key(p, c));
            // Replaces the flag the search left: a layer on a shared channel ends with 1 too, and
            // one on the fallback pair with 0.
            blk->SetOutVceSet(1);
            Give(trk, p, c);
        } else {
            // The fallback pair is entered too, so later searches with this table do not hand it
            // out as a free one.
            if (taken)
                taken->UpdateOrigiCh(Key(port, ch));
            blk->SetOutVceSet(0);
            Give(trk, port, ch);
        }
    });
}

int CQuarnPasn::ReadSongTrack(const CQuarnWrkBlk* blk, DWORD* port, DWORD* ch) const
{
    MPPOS pos;
    blk->GetPos(0, &pos.track, nullptr);
    _MPTRACKINFO rec;
    const HRESULT hr = m_pHost->GetData(&pos, MP_KIND_TRACK, &rec, 2);
    // Released before the result is tested, so both outcomes pass through it. The port in the
    // record is an identifier and still has to be turned into a port number.
    MPFreeTrackInfo(rec);
    if (FAILED(hr))
        return 1;
    *port = GetPortFromPortID(rec.port);
    *ch = rec.channel;
    return 0;
}

int CQuarnPasn::PartResetSeqOrig(const CQuarnPasnData& part, DWORD port, DWORD ch, int& first,
                                 const CQuarnArrayCh* used, const CQuarnArrayCh* track, const CQuarnArrayCh* client,
                                 CQuarnArrayCh* taken) const
{
    CQuarnWrkBlk* blk = part.GetCount() > 0 ? part.Get(0) : nullptr;
    CQuarnWrkTrk* trk = blk ? blk->GetOwner() : nullptr;
    // A part without a block or track counts as a failure here, while the overload with a port
    // count passes over it with 0.
    if (!trk)
        return 1;
    // Track 0 keeps what it has and leaves first alone, so the next part can still be the first.
    if (trk->GetTrkNo() == 0)
        return 0;
    bool done = false;
    if (part.GetOwner() && FromSong(blk)) {
        // The first part read from the song keeps the source channel.
        if (first && Valid(trk)) {
            // The kept pair goes into taken so that later searches avoid it and parts the engine
            // made can join it.
            if (taken)
                taken->UpdateOrigiCh(Key(trk->GetPort(), trk->GetCh()));
            blk->SetOutVceSet(0);
            done = true;
        }
    } else if (part.GetOwner()) {
        // A part the engine made shares a channel an earlier part was given.
        if (Valid(trk) && taken && Has(taken, Key(trk->GetPort(), trk->GetCh()))) {
            blk->SetOutVceSet(0);
            done = true;
        }
    }
    // Cleared by any part that gets this far, also by one the engine made; a song part after it
    // goes through the search. The overload with a port count clears it for song parts only.
    first = 0;
    if (done)
        return 0;
    DWORD p = port, c = ch;
    if (GetEmptyPortCh(part, trk, blk, &p, &c, used, track, client, taken)) {
        Give(trk, p, c);
        return 0;
    }
    // The track gets a usable pair even when no channel is left, but the result reports the
    // failure.
    Give(trk, port, ch);
    return 1;
}

int CQuarnPasn::PartResetSeqOrig(const CQuarnPasnData& part, DWORD portCount, DWORD port, DWORD ch, int& first,
                                 Occupancy occupancy) const
{
    CQuarnWrkBlk* blk = part.GetCount() > 0 ? part.Get(0) : nullptr;
    CQuarnWrkTrk* trk = blk ? blk->GetOwner() : nullptr;
    if (!trk || trk->GetTrkNo() == 0)
        return 0;
    if (part.GetOwner() && FromSong(blk)) {
        // The first song part takes its pair from the song itself, not from its work track as in
        // the table overload.
        if (first && m_pHost) {
            DWORD songPort = 0, songCh = 0;
            if (ReadSongTrack(blk, &songPort, &songCh))
                return 1;
            Give(trk, songPort, songCh);
            first = 0;
            return 0;
        }
        first = 0;
    } else if (part.GetOwner() && trk->GetPort() != kNoPort && trk->GetCh() != kNoCh) {
        // A part the engine made that already has a port and channel keeps them.
        return 0;
    }
    DWORD p = port, c = ch;
    if (FreeSearch(part, trk, portCount, &p, &c, occupancy))
        Give(trk, p, c);
    else
        Give(trk, port, ch);
    return 0;
}

// Each song part gets the pair of its own song track, not just the first one; other parts get the
// caller's pair. Without a host a song part stays unchanged.
int CQuarnPasn::PartResetOrig(const CQuarnPasnData& part, DWORD port, DWORD ch) const
{
    CQuarnWrkBlk* blk = part.GetCount() > 0 ? part.Get(0) : nullptr;
    CQuarnWrkTrk* trk = blk ? blk->GetOwner() : nullptr;
    if (!trk || trk->GetTrkNo() == 0)
        return 0;
    if (part.GetOwner() && FromSong(blk)) {
        if (!m_pHost)
            return 0;
        DWORD songPort = 0, songCh = 0;
        if (ReadSongTrack(blk, &songPort, &songCh))
            return 1;
        Give(trk, songPort, songCh);
        return 0;
    }
    Give(trk, port, ch);
    return 0;
}

// Finds the counterpart by track and block number, so both works must be numbered alike, and the
// old work must still exist because its block and track are read here. Layer entries keep their
// pointers.
int CQuarnPasn::ReLinkPart(CQuarnPasnData& part, CQuarnWrk* wrk) const
{
    const CQuarnWrkBlk* old = part.GetCount() > 0 ? part.Get(0) : nullptr;
    const CQuarnWrkTrk* oldTrk = old ? old->GetOwner() : nullptr;
    const CQuarnWrk* oldWrk = oldTrk ? oldTrk->GetOwner() : nullptr;
    if (!wrk || !oldWrk)
        return 1;
    if (oldWrk == wrk)
        return 0;
    const CQuarnWrkTrk* trk = wrk->GetOrigTrk(oldTrk->GetTrkNo());
    CQuarnWrkBlk* blk = trk ? trk->Get(old->GetBlkNo()) : nullptr;
    if (!blk)
        return 1;
    part.Set(0, blk);
    return 0;
}

// --- Over the whole assignment ---

template <class Fn>
int CQuarnPasn::EachPartStop(Fn fn) const
{
    // Empty slots are passed over. Parts handled before a failing one keep their changes.
    for (const auto& part : m_parts)
        if (part)
            if (const int r = fn(*part))
                return r;
    return 0;
}

int CQuarnPasn::ReLinkWrkBlk(CQuarnWrk* wrk)
{
    if (const int r = EachPartStop([&](CQuarnPasnData& part) { return ReLinkPart(part, wrk); }))
        return r;
    // An empty common part has nothing to move.
    return m_pCommon->GetCount() > 0 ? ReLinkPart(*m_pCommon, wrk) : 0;
}

int CQuarnPasn::ResetAll(DWORD port, DWORD ch)
{
    if (const int r = EachPartStop([&](const CQuarnPasnData& part) { return PartResetAll(part, false, port, ch); }))
        return r;
    return PartResetAll(*m_pCommon, true, port, ch);
}

int CQuarnPasn::ResetOrig(DWORD port, DWORD ch)
{
    // Tells an assignment without parts, which gives 1, from a run in which every part succeeded.
    bool any = false;
    const int r = EachPartStop([&](const CQuarnPasnData& part) {
        any = true;
        return PartResetOrig(part, port, ch);
    });
    return any ? r : 1;
}

int CQuarnPasn::ResetSeqAll(DWORD port, DWORD ch, const CQuarnArrayCh* used, const CQuarnArrayCh* track,
                            const CQuarnArrayCh* client, CQuarnArrayCh* taken)
{
    if (const int r = EachPartStop([&](const CQuarnPasnData& part) {
            return PartResetSeqAll(part, false, port, ch, used, track, client, taken);
        }))
        return r;
    // The common part comes last with the same taken table, after the layers of the parts have
    // made their entries.
    return PartResetSeqAll(*m_pCommon, true, port, ch, used, track, client, taken);
}

int CQuarnPasn::ResetSeqAll(DWORD portCount, DWORD port, DWORD ch)
{
    if (const int r = EachPartStop([&](const CQuarnPasnData& part) {
            return PartResetSeqAll(part, false, portCount, port, ch, Occupancy::All);
        }))
        return r;
    return PartResetSeqAll(*m_pCommon, true, portCount, port, ch, Occupancy::All);
}

// Same walk as ResetSeqAll with a port count, but the song's pairs are read with the Unmuted flag.
int CQuarnPasn::ResetSeqAll2(DWORD portCount, DWORD port, DWORD ch)
{
    if (const int r = EachPartStop([&](const CQuarnPasnData& part) {
            return PartResetSeqAll(part, false, portCount, port, ch, Occupancy::Unmuted);
        }))
        return r;
    return PartResetSeqAll(*m_pCommon, true, portCount, port, ch, Occupancy::Unmuted);
}

int CQuarnPasn::ResetSeqOrig(DWORD port, DWORD ch, const CQuarnArrayCh* used, const CQuarnArrayCh* track,
                             const CQuarnArrayCh* client, CQuarnArrayCh* taken)
{
    // Without the record of earlier choices no part is touched.
    if (!taken)
        return 1;
    int first = 1;
    int result = 0;
    // Every part gets its channel, also after one failed.
    for (const auto& part : m_parts)
        if (part)
            result |= PartResetSeqOrig(*part, port, ch, first, used, track, client, taken);
    // An assignment without parts gives 0 here, unlike the overloads with a port count.
    return result;
}

int CQuarnPasn::ResetSeqOrig(DWORD portCount, DWORD port, DWORD ch)
{
    // Shared by all parts of this run, so at most one of them takes its pair from the song.
    int first = 1;
    bool any = false;
    const int r = EachPartStop([&](const CQuarnPasnData& part) {
        any = true;
        return PartResetSeqOrig(part, portCount, port, ch, first, Occupancy::All);
    });
    return any ? r : 1;
}

int CQuarnPasn::ResetSeqOrig2(DWORD portCount, DWORD port, DWORD ch)
{
    int first = 1;
    bool any = false;
    const int r = EachPartStop([&](const CQuarnPasnData& part) {
        any = true;
        return PartResetSeqOrig(part, portCount, port, ch, first, Occupancy::Unmuted);
    });
    return any ? r : 1;
}
