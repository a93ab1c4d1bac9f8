/*
 * Grants or refuses each request at once, using a writer flag, a reader count and the mode that
 * tells Release which of the two to undo.
 */
#include "host/PluginLock.h"

bool CPluginLock::AcquireWrite()
{
    if (m_writer || m_readers > 0)
        return false;
    m_writer = true;
    m_mode = 1;
    return true;
}

bool CPluginLock::AcquireRead()
{
    // A counted reader already rules out a writer, since AcquireWrite refuses while readers exist.
    if (m_readers == 0) {
        if (m_writer)
            return false;
        m_mode = 0;
    }
    ++m_readers;
    return true;
}

bool CPluginLock::Release()
{
    if (m_mode == 1) {
        if (!m_writer)
            return false;
        m_writer = false;
        return true;
    }
    if (m_readers == 0)
        return false;
    --m_readers;
    return true;
}
