// The text the Hammering items write: their headers, the parameter values
// in their lines, the form each set takes for a voice kind, and that every
// form loads into the engine with no set left out.

#include "HammeringFixture.h"

#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <limits>
#include <set>

using namespace hammering_test;
using analysis_test::AnalysisEngine;

namespace {

// Checks the rule text of the five sets that write one, first as lines and then by loading it into
// the engine. Generate returns the result code, the name and the text of a set; Count looks for
// exact lines, Form tells which way of sounding a hammer-on the text uses, and Repeated finds
// labels defined twice. GroupText joins the five sets with the subroutines they call, so that the
// engine can load them as one rule. The chosen form depends on the voice kind and, for one kind,
// on its layer table, which must be set before the text is generated.
const int kSets[] = {12, 17, 33, 53, 442};

int Count(const std::vector<std::string>& lines, const std::string& line)
{
    // The whole line has to match, spaces included, so the padding of numbers is checked as well.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(RuleSmithDataHammeringText, EachSetStartsWithItsHeaderAndReportsTheItemName)
{
    struct Case {
        int setNo;
        const char* reported;
        const char* textName;
        int dir;
    };
    // The reported name and the name in the text are separate: set 17 reports HamOnTril but writes
    // hamTril. A change to one must not be assumed to reach the other.
    const Case cases[] = {{12, "HamGeneral", "HamGeneral", 1},
                          {17, "HamOnTril", "hamTril", 1},
                          {33, "HamCroma", "HamCroma", 1},
                          {53, "doubleHam", "doubleHam", 1},
                          {442, "ExecHam", "ExecHam", 0}};
    CRuleSmithParamSet set;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        const Written w = Generate(set.Hammering(), c.setNo);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, c.setNo);
        EXPECT_EQ(w.name, c.reported);
        // The two leading line breaks keep a set apart from the text before it when several are
        // joined.
        const std::string head = "\n\n#set:" + std::to_string(c.setNo) + "\n";
        EXPECT_EQ(w.text.substr(0, head.size()), head);
        ASSERT_GE(w.lines.size(), 3u);
        EXPECT_EQ(w.lines[1], std::string("#name:") + c.textName);
        EXPECT_EQ(w.lines[2], "#dir:" + std::to_string(c.dir));
        EXPECT_EQ(w.text.back(), '\n');
    }
}

TEST(RuleSmithDataHammeringText, ParametersAreWrittenAsTheyStand)
{
    struct Case {
        const char* name;
        int setNo;
        std::function<void(CRuleSmithParamSet&)> prepare;
        std::vector<std::string> lines;
    };
    const auto general = [](CRuleSmithParamSet& s) -> CHamGeneral& { return General(s.Hammering()); };
    const Case cases[] = {
        {"defaults of set 12", 12, nullptr, {"#val1:100", "#val9:_evnt1.Key + 4", "#val11:_evnt1.Key - 4", "#val37:0"}},
        {"probability cut toward zero", 12, [&](CRuleSmithParamSet& s) { general(s).m_dPro = 99.9; }, {"#val1:99"}},
        {"a probability out of range", 12,
         [&](CRuleSmithParamSet& s) {
             // Nothing is clamped to a range. -250.7 is cut toward zero to -250, and the negative
             // key is written with its own sign, which gives "+ -2" and "- -2".
             general(s).m_dPro = -250.7;
             general(s).m_sKey = -2;
             general(s).m_bProhibitOnBeat = 1;
         },
         {"#val1:-250", "#val9:_evnt1.Key + -2", "#val11:_evnt1.Key - -2", "#val37:1"}},
        {"set 442 silent", 442, nullptr, {"#val100:0", "#prob:exv7,exv23:_val100"}},
        {"set 442 executed", 442, [](CRuleSmithParamSet& s) { ExecHam(s.Hammering()).SetExec(1); }, {"#val100:1"}},
        {"defaults of set 17", 17, nullptr,
         {"#val48: 480 *  2.00 * (_val47 / 120)", "#val2:_val12 *  2.00", "#val22:_val12 *  0.51",
          "#val8:_evnt1.Key+4"}},
        {"set 17 with other values", 17,
         [](CRuleSmithParamSet& s) {
             // Ratios are written with two decimals, padded to a width of five: 12.345 becomes
             // "12.35" and 0.3 becomes " 0.30".
             s.Common().m_dCommonMulIntvl = 12.345;
             OnTril(s.Hammering()).m_dDiv = 0.3;
             OnTril(s.Hammering()).m_sKey = 3;
         },
         {"#val48: 480 * 12.35 * (_val47 / 120)", "#val2:_val12 * 12.35", "#val22:_val12 *  0.30",
          "#val8:_evnt1.Key+3"}},
        {"defaults of set 33", 33, nullptr,
         {"#val40:_val8 *  0.51", "#val29: 480 *  2.00 * (_val28 / 120)", "#val2:_val8 *  2.00", "#val37:0"}},
        {"set 33 keeps its fixed steps", 33,
         [](CRuleSmithParamSet& s) {
             // The key of 9 has no effect on this line, where the step limit is a fixed 3. The
             // beat switch does reach the text.
             Croma(s.Hammering()).m_sKey = 9;
             Croma(s.Hammering()).m_bProhibitOnBeat = 1;
         },
         {"#func42:CQuarnSrchValLess( _val34, 3, &_val36)", "#val37:1"}},
        {"defaults of set 53", 53, nullptr,
         {"#val38:_val4 + 3", "#val40:_val4 - 3", "#val43:_val5 + 3", "#val42:_val5 - 3"}},
        {"set 53 with key 5", 53, [](CRuleSmithParamSet& s) { DoubleHam(s.Hammering()).m_sKey = 5; },
         {"#val38:_val4 + 5", "#val42:_val5 - 5"}},
        {"a ratio that is no number", 17,
         [](CRuleSmithParamSet& s) { OnTril(s.Hammering()).m_dDiv = std::numeric_limits<double>::quiet_NaN(); },
         {"#val22:_val12 *  0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        // A case without a prepare function checks the defaults, and calling an empty
        // std::function would throw.
        if (c.prepare)
            c.prepare(set);
        const Written w = Generate(set.Hammering(), c.setNo);
        ASSERT_EQ(w.result, 0);
        // Each line must occur exactly once; a second copy would define its register again.
        for (const std::string& line : c.lines)
            EXPECT_EQ(Count(w.lines, line), 1) << line;
    }
}

TEST(RuleSmithDataHammeringText, WithoutACommonGroupTheTrillAndTheRunWriteNothing)
{
    // This group stands alone, outside a parameter set, so it has no common values. Sets 17 and 33
    // write the common interval factor into their lines and give up with result 1, while the other
    // three do not need it.
    CRuleSmithDataHammering g;
    for (int setNo : {17, 33}) {
        SCOPED_TRACE(setNo);
        const Written w = Generate(g, setNo);
        EXPECT_EQ(w.result, 1);
        EXPECT_TRUE(w.text.empty());
    }
    for (int setNo : {12, 53, 442})
        EXPECT_EQ(Generate(g, setNo).result, 0) << setNo;
}

// Which form a text takes: the slur expression, the tune's channels, or
// the voice's hammer layer.
std::string Form(const std::vector<std::string>& lines)
{
    int slur = 0, tune = 0, layer = 0;
    for (const std::string& l : lines) {
        slur += l.rfind("#exp1:CQuarnExpArraySlurPb(", 0) == 0 ? 1 : 0;
        tune += l.find("CQuarnSrchPutGenType(") != std::string::npos ? 1 : 0;
        // The layer form is known by a call that ends in "6, 3)", which puts code 3 into register
        // 6. The optional Type in the pattern covers both variants of the call.
        layer += std::regex_search(l, std::regex(R"(CQuarnSrchPutNoteInfo(Type)?\(.*, 6, 3\)$)")) ? 1 : 0;
    }
    // Each form found adds its word, so a text that mixes two gives "slur layer" and fails against
    // a single name. The last space is cut off at the end.
    std::string form;
    if (slur)
        form += "slur ";
    if (tune)
        form += "tune ";
    if (layer)
        form += "layer ";
    return form.empty() ? "none" : form.substr(0, form.size() - 1);
}

// The labels a text defines more than once: statement numbers of "#func"
// and "#exp", and registers defined by a header or as an output.
std::set<std::string> Repeated(const std::vector<std::string>& lines)
{
    std::map<std::string, int> seen;
    const std::regex head(R"(^#(func|exp|val|evnt)(\d+):)");
    const std::regex output(R"(&_(val|evnt)(\d+))");
    for (const std::string& l : lines) {
        std::smatch m;
        if (std::regex_search(l, m, head))
            ++seen[m[1].str() + m[2].str()];
        // One line can hold several outputs, so the search walks through all matches and not just
        // the first.
        for (auto it = std::sregex_iterator(l.begin(), l.end(), output); it != std::sregex_iterator(); ++it)
            ++seen[(*it)[1].str() + (*it)[2].str()];
    }
    std::set<std::string> repeated;
    for (const auto& [label, n] : seen)
        if (n > 1)
            repeated.insert(label);
    return repeated;
}

// The sets of the group with the subroutines they call, as one rule text.
std::string GroupText(CRuleSmithParamSet& set)
{
    // The subroutines stand ahead of the sets that call them. A set that starts to call another
    // one needs it added here, or the load check may fail.
    std::string text = analysis_test::ChordSizeSub(set);
    for (int sub : {10, 11})
        text += analysis_test::Generate(set, sub, true).text;
    for (int setNo : kSets)
        text += Generate(set.Hammering(), setNo).text;
    return text;
}

TEST(RuleSmithDataHammeringText, EachVoiceKindGetsItsFormWithUniqueLabelsAndEveryFormLoads)
{
    struct Case {
        const char* name;
        int voiceKind;
        int hammerSlot;  // -1: the fresh set's layer table
        const char* form;
    };
    const Case cases[] = {
        {"kind 0", 0, -1, "slur"},
        {"negative kind", -1, -1, "slur"},
        {"tunes", 1, -1, "tune"},
        {"Lumo with a hammer slot", 2, 1, "layer"},
        {"Lumo without a hammer slot", 2, 0, "slur"},
        {"unknown kind", 3, 1, "slur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        if (c.hammerSlot >= 0)
            LumoVoice(set, c.hammerSlot == 1);
        // The kind is set after LumoVoice so that the case has the last word. Kind 3 thus keeps a
        // filled layer table and still has to fall back to the slur.
        set.m_iVoiceKind = c.voiceKind;
        for (int setNo : kSets) {
            SCOPED_TRACE(setNo);
            const Written w = Generate(set.Hammering(), setNo);
            ASSERT_EQ(w.result, 0);
            // Set 442 keeps the slur for every voice kind, even where the other four change their
            // form.
            EXPECT_EQ(Form(w.lines), setNo == 442 ? "slur" : c.form);
            EXPECT_EQ(Repeated(w.lines), std::set<std::string>{});
            // The closing record is there in every form.
            EXPECT_NE(w.text.find("CQuarnExpDebug_i2( 1{_thisEvnt}, \""), std::string::npos);
        }
        AnalysisEngine eng;
        ASSERT_EQ(eng.Load(analysis_test::Work("w1:1/1/0, Note, 60, 240\n"), GroupText(set)), 0);
        // The count equals the five sets, so the subroutines do not add to it and no set was
        // dropped. The loop below then finds each by its number.
        EXPECT_EQ(eng.rul.GetCount(), std::size(kSets));
        for (int setNo : kSets)
            EXPECT_NE(eng.rul.GetBySetNo(setNo), nullptr) << setNo;
    }
}

TEST(RuleSmithDataHammeringText, TheDoubleHammerOnJoinsEachVoiceApart)
{
    CRuleSmithParamSet set;
    const Written plain = Generate(set.Hammering(), 53);
    // The events run backward from the one that fires. In a work with chords w1, w2 and w3, w4,
    // events 4 and 2 are w2 and w4, the upper voice, and events 3 and 1 are w1 and w3.
    EXPECT_EQ(Count(plain.lines, "#exp1:CQuarnExpArraySlurPb( 2{_evnt4, _evnt2}, 3)"), 1);
    EXPECT_EQ(Count(plain.lines, "#exp2:CQuarnExpArraySlurPb( 2{_evnt3, _evnt1}, 3)"), 1);
    LumoVoice(set, true);
    const Written layer = Generate(set.Hammering(), 53);
    // In the layer form the code goes to events 2 and 1, the two notes of the second chord,
    // because those are the ones hammered on to. The notes of the first chord are plucked and get
    // none.
    EXPECT_EQ(Count(layer.lines, "#func59:CQuarnSrchPutNoteInfo( _evnt2, 6, 3)"), 1);
    EXPECT_EQ(Count(layer.lines, "#func60:CQuarnSrchPutNoteInfo( _evnt1, 6, 3)"), 1);
    EXPECT_EQ(Count(layer.lines, "#exp2:CQuarnExpArraySlurPb( 2{_evnt3, _evnt1}, 3)"), 0);
}

} // namespace
