// What a parameter editor asks of the group: a set's Detail page, its
// section as a packed block, the parameter dump and the QuickEdit page. No
// conversion reaches these. One list of the members by dump section serves
// the blocks and the dump; the pages name their rows by member.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/framework/RuleSmithEditPage.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace {

using V = CRuleSmithDataVelocity;

// A BOOL member; a plain int member is an int.
template <class T>
struct Flag {
    // A reference, so a Flag made on the fly still writes through to the member it wraps.
    T& value;
};
// Takes its constness from the member: walking a const group gives Flag<const BOOL>, which
// PutField accepts, and a non-const one gives Flag<BOOL>, which GetField accepts.
template <class T>
Flag<T> AsFlag(T& value)
{
    return {value};
}

// Every member with a dump section, in dump order; f(section, name, member,
// inBlock), where inBlock is false for the obsolete members that a section's
// packed block leaves out.
template <class G, class F>
void ForEachMember(G& g, F&& f)
{
    // The order of these lines is the byte layout of the packed blocks, which carry no names or
    // tags, so moving or inserting a line within a section changes how existing blocks are read.
    // Keep the lines of a section together, because DumpPrm prints a label whenever the section
    // changes. The name strings are also the keys by which the pages find their members.
    f("DispStres", "m_bDispOnStrs1", AsFlag(g.m_bDispOnStrs1), true);
    f("DispStres", "m_bDispOnStrs3", AsFlag(g.m_bDispOnStrs3), true);
    f("DispCresc", "m_bDispCreDim", AsFlag(g.m_bDispCreDim), true);
    f("DispCresc", "m_bDispCreDim2", AsFlag(g.m_bDispCreDim2), true);
    f("DispCresc", "m_bDispCreArea", AsFlag(g.m_bDispCreArea), true);
    f("DispHarmo", "m_bDispVeloHarmo", AsFlag(g.m_bDispVeloHarmo), true);
    f("offset", "m_bOfst", AsFlag(g.m_bOfst), true);
    f("offset", "m_sOfstVal", g.m_sOfstVal, true);
    f("onStresBeat", "m_bOnStrs1", AsFlag(g.m_bOnStrs1), true);
    f("onStresBeat", "m_sOnStrs1Val", g.m_sOnStrs1Val, true);
    f("onStresBeat", "m_sOnStrs1Beat", g.m_sOnStrs1Beat, true);
    f("onStresBeat", "m_cOnStrs1SyncoSw", g.m_cOnStrs1SyncoSw, true);
    f("onStresBeat", "m_cOnStrsGrpTimeSw", g.m_cOnStrsGrpTimeSw, true);
    f("onStresBeat", "m_cOnStrs1stEvntSw", g.m_cOnStrs1stEvntSw, true);
    f("onStresBeat", "m_sOnStrs2Val", g.m_sOnStrs2Val, true);
    f("onStresBeat", "m_sOnStrs2Beat", g.m_sOnStrs2Beat, true);
    f("offStresBeat", "m_bOffStrs1", AsFlag(g.m_bOffStrs1), true);
    f("offStresBeat", "m_sOffStrs1Val", g.m_sOffStrs1Val, true);
    f("onStresTick", "m_bOnStrs3", AsFlag(g.m_bOnStrs3), true);
    f("onStresTick", "m_sOnStrs3Val", g.m_sOnStrs3Val, true);
    f("onStresTick", "m_cOnStrs3SyncoSw", g.m_cOnStrs3SyncoSw, true);
    f("onStresTick", "m_sOnStrs3OffBeatVelo", g.m_sOnStrs3OffBeatVelo, true);
    f("offStresTick", "m_bOffStrs3", AsFlag(g.m_bOffStrs3), true);
    f("offStresTick", "m_sOffStrs3Val", g.m_sOffStrs3Val, true);
    f("shortNote", "m_bShort1", AsFlag(g.m_bShort1), true);
    // Left out of the block but still dumped, so it takes part in DumpPrm and in the name lookup
    // without adding to the size of the shortNote block.
    f("shortNote", "m_ulShort1Div", g.m_ulShort1Div, false);
    f("shortNote", "m_sShort1Val", g.m_sShort1Val, true);
    f("shortNote", "m_dShort1Div", g.m_dShort1Div, true);
    f("phraseEnd", "m_bPhs1", AsFlag(g.m_bPhs1), true);
    f("phraseEnd", "m_sPhs1Val", g.m_sPhs1Val, true);
    f("phraseEnd", "m_dPhs1Rest", g.m_dPhs1Rest, true);
    f("phraseEnd", "m_cPhs1Key", g.m_cPhs1Key, true);
    f("CreDim1", "m_bCreDim", AsFlag(g.m_bCreDim), true);
    f("CreDim1", "m_ulCreDimDiv", g.m_ulCreDimDiv, true);
    f("CreDim1", "m_cCreDimVal1", g.m_cCreDimVal1, true);
    f("CreDim1", "m_cCreDimVal2", g.m_cCreDimVal2, true);
    f("CreDim1", "m_iCreDimSft", g.m_iCreDimSft, true);
    f("CreDim2", "m_bCreDim2", AsFlag(g.m_bCreDim2), true);
    f("CreDim2", "m_ulCreDim2Div", g.m_ulCreDim2Div, true);
    f("CreDim2", "m_cCreDim2Val1", g.m_cCreDim2Val1, true);
    f("CreDim2", "m_cCreDim2Val2", g.m_cCreDim2Val2, true);
    f("Bibiri", "m_bBibiri", AsFlag(g.m_bBibiri), true);
    f("Bibiri", "m_cBibiriVelo", g.m_cBibiriVelo, true);
    f("Bibiri", "m_sBibiriPch", g.m_sBibiriPch, true);
    f("VeloFlt", "m_bVeloFlt", AsFlag(g.m_bVeloFlt), true);
    f("VeloFlt", "m_cVeloFltMaxVelo", g.m_cVeloFltMaxVelo, true);
    f("VeloFlt", "m_dVeloFltLpfRate", g.m_dVeloFltLpfRate, true);
    f("VeloFlt", "m_dVeloFltHpfRate", g.m_dVeloFltHpfRate, true);
    f("veloHarmoTop", "m_bVeloHarmoTop", AsFlag(g.m_bVeloHarmoTop), true);
    f("veloHarmoTop", "m_cVeloHarmoTopVelo", g.m_cVeloHarmoTopVelo, true);
    f("veloHarmoMelo", "m_bVeloHarmoMelo", AsFlag(g.m_bVeloHarmoMelo), true);
    f("veloHarmoMelo", "m_cVeloHarmoMeloVelo", g.m_cVeloHarmoMeloVelo, true);
    f("veloHarmoMelo", "m_dVeloHarmoMeloDiv", g.m_dVeloHarmoMeloDiv, true);
    f("veloHarmoMelo", "m_cVeloHarmoMeloVelo2", g.m_cVeloHarmoMeloVelo2, true);
    f("veloHarmoMelo", "m_dVeloHarmoMeloDiv2", g.m_dVeloHarmoMeloDiv2, true);
    f("CrescArea", "m_bCreArea", AsFlag(g.m_bCreArea), true);
    f("CrescArea", "m_cCreAreaVal1", g.m_cCreAreaVal1, true);
    f("CrescArea", "m_cCreAreaVal2", g.m_cCreAreaVal2, true);
    f("veloHarmoBase", "m_bVeloHarmoBase", AsFlag(g.m_bVeloHarmoBase), true);
    f("veloHarmoBase", "m_cVeloHarmoBaseVelo", g.m_cVeloHarmoBaseVelo, true);
    f("veloHarmoBase", "m_dVeloHarmoBaseDiv", g.m_dVeloHarmoBaseDiv, true);
    f("veloHarmoBase", "m_cVeloHarmoBaseVelo2", g.m_cVeloHarmoBaseVelo2, true);
    f("veloHarmoBase", "m_dVeloHarmoBaseDiv2", g.m_dVeloHarmoBaseDiv2, true);
    f("veloHarmoBase", "m_cVeloHarmoBaseVelo1", g.m_cVeloHarmoBaseVelo1, true);
    f("veloMean", "m_bVeloMean", AsFlag(g.m_bVeloMean), true);
    f("veloLongNote", "m_bLong1", AsFlag(g.m_bLong1), true);
    f("veloLongNote", "m_sLong1Val", g.m_sLong1Val, true);
    f("veloLongNote", "m_dLong1Div", g.m_dLong1Div, true);
    f("normVelo", "m_bNormVelo", AsFlag(g.m_bNormVelo), true);
    f("normVelo", "m_cNormMode", g.m_cNormMode, true);
    f("normVelo", "m_sNormMax", g.m_sNormMax, true);
    f("normVelo", "m_sNormMin", g.m_sNormMin, true);
    f("normVelo", "m_bNormMin1", AsFlag(g.m_bNormMin1), true);
    f("normVelo", "m_cNormMinBfr", g.m_cNormMinBfr, true);
    f("VeloRnd", "m_bVeloRnd", AsFlag(g.m_bVeloRnd), true);
    f("VeloRnd", "m_cVeloRndVal", g.m_cVeloRndVal, true);
    f("StresMeas", "m_bStresMeas", AsFlag(g.m_bStresMeas), true);
    f("StresMeas", "m_cStresMeasLoopS", g.m_cStresMeasLoopS, true);
    f("StresMeas", "m_cStresMeasLoopE", g.m_cStresMeasLoopE, true);
    f("StresMeas", "m_cStresMeasSyncoSw", g.m_cStresMeasSyncoSw, true);
    f("StresMeas", "m_cStresMeas1stEvntSw", g.m_cStresMeas1stEvntSw, true);
    f("StresMeas", "m_sStresMeasVelo01", g.m_sStresMeasVelo01, true);
    f("StresMeas", "m_sStresMeasVelo02", g.m_sStresMeasVelo02, true);
    f("StresMeas", "m_sStresMeasVelo03", g.m_sStresMeasVelo03, true);
    f("StresMeas", "m_sStresMeasVelo04", g.m_sStresMeasVelo04, true);
    f("StresMeas", "m_sStresMeasVelo05", g.m_sStresMeasVelo05, true);
    f("StresMeas", "m_sStresMeasVelo06", g.m_sStresMeasVelo06, true);
    f("StresMeas", "m_sStresMeasVelo07", g.m_sStresMeasVelo07, true);
    f("StresMeas", "m_sStresMeasVelo08", g.m_sStresMeasVelo08, true);
    f("StresMeas", "m_sStresMeasVelo09", g.m_sStresMeasVelo09, true);
    f("StresMeas", "m_sStresMeasVelo10", g.m_sStresMeasVelo10, true);
    f("StresMeas", "m_sStresMeasVelo11", g.m_sStresMeasVelo11, true);
    f("StresMeas", "m_sStresMeasVelo12", g.m_sStresMeasVelo12, true);
    // Value 00 follows 12 here, so a block holds the twelve numbered values first and this one
    // last.
    f("StresMeas", "m_sStresMeasVelo00", g.m_sStresMeasVelo00, true);
    f("ExecVeloAdd", "m_bExecVeloAdd", AsFlag(g.m_bExecVeloAdd), true);
    f("ExecVeloAdd", "m_sExecVeloAddVal", g.m_sExecVeloAddVal, true);
    f("ExecVeloAdd", "m_bExecVeloAddHandFlg", AsFlag(g.m_bExecVeloAddHandFlg), true);
    f("QedStresVelo", "m_dQedVeloStrs", g.m_dQedVeloStrs, true);
    f("QedHarmoMelo", "m_dQedHarmoMelo", g.m_dQedHarmoMelo, true);
    f("QedCreDim1", "m_dQedCre1Depth", g.m_dQedCre1Depth, true);
    f("QedCreDim2", "m_dQedCre2Depth", g.m_dQedCre2Depth, true);
    f("QedStrs", "m_bQedStrs", AsFlag(g.m_bQedStrs), true);
    f("QedHarmo", "m_bQedHarmo", AsFlag(g.m_bQedHarmo), true);
    f("QedCre1", "m_bQedCre1", AsFlag(g.m_bQedCre1), true);
    f("QedCre2", "m_bQedCre2", AsFlag(g.m_bQedCre2), true);
    f("QedArea", "m_bQedArea", AsFlag(g.m_bQedArea), true);
}

// The section a set's packed block holds.
const char* BlockSection(int setNo)
{
    // Each number stands for one section only. Sections not named here, such as offStresBeat or
    // the Disp and Qed ones, appear in the dump but have no block. An unknown number gives null,
    // which the block functions turn into the return value 1.
    switch (setNo) {
    case 40: return "onStresBeat";
    case 44: return "onStresTick";
    case 45: return "normVelo";
    case 51: return "VeloRnd";
    case 59: return "StresMeas";
    case 102: return "offset";
    case 103: return "shortNote";
    case 104: return "phraseEnd";
    case 109: return "veloMean";
    case 123: return "CreDim1";
    case 124: return "CreDim2";
    case 129: return "CrescArea";
    case 130: return "veloHarmoTop";
    case 131: return "veloHarmoMelo";
    case 142: return "veloHarmoBase";
    case 154: return "veloLongNote";
    case 260: return "Bibiri";
    case 270: return "VeloFlt";
    case 433: return "ExecVeloAdd";
    default: return nullptr;
    }
}

template <class T>
int Width(const T&)
{
    // Has to agree with the number of bytes the matching PutField writes, as GetPrmBlock checks
    // the length of a block against the sum of these widths.
    return static_cast<int>(sizeof(T));
}
// Needed because sizeof on a Flag would measure the wrapper and its reference, not the packed
// BOOL. A section of one flag and one short thus counts 4 + 2 = 6 bytes.
template <class T>
int Width(const Flag<T>&)
{
    return 4;
}

// The overload is chosen by the type of the member, so that type fixes the packed width. A member
// of a small type not listed here, such as BYTE, would be promoted to int and packed as one, while
// Width would count a single byte; add an overload together with a new type.
int PutField(int* pos, int len, BYTE** b, Flag<const BOOL> v) { return CRuleSmithPrmOps::PutPrmBool(pos, len, b, v.value); }
int PutField(int* pos, int len, BYTE** b, signed char v) { return CRuleSmithPrmOps::PutPrmChar(pos, len, b, v); }
int PutField(int* pos, int len, BYTE** b, short v) { return CRuleSmithPrmOps::PutPrmShort(pos, len, b, v); }
int PutField(int* pos, int len, BYTE** b, int v) { return CRuleSmithPrmOps::PutPrmInt(pos, len, b, v); }
int PutField(int* pos, int len, BYTE** b, ULONG v) { return CRuleSmithPrmOps::PutPrmULong(pos, len, b, v); }
int PutField(int* pos, int len, BYTE** b, double v) { return CRuleSmithPrmOps::PutPrmDouble(pos, len, b, v); }

// The counterparts of PutField. They take non-const references, so a member type without its own
// overload does not compile instead of being read at the wrong width. Flag goes by value, which is
// enough since it holds a reference.
int GetField(int* pos, int len, const BYTE* b, Flag<BOOL> v) { return CRuleSmithPrmOps::GetPrmBool(pos, len, b, &v.value); }
int GetField(int* pos, int len, const BYTE* b, signed char& v) { return CRuleSmithPrmOps::GetPrmChar(pos, len, b, &v); }
int GetField(int* pos, int len, const BYTE* b, short& v) { return CRuleSmithPrmOps::GetPrmShort(pos, len, b, &v); }
int GetField(int* pos, int len, const BYTE* b, int& v) { return CRuleSmithPrmOps::GetPrmInt(pos, len, b, &v); }
int GetField(int* pos, int len, const BYTE* b, ULONG& v) { return CRuleSmithPrmOps::GetPrmULong(pos, len, b, &v); }
int GetField(int* pos, int len, const BYTE* b, double& v) { return CRuleSmithPrmOps::GetPrmDouble(pos, len, b, &v); }

// --- Detail pages -----------------------------------------------------------------

// One row of a Detail page: a member (or a Common member, "Common." before
// its name) in an Exp or Search row.
struct PageRow {
    // Picks between the two lists of a page. Each list numbers its rows on its own, so Srch row 0
    // and Exp row 0 can stand on the same page.
    bool search;
    int row;
    // Looked up by text in WithValue. A name that matches nothing is skipped without any error, so
    // it must be spelled exactly as in ForEachMember.
    const char* member;
    int max;
    int min;
    double step;
    // Shown as an on/off switch instead of a number with limits and a step.
    bool onOff;
};

// Describes a page once for both directions: PrmToPage fills the page from it and PageToPrm reads
// the same rows back, so a row added here works both ways.
struct PageSpec {
    int setNo;
    const char* title;
    // The member behind the title flag of the page. Page 438 does not use it, as both page
    // functions handle its three switches themselves.
    const char* switchMember;
    std::vector<PageRow> rows;
    // The page's section feeds the quick edit.
    bool qed;
};

constexpr int kVelo = 64;
// Also the largest value a signed char holds, so rows for such members must not go above it.
constexpr int kWide = 127;

// These four builders fix search and onOff, so the table below gives only what differs. The
// maximum comes before the minimum, as in the page calls.
PageRow Exp(int row, const char* member, int max, int min, double step = 1.0) { return {false, row, member, max, min, step, false}; }
PageRow Srch(int row, const char* member, int max, int min, double step = 1.0) { return {true, row, member, max, min, step, false}; }
PageRow ExpOnOff(int row, const char* member) { return {false, row, member, 1, 0, 1.0, true}; }
PageRow SrchOnOff(int row, const char* member) { return {true, row, member, 1, 0, 1.0, true}; }

const PageSpec* PageOf(int setNo)
{
    // Built on the first call and kept for the rest of the program, so the returned pointer stays
    // valid and callers do not free it. Pages and blocks are cut differently: page 40 also edits
    // m_sOffStrs1Val, which is in no block, and page 438 repeats the rows of 130, 131 and 142 in
    // one place.
    static const PageSpec pages[] = {
        {40, "StresBeat", "m_bOnStrs1",
         {Exp(0, "m_sOnStrs1Val", kVelo, -kVelo), Exp(1, "m_sOnStrs1Beat", 127, 1), Exp(2, "m_sOnStrs2Val", kVelo, -kVelo),
          Exp(3, "m_sOnStrs2Beat", 127, 1), Exp(4, "m_sOffStrs1Val", kVelo, -kVelo), SrchOnOff(0, "m_cOnStrs1SyncoSw"),
          SrchOnOff(1, "m_cOnStrsGrpTimeSw"), SrchOnOff(2, "m_cOnStrs1stEvntSw")},
         true},
        {43, "StresTick", "m_bOnStrs3",
         {Exp(0, "m_sOnStrs3Val", kVelo, -kVelo), Exp(1, "m_sOnStrs3OffBeatVelo", kVelo, -kVelo),
          Exp(2, "m_sOffStrs3Val", kVelo, -kVelo), SrchOnOff(0, "m_cOnStrs3SyncoSw")},
         false},
        {45, "Normalize", "m_bNormVelo",
         {SrchOnOff(0, "m_bNormMin1"), Srch(1, "m_cNormMinBfr", 127, 1), Exp(0, "m_cNormMode", 1, 0),
          Exp(1, "m_sNormMax", 127, 1), Exp(2, "m_sNormMin", 127, 1)},
         false},
        {51, "Random", "m_bVeloRnd", {Exp(0, "m_cVeloRndVal", 50, 1)}, false},
        {59, "Meassure", "m_bStresMeas",
         {SrchOnOff(0, "m_cStresMeasSyncoSw"), SrchOnOff(1, "m_cStresMeas1stEvntSw"),
          Exp(0, "m_sStresMeasVelo01", kWide, -kWide), Exp(1, "m_sStresMeasVelo02", kWide, -kWide),
          Exp(2, "m_sStresMeasVelo03", kWide, -kWide), Exp(3, "m_sStresMeasVelo04", kWide, -kWide),
          Exp(4, "m_sStresMeasVelo05", kWide, -kWide), Exp(5, "m_sStresMeasVelo06", kWide, -kWide),
          Exp(9, "m_cStresMeasLoopS", 12, 1), Exp(10, "m_sStresMeasVelo07", kWide, -kWide),
          Exp(11, "m_sStresMeasVelo08", kWide, -kWide), Exp(12, "m_sStresMeasVelo09", kWide, -kWide),
          Exp(13, "m_sStresMeasVelo10", kWide, -kWide), Exp(14, "m_sStresMeasVelo11", kWide, -kWide),
          Exp(15, "m_sStresMeasVelo12", kWide, -kWide), Exp(18, "m_sStresMeasVelo00", kWide, -kWide),
          Exp(19, "m_cStresMeasLoopE", 12, 1)},
         true},
        {102, "Offset", "m_bOfst", {Exp(0, "m_sOfstVal", kVelo, -kVelo)}, false},
        {103, "ShortNote", "m_bShort1", {Srch(0, "m_dShort1Div", 1000, 1, 0.01), Exp(0, "m_sShort1Val", kVelo, -kVelo)}, false},
        {104, "PhraseEnd", "m_bPhs1",
         {Srch(0, "Common.m_dCommonMulPhs", 100, 1, 0.01), Srch(1, "m_cPhs1Key", 36, 1), Exp(0, "m_sPhs1Val", kVelo, -kVelo)},
         false},
        {109, "Mean", "m_bVeloMean", {}, false},
        {123, "CreDim1", "m_bCreDim",
         {Srch(0, "m_ulCreDimDiv", 128, 1), Srch(1, "m_iCreDimSft", 1920, -1920, 20), Exp(0, "m_cCreDimVal1", kVelo, -kVelo),
          Exp(1, "m_cCreDimVal2", kVelo, -kVelo)},
         true},
        {124, "CreDim2", "m_bCreDim2",
         {Srch(0, "m_ulCreDim2Div", 128, 1), Exp(0, "m_cCreDim2Val1", kVelo, -kVelo), Exp(1, "m_cCreDim2Val2", kVelo, -kVelo)},
         true},
        {129, "CrescArea", "m_bCreArea",
         {Exp(0, "m_cCreAreaVal1", kWide, -kWide), Exp(1, "m_cCreAreaVal2", kWide, -kWide)}, false},
        {130, "TopInHarmony", "m_bVeloHarmoTop", {Exp(0, "m_cVeloHarmoTopVelo", kWide, -kWide)}, true},
        {131, "MeloInHarmony", "m_bVeloHarmoMelo",
         {Srch(0, "m_dVeloHarmoMeloDiv", 100, 1, 0.01), Srch(1, "m_dVeloHarmoMeloDiv2", 100, 1, 0.01),
          Srch(3, "m_dVeloHarmoBaseDiv", 100, 1, 0.01), Srch(4, "m_dVeloHarmoBaseDiv2", 100, 1, 0.01),
          Srch(6, "Common.m_dCommonMulRest", 100, 1, 0.01), Exp(0, "m_cVeloHarmoMeloVelo", kWide, -kWide),
          Exp(1, "m_cVeloHarmoMeloVelo2", kWide, -kWide), Exp(3, "m_cVeloHarmoBaseVelo1", kWide, -kWide),
          Exp(4, "m_cVeloHarmoBaseVelo2", kWide, -kWide)},
         true},
        {142, "BaseInHarmony", "m_bVeloHarmoBase", {Exp(0, "m_cVeloHarmoBaseVelo", kWide, -kWide)}, true},
        {154, "LongNote", "m_bLong1", {Srch(0, "m_dLong1Div", 1000, 1, 0.01), Exp(0, "m_sLong1Val", kVelo, -kVelo)}, false},
        {260, "Bibiri", "m_bBibiri", {Exp(0, "m_cBibiriVelo", 127, 1), Exp(1, "m_sBibiriPch", 200, -200)}, false},
        {270, "VeloFilter", "m_bVeloFlt",
         {Srch(0, "m_dVeloFltLpfRate", 1000, 0, 0.01), Srch(1, "m_dVeloFltHpfRate", 1000, 0, 0.01),
          Exp(0, "m_cVeloFltMaxVelo", 127, 1)},
         false},
        {433, "ExecVeloAdd", "m_bExecVeloAdd", {Exp(0, "m_sExecVeloAddVal", kVelo, -kVelo), ExpOnOff(19, "m_bExecVeloAddHandFlg")},
         false},
        {438, "Harmony Top/Melo/Base", "m_bVeloHarmoTop",
         {Srch(0, "m_dVeloHarmoMeloDiv", 100, 1, 0.01), Srch(1, "m_dVeloHarmoMeloDiv2", 100, 1, 0.01),
          Srch(3, "m_dVeloHarmoBaseDiv", 100, 1, 0.01), Srch(4, "m_dVeloHarmoBaseDiv2", 100, 1, 0.01),
          Srch(6, "Common.m_dCommonMulRest", 100, 1, 0.01), Exp(0, "m_cVeloHarmoMeloVelo", kWide, -kWide),
          Exp(1, "m_cVeloHarmoMeloVelo2", kWide, -kWide), Exp(3, "m_cVeloHarmoBaseVelo1", kWide, -kWide),
          Exp(4, "m_cVeloHarmoBaseVelo2", kWide, -kWide), Exp(8, "m_cVeloHarmoTopVelo", kWide, -kWide),
          Exp(9, "m_cVeloHarmoBaseVelo", kWide, -kWide)},
         true},
    };
    // A set number without a page falls through to null, and both page functions then return
    // without doing anything.
    for (const PageSpec& page : pages)
        if (page.setNo == setNo)
            return &page;
    return nullptr;
}

// Brings each member type to the double a page row works with. The values a 32-bit or narrower
// integer can take all fit in a double exactly.
template <class T>
double AsDouble(const T& v)
{
    return static_cast<double>(v);
}
// Without this overload the general one would be picked for a Flag and fail to compile, since the
// wrapper itself has no conversion to double.
template <class T>
double AsDouble(const Flag<T>& v)
{
    return static_cast<double>(v.value);
}

// An edited row value into a member: integers cut toward zero to the
// member's width.
template <class T>
    requires std::is_arithmetic_v<T>
void FromDouble(T& member, double v)
{
    // The requires clause keeps a Flag out of this overload. As a non-const lvalue it would
    // otherwise match T& better than the const Flag<T>& below, and the cast would not compile.
    if constexpr (std::is_floating_point_v<T>)
        member = v;
    else
        member = static_cast<T>(SaturateToInt32(v));
}
// The Flag is const but the reference inside it is not, so the assignment reaches the member.
template <class T>
void FromDouble(const Flag<T>& member, double v)
{
    member.value = SaturateToInt32(v);
}

// Calls f with the page value of the named member; a row whose member is
// missing is left out.
template <class F>
void WithValue(V& g, CRuleSmithDataCommon* common, const char* name, F&& f)
{
    static constexpr char kCommon[] = "Common.";
    // The length leaves out the terminating zero, so seven characters are compared and the rest of
    // the name is the member. Only the two members tested below can be reached this way, and
    // without a Common object the row is dropped.
    if (std::strncmp(name, kCommon, sizeof kCommon - 1) == 0) {
        if (!common)
            return;
        const char* member = name + sizeof kCommon - 1;
        if (std::strcmp(member, "m_dCommonMulPhs") == 0)
            f(common->m_dCommonMulPhs);
        else if (std::strcmp(member, "m_dCommonMulRest") == 0)
            f(common->m_dCommonMulRest);
        return;
    }
    // Walks the whole list and calls f for the entry whose name is equal. The members differ in
    // type, so f must be a generic callable that compiles for each of them, even though it runs
    // for just one.
    ForEachMember(g, [&](const char*, const char* n, auto&& member, bool) {
        if (std::strcmp(n, name) == 0)
            f(member);
    });
}

} // namespace

// Fills a page from the current members through the table in PageOf and changes nothing in the
// group.
void CRuleSmithDataVelocity::PrmToPage(int setNo, CRuleSmithEditPage* page)
{
    const PageSpec* spec = PageOf(setNo);
    if (!page || !spec)
        return;
    page->SetGroupName("Velocity");
    page->SetSetName(spec->title);
    // Page 438 covers three sets and asks IsSetOn for their joint state. For the other pages 0
    // stands until the switch member is found just below.
    page->m_iTitleFlag = setNo == 438 ? IsSetOn(438) : 0;
    if (setNo != 438)
        WithValue(*this, m_pCommon, spec->switchMember, [&](auto&& on) { page->m_iTitleFlag = static_cast<int>(AsDouble(on)); });
    for (const PageRow& r : spec->rows)
        WithValue(*this, m_pCommon, r.member, [&](auto&& member) {
            // Each value passes through a double, so one lambda serves numbers and flags alike;
            // the on/off calls then cut it down to a BYTE.
            const double value = AsDouble(member);
            if (r.onOff && r.search)
                page->SetSrchOnOff(r.row, static_cast<BYTE>(value), r.member);
            else if (r.onOff)
                page->SetExpOnOff(r.row, static_cast<BYTE>(value), r.member);
            else if (r.search)
                page->SetSrchNum(r.row, value, r.max, r.min, r.step, r.member);
            else
                page->SetExpNum(r.row, value, r.max, r.min, r.step, r.member);
        });
}

// The reverse of PrmToPage. The switch and the rows are stored first and the quick-edit values are
// worked out last. Rows named "Common." write through m_pCommon, so they change the shared object
// and not this group.
void CRuleSmithDataVelocity::PageToPrm(int setNo, CRuleSmithEditPage* page, int reset)
{
    const PageSpec* spec = PageOf(setNo);
    // The near-beat page is shown, never taken back.
    if (!page || !spec || setNo == 43)
        return;
    if (setNo == 438) {
        // The joint page has a single switch, so saving it turns all three harmony sets on or off
        // together, even if they differed before.
        m_bVeloHarmoTop = m_bVeloHarmoMelo = m_bVeloHarmoBase = page->m_iTitleFlag;
    } else {
        WithValue(*this, m_pCommon, spec->switchMember, [&](auto&& on) { FromDouble(on, page->m_iTitleFlag); });
    }
    for (const PageRow& r : spec->rows) {
        const size_t row = static_cast<size_t>(r.row);
        // On/off rows come back through the same value field as numbers, so no separate case is
        // needed.
        const double value = r.search ? page->m_srch[row].value : page->m_exp[row].value;
        WithValue(*this, m_pCommon, r.member, [&](auto&& member) { FromDouble(member, value); });
    }
    // Runs after the loop so that the calculation sees the new members. The reset follows the
    // calculation and is done only on request.
    if (spec->qed) {
        CalcQedPrm();
        if (reset)
            ResetQedPrm();
    }
}

// --- Blocks, dump, quick edit -----------------------------------------------------

int CRuleSmithDataVelocity::GetPrmBlockSize(int setNo, int* size)
{
    // Fails with 1, leaving *size as it was, when the set has no block or size is null.
    const char* section = BlockSection(setNo);
    if (!section || !size)
        return 1;
    int bytes = 0;
    // Adds up the same lines, under the same conditions, that PutPrmBlock and GetPrmBlock use. A
    // change to the filter in one of the three has to be made in the others, or sizes and contents
    // drift apart.
    ForEachMember(*this, [&](const char* s, const char*, const auto& member, bool inBlock) {
        if (inBlock && std::strcmp(s, section) == 0)
            bytes += Width(member);
    });
    *size = bytes;
    return 0;
}

// Packs the members of the section one after another, with pos carrying the write position from
// field to field. It returns 0 on success and 1 for a set without a block, and otherwise passes on
// the code of the field that failed.
int CRuleSmithDataVelocity::PutPrmBlock(int setNo, int len, BYTE** block)
{
    const char* section = BlockSection(setNo);
    if (!section)
        return 1;
    int pos = 0;
    int failed = 0;
    // The const view makes AsFlag give Flag<const BOOL>, the only flag type PutField takes.
    const CRuleSmithDataVelocity& self = *this;
    ForEachMember(self, [&](const char* s, const char*, const auto& member, bool inBlock) {
        // ForEachMember cannot be left early, so after a failure the remaining fields are skipped
        // here and the first error code is kept.
        if (!failed && inBlock && std::strcmp(s, section) == 0)
            failed = PutField(&pos, len, block, member);
    });
    return failed;
}

// Unpacks a section in the order PutPrmBlock wrote it. A block longer than needed is accepted and
// its extra bytes are ignored.
int CRuleSmithDataVelocity::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    int size = 0;
    // A short block changes nothing.
    if (GetPrmBlockSize(setNo, &size) != 0 || !block || len < size)
        return 1;
    // Cannot be null here, because GetPrmBlockSize has already succeeded for the same set.
    const char* section = BlockSection(setNo);
    int pos = 0;
    ForEachMember(*this, [&](const char* s, const char*, auto&& member, bool inBlock) {
        // The results are not looked at, since the length was compared with the full size of the
        // section before the first member was touched.
        if (inBlock && std::strcmp(s, section) == 0)
            GetField(&pos, len, block, member);
    });
    return 0;
}

// Appends every listed member next to its default, including those the blocks leave out.
void CRuleSmithDataVelocity::DumpPrm(std::string& out) const
{
    // Without a default object the group is compared with itself, so value and twin are equal on
    // every line.
    const CRuleSmithDataVelocity& def = m_pDefault ? *m_pDefault : *this;
    // Carries a member of any listed type: d is filled for doubles, i for integers and flags, and
    // the other field stays 0.
    struct Value {
        double d;
        LONG i;
    };
    // The last branch is reached by Flag alone, as the other listed types are either double or
    // integral.
    const auto valueOf = [](const auto& member) -> Value {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<T, double>)
            return {member, 0};
        else if constexpr (std::is_integral_v<T>)
            return {0, static_cast<LONG>(member)};
        else
            return {0, member.value};
    };
    // ForEachMember walks one object at a time, so the defaults are collected first and matched by
    // position. This holds because both walks visit the same lines in the same order.
    std::vector<Value> twins;
    ForEachMember(def, [&](const char*, const char*, const auto& member, bool) { twins.push_back(valueOf(member)); });
    out += "Velocity\n";
    // The section label stands on the first line of each section.
    std::string last;
    size_t i = 0;
    ForEachMember(*this, [&](const char* section, const char* name, const auto& member, bool) {
        // Has to come before last is updated, or the label would be blank on every line. The
        // comparison is by text, as last is a std::string.
        const char* shown = last == section ? "" : section;
        last = section;
        const Value value = valueOf(member);
        // Advances once for each member whatever its type, which keeps the index in step with the
        // list.
        const Value twin = twins[i++];
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, double>)
            DumpDouble(out, shown, name, value.d, twin.d);
        else
            DumpInt(out, shown, name, value.i, twin.i);
    });
}

// Puts the quick-edit values on their rows. The row numbers are repeated by hand in PageToQed, so
// a row moved here must be moved there too, or a value would be read into the wrong member.
void CRuleSmithDataVelocity::QedToPage(CRuleSmithEditDesc* desc) const
{
    if (!desc)
        return;
    desc->SetTitle("Velocity");
    desc->SetRowNum(0, m_dQedVeloStrs, 1000, -1000, 0.1, "Stress");
    desc->SetRowNum(2, m_cVeloHarmoTopVelo, 127, -127, 1.0, "HarmonyTop");
    desc->SetRowNum(3, m_cVeloHarmoBaseVelo, 127, -127, 1.0, "HarmonyBase");
    desc->SetRowNum(4, m_dQedHarmoMelo, 1000, -1000, 0.1, "HarmonyMelody");
    desc->SetRowNum(10, m_iCreDimSft, 1920, -1920, 20.0, "CrescShift");
    desc->SetRowNum(11, m_ulCreDimDiv, 128, 1, 1.0, "CreDim1Cycle");
    // The row shows the depth and not the edge and centre values of the cycle. MakeCreDim applies
    // the depth as a scale while writing its rule and leaves those two members as they are.
    desc->SetRowNum(12, m_dQedCre1Depth, 127, -127, 1.0, "CreDim1Depth");
    desc->SetRowNum(13, m_ulCreDim2Div, 128, 1, 1.0, "CreDim2Cycle");
    desc->SetRowNum(14, m_dQedCre2Depth, 127, -127, 1.0, "CreDim2Depth");
    desc->SetRowNum(15, m_cCreAreaVal1, 127, -127, 1.0, "RampStart");
    desc->SetRowNum(16, m_cCreAreaVal2, 127, -127, 1.0, "RampEnd");
}

// Gives the stress of a beat as the beat sets would print it, with the same scale. With strong
// beats 1 and 3, beat 1 gets m_sOnStrs1Val, beat 3 m_sOnStrs2Val and beats 2 and 4 m_sOffStrs1Val.
// If both members name one beat, the first wins. The on/off switches play no part.
int CRuleSmithDataVelocity::GetStresBeatVelo(int beat) const
{
    const short amount =
        beat == m_sOnStrs1Beat ? m_sOnStrs1Val : beat == m_sOnStrs2Beat ? m_sOnStrs2Val : m_sOffStrs1Val;
    return Scaled(amount, StrsScale());
}

// Stores the rows QedToPage filled. The doubles are kept as they are, while the integer members go
// through FromDouble and lose any fraction. No rule text is written here, so the new values show
// when the sets are next made.
void CRuleSmithDataVelocity::PageToQed(const CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    const auto value = [desc](int row) { return desc->m_rows[static_cast<size_t>(row)].value; };
    m_dQedVeloStrs = value(0);
    FromDouble(m_cVeloHarmoTopVelo, value(2));
    FromDouble(m_cVeloHarmoBaseVelo, value(3));
    m_dQedHarmoMelo = value(4);
    FromDouble(m_iCreDimSft, value(10));
    FromDouble(m_ulCreDimDiv, value(11));
    m_dQedCre1Depth = value(12);
    FromDouble(m_ulCreDim2Div, value(13));
    m_dQedCre2Depth = value(14);
    FromDouble(m_cCreAreaVal1, value(15));
    FromDouble(m_cCreAreaVal2, value(16));
}
