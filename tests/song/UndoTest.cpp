#include "song/Undo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Handles as a long song's are, eight-byte aligned addresses all over
// memory; a small generator stands in for the nodes of many blocks.
struct Handles {
    uint64_t state = 12345;
    POSITION Next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return reinterpret_cast<POSITION>(static_cast<uintptr_t>(((state >> 16) & ~uint64_t(7)) | 8));
    }
};

POSITION Fake(uintptr_t value) { return reinterpret_cast<POSITION>(value); }

// The runs of inserted events a step holds, in record order.
std::vector<std::vector<POSITION>> Runs(const CUndo& step)
{
    std::vector<std::vector<POSITION>> runs;
    for (const CUndoObj* record : step.Records())
        if (record->GetType() == UndoType::InsertEvents)
            runs.push_back(record->Positions());
    return runs;
}

// Every slot of a step's runs follows its event each time the event's handle
// changes, through thousands of slots in several runs, a handle named by two
// runs, and changes in turn that take slots out from among others.
TEST(UndoStep, EveryRunSlotFollowsItsEventAsItsHandleChanges)
{
    CUndo step("Auto Articulation");
    Handles handles;
    const POSITION track = Fake(0x1000);
    const POSITION blocks[] = {Fake(0x2000), Fake(0x3000), Fake(0x2000)};
    const int counts[] = {3000, 700, 2300};
    std::vector<std::vector<POSITION>> expected;
    for (int r = 0; r < 3; ++r) {
        expected.emplace_back();
        for (int i = 0; i < counts[r]; ++i) {
            const POSITION e = r == 2 && i == counts[r] - 1 ? expected[0][0] : handles.Next();
            ASSERT_TRUE(step.AddInsertedEvent(track, blocks[r], e));
            expected.back().push_back(e);
        }
    }
    ASSERT_EQ(Runs(step), expected) << "three runs, one a block";

    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        for (size_t r = 0; r < expected.size(); ++r)
            for (size_t i = 0; i < expected[r].size(); ++i) {
                if ((i * 7 + r + size_t(round)) % 5 != 0)
                    continue;
                const POSITION old = expected[r][i];
                const POSITION moved = handles.Next();
                step.RepointEvent(old, moved);
                // The same event named elsewhere in the runs follows too.
                for (auto& run : expected)
                    for (POSITION& e : run)
                        if (e == old)
                            e = moved;
            }
        step.RepointEvent(handles.Next(), handles.Next());
        ASSERT_EQ(Runs(step), expected);
    }
    EXPECT_EQ(expected[2].back(), expected[0][0]);
}

} // namespace
