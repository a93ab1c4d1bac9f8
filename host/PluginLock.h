#pragma once
// The reader/writer edit lock of a plug-in manager: a read edit lets walks
// and reads run, a write edit lets changes run. Everything runs on one
// thread, so a request that would have to wait for another holder can never
// be granted; it is refused instead of waiting forever.
//
// The recorded mode is what change operations test: 1 after a write
// acquisition, 0 after the first reader's acquisition. Releasing does not
// clear it, so changes stay accepted after a closed write edit until the
// next read edit.

class CPluginLock {
public:
    CPluginLock() = default;
    CPluginLock(const CPluginLock&) = delete;
    CPluginLock& operator=(const CPluginLock&) = delete;

    // False when the lock is held for reading or writing already (nested or
    // crossed edits would wait for a holder that never lets go).
    bool AcquireWrite();
    // Further readers join the first; false while a writer holds the lock.
    bool AcquireRead();
    // Releases what the recorded mode says is held: the writer, or one
    // reader. False, changing nothing, when nothing of that kind is held.
    bool Release();

    // True when the holder the recorded mode names is there to release.
    bool IsHeld() const { return m_mode == 1 ? m_writer : m_readers > 0; }
    int GetMode() const { return m_mode; }
    bool IsWriteHeld() const { return m_writer; }
    int GetReaderCount() const { return m_readers; }

private:
    bool m_writer = false;
    int m_readers = 0;
    int m_mode = 0;
};
