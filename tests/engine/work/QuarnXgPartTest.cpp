/*
 * Checks how CQuarnXgPart recognises a part message from raw bytes. The caller states which device
 * numbers and which message length it accepts, so the same bytes can be read under one pair of
 * settings and refused under another. Once a message is accepted, its address, part, parameter and
 * value are taken from the bytes at index 3 to 6.
 */
#include "engine/work/QuarnXgPart.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QuarnXgPart, EachReaderStatesDeviceAndLength)
{
    using X = CQuarnXgPart;
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        X::Device device;
        X::Length length;
        bool read;
    };
    const std::vector<BYTE> eight = {0x43, 0x10, 0x4C, 0x08, 0x12, 0x03, 40, 0xF7};
    // The rows with a wrong maker, model or message kind use the loosest settings, so nothing but
    // the changed byte can cause the refusal. The device is the low digit of the second byte: 0x13
    // passes with kAnyDevice, while 0x20 fails there for its high digit.
    const Case cases[] = {
        {"eight bytes, device 0", eight, X::kDevice10, X::kExactly8WithF7, true},
        {"device 3 where only 0 is read", {0x43, 0x13, 0x4C, 0x08, 0x12, 0x03, 40, 0xF7}, X::kDevice10, X::kLongerThan6, false},
        {"device 3 where any is read", {0x43, 0x13, 0x4C, 0x08, 0x12, 0x03, 40, 0xF7}, X::kAnyDevice, X::kLongerThan6, true},
        {"another maker", {0x41, 0x10, 0x4C, 0x08, 0x12, 0x03, 40, 0xF7}, X::kAnyDevice, X::kAtLeast6, false},
        {"another model", {0x43, 0x10, 0x4B, 0x08, 0x12, 0x03, 40, 0xF7}, X::kAnyDevice, X::kAtLeast6, false},
        {"not a parameter change", {0x43, 0x20, 0x4C, 0x08, 0x12, 0x03, 40, 0xF7}, X::kAnyDevice, X::kAtLeast6, false},
        {"six bytes: at least six", {0x43, 0x10, 0x4C, 0x08, 0x12, 0x03}, X::kDevice10, X::kAtLeast6, true},
        {"six bytes: not more than six", {0x43, 0x10, 0x4C, 0x08, 0x12, 0x03}, X::kDevice10, X::kLongerThan6, false},
        {"five bytes", {0x43, 0x10, 0x4C, 0x08, 0x12}, X::kAnyDevice, X::kAtLeast6, false},
        {"seven bytes: not eight", {0x43, 0x10, 0x4C, 0x08, 0x12, 0x03, 40}, X::kDevice10, X::kExactly8WithF7, false},
        {"nine bytes: not eight", {0x43, 0x10, 0x4C, 0x08, 0x12, 0x03, 40, 0xF7, 0}, X::kDevice10, X::kExactly8WithF7, false},
        {"eight without the end mark", {0x43, 0x10, 0x4C, 0x08, 0x12, 0x03, 40, 0x00}, X::kDevice10, X::kExactly8WithF7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuarnXgPart msg;
        EXPECT_EQ(X::Parse(c.bytes.data(), static_cast<DWORD>(c.bytes.size()), c.device, c.length, &msg), c.read);
    }
    QuarnXgPart msg;
    // The assertion stops the test here on failure, so the fields below are not read from an
    // unfilled record.
    ASSERT_TRUE(X::Parse(eight.data(), 8, X::kDevice10, X::kAtLeast6, &msg));
    EXPECT_EQ(msg.address, 0x08);
    EXPECT_EQ(msg.part, 0x12);
    EXPECT_EQ(msg.param, 0x03);
    EXPECT_EQ(msg.value, 40);
    EXPECT_TRUE(X::IsParam(eight.data(), 8, X::kDevice10, X::kAtLeast6, 0x03));
    EXPECT_FALSE(X::IsParam(eight.data(), 8, X::kDevice10, X::kAtLeast6, 0x01));
    // Only the address differs from the accepted message, so the refusal must come from it.
    const std::vector<BYTE> secondBlock = {0x43, 0x10, 0x4C, 0x0A, 0x12, 0x03, 40, 0xF7};
    EXPECT_FALSE(X::IsParam(secondBlock.data(), 8, X::kDevice10, X::kAtLeast6, 0x03)) << "address 0A";
    EXPECT_FALSE(X::Parse(nullptr, 8, X::kAnyDevice, X::kAtLeast6));
}

} // namespace
