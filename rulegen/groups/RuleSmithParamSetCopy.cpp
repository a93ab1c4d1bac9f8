// Copies between two sets and the short record of the category, voice kind
// and Common group. Nothing in a conversion calls them; they keep every link
// of the target set pointing into the target.

#include "rulegen/groups/RuleSmithParamSet.h"

#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"

namespace {

// A group's own copy of its parameters, whichever form the group offers. A
// group without one (those not built yet) keeps its values, as the base
// assignment of groups copies nothing.
template <class G>
void CopyGroup(G& target, const G& source)
{
    if constexpr (requires { target.CopyFrom(source); })
        target.CopyFrom(source);
    else if constexpr (std::is_copy_assignable_v<G>)
        target = source;
}

} // namespace

CRuleSmithParamSet& CRuleSmithParamSet::operator=(const CRuleSmithParamSet& other)
{
    if (this == &other)
        return *this;
    CRuleSmithGroups& g = *m_pGroups;
    const CRuleSmithGroups& o = *other.m_pGroups;
    CopyGroup(g.m_common, o.m_common);
    CopyGroup(g.m_velocity, o.m_velocity);
    CopyGroup(g.m_timing, o.m_timing);
    CopyGroup(g.m_hammering, o.m_hammering);
    CopyGroup(g.m_choking, o.m_choking);
    CopyGroup(g.m_vibrato, o.m_vibrato);
    CopyGroup(g.m_slide, o.m_slide);
    CopyGroup(g.m_init, o.m_init);
    CopyGroup(g.m_timbre, o.m_timbre);
    CopyGroup(g.m_stroke, o.m_stroke);
    CopyGroup(g.m_timbre2, o.m_timbre2);
    CopyGroup(g.m_freeSet, o.m_freeSet);
    CopyGroup(g.m_fingering, o.m_fingering);
    CopyGroup(g.m_tempo, o.m_tempo);
    CopyGroup(g.m_pedal, o.m_pedal);
    CopyGroup(g.m_strings, o.m_strings);
    CopyGroup(g.m_brass, o.m_brass);
    m_iCategory = other.m_iCategory;
    CopyGroup(g.m_freeSet2, o.m_freeSet2);
    m_iVoiceKind = other.m_iVoiceKind;
    CopyGroup(g.m_lumo, o.m_lumo);
    return *this;
}

void CRuleSmithParamSet::CopyCommon(const CRuleSmithParamSet& other)
{
    if (this == &other)
        return;
    m_pGroups->m_common.CopyFrom(other.m_pGroups->m_common);
    m_iVoiceKind = other.m_iVoiceKind;
    if (other.m_iVoiceKind == 2)
        m_pGroups->m_lumo.CopyFrom(other.m_pGroups->m_lumo);
}

void CRuleSmithParamSet::SerializeCommon(Archive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_iCategory) << static_cast<int32_t>(m_iVoiceKind);
        m_pGroups->m_common.Serialize(ar);
        return;
    }
    int32_t category = 0;
    int32_t voiceKind = 0;
    // The members Common's record leaves out (the fingering flag) stay.
    CRuleSmithDataCommon common;
    common.CopyFrom(m_pGroups->m_common);
    const char* part = "header";
    try {
        ar >> category >> voiceKind;
        part = "Common";
        common.Serialize3056(ar);
    } catch (const ArchiveError& e) {
        throw ArchiveError(e.offset(), std::string("the ") + part + " part of the Common record: unexpected end");
    }
    m_iCategory = category;
    m_iVoiceKind = voiceKind;
    m_pGroups->m_common.CopyFrom(common);
}
