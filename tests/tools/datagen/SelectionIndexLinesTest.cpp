// Which sets and subroutines the rule-text assembly selects, pinned: for
// every voice of SelectionRows.h, the index lines of the assembled header
// ("; sub:N(name)" and "; set:N(name)") in order. A change of the selection,
// of a companion set or of the output order shows as a diff of the recorded
// lists.
//
// The recorded lists lie in tests/rulegen/groups/SelectionIndexLines.txt: a
// line "@<voice>" starts each list. A change meant to change the selection
// records them anew on purpose:
//
//     VOLANTRIX_RECORD_SELECTION=1 build/tests/tools/datagen/datagen_tests --gtest_filter='SelectionIndexLines*'
//
// rewrites the file from what the assembly selects now; review its diff and
// commit it with the change.

#include "SelectionRows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

const char* const kRecordFile = VOLANTRIX_SELECTION_LINES;

using Lists = std::map<std::string, std::vector<std::string>>;

Lists ReadLists(std::istream& in)
{
    Lists lists;
    std::string line, key;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line[0] == '@')
            lists[key = line.substr(1)];
        else
            lists[key].push_back(line);
    }
    return lists;
}

std::string WriteLists(const Lists& lists)
{
    std::string text;
    for (const auto& [key, lines] : lists) {
        text += "@" + key + "\n";
        for (const std::string& line : lines)
            text += line + "\n";
    }
    return text;
}

TEST(SelectionIndexLines, TheListsGoThroughTheFileUnchanged)
{
    const Lists lists = {{"category 0, a: 01.pr5", {"; sub:19(GetChordNum)", "; set:114(x)"}},
                         {"category 5, b: L96_01.pr5", {}}};
    std::istringstream in(WriteLists(lists));
    EXPECT_EQ(ReadLists(in), lists);
}

TEST(SelectionIndexLines, EveryVoiceSelectsTheRecordedSetsInOrder)
{
    const bool record = std::getenv("VOLANTRIX_RECORD_SELECTION") != nullptr;
    std::ifstream file(kRecordFile);
    const Lists recorded = ReadLists(file);
    if (!record)
        ASSERT_FALSE(recorded.empty()) << "no recorded lists in " << kRecordFile;

    Lists now;
    for (const presettest::SelectionRow& row : presettest::SelectionRows()) {
        SCOPED_TRACE(row.Key());
        const std::unique_ptr<CRuleSmithParamSet> set = presettest::LoadRow(row);
        std::string text;
        set->BuildRuleText(text);
        now[row.Key()] = presettest::IndexLines(text);
        ASSERT_FALSE(now[row.Key()].empty());
    }
    if (record) {
        std::ofstream(kRecordFile) << WriteLists(now);
        std::printf("recorded %zu lists in %s\n", now.size(), kRecordFile);
        return;
    }
    for (const auto& [key, lines] : now) {
        SCOPED_TRACE(key);
        const auto it = recorded.find(key);
        ASSERT_NE(it, recorded.end()) << "no recorded list; see the top of this file";
        EXPECT_EQ(lines, it->second);
    }
    EXPECT_EQ(recorded.size(), now.size()) << "recorded lists of voices no longer pinned";
}

} // namespace
