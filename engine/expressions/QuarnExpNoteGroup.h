#pragma once
// The note-group links that merging expressions and the key shift keep on
// the work's event-position array: each entry's reference event leads
// towards the group's root (the entry whose reference is its own event),
// and each entry keeps the key the group begins with (head) and ends with
// (tail). Static operations over a work; an event without an entry in the
// work's array is a failure (1). Chains are followed for at most as many
// steps as the array has entries, so a cycle ends in a failure.

#include "platform/WinTypes.h"

class CQuarnWrk;
class CQuarnWrkEvnt;

class CQuarnExpNoteGroup {
public:
    CQuarnExpNoteGroup() = delete;

    // The group's root, reached through the reference events (out cleared first).
    static int GetRefWrkEvnt(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvnt** ppRoot);
    // Sets the reference of this event's entry only.
    static int SetRefWrkEvnt(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, CQuarnWrkEvnt* pRef);
    // The key stored on this event's own entry (out 255 first).
    static int GetKeyHead(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE* pKey);
    static int GetKeyTail(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE* pKey);
    // Sets the key on this event's entry and on every entry of its chain up
    // to and including the root.
    static int SetKeyHead(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE key);
    static int SetKeyTail(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, BYTE key);
};
