#pragma once
// The musical check's measures of a one-part song's converted channel, for
// the tests that convert a small part made in the test.

#include "tools/music/MusicCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace clitest {

inline ChannelMeasure MeasureOnePart(const std::vector<uint8_t>& source, const std::vector<uint8_t>& written)
{
    SongNotes before, after;
    EXPECT_TRUE(ReadSongNotesBytes(source, "source.mid", before).ok);
    EXPECT_TRUE(ReadSongNotesBytes(written, "converted.mid", after).ok);
    std::string skipped;
    const std::vector<ChannelMeasure> channels = MeasureSong(before, after, skipped);
    EXPECT_EQ(channels.size(), 1u) << skipped;
    return channels.empty() ? ChannelMeasure{} : channels.front();
}

} // namespace clitest
