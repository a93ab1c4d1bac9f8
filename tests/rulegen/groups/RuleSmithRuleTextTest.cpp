/*
 * Checks the text that CRuleSmithParamSet::BuildRuleText assembles: an index header of ";" lines,
 * then a body that starts at "#init:". Recording items replace those of a group, so a test decides
 * which sets write, write nothing or refuse, and can see which were asked. Switches, items and
 * free texts have to be in place before the build, since the text is made from them in that one
 * call. Most checks then split the text at "#init:" and compare index lines with set texts. The
 * closing test feeds whole presets to the rule loader instead.
 */
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include "RuleTextChecks.h"
#include "SetMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A rule item that writes "#set:N" with its name, or refuses, and notes
// every time it is asked.
class RecordingItem : public CRuleSmithSetGen {
public:
    // kWritesNothing and kRefuses both leave the text alone; they differ in the return value, 0
    // against 1, and that value decides whether the set gets an index line.
    enum Answer { kWrites, kWritesNothing, kRefuses };
    RecordingItem(int setNo, const char* name, Answer answer, std::vector<int>* calls)
        : m_answer(answer), m_calls(calls)
    {
        m_iSetNo = setNo;
        SetName(name);
    }
    int Generate(std::string* text) override
    {
        // Noted before the answer is looked at, so a refusing item still shows up as asked.
        m_calls->push_back(m_iSetNo);
        if (m_answer == kRefuses)
            return 1;
        // Appends, because the string may already hold the texts of earlier sets. The free text
        // test spells out this exact layout, so the two must change together.
        if (m_answer == kWrites)
            *text += "\n\n#set:" + std::to_string(m_iSetNo) + "\n#name:" + m_strName + "\n#prob:1\n";
        return 0;
    }

private:
    Answer m_answer;
    // Borrowed, not owned: the vector has to be alive whenever Generate runs.
    std::vector<int>* m_calls;
};

struct Item {
    int setNo;
    const char* name;
    RecordingItem::Answer answer;
};

// Replaces the items of an item-based group with recording ones, switched on.
void UseItems(CRuleSmithParamSet& set, CRuleSmithData& group, std::initializer_list<Item> items,
              std::vector<int>* calls)
{
    // The group's own items go first, otherwise they would answer next to the recording ones.
    group.DeleteItems();
    for (const Item& i : items) {
        group.AddItem(std::make_unique<RecordingItem>(i.setNo, i.name, i.answer, calls));
        // QuietGroups has turned the switches off, so each new item needs its own turned on again.
        set.SetSetOn(i.setNo, 1);
    }
}

std::vector<std::string> Lines(const std::string& text) { return SplitRuleTextLines(text); }

// The header is every line up to the second closing ";" after the opening
// block; the body starts with the "#init:" section.
struct RuleText {
    std::string header;
    std::string body;
};

RuleText SplitRuleText(const std::string& text)
{
    const size_t init = text.find("#init:");
    // Without "#init:" the whole text counts as header and the body is empty; the test for npos is
    // needed because substr(npos) would throw.
    return {text.substr(0, init), init == std::string::npos ? std::string() : text.substr(init)};
}

// Index and "#set:" lines of the sets the recording groups own; the lines of
// the other groups depend on how far those groups are built.
std::vector<std::string> OwnLines(CRuleSmithParamSet& set, const std::string& text, const char* prefix)
{
    std::vector<std::string> own;
    const size_t length = std::char_traits<char>::length(prefix);
    for (const std::string& line : Lines(text)) {
        // Free text markers carry no set number and are kept as they are. The header form has one
        // blank after ";", the body form three; "FreeSet 2" matches as well.
        if (line.rfind("; *** FreeSet", 0) == 0 || line.rfind(";   *** FreeSet", 0) == 0) {
            own.push_back(line);
            continue;
        }
        if (line.compare(0, length, prefix) != 0)
            continue;
        // atoi stops at the first character that is no digit, so "; set:160(InitTempo)" gives 160.
        // The owner is then recognised by address.
        CRuleSmithData* group = set.SetGroup(std::atoi(line.c_str() + length));
        // Hammering never gets recording items here, so a line from it would turn up as an extra
        // one and fail the comparison.
        if (group == &set.Tempo() || group == &set.Vibrato() || group == &set.Hammering())
            own.push_back(line);
    }
    return own;
}

// Compared character by character with the start of the body, so blanks and line ends count too.
const std::string kInit = "#init:\n;\n; Initial settings\n;\n#procNest:1  ; every rule set scans all notes\n;\n"
                          "#trk1:\n#blk0:\n";

// A pedal preset with every switch off: nothing but the always-needed sets,
// 121, and what the recording groups bring.
struct QuietGroups {
    CRuleSmithParamSet set;
    std::vector<int> calls;
    QuietGroups(int category = 1)
    {
        set.m_iCategory = category;
        set.m_iVoiceKind = 0;
        SetMarks::SwitchAllOff(set);
    }
};

TEST(RuleSmithRuleText, HeaderListsWhatWasWrittenInOutputOrder)
{
    QuietGroups q;
    UseItems(q.set, q.set.Tempo(), {{160, "InitTempo", RecordingItem::kWrites}, {161, "Rit1", RecordingItem::kRefuses}},
             &q.calls);
    UseItems(q.set, q.set.Vibrato(),
             {{13, "Vib1", RecordingItem::kWrites}, {112, "Vib2", RecordingItem::kWritesNothing}}, &q.calls);
    // Text from before must not survive: the check of the first five header lines fails if the
    // build appends.
    std::string text = "left over";
    q.set.BuildRuleText(text);

    const RuleText r = SplitRuleText(text);
    const std::vector<std::string> header = Lines(r.header);
    // Guards the begin() + 5 below, which would run past the end of a shorter header.
    ASSERT_GE(header.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 5),
              (std::vector<std::string>{"; This file is made by RuleSmith.exe ver.3.073.", ";",
                                        "; This file contains following rule sets.", ";", ";"}));
    EXPECT_EQ(header.back(), ";");
    EXPECT_EQ(r.body.substr(0, kInit.size()), kInit);
    EXPECT_EQ(text.back(), '\n');

    // 161 refused: no line. 112 wrote an empty text: its line all the same.
    EXPECT_EQ(OwnLines(q.set, r.header, "; set:"),
              (std::vector<std::string>{"; set:160(InitTempo)", "; set:13(Vib1)", "; set:112(Vib2)"}));
    // 112 is missing here though the header lists it, because it returned 0 without adding text.
    EXPECT_EQ(OwnLines(q.set, r.body, "#set:"), (std::vector<std::string>{"#set:160", "#set:13"}));
    // Sorted, so only who was asked is checked, not in which order. A set asked twice would still
    // show as a duplicate.
    std::sort(q.calls.begin(), q.calls.end());
    EXPECT_EQ(q.calls, (std::vector<int>{13, 112, 160, 161}));

    // Header lines and set texts stand in the same order.
    std::vector<std::string> listed, written;
    // "; set:" is six characters long: in "; set:160(InitTempo)" the bracket is at 9, so substr(6,
    // 3) gives "160". 112 is left out since no "#set:" line matches it.
    for (const std::string& line : header)
        if (line.rfind("; set:", 0) == 0 && line != "; set:112(Vib2)")
            listed.push_back(line.substr(6, line.find('(') - 6));
    for (const std::string& line : Lines(r.body))
        if (line.rfind("#set:", 0) == 0)
            written.push_back(line.substr(5));
    // Covers the sets of all groups, not just the recording ones.
    EXPECT_EQ(listed, written);
}

TEST(RuleSmithRuleText, SubroutinesComeFirstAndAlwaysGiveTheirLine)
{
    QuietGroups q(0);
    q.set.SetSetOn(402, 1);  // subroutines 7 and 8
    q.set.SetSetOn(45, 1);   // subroutine 19
    UseItems(q.set, q.set.Tempo(), {{160, "InitTempo", RecordingItem::kWrites}}, &q.calls);
    std::string text;
    q.set.BuildRuleText(text);

    std::vector<std::string> subs;
    // 0 means none found yet, which works because the first header line is the "made by" line and
    // never a set.
    size_t firstSet = 0;
    size_t lastSub = 0;
    const std::vector<std::string> header = Lines(SplitRuleText(text).header);
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i].rfind("; sub:", 0) == 0) {
            subs.push_back(header[i]);
            lastSub = i;
        } else if (header[i].rfind("; set:", 0) == 0 && firstSet == 0) {
            firstSet = i;
        }
    }
    // Each subroutine is listed whatever its generator wrote.
    EXPECT_EQ(subs, (std::vector<std::string>{"; sub:8(SetOpenGen)", "; sub:7(whichPos2)", "; sub:19(GetChordNum)"}));
    EXPECT_EQ(lastSub, 7u);
    // Also fails when no set line was found, as firstSet is then still 0.
    EXPECT_GT(firstSet, lastSub);
}

TEST(RuleSmithRuleText, FreeTextsStandAfterTheSetAtTheirPosition)
{
    const std::string block = "\n\n;\n;   *** FreeSet Start ***\n;\n\nX\n;\n;   *** FreeSet End ***\n;\n";
    const std::string block2 = "\n\n;\n;   *** FreeSet 2 Start ***\n;\n\nY\n;\n;   *** FreeSet 2 End ***\n;\n";
    const std::string text160 = "\n\n#set:160\n#name:InitTempo\n#prob:1\n";
    const std::string text161 = "\n\n#set:161\n#name:Rit1\n#prob:1\n";
    struct Case {
        const char* name;
        BOOL on;
        // Zero-based index of the entry in the set order that the free text follows. The cases
        // take 376 as the last one; at -1 or 377 a text gets no index line even when switched on.
        int position;
        BOOL on2;
        int position2;
        // Searched as one unbroken stretch, so text160 + text161 also proves that no block stands
        // between the two.
        std::string body;  // expected stretch of the body
        std::vector<std::string> header;
    };
    // 160 and 161 stand at 53 and 54 of the set order.
    const Case cases[] = {
        {"after 160", 1, 53, 0, 53, text160 + block + text161,
         {"; set:160(InitTempo)", "; *** FreeSet ***", "; set:161(Rit1)"}},
        {"both after 161, first before second", 1, 54, 1, 54, text161 + block + block2,
         {"; set:160(InitTempo)", "; set:161(Rit1)", "; *** FreeSet ***", "; *** FreeSet 2 ***"}},
        {"second alone", 0, 54, 1, 53, text160 + block2 + text161,
         {"; set:160(InitTempo)", "; *** FreeSet 2 ***", "; set:161(Rit1)"}},
        {"switched off", 0, 53, 0, 54, text160 + text161, {"; set:160(InitTempo)", "; set:161(Rit1)"}},
        {"past the last entry", 1, 377, 1, 600, text160 + text161, {"; set:160(InitTempo)", "; set:161(Rit1)"}},
        {"the last entry", 1, 376, 0, 0, text160 + text161,
         {"; set:160(InitTempo)", "; set:161(Rit1)", "; *** FreeSet ***"}},
        {"below the first entry", 1, -1, 1, -2147483647 - 1, text160 + text161,
         {"; set:160(InitTempo)", "; set:161(Rit1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietGroups q;
        UseItems(q.set, q.set.Tempo(),
                 {{160, "InitTempo", RecordingItem::kWrites}, {161, "Rit1", RecordingItem::kWrites}}, &q.calls);
        q.set.FreeSet().SetOn(c.on);
        q.set.FreeSet().SetPosition(c.position);
        q.set.FreeSet().SetText("X");
        q.set.FreeSet2().SetOn(c.on2);
        q.set.FreeSet2().SetPosition(c.position2);
        q.set.FreeSet2().SetText("Y");
        std::string text;
        q.set.BuildRuleText(text);
        const RuleText r = SplitRuleText(text);
        EXPECT_NE(r.body.find(c.body), std::string::npos);
        EXPECT_EQ(OwnLines(q.set, r.header, "; set:"), c.header);
        // Compared as std::string, since == on two const char* would compare addresses.
        if (c.name == std::string("the last entry")) {
            // After the last set of the order: the end of the text.
            EXPECT_EQ(text.substr(text.size() - block.size()), block);
            // The header closes with a lone ";", so its last index line is the one before that.
            EXPECT_EQ(Lines(r.header).rbegin()[1], "; *** FreeSet ***");
        }
    }
}

TEST(RuleSmithRuleText, AFreeTextAtPositionZeroFollowsTheFirstOrderEntry)
{
    QuietGroups q;
    UseItems(q.set, q.set.Tempo(), {{160, "InitTempo", RecordingItem::kWrites}}, &q.calls);
    q.set.FreeSet().SetOn(1);
    q.set.FreeSet().SetPosition(0);
    q.set.FreeSet().SetText("X");
    std::string text;
    q.set.BuildRuleText(text);

    // Set 114 stands first; whether its group writes it or not, the block
    // comes right after its text and its index line.
    std::string text114;
    // 0 means written, as with Generate. If the set adds nothing, text114 is empty and the search
    // below looks for the block alone.
    const bool written = q.set.GetSetText(114, text114) == 0;
    const std::string block = "\n\n;\n;   *** FreeSet Start ***\n;\n\nX\n;\n;   *** FreeSet End ***\n;\n";
    const RuleText r = SplitRuleText(text);
    const size_t at = r.body.find(text114 + block);
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(at, r.body.find("#set:160"));
    const std::vector<std::string> header = Lines(r.header);
    const auto line = std::find(header.begin(), header.end(), "; *** FreeSet ***");
    // Must hold before line[-1] and line[1] are read.
    ASSERT_NE(line, header.end());
    // 114 is first in the order, so if it was not written, no set line can stand before the free
    // text.
    if (written)
        EXPECT_EQ(line[-1].rfind("; set:114(", 0), 0u);
    else
        EXPECT_EQ(line[-1].rfind("; set:", 0), std::string::npos);
    // The next written entry's index line follows.
    EXPECT_EQ(line[1].rfind("; set:", 0), 0u);
}

TEST(RuleSmithRuleText, AFreeTextIsInsertedAsWrittenAndLosesOnlyItsCarriageReturns)
{
    QuietGroups q;
    UseItems(q.set, q.set.Tempo(), {{160, "InitTempo", RecordingItem::kWrites}}, &q.calls);
    // Mixes CRLF line ends, a blank line, UTF-8 bytes and control characters, and has no line end
    // of its own.
    const std::string free = "#set:47\r\n#name:mine\r\n#prob:1\r\n\r\n;\xe6\x97\xa5 \x01\x7f";
    q.set.FreeSet().SetOn(1);
    q.set.FreeSet().SetPosition(53);
    q.set.FreeSet().SetText(free);
    std::string text;
    q.set.BuildRuleText(text);
    // The built text still holds the carriage returns; it is SplitRuleTextLines that drops them.
    EXPECT_NE(text.find(free), std::string::npos);

    const std::vector<std::string> lines = SplitRuleTextLines(text);
    // Equal counts mean that every line, the last included, ends in a newline.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), lines.size());
    const auto at = std::find(lines.begin(), lines.end(), "#set:47");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at[1], "#name:mine");
    // at[2] is "#prob:1", so at[3] is the blank line of the free text, which has to survive the
    // split.
    EXPECT_EQ(at[3], "");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("\r"), std::string::npos) << line;
}

TEST(RuleSmithRuleText, FingeringDecidesHowStrokeSetsOrderChordNotes)
{
    struct Case {
        const char* name;
        int category;
        BOOL mono;
        BOOL chord;
        BYTE fingering;
    };
    const Case cases[] = {
        {"guitar, chord fingering", 0, 0, 1, 1},  {"guitar, single-note fingering", 0, 1, 0, 1},
        {"guitar, no fingering", 0, 0, 0, 0},     {"strings with the guitar switches", 2, 0, 1, 0},
        {"pedal with both switches", 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.m_iCategory = c.category;
        set.SetSetOn(402, c.mono);
        set.SetSetOn(405, c.chord);
        // Starts at the opposite of the expected value, so a build that leaves the field alone
        // fails in each case.
        set.Common().m_bCommonFngr = 1 - c.fingering;
        std::string text;
        set.BuildRuleText(text);
        // The build itself sets this field; the text is not looked at. Expected is 1 only for
        // category 0 with 402 or 405 on.
        EXPECT_EQ(set.Common().m_bCommonFngr, c.fingering);
    }
}

TEST(RuleSmithRuleText, EveryPresetGivesTextTheRuleLoaderTakes)
{
    // Every category and voice kind, with the groups' own switches and with
    // every switch of every group on, and a free text among the sets.
    for (int category = 0; category <= 5; ++category) {
        for (int voiceKind = 0; voiceKind <= 2; ++voiceKind) {
            // Six categories, three voice kinds and two switch states make 36 presets.
            for (BOOL allOn : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "category " << category << " voice kind " << voiceKind
                                                << (allOn ? ", every switch on" : ""));
                CRuleSmithParamSet set;
                set.m_iCategory = category;
                set.m_iVoiceKind = voiceKind;
                if (allOn)
                    set.SetAllSetOn(1);
                set.SetSetOn(445, 1);
                set.SetSetOn(451, 1);
                set.FreeSet().SetOn(1);
                set.FreeSet().SetPosition(10);
                // The loader counts this "#set:47" like a generated set, so it has to compile too.
                set.FreeSet().SetText("#set:47\r\n#prob:1\r\n");
                set.SetPbFlags(1);
                std::string text;
                set.BuildRuleText(text);

                const std::vector<std::string> lines = SplitRuleTextLines(text);
                EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), lines.size());
                ruletext_test::ExpectLoadsWhole(text);
                EXPECT_NE(std::find(lines.begin(), lines.end(), "#set:47"), lines.end());

                // Written in two parts into strings that held text before,
                // the header closes its own last line and the two are the text.
                std::string header = "; an older header\n", body = "#set:1\n#prob:1";
                // Both strings must be replaced, not extended, or the joined text would differ
                // from the one above.
                set.BuildRuleText(header, body);
                ASSERT_FALSE(header.empty());
                EXPECT_EQ(header.back(), '\n');
                EXPECT_EQ(header + body, text);
            }
        }
    }
}

} // namespace
