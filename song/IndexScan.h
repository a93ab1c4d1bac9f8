#pragma once
// The lookup shared by the tempo, meter and key lists: entries stand in
// ascending order, and the one in effect is found by scanning from the last.

#include <cstddef>

// Index of the last entry whose key is not greater than `value`; -1 when none.
template <class Entries, class Value, class KeyOf>
int LastIndexNotAfter(const Entries& entries, Value value, KeyOf keyOf)
{
    for (size_t i = entries.size(); i-- > 0;)
        if (keyOf(*entries[i]) <= value)
            return static_cast<int>(i);
    return -1;
}

// The entry in effect at a time: as above, but 0 when none qualifies.
template <class Entries, class Value, class KeyOf>
int IndexInEffect(const Entries& entries, Value value, KeyOf keyOf)
{
    const int i = LastIndexNotAfter(entries, value, keyOf);
    return i < 0 ? 0 : i;
}
