// The Hammering group's section of presets of every version: one loader per
// layout and the chain of upgrade steps that brings each to the current
// layout. Values are read as they stand, unchecked; fields that later
// layouts dropped are read and let go.

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/hammering/HamRule.h"
#include "rulegen/groups/hammering/RuleSmithDataHammering.h"

namespace {

// The type argument decides how far the archive moves on, so it has to match the width of the
// dropped field: four bytes for int32_t, eight for double. A wrong type would shift the values
// read after it.
template <class T>
void Skip(Archive& ar)
{
    T unused{};
    ar >> unused;
}

} // namespace

// Layout 0 leaves the archive where it is. Layout 2 takes SerializeV2 only for an item class that
// has one, which is settled at compile time; a class without it is read through SerializeV1
// whatever the number says.
template <class T>
void CRuleSmithDataHammering::LoadItem(int setNo, int layout, Archive& ar)
{
    if (layout == 0)
        return;
    T scratch;
    T* item = ItemAs<T>(setNo);
    if (!item)
        item = &scratch;
    if constexpr (requires { item->SerializeV2(ar); }) {
        if (layout == 2) {
            item->SerializeV2(ar);
            return;
        }
    }
    item->SerializeV1(ar);
}

// The calls stand in file order and must stay so: the sections carry no item numbers here, so an
// item is recognised only by its position.
void CRuleSmithDataHammering::LoadItems(Archive& ar, const ItemLayouts& layouts)
{
    LoadItem<CHamGeneral>(12, layouts.general, ar);
    LoadItem<CHamOnTril>(17, layouts.onTril, ar);
    LoadItem<CHamOffTril>(18, layouts.offTril, ar);
    LoadItem<CHamCroma>(33, layouts.croma, ar);
    LoadItem<CDoubleHam>(53, layouts.doubleHam, ar);
    LoadItem<CExecHam>(442, layouts.exec, ar);
}

// --- Item layouts (3.03 on) --------------------------------------------------

void CRuleSmithDataHammering::Serialize3067(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Item 18 is not in this layout and keeps the values it had. No upgrade step follows, as this
    // is the current layout.
    LoadItems(ar, {2, 1, 0, 2, 1, 2});
}

void CRuleSmithDataHammering::Serialize3041(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Item 18 still has bytes in this layout. They must be read, though later layouts drop them,
    // or item 33 would start at the wrong place.
    LoadItems(ar, {2, 1, 1, 2, 1, 2});
    DataConv3067();
}

void CRuleSmithDataHammering::Serialize304(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Items 12 and 33 arrive in their first layout and are converted by DataConv3041. Item 442 is
    // already in its second, so the chain is entered after DataConv304, which would overwrite the
    // loaded value with SetExec(0).
    LoadItems(ar, {1, 1, 1, 1, 1, 2});
    DataConv3041();
}

void CRuleSmithDataHammering::Serialize303(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    LoadItems(ar, {1, 1, 1, 1, 1, 1});
    DataConv304();
}

// --- Flat layouts (before 3.03) ----------------------------------------------

void CRuleSmithDataHammering::ReadFlat1363(Archive& ar)
{
    ar >> m_bHam01 >> m_dHam01Pro >> m_sHam01Key >> m_dHam01Div1;
    ar >> m_bHamTril >> m_sHamTrilKey >> m_dHamTrilDiv3;
    ar >> m_bHamCroma >> m_sHamCromaKey >> m_dHamCromaDiv3;
    ar >> m_bHamDbl01 >> m_sHamDbl01Key;
}

// Without withPro the probability keeps its former value until DataConv1327 sets it to 100. Both
// limits arrive in ticks and reach the items only after DataConv1346 has turned them into quarter
// notes.
void CRuleSmithDataHammering::ReadFlat1327(Archive& ar, bool withPro)
{
    ar >> m_bHam01;
    if (withPro)
        ar >> m_dHam01Pro;
    ar >> m_sHam01Key;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    ar >> m_bHamTril >> m_sHamTrilKey;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    ar >> m_ulHamTrilTick;
    ar >> m_bHamCroma >> m_sHamCromaKey;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    ar >> m_ulHamCromaTick;
    ar >> m_bHamDbl01 >> m_sHamDbl01Key;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
}

// Without withDouble the section ends after the chromatic limit, and DataConv1245 supplies the two
// double hammer-on values instead.
void CRuleSmithDataHammering::ReadFlat1245(Archive& ar, bool withDouble)
{
    // The double after the general switch lands in the probability, which
    // the next step sets anew.
    ar >> m_bHam01 >> m_dHam01Pro >> m_sHam01Key;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    ar >> m_bHamTril;
    Skip<double>(ar);
    ar >> m_sHamTrilKey;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    ar >> m_ulHamTrilTick;
    ar >> m_bHamCroma;
    Skip<double>(ar);
    ar >> m_sHamCromaKey;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    ar >> m_ulHamCromaTick;
    if (!withDouble)
        return;
    ar >> m_bHamDbl01;
    Skip<double>(ar);
    ar >> m_sHamDbl01Key;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
}

void CRuleSmithDataHammering::Serialize302(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadFlat1363(ar);
    ar >> m_bExecHam;
    // All the flat values came from the file, so the chain starts at the step that moves them into
    // the items. An earlier entry would overwrite the loaded m_bExecHam and m_dHam01Div1.
    DataConv303();
}

void CRuleSmithDataHammering::Serialize1363(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadFlat1363(ar);
    DataConv302();
}

void CRuleSmithDataHammering::Serialize1346(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bHam01 >> m_dHam01Pro >> m_sHam01Key;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    ar >> m_bHamTril >> m_sHamTrilKey >> m_dHamTrilDiv3;
    ar >> m_bHamCroma >> m_sHamCromaKey >> m_dHamCromaDiv3;
    ar >> m_bHamDbl01 >> m_sHamDbl01Key;
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    Skip<int32_t>(ar);
    // The two limits are already stored in quarter notes, so DataConv1346 is passed over; it would
    // replace them with values worked out from ticks this layout does not hold.
    DataConv1363();
}

void CRuleSmithDataHammering::Serialize1327(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadFlat1327(ar, true);
    // Enters after DataConv1327 to keep the probability just read, whereas Serialize1320 and
    // Serialize1245 go through that step.
    DataConv1346();
}

void CRuleSmithDataHammering::Serialize1320(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadFlat1327(ar, false);
    DataConv1327();
}

void CRuleSmithDataHammering::Serialize1245(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadFlat1245(ar, true);
    DataConv1327();
}

void CRuleSmithDataHammering::Serialize1200(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ReadFlat1245(ar, false);
    DataConv1245();
}

void CRuleSmithDataHammering::Serialize1100(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bHam01 >> m_dHam01Pro >> m_sHam01Key;
    Skip<int32_t>(ar);
    // The first layout had one switch for every hammer-on.
    m_bHamTril = m_bHam01;
    m_bHamCroma = m_bHam01;
    m_sHamTrilKey = 4;
    m_sHamCromaKey = 4;
    // 121 ticks is one more than a sixteenth note (120); DataConv1346 makes it about 0.252 of a
    // quarter.
    m_ulHamTrilTick = 121;
    m_ulHamCromaTick = 121;
    DataConv1245();
}

// --- Upgrade steps -------------------------------------------------------------

void CRuleSmithDataHammering::DataConv1245()
{
    m_bHamDbl01 = 0;
    m_sHamDbl01Key = 3;
    DataConv1327();
}

void CRuleSmithDataHammering::DataConv1327()
{
    m_dHam01Pro = 100.0;
    DataConv1346();
}

void CRuleSmithDataHammering::DataConv1346()
{
    // The ticks as unsigned values times the double nearest 1/480: the same
    // bits on every platform, without a division.
    constexpr double kPerTick = 1.0 / 480.0;
    // A limit of 240 ticks becomes 0.5. Both tick members must be filled before this step.
    m_dHamTrilDiv3 = static_cast<double>(m_ulHamTrilTick) * kPerTick;
    m_dHamCromaDiv3 = static_cast<double>(m_ulHamCromaTick) * kPerTick;
    DataConv1363();
}

void CRuleSmithDataHammering::DataConv1363()
{
    // Takes the multiple the Common group holds at this moment. Without a Common group the flat
    // member keeps the value it had.
    if (m_pCommon)
        m_dHam01Div1 = m_pCommon->m_dCommonMulIntvl;
    DataConv302();
}

void CRuleSmithDataHammering::DataConv302()
{
    m_bExecHam = 0;
    DataConv303();
}

void CRuleSmithDataHammering::DataConv303()
{
    // Copies the flat members into the items; an item that is absent or of another class is passed
    // over and its values go no further. Item 18 has no flat counterpart and is left alone.
    if (auto* item = ItemAs<CHamGeneral>(12)) {
        item->m_bOn = m_bHam01;
        item->m_dPro = m_dHam01Pro;
        item->m_sKey = m_sHam01Key;
        item->m_dDiv = m_dHam01Div1;
    }
    if (auto* item = ItemAs<CHamOnTril>(17)) {
        item->m_bOn = m_bHamTril;
        item->m_sKey = m_sHamTrilKey;
        item->m_dDiv = m_dHamTrilDiv3;
    }
    if (auto* item = ItemAs<CHamCroma>(33)) {
        item->m_bOn = m_bHamCroma;
        item->m_sKey = m_sHamCromaKey;
        item->m_dDiv = m_dHamCromaDiv3;
    }
    if (auto* item = ItemAs<CDoubleHam>(53)) {
        item->m_bOn = m_bHamDbl01;
        item->m_sKey = m_sHamDbl01Key;
    }
    if (auto* item = ItemAs<CExecHam>(442))
        item->m_bOn = m_bExecHam;
    DataConv304();
}

void CRuleSmithDataHammering::DataConv304()
{
    if (auto* item = ItemAs<CExecHam>(442))
        item->SetExec(0);
    DataConv3041();
}

void CRuleSmithDataHammering::DataConv3041()
{
    // Items 12 and 33 are the two whose second layout begins with 3.041, so only they are
    // converted here.
    if (auto* item = ItemAs<CHamGeneral>(12))
        item->DataConvV2();
    if (auto* item = ItemAs<CHamCroma>(33))
        item->DataConvV2();
    DataConv3067();
}

void CRuleSmithDataHammering::DataConv2046()
{
    // No upgrade step calls this. The flat member still holds its value after DataConv303 has
    // copied it, so the call also works once a loader has finished.
    if (m_pCommon)
        m_pCommon->m_dCommonMulIntvl = m_dHam01Div1;
}
