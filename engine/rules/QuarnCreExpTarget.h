#pragma once
// What the expression-creation driver needs of the expression data and of
// the expression-text reader, which live in folders above this one: the
// expression side implements it and the driver holds a pointer to it.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

class CQuarnPrmExp;
class CQuarnWrkBlk;
class CQuarnWrkTrk;

class IQuarnCreExpTarget {
public:
    virtual ~IQuarnCreExpTarget() = default;
    // Deletes every expression track and clears the event-position array.
    virtual void Clear() = 0;
    // Empties the source-text lists of every expression block.
    virtual void ClearEvntStrList() = 0;
    // Appends an init-script text to block blkNo of track trkNo, creating
    // the track (channel -2, port -1) and block when missing; 0 on success.
    virtual int AddInitText(UINT trkNo, UINT blkNo, const CExString& text) = 0;
    // Builds expression track 0 with block 0 linked to the master work track
    // and block, and track 1 with block 0 linked to the part's (links may be
    // null); 0 on success.
    virtual int MakeSkeleton(CQuarnWrkTrk* masterTrk, CQuarnWrkBlk* masterBlk, CQuarnWrkTrk* partTrk,
                             CQuarnWrkBlk* partBlk) = 0;
    // Parses one expression text into a new expression event numbered no at
    // the end of block 0 of track 0 (master) or track 1, and adds its binary
    // record to rec when one is given; 0 on success. A debug record's text
    // is read, and posts what it posts, but makes nothing (answering 1).
    virtual int LoadExpEvnt(const CExString& text, int no, int master, CQuarnPrmExp* rec) = 0;
};
