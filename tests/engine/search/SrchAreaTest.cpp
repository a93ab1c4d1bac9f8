#include "engine/search/SrchArea.h"

#include "SearchFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace search_test;

namespace {

// A note w1 at 0 lasting a measure and a note w90 at the next bar line, with
// controllers or bends added between them (numbered in time order, as the
// area scan expects).
const std::string kAreaNotes = "w1:1/1/0, Note, 60, 1920\nw90:2/1/0, Note, 62, 480\n";

void Cc(SearchEngine& eng, DWORD no, LONGLONG time, BYTE cc, BYTE level)
{
    ASSERT_NE(eng.AddEvnt(1, 0, no, time, 0xB0, cc, level), nullptr);
}

void Pb(SearchEngine& eng, DWORD no, LONGLONG time, int value)
{
    const int raw = value + 8192;
    ASSERT_NE(eng.AddEvnt(1, 0, no, time, 0xE0, static_cast<BYTE>(raw & 0x7F), static_cast<BYTE>(raw >> 7)),
              nullptr);
}

void Controllers(SearchEngine& eng)
{
    Cc(eng, 2, 100, 1, 64);
    Cc(eng, 3, 200, 1, 64);
    Cc(eng, 4, 240, 11, 100);
    Cc(eng, 5, 300, 1, 70);
    Cc(eng, 6, 400, 1, 70);
    Cc(eng, 7, 480, 11, 80);
    Cc(eng, 8, 480, 7, 90);
    Cc(eng, 9, 500, 1, 80);
    Cc(eng, 10, 600, 1, 70);
    Cc(eng, 11, 700, 1, 60);
    Cc(eng, 12, 960, 11, 90);
    Cc(eng, 13, 1000, 11, 95);
    // Numbered behind an event later than 500: an area up to 500 misses it.
    Cc(eng, 14, 300, 2, 5);
}

void Bends(SearchEngine& eng)
{
    Pb(eng, 2, 100, 4096);
    Pb(eng, 3, 200, 8191);
    Pb(eng, 4, 300, 0);
    Pb(eng, 5, 400, -8192);
}

// One "#func1" statement run for a chosen note with the events added.
struct OneCall {
    SearchEngine eng;
    int result = -1;
    NoteRun run;
    OneCall(const std::string& call, const std::function<void(SearchEngine&)>& events, DWORD note = 1,
            const std::string& notes = kAreaNotes)
    {
        EXPECT_EQ(eng.Load(Work(notes), "#set:1\n#func1:" + call + "\n#prob:1"), 0) << call;
        events(eng);
        result = eng.Call(1, 1, note);
        run = eng.Read(1);
    }
};

struct ValCase {
    const char* call;
    std::vector<double> vals; // _val1, _val2 ... in order
    int result = 0;
};

void CheckVals(const ValCase& c, const std::function<void(SearchEngine&)>& events, DWORD note = 1)
{
    SCOPED_TRACE(c.call);
    OneCall one(c.call, events, note);
    EXPECT_EQ(one.result, c.result);
    for (size_t k = 0; k < c.vals.size(); ++k)
        EXPECT_DOUBLE_EQ(one.run.Val(static_cast<UINT>(k + 1)), c.vals[k]) << "_val" << k + 1;
}

std::vector<DWORD> AryNumbers(SearchEngine& eng, UINT ary)
{
    std::vector<DWORD> out;
    const CQuarnRulDataAry* a = eng.Set(1)->GetDataAry(ary);
    for (UINT i = 0; a && i < a->GetSize(); ++i) {
        const CQuarnRulDataEvnt* d = a->GetDataEvnt(i);
        const CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        out.push_back(e ? e->GetEvntNo() : 0xFFFFFFFF);
    }
    while (!out.empty() && out.back() == 0xFFFFFFFF)
        out.pop_back();
    return out;
}

} // namespace

TEST(SrchArea, ControllerExistenceCoversBothBoundsAndStopsAtTheFirstEventBeyond)
{
    const ValCase cases[] = {
        {"CQuarnSrchCcExist(_thisEvnt,0,1919,11,&_val1)", {1.0}},
        {"CQuarnSrchCcExist(_thisEvnt,250,470,11,&_val1)", {0.0}},
        {"CQuarnSrchCcExist(_thisEvnt,480,480,11,&_val1)", {1.0}},
        {"CQuarnSrchCcExist(_thisEvnt,480,480,267,&_val1)", {1.0}},
        {"CQuarnSrchCcExist(_thisEvnt,0,500,2,&_val1)", {0.0}},
        {"CQuarnSrchCcExist(_thisEvnt,0,1919,2,&_val1)", {1.0}},
        {"CQuarnSrchCcExist(_thisEvnt.Pre,0,1919,11,&_val1)", {0.0}, 1},
    };
    for (const auto& c : cases)
        CheckVals(c, Controllers);
}

TEST(SrchArea, AnAreaBeforeTheEventIsFoundByTheBackwardScan)
{
    CheckVals({"CQuarnSrchCcExist(_thisEvnt,200,250,11,&_val1)", {1.0}}, Controllers, 90);
    CheckVals({"CQuarnSrchGetAfctCc(_thisEvnt,11,970,&_val1)", {90.0}}, Controllers, 90);
}

TEST(SrchArea, ControllerExtremesStartFromTheLevelInEffect)
{
    const ValCase cases[] = {
        // The default expression level 127 is in effect at 0.
        {"CQuarnSrchCcMaxMin(_thisEvnt,0,1919,11,&_val1,&_val2,&_val3)", {1.0, 127.0, 80.0}},
        {"CQuarnSrchCcMaxMin(_thisEvnt,300,400,11,&_val1,&_val2,&_val3)", {0.0, 100.0, 100.0}},
        {"CQuarnSrchCcMaxMin(_thisEvnt,0,1919,7,&_val1,&_val2,&_val3)", {1.0, 100.0, 90.0}},
        {"CQuarnSrchCcMaxMin(_thisEvnt.Pre,0,1919,7,&_val1,&_val2,&_val3)", {0.0, 0.0, 0.0}, 1},
    };
    for (const auto& c : cases)
        CheckVals(c, Controllers);
}

TEST(SrchArea, ControllerDirectionOverAnArea)
{
    const ValCase cases[] = {
        {"CQuarnSrchCcNonCycle(_thisEvnt,150,550,1,&_val1)", {1.0}}, // 64 in effect: 64, 70, 70, 80
        {"CQuarnSrchCcNonCycle(_thisEvnt,450,700,1,&_val1)", {0.0}}, // 70 in effect: 80, 70
        {"CQuarnSrchCcNonCycle(_thisEvnt,550,700,1,&_val1)", {2.0}}, // 80 in effect: 70, 60
        {"CQuarnSrchCcNonCycle(_thisEvnt,800,900,1,&_val1)", {3.0}},
        {"CQuarnSrchCcNonCycle(_thisEvnt,0,300,11,&_val1)", {2.0}}, // 127 by default, then 100
        {"CQuarnSrchCcNonCycle(_thisEvnt.Pre,0,300,11,&_val1)", {3.0}, 1},
    };
    for (const auto& c : cases)
        CheckVals(c, Controllers);
}

TEST(SrchArea, LevelInEffectCountsOnlyEventsStrictlyBefore)
{
    const ValCase controllers[] = {
        {"CQuarnSrchGetAfctCc(_thisEvnt,11,480,&_val1)", {100.0}},
        {"CQuarnSrchGetAfctCc(_thisEvnt,11,481,&_val1)", {80.0}},
        {"CQuarnSrchGetAfctCc(_thisEvnt,11,0,&_val1)", {127.0}},
        {"CQuarnSrchGetAfctCc(_thisEvnt,7,0,&_val1)", {100.0}},
        {"CQuarnSrchGetAfctCc(_thisEvnt,1,0,&_val1)", {0.0}},
        {"CQuarnSrchGetAfctCc(_thisEvnt.Pre,11,481,&_val1)", {0.0}, 1},
    };
    for (const auto& c : controllers)
        CheckVals(c, Controllers);
    const ValCase bends[] = {
        {"CQuarnSrchGetAfctPb(_thisEvnt,1,200,&_val1)", {100.0}},
        {"CQuarnSrchGetAfctPb(_thisEvnt,0,200,&_val1)", {4096.0}},
        {"CQuarnSrchGetAfctPb(_thisEvnt,1,100,&_val1)", {0.0}},
        {"CQuarnSrchGetAfctPb(_thisEvnt,1,1000,&_val1)", {-200.0}},
        {"CQuarnSrchGetAfctPb(_thisEvnt,256,1000,&_val1)", {-8192.0}}, // the unit switch keeps its low byte
    };
    for (const auto& c : bends)
        CheckVals(c, Bends);
}

TEST(SrchArea, PitchBendExistenceExtremesAndDirection)
{
    const double top = 8191.0 * 2 / 8192; // just below two semitones
    const ValCase cases[] = {
        {"CQuarnSrchPbExist(_thisEvnt,0,1919,&_val1)", {1.0}},
        {"CQuarnSrchPbExist(_thisEvnt,450,1919,&_val1)", {0.0}},
        {"CQuarnSrchPbExist(_thisEvnt,100,100,&_val1)", {1.0}},
        {"CQuarnSrchPbMaxMin(_thisEvnt,0,1919,&_val1,&_val2,&_val3)", {1.0, top, -2.0}},
        {"CQuarnSrchPbMaxMin(_thisEvnt,150,250,&_val1,&_val2,&_val3)", {1.0, top, 1.0}},
        {"CQuarnSrchPbMaxMin(_thisEvnt,450,500,&_val1,&_val2,&_val3)", {0.0, -2.0, -2.0}},
        {"CQuarnSrchPbMaxMin(_thisEvnt.Pre,0,1919,&_val1,&_val2,&_val3)", {0.0, 0.0, 0.0}, 1},
        {"CQuarnSrchPbNonCycle(_thisEvnt,50,250,&_val1)", {1.0}},
        {"CQuarnSrchPbNonCycle(_thisEvnt,50,450,&_val1)", {0.0}},
        {"CQuarnSrchPbNonCycle(_thisEvnt,250,450,&_val1)", {2.0}},
        {"CQuarnSrchPbNonCycle(_thisEvnt,450,1000,&_val1)", {3.0}},
    };
    for (const auto& c : cases)
        CheckVals(c, Bends);
}

TEST(SrchArea, ABendBeyondTwentyFourSemitonesFailsWithTheValuesFound)
{
    CheckVals({"CQuarnSrchPbMaxMin(_thisEvnt,0,1919,&_val1,&_val2,&_val3)", {1.0, 8191.0 * 48 / 8192, 0.0}, 1},
              [](SearchEngine& eng) {
                  // Bend range 48 by RPN 0/0 before the bend.
                  Cc(eng, 2, 10, 101, 0);
                  Cc(eng, 3, 10, 100, 0);
                  Cc(eng, 4, 10, 6, 48);
                  Pb(eng, 5, 100, 8191);
              });
}

TEST(SrchArea, ListsWriteFromPositionZeroAndLeaveTheRest)
{
    // The arrays are made by the statements and filled with five events
    // before the statements run.
    SearchEngine eng;
    ASSERT_EQ(eng.Load(Work(kAreaNotes), "#set:1\n"
                                         "#func1:CQuarnSrchGetCc(_thisEvnt,0,1919,11,&_ary2)\n"
                                         "#func2:CQuarnSrchGetPb(_thisEvnt,0,1919,&_ary3)\n"
                                         "#func3:CQuarnSrchGetCc(_thisEvnt.Pre,0,1919,11,&_ary4)\n"
                                         "#prob:1"),
              0);
    Controllers(eng);
    Pb(eng, 20, 1200, 100);
    Pb(eng, 21, 1300, 200);
    for (UINT ary : {2u, 3u, 4u})
        for (UINT i = 0; i < 5; ++i)
            eng.Set(1)->GetDataAry(ary)->SetDataEvnt(i, eng.Evnt(90));
    EXPECT_EQ(eng.Call(1, 1, 1), 0);
    EXPECT_EQ(eng.Call(1, 2, 1), 0);
    EXPECT_EQ(eng.Call(1, 3, 1), 1);
    EXPECT_EQ(AryNumbers(eng, 2), (std::vector<DWORD>{4, 7, 12, 13, 90}));
    EXPECT_EQ(AryNumbers(eng, 3), (std::vector<DWORD>{20, 21, 90, 90, 90}));
    EXPECT_EQ(AryNumbers(eng, 4), (std::vector<DWORD>{90, 90, 90, 90, 90}));
}

// --- Cyclic bends ---

namespace {

// Bends at the given (time, cents) points under the default range of two
// semitones, numbered from 2 in the order given.
std::function<void(SearchEngine&)> Vibrato(std::vector<std::pair<LONGLONG, int>> points)
{
    return [points = std::move(points)](SearchEngine& eng) {
        DWORD no = 2;
        for (const auto& [time, cents] : points)
            Pb(eng, no++, time, cents * 8192 / 200);
    };
}

// A regular vibrato: a step of 40 ticks, 50 cents a step, peaks at 80, 400
// and 720, valleys at 240 and 560.
std::vector<std::pair<LONGLONG, int>> Regular()
{
    const int shape[] = {50, 100, 50, 0, -50, -100, -50, 0};
    std::vector<std::pair<LONGLONG, int>> points;
    for (int k = 1; k <= 20; ++k)
        points.emplace_back(40 * k, shape[(k - 1) % 8]);
    return points;
}

const char* const kCyclicOut = "&_val1,&_val2,&_val3,&_val4,&_val5,&_val6,&_val7,&_val8)";

std::string Cyclic(const std::string& in) { return "CQuarnSrchPbCyclic(_thisEvnt," + in + "," + kCyclicOut; }

} // namespace

TEST(SrchAreaCyclic, MeasuresARegularVibrato)
{
    // found, periods, longest, shortest, highest centre, lowest centre, start, end
    CheckVals({Cyclic("1,20,1900,0.7,50,30").c_str(), {1, 2, 320, 320, 0, 0, 80, 720}}, Vibrato(Regular()));
}

TEST(SrchAreaCyclic, FourTurnsAreTooFewToEvaluate)
{
    CheckVals({Cyclic("1,20,700,0.7,50,30").c_str(), {0, 0, 0, 0, -32768, 32767, 0, 0}}, Vibrato(Regular()));
}

TEST(SrchAreaCyclic, NoEventOrNoBendFailsWithTheResetOutputs)
{
    const std::vector<double> reset = {0, 0, 0, 0, -32768, 32767, 0, 0};
    CheckVals({Cyclic("1,20,1900,0.7,50,30").c_str(), reset, 1}, [](SearchEngine&) {});
    CheckVals({("CQuarnSrchPbCyclic(_thisEvnt.Pre,1,20,1900,0.7,50,30," + std::string(kCyclicOut)).c_str(), reset, 1},
              Vibrato(Regular()));
}

TEST(SrchAreaCyclic, ShrinkingDropsIrregularOuterTurns)
{
    // Turns at 40, 80, 120 (quick), a regular stretch of 160 ticks a turn up
    // to 760, then quick turns at 800 and 840.
    const auto irregular = Vibrato({{40, 100},  {80, -100}, {120, 100}, {160, 50},  {200, 0},   {240, -50},
                                    {280, -100}, {320, -50}, {360, 0},   {400, 50},  {440, 100}, {480, 50},
                                    {520, 0},    {560, -50}, {600, -100}, {640, -50}, {680, 0},   {720, 50},
                                    {760, 100},  {800, -100}, {840, 100}, {880, 0}});
    CheckVals({Cyclic("1,20,1900,0.7,50,30").c_str(), {1, 2, 320, 320, 0, 0, 120, 760}}, irregular);
    // Without shrinking the first evaluation (periods 80, 320, 320, 80) stands.
    CheckVals({Cyclic("0,20,1900,0.7,50,30").c_str(), {0, 4, 320, 80, 0, 0, 40, 840}}, irregular);
}

TEST(SrchAreaCyclic, AGlitchCloserThanTheCornerGapIsLeftOut)
{
    // The peak at 400 is followed 10 ticks later by a dip and 20 ticks later
    // by the peak again: with a corner gap of 30 the first of the two turns
    // is excluded and the peak moves to 420.
    auto points = Regular();
    points.insert(points.begin() + 10, {{410, 90}, {420, 100}});
    CheckVals({Cyclic("1,20,1900,0.7,50,30").c_str(), {1, 2, 340, 300, 0, 0, 80, 720}}, Vibrato(points));
    // Kept as turns, the glitch breaks the regularity and drifts the centre.
    CheckVals({Cyclic("1,20,1900,0.7,50,0").c_str(), {0}}, Vibrato(points));
}

TEST(SrchAreaCyclic, OddTurnsAtOneTimeFailSoftly)
{
    // Five turns at the same tick give a longest period of 0.
    CheckVals({Cyclic("1,0,1900,0.7,50,0").c_str(), {0, 0, 0, 0, 0, 0, 0, 0}, 1},
              Vibrato({{100, 100}, {100, -100}, {100, 100}, {100, -100}, {100, 100}, {100, -100}}));
}

TEST(SrchAreaCyclic, NothingCarriesOverFromTheCallBefore)
{
    // The area starts at the note: the second note's area lies after every bend.
    OneCall one(Cyclic("1,_thisEvnt.Time,1900,0.7,50,30"), Vibrato(Regular()));
    ASSERT_DOUBLE_EQ(one.run.Val(1), 1.0);
    EXPECT_EQ(one.eng.Call(1, 1, 90), 1);
    const NoteRun again = one.eng.Read(1);
    EXPECT_DOUBLE_EQ(again.Val(1), 0.0);
    EXPECT_DOUBLE_EQ(again.Val(2), 0.0);
    EXPECT_DOUBLE_EQ(again.Val(7), 0.0);
}
