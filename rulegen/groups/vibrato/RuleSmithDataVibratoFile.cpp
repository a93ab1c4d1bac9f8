// The Vibrato group's block of the preset file: the newest layout (group
// fields, then one block per item), the older layouts that held every
// vibrato parameter in the group's own flat sub-blocks, and the upgrade
// steps that bring an old layout, step by step, to the items.

#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"

#include "platform/Archive.h"
#include "rulegen/groups/vibrato/VibFb.h"
#include "rulegen/groups/vibrato/VibGlis2Poly.h"
#include "rulegen/groups/vibrato/VibGlisMono.h"

namespace {

// The items in stored order.
constexpr int kStoredItems[] = {13, 112, 105, 106, 264, 435, 449, 450};

// Old layouts kept times in ticks at 480 per quarter note.
constexpr double kPerTick = 1.0 / 480.0;

} // namespace

const CRuleSmithDataVibrato::Flat& CRuleSmithDataVibrato::FlatOf(FlatKind kind)
{
    using V = CRuleSmithDataVibrato;
    static const Flat kinds[kFlatKinds] = {
        {"Vib1", "vib1", &V::m_bChkVib1, &V::m_ulVib1GTime, &V::m_iVib1St, &V::m_iVib1Et, &V::m_dVib1Ml,
         &V::m_dVib1Rnd, &V::m_byVib1Ksc, &V::m_dVib1Ksd, &V::m_dVib1Ts, &V::m_cVib1TimeAfct, nullptr, &V::m_bVib1Smf,
         nullptr, &V::m_strVib1Smf, nullptr, &V::m_dVib1GTime, &V::m_dVib1St, &V::m_dVib1Et, &V::m_dVib1At, nullptr,
         nullptr, nullptr},
        {"Glis1", "vibGlissMono", &V::m_bChkGlis1, &V::m_ulGlis1GTime, &V::m_iGlis1St, &V::m_iGlis1Et,
         &V::m_dGlis1Ml, &V::m_dGlis1Rnd, &V::m_byGlis1Ksc, &V::m_dGlis1Ksd, &V::m_dGlis1Ts, &V::m_cGlis1TimeAfct,
         &V::m_dGlis1ExMl, &V::m_bGlis1Smf, nullptr, &V::m_strGlis1Smf, &V::m_cGlis1PhsChk, &V::m_dGlis1GTime,
         &V::m_dGlis1St, &V::m_dGlis1Et, &V::m_dGlis1At, nullptr, nullptr, nullptr},
        {"Vib2", "vib2", &V::m_bChkVib2, &V::m_ulVib2GTime, &V::m_iVib2St, &V::m_iVib2Et, &V::m_dVib2Ml,
         &V::m_dVib2Rnd, &V::m_byVib2Ksc, &V::m_dVib2Ksd, &V::m_dVib2Ts, &V::m_cVib2TimeAfct, nullptr, &V::m_bVib2Smf,
         nullptr, &V::m_strVib2Smf, nullptr, &V::m_dVib2GTime, &V::m_dVib2St, &V::m_dVib2Et, &V::m_dVib2At, nullptr,
         nullptr, nullptr},
        {"Glis2Poly", "vibGliss2Poly", &V::m_bChkGlis2Poly, &V::m_ulGlis2PolyGTime, &V::m_iGlis2PolySt,
         &V::m_iGlis2PolyEt, &V::m_dGlis2PolyMl, &V::m_dGlis2PolyRnd, &V::m_byGlis2PolyKsc, &V::m_dGlis2PolyKsd,
         &V::m_dGlis2PolyTs, &V::m_cGlis2PolyTimeAfct, &V::m_dGlis2PolyExMl, &V::m_bGlis2PolySmf, nullptr,
         &V::m_strGlis2PolySmf, nullptr, &V::m_dGlis2PolyGTime, &V::m_dGlis2PolySt, &V::m_dGlis2PolyEt,
         &V::m_dGlis2PolyAt, nullptr, nullptr, nullptr},
        {"VibFB", "FeedBackVib", &V::m_bChkVibFB, &V::m_ulVibFBGTime, &V::m_iVibFBSt, &V::m_iVibFBEt,
         &V::m_dVibFBMl, &V::m_dVibFBRnd, &V::m_byVibFBKsc, &V::m_dVibFBKsd, &V::m_dVibFBTs, &V::m_cVibFBTimeAfct,
         nullptr, &V::m_bVibFBSmf, &V::m_ulVibFBSTime, &V::m_strVibFBSmf, nullptr, &V::m_dVibFBGTime,
         &V::m_dVibFBSt, &V::m_dVibFBEt, &V::m_dVibFBAt, &V::m_dVibFBSTime, &V::m_dVibFBFadeOutTime,
         &V::m_dVibFBFadeInTime},
    };
    return kinds[kind];
}

// --- The newest layouts ---------------------------------------------------------

void CRuleSmithDataVibrato::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar << m_bDispChkVib1 << m_bDispChkVib2 << m_bDispChkGlis1 << m_bDispChkGlis2Poly << m_bDispChkVibFB << m_dQedDepth
       << m_dQedSpeed << m_dQedRnd << m_dQedDepthL << m_dQedSpeedL << m_bQedChkVib;
    for (int setNo : kStoredItems) {
        CRuleSmithSetGen* item = nullptr;
        if (FindItem(setNo, &item) == 0)
            item->Serialize(ar);
    }
}

// Every item loads through its own Serialize: Load, LoadExec or LoadPrm as
// its class reads its block.
void CRuleSmithDataVibrato::LoadItems(Archive& ar, int itemCount)
{
    ar >> m_bDispChkVib1 >> m_bDispChkVib2 >> m_bDispChkGlis1 >> m_bDispChkGlis2Poly >> m_bDispChkVibFB >>
        m_dQedDepth >> m_dQedSpeed >> m_dQedRnd >> m_dQedDepthL >> m_dQedSpeedL >> m_bQedChkVib;
    for (int i = 0; i < itemCount; ++i) {
        CRuleSmithSetGen* item = nullptr;
        if (FindItem(kStoredItems[i], &item) == 0)
            item->Serialize(ar);
    }
}

void CRuleSmithDataVibrato::Serialize309(Archive& ar)
{
    if (ar.IsLoading())
        LoadItems(ar, 8);
}

void CRuleSmithDataVibrato::Serialize307(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadItems(ar, 7);
    DataConv307();
}

void CRuleSmithDataVibrato::Serialize304(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadItems(ar, 6);
    DataConv304();
}

void CRuleSmithDataVibrato::Serialize303(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadItems(ar, 5);
    DataConv303();
}

// --- The flat layouts ---------------------------------------------------------

// One sub-block of the flat layout that begins with version `layout`. The
// newest flat layout holds, in this order: check switch, depth, randomness,
// key-scale key and slope, time multiplier, tempo switch, (glissandi: level
// of the expression fall), template switch, (feedback: layer start in
// ticks), template name, (first glissando: phrase checks), minimum length,
// start and end, attack, (feedback: layer start, fade-out and fade-in).
// Older layouts lack some of these, hold the three times in ticks right
// after the check switch, and some hold values no member keeps.
void CRuleSmithDataVibrato::LoadFlatSub(Archive& ar, FlatKind kind, int layout)
{
    const Flat& f = FlatOf(kind);
    const bool glis = kind == kGlis1 || kind == kGlis2Poly;
    const bool ticks = kind == kVibFB ? layout <= 1338 : glis ? layout <= 1320 : layout <= 1335;
    const bool firstGlisOld = kind == kGlis1 && layout < 1115;
    double unusedDouble = 0;
    int unusedInt = 0;

    ar >> this->*f.chk;
    if (layout < 1320)
        ar >> unusedDouble;
    if (ticks)
        ar >> this->*f.ulGTime >> this->*f.iSt >> this->*f.iEt;
    ar >> this->*f.ml >> this->*f.rnd >> this->*f.ksc >> this->*f.ksd;
    if (glis && layout <= 1320 && layout >= 1106)
        ar >> unusedInt;
    const bool firstKinds = kind == kVib1 || kind == kGlis1;
    if (!firstKinds || layout >= 1109)
        ar >> this->*f.ts;
    if (glis && layout <= 1320 && !firstGlisOld)
        ar >> unusedInt;
    const bool tempoSwitch = kind == kGlis2Poly || kind == kVibFB || layout >= 1115;
    if (tempoSwitch)
        ar >> this->*f.timeAfct;
    if (f.exMl && (kind == kGlis2Poly || layout >= 1217))
        ar >> this->*f.exMl;
    const bool smf = kind == kVibFB || layout >= 1228;
    if (smf)
        ar >> this->*f.smf;
    if (f.ulSTime)
        ar >> this->*f.ulSTime;
    if (smf)
        ar >> this->*f.smfName;
    if (f.phsChk && layout >= 1262)
        ar >> this->*f.phsChk;
    if (!ticks)
        ar >> this->*f.gTime >> this->*f.st >> this->*f.et;
    if (layout >= 1347)
        ar >> this->*f.at;
    if (f.sTime && layout >= 1347)
        ar >> this->*f.sTime;
    if (f.fadeOut && layout >= 1376)
        ar >> this->*f.fadeOut >> this->*f.fadeIn;
}

void CRuleSmithDataVibrato::LoadFlat(Archive& ar, int layout, int tempo)
{
    if (layout >= 2020)
        ar >> m_bDispChkVib1 >> m_bDispChkVib2 >> m_bDispChkGlis1 >> m_bDispChkGlis2Poly >> m_bDispChkVibFB;
    const bool vib2 = layout >= 1112;
    const bool glis2Poly = layout >= 1217;
    const bool feedback = layout >= 1274;
    LoadFlatSub(ar, kVib1, layout);
    LoadFlatSub(ar, kGlis1, layout);
    if (vib2)
        LoadFlatSub(ar, kVib2, layout);
    if (glis2Poly)
        LoadFlatSub(ar, kGlis2Poly, layout);
    if (feedback)
        LoadFlatSub(ar, kVibFB, layout);
    if (layout >= 2022)
        ar >> m_dQedDepth >> m_dQedSpeed >> m_dQedRnd >> m_dQedDepthL >> m_dQedSpeedL;
    if (layout >= 2084)
        ar >> m_bQedChkVib;
    if (!vib2)
        m_bChkVib2 = 0;

    // Before 1.115 the time multipliers followed the tempo of the song the
    // preset was made for; the user's standard tempo stands for it.
    if (layout >= 1115)
        return;
    const double standard = tempo;
    if (layout >= 1109) {
        m_dVib1Ts = standard * m_dVib1Ts * (1.0 / 120.0);
        m_dGlis1Ts = standard * m_dGlis1Ts * (1.0 / 120.0);
        if (vib2)
            m_dVib2Ts = standard * m_dVib2Ts * (1.0 / 120.0);
    } else {
        m_dVib1Ts = standard * (5.0 / 3.0);
        m_dGlis1Ts = standard * (5.0 / 3.0);
    }
    m_cVib1TimeAfct = 0;
    m_cGlis1TimeAfct = 0;
    if (vib2)
        m_cVib2TimeAfct = 0;
}

void CRuleSmithDataVibrato::Serialize2084(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 2084);
    DataConv2084();
}

void CRuleSmithDataVibrato::Serialize2067(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 2067);
    DataConv2067();
}

void CRuleSmithDataVibrato::Serialize2022(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 2022);
    DataConv2022();
}

void CRuleSmithDataVibrato::Serialize2020(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 2020);
    DataConv2020();
}

void CRuleSmithDataVibrato::Serialize1376(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1376);
    DataConv1376();
}

void CRuleSmithDataVibrato::Serialize1347(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1347);
    DataConv1347();
}

void CRuleSmithDataVibrato::Serialize1342(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1342);
    DataConv1342();
}

void CRuleSmithDataVibrato::Serialize1338(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1338);
    DataConv1338();
}

void CRuleSmithDataVibrato::Serialize1335(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1335);
    DataConv1335();
}

void CRuleSmithDataVibrato::Serialize1320(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1320);
    DataConv1320();
}

void CRuleSmithDataVibrato::Serialize1274(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1274);
    DataConv1320();
}

void CRuleSmithDataVibrato::Serialize1262(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1262);
    DataConv1262();
}

void CRuleSmithDataVibrato::Serialize1258(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1258);
    DataConv1258();
}

void CRuleSmithDataVibrato::Serialize1228(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1228);
    DataConv1258();
}

void CRuleSmithDataVibrato::Serialize1217(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1217);
    DataConv1217();
}

void CRuleSmithDataVibrato::Serialize1200(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1200);
    DataConv1200();
}

void CRuleSmithDataVibrato::Serialize1115(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1115);
    DataConv1200();
}

void CRuleSmithDataVibrato::Serialize1113(Archive& ar, int tempo)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1113, tempo);
    DataConv1200();
}

void CRuleSmithDataVibrato::Serialize1112(Archive& ar, int tempo)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1112, tempo);
    DataConv1200();
}

void CRuleSmithDataVibrato::Serialize1109(Archive& ar, int tempo)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1109, tempo);
    DataConv1200();
}

void CRuleSmithDataVibrato::Serialize1106(Archive& ar, int tempo)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1106, tempo);
    DataConv1200();
}

void CRuleSmithDataVibrato::Serialize1100(Archive& ar, int tempo)
{
    if (!ar.IsLoading())
        return;
    LoadFlat(ar, 1100, tempo);
    DataConv1200();
}

// --- Upgrade steps ----------------------------------------------------------------

// The two-note glissando arrived with 1.217: its defaults, and the first
// glissando's expression level.
void CRuleSmithDataVibrato::DataConv1200()
{
    m_bChkGlis2Poly = 0;
    m_ulGlis2PolyGTime = 230;
    m_iGlis2PolySt = 80;
    m_iGlis2PolyEt = 120;
    m_dGlis2PolyMl = 40;
    m_dGlis2PolyRnd = 30;
    m_byGlis2PolyKsc = 47;
    m_dGlis2PolyKsd = 0.001;
    m_dGlis2PolyTs = 100;
    m_cGlis2PolyTimeAfct = 1;
    m_dGlis2PolyExMl = 10;
    m_dGlis1ExMl = 70;
    DataConv1217();
}

// The templates before 1.228 lay in the library's "Vib" folder; the template
// switches stay as the group held them.
void CRuleSmithDataVibrato::DataConv1217()
{
    const char* const old = "Vib\\Vib3-g02.mid";
    m_strVib1Smf = old;
    m_strGlis1Smf = old;
    m_strVib2Smf = old;
    m_strGlis2PolySmf = old;
    DataConv1258();
}

void CRuleSmithDataVibrato::DataConv1258()
{
    m_cGlis1PhsChk = 0;
    DataConv1262();
}

// The feedback vibrato arrived with 1.274; it starts off, its other members
// as the group held them.
void CRuleSmithDataVibrato::DataConv1262()
{
    m_bChkVibFB = 0;
    DataConv1320();
}

// The minimum length (unsigned) and the start and end (signed) of one kind,
// from ticks to quarter notes.
void CRuleSmithDataVibrato::TicksToTimes(FlatKind kind)
{
    const Flat& f = FlatOf(kind);
    this->*f.gTime = double(this->*f.ulGTime) * kPerTick;
    this->*f.st = double(this->*f.iSt) * kPerTick;
    this->*f.et = double(this->*f.iEt) * kPerTick;
}

void CRuleSmithDataVibrato::DataConv1320()
{
    TicksToTimes(kGlis1);
    TicksToTimes(kGlis2Poly);
    DataConv1335();
}

void CRuleSmithDataVibrato::DataConv1335()
{
    TicksToTimes(kVib1);
    TicksToTimes(kVib2);
    DataConv1338();
}

void CRuleSmithDataVibrato::DataConv1338()
{
    TicksToTimes(kVibFB);
    DataConv1342();
}

// Attack times arrived with 1.347; before, every curve attacked over 1127 ticks.
void CRuleSmithDataVibrato::DataConv1342()
{
    const double attack = 1127.0 / 480.0;
    m_dVib1At = attack;
    m_dGlis1At = attack;
    m_dVib2At = attack;
    m_dGlis2PolyAt = attack;
    m_dVibFBAt = attack;
    m_dVibFBSTime = double(m_ulVibFBSTime) * kPerTick;
    DataConv1347();
}

void CRuleSmithDataVibrato::DataConv1347()
{
    m_dVibFBFadeOutTime = 20;
    m_dVibFBFadeInTime = 0;
    DataConv1376();
}

void CRuleSmithDataVibrato::DataConv1376()
{
    m_bDispChkVib1 = m_bChkVib1;
    m_bDispChkVib2 = m_bChkVib2;
    m_bDispChkGlis1 = m_bChkGlis1;
    m_bDispChkGlis2Poly = m_bChkGlis2Poly;
    m_bDispChkVibFB = m_bChkVibFB;
    DataConv2020();
}

// Quick-edit values arrived with 2.022: they come from the items as they are
// now, before the flat members reach them.
void CRuleSmithDataVibrato::DataConv2020()
{
    CalcQedPrm();
    ResetQedPrm();
    DataConv2022();
}

// Template names lost their folder with 2.067: a backslash separates folders
// whatever system wrote the file.
void CRuleSmithDataVibrato::DataConv2022()
{
    for (std::string* name : {&m_strVib1Smf, &m_strGlis1Smf, &m_strVib2Smf, &m_strGlis2PolySmf, &m_strVibFBSmf}) {
        const size_t slash = name->rfind('\\');
        if (slash != std::string::npos)
            name->erase(0, slash + 1);
    }
    DataConv2067();
}

void CRuleSmithDataVibrato::DataConv2067()
{
    m_bQedChkVib = m_bChkVibFB | m_bChkGlis2Poly | m_bChkVib2 | m_bChkGlis1 | m_bChkVib1;
    DataConv2084();
}

// From 3.03 every vibrato kind keeps its parameters in its item.
void CRuleSmithDataVibrato::DataConv2084()
{
    const struct {
        int setNo;
        FlatKind kind;
    } moves[] = {{13, kVib1}, {105, kGlis1}, {112, kVib2}, {106, kGlis2Poly}, {264, kVibFB}};
    for (const auto& move : moves) {
        CVibRule* item = Item(move.setNo);
        if (!item)
            continue;
        const Flat& f = FlatOf(move.kind);
        item->m_bOn = this->*f.chk;
        item->m_dMl = this->*f.ml;
        item->m_dRnd = this->*f.rnd;
        item->m_byKsc = this->*f.ksc;
        item->m_dKsd = this->*f.ksd;
        item->m_dTs = this->*f.ts;
        item->m_cTimeAfct = this->*f.timeAfct;
        item->m_bSmf = this->*f.smf;
        item->SetSmfName(this->*f.smfName);
        item->m_dGTime = this->*f.gTime;
        item->m_dSt = this->*f.st;
        item->m_dEt = this->*f.et;
        item->m_dAt = this->*f.at;
        if (auto* mono = dynamic_cast<CVibGlisMono*>(item)) {
            mono->m_dExMl = m_dGlis1ExMl;
            mono->m_cPhsChk = m_cGlis1PhsChk;
        } else if (auto* poly = dynamic_cast<CVibGlis2Poly*>(item)) {
            poly->m_dExMl = m_dGlis2PolyExMl;
        } else if (auto* fb = dynamic_cast<CVibFb*>(item)) {
            fb->m_dSTime = m_dVibFBSTime;
            fb->m_dFadeOutTime = m_dVibFBFadeOutTime;
            fb->m_dFadeInTime = m_dVibFBFadeInTime;
        }
    }
    DataConv303();
}

// Layouts older than their item's block leave the item off.
void CRuleSmithDataVibrato::DataConv303()
{
    CRuleSmithData::SetSetOn(435, 0);
    DataConv304();
}

void CRuleSmithDataVibrato::DataConv304()
{
    CRuleSmithData::SetSetOn(449, 0);
    DataConv307();
}

void CRuleSmithDataVibrato::DataConv307() { CRuleSmithData::SetSetOn(450, 0); }
