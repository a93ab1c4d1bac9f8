#pragma once
// A table of MIDI port-and-channel pairs, each held as one value, 256 x port
// + channel, with the program and bank select found for it. The editor
// manager keeps three: the pairs of the selected tracks, the pairs the
// selection actually uses (whose order gives the work tracks of a channel
// reading), and every pair of the song with its voice at the first note-on.
// Values are unique within a table. Owns its entries; without an array (after
// DeleteOrigiCh) every lookup answers "none".

#include "engine/work/QuarnPos.h"
#include "host/PLIXManager.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

// One pair of the table.
struct CQuarnOrigiCh {
    LONG m_lValue = -1;
    BYTE m_byProNo = 0;
    BYTE m_byBSelMsb = 0;
    BYTE m_byBSelLsb = 0;
};

using CQuarnPosList = OwnedPtrList<CQuarnPos>;

class CQuarnArrayCh {
public:
    CQuarnArrayCh() : m_pArray(std::make_unique<std::vector<CQuarnOrigiCh>>()) {}
    virtual ~CQuarnArrayCh() = default;
    CQuarnArrayCh(const CQuarnArrayCh&) = delete;
    CQuarnArrayCh& operator=(const CQuarnArrayCh&) = delete;

    // A new empty array.
    void InitOrigiCh();
    // No entries and no array.
    void ClearOrigiCh() { m_pArray.reset(); }
    void DeleteOrigiCh() { m_pArray.reset(); }

    // The index of the entry with the value, appended when there is none; -1
    // without array. Creates the array first when there is none.
    int UpdateOrigiCh(DWORD value);
    // Sets one field of the value's entry and answers its index; appends the
    // entry when there is none and answers the new number of entries.
    int UpdateProNo(DWORD value, BYTE program);
    int UpdateBSelMsb(DWORD value, BYTE msb);
    int UpdateBSelLsb(DWORD value, BYTE lsb);
    // -1 when none or without array.
    int SearchOrigiCh(DWORD value) const;
    int GetOrigiChNum() const { return m_pArray ? static_cast<int>(m_pArray->size()) : 0; }
    // The value of an entry; -1 for an index outside the table.
    LONG GetOrigiCh(int index) const;
    // Program, bank MSB and bank LSB of an entry; 1 for an index outside the table.
    int GetVoice(int index, BYTE* program, BYTE* msb, BYTE* lsb) const;
    // Ascending by value.
    void SortOrigiCh();

    // Rebuild the table from the editor manager's selection list: the pairs
    // of the selected tracks, or those the selected blocks and events use.
    // The count gets the number of entries (-1 after a failed host query).
    // 0, or 1 without list or on a failed host query.
    int ScanOrigiCh(CPLIXManager* host, const CQuarnPosList* sel, int* count);
    int ScanUsedCh(CPLIXManager* host, const CQuarnPosList* sel, int* count);
    // Rebuilds the table from the whole song, with the program and bank in
    // effect at the first note-on (engine ticks). Mode 1 leaves out muted
    // tracks; mode 0 takes their pairs without voice.
    int ScanClientCh(CPLIXManager* host, int mode, LONGLONG firstNoteOnTime, int* count);

private:
    CQuarnOrigiCh* Entry(DWORD value);
    template <class Set>
    int Update(DWORD value, Set set);
    // Starts a scan: a new array and the count at -1.
    void BeginScan(int* count);
    void EndScan(int* count) const;
    // The scan of the selection's tracks: a fixed channel is the track's
    // pair; freeTrack(entry, port) adds those of a track without one and
    // answers 1 when the host fails.
    template <class FreeTrack>
    int ScanSelection(CPLIXManager* host, const CQuarnPosList* sel, int* count, FreeTrack freeTrack);

    std::unique_ptr<std::vector<CQuarnOrigiCh>> m_pArray;
};
