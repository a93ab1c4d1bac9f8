#pragma once
// What one rule set holds on a work event for the draw and output steps: its
// probability, its output mark and whether it keeps a parameter record.

#include "platform/WinTypes.h"

struct CQuarnSetHeld {
    UINT setNo;
    double prob;
    LONG out;
    bool prm;
};
