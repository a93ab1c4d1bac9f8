#pragma once
// What the document hands to the articulation engine: its plug-in manager,
// the four access objects bound to that manager and the host song interface
// built on them, created together and destroyed in reverse order. The
// document creates one at initialisation and owns it.

#include "host/PLIXManager.h"
#include "host/PLIXPort.h"
#include "host/PLIXProp.h"
#include "host/PLIXSeq.h"
#include "host/PLIXTime.h"
#include "song/DocPluginManager.h"

#include <memory>

class CVolantrixDoc;

class CDocHostInterface {
public:
    // Null when any part cannot be created (the document's initialisation
    // then fails).
    static std::unique_ptr<CDocHostInterface> Create(CVolantrixDoc* doc);

    CDocPluginManager* GetPluginManager() const { return m_pManager.get(); }
    CPLIXManager* GetPLIXManager() const { return m_pPlix.get(); }

private:
    CDocHostInterface() = default;

    // Declared in creation order: destroyed interface first, manager last.
    std::unique_ptr<CDocPluginManager> m_pManager;
    std::unique_ptr<CPLIXSeq> m_pSeq;
    std::unique_ptr<CPLIXTime> m_pTime;
    std::unique_ptr<CPLIXProp> m_pProp;
    std::unique_ptr<CPLIXPort> m_pPort;
    std::unique_ptr<CPLIXManager> m_pPlix;
};
