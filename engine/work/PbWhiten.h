#pragma once
// Pitch-bend whitening: a part played with pitch bends instead of separate
// notes (a bend or slide sequenced on one note) hides the pitches the rules
// should see. Every note of the selected tracks is cut where its bend curve
// crosses into another semitone; each later piece becomes a note shifted by
// that many semitones and is flagged, so the rules see a melody of whole
// notes. The bends themselves stay. Events are grouped by the string number
// of their fingering record (the index of their port and channel in the used
// channel table). The work is not owned.

#include "platform/WinTypes.h"

#include <cstddef>
#include <vector>

class CQuarnWrk;
class CQuarnWrkEvnt;

// One point of a bend curve: time, bend value (-8192..8191, centre 0) and
// the bend range in semitones in force there.
struct CTimeVal {
    LONGLONG time = 0;
    LONG value = 0;
    int range = 2;
};

class CPbWhiten {
public:
    CPbWhiten() = default;
    virtual ~CPbWhiten() = default;

    CQuarnWrk* GetWrk() const { return m_pWrk; }
    LONGLONG GetMinSpritTime() const { return m_llMinSpritTime; }
    double GetKeySftMargin() const { return m_dKeySftMargin; }
    int GetInputMargin() const { return m_iInputMargin; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    void SetMinSpritTime(LONGLONG ticks) { m_llMinSpritTime = ticks; }
    void SetKeySftMargin(double semitones) { m_dKeySftMargin = semitones; }
    void SetInputMargin(int ticks) { m_iInputMargin = ticks; }

    // 0, or 1 when the work is missing or a cut failed.
    int WhitenPBtoKey();

    // The rounded key of curve point i: the semitones of its bend, rounded
    // with a margin in the direction the curve moves there.
    int GetKey(const std::vector<CTimeVal>& curve, std::size_t i) const;
    // The cut list of a curve: its last index, every index where the key
    // changes from the point before, and 0, descending. 1 for an empty curve.
    int WhitenPB_MakePosListCrosHf(const std::vector<CTimeVal>& curve, std::vector<std::size_t>* cuts) const;
    // Where, between points a and n, the bend toward point n starts.
    int CalcCrvStart(const std::vector<CTimeVal>& curve, std::size_t a, std::size_t n, std::size_t* start) const;
    // Cuts the note at the cut list's points, last first.
    int WhitenPB_SeparateNote(CQuarnWrkEvnt* note, const std::vector<CTimeVal>& curve,
                              const std::vector<std::size_t>& cuts);
    // Cuts the note at t: the later piece is a new note shifted by key and
    // flagged. 1 when t is not strictly inside the note or the piece cannot
    // be made; no cut (0) when the shifted key would leave 0..127.
    int ExecSeparateNote(CQuarnWrkEvnt* note, LONGLONG t, int key, bool* cut = nullptr);

private:
    struct BendState {
        int range = 2;
        BYTE lsb = 127;
        BYTE msb = 127;
    };
    enum Update { kNone, kSelection, kRangeSet };
    // Applies an RPN selection or a range setting to the state.
    static Update UpdateRange(const CQuarnWrkEvnt& e, BendState& s);
    int WhitenPBtoKeyEachNote(const std::vector<CQuarnWrkEvnt*>& list, std::size_t noteAt, LONG value,
                              const BendState& before);

    CQuarnWrk* m_pWrk = nullptr;
    LONGLONG m_llMinSpritTime = 85;
    double m_dKeySftMargin = 0.25;
    int m_iInputMargin = 6;
};
