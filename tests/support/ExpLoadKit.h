#pragma once
// Test-only: the expression loader over a part work with notes w1 (C3 at
// 0) and w2 (D3 at 480), for the readers' tests.
//
//   exp_test::Loading l;
//   EXPECT_EQ(l.Read("CQuarnExpInitPro(0,0,1,2)"), 1);   // expressions made

#include "engine/registry/QuarnLoadMgrExp.h"
#include "support/ExpTestKit.h"

namespace exp_test {

struct Loading : ExpWork {
    CQuarnLoadMgrExp loader{&eng.wrk, &exp, &eng.rul};

    Loading() : ExpWork("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n") {}
    // Reads one expression text into a fresh block; the expressions made.
    int Read(const char* text)
    {
        EXPECT_EQ(loader.LoadExp(Lines("TRK:1\nBLK:0")), 0);
        CQuarnExpBlk* first = exp.Get(0)->Get(0);
        EXPECT_EQ(loader.LoadExpEvnt(text, 3, first), 0);
        return first->GetCount();
    }
    // Reads the lines and lists them again.
    CExStringList ReadBack(const CExStringList& lines)
    {
        EXPECT_EQ(loader.LoadExp(lines), 0);
        const std::vector<std::string> listing = Listing();
        return CExStringList(listing.begin(), listing.end());
    }
};

} // namespace exp_test
