#pragma once
// The rule-parameter set: the root object of a preset. It owns every
// parameter group (with a default copy of most), the Lumo Voice layer table,
// the two parameter pages, the instrument category and voice kind, the
// generation switches, the output orders, and the tables of rule-set names
// and flag words. It routes rule-set and subroutine numbers to the groups
// that own them, and reads and writes the preset file of every version.
//
// Loading through Load() is all or nothing: the file is read into fresh
// groups, and the set takes them over only when the whole file was read, so
// a successful load replaces the group objects: keep the set, not references
// to its groups, across a load. Serialize() is the plain archive form: it
// loads into the groups in place.

#include "platform/WinTypes.h"
#include "rulegen/framework/RuleSmithData.h"
#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleSmithOwner.h"
#include "rulegen/framework/RuleSmithPrompt.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Archive;
class CRuleSmithData;
class CRuleSmithDataAnalysis;
class CRuleSmithDataBrass;
class CRuleSmithDataChoking;
class CRuleSmithDataCommon;
class CRuleSmithDataFingering;
class CRuleSmithDataFreeSet;
class CRuleSmithDataHammering;
class CRuleSmithDataInit;
class CRuleSmithDataLumo;
class CRuleSmithDataPedal;
class CRuleSmithDataSlide;
class CRuleSmithDataStrings;
class CRuleSmithDataStroke;
class CRuleSmithDataTempo;
class CRuleSmithDataTimbre;
class CRuleSmithDataTimbre2;
class CRuleSmithDataTiming;
class CRuleSmithDataVelocity;
class CRuleSmithDataVibrato;
struct CRuleSmithGroups;
class IRuleSmithSetEditor;

// How a preset load ended; on failure the set holds what it held before.
struct RuleSmithLoadResult {
    bool ok = true;
    std::string error;  // names the file and the problem
};

class CRuleSmithParamSet final : public IRuleSmithOwner {
public:
    static constexpr int kSetCount = 600;
    static constexpr int kSubCount = 200;

    CRuleSmithParamSet();
    ~CRuleSmithParamSet();
    CRuleSmithParamSet(const CRuleSmithParamSet&) = delete;
    // Takes the other set's groups (each through its own copy), category,
    // voice kind and layer table. The default copies, the name and flag
    // tables, the switches, the output orders, the pages, the notice flag
    // and every link stay this set's own.
    CRuleSmithParamSet& operator=(const CRuleSmithParamSet& other);
    // Takes the other set's Common group and voice kind, and its layer table
    // when that set plays a Lumo voice (voice kind 2); nothing else changes.
    void CopyCommon(const CRuleSmithParamSet& other);

    // Resets and links every group (the layer table and the free texts stay),
    // the category, voice kind, switches and tables.
    void Init();

    CRuleSmithDataCommon& Common();
    CRuleSmithDataVelocity& Velocity();
    CRuleSmithDataTiming& Timing();
    CRuleSmithDataHammering& Hammering();
    CRuleSmithDataChoking& Choking();
    CRuleSmithDataVibrato& Vibrato();
    CRuleSmithDataSlide& Slide();
    CRuleSmithDataInit& InitGroup();
    CRuleSmithDataTimbre& Timbre();
    CRuleSmithDataAnalysis& Analysis();
    CRuleSmithDataStroke& Stroke();
    CRuleSmithDataTimbre2& Timbre2();
    CRuleSmithDataFreeSet& FreeSet();
    CRuleSmithDataFingering& Fingering();
    CRuleSmithDataTempo& Tempo();
    CRuleSmithDataPedal& Pedal();
    CRuleSmithDataStrings& Strings();
    CRuleSmithDataBrass& Brass();
    CRuleSmithDataFreeSet& FreeSet2();
    CRuleSmithDataLumo& Lumo();
    // Every group with its default copy.
    CRuleSmithGroups& Groups() { return *m_pGroups; }

    // Tables of the 600 rule-set numbers: names ("not reserved" where none)
    // and flag words. 1 and no change for an index outside the table.
    int GetSetNameAt(int index, std::string& name) const;
    int GetSetInfoAt(int index, UINT& info) const;
    void InitSetName();
    void InitSetInfo();

    // --- Preset file -------------------------------------------------------

    // Storing writes version "3.073", the category, the voice kind and the
    // groups. Loading reads any accepted version into the groups in place,
    // with the notices of the version; a damaged file throws ArchiveError
    // and leaves what was read.
    void Serialize(Archive& ar);
    std::vector<uint8_t> Store();
    // Loads a whole preset or nothing. fileName names the file in errors.
    RuleSmithLoadResult Load(std::span<const uint8_t> bytes, std::string_view fileName);
    RuleSmithLoadResult LoadFile(const std::filesystem::path& path);
    // Only the category, the voice kind and the Common group in its newest
    // layout (118 bytes). Loading is all or nothing: a short record throws
    // ArchiveError naming the part and leaves the set as it was.
    void SerializeCommon(Archive& ar);

    // The dispatch of a version-1 file (V begins "1."): 1 when read, 0 when
    // refused or not recognised.
    int SerializeVer1(const std::string& version, Archive& ar, const char* current);
    // Upgrade steps of the set: voice kind for files older than 3.00, the
    // filter sets of non-guitar presets older than 3.050, and the groups that
    // version-1 files lack.
    void DataConv300();
    void DataConv3050();
    int DataConv1201(Archive& ar);
    int DataConv1206(Archive& ar);
    int DataConv1320(Archive& ar);
    int DataConv1321(Archive& ar);
    int DataConv2001(Archive& ar);

    // When set, each load appends what it ran: the header fields read
    // ("Category", "VoiceKind"), the group loaders ("Velocity.Serialize3047"),
    // the set's steps and the sets it switched off ("SetSetOn(122,0)").
    void SetLoadTrace(std::vector<std::string>* trace) { m_pLoadTrace = trace; }

    // --- Routing ------------------------------------------------------------

    // The group that owns a rule set (445 and 451 are the Analysis group's);
    // null for numbers no group owns.
    CRuleSmithData* SetGroup(int setNo);
    // 0 when the owning group wrote the set; 1 otherwise or without a group.
    int GenerateSet(int setNo, CRuleSmithData** group = nullptr);
    void AppendSet(int kind, int setNo, std::string* body, std::string* header);
    void AppendSub(int kind, int subNo, std::string* body, std::string* header);
    // The group's text to the body and one index line to the header:
    // kind 0 a set line, 1 a list entry, 2 a subroutine line.
    void AppendText(int kind, CRuleSmithData* group, std::string* body, std::string* header);
    // A set's switch in its group; 445 and 451 are the layer table's exec
    // and evaluation flags; 99 and numbers without a group are off.
    int IsSetOn(int setNo);
    void SetSetOn(int setNo, int on);
    void SetAllSetOn(BOOL on);
    // Before each assembly: noPitchBend when the channel holds no pitch bend.
    void SetPbFlags(BOOL noPitchBend);

    // The group whose generator writes a subroutine (16 goes to the Strings
    // group, which refuses it); null outside 1 to 29.
    CRuleSmithData* SubGroup(int subNo);

    // --- Rule text ------------------------------------------------------------

    // Which sets and subroutines a rule text needs, by number; 1 = needed.
    using SetFlags = std::array<BYTE, kSetCount>;
    using SubFlags = std::array<BYTE, kSubCount>;

    // Refill m_iSetOrder and m_iSubOrder with the built-in output orders.
    void InitSetOrder();
    void InitSubOrder();
    // The built-in set order (377 sets; the vocal category moves three of
    // them) into a table of at least 600 entries, zero after the last:
    // answers the index of the last set, 376. A smaller table is left as it
    // is and the capacity comes back.
    int FillSetOrder(int capacity, int* table) const;
    // The 28 subroutines into a table of at least 200 entries; 0, or the
    // capacity of a smaller table, which is left as it is.
    int FillSubOrder(int capacity, int* table) const;
    // Marks the sets and subroutines the current parameters, category, voice
    // kind and layers need, with everything they rely on. Also switches off,
    // in the groups, the sets that do not belong to the category, and lets
    // set 93 follow the voice's slide layer. The caller clears both tables.
    void MarkNeededSets(SetFlags& sets, SubFlags& subs);
    // The whole rule text of a channel: the index header, the "#init:"
    // section, the needed subroutines and sets in output order, and the two
    // free texts where the user placed them; lines end in a single line feed.
    // Refills the orders, recomputes the Common group's fingering flag and
    // leaves switched off what the marking switched off.
    void BuildRuleText(std::string& text);
    // The same text in its two parts, the header and what follows it, for a
    // reader of its lines that need not have them joined: the header is
    // written beside the body and would otherwise be put in front of it,
    // moving the whole body once more. Both are emptied first; the body
    // keeps its room, so a string used again for every channel grows once.
    void BuildRuleText(std::string& header, std::string& body);

    // --- Parameter editing ---------------------------------------------------
    // A parameter editor's operations on one set. No command of the program
    // calls them; they route set numbers like GenerateSet (445 and 451 to the
    // Analysis group) unless said otherwise, and answer 1 for a number no
    // group owns.

    // The editor EditSetParameters shows a Detail page in; none: Cancel.
    void SetEditor(IRuleSmithSetEditor* editor) { m_pEditor = editor; }
    // Fills the Detail page from the owning group (445 and 451: the layer
    // table), has the editor show it and, on OK, takes the values back into
    // the group. 0 after OK, 1 after Cancel, without an editor or a group.
    int EditSetParameters(int setNo);
    // Reset the Detail page, then the owning group's operation.
    int PutPrmBlock(int setNo, int len, BYTE** block);
    int GetPrmBlock(int setNo, int len, const BYTE* block);
    int GetPrmBlockSize(int setNo, int* size);
    // The set that stands for a family of sets on a parameter page (the lick
    // family 6, the strings sets 190, the cut strums 145, ...); others: itself.
    static int GetMasterSet(int setNo);
    // 0 and the set's (subroutine's) text when its group wrote it, else 1.
    int GetSetText(int setNo, std::string& text);
    int GetSubText(int subNo, std::string& text);
    void SetSetVal(int setNo, int value);
    void UpdateSet(int setNo);
    // 1 for the sets a set list offers, 0 for the others.
    static int InSetList(int setNo);
    static int ConvNumToNoteInfo(int kind);
    static int ConvNoteInfoToNum(int code);
    // "number:name" of the set at an index of the set order appended to
    // text when its group writes it; an empty text for an empty entry.
    void GetOrderSetName(int index, std::string& text);
    // The parameter dump of every rule group and the Common group, and a
    // line when a free text is on.
    void DumpAll(std::string& text);

    // --- The user -----------------------------------------------------------

    // The prompt every notice and number request goes through; without one
    // the set answers Cancel and keeps the texts (HeadlessPrompt()).
    void SetPrompt(IRuleSmithPrompt* prompt) { m_pPrompt = prompt; }
    CRuleSmithHeadlessPrompt& HeadlessPrompt() { return m_headless; }
    // Shows text; with show not 0 asks for a number in min..max. 1 and the
    // number on OK; 0 and 120 otherwise.
    int PromptNumber(const std::string& text, int show, int max, int min, int& number);

    // --- IRuleSmithOwner ----------------------------------------------------
    int GetVoiceKind() const override { return m_iVoiceKind; }
    int GetCategory() const override { return m_iCategory; }
    void GetOldVeloCurve(signed char& brkIn, signed char& brkOut, BOOL& linear, ULONG& otherTime) const override;
    void TakeOldTapKeys(signed char first, signed char second) override;
    void TakeOldFretNoiseKeys(const signed char keys[5]) override;

    // 0 guitar, 1 the pedal category, 2 strings, 3 brass, 4 sax, 5 vocal.
    int m_iCategory = 0;
    // 1 articulation-model tunes, 2 Lumo voices; 0 before 3.00.
    int m_iVoiceKind = 0;
    // Whether loading a file of an older version shows the conversion notice.
    BOOL m_bVupDlg = 1;
    // Generation switches: the choking sets and the vibrato and brass
    // pitch-bend sets may be written (SetPbFlags sets both before each
    // assembly); set 121 goes with the vibrato switch while m_bInitCcOn is on.
    BOOL m_bGenChoking = 1;
    BOOL m_bGenVibrato = 1;
    BOOL m_bInitCcOn = 1;
    int m_iSetOrder[kSetCount] = {};
    int m_iSubOrder[kSubCount] = {};
    std::vector<std::string> m_saSetName;
    std::vector<UINT> m_uaSetInfo;
    CRuleSmithEditPage m_editPage;
    CRuleSmithEditDesc m_editDesc;

private:
    std::unique_ptr<CRuleSmithGroups> MakeGroups();
    void WireGroups(CRuleSmithGroups& g);
    int LoadArchive(Archive& ar);
    int LoadSetVersion(Archive& ar, const std::string& version);
    int LoadVer1Version(Archive& ar, const std::string& version, const char* current);
    void LoadGroup(int slot, Archive& ar, int key, int number);
    void Recalculate();
    void Notice(const std::string& text);
    void Trace(const std::string& what);
    IRuleSmithPrompt& Prompt() { return m_pPrompt ? *m_pPrompt : m_headless; }

    std::unique_ptr<CRuleSmithGroups> m_pGroups;
    CRuleSmithHeadlessPrompt m_headless;
    IRuleSmithPrompt* m_pPrompt = nullptr;
    IRuleSmithSetEditor* m_pEditor = nullptr;
    std::vector<std::string>* m_pLoadTrace = nullptr;
    // The part of the file being read, for the error of a damaged file.
    const char* m_pLoadSection = "version";
    std::string m_strLoadVersion;
};

// The set that owns a group; null before the set links it. The set is the
// only owner there is.
inline CRuleSmithParamSet* OwnerSet(const CRuleSmithData& group)
{
    return static_cast<CRuleSmithParamSet*>(group.GetOwner());
}
