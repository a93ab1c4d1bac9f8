// The group's block of the preset file: the newest layout it stores, the
// loaders of every older layout and the upgrade steps that bring an older
// block to the newest one. A block carries no tag or length; the file's
// version decides the layout. A load reads only what its layout holds and
// resets nothing first: a member the layout lacks and no step sets keeps
// what it held.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithVersion.h"

#include <utility>

namespace {

using RuleSmithVersion::Key;

// A value an older layout holds without a member.
void Drop(Archive& ar, size_t bytes)
{
    uint8_t unused[8];
    ar.Read(unused, bytes);
}

} // namespace

void CRuleSmithDataVelocity::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar << m_bDispOnStrs1 << m_bDispCreDim << m_bDispCreDim2 << m_bDispCreArea << m_bDispVeloHarmoTop
       << m_bDispVeloHarmoMelo << m_bDispVeloHarmoBase << m_bDispVeloHarmo;
    ar << m_bOfst << m_sOfstVal;
    ar << m_bOnStrs1 << m_sOnStrs1Val << m_sOnStrs1Beat << m_cOnStrs1SyncoSw << m_cOnStrsGrpTimeSw
       << m_cOnStrs1stEvntSw << m_sOnStrs2Val << m_sOnStrs2Beat;
    ar << m_bOffStrs1 << m_sOffStrs1Val;
    ar << m_bOnStrs3 << m_ulOnStrs3Div << m_sOnStrs3Val << m_cOnStrs3SyncoSw << m_sOnStrs3OffBeatVelo;
    ar << m_bOffStrs3 << m_ulOffStrs3Div << m_sOffStrs3Val;
    ar << m_bShort1 << m_sShort1Val << m_dShort1Div;
    ar << m_bPhs1 << m_sPhs1Val << m_dPhs1Rest << m_cPhs1Key;
    ar << m_bCreDim << m_ulCreDimDiv << m_cCreDimVal1 << m_cCreDimVal2 << m_iCreDimSft;
    ar << m_bCreDim2 << m_ulCreDim2Div << m_cCreDim2Val1 << m_cCreDim2Val2;
    ar << m_bBibiri << m_cBibiriVelo << m_sBibiriPch;
    ar << m_bVeloFlt << m_cVeloFltMaxVelo << m_dVeloFltLpfRate << m_dVeloFltHpfRate;
    ar << m_bVeloHarmoTop << m_cVeloHarmoTopVelo;
    ar << m_bVeloHarmoMelo << m_cVeloHarmoMeloVelo << m_dVeloHarmoMeloDiv << m_cVeloHarmoMeloVelo2
       << m_dVeloHarmoMeloDiv2;
    ar << m_bCreArea << m_cCreAreaVal1 << m_cCreAreaVal2;
    ar << m_bVeloHarmoBase << m_cVeloHarmoBaseVelo << m_dVeloHarmoBaseDiv << m_cVeloHarmoBaseVelo2
       << m_dVeloHarmoBaseDiv2 << m_cVeloHarmoBaseVelo1;
    ar << m_bVeloMean;
    ar << m_bLong1 << m_sLong1Val << m_dLong1Div;
    ar << m_bNormVelo << m_cNormMode << m_sNormMax << m_sNormMin << m_bNormMin1 << m_cNormMinBfr;
    ar << m_bVeloRnd << m_cVeloRndVal;
    ar << m_bStresMeas << m_cStresMeasLoopS << m_cStresMeasLoopE << m_cStresMeasSyncoSw << m_cStresMeas1stEvntSw;
    for (int position = 1; position <= 12; ++position)
        ar << StresMeasVelo(position);
    ar << m_sStresMeasVelo00;
    ar << m_bExecVeloAdd << m_sExecVeloAddVal << m_bExecVeloAddHandFlg;
    ar << m_dQedVeloStrs << m_dQedHarmoMelo << m_dQedCre1Depth << m_dQedCre2Depth;
    ar << m_bQedStrs << m_bQedHarmo << m_bQedCre1 << m_bQedCre2 << m_bQedArea;
}

// Every layout from 1.200 on is the newest one with sections missing or
// in older forms; version is the first file version of the layout.
void CRuleSmithDataVelocity::ReadLayout(Archive& ar, int version)
{
    const auto since = [version](const char* first) { return version >= Key(first); };
    // Layouts before 1.320 keep an 8-byte value after most section switches.
    const bool padded = !since("1.320");
    const auto sectionSwitch = [&](BOOL& on) {
        ar >> on;
        if (padded)
            Drop(ar, 8);
    };

    if (since("2.084")) {
        ar >> m_bDispOnStrs1 >> m_bDispCreDim >> m_bDispCreDim2 >> m_bDispCreArea >> m_bDispVeloHarmoTop >>
            m_bDispVeloHarmoMelo >> m_bDispVeloHarmoBase >> m_bDispVeloHarmo;
    } else if (since("2.020")) {
        ar >> m_bDispOnStrs1 >> m_bDispOnStrs3 >> m_bDispCreDim >> m_bDispCreDim2 >> m_bDispCreArea >>
            m_bDispVeloHarmoTop >> m_bDispVeloHarmoMelo >> m_bDispVeloHarmoBase;
    } else if (since("2.019")) {
        Drop(ar, 4);
        Drop(ar, 4);
        Drop(ar, 4);
    }

    sectionSwitch(m_bOfst);
    ar >> m_sOfstVal;

    sectionSwitch(m_bOnStrs1);
    ar >> m_sOnStrs1Val >> m_sOnStrs1Beat;
    if (since("1.313"))
        ar >> m_cOnStrs1SyncoSw;
    if (!since("1.363")) {
        Drop(ar, 4);
        if (padded)
            Drop(ar, 8);
    }
    if (since("1.372"))
        ar >> m_cOnStrsGrpTimeSw;
    if (since("1.377"))
        ar >> m_cOnStrs1stEvntSw;
    ar >> m_sOnStrs2Val >> m_sOnStrs2Beat;

    sectionSwitch(m_bOffStrs1);
    ar >> m_sOffStrs1Val;

    sectionSwitch(m_bOnStrs3);
    ar >> m_ulOnStrs3Div >> m_sOnStrs3Val;
    if (since("1.313"))
        ar >> m_cOnStrs3SyncoSw;
    if (since("1.318"))
        ar >> m_sOnStrs3OffBeatVelo;

    sectionSwitch(m_bOffStrs3);
    ar >> m_ulOffStrs3Div >> m_sOffStrs3Val;

    sectionSwitch(m_bShort1);
    if (since("2.005"))
        ar >> m_sShort1Val >> m_dShort1Div;
    else
        ar >> m_ulShort1Div >> m_sShort1Val;

    sectionSwitch(m_bPhs1);
    if (since("2.005")) {
        ar >> m_sPhs1Val >> m_dPhs1Rest >> m_cPhs1Key;
    } else {
        Drop(ar, 4);
        ar >> m_sPhs1Val;
    }

    if (since("1.215")) {
        sectionSwitch(m_bCreDim);
        ar >> m_ulCreDimDiv >> m_cCreDimVal1 >> m_cCreDimVal2;
        if (since("2.029"))
            ar >> m_iCreDimSft;
        else if (since("2.022"))
            Drop(ar, 8);
    }
    if (since("1.223")) {
        sectionSwitch(m_bCreDim2);
        ar >> m_ulCreDim2Div >> m_cCreDim2Val1 >> m_cCreDim2Val2;
    }
    if (since("1.278")) {
        sectionSwitch(m_bBibiri);
        ar >> m_cBibiriVelo >> m_sBibiriPch;
    }
    if (since("1.285")) {
        sectionSwitch(m_bVeloFlt);
        ar >> m_cVeloFltMaxVelo;
        if (since("2.049")) {
            ar >> m_dVeloFltLpfRate >> m_dVeloFltHpfRate;
        } else {
            ar >> m_sVeloFltDiv;
            if (!since("2.048"))
                ar >> m_sVeloFltRnd;
            ar >> m_sVeloFltHpf;
        }
    }
    if (since("1.288")) {
        sectionSwitch(m_bVeloHarmoTop);
        ar >> m_cVeloHarmoTopVelo;
        sectionSwitch(m_bVeloHarmoMelo);
        ar >> m_cVeloHarmoMeloVelo >> m_dVeloHarmoMeloDiv;
        if (since("1.289"))
            ar >> m_cVeloHarmoMeloVelo2 >> m_dVeloHarmoMeloDiv2;
    }
    if (since("1.290")) {
        sectionSwitch(m_bCreArea);
        ar >> m_cCreAreaVal1 >> m_cCreAreaVal2;
    }
    if (since("1.295")) {
        sectionSwitch(m_bVeloHarmoBase);
        ar >> m_cVeloHarmoBaseVelo >> m_dVeloHarmoBaseDiv >> m_cVeloHarmoBaseVelo2 >> m_dVeloHarmoBaseDiv2;
        if (since("2.005"))
            ar >> m_cVeloHarmoBaseVelo1;
    }
    if (since("1.362"))
        ar >> m_bVeloMean;
    if (since("2.010"))
        ar >> m_bLong1 >> m_sLong1Val >> m_dLong1Div;
    if (since("2.011")) {
        ar >> m_bNormVelo >> m_cNormMode >> m_sNormMax >> m_sNormMin;
        if (since("3.047"))
            ar >> m_bNormMin1 >> m_cNormMinBfr;
    }
    // The 2.021 writer reset its quick edit here, before it wrote the depths.
    if (version == Key("2.021")) {
        CalcQedPrm();
        ResetQedPrm();
    }
    if (since("2.048"))
        ar >> m_bVeloRnd >> m_cVeloRndVal;
    if (since("2.052")) {
        ar >> m_bStresMeas >> m_cStresMeasLoopS >> m_cStresMeasLoopE >> m_cStresMeasSyncoSw >> m_cStresMeas1stEvntSw;
        for (int position = 1; position <= 12; ++position)
            ar >> StresMeasVelo(position);
        ar >> m_sStresMeasVelo00;
    }
    if (since("3.02")) {
        ar >> m_bExecVeloAdd >> m_sExecVeloAddVal;
        if (since("3.04"))
            ar >> m_bExecVeloAddHandFlg;
    }
    if (since("3.014") && !since("3.022")) {
        ar >> m_cVeloCurveBrkIn >> m_cVeloCurveBrkOut;
        if (since("3.015"))
            ar >> m_bVeloCurveSw;
        if (since("3.017"))
            ar >> m_ulVeloCurveVal;
    }
    if (since("2.021")) {
        ar >> m_dQedVeloStrs;
        if (!since("2.034"))
            ar >> m_dQedHarmoTop >> m_dQedHarmoBase;
        ar >> m_dQedHarmoMelo;
        if (since("2.022"))
            ar >> m_dQedCre1Depth >> m_dQedCre2Depth;
    }
    if (since("2.084"))
        ar >> m_bQedStrs >> m_bQedHarmo;
    if (since("2.089"))
        ar >> m_bQedCre1 >> m_bQedCre2 >> m_bQedArea;
}

// The 1.100 to 1.115 form: every section opens with a 4-byte value (its
// switch or nothing), a 4-byte value and a string, and an 8-byte value.
void CRuleSmithDataVelocity::ReadOldLayout(Archive& ar, int droppedSections, bool lastSection)
{
    const auto open = [&ar](BOOL* on) {
        if (on)
            ar >> *on;
        else
            Drop(ar, 4);
        Drop(ar, 4);
        ar.ReadString();
        Drop(ar, 8);
    };
    open(&m_bOfst);
    ar >> m_sOfstVal;
    for (int i = 0; i < droppedSections; ++i)
        open(nullptr);
    open(&m_bOnStrs1);
    ar >> m_sOnStrs1Val;
    open(nullptr);
    ar >> m_sOnStrs2Val;
    open(&m_bOffStrs1);
    ar >> m_sOffStrs1Val;
    open(&m_bOnStrs3);
    ar >> m_ulOnStrs3Div >> m_sOnStrs3Val;
    open(&m_bOffStrs3);
    ar >> m_ulOffStrs3Div >> m_sOffStrs3Val;
    open(&m_bShort1);
    ar >> m_ulShort1Div >> m_sShort1Val;
    open(&m_bPhs1);
    Drop(ar, 4);
    ar >> m_sPhs1Val;
    if (lastSection)
        open(nullptr);
}

// --- Loaders ----------------------------------------------------------------------

#define VX_VELOCITY_LOADER(layout, first, step)                                                                        \
    void CRuleSmithDataVelocity::Serialize##layout(Archive& ar)                                                        \
    {                                                                                                                  \
        if (!ar.IsLoading())                                                                                           \
            return;                                                                                                    \
        ReadLayout(ar, Key(first));                                                                                    \
        step;                                                                                                          \
    }

VX_VELOCITY_LOADER(3047, "3.047", (void)0)
VX_VELOCITY_LOADER(3022, "3.022", DataConv3022())
VX_VELOCITY_LOADER(3017, "3.017", DataConv3017())
VX_VELOCITY_LOADER(3015, "3.015", DataConv3015())
VX_VELOCITY_LOADER(3014, "3.014", DataConv3014())
VX_VELOCITY_LOADER(304, "3.04", DataConv304())
VX_VELOCITY_LOADER(302, "3.02", DataConv302())
VX_VELOCITY_LOADER(2089, "2.089", DataConv2089())
VX_VELOCITY_LOADER(2084, "2.084", DataConv2084())
VX_VELOCITY_LOADER(2083, "2.083", DataConv2083())
VX_VELOCITY_LOADER(2052, "2.052", DataConv2052())
VX_VELOCITY_LOADER(2049, "2.049", DataConv2049())
VX_VELOCITY_LOADER(2048, "2.048", DataConv2048())
VX_VELOCITY_LOADER(2034, "2.034", DataConv2034())
VX_VELOCITY_LOADER(2029, "2.029", DataConv2029())
VX_VELOCITY_LOADER(2022, "2.022", DataConv2022())
VX_VELOCITY_LOADER(2021, "2.021", DataConv2021())
VX_VELOCITY_LOADER(2020, "2.020", DataConv2020())
VX_VELOCITY_LOADER(2019, "2.019", DataConv2019())
VX_VELOCITY_LOADER(2011, "2.011", DataConv2011())
VX_VELOCITY_LOADER(2010, "2.010", DataConv2010())
VX_VELOCITY_LOADER(2005, "2.005", DataConv2005())
VX_VELOCITY_LOADER(1377, "1.377", DataConv1377())
VX_VELOCITY_LOADER(1372, "1.372", DataConv1372())
VX_VELOCITY_LOADER(1363, "1.363", DataConv1362())
VX_VELOCITY_LOADER(1362, "1.362", DataConv1362())
VX_VELOCITY_LOADER(1318, "1.318", DataConv1318())
VX_VELOCITY_LOADER(1313, "1.313", DataConv1313())
VX_VELOCITY_LOADER(1295, "1.295", DataConv1295())
VX_VELOCITY_LOADER(1290, "1.290", DataConv1290())
VX_VELOCITY_LOADER(1289, "1.289", DataConv1289())
VX_VELOCITY_LOADER(1288, "1.288", DataConv1288())
VX_VELOCITY_LOADER(1278, "1.278", DataConv1278())
VX_VELOCITY_LOADER(1223, "1.223", DataConv1223())
VX_VELOCITY_LOADER(1215, "1.215", DataConv1215())
VX_VELOCITY_LOADER(1200, "1.200", DataConv1100())

#undef VX_VELOCITY_LOADER

// Blocks of 1.285 to 1.287 and of 1.320 to 1.361 load with the buzz note
// off, whatever their switch holds.
void CRuleSmithDataVelocity::Serialize1320(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadLayout(ar, Key("1.320"));
    m_bBibiri = 0;
    DataConv1318();
}

void CRuleSmithDataVelocity::Serialize1285(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadLayout(ar, Key("1.285"));
    m_bBibiri = 0;
    DataConv1285();
}

void CRuleSmithDataVelocity::Serialize1102(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldLayout(ar, 13, true);
    // These files held no beats of their own: the first and third.
    m_sOnStrs1Beat = 1;
    m_sOnStrs2Beat = 3;
    DataConv1100();
}

void CRuleSmithDataVelocity::Serialize1101(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldLayout(ar, 13, false);
    DataConv1100();
}

void CRuleSmithDataVelocity::Serialize1100(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadOldLayout(ar, 14, false);
    DataConv1100();
}

// --- Upgrade steps ----------------------------------------------------------------

void CRuleSmithDataVelocity::DataConv1100()
{
    m_bCreDim = 0;
    m_ulCreDimDiv = 2;
    m_cCreDimVal1 = -16;
    m_cCreDimVal2 = 32;
    DataConv1215();
}

// These layouts hold the cycle in ticks at 1920 a bar of 4/4.
void CRuleSmithDataVelocity::DataConv1215()
{
    m_bCreDim2 = 0;
    m_ulCreDimDiv = m_ulCreDimDiv / 1920;
    m_ulCreDim2Div = 16;
    m_cCreDim2Val1 = -16;
    m_cCreDim2Val2 = 16;
    DataConv1223();
}

void CRuleSmithDataVelocity::DataConv1223()
{
    m_bBibiri = 0;
    DataConv1278();
}

void CRuleSmithDataVelocity::DataConv1278()
{
    m_bVeloFlt = 0;
    DataConv1285();
}

void CRuleSmithDataVelocity::DataConv1285()
{
    m_bVeloHarmoTop = 0;
    m_bVeloHarmoMelo = 0;
    DataConv1288();
}

void CRuleSmithDataVelocity::DataConv1288()
{
    m_cVeloHarmoMeloVelo2 = 0;
    m_dVeloHarmoMeloDiv2 = 0.0;
    DataConv1289();
}

void CRuleSmithDataVelocity::DataConv1289()
{
    m_bCreArea = 0;
    DataConv1290();
}

void CRuleSmithDataVelocity::DataConv1290()
{
    m_bVeloHarmoBase = 0;
    DataConv1295();
}

void CRuleSmithDataVelocity::DataConv1295()
{
    m_cOnStrs1SyncoSw = 1;
    m_cOnStrs3SyncoSw = 1;
    DataConv1313();
}

void CRuleSmithDataVelocity::DataConv1313()
{
    m_sOnStrs3OffBeatVelo = 0;
    DataConv1318();
}

void CRuleSmithDataVelocity::DataConv1318()
{
    m_bVeloMean = 0;
    DataConv1362();
}

void CRuleSmithDataVelocity::DataConv1362()
{
    m_cOnStrsGrpTimeSw = 0;
    DataConv1372();
}

void CRuleSmithDataVelocity::DataConv1372()
{
    m_cOnStrs1stEvntSw = 1;
    DataConv1377();
}

// The short-note limit becomes a fraction of the group time; the bass
// change moves to the first stage of the short bass notes.
void CRuleSmithDataVelocity::DataConv1377()
{
    m_dShort1Div = static_cast<double>(m_ulShort1Div) * 0.0020833333333333333;
    m_dPhs1Rest = 1.0;
    m_cPhs1Key = 17;
    m_cVeloHarmoBaseVelo1 = m_cVeloHarmoBaseVelo;
    m_cVeloHarmoBaseVelo = 0;
    DataConv2005();
}

void CRuleSmithDataVelocity::DataConv2005()
{
    m_bLong1 = 0;
    DataConv2010();
}

void CRuleSmithDataVelocity::DataConv2010()
{
    m_bNormVelo = 1;
    m_cNormMode = 1;
    m_sNormMax = 127;
    m_sNormMin = 1;
    DataConv2019();
}

void CRuleSmithDataVelocity::DataConv2011() { DataConv2019(); }

void CRuleSmithDataVelocity::DataConv2019()
{
    m_bDispOnStrs1 = m_bOnStrs1;
    m_bDispOnStrs3 = m_bOnStrs3;
    m_bDispCreDim = m_bCreDim;
    m_bDispCreDim2 = m_bCreDim2;
    m_bDispCreArea = m_bCreArea;
    m_bDispVeloHarmoTop = m_bVeloHarmoTop;
    m_bDispVeloHarmoMelo = m_bVeloHarmoMelo;
    m_bDispVeloHarmoBase = m_bVeloHarmoBase;
    DataConv2020();
}

void CRuleSmithDataVelocity::DataConv2020()
{
    CalcQedPrm();
    ResetQedPrm();
    // Blocks older than 2.021 hold no top and bass depths either: they start
    // at their span as the others do, so the step from 2.029 keeps the two
    // velocities instead of scaling them by whatever the group held.
    m_dQedHarmoTop = m_dQedHarmoSpan;
    m_dQedHarmoBase = m_dQedHarmoSpan;
    DataConv2021();
}

void CRuleSmithDataVelocity::DataConv2021()
{
    CalcQedPrm();
    ResetQedPrm();
    DataConv2022();
}

void CRuleSmithDataVelocity::DataConv2022()
{
    m_iCreDimSft = 0;
    DataConv2029();
}

// The older quick edit scaled the top and bass velocities by depths of
// their own; the scale is baked into the two velocities. Nothing kept the
// spans it divided by: they are the harmony span of the values read, so a
// block whose depths were reset keeps its velocities.
void CRuleSmithDataVelocity::DataConv2029()
{
    m_dQedHarmoTopSpan = HarmoSpan();
    m_dQedHarmoBaseSpan = m_dQedHarmoTopSpan;
    m_cVeloHarmoTopVelo = static_cast<signed char>(
        Scaled(m_cVeloHarmoTopVelo, QedScale(m_dQedHarmoTop, m_dQedHarmoTopSpan)));
    m_cVeloHarmoBaseVelo = static_cast<signed char>(
        Scaled(m_cVeloHarmoBaseVelo, QedScale(m_dQedHarmoBase, m_dQedHarmoBaseSpan)));
    DataConv2034();
}

// The random amount of the old filter section becomes the random velocity.
void CRuleSmithDataVelocity::DataConv2034()
{
    if (m_bVeloFlt) {
        m_bVeloRnd = 1;
        m_cVeloRndVal = static_cast<signed char>(m_sVeloFltRnd & 0xFF);
    } else {
        m_bVeloRnd = 0;
    }
    DataConv2048();
}

void CRuleSmithDataVelocity::DataConv2048()
{
    // A divisor of 0 has no rate to give: the rates keep their defaults.
    if (m_sVeloFltDiv != 0) {
        m_dVeloFltLpfRate = 1.0 / m_sVeloFltDiv;
        m_dVeloFltHpfRate = static_cast<double>(m_sVeloFltHpf) / m_sVeloFltDiv;
    } else {
        m_dVeloFltLpfRate = 0.25;
        m_dVeloFltHpfRate = 0.25;
    }
    DataConv2049();
}

// The bar pattern takes over the strong-beat and near-beat sections: odd
// positions are the on halves of beats 1 to 6, even positions the off halves.
void CRuleSmithDataVelocity::DataConv2049()
{
    m_cStresMeasSyncoSw = m_cOnStrs1SyncoSw;
    m_cStresMeas1stEvntSw = m_cOnStrs1stEvntSw;
    m_bStresMeas = 0;
    if (m_bOnStrs3) {
        m_sStresMeasVelo00 = m_sOffStrs3Val;
        m_bOnStrs3 = 0;
        m_bStresMeas = 1;
    } else {
        m_sOnStrs3Val = 0;
        m_sOnStrs3OffBeatVelo = 0;
    }
    if (m_bOnStrs1) {
        for (int position = 1; position <= 12; ++position)
            StresMeasVelo(position) = m_sOffStrs1Val;
        // The first strong beat goes last, so it wins a beat both name.
        const std::pair<short, short> strong[] = {{m_sOnStrs2Beat, m_sOnStrs2Val}, {m_sOnStrs1Beat, m_sOnStrs1Val}};
        for (const auto& [beat, amount] : strong)
            if (beat >= 1 && beat <= 6)
                StresMeasVelo(2 * beat - 1) = static_cast<short>(m_sOnStrs3Val + amount);
        m_bOnStrs1 = 0;
        m_bStresMeas = 1;
    }
    for (int position = 2; position <= 12; position += 2)
        StresMeasVelo(position) = m_sOnStrs3OffBeatVelo;
    DataConv2052();
}

// The pattern's positions were beats; now they are half beats.
void CRuleSmithDataVelocity::DataConv2052()
{
    m_cStresMeasLoopS = static_cast<signed char>(2 * m_cStresMeasLoopS - 1);
    m_cStresMeasLoopE = static_cast<signed char>(2 * m_cStresMeasLoopE);
    DataConv2083();
}

void CRuleSmithDataVelocity::DataConv2083()
{
    m_bQedStrs = m_bStresMeas | m_bOnStrs3 | m_bOnStrs1;
    m_bQedHarmo = m_bVeloHarmoMelo | m_bVeloHarmoBase | m_bVeloHarmoTop;
    m_bDispVeloHarmo = m_bQedHarmo;
    DataConv2084();
}

void CRuleSmithDataVelocity::DataConv2084()
{
    m_bQedCre1 = m_bCreDim;
    m_bQedCre2 = m_bCreDim2;
    m_bQedArea = m_bCreArea;
    DataConv2089();
}

void CRuleSmithDataVelocity::DataConv2089()
{
    m_bExecVeloAdd = 0;
    m_sExecVeloAddVal = 0;
    DataConv302();
}

void CRuleSmithDataVelocity::DataConv302()
{
    m_bExecVeloAddHandFlg = 0;
    DataConv304();
}

void CRuleSmithDataVelocity::DataConv304()
{
    m_cVeloCurveBrkIn = m_pOwner ? 127 : 100;
    m_bVeloCurveSw = 1;
    DataConv3014();
}

void CRuleSmithDataVelocity::DataConv3014()
{
    m_bVeloCurveSw = 1;
    DataConv3015();
}

void CRuleSmithDataVelocity::DataConv3015()
{
    m_ulVeloCurveVal = 230;
    m_cVeloCurveBrkOut = m_cVeloCurveBrkIn;
    DataConv3017();
}

void CRuleSmithDataVelocity::DataConv3017() { DataConv3022(); }

void CRuleSmithDataVelocity::DataConv3022()
{
    m_bNormMin1 = 0;
    m_cNormMinBfr = 1;
}
