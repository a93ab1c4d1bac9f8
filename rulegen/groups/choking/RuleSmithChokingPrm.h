#pragma once
// Every parameter of the Choking group that a copy of the group carries:
// the display flags, the fifteen quick-edit values, the members of each
// bend and slide feature, and the members only older presets hold (read by
// the old loaders and folded into the current ones by their upgrade steps).
// The group derives from it so that its copy is one assignment; the
// quick-edit bases and the links are the group's own and are not copied.
//
// Every member starts at 0; the group's Init gives the defaulted ones their
// values and leaves the others as they are.

#include "platform/WinTypes.h"

struct CRuleSmithChokingPrm {
    // Display flags of the parameter editor; no generator reads them.
    BOOL m_bDispChoLick = 0;
    BOOL m_bDispChoLick1 = 0;
    BOOL m_bDispChoLick2 = 0;
    BOOL m_bDispChoDown = 0;
    BOOL m_bDispChoDown01 = 0;
    BOOL m_bDispChoUp01 = 0;
    BOOL m_bDispChoLick5 = 0;
    BOOL m_bDispChoLick3 = 0;
    BOOL m_bDispChoLick4 = 0;
    BOOL m_bDispChoLongNote = 0;
    BOOL m_bDispChoSame = 0;
    BOOL m_bDispChoOctUp = 0;
    BOOL m_bDispCho4Up = 0;
    BOOL m_bDispChoLong2 = 0;
    BOOL m_bDispSlide1 = 0;
    BOOL m_bDispSlideStart = 0;

    // Quick-edit values, as the user left them (indices 0 to 14).
    double m_dQedChoDelay = 0;
    double m_dQedChoTime = 0;
    double m_dQedChoContDelay = 0;
    double m_dQedChoContTime = 0;
    double m_dQedChoJumpDelay = 0;
    double m_dQedChoJumpTime = 0;
    double m_dQedChoJumpStart = 0;
    double m_dQedChoLongDelay = 0;
    double m_dQedChoLongTime = 0;
    double m_dQedChoLongStart = 0;
    double m_dQedSlideDelay = 0;
    double m_dQedSlideTime = 0;
    double m_dQedSlideContDelay = 0;
    double m_dQedSlideContTime = 0;
    double m_dQedStartSlideStart = 0;

    // Same-key long note (sets 100 and 82). Times are multiples of the
    // group time; OnAdd members are start offsets in cents.
    BOOL m_bChoLongNote = 0;
    double m_dChoLongNoteProb = 0;
    int m_iChoLongNoteSrch1 = 0;
    int m_iChoLongNoteSrch2 = 0;
    int m_iChoLongNoteOnAdd = 0;
    short m_sChoLongNoteCrv = 0;
    short m_sChoLongNoteType = 0;  // 0 bend form, 1 slide form
    short m_sChoLongNoteVelo = 0;
    int m_iChoLongNoteItvMax = 0;
    int m_iChoLongNoteItvMin = 0;
    double m_dChoLongNoteGTime = 0;
    double m_dChoLongNoteOfTime = 0;
    double m_dChoLongNoteOnTime = 0;
    short m_sChoLongNoteSldCrv = 0;
    double m_dChoLongNoteSldOfTime = 0;
    double m_dChoLongNoteSldOnTime = 0;

    // The lick family (sets 4, 5, 7, 8, 11, 14, 15, 16 and their slide
    // forms): m_bChoLick is the master, m_sChoLick1Type the form of all, and
    // the set-4 times serve the whole family.
    BOOL m_bChoLick = 0;
    BOOL m_bChoLick1 = 0;
    double m_dChoLick1Prob = 0;
    int m_iChoLick1ItvMax = 0;
    int m_iChoLick1ItvMin = 0;
    int m_iChoLick1OfTime = 0;
    int m_iChoLick1OnAdd = 0;
    short m_sChoLick1Crv = 0;
    short m_sChoLick1Type = 0;
    double m_dChoLick1OfTime = 0;
    double m_dChoLick1BendOnTime = 0;
    double m_dChoLick1BendOffTime = 0;
    double m_dChoLick1ItvMin = 0;
    double m_dChoLick1OnTime = 0;
    short m_sChoLick1SldCrv = 0;
    double m_dChoLick1SldOfTime = 0;
    double m_dChoLick1SldOnTime = 0;
    double m_dChoLick1SldBendOnTime = 0;
    double m_dChoLick1SldBendOffTime = 0;
    BOOL m_bChoDown = 0;
    double m_dChoDownProb = 0;
    int m_iChoDownItvMax = 0;
    int m_iChoDownGapMax = 0;
    int m_iChoDownItvMin = 0;
    int m_iChoDownBendOnTime = 0;
    int m_iChoDownBendOffTime = 0;
    short m_sChoDownBendCrv = 0;
    short m_sChoDownBendType = 0;
    BOOL m_bChoDownLick = 0;
    double m_dChoDownLickProb = 0;
    int m_iChoDownOfTime = 0;
    short m_sChoDownCrv = 0;
    short m_sChoDownType = 0;
    BOOL m_bChoUp01 = 0;
    double m_dChoUp01Prob = 0;
    double m_dChoUp01Prob2 = 0;
    int m_iChoUp01ItvMax = 0;
    int m_iChoUp01GapMax = 0;
    int m_iChoUp01ItvMin = 0;
    int m_iChoUp01BendOnTime = 0;
    int m_iChoUp01BendOffTime = 0;
    short m_sChoUp01BendCrv = 0;
    short m_sChoUp01Type = 0;
    // The retired set 10: stored, never written.
    BOOL m_bChoUp02 = 0;
    double m_dChoUp02Prob = 0;
    int m_iChoUp02ItvMax = 0;
    int m_iChoUp02GapMax = 0;
    int m_iChoUp02ItvMin = 0;
    int m_iChoUp02OfTime = 0;
    short m_sChoUp02Crv = 0;
    short m_sChoUp02Type = 0;
    BOOL m_bChoDown01 = 0;
    double m_dChoDown01Prob = 0;
    int m_iChoDown01BendOnTime = 0;
    int m_iChoDown01BendOffTime = 0;
    short m_sChoDown01BendCrv = 0;
    short m_sChoDown01Type = 0;
    BOOL m_bChoLick2 = 0;
    // The lick pre-evaluation writes it although no current preset stores it.
    double m_dChoLick2Prob = 0;
    int m_iChoLick2ItvMax = 0;
    int m_iChoLick2GapMax = 0;
    int m_iChoLick2OfTime = 0;
    int m_iChoLick2OnAdd = 0;
    short m_sChoLick2Crv = 0;
    short m_sChoLick2Type = 0;
    BOOL m_bChoLick3 = 0;
    double m_dChoLick3Prob = 0;
    int m_iChoLick3BendOnTime = 0;
    int m_iChoLick3BendOffTime = 0;
    short m_sChoLick3Crv = 0;
    short m_sChoLick3Type = 0;
    short m_sChoLick3PchOfst = 0;
    short m_sChoLick3PchRnd = 0;
    short m_sChoLick3SldCrv = 0;
    short m_sChoLick3SldCrv2 = 0;
    BOOL m_bChoLick4 = 0;
    double m_dChoLick4Prob = 0;
    int m_iChoLick4ItvMax = 0;
    int m_iChoLick4GapMax = 0;
    int m_iChoLick4ItvMin = 0;
    int m_iChoLick4OfTime = 0;
    int m_iChoLick4OnAdd = 0;
    short m_sChoLick4Crv = 0;
    short m_sChoLick4Type = 0;
    BOOL m_bChoLick5 = 0;
    double m_dChoLick5Prob = 0;
    int m_iChoLick5Srch1 = 0;
    int m_iChoLick5Srch2 = 0;
    int m_iChoLick5OfTime = 0;
    int m_iChoLick5OnAdd = 0;
    short m_sChoLick5Crv = 0;
    short m_sChoLick5Type = 0;

    // Octave jump (115 / 90), fourth jump (116 / 91), long note (117 / 92)
    // and same key twice (118 / 88).
    BOOL m_bChoOctUp = 0;
    double m_dChoOctUpProb = 0;
    int m_iChoOctUpDiv1 = 0;
    int m_iChoOctUpSrch1 = 0;
    int m_iChoOctUpOfTime = 0;
    int m_iChoOctUpOnAdd = 0;
    short m_sChoOctUpCrv = 0;
    short m_sChoOctUpType = 0;
    short m_sChoOctUpVelo = 0;
    double m_dChoOctUpOfTime = 0;
    double m_dChoOctUpDiv1 = 0;
    double m_dChoOctUpOnTime = 0;
    short m_sChoOctUpSldCrv = 0;
    double m_dChoOctUpSldOfTime = 0;
    double m_dChoOctUpSldOnTime = 0;
    BOOL m_bCho4Up = 0;
    double m_dCho4UpProb = 0;
    int m_iCho4UpDiv1 = 0;
    int m_iCho4UpSrch1 = 0;
    int m_iCho4UpGTime = 0;
    int m_iCho4UpOfTime = 0;
    int m_iCho4UpOnAdd = 0;
    short m_sCho4UpCrv = 0;
    short m_sCho4UpType = 0;
    short m_sCho4UpVelo = 0;
    double m_dCho4UpOfTime = 0;
    double m_dCho4UpGTime = 0;
    double m_dCho4UpDiv1 = 0;
    double m_dCho4UpOnTime = 0;
    short m_sCho4UpSldCrv = 0;
    double m_dCho4UpSldOfTime = 0;
    double m_dCho4UpSldOnTime = 0;
    BOOL m_bChoLong2 = 0;
    double m_dChoLong2Prob = 0;
    int m_iChoLong2GTime = 0;
    int m_iChoLong2OfTime = 0;
    int m_iChoLong2OnAdd = 0;
    short m_sChoLong2Crv = 0;
    short m_sChoLong2Type = 0;
    short m_sChoLong2Velo = 0;
    double m_dChoLong2GTime = 0;
    double m_dChoLong2OfTime = 0;
    double m_dChoLong2OnTime = 0;
    short m_sChoLong2SldCrv = 0;
    double m_dChoLong2SldOfTime = 0;
    double m_dChoLong2SldOnTime = 0;
    BOOL m_bChoSame = 0;
    double m_dChoSameProb = 0;
    int m_iChoSameSrch1 = 0;
    int m_iChoSameSrch2 = 0;
    int m_iChoSameOfTime = 0;
    int m_iChoSameOnAdd = 0;
    short m_sChoSameCrv = 0;
    short m_sChoSameType = 0;
    double m_dChoSameOfTime = 0;
    double m_dChoSameOnTime = 0;
    short m_sChoSameSldCrv = 0;
    double m_dChoSameSldOfTime = 0;
    double m_dChoSameSldOnTime = 0;

    // Quarter-tone bend (263).
    BOOL m_bChoQtr = 0;
    double m_dChoQtrProb = 0;
    int m_iChoQtrSrch1 = 0;
    short m_sChoQtrCrv = 0;
    short m_sChoQtrPchOfst = 0;
    short m_sChoQtrPchRnd = 0;
    double m_dChoQtrOfTime = 0;
    double m_dChoQtrDur = 0;

    // Double slide (3) and start slide (200), which have no bend form.
    BOOL m_bSlide1 = 0;
    double m_dSlide1Prob = 0;
    int m_iSlide1Srch1 = 0;
    int m_iSlide1Srch2 = 0;
    int m_iSlide1Srch3 = 0;
    short m_sSlide1Key = 0;
    int m_iSlide1Oft = 0;
    int m_iSlide1Ont = 0;
    short m_sSlide1Crv = 0;
    short m_sSlide1Velo = 0;
    double m_dSlide1Oft = 0;
    double m_dSlide1Ont = 0;
    short m_sSlide1Crv2 = 0;
    BOOL m_bSlideStart = 0;
    double m_dSlideStartProb = 0;
    int m_iSlideStartSrch1 = 0;
    int m_iSlideStartOft = 0;
    int m_iSlideStartOnAdd = 0;
    short m_sSlideStartCrv = 0;
    signed char m_cSlideStartSrch2 = 0;
    int m_iSlideStartGate = 0;
    short m_sSlideStartVelo = 0;
    double m_dSlideStartOft = 0;
    double m_dSlideStartOnt = 0;
    double m_dSlideStartGate = 0;

    // Choking start (2), which has no slide form.
    BOOL m_bChoStart = 0;
    int m_iChoStartOnAdd = 0;
    short m_sChoStartCrv = 0;
    short m_sChoStartVelo = 0;
    double m_dChoStartOft = 0;
    double m_dChoStartOnt = 0;
    double m_dChoStartGate = 0;

    // Execution sets 430, 431, 443 and 444, each with its hand flag.
    BOOL m_bExecGraceCho = 0;
    int m_iExecGraceChoOnAdd = 0;
    short m_sExecGraceChoCrv = 0;
    double m_dExecGraceChoOft = 0;
    double m_dExecGraceChoOnt = 0;
    BOOL m_bExecGraceChoHandFlg = 0;
    int m_iExecGraceChoOffAdd = 0;
    short m_sExecGraceChoCrv2 = 0;
    BOOL m_bExecGraceSlide = 0;
    int m_iExecGraceSlideOnAdd = 0;
    short m_sExecGraceSlideCrv = 0;
    double m_dExecGraceSlideOft = 0;
    double m_dExecGraceSlideOnt = 0;
    BOOL m_bExecGraceSlideHandFlg = 0;
    int m_iExecGraceSlideOffAdd = 0;
    short m_sExecGraceSlideCrv2 = 0;
    BOOL m_bExecCombiCho = 0;
    short m_sExecCombiChoCrv = 0;
    double m_dExecCombiChoOft = 0;
    double m_dExecCombiChoOnt = 0;
    BOOL m_bExecCombiChoHandFlg = 0;
    BOOL m_bExecCombiSlide = 0;
    short m_sExecCombiSlideCrv = 0;
    double m_dExecCombiSlideOft = 0;
    double m_dExecCombiSlideOnt = 0;
    BOOL m_bExecCombiSlideHandFlg = 0;

    // Lumo slide change (93); grace times in ticks.
    BOOL m_bChangeLumoSlide = 0;
    ULONG m_ulChangeLumoSlideGraceMax = 0;
    ULONG m_ulChangeLumoSlideGraceMargin = 0;
};
