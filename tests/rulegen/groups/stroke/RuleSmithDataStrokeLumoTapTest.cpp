// The body-tap sets 255 and 239: the lines their values reach, and the taps
// they place on small parts: the key cycle, 4/4 only, the exclusion span,
// the expression switch, and no tap where the range set 299 left nothing.

#include "rulegen/groups/stroke/LumoFixture.h"

#include <gtest/gtest.h>

using namespace stroke_test;

namespace {

TEST(RuleSmithDataStrokeLumoTap, HeadsAndValueLines)
{
    Linked l;
    struct Case {
        const char* name;
        std::function<void(CRuleSmithDataStroke&)> change;
        std::vector<std::string> tap255;
        std::vector<std::string> tap239;
    };
    const Case cases[] = {
        {"defaults",
         [](CRuleSmithDataStroke&) {},
         {"#set:255", "#name:evaLumoTap2_4", "#dir:0", "#val34:_val28 *   0.80",
          "#func29:CQuarnSrchSelSw( _val29, 111, _val30, &_val31)", "#func30:CQuarnSrchValCmp( _val32, 115, 0, &_val33)",
          "#func31:CQuarnSrchSelSw( _val33, _val32, 111, &_val38)", "#prob:_val38 ; BodyTappingKey",
          "#val42:_thisEvnt.Time + (480 * 32)",
          "#exp1:_val26:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでevaLumoTap2_4_***\", 255)"},
         {"#set:239", "#name:LumoTap2_4", "#dir:0", "#val31:1", "#val19:40", "#val11: 1.00", "#prob:1",
          "#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val10, _val19, _val18, _val9)",
          "#exp2:_val21:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoTap2_4_***\", 239)"}},
        {"changed",
         [](CRuleSmithDataStroke& g) {
             g.m_cLumoTap24Key = -100;
             g.m_dLumoTap24VeloMin = 12.5;
             g.m_ulLumoTap24ExcArea = 7;
             g.m_bLumoTap24ExvCc = 0;
             g.m_ulLumoTap24Dur = 55;
             g.m_dLumoTap24VeloMul = 1.25;
         },
         {"#val34:_val28 *  12.50", "#func29:CQuarnSrchSelSw( _val29, -101, _val30, &_val31)",
          "#func30:CQuarnSrchValCmp( _val32, -97, 0, &_val33)", "#func31:CQuarnSrchSelSw( _val33, _val32, -101, &_val38)",
          "#val42:_thisEvnt.Time + (480 * 7)"},
         {"#val31:0", "#val19:55", "#val11: 1.25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(l.group);
        const Written w255 = Generate(l.group, 255);
        EXPECT_EQ(w255.result, 0);
        EXPECT_TRUE(HoldsInOrder(w255.lines, c.tap255));
        const Written w239 = Generate(l.group, 239);
        EXPECT_EQ(w239.result, 0);
        EXPECT_TRUE(HoldsInOrder(w239.lines, c.tap239));
    }
}

// The range set of the strings group as a guitar part would need it: every
// note in range.
const std::string kInRange = "\n\n#set:299\n#name:CheckRangeUpperKeyC6\n#dir:0\n#prob:1\n";

// Runs 108, the range set (when given) and the tap sets over the work.
struct TapRun : LumoRun {
    int Go(const std::string& work, bool inRange = true)
    {
        return Run(work, Rule({108, 0, 255, 239}, inRange ? kInRange : std::string()));
    }
    // The created tap notes.
    std::vector<std::string> Taps() const
    {
        std::vector<std::string> out;
        for (const std::string& e : run.eng.Expressions())
            if (e.find("CreNote") != std::string::npos)
                out.push_back(e);
        return out;
    }
};

// Per bar: chord heads on beat 1 and 3 (taps after them), each followed by
// a chord in the second half of the next beat.
std::string TapBars(int bars)
{
    std::string notes;
    int no = 1;
    for (int bar = 1; bar <= bars; ++bar)
        for (const char* at : {"/1/0", "/2/240", "/3/0", "/4/240"})
            notes += "w" + std::to_string(no++) + ":" + std::to_string(bar) + at + ", Note, 60, 200, 64\n";
    return notes;
}

TEST(RuleSmithDataStrokeLumoTap, TapsCycleThroughTheirKeysOnBeatsTwoAndFour)
{
    TapRun r;
    r.set.Stroke().m_ulLumoTap24ExcArea = 1;
    ASSERT_EQ(r.Go(analysis_test::Work(TapBars(3))), 0);
    const int keys[] = {112, 0, 113, 0, 114, 0, 111, 0, 112, 0, 113, 0};
    for (DWORD no = 1; no <= 12; ++no)
        EXPECT_EQ(r.Prob(no, 255), keys[no - 1]) << "w" << no;
    // Each on the head of the next beat, 40 ticks long, at the chords' mean
    // velocity.
    const std::vector<std::string> taps = r.Taps();
    ASSERT_EQ(taps.size(), 6u);
    EXPECT_EQ(taps[0], "CQuarnExpCreNote(1{:w1},0,480,40,112,64)");
    EXPECT_EQ(taps[3], "CQuarnExpCreNote(1{:w7},0,480,40,111,64)");
}

TEST(RuleSmithDataStrokeLumoTap, NoTapOutsideFourFourOrTheRangeOrWithinTheExclusionSpan)
{
    {
        SCOPED_TRACE("3/4");
        TapRun r;
        r.run.song.Meter(0, 3, 4);
        std::string notes;
        int no = 1;
        for (int bar = 1; bar <= 3; ++bar)
            for (const char* at : {"/1/0", "/2/240", "/3/0"})
                notes += "w" + std::to_string(no++) + ":" + std::to_string(bar) + at + ", Note, 60, 200, 64\n";
        ASSERT_EQ(r.Go(analysis_test::Work(notes, 3, 4)), 0);
        for (DWORD n = 1; n < DWORD(no); ++n)
            EXPECT_EQ(r.Prob(n, 255), 0) << "w" << n;
        EXPECT_TRUE(r.Taps().empty());
    }
    {
        // Where set 299 is not run (a guitar preset selects it with none of
        // its sets) no chord head is in range.
        SCOPED_TRACE("no range set");
        TapRun r;
        ASSERT_EQ(r.Go(analysis_test::Work(TapBars(1)), false), 0);
        EXPECT_EQ(r.Prob(1, 255), 0);
        EXPECT_TRUE(r.Taps().empty());
    }
    {
        // 32 beats are eight bars: the next tap comes in the ninth bar.
        SCOPED_TRACE("exclusion span");
        TapRun r;
        ASSERT_EQ(r.Go(analysis_test::Work(TapBars(10))), 0);
        EXPECT_EQ(r.Prob(1, 255), 112);
        for (DWORD no = 2; no <= 32; ++no)
            EXPECT_EQ(r.Prob(no, 255), 0) << "w" << no;
        EXPECT_EQ(r.Prob(33, 255), 0);
        EXPECT_EQ(r.Prob(35, 255), 113);
        EXPECT_EQ(r.Taps().size(), 2u);
    }
}

TEST(RuleSmithDataStrokeLumoTap, ControlChangesAndPitchBendPreventATapOnlyWithTheSwitch)
{
    using Event = LumoRun::Event;
    struct Case {
        const char* name;
        Event event;
        BOOL exvCc;
        bool tapped;
    };
    // The tap spans ticks 480 to 520; the next chord 720 to 920. The event
    // stands second in time, between the chords.
    const Case cases[] = {
        {"expression in the tap's span", {2, 490, 0xB0, 11, 90}, 1, false},
        {"the same, switch off", {2, 490, 0xB0, 11, 90}, 0, true},
        {"pitch bend in the tap's span", {2, 520, 0xE0, 0, 80}, 1, false},
        {"the same, switch off", {2, 520, 0xE0, 0, 80}, 0, true},
        {"expression before the tap", {2, 470, 0xB0, 11, 90}, 1, true},
        {"pitch bend after the tap", {2, 521, 0xE0, 0, 80}, 1, true},
    };
    const std::string notes = "w1:1/1/0, Note, 60, 200\nw3:1/2/240, Note, 60, 200\n"
                              "w5:1/3/0, Note, 60, 200\nw7:1/4/240, Note, 60, 200\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapRun r;
        r.set.Stroke().m_bLumoTap24ExvCc = c.exvCc;
        r.events.push_back(c.event);
        ASSERT_EQ(r.Go(analysis_test::Work(notes)), 0);
        EXPECT_EQ(r.Prob(1, 255), 112);
        EXPECT_EQ(r.Prob(1, 239), c.tapped ? 1 : 0);
        EXPECT_EQ(r.Taps().size(), c.tapped ? 1u : 0u);
    }
}

} // namespace
