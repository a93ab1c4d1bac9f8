#pragma once
// A fixed figure of notes around a main note, as the trill ornaments and
// the turns play it: a span is cut into Divisor equal parts (q = span /
// Divisor), each note lasting its number of parts and the last one the
// remainder too, so that the figure fills the span exactly. Roles: 'M' the
// main note, 'U' its upper and 'L' its lower neighbour. A note of no length
// is left out. Plain data and one operation; owns nothing.

#include "platform/WinTypes.h"

#include <array>

class CQuarnWrk;
class CQuarnWrkBlk;

struct CQuarnExpNoteFigure {
    BYTE divisor;
    const char* roles;
    std::array<BYTE, 5> parts;

    struct Keys {
        BYTE main, upper, lower;
    };
    // Makes the notes one after the other from start, each with the
    // velocity; stops at the first failure, whose code it answers.
    int Make(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG span, const Keys& keys, BYTE velo) const;
};
