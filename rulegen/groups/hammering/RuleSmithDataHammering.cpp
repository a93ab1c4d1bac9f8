/*
 * Gathers the hammering sets into one group that creates the items, gives them defaults, and
 * copies, stores and dumps their values. Items are found by set number, and an item that is absent
 * is skipped rather than reported. SetCommon and SetOwner hand their pointer to the items that
 * exist at that moment, so the constructor creates the items first. SetCommon also restores the
 * defaults, so values have to be set or copied after it.
 */
#include "rulegen/groups/hammering/RuleSmithDataHammering.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/hammering/HamRule.h"

#include <memory>

namespace {

// The sets whose items a copy and a store take, in stored order. Item 18
// is left out: its number belongs to the Strings group.
constexpr int kStoredSets[] = {12, 17, 33, 53, 442};

} // namespace

CRuleSmithDataHammering::CRuleSmithDataHammering()
{
    CreateItems();
    CRuleSmithDataHammering::Init();
}

void CRuleSmithDataHammering::CreateItems()
{
    DeleteItems();
    const auto add = [this](int setNo, const char* name, std::unique_ptr<CHamRule> item) {
        CRuleSmithSetGen* found = nullptr;
        // A result of 0 means the number is already taken: the first item stays, and the new one
        // is destroyed with its unique_ptr.
        if (FindItem(setNo, &found) == 0)
            return;
        item->SetName(name);
        AddItem(std::move(item));
    };
    add(12, "HamGeneral", std::make_unique<CHamGeneral>());
    add(17, "HamOnTril", std::make_unique<CHamOnTril>());
    add(18, "HamOffTril", std::make_unique<CHamOffTril>());
    add(33, "HamCroma", std::make_unique<CHamCroma>());
    add(53, "doubleHam", std::make_unique<CDoubleHam>());
    add(442, "ExecHam", std::make_unique<CExecHam>());
}

// Copies item parameters only. The group keeps its own Common, owner and default pointers, and a
// set that either side lacks, or holds as another type, keeps its values.
CRuleSmithDataHammering& CRuleSmithDataHammering::operator=(const CRuleSmithDataHammering& other)
{
    if (this == &other)
        return *this;
    for (int setNo : kStoredSets) {
        auto* mine = dynamic_cast<CHamRule*>(ItemOf(setNo));
        const auto* theirs = dynamic_cast<const CHamRule*>(other.ItemOf(setNo));
        if (mine && theirs)
            mine->CopyParam(theirs);
    }
    return *this;
}

void CRuleSmithDataHammering::SetCommon(CRuleSmithDataCommon* common)
{
    m_pCommon = common;
    for (const auto& item : Items())
        item->m_pCommon = common;
    Init();
}

void CRuleSmithDataHammering::SetOwner(CRuleSmithParamSet* set)
{
    m_pOwner = set;
    for (const auto& item : Items())
        item->m_pOwner = set;
}

void CRuleSmithDataHammering::Init()
{
    // The base class goes first so that the values below have the last word.
    CRuleSmithData::Init();
    m_bHam01 = 1;
    m_dHam01Pro = 100.0;
    m_sHam01Key = 4;
    m_dHam01Div1 = 0.8;
    m_bHamTril = 1;
    m_sHamTrilKey = 4;
    m_dHamTrilDiv3 = 0.51;
    m_bHamCroma = 1;
    m_sHamCromaKey = 3;
    m_dHamCromaDiv3 = 0.51;
    m_bHamDbl01 = 1;
    m_sHamDbl01Key = 3;
    // The one switch that starts at 0; the other sets start switched on.
    m_bExecHam = 0;
}

// Storing writes the items in the fixed order of kStoredSets, without a set number or count from
// here, so that order is part of the stored form. When loading, nothing is read here.
void CRuleSmithDataHammering::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    for (int setNo : kStoredSets)
        if (CRuleSmithSetGen* item = ItemOf(setNo))
            item->Serialize(ar);
}

void CRuleSmithDataHammering::DumpPrm(std::string& out) const
{
    // Without a default group every value counts as its default.
    const CRuleSmithDataHammering& d = m_pDefault ? *m_pDefault : *this;
    out += "Hammering\n";
    // The set name is given with the first value of each set and left empty for the values that
    // follow it.
    DumpInt(out, "HamGeneral", "m_bHam01", m_bHam01, d.m_bHam01);
    DumpDouble(out, "", "m_dHam01Pro", m_dHam01Pro, d.m_dHam01Pro);
    DumpInt(out, "", "m_sHam01Key", m_sHam01Key, d.m_sHam01Key);
    DumpDouble(out, "", "m_dHam01Div1", m_dHam01Div1, d.m_dHam01Div1);
    DumpInt(out, "HamTril", "m_bHamTril", m_bHamTril, d.m_bHamTril);
    DumpInt(out, "", "m_sHamTrilKey", m_sHamTrilKey, d.m_sHamTrilKey);
    DumpDouble(out, "", "m_dHamTrilDiv3", m_dHamTrilDiv3, d.m_dHamTrilDiv3);
    DumpInt(out, "HamCroma", "m_bHamCroma", m_bHamCroma, d.m_bHamCroma);
    DumpInt(out, "", "m_sHamCromaKey", m_sHamCromaKey, d.m_sHamCromaKey);
    DumpDouble(out, "", "m_dHamCromaDiv3", m_dHamCromaDiv3, d.m_dHamCromaDiv3);
    DumpInt(out, "doubleHam01", "m_bHamDbl01", m_bHamDbl01, d.m_bHamDbl01);
    DumpInt(out, "", "m_sHamDbl01Key", m_sHamDbl01Key, d.m_sHamDbl01Key);
    DumpInt(out, "ExecHam", "m_bExecHam", m_bExecHam, d.m_bExecHam);
}
