#pragma once
// The Slide group: the parameters of a slide between parallel moving chords
// (set 3) and of a decorative slide into a long note after a phrase break
// (set 200). The set carries it, resets it and copies it with the other
// groups, but stores and loads nothing of it and asks it for no rule text:
// those two set numbers belong to the Choking group, which writes its own
// slides. It keeps no switch the set reads, so every number answers off.

#include "rulegen/framework/RuleSmithData.h"

class CRuleSmithDataCommon;

class CRuleSmithDataSlide : public CRuleSmithData {
public:
    CRuleSmithDataSlide() { CRuleSmithDataSlide::Init(); }

    // The defaults below; the display flags follow the two switches.
    void Init() override;
    // The fifteen members; links and texts stay.
    CRuleSmithDataSlide& operator=(const CRuleSmithDataSlide& other);

    // Stores the Common group, then resets the group.
    void SetCommon(CRuleSmithDataCommon* common)
    {
        m_pCommon = common;
        Init();
    }
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataSlide* def) { m_pDefault = def; }
    CRuleSmithDataSlide* GetDefault() const { return m_pDefault; }

    BOOL m_bDispSlide1 = 1;
    BOOL m_bDispSlideStart = 1;
    // The double slide: the largest interval the chord notes may move, the
    // curve of the pitch change, the velocity change, and the slide time and
    // the delay before it as ratios of the reference note value.
    BOOL m_bSlide1 = 1;
    short m_sSlide1Key = 12;
    short m_sSlide1Crv = 3;
    short m_sSlide1Velo = 16;
    double m_dSlide1Oft = 0.02;
    double m_dSlide1Ont = 0.0;
    // The start slide: cents added where the slide begins, curve, velocity
    // change, slide time and delay ratios, and the shortest note it takes.
    BOOL m_bSlideStart = 1;
    int m_iSlideStartOnAdd = -500;
    short m_sSlideStartCrv = -3;
    short m_sSlideStartVelo = 16;
    double m_dSlideStartOft = 0.33;
    double m_dSlideStartOnt = 0.02;
    double m_dSlideStartGate = 0.55;

private:
    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataSlide* m_pDefault = nullptr;
};
