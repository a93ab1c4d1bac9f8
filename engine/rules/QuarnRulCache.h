#pragma once
// Compiled rule texts kept for reuse: every channel of one voice assembles
// the same rule text, and compiling it is the dearest part of setting a
// channel up. Each entry holds the text and the rule compiled from it,
// copied while the rule was fresh from loading and never run since, so a
// copy of it starts a channel exactly where compiling the text afresh would:
// no set has run, no datum holds a value a run wrote, no event is bound.
//
// The kept rules refer to no work, host or engine context (they are made
// with none), so the cache may outlive the engine that filled it: a folder
// conversion makes an engine per song and shares one cache. It owns the
// kept texts and rules; it keeps the texts most recently used, up to a
// bound, so that a long folder run with many voices does not grow without
// end.

#include "engine/work/ExString.h"

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CQuarnRul;
class CQuarnRulSet;

class CQuarnRulCache {
public:
    static constexpr size_t kDefaultCapacity = 16;

    // A text with its hash, worked out when first asked for: a channel's
    // text is looked for, noted and kept, and each of these hashed it anew.
    class Text {
    public:
        explicit Text(const CExStringList& lines) : m_lines(lines) {}
        Text(const Text&) = delete;
        Text& operator=(const Text&) = delete;
        const CExStringList& Lines() const { return m_lines; }
        size_t Hash() const;

    private:
        const CExStringList& m_lines;
        mutable std::optional<size_t> m_hash;
    };

    explicit CQuarnRulCache(size_t capacity = kDefaultCapacity);
    ~CQuarnRulCache();
    CQuarnRulCache(const CQuarnRulCache&) = delete;
    CQuarnRulCache& operator=(const CQuarnRulCache&) = delete;

    // The rule kept for exactly this text, or null; a find counts as a use.
    const CQuarnRul* Find(const Text& text);
    const CQuarnRul* Find(const CExStringList& text) { return Find(Text(text)); }
    // Notes that the text was compiled and answers whether it was noted
    // before: keeping a rule costs near half of compiling it, so a text
    // met once is kept only where it is known to come again.
    bool CompiledBefore(const Text& text);
    bool CompiledBefore(const CExStringList& text) { return CompiledBefore(Text(text)); }
    // Keeps a copy of rul, just compiled from text and not yet run, in
    // place of anything kept for the same text; 1 when the rule did not
    // copy whole (nothing is kept then).
    int Keep(const Text& text, const CQuarnRul& rul);
    int Keep(const CExStringList& text, const CQuarnRul& rul) { return Keep(Text(text), rul); }
    void Clear();
    size_t GetCount() const { return m_entries.size(); }
    // How many finds a kept rule answered.
    size_t GetReuseCount() const { return m_reuses; }

    // --- Sets ---
    // The texts of different voices share many of their rule sets, word for
    // word. A set is kept by the lines of its group, with the shape of each
    // subroutine its calls looked up in the rule it was compiled in: a copy
    // of it stands for compiling the same lines in a rule whose subroutines
    // of those numbers take the same parameters (what else compiling a set
    // reads of its rule, whether its number is taken, is asked afresh).
    // Expression classes are the program's, the same in every rule.
    static constexpr size_t kDefaultSetCapacity = 1024;
    // The set kept for exactly these lines whose lookups find the same
    // subroutine shapes in rul, or null; a find counts as a use.
    const CQuarnRulSet* FindSet(const Text& group, const CQuarnRul& rul);
    // Notes that the group was compiled and answers whether it was noted
    // before: as with whole texts, a group met once is not kept.
    bool SetCompiledBefore(const Text& group);
    // Keeps a copy of set, just compiled from group in rul and not yet run;
    // 1 when it did not copy whole (nothing is kept then).
    int KeepSet(const Text& group, const CQuarnRulSet& set, const CQuarnRul& rul);
    size_t GetSetCount() const { return m_sets.size(); }
    size_t GetSetReuseCount() const { return m_setReuses; }

private:
    struct Entry {
        size_t hash = 0;
        CExStringList text;
        std::unique_ptr<CQuarnRul> rul;
    };
    static size_t HashOf(const CExStringList& text);
    std::list<Entry>::iterator Lookup(const Text& text);

    size_t m_capacity;
    size_t m_reuses = 0;
    // The most recently used first.
    std::list<Entry> m_entries;
    // The hashes of the texts compiled and not kept.
    std::unordered_set<size_t> m_compiled;

    struct SetEntry {
        size_t hash = 0;
        CExStringList group;
        // Each subroutine number looked up, with the shape found under it.
        std::vector<std::pair<int, std::vector<int>>> subs;
        std::unique_ptr<CQuarnRulSet> set;
    };
    std::list<SetEntry>::iterator LookupSet(const Text& group, const CQuarnRul& rul);
    size_t m_setCapacity = kDefaultSetCapacity;
    size_t m_setReuses = 0;
    // The most recently used first.
    std::list<SetEntry> m_sets;
    std::unordered_multimap<size_t, std::list<SetEntry>::iterator> m_setIndex;
    std::unordered_set<size_t> m_setsCompiled;
    // What the kept sets are made in: a rule of no work that lists none of them.
    std::unique_ptr<CQuarnRul> m_setOwner;
};
