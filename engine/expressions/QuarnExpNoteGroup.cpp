/*
 * Follows and edits the links that tie events into groups, all held in the work's position
 * entries. A lookup turns an event into its entry, and one bounded walk from entry to entry serves
 * both the root search and the key setters. The key getters and the reference setter touch a
 * single entry and do not walk.
 */
#include "engine/expressions/QuarnExpNoteGroup.h"

#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnWrk.h"

namespace {

CQuarnPos* EntryOf(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt)
{
    CQuarnPos* entry = nullptr;
    if (!pWrk || !pEvnt || pWrk->GetEvntPos(pEvnt, &entry) != 0)
        return nullptr;
    return entry;
}

// Calls fn(entry) for the event's entry and each entry of its chain up to
// the root; fn answers 0 to go on. 1 when an entry is missing or the chain
// does not end.
template <class Fn>
int WalkChain(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, Fn fn)
{
    CQuarnPos* entry = EntryOf(pWrk, pEvnt);
    if (!entry)
        return 1;
    // One visit more than there are entries, so a chain without a cycle ends before the count runs
    // out. The callback has already run on the entries passed when a failure comes back.
    for (size_t steps = pWrk->GetEvntPosArray()->size() + 1; steps > 0; --steps) {
        fn(entry);
        const CQuarnWrkEvnt* ref = entry->GetRefWrkEvnt();
        // A chain ends at an entry with no reference or at one that refers to its own event.
        if (!ref || ref == pEvnt)
            return 0;
        pEvnt = ref;
        if (!(entry = EntryOf(pWrk, pEvnt)))
            return 1;
    }
    return 1;
}

} // namespace

int CQuarnExpNoteGroup::GetRefWrkEvnt(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvnt** ppRoot)
{
    if (ppRoot)
        *ppRoot = nullptr;
    CQuarnWrkEvnt* root = nullptr;
    // Each visit overwrites the last, so the final entry decides: A to B, with B referring to
    // itself, gives B. If the final entry has no reference, the root is null and the code is still
    // 0.
    const int r = WalkChain(pWrk, pEvnt, [&](CQuarnPos* entry) { root = entry->GetRefWrkEvnt(); });
    if (r == 0 && ppRoot)
        *ppRoot = root;
    return r;
}

int CQuarnExpNoteGroup::SetRefWrkEvnt(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvnt* pRef)
{
    CQuarnPos* entry = EntryOf(pWrk, pEvnt);
    if (!entry)
        return 1;
    entry->SetRefWrkEvnt(pRef);
    return 0;
}

namespace {

// The member pointer picks head or tail. With no key pointer, the result only tells whether the
// event has an entry.
int GetKey(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE* pKey, BYTE (CQuarnPos::*field)() const)
{
    if (pKey)
        *pKey = CQuarnPos::kNoKey;
    const CQuarnPos* entry = EntryOf(pWrk, pEvnt);
    if (!entry)
        return 1;
    if (pKey)
        *pKey = (entry->*field)();
    return 0;
}

} // namespace

int CQuarnExpNoteGroup::GetKeyHead(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE* pKey)
{
    return GetKey(pWrk, pEvnt, pKey, &CQuarnPos::GetKeyHead);
}

int CQuarnExpNoteGroup::GetKeyTail(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE* pKey)
{
    return GetKey(pWrk, pEvnt, pKey, &CQuarnPos::GetKeyTail);
}

int CQuarnExpNoteGroup::SetKeyHead(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE key)
{
    // Keys are written while walking, so a chain that breaks part way keeps the new key on the
    // entries before the break.
    return WalkChain(pWrk, pEvnt, [key](CQuarnPos* entry) { entry->SetKeyHead(key); });
}

int CQuarnExpNoteGroup::SetKeyTail(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE key)
{
    return WalkChain(pWrk, pEvnt, [key](CQuarnPos* entry) { entry->SetKeyTail(key); });
}
