#pragma once
// The Fingering group: gives every note of a guitar or bass part a string and
// a fret. It keeps three switches (single-note fingering, chord fingering,
// every note onto the first string) and the instrument's tuning (six open
// keys and the number of strings), stores them in its 19-byte part of a
// preset, reads the parts of every older layout through a chain of upgrade
// steps, and writes its 30 rule sets and the nine subroutines of string and
// fret arithmetic that other groups call as well.
//
// The set keeps two: the current group and the default group, which only the
// dump reads. Neither link is stored or copied.
//
// Each generator replaces the group's text with its set or subroutine and
// answers 1; a set that needs the Common group writes nothing and answers 0
// while the group has none.

#include "rulegen/framework/RuleSmithData.h"

#include <string_view>

class CRuleSmithDataCommon;

class CRuleSmithDataFingering : public CRuleSmithData {
public:
    CRuleSmithDataFingering();
    // The ten parameters; the links and the generated text stay.
    CRuleSmithDataFingering& operator=(const CRuleSmithDataFingering& other);

    // Stores the Common group, then resets the group through Init.
    void SetCommon(CRuleSmithDataCommon* common);
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataFingering* def) { m_pDefault = def; }
    CRuleSmithDataFingering* GetDefault() const { return m_pDefault; }

    // The base reset, then the defaults: a six-string guitar in standard
    // tuning with chord fingering on.
    void Init() override;
    // Sets 402, 405 and 411 keep a switch; every other number answers 0 and
    // is not switched.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    void SetAllSetOn(BOOL on) override;

    // 0 when the set (subroutine) was written; 1 for a number that is not the
    // group's or a set that wrote nothing.
    int GenerateSet(int setNo) override;
    int GenerateSub(int subNo) override;

    // The string count the rule text uses: the stored count held to 1..6, so
    // that no table of six string slots is read past its end. The member
    // keeps what was loaded.
    int GenNum() const;

    // --- Preset section --------------------------------------------------------

    // Writes the current layout (19 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first file version of their layout. Each reads
    // its layout when the archive is loading and then runs the upgrade chain
    // from the step that follows it; bytes of parameters the group no longer
    // has are read and dropped. A storing archive changes nothing.
    void Serialize3026(Archive& ar);
    void Serialize1345(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1303(Archive& ar);
    void Serialize1291(Archive& ar);
    void Serialize1281(Archive& ar);
    void Serialize1279(Archive& ar);
    void Serialize1275(Archive& ar);
    // Upgrade steps, named by the layout they produce; each runs the next
    // newer one up to DataConv3026.
    void DataConv1279();
    void DataConv1281();
    void DataConv1291();
    void DataConv1303();
    void DataConv1345();
    void DataConv3026();

    // --- Parameter editing ----------------------------------------------------
    // Blocks of sets 402 and 405 (switch, six open keys, string count: 11
    // bytes) and 411 (switch: 4 bytes). 1, touching nothing, for another set,
    // a missing block or one shorter than the set's block.
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    // Appends "Fingering" and one line per parameter, marking the values that
    // differ from the default group.
    void DumpPrm(std::string& out) const override;

    // --- Generators -------------------------------------------------------------

    // Key range of a part and the fingering sections.
    int MakeNote_Range();
    int MakeFngrDiviSec();
    int MakeFngrSecChordFirst();
    int MakeFngrSecChordHarmo();
    int MakeOverlap();
    int MakeFngrSecChordNotFirst();
    int MakeIs_Overlap();
    // Single notes and chords onto strings.
    int MakeFngrMono1();
    int MakeFngrChord1();
    int MakeHasChordHarmo();
    int MakePreIsHarmoDiviPoint();
    // The string register before, around and after the fingering, and the
    // duration swaps.
    int MakeInit_Gen();
    int MakeClr_ary();
    int MakeCheckFngGen();
    int MakePrnFngGen();
    int MakeSortGen();
    int MakeMergeGen0();
    int MakeSwapNoteInfoDur1();
    int MakeSwapNoteInfoDur2();
    int MakeSwapNoteInfoDur3();
    int MakeSwapNoteInfoDur4();
    // Choking figures one string lower, and the strings after thinning.
    int MakeFngrChoLick1();
    int MakeFngrChoLick3();
    int MakeFngrChoLick5();
    int MakeGetGenAftrMabiki1();
    int MakeGetGenAftrMabiki2();
    int MakeGetGenAftrMabiki3();
    int MakeGetGenAftrMabiki4();
    int MakeGetGenAftrMabiki5();
    int MakeGetGenAftrMabiki6();
    // The subroutines: open keys by string slot, slots and frets of a note,
    // the fixed strings of a chord, hand positions, and the next note on the
    // same key or string.
    int MakeSetOpenGen();
    int MakeAbleHigherGen();
    int MakeWhichPos();
    int MakeConvGenInfo();
    int MakeRewritableGenInfo();
    int MakeAbleHigherGen2();
    int MakeComparePos();
    int MakeWhichPos2();
    int MakeNextSameGenNote();

    BOOL m_bFngrMono1 = 0;
    BOOL m_bFngrChord1 = 1;
    BOOL m_bFngrMergGen0 = 0;
    // MIDI keys of the open strings, the first (highest) string first.
    signed char m_cFngrOpenGenKey1 = 64;
    signed char m_cFngrOpenGenKey2 = 59;
    signed char m_cFngrOpenGenKey3 = 55;
    signed char m_cFngrOpenGenKey4 = 50;
    signed char m_cFngrOpenGenKey5 = 45;
    signed char m_cFngrOpenGenKey6 = 40;
    signed char m_cFngrGenNum = 6;

private:
    // The open keys of a six-string guitar in standard tuning.
    void SetStandardTuning();

    // Starts a text: number and name recorded, two empty lines, the header
    // lines of a set ("#set", "#name", "#dir") or of a subroutine ("#sub",
    // "#name"), then one comment line.
    void BeginSet(int setNo, const char* name, int dir, const char* comment);
    void BeginSub(int subNo, const char* name, const char* comment);
    void Begin(const char* head, int no, const char* name, int dir, const char* comment);

    int WriteSwapDur(int setNo, const char* name);
    int WriteGenAfterThinning(int setNo);
    // The start of the three choking figures, reading the part forward
    // ("WrkNext") or backward ("WrkPre").
    void PutFigureStart(const char* move);
    // The call of subroutine 8 that puts the open keys of string slots 0 to 5
    // into _val1 to _val6, with which most subroutines begin.
    void PutOpenKeys();

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataFingering* m_pDefault = nullptr;
};
