#pragma once
// The detailed parameters of the Stroke group with the values its Init
// gives them: strums, arpeggios, the cutting mutes and their Lumo note
// kinds, thinning of chords and of backing phrases, let-ring, the bass line,
// the Lumo guitar and bass features, erasing high keys and stretched
// arpeggios. The group derives from it, so that Init is one assignment of a
// fresh object; what Init leaves alone (the quick-edit values and checks,
// the mirror flags, the second copy of the strum velocity shape and the
// members only old layouts hold) lives in the group itself.
//
// Times held in doubles are multiples of the group time; whole-number times
// are ticks at 480 to the quarter note. Keys are note numbers.

#include "platform/WinTypes.h"

struct CRuleSmithStrokePrm {
    // Mute randomness of the cutting mutes in percent; it has no base.
    double m_dQedStrokeMuteRnd = 0.0;

    // cutAlt: the alternate down and up strum of sets 145 to 149 and 164.
    BOOL m_bCut1 = 1;
    signed char m_cCut1Mode = 2;
    short m_sCut1DnSft = 5;
    double m_dCut1DnStrk = -26.0;
    double m_dCut1DnCrv = 0.0;
    short m_sCut1UpSft = -6;
    double m_dCut1UpStrk = 41.0;
    double m_dCut1UpCrv = 0.0;
    signed char m_cCut1LowComb = 0;
    signed char m_cCut1LongSw = 0;
    double m_dCut1LongGrp = 1.0;
    double m_dCut1LongStrk = 4.0;
    double m_dCut1Strech = 0.5;
    signed char m_cCut1TempoSw = 1;
    short m_sCut1SDnVeloUndu = -2;
    short m_sCut1SDnVeloHi = 0;
    short m_sCut1SDnVeloOfst = 5;
    short m_sCut1SUpVeloUndu = 10;
    short m_sCut1SUpVeloHi = 0;
    short m_sCut1SUpVeloOfst = 2;
    double m_dCut1Div2 = 1.0;
    signed char m_cCut1TriplSw = 0;
    signed char m_cCut1VeloModeSw = 0;
    double m_dCut1AltTime = 0.21;
    short m_sCut1RashVelo = 6;
    double m_dCut1RashSpeed = 0.35;
    BOOL m_bCut1DelNoteFlg = 0;
    double m_dCut1SpeedVeloScl1 = 1.75;
    double m_dCut1SpeedVeloScl2 = 1.0;
    BOOL m_bCut1SpeedRnd = 1;
    BOOL m_bQtzCutAlt = 1;
    double m_dQtzCutAltTime = 0.05;

    // Three-note arpeggio (set 125).
    BOOL m_bArp3 = 1;
    int m_iArp3Div1 = 20;
    int m_iArp3Div2 = 30;
    int m_iArp3Gap = 10;
    short m_sArp3Velo1 = 32;
    short m_sArp3Velo2 = -8;
    short m_sArp3Velo3 = -4;
    short m_sArp3VeloBs = 16;
    ULONG m_ulArp3Rng = 490;
    signed char m_cArp3SwChord = 1;
    signed char m_cArp3SwKeyRng = 1;
    signed char m_cArp3SwQntz = 1;
    double m_dArp3Rng = 1.3;
    double m_dArp3MinDur = 0.3;

    // Four-note arpeggio (set 153).
    BOOL m_bArp4 = 1;
    int m_iArp4Div1 = 20;
    int m_iArp4Div2 = 30;
    int m_iArp4Gap = 10;
    short m_sArp4Velo1 = 32;
    short m_sArp4Velo2 = -8;
    short m_sArp4Velo3 = -2;
    short m_sArp4Velo4 = -4;
    short m_sArp4VeloBs = 16;
    ULONG m_ulArp4Rng = 490;
    signed char m_cArp4SwChord = 1;
    signed char m_cArp4SwKeyRng = 1;
    signed char m_cArp4SwQntz = 1;
    double m_dArp4Rng = 1.3;
    double m_dArp4MinDur = 0.3;

    // Cutting mute by strum pairs (set 133) and by chord count (sets 136, 134).
    BOOL m_bCutMute = 1;
    signed char m_cCutMuteMode = 0;
    BOOL m_bCutMute2 = 1;
    signed char m_cCutMute2Mode = 2;
    signed char m_cCutMute2ModBase = 2;
    signed char m_cCutMute2Mod0 = 0;
    signed char m_cCutMute2Mod1 = 0;
    signed char m_cCutMute2Mod2 = 0;
    signed char m_cCutMute2Mod3 = 0;
    ULONG m_ulCutMute2Div = 300;
    ULONG m_ulCutMute2Dur = 24;
    short m_sCutMute2Lpf = 40;
    short m_sCutMute2Reso = 48;
    short m_sCutMute2EgRt = 90;
    signed char m_cCutMute2Rnd = 100;

    // Rhythm-pattern cutting mute (set 138); steps 17 to 24 came later and
    // lie behind the doubles.
    BOOL m_bCutMute3 = 1;
    signed char m_cCutMute3Mode = 2;
    signed char m_cCutMute3Rthm1 = 0, m_cCutMute3Rthm2 = 0, m_cCutMute3Rthm3 = 0, m_cCutMute3Rthm4 = 0;
    signed char m_cCutMute3Rthm5 = 0, m_cCutMute3Rthm6 = 0, m_cCutMute3Rthm7 = 0, m_cCutMute3Rthm8 = 0;
    signed char m_cCutMute3Rthm9 = 0, m_cCutMute3Rthm10 = 0, m_cCutMute3Rthm11 = 0, m_cCutMute3Rthm12 = 0;
    signed char m_cCutMute3Rthm13 = 0, m_cCutMute3Rthm14 = 0, m_cCutMute3Rthm15 = 0, m_cCutMute3Rthm16 = 0;
    double m_dCutMute3Div1 = 1.25;
    double m_dCutMute3Div2 = 0.25;
    double m_dCutMute3Rnd = 0.0;
    double m_dCutMute3GrpTime = 120.0;
    signed char m_cCutMute3Rthm17 = 0, m_cCutMute3Rthm18 = 0, m_cCutMute3Rthm19 = 0, m_cCutMute3Rthm20 = 0;
    signed char m_cCutMute3Rthm21 = 0, m_cCutMute3Rthm22 = 0, m_cCutMute3Rthm23 = 0, m_cCutMute3Rthm24 = 0;
    signed char m_cCutMute3Start = 0;
    signed char m_cCutMute3End = 15;

    // Template cutting mute (set 144).
    BOOL m_bCutMute4 = 1;
    signed char m_cCutMute4Mode = 2;
    signed char m_cCutMute4Tbl = 0;
    signed char m_cCutMute4TblMod = 0;
    double m_dCutMute4Div1 = 0.625;
    double m_dCutMute4Div2 = 0.125;
    double m_dCutMute4Rnd = 0.0;
    double m_dCutMute4GrpTime = 120.0;

    // Chord thinning (set 280); m_ulCutMabikiDur only old layouts store.
    BOOL m_bCutMabiki = 1;
    ULONG m_ulCutMabikiDur = 480;
    double m_dCutMabikiVelo1 = 1.1;
    double m_dCutMabikiVelo2 = 0.33;
    double m_dCutMabikiDur = 1.4;
    double m_dCutMabikiVelo3 = 0.0;
    double m_dCutMabikiDur2 = 0.4;
    double m_dCutMabikiVelo4 = -0.1;
    double m_dCutMabikiRel = 0.96;

    // Bass line inside a harmony (sets 173, 174).
    BOOL m_bBaseLine = 1;
    signed char m_cBaseLineGen = 3;
    double m_dBaseLinePhs = 2.1;

    // Thinning of backing phrases string by string (set 281): one 24-step
    // mask per string. m_ulPhraseMabikiOld only the layouts 3.04 and 3.05 hold.
    BOOL m_bPhraseMabiki = 0;
    BOOL m_bPhraseMabikiDelNoteSw = 1;
    BOOL m_bPhraseMabikiLowstSw = 1;
    BOOL m_bPhraseMabikiLastChordSw = 0;
    ULONG m_ulPhraseMabikiOld = 0;
    ULONG m_ulPhraseMabikiRythmGen1 = 0xFCEF00;
    ULONG m_ulPhraseMabikiRythmGen2 = 0xCFBF00;
    ULONG m_ulPhraseMabikiRythmGen3 = 0xCF5700;
    ULONG m_ulPhraseMabikiRythmGen4 = 0xF9FB00;
    ULONG m_ulPhraseMabikiRythmGen5 = 0x3FFD00;
    ULONG m_ulPhraseMabikiRythmGen6 = 0xFFFE00;
    double m_dPhraseMabikiDiv = 1.0;
    signed char m_cPhraseMabikiStart = 0;
    signed char m_cPhraseMabikiEnd = 5;

    // Let-ring stretch (set 265).
    BOOL m_bPhraseStretchGen = 0;
    signed char m_cPhraseStretchGenHiGen = 0;
    ULONG m_ulPhraseStretchGenMaxDur = 1920;

    // The cutting mutes of the Lumo note kinds: dead, mute, harmonics and
    // body taps (sets 233 to 236).
    BOOL m_bCutMuteDead = 1;
    signed char m_cCutMuteDeadMode = 2;
    double m_dCutMuteDeadDiv1 = 8.0;
    double m_dCutMuteDeadDiv2 = 0.25;
    double m_dCutMuteDeadGrpTime = 240.0;
    signed char m_cCutMuteDeadRthm1 = 0, m_cCutMuteDeadRthm2 = 0, m_cCutMuteDeadRthm3 = 0, m_cCutMuteDeadRthm4 = 0;
    signed char m_cCutMuteDeadRthm5 = 0, m_cCutMuteDeadRthm6 = 0, m_cCutMuteDeadRthm7 = 0, m_cCutMuteDeadRthm8 = 0;
    signed char m_cCutMuteDeadRthm9 = 0, m_cCutMuteDeadRthm10 = 0, m_cCutMuteDeadRthm11 = 0;
    signed char m_cCutMuteDeadRthm12 = 0, m_cCutMuteDeadRthm13 = 0, m_cCutMuteDeadRthm14 = 0;
    signed char m_cCutMuteDeadRthm15 = 0, m_cCutMuteDeadRthm16 = 0, m_cCutMuteDeadRthm17 = 0;
    signed char m_cCutMuteDeadRthm18 = 0, m_cCutMuteDeadRthm19 = 0, m_cCutMuteDeadRthm20 = 0;
    signed char m_cCutMuteDeadRthm21 = 0, m_cCutMuteDeadRthm22 = 0, m_cCutMuteDeadRthm23 = 0;
    signed char m_cCutMuteDeadRthm24 = 0;
    signed char m_cCutMuteDeadStart = 3;
    signed char m_cCutMuteDeadEnd = 7;

    BOOL m_bCutMuteMute = 1;
    signed char m_cCutMuteMuteMode = 2;
    double m_dCutMuteMuteDiv1 = 16.0;
    double m_dCutMuteMuteDiv2 = 0.125;
    double m_dCutMuteMuteGrpTime = 240.0;
    signed char m_cCutMuteMuteRthm1 = 0, m_cCutMuteMuteRthm2 = 0, m_cCutMuteMuteRthm3 = 0, m_cCutMuteMuteRthm4 = 0;
    signed char m_cCutMuteMuteRthm5 = 0, m_cCutMuteMuteRthm6 = 0, m_cCutMuteMuteRthm7 = 0, m_cCutMuteMuteRthm8 = 0;
    signed char m_cCutMuteMuteRthm9 = 0, m_cCutMuteMuteRthm10 = 0, m_cCutMuteMuteRthm11 = 0;
    signed char m_cCutMuteMuteRthm12 = 0, m_cCutMuteMuteRthm13 = 0, m_cCutMuteMuteRthm14 = 0;
    signed char m_cCutMuteMuteRthm15 = 0, m_cCutMuteMuteRthm16 = 0, m_cCutMuteMuteRthm17 = 0;
    signed char m_cCutMuteMuteRthm18 = 0, m_cCutMuteMuteRthm19 = 0, m_cCutMuteMuteRthm20 = 0;
    signed char m_cCutMuteMuteRthm21 = 0, m_cCutMuteMuteRthm22 = 0, m_cCutMuteMuteRthm23 = 0;
    signed char m_cCutMuteMuteRthm24 = 0;
    signed char m_cCutMuteMuteStart = 3;
    signed char m_cCutMuteMuteEnd = 7;

    BOOL m_bCutMuteHarmo = 1;
    signed char m_cCutMuteHarmoMode = 2;
    double m_dCutMuteHarmoDiv1 = 4.0;
    double m_dCutMuteHarmoDiv2 = 0.05;
    double m_dCutMuteHarmoGrpTime = 240.0;
    signed char m_cCutMuteHarmoRthm1 = 0, m_cCutMuteHarmoRthm2 = 0, m_cCutMuteHarmoRthm3 = 0;
    signed char m_cCutMuteHarmoRthm4 = 0, m_cCutMuteHarmoRthm5 = 0, m_cCutMuteHarmoRthm6 = 0;
    signed char m_cCutMuteHarmoRthm7 = 0, m_cCutMuteHarmoRthm8 = 0, m_cCutMuteHarmoRthm9 = 0;
    signed char m_cCutMuteHarmoRthm10 = 0, m_cCutMuteHarmoRthm11 = 0, m_cCutMuteHarmoRthm12 = 0;
    signed char m_cCutMuteHarmoRthm13 = 0, m_cCutMuteHarmoRthm14 = 0, m_cCutMuteHarmoRthm15 = 0;
    signed char m_cCutMuteHarmoRthm16 = 0, m_cCutMuteHarmoRthm17 = 0, m_cCutMuteHarmoRthm18 = 0;
    signed char m_cCutMuteHarmoRthm19 = 0, m_cCutMuteHarmoRthm20 = 0, m_cCutMuteHarmoRthm21 = 0;
    signed char m_cCutMuteHarmoRthm22 = 0, m_cCutMuteHarmoRthm23 = 0, m_cCutMuteHarmoRthm24 = 0;
    signed char m_cCutMuteHarmoStart = 3;
    signed char m_cCutMuteHarmoEnd = 7;
    // The harmonics layer set scales the velocity of harmonics by it.
    double m_dCutMuteHarmoVeloMul = 0.8;

    BOOL m_bCutMuteTap = 1;
    signed char m_cCutMuteTapMode = 2;
    double m_dCutMuteTapDiv1 = 2.0;
    double m_dCutMuteTapDiv2 = 0.05;
    double m_dCutMuteTapGrpTime = 240.0;
    signed char m_cCutMuteTapRthm1 = 0, m_cCutMuteTapRthm2 = 0, m_cCutMuteTapRthm3 = 0, m_cCutMuteTapRthm4 = 0;
    signed char m_cCutMuteTapRthm5 = 0, m_cCutMuteTapRthm6 = 0, m_cCutMuteTapRthm7 = 0, m_cCutMuteTapRthm8 = 0;
    signed char m_cCutMuteTapRthm9 = 0, m_cCutMuteTapRthm10 = 0, m_cCutMuteTapRthm11 = 0, m_cCutMuteTapRthm12 = 0;
    signed char m_cCutMuteTapRthm13 = 0, m_cCutMuteTapRthm14 = 0, m_cCutMuteTapRthm15 = 0, m_cCutMuteTapRthm16 = 0;
    signed char m_cCutMuteTapRthm17 = 0, m_cCutMuteTapRthm18 = 0, m_cCutMuteTapRthm19 = 0, m_cCutMuteTapRthm20 = 0;
    signed char m_cCutMuteTapRthm21 = 0, m_cCutMuteTapRthm22 = 0, m_cCutMuteTapRthm23 = 0, m_cCutMuteTapRthm24 = 0;
    signed char m_cCutMuteTapStart = 3;
    signed char m_cCutMuteTapEnd = 7;
    // Tap 1 keeps the struck note, tap 2 erases it.
    signed char m_cCutMuteTapKey1 = 113;
    signed char m_cCutMuteTapKey2 = 115;

    // Lumo harmonics and mute notes by duration, body taps on beats 2 and 4.
    BOOL m_bLumoHarmoDur = 0;
    double m_dLumoHarmoDurLen = 0.13;
    double m_dLumoHarmoDurVeloMul = 0.8;
    signed char m_cLumoHarmoDurWave = 1;
    BOOL m_bLumoMuteDur = 0;
    double m_dLumoMuteDurLen = 0.13;
    signed char m_cLumoMuteDurVelo = 90;
    ULONG m_ulLumoMuteDurGrpTime = 480;
    BOOL m_bLumoTap24 = 0;
    ULONG m_ulLumoTap24Dur = 40;
    signed char m_cLumoTap24Key = 112;
    double m_dLumoTap24VeloMul = 1.0;
    BOOL m_bLumoTap24ExvCc = 1;
    double m_dLumoTap24VeloMin = 0.8;
    // In quarter notes of 480 ticks.
    ULONG m_ulLumoTap24ExcArea = 32;

    // Lumo slap, pick and finger bass (sets 94 to 97, 99, 240 to 248).
    BOOL m_bLumoBass = 0;
    double m_dLumoBassSwingRatio = 0.5;
    double m_dLumoBassStopRatio = 0.5;
    // In milliseconds.
    ULONG m_ulLumoBassMaxMuteLen = 50;
    BOOL m_bLumoBassPullSw = 1;
    BOOL m_bLumoBassSlapSw = 1;
    signed char m_cLumoSlapDeadVelo = 116;
    signed char m_cLumoFngrDeadVeloFng = 100;
    signed char m_cLumoFngrDeadVeloOpn = 108;
    BOOL m_bLumoJumpDeadSw = 1;
    signed char m_cLumoFngrDumpVelo = 94;
    signed char m_cLumoJumpKeyCond = 7;
    signed char m_cLumoSlapDeadKey = 18;
    BOOL m_bLumoSlapDeadKey = 0;
    double m_dLumoBassSwingPairDiv = 0.33;

    // Lumo slap clean-up and distortion mute by duration (sets 258, 259).
    BOOL m_bLumoSlapClean = 0;
    double m_dLumoSlapCleanLen = 0.52;
    signed char m_cLumoSlapCleanVelo = 110;
    ULONG m_ulLumoSlapCleanGrpTime = 480;
    BOOL m_bLumoDistMuteByDur = 0;
    double m_dLumoDistMuteLen = 0.26;
    signed char m_cLumoDistMuteKey = 53;
    ULONG m_ulLumoDistMuteGrpTime = 480;

    // Erasing notes above a key (set 269); 96 is C6.
    BOOL m_bEraseHighKey = 0;
    BYTE m_byEraseHighKeyKey = 127;

    // String and position changes and stretched arpeggios (sets 252, 253,
    // 273 to 279).
    BOOL m_bStretchArpGen = 1;
    signed char m_cStretchArpGenKeyDiffMax = 27;
    double m_dStretchArpGenPbAfectDiv = 0.08;
    double m_dStretchArpGenMaxIntvl = 4.0;
    double m_dStretchArpGenArpGap = 4.0;
    double m_dStretchArpGenTiedGap = 3.0;
    ULONG m_ulStretchArpGenMinGap = 40;
    double m_dStretchArpGenMinDur = 0.26;
};
