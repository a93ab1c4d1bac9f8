// The Choking section's layouts. The current one is written out in full;
// every older one is given by how it differs from the next newer one, as
// the preset writers changed the section from version to version.

#include "rulegen/groups/choking/RuleSmithChokingLayout.h"

#include "platform/Archive.h"

#include <algorithm>
#include <cstring>

using Field = RuleSmithChokingField;
using Layout = RuleSmithChokingLayout;

// A kind with no case here counts as 4 bytes, which holds for the 32-bit numbers and for the
// dropped kUnused4 fields. The result must agree with the type OnType picks, so a new kind of
// another width needs a case in both places.
size_t RuleSmithChokingField::Width() const
{
    switch (kind) {
    case kInt16: return 2;
    case kInt8: return 1;
    case kDouble: return 8;
    default: return 4;
    }
}

namespace {

// The macro takes an argument, so a bare F, as in the template head of OnType, is left as it is.
#define F(member) CHOKING_FIELD(member)

// A 4-byte field that is read and dropped; the tag tells apart the unused
// fields of one layout.
constexpr Field Unused(uint16_t tag) { return Field{static_cast<uint16_t>(0xFF00 + tag), Field::kUnused4}; }
// The 4-byte field of layouts 1.207 to 1.340 after the octave jump's search value.
constexpr Field kOctGap = Unused(1);

// Works on a copy, so the layout handed in stays whole. The fields left over keep their order, and
// with it the order of their bytes in the archive.
Layout Without(Layout base, std::initializer_list<Field> gone)
{
    for (const Field& f : gone) {
        // A field that the base does not hold is passed over in silence. A wrong name in a list
        // would thus leave the intended field in, and what follows it would be read from the wrong
        // bytes.
        const auto at = std::find(base.begin(), base.end(), f);
        if (at != base.end())
            base.erase(at);
    }
    return base;
}

// Puts fields in right after the field `after`.
Layout With(Layout base, const Field& after, std::initializer_list<Field> added)
{
    // When the anchor is missing, the new fields go to the end, so `after` has to be a field the
    // base still holds. The test also keeps end() + 1, which is out of range, from being formed.
    const auto at = std::find(base.begin(), base.end(), after);
    base.insert(at == base.end() ? at : at + 1, added);
    return base;
}

Layout Replaced(Layout base, const Field& from, const Field& to)
{
    // Every match is changed, not just the first, which is why the order of the two calls in
    // Main1207 matters.
    std::replace(base.begin(), base.end(), from, to);
    return base;
}

} // namespace

namespace RuleSmithChokingLayouts {

// The order of this list is the order of the bytes in the archive. The layouts down to Main1341
// are cut from it step by step, so a field added here shows up in all of them unless the next
// older one takes it out again. Each table is built on the first call and then kept, and asking
// for an old one first builds the newer ones it stands on.
const Layout& Main3017()
{
    static const Layout layout = {
    F(m_bDispChoLick), F(m_bDispChoLick1), F(m_bDispChoLick2), F(m_bDispChoDown), F(m_bDispChoDown01),
    F(m_bDispChoUp01), F(m_bDispChoLick5), F(m_bDispChoLick3), F(m_bDispChoLick4), F(m_bDispChoOctUp),
    F(m_bDispCho4Up), F(m_bDispChoLong2), F(m_bDispChoLongNote), F(m_bDispChoSame), F(m_bDispSlide1),
    F(m_bDispSlideStart),

    F(m_bChoLongNote), F(m_iChoLongNoteOnAdd), F(m_sChoLongNoteCrv), F(m_sChoLongNoteType), F(m_sChoLongNoteVelo),
    F(m_dChoLongNoteGTime), F(m_dChoLongNoteOfTime), F(m_dChoLongNoteOnTime), F(m_sChoLongNoteSldCrv),
    F(m_dChoLongNoteSldOfTime), F(m_dChoLongNoteSldOnTime),

    F(m_bChoLick), F(m_bChoLick1), F(m_iChoLick1OnAdd), F(m_sChoLick1Crv), F(m_sChoLick1Type), F(m_dChoLick1OfTime),
    F(m_dChoLick1BendOnTime), F(m_dChoLick1BendOffTime), F(m_dChoLick1OnTime), F(m_sChoLick1SldCrv),
    F(m_dChoLick1SldOfTime), F(m_dChoLick1SldOnTime), F(m_dChoLick1SldBendOnTime), F(m_dChoLick1SldBendOffTime),
    F(m_bChoDown), F(m_bChoUp01), F(m_bChoUp02), F(m_bChoDown01), F(m_bChoLick2), F(m_bChoLick3), F(m_sChoLick3Crv),
    F(m_sChoLick3PchOfst), F(m_sChoLick3PchRnd), F(m_sChoLick3SldCrv), F(m_sChoLick3SldCrv2), F(m_bChoLick4),
    F(m_bChoLick5),

    F(m_bChoOctUp), F(m_iChoOctUpOnAdd), F(m_sChoOctUpCrv), F(m_sChoOctUpType), F(m_sChoOctUpVelo),
    F(m_dChoOctUpOfTime), F(m_dChoOctUpDiv1), F(m_dChoOctUpOnTime), F(m_sChoOctUpSldCrv), F(m_dChoOctUpSldOfTime),
    F(m_dChoOctUpSldOnTime), F(m_bCho4Up), F(m_iCho4UpOnAdd), F(m_sCho4UpCrv), F(m_sCho4UpType), F(m_sCho4UpVelo),
    F(m_dCho4UpOfTime), F(m_dCho4UpGTime), F(m_dCho4UpDiv1), F(m_dCho4UpOnTime), F(m_sCho4UpSldCrv),
    F(m_dCho4UpSldOfTime), F(m_dCho4UpSldOnTime), F(m_bChoLong2), F(m_iChoLong2OnAdd), F(m_sChoLong2Crv),
    F(m_sChoLong2Type), F(m_sChoLong2Velo), F(m_dChoLong2GTime), F(m_dChoLong2OfTime), F(m_dChoLong2OnTime),
    F(m_sChoLong2SldCrv), F(m_dChoLong2SldOfTime), F(m_dChoLong2SldOnTime), F(m_bChoSame), F(m_iChoSameOnAdd),
    F(m_sChoSameCrv), F(m_sChoSameType), F(m_dChoSameOfTime), F(m_dChoSameOnTime), F(m_sChoSameSldCrv),
    F(m_dChoSameSldOfTime), F(m_dChoSameSldOnTime),

    F(m_bChoQtr), F(m_sChoQtrCrv), F(m_sChoQtrPchOfst), F(m_sChoQtrPchRnd), F(m_dChoQtrOfTime), F(m_dChoQtrDur),

    F(m_bSlide1), F(m_sSlide1Crv), F(m_sSlide1Key), F(m_sSlide1Velo), F(m_dSlide1Oft), F(m_dSlide1Ont),
    F(m_sSlide1Crv2), F(m_bSlideStart), F(m_iSlideStartOnAdd), F(m_sSlideStartCrv), F(m_sSlideStartVelo),
    F(m_dSlideStartOft), F(m_dSlideStartOnt), F(m_dSlideStartGate),

    F(m_bChoStart), F(m_iChoStartOnAdd), F(m_sChoStartCrv), F(m_sChoStartVelo), F(m_dChoStartOft),
    F(m_dChoStartOnt), F(m_dChoStartGate),

    F(m_bExecGraceCho), F(m_iExecGraceChoOnAdd), F(m_sExecGraceChoCrv), F(m_dExecGraceChoOft),
    F(m_dExecGraceChoOnt), F(m_bExecGraceChoHandFlg), F(m_iExecGraceChoOffAdd), F(m_sExecGraceChoCrv2),
    F(m_bExecGraceSlide), F(m_iExecGraceSlideOnAdd), F(m_sExecGraceSlideCrv), F(m_dExecGraceSlideOft),
    F(m_dExecGraceSlideOnt), F(m_bExecGraceSlideHandFlg), F(m_iExecGraceSlideOffAdd), F(m_sExecGraceSlideCrv2),
    F(m_bExecCombiCho), F(m_sExecCombiChoCrv), F(m_dExecCombiChoOft), F(m_dExecCombiChoOnt),
    F(m_bExecCombiChoHandFlg), F(m_bExecCombiSlide), F(m_sExecCombiSlideCrv), F(m_dExecCombiSlideOft),
    F(m_dExecCombiSlideOnt), F(m_bExecCombiSlideHandFlg),

    F(m_bChangeLumoSlide), F(m_ulChangeLumoSlideGraceMax), F(m_ulChangeLumoSlideGraceMargin),

    F(m_dQedChoDelay), F(m_dQedChoTime), F(m_dQedChoContDelay), F(m_dQedChoContTime), F(m_dQedChoJumpDelay),
    F(m_dQedChoJumpTime), F(m_dQedChoJumpStart), F(m_dQedChoLongDelay), F(m_dQedChoLongTime), F(m_dQedChoLongStart),
    F(m_dQedSlideDelay), F(m_dQedSlideTime), F(m_dQedSlideContDelay), F(m_dQedSlideContTime),
    F(m_dQedStartSlideStart),
    };
    return layout;
}

// The Lumo slide change came with 3.017.
const Layout& Main304()
{
    static const Layout layout = Without(
        Main3017(), {F(m_bChangeLumoSlide), F(m_ulChangeLumoSlideGraceMax), F(m_ulChangeLumoSlideGraceMargin)});
    return layout;
}

// The hand flags, tail offsets and second curves of the execution sets came with 3.04.
const Layout& Main302()
{
    // Only the tails of the four execution blocks go here; their switches, first curves and times
    // stay until Main2046.
    static const Layout layout =
        Without(Main304(), {F(m_bExecGraceChoHandFlg), F(m_iExecGraceChoOffAdd), F(m_sExecGraceChoCrv2),
                            F(m_bExecGraceSlideHandFlg), F(m_iExecGraceSlideOffAdd), F(m_sExecGraceSlideCrv2),
                            F(m_bExecCombiChoHandFlg), F(m_bExecCombiSlideHandFlg)});
    return layout;
}

// The execution sets came with 3.02.
const Layout& Main2046()
{
    static const Layout layout = Without(
        Main302(), {F(m_bExecGraceCho), F(m_iExecGraceChoOnAdd), F(m_sExecGraceChoCrv), F(m_dExecGraceChoOft),
                    F(m_dExecGraceChoOnt), F(m_bExecGraceSlide), F(m_iExecGraceSlideOnAdd), F(m_sExecGraceSlideCrv),
                    F(m_dExecGraceSlideOft), F(m_dExecGraceSlideOnt), F(m_bExecCombiCho), F(m_sExecCombiChoCrv),
                    F(m_dExecCombiChoOft), F(m_dExecCombiChoOnt), F(m_bExecCombiSlide), F(m_sExecCombiSlideCrv),
                    F(m_dExecCombiSlideOft), F(m_dExecCombiSlideOnt)});
    return layout;
}

// m_sChoLick3SldCrv2 and m_sSlide1Crv2 are all that 2.046 has more. The second one has to go at
// this step or a later one before the slides do, as Main2020 does not name it.
const Layout& Main2032()
{
    static const Layout layout = Without(Main2046(), {F(m_sChoLick3SldCrv2), F(m_sSlide1Crv2)});
    return layout;
}

// The slide forms of the bend sets came with 2.032.
const Layout& Main2030()
{
    // m_sChoLick3Crv is no slide field but goes with them. It turns up again in Main1320, where
    // the third lick has a block of its own; in the layouts from 1.329 to 2.030 it is not stored.
    static const Layout layout = Without(
        Main2032(),
        {F(m_sChoLongNoteSldCrv), F(m_dChoLongNoteSldOfTime), F(m_dChoLongNoteSldOnTime), F(m_sChoLick1SldCrv),
         F(m_dChoLick1SldOfTime), F(m_dChoLick1SldOnTime), F(m_dChoLick1SldBendOnTime), F(m_dChoLick1SldBendOffTime),
         F(m_sChoLick3SldCrv), F(m_sChoOctUpSldCrv), F(m_dChoOctUpSldOfTime), F(m_dChoOctUpSldOnTime),
         F(m_sCho4UpSldCrv), F(m_dCho4UpSldOfTime), F(m_dCho4UpSldOnTime), F(m_sChoLong2SldCrv),
         F(m_dChoLong2SldOfTime), F(m_dChoLong2SldOnTime), F(m_sChoSameSldCrv), F(m_dChoSameSldOfTime),
         F(m_dChoSameSldOnTime), F(m_sChoLick3Crv)});
    return layout;
}

// The choking start came with 2.030.
const Layout& Main2022()
{
    static const Layout layout =
        Without(Main2030(), {F(m_bChoStart), F(m_iChoStartOnAdd), F(m_sChoStartCrv), F(m_sChoStartVelo),
                             F(m_dChoStartOft), F(m_dChoStartOnt), F(m_dChoStartGate)});
    return layout;
}

// Before 2.022 the slides stood in a part of their own and the section
// held no quick-edit values.
const Layout& Main2020()
{
    // The fifteen slide fields taken out here are the ones Slide2020 lists, in the same order; the
    // other fifteen are the quick-edit values.
    static const Layout layout = Without(
        Main2022(),
        {F(m_bDispSlide1), F(m_bDispSlideStart), F(m_bSlide1), F(m_sSlide1Crv), F(m_sSlide1Key), F(m_sSlide1Velo),
         F(m_dSlide1Oft), F(m_dSlide1Ont), F(m_bSlideStart), F(m_iSlideStartOnAdd), F(m_sSlideStartCrv),
         F(m_sSlideStartVelo), F(m_dSlideStartOft), F(m_dSlideStartOnt), F(m_dSlideStartGate), F(m_dQedChoDelay),
         F(m_dQedChoTime), F(m_dQedChoContDelay), F(m_dQedChoContTime), F(m_dQedChoJumpDelay), F(m_dQedChoJumpTime),
         F(m_dQedChoJumpStart), F(m_dQedChoLongDelay), F(m_dQedChoLongTime), F(m_dQedChoLongStart),
         F(m_dQedSlideDelay), F(m_dQedSlideTime), F(m_dQedSlideContDelay), F(m_dQedSlideContTime),
         F(m_dQedStartSlideStart)});
    return layout;
}

const Layout& Main2009()
{
    // The slides' display switches are gone since Main2020, so the fourteen others are named here
    // and the layout then opens with m_bChoLongNote.
    static const Layout layout =
        Without(Main2020(), {F(m_bDispChoLick), F(m_bDispChoLick1), F(m_bDispChoLick2), F(m_bDispChoDown),
                             F(m_bDispChoDown01), F(m_bDispChoUp01), F(m_bDispChoLick5), F(m_bDispChoLick3),
                             F(m_bDispChoLick4), F(m_bDispChoOctUp), F(m_bDispCho4Up), F(m_bDispChoLong2),
                             F(m_bDispChoLongNote), F(m_bDispChoSame)});
    return layout;
}

const Layout& Main1349()
{
    static const Layout layout = Without(Main2009(), {F(m_dChoQtrDur)});
    return layout;
}

// Before 1.349 the onsets were not stored and the quarter-tone bend kept a
// search value where its time stands now.
const Layout& Main1348()
{
    // The anchor m_bChoQtr stays, so the block becomes the switch, m_iChoQtrSrch1, the curve and
    // the two pitch values, the same five fields that close Main1329.
    static const Layout layout = Without(
        With(Main1349(), F(m_bChoQtr), {F(m_iChoQtrSrch1)}),
        {F(m_dChoQtrOfTime), F(m_dChoLongNoteOnTime), F(m_dChoLick1OnTime), F(m_dChoOctUpOnTime), F(m_dCho4UpOnTime),
         F(m_dChoLong2OnTime), F(m_dChoSameOnTime)});
    return layout;
}

// Going back, a field can also return: 1.346 stores m_dChoLick1ItvMin, which 1.348 does not. The
// onset and slide fields that follow the anchor in Main3017 are gone by now, so it lands right
// before m_bChoDown.
const Layout& Main1346()
{
    static const Layout layout = With(Main1348(), F(m_dChoLick1BendOffTime), {F(m_dChoLick1ItvMin)});
    return layout;
}

const Layout& Main1341()
{
    static const Layout layout = Without(Main1346(), {F(m_bChoLick2)});
    return layout;
}

// Ticks in place of the jump, long and same-key times.
const Layout& Main1329()
{
    // This list stands alone, so a change to the current layout does not reach it. m_bChoDown,
    // m_bChoUp01, m_bChoUp02, m_bChoLick4 and m_bChoLick5 are bare switches here, where 1.320
    // gives each a block. kOctGap has to stay although its value is dropped, or all the fields
    // after it would be read four bytes too early.
    static const Layout layout = {
        F(m_bChoLongNote), F(m_iChoLongNoteSrch1), F(m_iChoLongNoteSrch2), F(m_iChoLongNoteOnAdd),
        F(m_sChoLongNoteCrv), F(m_sChoLongNoteType), F(m_sChoLongNoteVelo), F(m_iChoLongNoteItvMax),
        F(m_iChoLongNoteItvMin), F(m_bChoLick), F(m_bChoLick1), F(m_iChoLick1OnAdd), F(m_sChoLick1Crv),
        F(m_sChoLick1Type), F(m_dChoLick1OfTime), F(m_dChoLick1BendOnTime), F(m_dChoLick1BendOffTime),
        F(m_dChoLick1ItvMin), F(m_bChoDown), F(m_bChoUp01), F(m_bChoUp02), F(m_bChoLick3), F(m_sChoLick3PchOfst),
        F(m_sChoLick3PchRnd), F(m_bChoLick4), F(m_bChoLick5),
        F(m_bChoOctUp), F(m_iChoOctUpDiv1), F(m_iChoOctUpSrch1), kOctGap, F(m_iChoOctUpOfTime), F(m_iChoOctUpOnAdd),
        F(m_sChoOctUpCrv), F(m_sChoOctUpType), F(m_sChoOctUpVelo),
        F(m_bCho4Up), F(m_iCho4UpDiv1), F(m_iCho4UpSrch1), F(m_iCho4UpGTime), F(m_iCho4UpOfTime), F(m_iCho4UpOnAdd),
        F(m_sCho4UpCrv), F(m_sCho4UpType), F(m_sCho4UpVelo),
        F(m_bChoLong2), F(m_iChoLong2OfTime), F(m_iChoLong2OnAdd), F(m_sChoLong2Crv), F(m_sChoLong2Type),
        F(m_sChoLong2Velo),
        F(m_bChoSame), F(m_iChoSameOfTime), F(m_iChoSameOnAdd), F(m_sChoSameCrv), F(m_sChoSameType),
        F(m_bChoQtr), F(m_iChoQtrSrch1), F(m_sChoQtrCrv), F(m_sChoQtrPchOfst), F(m_sChoQtrPchRnd),
    };
    return layout;
}

// Every bend set with a block of its own.
const Layout& Main1320()
{
    // A second chain starts here: Main1284 puts the probabilities in, and the older layouts down
    // to Main1200 are then cut from that. A change to this list moves the bytes of all of them.
    static const Layout layout = {
        F(m_bChoLongNote), F(m_iChoLongNoteSrch1), F(m_iChoLongNoteSrch2), F(m_iChoLongNoteOnAdd),
        F(m_sChoLongNoteCrv), F(m_sChoLongNoteType), F(m_sChoLongNoteVelo), F(m_iChoLongNoteItvMax),
        F(m_iChoLongNoteItvMin),
        F(m_bChoLick1), F(m_iChoLick1ItvMax), F(m_iChoLick1ItvMin), F(m_iChoLick1OfTime), F(m_iChoLick1OnAdd),
        F(m_sChoLick1Crv), F(m_sChoLick1Type),
        F(m_bChoDown), F(m_iChoDownItvMax), F(m_iChoDownGapMax), F(m_iChoDownItvMin), F(m_iChoDownBendOnTime),
        F(m_iChoDownBendOffTime), F(m_sChoDownBendCrv), F(m_sChoDownBendType), F(m_bChoDownLick),
        F(m_iChoDownOfTime), F(m_sChoDownCrv), F(m_sChoDownType),
        F(m_bChoUp01), F(m_iChoUp01ItvMax), F(m_iChoUp01GapMax), F(m_iChoUp01ItvMin), F(m_iChoUp01BendOnTime),
        F(m_iChoUp01BendOffTime), F(m_sChoUp01BendCrv), F(m_sChoUp01Type),
        F(m_bChoUp02), F(m_iChoUp02ItvMax), F(m_iChoUp02GapMax), F(m_iChoUp02ItvMin), F(m_iChoUp02OfTime),
        F(m_sChoUp02Crv), F(m_sChoUp02Type),
        F(m_bChoDown01), F(m_iChoDown01BendOnTime), F(m_iChoDown01BendOffTime), F(m_sChoDown01BendCrv),
        F(m_sChoDown01Type),
        F(m_bChoLick2), F(m_iChoLick2ItvMax), F(m_iChoLick2GapMax), F(m_iChoLick2OfTime), F(m_iChoLick2OnAdd),
        F(m_sChoLick2Crv), F(m_sChoLick2Type),
        F(m_bChoLick3), F(m_iChoLick3BendOnTime), F(m_iChoLick3BendOffTime), F(m_sChoLick3Crv), F(m_sChoLick3Type),
        F(m_sChoLick3PchOfst), F(m_sChoLick3PchRnd),
        F(m_bChoLick4), F(m_iChoLick4ItvMax), F(m_iChoLick4GapMax), F(m_iChoLick4ItvMin), F(m_iChoLick4OfTime),
        F(m_iChoLick4OnAdd), F(m_sChoLick4Crv), F(m_sChoLick4Type),
        F(m_bChoLick5), F(m_iChoLick5Srch1), F(m_iChoLick5Srch2), F(m_iChoLick5OfTime), F(m_iChoLick5OnAdd),
        F(m_sChoLick5Crv), F(m_sChoLick5Type),
        F(m_bChoOctUp), F(m_iChoOctUpDiv1), F(m_iChoOctUpSrch1), kOctGap, F(m_iChoOctUpOfTime), F(m_iChoOctUpOnAdd),
        F(m_sChoOctUpCrv), F(m_sChoOctUpType), F(m_sChoOctUpVelo),
        F(m_bCho4Up), F(m_iCho4UpDiv1), F(m_iCho4UpSrch1), F(m_iCho4UpGTime), F(m_iCho4UpOfTime), F(m_iCho4UpOnAdd),
        F(m_sCho4UpCrv), F(m_sCho4UpType), F(m_sCho4UpVelo),
        F(m_bChoLong2), F(m_iChoLong2OfTime), F(m_iChoLong2OnAdd), F(m_sChoLong2Crv), F(m_sChoLong2Type),
        F(m_sChoLong2Velo),
        F(m_bChoSame), F(m_iChoSameSrch1), F(m_iChoSameSrch2), F(m_iChoSameOfTime), F(m_iChoSameOnAdd),
        F(m_sChoSameCrv), F(m_sChoSameType),
        F(m_bChoQtr), F(m_iChoQtrSrch1), F(m_sChoQtrCrv), F(m_sChoQtrPchOfst), F(m_sChoQtrPchRnd),
    };
    return layout;
}

// 1.320 with the probability of each block.
const Layout& Main1284()
{
    static const Layout layout = [] {
        // The long note's probability stands after its first search value, while in the other
        // blocks it follows a switch. Each call needs its anchor in the list, or With would put
        // the probability at the very end.
        Layout l = With(Main1320(), F(m_iChoLongNoteSrch1), {F(m_dChoLongNoteProb)});
        l = With(l, F(m_bChoDown), {F(m_dChoDownProb)});
        l = With(l, F(m_bChoDownLick), {F(m_dChoDownLickProb)});
        l = With(l, F(m_bChoUp01), {F(m_dChoUp01Prob), F(m_dChoUp01Prob2)});
        l = With(l, F(m_bChoLick1), {F(m_dChoLick1Prob)});
        l = With(l, F(m_bChoUp02), {F(m_dChoUp02Prob)});
        l = With(l, F(m_bChoDown01), {F(m_dChoDown01Prob)});
        l = With(l, F(m_bChoLick2), {F(m_dChoLick2Prob)});
        l = With(l, F(m_bChoLick3), {F(m_dChoLick3Prob)});
        l = With(l, F(m_bChoLick4), {F(m_dChoLick4Prob)});
        l = With(l, F(m_bChoLick5), {F(m_dChoLick5Prob)});
        l = With(l, F(m_bChoOctUp), {F(m_dChoOctUpProb)});
        l = With(l, F(m_bCho4Up), {F(m_dCho4UpProb)});
        l = With(l, F(m_bChoLong2), {F(m_dChoLong2Prob)});
        l = With(l, F(m_bChoSame), {F(m_dChoSameProb)});
        return With(l, F(m_bChoQtr), {F(m_dChoQtrProb)});
    }();
    return layout;
}

const Layout& Main1283()
{
    // The quarter-tone block is the last one in Main1284 and goes whole, its probability included,
    // so this layout ends with the same-key bend.
    static const Layout layout = Without(Main1284(), {F(m_bChoQtr), F(m_dChoQtrProb), F(m_iChoQtrSrch1),
                                                      F(m_sChoQtrCrv), F(m_sChoQtrPchOfst), F(m_sChoQtrPchRnd)});
    return layout;
}

// Also the layout of 1.241 to 1.265, which only upgrade otherwise.
const Layout& Main1266()
{
    static const Layout layout = Without(Main1283(), {F(m_sChoLick3PchOfst), F(m_sChoLick3PchRnd)});
    return layout;
}

const Layout& Main1237()
{
    static const Layout layout = Without(Main1266(), {F(m_iChoLongNoteItvMax), F(m_iChoLongNoteItvMin)});
    return layout;
}

const Layout& Main1212()
{
    // By now the velocity is the last field in each of these four blocks, as Main1237 took out the
    // two long-note fields that stood behind it.
    static const Layout layout =
        Without(Main1237(), {F(m_sChoLongNoteVelo), F(m_sChoOctUpVelo), F(m_sCho4UpVelo), F(m_sChoLong2Velo)});
    return layout;
}

// Without the form words; the jump blocks' third times held the fourth
// jump's and the long bend's gate times.
const Layout& Main1207()
{
    static const Layout layout = [] {
        Layout l = Without(Main1212(), {F(m_sChoLongNoteType), F(m_sChoLick1Type), F(m_sChoDownBendType),
                                        F(m_sChoDownType), F(m_sChoUp01Type), F(m_sChoUp02Type), F(m_sChoDown01Type),
                                        F(m_sChoLick2Type), F(m_sChoLick3Type), F(m_sChoLick4Type),
                                        F(m_sChoLick5Type), F(m_sChoOctUpType), F(m_sCho4UpType),
                                        F(m_sChoLong2Type), F(m_sChoSameType)});
        // This replacement has to come first. It turns the fourth jump's slot into
        // m_iChoLong2GTime, and only then does the gap in the octave block become m_iCho4UpGTime.
        // The other way round, the list would hold m_iCho4UpGTime twice, and this call would turn
        // both into m_iChoLong2GTime, leaving the fourth jump without its gate time.
        l = Replaced(l, F(m_iCho4UpGTime), F(m_iChoLong2GTime));
        return Replaced(l, kOctGap, F(m_iCho4UpGTime));
    }();
    return layout;
}

// Before the jump, long and same-key bends.
const Layout& Main1200()
{
    static const Layout layout = [] {
        Layout l = Main1207();
        // The cut takes four blocks: octave jump, fourth jump, long bend and same-key bend. The
        // quarter-tone block went in Main1283, and the list now ends with the fifth lick. This
        // rests on the order in Main1320, since whatever stands behind m_bChoOctUp goes too.
        l.erase(std::find(l.begin(), l.end(), F(m_bChoOctUp)), l.end());
        return l;
    }();
    return layout;
}

const Layout& Main1102()
{
    // Unused covers dropped 4-byte values only, so the 8-byte and 2-byte ones get tags of their
    // own, 0xFF80 to 0xFF83, with their real kinds. The two lost blocks come to 4 + 8 + 2 + 4 + 8
    // + 4 + 2 = 32 bytes; leaving one field out would shift m_bChoUp02 and all that follows. A tag
    // has to be unique only within its layout, so Unused(1) is not kOctGap here.
    static const Layout layout = {
        F(m_bChoLongNote), F(m_iChoLongNoteSrch1), F(m_dChoLongNoteProb), F(m_iChoLongNoteSrch2),
        F(m_iChoLongNoteOnAdd), F(m_sChoLongNoteCrv),
        F(m_bChoLick1), F(m_dChoLick1Prob), F(m_iChoLick1OfTime), F(m_iChoLick1OnAdd), F(m_sChoLick1Crv),
        F(m_bChoDown), F(m_dChoDownProb), F(m_sChoDownBendCrv), F(m_bChoDownLick), F(m_dChoDownLickProb), Unused(1),
        F(m_sChoDownCrv),
        F(m_bChoUp01), F(m_dChoUp01Prob), F(m_sChoUp01BendCrv),
        // Two blocks of sets that no longer exist.
        Unused(2), Field{0xFF80, Field::kDouble}, Field{0xFF81, Field::kInt16}, Unused(3),
        Field{0xFF82, Field::kDouble}, Unused(4), Field{0xFF83, Field::kInt16},
        F(m_bChoUp02), F(m_dChoUp02Prob), Unused(5), F(m_sChoUp02Crv),
        F(m_bChoDown01), F(m_dChoDown01Prob), Unused(6), F(m_sChoDown01BendCrv),
        F(m_bChoLick2), F(m_dChoLick2Prob), F(m_iChoLick2OnAdd), F(m_sChoLick2Crv),
        F(m_bChoLick3), F(m_dChoLick3Prob), F(m_sChoLick3Crv),
        F(m_bChoLick4), F(m_dChoLick4Prob), F(m_iChoLick4OnAdd), F(m_sChoLick4Crv),
    };
    return layout;
}

const Layout& Main1100()
{
    static const Layout layout = [] {
        Layout l = Main1102();
        // The second, third and fourth licks stand last in Main1102, so one cut removes all three
        // and m_sChoDown01BendCrv becomes the last field.
        l.erase(std::find(l.begin(), l.end(), F(m_bChoLick2)), l.end());
        return l;
    }();
    return layout;
}

// The slide layouts name members of the same struct as the main ones and go through the same Read
// and Write. m_sSlide1Crv2 is not among them, so reading this part leaves it as it was.
const Layout& Slide2020()
{
    static const Layout layout = {
        F(m_bDispSlide1),      F(m_bDispSlideStart), F(m_bSlide1),         F(m_sSlide1Crv),
        F(m_sSlide1Key),       F(m_sSlide1Velo),     F(m_dSlide1Oft),      F(m_dSlide1Ont),
        F(m_bSlideStart),      F(m_iSlideStartOnAdd), F(m_sSlideStartCrv), F(m_sSlideStartVelo),
        F(m_dSlideStartOft),   F(m_dSlideStartOnt),  F(m_dSlideStartGate),
    };
    return layout;
}

const Layout& Slide1350()
{
    static const Layout layout = Without(Slide2020(), {F(m_bDispSlide1), F(m_bDispSlideStart)});
    return layout;
}

// Ticks in place of the times, with the onset before the lead time.
const Layout& Slide1237()
{
    // Slide1320 and Slide1236 are both cut from this list, so a change here reaches newer and
    // older layouts alike. The first slide's velocity stands after its times, where Slide2020 has
    // it before them.
    static const Layout layout = {
        F(m_bSlide1),         F(m_dSlide1Prob),       F(m_sSlide1Crv),       F(m_iSlide1Srch1),
        F(m_iSlide1Srch2),    F(m_iSlide1Srch3),      F(m_sSlide1Key),       F(m_iSlide1Ont),
        F(m_iSlide1Oft),      F(m_sSlide1Velo),       F(m_bSlideStart),      F(m_dSlideStartProb),
        F(m_iSlideStartSrch1), F(m_iSlideStartOft),   F(m_iSlideStartOnAdd), F(m_sSlideStartCrv),
        F(m_cSlideStartSrch2), F(m_iSlideStartGate),  F(m_sSlideStartVelo),
    };
    return layout;
}

const Layout& Slide1320()
{
    // Here the newer layout is derived from the older one, against the direction of the main
    // chain.
    static const Layout layout = Without(Slide1237(), {F(m_dSlide1Prob), F(m_dSlideStartProb)});
    return layout;
}

const Layout& Slide1236()
{
    static const Layout layout = Without(Slide1237(), {F(m_sSlide1Velo), F(m_sSlideStartVelo)});
    return layout;
}

const Layout& Slide1209()
{
    static const Layout layout = Without(Slide1236(), {F(m_iSlideStartGate)});
    return layout;
}

const Layout& Slide1200()
{
    // These seven fields are all that the steps before left of the slide start, so the nine of the
    // first slide remain, from m_bSlide1 to m_iSlide1Oft.
    static const Layout layout =
        Without(Slide1209(), {F(m_bSlideStart), F(m_dSlideStartProb), F(m_iSlideStartSrch1), F(m_iSlideStartOft),
                              F(m_iSlideStartOnAdd), F(m_sSlideStartCrv), F(m_cSlideStartSrch2)});
    return layout;
}

const Layout& Slide1100()
{
    // The probability stands at the end instead of behind the switch, and m_iSlide1Srch3 is
    // missing. Without can take a field out but not move one, so the list is written in full.
    static const Layout layout = {
        F(m_bSlide1), F(m_sSlide1Crv), F(m_iSlide1Srch1), F(m_iSlide1Srch2),
        F(m_sSlide1Key), F(m_iSlide1Ont), F(m_iSlide1Oft), F(m_dSlide1Prob),
    };
    return layout;
}

namespace {

template <class T>
void ReadInto(Archive& ar, unsigned char* base, const Field& f)
{
    // The value is read even when it will be dropped, which keeps the archive at the right byte
    // for the next field.
    T value{};
    ar >> value;
    // Places from 0xFF00 up are tags, not offsets; without the test the copy would land at a place
    // that belongs to no member. A real member must therefore lie below offset 65280.
    if (f.place < 0xFF00)
        std::memcpy(base + f.place, &value, sizeof value);
}

// Calls visit with a value of the type a field is stored as.
template <class F>
void OnType(Field::Kind kind, F&& visit)
{
    // The value handed to visit only carries its type, and its zero is not used. kUnused4 takes
    // the last case and so passes as a 4-byte number.
    switch (kind) {
    case Field::kUInt32: visit(uint32_t{}); break;
    case Field::kInt16: visit(int16_t{}); break;
    case Field::kInt8: visit(int8_t{}); break;
    case Field::kDouble: visit(double{}); break;
    default: visit(int32_t{}); break;
    }
}

template <class T>
void WriteFrom(Archive& ar, const unsigned char* base, const Field& f)
{
    // A dropped field has no member to come from, so a zero of its width is written. A section
    // read and written again in an old layout keeps its length but loses what those fields held.
    T value{};
    if (f.place < 0xFF00)
        std::memcpy(&value, base + f.place, sizeof value);
    ar << value;
}

} // namespace

// Only the members named in the layout are changed. What an old layout lacks, such as the onsets
// in 1.348, keeps the value p had before the call, so p should hold its defaults by then.
void Read(Archive& ar, const Layout& layout, CRuleSmithChokingPrm& p)
{
    // Places count bytes from the start of the struct, so it is reached through a byte pointer,
    // which the language allows for any object.
    auto* base = reinterpret_cast<unsigned char*>(&p);
    // The fields are told apart by their order alone, so the layout must be the one the section
    // was written with. The lambda turns the kind, known only at run time, into the type ReadInto
    // needs.
    for (const Field& f : layout)
        OnType(f.kind, [&](auto type) { ReadInto<decltype(type)>(ar, base, f); });
}

// Goes through the fields in the same order and widths as Read, so what is written with a layout
// can be read back with it. Members the layout does not name are left out without notice.
void Write(Archive& ar, const Layout& layout, const CRuleSmithChokingPrm& p)
{
    const auto* base = reinterpret_cast<const unsigned char*>(&p);
    for (const Field& f : layout)
        OnType(f.kind, [&](auto type) { WriteFrom<decltype(type)>(ar, base, f); });
}

} // namespace RuleSmithChokingLayouts
