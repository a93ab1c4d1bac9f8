/*
 * Exercises CQuarnProc, the facade over the engine, from its construction to the reuse of compiled
 * rules, with a view double standing for the application. Work and expressions come in through
 * Replace or Load, rule text through the facade's own list, and LoadRul has to succeed before
 * CreateAll can run the sets. RunChannel packs that order of calls for the cache tests, which
 * compare the probabilities it reads back from the notes. A facade makes its context and
 * registrations the current ones while it lives, so each test keeps it in a scope and lets it go
 * before another one takes over.
 */
#include "ConvertFixture.h"
#include "engine/control/QuarnProc.h"
#include "engine/search/QuarnSrchHost.h"
#include "engine/rules/RulFixture.h"
#include "engine/rules/QuarnRulCache.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnErr.h"
#include "support/QuarnViewDouble.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rules_test::Lines;

// The error dialog of the facade's context as text, with the user ticking
// its check box when told to.
struct DialogLog {
    std::vector<std::string> shown;
    // Read at the moment a dialog comes up, not at Install, so a test can switch it on between two
    // calls.
    bool tick = false;
    // Both lambdas hold this, so the log must still exist whenever a dialog is made. It is called
    // once the facade stands, since the facade's constructor is what makes its context the current
    // one.
    void Install()
    {
        CQuarnErr::SetDlgFactory([this] {
            return std::make_unique<CQuarnErrDlgText>([this](const std::string& t) { shown.push_back(t); },
                                                      [this](CQuarnErrDlg& dlg) {
                                                          if (tick)
                                                              dlg.OnChkDisp(TRUE);
                                                      });
        });
        CQuarnErr::Clear();
    }
};

// Copies the facade's list into a vector, which compares with a plain list of strings in one
// expectation.
std::vector<std::string> ProcMessages(const CQuarnProc& proc)
{
    CExStringList lines;
    proc.GetErrStrList(lines);
    return {lines.begin(), lines.end()};
}

TEST(QuarnProc, ItsContextAndRegistrationsLastAsLongAsTheFacade)
{
    // Taken by reference before the facade exists, so that the end of the test can compare
    // addresses and not just contents.
    CQuarnContext& outer = CQuarnContext::Current();
    vxtest::QuarnViewDouble view;
    {
        CQuarnProc proc(nullptr, &view);
        EXPECT_EQ(&CQuarnContext::Current(), &proc.GetContext());
        EXPECT_EQ(CQuarnEditorUtil::GetEditorMgr(), proc.GetEditorMgr());
        EXPECT_EQ(CQuarnEditorUtil::GetPref(), proc.GetPref());
        EXPECT_EQ(CQuarnEditorUtil::GetEngine(), &proc);
        EXPECT_EQ(proc.GetIsFirst(), 1);
        EXPECT_EQ(proc.GetCreate(), 0);
    }
    // The very context that was current before has to come back; a new one with equal contents
    // would fail here.
    EXPECT_EQ(&CQuarnContext::Current(), &outer);
    EXPECT_EQ(CQuarnEditorUtil::GetEditorMgr(), nullptr) << "nothing of the facade is left registered";
    EXPECT_EQ(CQuarnEditorUtil::GetEngine(), nullptr);
}

TEST(QuarnProc, RulesLoadFromTheTextListAndCreationNeedsIt)
{
    vxtest::QuarnViewDouble view;
    CQuarnProc proc(nullptr, &view);
    // Without arguments LoadRul reads the facade's own rule text list, which nothing has filled
    // yet.
    EXPECT_EQ(proc.LoadRul(), 1) << "an empty rule text list";
    EXPECT_EQ(ProcMessages(proc), (std::vector<std::string>{"== ﾙｰﾙ ﾛｰﾄﾞｴﾗｰ"}));

    // Passing lines compiles them but leaves the list alone. CreateAll therefore still refuses,
    // although two sets are loaded and can be queried below.
    ASSERT_EQ(proc.LoadRul(Lines("#init:\n#procNest:1\n#set:5\n#prob:1\n#set:7\n#prob:0")), 0);
    EXPECT_EQ(proc.CreateAll(), 1) << "the lines given directly do not fill the list";
    EXPECT_EQ(proc.GetCreate(), 0);
    EXPECT_EQ(ProcMessages(proc).back(), "== ｸﾘｴｲﾄｴﾗｰ");

    EXPECT_EQ(proc.GetRulSetCount(), 2);
    struct Case {
        int index;
        DWORD setNo;
        DWORD initNo;
        const char* initName;
    };
    // The index is the place in the text, counted from 0, not the set number: index 0 is set 5 and
    // index 1 is set 7. The init block stands before the first set only, so set 7 has none.
    // Indexes -1 and 2 lie just outside the two sets and answer the kNo values with an empty name.
    const Case cases[] = {{0, 5, 2, "init2"}, {1, 7, CQuarnProc::kNoInitNo, ""}, {-1, CQuarnProc::kNoSetNo, CQuarnProc::kNoInitNo, ""}, {2, CQuarnProc::kNoSetNo, CQuarnProc::kNoInitNo, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(proc.GetRulSetNo(c.index), c.setNo);
        EXPECT_EQ(proc.GetRulInitNo(c.index), c.initNo);
        EXPECT_EQ(proc.GetRulInitName(c.index), c.initName);
    }
    EXPECT_EQ(proc.GetRulSetName(-1), "");
}

// The rule text's lines go aside at Clear with their room, for the next
// text to be written over: the list is empty as after any Clear.
TEST(QuarnProc, ClearSetsTheRuleTextsLinesAsideForTheNext)
{
    vxtest::QuarnViewDouble view;
    CQuarnProc proc(nullptr, &view);
    const std::string line(50, 'x');
    *proc.GetStrRulList() = {"#set:1", CExString(line)};
    // Clear empties the list by moving both lines to the spare one, where they are still whole.
    proc.Clear();
    EXPECT_TRUE(proc.GetStrRulList()->empty());
    EXPECT_EQ(*proc.GetSpareRulList(), (CExStringList{"#set:1", CExString(line)}));
    // The spare lines are room to write over, not rule text: a load after Clear fails as on a new
    // facade.
    EXPECT_EQ(proc.LoadRul(), 1) << "nothing to load";
    // The next Clear sets the text of then aside, the one before gone.
    *proc.GetStrRulList() = {"#set:2"};
    proc.Clear();
    EXPECT_TRUE(proc.GetStrRulList()->empty());
    // The spare list is replaced and not added to, so it never grows from one Clear to the next.
    EXPECT_EQ(*proc.GetSpareRulList(), CExStringList{"#set:2"});
}

TEST(QuarnProc, ReplaceAdoptsNewDataAndGivesEveryWorkTrackItsExpressionTrack)
{
    vxtest::QuarnViewDouble view;
    CQuarnProc proc(nullptr, &view);
    CQuarnWrk* old = proc.GetWrk();
    // A missing work is refused with 1 before anything is taken over, so the old work is still in
    // place and its pointer still valid.
    EXPECT_EQ(proc.Replace(nullptr, std::make_unique<CQuarnExp>()), 1);
    EXPECT_EQ(proc.GetWrk(), old) << "nothing changes";

    auto wrk = std::make_unique<CQuarnWrk>();
    // The loader only borrows the work, which the unique_ptr owns until Replace takes it.
    CQuarnLoadMgr loader(wrk.get(), nullptr);
    ASSERT_EQ(loader.LoadWrk(Lines(rules_test::Work("w1:1/1/0, Note, 60, 240\n"))), 0);
    // Kept for the comparisons below, because wrk is null once it has been moved into Replace.
    CQuarnWrk* raw = wrk.get();
    ASSERT_EQ(proc.Replace(std::move(wrk), std::make_unique<CQuarnExp>()), 0);
    EXPECT_EQ(proc.GetWrk(), raw);
    // The load manager, the expression manager and the rules each have a work pointer of their
    // own. All of them must follow the new work, or they would go on using the one Replace put
    // aside.
    EXPECT_EQ(proc.GetLoadMgr()->GetWrk(), raw);
    EXPECT_EQ(proc.GetCreExpMgr()->GetWrk(), raw);
    EXPECT_EQ(proc.GetRul()->GetWrk(), raw);
    EXPECT_EQ(proc.GetWrkTrkCount(), 2);
    // The CQuarnExp handed over was empty, so both of its tracks come from Replace, one for each
    // work track. The check is fatal because track 1 is dereferenced below.
    ASSERT_EQ(proc.GetExpTrkCount(), 2);
    EXPECT_EQ(proc.GetExpTrkNo(1), 1u);
    EXPECT_EQ(proc.GetExp()->Get(1)->Get(0)->GetWrkBlk(), raw->Get(1)->Get(0)) << "linked to its block";
}

TEST(QuarnProc, LoadReadsTheExpressionsAfterAFailingWorkText)
{
    vxtest::QuarnViewDouble view;
    CQuarnProc proc(nullptr, &view);
    // The second work line cannot be read, which makes the result 1, yet the first note is kept
    // and the expression text is still parsed. A failed Load therefore leaves data behind and not
    // an empty facade.
    EXPECT_EQ(proc.Load(Lines(rules_test::Work("w1:1/1/0, Note, 60, 240\nw2:bad")),
                        Lines("TRK:1\nBLK:0\ne0:CQuarnExpKeySft(1{:w1},3)")),
              1);
    CExStringList exp;
    EXPECT_EQ(proc.GetExpStrList(exp), 0);
    // The listing is written anew from the parsed expression, not echoed: the call comes back with
    // spaces inside its brackets.
    EXPECT_EQ(std::vector<std::string>(exp.begin(), exp.end()),
              (std::vector<std::string>{"TRK:1", "BLK:0", "e0:CQuarnExpKeySft( 1{:w1}, 3 )", "TRK:0", "BLK:0"}))
        << "the text's track, then the master track the check added";
}

TEST(QuarnProc, AFailingListingShowsTheDialogUntilTheUserSilencesItForTheStep)
{
    vxtest::QuarnViewDouble view;
    CQuarnProc proc(nullptr, &view);
    DialogLog dialogs;
    dialogs.Install();
    CExStringList list;
    // No track has the index -1, so each listing below that asks for it fails and would show a
    // dialog.
    EXPECT_EQ(proc.GetExpStrList(-1, 0, list), 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].find("表現ﾃﾞｰﾀを文字列ﾘｽﾄに変換する際にｴﾗｰが発生しました。"), std::string::npos);
    // The tick is made in the next dialog, so that one still appears and only those after it are
    // held back.
    dialogs.tick = true;
    proc.GetWrkStrListOfWrk(-1, 0, list, 0, 0);
    EXPECT_EQ(dialogs.shown.size(), 2u) << "shown once more, then ticked";
    // Another listing method than the one ticked: the silence covers the whole step, not a single
    // kind of error.
    proc.GetWrkStrList(-1, 0, list, 0, 0);
    EXPECT_EQ(dialogs.shown.size(), 2u) << "silenced";
    // Called only to begin a new step; the rule list is empty, so the load itself fails and its
    // result is left unread.
    proc.LoadRul();
    proc.GetWrkStrList(-1, 0, list, 0, 0);
    EXPECT_EQ(dialogs.shown.size(), 3u) << "the next step's status line allows it again";
    EXPECT_EQ(proc.GetWrkStrList(list, 0, 0), 0) << "an empty work lists fine";
}

TEST(QuarnProc, TheSongAnswersTheSearchFunctionsOnlyWhileTheRulesRun)
{
    // At 100 beats per minute the first rule shifts the note by the song's
    // tempo less 98: 2 when the song answered, 22 when nothing did (the
    // search's own default of 120). The second rule stops its run with a
    // failure after the song was installed.
    using namespace bridgetest;
    struct Case {
        const char* name;
        const char* rule;
        // What CreateAll should return: 0 when the rules ran through, 1 when they stopped.
        int created;
        const char* events;
    };
    const Case cases[] = {
        {"rules run", "#set:1\n#func1:CQuarnSrchMstrTempo(0,&_val1)\n#val2:_val1-98\n#prob:1\n"
                      "#exp1:CQuarnExpKeySft(1{_thisEvnt},_val2)",
         0, "0:C0=0 0:C32=0 0:P0 960:N62/100/480 "},
        {"rules fail", "#set:1\n#func1:CQuarnSrchBreak(1)\n#prob:1", 1, "0:C0=0 0:C32=0 0:P0 960:N60/100/480 "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The tempo bytes 0x0927C0 are 600000 microseconds a beat, which is 60000000 / 600000 =
        // 100 beats per minute. The rule makes 100 - 98 = 2 of it, and key 60 becomes 62.
        converttest::Converter c({Trk(0, {Blk(Evs({Meta(0, 0x51, {0x09, 0x27, 0xC0})}))}),
                                  Trk(0, {Sel(Blk({Program(0, 24), Note(960, 60, 100, 480)}))})});
        ASSERT_EQ(IQuarnSrchHost::GetCurrent(), nullptr);
        bool created = false;
        const IQuarnSrchHost* after = nullptr;
        // Looks at the current host between the rules and the conversion, the first moment at
        // which the song must be gone again.
        c.beforeConvert = [&] {
            created = true;
            after = IQuarnSrchHost::GetCurrent();
        };
        c.Run(k.rule);
        EXPECT_EQ(c.loadResult, 0);
        EXPECT_EQ(c.createResult, k.created);
        // Shows that the hook ran at all; after starts as null, so the next check would otherwise
        // pass without having looked.
        ASSERT_TRUE(created);
        EXPECT_EQ(after, nullptr) << "the song is no search host once CreateAll is over";
        // A failing rule does not stop the conversion: the note is written with its own key 60.
        EXPECT_EQ(c.Events(1), k.events);
    }
}

} // namespace

namespace {

// One channel through the facade as the application converts it: the work
// adopted, the rule text put in the list and loaded, every set run. Answers
// each note's probabilities of sets 1 and 2, or nothing when the rule text
// did not load.
std::vector<double> RunChannel(CQuarnProc& proc, const std::string& notes, const std::string& rule)
{
    // One facade serves several channels in turn, and the lines pushed below would otherwise
    // follow those of the channel before.
    proc.Clear();
    auto wrk = std::make_unique<CQuarnWrk>();
    CQuarnLoadMgr loader(wrk.get(), nullptr);
    EXPECT_EQ(loader.LoadWrk(Lines(rules_test::Work(notes))), 0);
    for (POSITION pos = wrk->GetHeadPos(); pos;)
        wrk->GetNext(pos)->SetSelTrk(1);
    EXPECT_EQ(proc.Replace(std::move(wrk), std::make_unique<CQuarnExp>()), 0);
    // The lines go into the list and not to LoadRul directly, because CreateAll refuses to run
    // while the list is empty.
    for (const CExString& line : Lines(rule))
        proc.GetStrRulList()->push_back(line);
    if (proc.LoadRul() != 0)
        return {};
    proc.CreateAll();
    std::vector<double> probs;
    // Notes are counted from 1 until none is found. Each adds two values, so the result reads note
    // 1 set 1, note 1 set 2, note 2 set 1 and so on.
    for (DWORD n = 1;; ++n) {
        const CQuarnWrkEvnt* e = proc.GetWrk()->GetEvntInEvntPosArray(n, 1);
        if (!e)
            break;
        probs.push_back(e->GetProb(1));
        probs.push_back(e->GetProb(2));
    }
    return probs;
}

} // namespace

TEST(QuarnProc, ChannelsOfOneRuleTextRunACopyOfItsFirstCompileAsAFreshCompileWould)
{
    // Each note takes the key the note before it left in set 1's datum 5
    // for its probability (0 for the first): a rule that kept what a run
    // left would start the next channel from the last one's last key.
    // Set 2 marks each note by its key.
    const std::string keyBefore = "#set:1\n#func1:CQuarnSrchCopy(_val5,&_val6)\n"
                                  "#func2:CQuarnSrchCopy(_thisEvnt.Key,&_val5)\n#prob:_val6/1000\n"
                                  "#set:2\n#val1:_thisEvnt.Key\n#prob:_val1/1000\n";
    // Only the last statement of set 2 changes. A cache that compared less than the whole text
    // would take this one for the first and give probabilities twice as high.
    std::string halved = keyBefore;
    halved.replace(halved.find("_val1/1000"), 10, "_val1/2000");
    const std::string notesA = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";
    // Set 1 should give 0 and 0.070 here. Had the last key of notesA stayed in datum 5, the first
    // value would be 64 / 1000 = 0.064.
    const std::string notesB = "w1:1/1/0, Note, 70, 240\nw2:1/3/0, Note, 72, 240\n";
    const std::string broken = "#set:1\n#prob:_val9+\n";
    struct Channel {
        const char* name;
        const std::string& notes;
        // A reference, so that the loop can tell the broken text by its address.
        const std::string& rule;
    };
    const Channel channels[] = {
        {"the first compile", notesA, keyBefore},
        {"the same text on other notes", notesB, keyBefore},
        {"a text one statement apart", notesA, halved},
        {"a text that does not load", notesA, broken},
        {"the same broken text again", notesB, broken},
        {"the first text again", notesA, keyBefore},
    };
    vxtest::QuarnViewDouble view;
    // Declared before the facade, which is only given a pointer to it, so that the cache is
    // destroyed after it.
    CQuarnRulCache cache;
    CQuarnProc proc(nullptr, &view);
    proc.SetRulCache(&cache);
    for (const Channel& c : channels) {
        SCOPED_TRACE(c.name);
        std::vector<double> fresh;
        {
            // This facade has no cache and so compiles the text itself. The block ends it before
            // the shared facade runs, since the newer one holds the current context while it
            // lives.
            CQuarnProc alone(nullptr, &view);
            fresh = RunChannel(alone, c.notes, c.rule);
        }
        EXPECT_EQ(RunChannel(proc, c.notes, c.rule), fresh);
        // Two empty results would compare equal, so this makes sure that only the broken text
        // gives nothing.
        EXPECT_EQ(fresh.empty(), &c.rule == &broken);
    }
    EXPECT_EQ(cache.GetCount(), 2u) << "a text that does not load is not kept";
    // The second channel and the last one find the first text again. The halved text is compiled
    // once, and the broken one is compiled anew both times.
    EXPECT_EQ(cache.GetReuseCount(), 2u);
}

TEST(QuarnProc, ATextNotToBeKeptIsKeptOnceCompiledTwice)
{
    const std::string rule = "#set:1\n#val1:_thisEvnt.Key\n#prob:_val1/1000\n";
    const std::string notes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n";
    vxtest::QuarnViewDouble view;
    CQuarnRulCache cache;
    CQuarnProc proc(nullptr, &view);
    proc.SetRulCache(&cache);
    proc.SetKeepRul(false);
    const std::vector<double> probs = {0.060, 0, 0.062, 0};
    // After each run: the first compile leaves nothing behind, the second is kept, and the third
    // run is the first to use the kept copy. The probabilities must be the same all three times.
    const size_t kept[] = {0, 1, 1};
    const size_t reused[] = {0, 0, 1};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(RunChannel(proc, notes, rule), probs);
        EXPECT_EQ(cache.GetCount(), kept[n]);
        EXPECT_EQ(cache.GetReuseCount(), reused[n]);
    }
}
