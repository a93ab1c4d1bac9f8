#pragma once
// The Choking group: the parameters of the guitar string-bend and slide
// rule sets, the fifteen quick-edit pairs that scale their times, the
// group's section of a preset, and the generators that write each set in
// its bend form or its slide form. The set decides which numbers it needs
// from the switches and form members; the group writes one set at a time.
//
// It owns its parameters (CRuleSmithChokingPrm) and the quick-edit bases;
// the Common group, its default twin and the Vibrato group are borrowed
// links that it never stores, copies or deletes.

#include "rulegen/framework/RuleSmithData.h"
#include "rulegen/groups/choking/RuleSmithChokingPrm.h"

#include <string_view>

class CRuleSmithDataCommon;
class CRuleSmithDataVibrato;
class CRuleSmithEditDesc;
class CRuleSmithEditPage;

class CRuleSmithDataChoking : public CRuleSmithData, public CRuleSmithChokingPrm {
public:
    static constexpr int kQedCount = 15;
    // Bytes of the group's section in a current preset.
    static constexpr size_t kStoredBytes = 848;

    CRuleSmithDataChoking() { CRuleSmithDataChoking::Init(); }
    // Copies every parameter, the quick-edit values included; not the bases,
    // the links, nor the generated text. Recomputes nothing.
    CRuleSmithDataChoking& operator=(const CRuleSmithDataChoking& other);

    // Stores the Common group, then resets the group.
    void SetCommon(CRuleSmithDataCommon* common)
    {
        m_pCommon = common;
        Init();
    }
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataChoking* def) { m_pDefault = def; }
    CRuleSmithDataChoking* GetDefault() const { return m_pDefault; }
    void SetVibrato(CRuleSmithDataVibrato* vibrato) { m_pVibrato = vibrato; }
    CRuleSmithDataVibrato* GetVibrato() const { return m_pVibrato; }

    // The defaults; clears the Vibrato link, which the set restores after
    // its wiring. With a Common link also the derived display flags and the
    // quick-edit bases, each value set to its base.
    void Init() override;

    // --- Switches -----------------------------------------------------------
    BOOL IsSetOn(int setNo) override;
    // The feature switches of 2, 3, 6, 100 and 115 to 118 and 200 also
    // recompute the quick edit and reset its values.
    void SetSetOn(int setNo, BOOL on) override;
    void SetAllSetOn(BOOL on) override;
    // The hand flags of 430, 431, 443 and 444.
    void SetSetVal(int setNo, int value) override;
    // After the parameters of a bend or slide set were edited.
    void UpdateSet(int setNo) override;

    // --- Quick edit ---------------------------------------------------------
    // Recomputes the bases from the switches, forms and detailed times (and
    // the Vibrato group's glissandos where linked); the values stay.
    void CalcQedPrm();
    // Every value back to its base.
    void ResetQedPrm();
    void PrmToQed(CRuleSmithEditDesc* desc);
    void QedToPrm(const CRuleSmithEditDesc* desc);
    // By index 0 to 14.
    double QedValue(int index) const { return this->*kQedValues[index]; }
    double QedBase(int index) const { return this->*kQedBases[index]; }

    // --- Parameter editor ---------------------------------------------------
    // The Detail page of 2, 3, 6, 93, 100, 115 to 118, 200, 263, 430, 431,
    // 443 and 444; other numbers do nothing. Taking a page back recomputes
    // the quick edit of the bend and slide features (and resets it when
    // reset is not 0).
    void PrmToPage(int setNo, CRuleSmithEditPage* page) override;
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int reset) override;
    // The same sets' parameters packed one after the other; 1 at the first
    // field that does not fit the block, and for a number without a block.
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    // "Choking" and one line per parameter, marked where it differs from
    // the default group.
    void DumpPrm(std::string& out) const override;

    // --- Preset section -----------------------------------------------------
    // Writes the current section; does nothing on a loading archive.
    void Serialize(Archive& ar) override;
    // Reads the section of files 3.017 to 3.073; does nothing on a storing
    // archive. A short section throws the archive's error where it ends.
    void Serialize3017(Archive& ar);
    // The loaders of older layouts, named by the oldest file version each
    // reads: each reads its layout and runs the chain of upgrade steps from
    // it to the current layout; a short section throws before any step.
    void Serialize304(Archive& ar);
    void Serialize302(Archive& ar);
    void Serialize2046(Archive& ar);
    void Serialize2032(Archive& ar);
    void Serialize2030(Archive& ar);
    void Serialize2022(Archive& ar);
    void Serialize2020(Archive& ar);
    void Serialize2009(Archive& ar);
    void Serialize1349(Archive& ar);
    void Serialize1348(Archive& ar);
    void Serialize1346(Archive& ar);
    void Serialize1341(Archive& ar);
    void Serialize1329(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1284(Archive& ar);
    void Serialize1283(Archive& ar);
    void Serialize1266(Archive& ar);
    void Serialize1241(Archive& ar);
    void Serialize1237(Archive& ar);
    void Serialize1212(Archive& ar);
    void Serialize1207(Archive& ar);
    void Serialize1200(Archive& ar);
    void Serialize1102(Archive& ar);
    void Serialize1100(Archive& ar);
    // The slide part that files before 2.022 keep after the Vibrato section.
    void SerializeSlide2020(Archive& ar);
    void SerializeSlide1350(Archive& ar);
    void SerializeSlide1320(Archive& ar);
    void SerializeSlide1237(Archive& ar);
    void SerializeSlide1236(Archive& ar);
    void SerializeSlide1209(Archive& ar);
    void SerializeSlide1200(Archive& ar);
    void SerializeSlide1100(Archive& ar);

    // Upgrade steps, named by the layout they start from; each runs the
    // next newer one, the last of each chain ends it.
    void DataConv1100();
    void DataConv1102();
    void DataConv1200();
    void DataConv1207();
    void DataConv1212();
    void DataConv1237();
    void DataConv1241();
    void DataConv1266();
    void DataConv1283();
    void DataConv1284();
    void DataConv1329();
    void DataConv1341();
    void DataConv1346();
    void DataConv1348();
    void DataConv1349();
    void DataConv2009();
    void DataConv2020();
    void DataConv2022();
    void DataConv2030();
    void DataConv2032();
    void DataConv2046();
    void DataConv302();
    void DataConv304();
    void DataConvSlide1100();
    void DataConvSlide1236();
    void DataConvSlide1237();
    void DataConvSlide1350();
    void DataConvSlide2020();

    // --- Generation ---------------------------------------------------------
    // 0 when the set was written (6 writes an empty text), 1 for a number
    // the group does not write; the text is then left as it was.
    int GenerateSet(int setNo) override;

    // Each writes its set and answers 1.
    int MakeChoSameLong();
    int MakeSlideSameLong();
    int MakeChoSameUp();
    int MakeSlideSameUp();
    int MakeChoDnDn();
    int MakeSlideDnDn();
    int MakeChoUpUp();
    int MakeSlideUpUp();
    int MakeChoUpUpDn();
    int MakeSlideUpUpDn();
    int MakeChoSameDn();
    int MakeSlideSameDn();
    int MakeChoDown();
    int MakeSlideDown();
    int MakeChoSameRest();
    int MakeSlideSameRest();
    int MakeChoUpSame();
    int MakeSlideUpSame();
    int MakeChoOctUp();
    int MakeSlideOctUp();
    int MakeCho4Up();
    int MakeSlide4Up();
    int MakeChoLong();
    int MakeSlideLong();
    int MakeChoSameSame();
    int MakeSlideSameSame();
    int MakeChoQtr();
    int MakeDoubleSlide();
    int MakeStartSlide();
    int MakeChoStart();
    int MakeExecGraceCho();
    int MakeExecGraceSlide();
    int MakeExecCombiCho();
    int MakeExecCombiSlide();
    int MakeChangeLumoSlide();
    // Never chosen for a conversion; written only when asked for.
    int MakePreIsChokingLick3();

    // Quick-edit bases, recomputed and never stored (indices 0 to 14).
    double m_dQedChoDelayBase = 0;
    double m_dQedChoTimeBase = 0;
    double m_dQedChoContDelayBase = 0;
    double m_dQedChoContTimeBase = 0;
    double m_dQedChoJumpDelayBase = 0;
    double m_dQedChoJumpTimeBase = 0;
    double m_dQedChoJumpStartBase = 0;
    double m_dQedChoLongDelayBase = 0;
    double m_dQedChoLongTimeBase = 0;
    double m_dQedChoLongStartBase = 0;
    double m_dQedSlideDelayBase = 0;
    double m_dQedSlideTimeBase = 0;
    double m_dQedSlideContDelayBase = 0;
    double m_dQedSlideContTimeBase = 0;
    double m_dQedStartSlideStartBase = 0;

    static double CRuleSmithChokingPrm::* const kQedValues[kQedCount];
    static double CRuleSmithDataChoking::* const kQedBases[kQedCount];

    // The four display flags derived from the switches and forms (the lick,
    // jump, long-bend and slide flags); Init runs it once linked. The other
    // twelve flags are left as they are.
    void UpdateDispFlags();

private:
    BOOL* Switch(int setNo);

    // --- Writing a set ---
    // Records number and name and starts the text: two empty lines, the
    // "#set" line, a comment line and the "#name" line.
    void Begin(int setNo, const char* name, const char* comment);
    // A detailed time scaled by its quick-edit pair: value / base, 0 when the
    // base is exactly 0. A result that is no finite number gives 0 and a
    // notice naming the time.
    double Scaled(double time, const char* name, double value, double base) const;
    // A double formatted as it stands: not finite gives 0 and a notice.
    double Num(double value, const char* name) const;
    // The owner's voice kind; 0 without an owner.
    int VoiceKind() const;
    // The voice kind, with 2 only for a layer table that has a slide layer.
    int SlideKind() const;
    // The shortest note, at tempo 120, that a slide set slides into.
    int SlideMinDur() const;
    // A slide's start offset: 100 cents further from zero when the slide
    // starts at once (onset factor exactly 0).
    static int SlideStartAdd(int onAdd, double onsetFactor);
    // The comment that stands where a slide with a start offset of 0 would.
    void PutNoSlideComment();
    // The slide sets take only notes longer than the shortest slide, measured
    // at tempo 120: the statements with their function and value numbers.
    void PutSlideMinDur(int tempoFunc, int tempoVal, int durFunc, int durVal, int scaledVal, int cmpFunc, int okVal,
                        int breakFunc);
    // The debug record on the first hit in the order of evaluation: when no
    // later note scored in this set yet.
    void PutFirstHit(int funcNo, const char* evnt, int flagVal, int notVal, int expNo);

    // The times of the lick family scaled by their quick-edit pairs: the
    // curve into a note and the continuous bend, in the bend or slide form.
    struct LickTimes {
        double curveOnset = 0;
        double curveLength = 0;
        double bendOnset = 0;
        double bendLength = 0;
    };
    LickTimes ScaledLickTimes(bool slide) const;
    // A start offset scaled by a quick-edit pair, cut toward zero.
    int ScaledStartAdd(int onAdd, double value, double base, const char* name) const;
    // The pitch curve into one note ("5, <span>, start, 0, curve, 10"), or
    // for articulation-model tunes the choking channel (function genFunc).
    void PutOneNoteBend(const char* span, int startAdd, int curve, int genFunc);
    // The slide into one note: none for a start offset of 0, the voice's
    // slide layer (function layerFunc) where it has one, else a pitch slide.
    void PutOneNoteSlide(const char* span, int startAdd, int curve, int layerFunc);
    // The return of a bent note by the lick form: tie and release, a guitar
    // slide, or nothing.
    void PutPitchBendTie(int setNo);

    // Each writes its set in the bend form or the slide form.
    int WriteDnDn(bool slide);
    int WriteUpUp(bool slide);
    int WriteSameLong(bool slide);
    int WriteSameUp(bool slide);
    int WriteUpUpDn(bool slide);
    int WriteSameDn(bool slide);
    int WriteDown(bool slide);
    int WriteSameRest(bool slide);
    int WriteUpSame(bool slide);
    int WriteSameSame(bool slide);
    int WriteJump(bool fourth, bool slide);
    int WriteLong(bool slide);
    int WriteExecGrace(bool slide);
    int WriteExecCombi(bool slide);
    // What the start slide and the choking start share: the tests from the
    // exclusions to the note's length (the pitch-bend factor in register
    // pbVal), and the velocity change.
    void PutStartTests(const char* pbVal);
    void PutStartVelocity(int velo);

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataChoking* m_pDefault = nullptr;
    CRuleSmithDataVibrato* m_pVibrato = nullptr;
};
