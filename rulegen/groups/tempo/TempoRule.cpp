#include "rulegen/groups/tempo/TempoRule.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleSmithPageRows.h"
#include "rulegen/framework/RuleTextWriter.h"

using W = CRuleTextWriter;

void CTempoRule::Serialize(Archive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CInitTempo::Store(Archive& ar) { ar << m_bOn; }

void CInitTempo::Load(Archive& ar) { ar >> m_bOn; }

void CInitTempo::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    page->SetGroupName("Tempo");
    page->SetSetName("init");
    page->m_iTitleFlag = m_bOn;
}

void CInitTempo::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (page)
        m_bOn = page->m_iTitleFlag;
}

int CInitTempo::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    return PutPrmBool(&pos, len, block, m_bOn);
}

int CInitTempo::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    return GetPrmBool(&pos, len, block, &m_bOn);
}

int CInitTempo::GetPrmBlockSize(int* size)
{
    if (!size)
        return 1;
    *size = 4;
    return 0;
}

// Only the first note of the part passes; the tempo goes on the master
// track at the measure where the converted range starts.
int CInitTempo::Generate(std::string* text)
{
    if (!text)
        return 1;
    CRuleTextWriter w(*text);
    w.Lines({
        "#set:160",
        "#name:initTempo",
        "#dir:0",
        "#func2:CQuarnSrchIsWrkPre( _thisEvnt, &_val5)",
        "#val6:1 - _val5",
        "#func3:CQuarnSrchBreak( _val6)",
        "#func1:CQuarnSrchProcArea( &_val2, &_val3)",
        "#func4:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val1)",
        "#func5:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val8, &_val9)",
        "#func6:CQuarnSrchPow( 2, _val9, &_val4)",
        "#prob:1",
        "#val7:480/_val4*_val1",
        "#func7:CQuarnSrchTimeToMeas( _val2, &_str1)",
        "#exp1:Mstr:CQuarnExpTempoAbs( 0, _str1, _val4, _val7)",
    });
    return 0;
}

void CRit1::Init()
{
    m_dRit1Time = 1.0;
    m_dRit1Tempo = 0.5;
    m_cRit1Crv = -5;
}

void CRit1::CopyPrm(const CRit1& other)
{
    m_dRit1Time = other.m_dRit1Time;
    m_dRit1Tempo = other.m_dRit1Tempo;
    m_cRit1Crv = other.m_cRit1Crv;
    CopyRule(other);
}

void CRit1::Store(Archive& ar) { ar << m_bOn << m_dRit1Time << m_dRit1Tempo << m_cRit1Crv; }

void CRit1::Load(Archive& ar) { ar >> m_bOn >> m_dRit1Time >> m_dRit1Tempo >> m_cRit1Crv; }

namespace {

using RitRow = CRuleSmithPageRow<CRit1>;
const RitRow kRitPage[] = {
    RitRow::Num(RitRow::kExp, 0, "measures", 1000, 1, 0.01, &CRit1::m_dRit1Time),
    RitRow::Num(RitRow::kExp, 1, "tempo factor", 1000, 1, 0.01, &CRit1::m_dRit1Tempo),
    RitRow::Num(RitRow::kExp, 2, "curve", 16, -16, 1, &CRit1::m_cRit1Crv),
};

} // namespace

void CRit1::PrmToPage(CRuleSmithEditPage* page)
{
    if (!page)
        return;
    page->SetGroupName("Tempo");
    page->SetSetName("rit.");
    page->m_iTitleFlag = m_bOn;
    RuleSmithPageRows::Fill<CRit1>(kRitPage, *this, nullptr, page);
}

void CRit1::PageToPrm(CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    m_bOn = page->m_iTitleFlag;
    RuleSmithPageRows::Read<CRit1>(kRitPage, *this, nullptr, page);
}

int CRit1::PutPrmBlock(int len, BYTE** block)
{
    int pos = 0;
    return PutPrmBool(&pos, len, block, m_bOn) || PutPrmDouble(&pos, len, block, m_dRit1Time) ||
                   PutPrmDouble(&pos, len, block, m_dRit1Tempo) || PutPrmChar(&pos, len, block, m_cRit1Crv)
               ? 1
               : 0;
}

int CRit1::GetPrmBlock(int len, const BYTE* block)
{
    int pos = 0;
    return GetPrmBool(&pos, len, block, &m_bOn) || GetPrmDouble(&pos, len, block, &m_dRit1Time) ||
                   GetPrmDouble(&pos, len, block, &m_dRit1Tempo) || GetPrmChar(&pos, len, block, &m_cRit1Crv)
               ? 1
               : 0;
}

int CRit1::GetPrmBlockSize(int* size)
{
    if (!size)
        return 1;
    *size = 21;
    return 0;
}

// Only the last note of the part passes: the tempo slows from the given
// number of measures before its start to its start, and at its end returns
// to the song's own tempo there. A reciprocal factor would not do: the tempo
// expressions take whole percent, so that after a factor of 0.65 (153 in
// place of 153.8) the rest of the song, the other channels' parts with it,
// played 0.55% slow. A factor below 0.01 (which the page does not allow but
// a file may hold) is written as 0.01: at 0 the ritardando would end at a
// tempo of 0, and the conversion of the part would fail.
int CRit1::Generate(std::string* text)
{
    if (!text)
        return 1;
    const double factor = W::Num(m_dRit1Tempo);
    CRuleTextWriter w(*text);
    w.Lines({"#set:161", "#name:rit1", "#dir:0"});
    w.PutF("#val1:%5.2lf  ; measures", W::Num(m_dRit1Time));
    w.PutF("#val9:100 * %5.2lf", factor < 0.01 ? 0.01 : factor);
    w.Lines({
        "#func3:CQuarnSrchIsWrkNext( _thisEvnt, &_val7)",
        "#val8:1 - _val7",
        "#func4:CQuarnSrchBreak( _val8)",
        "#func1:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val2, &_val3)",
        "#func2:CQuarnSrchPow( 2, _val3, &_val4)",
        "#val5:1920 / _val4",
        "#val6:_val2 * _val5",
        "#val13:_thisEvnt.Time",
        "#func10:CQuarnSrchTimeToMeas( _val13, &_str2)",
        "#val12:_val13 - (_val6 * _val1)",
        "#func9:CQuarnSrchLim( _val12, 0, _val13, &_val14)",
        "#func11:CQuarnSrchTimeToMeas( _val14, &_str3)",
        "#val15:_thisEvnt.Time + _thisEvnt.Dur",
        "#func12:CQuarnSrchTimeToMeas( _val15, &_str4)",
        "#prob:1",
    });
    w.PutF("#exp1:Mstr:CQuarnExpTempoRelCrv( 0, _str3, _str2, 100, _val9, %d, 10)", m_cRit1Crv);
    w.Lines({"#exp2:Mstr:CQuarnExpTempoAbsRel( 0, _str4)"});
    return 0;
}
