#pragma once
// The view's logic without a window: the screen state (0 idle, 1 converting,
// 2 done), the note value, and the Convert command, which checks that the
// library files are installed, then converts every enabled channel in
// channel order (selecting its track first) and has the document save the
// song after the last one when at least one channel was converted. It is the
// view the document and the application core talk to and the view that owns
// the conversion processor (a new one for every document shown); it tells
// the window, when there is one, what to show, and takes its commands.
// While a channel converts it refuses every command but Stop.
//
// Owns the processor and the engine answerer; the application, the window
// and what the window lends for every processor are not owned.

#include "app/core/AppView.h"
#include "app/core/ConversionControl.h"
#include "app/core/ConversionInteraction.h"
#include "app/core/ProcView.h"
#include "engine/rules/QuarnRulCache.h"
#include "engine/work/QuarnErr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CLumoChInfo;
class CLumoChInfoArray;
class CVolantrixApp;
class CVolantrixProc;
class IRuleSmithPrompt;
class IRuleSmithSetEditor;

// What the window or the command line lends every processor the controller
// creates.
struct ProcessorSetup {
    IRuleSmithPrompt* prompt = nullptr;      // the preset loaders' notices
    IRuleSmithSetEditor* editor = nullptr;   // the Detail page editor
    CQuarnErr::DlgFactory errorDialogs;      // the engine error dialog
    IQuarnInteraction* channelSetting = nullptr; // the Channel Setting window
    std::function<void(const std::string&)> log; // lines of the automatic answers
    std::optional<uint32_t> seed;            // a fixed random sequence
    // Every channel's rule text, line by line, as the loader gets it.
    std::function<void(const CLumoChInfo&, const std::vector<std::string>&)> ruleText;
    // Every channel's work and expression listings once its rules ran.
    std::function<void(const CLumoChInfo&, const std::vector<std::string>&, const std::vector<std::string>&)> listings;
    // Presets given in memory in place of the program folder's files.
    std::function<std::optional<std::vector<uint8_t>>(const std::string& fileName)> presets;
    // Each converted channel is a step the window can undo. A run that saves
    // the song and closes it has no use for them: they are dropped after
    // every channel, where they grew with every channel to the largest part
    // of the heap.
    bool keepUndo = true;
};

// How one Convert command went.
struct ConvertRun {
    std::string song;
    bool libraryMissing = false;
    int channels = 0;  // enabled channels tried
    int converted = 0; // of them converted into the song
    bool saved = false;
    // Memory ran out while a channel converted and its step could not be
    // taken back: the song is not saved.
    bool unrestored = false;
    // Every enabled channel converted and the song saved.
    bool Complete() const { return !libraryMissing && channels > 0 && converted == channels && saved; }
};

class CConversionController : public IAppView, public IConversionControl, public IProcView {
public:
    static constexpr int NoteValueCount = 15;
    // Chooser cell -> ticks at 480 per quarter note: five note lengths, each
    // as triplet, plain and dotted value.
    static constexpr LONG NoteValues[NoteValueCount] = {80,  120, 180, 160,  240,  360,  320, 480,
                                                        720, 640, 960, 1440, 1280, 1920, 2880};
    static constexpr LONG DefaultNoteValue = 240;
    // 240 for an index outside 0-14.
    static LONG IndexToNoteValue(int index);
    // -1 for a value that is none of the 15.
    static int NoteValueToIndex(LONG ticks);

    explicit CConversionController(CVolantrixApp& app);
    ~CConversionController() override;
    CConversionController(const CConversionController&) = delete;
    CConversionController& operator=(const CConversionController&) = delete;

    // Taken by every processor created from now on.
    void SetProcessorSetup(ProcessorSetup setup);

    // --- The window's side ---
    void SetConversionView(IConversionView* view) override { m_view = view; }
    int GetConvertState() const override { return m_state; }
    bool IsFolderRunning() const override;
    int GetNoteValueIndex() const override { return NoteValueToIndex(m_noteValue); }
    void SetNoteValueIndex(int index) override;
    void Convert() override { OnConvert(); }
    void Stop() override;

    // --- The document's and the application's side ---
    void OnInitialUpdate() override;
    void SetConvertState(int state, BOOL save, BOOL silent) override;
    void SetNoteValue(LONG ticks) override { m_noteValue = ticks; }
    LONG GetNoteValue() const override { return m_noteValue; }
    void UpdateNoteValue() override;
    void UpdateChannels() override;
    BOOL CheckLibraryFiles() override;
    // Nothing unless idle; see the class comment.
    void OnConvert() override;
    // OnConvert for a command given straight after the start, as the
    // command line gives it: the library check that passed at the start for
    // this processor, with nothing run since that could find a file gone,
    // stands for this one command. Any later command checks again.
    void OnConvertAfterCheck();

    // --- The processor's side ---
    int StepBusyAnimation(int value) override;

    // Selects the track of the n-th enabled channel (1-based) and answers
    // its index 0-15; -1 when there are fewer, or no document or channels.
    int SelectChannel(int n);
    // Whether an enabled channel after `index` converts with its preset.
    static bool LaterChannelTakesPreset(const CLumoChInfoArray& channels, int index);
    // Off while one channel converts.
    void SetInputEnabled(BOOL enabled);
    BOOL IsInputEnabled() const { return m_bInputEnabled; }
    // A converting controller refuses to be closed.
    bool CanClose() const { return m_state != ConvertState::Converting; }
    // A new processor for the document shown.
    void CreateProcessor();
    CVolantrixProc* GetProcessor() const { return m_pProc.get(); }
    // The file the last failed library check missed.
    const std::string& GetMissingFile() const { return m_missingFile; }

    // Every Convert command that got past the idle check, oldest first.
    const std::vector<ConvertRun>& GetRuns() const { return m_runs; }
    void ClearRuns() { m_runs.clear(); }
    // The rule texts compiled so far, which every processor it makes shares.
    const CQuarnRulCache& GetRuleCache() const { return m_ruleCache; }
    // Progress steps since the controller was made.
    int GetProgressSteps() const { return m_progressSteps; }

private:
    void RunConvert(bool checkLibrary);
    // One channel's conversion; false when it did not convert, also when
    // memory ran out on the way (RecoverFromOutOfMemory).
    bool ConvertChannel(CLumoChInfo& channel, int index);
    void RecoverFromOutOfMemory(int index);

    CVolantrixApp& m_app;
    IConversionView* m_view = nullptr;
    ProcessorSetup m_setup;
    CConversionInteraction m_interaction;
    // Before the processor, which refers to it to its end.
    CQuarnRulCache m_ruleCache;
    std::unique_ptr<CVolantrixProc> m_pProc;
    int m_state = ConvertState::Idle;
    LONG m_noteValue = DefaultNoteValue;
    BOOL m_bInputEnabled = TRUE;
    bool m_converting = false;
    std::string m_missingFile;
    // The last library check passed for this processor and no command has
    // taken it since.
    bool m_bLibraryChecked = false;
    std::vector<ConvertRun> m_runs;
    int m_progressSteps = 0;
};
