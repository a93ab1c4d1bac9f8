// The Brass layer and bend sets through the engine on small works: which
// layer a note or chord takes, where a written bend goes, and the pitch
// movement of long single notes.

#include "BrassRules.h"

#include "engine/work/QuarnUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brass_test;
using analysis_test::SetRegisters;
using analysis_test::Work;

namespace {

// A brass preset of the category in the voice mode (0 trumpet, 1 section).
void BrassVoice(CRuleSmithParamSet& set, int category, int mode)
{
    set.m_iCategory = category;
    set.Brass().m_cLumoBrass = static_cast<signed char>(mode);
}

// The layer (note word 6) of every note, from a start of 1 so that a set
// that writes layer 0 shows.
std::vector<int> Layers(strings_test::StringsRun& r, int notes)
{
    std::vector<int> out;
    for (int n = 1; n <= notes; ++n)
        out.push_back(r.eng.Reg(static_cast<DWORD>(n), 6));
    return out;
}
std::string LayerOne(int time) { return SetRegisters("Time", {{time, 6, 1}}); }

// A note at 480 that starts a phrase, of the given velocity and length.
TEST(RuleSmithDataBrassRuns, ALongPhraseHeadAttacksOrScoopsByItsVelocity)
{
    struct Case {
        const char* what;
        int setNo, mode, velocity, length, layer;
    };
    const Case cases[] = {
        {"section: loud and long attacks", 482, 1, 51, 1801, 0},
        {"trumpet: loud and long plays straight", 482, 0, 51, 1801, 4},
        {"velocity 50 is not loud", 482, 1, 50, 1801, 1},
        {"1800 ticks are not long", 482, 1, 51, 1800, 1},
        {"soft and long scoops", 483, 1, 70, 241, 4},
        {"velocity 71 is not soft", 483, 1, 71, 241, 1},
        {"240 ticks are not long", 483, 1, 70, 240, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, 3, c.mode);
        strings_test::StringsRun r;
        const std::string notes = "w1:1/2/0, Note, 60, " + std::to_string(c.length) + "\n";
        ASSERT_EQ(r.Go(notes, Rules(set, ProbAt(198, {{480, 1}}) + LayerOne(480), {c.setNo}), {c.velocity}), 0);
        EXPECT_EQ(r.eng.Reg(1, 6), c.layer);
    }
}

// A phrase from 480 of 400-tick notes at 960, 1920 and 1921 (the switch to
// the softest layer comes 1440 ticks after the phrase start), then a note
// at 2400; set 199 chose the head's layer.
TEST(RuleSmithDataBrassRuns, APhraseGrowsSofterAndKeepsItsLoudNotes)
{
    struct Case {
        const char* what;
        int mode;
        std::vector<int> velocities;
        std::vector<int> layers;
    };
    const Case cases[] = {
        {"section: mf up to the switch, p after it", 1, {100, 100, 100, 100, 100}, {1, 2, 2, 1, 1}},
        {"a velocity standing out of the phrase plays f", 1, {100, 100, 100, 100, 120}, {1, 2, 2, 1, 3}},
        {"a lead of 8 is not enough to stand out", 1, {100, 100, 100, 100, 108}, {1, 2, 2, 1, 1}},
        {"trumpet: only notes on the legato layer", 0, {100, 100, 100, 100, 100}, {1, 2, 7, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, 3, c.mode);
        strings_test::StringsRun r;
        const std::string notes = "w1:1/2/0, Note, 60, 400\nw2:1/3/0, Note, 60, 400\nw3:2/1/0, Note, 60, 400\n"
                                  "w4:2/1/1, Note, 60, 400\nw5:2/2/0, Note, 60, 400\n";
        const std::string start = ProbAt(198, {{480, 1}}) + ProbAt(199, {{480, 1}}) +
                                  SetRegisters("Time", {{480, 6, 1}, {1920, 6, 7}});
        ASSERT_EQ(r.eng.Load(Work(notes), Rules(set, start, {481})), 0);
        for (int n = 0; n < 5; ++n)
            r.eng.Evnt(static_cast<DWORD>(n + 1))->SetPost2(static_cast<BYTE>(c.velocities[n]));
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(Layers(r, 5), c.layers);
    }
}

// A short note at 480 after a held one falls: it is lengthened to the time
// the fall needs (650 ticks at tempo 120, more ticks as fast), but where a
// next note follows, the fall ends two thirds into the rest at the latest.
TEST(RuleSmithDataBrassRuns, AShortNoteWithRoomAfterItFalls)
{
    struct Case {
        const char* what;
        int length;
        double tempo;
        int next; // the next note's onset; 0 for none
        int layer, gate;
    };
    const Case cases[] = {
        {"129 ticks", 129, 120, 0, 5, 650},
        {"130 ticks", 130, 120, 0, 1, 130},
        {"before a note a thousand ticks on", 129, 120, 1480, 5, 650},
        // 1000 - (1000 - 129) / 3: the fall of 1083 ticks at tempo 200 ran
        // up to the next note.
        {"the same at tempo 200", 129, 200, 1480, 5, 709},
        {"a next note 940 ticks on leaves no room to fall", 129, 120, 1420, 1, 129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, 3, 0);
        strings_test::StringsRun r(c.tempo);
        std::string notes = "w1:1/1/0, Note, 60, 300\nw2:1/2/0, Note, 60, " + std::to_string(c.length) + "\n";
        if (c.next)
            notes += "w3:1/1/" + std::to_string(c.next) + ", Note, 62, 300\n";
        ASSERT_EQ(r.Go(notes, Rules(set, LayerOne(480), {484})), 0);
        EXPECT_EQ(r.eng.Reg(2, 6), c.layer);
        EXPECT_EQ(r.eng.Reg(2, 1), c.gate);
    }
}

// A short note of 129 ticks after notes of 300 (onsets given, at tempo 120),
// with a next note or none: it falls where the line stops, the rest after
// it three times the two rests before it or more, where a bar's rest
// follows (the meter's bar) and at the part's end; a riff's stab, its rest
// like the one before, plays short.
TEST(RuleSmithDataBrassRuns, ARiffFallsOffItsLastStabOnly)
{
    struct Case {
        const char* what;
        std::vector<int> before; // onsets of the notes before it
        int onset, next;         // the next note's onset; 0 for none
        int numerator;
        int layer, gate;
    };
    const Case cases[] = {
        // Rests of 180 before it, 871 after.
        {"the last note of a line", {0, 480}, 960, 1960, 4, 5, 650},
        {"a stab after a rest of 660", {0}, 960, 1960, 4, 1, 129},
        {"a riff's stab: rests of 700 and 700 before it", {0, 1000}, 2000, 3000, 4, 1, 129},
        {"a figure of two after a rest", {0, 960}, 1440, 2440, 4, 1, 129},
        // Rests of 400 and 400 before it: a rest of 1200 after it stops the line.
        {"a stab that ends its phrase", {0, 700}, 1400, 1400 + 129 + 1200, 4, 5, 650},
        {"a tick short of three times the rest before", {0, 700}, 1400, 1400 + 129 + 1199, 4, 1, 129},
        {"the riff's last stab, before a bar's rest", {0}, 960, 960 + 129 + 1920, 4, 5, 650},
        {"a tick short of a bar's rest", {0}, 960, 960 + 129 + 1919, 4, 1, 129},
        {"in 3/4 a bar's rest is three beats", {0}, 960, 960 + 129 + 1440, 3, 5, 650},
        {"the part's last stab", {0}, 960, 0, 4, 5, 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, 3, 0);
        strings_test::StringsRun r;
        r.song.Meter(0, c.numerator, 4);
        std::string notes;
        int n = 0;
        for (int onset : c.before)
            notes += "w" + std::to_string(++n) + ":1/1/" + std::to_string(onset) + ", Note, 60, 300\n";
        const int tested = ++n;
        notes += "w" + std::to_string(tested) + ":1/1/" + std::to_string(c.onset) + ", Note, 62, 129\n";
        if (c.next)
            notes += "w" + std::to_string(++n) + ":1/1/" + std::to_string(c.next) + ", Note, 64, 300\n";
        ASSERT_EQ(r.Go(notes, Rules(set, LayerOne(c.onset), {484})), 0);
        EXPECT_EQ(r.eng.Reg(DWORD(tested), 6), c.layer);
        EXPECT_EQ(r.eng.Reg(DWORD(tested), 1), c.gate);
    }
}

// A chord of 64 and 60 at 480 whose bend the evaluation sets judged; the
// set plays it as a layer and removes the bend.
TEST(RuleSmithDataBrassRuns, AJudgedBendBecomesTheChordsLayer)
{
    struct Case {
        const char* what;
        int setNo, category, mode;
        std::string judged; // stand-ins for the evaluation sets
        int length;
        std::vector<std::pair<int, double>> bends;
        int layer; // 1: left alone
    };
    const std::vector<std::pair<int, double>> rising = {{480, -1.0}, {540, -0.5}, {600, 0}};
    const std::vector<std::pair<int, double>> falling = {{480, 0}, {700, -0.5}, {800, -1.0}, {900, -1.8}};
    const std::vector<std::pair<int, double>> upAtTheEnd = {{480, 0}, {1200, 1.0}};
    const Case cases[] = {
        {"a shake", 485, 3, 1, ProbAt(480, {{480, 3}}), 960, rising, 8},
        {"a vibrato is no shake", 485, 3, 1, ProbAt(480, {{480, 2}}), 960, rising, 1},
        {"a section shake of 1920 ticks is too long", 485, 3, 1, ProbAt(480, {{480, 3}}), 1920, rising, 1},
        {"the trumpet's shake has no longest length", 485, 3, 0, ProbAt(480, {{480, 3}}), 1920, rising, 8},
        {"a scoop back to the unbent pitch", 486, 3, 1, ProbAt(274, {{480, 1}}) + ProbAt(476, {{480, 1}}), 480, rising, 4},
        {"a head bend rising away is no scoop", 486, 3, 1, ProbAt(274, {{480, 1}}) + ProbAt(476, {{480, 2}}), 480, rising, 1},
        {"a trumpet fall", 488, 3, 0, ProbAt(274, {{480, 1}}) + ProbAt(479, {{480, 2}}), 480, falling, 5},
        {"a gliss-down", 488, 2, 0, ProbAt(274, {{480, 1}}) + ProbAt(479, {{480, 2}}), 480, falling, 7},
        {"a wow", 488, 5, 0, ProbAt(274, {{480, 1}}) + ProbAt(479, {{480, 2}}), 480, falling, 2},
        {"a fall 611 ticks long is too long", 488, 3, 0, ProbAt(274, {{480, 1}}) + ProbAt(479, {{480, 2}}), 611, falling, 1},
        {"a gliss up", 489, 3, 1, ProbAt(274, {{480, 1}}) + ProbAt(478, {{480, 2}}), 960, upAtTheEnd, 7},
        {"a bend harmonising with the next chord too", 489, 3, 1, ProbAt(274, {{480, 2}}) + ProbAt(478, {{480, 2}}), 960, upAtTheEnd, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, c.category, c.mode);
        // A preset whose falls reach below 1.5 semitones, within the default
        // bend range.
        set.Brass().m_dChangeFallsByPbPitch = -1.5;
        strings_test::StringsRun r;
        const std::string len = std::to_string(c.length);
        ASSERT_EQ(r.eng.Load(Work("w1:1/2/0, Note, 64, " + len + "\nw2:1/2/0, Note, 60, " + len + "\n"),
                             Rules(set, c.judged + LayerOne(480), {c.setNo})),
                  0);
        DWORD no = 3;
        for (const auto& [time, semis] : c.bends)
            Pb(r.eng, no++, time, Semis(semis));
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(Layers(r, 2), std::vector<int>({c.layer, c.layer}));
        // The written bend goes and the chord head gets a flat pitch curve.
        std::string bends;
        int count = 0;
        for (size_t k = 0; k < c.bends.size(); ++k)
            if (c.bends[k].first >= 480)
                bends += (count++ ? ",:w" : ":w") + std::to_string(3 + k);
        const std::vector<std::string> made = {"CQuarnExpDel(" + std::to_string(count) + "{" + bends + "})",
                                               std::string("CQuarnExpPitchCrv2(1{:w1},") +
                                                   (c.setNo == 485 ? "26" : "30") + ",0,1,0,0,3,20)"};
        EXPECT_EQ(r.eng.Expressions("Debug"), c.layer == 1 ? std::vector<std::string>{} : made);
    }
}

// The chord of AJudgedBendBecomesTheChordsLayer numbered from 2, after a
// bend at 400 still in force when it starts: within 20 cents the chord
// counts as starting unbent. The pitch bend in force is looked up among
// the events numbered before the note, hence the numbering.
TEST(RuleSmithDataBrassRuns, ABendInForceAtTheChordsStartMustBeSmall)
{
    struct Case {
        const char* what;
        int setNo, mode, judge, length;
        double before; // semitones, from 400
        std::vector<std::pair<int, double>> bends;
        int layer;
    };
    const std::vector<std::pair<int, double>> falling = {{700, -0.5}, {800, -1.0}, {900, -1.8}};
    const std::vector<std::pair<int, double>> upAtTheEnd = {{1200, 1.0}};
    const Case cases[] = {
        {"a fall from 15 cents", 488, 0, 479, 480, 0.15, falling, 5},
        {"a fall from -15 cents", 488, 0, 479, 480, -0.15, falling, 5},
        {"a fall from 25 cents", 488, 0, 479, 480, 0.25, falling, 1},
        {"a gliss up from 15 cents", 489, 1, 478, 960, 0.15, upAtTheEnd, 7},
        {"a gliss up from -25 cents", 489, 1, 478, 960, -0.25, upAtTheEnd, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, 3, c.mode);
        set.Brass().m_dChangeFallsByPbPitch = -1.5;
        strings_test::StringsRun r;
        const std::string len = std::to_string(c.length);
        const std::string judged = ProbAt(274, {{480, 1}}) + ProbAt(c.judge, {{480, 2}});
        ASSERT_EQ(r.eng.Load(Work("w2:1/2/0, Note, 64, " + len + "\nw3:1/2/0, Note, 60, " + len + "\n"),
                             Rules(set, judged + LayerOne(480), {c.setNo})),
                  0);
        Pb(r.eng, 1, 400, Semis(c.before));
        DWORD no = 4;
        for (const auto& [time, semis] : c.bends)
            Pb(r.eng, no++, time, Semis(semis));
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(r.eng.Reg(2, 6), c.layer);
        EXPECT_EQ(r.eng.Reg(3, 6), c.layer);
    }
}

// A 200-tick note at 480 and a run of short notes stepping down from 700:
// the run goes and the note takes the falls layer in its place.
TEST(RuleSmithDataBrassRuns, AQuickFallingRunBecomesAFall)
{
    struct Case {
        const char* what;
        int mode, count, gap, length;
        int layer; // 1: left alone
    };
    const Case cases[] = {
        {"trumpet", 0, 5, 60, 50, 5},
        {"section", 1, 5, 60, 50, 6},
        {"heads 69 ticks apart", 0, 5, 69, 50, 5},
        {"heads 70 ticks apart are no run", 0, 5, 70, 50, 1},
        {"notes of 80 ticks", 0, 5, 60, 80, 5},
        {"notes of 81 ticks are no run", 0, 5, 60, 81, 1},
        {"four notes are no run", 0, 4, 60, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, 3, c.mode);
        strings_test::StringsRun r;
        std::string notes = "w1:1/2/0, Note, 72, 200\n";
        std::string run;
        const int keys[] = {71, 69, 67, 65, 64};
        for (int k = 0; k < c.count; ++k) {
            notes += "w" + std::to_string(k + 2) + ":1/2/" + std::to_string(220 + k * c.gap) + ", Note, " +
                     std::to_string(keys[k]) + ", " + std::to_string(c.length) + "\n";
            run += (k ? ",:w" : ":w") + std::to_string(k + 2);
        }
        ASSERT_EQ(r.Go(notes, Rules(set, LayerOne(480), {491, 490})), 0);
        EXPECT_EQ(Layers(r, 1), std::vector<int>({c.layer}));
        const std::vector<std::string> deleted = {"CQuarnExpDel(" + std::to_string(c.count) + "{" + run + "})"};
        EXPECT_EQ(r.eng.Expressions("Debug"), c.layer == 1 ? std::vector<std::string>{} : deleted);
    }
}

// A 1920-tick phrase head at 480 whose expression falls from 100 (in force
// since 400) to a low and swells to 110 towards its end, and the next chord
// at 2400. The notes are numbered after the controller changes, since the
// level in force is looked up among the events numbered before the note.
TEST(RuleSmithDataBrassRuns, ADipAndSwellSplitsTheHeadInTwo)
{
    struct Case {
        const char* what;
        int mode, low;
        int layer, dur; // the first part's
    };
    const Case cases[] = {
        {"trumpet", 0, 60, 4, 1080},
        {"section", 1, 60, 0, 1080},
        {"a range of 44 is no dip and swell", 0, 66, 1, 1920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        BrassVoice(set, 3, c.mode);
        set.m_iVoiceKind = 2; // the Lumo velocity curve the new notes go through
        strings_test::StringsRun r;
        // No bend judged at the head or the tail and no periodic bend.
        const std::string start = analysis_test::Generate(set, 24, true).text + ProbAt(198, {{480, 1}}) +
                                  ProbAt(477, {}) + ProbAt(478, {}) + ProbAt(480, {}) + LayerOne(480);
        ASSERT_EQ(r.eng.Load(Work("w7:1/2/0, Note, 72, 1920\nw8:2/2/0, Note, 60, 240\n"), Rules(set, start, {487})), 0);
        DWORD no = 1;
        for (const auto& [time, level] : std::vector<std::pair<int, int>>{
                 {400, 100}, {560, 80}, {640, c.low}, {1500, 70}, {1800, 90}, {2100, 110}})
            Cc(r.eng, no++, time, 11, static_cast<BYTE>(level));
        ASSERT_EQ(r.eng.RunAll(), 0);
        EXPECT_EQ(r.eng.Reg(7, 6), c.layer);
        EXPECT_EQ(r.eng.Reg(7, 1), c.dur);
        // The expression drawn down from 80 by 84 (limited to 20) and swelled
        // back by 90; the rest of the note softly from the cut.
        const std::vector<std::string> made = {"CQuarnExpStresContCcNoteCrv(1{:w7},5,11,120,440,80,20,-10,20)",
                                               "CQuarnExpStresContCcNoteCrv(1{:w7},4,11,1200,1800,0,90,5,20)",
                                               "CQuarnExpCreNote(1{:w7},0,1080,840,72,27)"};
        EXPECT_EQ(r.eng.Expressions("Debug"), c.layer == 1 ? std::vector<std::string>{} : made);
    }
}

// A single note at 480 at tempo 120, group time 480: a loud high note (key
// 77 or above, velocity 100 or more) from two and a half beats shakes in
// whole 128-tick cycles (the 160-tick phrase at 0.8) from a beat in; any
// other note from a beat a slow vibrato over the fast one, else the fast
// one alone (its depth 200 percent and 0.1 percent more for each key above
// 47, none at random).
TEST(RuleSmithDataBrassRuns, ALongSingleNoteShakesOrWavers)
{
    struct Case {
        const char* what;
        int key, velocity, length;
        int by; // the set that took the note
        std::vector<std::string> made;
    };
    const std::string fast = "CQuarnExpFileSmfContPb4(1{:w1},TpFstVib.mid,22,0,";
    const std::string slow = "CQuarnExpFileSmfContPbEg2(1{:w1},TpSlwVib.mid,22,288,";
    const Case cases[] = {
        {"1200 ticks of a loud high note shake up to their last whole cycle", 77, 100, 1200, 210,
         {"CQuarnExpFileSmfContPb4(1{:w1},ShakePb.MID,22,480,1120,100,80,3)"}},
        {"1199 ticks", 77, 100, 1199, 211, {slow + "1189,206,192,28,30,0,19)", fast + "1199,50,100,11)"}},
        {"a key lower", 76, 100, 1200, 211, {slow + "1190,205,192,28,30,0,19)", fast + "1200,50,100,11)"}},
        {"a step softer", 77, 99, 1200, 211, {slow + "1190,206,192,28,30,0,19)", fast + "1200,50,100,11)"}},
        {"a whole note low and soft", 60, 64, 1920, 211, {slow + "1910,202,192,28,30,0,19)", fast + "1920,50,100,11)"}},
        {"492 ticks leave room for the slow vibrato after its delay and attack", 60, 64, 492, 211,
         {slow + "482,202,192,28,30,0,19)", fast + "492,50,100,11)"}},
        {"491 ticks do not", 60, 64, 491, 211, {fast + "491,50,100,11)"}},
        {"479 ticks are shorter than a beat: only the wavering", 60, 64, 479, 212, {fast + "479,50,100,11)"}},
    };
#ifdef VOLANTRIX_DATA_DIR
    CQuarnUtil::SetLibPath((std::filesystem::path(VOLANTRIX_DATA_DIR) / "Lib").string());
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRuleSmithParamSet set;
        set.m_iCategory = 3;
        set.Brass().m_dTrpVibRnd = 0;
        strings_test::StringsRun r;
        const std::string notes = "w1:1/2/0, Note, " + std::to_string(c.key) + ", " + std::to_string(c.length) + "\n";
        ASSERT_EQ(r.Go(notes, Rules(set, "", {210, 211, 212}), {c.velocity}), 0);
        EXPECT_EQ(r.eng.Expressions("Debug"), c.made);
        for (int no : {210, 211, 212})
            EXPECT_EQ(r.eng.Prob(1, no), no == c.by ? 1 : 0) << no;
    }
    CQuarnUtil::SetLibPath("");
}

} // namespace

