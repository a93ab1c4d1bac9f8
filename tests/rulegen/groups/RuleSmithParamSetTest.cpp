/*
 * Checks the state a CRuleSmithParamSet has after construction and after Init, its tables of set
 * names and info words, and the pointers that tie its groups together. The set owns live groups
 * plus default copies of them; live groups point at each other, at their default copy and back at
 * the set, while the copies have no owner. The tests compare addresses to prove those links and
 * plain values to prove the defaults. The final test follows data across such links, from the
 * layer table into the Stroke and Timbre groups. Each test starts from a new set, so none depends
 * on another having run.
 */
#include "rulegen/groups/RuleSmithParamSet.h"

#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Pins the starting values that other code may take for granted, read straight after construction
// with no call to Init. A deliberate change of a default has to be repeated here, and some of
// these values are also what Init must restore in the reset test further down.
TEST(RuleSmithParamSet, ANewSetHoldsTheDefaults)
{
    CRuleSmithParamSet set;
    EXPECT_EQ(set.m_iCategory, 0);
    EXPECT_EQ(set.m_iVoiceKind, 0);
    EXPECT_EQ(set.m_bVupDlg, 1);
    EXPECT_EQ(set.m_bGenChoking, 1);
    EXPECT_EQ(set.m_bGenVibrato, 1);
    EXPECT_EQ(set.m_bInitCcOn, 1);
    EXPECT_EQ(set.Common().m_ulCommonGrpTime, 480u);
    EXPECT_EQ(set.Common().m_bPbProc, 1);
    EXPECT_EQ(set.Lumo().GetCmbLumo(7), 10);
    EXPECT_EQ(set.FreeSet().m_bFreeSetOn, 0);
    EXPECT_EQ(set.FreeSet2().GetSetNo(), 0);
    // Derived flags that need the Common group are in place after the wiring.
    EXPECT_EQ(set.Stroke().m_bQedChkStrok, 1);
    EXPECT_EQ(set.Stroke().m_bQedChkStrokMute, 1);
    EXPECT_EQ(set.Stroke().m_bQedChkStrokTO, 1);
    // This flag starts at 0, unlike the three other stroke flags checked beside it, so the derived
    // flags cannot be tested as one block with a common value.
    EXPECT_EQ(set.Stroke().m_bQedChkStrokPtn, 0);
    EXPECT_EQ(set.Velocity().m_bQedStrs, 1);
    EXPECT_EQ(set.Timing().m_bQedChkSwing, 1);
    EXPECT_EQ(set.Vibrato().m_bQedChkVib, 1);
    // The comparison is by characters, because data() yields a pointer and an ordinary equality
    // check would compare addresses.
    EXPECT_STREQ(set.m_editPage.m_szGroupName.data(), "---");
}

// Both lookups share one contract: they return 0 and fill the output for an index from 0 to 599,
// and return 1 without touching the output for an index outside that range. The tests probe both
// edges, 599 as the last valid index and 600 as the first invalid one, and for names also -1.
TEST(RuleSmithParamSet, TheSetNameAndFlagTablesCoverSixHundredNumbers)
{
    CRuleSmithParamSet set;
    struct Name {
        int index;
        const char* name;
    };
    // Names are compared byte for byte, so the trailing space in the name of 16 counts, and the
    // Japanese text in the name of 22 matches only while this source and the table are compiled
    // with the same character encoding. An unused number still succeeds and gives "not reserved"
    // instead of an error.
    for (const Name n : {Name{9, "not reserved"}, Name{16, "choSameRest "}, Name{1, "swing1"},
                         Name{264, "FeedBackVib"}, Name{499, "EvaActivePhrase"}, Name{599, "not reserved"},
                         Name{22, "GetGrpTime <旧名：NotLastInBeatWrk>"}}) {
        SCOPED_TRACE(n.index);
        std::string name;
        EXPECT_EQ(set.GetSetNameAt(n.index, name), 0);
        EXPECT_EQ(name, n.name);
    }
    // The text is preset so that a failed lookup can be told from one that clears or replaces its
    // output; after both refusals it must still read the same.
    std::string name = "unchanged";
    EXPECT_EQ(set.GetSetNameAt(600, name), 1);
    EXPECT_EQ(set.GetSetNameAt(-1, name), 1);
    EXPECT_EQ(name, "unchanged");

    struct Info {
        int index;
        UINT value;
    };
    for (const Info i : {Info{145, 249}, Info{0, 0}, Info{126, 512}, Info{458, 1025}, Info{300, 1}, Info{599, 0},
                         Info{161, 257}}) {
        SCOPED_TRACE(i.index);
        // The preset 7 is not among the expected words. It matters most for indexes 0 and 599,
        // whose word is 0: a lookup that returned success without writing would leave 7 and fail,
        // whereas a preset of 0 would hide it.
        UINT info = 7;
        EXPECT_EQ(set.GetSetInfoAt(i.index, info), 0);
        EXPECT_EQ(info, i.value);
    }
    UINT info = 7;
    EXPECT_EQ(set.GetSetInfoAt(600, info), 1);
    EXPECT_EQ(info, 7u);
    int nonZero = 0;
    // Counts the entries of the whole table that are not zero, as a coarse guard for the numbers
    // not sampled above. It notices a word that was added or lost, but not one changed from one
    // nonzero value to another. Giving a set number its first info word therefore means raising
    // the expected count by one.
    for (UINT word : set.m_uaSetInfo)
        nonZero += word != 0;
    EXPECT_EQ(nonZero, 141);
}

// Compares the complete name table with a list that holds just the labelled numbers. Gaps are
// checked as well: a number missing from the list must be named "not reserved", so adding a label
// to the table without adding it here fails, and so does the reverse.
TEST(RuleSmithParamSet, EveryRuleSetNumberHasItsLabel)
{
    struct Label {
        int setNo;
        const char* name;
    };
    // Every labelled number; the others of 0 to 599 are "not reserved".
    const Label labels[] = {
        {1, "swing1"}, {2, "choStart"}, {3, "doubleSlide"}, {4, "choSameUp"}, {5, "choDnDn"}, {6, "choPattern"},
        {7, "choUpUp"}, {8, "choUpSame"}, {11, "choUpUpDn"}, {12, "hammering02"}, {13, "vibrato 1"},
        {14, "choSameDn"}, {15, "choDown"}, {16, "choSameRest "}, {17, "hammering on tril"},
        {19, "RestLengthMulChordFirst"}, {20, "17halfNote1"}, {21, "SyncoBeatChordFirst <旧名：SyncoWrk>"},
        {22, "GetGrpTime <旧名：NotLastInBeatWrk>"}, {23, "NotFirstInBeatChordFirst"}, {24, "isSameTime"},
        {26, "NotFirstInSecoHalfBeatChordFirst"}, {27, "isNextBeatChordFirst"}, {28, "OnBeatChordFirst"},
        {29, "OffBeatChordFirst"}, {30, "whichBeatChordFirst"}, {31, "secondHalfBeat"}, {32, "PreIsStresTick"},
        {33, "hammering croma"}, {34, "NoteIntervalChordFirst"}, {35, "GapLengthChordFirst"},
        {36, "RestLengthChordFirst "}, {38, "NotFastChordFirst"}, {39, "ChangeSpicato_f_InChord"}, {40, "StresBeat1"},
        {41, "StresBeat2"}, {42, "OffStresBeat"}, {43, "StresOnBeat"}, {44, "OffStresTick"}, {45, "normVelo"},
        {46, "OnStresQuarn"}, {47, "OnBeat1ChordFirst"}, {49, "StresOffBeat"}, {50, "VeloCombi"}, {51, "VeloRndm"},
        {52, "ChangeSpicato_ff_InChord"}, {53, "doubleHmrng01"}, {54, "ChangeGlissDownInChord"},
        {55, "justGrpTimeChordFirst"}, {56, "on2qtrGrpTimeChordFirst"}, {57, "on3qtrGrpTimeChordFirst"},
        {58, "on4qtrGrpTimeChordFirst"}, {59, "StresMeas"}, {60, "StresGrpTime1"}, {61, "StresGrpTime2"},
        {62, "StresOnGrpTime"}, {63, "StresOffGrpTime"}, {64, "NotFirstInGrpTimeChordFirst"},
        {65, "isNextGrpTimeChordFirst"}, {66, "syncoGrpTimeChordFirst"}, {67, "whichGrpTimeChordFirst"},
        {68, "OnGrpTimeChordFirst"}, {69, "secondHalfGrpTime"}, {70, "NotFirstInSecoHalfGrpTimeChordFirst"},
        {71, "OffGrpTimeChordFirst"}, {72, "GetTimeInMeasChordFirst"}, {73, "nextIsSameGrpTimeChordFirst"},
        {74, "NotFirstInHalfGrpTimeChordFirst"}, {75, "isNextHalfGrpTimeChordFirst"},
        {76, "syncoHalfGrpTimeChordFirst"}, {77, "whichHalfGrpTimeChordFirst"}, {78, "OnHalfGrpTimeChordFirst"},
        {79, "nextIsSameHalfGrpTimeChordFirst"}, {80, "slideSameUp"}, {81, "slideSameDn"}, {82, "slideSameSameLong"},
        {83, "slideDnDn"}, {84, "slideUpUpDn"}, {85, "slideUpUp"}, {86, "slideUpSame"}, {87, "slideDown"},
        {88, "slideSameSame"}, {89, "slideSameRest"}, {90, "slideOctUp"}, {91, "slide4Up"}, {92, "slideLong"},
        {93, "ChangeLumoSlide"}, {94, "infoGroovSwingRate"}, {95, "srchGroovSwingRate"},
        {96, "isNonGroovNoteBaseReso"}, {97, "isNonGroovNoteDoubleReso"}, {98, "OnTimeAve"},
        {99, "TimeShiftFromBaseReso"}, {100, "ChoSameLong"}, {101, "ChordSft"}, {102, "velo.offset"},
        {103, "veloShortNote"}, {104, "veloPhraseEndChordFirst"}, {105, "vib_GlissDn"}, {106, "vibGliss2Poly"},
        {107, "strVeloChordNum"}, {108, "getVeloMean"}, {109, "setVeloMean"}, {110, "FretNoise"}, {111, "FretNoise2"},
        {112, "vibrato 2"}, {113, "InitGlobal"}, {114, "InitNoteInfo"}, {115, "ChoOctUp"}, {116, "Cho4thUp"},
        {117, "choLong"}, {118, "ChoSameSame"}, {119, "InitNoteInfoAftFng"}, {120, "cutting alt"}, {121, "init cc"},
        {122, "FilterEG"}, {123, "Cresc.Dim."}, {124, "Cresc.Dim.2"}, {125, "3NoteArpeggio"},
        {126, "set_NoteInfoToWrkEvnt"}, {127, "cnt_ChordNum"}, {129, "CrescArea"}, {130, "veloHarmoTop"},
        {131, "veloHarmoMelo"}, {132, "checkVeloRng"}, {133, "CutMute1"}, {134, "execCutMute"},
        {135, "CntChordInMeas"}, {136, "CutMute2"}, {138, "CutMute3"}, {139, "set_NoteInfoToTime"},
        {140, "SwapNoteInfoDur1"}, {141, "SwapNoteInfoDur2"}, {142, "veloHarmoBase"}, {143, "exvCutMute3"},
        {144, "CutMute4"}, {145, "evaCutAlt1"}, {146, "execCutAlt"}, {147, "evaCutAlt2"}, {148, "evaCutAltRnd"},
        {149, "setAllDownStrk"}, {150, "GroovNote"}, {151, "SwapNoteInfoDur3"}, {152, "SwapNoteInfoDur4"},
        {153, "4NoteArpeggio"}, {154, "veloLongNote"}, {155, "checkVeloRngMean"}, {156, "evaGroovBeat"},
        {157, "GroovNote2"}, {158, "veloHarmoBaseMelo"}, {159, "veloHarmoBalance"}, {160, "initTempo"}, {161, "rit1"},
        {164, "qtzCutAlt"}, {165, "contHarmoBaseMelo"}, {166, "thisIsHarmoTop"}, {167, "thisIsHarmoBtm"},
        {168, "isHarmoTop"}, {169, "isHarmoBtm"}, {170, "isChordTop"}, {171, "thisIsMeloTop"},
        {172, "veloPhraseEndNotFirst"}, {173, "evaBaseGen"}, {174, "stretchBaseGen"}, {175, "thisIsHarmoTopMono"},
        {176, "thisIsHarmoBtmMono"}, {180, "PedalIncChordNum"}, {181, "PedalOff2deg"}, {182, "PedalOffLowShort"},
        {183, "PedalOffLastEvnt"}, {184, "execPedalOn"}, {185, "execPedalOff"}, {186, "PedalLowOnOff"},
        {187, "PedalOffShorten"}, {188, "LumoBrassRls"}, {189, "LumoBrassAtk"}, {190, "StrTimeShift1"},
        {191, "StrTimeShift2"}, {192, "StrTimeShift3"}, {193, "EvaPhraseStart1"}, {194, "EvaPhraseStart2"},
        {195, "EvaPhraseStart3"}, {196, "EvaPhraseStart4"}, {197, "EvaPhraseStart5"}, {198, "PhraseStart"},
        {199, "Change_p_mf_f"}, {200, "start with slide"}, {201, "isHarmony"}, {202, "Random_Timing"},
        {203, "CutGate"}, {204, "CutGateAll"}, {205, "FretNoise4"}, {206, "LumoMuteAfterShortNote"},
        {207, "LowChordChange"}, {208, "NoiseChordChange"}, {209, "IndexFingerStrum"}, {210, "Shake"},
        {211, "BrassVib"}, {212, "BrassUnstab"}, {213, "BrassAtk"}, {214, "BrassAtk2"}, {215, "BrassRls2"},
        {216, "BrassRls"}, {217, "EvaTnSxChangeFalls"}, {218, "CrosAcent"}, {219, "PreCrosAcent"},
        {220, "evaIndexFinger"}, {221, "ChangeGrowl"}, {222, "CutGateHarmo"}, {223, "AccentBodyTap"},
        {224, "OnBeatBodyTap"}, {225, "HalfGrpBodyTap"}, {226, "LumoBackingHarmo"}, {227, "SingleDead"},
        {228, "LumoGhostPick"}, {229, "VeloLumoHam"}, {230, "LumoStrum"}, {231, "LumoRestStrum"},
        {232, "PreRestStrum"}, {233, "CutMuteDead"}, {234, "CutMuteMute"}, {235, "CutMuteHarmo"}, {236, "CutMuteTap"},
        {237, "LumoHarmoByDur"}, {238, "LumoMuteByDur"}, {239, "LumoTap2_4"}, {240, "LumoPickBassMuteSerch"},
        {241, "BassFngrDmpShort"}, {242, "isSlapBassPull"}, {243, "groovRunningBass"}, {244, "groovSlapBass"},
        {245, "PreDurIsNoChangeGroov"}, {246, "BassFngrStopBackBeat"}, {247, "BassFngrDmpAtck"}, {248, "BassFngrDmp"},
        {249, "CountGroovGrid"}, {250, "isOkTimeShift"}, {251, "isOkSwingRate"}, {252, "TiedVoice"},
        {253, "ArpDurCut"}, {254, "evaCutSame"}, {255, "evaLumoTap2_4"}, {256, "FeedBackVib"}, {257, "FretNoise3"},
        {258, "LumoSlapClean"}, {259, "LumoDistMuteByDur"}, {260, "Bibiri1"}, {261, "StopStretchGen"},
        {262, "ChordChangeByForm"}, {263, "choQtr"}, {264, "FeedBackVib"}, {265, "PhraseStretchGen"},
        {266, "EraseNote"}, {267, "CheckPhraseMabiki"}, {268, "LimitDur"}, {269, "EraseHighKey"}, {270, "VeloFlt"},
        {271, "TuneGateTime"}, {272, "CaribReleaseTime"}, {273, "evaGenChangeEasy"}, {274, "existPB"},
        {275, "evaPosChangeEasy"}, {276, "StretchArpGen"}, {277, "DuringArp"}, {278, "ArpFirst"},
        {279, "ChangeVoiceArpFirst"}, {280, "CutMabiki"}, {281, "PhraseMabiki"},
        {282, "ZEMQ_tune_NORMAL / LUMO_tune_NORMAL"}, {283, "ZEMQ_tune_L_MUTE / LUMO_tune_DEAD"},
        {284, "ZEMQ_tune_R_MUTE / LUMO_tune_MUTE"}, {285, "ZEMQ_tune_HAMMER / LUMO_tune_HAMMER"},
        {286, "ZEMQ_tune_PULL / LUMO_tune_SLIDE"}, {287, "ZEMQ_tune_SLIDE / LUMO_tune_HARMO"}, {288, "ZEMQ_tune_HC"},
        {289, "ZEMQ_tune_CHO"}, {290, "ZEMQ_tune_VIB"}, {291, "ZEMQ_tune_OPEN"}, {292, "ZEMQ_tune_LMS"},
        {293, "ZEMQ_tune_EX"}, {294, "LumoCombiGate"}, {295, "LumoVeloCurve"}, {296, "UpperKeyC6"},
        {297, "UpperKeyC6Start"}, {298, "UpperKeyC6End"}, {299, "CheckRangeUpperKeyC6"}, {400, "Note_Range"},
        {401, "FngrDiviSec"}, {402, "FngrMono01"}, {403, "FngrSecChordFirst"}, {404, "FngrSecChordHarmo"},
        {405, "Fngr_Chord01"}, {406, "Overlap"}, {407, "FngrSecChordNotFirst"}, {408, "prnFngGen"},
        {409, "Is_Overlap"}, {410, "SortGen"}, {411, "MergeGen0"}, {412, "hasChordHarmo"}, {413, "evaLegato"},
        {414, "Init_Gen"}, {415, "Clr_ary"}, {416, "PreIsHarmoDiviPoint"}, {417, "checkFngGen"},
        {418, "LegatoFrontKey"}, {419, "ChangeLegato"}, {420, "FngrChoLick1"}, {421, "FngrChoLick3"},
        {422, "FngrChoLick5"}, {423, "GetGenAftrMabiki1"}, {424, "GetGenAftrMabiki2"}, {425, "GetGenAftrMabiki3"},
        {426, "GetGenAftrMabiki4"}, {427, "GetGenAftrMabiki5"}, {428, "GetGenAftrMabiki6"}, {429, "TrpValve"},
        {430, "ExecGraceCho"}, {431, "ExecGraceSlide"}, {432, "ExecTimeSft"}, {433, "ExecVeloAdd"},
        {435, "ExecVibrato"}, {436, "ExecGateTimeSft"}, {442, "ExecHam"}, {443, "ExecCombiCho"},
        {444, "ExecCombiSlide"}, {445, "ExecLumo"}, {446, "FadeinBreathNoise"}, {447, "TrpBreathNoise"},
        {448, "LumoSaxKeyNoise"}, {449, "VibSmfFree"}, {450, "VibConv"}, {451, "evaLumo"}, {452, "EvaSpicato"},
        {453, "SpicatoSearched"}, {454, "ChangeGlissDown"}, {455, "ChangeSpicato_ff"}, {456, "ChangeSpicato_f"},
        {457, "ChangeTremoloPg"}, {458, "ChangeTremolo2"}, {476, "evaGraceHeadUp"}, {477, "evaGraceHeadDown"},
        {478, "evaGraceTailUp"}, {479, "evaGraceTailDown"}, {480, "evaShake"}, {481, "ChangeBrassNormal"},
        {482, "ChangeAttack"}, {483, "ChangeScoops"}, {484, "ChangeFalls"}, {485, "ChangeShakeByPb"},
        {486, "ChangeScoopsByPb"}, {487, "ChangeSofranzino"}, {488, "ChangeFallsByPb"}, {489, "ChangeGlissUpByPb"},
        {490, "ChangeFallsByNote"}, {491, "evaKeyDown"}, {492, "EvaTopKeyTonguing"}, {493, "ReasignBrassNormal"},
        {494, "ReasignBrassVelo"}, {495, "ChordReasignBrass"}, {496, "evaPhraseStartCC11"}, {497, "evaTril"},
        {498, "EvaActivePhraseStart"}, {499, "EvaActivePhrase"}
    };
    CRuleSmithParamSet set;
    // This is the position of the next label still to be met, advanced once per match, so one pass
    // over the numbers walks the list in step. For example, after 8 it points at the entry for 11;
    // 9 and 10 do not match and must be "not reserved", then 11 matches and moves it on.
    size_t next = 0;
    for (int setNo = 0; setNo < 600; ++setNo) {
        SCOPED_TRACE(setNo);
        // The bounds check has to come first. Once 499, the last label, has matched, next equals
        // the size of the list, and for 500 to 599 the short circuit keeps labels[next] from being
        // read past the end.
        const bool labelled = next < std::size(labels) && labels[next].setNo == setNo;
        std::string name;
        // An ASSERT ends the test at the first failed lookup, since comparing a name that was
        // never filled in would only add misleading failures.
        ASSERT_EQ(set.GetSetNameAt(setNo, name), 0);
        EXPECT_EQ(name, labelled ? labels[next].name : "not reserved");
        next += labelled ? 1 : 0;
    }
    // Guards the loop's own precondition. If an entry stood after a higher number, or a number
    // appeared twice, the loop would already be past it when its turn came; next would stay there,
    // and the count would end short of the list.
    EXPECT_EQ(next, std::size(labels)) << "the labels are in ascending order";
}

// The links are addresses inside one particular set, so the checks compare pointers, not contents.
// A group linked to an equal-looking group elsewhere would pass a comparison of values but would
// miss later changes made through this set.
TEST(RuleSmithParamSet, GroupsAreLinkedToEachOtherAndTheirDefaultCopiesOnlyToCommon)
{
    CRuleSmithParamSet set;
    CRuleSmithGroups& g = set.Groups();
    // Choking and Vibrato refer to each other, so neither link can be in place until both groups
    // exist; this is why linking is a step of its own after the groups are built.
    EXPECT_EQ(g.m_choking.GetVibrato(), &g.m_vibrato);
    EXPECT_EQ(g.m_vibrato.GetChoking(), &g.m_choking);
    EXPECT_EQ(g.m_timbre.GetChoking(), &g.m_choking);
    EXPECT_EQ(g.m_stroke.GetTimbre2(), &g.m_timbre2);
    EXPECT_EQ(g.m_common.GetDefault(), &g.m_defCommon);
    EXPECT_EQ(g.m_velocity.GetDefault(), &g.m_defVelocity);
    EXPECT_EQ(g.m_brass.GetDefault(), &g.m_defBrass);

    // Owners: the groups the set writes it into, and the items of the item groups.
    for (const CRuleSmithData* group : std::initializer_list<const CRuleSmithData*>{
             &g.m_velocity, &g.m_hammering, &g.m_choking, &g.m_vibrato, &g.m_timbre, &g.m_analysis, &g.m_stroke,
             &g.m_strings, &g.m_brass, &g.m_tempo, &g.m_lumo})
        EXPECT_EQ(OwnerSet(*group), &set);
    // The items of an item group carry an owner pointer of their own, separate from the group's.
    // Setting the owner on the group alone is not enough, so both lists of items are walked.
    for (const auto& item : g.m_hammering.Items())
        EXPECT_EQ(item->m_pOwner, &set);
    for (const auto& item : g.m_tempo.Items())
        EXPECT_EQ(item->m_pOwner, &set);

    // Default copies prepared with the Common group point at the set's own
    // Common group (never its copy); the others only ran Init; none has an owner.
    EXPECT_EQ(g.m_defVelocity.GetCommon(), &g.m_common);
    EXPECT_EQ(g.m_defStroke.GetCommon(), &g.m_common);
    // The live Timbre group does have its Choking link, so code that follows this link has to
    // expect null when it is handed a default copy.
    EXPECT_EQ(g.m_defTimbre.GetChoking(), nullptr);
    EXPECT_EQ(g.m_timbre.GetDefault(), &g.m_defTimbre);
    // The chain ends after one step: a live group leads to its default copy, but the copy of
    // Common has no further default to fall back on.
    EXPECT_EQ(g.m_defCommon.GetDefault(), nullptr);
    for (const CRuleSmithData* def : std::initializer_list<const CRuleSmithData*>{
             &g.m_defVelocity, &g.m_defTiming, &g.m_defHammering, &g.m_defChoking, &g.m_defVibrato, &g.m_defSlide,
             &g.m_defTimbre, &g.m_defStroke, &g.m_defTimbre2, &g.m_defFingering, &g.m_defCommon, &g.m_defTempo,
             &g.m_defPedal, &g.m_defStrings, &g.m_defBrass, &g.m_defLumo})
        EXPECT_EQ(def->GetOwner(), nullptr);
    EXPECT_EQ(g.m_defChoking.GetVibrato(), nullptr);
    EXPECT_EQ(g.m_defStroke.GetTimbre2(), nullptr);
}

// Init is a partial reset. The fields are first moved away from their defaults, for instance the
// category to 3 and the gap to 9.0, so that each check afterwards can tell a restored value from
// one that was never touched.
TEST(RuleSmithParamSet, InitResetsTheGroupsButNotTheLayerTableOrTheFreeTexts)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 3;
    set.Common().m_dCommonMulGap = 9.0;
    set.Brass().m_cLumoBrass = 0;
    set.Lumo().SetProNum(64);
    set.FreeSet().SetOn(1);
    set.m_bGenVibrato = 0;
    set.Init();
    EXPECT_EQ(set.m_iCategory, 0);
    // An exact comparison of doubles is fine here, as it expects the stored constant itself and
    // not the result of a calculation.
    EXPECT_EQ(set.Common().m_dCommonMulGap, 0.13);
    EXPECT_EQ(set.Brass().m_cLumoBrass, 1);
    EXPECT_EQ(set.m_bGenVibrato, 1);
    // The layer table's 64 and the free text's switch survive the reset. A caller that wants these
    // back at their defaults cannot rely on Init, and one that calls Init to clean the groups
    // keeps the user's layer and free text settings.
    EXPECT_EQ(set.Lumo().GetProNum(), 64);
    EXPECT_EQ(set.FreeSet().m_bFreeSetOn, 1);
    // The reset must not cost the groups their owner; without this link a group could no longer
    // find its way back to the set.
    EXPECT_EQ(OwnerSet(set.Velocity()), &set);
}

// Follows the conversion of old key fields in the layer table into the groups that hold them now.
// The call takes no arguments, so the layer table has to reach Stroke and Timbre by itself, and
// the linking test above confirms that it knows its owner.
TEST(RuleSmithParamSet, TheLayerTableHandsTheOldKeysToTheStrokeAndTimbreGroups)
{
    CRuleSmithParamSet set;
    // Each source key gets a different value, so a swapped or shifted copy would show. The first
    // tap key feeds two Stroke fields, m_cCutMuteTapKey1 and m_cLumoTap24Key, while the second
    // feeds m_cCutMuteTapKey2.
    set.Lumo().m_cOldTap[0] = 100;
    set.Lumo().m_cOldTap[1] = 101;
    for (int k = 0; k < 6; ++k)
        set.Lumo().m_cKeyFretNoise[k] = static_cast<signed char>(90 + k);
    // The old keys must be filled in before this call, because it copies their values at that
    // moment.
    set.Lumo().DataConv3046();
    EXPECT_EQ(set.Stroke().m_cCutMuteTapKey1, 100);
    EXPECT_EQ(set.Stroke().m_cLumoTap24Key, 100);
    EXPECT_EQ(set.Stroke().m_cCutMuteTapKey2, 101);
    // The array counts from 0 and the Timbre fields from 1: index 1 holds 90 + 1 = 91 and lands in
    // Key2, index 5 holds 95 and lands in Key6.
    EXPECT_EQ(set.Timbre().m_cFNois3Key2, 91);
    EXPECT_EQ(set.Timbre().m_cFNois3Key6, 95);
}

} // namespace
