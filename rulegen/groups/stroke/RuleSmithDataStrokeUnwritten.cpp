// The generators of the Stroke sets whose rule texts are not written yet:
// each answers 0 (nothing written) and leaves the group's text, so the set
// adds nothing for them. A set's generator moves to the source of its
// family once its text is written.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

// These bodies call none of the Put functions and touch no member, so running them in any order,
// or more than once, leaves both the text and the settings as they were. The 0 is the caller's
// sign that there is nothing to use, against the 1 of a generator that wrote its lines.
int CRuleSmithDataStroke::MakeInfoGroovSwingRate() { return 0; }
int CRuleSmithDataStroke::MakeSrchGroovSwingRate() { return 0; }
int CRuleSmithDataStroke::MakeIsNonGroovNoteBaseReso() { return 0; }
int CRuleSmithDataStroke::MakeIsNonGroovNoteDoubleReso() { return 0; }
int CRuleSmithDataStroke::MakeTimeShiftFromBaseReso() { return 0; }
int CRuleSmithDataStroke::MakeCheckVeloRngMean() { return 0; }
int CRuleSmithDataStroke::MakeEvaBaseGen() { return 0; }
int CRuleSmithDataStroke::MakeStretchBaseGen() { return 0; }
// The upgrade chain gives switches, step rhythms and start and end steps to members named like
// these four. None of them is read here, so changing those settings does not alter the result.
int CRuleSmithDataStroke::MakeCutMuteDead() { return 0; }
int CRuleSmithDataStroke::MakeCutMuteMute() { return 0; }
int CRuleSmithDataStroke::MakeCutMuteHarmo() { return 0; }
int CRuleSmithDataStroke::MakeCutMuteTap() { return 0; }
// The same holds for the Lumo settings: lengths, velocities and group times are kept up to date by
// the upgrade steps, but this body does not depend on them.
int CRuleSmithDataStroke::MakeLumoHarmoByDur() { return 0; }
int CRuleSmithDataStroke::MakeLumoMuteByDur() { return 0; }
int CRuleSmithDataStroke::MakeLumoTap2_4() { return 0; }
int CRuleSmithDataStroke::MakeLumoPickBassMuteSrch() { return 0; }
int CRuleSmithDataStroke::MakeBassFngrDmpShort() { return 0; }
int CRuleSmithDataStroke::MakeIsSlapBassPull() { return 0; }
int CRuleSmithDataStroke::MakeGroovRunningBass() { return 0; }
int CRuleSmithDataStroke::MakeGroovSlapBass() { return 0; }
int CRuleSmithDataStroke::MakePreDurIsNoChangeGroovSlapBass() { return 0; }
int CRuleSmithDataStroke::MakeBassFngrStopBackBeat() { return 0; }
int CRuleSmithDataStroke::MakeBassFngrDmpAtck() { return 0; }
int CRuleSmithDataStroke::MakeBassFngrDmp() { return 0; }
int CRuleSmithDataStroke::MakeIsOkTimeShift() { return 0; }
int CRuleSmithDataStroke::MakeIsOkSwingRate() { return 0; }
int CRuleSmithDataStroke::MakeEvaLumoTap2_4() { return 0; }
int CRuleSmithDataStroke::MakeLumoSlapClean() { return 0; }
int CRuleSmithDataStroke::MakeLumoDistMuteByDur() { return 0; }
int CRuleSmithDataStroke::MakeStopStretchGen() { return 0; }
int CRuleSmithDataStroke::MakeChordChangeByForm() { return 0; }
int CRuleSmithDataStroke::MakePhraseStretchGen() { return 0; }
int CRuleSmithDataStroke::MakeEraseNote() { return 0; }
int CRuleSmithDataStroke::MakeCheckPhraseMabiki() { return 0; }
// Answers 0 whatever the thinning switches and masks hold.
int CRuleSmithDataStroke::MakeCutMabiki() { return 0; }
int CRuleSmithDataStroke::MakePhraseMabiki() { return 0; }
