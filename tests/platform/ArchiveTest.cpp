/*
 * Checks the byte format of Archive from both sides: a default-constructed archive stores values,
 * its bytes are compared with a hand-written list, and a second archive built from those bytes
 * loads them again. The bytes carry no type tags, so loads must come in the order of the stores.
 * Damaged input must raise an ArchiveError whose offset is compared with a hand-counted position.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> stored(const std::string& s)
{
    Archive ar;
    ar.WriteString(s);
    return ar.takeBytes();
}

TEST(Archive, IntegersAndDoublesAreLittleEndian)
{
    Archive ar;
    ar << int32_t(-2) << uint16_t(0x1234) << uint8_t(7) << 1.5 << int64_t(0x0102030405060708);
    // The 23 bytes follow each other without padding. -2 is 0xFFFFFFFE, and 1.5 is
    // 0x3FF8000000000000, so its six zero bytes come first.
    const std::vector<uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 7,    0, 0, 0, 0, 0, 0, 0xF8, 0x3F,
                                           0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(ar.bytes(), expected);

    Archive in(ar.bytes());
    int32_t i = 0;
    uint16_t w = 0;
    uint8_t b = 0;
    double d = 0;
    int64_t q = 0;
    in >> i >> w >> b >> d >> q;
    EXPECT_EQ(i, -2);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(q, 0x0102030405060708);
    EXPECT_TRUE(in.atEnd());
}

TEST(Archive, StringLengthPrefixesFollowTheLength)
{
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Each shorter form gives up the values that would read as the start of a longer one. A length
    // byte of 0xFF announces 16 bits, so 255 no longer fits in one byte. The 16-bit value 0xFFFE
    // marks wide strings, so that length needs the 32-bit form after 0xFFFF. 70000 is 0x11170,
    // stored as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string s(c.length, 'x');
        const auto bytes = stored(s);
        // Stops the test on a wrong size, because the comparison below reads as many bytes as the
        // prefix has.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        Archive in(bytes);
        EXPECT_EQ(in.ReadString(), s);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(Archive, ReadsWideStringsAsUtf8)
{
    // 0xFF 0xFFFE marks UTF-16; then a one-byte length of 3 characters.
    const std::vector<uint8_t> bytes = {0xFF, 0xFE, 0xFF, 0x03, 'A', 0, 0xE9, 0x00, 0x42, 0x30};
    Archive in(bytes);
    // The length counts UTF-16 units, so 3 covers six bytes. 0x0041, 0x00E9 and 0x3042 become one,
    // two and three bytes of UTF-8.
    EXPECT_EQ(in.ReadString(), "A\xC3\xA9\xE3\x81\x82");
}

TEST(Archive, CountsUseTheShortFormBelow0xFFFF)
{
    Archive ar;
    ar.WriteCount(3);
    ar.WriteCount(0xFFFF);
    // 0xFFFF is itself the mark for a 32-bit count, so it cannot be stored in the short form.
    EXPECT_EQ(ar.bytes(), (std::vector<uint8_t>{3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
    Archive in(ar.bytes());
    EXPECT_EQ(in.ReadCount(), 3u);
    EXPECT_EQ(in.ReadCount(), 0xFFFFu);
}

TEST(Archive, ObjectHeadersNameTheClassOnceThenReferToIt)
{
    Archive ar;
    ar.WriteObjectHeader("CSongEvent", 1);
    ar.WriteObjectHeader("CSongEvent", 1);
    ar.WriteNullObject();
    // A new class is 0xFFFF, the schema, a 16-bit name length and the name without a terminator.
    // The second header is just 0x8001, the high bit plus class index 1, and a null object is a
    // zero word.
    const std::vector<uint8_t> expected = {0xFF, 0xFF, 1,    0,   10,  0,   'C', 'S', 'o', 'n', 'g',
                                           'E',  'v',  'e',  'n', 't', 0x01, 0x80, 0x00, 0x00};
    EXPECT_EQ(ar.bytes(), expected);
    Archive in(ar.bytes());
    auto first = in.ReadObjectHeader();
    auto second = in.ReadObjectHeader();
    auto third = in.ReadObjectHeader();
    EXPECT_EQ(first.className, "CSongEvent");
    EXPECT_EQ(first.schema, 1);
    EXPECT_EQ(second.className, "CSongEvent");
    EXPECT_TRUE(third.isNull);
}

TEST(Archive, TruncatedInputThrowsWithTheOffset)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::function<void(Archive&)> read;
        size_t offset;
    };
    // Offsets point at the item that did not fit. Two ints from seven bytes fail at 4, where only
    // three bytes are left. For strings that is behind the length prefix, for the class index
    // behind its two-byte tag.
    const Case cases[] = {
        {"int past end", {1, 2}, [](Archive& a) { int32_t v; a >> v; }, 0},
        {"int past end after a read", {1, 2, 3, 4, 5, 6, 7}, [](Archive& a) { int32_t v; a >> v >> v; }, 4},
        {"double one byte short", {1, 2, 3, 4, 5, 6, 7}, [](Archive& a) { double v; a >> v; }, 0},
        {"byte at the end", {1}, [](Archive& a) { uint8_t v; a >> v >> v; }, 1},
        {"string longer than the rest", {5, 'a', 'b'}, [](Archive& a) { a.ReadString(); }, 1},
        {"wide string longer than the rest", {0xFF, 0xFE, 0xFF, 4, 'a', 0}, [](Archive& a) { a.ReadString(); }, 4},
        {"unknown class index", {0x05, 0x80}, [](Archive& a) { a.ReadObjectHeader(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Archive in(c.bytes);
        try {
            c.read(in);
            // A read that returns normally would otherwise pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& e) {
            EXPECT_EQ(e.offset(), c.offset);
        }
    }
}

TEST(Archive, StoringArchiveRefusesReads)
{
    Archive out;
    out << int32_t(5);
    int32_t v = 0;
    EXPECT_THROW(out >> v, ArchiveError);
    EXPECT_EQ(v, 0);
}

} // namespace
