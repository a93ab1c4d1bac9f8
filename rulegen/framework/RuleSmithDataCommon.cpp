/*
 * Keeps the shared timing parameters, reads them from every supported stored layout, and dumps,
 * copies or takes them from an edit page. A loader reads exactly the fields its layout holds, then
 * enters the chain of conversion steps at the matching point. Each step fills in what the next
 * layout added and calls the following one, ending at DataConv2008. Reads must keep the stored
 * order, and a conversion must run after the reads it depends on.
 */
#include "rulegen/framework/RuleSmithDataCommon.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"

CRuleSmithDataCommon::CRuleSmithDataCommon() { CRuleSmithDataCommon::Init(); }

void CRuleSmithDataCommon::Init()
{
    // Also drops the owner link, so the owner has to be set again after Init, including when a
    // conversion runs it. The default group's pointer stays.
    CRuleSmithData::Init();
    m_bCommon = 1;
    m_dCommonDivChord = 0.48;
    m_dCommonDivHarmo = 0.41;
    m_dCommonDivBeat = 0.02;
    m_dCommonDivArp = 0.07;
    m_dCommonMulIntvl = 2.0;
    m_dCommonMulGap = 0.13;
    m_dCommonMulRest = 0.25;
    m_dCommonMulPhs = 0.5;
    m_dCommonDivSame = 0.1;
    m_dCommonMulTime = 1.0;
    m_dCommonMulNFast = 0.33;
    m_cCommonGrpTimeMode = 1;
    m_cCommonGrpTimeMode2 = 0;
    m_ulCommonGrpTime = 480;
    m_bCommonFngr = 0;
    m_dCommonCnstGap = 4.0;
    m_bPbProc = 1;
}

void CRuleSmithDataCommon::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    // This order is the file format, and Serialize3056 must read the same one. The sizes are 4 +
    // 88 + 1 + 1 + 4 + 8 + 4 = 110 bytes; m_bCommonFngr and m_ulOldCnstGap are left out.
    ar << m_bCommon << m_dCommonDivChord << m_dCommonDivHarmo << m_dCommonDivBeat << m_dCommonDivArp
       << m_dCommonMulIntvl << m_dCommonMulGap << m_dCommonMulRest << m_dCommonMulPhs << m_dCommonDivSame
       << m_dCommonMulTime << m_dCommonMulNFast << m_cCommonGrpTimeMode << m_cCommonGrpTimeMode2 << m_ulCommonGrpTime
       << m_dCommonCnstGap << m_bPbProc;
}

// The doubles in their stored order; older layouts hold the first count.
void CRuleSmithDataCommon::LoadDoubles(Archive& ar, int count)
{
    // Append new entries at the end only: one put in the middle would shift the values read from
    // older files. The count may be 11 at most; with 9 the reading ends after m_dCommonDivSame.
    double* const doubles[] = {&m_dCommonDivChord, &m_dCommonDivHarmo, &m_dCommonDivBeat, &m_dCommonDivArp,
                               &m_dCommonMulIntvl, &m_dCommonMulGap,   &m_dCommonMulRest, &m_dCommonMulPhs,
                               &m_dCommonDivSame,  &m_dCommonMulTime,  &m_dCommonMulNFast};
    for (int i = 0; i < count; ++i)
        ar >> *doubles[i];
}

void CRuleSmithDataCommon::Serialize3056(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bCommon;
    LoadDoubles(ar, 11);
    ar >> m_cCommonGrpTimeMode >> m_cCommonGrpTimeMode2 >> m_ulCommonGrpTime >> m_dCommonCnstGap >> m_bPbProc;
}

void CRuleSmithDataCommon::Serialize2008(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bCommon;
    LoadDoubles(ar, 11);
    ar >> m_cCommonGrpTimeMode >> m_cCommonGrpTimeMode2 >> m_ulCommonGrpTime >> m_dCommonCnstGap;
    // This layout has no pitch-bend switch, so the step supplies it.
    DataConv2008();
}

void CRuleSmithDataCommon::Serialize2004(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Here the gap is an integer stored ahead of the doubles; it waits in m_ulOldCnstGap until
    // DataConv2004 turns it into m_dCommonCnstGap.
    ar >> m_bCommon >> m_ulOldCnstGap;
    LoadDoubles(ar, 11);
    ar >> m_cCommonGrpTimeMode >> m_cCommonGrpTimeMode2 >> m_ulCommonGrpTime;
    DataConv2004();
}

void CRuleSmithDataCommon::Serialize1366(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bCommon >> m_ulOldCnstGap;
    LoadDoubles(ar, 11);
    ar >> m_cCommonGrpTimeMode;
    // The second time mode and the group time are absent from this layout and come from the
    // conversion.
    DataConv1366();
}

void CRuleSmithDataCommon::Serialize1348(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bCommon >> m_ulOldCnstGap;
    LoadDoubles(ar, 11);
    DataConv1348();
}

void CRuleSmithDataCommon::Serialize1322(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bCommon >> m_ulOldCnstGap;
    // The last two doubles are not stored. DataConv1322 sets m_dCommonMulTime, while
    // m_dCommonMulNFast keeps its present value, 0.33 in a fresh group.
    LoadDoubles(ar, 9);
    DataConv1322();
}

void CRuleSmithDataCommon::Serialize1320(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    int32_t unused = 0;
    // Read only to move the archive past the value; the parameters themselves come from the
    // conversion.
    ar >> unused;
    DataConv1320();
}

void CRuleSmithDataCommon::SerializeOld(Archive& ar)
{
    if (ar.IsLoading())
        DataConvOld();
}

void CRuleSmithDataCommon::DataConvOld() { DataConv1320(); }

void CRuleSmithDataCommon::DataConv1320()
{
    // Must precede the other steps, which overwrite some of its defaults: m_cCommonGrpTimeMode2
    // ends as 1 instead of 0, and m_bPbProc as 0 instead of 1.
    Init();
    DataConv1322();
}

void CRuleSmithDataCommon::DataConv1322()
{
    m_dCommonMulTime = 1.0;
    DataConv1348();
}

void CRuleSmithDataCommon::DataConv1348()
{
    m_cCommonGrpTimeMode = 1;
    DataConv1366();
}

void CRuleSmithDataCommon::DataConv1366()
{
    // Differs from the 0 that Init gives a new group, so converted data does not take the new
    // default.
    m_cCommonGrpTimeMode2 = 1;
    m_ulCommonGrpTime = 480;
    DataConv2004();
}

// The old gap counted ticks at a resolution of 24 per 25 of today's.
void CRuleSmithDataCommon::DataConv2004()
{
    // The factor is 25/24: an old gap of 96 becomes 100. An old gap of 3 becomes 3.125 and is
    // raised to 4.0, as is the 0 of a fresh group that read no gap.
    m_dCommonCnstGap = static_cast<double>(m_ulOldCnstGap) * 1.0416666666666667;
    if (m_dCommonCnstGap < 4.0)
        m_dCommonCnstGap = 4.0;
    DataConv2008();
}

// End of the chain: converted data has the switch off, while a new group has it on.
void CRuleSmithDataCommon::DataConv2008() { m_bPbProc = 0; }

void CRuleSmithDataCommon::DumpPrm(std::string& out) const
{
    // Without a default group the values are compared with themselves, so no line is marked as
    // changed.
    const CRuleSmithDataCommon& d = m_pDefault ? *m_pDefault : *this;
    out += "Common\n";
    DumpInt(out, "Common", "m_bCommon", m_bCommon, d.m_bCommon);
    // Member pointers let one table entry read the same field from this group and from the
    // default, so a name and its two values cannot drift apart.
    const struct {
        const char* name;
        double CRuleSmithDataCommon::*member;
    } doubles[] = {
        {"m_dCommonDivChord", &CRuleSmithDataCommon::m_dCommonDivChord},
        {"m_dCommonDivHarmo", &CRuleSmithDataCommon::m_dCommonDivHarmo},
        {"m_dCommonDivBeat", &CRuleSmithDataCommon::m_dCommonDivBeat},
        {"m_dCommonDivArp", &CRuleSmithDataCommon::m_dCommonDivArp},
        {"m_dCommonMulIntvl", &CRuleSmithDataCommon::m_dCommonMulIntvl},
        {"m_dCommonMulGap", &CRuleSmithDataCommon::m_dCommonMulGap},
        {"m_dCommonMulRest", &CRuleSmithDataCommon::m_dCommonMulRest},
        {"m_dCommonMulPhs", &CRuleSmithDataCommon::m_dCommonMulPhs},
        {"m_dCommonDivSame", &CRuleSmithDataCommon::m_dCommonDivSame},
        {"m_dCommonMulTime", &CRuleSmithDataCommon::m_dCommonMulTime},
        {"m_dCommonMulNFast", &CRuleSmithDataCommon::m_dCommonMulNFast},
    };
    // Only the first row names the section; the empty one here leaves two tabs before the name.
    for (const auto& entry : doubles)
        DumpDouble(out, "", entry.name, this->*entry.member, d.*entry.member);
    DumpInt(out, "", "m_cCommonGrpTimeMode", m_cCommonGrpTimeMode, d.m_cCommonGrpTimeMode);
    DumpInt(out, "", "m_cCommonGrpTimeMode2", m_cCommonGrpTimeMode2, d.m_cCommonGrpTimeMode2);
    DumpInt(out, "", "m_ulCommonGrpTime", static_cast<LONG>(m_ulCommonGrpTime), static_cast<LONG>(d.m_ulCommonGrpTime));
    DumpDouble(out, "", "m_dCommonCnstGap", m_dCommonCnstGap, d.m_dCommonCnstGap);
    DumpInt(out, "", "m_bPbProc", m_bPbProc, d.m_bPbProc);
}

// Copies the parameters alone: owner, generated text, items, default pointer and m_ulOldCnstGap
// stay as they are. A new parameter has to be added here by hand, as well as to Init, Serialize
// and the dump.
void CRuleSmithDataCommon::CopyFrom(const CRuleSmithDataCommon& other)
{
    if (this == &other)
        return;
    m_bCommon = other.m_bCommon;
    m_dCommonDivChord = other.m_dCommonDivChord;
    m_dCommonDivHarmo = other.m_dCommonDivHarmo;
    m_dCommonDivBeat = other.m_dCommonDivBeat;
    m_dCommonDivArp = other.m_dCommonDivArp;
    m_dCommonMulIntvl = other.m_dCommonMulIntvl;
    m_dCommonMulGap = other.m_dCommonMulGap;
    m_dCommonMulRest = other.m_dCommonMulRest;
    m_dCommonMulPhs = other.m_dCommonMulPhs;
    m_dCommonDivSame = other.m_dCommonDivSame;
    m_dCommonMulTime = other.m_dCommonMulTime;
    m_dCommonMulNFast = other.m_dCommonMulNFast;
    m_cCommonGrpTimeMode = other.m_cCommonGrpTimeMode;
    m_cCommonGrpTimeMode2 = other.m_cCommonGrpTimeMode2;
    m_ulCommonGrpTime = other.m_ulCommonGrpTime;
    m_bCommonFngr = other.m_bCommonFngr;
    m_dCommonCnstGap = other.m_dCommonCnstGap;
    m_bPbProc = other.m_bPbProc;
}

void CRuleSmithDataCommon::PageToPrm(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    // Taking over the page turns the group on, whatever the flag was before.
    m_bCommon = 1;
    double* const search[] = {&m_dCommonDivChord, &m_dCommonDivHarmo, &m_dCommonDivBeat,
                              &m_dCommonDivArp,   &m_dCommonMulIntvl, &m_dCommonMulGap,
                              &m_dCommonMulRest,  &m_dCommonMulPhs,   &m_dCommonDivSame};
    // Rows 0 to 8 follow the order of the table. Row 9 holds m_dCommonMulNFast, because
    // m_dCommonMulTime comes from the expression rows instead.
    for (size_t i = 0; i < std::size(search); ++i)
        *search[i] = page->m_srch[i].value;
    m_dCommonMulNFast = page->m_srch[9].value;
    // Taken as it stands; the floor of 4.0 belongs to the conversion of old gaps.
    m_dCommonCnstGap = page->m_exp[0].value;
    // Integer members take the value cut toward zero.
    m_cCommonGrpTimeMode2 = static_cast<signed char>(SaturateToInt32(page->m_exp[6].value));
    m_ulCommonGrpTime = static_cast<ULONG>(SaturateToInt32(page->m_exp[7].value));
    m_cCommonGrpTimeMode = static_cast<signed char>(SaturateToInt32(page->m_exp[8].value));
    m_dCommonMulTime = page->m_exp[9].value;
    // A fraction below 1 counts as off: 0.9 is cut to 0.
    m_bPbProc = SaturateToInt32(page->m_exp[19].value);
}
