#include "engine/expressions/ExpPitch.h"
#include "support/ExpEventKit.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

using Strs = std::vector<std::string>;

// Records the windows of its matched notes as "start-end@note".
class WindowLog : public CQuarnExpPitch {
public:
    WindowLog(CQuarnExpBlk* blk, DWORD no, const CQuarnWrkEvntList* list, LONG start, LONG end)
        : CQuarnExpPitch(blk, no, list, 0), m_start(start), m_end(end)
    {
    }
    int ConvToWrk() override
    {
        return EachWindow(m_start, m_end, [this](const Window& w) {
            seen.push_back(std::to_string(w.start) + "-" + std::to_string(w.end) + "@" + std::to_string(w.note));
            return 0;
        });
    }
    Strs seen;

private:
    LONG m_start, m_end;
};

} // namespace

TEST(ExpPitch, WindowsAroundEachNoteAreHeldAtZeroAndMustOpen)
{
    struct Case {
        const char* name;
        LONG start, end;
        int code;
        Strs seen;
    };
    const Case cases[] = {
        {"around the notes", -30, 240, 0, {"0-250@10", "450-720@480"}},
        {"both ends before the start", -100, -50, 1, {}},
        {"end not after start", 20, 20, 1, {}},
        {"a window of one tick", 0, 1, 0, {"10-11@10", "480-481@480"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/10, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
        auto* e = w.Add<WindowLog>(w.List({1, 2}), c.start, c.end);
        EXPECT_EQ(e->ConvToWrk(), c.code);
        EXPECT_EQ(e->seen, c.seen);
    }
    ExpWork w("w1:1/1/10, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    auto* gone = w.Add<WindowLog>(w.List({1, 2}), 0, 10);
    auto* none = w.Add<WindowLog>(w.List({2}), 0, 10);
    CQuarnWrkUtil::DelEvnt(w.Evnt(2));
    EXPECT_EQ(gone->ConvToWrk(), 0) << "a deleted note is passed over";
    EXPECT_EQ(gone->seen, (Strs{"10-20@10"}));
    EXPECT_EQ(none->ConvToWrk(), 1) << "no note handled";
}
