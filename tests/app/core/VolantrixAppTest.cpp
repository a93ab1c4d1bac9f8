/*
 * Runs the application object through start-up, song opening, model choice and exit, without a
 * real window or registry. Each test fills a scratch folder with model files and a profile with
 * entries, calls InitInstance, and then looks at the document, the view's counters, the messages
 * shown and the profile. Some profile entries are rewritten at start-up, others only by
 * ExitInstance, so the point at which a test reads them matters. Tests that need several runs
 * build further app objects with their own user interface and view.
 */
#include "AppCoreTestSupport.h"

#include "app/core/AppView.h"
#include "app/core/IniSettings.h"
#include "app/core/LumoChInfoArray.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "platform/FileAccess.h"
#include "song/SmfTestSupport.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

namespace {

using namespace apptest;
using smftest::Ev;

// Stands in for the window. The state is shared both ways: the app sets it through
// SetConvertState, and tests write it directly to pretend that a conversion is running or done.
// The counters show whether the app really refreshed the view or left it alone.
class TestView : public IAppView {
public:
    int GetConvertState() const override { return state; }
    void OnInitialUpdate() override { ++initialUpdates; }
    void SetConvertState(int s, BOOL, BOOL) override { state = s; }
    BOOL CheckLibraryFiles() override { return libraryFiles; }
    void UpdateChannels() override { ++channelUpdates; }

    int channelUpdates = 0;
    int state = ConvertState::Idle;
    int initialUpdates = 0;
    BOOL libraryFiles = TRUE;
};

// A program folder with models, a profile, the UI and the view of one run.
class VolantrixAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only ULBRIN90 has an entry for program 24, the one WriteSong uses. A song's channel is
        // therefore enabled with this model and disabled with PELMO-50.
        auto model = MakeModel("ULBRIN90", {1}, {{0, 0, 24, 1}});
        model->AddProName(CProNameTable(0, 0, 24, "Nylon Gtr"));
        WriteModel(folder, "ULBRIN90.exm", *model);
        WriteModel(folder, "PELMO-50.exm", *MakeModel("PELMO-50", {0}));
    }
    // Built on first use, so that a test can fill the profile, or call SetProgramFolder with
    // another folder, before start-up reads them.
    CVolantrixApp& App()
    {
        if (!app) {
            app = std::make_unique<CVolantrixApp>(profile, ui);
            app->SetProgramFolder(folder.path);
        }
        return *app;
    }
    // By default no song is required, so start-up runs through without File Open.
    AppStart Start(const std::string& file = {}, bool requireSong = false)
    {
        return App().InitInstance(file, &view, requireSong);
    }
    // One note on the first channel after a change to program 24, counted from 0. Returns the full
    // path, as the app gets it on the command line.
    std::string WriteSong(const std::string& name)
    {
        folder.Write(name, smftest::Smf0(Ev(0, {0xC0, 24}) + Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0})));
        return (folder / name).string();
    }
    // Tells an entry that is missing from one that is stored empty; several tests depend on that
    // difference.
    std::string Entry(const std::string& section, const std::string& entry) const
    {
        return profile.ReadString(section, entry).value_or("<none>");
    }
    struct ProfileEntry {
        const char* section;
        const char* entry;
        const char* value; // "<none>": no such entry
    };
    void Store(std::initializer_list<ProfileEntry> entries)
    {
        for (const ProfileEntry& e : entries)
            profile.WriteString(e.section, e.entry, e.value);
    }
    void ExpectStored(std::initializer_list<ProfileEntry> entries) const
    {
        for (const ProfileEntry& e : entries)
            EXPECT_EQ(Entry(e.section, e.entry), e.value) << e.section << " / " << e.entry;
    }
    // Uses the pointer itself, since a const method cannot create the app. Call it only between a
    // successful Start and ExitInstance, after which there is no document.
    std::string CurrentModel() const { return app->GetDocument()->GetModelLibrary()->GetCurrentModelName(); }
    // Compares whole messages, not parts of them, over everything shown since the fixture was
    // made.
    bool Shown(const std::string& text) const
    {
        const std::vector<std::string> texts = ui.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    ScratchFolder folder;
    CIniSettings profile;
    CountingUi ui;
    TestView view;
    // Declared last so that it is destroyed first, while the profile, the user interface and the
    // view it was given still exist.
    std::unique_ptr<CVolantrixApp> app;
};

const std::string MissingFiles = "Cannot find required file. \nMight not be correctly installed.";

TEST_F(VolantrixAppTest, AFreshProfileStartsWithEveryDefault)
{
    ASSERT_EQ(Start(), AppStart::Running);
    EXPECT_EQ(ui.modelQuestions, 0);
    EXPECT_EQ(CurrentModel(), "ULBRIN90");
    EXPECT_EQ(App().GetModelSelName(), "ULBRIN90");
    EXPECT_EQ(App().GetProgramNumberBase(), 1);
    EXPECT_EQ(App().GetAppPath(), folder.path.string() + "/");
    EXPECT_EQ(App().GetSyncInputPort(), -1);
    EXPECT_EQ(App().GetSyncOutputPort(), -1);
    EXPECT_EQ(view.initialUpdates, 1);

    // Eight device ports each way; only the outputs are open.
    for (CMidiPortMap* ports : {&App().GetInputPorts(), &App().GetOutputPorts()}) {
        ASSERT_EQ(ports->GetCount(), 8);
        // Ports are numbered from 1, their names and devices from 0: port 1 is Port0 on device 0,
        // port 8 is Port7 on device 7.
        for (UINT n = 1; n <= 8; ++n) {
            MidiPortRecord rec;
            ASSERT_TRUE(ports->GetPortInfo(n, rec));
            EXPECT_EQ(rec.kind, PortKind::Device);
            EXPECT_EQ(rec.name, "Port" + std::to_string(n - 1));
            EXPECT_EQ(rec.device, LONG(n - 1));
            EXPECT_EQ(rec.present, 1);
            EXPECT_EQ(rec.selected, ports == &App().GetOutputPorts() ? 1 : 0);
        }
    }
    // The tone map stands for every output port, and the document has them.
    ASSERT_EQ(App().GetToneMap()->GetEntries().size(), 8u);
    EXPECT_EQ(App().GetToneMap()->GetEntries()[7]->GetName(), "Port7");
    EXPECT_EQ(App().GetDocument()->GetOutputPortMap()->CountUsablePorts(PortKind::Device), 8);

    App().ExitInstance();
    // Exit writes the defaults even though nothing was changed. Sync ports that were never set,
    // the input folder and the input port list stay absent rather than being stored empty.
    ExpectStored({
        {"Settings", "Default File", ""},
        {"Sync", "Sync Mode", "0"},
        {"Sync", "Master Mode", "0"},
        {"Sync", "In Drv", "<none>"},
        {"Sync", "Out Drv", "<none>"},
        {"AlgLastSel", "Nylon", "1"},
        {"AlgLastSel", "Clean", "5"},
        {"AlgLastSel", "ABass", "18"},
        {"AlgLastSel", "Str", "28"},
        {"AlgLastSel", "Brass", "35"},
        {"AlgLastSel", "Trp", "37"},
        {"AlgLastSel", "TSax", "39"},
        {"AlgLastSel", "Vocal", "42"},
        {"ModelSelName", "ModelSelName", "ULBRIN90"},
        {"IOFILE", "Input Directory", "<none>"},
        {"MIDI Setup", "In", "<none>"},
    });
    // Exit lets go of the document, so anything needed from it must be read before.
    EXPECT_EQ(App().GetDocument(), nullptr);
}

TEST_F(VolantrixAppTest, UsesTheProfilesValuesAndWritesThemBack)
{
    // Names are given in a different case from the ports' own, "Str" is outside its accepted
    // range, and the third input driver names a port that does not exist.
    Store({
        {"Settings", "Default File", "x.mid"},
        {"Sync", "Sync Mode", "2"},
        {"Sync", "In Drv", "port3"},
        {"Sync", "Out Drv", "PORT7"},
        {"Sync", "Master Mode", "1"},
        {"AlgLastSel", "Str", "40"},
        {"AlgLastSel", "Vocal", "50"},
        {"ModelSelName", "ModelSelName", "PELMO-50"},
        {"MIDI Setup", "In", "3"},
        {"MIDI Setup\\In Driver", "0", "Port2"},
        {"MIDI Setup\\In Driver", "1", "port5"},
        {"MIDI Setup\\In Driver", "2", "Port9"},
    });

    ASSERT_EQ(Start(), AppStart::Running);
    EXPECT_EQ(CurrentModel(), "PELMO-50");
    EXPECT_EQ(ui.modelQuestions, 0);
    // Port3 is the fourth port and Port7 the eighth, found without regard to case.
    EXPECT_EQ(App().GetSyncInputPort(), 4);
    EXPECT_EQ(App().GetSyncOutputPort(), 8);
    // The stored 40 is refused and the default 28 taken in its place, while 50 is accepted for
    // Vocal.
    EXPECT_EQ(App().GetAlgLastSel(CAlgLastSel::Str), 28);
    EXPECT_EQ(App().GetAlgLastSel(CAlgLastSel::Vocal), 50);
    for (UINT n = 1; n <= 8; ++n) {
        MidiPortRecord rec;
        App().GetInputPorts().GetPortInfo(n, rec);
        // Port2 and port5 are ports 3 and 6. Port9 matches nothing and selects nothing, without
        // disturbing the other two.
        EXPECT_EQ(rec.selected, n == 3 || n == 6 ? 1 : 0) << rec.name;
    }

    App().SetAlgLastSel(CAlgLastSel::Brass, 36);
    App().SetAlgLastSel(CAlgLastSel::Trp, 36); // out of the trumpet's range
    App().ExitInstance();
    // Exit stores what the app holds, not what it read: the sync ports appear in the ports' own
    // spelling, and the refused 40 is replaced by 28.
    ExpectStored({
        {"Settings", "Default File", "x.mid"},
        {"Sync", "Sync Mode", "2"},
        {"Sync", "In Drv", "Port3"},
        {"Sync", "Out Drv", "Port7"},
        {"Sync", "Master Mode", "1"},
        {"AlgLastSel", "Str", "28"},
        {"AlgLastSel", "Vocal", "50"},
        {"AlgLastSel", "Brass", "36"},
        {"AlgLastSel", "Trp", "37"},
        {"ModelSelName", "ModelSelName", "PELMO-50"},
        {"MIDI Setup\\In Driver", "2", "Port9"}, // read only
    });
}

TEST_F(VolantrixAppTest, ASyncPortNamingNoPortIsNotWrittenBack)
{
    // The names end at Port7, so Port8 finds nothing; neither does an empty name.
    profile.WriteString("Sync", "In Drv", "Port8");
    profile.WriteString("Sync", "Out Drv", "");
    ASSERT_EQ(Start(), AppStart::Running);
    EXPECT_EQ(App().GetSyncInputPort(), -1);
    EXPECT_EQ(App().GetSyncOutputPort(), -1);
    // Changing the entry between start and exit proves that exit does not write it at all. Had the
    // app written the old name back, the value would be "Port8" again.
    profile.WriteString("Sync", "In Drv", "changed meanwhile");
    App().ExitInstance();
    EXPECT_EQ(Entry("Sync", "In Drv"), "changed meanwhile");
    EXPECT_EQ(Entry("Sync", "Out Drv"), "");
}

TEST_F(VolantrixAppTest, RewritesThePortGuidsAndDeletesTheOrderEntries)
{
    // Number 3 is missing, so Delta at 4 is never reached, and Gamma has an empty value. The order
    // entries have a similar gap at 2 under the output driver.
    Store({
        {"MidiPortGuid", "0", "Beta"},
        {"MidiPortGuid", "1", "Alpha"},
        {"MidiPortGuid", "2", "Gamma"},
        {"MidiPortGuid", "4", "Delta"},
        {"MidiPortGuid", "Beta", "{B}"},
        {"MidiPortGuid", "Alpha", "{A}"},
        {"MidiPortGuid", "Gamma", ""},
        {"MidiPortGuid", "Delta", "{D}"},
        {"MIDI Setup\\Out Driver", "Order0", "x"},
        {"MIDI Setup\\Out Driver", "Order1", "y"},
        {"MIDI Setup\\Out Driver", "Order3", "z"},
        {"MIDI Setup\\In Driver", "Order0", "q"},
    });
    ASSERT_EQ(Start(), AppStart::Running);

    // Read up to the first missing number; a name without value is skipped.
    EXPECT_EQ(App().GetPortGuids(), (std::map<std::string, std::string>{{"Alpha", "{A}"}, {"Beta", "{B}"}}));
    // Checked without ExitInstance, as start-up itself does this work. The names are numbered
    // afresh in sorted order, so Alpha moves from 1 to 0. Deleting the order entries also stops at
    // the first gap, which is why Order3 survives.
    ExpectStored({
        {"MidiPortGuid", "0", "Alpha"},
        {"MidiPortGuid", "1", "Beta"},
        {"MidiPortGuid", "Alpha", "{A}"},
        {"MidiPortGuid", "Beta", "{B}"},
        {"MIDI Setup\\Out Driver", "Order0", "<none>"},
        {"MIDI Setup\\Out Driver", "Order1", "<none>"},
        {"MIDI Setup\\Out Driver", "Order3", "z"},
        {"MIDI Setup\\In Driver", "Order0", "<none>"},
    });
}

TEST_F(VolantrixAppTest, KeepsFourRecentFilesNewestFirst)
{
    for (int i = 1; i <= 5; ++i)
        profile.WriteString("Recent File List", "File" + std::to_string(i), "/songs/" + std::to_string(i) + ".mid");
    ASSERT_EQ(Start(), AppStart::Running);
    EXPECT_EQ(App().GetRecentFiles().GetEntries(),
              (std::vector<std::string>{"/songs/1.mid", "/songs/2.mid", "/songs/3.mid", "/songs/4.mid"}));
    // The new song pushes out 4.mid and leaves new, 1, 2, 3. Adding 3.mid then moves it to the
    // front instead of listing it twice: 3, new, 1, 2.
    App().AddToRecentFiles("/songs/new.mid");
    App().AddToRecentFiles("/songs/3.mid");
    App().ExitInstance();
    EXPECT_EQ(Entry("Recent File List", "File1"), "/songs/3.mid");
    EXPECT_EQ(Entry("Recent File List", "File2"), "/songs/new.mid");
    EXPECT_EQ(Entry("Recent File List", "File3"), "/songs/1.mid");
    EXPECT_EQ(Entry("Recent File List", "File4"), "/songs/2.mid");
}

TEST_F(VolantrixAppTest, SelectsTheProfilesModelOrAsksForOne)
{
    struct Case {
        const char* name;
        const char* remembered; // null: a fresh profile
        std::vector<std::string> files;
        int questions;
        const char* current;
    };
    // The question comes exactly when the wanted model has no file: the remembered one, or
    // ULBRIN90 for a fresh profile. In the third row it is asked although ULBRIN90 is there,
    // because the profile named another.
    const Case cases[] = {
        {"fresh profile, default model present", nullptr, {"ULBRIN90", "PELMO-50"}, 0, "ULBRIN90"},
        {"remembered model present", "PELMO-50", {"ULBRIN90", "PELMO-50"}, 0, "PELMO-50"},
        {"remembered model missing", "Gone", {"ULBRIN90", "PELMO-50"}, 1, "ULBRIN90"},
        {"fresh profile without the default model", nullptr, {"Zed", "PELMO-50"}, 1, "PELMO-50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, profile and answers, so that a model name stored by one
        // exit cannot steer the next start.
        ScratchFolder models;
        for (const std::string& name : c.files)
            WriteModel(models, name + ".exm", *MakeModel(name, {}));
        CIniSettings settings;
        if (c.remembered)
            settings.WriteString("ModelSelName", "ModelSelName", c.remembered);
        CountingUi answers;
        TestView v;
        CVolantrixApp a(settings, answers);
        a.SetProgramFolder(models.path);
        ASSERT_EQ(a.InitInstance({}, &v, false), AppStart::Running);
        EXPECT_EQ(answers.modelQuestions, c.questions);
        EXPECT_EQ(a.GetDocument()->GetModelLibrary()->GetCurrentModelName(), c.current);
        EXPECT_EQ(a.GetModelSelName(), c.current);
        a.ExitInstance();
        // The name in use replaces the remembered one, so "Gone" is not looked for again at the
        // next start.
        EXPECT_EQ(settings.GetString("ModelSelName", "ModelSelName"), c.current);
    }
}

TEST_F(VolantrixAppTest, ChoosesOnlyALoadedModel)
{
    ASSERT_EQ(Start(WriteSong("song.mid")), AppStart::Running);
    IChannelVoiceSettings* channels = App().GetDocument()->GetChInfoArray();
    ASSERT_EQ(channels->GetEnabled(0), 1);
    // Opening the song may already have updated the channels, so only the difference from here on
    // counts.
    const int updates = view.channelUpdates;

    // An unknown name returns 1 and is refused before anything changes: the model, the channels
    // and the view stay as they are, and no question is put to the user.
    EXPECT_EQ(App().SelectModel("Gone"), 1);
    EXPECT_EQ(CurrentModel(), "ULBRIN90");
    EXPECT_EQ(App().GetModelSelName(), "ULBRIN90");
    EXPECT_EQ(channels->GetEnabled(0), 1);
    EXPECT_EQ(view.channelUpdates, updates);
    EXPECT_EQ(ui.modelQuestions, 0);

    // The other model has no conversion entry for the song's guitar.
    EXPECT_EQ(App().SelectModel("PELMO-50"), 0);
    EXPECT_EQ(CurrentModel(), "PELMO-50");
    EXPECT_EQ(App().GetModelSelName(), "PELMO-50");
    EXPECT_EQ(channels->GetEnabled(0), 0);
    EXPECT_EQ(channels->GetVoiceName(0), "NylonGuitar(Hot)");
    // A successful change updates the view once, after the channels have been judged against the
    // new model.
    EXPECT_EQ(view.channelUpdates, updates + 1);
    EXPECT_EQ(App().GetModelManager()->GetCurrentModel()->GetName(), "PELMO-50");
    // The same object, not an equal one: the manager and the document must share one channel
    // array, or a model change would not reach the document's channels.
    EXPECT_EQ(&App().GetModelManager()->GetChInfoArray(), channels);
}

TEST_F(VolantrixAppTest, WithoutAnyModelStartUpFails)
{
    ScratchFolder empty;
    // The length byte promises five characters and one follows. The file lies in the fixture's
    // folder, so the first start, which reads the empty one, does not meet it.
    folder.Write("ULBRIN-bad.exm", {5, 'a'});
    App().SetProgramFolder(empty.path);
    EXPECT_EQ(Start(), AppStart::SetupFailed);
    EXPECT_TRUE(Shown(MissingFiles));
    EXPECT_TRUE(ui.openRequests.empty());

    // A broken model file is reported by name before the missing-file message.
    CountingUi otherUi;
    CIniSettings otherProfile;
    TestView otherView;
    CVolantrixApp other(otherProfile, otherUi);
    // With the two good models gone, the broken file is the only one left and start-up has nothing
    // to fall back on.
    std::filesystem::remove(folder / "ULBRIN90.exm");
    std::filesystem::remove(folder / "PELMO-50.exm");
    other.SetProgramFolder(folder.path);
    EXPECT_EQ(other.InitInstance({}, &otherView, true), AppStart::SetupFailed);
    const std::vector<std::string> texts = otherUi.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("ULBRIN-bad.exm': string length runs past the end"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], MissingFiles);
    EXPECT_EQ(otherUi.GetShown()[1].type, 0x10u);
}

TEST_F(VolantrixAppTest, MissingLibraryFilesEndStartUp)
{
    view.libraryFiles = FALSE;
    // The models are all there; it is the view's CheckLibraryFiles that says no. The user sees the
    // same message as for a missing model, but the caller gets a different result.
    EXPECT_EQ(Start(), AppStart::LibraryMissing);
    ASSERT_FALSE(ui.GetShown().empty());
    EXPECT_EQ(ui.GetShown().back().text, MissingFiles);
    EXPECT_EQ(ui.GetShown().back().type, 0x10u);
}

TEST_F(VolantrixAppTest, OpensTheSongNamedOnTheCommandLine)
{
    const std::string song = WriteSong("song.mid");
    // The path is passed in quotes, as a command line may hold it, and the document's path must
    // come out without them.
    ASSERT_EQ(Start("\"" + song + "\""), AppStart::Running);
    CVolantrixDoc* doc = App().GetDocument();
    EXPECT_EQ(doc->GetPathName(), song);
    EXPECT_EQ(view.initialUpdates, 1);
    EXPECT_EQ(App().GetRecentFiles().GetEntries(), (std::vector<std::string>{song}));

    // The song's channel is evaluated against the profile's model.
    EXPECT_EQ(doc->GetProgramName(0), "Nylon Gtr");
    // The last figure is the program counted from 1, so the song's program 24 shows as 25. The
    // name above comes from the table that SetUp added to the model.
    EXPECT_EQ(doc->GetBankProgText(0), "0-0-25");
    IChannelVoiceSettings* channels = doc->GetChInfoArray();
    ASSERT_NE(channels, nullptr);
    EXPECT_EQ(channels->GetEnabled(0), 1);
    EXPECT_EQ(channels->GetVoiceName(0), "SteelGuitar");
    // The second channel has no events in this song, so it stays off.
    EXPECT_EQ(channels->GetEnabled(1), 0);

    std::string missing = (folder / "none.mid").string();
    TestView otherView;
    CIniSettings otherProfile;
    CVolantrixApp other(otherProfile, ui);
    other.SetProgramFolder(folder.path);
    // The view must not be initialised for a song that never opened. The user interface is shared
    // with the first app, so only its latest message belongs to this start.
    EXPECT_EQ(other.InitInstance(missing, &otherView), AppStart::NoSong);
    EXPECT_EQ(otherView.initialUpdates, 0);
    EXPECT_NE(ui.Texts().back().find("none.mid"), std::string::npos);
}

// A song that cannot be opened is reported, and File Open asks for another
// as at a start without a song; start-up says whether it ended for a song
// that failed or because none was chosen.
TEST_F(VolantrixAppTest, ASongThatCannotBeOpenedIsReportedAndFileOpenAsksForAnother)
{
    const std::string good = WriteSong("good.mid");
    // A bare header with nothing after it: the file exists and can be read, but there is no song
    // in it.
    folder.Write("damaged.mid", smftest::Header(0, 1, 96));
    const std::string damaged = (folder / "damaged.mid").string();
    struct Case {
        const char* name;
        std::string named;
        std::string chosen; // "" closes File Open
        AppStart start;
    };
    // NoSong means that some song failed, whether named or chosen; NoSongChosen means that nothing
    // was ever tried. Closing File Open after a failure therefore still gives NoSong.
    const Case cases[] = {
        {"a damaged song, then a good one chosen", damaged, good, AppStart::Running},
        {"a damaged song, then File Open closed", damaged, "", AppStart::NoSong},
        {"a missing song, then File Open closed", (folder / "none.mid").string(), "", AppStart::NoSong},
        {"no song, and a damaged one chosen", "", damaged, AppStart::NoSong},
        {"no song, and File Open closed", "", "", AppStart::NoSongChosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingUi chooser;
        chooser.openAnswer = c.chosen;
        CIniSettings p;
        TestView v;
        CVolantrixApp a(p, chooser);
        a.SetProgramFolder(folder.path);
        EXPECT_EQ(a.InitInstance(c.named, &v, true), c.start);
        // One request in every row: a damaged song picked in File Open ends start-up instead of
        // bringing the dialog up again.
        EXPECT_EQ(chooser.openRequests.size(), 1u);
        const std::vector<std::string> texts = chooser.Texts();
        // The song tried first is the one that failed: the named one if there is one, otherwise
        // the chosen one. In the first row that is the damaged song, even though the good one
        // opens afterwards.
        const std::string failed = c.named.empty() ? c.chosen : c.named;
        if (!failed.empty() && failed != good)
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
                return t.find(fs::path(failed).filename().string()) != std::string::npos;
            })) << "the song that failed is named";
        if (c.start == AppStart::Running)
            EXPECT_EQ(a.GetDocument()->GetPathName(), good);
        // Also runs after the starts that failed, so exit has to cope without an open song.
        a.ExitInstance();
    }
}

TEST_F(VolantrixAppTest, ConvertFolderTakesSkipErrorsFromTheUi)
{
    const std::string question = "This file may be GS song.\r\nThis application does not work well for GS song.";
    fs::create_directories(folder / "songs");
    folder.Write("songs/gs.mid", smftest::Smf0(Ev(0, {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00,
                                                       0x41, 0xF7}) +
                                                Ev(0, {0x90, 60, 100}) + Ev(480, {0x80, 60, 0})));
    ASSERT_EQ(Start(), AppStart::Running);
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipping errors" : "showing everything");
        ui.SetSkipErrors(skip);
        // Messages pile up in the same user interface over both passes, so only those added since
        // this point are searched.
        const size_t shownBefore = ui.GetShown().size();
        const ConvertFolderResult result = App().GetDocument()->ConvertFolder((folder / "songs").string());
        EXPECT_EQ(result.songCount, 1);
        const std::vector<std::string> texts = ui.Texts();
        const bool asked = std::find(texts.begin() + long(shownBefore), texts.end(), question) != texts.end();
        EXPECT_EQ(asked, !skip);
        std::vector<uint8_t> log;
        // Skipping errors silences the question but not the log: the warning must be in Error.log
        // in both passes, and the song is still counted.
        ASSERT_TRUE(ReadWholeFile(folder / "songs" / "Error.log", log).ok());
        EXPECT_NE(std::string(log.begin(), log.end()).find("    Warning : This file may be GS song."), std::string::npos);
    }
}

TEST_F(VolantrixAppTest, WithoutASongOnTheCommandLineFileOpenAsksForOne)
{
    profile.WriteString("IOFILE", "Input Directory", "/songs");
    EXPECT_EQ(Start({}, true), AppStart::NoSongChosen);
    ASSERT_EQ(ui.openRequests.size(), 1u);
    // The folder offered is the one the profile remembers, here put there by hand.
    EXPECT_EQ(ui.openRequests[0].folder, "/songs");
    EXPECT_EQ(ui.openRequests[0].filter, "SMF file (*.mid)|*.MID|All files(*.*)|*.*||");
    EXPECT_EQ(ui.openRequests[0].defaultExtension, "mid");
    EXPECT_EQ(ui.openRequests[0].filterIndex, 0);

    CountingUi chooser;
    chooser.openAnswer = WriteSong("chosen.mid");
    chooser.openFilterAnswer = 2;
    TestView v;
    CVolantrixApp a(profile, chooser);
    a.SetProgramFolder(folder.path);
    ASSERT_EQ(a.InitInstance({}, &v, true), AppStart::Running);
    EXPECT_EQ(a.GetDocument()->GetPathName(), chooser.openAnswer);
    // The chosen song's folder is stored as soon as it is opened, before any exit.
    EXPECT_EQ(Entry("IOFILE", "Input Directory"), folder.path.string());

    // The filter chosen last is offered next, with its extension.
    v.state = ConvertState::Done;
    chooser.openAnswer.clear();
    EXPECT_EQ(a.OnFileOpen(), nullptr);
    EXPECT_EQ(chooser.openRequests.back().filterIndex, 2);
    // Filter 2 is the "All files" pair, which has no extension of its own, so none is offered; the
    // first filter gave "mid".
    EXPECT_EQ(chooser.openRequests.back().defaultExtension, "");
}

TEST_F(VolantrixAppTest, ReopensASongOnlyAfterItsConversion)
{
    const std::string song = WriteSong("song.mid");
    ASSERT_EQ(Start(song), AppStart::Running);
    CVolantrixDoc* doc = App().GetDocument();
    ASSERT_EQ(view.initialUpdates, 1);

    // While a conversion runs, opening is refused outright, even for the song that is already
    // open.
    view.state = ConvertState::Converting;
    EXPECT_EQ(App().OpenDocumentFile(song), nullptr);
    EXPECT_EQ(view.initialUpdates, 1);

    // Unconverted: the same song (however the path is written) is only shown.
    view.state = ConvertState::Idle;
    // Leads into a subfolder and back out, so the paths match only once they are reduced to the
    // same form.
    const std::string roundabout = (folder.path / "sub" / ".." / "song.mid").string();
    EXPECT_EQ(App().OpenDocumentFile(roundabout), doc);
    EXPECT_EQ(view.initialUpdates, 1);

    // Converted: it is read again from its file.
    view.state = ConvertState::Done;
    // Marked as modified so that reading the song again has a reason to ask about saving.
    doc->SetModifiedFlag(TRUE);
    EXPECT_EQ(App().OpenDocumentFile(song), doc);
    EXPECT_EQ(view.initialUpdates, 2);
    EXPECT_EQ(doc->GetPathName(), song);
    // Asked once whether to save; the song is then marked unmodified, so
    // reading it again asks no more.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Save the current data before opening another file?"});

    // A file that cannot be read at all is reported and leaves the view and
    // the song as they were.
    view.state = ConvertState::Idle;
    // Kept to compare after the failed open, since the next case does clear the title.
    const std::string title = doc->GetTitle();
    EXPECT_EQ(App().OpenDocumentFile((folder / "gone.mid").string()), nullptr);
    EXPECT_EQ(view.state, ConvertState::Idle);
    EXPECT_EQ(view.initialUpdates, 2);
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_NE(ui.Texts().back().find("gone.mid"), std::string::npos);

    // A file that is read but holds no song leaves the view done and the
    // title empty.
    folder.Write("broken.mid", {'M', 'T', 'h', 'd', 0, 0});
    // The six bytes stop inside the header. Unlike the missing file, this one gets as far as being
    // read, and by then the previous song has been given up.
    EXPECT_EQ(App().OpenDocumentFile((folder / "broken.mid").string()), nullptr);
    EXPECT_EQ(view.state, ConvertState::Done);
    EXPECT_EQ(doc->GetTitle(), "");
}

TEST_F(VolantrixAppTest, ARecentSongThatCannotBeOpenedLeavesTheList)
{
    const std::string song = WriteSong("song.mid");
    profile.WriteString("Recent File List", "File1", "/gone/away.mid");
    profile.WriteString("Recent File List", "File2", song);
    ASSERT_EQ(Start(), AppStart::Running);
    // Positions count from 0. The failed song is dropped from the list, so the good one moves up
    // from 1 to 0, and the same position opens it in the second call.
    EXPECT_EQ(App().OnOpenRecentFile(0), nullptr);
    EXPECT_EQ(App().GetRecentFiles().GetEntries(), (std::vector<std::string>{song}));
    // The input folder follows the chosen entry even when its song cannot be opened.
    EXPECT_EQ(Entry("IOFILE", "Input Directory"), "/gone");
    EXPECT_EQ(App().OnOpenRecentFile(0), App().GetDocument());
    EXPECT_EQ(Entry("IOFILE", "Input Directory"), folder.path.string());
    // Only one song is left, so position 1 is past the end and gives null.
    EXPECT_EQ(App().OnOpenRecentFile(1), nullptr);
}

TEST_F(VolantrixAppTest, ReadsFromTheRunningProgramsFolderByDefault)
{
    // Built directly, because App() would set the scratch folder and hide the default.
    CVolantrixApp fresh(profile, ui);
    EXPECT_EQ(fresh.GetProgramFolder(), ProgramFolder());
    EXPECT_EQ(fresh.GetAppPath().back(), '/');
}

} // namespace
