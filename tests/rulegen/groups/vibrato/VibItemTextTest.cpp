// The statements each vibrato item writes: in full with its defaults for
// every voice kind, and the numbers its members and the quick-edit scaling
// put into them.

#include "GoldenVibratoText.h"
#include "rulegen/groups/vibrato/VibExec.h"
#include "rulegen/groups/vibrato/VibFb.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "rulegen/groups/vibrato/VibGlis2Poly.h"
#include "rulegen/groups/vibrato/VibGlisMono.h"
#include "rulegen/groups/vibrato/VibSmfFree.h"

#include "../analysis/AnalysisFixture.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vibrato_test;

namespace {

// An item as the group leaves it: number and name given, the quick-edit
// values equal to their bases (the item's own depth, speed and randomness),
// so that the scaling factors are 1.
template <class Item>
std::unique_ptr<Item> Made(int setNo, const char* name)
{
    auto item = std::make_unique<Item>();
    item->m_iSetNo = setNo;
    item->SetName(name);
    // Base and current value both take the item's own figure, so each factor current / base starts
    // at 1. A test that changes m_dMl afterwards changes the number to be scaled but not the
    // factor.
    item->m_dQedBaseDepth = item->m_dQedDepth = item->m_dMl;
    item->m_dQedBaseSpeed = item->m_dQedSpeed = item->m_dTs;
    item->m_dQedBaseRnd = item->m_dQedRnd = item->m_dRnd;
    return item;
}

// Outcome of one Generate call, kept both as raw text and split into statements, so that line
// breaks and statements can be checked apart.
struct Text {
    int result = -1;
    std::string raw;
    std::vector<std::string> lines;
};

Text Write(CVibRule& item, int voiceKind)
{
    Text t;
    // The voice kind is a member of the item and stays set after the call; a second Write on the
    // same item overrides it.
    item.m_iMode = voiceKind;
    // Generate has to replace what the string held: if it appended, the check for a leading
    // "\n\n#" would meet this text first.
    t.raw = "left over";
    t.result = item.Generate(&t.raw);
    t.lines = analysis_test::Statements(t.raw);
    return t;
}

// Copies a and appends b, so one head can be paired with the tail of voice kind 1 and with the
// tail of the others.
std::vector<std::string> Join(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::string> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Compares in full; a free line of the golden text only has to exist.
void ExpectLines(const std::vector<std::string>& got, const std::vector<std::string>& expected)
{
    // The sizes must agree before the loop uses positions of got on expected. On a mismatch
    // ASSERT_EQ leaves only this helper; the calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        if (expected[i] != kFreeLine)
            EXPECT_EQ(got[i], expected[i]) << "statement " << i + 1;
}

// The statement that begins with prefix; empty when there is none.
std::string Line(const Text& t, const std::string& prefix)
{
    // rfind at position 0 can match only at the start of the line. Callers pass the colon too, as
    // in "#val1:", so that "#val11:" is not taken for it. The first match wins.
    for (const std::string& line : t.lines)
        if (line.rfind(prefix, 0) == 0)
            return line;
    return "";
}

// One row of the full-text table. It holds a factory and not an item, because each voice kind is
// written from a new one.
struct Golden {
    const char* name;
    std::function<std::unique_ptr<CVibRule>()> make;
    std::vector<std::string> tunes;  // voice kind 1
    std::vector<std::string> others; // voice kinds 0 and 2
};

// Sets 13, 105 and 106 share a head and end differently for kind 1, while 264, 435 and 449 are
// expected to read the same for all three kinds.
TEST(VibItemText, EveryItemWritesItsSetInFullForEachVoiceKind)
{
    const Golden goldens[] = {
        {"13", [] { return Made<CVibGeneral>(13, "Vib1"); }, Join(kVib1Head, kVib1TailTunes),
         Join(kVib1Head, kVib1TailOther)},
        {"105", [] { return Made<CVibGlisMono>(105, "VibGlisMono"); }, Join(kGlisMonoHead, kGlisMonoTailTunes),
         Join(kGlisMonoHead, kGlisMonoTailOther)},
        {"106", [] { return Made<CVibGlis2Poly>(106, "VibGlis2Poly"); }, Join(kGlis2PolyHead, kGlis2PolyTailTunes),
         Join(kGlis2PolyHead, kGlis2PolyTailOther)},
        {"264", [] { return Made<CVibFb>(264, "VibFb"); }, kFeedBack, kFeedBack},
        {"435", [] { return Made<CVibExec>(435, "VibExec"); }, kExecVibrato, kExecVibrato},
        {"449", [] { return Made<CVibSmfFree>(449, "VibSmfFree"); }, kExecSmfFree, kExecSmfFree},
    };
    for (const Golden& g : goldens) {
        for (int voiceKind : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "set " << g.name << " voice kind " << voiceKind);
            auto item = g.make();
            const Text t = Write(*item, voiceKind);
            EXPECT_EQ(t.result, 0);
            // Two line breaks come before the first statement and one ends the text. This is
            // checked on the raw string, since the comparison of statements covers only the split
            // lines.
            EXPECT_EQ(t.raw.substr(0, 3), "\n\n#");
            EXPECT_EQ(t.raw.back(), '\n');
            ExpectLines(t.lines, voiceKind == 1 ? g.tunes : g.others);
        }
    }
}

// Plain numbers hold the counts apart from the golden lists, where a statement dropped from both
// list and item would go unnoticed. Kind 1 adds 4 statements to set 13 (64 against 60), 16 to set
// 105 and 34 to set 106. Set 450, absent from the golden table, is counted too.
TEST(VibItemText, TheStatementCountsOfEachVoiceKind)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CVibRule>()> make;
        size_t tunes, others;
    };
    const Case cases[] = {
        {"13", [] { return Made<CVibGeneral>(13, "Vib1"); }, 64, 60},
        {"105", [] { return Made<CVibGlisMono>(105, "VibGlisMono"); }, 94, 78},
        {"106", [] { return Made<CVibGlis2Poly>(106, "VibGlis2Poly"); }, 121, 87},
        {"264", [] { return Made<CVibFb>(264, "VibFb"); }, 77, 77},
        {"435", [] { return Made<CVibExec>(435, "VibExec"); }, 49, 49},
        {"450", [] { return Made<CVibConv>(450, "VibConv"); }, 39, 39},
        {"449", [] { return Made<CVibSmfFree>(449, "VibSmfFree"); }, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = c.make();
        EXPECT_EQ(Write(*item, 1).lines.size(), c.tunes);
        EXPECT_EQ(Write(*item, 2).lines.size(), c.others);
    }
}

TEST(VibItemText, TheTwoGeneralItemsDifferOnlyInNumberAndName)
{
    auto first = Made<CVibGeneral>(13, "Vib1");
    auto second = Made<CVibGeneral>(112, "Vib2");
    const Text a = Write(*first, 2);
    const Text b = Write(*second, 2);
    // Stops on unequal counts, since the loop below uses the indices of a on b. That loop starts
    // at 2, past the number and the name.
    ASSERT_EQ(a.lines.size(), b.lines.size());
    EXPECT_EQ(b.lines[0], "#set:112");
    EXPECT_EQ(b.lines[1], "#name:Vib2");
    for (size_t i = 2; i < a.lines.size(); ++i)
        EXPECT_EQ(a.lines[i], b.lines[i]) << i;
}

TEST(VibItemText, MembersAndScalingReachTheirLines)
{
    // change runs on an item fresh from Made, so it departs from factors of 1. expected is the
    // complete statement, padding included, and also tells which line to look for.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CVibRule>()> make;
        std::function<void(CVibRule&)> change;
        const char* expected;
    };
    const auto general = [] { return Made<CVibGeneral>(13, "Vib1"); };
    // A scaled value is own value * current / base: a depth of 100 with the current depth at 50
    // gives 50. A base of 0 gives 0 instead of a division. Figures such as key 200 or switch -1
    // are expected in the text unclamped. The unscaled rows of 435 and 450 set a base to 0 and
    // still expect 15 and 100, so those items write their own values without the factor. Each
    // static_cast relies on make in the same row building that type.
    const Case cases[] = {
        {"a depth base of 0", general, [](CVibRule& r) { r.m_dQedBaseDepth = 0; }, "#val2:    0 / 5"},
        {"a speed base of 0", general, [](CVibRule& r) { r.m_dQedBaseSpeed = 0; }, "#val9:    0"},
        {"a random base of 0", general, [](CVibRule& r) { r.m_dQedBaseRnd = 0; }, "#val3:    0"},
        {"depth halved by the quick edit", general, [](CVibRule& r) { r.m_dQedDepth = 50; }, "#val2:   50 / 5"},
        {"an item below the largest depth keeps its share", general,
         [](CVibRule& r) {
             // 30 * 200 / 120 = 50: the item had a quarter of the base depth and keeps a quarter
             // of the new one.
             r.m_dMl = 30;
             r.m_dQedBaseDepth = 120;
             r.m_dQedDepth = 200;
         },
         "#val2:   50 / 5"},
        {"speed doubled", general, [](CVibRule& r) { r.m_dQedSpeed = 200; }, "#val9:  200"},
        {"randomness tripled", general, [](CVibRule& r) { r.m_dQedRnd = 30; }, "#val3:   30"},
        {"a key above 127", general, [](CVibRule& r) { r.m_byKsc = 200; }, "#val7:200"},
        {"a negative tempo switch", general, [](CVibRule& r) { r.m_cTimeAfct = -1; }, "#val11:-1"},
        {"an empty template", general, [](CVibRule& r) { r.m_strSmf.clear(); }, "#str1:"},
        {"a negative depth", general,
         [](CVibRule& r) {
             // Base and current depth are set equal, so the factor is 1 and only the sign is
             // tested: -40 * 100 / 100 = -40.
             r.m_dMl = -40;
             r.m_dQedBaseDepth = r.m_dQedDepth = 100;
         },
         "#val2:  -40 / 5"},
        {"the slope in four decimals", general, [](CVibRule& r) { r.m_dKsd = 0.01234; }, "#val8: 0.0123"},
        {"a long minimum length", general, [](CVibRule& r) { r.m_dGTime = 123.4; }, "#val1:_val4 * 123.40"},
        {"105 phrase checks", [] { return Made<CVibGlisMono>(105, "VibGlisMono"); },
         [](CVibRule& r) { static_cast<CVibGlisMono&>(r).m_cPhsChk = 1; }, "#val47:1"},
        {"105 depth", [] { return Made<CVibGlisMono>(105, "VibGlisMono"); },
         [](CVibRule& r) { r.m_dQedDepth = 250; }, "#val27:  250 / 5"},
        {"106 glissando length", [] { return Made<CVibGlis2Poly>(106, "VibGlis2Poly"); },
         [](CVibRule& r) { r.m_dEt = 0.75; }, "#val16:_val11 *  0.75"},
        {"264 fade-in", [] { return Made<CVibFb>(264, "VibFb"); },
         [](CVibRule& r) { static_cast<CVibFb&>(r).m_dFadeInTime = 2.5; }, "#val41:_val57 *  2.50"},
        {"264 layer start", [] { return Made<CVibFb>(264, "VibFb"); },
         [](CVibRule& r) { static_cast<CVibFb&>(r).m_dSTime = 0; }, "#val4:_val22 *  0.00"},
        {"435 hand flag on", [] { return Made<CVibExec>(435, "VibExec"); }, [](CVibRule& r) { r.m_iVal = 1; },
         "#val22:1"},
        {"435 another hand value", [] { return Made<CVibExec>(435, "VibExec"); }, [](CVibRule& r) { r.m_iVal = -7; },
         "#val22:-7"},
        {"435 depth unscaled", [] { return Made<CVibExec>(435, "VibExec"); },
         [](CVibRule& r) { r.m_dQedBaseDepth = 0; }, "#val3:   15"},
        {"450 speed unscaled", [] { return Made<CVibConv>(450, "VibConv"); },
         [](CVibRule& r) { r.m_dQedBaseSpeed = 0; }, "#val6:  100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = c.make();
        c.change(*item);
        const Text t = Write(*item, 2);
        const std::string expected = c.expected;
        // The part up to and including the colon finds the line. For the empty template, expected
        // is no more than "#str1:"; a missing line still fails there, because Line then returns an
        // empty string.
        const std::string prefix = expected.substr(0, expected.find(':') + 1);
        EXPECT_EQ(Line(t, prefix), expected);
    }
}

TEST(VibItemText, TheControllerLevelOfTheGlissandoFalls)
{
    // The level is tried at 127 and at 0, and both are expected right-aligned in the same width.
    auto mono = Made<CVibGlisMono>(105, "VibGlisMono");
    mono->m_dExMl = 127;
    EXPECT_EQ(Write(*mono, 2).lines.back(),
              "#exp3:_val14:CQuarnExpFileSmfContCc3( 1{_thisEvnt}, \"GlisDn.mid\", 40, _val48, _val2, 11,   127, "
              "_val51)");
    auto poly = Made<CVibGlis2Poly>(106, "VibGlis2Poly");
    poly->m_dExMl = 0;
    // Set 106 ends with two such statements, one for _evnt2 and one for _evnt1, and the level has
    // to reach both.
    const Text t = Write(*poly, 2);
    EXPECT_EQ(t.lines[t.lines.size() - 2],
              "#exp5:_val38:CQuarnExpFileSmfContCc3( 1{_evnt2}, \"GlisDn.mid\", 40, _val46, _val9, 11,     0, _val36)");
    EXPECT_EQ(t.lines.back(),
              "#exp6:_val41:CQuarnExpFileSmfContCc3( 1{_evnt1}, \"GlisDn.mid\", 40, _val61, _val62, 11,     0, "
              "_val36)");
}

TEST(VibItemText, TheFeedbackSetHoldsOneFadeInLine)
{
    auto fb = Made<CVibFb>(264, "VibFb");
    const Text t = Write(*fb, 2);
    // Line returns the first match and would hide a second #val41, so the matches are counted;
    // each true comparison adds 1.
    int fadeIn = 0;
    for (const std::string& line : t.lines)
        fadeIn += line.rfind("#val41:", 0) == 0;
    EXPECT_EQ(fadeIn, 1);
    EXPECT_EQ(Line(t, "#val41:"), "#val41:_val57 *  4.00");
    EXPECT_EQ(Line(t, "#val40:"), "#val40:_val57 *  8.00");
}

TEST(VibItemText, TheConversionVibratoIsTheHandSetOneWithOneTemplate)
{
    auto conv = Made<CVibConv>(450, "VibConv");
    auto exec = Made<CVibExec>(435, "VibExec");
    // The same values in both, so that only the differences of the texts remain.
    exec->m_dMl = conv->m_dMl;
    exec->m_dTs = conv->m_dTs;
    exec->m_strSmf = conv->m_strSmf;
    // Zeroed to match the conversion text, where #val1, for one, is expected as 0.00. Copying
    // m_dMl and m_dTs after Made leaves the base and current values of exec equal, so its factors
    // are still 1.
    exec->m_dSt = exec->m_dEt = exec->m_dAt = 0;
    const Text c = Write(*conv, 2);
    const Text e = Write(*exec, 2);
    // The total must come to 39: the first 39 of the 49 statements of set 435, less the one at
    // index 12, plus the closing #exp1. Number and name sit ahead of the erased statement, so
    // their places do not shift.
    std::vector<std::string> expected(e.lines.begin(), e.lines.begin() + 39);
    expected[0] = "#set:450";
    expected[1] = "#name:VibConv";
    expected.erase(expected.begin() + 12);  // no second template
    expected.push_back("#exp1:CQuarnExpFileSmfContPbEg2( 1{_thisEvnt}, _str1, 22, _val15, _val31, _val3, _val16, "
                       "_val17, _val21, 0, 10)");
    EXPECT_EQ(c.lines, expected);
    // The comparison above would also pass if both items wrote the same wrong value, so some of
    // the conversion item's defaults are pinned here.
    EXPECT_EQ(Line(c, "#val1:"), "#val1:_val25 *  0.00");
    EXPECT_EQ(Line(c, "#val3:"), "#val3:  100");
    EXPECT_EQ(Line(c, "#str1:"), "#str1:vibfree.mid");
    EXPECT_EQ(Line(c, "#val22:"), "#val22:0");
}

TEST(VibItemText, ThePhraseFileSetIgnoresTheItemsMembers)
{
    auto free = Made<CVibSmfFree>(449, "VibSmfFree");
    const Text before = Write(*free, 2);
    free->m_strSmf = "other.mid";
    free->m_iVal = 1;
    free->m_bSmf = 0;
    free->m_dMl = 99;
    // Written with another voice kind as well as other members, so equal lines show that neither
    // has a bearing on this text.
    const Text after = Write(*free, 1);
    EXPECT_EQ(after.lines, before.lines);
    // The template name is fixed text in this set: it is still free.mid after m_strSmf became
    // other.mid.
    EXPECT_EQ(Line(after, "#str1:"), "#str1:free.mid");
}

TEST(VibItemText, WritingChangesNoMember)
{
    auto item = Made<CVibGlis2Poly>(106, "VibGlis2Poly");
    Archive before;
    // The archive gives a byte image of what Serialize stores, so one comparison covers those
    // members together; a member that Serialize leaves out is not covered.
    item->Serialize(before);
    // Both kinds are written because set 106 has a different tail for each. Write itself leaves
    // m_iMode at 2, so equal bytes also mean that this assignment does not show in the archive.
    Write(*item, 1);
    Write(*item, 2);
    Archive after;
    item->Serialize(after);
    EXPECT_EQ(after.bytes(), before.bytes());
}

} // namespace
