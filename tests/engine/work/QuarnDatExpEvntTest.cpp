/*
 * Checks the byte forms that CQuarnDatExpEvnt writes and reads: variable-length numbers,
 * length-prefixed strings, and the record made of ID, payload length and payload. The writers
 * append to the payload buffer of a record, while the static readers walk a caller's bytes from a
 * position they advance, stopping at a given end. Numbers are split into groups of seven bits,
 * high group first, with bit 7 set on each byte but the last. The closing tests cover growth,
 * copying and saving.
 */
#include "engine/work/QuarnDatExpEvnt.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using PayloadBytes = std::vector<BYTE>;

PayloadBytes Payload(const CQuarnDatExpEvnt& rec) { return {rec.Payload().begin(), rec.Payload().end()}; }
PayloadBytes Id(const CQuarnDatExpEvnt& rec) { return {rec.ID().begin(), rec.ID().end()}; }

// The type of the argument picks the SetVarLenQnt overload, so the cases must spell out BYTE,
// WORD, DWORD or LONGLONG.
template <class T>
PayloadBytes WrittenQuantity(T value)
{
    CQuarnDatExpEvnt rec;
    rec.SetVarLenQnt(value);
    return Payload(rec);
}

TEST(QuarnDatExpEvnt, NumberWritersTakeTheShortestFormOfTheirWidth)
{
    struct Case {
        const char* name;
        PayloadBytes got;
        PayloadBytes want;
    };
    // 300 is 2 * 128 + 44, hence 0x82 0x2C. Negative numbers take ten groups because 64 bits do
    // not fit in nine, and the top group is filled with the sign: -10 ends in 0x76, its low seven
    // bits. 2^63 - 1 needs just 63 bits and so nine groups.
    const Case cases[] = {
        {"B 0", WrittenQuantity(BYTE{0}), {0x00}},
        {"B 127", WrittenQuantity(BYTE{127}), {0x7F}},
        {"B 128", WrittenQuantity(BYTE{128}), {0x81, 0x00}},
        {"B 255", WrittenQuantity(BYTE{255}), {0x81, 0x7F}},
        {"W 16383", WrittenQuantity(WORD{16383}), {0xFF, 0x7F}},
        {"W 16384", WrittenQuantity(WORD{16384}), {0x81, 0x80, 0x00}},
        {"W 65535", WrittenQuantity(WORD{65535}), {0x83, 0xFF, 0x7F}},
        {"D 300", WrittenQuantity(DWORD{300}), {0x82, 0x2C}},
        {"D 0x0FFFFFFF", WrittenQuantity(DWORD{0x0FFFFFFF}), {0xFF, 0xFF, 0xFF, 0x7F}},
        {"D 2^28", WrittenQuantity(DWORD{268435456}), {0x81, 0x80, 0x80, 0x80, 0x00}},
        {"D 2^32 - 1", WrittenQuantity(DWORD{4294967295u}), {0x8F, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"Q 480", WrittenQuantity(LONGLONG{480}), {0x83, 0x60}},
        {"Q -1", WrittenQuantity(LONGLONG{-1}), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"Q -10", WrittenQuantity(LONGLONG{-10}), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x76}},
        {"Q 2^63 - 1", WrittenQuantity(std::numeric_limits<LONGLONG>::max()),
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
    // Five bytes hold the longest DWORD form: 32 bits in groups of seven.
    BYTE out[5] = {};
    int n = 0;
    CQuarnDatExpEvnt::SetVarLenQnt(DWORD{128}, out, &n);
    EXPECT_EQ(PayloadBytes(out, out + n), (PayloadBytes{0x81, 0x00}));
}

TEST(QuarnDatExpEvnt, NumberReadersStopAtTheirWidthAndAtTheEnd)
{
    struct Case {
        const char* name;
        PayloadBytes bytes;
        int end;
        LONGLONG value;
        int consumed;
    };
    // The end is an index into the bytes. With end 1, {0x83, 0x60} yields just the first group, 3,
    // instead of 480; with end 0 nothing is consumed and the value becomes 0.
    const Case cases[] = {
        {"one byte", {0x05, 0x99}, 2, 5, 1},
        {"ten bytes of -10", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x76}, 10, -10, 10},
        {"cut short: the groups so far", {0x83, 0x60}, 1, 3, 1},
        {"at the end", {0x83}, 0, 0, 0},
        // Ten groups of 1 summed in 64 bits, wrapping.
        {"never more than ten", PayloadBytes(12, 0x81), 12, static_cast<LONGLONG>(0x8102040810204081ull), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int pos = 0;
        // 123 is no expected value, so the case at the end proves that the reader writes 0.
        LONGLONG v = 123;
        EXPECT_EQ(CQuarnDatExpEvnt::GetVarLenQnt(c.bytes.data(), &pos, c.end, &v), c.consumed);
        EXPECT_EQ(pos, c.consumed);
        EXPECT_EQ(v, c.value);
    }
    // The narrow readers take at most their width and keep the low bits.
    const PayloadBytes b = {0x83, 0xFF, 0x7F};
    int pos = 0;
    BYTE byte = 0;
    // Two groups give 3 * 128 + 127 = 511, whose low eight bits are 0xFF; the third byte stays
    // unread.
    EXPECT_EQ(CQuarnDatExpEvnt::GetVarLenQnt(b.data(), &pos, 3, &byte), 2);
    EXPECT_EQ(byte, 0xFF);
    pos = 0;
    WORD word = 0;
    EXPECT_EQ(CQuarnDatExpEvnt::GetVarLenQnt(b.data(), &pos, 3, &word), 3);
    EXPECT_EQ(word, 65535);
}

TEST(QuarnDatExpEvnt, StringsAreCutAt255BytesAndReadUpToTheirEnd)
{
    CQuarnDatExpEvnt rec;
    const std::string longText(300, 'x');
    ASSERT_EQ(rec.SetBuffer(longText.data(), longText.size()), 0);
    // One length byte and 255 characters. The length is a plain byte, 0xFF, not the two-byte
    // variable-length form of 255.
    ASSERT_EQ(rec.GetLen(), 256);
    EXPECT_EQ(rec.GetBuffer()[0], 0xFF);
    EXPECT_EQ(rec.SetBuffer(nullptr, 0), 1);
    // An empty string appends a single zero length byte, here at index 256 behind the first
    // string. A null pointer is refused and appends nothing.
    rec.SetBuffer("", 0);
    EXPECT_EQ(rec.GetBuffer()[256], 0x00);

    struct Case {
        const char* name;
        PayloadBytes bytes;
        std::string text;
        int consumed;
    };
    // Consumed counts the length byte and the bytes it covers, even if the text stops earlier: {3,
    // 'a', 0, 'c'} gives "a" but moves on by 4, so the next field is read from the right place.
    const Case cases[] = {
        {"whole", {3, 'a', 'b', 'c', 9}, "abc", 4},
        {"cut by the end", {5, 'a', 'b'}, "ab", 3},
        {"ends at a zero byte", {3, 'a', 0, 'c'}, "a", 4},
        {"nothing left", {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int pos = 0;
        std::vector<char> text;
        EXPECT_EQ(CQuarnDatExpEvnt::GetString(c.bytes.data(), &pos, static_cast<int>(c.bytes.size()), &text),
                  c.consumed);
        EXPECT_EQ(std::string(text.begin(), text.end()), c.text);
    }
}

TEST(QuarnDatExpEvnt, BuffersGrowToWhatTheyNeedAndCopiesOwnTheirBytes)
{
    CQuarnDatExpEvnt rec;
    EXPECT_EQ(rec.GetSize(), 2);
    EXPECT_EQ(rec.GetLen(), 0);
    EXPECT_EQ(rec.GetLenID(), 0);
    // The two bytes of 300 fill the initial allocation of 2; the next byte makes it grow to 3.
    rec.SetVarLenQnt(DWORD{300});
    rec.SetVarLenQnt(BYTE{1});
    EXPECT_EQ(rec.GetSize(), 3);
    EXPECT_EQ(Payload(rec), (PayloadBytes{0x82, 0x2C, 0x01}));
    const BYTE id[] = {3, 1, 1};
    // The ID bytes are given without their continuation bits; the record sets bit 7 on those
    // before the last.
    rec.SetIDBytes(id);
    EXPECT_EQ(Id(rec), (PayloadBytes{0x83, 0x81, 0x01}));

    CQuarnDatExpEvnt copy;
    copy = rec;
    EXPECT_EQ(Payload(copy), Payload(rec));
    EXPECT_EQ(Id(copy), Id(rec));
    copy.SetVarLenQnt(BYTE{9});
    EXPECT_EQ(rec.GetLen(), 3) << "the copy has buffers of its own";

    rec.Clear();
    EXPECT_EQ(rec.GetLen(), 0);
    EXPECT_EQ(rec.GetLenID(), 0);
    EXPECT_EQ(rec.GetSize(), 3) << "clearing keeps the allocation";
    // Appends its argument as four payload bytes, high byte first; it does not change the number
    // that GetLen returns to the argument's value.
    rec.SetLen(0x01020304);
    EXPECT_EQ(Payload(rec), (PayloadBytes{1, 2, 3, 4}));
}

TEST(QuarnDatExpEvnt, ArchiveFormPutsThePayloadLengthBetweenIdAndPayload)
{
    CQuarnDatExpEvnt rec;
    const BYTE id[] = {3, 1, 1};
    rec.SetIDBytes(id);
    const PayloadBytes payload = {0x02, 0x05, 0x82, 0x2C, 0x81, 0x7E};
    rec.CopyBuffer(payload.data(), static_cast<int>(payload.size()));
    Archive out;
    ASSERT_EQ(rec.Save(&out), 0);
    // Three ID bytes, the length 0x06, then six payload bytes: 3 + 1 + 6 = 10.
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0x83, 0x81, 0x01, 0x06, 0x02, 0x05, 0x82, 0x2C, 0x81, 0x7E}));
    EXPECT_EQ(rec.GetLenID() + rec.GetLenLen() + rec.GetLen(), 10);

    CQuarnDatExpEvnt empty;
    Archive none;
    EXPECT_EQ(empty.Save(&none), 1) << "an empty record never reaches an archive";
    EXPECT_TRUE(none.bytes().empty());
    EXPECT_EQ(rec.Save(nullptr), 1);
}

} // namespace
