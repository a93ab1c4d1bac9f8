/*
 * Checks how an init rule text is turned into header values and into a nest of tracks, blocks and
 * expression calls. Each table row is loaded into an engine of its own, so no row sees what
 * another left. The first test compares the load's code and the header getters, the second the
 * code and a flat listing of the tracks. Refused texts are compared too, which fixes what a failed
 * load leaves behind.
 */
#include "engine/rules/QuarnRulInit.h"

#include "RulFixture.h"

using namespace rules_test;

namespace {

struct Loaded {
    Engine eng;
    // Points into eng, so eng must stay declared before it, and a copied Loaded would still point
    // at the first one's engine.
    CQuarnRulInit* init;
    int code;
    explicit Loaded(const std::string& text) : init(eng.rul.GetInit(0)) { code = init->Load(Lines(text)); }
    CExStringList Listing() const
    {
        CExStringList out;
        // Every track adds to the same list, so the listing keeps track order.
        for (const auto& t : init->GetTrkList())
            EXPECT_EQ(t->GetStrList(out), 0);
        return out;
    }
};

} // namespace

TEST(QuarnRulInit, ReadsHeadersAndTheProcessingNest)
{
    struct Case {
        const char* text;
        int code;
        UINT initNo;
        int flag, nest, dir;
    };
    // A refused nest still raises the flag: "#procNest:2" gives code 1, flag 1, nest 0.
    const Case cases[] = {
        {"#init:", 0, 2, 0, 0, 0},
        {"#init1:", 0, 1, 0, 0, 0},
        {"#init3:", 1, CQuarnRulInit::kUnset, 0, 0, 0},
        {"#init:anything", 0, 2, 0, 0, 0},
        {"#procNest:1", 0, CQuarnRulInit::kUnset, 1, 1, 0},
        {"#procNest:", 0, CQuarnRulInit::kUnset, 1, 0, 0},
        {"#procNest:1:dir1", 0, CQuarnRulInit::kUnset, 1, 1, 1},
        {"#procNest:2", 1, CQuarnRulInit::kUnset, 1, 0, 0},
        {"#procNest:0:dir5", 1, CQuarnRulInit::kUnset, 1, 0, 0},
        {"  ; only a comment", 0, CQuarnRulInit::kUnset, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Loaded l(c.text);
        EXPECT_EQ(l.code, c.code);
        EXPECT_EQ(l.init->GetInitNo(), c.initNo);
        EXPECT_EQ(l.init->GetProcNestFlag(), c.flag);
        EXPECT_EQ(l.init->GetProcNest(), c.nest);
        EXPECT_EQ(l.init->GetDirection(), c.dir);
    }
    // A list without lines is refused, though one holding just a comment loads with 0.
    Engine eng;
    EXPECT_EQ(eng.rul.GetInit(0)->Load(CExStringList{}), 1);
}

TEST(QuarnRulInit, BuildsTracksBlocksAndCalls)
{
    struct Case {
        const char* text;
        int code;
        const char* listing;
    };
    // A refused line does not end the load: after CQuarnExpUnknown(1) fails, #exp2 is still
    // listed, with code 1. Naming track 1 again returns to its block 0, whereas the new track 2
    // has no block to take a call.
    const Case cases[] = {
        {"#blk0:", 1, ""},
        {"#trk1:\n#blk0:", 0, "TRK:1\nBLK:0"},
        {"#trk1:\n#blk0:\n#blk1:", 0, "TRK:1\nBLK:0\nBLK:1"},
        {"#trk1:\n#blk0:\n#trk2:\n#exp1:CQuarnExpNone()", 1, "TRK:1\nBLK:0\nTRK:2"},
        {"#trk1:\n#blk0:\n#trk1:\n#exp1:CQuarnExpNone()", 0, "TRK:1\nBLK:0\nCQuarnExpNone()"},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpNone()\n#exp1:CQuarnExpNone()", 1, "TRK:1\nBLK:0\nCQuarnExpNone()"},
        {"#trk:", 0, "TRK:-1"},
        {"#trk2147483647:", 1, ""},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpAny(1.7,\"a b\",1/1/0)", 0,
         "TRK:1\nBLK:0\nCQuarnExpAny(1, \"a b\", 1/1/0)"},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpList(0{})", 0, "TRK:1\nBLK:0\nCQuarnExpList(0{})"},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpList(1{})", 1, "TRK:1\nBLK:0"},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpText(0{})", 1, "TRK:1\nBLK:0"},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpVal(_val1)", 1, "TRK:1\nBLK:0"},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpUnknown(1)\n#exp2:CQuarnExpVal(-5)", 1, "TRK:1\nBLK:0\nCQuarnExpVal(-5)"},
        {"#trk1:\n#blk0:\n#exp1:CQuarnExpVal()", 1, "TRK:1\nBLK:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Loaded l(c.text);
        EXPECT_EQ(l.code, c.code);
        EXPECT_EQ(l.Listing(), Lines(c.listing));
    }
}
