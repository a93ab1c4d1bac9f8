#pragma once
// Doubly linked list of object pointers addressed by positions. A position
// names one element and stays valid while that element stays in the list,
// whatever else is inserted or removed. Nodes are taken from blocks owned by
// the list, in address order, and recycled on removal, so a list of many
// small items does not pay one allocation per node; Reserve sizes the next
// block for a list whose length is known before it is filled. Blocks of a
// long list fill a slab each, from a pool per kind of list that keeps its
// memory for the next long list (the event lists of the next song).
//
// OwnedPtrList<T> owns its elements (they are deleted with the list or by
// RemoveAll/DeleteAt); RefPtrList<T> only refers to them.

#include "platform/SlotPool.h"
#include "platform/WinTypes.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace vx::detail {

template <class T, bool Owning>
class PtrListImpl {
public:
    using Holder = std::conditional_t<Owning, std::unique_ptr<T>, T*>;

    explicit PtrListImpl(int blockSize = 10) : m_blockSize(blockSize > 0 ? blockSize : 10) {}
    PtrListImpl(const PtrListImpl&) = delete;
    PtrListImpl& operator=(const PtrListImpl&) = delete;
    PtrListImpl(PtrListImpl&& other) noexcept { swap(other); }
    PtrListImpl& operator=(PtrListImpl&& other) noexcept
    {
        if (this != &other) {
            PtrListImpl tmp(std::move(other));
            swap(tmp);
        }
        return *this;
    }
    ~PtrListImpl() { RemoveAll(); }

    int GetCount() const { return m_count; }
    // Grows with every insertion, removal and replacement (and with a move
    // or swap), so a cache built from the list can tell that it is stale.
    uint64_t GetChangeCount() const { return m_changes; }
    // The same over every list of this kind: a cache that went through
    // several lists of one kind checks one number instead of each list's.
    static uint64_t GetKindChangeCount() { return s_kindChanges; }
    // The node blocks that lists of this kind let go of stay with their
    // pool for the next long list; this gives back the runs no list holds a
    // block of, for a kind whose long lists are gone for a while.
    static void GiveBackEmptyBlocks() { BlockPool().GiveBackEmptyRuns(); }
    // The slab-sized node blocks lists of this kind hold; for tests and
    // diagnostics.
    static size_t HeldBlocks() { return BlockPool().LiveSlots(); }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    POSITION GetHeadPosition() const { return toPos(m_head); }
    POSITION GetTailPosition() const { return toPos(m_tail); }

    T* GetHead() const { return m_head ? get(m_head) : nullptr; }
    T* GetTail() const { return m_tail ? get(m_tail) : nullptr; }

    // Answers the element at pos and moves pos to the next one (null after the tail).
    T* GetNext(POSITION& pos) const
    {
        Node* n = fromPos(pos);
        pos = toPos(n->next);
        return get(n);
    }
    // Answers the element at pos and moves pos to the previous one (null before the head).
    T* GetPrev(POSITION& pos) const
    {
        Node* n = fromPos(pos);
        pos = toPos(n->prev);
        return get(n);
    }
    T* GetAt(POSITION pos) const { return get(fromPos(pos)); }
    static POSITION Next(POSITION pos) { return toPos(fromPos(pos)->next); }
    static POSITION Prev(POSITION pos) { return toPos(fromPos(pos)->prev); }

    POSITION AddHead(Holder item) { return link(newNode(std::move(item)), nullptr, m_head); }
    POSITION AddTail(Holder item) { return link(newNode(std::move(item)), m_tail, nullptr); }
    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION pos, Holder item)
    {
        if (!pos)
            return AddHead(std::move(item));
        Node* at = fromPos(pos);
        return link(newNode(std::move(item)), at->prev, at);
    }
    POSITION InsertAfter(POSITION pos, Holder item)
    {
        if (!pos)
            return AddTail(std::move(item));
        Node* at = fromPos(pos);
        return link(newNode(std::move(item)), at, at->next);
    }

    // Unlinks the element at pos and hands it back (ownership goes with it).
    Holder RemoveAt(POSITION pos)
    {
        Node* n = fromPos(pos);
        unlink(n);
        Holder item = std::move(n->item);
        freeNode(n);
        return item;
    }
    Holder RemoveHead() { return RemoveAt(GetHeadPosition()); }
    Holder RemoveTail() { return RemoveAt(GetTailPosition()); }

    // Links the list's nodes anew in the order given, which names every node
    // of the list once; each element keeps its position. False, changing
    // nothing, when the order is not of that kind.
    bool Reorder(std::span<const POSITION> order)
    {
        if (order.size() != static_cast<size_t>(m_count))
            return false;
        std::vector<Node*> nodes;
        nodes.reserve(order.size());
        for (POSITION pos : order)
            if (!IsLivePosition(pos))
                return false;
            else
                nodes.push_back(fromPos(pos));
        // Every node once: a repeat would leave another out.
        std::vector<Node*> sorted = nodes;
        std::sort(sorted.begin(), sorted.end(), std::less<Node*>());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
            return false;
        Node* prev = nullptr;
        for (Node* n : nodes) {
            n->prev = prev;
            (prev ? prev->next : m_head) = n;
            prev = n;
        }
        if (prev)
            prev->next = nullptr;
        m_tail = prev;
        Changed();
        return true;
    }

    // Replaces the element at pos; an owning list deletes the old one.
    void SetAt(POSITION pos, Holder item)
    {
        fromPos(pos)->item = std::move(item);
        Changed();
    }

    // Empties the list; an owning list deletes its elements.
    void RemoveAll()
    {
        PtrListImpl* self = this;
        RemoveAllOf(std::span<PtrListImpl* const>(&self, 1));
    }

    // Empties several lists of this kind, distinct ones, each as RemoveAll
    // would. A kind that frees its elements in bulk is handed the elements
    // of all of them in one walk, so that memory holding the elements of
    // several short lists (the blocks of one song) can go back whole too.
    static void RemoveAllOf(std::span<PtrListImpl* const> lists)
    {
        if constexpr (Owning) {
            bool handedOver = false;
            if constexpr (requires(ElementCursor c) { T::DeleteAllOwned(c); }) {
                // Many elements are handed over in one walk; the node blocks
                // go below without a destructor. A few are cheaper freed one
                // by one.
                size_t count = 0;
                for (const PtrListImpl* list : lists)
                    count += size_t(list->m_count);
                if (count >= size_t(BulkDeleteMinimum)) {
                    T::DeleteAllOwned(ElementCursor(lists));
                    handedOver = true;
                }
            }
            if (!handedOver)
                for (PtrListImpl* list : lists)
                    list->DeleteEach();
        }
        for (PtrListImpl* list : lists)
            list->Forget();
    }

    // Makes room for count more elements in one node block, so that a list
    // filled with a known number of elements asks for memory once.
    void Reserve(int count)
    {
        int room = static_cast<int>(m_carveEnd - m_carve);
        for (Node* n = m_free; n && room < count; n = n->next)
            ++room;
        if (room < count) {
            NewBlock(std::min(count - room, PooledNodes));
            if (count - room > PooledNodes)
                m_nextBlock = PooledNodes;
        }
    }

    // Appends up to count elements at the tail, linked in one pass: for
    // filling a list from a source whose length is known. make(i, item) is
    // asked for the i-th element; it leaves item empty to add nothing, and
    // answers false to stop (the answer then is false). The elements added
    // before a stop, or before an exception, stay in the list.
    template <class Make>
    bool AppendEach(int count, Make&& make)
    {
        Reserve(count);
        // The list's fields are written back once, at the end: stores into
        // nodes and elements could otherwise be taken to change them.
        struct Run {
            PtrListImpl& list;
            Node* tail;
            int added = 0;
            ~Run()
            {
                list.m_tail = tail;
                list.m_count += added;
                list.Changed();
            }
        } run{*this, m_tail};
        for (int i = 0; i < count; ++i) {
            Holder item{};
            if (!make(i, item))
                return false;
            if (!item)
                continue;
            Node* n = takeNode();
            n->prev = run.tail;
            n->next = nullptr;
            n->item = std::move(item);
            (run.tail ? run.tail->next : m_head) = n;
            run.tail = n;
            ++run.added;
        }
        return true;
    }

    // Appends count elements at the tail, make(i) answering the i-th (never
    // empty and never throwing), linked in one pass through nodes laid down
    // one after the other, a block's worth at a time.
    template <class Make>
    void AppendMade(int count, Make&& make)
    {
        if (m_free) { // nodes freed before are taken first, one by one
            AppendEach(count, [&](int i, Holder& item) {
                item = make(i);
                return true;
            });
            return;
        }
        for (int done = 0; done < count;) {
            if (m_carve == m_carveEnd)
                NextCarveBlock();
            const int room = static_cast<int>(std::min<std::ptrdiff_t>(count - done, m_carveEnd - m_carve));
            Node* tail = m_tail;
            Node* n = m_carve;
            for (int i = done; i < done + room; ++i, ++n) {
                __builtin_prefetch(reinterpret_cast<const char*>(n) + NodePrefetchBytes, 1);
                ::new (n) Node{tail, nullptr, make(i)};
                (tail ? tail->next : m_head) = n;
                tail = n;
            }
            m_carve = n;
            m_tail = tail;
            m_count += room;
            done += room;
            Changed();
        }
    }

    POSITION Find(const T* item, POSITION startAfter = nullptr) const
    {
        Node* n = startAfter ? fromPos(startAfter)->next : m_head;
        for (; n; n = n->next)
            if (get(n) == item)
                return toPos(n);
        return nullptr;
    }
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* n = m_head;
        while (index-- > 0)
            n = n->next;
        return toPos(n);
    }
    // True when pos names an element of this list. Linear: for checking
    // handles that arrive from outside.
    bool Contains(POSITION pos) const
    {
        if (!pos)
            return false;
        for (Node* n = m_head; n; n = n->next)
            if (toPos(n) == pos)
                return true;
        return false;
    }
    // The same answer as Contains without walking the list: pos must point
    // at a node of one of this list's node blocks, and that node must be
    // linked. Costs one step per node block, so handles that arrive from
    // outside can be checked on long lists. A stale handle is only compared
    // as an address, never followed, unless it lies in a live block.
    bool IsLivePosition(POSITION pos) const
    {
        if (!pos)
            return false;
        const auto addr = reinterpret_cast<std::uintptr_t>(pos);
        size_t i = 0;
        std::uintptr_t first = 0;
        if (!m_more || m_more->byAddress.empty()) {
            // One block or none: a list of a few elements has no index.
            if (!m_first.nodes)
                return false;
            first = reinterpret_cast<std::uintptr_t>(m_first.nodes);
        } else {
            // Blocks never overlap: only the last one starting at or before
            // the address can hold it. A long list has many blocks and is
            // asked about its positions once per lookup of an event by number.
            const std::vector<BlockStart>& byAddress = m_more->byAddress;
            auto it = std::upper_bound(byAddress.begin(), byAddress.end(), addr,
                                       [](std::uintptr_t a, const BlockStart& b) { return a < b.first; });
            if (it == byAddress.begin())
                return false;
            --it;
            i = it->second;
            first = it->first;
        }
        // Nodes of the last block past the carving point were never made.
        const NodeBlock& block = Block(i);
        const int made = i + 1 == BlockCount() && m_carve ? static_cast<int>(m_carve - block.nodes) : block.count;
        const std::uintptr_t bytes = static_cast<std::uintptr_t>(made) * sizeof(Node);
        if (addr - first >= bytes || (addr - first) % sizeof(Node) != 0)
            return false;
        // Free nodes have no previous node and are never the head.
        const Node* n = fromPos(pos);
        return n->prev ? n->prev->next == n : m_head == n;
    }
    int IndexOf(POSITION pos) const
    {
        int i = 0;
        for (Node* n = m_head; n; n = n->next, ++i)
            if (toPos(n) == pos)
                return i;
        return -1;
    }

    // Range-for over the element pointers.
    class iterator {
    public:
        explicit iterator(POSITION p) : m_pos(p) {}
        T* operator*() const { return get(fromPos(m_pos)); }
        iterator& operator++()
        {
            m_pos = toPos(fromPos(m_pos)->next);
            return *this;
        }
        bool operator!=(const iterator& o) const { return m_pos != o.m_pos; }
        bool operator==(const iterator& o) const { return m_pos == o.m_pos; }
        POSITION position() const { return m_pos; }

    private:
        POSITION m_pos;
    };
    iterator begin() const { return iterator(GetHeadPosition()); }
    iterator end() const { return iterator(nullptr); }

    void swap(PtrListImpl& o) noexcept
    {
        std::swap(m_head, o.m_head);
        std::swap(m_tail, o.m_tail);
        std::swap(m_free, o.m_free);
        std::swap(m_count, o.m_count);
        std::swap(m_blockSize, o.m_blockSize);
        std::swap(m_nextBlock, o.m_nextBlock);
        std::swap(m_carve, o.m_carve);
        std::swap(m_carveEnd, o.m_carveEnd);
        std::swap(m_first, o.m_first);
        m_more.swap(o.m_more);
        Changed();
        o.Changed();
    }

private:
    struct Node {
        Node* prev = nullptr;
        Node* next = nullptr;
        Holder item{};
    };

    static POSITION toPos(Node* n) { return reinterpret_cast<POSITION>(n); }
    static Node* fromPos(POSITION p)
    {
        assert(p);
        return reinterpret_cast<Node*>(p);
    }
    static T* get(Node* n)
    {
        if constexpr (Owning)
            return n->item.get();
        else
            return n->item;
    }

    // Walks the elements of lists, one list after the other, for a kind
    // that frees them in bulk; nodes are only read. Nodes taken one after
    // the other lie in address order: fetching the ones further on spares a
    // wait on each link followed.
    struct ElementCursor {
        explicit ElementCursor(std::span<PtrListImpl* const> lists)
            : next(lists.data()), end(lists.data() + lists.size())
        {
            NextList();
        }
        T* Get() const { return get(node); }
        void Advance()
        {
            __builtin_prefetch(reinterpret_cast<const char*>(node) + WalkPrefetchBytes);
            node = node->next;
            if (!node)
                NextList();
        }
        explicit operator bool() const { return node != nullptr; }

    private:
        // The head of the next list that has one; null after the last.
        void NextList()
        {
            while (next != end && !(node = (*next)->m_head))
                ++next;
            if (next != end)
                ++next;
        }
        PtrListImpl* const* next;
        PtrListImpl* const* end;
        Node* node = nullptr;
    };
    static constexpr int BulkDeleteMinimum = 256;

    // The list's state once its elements are gone: empty, without blocks.
    void Forget()
    {
        m_head = m_tail = m_free = nullptr;
        m_count = 0;
        Changed();
        m_first = NodeBlock();
        m_more.reset();
        m_carve = m_carveEnd = nullptr;
        m_nextBlock = m_blockSize;
    }

    // Deletes the elements one by one, the nodes left as they are.
    void DeleteEach()
    {
        // The elements lie apart from the nodes: fetching a few ahead
        // hides the wait on each, which a long list of small elements
        // otherwise pays in full.
        Node* ahead = m_head;
        for (int i = 0; i < PrefetchAhead && ahead; ++i)
            ahead = ahead->next;
        for (Node* n = m_head; n;) {
            if (ahead) {
                // Both ends: an element may straddle two cache lines.
                const char* item = reinterpret_cast<const char*>(get(ahead));
                __builtin_prefetch(item, 1);
                __builtin_prefetch(item + sizeof(T) - 1, 1);
                ahead = ahead->next;
            }
            Node* next = n->next;
            // A kind that frees its own in bulk is handed the element
            // without clearing the node: the node blocks go below
            // without a destructor, and a write per node would cost
            // as much as the read.
            if constexpr (requires(T* item) { T::DeleteOwned(item); })
                T::DeleteOwned(get(n));
            else
                n->item = Holder();
            n = next;
        }
    }

    Node* newNode(Holder item)
    {
        Node* n = takeNode();
        n->prev = n->next = nullptr;
        n->item = std::move(item);
        return n;
    }
    // A node that holds no element, its links not set.
    Node* takeNode()
    {
        Node* n = m_free;
        if (n) {
            m_free = n->next;
            return n;
        }
        if (m_carve == m_carveEnd)
            NextCarveBlock();
        // The nodes that follow are written next: fetching them now spares
        // a wait on each first write (a fetch past the block's end is
        // harmless).
        __builtin_prefetch(reinterpret_cast<const char*>(m_carve) + NodePrefetchBytes, 1);
        return new (m_carve++) Node;
    }
    // The next block to carve nodes from. Blocks grow with the list so long
    // lists need few allocations; a call of its own, out of the loops that
    // lay nodes down.
    [[gnu::noinline]] void NextCarveBlock()
    {
        NewBlock(m_nextBlock);
        m_nextBlock = std::min(2 * m_nextBlock, PooledNodes);
    }
    // A block of count nodes, made one at a time as they are taken. The
    // nodes of the block before that were never taken join the free list.
    void NewBlock(int count)
    {
        const bool pooled = count == PooledNodes;
        // Room in the address index first: once the block is kept, indexing
        // it must not fail. A list's first block goes unindexed (most lists
        // never take a second); the second brings the first into the index.
        if (m_first.nodes) {
            if (!m_more)
                m_more = std::make_unique<More>();
            m_more->byAddress.reserve(BlockCount() + 1);
        }
        NodeBlock block(static_cast<Node*>(pooled ? BlockPool().Allocate()
                                                  : ::operator new(sizeof(Node) * static_cast<size_t>(count))),
                        count);
        // Kept before any node is made, so a failed push leaves nothing
        // pointing into a released block.
        if (!m_first.nodes)
            m_first = std::move(block);
        else
            m_more->blocks.push_back(std::move(block));
        const size_t blocks = BlockCount();
        if (blocks == 2)
            m_more->byAddress.push_back({reinterpret_cast<std::uintptr_t>(m_first.nodes), 0});
        if (blocks >= 2) {
            std::vector<BlockStart>& byAddress = m_more->byAddress;
            const BlockStart start{reinterpret_cast<std::uintptr_t>(m_more->blocks.back().nodes), blocks - 1};
            byAddress.insert(std::upper_bound(byAddress.begin(), byAddress.end(), start), start);
        }
        for (; m_carve != m_carveEnd; ++m_carve) {
            Node* n = new (m_carve) Node;
            n->next = m_free;
            m_free = n;
        }
        m_carve = (blocks == 1 ? m_first : m_more->blocks.back()).nodes;
        m_carveEnd = m_carve + count;
    }
    void freeNode(Node* n)
    {
        n->item = Holder();
        n->prev = nullptr;
        n->next = m_free;
        m_free = n;
    }
    void Changed()
    {
        ++m_changes;
        ++s_kindChanges;
    }
    POSITION link(Node* n, Node* prev, Node* next)
    {
        n->prev = prev;
        n->next = next;
        (prev ? prev->next : m_head) = n;
        (next ? next->prev : m_tail) = n;
        ++m_count;
        Changed();
        return toPos(n);
    }
    void unlink(Node* n)
    {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        --m_count;
        Changed();
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    Node* m_free = nullptr;
    int m_count = 0;
    uint64_t m_changes = 0;
    // The engine runs on one thread.
    inline static uint64_t s_kindChanges = 0;
    int m_blockSize = 10;
    int m_nextBlock = 10;
    // Nodes of a block that fills a slab.
    static constexpr int PooledNodes = static_cast<int>(SlotPool::MaxSlotSize() / sizeof(Node));
    // Never destroyed: lists owned by objects of static storage may be
    // emptied after every destructor of this program's files has run.
    static SlotPool& BlockPool()
    {
        static SlotPool* const pool = new SlotPool(size_t(PooledNodes) * sizeof(Node));
        return *pool;
    }
    // A block of nodes, freed with it; its nodes hold no element by then
    // (an owning list empties them before), so they need no destructor. A
    // block that fills a slab goes back to the pool.
    struct NodeBlock {
        Node* nodes = nullptr;
        int count = 0;

        NodeBlock() = default;
        NodeBlock(Node* n, int c) : nodes(n), count(c) {}
        NodeBlock(NodeBlock&& o) noexcept : nodes(std::exchange(o.nodes, nullptr)), count(o.count) {}
        NodeBlock& operator=(NodeBlock&& o) noexcept
        {
            if (this != &o) {
                Release();
                nodes = std::exchange(o.nodes, nullptr);
                count = o.count;
            }
            return *this;
        }
        ~NodeBlock() { Release(); }
        void Release() noexcept
        {
            if (!nodes)
                return;
            if (count == PooledNodes)
                BlockPool().Free(nodes);
            else
                ::operator delete(nodes);
            nodes = nullptr;
        }
    };
    size_t BlockCount() const { return m_first.nodes ? 1 + (m_more ? m_more->blocks.size() : 0) : 0; }
    const NodeBlock& Block(size_t i) const { return i == 0 ? m_first : m_more->blocks[i - 1]; }
    static constexpr int PrefetchAhead = 24;
    static constexpr size_t NodePrefetchBytes = 384; // 16 nodes
    // A walk that only reads nodes goes through them faster than memory
    // answers: it fetches further ahead.
    static constexpr size_t WalkPrefetchBytes = 2048;
    // Each block's first node's address and its index (the first block 0,
    // then the later ones in order), by address.
    using BlockStart = std::pair<std::uintptr_t, size_t>;
    // The blocks after the first and the index of all of them, made with
    // the second block.
    struct More {
        std::vector<NodeBlock> blocks;
        std::vector<BlockStart> byAddress;
    };
    // The first block is the list's own and the rest kept apart: most lists
    // never take a second, and a vector of one block asked for memory of its
    // own.
    NodeBlock m_first;
    std::unique_ptr<More> m_more;
    Node* m_carve = nullptr; // the next node of the last block never taken
    Node* m_carveEnd = nullptr;
};

} // namespace vx::detail

template <class T>
using OwnedPtrList = vx::detail::PtrListImpl<T, true>;
template <class T>
using RefPtrList = vx::detail::PtrListImpl<T, false>;
