/*
 * Keeps a table-driven list of vibrato rule items in step with the group's quick-edit values. The
 * table kItems fixes which items exist, and ownership and copying walk it too. Data flows up from
 * the switched-on items into the bases, then from the bases into the quick-edit values, and both
 * are handed down to the items; CalcQedPrm must therefore run before ResetQedPrm. The setters and
 * the edit page change the quick-edit values alone, and the next recalculation overwrites them.
 * The dump reads the older flat members through tables of member pointers.
 */
#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"

#include "rulegen/framework/RuleSmithEditDesc.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/vibrato/VibExec.h"
#include "rulegen/groups/vibrato/VibFb.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "rulegen/groups/vibrato/VibGlis2Poly.h"
#include "rulegen/groups/vibrato/VibGlisMono.h"
#include "rulegen/groups/vibrato/VibSmfFree.h"

#include <memory>

namespace {

// One row ties a set number to a name and a factory. Sets 13 and 112 share a class, so number and
// name are what tell them apart.
struct ItemRow {
    int setNo;
    const char* name;
    std::unique_ptr<CVibRule> (*make)();
};

// Gives every item class a factory of the same signature, so that one function pointer type fits
// the whole table. Item must convert to CVibRule and be constructible without arguments.
template <class Item>
std::unique_ptr<CVibRule> MakeItem()
{
    return std::make_unique<Item>();
}

// The items in the order the group makes, stores and loads them.
const ItemRow kItems[] = {
    {13, "Vib1", &MakeItem<CVibGeneral>},        {112, "Vib2", &MakeItem<CVibGeneral>},
    {105, "VibGlisMono", &MakeItem<CVibGlisMono>}, {106, "VibGlis2Poly", &MakeItem<CVibGlis2Poly>},
    {264, "VibFb", &MakeItem<CVibFb>},           {435, "VibExec", &MakeItem<CVibExec>},
    {449, "VibSmfFree", &MakeItem<CVibSmfFree>}, {450, "VibConv", &MakeItem<CVibConv>},
};

// One quick-edit member of every vibrato item.
template <class T>
void HandDown(const std::vector<std::unique_ptr<CRuleSmithSetGen>>& items, T CVibRule::*member, T value)
{
    // The list holds the general item type, so the cast filters it; vibrato items that are
    // switched off get the value as well.
    for (const auto& item : items)
        if (auto* vib = dynamic_cast<CVibRule*>(item.get()))
            vib->*member = value;
}

} // namespace

// m_pCommon is still null here, so Init stops after the base reset. The bases and quick-edit
// values are derived when SetCommon runs Init again.
CRuleSmithDataVibrato::CRuleSmithDataVibrato()
{
    MakeItems();
    CRuleSmithDataVibrato::Init();
}

// Rebuilds the list from the table, so item pointers obtained earlier must not be used afterwards.
void CRuleSmithDataVibrato::MakeItems()
{
    DeleteItems();
    for (const ItemRow& row : kItems) {
        CRuleSmithSetGen* found = nullptr;
        // FindItem returns 0 when the number exists, so a set number is not added twice.
        if (FindItem(row.setNo, &found) == 0)
            continue;
        std::unique_ptr<CVibRule> item = row.make();
        item->SetName(row.name);
        item->m_iSetNo = row.setNo;
        // Number and name are set first, because ownership passes to the list here and the local
        // pointer is empty afterwards.
        AddItem(std::move(item));
    }
}

void CRuleSmithDataVibrato::Init()
{
    CRuleSmithData::Init();
    if (!m_pCommon)
        return;
    // The order counts: ResetQedPrm copies the bases that CalcQedPrm has just worked out.
    UpdateDispFlags();
    CalcQedPrm();
    ResetQedPrm();
}

// The items hold the owner as a plain pointer, so a call with null clears it in each of them.
void CRuleSmithDataVibrato::SetItemOwner(CRuleSmithParamSet* set)
{
    SetOwnerLink(set);
    for (const ItemRow& row : kItems) {
        CRuleSmithSetGen* item = nullptr;
        if (FindItem(row.setNo, &item) == 0)
            item->m_pOwner = set;
    }
}

// The result is also null for an item that is no CVibRule, so callers test it before use.
CVibRule* CRuleSmithDataVibrato::Item(int setNo) const { return dynamic_cast<CVibRule*>(ItemOf(setNo)); }

// The flag must change first, because the three steps after it read the items' flags. Quick-edit
// values set by hand are lost here: a depth of 30 over a base of 20 returns to 20. The upgrade
// steps call the base version instead and so leave these values alone.
void CRuleSmithDataVibrato::SetSetOn(int setNo, BOOL on)
{
    CRuleSmithData::SetSetOn(setNo, on);
    UpdateDispFlags();
    CalcQedPrm();
    ResetQedPrm();
}

// Clears the switch before combining the item flags, or it could never go back to 0. The other
// four display switches are not derived here.
void CRuleSmithDataVibrato::UpdateDispFlags()
{
    m_bDispChkVib1 = 0;
    for (const auto& item : Items())
        m_bDispChkVib1 |= item->m_bOn;
}

// Takes each maximum separately, so depth and speed may come from different items. With depths 20
// and 35 switched on and 60 switched off, the depth base is 35.
void CRuleSmithDataVibrato::CalcQedPrm()
{
    m_dQedBaseDepth = 0;
    m_dQedBaseSpeed = 0;
    m_dQedBaseRnd = 0;
    m_dQedBaseDepthL = 0;
    m_dQedBaseSpeedL = 0;
    m_bQedChkVib = 0;
    // Strictly larger replaces, so values at or below 0 never become a base.
    for (const auto& item : Items()) {
        if (!item->m_bOn)
            continue;
        m_bQedChkVib |= item->m_bOn;
        const auto* vib = dynamic_cast<const CVibRule*>(item.get());
        if (!vib)
            continue;
        if (vib->m_dMl > m_dQedBaseDepth)
            m_dQedBaseDepth = vib->m_dMl;
        if (vib->m_dTs > m_dQedBaseSpeed)
            m_dQedBaseSpeed = vib->m_dTs;
        if (vib->m_dRnd > m_dQedBaseRnd)
            m_dQedBaseRnd = vib->m_dRnd;
    }
    // A second pass is needed because the maxima are final only after the first has seen every
    // item. Items that are off receive them too.
    for (const auto& item : Items()) {
        auto* vib = dynamic_cast<CVibRule*>(item.get());
        if (!vib)
            continue;
        vib->m_bQedChkVib = m_bQedChkVib;
        vib->m_dQedBaseDepth = m_dQedBaseDepth;
        vib->m_dQedBaseSpeed = m_dQedBaseSpeed;
        vib->m_dQedBaseRnd = m_dQedBaseRnd;
    }
}

// Brings every quick-edit value level with its base, which discards earlier edits. The long-note
// values return to 0, as their bases are 0, and they stay in the group because the items are not
// given them.
void CRuleSmithDataVibrato::ResetQedPrm()
{
    m_dQedDepth = m_dQedBaseDepth;
    m_dQedSpeed = m_dQedBaseSpeed;
    m_dQedRnd = m_dQedBaseRnd;
    m_dQedDepthL = m_dQedBaseDepthL;
    m_dQedSpeedL = m_dQedBaseSpeedL;
    for (const auto& item : Items()) {
        auto* vib = dynamic_cast<CVibRule*>(item.get());
        if (!vib)
            continue;
        vib->m_bQedChkVib = m_bQedChkVib;
        vib->m_dQedDepth = m_dQedDepth;
        vib->m_dQedSpeed = m_dQedSpeed;
        vib->m_dQedRnd = m_dQedRnd;
    }
}

// Copies member by member, so a new group parameter has to be added here by hand. The pointers to
// the Common, default and Choking groups are left as they are.
CRuleSmithDataVibrato& CRuleSmithDataVibrato::operator=(const CRuleSmithDataVibrato& other)
{
    if (this == &other)
        return *this;
    m_bDispChkVib1 = other.m_bDispChkVib1;
    m_bDispChkVib2 = other.m_bDispChkVib2;
    m_bDispChkGlis1 = other.m_bDispChkGlis1;
    m_bDispChkGlis2Poly = other.m_bDispChkGlis2Poly;
    m_bDispChkVibFB = other.m_bDispChkVibFB;
    m_dQedDepth = other.m_dQedDepth;
    m_dQedSpeed = other.m_dQedSpeed;
    m_dQedRnd = other.m_dQedRnd;
    m_dQedDepthL = other.m_dQedDepthL;
    m_dQedSpeedL = other.m_dQedSpeedL;
    m_bQedChkVib = other.m_bQedChkVib;
    // Pairs items by set number, so the order of the two lists does not matter; a number missing
    // on either side is passed over.
    for (const ItemRow& row : kItems) {
        CVibRule* own = Item(row.setNo);
        const CVibRule* theirs = other.Item(row.setNo);
        if (own && theirs)
            own->CopyPrm(*theirs);
    }
    return *this;
}

// Holds until the next CalcQedPrm, which works the switch out from the items again.
void CRuleSmithDataVibrato::SetQedChkVib(BOOL on)
{
    m_bQedChkVib = on;
    HandDown(Items(), &CVibRule::m_bQedChkVib, on);
}

// The base stays, so value and base may now differ, such as 30 over 20. The speed and randomness
// setters work alike.
void CRuleSmithDataVibrato::SetQedDepth(double value)
{
    m_dQedDepth = value;
    HandDown(Items(), &CVibRule::m_dQedDepth, value);
}

void CRuleSmithDataVibrato::SetQedSpeed(double value)
{
    m_dQedSpeed = value;
    HandDown(Items(), &CVibRule::m_dQedSpeed, value);
}

void CRuleSmithDataVibrato::SetQedRnd(double value)
{
    m_dQedRnd = value;
    HandDown(Items(), &CVibRule::m_dQedRnd, value);
}

// The row numbers 0 to 4 are a contract with DescToPrm, which reads the values back by the same
// index.
void CRuleSmithDataVibrato::PrmToDesc(CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    desc->SetCaption("Quick Edit Parameter for Vibrato");
    desc->SetTitle("Vibrato");
    desc->SetRowNum(0, m_dQedDepth, 5000, 0, 0.1, "Depth");
    desc->SetRowNum(1, m_dQedSpeed, 5000, 0, 0.1, "Speed");
    desc->SetRowNum(2, m_dQedRnd, 5000, 0, 0.1, "Random");
    desc->SetRowNum(3, m_dQedDepthL, 5000, 0, 0.1, "Depth (long)");
    desc->SetRowNum(4, m_dQedSpeedL, 5000, 0, 0.1, "Speed (long)");
    auto& help = QedDesc();
    help[0] = "The depth of every kind of vibrato.";
    help[1] = "The speed of every kind of vibrato.";
    help[2] = "How much the depth of every kind of vibrato varies at random.";
    help[3] = "The depth on long notes, for the template vibrato and the feedback vibrato.";
    help[4] = "The speed on long notes, for the template vibrato and the feedback vibrato.";
    BindEditDesc(desc);
}

void CRuleSmithDataVibrato::DescToPrm(const CRuleSmithEditDesc* desc)
{
    if (!desc)
        return;
    // The first three go through the setters so that the items follow; the long-note values live
    // in the group alone and are assigned directly.
    SetQedDepth(desc->m_rows[0].value);
    SetQedSpeed(desc->m_rows[1].value);
    SetQedRnd(desc->m_rows[2].value);
    m_dQedDepthL = desc->m_rows[3].value;
    m_dQedSpeedL = desc->m_rows[4].value;
}

// A changed item may raise or lower a maximum, so bases and quick-edit values are taken afresh.
// Sets 435, 449 and 450 cause no recalculation here.
void CRuleSmithDataVibrato::UpdateSet(int setNo)
{
    switch (setNo) {
    case 13:
    case 105:
    case 106:
    case 112:
    case 264:
        CalcQedPrm();
        ResetQedPrm();
        break;
    default:
        break;
    }
}

void CRuleSmithDataVibrato::DumpPrm(std::string& out) const
{
    // Without a default group the values are compared with themselves, so none differs from its
    // default.
    const CRuleSmithDataVibrato& d = m_pDefault ? *m_pDefault : *this;
    out += "Vibrato\n";
    DumpInt(out, "DispVib", "m_bDispChkVib1", m_bDispChkVib1, d.m_bDispChkVib1);
    DumpInt(out, "", "m_bDispChkVib2", m_bDispChkVib2, d.m_bDispChkVib2);
    DumpInt(out, "", "m_bDispChkGlis1", m_bDispChkGlis1, d.m_bDispChkGlis1);
    DumpInt(out, "", "m_bDispChkGlis2Poly", m_bDispChkGlis2Poly, d.m_bDispChkGlis2Poly);
    DumpInt(out, "", "m_bDispChkVibFB", m_bDispChkVibFB, d.m_bDispChkVibFB);
    for (int k = 0; k < kFlatKinds; ++k) {
        const Flat& f = FlatOf(FlatKind(k));
        const std::string n = f.name;
        const char* label = f.label;
        // label is captured by reference and emptied after the first line, so the section label
        // appears once per kind.
        const auto integer = [&](const std::string& name, LONG value, LONG def) {
            DumpInt(out, label, name.c_str(), value, def);
            label = "";
        };
        // A null member pointer means the kind lacks that value, and its line is left out. For
        // Glis1 the prefix m_d and the suffix Ml give m_dGlis1Ml.
        const auto real = [&](const char* prefix, const char* suffix, double V::*m) {
            if (!m)
                return;
            DumpDouble(out, label, (prefix + n + suffix).c_str(), this->*m, d.*m);
            label = "";
        };
        integer("m_bChk" + n, this->*f.chk, d.*f.chk);
        // Of the tick members only those the two-note glissando and the
        // feedback layer still show.
        if (k == kGlis2Poly) {
            integer("m_i" + n + "St", this->*f.iSt, d.*f.iSt);
            integer("m_i" + n + "Et", this->*f.iEt, d.*f.iEt);
        }
        real("m_d", "Ml", f.ml);
        real("m_d", "Rnd", f.rnd);
        integer("m_by" + n + "Ksc", this->*f.ksc, d.*f.ksc);
        real("m_d", "Ksd", f.ksd);
        real("m_d", "Ts", f.ts);
        integer("m_c" + n + "TimeAfct", this->*f.timeAfct, d.*f.timeAfct);
        real("m_d", "ExMl", f.exMl);
        integer("m_b" + n + "Smf", this->*f.smf, d.*f.smf);
        if (f.ulSTime)
            integer("m_ul" + n + "STime", LONG(this->*f.ulSTime), LONG(d.*f.ulSTime));
        // This call need not empty the label, since the check switch line has already done so.
        DumpString(out, label, ("m_str" + n + "Smf").c_str(), this->*f.smfName, d.*f.smfName);
        if (f.phsChk)
            integer("m_c" + n + "PhsChk", this->*f.phsChk, d.*f.phsChk);
        real("m_d", "GTime", f.gTime);
        real("m_d", "St", f.st);
        real("m_d", "Et", f.et);
        real("m_d", "At", f.at);
        real("m_d", "STime", f.sTime);
        real("m_d", "FadeOutTime", f.fadeOut);
        real("m_d", "FadeInTime", f.fadeIn);
    }
    DumpDouble(out, "QedVibDepth", "m_dQedDepth", m_dQedDepth, d.m_dQedDepth);
    DumpDouble(out, "QedVibSpeed", "m_dQedSpeed", m_dQedSpeed, d.m_dQedSpeed);
    DumpDouble(out, "QedVibRnd", "m_dQedRnd", m_dQedRnd, d.m_dQedRnd);
    DumpDouble(out, "QedVibDepthLong", "m_dQedDepthL", m_dQedDepthL, d.m_dQedDepthL);
    DumpDouble(out, "QedVibSpeedLong", "m_dQedSpeedL", m_dQedSpeedL, d.m_dQedSpeedL);
    DumpInt(out, "QedChk", "m_bQedChkVib", m_bQedChkVib, d.m_bQedChkVib);
}
