#pragma once
// What a binary expression record needs of the expression registry, which
// lives in the folders above: the identification and payload of each class
// with a record form, the decoding of a record into an expression, and the
// renumbering of its event lists. The registry installs itself once
// (CQuarnExpUtil::Register); until then every such operation fails with 1.

#include "platform/WinTypes.h"

class CQuarnDatExpEvnt;
class CQuarnExpBlk;
class CQuarnWrk;

class IQuarnDatExpCodec {
public:
    virtual ~IQuarnDatExpCodec() = default;

    // Writes the ID and then the payload of the record's remembered
    // expression into the (cleared) record. 0 when both were written, or
    // when the class's record stays empty by design; 1 otherwise (the
    // caller empties the record).
    virtual int Encode(CQuarnDatExpEvnt* pRec) const = 0;
    // Makes the expression that the ID and payload describe, numbered
    // evntNo, at the end of the block. 0, also when the class makes nothing
    // for these fields; 1 for an unknown or refused ID or a list that cannot
    // be resolved.
    virtual int Decode(CQuarnExpBlk* pBlk, DWORD evntNo, const BYTE* pId, int idLen, const BYTE* pBuf,
                       int len) const = 0;
    // Re-encodes the record's payload with its event numbers moved from the
    // old work's events to their counterparts in the new work. 0, or 1 for
    // an unknown or refused ID.
    virtual int Renumber(CQuarnDatExpEvnt* pRec, const CQuarnWrk* pNewWrk, const CQuarnWrk* pOldWrk) const = 0;

    // The installed codec, none before registration. Process-wide and
    // constant once installed.
    static const IQuarnDatExpCodec* Get();
    static void Install(const IQuarnDatExpCodec* codec);
};
