#pragma once
// Test-only: reading expression text. A part work from a few lines of work
// text, an empty expression tree with a loader over both, and the tree's
// track 1 with block 0 to read into; listings joined into one text, so a
// failing comparison shows the lines that differ.
//
//   exp_test::ExpLoading l("w1:1/1/0, Note, 60, 480\n");
//   l.loader.LoadExpEvnt("CQuarnExpKeySft(1{:w1},2)", 4, l.blk);

#include "engine/registry/QuarnLoadMgrExp.h"
#include "support/ExpTestKit.h"

#include <string>

namespace exp_test {

inline std::string Joined(const CExStringList& lines)
{
    std::string out;
    for (const CExString& line : lines)
        out += line + "\n";
    return out;
}

// The line an expression lists itself as; "no line" when it has none.
inline std::string Line(const CQuarnExpEvnt* e)
{
    CExStringList lines;
    if (!e || e->GetStrList(lines) || lines.empty())
        return "no line";
    return lines.back();
}

struct ExpLoading {
    rules_test::Engine eng;
    CQuarnExp exp;
    CQuarnLoadMgrExp loader{&eng.wrk, &exp, &eng.rul};
    CQuarnExpBlk* blk = nullptr;

    explicit ExpLoading(const std::string& notes)
    {
        EXPECT_EQ(eng.LoadWork(Work(notes)), 0);
        EXPECT_EQ(loader.LoadExp(Lines("TRK:1, ch1, port0\nBLK:0")), 0);
        blk = exp.Get(0)->Get(0);
    }
    std::string Listing() const
    {
        CExStringList out;
        exp.GetStrList(out);
        return Joined(out);
    }
};

} // namespace exp_test
