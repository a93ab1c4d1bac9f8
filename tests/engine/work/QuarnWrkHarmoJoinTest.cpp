#include "engine/work/QuarnWrkHarmoJoin.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace vxtest;

namespace {

// Two works of the same notes: one takes whole arrays through the join, the
// other every event one at a time, as each list took them before. A step
// joins an array to the harmony lists of the events of another (places of
// notes), deletes a note from both works (and puts a new event in its
// place, made at once, which the memory of the deleted one may serve), or
// adds one event directly.
struct Step {
    enum Kind { Join, Delete, Replace, Add } kind = Join;
    std::vector<int> to;
    std::vector<int> members;
    int second = 0; // a second join object (another statement) when 1
};

Step J(std::vector<int> to, std::vector<int> members, int second = 0)
{
    return {Step::Join, std::move(to), std::move(members), second};
}
Step J(std::vector<int> both) { return J(both, both); }
Step Del(int note) { return {Step::Delete, {note}, {}, 0}; }
Step Replace(int note) { return {Step::Replace, {note}, {}, 0}; }
Step Add(int to, int member) { return {Step::Add, {to}, {member}, 0}; }

std::vector<int> Range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

struct Twins {
    static constexpr int kNotes = 48;
    std::unique_ptr<CQuarnWrk> joined, oneByOne;
    std::vector<CQuarnWrkEvnt*> a, b; // the notes of each, by place; none once deleted
    std::vector<std::unique_ptr<CQuarnWrkEvnt>> made; // the events put in place of deleted ones

    Twins()
    {
        std::vector<SongEvent> notes;
        for (int i = 0; i < kNotes; ++i)
            notes.push_back(Note(i * 20, BYTE(40 + i), 100, 960));
        joined = WorkBuilder().Part(notes).Build();
        oneByOne = WorkBuilder().Part(notes).Build();
        for (int i = 0; i < kNotes; ++i) {
            a.push_back(joined->Get(1)->Get(0)->Get(i));
            b.push_back(oneByOne->Get(1)->Get(0)->Get(i));
        }
    }

    // The notes at the places, the deleted left out as an array leaves them.
    static std::vector<CQuarnWrkEvnt*> Of(const std::vector<CQuarnWrkEvnt*>& notes, const std::vector<int>& places)
    {
        std::vector<CQuarnWrkEvnt*> out;
        for (int p : places)
            if (CQuarnWrkEvnt* e = notes[static_cast<size_t>(p)])
                out.push_back(e);
        return out;
    }

    void Run(const std::vector<Step>& steps)
    {
        CQuarnWrkHarmoJoin join[2];
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Join: {
                join[s.second].Join(Of(a, s.to), Of(a, s.members));
                for (CQuarnWrkEvnt* e : Of(b, s.to))
                    for (CQuarnWrkEvnt* m : Of(b, s.members))
                        e->AddHarmoEvnt(m);
                break;
            }
            case Step::Delete:
            case Step::Replace: {
                const auto n = static_cast<size_t>(s.to[0]);
                for (auto [wrk, notes] : {std::pair{joined.get(), &a}, std::pair{oneByOne.get(), &b}}) {
                    ASSERT_EQ(wrk->DeleteEvnt((*notes)[n]), 0);
                    (*notes)[n] = nullptr;
                    if (s.kind == Step::Replace) {
                        made.push_back(std::make_unique<CQuarnWrkEvnt>());
                        (*notes)[n] = made.back().get();
                    }
                }
                break;
            }
            case Step::Add:
                a[size_t(s.to[0])]->AddHarmoEvnt(a[size_t(s.members[0])]);
                b[size_t(s.to[0])]->AddHarmoEvnt(b[size_t(s.members[0])]);
                break;
            }
        }
    }

    // Every note's harmony list as the places of its members.
    static std::vector<std::string> Lists(const std::vector<CQuarnWrkEvnt*>& notes)
    {
        std::vector<std::string> out;
        for (const CQuarnWrkEvnt* e : notes) {
            std::string line;
            if (const CQuarnWrkEvntList* list = e ? e->GetHarmoEvntList() : nullptr)
                for (const CQuarnWrkEvnt* m : *list)
                    line += std::to_string(std::find(notes.begin(), notes.end(), m) - notes.begin()) + " ";
            out.push_back(e ? line : "deleted");
        }
        return out;
    }
};

} // namespace

// The join leaves every harmony list with the members, in the order, that
// joining each event one at a time leaves, however the arrays follow one
// another: a harmony sliding over the notes, the same harmony again or in
// another order, notes ending as others start, arrays that name an event
// twice, a deleted member, a member added on its own, and two statements
// joining in turn.
TEST(QuarnWrkHarmoJoin, ListsAsJoiningOneEventAtATimeLeavesThem)
{
    std::vector<Step> sliding;
    for (int first = 0; first + 20 < Twins::kNotes; ++first)
        sliding.push_back(J(Range(first, first + 20)));
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"sliding", sliding},
        {"the same harmony twice", {J(Range(0, 24)), J(Range(0, 24)), J(Range(1, 25))}},
        {"the same notes in another order", {J(Range(0, 24)), J({24, 3, 2, 1, 0, 30, 23, 22, 4})}},
        {"notes ending as others start", {J(Range(0, 19)), J(Range(10, 19)), J(Range(10, 29)), J(Range(25, 29)), J(Range(25, 40))}},
        {"an event away for a while", {J(Range(0, 20)), J(Range(1, 20)), J(Range(0, 21))}},
        {"different arrays", {J(Range(0, 9), Range(5, 30)), J(Range(5, 30), Range(6, 31)), J(Range(6, 31))}},
        {"named twice", {J({3, 4, 3, 5}, {7, 8, 7, 3}), J({3, 4, 5, 4}, {7, 8, 9, 9, 3}), J(Range(3, 9))}},
        {"a member deleted", {J(Range(0, 30)), Del(12), J(Range(1, 31)), J(Range(2, 32)), Del(2), J(Range(3, 33))}},
        {"a new event where a member was", {J(Range(0, 30)), J(Range(1, 31)), Replace(12), J(Range(1, 31)), J(Range(2, 32))}},
        // The harmony kept from before the member went lacks nothing of
        // the last one, the harmony of six taken since lacks most of it.
        {"a harmony kept from before a member went", {J(Range(0, 30)), Replace(12), J(Range(5, 10)), J(Range(0, 30))}},
        {"a member added alone", {J(Range(0, 22)), Add(5, 40), Add(6, 6), J(Range(1, 23)), J(Range(1, 40))}},
        {"two statements in turn", {J(Range(0, 20)), J(Range(0, 30), Range(0, 30), 1), J(Range(1, 21)), J(Range(1, 31), Range(1, 31), 1)}},
        {"an empty harmony", {J(Range(0, 20)), J({}, {}), J(Range(0, 20), {}), J(Range(0, 21))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Twins twins;
        twins.Run(c.steps);
        EXPECT_EQ(Twins::Lists(twins.a), Twins::Lists(twins.b));
    }
}

// Deleting a note after the joins tells every note that holds it, so each
// list lets go of it, and a note made later that takes its memory is no
// member of any list.
TEST(QuarnWrkHarmoJoin, ADeletedMemberLeavesEveryList)
{
    Twins twins;
    std::vector<Step> steps;
    for (int first = 0; first + 20 < Twins::kNotes; ++first)
        steps.push_back(J(Range(first, first + 20)));
    steps.push_back(Del(20));
    twins.Run(steps);
    auto newcomer = std::make_unique<CQuarnWrkEvnt>();
    for (const CQuarnWrkEvnt* e : twins.a) {
        if (!e)
            continue;
        EXPECT_FALSE(e->HasHarmoEvnt(newcomer.get()));
        for (const CQuarnWrkEvnt* m : *e->GetHarmoEvntList())
            EXPECT_NE(m, nullptr);
    }
    EXPECT_EQ(Twins::Lists(twins.a), Twins::Lists(twins.b));
    // A join after the deletion goes on from where the lists stand.
    CQuarnWrkHarmoJoin join;
    std::vector<CQuarnWrkEvnt*> around;
    for (int i = 10; i < 30; ++i)
        if (twins.a[size_t(i)])
            around.push_back(twins.a[size_t(i)]);
    join.Join(around, around);
    for (const CQuarnWrkEvnt* e : around)
        for (const CQuarnWrkEvnt* m : around)
            EXPECT_TRUE(e->HasHarmoEvnt(m));
}
