#pragma once
// The conversion processor: turns the part of the open song that the view
// selected (one channel's track) into its articulated form. For a channel it
// loads the channel's rule-parameter preset, reads the selection into engine
// work data (removing the channel's XG part set-up messages that the
// converted part replaces), builds and loads the rule text, runs the rules,
// and has the conversion core write the result back into the song with
// lead-in room before it. All of one channel is one undo step of the
// document, named "Auto Articulation": a channel that fails leaves the song
// as it was before it.
//
// It is the engine's way back into the application while it converts
// (progress, host times, the channel's target voice and preset values) and
// offers the check that every preset and phrase-library file is installed.
//
// Owns the rule-parameter set, the pattern table, the engine facade and the
// conversion core (the core is deleted before the facade, whose context it
// uses), the position lists, the backup work and the velocity-sense and
// program/bank lists. The document, the view and the channel setting are
// not owned.

#include "app/core/PatternTable.h"
#include "engine/control/QuarnCoreMN.h"
#include "engine/control/QuarnProc.h"
#include "engine/rules/QuarnRulCache.h"
#include "engine/work/PgBsel.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnView.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/VeloSens.h"
#include "platform/WinTypes.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CLumoChInfo;
class CVolantrixDoc;
class IProcView;
class IQuarnInteraction;

// The processor's messages (string ids of the resources).
namespace ProcString {
constexpr UINT ReadNothingSelected = 30215;
constexpr UINT ReadSeveralTracks = 30212;
constexpr UINT ReadRefused = 30213;
constexpr UINT ReadFailed = 30217;
constexpr UINT ReadNoNotes = 30239;
constexpr UINT PresetMissing = 30230;
constexpr UINT NoEngine = 30242;
constexpr UINT NoTimeBase = 30246;
} // namespace ProcString

class CVolantrixProc : public IQuarnView {
public:
    // The channel's rule text, line by line, exactly as the loader gets it.
    using RuleTextSink = std::function<void(const CLumoChInfo& channel, const std::vector<std::string>& lines)>;
    // The channel's work and expression listings once its rules ran, in the
    // form the engine's text loaders read.
    using ListingSink = std::function<void(const CLumoChInfo& channel, const std::vector<std::string>& work,
                                           const std::vector<std::string>& expressions)>;
    // The bytes of the named preset file in place of the program folder's,
    // or nothing to read the folder's: the inert-set check converts with
    // presets made in memory, one set switched off at a time.
    using PresetSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& fileName)>;

    // Selection modes of the reading (negative: refused selections).
    static constexpr int kBlockMode = 0;
    static constexpr int kEventMode = 1;
    static constexpr int kNothingSelected = -1;
    static constexpr int kSeveralTracks = -2;
    static constexpr int kNoNotes = -3;
    static constexpr int kTooManyNotes = -4;
    // A part beyond these is not converted (refused with a message naming
    // the limit): the rule run's memory grows with the part's notes, and a
    // note's searches with the notes that start with it.
    static constexpr int kMaxNotes = 65536;
    static constexpr int kMaxNotesAtOneTime = 128;

    // `programFolder` holds the presets, "Ptn.rtb" and the "Lib" folder.
    explicit CVolantrixProc(std::filesystem::path programFolder);
    ~CVolantrixProc() override;
    CVolantrixProc(const CVolantrixProc&) = delete;
    CVolantrixProc& operator=(const CVolantrixProc&) = delete;

    // --- Set-up, in this order ---
    // Reads "Ptn.rtb" of the program folder; a missing or empty file leaves
    // no table and is not reported, a damaged one is reported.
    void LoadPatternTable();
    // The engine facade with its preferences, once; it makes its engine
    // context current. What is given here is installed into that context.
    void CreateEngine(IQuarnInteraction* interaction = nullptr, CQuarnErr::DlgFactory errDialogs = {},
                      std::optional<uint32_t> seed = std::nullopt);
    // The document whose song is converted and through which messages,
    // the lead-in and the undo step go.
    void SetHost(CVolantrixDoc* doc);
    // 1 creates the conversion core when there is none; 0 deletes it.
    void CreateCore(int create);
    void SetView(IProcView* view);

    // --- Conversion ---
    // Converts the part selected in the song with the channel's setting.
    // True when the channel was converted into the song; a failure has been
    // shown as a message and left the song as it was, unless the song could
    // not keep the record of a change it made (memory ran out there): then
    // the channel is left part written, and LeftChannelUnrestored says so.
    bool Convert(CLumoChInfo* channel);
    bool LeftChannelUnrestored() const { return m_bChannelUnrestored; }
    // Lets go of what the last channel's conversion holds (the engine's
    // work and expressions, the core's copies) before the next one would.
    void ClearConversion();
    // The view sets this before each channel.
    void SetNewConversion(BOOL on) { m_bNewConversion = on; }
    BOOL GetNewConversion() const { return m_bNewConversion; }
    BOOL GetPreparing() const { return m_bPreparing; }

    // TRUE when every phrase-library file and preset exists; the first name
    // that does not (with its folder) goes to `missing`.
    BOOL CheckLibraryFiles(std::string* missing = nullptr) const;
    // The files the check tests, in its order: the phrase-library files,
    // then the presets.
    static const std::vector<std::string>& LibraryFileNames();
    static const std::vector<std::string>& PresetFileNames();
    // Loads the presets of the folder, its model files ("*.exm"), its
    // pattern table and every phrase-library file that the generators can
    // name with those presets or the defaults, as a conversion loads them:
    // one message, naming the file and what is wrong with it, per file that
    // does not load or, for phrase files, is missing. Missing presets are
    // CheckLibraryFiles' to report.
    static std::vector<std::string> CheckDataFiles(const std::filesystem::path& programFolder);

    // The phrase-thinning grid in whole ticks as the reader takes it:
    // truncated toward zero like an int cast, but a preset's factor far out
    // of range (or not a number) cannot make the cast undefined.
    static ULONG PhraseThinningTicks(double time);

    // Through the document (which logs instead during a folder conversion);
    // 0 without a document.
    int ShowMessage(const std::string& text, UINT type, UINT helpId = 0);

    void SetRuleTextSink(RuleTextSink sink) { m_ruleTextSink = std::move(sink); }
    void SetListingSink(ListingSink sink) { m_listingSink = std::move(sink); }
    void SetPresetSource(PresetSource source) { m_presetSource = std::move(source); }
    // The compiled rule texts the channels reuse: the processor's own until
    // one is given that outlives it (songs of a folder, one after another
    // in the window); null goes back to the own one.
    void SetRuleCache(CQuarnRulCache* cache);
    CQuarnRulCache* GetRuleCache() const { return m_pRuleCache; }
    // Whether the next channel's rule text, where it is compiled, is kept
    // in the cache for others (the default; one compiled before is kept
    // in any case).
    void SetKeepRuleText(bool keep) { m_bKeepRuleText = keep; }
    // Who answers the rule-parameter set's notices and what edits its pages.
    CRuleSmithParamSet& GetParamSet() { return m_set; }
    CQuarnProc* GetEngine() const { return m_pEngine.get(); }
    CQuarnCoreMN* GetCore() const { return m_pCore.get(); }
    const CPtnTable* GetPatternTable() const { return m_pPatternTable.get(); }
    // The selection span of the last reading, in engine ticks.
    LONGLONG GetSpanStart() const { return m_llSpanStart; }
    LONGLONG GetSpanEnd() const { return m_llSpanEnd; }

    // --- The engine's calls while the processor is current ---
    int UpdateProgress(int value) override;
    HRESULT TimeConvert(LONGLONG time, DWORD fromFormat, DWORD fromOption, LONGLONG* out, DWORD toFormat,
                        DWORD toOption) override;
    BOOL TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick) override;
    BOOL MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* out, DWORD format, DWORD option) override;
    BOOL GetTimeBase(ULONG* out);
    int LoadExpEvnt(const CExString& line, DWORD number, CQuarnExpTrk* track, CQuarnExpBlk* block);
    CQuarnPref* GetPref() const;
    CQuarnPrefSetting* GetPrefSetting() const override;
    CPgBsel* GetPgBsel() const override { return m_pPgBsel.get(); }
    CVeloSens* GetVeloSens() const override { return m_pVeloSens.get(); }
    BOOL GetPbExist() const override { return m_bPbExist; }
    int GetSetVoice() const override { return 1; }
    BOOL GetNotPrepared() const override { return m_bPreparing; }
    BOOL GetNotPrepared2() const override { return m_bNewConversion; }
    const QuarnLumoVoice* GetLumoVoice() const override { return m_pChannel ? &m_voice : nullptr; }
    int GetCategory() const override;
    int GetVoiceKind() const override;
    ULONG GetCommonGrpTime() const override;
    char GetLumoBrass() const override;
    int GetQedChkStrokPtn() const override;
    double GetPhraseMabikiTime() const override;

    // --- The steps of a conversion (VolantrixProc.cpp) ---
    // False when the preset cannot be found or read (reported).
    bool LoadPreset();
    // 0, or 1 when the channel cannot be read (reported).
    int PrepareConvert();
    // 0 when the rule text loaded or holds no rule set to load.
    int LoadRuleText();
    // Nothing when the rule text holds no rule set.
    void RunRules();
    // The conversion core's answer; 1 without a core.
    int WriteBack();

    // --- Reading the selection (VolantrixProcRead.cpp) ---
    BOOL ReadChannel(std::unique_ptr<CQuarnWrk>& work);
    int ScanSelection(CPLIXManager* host, int& blockTracks, int& eventTracks);
    int RemovePartSetup(CPLIXManager* host);
    int CollectPositions(CPLIXManager* host, CQuarnPosList& list, int mode);
    void UpdatePortNames();
    const CQuarnPosList& GetPosList() const { return m_posList; }
    // What the last scan counted of the part it chose: its notes, and the
    // most notes that start at one time.
    struct NoteCounts {
        int notes = 0;
        int atOneTime = 0;
    };
    const NoteCounts& GetNoteCounts() const { return m_noteCounts; }
    static bool IsWithinLimits(const NoteCounts& counts)
    {
        return counts.notes <= kMaxNotes && counts.atOneTime <= kMaxNotesAtOneTime;
    }

private:
    BOOL MakeExpressions(std::unique_ptr<CQuarnWrk> work);
    // "Channel n: " before the text of a message about the channel.
    std::string ChannelText(const std::string& text) const;
    void ShowChannelMessage(const std::string& text, UINT type);
    // The engine's message lines, each after a line feed.
    std::string EngineMessages() const;

    std::string m_strPresetName;
    std::filesystem::path m_presetPath;
    std::filesystem::path m_programFolder;
    std::unique_ptr<CPtnTable> m_pPatternTable;
    CVolantrixDoc* m_pDoc = nullptr;
    CPLIXManager* m_pHost = nullptr;
    IProcView* m_pView = nullptr;
    // Mutable: its groups are reached through non-const accessors only.
    mutable CRuleSmithParamSet m_set;
    std::unique_ptr<CQuarnRulCache> m_pOwnRuleCache;
    CQuarnRulCache* m_pRuleCache = nullptr;
    std::unique_ptr<CQuarnProc> m_pEngine;
    std::unique_ptr<CQuarnCoreMN> m_pCore;
    // The seed the engine was created with, if any: a new conversion core
    // seeds the generator from the clock, so it is given the seed again.
    std::optional<uint32_t> m_seed;
    BOOL m_bPreparing = 1;
    BOOL m_bNewConversion = 1;
    BOOL m_bPbExist = 0;
    bool m_bHasRuleSets = false; // the channel's rule text holds a rule set
    bool m_bChannelUnrestored = false;
    bool m_bKeepRuleText = true;
    // The body of the last channel's rule text, kept for its room: every
    // channel writes some hundreds of kilobytes, and a string made anew
    // grew to them a doubling at a time, each time in memory never touched.
    std::string m_strRuleBody;
    CQuarnPosList m_posList{10};
    std::unique_ptr<CQuarnPosList> m_pSelEvntList;
    int m_iReadOption = 1;
    CLumoChInfo* m_pChannel = nullptr;
    QuarnLumoVoice m_voice;
    LONGLONG m_llSpanStart = 0;
    LONGLONG m_llSpanEnd = 0;
    std::unique_ptr<CVeloSens> m_pVeloSens;
    std::unique_ptr<CPgBsel> m_pPgBsel;
    RuleTextSink m_ruleTextSink;
    NoteCounts m_noteCounts;
    ListingSink m_listingSink;
    PresetSource m_presetSource;
};
