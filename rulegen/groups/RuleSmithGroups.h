#pragma once
// Every parameter group of a rule-parameter set with the default copies that
// keep their built-in values. A preset load fills a fresh one and the set
// keeps it only when the whole file was read; the groups point at each other
// and at the set, never into another set's groups.

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataFreeSet.h"
#include "rulegen/framework/RuleSmithDataInit.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"
#include "rulegen/groups/fingering/RuleSmithDataFingering.h"
#include "rulegen/groups/hammering/RuleSmithDataHammering.h"
#include "rulegen/groups/pedal/RuleSmithDataPedal.h"
#include "rulegen/groups/slide/RuleSmithDataSlide.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "rulegen/groups/tempo/RuleSmithDataTempo.h"
#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"
#include "rulegen/groups/timbre2/RuleSmithDataTimbre2.h"
#include "rulegen/groups/timing/RuleSmithDataTiming.h"
#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"
#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"

struct CRuleSmithGroups {
    CRuleSmithDataCommon m_common;
    CRuleSmithDataVelocity m_velocity;
    CRuleSmithDataTiming m_timing;
    CRuleSmithDataHammering m_hammering;
    CRuleSmithDataChoking m_choking;
    CRuleSmithDataVibrato m_vibrato;
    CRuleSmithDataSlide m_slide;
    CRuleSmithDataInit m_init;
    CRuleSmithDataTimbre m_timbre;
    CRuleSmithDataAnalysis m_analysis;
    CRuleSmithDataStroke m_stroke;
    CRuleSmithDataTimbre2 m_timbre2;
    CRuleSmithDataFreeSet m_freeSet;
    CRuleSmithDataFingering m_fingering;
    CRuleSmithDataTempo m_tempo;
    CRuleSmithDataPedal m_pedal;
    CRuleSmithDataStrings m_strings;
    CRuleSmithDataBrass m_brass;
    CRuleSmithDataFreeSet m_freeSet2;
    CRuleSmithDataLumo m_lumo;

    CRuleSmithDataVelocity m_defVelocity;
    CRuleSmithDataTiming m_defTiming;
    CRuleSmithDataHammering m_defHammering;
    CRuleSmithDataChoking m_defChoking;
    CRuleSmithDataVibrato m_defVibrato;
    CRuleSmithDataSlide m_defSlide;
    CRuleSmithDataTimbre m_defTimbre;
    CRuleSmithDataStroke m_defStroke;
    CRuleSmithDataTimbre2 m_defTimbre2;
    CRuleSmithDataFingering m_defFingering;
    CRuleSmithDataCommon m_defCommon;
    CRuleSmithDataTempo m_defTempo;
    CRuleSmithDataPedal m_defPedal;
    CRuleSmithDataStrings m_defStrings;
    CRuleSmithDataBrass m_defBrass;
    CRuleSmithDataLumo m_defLumo;
};
