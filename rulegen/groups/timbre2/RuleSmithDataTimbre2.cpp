/*
 * Keeps the settings of two rule sets that act on the first note of a part, 122 for filter and
 * envelope and 272 for release and attack, and turns them into rule text. GenerateSet picks the
 * builder by set number; the builder replaces the number, name and text left by the one before, so
 * a result has to be taken before the next set is made. The preset file, the parameter block and
 * the edit page go through the settings in the same order. Older preset layouts have their own
 * readers, several of which end in a converter that sets what the file lacks.
 */
#include "rulegen/groups/timbre2/RuleSmithDataTimbre2.h"

#include "platform/Archive.h"
#include "platform/CRuntime.h"
#include "rulegen/framework/RuleSmithEditPage.h"
#include "rulegen/framework/RuleTextFormat.h"

#include <algorithm>

// With these defaults set 122 writes the centre value 64 to its four targets. Set 272 aims at a
// release of 64 + 10 = 74 and leaves the attack alone, because its amount is 0.
void CRuleSmithDataTimbre2::Init()
{
    CRuleSmithData::Init();
    m_bTimb1 = 1;
    m_sTimb1Lpf = 0;
    m_sTimb1Reso = 0;
    m_sTimb1EgAt = 0;
    m_sTimb1EgDc = 0;
    m_bCaribReleaseTime = 1;
    m_iCaribRtCreTime = -108;
    m_iCaribRtRevTime = -5;
    m_cCaribRtAdd = 10;
    m_cCaribRtPostByte = 72;
    m_cCaribAtAdd = 0;
    m_cCaribAtPostByte = 73;
}

// Copies the settings of both sets and nothing else: the target keeps its own rule text, set name
// and default link. The list is written out by hand, so a new setting is carried over only once it
// is added here.
CRuleSmithDataTimbre2& CRuleSmithDataTimbre2::operator=(const CRuleSmithDataTimbre2& other)
{
    if (this == &other)
        return *this;
    m_bTimb1 = other.m_bTimb1;
    m_sTimb1Lpf = other.m_sTimb1Lpf;
    m_sTimb1Reso = other.m_sTimb1Reso;
    m_sTimb1EgAt = other.m_sTimb1EgAt;
    m_sTimb1EgDc = other.m_sTimb1EgDc;
    m_bCaribReleaseTime = other.m_bCaribReleaseTime;
    m_iCaribRtCreTime = other.m_iCaribRtCreTime;
    m_iCaribRtRevTime = other.m_iCaribRtRevTime;
    m_cCaribRtAdd = other.m_cCaribRtAdd;
    m_cCaribRtPostByte = other.m_cCaribRtPostByte;
    m_cCaribAtAdd = other.m_cCaribAtAdd;
    m_cCaribAtPostByte = other.m_cCaribAtPostByte;
    return *this;
}

// --- Switches ------------------------------------------------------------------

BOOL CRuleSmithDataTimbre2::IsSetOn(int setNo)
{
    // A set number that belongs to neither set reads as off, and SetSetOn ignores such a number.
    if (setNo == 122)
        return m_bTimb1;
    if (setNo == 272)
        return m_bCaribReleaseTime;
    return 0;
}

void CRuleSmithDataTimbre2::SetSetOn(int setNo, BOOL on)
{
    if (setNo == 122)
        m_bTimb1 = on;
    else if (setNo == 272)
        m_bCaribReleaseTime = on;
}

void CRuleSmithDataTimbre2::SetAllSetOn(BOOL on)
{
    m_bTimb1 = on;
    m_bCaribReleaseTime = on;
}

// --- Rule text -----------------------------------------------------------------

int CRuleSmithDataTimbre2::GenerateSet(int setNo)
{
    // The result is 0 when text was made and 1 for a set number not handled here. The builders
    // return 1 themselves, which is dropped so that it does not look like a refusal. The switches
    // are not consulted: a set that is off still gets its text.
    if (setNo == 122) {
        MakeFilter_EG();
        return 0;
    }
    if (setNo == 272) {
        MakeCaribAttakReleaseTime();
        return 0;
    }
    return 1;
}

namespace {

// A controller value: the offset from the centre 64, held to 0..127 so that a
// stored offset past either end gives the end instead of a byte the
// controller cannot carry.
int ControllerValue(short offset) { return std::clamp(64 + int(offset), 0, 127); }

} // namespace

// The offsets become absolute values before they enter the text: 20 gives 84, while 80 would give
// 144 and is held at 127. Three go out as plain controllers, the release time through the NRPN
// expression.
int CRuleSmithDataTimbre2::MakeFilter_EG()
{
    m_iSetNo = 122;
    m_strSetName = "Filter_EG";
    std::string& t = m_strRuleText;
    t = "\n\n";
    // _val1 tells whether another note comes before this one, so the probability 1-_val1 is 1 on
    // the first note of the part and 0 on later ones.
    t += "#set:122\n"
         "; filter and envelope settings on the first note of the part\n"
         "#name:Filter_EG\n"
         "#dir:1\n"
         "#func1:CQuarnSrchIsPre( _thisEvnt, &_val1)\n"
         "#prob:1-_val1\n";
    RuleTextAppend(t, "#exp1:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 1, 74, -50, -5, %d)  ; brightness\n",
                   ControllerValue(m_sTimb1Lpf));
    RuleTextAppend(t, "#exp2:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 1, 71, -45, -5, %d)  ; harmonic content\n",
                   ControllerValue(m_sTimb1Reso));
    RuleTextAppend(t, "#exp3:CQuarnExpStresContCcNoteCreAbs2( 1{_thisEvnt}, 1, 73, -40, -5, %d)  ; attack time\n",
                   ControllerValue(m_sTimb1EgAt));
    RuleTextAppend(t, "#exp4:CQuarnExpPackNrpnNoteCreAbs( 1{_thisEvnt}, 1, 1, 100, -35, %d)  ; release time\n",
                   ControllerValue(m_sTimb1EgDc));
    return 1;
}

// Unlike MakeFilter_EG, this set works from the level in force: the rule looks it up and passes on
// the difference to its target. With an amount of 10 the target is 74, and a level of 70 then
// gives a change of 4.
int CRuleSmithDataTimbre2::MakeCaribAttakReleaseTime()
{
    m_iSetNo = 272;
    m_strSetName = "CaribAttakReleaseTime";
    std::string& t = m_strRuleText;
    t = "\n\n";
    t += "#set:272\n"
         "; release and attack of the first note moved to the levels of the Lumo voice\n"
         "#name:CaribAttakReleaseTime\n"
         "#dir:0\n";
    // The settings go into registers because the fixed statements further down refer to them by
    // number. _val2 and _val3 serve both expressions, _val4 and _val5 the release, _val11 and
    // _val12 the attack; renumbering one means changing its uses below as well.
    RuleTextAppend(t, "#val2:%d  ; time of the change\n", m_iCaribRtCreTime);
    RuleTextAppend(t, "#val3:%d  ; time of the return\n", m_iCaribRtRevTime);
    RuleTextAppend(t, "#val4:%d  ; release: added to 64\n", int(m_cCaribRtAdd));
    RuleTextAppend(t, "#val11:%d  ; attack: added to 64\n", int(m_cCaribAtAdd));
    RuleTextAppend(t, "#val5:%d  ; release controller\n", int(m_cCaribRtPostByte));
    RuleTextAppend(t, "#val12:%d  ; attack controller\n", int(m_cCaribAtPostByte));
    // _val6 is 1 on the first note, and the break on it comes ahead of the level lookups, which is
    // why the probability can be a plain 1. _val13 and _val14 gate the two expressions: an amount
    // of 0 sends nothing, even when the level in force differs from 64.
    t += "; only the first note of the part\n"
         "#func1:CQuarnSrchIsPre( _thisEvnt, &_val1)\n"
         "#val6:1 - _val1\n"
         "#func2:CQuarnSrchBreak( _val6)\n"
         "; release: the difference to the level in force, when something is added\n"
         "#val7:64 + _val4\n"
         "#func3:CQuarnSrchGetAfctCc( _thisEvnt, _val5, _thisEvnt.Time, &_val8)\n"
         "#val9:_val7 - _val8\n"
         "#func5:CQuarnSrchValCmp( _val4, 0 , 0, &_val10)\n"
         "#val13:1 - _val10\n"
         "; attack likewise\n"
         "#val15:64 + _val11\n"
         "#func6:CQuarnSrchGetAfctCc( _thisEvnt, _val12, _thisEvnt.Time, &_val16)\n"
         "#val17:_val15 - _val16\n"
         "#func8:CQuarnSrchValCmp( _val11, 0 , 0, &_val18)\n"
         "#val14:1 - _val18\n"
         "#prob:1\n"
         "#exp1:_val13:CQuarnExpStresContCcNoteCreRel2( 1{_thisEvnt}, 1, _val5, _val2, _val3, _val9)\n"
         "#exp2:_val14:CQuarnExpStresContCcNoteCreRel2( 1{_thisEvnt}, 1, _val12, _val2, _val3, _val17)\n";
    return 1;
}

// --- Preset file ---------------------------------------------------------------

void CRuleSmithDataTimbre2::Serialize(Archive& ar)
{
    // Writing only; loading goes through the reader for the layout of the file. Serialize3067
    // reads exactly this order, so the two have to change together, and a new member calls for a
    // new layout if existing presets are to stay readable.
    if (!ar.IsStoring())
        return;
    ar << m_bTimb1 << m_sTimb1Lpf << m_sTimb1Reso << m_sTimb1EgAt << m_sTimb1EgDc << m_bCaribReleaseTime
       << m_iCaribRtCreTime << m_iCaribRtRevTime << m_cCaribRtAdd << m_cCaribRtPostByte << m_cCaribAtAdd
       << m_cCaribAtPostByte;
}

// The switch and the offsets stand side by side at the head of the layouts that use this.
// Serialize1206 reads them itself because its layout has a gap after the switch.
void CRuleSmithDataTimbre2::LoadSet122(Archive& ar)
{
    ar >> m_bTimb1 >> m_sTimb1Lpf >> m_sTimb1Reso >> m_sTimb1EgAt >> m_sTimb1EgDc;
}

void CRuleSmithDataTimbre2::Serialize3067(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // This layout holds every setting, so no converter follows.
    LoadSet122(ar);
    ar >> m_bCaribReleaseTime >> m_iCaribRtCreTime >> m_iCaribRtRevTime >> m_cCaribRtAdd >> m_cCaribRtPostByte
        >> m_cCaribAtAdd >> m_cCaribAtPostByte;
}

// The layout ends before the two attack members. Reading them here would take bytes that belong to
// whatever comes next in the archive, so the converter supplies them.
void CRuleSmithDataTimbre2::Serialize3057(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadSet122(ar);
    ar >> m_bCaribReleaseTime >> m_iCaribRtCreTime >> m_iCaribRtRevTime >> m_cCaribRtAdd >> m_cCaribRtPostByte;
    DataConv3057();
}

// Reads the same fields as Serialize3057 and differs only in where it enters the chain of
// converters.
void CRuleSmithDataTimbre2::Serialize3046(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadSet122(ar);
    ar >> m_bCaribReleaseTime >> m_iCaribRtCreTime >> m_iCaribRtRevTime >> m_cCaribRtAdd >> m_cCaribRtPostByte;
    DataConv3046();
}

void CRuleSmithDataTimbre2::Serialize1320(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadSet122(ar);
    // The converter has to come after the read, because it clears the switch that was just loaded.
    // The release times, amount and controller are not in this layout and keep the values they had
    // before the load.
    DataConv1320();
}

void CRuleSmithDataTimbre2::Serialize1206(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bTimb1;
    // Eight bytes these layouts held between the switch and the offsets; no
    // member reads them.
    uint8_t unused[8];
    // The bytes must still be consumed: the four offsets also take eight bytes, so without this
    // read they would be filled from the gap.
    ar.Read(unused, sizeof unused);
    ar >> m_sTimb1Lpf >> m_sTimb1Reso >> m_sTimb1EgAt >> m_sTimb1EgDc;
    DataConv1320();
}

void CRuleSmithDataTimbre2::Serialize1100(Archive& ar)
{
    // Nothing is taken from the archive; only the filter switch is cleared.
    if (ar.IsLoading())
        m_bTimb1 = 0;
}

// Layouts before 3.046 had no calibration: it starts off, and so does the
// filter set, whatever the file held.
void CRuleSmithDataTimbre2::DataConv1320()
{
    m_bCaribReleaseTime = 0;
    m_bTimb1 = 0;
    DataConv3046();
}

// A link without a step of its own. The converters run from the older layout to the newer, so a
// value added to a later one also reaches the presets that enter earlier.
void CRuleSmithDataTimbre2::DataConv3046() { DataConv3057(); }

void CRuleSmithDataTimbre2::DataConv3057()
{
    // With an amount of 0 set 272 sends no attack change for a converted preset. Controller 73,
    // the MIDI attack time, matters once an amount is entered.
    m_cCaribAtAdd = 0;
    m_cCaribAtPostByte = 73;
}

// --- Parameter editing ---------------------------------------------------------

void CRuleSmithDataTimbre2::PageToPrm(int setNo, CRuleSmithEditPage* page, int)
{
    if (!page)
        return;
    // Holds the number of a row to the int range before it is narrowed to the type of the member.
    const auto whole = [&](int row) { return SaturateToInt32(page->m_exp[size_t(row)].value); };
    // Rows count from 0 without the switch, which comes from the title flag of the page. Set 122
    // needs four rows and set 272 six, in the order of the parameter block; another set number
    // leaves the settings as they are.
    if (setNo == 122) {
        m_bTimb1 = page->m_iTitleFlag;
        m_sTimb1Lpf = static_cast<short>(whole(0));
        m_sTimb1Reso = static_cast<short>(whole(1));
        m_sTimb1EgAt = static_cast<short>(whole(2));
        m_sTimb1EgDc = static_cast<short>(whole(3));
    } else if (setNo == 272) {
        m_bCaribReleaseTime = page->m_iTitleFlag;
        m_iCaribRtCreTime = whole(0);
        m_iCaribRtRevTime = whole(1);
        m_cCaribRtAdd = static_cast<signed char>(whole(2));
        m_cCaribRtPostByte = static_cast<signed char>(whole(3));
        m_cCaribAtAdd = static_cast<signed char>(whole(4));
        m_cCaribAtPostByte = static_cast<signed char>(whole(5));
    }
}

// The calls share pos and run from left to right. The first one that returns nonzero ends the
// chain and makes the result 1; 0 means that the whole set was written. An unknown set number also
// gives 1.
int CRuleSmithDataTimbre2::PutPrmBlock(int setNo, int len, BYTE** block)
{
    int pos = 0;
    if (setNo == 122)
        return PutPrmBool(&pos, len, block, m_bTimb1) || PutPrmShort(&pos, len, block, m_sTimb1Lpf) ||
               PutPrmShort(&pos, len, block, m_sTimb1Reso) || PutPrmShort(&pos, len, block, m_sTimb1EgAt) ||
               PutPrmShort(&pos, len, block, m_sTimb1EgDc);
    if (setNo == 272)
        return PutPrmBool(&pos, len, block, m_bCaribReleaseTime) ||
               PutPrmInt(&pos, len, block, m_iCaribRtCreTime) || PutPrmInt(&pos, len, block, m_iCaribRtRevTime) ||
               PutPrmChar(&pos, len, block, m_cCaribRtAdd) || PutPrmChar(&pos, len, block, m_cCaribRtPostByte) ||
               PutPrmChar(&pos, len, block, m_cCaribAtAdd) || PutPrmChar(&pos, len, block, m_cCaribAtPostByte);
    return 1;
}

// Mirrors PutPrmBlock and must keep its order and types. Members are filled one at a time, so a
// chain that stops midway leaves the earlier ones changed and the later ones as they were.
int CRuleSmithDataTimbre2::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    int pos = 0;
    if (setNo == 122)
        return GetPrmBool(&pos, len, block, &m_bTimb1) || GetPrmShort(&pos, len, block, &m_sTimb1Lpf) ||
               GetPrmShort(&pos, len, block, &m_sTimb1Reso) || GetPrmShort(&pos, len, block, &m_sTimb1EgAt) ||
               GetPrmShort(&pos, len, block, &m_sTimb1EgDc);
    if (setNo == 272)
        return GetPrmBool(&pos, len, block, &m_bCaribReleaseTime) ||
               GetPrmInt(&pos, len, block, &m_iCaribRtCreTime) || GetPrmInt(&pos, len, block, &m_iCaribRtRevTime) ||
               GetPrmChar(&pos, len, block, &m_cCaribRtAdd) || GetPrmChar(&pos, len, block, &m_cCaribRtPostByte) ||
               GetPrmChar(&pos, len, block, &m_cCaribAtAdd) || GetPrmChar(&pos, len, block, &m_cCaribAtPostByte);
    return 1;
}

int CRuleSmithDataTimbre2::GetPrmBlockSize(int setNo, int* size)
{
    // Set 122 takes a 4-byte switch and four 2-byte offsets, 12 in all; set 272 takes a switch,
    // two 4-byte times and four single bytes, 16 in all. A member added to a block has to be
    // counted here too. An unknown set gives size 0 and result 1, and size may be null.
    const int bytes = setNo == 122 ? 12 : setNo == 272 ? 16 : 0;
    if (size)
        *size = bytes;
    return bytes ? 0 : 1;
}

void CRuleSmithDataTimbre2::DumpPrm(std::string& out) const
{
    // Each value is passed along with its default. When no default object is linked the group
    // stands in for it, so both numbers are the same.
    const CRuleSmithDataTimbre2& d = m_pDefault ? *m_pDefault : *this;
    out += "Timbre\n";
    DumpInt(out, "FilterEG", "m_bTimb1", m_bTimb1, d.m_bTimb1);
    DumpInt(out, "", "m_sTimb1Lpf", m_sTimb1Lpf, d.m_sTimb1Lpf);
    DumpInt(out, "", "m_sTimb1Reso", m_sTimb1Reso, d.m_sTimb1Reso);
    DumpInt(out, "", "m_sTimb1EgAt", m_sTimb1EgAt, d.m_sTimb1EgAt);
    DumpInt(out, "", "m_sTimb1EgDc", m_sTimb1EgDc, d.m_sTimb1EgDc);
    DumpInt(out, "CaribReleaseTime", "m_bCaribReleaseTime", m_bCaribReleaseTime, d.m_bCaribReleaseTime);
    DumpInt(out, "", "m_iCaribRtCreTime", m_iCaribRtCreTime, d.m_iCaribRtCreTime);
    DumpInt(out, "", "m_iCaribRtRevTime", m_iCaribRtRevTime, d.m_iCaribRtRevTime);
    DumpInt(out, "", "m_cCaribRtAdd", m_cCaribRtAdd, d.m_cCaribRtAdd);
    DumpInt(out, "", "m_cCaribRtPostByte", m_cCaribRtPostByte, d.m_cCaribRtPostByte);
    DumpInt(out, "", "m_cCaribAtAdd", m_cCaribAtAdd, d.m_cCaribAtAdd);
    DumpInt(out, "", "m_cCaribAtPostByte", m_cCaribAtPostByte, d.m_cCaribAtPostByte);
}
