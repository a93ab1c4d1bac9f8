#pragma once
// The search functions' view of the song during a conversion: the master
// track's conductor events through the host bridge's master walk, the
// program and bank of each song channel from the editor manager's client
// channel table, the target voice from the conversion driver, and a reader
// of phrase-library files. The engine facade makes it current
// (IQuarnSrchHost::SetCurrent) for the length of a conversion. Owns the file
// reader; the host interface and editor manager are not owned.

#include "engine/search/QuarnSrchHost.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnFileIO.h"

#include <climits>
#include <cstdint>

class CQuarnSrchHostBridge : public IQuarnSrchHost {
public:
    CQuarnSrchHostBridge(CPLIXManager* host, const CQuarnEditorMgr* mgr) : m_pHost(host), m_pMgr(mgr) {}

    bool HasHost() const override { return m_pHost != nullptr; }
    int WalkMaster(LONGLONG upto, const std::function<void(const QuarnMstrEvnt&)>& visit) const override;
    int GetOrigiCh(DWORD portCh, BYTE* program, BYTE* msb, BYTE* lsb) const override;
    int GetLumoVoice(BYTE* program, BYTE* msb, BYTE* lsb) const override;
    CQuarnFileIO* GetFileIO() const override { return &m_fileIO; }

private:
    CPLIXManager* m_pHost;
    const CQuarnEditorMgr* m_pMgr;
    mutable CQuarnFileIO m_fileIO;
    // The master track as read, while the song stands as it was then: the
    // rule sets ask for the tempo or the meter at every note.
    mutable QuarnMstrTrack m_mstr;
    mutable bool m_mstrRead = false;
    mutable uint64_t m_mstrChanges = 0;
};
