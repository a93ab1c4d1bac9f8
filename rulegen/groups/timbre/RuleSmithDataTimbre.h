#pragma once
// The guitar Timbre-noise group: fret noises, strums, body taps, backing
// harmonics, dead notes, ghost picks, mute notes after short chords,
// index-finger strokes and chord-change noises for guitar parts. It owns the
// parameters of its seventeen features (CRuleSmithTimbrePrm), their preset
// section in every layout a preset ever had, and the generators of its
// nineteen rule sets. It reads the owner (voice kind, category, Common
// group) and the Choking group, whose slide values the fret-noise sets take.
//
// Generators are spread over one source file per family; each answers 1
// when it wrote its text.

#include "rulegen/framework/RuleSmithData.h"
#include "rulegen/groups/RuleSmithField.h"
#include "rulegen/groups/timbre/RuleSmithTimbrePrm.h"

#include <span>
#include <string>

class CRuleSmithDataChoking;
class CRuleSmithDataCommon;
class CRuleSmithEditPage;
class CRuleSmithParamSet;

class CRuleSmithDataTimbre : public CRuleSmithData, public CRuleSmithTimbrePrm {
public:
    using Field = CRuleSmithField<CRuleSmithTimbrePrm>;

    CRuleSmithDataTimbre() { CRuleSmithDataTimbre::Init(); }
    CRuleSmithDataTimbre(const CRuleSmithDataTimbre&) = delete;
    // Every parameter; the owner, twin and Choking links and the last text
    // stay the target's.
    CRuleSmithDataTimbre& operator=(const CRuleSmithDataTimbre& other);

    // The base's reset (which clears the owner link), then every parameter
    // to its default but the two of set 256. The twin and Choking links stay.
    void Init() override;

    void SetOwner(CRuleSmithParamSet* set);
    void SetChoking(CRuleSmithDataChoking* choking) { m_pChoking = choking; }
    CRuleSmithDataChoking* GetChoking() const { return m_pChoking; }
    void SetDefault(CRuleSmithDataTimbre* def) { m_pDefault = def; }
    CRuleSmithDataTimbre* GetDefault() const { return m_pDefault; }

    // The on-switch of a feature's set, as stored; 0 for 207, 220 and any
    // number that is not a feature's, which also switch nothing.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    void SetAllSetOn(BOOL on) override;
    // The hand flag of a feature's set.
    void SetSetVal(int setNo, int value) override;
    BOOL IsFretNoiseOn() { return IsSetOn(110); }
    void SetFretNoiseOn(BOOL on) { SetSetOn(110, on); }

    // 0 when the set was written, 1 when not or for a number that is not the
    // group's (the text is then left as it was).
    int GenerateSet(int setNo) override;

    // --- Parameter editing ---------------------------------------------------
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int arg) override;
    void PrmToPage(int, CRuleSmithEditPage*) override {}
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    // "Timbre", then a line per parameter in file order, marked where it
    // differs from the twin's.
    void DumpPrm(std::string& out) const override;

    // --- Preset section --------------------------------------------------------
    // Writes the current layout (519 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the oldest preset version of their layout; each reads
    // its layout when loading and then brings the group to the newest layout.
    void Serialize3072(Archive& ar);
    void Serialize3071(Archive& ar);
    void Serialize3064(Archive& ar);
    void Serialize3063(Archive& ar);
    void Serialize3062(Archive& ar);
    void Serialize3061(Archive& ar);
    void Serialize3059(Archive& ar);
    void Serialize3053(Archive& ar);
    void Serialize3048(Archive& ar);
    void Serialize3046(Archive& ar);
    void Serialize3045(Archive& ar);
    void Serialize3038(Archive& ar);
    void Serialize3037(Archive& ar);
    void Serialize3035(Archive& ar);
    void Serialize3019(Archive& ar);
    void Serialize3016(Archive& ar);
    void Serialize303(Archive& ar);
    void Serialize301(Archive& ar);
    void Serialize1200(Archive& ar);
    void Serialize1105(Archive& ar);
    void Serialize1104(Archive& ar);
    // Upgrade steps, named by the layout they produce; each runs the next.
    void DataConv301(Archive& ar);
    void DataConv303();
    void DataConv3016();
    void DataConv3019();
    void DataConv3035();
    void DataConv3037();
    void DataConv3038();
    void DataConv3045();
    void DataConv3046();
    void DataConv3048();
    void DataConv3053();
    void DataConv3059();
    void DataConv3061();
    void DataConv3062();
    void DataConv3063();
    void DataConv3064();
    void DataConv3071();
    void DataConv3072();

    // The members of the current preset section, in file order.
    static std::span<const Field> FileFields();

    // --- Generators ------------------------------------------------------------
    int MakeFretNoise();
    int MakeFretNoise2();
    int MakeFretNoise3();
    int MakeEstimatePosChange();
    int MakeLumoStrum();
    int MakeLumoRestStrum();
    int MakePreRestStrum();
    int MakeEvaIndexFinger();
    int MakeAccentBodyStrum();
    int MakeOnBeatBodyTap();
    int MakeHalfGrpBodyTap();
    int MakeLumoBackingHarmo();
    int MakeSingleDead();
    int MakeLumoGhostPick();
    int MakeLumoMuteAfterShortNote();
    int MakeLowChordChange();
    int MakeNoiseChordChange();
    int MakeIndexFingerStrum();
    int MakeFretNoise4();

private:
    // What the generators read of the owner, with the values they fall back
    // to without one.
    const CRuleSmithDataCommon* Common() const;
    int Category() const;
    int VoiceKind() const;

    CRuleSmithDataTimbre* m_pDefault = nullptr;
    CRuleSmithDataChoking* m_pChoking = nullptr;
};
