/*
 * Checks what the document tells its application and its views: messages, titles, the choice of a
 * model, program texts and change hints. A test app stands in for the user interface; its fields
 * are set before the document is built, because the constructor already loads the models, and it
 * records the boxes, questions and dialogs it is asked for. GetBatchState switches the document
 * into a folder conversion, where messages are also logged and some are no longer shown.
 */
#include "song/DocTestDoubles.h"

#include <gtest/gtest.h>

namespace {

TEST(VolantrixDocMessages, FolderConversionLogsMessages)
{
    struct Case {
        const char* name;
        UINT type;
        bool skipErrors;
        const char* logged;
        bool shown;
    };
    // skipErrors hides warnings and information but not errors. 0x34 holds the warning's 0x30 bits
    // plus 0x04, yet it is logged with an empty kind and shown even when errors are skipped.
    const Case cases[] = {
        {"an error is logged and shown", 0x10, true, "    Error : text", true},
        {"a warning is logged and shown", 0x30, false, "    Warning : text", true},
        {"a skipped warning is only logged", 0x30, true, "    Warning : text", false},
        {"information counts as a warning", 0x40, true, "    Warning : text", false},
        {"a question has no kind and is always shown", 0x34, true, "     : text", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doctest::TestApp app;
        // The app is declared before the document that is given its address, so it is destroyed
        // after it.
        CVolantrixDoc doc(&app);
        doc.GetBatchState().running = 1;
        doc.GetBatchState().skipErrors = c.skipErrors;
        doc.ShowMessage("text", c.type, 0);
        ASSERT_EQ(doc.GetFileMessages().size(), 1u);
        EXPECT_EQ(doc.GetFileMessages()[0], c.logged);
        // Set for each kind of message, even for information that was only logged.
        EXPECT_EQ(doc.GetBatchState().errorOccurred, 1);
        EXPECT_EQ(app.boxes.size(), c.shown ? 1u : 0u);
    }
}

TEST(VolantrixDocMessages, TheGsQuestionDuringAFolderConversion)
{
    doctest::TestApp app;
    app.continueAnswer = DialogAnswer::Cancel;
    CVolantrixDoc doc(&app);
    doc.GetBatchState().running = 1;
    doc.GetBatchState().skipErrors = 1;
    EXPECT_EQ(doc.AskGsSong(), DialogAnswer::Ok) << "skipped errors go on without asking";
    EXPECT_TRUE(app.questions.empty());
    ASSERT_EQ(doc.GetFileMessages().size(), 1u);
    // rfind from position 0 is a test for the prefix, so the rest of the text may change freely.
    EXPECT_EQ(doc.GetFileMessages()[0].rfind("    Warning : This file may be GS song.", 0), 0u);
    doc.GetBatchState().skipErrors = 0;
    // With skipErrors off the app's own answer comes through; the Ok above was given without
    // asking it.
    EXPECT_EQ(doc.AskGsSong(), DialogAnswer::Cancel);
}

TEST(VolantrixDocMessages, TitleAndRecentFiles)
{
    doctest::TestApp app;
    CVolantrixDoc doc(&app);
    doc.SetPathName("/songs/a.mid");
    EXPECT_EQ(doc.GetTitle(), "a.mid");
    EXPECT_EQ(app.recent.size(), 1u);
    doc.GetBatchState().running = 1;
    doc.GetBatchState().fileIndex = 2;
    doc.GetBatchState().fileCount = 5;
    doc.SetPathName("/songs/c.mid");
    // fileIndex counts from 0, so index 2 of 5 files reads as 3/5.
    EXPECT_EQ(doc.GetTitle(), "c.mid  (3/5)");
    EXPECT_EQ(app.recent.size(), 1u) << "nothing added during a folder conversion";
}

TEST(VolantrixDocMessages, ModelSelection)
{
    struct Case {
        const char* name;
        std::string profile;
        std::string dialog;
        std::string selected;
        int dialogs;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"the model kept in the profile", "ModelB", "", "ModelB", 0, {}},
        {"an unknown name asks the user", "Gone", "ModelB", "ModelB", 1, {}},
        {"a cancelled dialog takes the first model and says so", "Gone", "", "ModelA", 1,
         {"The model 'Gone' of the profile is not installed or could not be read; the model 'ModelA' is used "
          "instead."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doctest::TestApp app;
        app.modelSelName = c.profile;
        app.chooseModel = c.dialog;
        // The model is chosen in the constructor: the profile's name is tried first, then the
        // dialog, then the first model. The outcome is written back to the profile, so "Gone" does
        // not stay there.
        CVolantrixDoc doc(&app);
        EXPECT_EQ(doc.GetInitResult(), 0);
        ASSERT_NE(app.lastModels, nullptr);
        EXPECT_EQ(app.lastModels->current, c.selected);
        EXPECT_EQ(app.modelSelName, c.selected);
        EXPECT_EQ(app.modelDialogs, c.dialogs);
        EXPECT_EQ(app.boxes, c.boxes);
        EXPECT_NE(doc.GetCurModel(), nullptr);

        doc.UpdateModelMenu();
        ASSERT_EQ(app.menu.size(), 2u);
        EXPECT_EQ(app.checked[0], c.selected == "ModelA");
        EXPECT_EQ(app.checked[1], c.selected == "ModelB");
    }
}

TEST(VolantrixDocMessages, MissingModelFilesFailTheStart)
{
    doctest::TestApp app;
    app.loadAnswer = 1;
    CVolantrixDoc doc(&app);
    EXPECT_NE(doc.GetInitResult(), 0);
    ASSERT_FALSE(app.boxes.empty());
    EXPECT_EQ(app.boxes[0], LoadDocString(DocString::MissingFiles));

    doctest::TestApp noLibrary;
    noLibrary.makeModels = false;
    CVolantrixDoc bare(&noLibrary);
    // A document whose start failed must still take calls: SelectModel answers 1 and
    // GetProgramName an empty text.
    EXPECT_NE(bare.GetInitResult(), 0);
    EXPECT_EQ(bare.SelectModel("ModelA"), 1);
    EXPECT_EQ(bare.GetProgramName(0), "");
}

TEST(VolantrixDocMessages, ProgramTexts)
{
    doctest::TestApp app;
    app.programBase = 1;
    CVolantrixDoc doc(&app);
    app.lastModels->channels.SetSourceVoice(3, 0, 0, 24);
    // programBase is added to the program number only: 24 + 1 = 25, while both bank numbers stay
    // 0.
    EXPECT_EQ(doc.GetBankProgText(3), "0-0-25");
    EXPECT_EQ(doc.GetProgramName(3), "Nylon Guitar");
    EXPECT_TRUE(CVolantrixDoc::IsLumoVoiceProgram(8, 0, 0));
    EXPECT_FALSE(CVolantrixDoc::IsLumoVoiceProgram(0, 8, 8));
    LONG base = 0;
    ASSERT_TRUE(doc.GetTimeBase(base));
    EXPECT_EQ(base, 960);
    EXPECT_EQ(doc.AttachPlugins(nullptr), S_OK) << "nothing to attach";
    EXPECT_FALSE(doc.CheckLibraryFiles()) << "no view";
    doctest::TestView view;
    doc.AddView(&view);
    EXPECT_TRUE(doc.CheckLibraryFiles());
}

// A view that, told of a change, takes itself out of the document and puts
// another view in.
class SwappingView : public IDocumentView {
public:
    // Changes the list of views while the document is going through it, which is what the
    // notification has to withstand. Other hints, and a call without a sender, are left alone.
    void OnUpdate(CVolantrixDoc* sender, LONG hint) override
    {
        if (hint != SongChangeUpdateHint || !sender)
            return;
        ++told;
        sender->RemoveView(this);
        if (next)
            sender->AddView(next);
    }

    // Not owned; with null the view only takes itself out.
    IDocumentView* next = nullptr;
    int told = 0;
};

TEST(VolantrixDocMessages, AChangeIsToldToTheViewsThereWereWhenItCame)
{
    // Few views and more than a handful: every view there was is told once,
    // a view put in while they are told hears of the next change only.
    for (const int count : {1, 3, 6}) {
        SCOPED_TRACE(count);
        CVolantrixDoc doc;
        // Sized once and never grown, so the addresses handed to AddView stay valid.
        std::vector<SwappingView> views(static_cast<size_t>(count));
        doctest::TestView late;
        for (SwappingView& v : views) {
            v.next = &late;
            doc.AddView(&v);
        }
        SongChangeHint hint;
        hint.id = MPNotify::DataChanged;
        hint.flags = 7;
        doc.PostChangeHint(hint);
        // Exactly one call each: a walk over the live list could pass over a view when the one
        // before it takes itself out.
        for (const SwappingView& v : views)
            EXPECT_EQ(v.told, 1);
        EXPECT_TRUE(late.hints.empty());
        EXPECT_EQ(doc.GetChangeHint().id, GUID{}) << "the hint is read while the views hear of it";

        doc.PostChangeHint(hint);
        for (const SwappingView& v : views)
            EXPECT_EQ(v.told, 1) << "taken out";
        // Every swapping view added the same late view, up to six times, and it is still told only
        // once.
        ASSERT_EQ(late.hints.size(), 1u);
        EXPECT_EQ(late.hints[0].flags, 7u);
    }
}

} // namespace
