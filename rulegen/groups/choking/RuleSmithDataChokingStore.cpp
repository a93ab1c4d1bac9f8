// The group's section of a current preset: 168 fields back to back, 848
// bytes, no header and no length, so a reader consumes every field to reach
// the next group. Values are stored and read as they stand, unchecked.

#include "platform/Archive.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"

namespace {

// Visits the stored members in their stored order.
template <class Prm, class F>
void ForEachStored(Prm& p, F&& f)
{
    f(p.m_bDispChoLick);
    f(p.m_bDispChoLick1);
    f(p.m_bDispChoLick2);
    f(p.m_bDispChoDown);
    f(p.m_bDispChoDown01);
    f(p.m_bDispChoUp01);
    f(p.m_bDispChoLick5);
    f(p.m_bDispChoLick3);
    f(p.m_bDispChoLick4);
    f(p.m_bDispChoOctUp);
    f(p.m_bDispCho4Up);
    f(p.m_bDispChoLong2);
    f(p.m_bDispChoLongNote);
    f(p.m_bDispChoSame);
    f(p.m_bDispSlide1);
    f(p.m_bDispSlideStart);

    f(p.m_bChoLongNote);
    f(p.m_iChoLongNoteOnAdd);
    f(p.m_sChoLongNoteCrv);
    f(p.m_sChoLongNoteType);
    f(p.m_sChoLongNoteVelo);
    f(p.m_dChoLongNoteGTime);
    f(p.m_dChoLongNoteOfTime);
    f(p.m_dChoLongNoteOnTime);
    f(p.m_sChoLongNoteSldCrv);
    f(p.m_dChoLongNoteSldOfTime);
    f(p.m_dChoLongNoteSldOnTime);

    f(p.m_bChoLick);
    f(p.m_bChoLick1);
    f(p.m_iChoLick1OnAdd);
    f(p.m_sChoLick1Crv);
    f(p.m_sChoLick1Type);
    f(p.m_dChoLick1OfTime);
    f(p.m_dChoLick1BendOnTime);
    f(p.m_dChoLick1BendOffTime);
    f(p.m_dChoLick1OnTime);
    f(p.m_sChoLick1SldCrv);
    f(p.m_dChoLick1SldOfTime);
    f(p.m_dChoLick1SldOnTime);
    f(p.m_dChoLick1SldBendOnTime);
    f(p.m_dChoLick1SldBendOffTime);
    f(p.m_bChoDown);
    f(p.m_bChoUp01);
    f(p.m_bChoUp02);
    f(p.m_bChoDown01);
    f(p.m_bChoLick2);
    f(p.m_bChoLick3);
    f(p.m_sChoLick3Crv);
    f(p.m_sChoLick3PchOfst);
    f(p.m_sChoLick3PchRnd);
    f(p.m_sChoLick3SldCrv);
    f(p.m_sChoLick3SldCrv2);
    f(p.m_bChoLick4);
    f(p.m_bChoLick5);

    f(p.m_bChoOctUp);
    f(p.m_iChoOctUpOnAdd);
    f(p.m_sChoOctUpCrv);
    f(p.m_sChoOctUpType);
    f(p.m_sChoOctUpVelo);
    f(p.m_dChoOctUpOfTime);
    f(p.m_dChoOctUpDiv1);
    f(p.m_dChoOctUpOnTime);
    f(p.m_sChoOctUpSldCrv);
    f(p.m_dChoOctUpSldOfTime);
    f(p.m_dChoOctUpSldOnTime);
    f(p.m_bCho4Up);
    f(p.m_iCho4UpOnAdd);
    f(p.m_sCho4UpCrv);
    f(p.m_sCho4UpType);
    f(p.m_sCho4UpVelo);
    f(p.m_dCho4UpOfTime);
    f(p.m_dCho4UpGTime);
    f(p.m_dCho4UpDiv1);
    f(p.m_dCho4UpOnTime);
    f(p.m_sCho4UpSldCrv);
    f(p.m_dCho4UpSldOfTime);
    f(p.m_dCho4UpSldOnTime);
    f(p.m_bChoLong2);
    f(p.m_iChoLong2OnAdd);
    f(p.m_sChoLong2Crv);
    f(p.m_sChoLong2Type);
    f(p.m_sChoLong2Velo);
    f(p.m_dChoLong2GTime);
    f(p.m_dChoLong2OfTime);
    f(p.m_dChoLong2OnTime);
    f(p.m_sChoLong2SldCrv);
    f(p.m_dChoLong2SldOfTime);
    f(p.m_dChoLong2SldOnTime);
    f(p.m_bChoSame);
    f(p.m_iChoSameOnAdd);
    f(p.m_sChoSameCrv);
    f(p.m_sChoSameType);
    f(p.m_dChoSameOfTime);
    f(p.m_dChoSameOnTime);
    f(p.m_sChoSameSldCrv);
    f(p.m_dChoSameSldOfTime);
    f(p.m_dChoSameSldOnTime);

    f(p.m_bChoQtr);
    f(p.m_sChoQtrCrv);
    f(p.m_sChoQtrPchOfst);
    f(p.m_sChoQtrPchRnd);
    f(p.m_dChoQtrOfTime);
    f(p.m_dChoQtrDur);

    f(p.m_bSlide1);
    f(p.m_sSlide1Crv);
    f(p.m_sSlide1Key);
    f(p.m_sSlide1Velo);
    f(p.m_dSlide1Oft);
    f(p.m_dSlide1Ont);
    f(p.m_sSlide1Crv2);
    f(p.m_bSlideStart);
    f(p.m_iSlideStartOnAdd);
    f(p.m_sSlideStartCrv);
    f(p.m_sSlideStartVelo);
    f(p.m_dSlideStartOft);
    f(p.m_dSlideStartOnt);
    f(p.m_dSlideStartGate);

    f(p.m_bChoStart);
    f(p.m_iChoStartOnAdd);
    f(p.m_sChoStartCrv);
    f(p.m_sChoStartVelo);
    f(p.m_dChoStartOft);
    f(p.m_dChoStartOnt);
    f(p.m_dChoStartGate);

    f(p.m_bExecGraceCho);
    f(p.m_iExecGraceChoOnAdd);
    f(p.m_sExecGraceChoCrv);
    f(p.m_dExecGraceChoOft);
    f(p.m_dExecGraceChoOnt);
    f(p.m_bExecGraceChoHandFlg);
    f(p.m_iExecGraceChoOffAdd);
    f(p.m_sExecGraceChoCrv2);
    f(p.m_bExecGraceSlide);
    f(p.m_iExecGraceSlideOnAdd);
    f(p.m_sExecGraceSlideCrv);
    f(p.m_dExecGraceSlideOft);
    f(p.m_dExecGraceSlideOnt);
    f(p.m_bExecGraceSlideHandFlg);
    f(p.m_iExecGraceSlideOffAdd);
    f(p.m_sExecGraceSlideCrv2);
    f(p.m_bExecCombiCho);
    f(p.m_sExecCombiChoCrv);
    f(p.m_dExecCombiChoOft);
    f(p.m_dExecCombiChoOnt);
    f(p.m_bExecCombiChoHandFlg);
    f(p.m_bExecCombiSlide);
    f(p.m_sExecCombiSlideCrv);
    f(p.m_dExecCombiSlideOft);
    f(p.m_dExecCombiSlideOnt);
    f(p.m_bExecCombiSlideHandFlg);

    f(p.m_bChangeLumoSlide);
    f(p.m_ulChangeLumoSlideGraceMax);
    f(p.m_ulChangeLumoSlideGraceMargin);

    f(p.m_dQedChoDelay);
    f(p.m_dQedChoTime);
    f(p.m_dQedChoContDelay);
    f(p.m_dQedChoContTime);
    f(p.m_dQedChoJumpDelay);
    f(p.m_dQedChoJumpTime);
    f(p.m_dQedChoJumpStart);
    f(p.m_dQedChoLongDelay);
    f(p.m_dQedChoLongTime);
    f(p.m_dQedChoLongStart);
    f(p.m_dQedSlideDelay);
    f(p.m_dQedSlideTime);
    f(p.m_dQedSlideContDelay);
    f(p.m_dQedSlideContTime);
    f(p.m_dQedStartSlideStart);
}

} // namespace

void CRuleSmithDataChoking::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    const CRuleSmithChokingPrm& p = *this;
    ForEachStored(p, [&ar](const auto& v) { ar << v; });
}

void CRuleSmithDataChoking::Serialize3017(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    CRuleSmithChokingPrm& p = *this;
    ForEachStored(p, [&ar](auto& v) { ar >> v; });
}
