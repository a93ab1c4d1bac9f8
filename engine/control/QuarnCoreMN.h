#pragma once
// The conversion of one channel into the song: the wrapper the processor
// creates once, after the engine facade, on the song's host interface. Its
// ConvertRep copies the facade's work and expressions into its conversion
// core, separates a fingered part onto the separation outputs, copies and
// assigns the parts, orders the expressions, runs the four passes, gives
// every part a port and channel (asking the user through the Channel
// Setting dialog when the automatic assignment fails) and transfers the
// result into the song. It also reads the song's output ports for the
// core's separation preferences.
//
// Owns its core; the host interface and the progress target are not owned.

#include "engine/control/QuarnCore.h"
#include "engine/work/ExString.h"
#include "host/PLIXManager.h"
#include "platform/WinTypes.h"

#include <array>
#include <memory>
#include <vector>

class CQuarnArrayCh;
class CQuarnExp;
class CQuarnPrefSep;
class CQuarnPrefSetting;
class CQuarnWrk;
class IQuarnProgress;

class CQuarnCoreMN {
public:
    static constexpr const char* kDefBlkName = "AutoArticulation";
    static constexpr const char* kNoPort = "NO PORT";
    static constexpr const char* kNoPortShown = "---";
    static constexpr int kOutputs = 12;

    // The program folder gives the phrase library's folder ("Lib" in it).
    explicit CQuarnCoreMN(CPLIXManager* host, const CExString& programFolder = "");
    virtual ~CQuarnCoreMN();
    CQuarnCoreMN(const CQuarnCoreMN&) = delete;
    CQuarnCoreMN& operator=(const CQuarnCoreMN&) = delete;

    // The conversion: the facade's work and expressions after rule
    // evaluation, the selected host tracks (trkPos, trkNos, as the editor
    // manager's GetSelTrk gives them; the first is where new parts go), the
    // selected host block in event selection (else null), the facade's
    // transfer and selection modes, the first note-on time, and the used,
    // track and client channel tables of the editor manager. Every step
    // runs whatever the ones before answered; the answer is the first
    // failing code of copying, ordering or the transfer into the song, 1
    // when there was nothing to convert, else 0. Failing expressions of the
    // four passes do not change the answer (see GetPassResult).
    int ConvertRep(CQuarnWrk* wrk, CQuarnExp* exp, POSITION* trkPos, POSITION blkPos, int* trkNos, char transMode,
                   char selMode, ULONG firstNoteTime, const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableB,
                   const CQuarnArrayCh* tableC);
    // The same for work and expressions the caller needs no more: they are
    // deleted as soon as the core has its copies, so that the conversion's
    // later copies take their memory rather than more.
    int ConvertRep(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp, POSITION* trkPos,
                   POSITION blkPos, int* trkNos, char transMode, char selMode, ULONG firstNoteTime,
                   const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableB, const CQuarnArrayCh* tableC);

    // The first failing code of the last ConvertRep's four passes, 0 when
    // every expression took effect. The failures are in the engine's
    // message list as warnings.
    int GetPassResult() const { return m_iPassResult; }

    // --- Pieces of the conversion ---
    // New copies of the core's work and expressions, handed to the caller.
    void BackupWrkExp(std::unique_ptr<CQuarnWrk>* wrk, std::unique_ptr<CQuarnExp>* exp) const;
    // The core adopts both and takes back their rule probabilities.
    void RestoreWrkExp(std::unique_ptr<CQuarnWrk> wrk, std::unique_ptr<CQuarnExp> exp);
    // The core's conversion copies of the given work and expressions.
    void CopyWrkExp(const CQuarnWrk* wrk, const CQuarnExp* exp) { CopyWrkExp(wrk, exp, nullptr); }
    static void RemoveStrList(CExStringList* list);
    // The lines of a sort-condition file; 1 when one was read.
    static int ResetStrList(const CExString& fileName, CExStringList* list);
    // The song's output ports into the core's separation preferences;
    // answers the number of ports.
    int ResetPortName();
    // The names ("NO PORT" shown as "---") and identifiers of the output ports.
    void GetPortName(CExStringList* names, std::vector<DWORD>* ids) const;
    // Port identifier (4294967295 for none) and channel of the core's work
    // tracks but the master track, at most twelve.
    void GetPortChNo(DWORD (&ports)[kOutputs], DWORD (&chs)[kOutputs]) const;
    void ResetPrefSep(CExStringList* names, std::vector<DWORD>* ids);
    void Separate2(char mode, const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableC);
    // Automatic channel assignment: a failure is shown to the user, and the
    // Channel Setting dialog opens after a failure or when TAD is set.
    // Answers the assignment's result.
    int SetLayer(const CQuarnArrayCh* tableA, const CQuarnArrayCh* tableB, const CQuarnArrayCh* tableC);
    // Manual assignment: the dialog always opens.
    void SetLayer();

    void Clear();
    void Clear2nd();
    CQuarnPrefSetting* GetPrefSetting() const;
    CQuarnPrefSep* GetPrefSep() const;
    int GetWrkReNum() const;
    int GetWrkMerge() const;
    CQuarnCore* GetCore() const { return m_pCore.get(); }
    void SetProcDialog(IQuarnProgress* proc) { m_pProc = proc; }

private:
    // Opens the Channel Setting dialog on the core through the answerer.
    void RunChannelSetting(const CQuarnArrayCh* client);
    // Whether Separate2 separates the core's work: fingered, with a host
    // and separation settings.
    bool SeparatesFingers(const CQuarnWrk* coreWrk) const;
    // `given`, the expressions `exp` names handed over with the work, may be
    // kept by the core in place of its copy.
    void CopyWrkExp(const CQuarnWrk* wrk, const CQuarnExp* exp, std::unique_ptr<CQuarnExp> given);

    CPLIXManager* m_pHost;
    std::unique_ptr<CQuarnCore> m_pCore;
    // What the owning ConvertRep was given, until the core has its copies.
    std::unique_ptr<CQuarnWrk> m_pSourceWrk;
    std::unique_ptr<CQuarnExp> m_pSourceExp;
    // The core holds the given expressions, on the given work's events,
    // until Separate2 copies them.
    bool m_bExpOfSource = false;
    IQuarnProgress* m_pProc = nullptr;
    int m_iPassResult = 0;
};
