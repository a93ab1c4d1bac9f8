#pragma once
// The part assignment of one conversion: which blocks of the mid work belong
// together, and the MIDI port and channel each of their work tracks gets
// before the write-back. A part is the block whose expressions made it
// (entry 0) with its layer blocks (entry i is layer i); the common part
// holds the layer blocks several parts share, each with the list of part
// blocks that feed it.
//
// Owns its parts (array slots may be empty) and the common part; the blocks
// belong to the work data and the host interface to the document. Ports are
// port numbers (positions in the host's output-port list), -1 when none;
// channels are 0-15, -2 (or -1) when none. An automatically chosen channel
// is never channel index 9.

#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnCommon.h"
#include "engine/expressions/QuarnPasnData.h"
#include "host/PLIXManager.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CQuarnArrayCh;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkTrk;

class CQuarnPasn : public IQuarnPasn {
public:
    static constexpr int kInitialSlots = 16;
    // The voice the common layer blocks are matched with.
    static constexpr BYTE kCommonProgram = 120;

    explicit CQuarnPasn(CPLIXManager* host);
    ~CQuarnPasn() override;
    CQuarnPasn(const CQuarnPasn&) = delete;
    CQuarnPasn& operator=(const CQuarnPasn&) = delete;

    // --- Contents ---
    // No parts, 16 empty slots, an empty common part.
    void Clear();
    // Stores the part at the index (growing the array in steps of 8) and
    // raises the count; 1, or 0 for an index out of range.
    int Set(int index, std::unique_ptr<CQuarnPasnData> part);
    int AddTail(std::unique_ptr<CQuarnPasnData> part) override;
    int Get(int index, CQuarnPasnData** out) const;
    CQuarnPasnData* Get(int index) const;
    // The first part holding the block in any entry; 0 when found.
    int Get(const CQuarnWrkBlk* blk, CQuarnPasnData** out) const override;
    CQuarnPasnData* Get(const CQuarnWrkBlk* blk) const;
    CQuarnPasnCommon* GetCommon() const override { return m_pCommon.get(); }
    int GetDataNum() const { return m_iDataNum; }
    int GetSize() const { return static_cast<int>(m_parts.size()); }
    void SetCEditor(CPLIXManager* host) { m_pHost = host; }
    CPLIXManager* GetCEditor() const { return m_pHost; }

    // --- Queries ---
    // 1 when a part has a layer block or the common part has a block.
    int IsLayer() const;
    // The blocks of the part whose entry 0 is the block, then the common
    // blocks the block feeds; 0 when anything was found.
    int GetWrkBlkArray(const CQuarnWrkBlk* blk, std::vector<CQuarnWrkBlk*>* out) const override;
    // The position of the identifier in the host's output-port list; 0 when
    // it is not listed.
    DWORD GetPortFromPortID(DWORD portID) const;

    // --- Assignment (0 success, 1 failure) ---
    // Entry 0 of every part (and of the common part) moved to its copy in
    // the work; stops at the first part that has none.
    int ReLinkWrkBlk(CQuarnWrk* wrk);
    int ResetAll(DWORD port, DWORD ch);
    int ResetOrig(DWORD port, DWORD ch);
    // Tables: used, track, client and taken channel table.
    int ResetSeqAll(DWORD port, DWORD ch, const CQuarnArrayCh* used, const CQuarnArrayCh* track,
                    const CQuarnArrayCh* client, CQuarnArrayCh* taken);
    int ResetSeqAll(DWORD portCount, DWORD port, DWORD ch);
    int ResetSeqAll2(DWORD portCount, DWORD port, DWORD ch);
    int ResetSeqOrig(DWORD port, DWORD ch, const CQuarnArrayCh* used, const CQuarnArrayCh* track,
                     const CQuarnArrayCh* client, CQuarnArrayCh* taken);
    int ResetSeqOrig(DWORD portCount, DWORD port, DWORD ch);
    int ResetSeqOrig2(DWORD portCount, DWORD port, DWORD ch);

    // --- The searches of one part (1 and port and channel written when a
    // free pair was found, else 0; *port is the starting port) ---
    int GetEmptyPortCh(const CQuarnPasnData& part, CQuarnWrkTrk* trk, CQuarnWrkBlk* blk, DWORD* port, DWORD* ch,
                       const CQuarnArrayCh* used, const CQuarnArrayCh* track, const CQuarnArrayCh* client,
                       CQuarnArrayCh* taken) const;
    int GetEmptyPortCh(const CQuarnPasnData& part, const CQuarnWrkTrk* trk, DWORD portCount, DWORD* port,
                       DWORD* ch) const;
    int GetEmptyPortCh2(const CQuarnPasnData& part, const CQuarnWrkTrk* trk, DWORD portCount, DWORD* port,
                        DWORD* ch) const;
    int GetEmptyPortChLayer(const CQuarnPasnData& part, CQuarnWrkTrk* trk, CQuarnWrkBlk* blk, DWORD* port,
                            DWORD* ch, const CQuarnArrayCh* candidates, const CQuarnArrayCh* occupied,
                            CQuarnArrayCh* taken, BYTE msb, BYTE lsb, BYTE program) const;

private:
    enum class Occupancy { All, Unmuted };
    struct Voice {
        BYTE program = 0;
        BYTE msb = 0;
        BYTE lsb = 0;
    };
    int FreeSearch(const CQuarnPasnData& part, const CQuarnWrkTrk* trk, DWORD portCount, DWORD* port, DWORD* ch,
                   Occupancy occupancy) const;
    // The voice's channels among the candidates first (shared), then a
    // channel of the current port that is neither occupied nor taken.
    static int TableSearch(CQuarnWrkBlk* blk, DWORD* port, DWORD* ch, const Voice& voice,
                           const CQuarnArrayCh* candidates, const CQuarnArrayCh* occupied, CQuarnArrayCh* taken);
    // A part's layer entries (from 1; the common part from 0 and without
    // the track-number condition).
    template <class Fn>
    static int EachLayer(const CQuarnPasnData& part, bool common, Fn fn);
    int PartResetAll(const CQuarnPasnData& part, bool common, DWORD port, DWORD ch) const;
    int PartResetOrig(const CQuarnPasnData& part, DWORD port, DWORD ch) const;
    int PartResetSeqAll(const CQuarnPasnData& part, bool common, DWORD port, DWORD ch, const CQuarnArrayCh* used,
                        const CQuarnArrayCh* track, const CQuarnArrayCh* client, CQuarnArrayCh* taken) const;
    int PartResetSeqAll(const CQuarnPasnData& part, bool common, DWORD portCount, DWORD port, DWORD ch,
                        Occupancy occupancy) const;
    int PartResetSeqOrig(const CQuarnPasnData& part, DWORD port, DWORD ch, int& first, const CQuarnArrayCh* used,
                         const CQuarnArrayCh* track, const CQuarnArrayCh* client, CQuarnArrayCh* taken) const;
    int PartResetSeqOrig(const CQuarnPasnData& part, DWORD portCount, DWORD port, DWORD ch, int& first,
                         Occupancy occupancy) const;
    int ReLinkPart(CQuarnPasnData& part, CQuarnWrk* wrk) const;
    // The song track the block was read from: its port number and channel.
    int ReadSongTrack(const CQuarnWrkBlk* blk, DWORD* port, DWORD* ch) const;
    template <class Fn>
    int EachPartStop(Fn fn) const;

    CPLIXManager* m_pHost;
    int m_iDataNum = 0;
    std::vector<std::unique_ptr<CQuarnPasnData>> m_parts;
    std::unique_ptr<CQuarnPasnCommon> m_pCommon;
};
