#pragma once
// Helpers of the global-event-array and note-information tests: a rule of
// one set whose "#func" statements are called one by one for a chosen
// current note, the global array written as text, and direct filling of the
// array for tests of the readers.

#include "SearchFixture.h"

#include "engine/rules/QuarnRul.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace array_test {

using search_test::NoteRun;
using search_test::SearchEngine;
using search_test::Work;

// The array position by position up to its last occupied slot: "w<no>" for
// an entry with an event, "x" for an entry without, "." for an empty slot.
inline std::string ArrayText(const CQuarnRul& rul)
{
    std::string text, pending;
    for (UINT i = 0; i < rul.GetRulDataEvntSize(); ++i) {
        const CQuarnRulDataEvnt* d = rul.GetRulDataEvnt(i);
        const CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        const std::string item = !d ? "." : e ? "w" + std::to_string(e->GetEvntNo()) : "x";
        pending += (text.empty() && pending.empty() ? "" : " ") + item;
        if (d) {
            text += pending;
            pending.clear();
        }
    }
    return text;
}

// The events of an event-array datum as "w<no>" words.
inline std::string AryText(const CQuarnRulDataAry* ary)
{
    if (!ary)
        return "<none>";
    std::vector<CQuarnWrkEvnt*> events;
    ary->GetEvntList(events);
    std::string text;
    for (const CQuarnWrkEvnt* e : events)
        text += (text.empty() ? "w" : " w") + std::to_string(e->GetEvntNo());
    return text;
}

// A work and a rule of one set (number 1) whose statements are called
// directly; the set's probability is 1.
struct ArraySet {
    SearchEngine eng;
    int loaded = -1;

    ArraySet(const std::string& notes, const std::string& funcs)
    {
        loaded = eng.Load(Work(notes), "#set:1\n" + funcs + "\n#prob:1");
    }
    // Calls "#func<no>" with note as the current event.
    int Call(UINT no, DWORD note) { return eng.Call(1, no, note); }
    // Calls "#func1" ... "#func<last>" in order for one note; the result of the last.
    int CallUpTo(UINT last, DWORD note)
    {
        int r = -1;
        for (UINT no = 1; no <= last; ++no)
            r = Call(no, note);
        return r;
    }
    std::string Array() const { return ArrayText(eng.rul); }
    // Empties the global array and puts the notes at 0, 1, 2, ...
    void Fill(const std::vector<DWORD>& notes)
    {
        eng.rul.ClearRulDataEvntArray();
        UINT i = 0;
        for (DWORD no : notes)
            eng.rul.SetRulDataEvnt(i++, eng.Evnt(no));
    }
    // "#func1", "#func2", ... are of the named classes in order, and each
    // succeeds when called in turn for the note.
    void ExpectClasses(const std::vector<const char*>& names, DWORD note)
    {
        for (UINT no = 1; no <= names.size(); ++no) {
            SCOPED_TRACE(names[no - 1]);
            const CQuarnSrchEvnt* f = eng.Set(1)->GetSrchEvnt(no);
            ASSERT_NE(f, nullptr);
            EXPECT_STREQ(f->GetClassNameA(), names[no - 1]);
            EXPECT_EQ(Call(no, note), 0);
        }
    }
    // Replaces the events of event-array datum _ary<n> (it must exist).
    void SetAry(UINT n, std::initializer_list<DWORD> notes)
    {
        CQuarnRulDataAry* ary = eng.Set(1)->GetDataAry(n);
        ASSERT_NE(ary, nullptr);
        ary->ClearRulDataEvntArray();
        UINT i = 0;
        for (DWORD no : notes)
            ary->SetDataEvnt(i++, eng.Evnt(no));
    }
    double Val(UINT n) { return eng.Read(1).Val(n); }
    long long Evnt(UINT n) { return eng.Read(1).Evnt(n); }
    std::string Ary(UINT n) { return AryText(eng.Set(1)->GetDataAry(n)); }
    std::string Err() { return eng.ErrText(1); }
    CQuarnWrkEvnt* Note(DWORD no) { return eng.Evnt(no); }
};

} // namespace array_test
