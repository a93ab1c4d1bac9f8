/*
 * Maps set and subroutine numbers to switches, parameter block sizes and generators, and keeps the
 * quick-edit state in step with the switches. Two tables drive this: one ties a set number to its
 * switch member, the other to the method that writes its rule text, so a new set usually needs a
 * row in both. The Common group has to be linked before the flags, bases and values mean anything,
 * because Init stops early without it. Wherever quick-edit values are refreshed, the bases are
 * calculated first and the values then take them over. The small helpers at the end turn
 * parameters into numbers fit for the rule text.
 */
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleTextNotice.h"

#include <iterator>

namespace {

using G = CRuleSmithDataStroke;

// The sets that keep a switch, with the size of their parameter block (0:
// none) and whether a change of their parameters recomputes the quick-edit
// bases. Sets 94, 95 and 240 to 248 share the Lumo bass switch.
struct SwitchRow {
    int first;
    int last;
    // A pointer to member, so one row serves whichever group object the caller applies it to.
    BOOL CRuleSmithStrokePrm::*member;
    int blockBytes;
    bool recompute;
};

// The ranges do not overlap, so the order of the rows has no effect. A block size of 0, as for 164
// and 276, means the set can be switched but has no block to copy.
const SwitchRow kSwitches[] = {
    {94, 95, &G::m_bLumoBass, 54, false},
    {240, 248, &G::m_bLumoBass, 54, false},
    {125, 125, &G::m_bArp3, 47, false},
    {133, 133, &G::m_bCutMute, 5, true},
    {136, 136, &G::m_bCutMute2, 25, true},
    {138, 138, &G::m_bCutMute3, 63, true},
    {144, 144, &G::m_bCutMute4, 39, true},
    {145, 145, &G::m_bCut1, 200, false},
    {153, 153, &G::m_bArp4, 49, false},
    {164, 164, &G::m_bQtzCutAlt, 0, false},
    {173, 173, &G::m_bBaseLine, 13, false},
    {233, 233, &G::m_bCutMuteDead, 55, true},
    {234, 234, &G::m_bCutMuteMute, 55, true},
    {235, 235, &G::m_bCutMuteHarmo, 63, true},
    {236, 236, &G::m_bCutMuteTap, 57, true},
    {237, 237, &G::m_bLumoHarmoDur, 21, false},
    {238, 238, &G::m_bLumoMuteDur, 17, false},
    {239, 239, &G::m_bLumoTap24, 33, false},
    {258, 258, &G::m_bLumoSlapClean, 17, false},
    {259, 259, &G::m_bLumoDistMuteByDur, 17, false},
    {265, 265, &G::m_bPhraseStretchGen, 9, false},
    {269, 269, &G::m_bEraseHighKey, 5, false},
    {276, 276, &G::m_bStretchArpGen, 0, false},
    {280, 280, &G::m_bCutMabiki, 60, true},
    {281, 281, &G::m_bPhraseMabiki, 50, false},
};

// Both ends of a range count: 240 and 248 find the Lumo bass row, while 249 finds nothing. Callers
// must be ready for a null result, since many sets that can be generated have no switch.
const SwitchRow* SwitchOf(int setNo)
{
    for (const SwitchRow& row : kSwitches)
        if (setNo >= row.first && setNo <= row.last)
            return &row;
    return nullptr;
}

// The Lumo sets, 164 and 233 to 236 keep their switches; 252 and 253 have
// none, so switching them changes nothing.
const int kAllSetOnOrder[] = {125, 153, 173, 133, 136, 138, 144, 145, 280, 281, 265, 269, 276, 252, 253};

// Used for sets and subroutines alike; for the latter setNo holds the subroutine number.
struct SetRoute {
    int setNo;
    int (G::*make)();
};

const SetRoute kSetRoutes[] = {
    {94, &G::MakeInfoGroovSwingRate},
    {95, &G::MakeSrchGroovSwingRate},
    {96, &G::MakeIsNonGroovNoteBaseReso},
    {97, &G::MakeIsNonGroovNoteDoubleReso},
    {99, &G::MakeTimeShiftFromBaseReso},
    {125, &G::Make3NoteArp},
    {127, &G::MakeCntChordNum},
    {133, &G::MakeCutMute1},
    {134, &G::MakeExecCutMute},
    {135, &G::MakeCntChordInMeas},
    {136, &G::MakeCutMute2},
    {138, &G::MakeCutMute3},
    {143, &G::MakeExvCutMute3},
    {144, &G::MakeCutMute4},
    {145, &G::MakeEvaCutAlt1},
    {146, &G::MakeExecCutAlt},
    {147, &G::MakeEvaCutAlt2},
    {148, &G::MakeEvaCutAltRnd},
    {149, &G::MakeSetAllDownStrk},
    {153, &G::Make4NoteArp},
    {155, &G::MakeCheckVeloRngMean},
    {162, &G::MakeSearchHarmo},
    {164, &G::MakeQtzCutAlt},
    {173, &G::MakeEvaBaseGen},
    {174, &G::MakeStretchBaseGen},
    {233, &G::MakeCutMuteDead},
    {234, &G::MakeCutMuteMute},
    {235, &G::MakeCutMuteHarmo},
    {236, &G::MakeCutMuteTap},
    {237, &G::MakeLumoHarmoByDur},
    {238, &G::MakeLumoMuteByDur},
    {239, &G::MakeLumoTap2_4},
    {240, &G::MakeLumoPickBassMuteSrch},
    {241, &G::MakeBassFngrDmpShort},
    {242, &G::MakeIsSlapBassPull},
    {243, &G::MakeGroovRunningBass},
    {244, &G::MakeGroovSlapBass},
    {245, &G::MakePreDurIsNoChangeGroovSlapBass},
    {246, &G::MakeBassFngrStopBackBeat},
    {247, &G::MakeBassFngrDmpAtck},
    {248, &G::MakeBassFngrDmp},
    {250, &G::MakeIsOkTimeShift},
    {251, &G::MakeIsOkSwingRate},
    {252, &G::MakeTiedVoice},
    {253, &G::MakeArpDurCut},
    {255, &G::MakeEvaLumoTap2_4},
    {258, &G::MakeLumoSlapClean},
    {259, &G::MakeLumoDistMuteByDur},
    {261, &G::MakeStopStretchGen},
    {262, &G::MakeChordChangeByForm},
    {265, &G::MakePhraseStretchGen},
    {266, &G::MakeEraseNote},
    {267, &G::MakeCheckPhraseMabiki},
    {269, &G::MakeEraseHighKey},
    {273, &G::MakeEvaGenChangeEasy},
    {274, &G::MakeExistPB},
    {275, &G::MakeEvaPosChangeEasy},
    {276, &G::MakeStretchArpGen},
    {277, &G::MakeDuringArp},
    {278, &G::MakeArpFirst},
    {279, &G::MakeChangeVoiceArpFirst},
    {280, &G::MakeCutMabiki},
    {281, &G::MakePhraseMabiki},
};
// Catches a row dropped or added by accident; it checks the count alone, not whether a number is
// paired with the right method. Change it together with the table.
static_assert(std::size(kSetRoutes) == 63);

const SetRoute kSubRoutes[] = {
    {19, &G::MakeGetChordNum},
    {20, &G::MakeGetChordEvnt},
    {21, &G::MakeSearchLatestOffTimeEvntNonHarmo},
    {22, &G::MakeSearchSameOffTime},
    {23, &G::MakeSearchOffTimeHarmo},
};

// Turns the generators' answer round: they return nonzero for a written text, while callers of
// this expect 0 for success. A number without a row and a generator that wrote nothing both give
// 1, so the caller cannot tell them apart.
int Route(G& group, std::span<const SetRoute> routes, int number)
{
    for (const SetRoute& route : routes)
        if (route.setNo == number)
            return (group.*route.make)() != 0 ? 0 : 1;
    return 1;
}

} // namespace

// The qualified call makes plain that no override of a derived class runs during construction. No
// Common group is linked yet, so only the parameters get their defaults here, and the quick-edit
// members keep their initial zeros until SetCommon.
CRuleSmithDataStroke::CRuleSmithDataStroke() { CRuleSmithDataStroke::Init(); }

CRuleSmithDataStroke& CRuleSmithDataStroke::operator=(const CRuleSmithDataStroke& other)
{
    if (this == &other)
        return *this;
    // Copies the whole parameter base in one go, so a new field there needs no change here.
    // Members of this class itself are copied one by one below, and a new one stays behind until
    // it gets its own line.
    static_cast<CRuleSmithStrokePrm&>(*this) = other;
    m_bDispCut1 = other.m_bDispCut1;
    m_bDispCutMute3 = other.m_bDispCutMute3;
    m_bDispCutMabiki = other.m_bDispCutMabiki;
    m_bDispStrokPtn = other.m_bDispStrokPtn;
    m_bQedChkStrokMute = other.m_bQedChkStrokMute;
    m_bQedChkStrok = other.m_bQedChkStrok;
    m_bQedChkStrokTO = other.m_bQedChkStrokTO;
    m_dQedStrokSpeed = other.m_dQedStrokSpeed;
    m_dQedStrokStrength = other.m_dQedStrokStrength;
    m_dQedStrokUndu = other.m_dQedStrokUndu;
    m_dQedStrokLong = other.m_dQedStrokLong;
    m_dQedStrokSpeedL = other.m_dQedStrokSpeedL;
    m_dQedStrokThinOutSens = other.m_dQedStrokThinOutSens;
    m_dQedStrokThinOutDepth = other.m_dQedStrokThinOutDepth;
    m_dQedStrokeMuteGrpTime = other.m_dQedStrokeMuteGrpTime;
    m_bQedChkStrokPtn = other.m_bQedChkStrokPtn;
    m_sCut1SDnVeloUndu2 = other.m_sCut1SDnVeloUndu2;
    m_sCut1SDnVeloHi2 = other.m_sCut1SDnVeloHi2;
    m_sCut1SDnVeloOfst2 = other.m_sCut1SDnVeloOfst2;
    m_sCut1SUpVeloUndu2 = other.m_sCut1SUpVeloUndu2;
    m_sCut1SUpVeloHi2 = other.m_sCut1SUpVeloHi2;
    m_sCut1SUpVeloOfst2 = other.m_sCut1SUpVeloOfst2;
    return *this;
}

// The link must be stored before Init, which otherwise stops after the parameter defaults. As
// everything is reset, call this before loading or editing parameters, not after.
void CRuleSmithDataStroke::SetCommon(CRuleSmithDataCommon* common)
{
    m_pCommon = common;
    Init();
}

void CRuleSmithDataStroke::Init()
{
    CRuleSmithData::Init();
    // The defaults are the member initialisers of the parameter struct, which makes them the
    // single place to change a starting value.
    static_cast<CRuleSmithStrokePrm&>(*this) = CRuleSmithStrokePrm{};
    // Flags, bases and values follow the switches and parameters only once
    // the group is linked; the set links it before anything reads them.
    if (!m_pCommon)
        return;
    UpdateDispFlags();
    CalcQedPrm();
    ResetQedPrm();
    UpdateQedChkFlags();
}

// The switch routines below do not call this, so after a SetSetOn the mirrors keep their former
// state until it runs again.
void CRuleSmithDataStroke::UpdateDispFlags()
{
    m_bDispCut1 = m_bCut1;
    // A bitwise or of two BOOLs: nonzero as soon as either mute set is on.
    m_bDispCutMute3 = m_bCutMute4 | m_bCutMute3;
    m_bDispCutMabiki = m_bCutMabiki;
    m_bDispStrokPtn = m_bPhraseMabiki;
}

// Overwrites the checks in both directions, so a family whose switch is off loses its check here,
// unlike in the switch routines, which only ever set one.
void CRuleSmithDataStroke::UpdateQedChkFlags()
{
    m_bQedChkStrok = m_bCut1;
    m_bQedChkStrokMute = m_bCutMute4 | m_bCutMute3;
    m_bQedChkStrokTO = m_bCutMabiki;
    m_bQedChkStrokPtn = m_bPhraseMabiki;
}

// Any quick edit in progress is dropped: each value with a base returns to it, so the scale of
// value over base is 1 again.
void CRuleSmithDataStroke::UpdateQed()
{
    UpdateQedChkFlags();
    CalcQedPrm();
    ResetQedPrm();
}

// A 0 also comes back for sets that keep no switch, such as 127, so it does not mean that the set
// cannot be generated.
BOOL CRuleSmithDataStroke::IsSetOn(int setNo)
{
    const SwitchRow* row = SwitchOf(setNo);
    return row ? this->*row->member : 0;
}

// Switching a strum, mute or thinning set on from off also switches its
// quick-edit check on; switching off, or on again, leaves the check.
void CRuleSmithDataStroke::SetSetOn(int setNo, BOOL on)
{
    // These four have side effects and leave before the table is used, although the table also
    // lists them for reading and block sizes.
    switch (setNo) {
    case 138:
        SetSetOnCutMute3(on);
        return;
    case 144:
        SetSetOnCutMute4(on);
        return;
    case 145:
        SetSetOnEvaCutAlt1(on);
        return;
    case 280:
        SetSetOnCutMabiki(on);
        return;
    default:
        break;
    }
    // Sets that share a member switch together: turning 94 on also turns on 95 and 240 to 248. A
    // number without a row is ignored.
    if (const SwitchRow* row = SwitchOf(setNo))
        this->*row->member = on;
}

void CRuleSmithDataStroke::SetSetOnCutMute3(BOOL on)
{
    const BOOL was = m_bCutMute3;
    m_bCutMute3 = on;
    // The check changes only on the step from off to on, so a user who cleared it while the set
    // was on does not get it back from a repeated call.
    if (was == 0 && on != 0)
        m_bQedChkStrokMute = m_bCutMute4 | on;
}

void CRuleSmithDataStroke::SetSetOnCutMute4(BOOL on)
{
    const BOOL was = m_bCutMute4;
    m_bCutMute4 = on;
    if (was == 0 && on != 0)
        m_bQedChkStrokMute = m_bCutMute3 | on;
}

void CRuleSmithDataStroke::SetSetOnEvaCutAlt1(BOOL on)
{
    const BOOL was = m_bCut1;
    m_bCut1 = on;
    // Switching off, or on while already on, ends here, which keeps the quick-edit values the user
    // has set.
    if (was != 0 || on == 0)
        return;
    m_bQedChkStrok = on;
    // The bases must be fresh before the values are reset to them. This resets every value that
    // has a base, not just those of the strum.
    CalcQedPrm();
    ResetQedPrm();
}

void CRuleSmithDataStroke::SetSetOnCutMabiki(BOOL on)
{
    const BOOL was = m_bCutMabiki;
    m_bCutMabiki = on;
    if (was != 0 || on == 0)
        return;
    // As for the strum, turning thinning on from off sets its check and then starts all quick-edit
    // values again from their bases.
    m_bQedChkStrokTO = on;
    CalcQedPrm();
    ResetQedPrm();
}

void CRuleSmithDataStroke::SetAllSetOn(BOOL on)
{
    // Goes through SetSetOn rather than writing the members, so the checks and bases follow as
    // they do for a single set.
    for (int setNo : kAllSetOnOrder)
        SetSetOn(setNo, on);
}

void CRuleSmithDataStroke::UpdateSet(int setNo)
{
    const SwitchRow* row = SwitchOf(setNo);
    // Sets marked false leave the quick edit untouched. For the others the reset covers all
    // families: a change to set 133 also returns the strum values to their bases.
    if (!row || !row->recompute)
        return;
    CalcQedPrm();
    ResetQedPrm();
}

int CRuleSmithDataStroke::GetPrmBlockSize(int setNo, int* size)
{
    // On failure *size is left as it was, so test the answer before using it. Set 145 gives 200
    // and returns 0; set 164 has a switch but no block and returns 1.
    const SwitchRow* row = SwitchOf(setNo);
    if (!row || row->blockBytes == 0 || !size)
        return 1;
    *size = row->blockBytes;
    return 0;
}

int CRuleSmithDataStroke::GenerateSet(int setNo) { return Route(*this, kSetRoutes, setNo); }

// Subroutine numbers are looked up in their own table, so asking for one through GenerateSet does
// not find it.
int CRuleSmithDataStroke::GenerateSub(int subNo) { return Route(*this, kSubRoutes, subNo); }

void CRuleSmithDataStroke::QedChkStrokOn()
{
    // Detailed values are replaced only while the strum is off; once it is on, the user's settings
    // survive another call.
    if (m_bCut1)
        return;
    // Taken from a fresh parameter struct, not from the linked default group, so this works
    // without that link.
    const CRuleSmithStrokePrm init;
    m_cCut1Mode = init.m_cCut1Mode;
    m_sCut1DnSft = init.m_sCut1DnSft;
    m_dCut1DnStrk = init.m_dCut1DnStrk;
    m_dCut1DnCrv = init.m_dCut1DnCrv;
    m_sCut1UpSft = init.m_sCut1UpSft;
    m_dCut1UpStrk = init.m_dCut1UpStrk;
    m_dCut1UpCrv = init.m_dCut1UpCrv;
    m_cCut1LowComb = init.m_cCut1LowComb;
    // A strum switched on from the quick edit strokes long chords slowly.
    m_cCut1LongSw = 1;
    m_dCut1LongGrp = init.m_dCut1LongGrp;
    m_dCut1LongStrk = init.m_dCut1LongStrk;
    m_dCut1Strech = init.m_dCut1Strech;
    m_cCut1TempoSw = init.m_cCut1TempoSw;
    m_sCut1SDnVeloUndu = init.m_sCut1SDnVeloUndu;
    m_sCut1SDnVeloHi = init.m_sCut1SDnVeloHi;
    m_sCut1SDnVeloOfst = init.m_sCut1SDnVeloOfst;
    m_sCut1SUpVeloUndu = init.m_sCut1SUpVeloUndu;
    m_sCut1SUpVeloHi = init.m_sCut1SUpVeloHi;
    m_sCut1SUpVeloOfst = init.m_sCut1SUpVeloOfst;
    m_dCut1Div2 = init.m_dCut1Div2;
    m_cCut1TriplSw = init.m_cCut1TriplSw;
    m_cCut1VeloModeSw = init.m_cCut1VeloModeSw;
    m_dCut1AltTime = init.m_dCut1AltTime;
    m_sCut1RashVelo = init.m_sCut1RashVelo;
    m_dCut1RashSpeed = init.m_dCut1RashSpeed;
    m_bCut1DelNoteFlg = init.m_bCut1DelNoteFlg;
    m_dCut1SpeedVeloScl1 = init.m_dCut1SpeedVeloScl1;
    m_dCut1SpeedVeloScl2 = init.m_dCut1SpeedVeloScl2;
    m_bCut1SpeedRnd = init.m_bCut1SpeedRnd;
    // The switch of set 164 goes back to its default along with the strum fields.
    m_bQtzCutAlt = init.m_bQtzCutAlt;
    m_dQtzCutAltTime = init.m_dQtzCutAltTime;
    // Written directly, not through SetSetOnEvaCutAlt1, so the check, bases and values stay as
    // they are until the caller refreshes them.
    m_bCut1 = 1;
}

void CRuleSmithDataStroke::QedChkStrokMuteOn()
{
    // Either mute set counts as the family being on, so a running set 144 keeps set 138 from being
    // reset and switched on.
    if (m_bCutMute3 || m_bCutMute4)
        return;
    const CRuleSmithStrokePrm init;
    m_cCutMute3Mode = init.m_cCutMute3Mode;
    // All 24 steps, indexes 0 to 23, take the default of the first one, which starts the pattern
    // even.
    for (UINT step = 0; step < 24; ++step)
        SetCutMute3Rthm(step, init.m_cCutMute3Rthm1);
    m_dCutMute3Div1 = init.m_dCutMute3Div1;
    m_dCutMute3Div2 = init.m_dCutMute3Div2;
    m_dCutMute3Rnd = init.m_dCutMute3Rnd;
    m_dCutMute3GrpTime = init.m_dCutMute3GrpTime;
    m_cCutMute3Start = init.m_cCutMute3Start;
    m_cCutMute3End = init.m_cCutMute3End;
    m_bCutMute3 = 1;
}

void CRuleSmithDataStroke::QedChkStrokTOOn()
{
    if (m_bCutMabiki)
        return;
    const CRuleSmithStrokePrm init;
    m_ulCutMabikiDur = init.m_ulCutMabikiDur;
    // Thinning switched on from the quick edit starts gentler than Init.
    m_dCutMabikiVelo1 = 0.75;
    m_dCutMabikiVelo2 = 0.5;
    m_dCutMabikiDur = init.m_dCutMabikiDur;
    m_dCutMabikiVelo3 = 0.45;
    m_dCutMabikiDur2 = init.m_dCutMabikiDur2;
    m_dCutMabikiVelo4 = init.m_dCutMabikiVelo4;
    m_dCutMabikiRel = init.m_dCutMabikiRel;
    // As with the strum, only the switch changes here; the new levels reach the thin-out bases
    // when CalcQedPrm next runs.
    m_bCutMabiki = 1;
}

void CRuleSmithDataStroke::PutLines(std::span<const char* const> lines)
{
    for (const char* line : lines)
        Put(line);
}

void CRuleSmithDataStroke::PutSet(int setNo, const char* name)
{
    Begin(setNo, name);
    PutF("#set:%d", setNo);
}

void CRuleSmithDataStroke::PutName(const char* name) { PutF("#name:%s", name); }

void CRuleSmithDataStroke::PutDir() { Put("#dir:0"); }

double CRuleSmithDataStroke::Finite(double value, const char* name)
{
    return FiniteRuleValue(value, name, "CRuleSmithDataStroke");
}

// Finite goes first so that a NaN or infinity is reported and becomes 0; only then is the number
// held to the int range. 3.9 gives 3 and 1e12 gives 2147483647.
int CRuleSmithDataStroke::ToInt(double value, const char* name) { return SaturateToInt32(Finite(value, name)); }

double CRuleSmithDataStroke::CommonOr(double CRuleSmithDataCommon::*member, const char* name, double fallback) const
{
    // The fallback serves only a missing Common group. A Common value that is not finite gives 0
    // through Finite, not the fallback.
    return m_pCommon ? Finite(m_pCommon->*member, name) : fallback;
}

int CRuleSmithDataStroke::ChordSortCode() const { return m_pCommon && m_pCommon->m_bCommonFngr ? 10 : 1; }

double CRuleSmithDataStroke::MuteTimeUnit(double unit, const char* name) const
{
    const double base = m_dQedStrokeMuteGrpTimeBase;
    // With a unit of 480, a base of 120 and a quick-edit value of 60, the result is 480 * 60 / 120
    // = 240. Right after a reset the value equals the base and the unit comes out unchanged. The
    // test for 0 avoids a division by zero before any base has been calculated.
    return Finite(base != 0.0 ? unit * m_dQedStrokeMuteGrpTime / base : unit, name);
}
