/*
 * Builds a document's plug-in manager first, then four access objects over it and the interface
 * that takes those four, because each constructor needs raw pointers to objects already made;
 * running out of memory releases what exists and yields null.
 */
#include "song/DocHostInterface.h"

#include <new>

std::unique_ptr<CDocHostInterface> CDocHostInterface::Create(CVolantrixDoc* doc)
{
    try {
        std::unique_ptr<CDocHostInterface> host(new CDocHostInterface);
        host->m_pManager = std::make_unique<CDocPluginManager>(doc);
        CPluginManager* manager = host->m_pManager.get();
        host->m_pSeq = std::make_unique<CPLIXSeq>(manager);
        host->m_pTime = std::make_unique<CPLIXTime>(manager);
        host->m_pProp = std::make_unique<CPLIXProp>(manager);
        host->m_pPort = std::make_unique<CPLIXPort>(manager);
        host->m_pPlix = std::make_unique<CPLIXManager>(host->m_pSeq.get(), host->m_pTime.get(),
                                                       host->m_pProp.get(), host->m_pPort.get());
        return host;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
