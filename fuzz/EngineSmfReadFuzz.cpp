// Feeds arbitrary bytes to the engine's phrase-library reader. A refused
// file must say why. A read file's events are written back by the engine
// writer where they can be (a format-1 file's tracks, one after the other,
// are no one time order, and the writer refuses such a list); what it wrote
// must read again into the same events at the same ticks, ending in one end
// of track at the latest of the old ends, the events and the notes' ends.
// (Gates may
// differ: which note-off ends which of two overlapping notes of one key is
// the reader's choice.)

#include "engine/work/QuarnSmf.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace {

bool IsEnd(const CQuarnWrkEvnt* e) { return e->GetStatus() == 0xFF && e->GetMetaType() == 0x2F; }

bool SameEvent(const CQuarnWrkEvnt* a, const CQuarnWrkEvnt* b)
{
    return a->GetTime() == b->GetTime() && a->GetStatus() == b->GetStatus() && a->GetPost1() == b->GetPost1() &&
           a->GetPost2() == b->GetPost2() && a->GetMetaType() == b->GetMetaType() &&
           a->GetDataLen() == b->GetDataLen() &&
           (a->GetDataLen() == 0 || std::memcmp(a->GetData(), b->GetData(), a->GetDataLen()) == 0);
}

std::vector<const CQuarnWrkEvnt*> WithoutEnds(const CQuarnSmf::EvntList& list, LONGLONG& lastEnd)
{
    std::vector<const CQuarnWrkEvnt*> events;
    for (const CQuarnWrkEvnt* e : list) {
        if (IsEnd(e))
            lastEnd = std::max(lastEnd, e->GetTime());
        else
            events.push_back(e);
    }
    return events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CQuarnSmf smf;
    if (!smf.LoadSmf(std::span<const uint8_t>(data, size))) {
        if (smf.GetErrMsg().empty() || !smf.GetEvntListPtr(1)->IsEmpty())
            std::abort();
        return 0;
    }
    for (const CQuarnWrkEvnt* e : *smf.GetEvntListPtr(1))
        if (e->IsNoteOn() && e->GetGateTime() < 1)
            std::abort();
    std::vector<uint8_t> written;
    if (!smf.SaveSmf(smf.GetEvntListPtr(1), &written))
        return 0;
    CQuarnSmf again;
    if (!again.LoadSmf(written))
        std::abort();
    LONGLONG end = 0, endAgain = 0;
    const auto before = WithoutEnds(*smf.GetEvntListPtr(1), end);
    const auto after = WithoutEnds(*again.GetEvntListPtr(1), endAgain);
    if (before.size() != after.size() || !std::equal(before.begin(), before.end(), after.begin(), SameEvent))
        std::abort();
    LONGLONG latest = end;
    for (const CQuarnWrkEvnt* e : before)
        latest = std::max(latest, e->GetTime() + (e->IsNoteOn() ? e->GetGateTime() : 0));
    const CQuarnWrkEvnt* tail = again.GetEvntListPtr(1)->GetTail();
    if (!IsEnd(tail) || tail->GetTime() != latest ||
        again.GetEvntListPtr(1)->GetCount() != int(after.size()) + 1)
        std::abort();
    return 0;
}
