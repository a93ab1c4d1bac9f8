/*
 * Keeps a table of voice layers, loads it from each stored layout, and answers which velocity
 * window or program an articulation kind has. SerializeVer picks one loader by version key; below
 * 3.069 that loader reads the pieces its layout has and enters the DataConv chain, whose steps
 * fill in what later layouts added. Steps 3022 and 3046 exchange values with other groups through
 * m_pOwner, so that link has to be set after Init, which clears it, and before an old file is
 * loaded. The queries by kind look at enabled slots only.
 */
#include "rulegen/framework/RuleSmithDataLumo.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithOwner.h"
#include "rulegen/framework/RuleSmithVersion.h"

#include <initializer_list>

// Pieces of the layouts older than 3.069, in their stored order; each
// layout holds a subset of them.
struct CRuleSmithDataLumo::OldLayout {
    bool name;        // voice name and program number
    bool bankSelect;  // bank select MSB and LSB
    int shortSlots;   // slots stored as in use, kind and the window of variant 0
    int keys;         // KeyDnn to KeyFns (5) or to KeySngl (6)
    bool veloCurve;   // curve break points, linear switch, other time
    bool hammer;      // hammer-on key scale, time decay and velocity offset
    bool strumKeys;   // pre-rest strum keys
    bool tapPair;     // the two tap keys later moved into the Stroke group
    bool veloCalib;
    bool fretNoise;   // six fret-noise keys
    bool exec;        // manual layer switch and kind of set 445
    bool evaLumo;     // switch of set 451
};

namespace {

using Old = CRuleSmithDataLumo::OldLayout;

//                      name   bank   slots keys curve  ham    strum  tap    calib  fret   exec   eva
constexpr Old k3048 = {true,  true,  9,    6,   true,  true,  true,  false, true,  true,  true,  true};
constexpr Old k3046 = {true,  true,  9,    6,   true,  true,  true,  false, false, true,  true,  true};
// The tap pair sits between the strum keys and the fret noises, so its two bytes have to be read
// although the newest layout drops them.
constexpr Old k3044 = {true,  true,  9,    6,   true,  true,  true,  true,  false, true,  true,  true};
constexpr Old k3043 = {true,  true,  9,    6,   true,  true,  true,  true,  false, true,  true,  false};
// Eight slots and no bank select: DataConv3043 supplies the bank and turns slot 8 off.
constexpr Old k3042 = {true,  false, 8,    6,   true,  true,  true,  true,  false, true,  true,  false};
constexpr Old k3027 = {true,  false, 8,    6,   true,  true,  true,  true,  false, true,  false, false};
// Serves Serialize3025 and Serialize3026 alike, as DataConv3026 fills in nothing.
constexpr Old k3025 = {true,  false, 8,    6,   true,  false, true,  true,  false, true,  false, false};
constexpr Old k3024 = {false, false, 8,    6,   true,  false, true,  true,  false, true,  false, false};
constexpr Old k3023 = {false, false, 8,    6,   true,  false, true,  false, false, false, false, false};
constexpr Old k3022 = {false, false, 8,    6,   true,  false, false, false, false, false, false, false};
constexpr Old k3016 = {false, false, 8,    6,   false, false, false, false, false, false, false, false};
// The smallest layout: eight slots of 10 bytes and five keys, 85 bytes in all.
constexpr Old k3013 = {false, false, 8,    5,   false, false, false, false, false, false, false, false};

// The default guitar voice: three normal layers, dead, mute, hammer, slide
// and harmonics, each in its own velocity window.
struct DefaultSlot {
    int kind;
    signed char min;
    signed char max;
};
// The windows join without gap or overlap from 1 to 127, so each velocity in that range belongs to
// one layer: 60 is still the third normal layer, 61 is dead.
constexpr DefaultSlot kGuitar[8] = {{1, 1, 20},   {2, 21, 40},  {3, 41, 60},   {6, 61, 75},
                                    {7, 76, 90},  {8, 91, 105}, {9, 106, 120}, {10, 121, 127}};

// Tests both ends because the indexes are signed; a negative one would otherwise reach in front of
// the arrays.
bool ValidSlot(int slot) { return slot >= 0 && slot < CRuleSmithDataLumo::kSlots; }
bool ValidVar(int var) { return var >= 0 && var < CRuleSmithDataLumo::kVariants; }

} // namespace

// Also runs in the middle of an upgrade, from DataConv3013, so a default changed here reaches old
// files that have no layer in use.
void CRuleSmithDataLumo::Init()
{
    CRuleSmithData::Init();
    m_strProName.clear();
    m_cProNum = 1;
    m_cBSelMsb = 8;
    m_cBSelLsb = 0;
    for (int s = 0; s < kSlots; ++s) {
        m_iChkLumo[s] = s < 8 ? 1 : 0;
        m_iCmbLumo[s] = s < 8 ? kGuitar[s].kind : 0;
        for (int v = 0; v < kVariants; ++v) {
            // Only variant 0 of the first eight slots takes the guitar windows. Slot 3 gets 61..75
            // there and 1..127 in variants 1 to 3; slots 8 to 12 are off and fully open.
            const bool main = v == 0 && s < 8;
            m_cVeloMin[s][v] = main ? kGuitar[s].min : 1;
            m_cVeloMax[s][v] = main ? kGuitar[s].max : 127;
        }
        m_cVocalBnkM[s] = 0;
        m_cVocalBnkL[s] = 0;
        m_cVocalPG[s] = 0;
    }
    m_cKeyDnn = 98;
    m_cKeyDnt = 99;
    m_cKeyUp = 106;
    m_cKeyRst = 103;
    m_cKeyFns = 120;
    m_cKeySngl = 106;
    m_cVocalMode = 0;
    m_cVeloCrvBrkIn = 100;
    m_cVeloCrvBrkOut = 100;
    m_bVeloCrvLinear = 0;
    m_ulOtherTime = 230;
    m_dHamKeyScale = 5.0;
    m_dHamTimeDecay = 0.12;
    m_cHamVeloOfs = -10;
    m_cKeyStrumDn = 104;
    m_cKeyStrumUp = 110;
    m_dVeloCalib = 2.0;
    const signed char fretNoise[6] = {124, 122, 121, 121, 120, 124};
    for (int i = 0; i < 6; ++i)
        m_cKeyFretNoise[i] = fretNoise[i];
    m_bExecFlag = 0;
    m_byExecVal = 0;
    m_bEvaLumo = 0;
}

// Nothing in the data marks the fields, so their order and widths have to stay in step with
// Serialize3069.
void CRuleSmithDataLumo::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar.WriteString(m_strProName);
    ar << m_cProNum << m_cBSelMsb << m_cBSelLsb;
    // A slot takes 16 bytes, two 32-bit numbers and four min/max pairs, so the thirteen slots make
    // 208 of the 309 bytes.
    for (int s = 0; s < kSlots; ++s) {
        ar << static_cast<int32_t>(m_iChkLumo[s]) << static_cast<int32_t>(m_iCmbLumo[s]);
        for (int v = 0; v < kVariants; ++v)
            ar << m_cVeloMin[s][v] << m_cVeloMax[s][v];
    }
    ar << m_cKeyDnn << m_cKeyDnt << m_cKeyUp << m_cKeyRst << m_cKeyFns << m_cKeySngl;
    for (int s = 0; s < kSlots; ++s)
        ar << m_cVocalBnkM[s] << m_cVocalBnkL[s] << m_cVocalPG[s];
    ar << m_cVocalMode << m_cVeloCrvBrkIn << m_cVeloCrvBrkOut << m_bVeloCrvLinear << m_ulOtherTime << m_dHamKeyScale
       << m_dHamTimeDecay << m_cHamVeloOfs << m_cKeyStrumDn << m_cKeyStrumUp << m_dVeloCalib;
    for (signed char key : m_cKeyFretNoise)
        ar << key;
    ar << m_bExecFlag << m_byExecVal << m_bEvaLumo;
}

// The newest layout holds every field that Serialize stores, so this is the one loader that runs
// no upgrade step.
void CRuleSmithDataLumo::Serialize3069(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    m_strProName = ar.ReadString();
    ar >> m_cProNum >> m_cBSelMsb >> m_cBSelLsb;
    for (int s = 0; s < kSlots; ++s) {
        int32_t chk = 0, cmb = 0;
        ar >> chk >> cmb;
        m_iChkLumo[s] = chk;
        m_iCmbLumo[s] = cmb;
        for (int v = 0; v < kVariants; ++v)
            ar >> m_cVeloMin[s][v] >> m_cVeloMax[s][v];
    }
    ar >> m_cKeyDnn >> m_cKeyDnt >> m_cKeyUp >> m_cKeyRst >> m_cKeyFns >> m_cKeySngl;
    for (int s = 0; s < kSlots; ++s)
        ar >> m_cVocalBnkM[s] >> m_cVocalBnkL[s] >> m_cVocalPG[s];
    ar >> m_cVocalMode >> m_cVeloCrvBrkIn >> m_cVeloCrvBrkOut >> m_bVeloCrvLinear >> m_ulOtherTime >> m_dHamKeyScale >>
        m_dHamTimeDecay >> m_cHamVeloOfs >> m_cKeyStrumDn >> m_cKeyStrumUp >> m_dVeloCalib;
    for (signed char& key : m_cKeyFretNoise)
        ar >> key;
    ar >> m_bExecFlag >> m_byExecVal >> m_bEvaLumo;
}

// Reads the 10-byte slot of the old layouts. It holds the window of variant 0 alone; DataConv3069
// later opens the other three.
void CRuleSmithDataLumo::LoadShortSlot(Archive& ar, int slot)
{
    int32_t chk = 0, cmb = 0;
    ar >> chk >> cmb >> m_cVeloMin[slot][0] >> m_cVeloMax[slot][0];
    m_iChkLumo[slot] = chk;
    m_iCmbLumo[slot] = cmb;
}

// Reads the pieces in one fixed order and passes over those the layout lacks. A member passed over
// keeps its earlier value until an upgrade step sets it, so the flags and the step at which a
// loader enters the chain have to agree. One piece too many or too few would shift everything read
// after it.
void CRuleSmithDataLumo::LoadOld(Archive& ar, const OldLayout& l)
{
    if (l.name) {
        m_strProName = ar.ReadString();
        ar >> m_cProNum;
    }
    if (l.bankSelect)
        ar >> m_cBSelMsb >> m_cBSelLsb;
    for (int s = 0; s < l.shortSlots; ++s)
        LoadShortSlot(ar, s);
    // The keys are stored in this order, so a count of 5 stops before m_cKeySngl, which
    // DataConv3016 then supplies.
    signed char* const keys[] = {&m_cKeyDnn, &m_cKeyDnt, &m_cKeyUp, &m_cKeyRst, &m_cKeyFns, &m_cKeySngl};
    for (int k = 0; k < l.keys; ++k)
        ar >> *keys[k];
    if (l.veloCurve)
        ar >> m_cVeloCrvBrkIn >> m_cVeloCrvBrkOut >> m_bVeloCrvLinear >> m_ulOtherTime;
    if (l.hammer)
        ar >> m_dHamKeyScale >> m_dHamTimeDecay >> m_cHamVeloOfs;
    if (l.strumKeys)
        ar >> m_cKeyStrumDn >> m_cKeyStrumUp;
    // Parked in m_cOldTap until DataConv3046 hands the pair to the owner.
    if (l.tapPair)
        ar >> m_cOldTap[0] >> m_cOldTap[1];
    if (l.veloCalib)
        ar >> m_dVeloCalib;
    if (l.fretNoise)
        for (signed char& key : m_cKeyFretNoise)
            ar >> key;
    if (l.exec)
        ar >> m_bExecFlag >> m_byExecVal;
    if (l.evaLumo)
        ar >> m_bEvaLumo;
}

// Each loader reads its layout and then runs the upgrade steps from the
// first one its layout lacks.
void CRuleSmithDataLumo::Serialize3067(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3048);
    DataConv3069();
}
// Reads the same pieces as Serialize3067. Entering the chain one step earlier gives the same
// table, because DataConv3067 only passes on to the next step.
void CRuleSmithDataLumo::Serialize3048(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3048);
    DataConv3067();
}
void CRuleSmithDataLumo::Serialize3046(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3046);
    DataConv3048();
}
void CRuleSmithDataLumo::Serialize3044(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3044);
    DataConv3046();
}
void CRuleSmithDataLumo::Serialize3043(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3043);
    DataConv3044();
}
void CRuleSmithDataLumo::Serialize3042(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3042);
    DataConv3043();
}
// From this layout back the stored program number counts from 1, so the chain has to pass through
// DataConv3042.
void CRuleSmithDataLumo::Serialize3027(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3027);
    DataConv3042();
}
void CRuleSmithDataLumo::Serialize3026(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3025);
    DataConv3027();
}
void CRuleSmithDataLumo::Serialize3025(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3025);
    DataConv3026();
}
void CRuleSmithDataLumo::Serialize3024(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3024);
    DataConv3025();
}
void CRuleSmithDataLumo::Serialize3023(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3023);
    DataConv3024();
}
// k3022 already holds the velocity curve, so the chain starts past DataConv3022; otherwise the
// owner's old curve could replace the one just read.
void CRuleSmithDataLumo::Serialize3022(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3022);
    DataConv3023();
}
// The velocity curve is not in this layout, so DataConv3022 has to fetch it through the owner
// link.
void CRuleSmithDataLumo::Serialize3016(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3016);
    DataConv3022();
}
void CRuleSmithDataLumo::Serialize3013(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadOld(ar, k3013);
    DataConv3016();
}
// The 3.013 layout with its steps, then the whole chain once more from
// 3.013: a table of these files whose first eight slots are all off is a
// voice that was never set up and takes the defaults.
void CRuleSmithDataLumo::Serialize301(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // This call already takes the table through the chain up to the newest layout. The second pass
    // does not lower the program number twice: DataConv3025 sets it back to 1 and DataConv3042
    // takes it to 0 again.
    Serialize3013(ar);
    DataConv3013();
}

int CRuleSmithDataLumo::SerializeVer(Archive& ar, std::string_view version)
{
    // Storing ignores the version and writes the newest layout.
    if (ar.IsStoring()) {
        Serialize(ar);
        return 1;
    }
    // Tested before any read, so a refused version leaves the archive position alone.
    if (!RuleSmithVersion::IsAcceptedSetVersion(version))
        return 0;
    const int key = RuleSmithVersion::Key(version);
    using Loader = void (CRuleSmithDataLumo::*)(Archive&);
    // Each loader reads the files from its first version up to the next row's.
    static const struct {
        int first;
        Loader load;
    } runs[] = {
        {3069, &CRuleSmithDataLumo::Serialize3069}, {3067, &CRuleSmithDataLumo::Serialize3067},
        {3048, &CRuleSmithDataLumo::Serialize3048}, {3046, &CRuleSmithDataLumo::Serialize3046},
        {3044, &CRuleSmithDataLumo::Serialize3044}, {3043, &CRuleSmithDataLumo::Serialize3043},
        {3042, &CRuleSmithDataLumo::Serialize3042}, {3027, &CRuleSmithDataLumo::Serialize3027},
        {3026, &CRuleSmithDataLumo::Serialize3026}, {3025, &CRuleSmithDataLumo::Serialize3025},
        {3024, &CRuleSmithDataLumo::Serialize3024}, {3023, &CRuleSmithDataLumo::Serialize3023},
        {3022, &CRuleSmithDataLumo::Serialize3022}, {3016, &CRuleSmithDataLumo::Serialize3016},
        {3013, &CRuleSmithDataLumo::Serialize3013}, {3001, &CRuleSmithDataLumo::Serialize301},
    };
    // The rows run from newest to oldest and the first one that starts at or below the key wins,
    // so a new row has to keep the descending order. Key 3045 passes over 3069, 3067, 3048 and
    // 3046 and takes Serialize3044; a key below 3001 matches no row and gives 0.
    for (const auto& run : runs) {
        if (key >= run.first) {
            (this->*run.load)(ar);
            return 1;
        }
    }
    return 0;
}

void CRuleSmithDataLumo::DataConv3013()
{
    // Looks at slots 0 to 7 because these are the ones the 3.013 layout stores.
    bool anyInUse = false;
    for (int s = 0; s < 8; ++s)
        anyInUse = anyInUse || m_iChkLumo[s] != 0;
    // Init also clears the owner link, so the steps that move values from
    // and to the other groups then move nothing.
    if (!anyInUse)
        Init();
    // Runs after Init as well, so a voice reset here does not end with all of Init's values: the
    // program number becomes 0, m_dVeloCalib 1.0 and each of the six fret-noise keys 120.
    DataConv3016();
}

void CRuleSmithDataLumo::DataConv3016()
{
    m_cKeySngl = 106;
    DataConv3022();
}

// Without an owner the curve keeps the values it had, which in a freshly initialised table are
// 100, 100, not linear and 230.
void CRuleSmithDataLumo::DataConv3022()
{
    if (m_pOwner)
        m_pOwner->GetOldVeloCurve(m_cVeloCrvBrkIn, m_cVeloCrvBrkOut, m_bVeloCrvLinear, m_ulOtherTime);
    DataConv3023();
}

void CRuleSmithDataLumo::DataConv3023()
{
    m_cKeyStrumDn = 104;
    m_cKeyStrumUp = 110;
    DataConv3024();
}

// The fret-noise keys start as copies of m_cKeyFns, which each old layout stores, so a file with
// 118 there gets 118 six times. The tap pair gets fixed keys so that DataConv3046 has something to
// hand on.
void CRuleSmithDataLumo::DataConv3024()
{
    m_cOldTap[0] = 113;
    m_cOldTap[1] = 115;
    for (signed char& key : m_cKeyFretNoise)
        key = m_cKeyFns;
    DataConv3025();
}

// This 1 still follows the old count from 1; DataConv3042 turns it into 0 further down the chain.
void CRuleSmithDataLumo::DataConv3025()
{
    m_strProName.clear();
    m_cProNum = 1;
    DataConv3026();
}

void CRuleSmithDataLumo::DataConv3026() { DataConv3027(); }

// The same three values as in Init, so an upgraded voice and a new one start with the same
// hammer-on model.
void CRuleSmithDataLumo::DataConv3027()
{
    m_dHamKeyScale = 5.0;
    m_dHamTimeDecay = 0.12;
    m_cHamVeloOfs = -10;
    DataConv3042();
}

// Program numbers counted from 1 before 3.042.
void CRuleSmithDataLumo::DataConv3042()
{
    m_bExecFlag = 0;
    m_byExecVal = 0;
    // A stored 25 becomes 24. The test keeps a stored 0 at 0 instead of letting it become -1.
    if (m_cProNum > 0)
        --m_cProNum;
    DataConv3043();
}

// Only the in-use flag of slot 8 is cleared. Its kind and window stay as they were, and the
// queries by kind pass over it while it is off.
void CRuleSmithDataLumo::DataConv3043()
{
    m_cBSelMsb = 8;
    m_cBSelLsb = 0;
    m_iChkLumo[8] = 0;
    DataConv3044();
}

void CRuleSmithDataLumo::DataConv3044()
{
    m_bEvaLumo = 0;
    DataConv3046();
}

// Comes after the points where these keys are set, LoadOld or DataConv3024, so the owner gets
// their final values. The fret-noise pointer starts at index 1, the second key.
void CRuleSmithDataLumo::DataConv3046()
{
    if (m_pOwner) {
        m_pOwner->TakeOldTapKeys(m_cOldTap[0], m_cOldTap[1]);
        m_pOwner->TakeOldFretNoiseKeys(&m_cKeyFretNoise[1]);
    }
    DataConv3048();
}

void CRuleSmithDataLumo::DataConv3048()
{
    // Old files get 1.0, while Init gives a new voice 2.0, so the two must not be merged into one
    // default.
    m_dVeloCalib = 1.0;
    DataConv3067();
}

void CRuleSmithDataLumo::DataConv3067() { DataConv3069(); }

// The last step, which every older layout passes through. It opens variants 1 to 3 of all slots,
// since old slots stored variant 0 alone, and empties slots 9 to 12, which no old layout stored.
// Slot 8 is left alone because layouts from 3.043 on store it.
void CRuleSmithDataLumo::DataConv3069()
{
    for (int s = 0; s < kSlots; ++s) {
        for (int v = 1; v < kVariants; ++v) {
            m_cVeloMin[s][v] = 1;
            m_cVeloMax[s][v] = 127;
        }
        if (s >= 9) {
            m_iChkLumo[s] = 0;
            m_iCmbLumo[s] = 0;
            m_cVocalBnkM[s] = 0;
            m_cVocalBnkL[s] = 0;
            m_cVocalPG[s] = 0;
        }
    }
}

// The result spans from the lowest minimum to the highest maximum, gaps included: two enabled
// slots of one kind at 10..20 and 50..60 give 10..60. A variant out of range counts as not found.
int CRuleSmithDataLumo::GetVeloKindVar(int kind, int var, signed char* min, signed char* max) const
{
    signed char lo = 1, hi = 127;
    bool found = false;
    if (ValidVar(var)) {
        for (int s = 0; s < kSlots; ++s) {
            if (!m_iChkLumo[s] || m_iCmbLumo[s] != kind)
                continue;
            // The first match replaces the starting 1..127. Merging into it would widen every
            // result to at least that range.
            if (!found) {
                lo = m_cVeloMin[s][var];
                hi = m_cVeloMax[s][var];
                found = true;
                continue;
            }
            if (m_cVeloMin[s][var] < lo)
                lo = m_cVeloMin[s][var];
            if (m_cVeloMax[s][var] > hi)
                hi = m_cVeloMax[s][var];
        }
    }
    if (min)
        *min = lo;
    if (max)
        *max = hi;
    return found ? 0 : 1;
}

// Kind 33 is asked only when kind 6 has no enabled slot, so the two windows are not merged. When
// both are missing, the second call has left 1..127 in the outputs and its 1 is returned.
int CRuleSmithDataLumo::GetVeloDead(signed char* min, signed char* max) const
{
    return GetVeloKind(6, min, max) == 0 ? 0 : GetVeloKind(33, min, max);
}

int CRuleSmithDataLumo::GetVeloMute(signed char* min, signed char* max) const
{
    return GetVeloKind(7, min, max) == 0 ? 0 : GetVeloKind(34, min, max);
}

namespace {

// The union of the windows of several kinds; the outputs change only when
// one of them is present.
int UnionOfKinds(const CRuleSmithDataLumo& table, std::initializer_list<int> kinds, signed char* min, signed char* max)
{
    bool found = false;
    signed char lo = 1, hi = 127;
    for (int kind : kinds) {
        signed char kLo = 0, kHi = 0;
        // A missing kind reports 1..127, which would swallow the windows of the others, so it is
        // left out by its return value.
        if (table.GetVeloKind(kind, &kLo, &kHi) != 0)
            continue;
        if (!found || kLo < lo)
            lo = kLo;
        if (!found || kHi > hi)
            hi = kHi;
        found = true;
    }
    if (!found)
        return 1;
    if (min)
        *min = lo;
    if (max)
        *max = hi;
    return 0;
}

} // namespace

int CRuleSmithDataLumo::GetVeloNorm(signed char* min, signed char* max) const
{
    return UnionOfKinds(*this, {0, 1, 2, 3, 4, 5}, min, max);
}

// Unlike dead and mute, the two kinds are merged: kind 10 at 121..127 and kind 12 at 100..110 give
// 100..127.
int CRuleSmithDataLumo::GetVeloHarmo(signed char* min, signed char* max) const
{
    return UnionOfKinds(*this, {10, 12}, min, max);
}

BOOL CRuleSmithDataLumo::IsKind(int kind) const
{
    for (int s = 0; s < kSlots; ++s)
        if (m_iChkLumo[s] && m_iCmbLumo[s] == kind)
            return 1;
    return 0;
}

// Tests the same kinds that GetVeloNorm merges, so a 1 here means that GetVeloNorm finds a window.
BOOL CRuleSmithDataLumo::IsNormal() const
{
    for (int kind = 0; kind <= 5; ++kind)
        if (IsKind(kind))
            return 1;
    return 0;
}

// Zeros are also what Init puts in a slot, so only the return value tells a missing kind from a
// layer with bank and program 0.
int CRuleSmithDataLumo::GetLumoPg(int kind, signed char* bnkM, signed char* bnkL, signed char* pg) const
{
    signed char m = 0, l = 0, p = 0;
    int result = 1;
    for (int s = 0; s < kSlots; ++s) {
        if (m_iChkLumo[s] && m_iCmbLumo[s] == kind) {
            m = m_cVocalBnkM[s];
            l = m_cVocalBnkL[s];
            p = m_cVocalPG[s];
            result = 0;
            break;
        }
    }
    if (bnkM)
        *bnkM = m;
    if (bnkL)
        *bnkL = l;
    if (pg)
        *pg = p;
    return result;
}

// The members are signed, so a stored -1 comes out as 255, while 0 to 127 pass unchanged. Null
// outputs are skipped.
void CRuleSmithDataLumo::GetPgNo(BYTE* pg, BYTE* msb, BYTE* lsb) const
{
    if (pg)
        *pg = static_cast<BYTE>(m_cProNum);
    if (msb)
        *msb = static_cast<BYTE>(m_cBSelMsb);
    if (lsb)
        *lsb = static_cast<BYTE>(m_cBSelLsb);
}

// Folds paired kinds onto one code: 33 joins 6, 34 joins 7 and 12 joins 10. The normal kinds 0 to
// 5 and unlisted ones such as 32 give 0.
int CRuleSmithDataLumo::ConvNumToNoteInfo(int kind)
{
    switch (kind) {
    case 6:
    case 33:
        return 1;
    case 7:
    case 34:
        return 2;
    case 8:
        return 3;
    case 9:
        return 4;
    case 10:
    case 12:
        return 5;
    case 11:
        return 6;
    default:
        break;
    }
    // Kinds 13..31 become 7..25 and 35..42 become 29..36. Codes 26 to 28 do not arise, because 32
    // is left out and 33 and 34 were answered above.
    if ((kind >= 13 && kind <= 31) || (kind >= 35 && kind <= 42))
        return kind - 6;
    return 0;
}

// Folded kinds do not survive the round trip: 33 becomes code 1 and returns as 6, and 12 becomes
// code 5 and returns as 10. Codes outside the listed ranges, such as 26 to 28, give 0.
int CRuleSmithDataLumo::ConvNoteInfoToNum(int code)
{
    if (code >= 1 && code <= 6)
        return code + 5;
    if ((code >= 7 && code <= 25) || (code >= 29 && code <= 36))
        return code + 6;
    return 0;
}

// The default voice has kinds 1, 2, 3 and 6 to 10. There a 5 moves down to 3 and a 12 to 10, while
// 0 has nothing below it and moves up to 1.
int CRuleSmithDataLumo::UpdateLumoSel(int* kind) const
{
    if (!kind || *kind < 0 || *kind >= kKinds)
        return 1;
    bool used[kKinds] = {};
    bool any = false;
    for (int s = 0; s < kSlots; ++s) {
        // SetCmbLumo stores any number, so a kind outside 0..61 is passed over here before it can
        // index used[] out of range.
        if (m_iChkLumo[s] && m_iCmbLumo[s] >= 0 && m_iCmbLumo[s] < kKinds) {
            used[m_iCmbLumo[s]] = true;
            any = true;
        }
    }
    if (!any)
        return 1;
    if (used[*kind])
        return 0;
    for (int k = *kind - 1; k >= 0; --k) {
        if (used[k]) {
            *kind = k;
            return 0;
        }
    }
    // No kind at or below the requested one is in use at this point, so counting up from 0 meets
    // the nearest one above it.
    for (int k = 0; k < kKinds; ++k) {
        if (used[k]) {
            *kind = k;
            return 0;
        }
    }
    return 1;
}

void CRuleSmithDataLumo::CopyFrom(const CRuleSmithDataLumo& other)
{
    // std::copy does not allow a destination that starts inside its source range, so copying a
    // table onto itself has to stop here.
    if (this == &other)
        return;
    // Assigned field by field so that this table keeps its own m_pOwner. A new stored member needs
    // a line here as well as in Serialize and Serialize3069.
    m_strProName = other.m_strProName;
    m_cProNum = other.m_cProNum;
    m_cBSelMsb = other.m_cBSelMsb;
    m_cBSelLsb = other.m_cBSelLsb;
    std::copy(std::begin(other.m_iChkLumo), std::end(other.m_iChkLumo), m_iChkLumo);
    std::copy(std::begin(other.m_iCmbLumo), std::end(other.m_iCmbLumo), m_iCmbLumo);
    // The two-dimensional windows are copied as one run of 13 * 4 = 52 bounds.
    std::copy(&other.m_cVeloMin[0][0], &other.m_cVeloMin[0][0] + kSlots * kVariants, &m_cVeloMin[0][0]);
    std::copy(&other.m_cVeloMax[0][0], &other.m_cVeloMax[0][0] + kSlots * kVariants, &m_cVeloMax[0][0]);
    m_cKeyDnn = other.m_cKeyDnn;
    m_cKeyDnt = other.m_cKeyDnt;
    m_cKeyUp = other.m_cKeyUp;
    m_cKeyRst = other.m_cKeyRst;
    m_cKeyFns = other.m_cKeyFns;
    m_cKeySngl = other.m_cKeySngl;
    std::copy(std::begin(other.m_cVocalBnkM), std::end(other.m_cVocalBnkM), m_cVocalBnkM);
    std::copy(std::begin(other.m_cVocalBnkL), std::end(other.m_cVocalBnkL), m_cVocalBnkL);
    std::copy(std::begin(other.m_cVocalPG), std::end(other.m_cVocalPG), m_cVocalPG);
    m_cVocalMode = other.m_cVocalMode;
    m_cVeloCrvBrkIn = other.m_cVeloCrvBrkIn;
    m_cVeloCrvBrkOut = other.m_cVeloCrvBrkOut;
    m_bVeloCrvLinear = other.m_bVeloCrvLinear;
    m_ulOtherTime = other.m_ulOtherTime;
    m_dHamKeyScale = other.m_dHamKeyScale;
    m_dHamTimeDecay = other.m_dHamTimeDecay;
    m_cHamVeloOfs = other.m_cHamVeloOfs;
    m_cKeyStrumDn = other.m_cKeyStrumDn;
    m_cKeyStrumUp = other.m_cKeyStrumUp;
    m_dVeloCalib = other.m_dVeloCalib;
    std::copy(std::begin(other.m_cKeyFretNoise), std::end(other.m_cKeyFretNoise), m_cKeyFretNoise);
    m_bExecFlag = other.m_bExecFlag;
    m_byExecVal = other.m_byExecVal;
    m_bEvaLumo = other.m_bEvaLumo;
}

// A bad index reads the same as a slot that is off.
int CRuleSmithDataLumo::GetChkLumo(int slot) const { return ValidSlot(slot) ? m_iChkLumo[slot] : 0; }
void CRuleSmithDataLumo::SetChkLumo(int slot, int v)
{
    if (ValidSlot(slot))
        m_iChkLumo[slot] = v;
}
int CRuleSmithDataLumo::GetCmbLumo(int slot) const { return ValidSlot(slot) ? m_iCmbLumo[slot] : 0; }
void CRuleSmithDataLumo::SetCmbLumo(int slot, int v)
{
    if (ValidSlot(slot))
        m_iCmbLumo[slot] = v;
}
signed char CRuleSmithDataLumo::GetVeloMin(int slot, int var) const
{
    return ValidSlot(slot) && ValidVar(var) ? m_cVeloMin[slot][var] : 0;
}
// The two bounds are set one at a time and are not compared, so the caller has to keep the minimum
// at or below the maximum; GetVeloKindVar passes them on as they stand.
void CRuleSmithDataLumo::SetVeloMin(int slot, int var, signed char v)
{
    if (ValidSlot(slot) && ValidVar(var))
        m_cVeloMin[slot][var] = v;
}
signed char CRuleSmithDataLumo::GetVeloMax(int slot, int var) const
{
    return ValidSlot(slot) && ValidVar(var) ? m_cVeloMax[slot][var] : 0;
}
void CRuleSmithDataLumo::SetVeloMax(int slot, int var, signed char v)
{
    if (ValidSlot(slot) && ValidVar(var))
        m_cVeloMax[slot][var] = v;
}
// The bank and program of a single layer, which GetLumoPg looks up by kind; GetPgNo gives those of
// the whole voice.
signed char CRuleSmithDataLumo::GetVocalBnkM(int slot) const { return ValidSlot(slot) ? m_cVocalBnkM[slot] : 0; }
void CRuleSmithDataLumo::SetVocalBnkM(int slot, signed char v)
{
    if (ValidSlot(slot))
        m_cVocalBnkM[slot] = v;
}
signed char CRuleSmithDataLumo::GetVocalBnkL(int slot) const { return ValidSlot(slot) ? m_cVocalBnkL[slot] : 0; }
void CRuleSmithDataLumo::SetVocalBnkL(int slot, signed char v)
{
    if (ValidSlot(slot))
        m_cVocalBnkL[slot] = v;
}
signed char CRuleSmithDataLumo::GetVocalPG(int slot) const { return ValidSlot(slot) ? m_cVocalPG[slot] : 0; }
// Stored as given: the shift in DataConv3042 concerns m_cProNum and leaves the layer programs
// alone.
void CRuleSmithDataLumo::SetVocalPG(int slot, signed char v)
{
    if (ValidSlot(slot))
        m_cVocalPG[slot] = v;
}
