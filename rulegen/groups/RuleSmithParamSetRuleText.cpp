// The rule text of one channel: a comment header that lists what was
// written, the "#init:" section, the needed subroutines and the needed sets
// in output order, with the user's two free texts where they placed them.

#include "rulegen/groups/RuleSmithParamSet.h"

#include "rulegen/framework/RuleTextFormat.h"
#include "rulegen/framework/RuleSmithVersion.h"
#include "rulegen/groups/RuleSmithGroups.h"

namespace {

// Where a free text goes: after the entry of the set order at its
// position; a text switched off has none.
struct FreeText {
    CRuleSmithDataFreeSet* group;
    const char* start;
    const char* end;
    const char* indexLine;
    int position = -1;
};

void InsertFreeText(FreeText& free, int index, std::string& body, std::string& header)
{
    if (!free.group->m_bFreeSetOn || index != free.position)
        return;
    free.group->Generate();
    body += free.start;
    body += *free.group->GetRuleText();
    body += free.end;
    header += free.indexLine;
}

} // namespace

void CRuleSmithParamSet::BuildRuleText(std::string& text)
{
    // The body grows in the output itself; the header goes in front at the end.
    std::string header;
    BuildRuleText(header, text);
    text.insert(0, header);
}

void CRuleSmithParamSet::BuildRuleText(std::string& header, std::string& body)
{
    header.clear();
    body.clear();
    RuleTextAppend(header, "; This file is made by RuleSmith.exe ver.%s.\n;\n", RuleSmithVersion::kCurrent);
    header += "; This file contains following rule sets.\n;\n";

    InitSetOrder();
    InitSubOrder();
    SetFlags sets{};
    SubFlags subs{};
    MarkNeededSets(sets, subs);

    // The stroke generators order chord notes by string where a fingering
    // set assigns strings, by key otherwise.
    CRuleSmithDataCommon& common = Common();
    common.m_bCommonFngr = 0;
    if (m_iCategory == 0)
        common.m_bCommonFngr = (Fingering().IsSetOn(402) || Fingering().IsSetOn(405)) ? 1 : 0;

    InitGroup().Generate();
    body += *InitGroup().GetRuleText();
    header += ";\n";

    for (int i = 0; i < kSubCount; ++i) {
        const int subNo = m_iSubOrder[i];
        if (subNo <= 0 || subNo >= kSubCount)
            break;
        if (subs[static_cast<size_t>(subNo)])
            AppendSub(2, subNo, &body, &header);
    }

    FreeText free[2] = {
        {&FreeSet(), "\n\n;\n;   *** FreeSet Start ***\n;\n\n", "\n;\n;   *** FreeSet End ***\n;\n",
         "; *** FreeSet ***\n"},
        {&FreeSet2(), "\n\n;\n;   *** FreeSet 2 Start ***\n;\n\n", "\n;\n;   *** FreeSet 2 End ***\n;\n",
         "; *** FreeSet 2 ***\n"},
    };
    for (FreeText& f : free)
        if (f.group->m_bFreeSetOn)
            f.position = f.group->GetSetNo();

    for (int i = 0; i < kSetCount; ++i) {
        const int setNo = m_iSetOrder[i];
        if (setNo <= 0 || setNo >= kSetCount)
            break;
        if (sets[static_cast<size_t>(setNo)])
            AppendSet(0, setNo, &body, &header);
        for (FreeText& f : free)
            InsertFreeText(f, i, body, header);
    }

    header += ";\n";
}
