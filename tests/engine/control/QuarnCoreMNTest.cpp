#include "ConvertFixture.h"

#include "engine/expressions/ExpTime.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace converttest;

namespace {

namespace fs = std::filesystem;

const std::vector<DataEvent> kConductor = Evs({Meta(0, 0x58, {4, 2, 24, 8}), Meta(0, 0x51, {0x07, 0xA1, 0x20})});

// A master track, the selected channel 0 (a program and volume before its
// first note, a note at an odd tick with an odd length) and channel 1.
std::vector<SongTrack> Song()
{
    return {Trk(0, {Blk(kConductor)}),
            Trk(0, {Sel(Blk({Program(0, 24), Cc(0, 7, 100), Note(960, 60, 100, 480), Note(1921, 62, 90, 3),
                             Note(2880, 64, 80, 480)}))}),
            Trk(1, {Blk({Program(0, 40, 1), Note(0, 40, 100, 100, 1)})})};
}

// The song as the writer stores it.
std::vector<char> Saved(CVolantrixDoc& doc)
{
    const fs::path path =
        fs::temp_directory_path() / ("vx_convert_" + std::to_string(::getpid()) + "_" + std::to_string(rand()) + ".mid");
    EXPECT_TRUE(doc.SaveAs(path.string(), SongType::Smf1));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(path);
    return bytes;
}

const std::vector<std::string> kNineSteps = {"== ﾙｰﾙ ﾛｰﾄﾞｴﾗｰ",  "== ｸﾘｴｲﾄｴﾗｰ",    "== ｺﾋﾟｰｴﾗｰ",
                                             "== 再ﾘﾝｸｴﾗｰ",     "== ｺﾝﾊﾞｰﾄ1ｴﾗｰ",  "== ｺﾝﾊﾞｰﾄ1-2ｴﾗｰ",
                                             "== ｺﾝﾊﾞｰﾄ2ｴﾗｰ",   "== ｺﾝﾊﾞｰﾄ3ｴﾗｰ",  "== ﾄﾗﾝｽﾚｰﾄｴﾗｰ"};

TEST(ConvertRep, AnEmptyRuleSetWritesTheChannelBackAsANewBlockInOneUndoStep)
{
    Converter c(Song());
    const std::vector<char> source = Saved(c.doc);
    const std::string before = c.Events(1);
    const int steps = c.doc.GetUndoCount();

    EXPECT_EQ(c.Run("#set:1\n#prob:0"), 0);
    EXPECT_EQ(c.Messages(), kNineSteps) << "the steps in order and nothing else";
    // The selected block gave way to a new one holding the converted part:
    // the voice set first, then the notes (a time or length of an odd host
    // tick loses it, as engine ticks are two host ticks).
    ASSERT_EQ(c.doc.GetBlockCount(c.Track(1)), 1);
    EXPECT_EQ(c.Events(1), "0:C0=0 0:C32=0 0:C7=100 0:P0 960:N60/100/480 1920:N62/90/2 2880:N64/80/480 ");
    EXPECT_EQ(c.Events(2), "0:P40 0:N40/100/100 ") << "the other channel is left alone";
    EXPECT_TRUE(c.ui.messages.empty());
    EXPECT_EQ(c.ui.dialogs, 0);

    ASSERT_EQ(c.doc.GetUndoCount(), steps + 1) << "one step for the channel";
    std::string name;
    ASSERT_TRUE(c.doc.GetUndoName(name));
    EXPECT_EQ(name, "Auto Articulation");
    ASSERT_TRUE(c.doc.Undo());
    EXPECT_EQ(c.Events(1), before);
    ASSERT_TRUE(c.doc.Redo());
    EXPECT_EQ(c.Events(1), "0:C0=0 0:C32=0 0:C7=100 0:P0 960:N60/100/480 1920:N62/90/2 2880:N64/80/480 ");
    ASSERT_TRUE(c.doc.Undo());
    EXPECT_EQ(Saved(c.doc), source) << "one undo gives the source back";
}

TEST(ConvertRep, AKeyShiftRuleRewritesEveryNoteAndTheListingsShowIt)
{
    Converter c(Song());
    // The core's work as it is written: the write-back lets go of each
    // track's events once it has written them.
    CExStringList mid;
    c.view.beforeWriteBack = [&] { EXPECT_EQ(c.core->GetCore()->GetMidStrList(mid), 0); };
    EXPECT_EQ(c.Run("#set:1\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)"), 0);
    EXPECT_EQ(c.Events(1), "0:C0=0 0:C32=0 0:C7=100 0:P0 960:N62/100/480 1920:N64/90/2 2880:N66/80/480 ");

    // The facade's expressions, one per note, and the core's work laid out
    // for output with the shifted notes.
    CExStringList exp;
    ASSERT_EQ(c.proc->GetExpStrList(exp), 0);
    EXPECT_EQ(std::vector<std::string>(exp.begin(), exp.end()),
              (std::vector<std::string>{"TRK:0", "BLK:0", "TRK:1, ch1, port0", "BLK:0",
                                        "e0:CQuarnExpKeySft( 1{:w6}, 2 )", "e1:CQuarnExpKeySft( 1{:w7}, 2 )",
                                        "e2:CQuarnExpKeySft( 1{:w8}, 2 )"}));
    const std::string midText = [&] {
        std::string s;
        for (const auto& line : mid)
            s += line + "\n";
        return s;
    }();
    EXPECT_NE(midText.find("Note, D3, 240, 100"), std::string::npos) << midText;
    EXPECT_NE(midText.find("Note, E3, 1, 90"), std::string::npos) << midText;
}

TEST(ConvertRep, ATimeShiftMovesTheWrittenNotes)
{
    // A one-statement rule shifting every note 120 engine ticks later.
    Converter c(Song());
    EXPECT_EQ(c.Run("#set:1\n#prob:1\n#exp1:CQuarnExpTimeSft(1{_thisEvnt},120)"), 0);
    EXPECT_EQ(c.Events(1), "0:C0=0 0:C32=0 0:C7=100 0:P0 1200:N60/100/480 2160:N62/90/2 3120:N64/80/480 ");
}

TEST(ConvertRep, AFailingExpressionIsPostedAndTheRestOfThePartIsStillWritten)
{
    // Every note is raised a tone; the notes but the one at key 62 (which
    // breaks the second set) are deleted twice, and the second deletion
    // finds its note gone.
    Converter c(Song());
    const int steps = c.doc.GetUndoCount();
    const int r = c.Run("#set:1\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)\n"
                        "#set:2\n#val1:_thisEvnt.Key - 62\n#func1:CQuarnSrchBreak(_val1)\n#prob:1\n"
                        "#exp1:CQuarnExpDel(1{_thisEvnt})\n#exp2:CQuarnExpDel(1{_thisEvnt})");
    EXPECT_EQ(r, 0) << "a failing expression does not fail the transfer";
    EXPECT_NE(c.core->GetPassResult(), 0);
    EXPECT_EQ(c.Events(1), "0:C0=0 0:C32=0 0:C7=100 0:P0 1920:N64/90/2 ");
    EXPECT_EQ(c.doc.GetUndoCount(), steps + 1);

    const std::vector<std::string> messages = c.Messages();
    const auto at = [&](const std::string& line) {
        return std::find(messages.begin(), messages.end(), line) - messages.begin();
    };
    const std::string failed = "CQuarnExpDel failed in ConvToWrk2: 2 expressions (first e4, code 1)";
    ASSERT_LT(at(failed), std::ptrdiff_t(messages.size())) << testing::PrintToString(messages);
    EXPECT_EQ(at(failed), at("== ｺﾝﾊﾞｰﾄ2ｴﾗｰ") + 1) << "under its pass's heading";
    EXPECT_EQ(c.proc->IsError(), 0) << "a warning, not an error";
    EXPECT_TRUE(c.errDialogs.empty());

    // The next conversion starts with no failure of its own.
    EXPECT_EQ(c.Run("#set:1\n#prob:0"), 0);
    EXPECT_EQ(c.core->GetPassResult(), 0);
}

TEST(ConvertRep, ARefusedInsertLeavesTheSongAsItWasAndAnswersNonZero)
{
    for (int budget : {0, 3, 6}) {
        SCOPED_TRACE(budget);
        Converter c(Song(), {}, true);
        const std::vector<char> source = Saved(c.doc);
        const int steps = c.doc.GetUndoCount();
        c.refusing->manager.budget = budget;
        EXPECT_NE(c.Run("#set:1\n#prob:0"), 0);
        EXPECT_EQ(Saved(c.doc), source);
        EXPECT_EQ(c.doc.GetUndoCount(), steps) << "no step is left behind";
        EXPECT_EQ(c.doc.GetEditDepth(), 0);
        const std::vector<std::string> messages = c.Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), "m_pTransMgr->ConvToCEditorRep()") << "the failed step's event line";
        ASSERT_EQ(c.errDialogs.size(), 1u);
        EXPECT_NE(c.errDialogs[0].find("ﾒﾝﾊﾞ関数名 : TransferRep"), std::string::npos) << c.errDialogs[0];
        EXPECT_EQ(c.proc->IsError(), 1);
    }
}

TEST(ConvertRep, AConversionThatIsNotPreparedWritesNothingAndLeavesNoStep)
{
    for (int which : {1, 2}) {
        SCOPED_TRACE(which);
        Converter c(Song());
        const std::string before = c.Events(1);
        const int steps = c.doc.GetUndoCount();
        (which == 1 ? c.view.notPrepared : c.view.notPrepared2) = 1;
        EXPECT_NE(c.Run("#set:1\n#prob:0"), 0);
        EXPECT_EQ(c.Events(1), before);
        EXPECT_EQ(c.doc.GetUndoCount(), steps);
        ASSERT_EQ(c.ui.messages.size(), 1u);
        EXPECT_EQ(c.ui.messages[0].text, IQuarnInteraction::kNotPrepared);
        EXPECT_EQ(c.ui.messages[0].caption, "");
        EXPECT_EQ(c.ui.messages[0].type, IQuarnInteraction::kIconExclamation);
    }
}

TEST(ConvertRep, AnEditHeldByAnotherPlugInIsReportedAndNothingIsWritten)
{
    Converter c(Song());
    const std::string before = c.Events(1);
    // Another plug-in reads the song while the channel is converted.
    ASSERT_EQ(c.doc.GetPLIXManager()->BeginEdit(0, u"reader"), S_OK);
    EXPECT_NE(c.Run("#set:1\n#prob:0"), 0);
    EXPECT_EQ(c.Events(1), before);
    ASSERT_EQ(c.ui.messages.size(), 2u);
    EXPECT_EQ(c.ui.messages[0].id, IQuarnInteraction::kLockRefusedId);
    EXPECT_EQ(c.ui.messages[0].caption, "Error Message.");
    EXPECT_EQ(c.ui.messages[1].text, IQuarnInteraction::kLockRefused);
    EXPECT_EQ(c.ui.messages[1].caption, "");
    EXPECT_TRUE(c.doc.GetPluginManager()->GetLock().IsHeld()) << "the reader keeps its lock";
    EXPECT_EQ(c.doc.GetPLIXManager()->EndEdit(1), S_OK);
}

TEST(ConvertRep, TheChannelSettingDialogOpensWhenAskedForAndItsChangesAreWritten)
{
    Converter c(Song(), {"Second"});
    c.tad = 1;
    c.ui.user = [](CQuarnChSettingDlg& dlg) {
        CQuarnChSettingPage* page = dlg.GetPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->GetRow(0).channel.visible);
        EXPECT_EQ(page->GetRow(0).label.text, "No.1");
        EXPECT_EQ(page->GetRow(0).channel.text, "1");
        EXPECT_FALSE(page->GetRow(1).label.visible);
        page->SetChannelText(0, "5");
        page->OnChannelKillFocus(0);
    };
    EXPECT_EQ(c.Run("#set:1\n#prob:0"), 0);
    EXPECT_EQ(c.ui.dialogs, 1);
    EXPECT_TRUE(c.ui.messages.empty()) << "the assignment itself succeeded";
    // The converted part plays on channel index 4; the track keeps the
    // source channel it was read with.
    SongEventRecord rec;
    POSITION e = c.doc.GetFirstEventPos(c.Track(1), c.Block(1));
    ASSERT_TRUE(c.doc.GetEvent(c.Track(1), c.Block(1), e, rec));
    EXPECT_EQ(rec.channel, 4u);
}

TEST(ConvertRep, TheMasterModesDecideWhatOfTheMasterTrackIsRewritten)
{
    // The converted master part has a slower first tempo and has lost its
    // second tempo and its text.
    struct Case {
        int mstr;
        int tempo;
        std::string master;
    };
    const Case cases[] = {
        {0, 0, "0:M5804021808 0:M5107A120 0:M590100 0:X7E7F0901F7 1920:M0161 3840:M51061A80 "},
        {1, 0, "0:M5804021808 0:M5107A120 0:M590100 0:X7E7F0901F7 3840:M51061A80 "},
        // The default: tempos only; the reset at 0 and the text stay.
        {0, 1, "0:M5804021808 0:M510927C0 0:M590100 0:X7E7F0901F7 1920:M0161 "},
        {1, 1, "0:M5804021808 0:M510927C0 0:M590100 0:X7E7F0901F7 "},
    };
    for (const Case& m : cases) {
        SCOPED_TRACE(m.mstr * 2 + m.tempo);
        Converter c({Trk(0, {Blk(Evs({Meta(0, 0x58, {4, 2, 24, 8}), Meta(0, 0x51, {0x07, 0xA1, 0x20}),
                                      Meta(0, 0x59, {1, 0}), SysEx(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}),
                                      Meta(1920, 0x01, {'a'}), Meta(3840, 0x51, {0x06, 0x1A, 0x80})}))}),
                     Trk(0, {Sel(Blk({Program(0, 24), Note(960, 60, 100, 480)}))})});
        c.core->GetPrefSetting()->SetWrkMstr(m.mstr);
        c.core->GetPrefSetting()->SetWrkTempo(m.tempo);
        c.beforeConvert = [&] {
            std::vector<CQuarnWrkEvnt*> master;
            for (CQuarnWrkEvnt* e : *c.proc->GetWrk()->Get(0)->Get(0)->GetEvntList())
                master.push_back(e);
            const BYTE slower[3] = {0x09, 0x27, 0xC0};
            for (CQuarnWrkEvnt* e : master) {
                const bool tempo = e->GetStatus() == 0xFF && e->GetMetaType() == 0x51;
                if (tempo && e->GetTime() == 0)
                    e->SetMeta(0x51, slower, 3);
                else if (tempo || (e->GetStatus() == 0xFF && e->GetMetaType() == 0x01))
                    CQuarnWrkUtil::DelEvnt(e);
            }
        };
        EXPECT_EQ(c.Run("#set:1\n#prob:0"), 0);
        EXPECT_EQ(c.Events(0), m.master);
    }
}

TEST(ConvertRep, NothingToConvertAnswersNonZero)
{
    Converter c(Song());
    CQuarnEditorMgr* mgr = c.proc->GetEditorMgr();
    EXPECT_NE(c.core->ConvertRep(c.proc->GetWrk(), nullptr, nullptr, nullptr, nullptr, 1, 1, 480, nullptr, nullptr,
                                 nullptr),
              0);
    // The modes and the first note-on time are taken all the same.
    EXPECT_EQ(mgr->GetTransMode(), 1);
    EXPECT_EQ(mgr->GetSelMode(), 1);
    EXPECT_EQ(mgr->GetFirstNoteOnTime(), 480);
}

// A fingered part: every note of the work on the string (0, 1, 2 ...) its
// key above middle C gives, counted in whole tones.
void Finger(CQuarnWrk& wrk)
{
    for (CQuarnWrkTrk* t : *wrk.GetTrkList())
        for (CQuarnWrkBlk* b : *t->GetBlkList())
            for (CQuarnWrkEvnt* e : *b->GetEvntList())
                if (e->IsNoteOn())
                    e->SetFngrInfo(0, static_cast<BYTE>((e->GetPost1() - 60) / 2), 0, 0);
}

// The strings the work's events still carry, in list order ("-" for none).
std::string Strings(const CQuarnWrk& wrk)
{
    std::string s;
    for (const CQuarnWrkTrk* t : *wrk.GetTrkList())
        for (const CQuarnWrkBlk* b : *t->GetBlkList())
            for (const CQuarnWrkEvnt* e : *b->GetEvntList())
                if (e->IsNoteOn())
                    s += e->GetFngrInfo() ? std::to_string(e->GetFngrInfo()->GetGen()) : std::string("-");
    return s;
}

// The channel of every event of a song block, in the order Events lists them.
std::vector<DWORD> Channels(const Converter& c, int track)
{
    std::vector<DWORD> out;
    const POSITION t = c.Track(track), b = c.Block(track);
    SongEventRecord rec;
    for (POSITION e = c.doc.GetFirstEventPos(t, b); e && c.doc.GetNextEvent(t, b, e, rec, TRUE);)
        out.push_back(rec.channel);
    return out;
}

TEST(ConvertRep, AFingeredPartIsSeparatedIntoOnePartPerString)
{
    // The three notes of channel 0 lie on strings 0, 1 and 2. Each string
    // becomes a part of its own with a copy of the set-up events; string 0
    // keeps the source channel, the others take the free channels 2 and 3
    // (channel 1 belongs to the other track). The key shift was made on
    // the facade's events and follows the notes into their parts.
    Converter c(Song(), {"Second"});
    const std::vector<char> source = Saved(c.doc);
    c.beforeConvert = [&] { Finger(*c.proc->GetWrk()); };
    std::string strings;
    c.view.beforeWriteBack = [&] { strings = Strings(*c.core->GetCore()->GetMidWrk()); };
    EXPECT_EQ(c.Run("#set:1\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)"), 0);
    EXPECT_EQ(c.Messages(), kNineSteps);

    ASSERT_EQ(c.doc.GetBlockCount(c.Track(1)), 1);
    EXPECT_EQ(c.Events(1), "0:C0=0 0:C32=0 0:C7=100 0:P0 0:C0=0 0:C32=0 0:C7=100 0:P0 0:C0=0 0:C32=0 0:C7=100 0:P0 "
                           "960:N62/100/480 1920:N64/90/2 2880:N66/80/480 ");
    EXPECT_EQ(Channels(c, 1), (std::vector<DWORD>{0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 3, 0, 2, 3}));
    EXPECT_EQ(c.Events(2), "0:P40 0:N40/100/100 ");
    EXPECT_TRUE(c.ui.messages.empty()) << "the automatic assignment found room";

    // The core converted the separated work: master and three layers, the
    // fingering records gone. The mid work holds its events themselves
    // until the write-back has written each track, where the separated work
    // keeps its tracks without them.
    CQuarnWrk* wrk = c.core->GetCore()->GetWrk();
    ASSERT_EQ(wrk->GetCount(), 4);
    EXPECT_EQ(wrk->GetEvntNum(), 0);
    EXPECT_EQ(strings, "---");
    CQuarnWrk* mid = c.core->GetCore()->GetMidWrk();
    ASSERT_EQ(mid->GetCount(), 4);
    EXPECT_EQ(mid->GetEvntNum(), 0) << "each track let go of once written";
    ASSERT_TRUE(c.doc.Undo());
    EXPECT_EQ(Saved(c.doc), source);
}

TEST(ConvertRep, SeparationLeavesTheWorkAsItWasWithoutFingeringOrSeparationSettings)
{
    struct Case {
        const char* name;
        bool fingered;
        bool settings;
        const char* strings; // of the core's work after the separation
    };
    const Case cases[] = {
        // The channel's own string (0) on every note: no fingering value.
        {"no fingering", false, true, "000"},
        {"no separation settings", true, false, "012"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Converter c(Song(), {"Second"});
        if (!k.settings)
            c.core->GetCore()->GetPref()->SetSep(nullptr);
        c.beforeConvert = [&] {
            if (k.fingered)
                Finger(*c.proc->GetWrk());
            // The separation alone, on the core's copy of the facade's data.
            c.core->CopyWrkExp(c.proc->GetWrk(), c.proc->GetExp());
            CQuarnCore* core = c.core->GetCore();
            const CQuarnWrk* wrk = core->GetWrk();
            const CQuarnExp* exp = core->GetExp();
            CExStringList before;
            ASSERT_EQ(core->GetWrkStrList(before, 0, 0), 0);
            CQuarnEditorMgr* mgr = c.proc->GetEditorMgr();
            c.core->Separate2(0, mgr->GetUsedArrayCh(), mgr->GetClientArrayCh());
            EXPECT_EQ(core->GetWrk(), wrk);
            EXPECT_EQ(core->GetExp(), exp);
            CExStringList after;
            ASSERT_EQ(core->GetWrkStrList(after, 0, 0), 0);
            EXPECT_EQ(after, before);
            EXPECT_EQ(Strings(*core->GetWrk()), k.strings);
            if (k.settings)
                EXPECT_TRUE(c.core->GetPrefSep()->GetPortList()->empty()) << "the port names are not read";
        };
        EXPECT_EQ(c.Run("#set:1\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)"), 0);
        // The conversion goes on with the part whole: one channel for all.
        EXPECT_EQ(c.Events(1), "0:C0=0 0:C32=0 0:C7=100 0:P0 960:N62/100/480 1920:N64/90/2 2880:N66/80/480 ");
        const std::vector<DWORD> channels = Channels(c, 1);
        ASSERT_EQ(channels.size(), 7u);
        EXPECT_EQ(std::set<DWORD>(channels.begin(), channels.end()).size(), 1u) << channels[0];
    }
}

TEST(ConvertRep, WorkAndExpressionsHandedOverConvertAsLentOnesAndLeaveTheFacadeEmpty)
{
    struct Case {
        const char* name;
        const char* rule;
        bool fingered; // separated into one part per string on the way
        std::vector<std::string> converted = {}; // the expressions the passes ran, where checked
        bool debug = false; // a debug record among the given expressions
    };
    const Case cases[] = {
        {"key shift", "#set:1\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)", false},
        // The shift reaches back to the facade's events as it moves the notes.
        {"time shift", "#set:1\n#prob:1\n#exp1:CQuarnExpTimeSft(1{_thisEvnt},120)", false},
        {"separated", "#set:1\n#prob:1\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)", true},
        // Separated, the core keeps the given expressions until the
        // separated work's copies are made from them: what the copies match,
        // and which of them the core leaves out, is what the copies of its
        // own copy would have.
        {"separated, matched events", "#set:1\n#prob:1\n#exp1:CQuarnExpDurAbs(1{_thisEvnt},50)", true,
         {"BLK:0", "e0:CQuarnExpDurAbs( 1{:w6}, 50 )", "e1:CQuarnExpDurAbs( 1{:w7}, 50 )",
          "e2:CQuarnExpDurAbs( 1{:w8}, 50 )"}},
        {"separated, a note reached back to",
         "#set:1\n#prob:1\n#exp1:CQuarnExpTimeSft(1{_thisEvnt},120)\n#exp2:CQuarnExpDurRel(1{_thisEvnt},80)", true},
        {"separated, a debug record left out",
         "#set:1\n#prob:1\n#exp1:CQuarnExpDebug_i2(1{_thisEvnt},\"label\",_thisEvnt.Velo)\n"
         "#exp2:CQuarnExpKeySft(1{_thisEvnt},-1)\n#exp3:CQuarnExpDebug_i2(1{_thisEvnt},\"end\",1)",
         true,
         {"BLK:0", "e1:CQuarnExpKeySft( 1{:w6}, -1 )", "e4:CQuarnExpKeySft( 1{:w7}, -1 )",
          "e7:CQuarnExpKeySft( 1{:w8}, -1 )"},
         true},
        // A note tied to itself: the tie lets go of it as it runs.
        {"separated, a note tied to itself", "#set:1\n#prob:1\n#exp1:CQuarnExpArrayTie( 2{_thisEvnt, _thisEvnt}, 1)",
         true,
         {"BLK:0", "e0:CQuarnExpArrayTie( 2{}, 1 )", "e1:CQuarnExpArrayTie( 2{}, 1 )",
          "e2:CQuarnExpArrayTie( 2{}, 1 )"}},
        {"separated, no expression", "#set:1\n#prob:0\n#exp1:CQuarnExpKeySft(1{_thisEvnt},2)", true, {"BLK:0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> songs[2];
        std::vector<std::vector<DWORD>> channels[2];
        CExStringList expressions[2], works[2], converted[2];
        for (int handOver = 0; handOver < 2; ++handOver) {
            Converter c(Song(), {"Second"});
            c.handOver = handOver != 0;
            if (k.fingered)
                c.beforeConvert = [&] {
                    Finger(*c.proc->GetWrk());
                    // A debug record among the facade's expressions, which
                    // the core's copies leave out.
                    if (k.debug) {
                        CQuarnExpBlk* blk = c.proc->GetExp()->Get(1)->Get(0);
                        ASSERT_EQ(c.proc->GetLoadMgr()->LoadExpEvnt("CQuarnExpDebug_i2(1{:w7},\"x\",1)", 90, blk, true), 0);
                        ASSERT_EQ(blk->GetCount(), 4) << "made";
                    }
                };
            CQuarnCore* core = c.core->GetCore();
            // The converted expressions name the mid work's events by the
            // numbers its entries give them, which the write-back lets go of.
            c.view.beforeWriteBack = [&] {
                EXPECT_EQ(core->GetSortBlk()->GetStrList(converted[handOver]), 0);
            };
            ASSERT_EQ(c.Run(k.rule), 0);
            EXPECT_EQ(c.Messages(), kNineSteps);
            songs[handOver] = {c.Events(0), c.Events(1), c.Events(2)};
            channels[handOver] = {Channels(c, 1), Channels(c, 2)};
            EXPECT_EQ(core->GetExp()->GetStrList(expressions[handOver]), 0);
            EXPECT_EQ(core->GetWrkStrList(works[handOver], 0, 0), 0);
            if (c.handOver) {
                EXPECT_EQ(c.proc->GetWrkTrkCount(), 0) << "the facade keeps an empty work";
                EXPECT_EQ(c.proc->GetExpTrkCount(), 0);
                CExStringList listing;
                EXPECT_EQ(c.proc->GetExpStrList(listing), 0);
                EXPECT_TRUE(listing.empty());
            }
        }
        EXPECT_EQ(songs[1], songs[0]);
        EXPECT_EQ(channels[1], channels[0]);
        EXPECT_EQ(expressions[1], expressions[0]);
        EXPECT_EQ(works[1], works[0]);
        EXPECT_EQ(converted[1], converted[0]);
        if (!k.converted.empty())
            EXPECT_EQ(std::vector<std::string>(converted[0].begin(), converted[0].end()), k.converted);
    }
}

TEST(ConvertRep, TheFacadeHandsNothingOverWithoutBothPlaces)
{
    Converter c(Song());
    c.proc->Replace(std::make_unique<CQuarnWrk>(), std::make_unique<CQuarnExp>());
    const CQuarnWrk* wrk = c.proc->GetWrk();
    const CQuarnExp* exp = c.proc->GetExp();
    std::unique_ptr<CQuarnWrk> w;
    std::unique_ptr<CQuarnExp> e;
    EXPECT_EQ(c.proc->ReleaseWrkExp(&w, nullptr), 1);
    EXPECT_EQ(c.proc->ReleaseWrkExp(nullptr, &e), 1);
    EXPECT_EQ(c.proc->GetWrk(), wrk);
    EXPECT_EQ(c.proc->GetExp(), exp);
    EXPECT_EQ(c.proc->ReleaseWrkExp(&w, &e), 0);
    EXPECT_EQ(w.get(), wrk);
    EXPECT_EQ(e.get(), exp);
    ASSERT_NE(c.proc->GetWrk(), nullptr);
    EXPECT_NE(c.proc->GetWrk(), wrk);
    EXPECT_NE(c.proc->GetExp(), nullptr);
    // Nothing to convert still answers so with expressions handed over.
    EXPECT_NE(c.core->ConvertRep(std::move(w), nullptr, nullptr, nullptr, nullptr, 1, 1, 480, nullptr, nullptr,
                                 nullptr),
              0);
}

} // namespace
