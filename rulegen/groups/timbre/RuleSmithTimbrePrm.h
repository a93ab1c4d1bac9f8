#pragma once
// Every parameter of the guitar Timbre-noise group, in the order of its
// preset section: per noise feature its on-switch, its hand flag and its
// values. The group derives from it so that a reset and a copy take all of
// them and nothing of the base (owner link, last text) or the group's links.
//
// The two members of set 256 have no default: a reset leaves them, and a
// new group holds 0 until a preset of 3.045 or later brings them.

#include "platform/WinTypes.h"

struct CRuleSmithTimbrePrm {
    // Set 110: fret noise when the hand moves.
    BOOL m_bFNois1 = 1;
    BOOL m_bFNois1HandFlg = 0;
    double m_dFNois1Pro = 1.0;
    short m_sFNois1UKey = 3;
    short m_sFNois1DKey = 6;
    signed char m_cFNois1Rnd = 10;
    short m_sFNois1Vol = 0;
    // Set 111: random fret noise on a layer note.
    BOOL m_bFNois2 = 1;
    BOOL m_bFNois2HandFlg = 0;
    double m_dFNois2Pro = 0.1;
    signed char m_cFNois2Rnd = 10;
    short m_sFNois2Vol = 0;
    // Set 230: strum noise on the Lumo strum layers.
    BOOL m_bLumoStrum = 1;
    BOOL m_bLumoStrum2HandFlg = 0;
    double m_dLumoStrumVeloMul = 0.35;
    double m_dLumoStrumSnglMul = 1.6;
    BOOL m_bLumoStrumChangeDur = 1;
    // Set 231: strum noise before rests.
    BOOL m_bLumoRestStrum = 1;
    BOOL m_bLumoRestStrumHandFlg = 0;
    ULONG m_ulLumoRestStrumDur = 40;
    BOOL m_bLumoRestLowStrong = 0;
    double m_dLumoRestVeloMul = 1.0;
    // Set 257: fret noise at position changes.
    BOOL m_bFNois3 = 0;
    BOOL m_bFNois3HandFlg = 0;
    double m_dFNois3Key = 3.0;
    double m_dFNois3DelayChord = 0.1;
    double m_dFNois3GapMono = 1.8;
    ULONG m_ulFNois3DelayMono = 120;
    ULONG m_ulFNois3UpDur = 120;
    BOOL m_bFNois3Up = 0;
    double m_dFNois3KeyDep = 2.0;
    double m_dFNois3GapLen = 1.8;
    signed char m_cFNois3Key2 = 123;
    signed char m_cFNois3Key3 = 122;
    signed char m_cFNois3Key4 = 121;
    signed char m_cFNois3Key5 = 120;
    signed char m_cFNois3Key6 = 124;
    double m_dFNois3VeloCalib = 1.0;
    BOOL m_bFretNoise3RndKeySw = 1;
    ULONG m_ulFNois3MaxDur = 120;
    signed char m_cFNois3VeloMin = 1;
    signed char m_cFNois3VeloMax = 127;
    // Set 256: no default (see above).
    BOOL m_bEstPosChange = 0;
    BOOL m_bEstPosChangeHandFlg = 0;
    // Set 232: strum before a rest.
    BOOL m_bLumoPreRestStrum = 0;
    BOOL m_bLumoPreRestStrumHandFlg = 0;
    double m_dLumoPreRestStrumDiv = 0.5;
    double m_dLumoPreRestStrumSingleVelo = 0.46;
    double m_dLumoPreRestStrumVeloMax = 0.46;
    double m_dLumoPreRestStrumVeloMin = 0.25;
    double m_dLumoPreRestStrumVeloThresh = 1.0;
    BOOL m_bLumoPreRestStrumExv2_4 = 0;
    BOOL m_bLumoPreRestStrumExvCc = 0;
    ULONG m_ulLumoPreRestStrumDur1 = 480;
    ULONG m_ulLumoPreRestStrumDur2 = 540;
    ULONG m_ulLumoPreRestStrumDur3 = 480;
    signed char m_cLumoPreRestStrumKey1 = 99;
    signed char m_cLumoPreRestStrumKey2 = 101;
    signed char m_cLumoPreRestStrumKey3 = 100;
    // Set 223: body tap on accents.
    BOOL m_bAccentBodyTap = 1;
    BOOL m_bAccentBodyTapHandFlg = 0;
    signed char m_cAccentBodyTapKey = 111;
    ULONG m_ulAccentBodyTapDur = 80;
    double m_dAccentBodyTapVeloMul = 0.9;
    signed char m_cAccentBodyTapVeloThre = 15;
    signed char m_cAccentBodyTapVeloMaxDiff = 30;
    // Set 224: body tap on the beat.
    BOOL m_bOnBeatBodyTap = 1;
    BOOL m_bOnBeatBodyTapHandFlg = 0;
    signed char m_cOnBeatBodyTapKey = 117;
    ULONG m_ulOnBeatBodyTapDur = 120;
    double m_dOnBeatBodyTapVeloMul = 0.7;
    // Set 225: body tap half a group after a chord.
    BOOL m_bHalfGrpBodyTap = 1;
    BOOL m_bHalfGrpBodyTapHandFlg = 0;
    signed char m_cHalfGrpBodyTapKey1 = 116;
    signed char m_cHalfGrpBodyTapKey2 = 115;
    ULONG m_ulHalfGrpBodyTapDur = 80;
    double m_dHalfGrpBodyTapVeloMul = 1.0;
    // Set 226: harmonics on backing chords.
    BOOL m_bLumoBackingHarmo = 1;
    BOOL m_bLumoBackingHarmoHandFlg = 0;
    double m_dLumoBackingIntvlMulGrp = 0.5;
    double m_dLumoBackingIntvlMulDur = 1.07;
    ULONG m_ulLumoBackingMrgnIntvl = 40;
    double m_dLumoBackingDurMulGrp = 0.25;
    // 1 mute, 2 dead, any other value harmonics; not in the set's block.
    signed char m_cLumoBackingHarmoType = 0;
    // Set 227: dead note after a single note.
    BOOL m_bSingleDead = 1;
    BOOL m_bSingleDeadHandFlg = 0;
    ULONG m_ulSingleDeadDur = 40;
    signed char m_cSingleDeadVelo = 61;
    // Set 228: ghost picks.
    BOOL m_bLumoGhostPick = 1;
    BOOL m_bLumoGhostPickHandFlg = 0;
    signed char m_cLumoGhostPickKeyDn = 105;
    signed char m_cLumoGhostPickKeyUp = 106;
    signed char m_cLumoGhostPickKeyPtn = 99;
    ULONG m_ulLumoGhostPickDivBeat = 40;
    // Set 206: mute note after a short chord.
    BOOL m_bLumoMuteAfterShortNote = 1;
    BOOL m_bLumoMuteAfterShortNoteHandFlg = 0;
    ULONG m_ulLumoMuteAfterShortNoteDur = 60;
    double m_dLumoMuteAfterShortNoteGap = 0.45;
    double m_dLumoMuteAfterShortNoteMulDur = 0.8;
    double m_dLumoMuteAfterShortNoteVeloMul = 1.0;
    // Set 209: index-finger stroke noise.
    BOOL m_bIndexFingerStrum = 1;
    BOOL m_bIndexFingerStrumHandFlg = 0;
    signed char m_cIndexFingerStrumKey = 106;
    ULONG m_ulIndexFingerStrumDur = 40;
    double m_dIndexFingerStrumVeloMul = 0.6;
    // Set 205: fret noise of the low strings before a chord.
    BOOL m_bFretNoise4 = 1;
    BOOL m_bFretNoise4HandFlg = 0;
    double m_dFretNoise4PosMul = 0.9;
    signed char m_cFretNoise4VelStd = 90;
    ULONG m_ulFretNoise4DurShift = 20;
    ULONG m_ulFretNoise4DurMin = 60;
    ULONG m_ulFretNoise4DurMax = 240;
    double m_dFretNoise4VeloMul2 = 0.8;
    double m_dFretNoise4VeloMul3 = 0.6;
    signed char m_cFretNoise4Key4 = 122;
    signed char m_cFretNoise4Key5 = 121;
    signed char m_cFretNoise4Key6 = 120;
    signed char m_cFretNoise4VeloMin = 1;
    signed char m_cFretNoise4VeloMax = 127;
    // Set 208: noises where the chord changes.
    BOOL m_bNoiseChordChange = 1;
    BOOL m_bNoiseChordChangeHandFlg = 0;
    ULONG m_ulNoiseChordChangeGap = 40;
    double m_dNoiseChordChangeVeloMul = 0.9;
    signed char m_cNoiseChordChangeVeloE1 = 10;
    ULONG m_ulNoiseChordChangeDurMin = 50;

    bool operator==(const CRuleSmithTimbrePrm&) const = default;
};
