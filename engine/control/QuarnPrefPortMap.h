#pragma once
// The port addresses of the song's output ports, as the separation step
// reads them: the rank of each port within its device, from the port
// records of the separation preferences registered with the host bridge.
// The host interface is not owned.

#include "engine/rules/QuarnSepPortMap.h"
#include "engine/work/QuarnEditorUtil.h"

class CQuarnPrefPortMap : public IQuarnSepPortMap {
public:
    explicit CQuarnPrefPortMap(CPLIXManager* host) : m_pHost(host) {}

    int GetPortAdrsFromPortNo(DWORD port, DWORD* address) const override
    {
        return CQuarnEditorUtil::GetPortAdrsFromPortNo(m_pHost, port, address);
    }

private:
    CPLIXManager* m_pHost;
};
