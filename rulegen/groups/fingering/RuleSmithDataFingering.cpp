/*
 * Routes a rule set or subroutine number to the generator that writes its text, and holds the
 * switches and tuning behind those generators. Numbers are resolved in two tables for text and in
 * one switch lookup for the on/off state, so the editing calls and the parameter blocks accept the
 * same sets. Construction and attaching the Common group both end in Init, which puts the defaults
 * back. A parameter block is written and read in one fixed field order, with its size checked
 * before the first field is touched. The header writers at the end give each generated text its
 * opening lines.
 */
#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include "rulegen/framework/RuleTextFormat.h"

#include <algorithm>
#include <cstdarg>
#include <iterator>
#include <span>

namespace {

using G = CRuleSmithDataFingering;

struct Route {
    int no;
    int (G::*make)();
};

// Numbers with no entry, such as 413, 418 and 419, are refused by Dispatch. Entries are found by
// number, so their order carries no meaning.
const Route kSetRoutes[] = {
    {140, &G::MakeSwapNoteInfoDur1},
    {141, &G::MakeSwapNoteInfoDur2},
    {151, &G::MakeSwapNoteInfoDur3},
    {152, &G::MakeSwapNoteInfoDur4},
    {400, &G::MakeNote_Range},
    {401, &G::MakeFngrDiviSec},
    {402, &G::MakeFngrMono1},
    {403, &G::MakeFngrSecChordFirst},
    {404, &G::MakeFngrSecChordHarmo},
    {405, &G::MakeFngrChord1},
    {406, &G::MakeOverlap},
    {407, &G::MakeFngrSecChordNotFirst},
    {408, &G::MakePrnFngGen},
    {409, &G::MakeIs_Overlap},
    {410, &G::MakeSortGen},
    {411, &G::MakeMergeGen0},
    {412, &G::MakeHasChordHarmo},
    {414, &G::MakeInit_Gen},
    {415, &G::MakeClr_ary},
    {416, &G::MakePreIsHarmoDiviPoint},
    {417, &G::MakeCheckFngGen},
    {420, &G::MakeFngrChoLick1},
    {421, &G::MakeFngrChoLick3},
    {422, &G::MakeFngrChoLick5},
    {423, &G::MakeGetGenAftrMabiki1},
    {424, &G::MakeGetGenAftrMabiki2},
    {425, &G::MakeGetGenAftrMabiki3},
    {426, &G::MakeGetGenAftrMabiki4},
    {427, &G::MakeGetGenAftrMabiki5},
    {428, &G::MakeGetGenAftrMabiki6},
};
// Adding or removing a set means changing this count as well, which catches an entry dropped by
// accident.
static_assert(std::size(kSetRoutes) == 30);

const Route kSubRoutes[] = {
    {1, &G::MakeAbleHigherGen},     {2, &G::MakeWhichPos},  {3, &G::MakeConvGenInfo},
    {4, &G::MakeRewritableGenInfo}, {5, &G::MakeAbleHigherGen2}, {6, &G::MakeComparePos},
    {7, &G::MakeWhichPos2},         {8, &G::MakeSetOpenGen}, {18, &G::MakeNextSameGenNote},
};

// Turns the generators' answer round: they return nonzero for text written, while callers of
// GenerateSet and GenerateSub expect 0 for success. An unknown number and a generator that wrote
// nothing both come back as 1.
int Dispatch(G& group, std::span<const Route> routes, int no)
{
    for (const Route& route : routes)
        if (route.no == no)
            return (group.*route.make)() != 0 ? 0 : 1;
    return 1;
}

// The switch of a set; null for the sets that keep none.
BOOL G::*SwitchOf(int setNo)
{
    switch (setNo) {
    case 402: return &G::m_bFngrMono1;
    case 405: return &G::m_bFngrChord1;
    case 411: return &G::m_bFngrMergGen0;
    default: return nullptr;
    }
}

// A 4-byte switch plus seven single bytes, six open keys and the string count: 4 + 7 = 11.
constexpr int kTuningBlockBytes = 11;
constexpr int kSwitchBlockBytes = 4;

} // namespace

// The qualified call names this class's Init, since a virtual call in a constructor would not
// reach a derived override anyway.
CRuleSmithDataFingering::CRuleSmithDataFingering() { CRuleSmithDataFingering::Init(); }

CRuleSmithDataFingering& CRuleSmithDataFingering::operator=(const CRuleSmithDataFingering& other)
{
    if (this == &other)
        return *this;
    m_bFngrMono1 = other.m_bFngrMono1;
    m_bFngrChord1 = other.m_bFngrChord1;
    m_bFngrMergGen0 = other.m_bFngrMergGen0;
    m_cFngrOpenGenKey1 = other.m_cFngrOpenGenKey1;
    m_cFngrOpenGenKey2 = other.m_cFngrOpenGenKey2;
    m_cFngrOpenGenKey3 = other.m_cFngrOpenGenKey3;
    m_cFngrOpenGenKey4 = other.m_cFngrOpenGenKey4;
    m_cFngrOpenGenKey5 = other.m_cFngrOpenGenKey5;
    m_cFngrOpenGenKey6 = other.m_cFngrOpenGenKey6;
    m_cFngrGenNum = other.m_cFngrGenNum;
    return *this;
}

// Because Init runs here, parameters set or loaded earlier are lost; attach the Common group
// before filling this one.
void CRuleSmithDataFingering::SetCommon(CRuleSmithDataCommon* common)
{
    m_pCommon = common;
    Init();
}

void CRuleSmithDataFingering::Init()
{
    CRuleSmithData::Init();
    m_bFngrMono1 = 0;
    m_bFngrChord1 = 1;
    m_bFngrMergGen0 = 0;
    SetStandardTuning();
    m_cFngrGenNum = 6;
}

void CRuleSmithDataFingering::SetStandardTuning()
{
    m_cFngrOpenGenKey1 = 64;
    m_cFngrOpenGenKey2 = 59;
    m_cFngrOpenGenKey3 = 55;
    m_cFngrOpenGenKey4 = 50;
    m_cFngrOpenGenKey5 = 45;
    m_cFngrOpenGenKey6 = 40;
}

BOOL CRuleSmithDataFingering::IsSetOn(int setNo)
{
    BOOL G::*member = SwitchOf(setNo);
    return member ? this->*member : 0;
}

void CRuleSmithDataFingering::SetSetOn(int setNo, BOOL on)
{
    if (BOOL G::*member = SwitchOf(setNo))
        this->*member = on;
}

void CRuleSmithDataFingering::SetAllSetOn(BOOL on)
{
    // Keep this list in step with SwitchOf: SetSetOn silently ignores a number that has no switch
    // there.
    for (int setNo : {402, 405, 411})
        SetSetOn(setNo, on);
}

int CRuleSmithDataFingering::GenerateSet(int setNo) { return Dispatch(*this, kSetRoutes, setNo); }

int CRuleSmithDataFingering::GenerateSub(int subNo) { return Dispatch(*this, kSubRoutes, subNo); }

// The explicit int lets a signed char be clamped against int bounds. A stored 0 or -3 gives 1, and
// a stored 9 gives 6.
int CRuleSmithDataFingering::GenNum() const { return std::clamp<int>(m_cFngrGenNum, 1, 6); }

// --- Parameter editing ------------------------------------------------------------

int CRuleSmithDataFingering::GetPrmBlockSize(int setNo, int* size)
{
    // On failure the caller's size is left as it was. Success also proves that SwitchOf is not
    // null, which both block methods rely on when they dereference it.
    if (!size || !SwitchOf(setNo))
        return 1;
    *size = setNo == 411 ? kSwitchBlockBytes : kTuningBlockBytes;
    return 0;
}

int CRuleSmithDataFingering::PutPrmBlock(int setNo, int len, BYTE** block)
{
    int size = 0;
    // The size call must stay first, since it fills size before len is compared with it. A block
    // longer than needed is accepted.
    if (GetPrmBlockSize(setNo, &size) || !block || !*block || len < size)
        return 1;
    int pos = 0;
    int failed = PutPrmBool(&pos, len, block, this->*SwitchOf(setNo));
    if (setNo == 411)
        return failed;
    // This order is the block's layout and must match the list in GetPrmBlock. Failures are
    // gathered with |=, so a failed field does not stop the later ones.
    for (signed char key : {m_cFngrOpenGenKey1, m_cFngrOpenGenKey2, m_cFngrOpenGenKey3, m_cFngrOpenGenKey4,
                            m_cFngrOpenGenKey5, m_cFngrOpenGenKey6, m_cFngrGenNum})
        failed |= PutPrmChar(&pos, len, block, key);
    return failed;
}

int CRuleSmithDataFingering::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    int size = 0;
    if (GetPrmBlockSize(setNo, &size) || !block || len < size)
        return 1;
    int pos = 0;
    // Fields go straight into the members, so a failure further on does not restore those already
    // read. The string count is not range-checked here; GenNum holds it to 1..6 when it is used.
    int failed = GetPrmBool(&pos, len, block, &(this->*SwitchOf(setNo)));
    if (setNo == 411)
        return failed;
    for (signed char* key : {&m_cFngrOpenGenKey1, &m_cFngrOpenGenKey2, &m_cFngrOpenGenKey3, &m_cFngrOpenGenKey4,
                             &m_cFngrOpenGenKey5, &m_cFngrOpenGenKey6, &m_cFngrGenNum})
        failed |= GetPrmChar(&pos, len, block, key);
    return failed;
}

void CRuleSmithDataFingering::DumpPrm(std::string& out) const
{
    // Without a default group nothing differs.
    const G& def = m_pDefault ? *m_pDefault : *this;
    out += "Fingering\n";
    DumpInt(out, "Fngr_Mono1", "m_bFngrMono1", m_bFngrMono1, def.m_bFngrMono1);
    DumpInt(out, "Fngr_Chord1", "m_bFngrChord1", m_bFngrChord1, def.m_bFngrChord1);
    DumpInt(out, "Fngr_MergGen0", "m_bFngrMergGen0", m_bFngrMergGen0, def.m_bFngrMergGen0);
    DumpInt(out, "SetOpenGen", "m_cFngrOpenGenKey1", m_cFngrOpenGenKey1, def.m_cFngrOpenGenKey1);
    DumpInt(out, "", "m_cFngrOpenGenKey2", m_cFngrOpenGenKey2, def.m_cFngrOpenGenKey2);
    DumpInt(out, "", "m_cFngrOpenGenKey3", m_cFngrOpenGenKey3, def.m_cFngrOpenGenKey3);
    DumpInt(out, "", "m_cFngrOpenGenKey4", m_cFngrOpenGenKey4, def.m_cFngrOpenGenKey4);
    DumpInt(out, "", "m_cFngrOpenGenKey5", m_cFngrOpenGenKey5, def.m_cFngrOpenGenKey5);
    DumpInt(out, "", "m_cFngrOpenGenKey6", m_cFngrOpenGenKey6, def.m_cFngrOpenGenKey6);
    // The stored count is shown rather than GenNum(), so a value outside 1..6 stays visible in the
    // dump.
    DumpInt(out, "", "m_cFngrGenNum", m_cFngrGenNum, def.m_cFngrGenNum);
}

// --- Text -------------------------------------------------------------------------

void CRuleSmithDataFingering::BeginSet(int setNo, const char* name, int dir, const char* comment)
{
    Begin("#set", setNo, name, dir, comment);
}

void CRuleSmithDataFingering::BeginSub(int subNo, const char* name, const char* comment)
{
    // The -1 is what makes Begin leave out the direction line; a direction of 0 would still print
    // one.
    Begin("#sub", subNo, name, -1, comment);
}

// A subroutine (dir below 0) has no "#dir" line.
void CRuleSmithDataFingering::Begin(const char* head, int no, const char* name, int dir, const char* comment)
{
    // The base class must be named, because this class's own Begin hides the two-argument one.
    CRuleSmithData::Begin(no, name);
    PutF("%s:%d", head, no);
    PutF("#name:%s", name);
    if (dir >= 0)
        PutF("#dir:%d", dir);
    PutF("; %s", comment);
}

