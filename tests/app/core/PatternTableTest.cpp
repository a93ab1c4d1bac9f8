/*
 * Checks the pattern table's stored form, its reading from memory and from a folder, and the
 * bounds of a record's values. A table is a 32-bit record count followed by records, each a
 * length-prefixed name, twelve 32-bit values and two single bytes. Reading yields either a table
 * or an error that names the file and the byte offset, except that an absent or empty folder file
 * yields neither. A failed read must leave a table that already held records as it was.
 */
#include "AppCoreTestSupport.h"

#include "app/core/PatternTable.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace {

using namespace apptest;
// The values run from -1 for index 0 to 1099 for index 11, so a lost sign or a shifted index shows
// up. The 254 in m_byB would turn negative if the byte were taken as signed.
CPtnTable TwoRecords()
{
    CPtnTable table;
    for (const char* name : {"Alpha", "Beta"}) {
        auto record = std::make_unique<CPtnRecord>();
        record->m_strName = name;
        for (int i = 0; i < CPtnRecord::ValueCount; ++i)
            record->SetValue(i * 100 - 1, i);
        record->m_byA = 1;
        record->m_byB = 254;
        table.Records().push_back(std::move(record));
    }
    return table;
}

TEST(PatternTableTest, StoresCountThenRecordsAndReadsThemBack)
{
    const Bytes bytes = TwoRecords().StoreBytes();
    // The count takes 4 bytes, "Alpha" with its length byte 6 and "Beta" 5. Each record adds 48
    // bytes of values and 2 single bytes, which makes 115 in all.
    ASSERT_EQ(bytes.size(), 4u + (6 + 48 + 2) + (5 + 48 + 2));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 10), (I32(2) + Bytes{5, 'A', 'l', 'p', 'h', 'a'}));
    EXPECT_EQ(Bytes(bytes.begin() + 10, bytes.begin() + 14), I32(-1));

    PatternTableLoad load = ReadPatternTable(bytes, "Ptn.rtb");
    ASSERT_TRUE(load.table) << load.error;
    ASSERT_EQ(load.table->Records().size(), 2u);
    const CPtnRecord& beta = *load.table->Records()[1];
    EXPECT_EQ(beta.m_strName, "Beta");
    EXPECT_EQ(beta.GetValue(11), 1099);
    EXPECT_EQ(beta.m_byB, 254);
    EXPECT_EQ(load.table->StoreBytes(), bytes);

    // A count of zero is a valid table without records, so callers must test the pointer and not
    // the number of records to detect a failure.
    PatternTableLoad empty = ReadPatternTable(I32(0), "Ptn.rtb");
    ASSERT_TRUE(empty.table);
    EXPECT_TRUE(empty.table->Records().empty());

    // A last record of the least size a record takes, its name empty.
    CPtnTable least = TwoRecords();
    least.Records().push_back(std::make_unique<CPtnRecord>());
    const Bytes leastBytes = least.StoreBytes();
    // The least record is 51 bytes: one length byte for the empty name, 48 of values and 2 more. A
    // count check that asked for more per record would refuse this valid table.
    ASSERT_EQ(leastBytes.size(), bytes.size() + CPtnRecord::MinStoredSize);
    PatternTableLoad three = ReadPatternTable(leastBytes, "Ptn.rtb");
    ASSERT_TRUE(three.table) << three.error;
    EXPECT_EQ(three.table->Records().size(), 3u);
}

TEST(PatternTableTest, StoresALongNameWithTheSixteenBitLength)
{
    CPtnTable table;
    table.Records().push_back(std::make_unique<CPtnRecord>());
    table.Records()[0]->m_strName = std::string(300, 'n');
    const Bytes bytes = table.StoreBytes();
    // Byte 0xFF announces a 16-bit length with the low byte first, and 0x012C is 300. The search
    // starts at byte 4, behind the record count.
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 7), (Bytes{0xFF, 0x2C, 0x01}));
    PatternTableLoad load = ReadPatternTable(bytes, "Ptn.rtb");
    ASSERT_TRUE(load.table);
    EXPECT_EQ(load.table->Records()[0]->m_strName.size(), 300u);
}

TEST(PatternTableTest, LoadingAgainKeepsOnlyTheSecondTable)
{
    CPtnTable table = TwoRecords();
    CPtnTable one;
    one.Records().push_back(std::make_unique<CPtnRecord>());
    one.Records()[0]->m_strName = "Gamma";
    const Bytes bytes = one.StoreBytes();
    Archive ar(bytes);
    // Serialize reads here because the archive was made from bytes. The two records held before
    // are replaced, not added to.
    table.Serialize(ar);
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(table.Records()[0]->m_strName, "Gamma");
}

TEST(PatternTableTest, RefusesDamagedTablesAndKeepsWhatItHad)
{
    // One whole record of 52 bytes. Behind the 4-byte count it ends at byte 56, the offset several
    // cases below expect.
    const Bytes record = Bytes{1, 'x'} + Bytes(48, 0) + Bytes{1, 2};
    struct Case {
        const char* name;
        Bytes bytes;
        const char* problem;
    };
    // A count is first checked against the least size of 51 bytes per record, so 50 bytes left
    // over are refused at byte 56. In "record cut short" 71 bytes pass that check, but the
    // 60-character name ends at byte 117 and two values later only 2 bytes remain at 125. In "name
    // past the end" exactly 51 bytes pass, and the name then fails behind its length at byte 5.
    const Case cases[] = {
        {"count cut short", {1, 0}, "end of file at byte 0"},
        {"negative count", I32(-1), "record count -1 is negative at byte 0"},
        // Where the records run out, not where the count stands.
        {"count past the end", I32(2) + record, "the table ends after 1 of its 2 records at byte 56"},
        {"huge count", I32(0x7FFFFFFF), "the table ends after 0 of its 2147483647 records at byte 4"},
        {"count one past a record", I32(2) + record + Bytes(50, 0), "ends after 1 of its 2 records at byte 56"},
        // A long second name leaves too little for the second record's values.
        {"record cut short", I32(2) + record + Bytes{60} + Bytes(70, 'n'), "unexpected end of file at byte 125"},
        {"name past the end", I32(1) + Bytes{200} + Bytes(50, 0), "past the end of the file at byte 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternTableLoad load = ReadPatternTable(c.bytes, "/data/Ptn.rtb");
        EXPECT_FALSE(load.table);
        EXPECT_NE(load.error.find("'/data/Ptn.rtb'"), std::string::npos) << load.error;
        EXPECT_NE(load.error.find(c.problem), std::string::npos) << load.error;

        // Some cases fail after a first good record. The old two records must survive even then,
        // so what is read may replace them only once the whole table has been read.
        CPtnTable kept = TwoRecords();
        Archive ar(c.bytes);
        EXPECT_THROW(kept.Serialize(ar), ArchiveError);
        EXPECT_EQ(kept.Records().size(), 2u);
    }
}

TEST(PatternTableTest, ReadsTheFolderFileWhenThereIsOne)
{
    ScratchFolder folder;
    // Neither a table nor an error means that there is nothing to load. Callers have to look at
    // both fields to tell this from a damaged file.
    PatternTableLoad none = LoadPatternTableFile(folder.path);
    EXPECT_FALSE(none.table);
    EXPECT_EQ(none.error, "");

    // The file is found whatever the case of its name, and an empty one counts as absent, not as
    // damaged.
    folder.Write("ptn.RTB", {});
    PatternTableLoad empty = LoadPatternTableFile(folder.path);
    EXPECT_FALSE(empty.table);
    EXPECT_EQ(empty.error, "");

    folder.Write("ptn.RTB", TwoRecords().StoreBytes());
    PatternTableLoad two = LoadPatternTableFile(folder.path);
    ASSERT_TRUE(two.table) << two.error;
    EXPECT_EQ(two.table->Records().size(), 2u);

    // A count of three with no record behind it is damage, and the error uses the name as it is
    // spelled on disk.
    folder.Write("ptn.RTB", I32(3));
    PatternTableLoad broken = LoadPatternTableFile(folder.path);
    EXPECT_FALSE(broken.table);
    EXPECT_NE(broken.error.find("ptn.RTB"), std::string::npos) << broken.error;
}

TEST(PatternTableTest, TheFolderFileIsReadUpToSixtyFourMebibytes)
{
    // An empty table padded with zeros: what follows the records is never read.
    struct Case {
        const char* name;
        size_t size;
        bool read;
    };
    // The limit is inclusive: 67108864 bytes are read and 67108865 are refused with an error that
    // names the file.
    const Case cases[] = {{"at the limit", size_t(64) << 20, true}, {"one byte over", (size_t(64) << 20) + 1, false}};
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = I32(0);
        bytes.resize(c.size, 0);
        folder.Write("Ptn.rtb", bytes);
        PatternTableLoad load = LoadPatternTableFile(folder.path);
        EXPECT_EQ(bool(load.table), c.read) << load.error;
        EXPECT_EQ(load.error.find("Ptn.rtb") != std::string::npos, !c.read) << load.error;
    }
}

TEST(PatternTableTest, RecordValuesExistOnlyFromZeroToEleven)
{
    CPtnRecord record;
    for (int i = 0; i < 12; ++i)
        record.SetValue(i + 1, i);
    // Writes outside the range are dropped. The 99 must not reach a neighbouring slot, so the
    // first and last values are checked after both attempts.
    record.SetValue(99, 12);
    record.SetValue(99, -1);
    EXPECT_EQ(record.GetValue(0), 1);
    EXPECT_EQ(record.GetValue(11), 12);
    EXPECT_EQ(record.GetValue(12), 0);
    EXPECT_EQ(record.GetValue(-1), 0);
}

} // namespace
