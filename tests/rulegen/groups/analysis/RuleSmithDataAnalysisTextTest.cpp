// What the analysis group writes: every set and subroutine statement by
// statement, the Common values formatted into them, the numbers the group
// answers for and the names it reports.

#include "AnalysisFixture.h"
#include "GoldenAnalysisText.h"

#include "engine/work/QuarnErr.h"
#include "rulegen/framework/RuleTextFormat.h"
#include "support/CommaLocale.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace analysis_test;

namespace {

using Golden = GoldenSections;

// Checks the rule text the analysis group writes against golden sections, each a key with its list
// of expected statements. WriteKey turns a key into the generator call that should produce that
// section, ExpectGolden compares section after section, and Replaced derives the expected sections
// for a changed Common value from the default ones. Further tests cover refused numbers, a group
// without owner or Common values, and the number formatting behind the statements. The generators
// keep their last text, number and name, so several tests first write a known set and then look
// for traces of it. The notices in CQuarnErr are shared by the whole process and have to be
// cleared before they are counted.
Golden ReadAnalysisGolden() { return ReadGoldenSections(GoldenAnalysisText()); }

// Writes the text a golden key names with the set as it stands.
Written WriteKey(CRuleSmithParamSet& set, const std::string& key)
{
    CRuleSmithDataAnalysis& a = set.Analysis();
    // Set 22 has two forms, and the derived one needs the mode switched on. The old mode is put
    // back because callers pass the same set for one key after another, and the plain key "22"
    // expects the constant form. The test has to come before the plain number below, since
    // std::stoi would read "22derived" as 22 and write the wrong form without complaint.
    if (key == "22derived") {
        const signed char mode2 = set.Common().m_cCommonGrpTimeMode2;
        set.Common().m_cCommonGrpTimeMode2 = 1;
        Written w = Generate(set, 22);
        set.Common().m_cCommonGrpTimeMode2 = mode2;
        return w;
    }
    // GenerateSet does not lead to these two generators: 25 is refused and 34 writes another set.
    // They are therefore called directly, and the result is filled in by hand from the return
    // value and the getters.
    if (key == "25SyncoBeat" || key == "34PreIsSameTime") {
        Written w;
        w.result = key[0] == '2' ? a.MakeSyncoBeat() : a.MakePreIsSameTime();
        w.no = a.GetSetNo();
        w.name = *a.GetSetName();
        w.text = *a.GetRuleText();
        w.lines = Statements(w.text);
        return w;
    }
    // The number starts behind the three letters, so "sub10" asks for subroutine 10. The prefix
    // must be handled before the last return, where std::stoi would throw on a key that starts
    // with a letter.
    if (key.rfind("sub", 0) == 0)
        return Generate(set, std::stoi(key.substr(3)), true);
    return Generate(set, std::stoi(key));
}

// The golden statements with the formatted text of one member replaced,
// except in the lines that hold the same digits as fixed text; changed
// counts the lines replaced.
Golden Replaced(const Golden& golden, const std::string& from, const std::string& to, int* changed)
{
    // These two lines contain " 0.02" and " 2.00" as part of the rule itself. Without the
    // exception, a changed onBeat margin or onset interval would be expected there too.
    static const std::pair<std::string, std::string> kFixed[] = {{"64", "#val7:_val8 *  0.02"},
                                                                 {"171", "#val16:_val1 * 2.00"}};
    Golden out = golden;
    *changed = 0;
    for (auto& [key, lines] : out)
        for (std::string& line : lines) {
            if (std::find(std::begin(kFixed), std::end(kFixed), std::make_pair(key, line)) != std::end(kFixed))
                continue;
            // Just the first match in a line is replaced, so the count is one of lines and not of
            // matches. The searched text includes the padding blank: " 0.41" to "12.50" turns "*
            // 0.41" into "* 12.50".
            const size_t at = line.find(from);
            if (at == std::string::npos)
                continue;
            line.replace(at, from.size(), to);
            ++*changed;
        }
    return out;
}

void ExpectGolden(CRuleSmithParamSet& set, const Golden& golden)
{
    for (const auto& [key, lines] : golden) {
        SCOPED_TRACE(key);
        const Written w = WriteKey(set, key);
        EXPECT_EQ(w.lines, lines);
    }
}

TEST(RuleSmithDataAnalysisText, EverySetAndSubroutineWritesItsStatementsInOrder)
{
    CRuleSmithParamSet set;
    const Golden golden = ReadAnalysisGolden();
    // Stops a golden text that was cut short or not parsed from passing, as the loop below checks
    // just the sections it finds.
    ASSERT_EQ(golden.size(), 59u);
    for (const auto& [key, lines] : golden) {
        SCOPED_TRACE(key);
        const Written w = WriteKey(set, key);
        EXPECT_EQ(w.lines, lines);
        // The generators no number reaches answer 1 (written) themselves.
        EXPECT_EQ(w.result, key == "25SyncoBeat" || key == "34PreIsSameTime" ? 1 : 0);
        // Two empty lines first, every line ended by a line feed.
        EXPECT_EQ(w.text.substr(0, 3), "\n\n#");
        EXPECT_EQ(w.text.back(), '\n');
        EXPECT_EQ(w.text.find('\r'), std::string::npos);
        // Number and name as the text has them; set 23 reports its short name.
        const std::string head = lines.front();
        // Takes the digits behind the first colon, so "#set:22" gives 22.
        EXPECT_EQ(w.no, std::stoi(head.substr(head.find(':') + 1)));
        const std::string name = lines[1].substr(std::string("#name:").size());
        EXPECT_EQ(w.name, key == "23" ? "NotFirstInBeat" : name);
    }
}

TEST(RuleSmithDataAnalysisText, SetsAnswerWhetherTheyWroteAndLeaveOtherNumbersAlone)
{
    CRuleSmithParamSet set;
    CRuleSmithDataAnalysis& a = set.Analysis();
    // Gives the group a text and a number of its own, which the refused calls below must leave as
    // they are.
    ASSERT_EQ(a.GenerateSet(30), 0);
    const std::string before = *a.GetRuleText();
    for (int no : {0, 1, 18, 25, 33, 37, 39, 54, 59, 99, 120, 200, 202, 281, 295, 306, 308, 444, 446, 452, 600, -1}) {
        SCOPED_TRACE(no);
        // An answer of 1 means that the number is not handled here, 0 that the set was written.
        // The direct generators checked above answer the other way round.
        EXPECT_EQ(a.GenerateSet(no), 1);
        EXPECT_EQ(*a.GetRuleText(), before);
        EXPECT_EQ(a.GetSetNo(), 30);
    }
    for (int no : {0, 8, 12, 19, 23, 25}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(a.GenerateSub(no), 1);
        EXPECT_EQ(*a.GetRuleText(), before);
    }
    // Set 34 is always the onset-interval set.
    const Written w = Generate(set, 34);
    EXPECT_EQ(w.name, "NoteIntervalChordFirst");
    EXPECT_EQ(w.lines[1], "#name:NoteIntervalChordFirst");
}

TEST(RuleSmithDataAnalysisText, SetTwentyTwoIsTheConstantGroupTimeUnlessDerived)
{
    CRuleSmithParamSet set;
    EXPECT_EQ(Generate(set, 22).lines, (std::vector<std::string>{"#set:22", "#name:GetGrpTime", "#prob:480"}));
    struct Case {
        ULONG grpTime;
        const char* prob;
    };
    // "%d" of the original: the unsigned value read as a signed one.
    const Case cases[] = {{240, "#prob:240"}, {0, "#prob:0"}, {3000000000u, "#prob:-1294967296"}};
    // The last case passes the signed range: 3000000000 - 4294967296 = -1294967296.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grpTime);
        set.Common().m_ulCommonGrpTime = c.grpTime;
        EXPECT_EQ(Generate(set, 22).lines.back(), c.prob);
    }
    set.Common().m_cCommonGrpTimeMode2 = -1;
    EXPECT_EQ(Generate(set, 22).lines.back(), "#prob:_val2") << "any value but 0 derives the group time";
}

TEST(RuleSmithDataAnalysisText, EachCommonValueIsFormattedWhereItBelongs)
{
    struct Case {
        const char* member;
        double CRuleSmithDataCommon::*field;
        double value;
        const char* from;
        const char* to;
        int lines;
    };
    using C = CRuleSmithDataCommon;
    // The default values differ from each other in their two printed decimals, so the text to
    // replace identifies the member. The new values also try the rounding: 0.625001 lies just
    // above the tie and gives 0.63, 0.004 drops to 0.00, and 123.456 gives six characters, more
    // than the field width of five. The last column is the number of golden lines that must
    // change.
    const Case cases[] = {
        {"onBeat margin", &C::m_dCommonDivBeat, 0.5, " 0.02", " 0.50", 21},
        {"chord window", &C::m_dCommonDivChord, 0.625001, " 0.48", " 0.63", 5},
        {"harmony window", &C::m_dCommonDivHarmo, 12.5, " 0.41", "12.50", 1},
        {"onset interval", &C::m_dCommonMulIntvl, -0.5, " 2.00", "-0.50", 1},
        {"gap", &C::m_dCommonMulGap, 0.004, " 0.13", " 0.00", 1},
        {"rest", &C::m_dCommonMulRest, 123.456, " 0.25", "123.46", 1},
        {"not fast", &C::m_dCommonMulNFast, 0.999, " 0.33", " 1.00", 1},
        {"tempo multiplier", &C::m_dCommonMulTime, 2.0, " 1.00", " 2.00", 1},
    };
    const Golden golden = ReadAnalysisGolden();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // A fresh set for each case keeps the other members at their defaults, so a value
        // formatted into the wrong place shows up as a difference.
        CRuleSmithParamSet set;
        set.Common().*c.field = c.value;
        int changed = 0;
        const Golden expected = Replaced(golden, c.from, c.to, &changed);
        // Without this count, a search text that matches nothing would leave the golden unchanged
        // and blur which side is wrong.
        EXPECT_EQ(changed, c.lines);
        ExpectGolden(set, expected);
    }
}

TEST(RuleSmithDataAnalysisText, WholeNumbersArePrintedSigned)
{
    CRuleSmithParamSet set;
    set.Common().m_cCommonGrpTimeMode2 = 1;
    set.Common().m_cCommonGrpTimeMode = -3;
    EXPECT_EQ(Generate(set, 22).lines[3], "#val19:-3");
    set.Common().m_cCommonGrpTimeMode = 0;
    EXPECT_EQ(Generate(set, 22).lines[3], "#val19:0");

    set.Strings().m_cChoirDefaultLumoNo = -1;
    EXPECT_EQ(Generate(set, 114).lines[9], "#func7:CQuarnSrchPutNoteInfo( _thisEvnt, 6, -1)");
    set.Strings().m_cChoirDefaultLumoNo = 36;
    EXPECT_EQ(Generate(set, 114).lines[9], "#func7:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 36)");
}

TEST(RuleSmithDataAnalysisText, AGroupWithoutCommonOrOwnerWritesWhatItCan)
{
    CRuleSmithDataAnalysis lone;
    // Set 113 gets by without owner and Common values, and its text is what the refused sets must
    // leave in place.
    lone.GenerateSet(113);
    const std::string before = *lone.GetRuleText();
    // Sets that format a Common value write nothing without one.
    for (int no : {21, 22, 23, 27, 30, 31, 34, 35, 36, 38,  55,  58,  65,  66,
                   67, 69, 72, 73, 74, 75, 76, 77, 79, 168, 169, 170, 171, 201}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(lone.GenerateSet(no), 1);
        EXPECT_EQ(*lone.GetRuleText(), before);
    }
    // The others need neither.
    for (int no : {19, 20, 24, 28, 29, 32, 64, 68, 70, 71, 78, 98, 119, 121, 126, 139, 166, 167, 175, 176, 294}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(lone.GenerateSet(no), 0);
    }
    // Without an owner the choir's default layer is 0.
    ASSERT_EQ(lone.GenerateSet(114), 0);
    EXPECT_EQ(Statements(*lone.GetRuleText())[9], "#func7:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 0)");
}

TEST(RuleSmithDataAnalysisText, FormatsAsTheOriginalPrintfInAnyLocale)
{
    CommaLocale locale;
    // Under a decimal comma, plain printf would write "0,02", which is what this test rules out.
    // Without such a locale it could not fail, so it is skipped.
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(RuleTextFormat("%5.2lf", 0.02), " 0.02");
    CRuleSmithParamSet set;
    EXPECT_EQ(Generate(set, 30).lines[6], "#val6:_val8 *  0.02");
    ExpectGolden(set, ReadAnalysisGolden());
}

TEST(RuleSmithDataAnalysisText, FormatsFieldWidthAndTwoDecimals)
{
    struct Case {
        double value;
        const char* text;
    };
    // The width of five pads but does not cut: 0.02 gets a leading blank, the minus of -0.5 takes
    // the place of that blank, and 1234.5 grows to seven characters. A small negative value keeps
    // its sign when it rounds to zero, so -0.001 gives "-0.00".
    const Case cases[] = {{0.02, " 0.02"},  {2.0, " 2.00"},    {0.0, " 0.00"},      {-0.5, "-0.50"},
                          {0.999, " 1.00"}, {-0.001, "-0.00"}, {1234.5, "1234.50"}, {0.333333, " 0.33"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RuleTextFormat("%5.2lf", c.value), c.text);
    }
    EXPECT_EQ(RuleTextFormat("%d|%d", -128, 480), "-128|480");
    // The smallest int is written as a difference because 2147483648 alone does not fit into an
    // int.
    EXPECT_EQ(RuleTextFormat("#val%d:%d  ; %s", 2147483647, -2147483647 - 1, "max"),
              "#val2147483647:-2147483648  ; max");
    EXPECT_EQ(RuleTextFormat("#val%d:_val8 * %5.2lf%s", 7, 0.5, "!"), "#val7:_val8 *  0.50!");
    EXPECT_EQ(RuleTextFormat("100%% of %s", "it"), "100% of it");
    EXPECT_EQ(RuleTextFormat("no conversion"), "no conversion");
}

TEST(RuleSmithDataAnalysisText, AValueThatIsNoNumberIsWrittenAsZeroAndReportedOnce)
{
    // Earlier tests may have left notices in the shared list, which would spoil the count below.
    CQuarnErr::Clear();
    CRuleSmithParamSet set;
    set.Common().m_dCommonDivBeat = std::numeric_limits<double>::quiet_NaN();
    set.Common().m_dCommonDivChord = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Generate(set, 21).lines[6], "#val14:_val8 *  0.00");
    EXPECT_EQ(Generate(set, 21).lines[7], "#val2:_val8 *  0.00");
    EXPECT_EQ(Generate(set, 30).lines[6], "#val6:_val8 *  0.00");
    EXPECT_EQ(Generate(set, 72).lines[6], "#val7:_val8 *  0.00");

    CExStringList messages;
    ASSERT_EQ(CQuarnErr::GetMsgStrList(&messages), 0);
    ASSERT_EQ(messages.size(), 2u) << "one notice per value, however many sets read it";
    EXPECT_NE(messages[0].find("m_dCommonDivChord"), std::string::npos);
    EXPECT_NE(messages[1].find("m_dCommonDivBeat"), std::string::npos);
    EXPECT_EQ(CQuarnErr::IsError(), 0) << "a notice, not an error: the conversion goes on";
    CQuarnErr::Delete();
}

} // namespace
