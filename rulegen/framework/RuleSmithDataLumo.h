#pragma once
// The Lumo Voice layer table of a preset: the target voice's program and
// bank, thirteen layer slots (in use, articulation kind, four velocity
// windows, the layer's own bank and program), the noise keys of strums and
// fret noises, the layer velocity curve, the hammer-on velocity model, and
// the switches of rule sets 445 and 451. Generators never walk the slots:
// they ask whether a kind is present, for its window, or for its program.
//
// Slot indexes run 0 to 12 and window variants 0 to 3; every accessor checks
// them and an out-of-range index reads 0 and writes nothing.

#include "rulegen/framework/RuleSmithData.h"

#include <string_view>

class CRuleSmithDataLumo : public CRuleSmithData {
public:
    static constexpr int kSlots = 13;
    static constexpr int kVariants = 4;
    static constexpr int kKinds = 62;

    CRuleSmithDataLumo() { CRuleSmithDataLumo::Init(); }

    // The base reset (which also clears the owner link), then a guitar voice.
    void Init() override;
    // The voice name and the newest layout (309 bytes) when storing.
    void Serialize(Archive& ar) override;

    // Loaders, one per stored layout, each followed by the upgrade steps.
    void Serialize3069(Archive& ar);
    void Serialize3067(Archive& ar);
    void Serialize3048(Archive& ar);
    void Serialize3046(Archive& ar);
    void Serialize3044(Archive& ar);
    void Serialize3043(Archive& ar);
    void Serialize3042(Archive& ar);
    void Serialize3027(Archive& ar);
    void Serialize3026(Archive& ar);
    void Serialize3025(Archive& ar);
    void Serialize3024(Archive& ar);
    void Serialize3023(Archive& ar);
    void Serialize3022(Archive& ar);
    void Serialize3016(Archive& ar);
    void Serialize3013(Archive& ar);
    void Serialize301(Archive& ar);
    // Stores, or loads with the loader of a version from 3.01 on; 0 and
    // nothing read for any other version.
    int SerializeVer(Archive& ar, std::string_view version);

    // Upgrade steps, named by the layout they produce; each runs the next.
    void DataConv3013();
    void DataConv3016();
    void DataConv3022();
    void DataConv3023();
    void DataConv3024();
    void DataConv3025();
    void DataConv3026();
    void DataConv3027();
    void DataConv3042();
    void DataConv3043();
    void DataConv3044();
    void DataConv3046();
    void DataConv3048();
    void DataConv3067();
    void DataConv3069();

    // Window of a kind: 0 and the union of the windows of every enabled
    // slot of that kind; 1 and 1..127 when there is none.
    int GetVeloKindVar(int kind, int var, signed char* min, signed char* max) const;
    int GetVeloKind(int kind, signed char* min, signed char* max) const { return GetVeloKindVar(kind, 0, min, max); }
    int GetVeloHammer(signed char* min, signed char* max) const { return GetVeloKind(8, min, max); }
    int GetVeloSlide(signed char* min, signed char* max) const { return GetVeloKind(9, min, max); }
    int GetVeloSlap(signed char* min, signed char* max) const { return GetVeloKind(11, min, max); }
    int GetVeloP(signed char* min, signed char* max) const { return GetVeloKind(13, min, max); }
    int GetVeloMF(signed char* min, signed char* max) const { return GetVeloKind(14, min, max); }
    int GetVeloF(signed char* min, signed char* max) const { return GetVeloKind(15, min, max); }
    int GetVeloLegato(signed char* min, signed char* max) const { return GetVeloKind(16, min, max); }
    int GetVeloSpicF(signed char* min, signed char* max) const { return GetVeloKind(17, min, max); }
    int GetVeloSpicFF(signed char* min, signed char* max) const { return GetVeloKind(18, min, max); }
    int GetVeloTremolo(signed char* min, signed char* max) const { return GetVeloKind(19, min, max); }
    int GetVeloGlissDown(signed char* min, signed char* max) const { return GetVeloKind(20, min, max); }
    int GetVeloAttack(signed char* min, signed char* max) const { return GetVeloKind(21, min, max); }
    int GetVeloScoops(signed char* min, signed char* max) const { return GetVeloKind(22, min, max); }
    int GetVeloShake(signed char* min, signed char* max) const { return GetVeloKind(23, min, max); }
    int GetVeloFallsMF(signed char* min, signed char* max) const { return GetVeloKind(24, min, max); }
    int GetVeloFallsF(signed char* min, signed char* max) const { return GetVeloKind(25, min, max); }
    int GetVeloGlissUp(signed char* min, signed char* max) const { return GetVeloKind(26, min, max); }
    int GetVeloMP(signed char* min, signed char* max) const { return GetVeloKind(27, min, max); }
    int GetVeloFF(signed char* min, signed char* max) const { return GetVeloKind(28, min, max); }
    int GetVeloStraight(signed char* min, signed char* max) const { return GetVeloKind(29, min, max); }
    int GetVeloFalls(signed char* min, signed char* max) const { return GetVeloKind(30, min, max); }
    int GetVeloGrowl(signed char* min, signed char* max) const { return GetVeloKind(31, min, max); }
    // Kind 6, else the second dead kind 33 (mute: 7, else 34).
    int GetVeloDead(signed char* min, signed char* max) const;
    int GetVeloMute(signed char* min, signed char* max) const;
    // The union over kinds 0 to 5 (harmonics: 10 and 12); the outputs stay
    // as they were when none is present.
    int GetVeloNorm(signed char* min, signed char* max) const;
    int GetVeloHarmo(signed char* min, signed char* max) const;

    BOOL IsKind(int kind) const;
    BOOL IsNormal() const;
    BOOL IsDead() const { return IsKind(6) || IsKind(33); }
    BOOL IsMute() const { return IsKind(7) || IsKind(34); }
    BOOL IsHammer() const { return IsKind(8); }
    BOOL IsSlide() const { return IsKind(9); }
    BOOL IsHarmo() const { return IsKind(10) || IsKind(12); }
    BOOL IsSlap() const { return IsKind(11); }
    BOOL IsP() const { return IsKind(13); }
    BOOL IsMF() const { return IsKind(14); }
    BOOL IsF() const { return IsKind(15); }
    BOOL IsLegarto() const { return IsKind(16); }
    // The spiccato queries test the kinds the other way round from their
    // window queries: the set selection pairs them with the tune sets that
    // way.
    BOOL IsSpicFF() const { return IsKind(17); }
    BOOL IsSpicF() const { return IsKind(18); }
    BOOL IsTremolo() const { return IsKind(19); }
    BOOL IsGlissDown() const { return IsKind(20); }
    BOOL IsAttack() const { return IsKind(21); }
    BOOL IsScoops() const { return IsKind(22); }
    BOOL IsShake() const { return IsKind(23); }
    BOOL IsFallsMF() const { return IsKind(24); }
    BOOL IsFallsF() const { return IsKind(25); }
    BOOL IsGlissUp() const { return IsKind(26); }
    BOOL IsMP() const { return IsKind(27); }
    BOOL IsFF() const { return IsKind(28); }
    BOOL IsStraight() const { return IsKind(29); }
    BOOL IsFalls() const { return IsKind(30); }
    BOOL IsGrowl() const { return IsKind(31); }

    // Bank and program of the lowest enabled slot of a kind; 1 and zeros
    // when no slot has it.
    int GetLumoPg(int kind, signed char* bnkM, signed char* bnkL, signed char* pg) const;
    void GetPgNo(BYTE* pg, BYTE* msb, BYTE* lsb) const;
    // Articulation kind to the layer code rule text keeps on a note, and back.
    static int ConvNumToNoteInfo(int kind);
    static int ConvNoteInfoToNum(int code);
    // Moves a kind onto the nearest kind the voice has (downward first);
    // 1 and no change when no slot is in use or the kind is out of range.
    int UpdateLumoSel(int* kind) const;

    // Copies every member but the links.
    void CopyFrom(const CRuleSmithDataLumo& other);

    std::string GetProName() const { return m_strProName; }
    void SetProName(std::string name) { m_strProName = std::move(name); }
    signed char GetProNum() const { return m_cProNum; }
    void SetProNum(signed char v) { m_cProNum = v; }
    signed char GetBSelMsb() const { return m_cBSelMsb; }
    void SetBSelMsb(signed char v) { m_cBSelMsb = v; }
    signed char GetBSelLsb() const { return m_cBSelLsb; }
    void SetBSelLsb(signed char v) { m_cBSelLsb = v; }
    int GetChkLumo(int slot) const;
    void SetChkLumo(int slot, int v);
    int GetCmbLumo(int slot) const;
    void SetCmbLumo(int slot, int v);
    signed char GetVeloMin(int slot, int var) const;
    void SetVeloMin(int slot, int var, signed char v);
    signed char GetVeloMax(int slot, int var) const;
    void SetVeloMax(int slot, int var, signed char v);
    signed char GetKeyDnn() const { return m_cKeyDnn; }
    void SetKeyDnn(signed char v) { m_cKeyDnn = v; }
    signed char GetKeyDnt() const { return m_cKeyDnt; }
    void SetKeyDnt(signed char v) { m_cKeyDnt = v; }
    signed char GetKeyUp() const { return m_cKeyUp; }
    void SetKeyUp(signed char v) { m_cKeyUp = v; }
    signed char GetKeyRst() const { return m_cKeyRst; }
    void SetKeyRst(signed char v) { m_cKeyRst = v; }
    signed char GetKeyFns() const { return m_cKeyFns; }
    void SetKeyFns(signed char v) { m_cKeyFns = v; }
    signed char GetKeySngl() const { return m_cKeySngl; }
    void SetKeySngl(signed char v) { m_cKeySngl = v; }
    int GetExecFlag() const { return m_bExecFlag; }
    void SetExecFlag(int v) { m_bExecFlag = v; }
    BYTE GetExecVal() const { return m_byExecVal; }
    void SetExecVal(BYTE v) { m_byExecVal = v; }
    int GetEvaLumo() const { return m_bEvaLumo; }
    void SetEvaLumo(int v) { m_bEvaLumo = v; }
    double GetVeloCalib() const { return m_dVeloCalib; }
    void SetVeloCalib(double v) { m_dVeloCalib = v; }
    signed char GetVocalBnkM(int slot) const;
    void SetVocalBnkM(int slot, signed char v);
    signed char GetVocalBnkL(int slot) const;
    void SetVocalBnkL(int slot, signed char v);
    signed char GetVocalPG(int slot) const;
    void SetVocalPG(int slot, signed char v);
    signed char GetVocalMode() const { return m_cVocalMode; }
    void SetVocalMode(signed char v) { m_cVocalMode = v; }

    std::string m_strProName;
    signed char m_cProNum = 1;
    signed char m_cBSelMsb = 8;
    signed char m_cBSelLsb = 0;
    int m_iChkLumo[kSlots] = {};
    int m_iCmbLumo[kSlots] = {};
    signed char m_cVeloMin[kSlots][kVariants] = {};
    signed char m_cVeloMax[kSlots][kVariants] = {};
    signed char m_cKeyDnn = 98;
    signed char m_cKeyDnt = 99;
    signed char m_cKeyUp = 106;
    signed char m_cKeyRst = 103;
    signed char m_cKeyFns = 120;
    signed char m_cKeySngl = 106;
    signed char m_cVocalBnkM[kSlots] = {};
    signed char m_cVocalBnkL[kSlots] = {};
    signed char m_cVocalPG[kSlots] = {};
    signed char m_cVocalMode = 0;
    signed char m_cVeloCrvBrkIn = 100;
    signed char m_cVeloCrvBrkOut = 100;
    BOOL m_bVeloCrvLinear = 0;
    ULONG m_ulOtherTime = 230;
    double m_dHamKeyScale = 5.0;
    double m_dHamTimeDecay = 0.12;
    signed char m_cHamVeloOfs = -10;
    signed char m_cKeyStrumDn = 104;
    signed char m_cKeyStrumUp = 110;
    double m_dVeloCalib = 2.0;
    signed char m_cKeyFretNoise[6] = {124, 122, 121, 121, 120, 124};
    BOOL m_bExecFlag = 0;
    BYTE m_byExecVal = 0;
    BOOL m_bEvaLumo = 0;
    // The two tap keys of layouts 3.024 to 3.045, moved into the Stroke
    // group by the upgrade to 3.046; not part of the newest layout.
    signed char m_cOldTap[2] = {};

    // Which pieces an older layout holds (see the loaders).
    struct OldLayout;

private:
    void LoadOld(Archive& ar, const OldLayout& layout);
    void LoadShortSlot(Archive& ar, int slot);
};
