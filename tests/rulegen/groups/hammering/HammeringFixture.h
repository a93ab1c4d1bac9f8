#pragma once
// Shared fixtures of the Hammering-group tests: what the group writes for
// one set, its stored section, sections of old layouts written field by
// field, and a layer table with or without a hammer slot.

#include "platform/Archive.h"
#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/hammering/HamRule.h"
#include "rulegen/groups/hammering/RuleSmithDataHammering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hammering_test {

using analysis_test::Statements;

struct Written {
    int result = -1;
    int no = 0;
    std::string name;
    std::string text;
    std::vector<std::string> lines;
};

// Through the base's item dispatch, as the set's routing calls it.
inline Written Generate(CRuleSmithDataHammering& group, int setNo)
{
    Written w;
    w.result = group.GenerateSet(setNo);
    w.no = group.GetSetNo();
    w.name = *group.GetSetName();
    w.text = *group.GetRuleText();
    w.lines = Statements(w.text);
    return w;
}

inline std::vector<uint8_t> Stored(CRuleSmithDataHammering& group)
{
    Archive out;
    group.Serialize(out);
    return out.takeBytes();
}

// A section written field by field in the stored widths.
class Section {
public:
    Section& Bool(int32_t v) { return Put(v); }
    Section& I32(int32_t v) { return Put(v); }
    Section& I16(int16_t v) { return Put(v); }
    Section& U32(uint32_t v) { return Put(v); }
    Section& F64(double v) { return Put(v); }
    std::vector<uint8_t> Bytes() const { return m_out.bytes(); }
    size_t Size() const { return m_out.bytes().size(); }

private:
    template <class T>
    Section& Put(T v)
    {
        m_out << v;
        return *this;
    }
    Archive m_out;
};

template <class T>
T& Item(CRuleSmithDataHammering& group, int setNo)
{
    for (const auto& item : group.Items())
        if (item->m_iSetNo == setNo)
            if (auto* typed = dynamic_cast<T*>(item.get()))
                return *typed;
    ADD_FAILURE() << "no item " << setNo;
    static T none;
    return none;
}

inline CHamGeneral& General(CRuleSmithDataHammering& g) { return Item<CHamGeneral>(g, 12); }
inline CHamOnTril& OnTril(CRuleSmithDataHammering& g) { return Item<CHamOnTril>(g, 17); }
inline CHamOffTril& OffTril(CRuleSmithDataHammering& g) { return Item<CHamOffTril>(g, 18); }
inline CHamCroma& Croma(CRuleSmithDataHammering& g) { return Item<CHamCroma>(g, 33); }
inline CDoubleHam& DoubleHam(CRuleSmithDataHammering& g) { return Item<CDoubleHam>(g, 53); }
inline CExecHam& ExecHam(CRuleSmithDataHammering& g) { return Item<CExecHam>(g, 442); }

// A Lumo voice whose layer table has a hammer slot, or only normal and mute.
inline void LumoVoice(CRuleSmithParamSet& set, bool hammerSlot)
{
    set.m_iVoiceKind = 2;
    if (hammerSlot)
        analysis_test::UseSlots(set.Lumo(), {{1, 1, 40}, {8, 41, 80}});
    else
        analysis_test::UseSlots(set.Lumo(), {{1, 1, 40}, {7, 41, 80}});
}

} // namespace hammering_test
