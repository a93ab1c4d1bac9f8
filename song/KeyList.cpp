/*
 * Builds the key signature list in one pass over the master block and answers lookups by tick or
 * by index. Entries keep the order of the block's events, and the backward scan for a tick relies
 * on that order being ascending.
 */
#include "song/KeyList.h"

#include "song/Block.h"
#include "song/IndexScan.h"

#include <new>

BOOL CKeyList::BuildKeyList(const CBlock* masterBlock)
{
    DeleteAll();
    if (!masterBlock)
        return FALSE;
    for (const CSongEvent* event : masterBlock->GetEventList()) {
        if (!IsKeyEvent(event->Record()))
            continue;
        try {
            auto entry = std::make_unique<CKeySig>();
            entry->SetFromEvent(event->Record());
            m_entries.push_back(std::move(entry));
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
    }
    return TRUE;
}

int CKeyList::GetKeyIndex(LONG tick) const
{
    return IndexInEffect(m_entries, tick, [](const CKeySig& k) { return k.GetTime(); });
}

// GetKeyIndex answers 0 for an empty list too, so this range check is what tells the caller that
// no key exists.
BOOL CKeyList::GetKey(int index, LONG& time, LONG& key) const
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    const CKeySig& entry = *m_entries[static_cast<size_t>(index)];
    time = entry.GetTime();
    key = entry.GetKey();
    return TRUE;
}
