/*
 * Runs CompoundFile on images from the builder, intact or with a few bytes patched. Open comes
 * first, then FindRootStream gives an entry number, negative if the name is absent, and
 * ReadStreamHead takes that number. Damage to the header, FAT or directory chain must make Open
 * fail, while a bad chain of one stream shows only when that stream is read.
 */
#include "platform/CompoundFile.h"
#include "platform/CompoundFileBuilder.h"

#include <gtest/gtest.h>

namespace {

// The values repeat only after 256 bytes, so a read that starts at a wrong mini sector nearby
// gives different bytes.
std::vector<uint8_t> counting(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i * 7 + 1);
    return v;
}

// Returns up to max bytes from the start of the named stream. A missing stream and an empty one
// both give an empty result; found tells them apart.
std::vector<uint8_t> headOf(const std::vector<uint8_t>& file, std::u16string_view name, size_t max, bool* found = nullptr)
{
    CompoundFile cf;
    EXPECT_TRUE(cf.Open(file));
    const int e = cf.FindRootStream(name);
    if (found)
        *found = e >= 0;
    std::vector<uint8_t> out;
    if (e >= 0) {
        EXPECT_TRUE(cf.ReadStreamHead(e, max, out));
    }
    return out;
}

TEST(CompoundFileTest, FindsRootStreamsInMiniAndRegularSectors)
{
    const auto small = counting(100);
    const auto large = counting(5000);
    // "Other" fills mini sectors 0 and 1, so "Root" starts at 2 and a reader that ignores the
    // start would fail. "Big" is over the 4096-byte limit and lies in regular sectors.
    const auto file = testcfb::BuildCompoundFile({{u"Other", counting(70)}, {u"Root", small}, {u"Big", large}});
    EXPECT_EQ(headOf(file, u"Root", 12), std::vector<uint8_t>(small.begin(), small.begin() + 12));
    EXPECT_EQ(headOf(file, u"rOOT", 12), std::vector<uint8_t>(small.begin(), small.begin() + 12));
    // Regular-sector streams cross sector boundaries when more is asked for.
    EXPECT_EQ(headOf(file, u"Big", 1500), std::vector<uint8_t>(large.begin(), large.begin() + 1500));
    // A stream shorter than asked gives what it holds.
    EXPECT_EQ(headOf(file, u"Root", 1000), small);
    // Starts as true so that only the search can make it false.
    bool found = true;
    headOf(file, u"Missing", 12, &found);
    EXPECT_FALSE(found);
}

TEST(CompoundFileTest, RefusesDamagedContainersWithoutFollowingThem)
{
    // The image is the header and five sectors: FAT at byte 512, directory at 1024, mini FAT at
    // 1536, mini stream at 2048.
    const auto good = testcfb::BuildCompoundFile({{u"Root", counting(40)}});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    auto patched = [&](size_t at, std::vector<uint8_t> with) {
        auto b = good;
        for (size_t i = 0; i < with.size(); ++i)
            b[at + i] = with[i];
        return b;
    };
    const uint32_t dirSector = 1; // the builder puts the directory right after the FAT
    // Each case damages one thing in a fresh copy. The loop case writes 1 into the FAT entry of
    // sector 1, at byte 516, so the directory's chain leads back to itself.
    const Case cases[] = {
        {"empty", {}},
        {"header only half there", std::vector<uint8_t>(good.begin(), good.begin() + 300)},
        {"wrong signature", patched(0, {0x00})},
        {"wrong byte order", patched(28, {0xFF, 0xFF})},
        {"sector size of another version", patched(30, {12, 0})},
        {"FAT sector past the end", patched(76, {0x50, 0, 0, 0})},
        {"directory chain loops", patched(512 + 4 * dirSector, {dirSector, 0, 0, 0})},
        {"directory starts past the end", patched(48, {0x40, 0, 0, 0})},
        {"no FAT sectors", patched(44, {0, 0, 0, 0})},
        {"truncated before the directory", std::vector<uint8_t>(good.begin(), good.begin() + 1024)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompoundFile cf;
        EXPECT_FALSE(cf.Open(c.bytes));
    }
}

TEST(CompoundFileTest, DamagedStreamChainsAndSiblingLoopsEndTheRead)
{
    auto file = testcfb::BuildCompoundFile({{u"A", counting(40)}, {u"Root", counting(200)}});
    // Entry 2 ("Root") links back to entry 1 as its right sibling: a loop.
    testcfb::put32(file, 512 + 512 + 2 * 128 + 72, 1);
    CompoundFile cf;
    ASSERT_TRUE(cf.Open(file));
    const int e = cf.FindRootStream(u"Root");
    ASSERT_GE(e, 0);
    // A name that is absent forces the search round the loop, so it must notice entries it has
    // already visited.
    EXPECT_LT(cf.FindRootStream(u"Nothing"), 0);
    // Its mini-sector chain now points at a mini sector beyond the mini stream.
    testcfb::put32(file, 512 + 512 + 2 * 128 + 116, 60);
    ASSERT_TRUE(cf.Open(file));
    std::vector<uint8_t> out;
    EXPECT_FALSE(cf.ReadStreamHead(cf.FindRootStream(u"Root"), 12, out));
}

} // namespace
