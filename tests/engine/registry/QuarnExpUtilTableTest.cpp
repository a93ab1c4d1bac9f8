// The class table as a whole: every class it builds goes from its signature
// through the text reader, its writer, copies and binary records and back
// to the same text, and a rule text applying one expression of every class
// comes out through the real driver.

#include "engine/registry/QuarnDatExpTable.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnCreExpMgr.h"
#include "engine/work/QuarnDatExpEvnt.h"
#include "support/ExpLoading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

using namespace exp_test;

namespace {

// One expression of every class as its writer puts it out, over the note
// w3, the measure positions 2/1/0 and 3/2/120 and the width 960.
const char* const kSamples[] = {
    "CQuarnExpTempoAbs( 1, 3/2/120, 720, 90 )",
    "CQuarnExpTempoAbsRel( 1, 2/1/0 )",
    "CQuarnExpTempoRelFix( 2, 2/1/0, 65535 )",
    "CQuarnExpTempoRelCrv( 1, 2/1/0, 3/2/120, 100, 50, -16, 10 )",
    "CQuarnExpTempoFermata( 1, 1{:w3}, 50, 30 )",
    "CQuarnExpTempoBreath( 0, 1{:w3}, 80, 120 )",
    "CQuarnExpInitPrmChange( 2/1/0, \"4C\", \"080007\", \"01\" )",
    "CQuarnExpInitPrmChange2( 1, 0, 3/2/120, \"4C\", \"08000A\", \"7F00\" )",
    "CQuarnExpInitPrmChange3( 1{:w3}, -120, \"43\", \"000004\", \"0102\" )",
    "CQuarnExpInitPrmChangeXg( 2/1/0, \"080007\", \"01\" )",
    "CQuarnExpInitPrmChangeXg2( 65535, 2, 2/1/0, \"080007\", \"01\" )",
    "CQuarnExpInitPrmChangeXg3( 1{:w3}, 5, \"080007\", \"01\" )",
    "CQuarnExpInitXginit( 2/1/0 )",
    "CQuarnExpInitXginit2( 1, 0, 3/2/120 )",
    "CQuarnExpInitPro( 3/2/120, 255, 0, 40 )",
    "CQuarnExpInitPro2( 1, 0, 2/1/0, 1, 2, 3 )",
    "CQuarnExpInitPro3( 1{:w3}, -2147483648, 1, 2, 40 )",
    "CQuarnExpInitPbRange( 1, 2/1/0, 12 )",
    "CQuarnExpInitPbRange2( 0, 1, 0, 2/1/0, 12 )",
    "CQuarnExpInitPbRange3( 1{:w3}, -200, 255 )",
    "CQuarnExpStresVeloNoteAbs( 1{:w3}, 255 )",
    "CQuarnExpStresVeloNoteRel( 1{:w3}, -128 )",
    "CQuarnExpStresVeloTimeAbs( 0, 2/1/0, 100 )",
    "CQuarnExpStresVeloTimeRel( 1, 3/2/120, 127 )",
    "CQuarnExpStresVeloTimeRelCrv( 3, 1{:w3}, 2/1/0, 3/2/120, -5, 10, 16 )",
    "CQuarnExpDurRel( 1{:w3}, 80 )",
    "CQuarnExpDurRel2( 1{:w3}, -30 )",
    "CQuarnExpDurAbs( 1{:w3}, 120 )",
    "CQuarnExpDurBp( 1{:w3}, 240, 84 )",
    "CQuarnExpDurAll( 2/1/0, 3/2/120, 480, 80 )",
    "CQuarnExpKeySft( 1{:w3}, -2 )",
    "CQuarnExpArraySlurPb( 1{:w3}, 3 )",
    "CQuarnExpArraySlurDur( 1{:w3}, 255, -20 )",
    "CQuarnExpArrayTie( 1{:w3}, 12 )",
    "CQuarnExpArrayTurn1( 1{:w3}, 0, 2, -1 )",
    "CQuarnExpArrayTurn2( 1{:w3}, 1, 1, -1 )",
    "CQuarnExpArrayTurn3( 1{:w3}, 1, 2, -2 )",
    "CQuarnExpArrayTurn4( 1{:w3}, 0, -2, 1, -1 )",
    "CQuarnExpArrayTurn5( 1{:w3}, 2, 2, 0, 0 )",
    "CQuarnExpArrayTurn6( 1{:w3}, 1, 0, 3, -3 )",
    "CQuarnExpArrayTrill1( 1{:w3}, 60, -2, 1, 2, 80, 14, 100 )",
    "CQuarnExpArrayTrill2( 1{:w3}, 60, 1, 0, -1, 3, 0, 10, 120 )",
    "CQuarnExpArrayStop( 1{:w3}, -128, 60, 2147483647 )",
    "CQuarnExpArrayUsrStop( 1{:w3}, \"stop\", 7, 2/1/0, 3/2/120, 1, 60, 30 )",
    "CQuarnExpStresContCcTimeAbs( 1, 2/1/0, 11, 100 )",
    "CQuarnExpStresContCcTimeRelFix( 3, 3/2/120, 7, -10 )",
    "CQuarnExpStresContCcTimeRelAreaFix( 12, 2/1/0, 3/2/120, 10, 50, 0 )",
    "CQuarnExpStresContCcTimeRelCrv( 4, 2/1/0, 3/2/120, 7, 0, -20, 16, 120 )",
    "CQuarnExpStresContCcNoteCrv( 1{:w3}, 15, 1, -480, 480, -32768, 32767, -16, 65535 )",
    "CQuarnExpStresContCcNoteCreAbs( 1{:w3}, 3, 11, -30, 255 )",
    "CQuarnExpStresContCcNoteCreAbs2( 1{:w3}, 4, 7, 0, -2147483648, 0 )",
    "CQuarnExpStresContCcNoteCreRel( 1{:w3}, 0, 11, 10, -128 )",
    "CQuarnExpStresContCcNoteCreRel2( 1{:w3}, 8, 11, 10, 20, 127 )",
    "CQuarnExpPackNrpnNoteCreAbs( 1{:w3}, 0, 1, 8, 0, 255 )",
    "CQuarnExpPackNrpnNoteCreRel( 1{:w3}, 7, 1, 8, -10, -128 )",
    "CQuarnExpPackRpnNoteCreAbs( 1{:w3}, 2, 0, 0, 5, 12 )",
    "CQuarnExpPackRpnNoteCreRel( 1{:w3}, 1, 0, 0, 5, 2 )",
    "CQuarnExpPitchCrv( 1, 2/1/0, 3/2/120, 0, 100, 0, 10 )",
    "CQuarnExpPitchCrv2( 1{:w3}, 3, -120, 240, -8192, 8191, -5, 20 )",
    "CQuarnExpPitchSlide( 1{:w3}, 0, 0, 480, 0, 200, 0, 30 )",
    "CQuarnExpPitchSlide2( 1{:w3}, 6, -10, 120, -250, 250, 16, 10 )",
    "CQuarnExpPitchGtrBend( 1{:w3}, 1, -60, 120, 16, -16, 5 )",
    "CQuarnExpPitchGtrSlide( 1{:w3}, 3, -60, 120, 16, -16, 1 )",
    "CQuarnExpTimeSft( 1{:w3}, -10 )",
    "CQuarnExpTimeSwing( 1{:w3}, 3, 240, 2, 1, 160 )",
    "CQuarnExpTimeWaltz( 1{:w3}, 1, 1440, 3, 1, 560, 2, 1000 )",
    "CQuarnExpFileSmfContCc( 1{:w3}, \"GlisDn.mid\", 9, 2/1/0, 3/2/120, 11, 50 )",
    "CQuarnExpFileSmfContCc2( 1{:w3}, \"a.mid\", 40, -120, 240, 11, 80 )",
    "CQuarnExpFileSmfContCc3( 1{:w3}, \"a.mid\", 40, 0, 240, 11, 80, 30 )",
    "CQuarnExpFileSmfContPb( 1{:w3}, \"Sdn5nt.mid\", 4, 2/1/0, 960, 70 )",
    "CQuarnExpFileSmfContPb2( 1{:w3}, \"b.mid\", 8, -5, 5, 90 )",
    "CQuarnExpFileSmfContPb3( 1{:w3}, \"b.mid\", 8, 0, 5, 90, 10 )",
    "CQuarnExpFileSmfContPb4( 1{:w3}, \"b.mid\", 22, 0, 480, 90, 300, 10 )",
    "CQuarnExpFileSmfContPbEg( 1{:w3}, \"b.mid\", 22, 0, 480, 90, 60, 120, 50, 10 )",
    "CQuarnExpFileSmfContPbEg2( 1{:w3}, \"vib3-g02.mid\", 22, 0, 480, 90, 60, 120, 50, 20, 10 )",
    "CQuarnExpFileSmfNoteTril2( 1{:w3}, \"f.mid\", \"m.mid\", \"e.mid\", 480, 60, 120, 1, 2, 3, -1, 1, -2 )",
    "CQuarnExpFileSmfNoteTril3( 1{:w3}, \"f.mid\", \"m.mid\", \"e.mid\", 480, 60, 120, 2, 0, -1 )",
    "CQuarnExpFileSmfNoteTurn( 1{:w3}, \"t.mid\", 240, 5, 1, 2, 3 )",
    "CQuarnExpFileSmfNoteTurn2( 1{:w3}, \"t.mid\", 240, -2, 2, -1 )",
    "CQuarnExpFileSmfNoteMord2( 1{:w3}, \"m.mid\", 120, 1, 0, -1 )",
    "CQuarnExpFileSmfNoteTrml1( 1{:w3}, \"r.mid\", 480, 8, 10, 20 )",
    "CQuarnExpFileSmfNoteTrml2( 1{:w3}, 1{:w3}, \"r.mid\", 480, 8, 10, 20, 10, -5 )",
    "CQuarnExpFileSmfNoteGlis1( 1{:w3}, \"GlisDn.mid\", 120 )",
    "CQuarnExpFileSmfNoteArpg( 1{:w3}, \"Arp.mid\", 480 )",
    "CQuarnExpFileSmfFree( \"free.mid\", 3/2/120 )",
    "CQuarnExpLayerBow1( 1{:w3}, 0, 240 )",
    "CQuarnExpLayerBow2( 1{:w3}, 1, 2, 65535 )",
    "CQuarnExpLayerNote1( 1{:w3}, 1, 0, -10, 100, 36, 90, 1, 2, 3 )",
    "CQuarnExpLayerNote2( 1{:w3}, 0, 1, 5, 60, 50, 80, 0, 0, 7, 1{:w9} )",
    "CQuarnExpCreNote( 1{:w3}, 0, -20, 480, 72, 100 )",
    "CQuarnExpCreNote2( 1{:w3}, 1, 240, 120, 76, 90, 5 )",
    "CQuarnExpDel( 1{:w3} )",
    "CQuarnExpDebug_i( 1{:w3}, -7 )",
    "CQuarnExpDebug_i2( 1{:w3}, \"label\", 7 )",
    "CQuarnExpDebug_d( 1{:w3}, 2.0 )",
};

// The samples by class name.
std::map<std::string_view, std::string> SamplesByClass()
{
    // The keys are views into the string literals of the sample table, which live as long as the
    // program, so the map can be returned without copying the names.
    std::map<std::string_view, std::string> byClass;
    for (const char* s : kSamples) {
        const std::string_view text(s);
        // The key is the text up to the bracket: "CQuarnExpDurRel( 1{:w3}, 80 )" is filed under
        // CQuarnExpDurRel. Should a class have two samples, emplace keeps the first.
        byClass.emplace(text.substr(0, text.find('(')), s);
    }
    return byClass;
}

// The sample in rule text: the note as the rule's own note, the measure
// positions and the width as text data (range curves take their position
// as text only), no blanks.
std::string RuleCall(std::string text)
{
    // The order matters: blanks go first, so that the later patterns meet the text in its packed
    // form. The width 960 is replaced wherever it occurs, so a new sample must not use these
    // digits for anything else.
    const std::pair<std::string, std::string> swaps[] = {
        {" ", ""}, {":w3", "_thisEvnt"}, {"1{:w9}", "&_vary1"}, {"2/1/0", "_str1"}, {"3/2/120", "_str2"}, {"960", "_str3"}};
    // The search resumes behind the text just put in, so a replacement is not searched again for
    // the same pattern. "CQuarnExpDurRel( 1{:w3}, 80 )" becomes
    // "CQuarnExpDurRel(1{_thisEvnt},80)".
    for (const auto& [from, to] : swaps)
        for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// Three notes numbered 1 to 3 with the keys 60, 62 and 64. The samples refer to w3, and 4 is the
// first free event number, which the rule test relies on.
const char* const kTableNotes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";

} // namespace

TEST(QuarnExpUtilTable, EveryClassGoesFromTextThroughCopiesAndRecordsBackToTheSameText)
{
    // Rows are taken in table order and their samples are looked up by name, so the samples may
    // stand in another order.
    const auto samples = SamplesByClass();
    ExpLoading l(kTableNotes);
    std::string text = "TRK:1, ch1, port0\nBLK:0\n";
    int rowCount = 0;
    const CQuarnExpClassRow* rows = CQuarnExpUtil::GetRows(&rowCount);
    std::vector<const CQuarnExpClassRow*> built;
    for (int i = 0; i < rowCount; ++i) {
        SCOPED_TRACE(rows[i].name);
        // This stops the test because the later steps need a complete list: the position in built
        // doubles as the expression's number in the text.
        ASSERT_NE(rows[i].copier, nullptr) << "every class is built";
        // A class added to the table without a sample fails here, which keeps the samples
        // complete.
        const auto it = samples.find(rows[i].name);
        ASSERT_NE(it, samples.end()) << "a built class needs its sample";
        EXPECT_NE(rows[i].reader, nullptr);
        EXPECT_NE(rows[i].writer, nullptr);
        text += "e" + std::to_string(built.size()) + ":" + it->second + "\n";
        built.push_back(&rows[i]);
    }
    // Each row found its sample above, so equal counts mean that no sample is left over for a
    // class the table does not hold.
    EXPECT_EQ(built.size(), samples.size()) << "every sample names a built class";
    ASSERT_EQ(l.loader.LoadExp(Lines(text)), 0);
    // The listing must equal the text that was loaded, blanks and quotes included. Everything
    // after this point can therefore compare lines without allowing for differences in form.
    ASSERT_EQ(l.Listing(), text);

    CQuarnExpBlk other(nullptr, 0);
    // The block stands in no track, so it is tied by hand to the work block of the notes;
    // expressions put in it need a work to find and name their events.
    other.SetWrkBlk(l.eng.wrk.Get(1)->Get(0));
    for (DWORD no = 0; no < built.size(); ++no) {
        const CQuarnExpClassRow& row = *built[no];
        SCOPED_TRACE(row.name);
        const CQuarnExpEvnt* e = l.exp.GetEvntInEvntPosArray(no);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->ClassName(), row.name);

        // The writer puts out as many texts as the signature has arguments.
        int count = -1, masks[IQuarnExpRegistry::kMaskSlots] = {};
        // The count starts at -1, so a call that reported success without filling it could not
        // match the number of texts.
        ASSERT_EQ(CQuarnExpUtil::GetArgmentInfo(row.name, &count, masks), 0);
        CExStringList params;
        ASSERT_EQ(CQuarnExpUtil::GetEvntParam(e, &params), 0);
        EXPECT_EQ(static_cast<int>(params.size()), count);

        std::unique_ptr<CQuarnExpEvnt> copy;
        // The copy is made for the very work the source refers to, so relinking must find each
        // event again and the line stays the same.
        ASSERT_EQ(CQuarnExpUtil::CopyEvnt(e, &copy, &other, no, &l.eng.wrk), 0);
        EXPECT_EQ(Line(copy.get()), Line(e));

        // The new events of the layer notes already stand in this work, so
        // its record decodes into an empty second list (checked on its own).
        const CQuarnDatExpRow* rec = CQuarnDatExpTable::Find(row.name);
        // Classes without a record decoder end here, after their text and copy checks.
        if (!rec || !rec->decode || std::string_view(row.name) == "CQuarnExpLayerNote2")
            continue;
        CQuarnDatExpEvnt bytes, again;
        // The expression is encoded, decoded into the separate block and encoded again. Comparing
        // the two payloads finds a field the decoder drops, even where the lines below cannot be
        // compared.
        ASSERT_EQ(bytes.SetExpEvnt(e), 0);
        // The block grows with each class decoded, so the count is taken afresh. One more than
        // before proves that the tail read next is the new expression and not the one of an
        // earlier class.
        const int before = other.GetCount();
        ASSERT_EQ(bytes.LoadEvntSelf(&other, no), 0);
        ASSERT_EQ(other.GetCount(), before + 1);
        const CQuarnExpEvnt* back = other.GetEvntList()->GetTail();
        ASSERT_EQ(again.SetExpEvnt(back), 0);
        EXPECT_TRUE(std::ranges::equal(again.Payload(), bytes.Payload())) << "the record made again is the same";
        // Records hold times only: a measure position comes back as a time.
        if (Line(e).find('/') == std::string::npos)
            EXPECT_EQ(Line(back), Line(e));
    }
}

TEST(QuarnExpUtilTable, ARuleTextApplyingOneExpressionOfEveryClassComesOutThroughTheDriver)
{
    ExpLoading l(kTableNotes);
    // The driver writes its expressions into the still empty tree of the loading kit, so the
    // listing below shows the driver's output alone.
    CQuarnCreExpMgr driver{&l.eng.wrk, &l.exp, &l.eng.rul};
    // Only the note w3 (key 64) passes.
    std::string rule = "#set:1\n#val1:_thisEvnt.Key-63\n#str1:2/1/0\n#str2:3/2/120\n#str3:960\n#prob:_val1\n";
    // The driver's tree also has a track 0 with an empty block, which the text of the test above
    // did not list.
    std::string want = "TRK:0\nBLK:0\nTRK:1, ch1, port0\nBLK:0\n";
    int no = 0;
    for (const char* sample : kSamples) {
        // Rule entries count from 1 and expressions from 0, so the first sample is #exp1 and comes
        // out as e0.
        rule += "#exp" + std::to_string(no + 1) + ":" + RuleCall(sample) + "\n";
        // The rule hands out the numbers of the layer notes' new events
        // itself: the first the work (w1 to w3) does not use.
        std::string line = sample;
        // The sample names its new event w9, but the rule passes an output variable there and the
        // driver fills in w4. The 6 is the length of "1{:w9}".
        if (const size_t at = line.find("1{:w9}"); at != line.npos)
            line.replace(at, 6, "1{:w4}");
        // A debug record is read but not made: it keeps its number only.
        if (line.starts_with("CQuarnExpDebug")) {
            // The counter still moves on so that the #exp numbers stay unbroken, but no line is
            // expected for this number.
            ++no;
            continue;
        }
        want += "e" + std::to_string(no++) + ":" + line + "\n";
    }
    // The rule must be loaded before the driver runs, since Create works from the rules the driver
    // was given.
    ASSERT_EQ(l.eng.LoadRule(rule), 0);
    ASSERT_EQ(driver.Create(), 0);
    // One comparison covers all classes: a missing expression, a wrong number or an argument
    // misread from the rule shows as a differing line.
    EXPECT_EQ(l.Listing(), want);
}
