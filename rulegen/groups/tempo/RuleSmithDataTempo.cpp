/*
 * Builds the tempo rule items and moves their settings between the items, flat members and an
 * archive. The constructor makes the items before it sets the flat defaults, and later code finds
 * each item by its set number. Storing and the 3.03 loader work on the items directly. Older
 * loaders read flat members and enter a chain of conversion steps, each of which fills in what its
 * layout lacked, until DataConv2020 hands the flat values to the items.
 */
#include "rulegen/groups/tempo/RuleSmithDataTempo.h"

#include "platform/Archive.h"
#include "rulegen/groups/tempo/TempoRule.h"

#include <memory>

namespace {

// Stops at the first item with the number. The result is null both when no item has it and when
// that item is not of the asked type, so callers test the pointer before use.
template <class Item>
Item* ItemOfKind(const CRuleSmithData& group, int setNo)
{
    for (const auto& item : group.Items())
        if (item->m_iSetNo == setNo)
            return dynamic_cast<Item*>(item.get());
    return nullptr;
}

} // namespace

CRuleSmithDataTempo::CRuleSmithDataTempo()
{
    BuildItems();
    CRuleSmithDataTempo::Init();
}

CRuleSmithDataTempo& CRuleSmithDataTempo::operator=(const CRuleSmithDataTempo& other)
{
    if (this == &other)
        return *this;
    m_bDispRit1 = other.m_bDispRit1;
    m_bInitTempo = other.m_bInitTempo;
    m_bRit1 = other.m_bRit1;
    m_dRit1Time = other.m_dRit1Time;
    m_dRit1Tempo = other.m_dRit1Tempo;
    m_cRit1Crv = other.m_cRit1Crv;
    // Parameters are copied into the target's existing items, so pointers to those items stay
    // valid. A pair is skipped when either side lacks its item.
    CInitTempo* init = ItemOfKind<CInitTempo>(*this, 160);
    const CInitTempo* otherInit = ItemOfKind<CInitTempo>(other, 160);
    if (init && otherInit)
        init->CopyPrm(*otherInit);
    CRit1* rit = ItemOfKind<CRit1>(*this, 161);
    const CRit1* otherRit = ItemOfKind<CRit1>(other, 161);
    if (rit && otherRit)
        rit->CopyPrm(*otherRit);
    return *this;
}

void CRuleSmithDataTempo::BuildItems()
{
    DeleteItems();
    auto init = std::make_unique<CInitTempo>();
    init->SetName("InitTempo");
    init->m_iSetNo = 160;
    AddItem(std::move(init));
    auto rit = std::make_unique<CRit1>();
    rit->SetName("Rit1");
    rit->m_iSetNo = 161;
    AddItem(std::move(rit));
}

void CRuleSmithDataTempo::Init()
{
    CRuleSmithData::Init();
    m_bInitTempo = 1;
    m_bRit1 = 0;
    m_dRit1Time = 1.0;
    m_dRit1Tempo = 0.5;
    m_cRit1Crv = -5;
    SetDispRit();
}

void CRuleSmithDataTempo::SetItemOwner(IRuleSmithOwner* owner)
{
    m_pOwner = owner;
    for (const auto& item : Items())
        item->m_pOwner = owner;
}

void CRuleSmithDataTempo::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar << m_bDispRit1;
    // The order 160, then 161 is the file order; Serialize303 must read the blocks in the same
    // order.
    for (int setNo : {160, 161})
        if (auto* item = ItemOfKind<CTempoRule>(*this, setNo))
            item->Serialize(ar);
}

void CRuleSmithDataTempo::Serialize303(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bDispRit1;
    for (int setNo : {160, 161})
        if (auto* item = ItemOfKind<CTempoRule>(*this, setNo))
            item->Load(ar);
}

void CRuleSmithDataTempo::Serialize2020(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bDispRit1 >> m_bInitTempo >> m_bRit1 >> m_dRit1Time >> m_dRit1Tempo >> m_cRit1Crv;
    DataConv2020();
}

void CRuleSmithDataTempo::Serialize2001(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bInitTempo >> m_bRit1 >> m_dRit1Time >> m_dRit1Tempo >> m_cRit1Crv;
    DataConv2001();
}

void CRuleSmithDataTempo::Serialize1321(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bInitTempo;
    DataConv1321();
}

void CRuleSmithDataTempo::Serialize1100(Archive& ar)
{
    if (ar.IsLoading())
        DataConv1100();
}

// Entry for files without a Tempo section. The steps run 1100, 1321, 2001, 2020: both switches
// become 0, the display flag follows m_bRit1 to 0, and both items end up off.
void CRuleSmithDataTempo::DataConv1100()
{
    m_bInitTempo = 0;
    DataConv1321();
}

void CRuleSmithDataTempo::DataConv1321()
{
    m_bRit1 = 0;
    DataConv2001();
}

void CRuleSmithDataTempo::DataConv2001()
{
    SetDispRit();
    DataConv2020();
}

// The flat values move into the items.
void CRuleSmithDataTempo::DataConv2020()
{
    if (CRuleSmithSetGen* init = ItemOfKind<CRuleSmithSetGen>(*this, 160))
        init->m_bOn = m_bInitTempo;
    if (CRit1* rit = ItemOfKind<CRit1>(*this, 161)) {
        rit->m_bOn = m_bRit1;
        rit->m_dRit1Time = m_dRit1Time;
        rit->m_dRit1Tempo = m_dRit1Tempo;
        rit->m_cRit1Crv = m_cRit1Crv;
    }
}

void CRuleSmithDataTempo::DumpPrm(std::string& out) const
{
    // Without a default group the values are compared with themselves, so none differs.
    const CRuleSmithDataTempo& def = m_pDefault ? *m_pDefault : *this;
    out += "Tempo\n";
    DumpInt(out, "DispRit", "m_bDispRit1", m_bDispRit1, def.m_bDispRit1);
    DumpInt(out, "initTempo", "m_bInitTempo", m_bInitTempo, def.m_bInitTempo);
    DumpInt(out, "rit1", "m_bRit1", m_bRit1, def.m_bRit1);
    DumpDouble(out, "", "m_dRit1Time", m_dRit1Time, def.m_dRit1Time);
    DumpDouble(out, "", "m_dRit1Tempo", m_dRit1Tempo, def.m_dRit1Tempo);
    DumpInt(out, "", "m_cRit1Crv", m_cRit1Crv, def.m_cRit1Crv);
}
