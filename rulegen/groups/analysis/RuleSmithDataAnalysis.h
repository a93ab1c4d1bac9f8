#pragma once
// The analysis group: writes the rule sets that look at a part before any
// articulation is chosen (the group time, beat and group-time positions,
// chord spacing, the voices of chords and harmonies, the note-information
// registers and their write-back), the note-time subroutines, and the
// articulation-layer sets that move every note into the velocity window of
// the layer it was given. It has no parameters of its own and no place in a
// preset file: it reads the Common group it is handed and, through its
// owner, the layer table and the few members of other groups the layer sets
// format. It keeps only the text, number and name of what it wrote last.
//
// The generators are spread over one source file per family; each answers 1
// when it wrote its text and 0 when it wrote nothing.

#include "rulegen/framework/RuleSmithData.h"

#include <string>
#include <string_view>

class CRuleSmithDataCommon;
class CRuleSmithDataLumo;
class CRuleSmithParamSet;

class CRuleSmithDataAnalysis : public CRuleSmithData {
public:
    CRuleSmithDataAnalysis() { CRuleSmithDataAnalysis::Init(); }

    void Init() override { CRuleSmithData::Init(); }
    // Nothing to store or load.
    void Serialize(Archive&) override {}

    // Stores the Common group, then resets the group (which clears the owner
    // link: the set links itself afterwards).
    void SetCommon(CRuleSmithDataCommon* common)
    {
        m_pCommon = common;
        Init();
    }
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }

    // 0 when the set or subroutine was written, 1 when nothing was written or
    // the number is not the group's (the text is then left as it was).
    int GenerateSet(int setNo) override;
    int GenerateSub(int subNo) override;

    // Group time and beat positions.
    int MakeGetGrpTime();
    int MakeSyncoOnBeatChordFirst();
    int MakeNotFirstInBeatChordFirst();
    int MakeNotFirstInSecoHalfBeatChordFirst();
    int MakeIsNextBeatChordFirst();
    int MakeOnBeatChordFirst();
    int MakeOffBeatChordFirst();
    int MakeWhichBeatChordFirst();
    int MakeSecondHalfBeat();
    int MakeSyncoBeat();

    // Chord spacing and note relations.
    int MakeRestLengthMulChordFirst();
    int MakeNoteIntervalChordFirst();
    int MakeGapLengthChordFirst();
    int MakeRestLengthChordFirst();
    int MakeNotFastChordFirst();
    int Make17halfNote1();
    int MakeIsSameTime();
    int MakePreIsStresTick();
    int MakeOnTimeAve();
    int MakePreIsSameTime();

    // Positions on the grid of group-time slots and of half slots.
    int MakeGetTimeInMeasChordFirst();
    int MakeWhichGrpTimeChordFirst();
    int MakeNotFirstInGrpTimeChordFirst();
    int MakeIsNextGrpTimeChordFirst();
    int MakeSyncoGrpTimeChordFirst();
    int MakeOnGrpTimeChordFirst();
    int MakeSecondHalfGrpTime();
    int MakeNotFirstInSecoHalfGrpTimeChordFirst();
    int MakeOffGrpTimeChordFirst();
    int MakeJustGrpTimeChordFirst();
    int MakeOn2qtrGrpTimeChordFirst();
    int MakeOn3qtrGrpTimeChordFirst();
    int MakeOn4qtrGrpTimeChordFirst();

    int MakeNextIsSameGrpTimeChordFirst();
    int MakeNotFirstInHalfGrpTimeChordFirst();
    int MakeIsNextHalfGrpTimeChordFirst();
    int MakeSyncoHalfGrpTimeChordFirst();
    int MakeWhichHalfGrpTimeChordFirst();
    int MakeOnHalfGrpTimeChordFirst();
    int MakeNextIsSameHalfGrpTimeChordFirst();

    // Initialisation and note information.
    int MakeInit_global();
    int MakeInit_NoteInfo();
    int MakeInitNoteInfoAftFng();
    int MakeInit_cc();
    int MakeSet_NoteInfoToWrkEvnt();
    int MakeSet_NoteInfoToTime();

    // Voices of chords and harmonies.
    int MakeIsHarmony();
    int MakeIsHarmoTop();
    int MakeIsHarmoBtm();
    int MakeIsChordTop();
    int MakeThisIsHarmoTop();
    int MakeThisIsHarmoBtm();
    int MakeThisIsHarmoTopMono();
    int MakeThisIsHarmoBtmMono();
    int MakeThisIsMeloTop();

    // Note-time subroutines.
    int MakeGetHarmoPre();
    int MakeNoteTimeInterval();
    int MakeRestLength();

    // Articulation-layer sets.
    int MakeTuneNormal();
    int MakeTuneLMute();
    int MakeTuneRMute();
    int MakeTuneHammer();
    int MakeTunePull();
    int MakeTuneSlide();
    int MakeTuneHC();
    int MakeTuneCho();
    int MakeTuneVib();
    int MakeTuneOpen();
    int MakeTuneLMS();
    int MakeTuneEx();
    int MakeLumoTuneShooPopVocal();

    // Layer assignment, join gate and velocity curve.
    int MakeEvaLumo();
    int MakeExecLumo();
    int MakeLumoCombiGate();
    int MakeSubLumoVeloCurve();

private:
    // Starts a set: Begin (of the base), then "#set", a comment line, "#name" (the
    // reported name unless the text gives its own) and "#dir" (none when
    // dir is negative).
    void Head(int no, const char* setName, const char* comment, int dir, const char* textName = nullptr);
    // A Common double to format; a value that is not finite gives 0 and is
    // reported once in the engine's message list.
    double Common(double CRuleSmithDataCommon::*member, const char* name) const;
    static double Finite(double v, const char* name);
    // Posts a notice to the engine's message list unless the list holds it already.
    static void Notice(const std::string& content, const char* func);

    int WriteNextChordInterval(bool notFast);
    int WriteGrpTimePoint(int setNo, const char* name, const char* centre);
    // The sets that exist for group-time slots and for half slots.
    void PutSlot(int slotVal, int marginVal, bool half);
    int WriteWhichSlot(bool half);
    int WriteNotFirstInSlot(bool half);
    int WriteIsNextSlot(bool half);
    int WriteSyncoSlot(bool half);
    int WriteOnSlot(bool half);
    int WriteNextIsSame(bool half);
    int WriteHarmoMono(int setNo, const char* name, bool top);

    // The layer sets share one writer; the tables live with it.
    int MakeTune(int setNo);
    int WriteTunePopVocal(int setNo, const CRuleSmithDataLumo& lumo);
    int WriteTuneLumo(int setNo, int category, CRuleSmithParamSet* owner);
    int WriteTuneZemq(int setNo);
    // A layer window for the text: min and max of the query, or 0..0 (with
    // a notice naming the set and the kind) when the voice has no such layer.
    void TuneWindow(int setNo, int found, const char* kind, signed char* min, signed char* max) const;

    CRuleSmithDataCommon* m_pCommon = nullptr;
};
