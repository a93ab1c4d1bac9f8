#pragma once
// The events an expression makes in one block for one figure (a trill, a
// turn, an ornament on one note), so that a figure that cannot be finished
// leaves no part of itself behind. New events always take numbers above the
// highest one the work held when the figure began: taking a figure back
// deletes the block's events numbered above that mark (squeezed ornament
// notes carry no creation mark, so the number is what tells). Owns nothing.

#include "platform/WinTypes.h"

class CQuarnWrk;
class CQuarnWrkBlk;

class CQuarnExpMadeNotes {
public:
    CQuarnExpMadeNotes(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk);

    // The code as it stands; a failure first takes back what was made.
    int Keep(int code);
    // Deletes the events the block gained since the mark.
    void Undo();

private:
    CQuarnWrkBlk* m_pBlk;
    LONG m_iMark;
};
