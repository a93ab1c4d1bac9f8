/*
 * Checks how a version string becomes a number that can be ordered, and which strings the two
 * acceptance functions let through. Key gives -1 for a string of the wrong form, while acceptance
 * also depends on how many digits are written.
 */
#include "rulegen/framework/RuleSmithVersion.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace RuleSmithVersion;

TEST(RuleSmithVersion, OrdersByTheNumberAfterThePoint)
{
    // Read as decimals, 3.09 would be above 3.010; here the part after the point counts as a whole
    // number, so 9 comes before 10.
    EXPECT_LT(Key("3.09"), Key("3.010"));
    EXPECT_LT(Key("3.00"), Key("3.01"));
    EXPECT_LT(Key("2.104"), Key("3.00"));
    EXPECT_EQ(Key("3.073"), 3073);
    EXPECT_EQ(Key("1.380"), 1380);
    for (const char* bad : {"", "3", "3.", "3.0", "3.0731", "3,073", "x.073", "3.07a", " 3.073"})
        EXPECT_EQ(Key(bad), -1) << bad;
}

TEST(RuleSmithVersion, AcceptsExactlyTheStringsOfEveryPresetWriter)
{
    int setVersions = 0;
    int ver1 = 0;
    for (int major = 1; major <= 3; ++major) {
        for (int minor = 0; minor < 1000; ++minor) {
            // Two digits after the point (below 100) and three.
            for (const char* form : {"%d.%02d", "%d.%03d"}) {
                // form[5] is the width digit. From 100 on "%02d" prints the same text as "%03d",
                // so without this skip a string such as 2.104 would be counted twice.
                if (form[5] == '2' && minor >= 100)
                    continue;
                char v[16];
                std::snprintf(v, sizeof v, form, major, minor);
                setVersions += IsAcceptedSetVersion(v) ? 1 : 0;
                ver1 += IsAcceptedVer1(v) ? 1 : 0;
            }
        }
    }
    // 63 strings from 3.010 to 3.073 without 3.031, 10 from 3.00 to 3.09 and 104 from 2.000 to
    // 2.104 without 2.064.
    EXPECT_EQ(setVersions, 177);
    // 4 from 1.000 to 1.003, 16 from 1.100 to 1.115 and 181 from 1.200 to 1.380.
    EXPECT_EQ(ver1, 201);

    struct Case {
        const char* v;
        bool set;
        bool one;
    };
    const Case cases[] = {
        {"3.073", true, false}, {"3.074", false, false}, {"3.032", true, false}, {"3.031", false, false},
        {"3.030", true, false}, {"3.010", true, false},  {"3.09", true, false},  {"3.00", true, false},
        {"3.000", false, false}, {"3.10", false, false}, {"3.73", false, false}, {"3.073 ", false, false},
        {"2.104", true, false}, {"2.105", false, false}, {"2.065", true, false}, {"2.064", false, false},
        {"2.063", true, false}, {"2.000", true, false},  {"2.00", false, false},  {"1.000", false, true},
        {"1.003", false, true}, {"1.004", false, false}, {"1.099", false, false}, {"1.100", false, true},
        {"1.115", false, true}, {"1.116", false, false}, {"1.199", false, false}, {"1.200", false, true},
        {"1.380", false, true}, {"1.381", false, false}, {"1.38", false, false},  {"1.3800", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(IsAcceptedSetVersion(c.v), c.set);
        EXPECT_EQ(IsAcceptedVer1(c.v), c.one);
    }
}

} // namespace
