// What a parameter editor asks of the set: a set's Detail page, its packed
// parameters, its text on its own, the set lists and the parameter dump.
// No command of the program reaches these; they stay thin.

#include "rulegen/groups/RuleSmithParamSet.h"

#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithSetEditor.h"

#include <algorithm>
#include <array>

namespace {

// Both ends of a run belong to it; a single number is written as a run such as {11, 11}.
bool InRuns(int setNo, std::initializer_list<std::pair<int, int>> runs)
{
    return std::any_of(runs.begin(), runs.end(),
                       [setNo](const std::pair<int, int>& r) { return setNo >= r.first && setNo <= r.second; });
}

} // namespace

int CRuleSmithParamSet::EditSetParameters(int setNo)
{
    // SetGroup answers the Analysis group for 445 and 451, but their page is filled from the layer
    // table, so they are picked out first.
    CRuleSmithData* group = (setNo == 445 || setNo == 451) ? &Lumo() : SetGroup(setNo);
    if (!group)
        return 1;
    m_editPage.Reset();
    group->PrmToPage(setNo, &m_editPage);
    // Without an OK the method leaves here before PageToPrm, so the group keeps its values while
    // m_editPage may keep what was entered.
    if (!m_pEditor || !m_pEditor->EditPage(*this, m_editPage))
        return 1;
    // Edited detail values become the new quick-edit bases as well.
    group->PageToPrm(setNo, &m_editPage, 1);
    return 0;
}

int CRuleSmithParamSet::PutPrmBlock(int setNo, int len, BYTE** block)
{
    // The page is reset before the group is looked up, so a number no group owns resets it as
    // well.
    m_editPage.Reset();
    CRuleSmithData* group = SetGroup(setNo);
    return group ? group->PutPrmBlock(setNo, len, block) : 1;
}

int CRuleSmithParamSet::GetPrmBlock(int setNo, int len, const BYTE* block)
{
    m_editPage.Reset();
    CRuleSmithData* group = SetGroup(setNo);
    return group ? group->GetPrmBlock(setNo, len, block) : 1;
}

int CRuleSmithParamSet::GetPrmBlockSize(int setNo, int* size)
{
    m_editPage.Reset();
    CRuleSmithData* group = SetGroup(setNo);
    return group ? group->GetPrmBlockSize(setNo, size) : 1;
}

int CRuleSmithParamSet::GetMasterSet(int setNo)
{
    // The run 4 to 8 includes 6 itself, so the master maps to itself; 85 lies in 83 to 87 and
    // gives 6 too.
    if (InRuns(setNo, {{4, 8}, {11, 11}, {14, 16}, {80, 81}, {83, 87}, {89, 89}}))
        return 6;
    if (InRuns(setNo, {{9, 10},    {18, 18},   {25, 25},   {39, 39},   {52, 52},   {54, 54},  {137, 137},
                       {163, 163}, {177, 179}, {190, 199}, {296, 306}, {452, 458}, {496, 499}}))
        return 190;
    // These numbers sit beside the runs of family 6 but have their own masters: 82 gives 100,
    // although 81 and 83 give 6.
    switch (setNo) {
    case 82: return 100;
    case 88: return 118;
    case 90: return 115;
    case 91: return 116;
    case 92: return 117;
    default: break;
    }
    if (setNo >= 145 && setNo <= 149)
        return 145;
    return setNo;
}

int CRuleSmithParamSet::GetSetText(int setNo, std::string& text)
{
    CRuleSmithData* group = nullptr;
    // GenerateSet also hands back the group it asked, and the text is copied from there; on
    // failure the caller's text stays as it was.
    if (GenerateSet(setNo, &group) != 0 || !group)
        return 1;
    text = *group->GetRuleText();
    return 0;
}

int CRuleSmithParamSet::GetSubText(int subNo, std::string& text)
{
    CRuleSmithData* group = SubGroup(subNo);
    if (!group || group->GenerateSub(subNo) != 0)
        return 1;
    text = *group->GetRuleText();
    return 0;
}

void CRuleSmithParamSet::SetSetVal(int setNo, int value)
{
    if (CRuleSmithData* group = SetGroup(setNo))
        group->SetSetVal(setNo, value);
}

void CRuleSmithParamSet::UpdateSet(int setNo)
{
    if (CRuleSmithData* group = SetGroup(setNo))
        group->UpdateSet(setNo);
}

int CRuleSmithParamSet::InSetList(int setNo)
{
    // Numbers between runs are left out: 18 and 20 give 1, 19 gives 0.
    return InRuns(setNo, {{2, 18},    {20, 20},   {25, 25},   {32, 33},   {37, 37},   {39, 39},   {46, 46},
                          {51, 54},   {80, 92},   {94, 97},   {100, 100}, {102, 102}, {105, 106}, {108, 108},
                          {112, 119}, {121, 124}, {129, 129}, {137, 137}, {150, 150}, {157, 157}, {163, 163},
                          {171, 171}, {175, 179}, {182, 182}, {190, 201}, {229, 229}, {250, 251}, {253, 254},
                          {263, 264}, {269, 269}, {272, 272}, {277, 279}, {296, 306}, {400, 401}, {405, 405},
                          {412, 412}, {414, 414}, {422, 422}, {435, 435}, {449, 450}, {452, 458}, {496, 499}})
               ? 1
               : 0;
}

int CRuleSmithParamSet::ConvNumToNoteInfo(int kind) { return CRuleSmithDataLumo::ConvNumToNoteInfo(kind); }

int CRuleSmithParamSet::ConvNoteInfoToNum(int code) { return CRuleSmithDataLumo::ConvNoteInfoToNum(code); }

void CRuleSmithParamSet::GetOrderSetName(int index, std::string& text)
{
    // An index outside the 600 entries is treated like an empty entry, number 0.
    const int setNo = index >= 0 && index < kSetCount ? m_iSetOrder[index] : 0;
    if (setNo <= 0 || setNo >= kSetCount) {
        text.clear();
        return;
    }
    // For kind 1 the wanted list entry goes to the header argument, so text is passed there and
    // the rule text itself is thrown away with body.
    std::string body;
    AppendSet(1, setNo, &body, &text);
}

void CRuleSmithParamSet::DumpAll(std::string& text)
{
    // The order here is the order of the dump; Common comes after Fingering, not first as in the
    // current preset file.
    const CRuleSmithData* const groups[] = {&Velocity(), &Timing(),    &Hammering(), &Choking(), &Vibrato(),
                                            &Timbre(),   &Stroke(),    &Timbre2(),   &Fingering(), &Common(),
                                            &Tempo(),    &Pedal(),     &Strings(),   &Brass()};
    for (const CRuleSmithData* group : groups)
        group->DumpPrm(text);
    if (FreeSet().m_bFreeSetOn || FreeSet2().m_bFreeSetOn)
        text += "FreeSetあり\n";
}
