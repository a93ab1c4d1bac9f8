#pragma once
// Test doubles of what the document asks of the application, its view, its
// model library and the channel voice settings. Dialogs answer from scripts
// set by the test; nothing blocks.

#include "song/ChannelVoiceSettings.h"
#include "song/DocumentApp.h"
#include "song/DocumentView.h"
#include "song/MidiPortMap.h"
#include "song/ModelLibrary.h"
#include "song/VolantrixDoc.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace doctest {

struct TestChannel {
    BYTE channel = 0;
    LONG enabled = 0;
    LONG convert2 = 0;
    // Apart from Reset, no method of TestChannels writes the voice name or `result`; a test fills
    // them in directly.
    std::string voice;
    LONG result = 0;
    BYTE msb = 0, lsb = 0, program = 0;
    ChannelScanFacts facts;
    int voiceUpdates = 0;
};

// Sixteen settings. A channel is enabled when its source program is in
// `offeredPrograms` (the "model" offers that voice); the notice follows the
// facts as the application's settings give it.
class TestChannels : public IChannelVoiceSettings {
public:
    TestChannels() { Reset(); }
    int GetCount() const override { return 16; }
    BYTE GetChannel(int i) const override { return at(i).channel; }
    LONG GetEnabled(int i) const override { return at(i).enabled; }
    std::string GetVoiceName(int i) const override { return at(i).voice; }
    LONG GetResult(int i) const override { return at(i).result; }
    BYTE GetBankMsb(int i) const override { return at(i).msb; }
    BYTE GetBankLsb(int i) const override { return at(i).lsb; }
    BYTE GetProgram(int i) const override { return at(i).program; }
    void SetSourceVoice(int i, BYTE msb, BYTE lsb, BYTE program) override
    {
        at(i).msb = msb;
        at(i).lsb = lsb;
        at(i).program = program;
    }
    void SetScanFacts(int i, const ChannelScanFacts& facts) override { at(i).facts = facts; }
    ChannelScanFacts GetScanFacts(int i) const override { return at(i).facts; }
    void UpdateVoiceType(int i) override
    {
        ++at(i).voiceUpdates;
        // The condition is the whole `||` expression, so with offerEveryProgram set the map is not
        // consulted. Otherwise program 24 gives 1 only if 24 is a key of offeredPrograms. The
        // result depends on the last SetSourceVoice, which therefore has to come before this call.
        at(i).enabled = offerEveryProgram || offeredPrograms.count(at(i).program) ? 1 : 0;
        at(i).convert2 = at(i).enabled;
    }
    // Returns 0 when there is a notice and 1 when there is none, with `text` then empty. The first
    // fact that holds wins: noNotes and lumoProgram together give "32801".
    int GetNotice(int i, std::string& text) const override
    {
        const ChannelScanFacts& f = at(i).facts;
        text = f.noNotes ? "32801" : f.severalPrograms ? "32802" : f.lumoProgram ? "32803" : "";
        return text.empty() ? 1 : 0;
    }
    void DisableChannel(int i) override { at(i).enabled = at(i).convert2 = 0; }
    // Also run by the constructor, so channel numbers match their indexes from the start. It
    // clears voiceUpdates and the scan facts too, but leaves offeredPrograms and offerEveryProgram
    // as the test set them.
    void Reset() override
    {
        for (int i = 0; i < 16; ++i) {
            settings[static_cast<size_t>(i)] = TestChannel{};
            settings[static_cast<size_t>(i)].channel = static_cast<BYTE>(i);
        }
    }

    // A bad index throws std::out_of_range instead of touching other memory; a negative one
    // becomes a huge size_t and is caught the same way.
    TestChannel& at(int i) { return settings.at(static_cast<size_t>(i)); }
    const TestChannel& at(int i) const { return settings.at(static_cast<size_t>(i)); }

    std::array<TestChannel, 16> settings;
    // Only the presence of a key counts; an entry mapped to false still offers its program.
    std::map<BYTE, bool> offeredPrograms;
    bool offerEveryProgram = true;
};

class TestModels : public IModelLibrary {
public:
    int LoadModels() override { return loadAnswer; }
    // The token is the index plus one, so the first model does not look like "not found": "ModelA"
    // gives 1, "ModelB" gives 2, an unknown name null. Dereferencing a token is undefined
    // behaviour.
    CQuarnModel* FindModel(const std::string& name) const override
    {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return reinterpret_cast<CQuarnModel*>(i + 1); // opaque token, never followed
        return nullptr;
    }
    // Appends, so names already in `out` stay in front.
    void GetModelNames(std::vector<std::string>& out) const override
    {
        out.insert(out.end(), names.begin(), names.end());
    }
    std::string GetCurrentModelName() const override { return current; }
    void SetCurrentModelName(const std::string& name) override { current = name; }
    void ResetChannels() override { channels.Reset(); }
    void UpdateChannels() override {}
    std::string GetProgramName(BYTE msb, BYTE lsb, BYTE program) const override
    {
        return msb == 0 && lsb == 0 && program == 24 ? "Nylon Guitar" : "";
    }
    IChannelVoiceSettings* GetChannels() override { return &channels; }

    int loadAnswer = 0;
    std::vector<std::string> names{"ModelA", "ModelB"};
    std::string current;
    TestChannels channels;
};

class TestApp : public IDocumentApp {
public:
    const CMidiPortMap* GetInputPortMap() const override { return &input; }
    const CMidiPortMap* GetOutputPortMap() const override { return &output; }
    int GetProgramNumberBase() const override { return programBase; }
    std::string GetModelSelName() const override { return modelSelName; }
    void SetModelSelName(const std::string& name) override { modelSelName = name; }
    void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
    // Shares the `answers` queue with MessageBoxEx, so a test lists replies in the order the boxes
    // appear, whichever call shows them.
    int MessageBox(const std::string& text, UINT type, UINT helpId) override
    {
        boxes.push_back(text);
        return NextAnswer();
    }
    int MessageBoxEx(const std::string& text, UINT type, WORD) override
    {
        boxes.push_back(text);
        return NextAnswer();
    }
    int AskContinue(const std::string& question) override
    {
        questions.push_back(question);
        return continueAnswer;
    }
    // An empty chooseModel acts as a cancelled dialog and leaves `chosen` untouched. The name is
    // not checked against the library, so a test can return one it lacks.
    bool ChooseModel(const IModelLibrary&, std::string& chosen) override
    {
        ++modelDialogs;
        if (chooseModel.empty())
            return false;
        chosen = chooseModel;
        return true;
    }
    // The request is recorded before the answer is looked up, so cancelled dialogs show up in
    // saveRequests too. An empty queue means cancel.
    bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) override
    {
        saveRequests.push_back(request);
        if (saveChoices.empty())
            return false;
        choice = saveChoices.front();
        saveChoices.pop_front();
        return true;
    }
    // `skip` is written even when the answer is no.
    bool AskConvertFolder(bool& skip) override
    {
        ++folderQuestions;
        skip = skipErrors;
        return confirmFolder;
    }
    // Keeps `checked` the same length as `menu` and drops old check marks; CheckModelMenuItem
    // throws for an index outside that length.
    void SetModelMenu(const std::vector<std::string>& names) override
    {
        menu = names;
        checked.assign(names.size(), false);
    }
    std::vector<std::string> GetModelMenu() const override { return menu; }
    void CheckModelMenuItem(int index, bool on) override { checked.at(static_cast<size_t>(index)) = on; }
    std::unique_ptr<IModelLibrary> CreateModelLibrary() override
    {
        if (!makeModels)
            return nullptr;
        auto models = std::make_unique<TestModels>();
        models->loadAnswer = loadAnswer;
        // Ownership goes to the caller, so lastModels may be used only while the caller keeps the
        // library alive. A call refused through makeModels leaves the earlier pointer in place.
        lastModels = models.get();
        return models;
    }

    // Once the scripted replies run out, every further box is answered Ok.
    int NextAnswer()
    {
        if (answers.empty())
            return DialogAnswer::Ok;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }

    CMidiPortMap input;
    CMidiPortMap output;
    int programBase = 0;
    std::string modelSelName = "ModelA";
    std::vector<std::string> recent;
    std::vector<std::string> boxes;
    std::deque<int> answers;
    std::vector<std::string> questions;
    int continueAnswer = DialogAnswer::Ok;
    int modelDialogs = 0;
    std::string chooseModel;
    std::vector<SaveAsRequest> saveRequests;
    std::deque<SaveAsChoice> saveChoices;
    int folderQuestions = 0;
    bool confirmFolder = true;
    bool skipErrors = true;
    std::vector<std::string> menu;
    std::vector<bool> checked;
    bool makeModels = true;
    // Copied into each library when it is created; later changes do not reach existing ones.
    int loadAnswer = 0;
    TestModels* lastModels = nullptr;
};

class TestView : public IDocumentView {
public:
    void OnInitialUpdate() override { ++initialUpdates; }
    void SetConvertState(int s, BOOL, BOOL) override { state = s; }
    void SetNoteValue(LONG ticks) override { noteValue = ticks; }
    LONG GetNoteValue() const override { return noteValue; }
    void UpdateNoteValue() override { ++noteValueShown; }
    void UpdateChannels() override { ++channelsRebuilt; }
    BOOL CheckLibraryFiles() override { return libraryFiles; }
    // The hint is read from the sender during the call, so the document must have set it before
    // notifying. Other update hints and a null sender are ignored.
    void OnUpdate(CVolantrixDoc* sender, LONG hint) override
    {
        if (hint == SongChangeUpdateHint && sender)
            hints.push_back(sender->GetChangeHint());
    }

    int initialUpdates = 0;
    // Stays -1 until SetConvertState is called, then holds only the latest state.
    int state = -1;
    LONG noteValue = 0;
    int noteValueShown = 0;
    int channelsRebuilt = 0;
    BOOL libraryFiles = TRUE;
    std::vector<SongChangeHint> hints;
};

} // namespace doctest
