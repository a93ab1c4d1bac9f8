#pragma once
// A list of text lines kept packed: each line as its length (a variable-
// length number, one byte below 128) and its bytes, in the object's own room
// of a few bytes when they fit, else in one block of their own. A rule run
// leaves one or two short expression texts on each of many note-ons and
// sets; as a list of strings each costs two allocations of its own.
//
// The lines can be had as a list (CExStringList) by reference: the list is
// made from the packed bytes the first time one is asked for and from then
// on holds the lines for the object's life, so a reference to it stays good
// whatever is done to the object afterwards. Reading the lines one by one
// (Count, ForEach) makes no list.

#include "engine/work/ExString.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CExTextPack {
public:
    CExTextPack() = default;
    ~CExTextPack() { DropPacked(); }
    CExTextPack(const CExTextPack& other);
    CExTextPack& operator=(const CExTextPack& other);
    // The other's lines move here; the other is left with none. Where either
    // side has a list, that list stays its own and the lines are moved
    // between lists (which may throw std::bad_alloc).
    CExTextPack(CExTextPack&& other);
    CExTextPack& operator=(CExTextPack&& other);

    bool Empty() const { return m_pList ? m_pList->empty() : m_uBytes == 0; }
    std::size_t Count() const;
    // f(std::string_view) for each line in order.
    template <class F>
    void ForEach(F&& f) const
    {
        if (m_pList) {
            for (const CExString& line : *m_pList)
                f(std::string_view(line));
            return;
        }
        const auto* at = reinterpret_cast<const unsigned char*>(Packed());
        const unsigned char* const end = at + m_uBytes;
        while (at < end) {
            std::size_t length = 0;
            for (int shift = 0;; shift += 7) {
                const unsigned char b = *at++;
                length |= static_cast<std::size_t>(b & 0x7F) << shift;
                if (b < 0x80)
                    break;
            }
            f(std::string_view(reinterpret_cast<const char*>(at), length));
            at += length;
        }
    }

    // The lines as a list (made the first time; throws std::bad_alloc when
    // memory for it runs out).
    CExStringList& List();
    const CExStringList& List() const;

    // The lines become those of `lines` that are not empty; `lines` may be
    // this object's own list. Throws std::bad_alloc with the lines unchanged.
    void AssignNonEmpty(const CExStringList& lines);
    // No lines (a list, once made, stays and is emptied).
    void Clear();

private:
    static constexpr std::size_t kRoom = 20;

    const char* Packed() const;
    // A new list of the lines.
    CExStringList Lines() const;
    void DropPacked();
    // Packed bytes of `bytes` bytes copied from `from`.
    void CopyPacked(const char* from, uint32_t bytes);

    // The lines once asked for as a list; then nothing is packed.
    mutable std::unique_ptr<CExStringList> m_pList;
    mutable uint32_t m_uBytes = 0;
    // The packed bytes, or (more than kRoom bytes) the address of the block
    // that holds them.
    mutable char m_room[kRoom];
};
