/*
 * Exercises the model manager against real files in a temporary folder, from loading through to
 * the channel settings that depend on the current model. Each test fills a folder, or adds a model
 * directly, and wraps it in a fixture that gives the manager a store of choices and a sink for
 * error texts. Loading decides the order of the models and which one is current, and lookups by
 * program then answer from that one. Channel results need more: the source voice and the scan
 * facts must be set first, and an update must follow, before the enabled state and voice name mean
 * anything.
 */
#include "AppCoreTestSupport.h"

#include "app/core/AlgLastSel.h"
#include "app/core/ModelManager.h"

#include <gtest/gtest.h>

namespace {

using namespace apptest;

// The manager gets a pointer to choices and a callback that captures this, so a Library has to
// stay where it was built for as long as its manager is used.
struct Library {
    explicit Library(const ScratchFolder& folder)
        : manager(folder.path, &choices, [this](const std::string& e) { errors.push_back(e); })
    {
    }
    std::vector<std::string> Names() const
    {
        // The leftover entry shows whether GetModelNames replaces the list it is given. If it
        // appended, "stale" would lead the result and the comparisons of names would fail.
        std::vector<std::string> names{"stale"};
        manager.GetModelNames(names);
        return names;
    }
    // Members are built in the order they are declared and destroyed in reverse. With choices and
    // errors ahead of manager, both exist before the manager receives them and outlive it.
    CAlgLastSel choices;
    std::vector<std::string> errors;
    CModelManager manager;
};

TEST(ModelManagerTest, LoadsKnownPrefixesFirstThenEveryOtherModel)
{
    ScratchFolder folder;
    // Zed is written first and still has to come second, so the order cannot come from the order
    // of writing. The other file's prefix is in lower case and its model name differs from its
    // file name, which shows that the prefix is matched on the file name while the listed name is
    // read from inside the file.
    WriteModel(folder, "Zed.exm", *MakeModel("Zed", {}));
    WriteModel(folder, "ulbrinA.exm", *MakeModel("ulbrin's", {}));
    Library lib(folder);
    EXPECT_EQ(lib.manager.LoadModels(), 0);
    EXPECT_EQ(lib.Names(), (std::vector<std::string>{"ulbrin's", "Zed"}));
    // Loading leaves the last model of the list current, here the one from the group without a
    // known prefix.
    EXPECT_EQ(lib.manager.GetCurrentModelName(), "Zed");
    EXPECT_TRUE(lib.errors.empty());
}

TEST(ModelManagerTest, OrdersGroupsAndNamesTheSameOnEveryMachine)
{
    ScratchFolder folder;
    // "Pel" and "Vivid" begin as two known prefixes do, yet belong to neither.
    for (const char* file :
         {"aaa.exm", "Vandrel.EXM", "Vivid.exm", "pelmo-50.exm", "Pel.exm", "ULBRIN90.exm", "ulbrin20.exm", "B.exm"})
        WriteModel(folder, file, *MakeModel(file, {}));
    // A file with another extension contributes no name, while "Vandrel.EXM" does, so the
    // extension is matched without regard to case.
    folder.Write("notes.txt", {1, 2, 3});
    Library lib(folder);
    EXPECT_EQ(lib.manager.LoadModels(), 0);
    // Groups come first, then names within a group, compared without regard to case. A plain byte
    // comparison would put ULBRIN90 before ulbrin20, because 'U' sorts before 'u', and "B.exm"
    // before "aaa.exm".
    EXPECT_EQ(lib.Names(), (std::vector<std::string>{"ulbrin20.exm", "ULBRIN90.exm", "pelmo-50.exm", "Vandrel.EXM",
                                                     "aaa.exm", "B.exm", "Pel.exm", "Vivid.exm"}));
    EXPECT_EQ(lib.manager.GetCurrentModelName(), "Vivid.exm");
}

// One group that loads without a broken file is enough for the answer 0, even when another group
// fails. The answer therefore does not say whether the list is complete, and a failure does not
// mean that it is empty.
TEST(ModelManagerTest, AnswersFailureOnlyWhenNoGroupLoadedCleanly)
{
    // The length byte promises five characters and one follows, so reading fails at byte 1, right
    // behind the length. That is the offset looked for in the error texts below.
    const std::vector<uint8_t> broken = {5, 'a'};
    // The answer is compared only as zero or not zero, and loaded lists the names expected
    // afterwards, which may hold models even where the answer is a failure.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> files; // name, whether the file is a good model
        int answer;
        std::vector<std::string> loaded;
    };
    const Case cases[] = {
        {"no model file", {}, 1, {}},
        {"only another prefix", {{"Zed.exm", true}}, 0, {"Zed.exm"}},
        {"one broken known model", {{"ULBRIN90.exm", false}}, 1, {}},
        {"a broken known group beside a good one",
         {{"ULBRIN90.exm", false}, {"PELMO-50.exm", true}},
         0,
         {"PELMO-50.exm"}},
        {"a broken file spoils its group", {{"PELMO-1.exm", true}, {"PELMO-2.exm", false}}, 1, {"PELMO-1.exm"}},
        // The last group starts with a skipped known file, so it never counts
        // as loaded, though its other files load.
        {"last group led by a skipped file", {{"PELMO-1.exm", false}, {"Zed.exm", true}}, 1, {"Zed.exm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        size_t bad = 0;
        for (const auto& [file, good] : c.files) {
            if (good) {
                WriteModel(folder, file, *MakeModel(file, {}));
            } else {
                folder.Write(file, broken);
                ++bad;
            }
        }
        Library lib(folder);
        EXPECT_EQ(lib.manager.LoadModels() != 0, c.answer != 0);
        EXPECT_EQ(lib.Names(), c.loaded);
        // One error for each broken file and none besides: an empty folder or a missing group is
        // not reported through the callback, even though the answer may be 1.
        EXPECT_EQ(lib.errors.size(), bad);
        for (const std::string& e : lib.errors)
            EXPECT_NE(e.find("at byte 1"), std::string::npos) << e;
    }
}

TEST(ModelManagerTest, ReportsEachBrokenFileByNameAndKeepsTheOthers)
{
    ScratchFolder folder;
    WriteModel(folder, "ULBRIN1.exm", *MakeModel("One", {}));
    // The stored model has 4 bytes of name, two empty list counts up to byte 12, the feature count
    // up to 16 and 34 feature bytes up to 50. The picture count needs bytes 50 to 53, so dropping
    // the last byte makes the read fail at byte 50.
    std::vector<uint8_t> truncated = StoreModel(*MakeModel("Two", {1, 2}));
    truncated.resize(truncated.size() - 1);
    folder.Write("ULBRIN2.exm", truncated);
    WriteModel(folder, "ULBRIN3.exm", *MakeModel("Three", {}));
    Library lib(folder);
    EXPECT_NE(lib.manager.LoadModels(), 0);
    EXPECT_EQ(lib.Names(), (std::vector<std::string>{"One", "Three"}));
    ASSERT_EQ(lib.errors.size(), 1u);
    // The closing quote is part of the search, so the file name must end the quoted path in the
    // message.
    EXPECT_NE(lib.errors[0].find("ULBRIN2.exm'"), std::string::npos) << lib.errors[0];
    EXPECT_NE(lib.errors[0].find("at byte 50"), std::string::npos) << lib.errors[0];
}

// A folder or a link that leads nowhere in a model's place is a model file
// that cannot be read: reported by name like a damaged one and left out,
// never passed over as if nothing were there.
TEST(ModelManagerTest, ReportsWhatIsNoFileInAModelsPlaceAndKeepsTheOthers)
{
    ScratchFolder folder;
    WriteModel(folder, "ULBRIN1.exm", *MakeModel("One", {}));
    std::filesystem::create_directory(folder / "PELMO-50.exm");
    // The first argument is the target and the second the link. A relative target is resolved from
    // the folder that holds the link, so this one points to a missing neighbour, and the next two
    // links point at each other.
    std::filesystem::create_symlink("gone.exm", folder / "Vandrel.exm");
    std::filesystem::create_symlink("Zed-b.exm", folder / "Zed-a.exm");
    std::filesystem::create_symlink("Zed-a.exm", folder / "Zed-b.exm");
    Library lib(folder);
    EXPECT_EQ(lib.manager.LoadModels(), 0) << "the ULBRIN group loaded";
    EXPECT_EQ(lib.Names(), std::vector<std::string>{"One"});
    // The errors arrive in loading order, known groups before the rest and by name within a group,
    // so the whole list can be compared at once.
    EXPECT_EQ(lib.errors, (std::vector<std::string>{
                              "'" + (folder / "PELMO-50.exm").string() + "' is a folder, not a file.",
                              "'" + (folder / "Vandrel.exm").string() + "' is a link to a file that does not exist.",
                              "'" + (folder / "Zed-a.exm").string() +
                                  "' is a link that leads round in a loop and never to a file.",
                              "'" + (folder / "Zed-b.exm").string() +
                                  "' is a link that leads round in a loop and never to a file.",
                          }));
}

// Two models may share a name, and both stay in the list. The features differ so that the test can
// tell which of them a lookup returns: feature 1 is set only in the file that sorts first.
TEST(ModelManagerTest, FindsModelsByExactNameFirstLoadedFirst)
{
    ScratchFolder folder;
    auto first = MakeModel("Twin", {1});
    auto second = MakeModel("Twin", {2});
    WriteModel(folder, "ULBRIN-a.exm", *first);
    WriteModel(folder, "ULBRIN-b.exm", *second);
    Library lib(folder);
    ASSERT_EQ(lib.manager.LoadModels(), 0);
    ASSERT_NE(lib.manager.FindModel("Twin"), nullptr);
    EXPECT_EQ(lib.manager.FindModel("Twin")->GetFeature(1), 1);
    EXPECT_EQ(lib.manager.FindModel("twin"), nullptr);

    // Loading again replaces the list instead of adding to it.
    ASSERT_EQ(lib.manager.LoadModels(), 0);
    EXPECT_EQ(lib.manager.GetModels().size(), 2u);
}

TEST(ModelManagerTest, NamesProgramsFromTheCurrentModel)
{
    ScratchFolder folder;
    Library lib(folder);
    // With no model at all a program name is empty, not an error.
    EXPECT_EQ(lib.manager.GetProgramName(0, 0, 24), "");
    auto model = MakeModel("M", {});
    model->AddProName(CProNameTable(0, 0, 24, "Nylon Guitar"));
    // Adding a model hands over its ownership and makes it current, so the next lookup works
    // without a call to SetCurrentModelName.
    lib.manager.AddModel(std::move(model));
    EXPECT_EQ(lib.manager.GetProgramName(0, 0, 24), "Nylon Guitar");
    EXPECT_EQ(lib.manager.GetProgramName(0, 0, 25), "");
    // A name that matches no model is accepted, and lookups then come back empty instead of
    // falling back to the model that was current before.
    lib.manager.SetCurrentModelName("missing");
    EXPECT_EQ(lib.manager.GetProgramName(0, 0, 24), "");
}

TEST(ModelManagerTest, ReevaluatesChannelsWithoutReadingFilesAndKeepsForbiddenOnesOff)
{
    ScratchFolder folder;
    // Both models map program 24 to feature 1 and program 56 to feature 17, but only B offers
    // those features. What changes between the two updates is therefore the offer, not the
    // mapping.
    WriteModel(folder, "ULBRIN-A.exm", *MakeModel("A", {}, {{0, 0, 24, 1}, {0, 0, 56, 17}}));
    WriteModel(folder, "ULBRIN-B.exm", *MakeModel("B", {1, 17}, {{0, 0, 24, 1}, {0, 0, 56, 17}}));
    Library lib(folder);
    ASSERT_EQ(lib.manager.LoadModels(), 0);
    std::filesystem::remove_all(folder.path); // nothing is read again

    CLumoChInfoArray& channels = lib.manager.GetChInfoArray();
    lib.manager.ResetChannels();
    EXPECT_EQ(channels.GetChannel(15), 15);
    channels.SetSourceVoice(0, 0, 0, 24); // a guitar with notes
    channels.SetScanFacts(0, ChannelScanFacts{});
    channels.SetSourceVoice(1, 0, 0, 56); // a trumpet with a second program
    ChannelScanFacts several;
    several.severalPrograms = 1;
    channels.SetScanFacts(1, several);

    lib.manager.SetCurrentModelName("A"); // offers neither
    lib.manager.UpdateChannels();
    EXPECT_EQ(channels.GetEnabled(0), 0);
    EXPECT_EQ(channels.GetEnabled(1), 0);

    // The voices and scan facts set above survive the first update, so switching the model and
    // updating again is all a new evaluation needs.
    lib.manager.SetCurrentModelName("B");
    lib.manager.UpdateChannels();
    EXPECT_EQ(channels.GetEnabled(0), 1);
    EXPECT_EQ(channels.GetVoiceName(0), "SteelGuitar");
    EXPECT_EQ(channels.GetEnabled(1), 0); // evaluated on, but its notice forbids it
    EXPECT_EQ(channels.at(1).m_iType, 37);
    EXPECT_EQ(channels.at(1).m_bDefEnable, 1);
}

TEST(ModelManagerTest, ChannelSettingsAnswerTheDocumentsQuestions)
{
    ScratchFolder folder;
    Library lib(folder);
    lib.manager.AddModel(MakeModel("M", {15, 33}, {{0, 0, 48, 15}, {0, 0, 52, 33}}));
    lib.choices.Set(CAlgLastSel::Vocal, 50);
    IChannelVoiceSettings& channels = *lib.manager.GetChannels();
    channels.Reset();

    ChannelScanFacts low; // notes below 36, none below 24
    low.notesBelow36 = 1;
    // The voice and the facts must be in place before UpdateVoiceType, which evaluates the channel
    // from both. The two channels get the same facts, so their different outcomes come from the
    // program alone.
    for (int ch : {0, 1}) {
        channels.SetSourceVoice(ch, 0, 0, ch == 0 ? 48 : 52);
        channels.SetScanFacts(ch, low);
        channels.UpdateVoiceType(ch);
    }
    EXPECT_EQ(channels.GetScanFacts(0).notesBelow36, 1);
    EXPECT_EQ(channels.GetScanFacts(0).notesBelow24, 0);
    EXPECT_EQ(channels.GetScanFacts(0).noNotes, 0);
    EXPECT_EQ(channels.GetProgram(0), 48);

    // Strings with low notes: switched off with a warning; the pop vocal is
    // not low enough to be warned about.
    std::string notice;
    EXPECT_EQ(channels.GetEnabled(0), 0);
    EXPECT_EQ(channels.GetNotice(0, notice), 1);
    EXPECT_NE(notice.find("lower than B0"), std::string::npos);
    EXPECT_EQ(channels.GetEnabled(1), 1);
    EXPECT_EQ(channels.GetVoiceName(1), "Girls/DoWeYoBe");
    // The string still holds the previous channel's text, so this also checks that GetNotice
    // clears it. A warning with text and no notice at all both answer 1; the text tells them
    // apart.
    EXPECT_EQ(channels.GetNotice(1, notice), 1);
    EXPECT_EQ(notice, "");

    // Switched off by the scan, a channel stays off when its strip is reset.
    channels.DisableChannel(1);
    EXPECT_EQ(channels.GetEnabled(1), 0);
    lib.manager.GetChInfoArray().at(1).ResetVoice();
    EXPECT_EQ(channels.GetEnabled(1), 0);

    // The conversion's result is whether the channel held a pitch bend.
    CLumoChInfo& first = lib.manager.GetChInfoArray().at(0);
    EXPECT_EQ(channels.GetResult(0), 0);
    first.m_bPitchBend = 1;
    EXPECT_EQ(channels.GetResult(0), 1);

    ChannelScanFacts none; // no note at all
    none.noNotes = 1;
    channels.SetScanFacts(2, none);
    // The answer 0 means that the channel cannot be converted. It comes from the scan facts alone,
    // as this channel was given no source voice and no update.
    EXPECT_EQ(channels.GetNotice(2, notice), 0);
    EXPECT_EQ(notice, "The Channel which has no note event can't be converted.");
}

} // namespace
