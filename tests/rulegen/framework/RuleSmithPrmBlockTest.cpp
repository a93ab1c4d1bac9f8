/*
 * Checks the functions that put typed values into a byte block and get them back, each working at
 * a position the caller owns. A call that succeeds returns 0 and moves the position past the
 * field, so the next call can go on from there; a refused call returns 1 and leaves the position
 * where it was. The first two tests take their writers and widths from fields(), the other two use
 * hand-made blocks.
 */
#include "rulegen/framework/RuleSmithPrmBlock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace RuleSmithPrmBlock;

// One field of each kind, with its width and a writer and reader at a given
// position of a given block.
struct Field {
    const char* name;
    int width;
    std::function<int(int*, int, BYTE**)> put;
    std::function<int(int*, int, const BYTE*)> get;
};

// The values that the readers store into are function statics, which a lambda can name without a
// capture and which outlive this call; a plain local would be gone once the vector is returned.
std::vector<Field> fields()
{
    static BOOL b;
    static signed char c;
    static BYTE by;
    static short s;
    static WORD w;
    static int i;
    static ULONG ul;
    static double d;
    static std::string str;
    return {
        {"bool", 4, [](int* p, int l, BYTE** blk) { return PutBool(p, l, blk, 1); },
         [](int* p, int l, const BYTE* blk) { return GetBool(p, l, blk, &b); }},
        {"char", 1, [](int* p, int l, BYTE** blk) { return PutChar(p, l, blk, -3); },
         [](int* p, int l, const BYTE* blk) { return GetChar(p, l, blk, &c); }},
        {"byte", 1, [](int* p, int l, BYTE** blk) { return PutByte(p, l, blk, 200); },
         [](int* p, int l, const BYTE* blk) { return GetByte(p, l, blk, &by); }},
        {"short", 2, [](int* p, int l, BYTE** blk) { return PutShort(p, l, blk, -1234); },
         [](int* p, int l, const BYTE* blk) { return GetShort(p, l, blk, &s); }},
        {"word", 2, [](int* p, int l, BYTE** blk) { return PutWord(p, l, blk, 60000); },
         [](int* p, int l, const BYTE* blk) { return GetWord(p, l, blk, &w); }},
        {"int", 4, [](int* p, int l, BYTE** blk) { return PutInt(p, l, blk, -70000); },
         [](int* p, int l, const BYTE* blk) { return GetInt(p, l, blk, &i); }},
        {"ulong", 4, [](int* p, int l, BYTE** blk) { return PutULong(p, l, blk, 0xDEADBEEF); },
         [](int* p, int l, const BYTE* blk) { return GetULong(p, l, blk, &ul); }},
        {"double", 8, [](int* p, int l, BYTE** blk) { return PutDouble(p, l, blk, 0.48); },
         [](int* p, int l, const BYTE* blk) { return GetDouble(p, l, blk, &d); }},
        {"5-character string", 6, [](int* p, int l, BYTE** blk) { return PutString(p, l, blk, "Vib1x"); },
         [](int* p, int l, const BYTE* blk) { return GetString(p, l, blk, &str); }},
    };
}

TEST(RuleSmithPrmBlock, AFieldFitsExactlyUpToTheEndOfTheBlockAndNotBeyond)
{
    for (const Field& f : fields()) {
        SCOPED_TRACE(f.name);
        // For the 4-byte int the block is first 6 bytes long, so position 2 plus 4 ends exactly at
        // the end, then 5, one byte short.
        for (int len : {f.width + 2, f.width + 1}) {
            std::vector<BYTE> block(static_cast<size_t>(len), 0xEE);
            BYTE* data = block.data();
            const bool fits = len == f.width + 2;
            int pos = 2;
            EXPECT_EQ(f.put(&pos, len, &data), fits ? 0 : 1);
            EXPECT_EQ(pos, fits ? len : 2);
            if (!fits) {
                // The whole block is compared, so a write that filled part of the field before it
                // was refused would show.
                EXPECT_EQ(block, std::vector<BYTE>(static_cast<size_t>(len), 0xEE));
            }
        }
    }
}

TEST(RuleSmithPrmBlock, FieldsReadBackInOrderAndTheLastReadLeavesThePositionAtTheEnd)
{
    const auto all = fields();
    int total = 0;
    for (const Field& f : all)
        total += f.width;
    // The widths add up to 32, so the block has no spare byte and a field that took more than its
    // width would make a later one fail.
    std::vector<BYTE> block(static_cast<size_t>(total));
    BYTE* data = block.data();
    int pos = 0;
    for (const Field& f : all)
        ASSERT_EQ(f.put(&pos, total, &data), 0) << f.name;
    EXPECT_EQ(pos, total);

    BOOL b = 0;
    signed char c = 0;
    BYTE by = 0;
    short s = 0;
    WORD w = 0;
    int i = 0;
    ULONG ul = 0;
    double d = 0;
    std::string str;
    // Reading starts over at 0 and must follow the order of fields(), as values take up all 32
    // bytes and nothing in them tells which kind comes next.
    pos = 0;
    EXPECT_EQ(GetBool(&pos, total, data, &b), 0);
    EXPECT_EQ(GetChar(&pos, total, data, &c), 0);
    EXPECT_EQ(GetByte(&pos, total, data, &by), 0);
    EXPECT_EQ(GetShort(&pos, total, data, &s), 0);
    EXPECT_EQ(GetWord(&pos, total, data, &w), 0);
    EXPECT_EQ(GetInt(&pos, total, data, &i), 0);
    EXPECT_EQ(GetULong(&pos, total, data, &ul), 0);
    EXPECT_EQ(GetDouble(&pos, total, data, &d), 0);
    EXPECT_EQ(GetString(&pos, total, data, &str), 0);
    EXPECT_EQ(pos, total);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, -3);
    EXPECT_EQ(by, 200);
    EXPECT_EQ(s, -1234);
    EXPECT_EQ(w, 60000);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(ul, 0xDEADBEEFu);
    EXPECT_EQ(d, 0.48);
    EXPECT_EQ(str, "Vib1x");
    // One more field finds nothing left.
    EXPECT_EQ(GetByte(&pos, total, data, &by), 1);
    EXPECT_EQ(pos, total);
}

TEST(RuleSmithPrmBlock, ABoolIsReadFromItsFirstByte)
{
    // Read as one little-endian int these bytes would be 16843010; the expected 2 comes from the
    // first byte alone and is not turned into 1, while the position still moves by the full 4.
    const BYTE block[] = {2, 1, 1, 1};
    BOOL b = 0;
    int pos = 0;
    EXPECT_EQ(GetBool(&pos, 4, block, &b), 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(pos, 4);
}

TEST(RuleSmithPrmBlock, RefusesMissingBlocksBadPositionsAndUnterminatedStrings)
{
    BYTE storage[8] = {'a', 'b', 'c', 0, 'd', 'e', 'f', 'g'};
    BYTE* data = storage;
    BYTE* none = nullptr;
    std::string s;
    int i = 0;
    struct Case {
        const char* name;
        int start;
        std::function<int(int*)> call;
    };
    // A block can be missing in two ways: the address of the pointer is null, or the pointer found
    // there is. From position 4 the bytes d, e, f, g run to the end with no zero, and "wxyz" needs
    // 5 bytes with its zero where 4 are left.
    const Case cases[] = {
        {"no block address", 0, [&](int* p) { return PutInt(p, 8, nullptr, 1); }},
        {"no block", 0, [&](int* p) { return PutInt(p, 8, &none, 1); }},
        {"reading no block", 0, [&](int* p) { return GetInt(p, 8, nullptr, &i); }},
        {"negative position", -1, [&](int* p) { return PutByte(p, 8, &data, 1); }},
        {"string without its zero byte", 4, [&](int* p) { return GetString(p, 8, storage, &s); }},
        {"string at the end", 8, [&](int* p) { return GetString(p, 8, storage, &s); }},
        {"string one byte too long", 4, [&](int* p) { return PutString(p, 8, &data, "wxyz"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int pos = c.start;
        EXPECT_EQ(c.call(&pos), 1);
        EXPECT_EQ(pos, c.start);
    }
    // A "wxyz" written without its zero would have left z here.
    EXPECT_EQ(storage[7], 'g');
    int pos = 0;
    EXPECT_EQ(GetString(&pos, 8, storage, &s), 0);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(pos, 4);
}

} // namespace
