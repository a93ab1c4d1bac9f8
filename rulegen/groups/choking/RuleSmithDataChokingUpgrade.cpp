// Presets of older versions: the loader of each older layout of the main
// section and of the slide part that files before 2.022 keep apart, and the
// upgrade steps that bring what they read to the current members. Steps
// never fail: sums wrap as the 32-bit values they were, and every division
// is by a constant.

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/choking/RuleSmithChokingLayout.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"

#include <cstdint>

namespace L = RuleSmithChokingLayouts;

namespace {

// Old times were whole ticks, 480 to the quarter note; the tick counts are
// taken as the unsigned 32-bit values they were stored as, except the bend
// starts, which may lie before the note.
constexpr double kPerTick = 1.0 / 480;

double Ticks(int32_t ticks) { return double(uint32_t(ticks)) * kPerTick; }

// A sum taken in 32 bits, wrapping as the values it adds did.
template <class... T>
uint32_t Sum32(T... v)
{
    return (uint32_t(int32_t(v)) + ...);
}

int32_t Signed(uint32_t v) { return static_cast<int32_t>(v); }

} // namespace

// --- Main section ---------------------------------------------------------------

#define CHOKING_LOADER(version, firstStep, after)                                                                   \
    void CRuleSmithDataChoking::Serialize##version(Archive& ar)                                                     \
    {                                                                                                                \
        if (!ar.IsLoading())                                                                                         \
            return;                                                                                                  \
        L::Read(ar, L::Main##version(), *this);                                                                      \
        after;                                                                                                       \
        firstStep();                                                                                                 \
    }

// Layouts 1.212 to 1.340 carry no gate time of the long bend.
#define LONG_GATE m_iChoLong2GTime = 1920

CHOKING_LOADER(304, DataConv304, (void)0)
CHOKING_LOADER(302, DataConv302, (void)0)
CHOKING_LOADER(2046, DataConv2046, (void)0)
CHOKING_LOADER(2032, DataConv2032, (void)0)
CHOKING_LOADER(2030, DataConv2030, (void)0)
CHOKING_LOADER(2022, DataConv2022, (void)0)
CHOKING_LOADER(2020, DataConv2020, (void)0)
CHOKING_LOADER(2009, DataConv2009, (void)0)
CHOKING_LOADER(1349, DataConv1349, (void)0)
CHOKING_LOADER(1348, DataConv1348, (void)0)
CHOKING_LOADER(1346, DataConv1346, (void)0)
CHOKING_LOADER(1341, DataConv1341, (void)0)
CHOKING_LOADER(1329, DataConv1329, LONG_GATE)
// 1.320 differs from 1.284 only by the probabilities, which no step reads.
CHOKING_LOADER(1320, DataConv1284, LONG_GATE)
CHOKING_LOADER(1284, DataConv1284, LONG_GATE)
CHOKING_LOADER(1283, DataConv1283, LONG_GATE)
CHOKING_LOADER(1266, DataConv1266, LONG_GATE)
CHOKING_LOADER(1237, DataConv1237, LONG_GATE)
CHOKING_LOADER(1212, DataConv1212, LONG_GATE)
CHOKING_LOADER(1207, DataConv1207, (void)0)
CHOKING_LOADER(1200, DataConv1200, (void)0)
CHOKING_LOADER(1102, DataConv1102, (void)0)
CHOKING_LOADER(1100, DataConv1100, (void)0)

// The same fields as 1.266; only the upgrade differs.
void CRuleSmithDataChoking::Serialize1241(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    L::Read(ar, L::Main1266(), *this);
    LONG_GATE;
    DataConv1241();
}

#undef CHOKING_LOADER
#undef LONG_GATE

void CRuleSmithDataChoking::DataConv1100()
{
    m_bChoLick2 = 0;
    m_bChoLick3 = 0;
    m_bChoLick4 = 0;
    DataConv1102();
}

// The fields layout 1.102 lacks, in ticks.
void CRuleSmithDataChoking::DataConv1102()
{
    m_iChoLick1ItvMax = 960;
    m_iChoLick1ItvMin = 80;
    m_iChoDownItvMax = 960;
    m_iChoDownGapMax = 40;
    m_iChoDownItvMin = 80;
    m_iChoDownBendOnTime = 0;
    m_iChoDownBendOffTime = 50;
    m_iChoDownOfTime = 50;
    m_iChoUp01ItvMax = 960;
    m_iChoUp01GapMax = 40;
    m_iChoUp01ItvMin = 80;
    m_iChoUp01BendOnTime = 0;
    m_iChoUp01BendOffTime = 50;
    m_iChoUp02ItvMax = 960;
    m_iChoUp02GapMax = 40;
    m_iChoUp02ItvMin = 80;
    m_iChoUp02OfTime = 160;
    m_iChoDown01BendOnTime = 0;
    m_iChoDown01BendOffTime = 50;
    m_iChoLick2ItvMax = 960;
    m_iChoLick2GapMax = 40;
    m_iChoLick2OfTime = 160;
    m_iChoLick3BendOnTime = 0;
    m_iChoLick3BendOffTime = 80;
    m_iChoLick4ItvMax = 480;
    m_iChoLick4GapMax = 80;
    m_iChoLick4ItvMin = 240;
    m_iChoLick4OfTime = 160;
    m_bChoLick5 = 0;
    DataConv1200();
}

void CRuleSmithDataChoking::DataConv1200()
{
    m_bChoOctUp = 0;
    m_bCho4Up = 0;
    m_bChoLong2 = 0;
    m_bChoSame = 0;
    DataConv1207();
}

void CRuleSmithDataChoking::DataConv1207()
{
    m_sChoLongNoteType = 0;
    m_sChoLick1Type = 0;
    m_sChoDownBendType = 0;
    m_sChoDownType = 0;
    m_sChoUp01Type = 0;
    m_sChoUp02Type = 0;
    m_sChoDown01Type = 0;
    m_sChoLick2Type = 0;
    m_sChoLick3Type = 0;
    m_sChoLick4Type = 0;
    m_sChoLick5Type = 0;
    m_sChoOctUpType = 0;
    m_sCho4UpType = 0;
    m_sChoLong2Type = 0;
    m_sChoSameType = 0;
    DataConv1212();
}

void CRuleSmithDataChoking::DataConv1212()
{
    m_sChoLongNoteVelo = 0;
    m_sChoOctUpVelo = 0;
    m_sCho4UpVelo = 0;
    m_sChoLong2Velo = 0;
    DataConv1237();
}

void CRuleSmithDataChoking::DataConv1237()
{
    m_iChoLongNoteItvMax = 960;
    m_iChoLongNoteItvMin = 80;
    DataConv1241();
}

void CRuleSmithDataChoking::DataConv1241()
{
    m_bChoDown01 = 0;
    m_bChoLick3 = 0;
    m_bChoDownLick = 0;
    DataConv1266();
}

// The set that was 14 became 15; its bend starts 5 ticks earlier.
void CRuleSmithDataChoking::DataConv1266()
{
    m_bChoLick3 = m_bChoLick2;
    m_bChoLick2 = 0;
    m_iChoLick3BendOnTime = Signed(uint32_t(m_iChoLick3BendOnTime) - 5u);
    m_sChoLick3PchOfst = 0;
    m_sChoLick3PchRnd = 0;
    DataConv1283();
}

void CRuleSmithDataChoking::DataConv1283()
{
    m_bChoQtr = 0;
    DataConv1284();
}

// The blocks of each lick set fold into the members the family shares.
// Every term is read before any member is written.
void CRuleSmithDataChoking::DataConv1284()
{
    const BOOL lick = m_bChoLick5 | m_bChoLick4 | m_bChoLick3 | m_bChoUp02 | m_bChoUp01 | m_bChoDown | m_bChoLick1;
    const uint32_t lickTime =
        Sum32(m_iChoLick5OfTime, m_iChoLick4OfTime, m_iChoLick2OfTime, m_iChoDownOfTime, m_iChoLick1OfTime);
    const int32_t onAdd = Signed(Sum32(m_iChoLick5OnAdd, m_iChoLick4OnAdd, m_iChoLick1OnAdd)) / 3;
    const int32_t curve =
        (int32_t(m_sChoLick4Crv) + m_sChoLick5Crv + m_sChoLick2Crv + m_sChoDownCrv + m_sChoLick1Crv) / 5;
    const int32_t bendOn = Signed(
        Sum32(m_iChoDown01BendOnTime, m_iChoLick3BendOnTime, m_iChoUp01BendOnTime, m_iChoDownBendOnTime));
    const uint32_t bendOff = Sum32(m_iChoLick3BendOffTime, m_iChoDown01BendOffTime, m_iChoUp02OfTime,
                                   m_iChoUp01BendOffTime, m_iChoDownBendOffTime);
    const int32_t bendCurve =
        (int32_t(m_sChoDown01BendCrv) + m_sChoUp02Crv + m_sChoUp01BendCrv + m_sChoDownBendCrv + m_sChoLick3Crv) / 5;
    const uint32_t itvMin = Sum32(m_iChoDownItvMin, m_iChoUp01ItvMin);

    m_bChoLick = lick;
    // The averages over five ticks at 480 to the quarter, and two at 480.
    m_dChoLick1OfTime = double(lickTime) * (1.0 / 2400);
    m_iChoLick1OnAdd = onAdd;
    m_sChoLick1Crv = static_cast<short>(curve);
    m_dChoLick1BendOnTime = double(bendOn) * (1.0 / 1920);
    m_dChoLick1BendOffTime = double(bendOff) * (1.0 / 2400);
    m_sChoLick3Crv = static_cast<short>(bendCurve);
    m_dChoLick1ItvMin = double(itvMin) * (1.0 / 960);
    DataConv1329();
}

// Ticks into the current unit; the same-key lead time seeds the long
// note's gate and lead times.
void CRuleSmithDataChoking::DataConv1329()
{
    m_bChoDown01 = m_bChoUp01 & m_bChoLick1;
    m_dChoSameOfTime = Ticks(m_iChoSameOfTime);
    m_dChoLongNoteGTime = Ticks(m_iChoSameOfTime);
    m_dChoLongNoteOfTime = Ticks(m_iChoSameOfTime);
    m_dChoOctUpOfTime = Ticks(m_iChoOctUpOfTime);
    m_dChoOctUpDiv1 = Ticks(m_iChoOctUpDiv1);
    m_dCho4UpOfTime = Ticks(m_iCho4UpOfTime);
    m_dCho4UpGTime = Ticks(m_iCho4UpGTime);
    m_dCho4UpDiv1 = Ticks(m_iCho4UpDiv1);
    m_dChoLong2GTime = Ticks(m_iChoLong2GTime);
    m_dChoLong2OfTime = Ticks(m_iChoLong2OfTime);
    DataConv1341();
}

void CRuleSmithDataChoking::DataConv1341()
{
    m_bChoLick2 = 0;
    DataConv1346();
}

// The shortest spacing of the lick sets moved to the Common group.
void CRuleSmithDataChoking::DataConv1346()
{
    if (m_pCommon)
        m_pCommon->m_dCommonMulNFast = m_dChoLick1ItvMin;
    DataConv1348();
}

void CRuleSmithDataChoking::DataConv1348()
{
    m_dChoLick1OnTime = 0.0;
    m_dChoOctUpOnTime = 0.0;
    m_dCho4UpOnTime = 0.0;
    m_dChoSameOnTime = 0.0;
    m_dChoLongNoteOnTime = 0.0;
    m_dChoLong2OnTime = 0.0;
    DataConv1349();
}

void CRuleSmithDataChoking::DataConv1349()
{
    m_dChoQtrDur = 1.96;
    DataConv2009();
}

void CRuleSmithDataChoking::DataConv2009()
{
    m_bDispChoLick = m_bChoLick;
    m_bDispChoLick1 = m_bChoLick1;
    m_bDispChoLick2 = m_bChoLick2;
    m_bDispChoDown = m_bChoDown;
    m_bDispChoDown01 = m_bChoDown01;
    m_bDispChoUp01 = m_bChoUp01;
    m_bDispChoLick5 = m_bChoLick5;
    m_bDispChoLick3 = m_bChoLick3;
    m_bDispChoLick4 = m_bChoLick4;
    m_bDispChoLongNote = m_bChoLongNote;
    m_bDispChoSame = m_bChoSame;
    m_bDispChoOctUp = m_bChoOctUp;
    m_bDispCho4Up = m_bCho4Up;
    m_bDispChoLong2 = m_bChoLong2;
    DataConv2020();
}

// Files before 2.022 hold no quick-edit values.
void CRuleSmithDataChoking::DataConv2020()
{
    CalcQedPrm();
    ResetQedPrm();
    DataConv2022();
}

void CRuleSmithDataChoking::DataConv2022()
{
    m_bChoStart = 0;
    DataConv2030();
}

// The slide forms that layout 2.030 lacks keep what the group held.
void CRuleSmithDataChoking::DataConv2030() { DataConv2032(); }

void CRuleSmithDataChoking::DataConv2032()
{
    m_sChoLick3SldCrv2 = m_sChoLick3SldCrv;
    m_sSlide1Crv2 = m_sSlide1Crv;
    DataConv2046();
}

void CRuleSmithDataChoking::DataConv2046()
{
    m_bExecGraceCho = 0;
    m_bExecGraceSlide = 0;
    m_bExecCombiCho = 0;
    m_bExecCombiSlide = 0;
    m_iExecGraceChoOnAdd = -200;
    m_iExecGraceSlideOnAdd = -200;
    m_sExecGraceChoCrv = 3;
    m_sExecGraceSlideCrv = 3;
    m_sExecCombiChoCrv = 3;
    m_sExecCombiSlideCrv = 3;
    m_dExecGraceChoOft = 0.5;
    m_dExecGraceSlideOft = 0.5;
    m_dExecCombiChoOft = 0.5;
    m_dExecCombiSlideOft = 0.5;
    m_dExecGraceChoOnt = 0.0;
    m_dExecGraceSlideOnt = 0.0;
    m_dExecCombiChoOnt = 0.0;
    m_dExecCombiSlideOnt = 0.0;
    DataConv302();
}

void CRuleSmithDataChoking::DataConv302()
{
    m_bExecGraceChoHandFlg = m_bExecGraceCho ? 1 : 0;
    m_bExecGraceSlideHandFlg = m_bExecGraceSlide ? 1 : 0;
    m_bExecCombiChoHandFlg = m_bExecCombiCho ? 1 : 0;
    m_bExecCombiSlideHandFlg = m_bExecCombiSlide ? 1 : 0;
    m_iExecGraceChoOffAdd = -200;
    m_iExecGraceSlideOffAdd = -200;
    m_sExecGraceChoCrv2 = 3;
    m_sExecGraceSlideCrv2 = 3;
    DataConv304();
}

void CRuleSmithDataChoking::DataConv304() { m_bChangeLumoSlide = 0; }

// --- Slide part of files before 2.022 ----------------------------------------------

#define CHOKING_SLIDE_LOADER(version, layout, firstStep, after)                                                     \
    void CRuleSmithDataChoking::SerializeSlide##version(Archive& ar)                                                \
    {                                                                                                                \
        if (!ar.IsLoading())                                                                                         \
            return;                                                                                                  \
        L::Read(ar, L::Slide##layout(), *this);                                                                      \
        after;                                                                                                       \
        firstStep();                                                                                                 \
    }

CHOKING_SLIDE_LOADER(2020, 2020, DataConvSlide2020, (void)0)
CHOKING_SLIDE_LOADER(1350, 1350, DataConvSlide1350, (void)0)
// 1.320 lacks only the two probabilities of 1.237, which no step reads.
CHOKING_SLIDE_LOADER(1320, 1320, DataConvSlide1237, (void)0)
CHOKING_SLIDE_LOADER(1237, 1237, DataConvSlide1237, (void)0)
CHOKING_SLIDE_LOADER(1236, 1236, DataConvSlide1236, (void)0)
CHOKING_SLIDE_LOADER(1209, 1209, DataConvSlide1100, (void)0)
// No start slide yet.
CHOKING_SLIDE_LOADER(1200, 1200, DataConvSlide1100, m_bSlideStart = 0)
CHOKING_SLIDE_LOADER(1100, 1100, DataConvSlide1100, m_iSlide1Srch3 = 40)

#undef CHOKING_SLIDE_LOADER

void CRuleSmithDataChoking::DataConvSlide1100()
{
    m_iSlideStartGate = 1920;
    DataConvSlide1236();
}

void CRuleSmithDataChoking::DataConvSlide1236()
{
    m_sSlide1Velo = 0;
    m_sSlideStartVelo = 0;
    DataConvSlide1237();
}

// Ticks into the current unit, the lead and onset times with their signs.
void CRuleSmithDataChoking::DataConvSlide1237()
{
    m_dSlide1Oft = double(m_iSlide1Oft) * kPerTick;
    m_dSlide1Ont = double(m_iSlide1Ont) * kPerTick;
    m_dSlideStartOft = double(m_iSlideStartOft) * kPerTick;
    m_dSlideStartGate = Ticks(m_iSlideStartGate);
    m_dSlideStartOnt = 0.0;
    DataConvSlide1350();
}

void CRuleSmithDataChoking::DataConvSlide1350()
{
    m_bDispSlide1 = m_bSlide1;
    m_bDispSlideStart = m_bSlideStart;
    DataConvSlide2020();
}

// The quick edit, now that the slide parameters are known.
void CRuleSmithDataChoking::DataConvSlide2020()
{
    CalcQedPrm();
    ResetQedPrm();
    // The main section's step copied the falling-slide curve before this
    // part was read, so it held the curve of the group before the load; the
    // file's own curve is the one meant.
    m_sSlide1Crv2 = m_sSlide1Crv;
}
