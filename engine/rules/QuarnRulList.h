#pragma once
// The rule's owned list of rule sets or of subroutines, in the order they
// were added, with an index from number to the first item of that number:
// the duplicate test of every loaded set and every subroutine call find
// their item without walking the list, so loading stays linear in the
// number of sets. A position names an item by its place in the list; adding
// at the head or removing moves what the positions after it name.

#include "platform/WinTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

template <class T, int (T::*NumberOf)() const>
class CQuarnRulList {
public:
    int GetCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<std::unique_ptr<T>>& Items() const { return m_items; }

    T* At(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < m_items.size() ? m_items[static_cast<size_t>(index)].get()
                                                                           : nullptr;
    }
    T* At(POSITION pos) const { return At(IndexOf(pos)); }

    POSITION HeadPos() const { return PosOf(0); }
    POSITION TailPos() const { return PosOf(GetCount() - 1); }
    POSITION Pos(int index) const { return PosOf(index); }
    // The item at pos; pos moves to the following (or preceding) item, null
    // past the end. Null for a position that names no item.
    T* Next(POSITION& pos) const { return Step(pos, +1); }
    T* Prev(POSITION& pos) const { return Step(pos, -1); }

    // The first item, in list order, of that number.
    T* ByNo(int no) const
    {
        if (m_stale)
            Reindex();
        const auto it = m_index.find(no);
        return it == m_index.end() ? nullptr : m_items[it->second].get();
    }

    POSITION AddTail(std::unique_ptr<T> item)
    {
        const int no = (item.get()->*NumberOf)();
        m_items.push_back(std::move(item));
        if (!m_stale)
            m_index.try_emplace(no, m_items.size() - 1);
        return TailPos();
    }
    POSITION AddHead(std::unique_ptr<T> item)
    {
        m_items.insert(m_items.begin(), std::move(item));
        m_stale = true;
        return HeadPos();
    }
    // Removes and deletes the first item of that number; false when none has it.
    bool RemoveNo(int no)
    {
        T* item = ByNo(no);
        if (!item)
            return false;
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if (it->get() == item) {
                m_items.erase(it);
                break;
            }
        m_stale = true;
        return true;
    }
    void Clear()
    {
        m_items.clear();
        m_index.clear();
        m_stale = false;
    }
    // An item's number changed while the list held it.
    void MarkStale() const { m_stale = true; }

private:
    // A position is the item's index plus one, so that null names none.
    POSITION PosOf(int index) const
    {
        return index >= 0 && index < GetCount() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(index) + 1)
                                                : nullptr;
    }
    static int IndexOf(POSITION pos)
    {
        const uintptr_t v = reinterpret_cast<uintptr_t>(pos);
        return v == 0 || v > static_cast<uintptr_t>(INT32_MAX) ? -1 : static_cast<int>(v - 1);
    }

    T* Step(POSITION& pos, int by) const
    {
        const int index = IndexOf(pos);
        T* item = At(index);
        pos = item ? PosOf(index + by) : nullptr;
        return item;
    }

    void Reindex() const
    {
        m_index.clear();
        for (size_t i = 0; i < m_items.size(); ++i)
            m_index.try_emplace((m_items[i].get()->*NumberOf)(), i);
        m_stale = false;
    }

    std::vector<std::unique_ptr<T>> m_items;
    mutable std::unordered_map<int, size_t> m_index;
    mutable bool m_stale = false;
};
