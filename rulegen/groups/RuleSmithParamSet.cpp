/*
 * Creates a preset's parameter groups, links them with one another and with the set, and hands out
 * references to them. The constructor and a load's MakeGroups both pass through WireGroups, so
 * current and fresh groups get the same links. The accessors and the old-value methods reach the
 * groups through m_pGroups, which Load exchanges before it reads, so they then work on the fresh
 * groups. Notices and number requests go to the prompt, and step names to the trace list when one
 * is set.
 */
#include "rulegen/groups/RuleSmithParamSet.h"

#include "rulegen/groups/RuleSmithGroups.h"

CRuleSmithParamSet::CRuleSmithParamSet() : m_pGroups(std::make_unique<CRuleSmithGroups>()) { Init(); }

// Defined here, where CRuleSmithGroups is complete; the header only declares that type, and
// unique_ptr needs the whole of it to delete the groups.
CRuleSmithParamSet::~CRuleSmithParamSet() = default;

void CRuleSmithParamSet::Init()
{
    m_bInitCcOn = 1;
    m_bGenChoking = 1;
    m_bGenVibrato = 1;
    // Resets the existing group objects in place, so references to them stay valid.
    WireGroups(*m_pGroups);
    m_editPage.Reset();
    m_iCategory = 0;
    m_iVoiceKind = 0;
    m_bVupDlg = 1;
    InitSetName();
    InitSetInfo();
}

// The links point into the new groups and back to this set, so they still hold after the caller
// moves the pointer into m_pGroups.
std::unique_ptr<CRuleSmithGroups> CRuleSmithParamSet::MakeGroups()
{
    auto groups = std::make_unique<CRuleSmithGroups>();
    WireGroups(*groups);
    return groups;
}

namespace {

// A group and its default copy that both take the Common group; the copy is
// prepared first. SetCommon resets the group, which clears its owner link,
// so owners are stored after it.
template <class G>
void PrepareWithCommon(G& def, G& group, CRuleSmithDataCommon* common)
{
    def.SetCommon(common);
    group.SetDefault(&def);
    group.SetCommon(common);
}

// A group and its default copy that only reset.
template <class G>
void PrepareWithInit(G& def, G& group)
{
    def.Init();
    group.SetDefault(&def);
    group.Init();
}

} // namespace

// Resets every group and links it to the Common group, its default copy, the
// set and the groups it reads. A default copy gets the Common group at most:
// no owner and no cross links.
void CRuleSmithParamSet::WireGroups(CRuleSmithGroups& g)
{
    CRuleSmithDataCommon* common = &g.m_common;
    g.m_defCommon.Init();
    g.m_common.SetDefault(&g.m_defCommon);
    g.m_common.Init();

    PrepareWithCommon(g.m_defVelocity, g.m_velocity, common);
    g.m_velocity.SetOwnerLink(this);
    PrepareWithCommon(g.m_defTiming, g.m_timing, common);
    PrepareWithCommon(g.m_defHammering, g.m_hammering, common);
    g.m_hammering.SetOwner(this);
    PrepareWithCommon(g.m_defChoking, g.m_choking, common);
    PrepareWithCommon(g.m_defVibrato, g.m_vibrato, common);
    g.m_vibrato.SetItemOwner(this);
    PrepareWithCommon(g.m_defSlide, g.m_slide, common);
    g.m_init.Init();
    PrepareWithInit(g.m_defTimbre, g.m_timbre);
    g.m_timbre.SetOwner(this);
    g.m_analysis.SetCommon(common);
    g.m_analysis.SetOwnerLink(this);
    PrepareWithCommon(g.m_defStroke, g.m_stroke, common);
    g.m_stroke.SetOwnerLink(this);
    PrepareWithInit(g.m_defTimbre2, g.m_timbre2);
    PrepareWithCommon(g.m_defFingering, g.m_fingering, common);
    PrepareWithInit(g.m_defTempo, g.m_tempo);
    g.m_tempo.SetItemOwner(this);
    PrepareWithCommon(g.m_defPedal, g.m_pedal, common);
    PrepareWithCommon(g.m_defStrings, g.m_strings, common);
    g.m_strings.SetOwnerLink(this);
    PrepareWithCommon(g.m_defBrass, g.m_brass, common);
    g.m_brass.SetOwnerLink(this);

    // These links come after the resets of the groups they join, and they give Choking and Vibrato
    // access to each other.
    g.m_vibrato.SetChoking(&g.m_choking);
    g.m_timbre.SetChoking(&g.m_choking);
    g.m_choking.SetVibrato(&g.m_vibrato);
    g.m_stroke.SetTimbre2(&g.m_timbre2);
    g.m_choking.SetOwnerLink(this);
    g.m_hammering.SetOwner(this);
    g.m_vibrato.SetItemOwner(this);
    g.m_lumo.SetOwnerLink(this);
}

CRuleSmithDataCommon& CRuleSmithParamSet::Common() { return m_pGroups->m_common; }
CRuleSmithDataVelocity& CRuleSmithParamSet::Velocity() { return m_pGroups->m_velocity; }
CRuleSmithDataTiming& CRuleSmithParamSet::Timing() { return m_pGroups->m_timing; }
CRuleSmithDataHammering& CRuleSmithParamSet::Hammering() { return m_pGroups->m_hammering; }
CRuleSmithDataChoking& CRuleSmithParamSet::Choking() { return m_pGroups->m_choking; }
CRuleSmithDataVibrato& CRuleSmithParamSet::Vibrato() { return m_pGroups->m_vibrato; }
CRuleSmithDataSlide& CRuleSmithParamSet::Slide() { return m_pGroups->m_slide; }
CRuleSmithDataInit& CRuleSmithParamSet::InitGroup() { return m_pGroups->m_init; }
CRuleSmithDataTimbre& CRuleSmithParamSet::Timbre() { return m_pGroups->m_timbre; }
CRuleSmithDataAnalysis& CRuleSmithParamSet::Analysis() { return m_pGroups->m_analysis; }
CRuleSmithDataStroke& CRuleSmithParamSet::Stroke() { return m_pGroups->m_stroke; }
CRuleSmithDataTimbre2& CRuleSmithParamSet::Timbre2() { return m_pGroups->m_timbre2; }
CRuleSmithDataFreeSet& CRuleSmithParamSet::FreeSet() { return m_pGroups->m_freeSet; }
CRuleSmithDataFingering& CRuleSmithParamSet::Fingering() { return m_pGroups->m_fingering; }
CRuleSmithDataTempo& CRuleSmithParamSet::Tempo() { return m_pGroups->m_tempo; }
CRuleSmithDataPedal& CRuleSmithParamSet::Pedal() { return m_pGroups->m_pedal; }
CRuleSmithDataStrings& CRuleSmithParamSet::Strings() { return m_pGroups->m_strings; }
CRuleSmithDataBrass& CRuleSmithParamSet::Brass() { return m_pGroups->m_brass; }
CRuleSmithDataFreeSet& CRuleSmithParamSet::FreeSet2() { return m_pGroups->m_freeSet2; }
CRuleSmithDataLumo& CRuleSmithParamSet::Lumo() { return m_pGroups->m_lumo; }

// Reads the current Velocity group, so a loader that asks during a load gets the file's own values
// only once Velocity was read; the load orders put Velocity ahead of all groups but Common.
void CRuleSmithParamSet::GetOldVeloCurve(signed char& brkIn, signed char& brkOut, BOOL& linear,
                                         ULONG& otherTime) const
{
    const CRuleSmithDataVelocity& v = m_pGroups->m_velocity;
    brkIn = v.m_cVeloCurveBrkIn;
    brkOut = v.m_cVeloCurveBrkOut;
    linear = v.m_bVeloCurveSw;
    otherTime = v.m_ulVeloCurveVal;
}

void CRuleSmithParamSet::TakeOldTapKeys(signed char first, signed char second)
{
    CRuleSmithDataStroke& s = m_pGroups->m_stroke;
    // The first key goes into two fields: keys 40 and 41 give 40 for m_cCutMuteTapKey1 and
    // m_cLumoTap24Key, and 41 for m_cCutMuteTapKey2.
    s.m_cCutMuteTapKey1 = first;
    s.m_cLumoTap24Key = first;
    s.m_cCutMuteTapKey2 = second;
}

void CRuleSmithParamSet::TakeOldFretNoiseKeys(const signed char keys[5])
{
    CRuleSmithDataTimbre& t = m_pGroups->m_timbre;
    // Entry i fills key i + 2, so keys[4] lands in m_cFNois3Key6; the caller must pass five
    // entries, since the parameter is only a pointer.
    t.m_cFNois3Key2 = keys[0];
    t.m_cFNois3Key3 = keys[1];
    t.m_cFNois3Key4 = keys[2];
    t.m_cFNois3Key5 = keys[3];
    t.m_cFNois3Key6 = keys[4];
}

int CRuleSmithParamSet::PromptNumber(const std::string& text, int show, int max, int min, int& number)
{
    // A shown field starts at the usual tempo and group time.
    int answer = 120;
    // The start value 120 does not follow min and max, so a range passed with a shown field has to
    // contain it, as 80 to 960 and 10 to 300 do.
    if (Prompt().Ask(text, show, max, min, 120, answer)) {
        number = answer;
        return 1;
    }
    // Cancel overwrites the caller's number too, so it is defined on both paths.
    number = 120;
    return 0;
}

void CRuleSmithParamSet::Notice(const std::string& text)
{
    // The answer is dropped, so Cancel on a notice stops nothing.
    int unused = 0;
    PromptNumber(text, 0, 0, 0, unused);
}

void CRuleSmithParamSet::Trace(const std::string& what)
{
    // The set holds a bare pointer, so the list must outlive the loads made while it is set.
    if (m_pLoadTrace)
        m_pLoadTrace->push_back(what);
}
