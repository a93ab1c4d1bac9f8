#pragma once
// The pools a rule run's memory comes from: work events, result stores, the
// pieces of the result tables, exv blocks, the texts' holders and records.
//
// They keep the most a run held at once, so every run after the first, as
// every channel after the first in a conversion, starts on memory already
// touched. And they take large pages once they outgrow their first run: a
// run reads their memory over and over, one pass per set, a slot or two of
// every small page it crosses (an event and its store at each note-on), so
// each pass waited on a page-table walk every few note-ons. Their first run's
// slabs lie in the runs all pools share, on large pages as well.
//
// Never destroyed: what objects of static storage own may be freed after
// every destructor of the file that holds the pool ran.

#include "platform/SlotPool.h"

#include <cstddef>

inline SlotPool* NewRulRunPool(std::size_t slotSize)
{
    return new SlotPool(slotSize, SlotPool::Keep::LastBatch, SlotPool::Pages::Large);
}
