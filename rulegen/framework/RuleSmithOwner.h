#pragma once
// What the groups of this folder need of the rule-parameter set that owns
// them. The set implements it; groups above this folder reach the whole set
// through it (the set is the only implementation).

#include "platform/WinTypes.h"

class IRuleSmithOwner {
public:
    // 1 articulation-model tunes, 2 Lumo voices; item generators take it as their mode.
    virtual int GetVoiceKind() const = 0;
    // The preset's instrument category (0 guitar, 1 pedal, 2 strings, 3
    // brass, 4 sax, 5 vocal); item generators take it where a family plays
    // a figure its own way.
    virtual int GetCategory() const { return 0; }

    // The layer table's upgrade steps move values that older presets kept
    // elsewhere: the velocity curve from the Velocity group into the table,
    // the tap keys and the fret-noise keys out of it into the Stroke and
    // Timbre groups.
    virtual void GetOldVeloCurve(signed char& brkIn, signed char& brkOut, BOOL& linear, ULONG& otherTime) const = 0;
    virtual void TakeOldTapKeys(signed char first, signed char second) = 0;
    virtual void TakeOldFretNoiseKeys(const signed char keys[5]) = 0;

protected:
    ~IRuleSmithOwner() = default;
};
