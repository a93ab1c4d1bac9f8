/*
 * Builds ready-made events and ports for the song tests and hands them over as unique_ptrs. The
 * event builders fill a local record and go through SetData, so they obey the same rules as real
 * callers. Failures are reported with EXPECT, which does not stop the test: a builder still
 * returns its event after a refusal.
 */
#pragma once
// Small builders for song-model tests.

#include "song/Block.h"
#include "song/MidiPort.h"
#include "song/SongEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace songtest {

inline std::unique_ptr<CSongEvent> MakeShort(DWORD type, LONG time, BYTE d1 = 0, BYTE d2 = 0, LONG length = 0)
{
    SongEventRecord rec;
    rec.time = time;
    rec.type = type;
    rec.data[0] = d1;
    rec.data[1] = d2;
    rec.length = length;
    auto event = std::make_unique<CSongEvent>();
    EXPECT_TRUE(event->SetData(rec));
    return event;
}

// The vector is a parameter that dies on return, which works because SetData copies the block.
inline std::unique_ptr<CSongEvent> MakeData(DWORD type, LONG time, std::vector<BYTE> bytes)
{
    SongEventRecord rec;
    rec.time = time;
    rec.type = type;
    rec.size = static_cast<DWORD>(bytes.size());
    rec.block = bytes.data();
    auto event = std::make_unique<CSongEvent>();
    EXPECT_TRUE(event->SetData(rec));
    return event;
}

inline std::unique_ptr<CSongEvent> MakeMeta(LONG time, std::vector<BYTE> bytes)
{
    return MakeData(EventType::Meta, time, std::move(bytes));
}

// The denominator is given as a power of two: numerator 4 with power 2 is 4/4.
inline std::unique_ptr<CSongEvent> TimeSignature(LONG time, BYTE numerator, BYTE power)
{
    return MakeMeta(time, {0x58, numerator, power, 24, 8});
}

// Only the low 24 bits fit, high byte first: 500000 becomes 07 A1 20.
inline std::unique_ptr<CSongEvent> Tempo(LONG time, DWORD tempo)
{
    return MakeMeta(time, {0x51, BYTE(tempo >> 16), BYTE(tempo >> 8), BYTE(tempo)});
}

// A named item referring to a clip from `first` to `second` (reference time).
inline std::unique_ptr<CSongEvent> NamedItemAt(LONG time, const char16_t* name, LONGLONG first, LONGLONG second)
{
    BYTE bytes[NamedItemBlockSize];
    MakeNamedItemBlock(bytes, name, first, second);
    auto event = MakeData(EventType::NamedItem, 0, std::vector<BYTE>(bytes, bytes + NamedItemBlockSize));
    // SetData does not take the time of a named item from the record, so it is set separately.
    event->SetTime(time);
    return event;
}

// The block's InsertEvent takes the pointer by reference.
inline POSITION Insert(CBlock& block, std::unique_ptr<CSongEvent> event)
{
    POSITION pos = block.InsertEvent(event);
    EXPECT_NE(pos, nullptr);
    return pos;
}

inline std::unique_ptr<CMidiPort> Port(LONG kind, const std::string& name, LONG present = 1, LONG selected = 1,
                                       LONG device = 0)
{
    MidiPortRecord rec;
    rec.kind = kind;
    rec.name = name;
    rec.present = present;
    rec.selected = selected;
    rec.device = device;
    return std::make_unique<CMidiPort>(rec);
}

} // namespace songtest
