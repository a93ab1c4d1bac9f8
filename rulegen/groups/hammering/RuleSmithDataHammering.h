#pragma once
// The Hammering group: turns suitable note pairs of a guitar part into
// hammer-ons, pull-offs, trills, chromatic runs and double hammer-ons. It
// keeps its parameters in six rule items (sets 12, 17, 18, 33, 53 and 442,
// HamRule.h), which it owns in the base's item list, links to the Common
// group and the owning set, copies and stores; the set's routing writes each
// set through the base's item dispatch.
//
// Presets before 3.03 kept the parameters as flat members of the group.
// Their loaders read them into the flat members below, and a chain of
// upgrade steps brings every old layout to the current one, where one step
// moves the flat members into the items. Since 3.03 the flat members are
// neither stored nor used for the rule text; only the dump still shows them.

#include "rulegen/framework/RuleSmithData.h"

class Archive;
class CRuleSmithDataCommon;
class CRuleSmithParamSet;

class CRuleSmithDataHammering : public CRuleSmithData {
public:
    // Bytes of the group's section in a current preset.
    static constexpr size_t kStoredBytes = 72;

    CRuleSmithDataHammering();
    // The parameters of items 12, 17, 33, 53 and 442. Item 18, the flat
    // members, the links and the generated text stay.
    CRuleSmithDataHammering& operator=(const CRuleSmithDataHammering& other);

    // Makes the six items afresh, each at the defaults of its constructor.
    void CreateItems();

    // Stores the Common group in the group and every item, then resets the
    // group (which clears the owner link: the set links itself afterwards).
    void SetCommon(CRuleSmithDataCommon* common);
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    // Stores the owning set in the group and every item.
    void SetOwner(CRuleSmithParamSet* set);
    void SetDefault(CRuleSmithDataHammering* def) { m_pDefault = def; }
    CRuleSmithDataHammering* GetDefault() const { return m_pDefault; }

    // The flat members' defaults. The items keep their values.
    void Init() override;
    void SetSetOn(int setNo, BOOL on) override { CRuleSmithData::SetSetOn(setNo, on); }

    // --- Preset section ------------------------------------------------------
    // Writes items 12, 17, 33, 53 and 442 (72 bytes) when storing; loading
    // goes through the loaders below.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first file version of their layout. Each reads
    // its layout when the archive is loading and runs the upgrade chain from
    // the step that follows it; a storing archive changes nothing. A section
    // that ends early throws the archive's error where it ends.
    void Serialize3067(Archive& ar);
    void Serialize3041(Archive& ar);
    void Serialize304(Archive& ar);
    void Serialize303(Archive& ar);
    void Serialize302(Archive& ar);
    void Serialize1363(Archive& ar);
    void Serialize1346(Archive& ar);
    void Serialize1327(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1245(Archive& ar);
    void Serialize1200(Archive& ar);
    void Serialize1100(Archive& ar);

    // Upgrade steps, named by the layout each produces; each runs the next.
    void DataConv1245();
    void DataConv1327();
    void DataConv1346();
    void DataConv1363();
    void DataConv302();
    void DataConv303();
    void DataConv304();
    void DataConv3041();
    void DataConv3067() {}
    // Presets older than 2.046 kept the Common group's onset-interval
    // multiple here: hands it to the Common group (nothing without one).
    void DataConv2046();

    // "Hammering" and one line per flat member, marked where it differs
    // from the default group.
    void DumpPrm(std::string& out) const override;

    // --- Flat members of the old layouts ---------------------------------
    BOOL m_bHam01 = 1;
    double m_dHam01Pro = 100.0;
    short m_sHam01Key = 4;
    double m_dHam01Div1 = 0.8;
    BOOL m_bHamTril = 1;
    short m_sHamTrilKey = 4;
    double m_dHamTrilDiv3 = 0.51;
    BOOL m_bHamCroma = 1;
    short m_sHamCromaKey = 3;
    double m_dHamCromaDiv3 = 0.51;
    BOOL m_bHamDbl01 = 1;
    short m_sHamDbl01Key = 3;
    BOOL m_bExecHam = 0;
    // The trill and chromatic limits in ticks (480 a quarter note), as
    // layouts before 1.346 kept them.
    ULONG m_ulHamTrilTick = 0;
    ULONG m_ulHamCromaTick = 0;

private:
    // The item of that number as its own class; null when there is none or
    // it is of another class.
    template <class T>
    T* ItemAs(int setNo) const
    {
        return dynamic_cast<T*>(ItemOf(setNo));
    }
    // The layout of each item in a section of the item layouts, in file
    // order: 1 the item's first, 2 its second, 0 not in the section.
    struct ItemLayouts {
        int general;
        int onTril;
        int offTril;
        int croma;
        int doubleHam;
        int exec;
    };
    void LoadItems(Archive& ar, const ItemLayouts& layouts);
    // Without an item of that number a scratch one takes its bytes, so the
    // rest of the file stays in step.
    template <class T>
    void LoadItem(int setNo, int layout, Archive& ar);
    // Pieces the flat layouts share.
    void ReadFlat1363(Archive& ar);
    void ReadFlat1327(Archive& ar, bool withPro);
    void ReadFlat1245(Archive& ar, bool withDouble);

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataHammering* m_pDefault = nullptr;
};
