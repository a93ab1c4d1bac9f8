/*
 * Takes CQuarnArrayCh, a table of voices keyed by port * 256 + channel, through insertion,
 * sorting, lookup past its ends, deletion and refilling.
 */
#include "engine/work/QuarnArrayCh.h"

#include <gtest/gtest.h>

namespace {

TEST(QuarnArrayCh, PairsAreUniqueAndSortNumerically)
{
    CQuarnArrayCh table;
    EXPECT_EQ(table.UpdateOrigiCh(256 + 0), 0);
    EXPECT_EQ(table.UpdateOrigiCh(15), 1);
    EXPECT_EQ(table.UpdateOrigiCh(256 + 0), 0) << "a value is entered once";
    EXPECT_EQ(table.UpdateProNo(15, 24), 1) << "an existing entry answers its index";
    // Keys 256 and 15 are already in, so channel 3 lands at index 2 and the answer is 3;
    // UpdateOrigiCh answers the index for a new key too.
    EXPECT_EQ(table.UpdateBSelMsb(3, 8), 3) << "a new entry answers the new count";
    table.SortOrigiCh();
    EXPECT_EQ(table.GetOrigiCh(0), 3);
    EXPECT_EQ(table.GetOrigiCh(1), 15) << "port 0 channel 15 before port 1 channel 0";
    EXPECT_EQ(table.GetOrigiCh(2), 256);
    BYTE program = 0, msb = 0, lsb = 0;
    // Sorting moves whole entries: channel 3 brings its MSB 8 to index 0, and program 24 is still
    // found with channel 15.
    EXPECT_EQ(table.GetVoice(1, &program, &msb, &lsb), 0);
    EXPECT_EQ(program, 24);
    EXPECT_EQ(table.GetVoice(0, &program, &msb, &lsb), 0);
    EXPECT_EQ(msb, 8);

    EXPECT_EQ(table.GetOrigiCh(3), -1) << "past the end";
    EXPECT_EQ(table.GetOrigiCh(-1), -1);
    EXPECT_EQ(table.GetVoice(3, &program, &msb, &lsb), 1);
    EXPECT_EQ(table.SearchOrigiCh(4), -1);

    table.DeleteOrigiCh();
    EXPECT_EQ(table.GetOrigiChNum(), 0);
    EXPECT_EQ(table.SearchOrigiCh(3), -1);
    EXPECT_EQ(table.UpdateOrigiCh(7), 0) << "an update makes a new array";

    // Starts at 5 so that the 0 below proves the failed scan wrote it.
    int count = 5;
    EXPECT_EQ(table.ScanUsedCh(nullptr, nullptr, &count), 1);
    EXPECT_EQ(count, 0) << "without a list the scan finds nothing";
}

} // namespace
