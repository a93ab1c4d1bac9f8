#pragma once
// The document lock that list changes of the song pass. The program runs on
// one thread, so taking it costs nothing; it stays a named object so that the
// places that must hold it remain visible.

class CDocumentLock {
public:
    void Lock() {}
    void Unlock() {}
    // Taken and released at once: the song model's list changes do this.
    void Pass()
    {
        Lock();
        Unlock();
    }

    class Scoped {
    public:
        explicit Scoped(CDocumentLock& lock) : m_lock(lock) { m_lock.Lock(); }
        ~Scoped() { m_lock.Unlock(); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        CDocumentLock& m_lock;
    };
};
