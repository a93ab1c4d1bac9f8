/*
 * Builds runs of rule statements as strings, each function line taking the next free label from
 * the caller's counter, so that several runs can follow one another in a set without sharing a
 * label.
 */
#include "rulegen/groups/timbre/RuleSmithTimbreText.h"

#include "rulegen/framework/RuleTextFormat.h"

namespace RuleSmithTimbreText {

std::vector<std::string> ChordWindowLines(const ChordWindow& w, int& f)
{
    std::vector<std::string> lines = {
        RuleTextFormat("#func%d:CQuarnSrchClrAllArrayEvnt()", f),
        RuleTextFormat("#func%d:CQuarnSrchPutArrayEvntAry( %s, &_val%d)", f + 1, w.ary, w.putCount),
        RuleTextFormat("#func%d:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val%d)", f + 2, w.sortCount),
        RuleTextFormat("#func%d:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val%d)", f + 3, w.keepCount),
    };
    // The four lines above count from the old f. Starting at 1, with no second sort and six
    // entries, the labels run from 1 to 10 and f ends at 11.
    f += 4;
    if (w.resortType >= 0)
        lines.push_back(RuleTextFormat("#func%d:CQuarnSrchSortArrayEvntType( %d, &_val%d)", f++, w.resortType,
                                       w.resortCount));
    for (int i = 0; i < w.entries; ++i)
        lines.push_back(RuleTextFormat("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", f++, i, w.firstEvnt + i));
    return lines;
}

std::vector<std::string> KeptMeanVelocityLines(int& f)
{
    std::vector<std::string> lines;
    // Flags for the fourth to sixth note: a _val7 of 5 against 3, 4 and 5 gives 1, 1 and 0. The
    // first three velocities are summed unflagged, so the mean needs at least three notes.
    for (int i = 0; i < 3; ++i)
        lines.push_back(RuleTextFormat("#func%d:CQuarnSrchValMore( _val7, %d, &_val%d)", f++, 3 + i, 16 + i));
    for (int i = 0; i < 6; ++i)
        lines.push_back(RuleTextFormat("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 3, &_val%d)", f++, 1 + i, 19 + i));
    lines.emplace_back(
        "#val8:(_val19 + _val20 + _val21 + (_val22 * _val16) + (_val23 * _val17) + (_val24 * _val18)) / _val7");
    return lines;
}

} // namespace RuleSmithTimbreText
