#pragma once
// Shared fixtures of the rule-language tests: a work built from a few lines
// of work text, rule text loaded over it, an expression registry that knows
// a handful of classes, and an expression side that records what the driver
// creates.

#include "engine/rules/QuarnCreExpMgr.h"
#include "engine/rules/QuarnCreExpTarget.h"
#include "engine/rules/QuarnExpRegistry.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnProgress.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rules_test {

inline CExStringList Lines(const std::string& text)
{
    CExStringList out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        out.emplace_back(line);
    return out;
}

// An expression registry over a table of class names and argument kinds.
class TableExpRegistry : public IQuarnExpRegistry {
public:
    explicit TableExpRegistry(std::map<std::string, std::vector<int>> table) : m_table(std::move(table)) {}
    int GetArgmentInfo(const CExString& name, int* count, int* masks) const override
    {
        const auto it = m_table.find(name);
        if (it == m_table.end())
            return 1;
        *count = static_cast<int>(it->second.size());
        for (size_t i = 0; i < it->second.size(); ++i)
            masks[i] = it->second[i];
        return 0;
    }

private:
    std::map<std::string, std::vector<int>> m_table;
};

// Expression classes the tests may name in "#exp" lines and init scripts.
class FakeExpRegistry : public TableExpRegistry {
public:
    FakeExpRegistry()
        : TableExpRegistry({
              {"CQuarnExpNone", {}},
              {"CQuarnExpVal", {4117}},
              {"CQuarnExpNote", {16384, 4117}},
              {"CQuarnExpText", {34}},
              {"CQuarnExpInitXginit", {34}},
              {"CQuarnExpList", {16384}},
              {"CQuarnExpAny", {0xFFFF, 0xFFFF, 0xFFFF}},
              {"CQuarnExpOut", {0xFFFF, 1024}},
              {"CQuarnExpDebug_i2", {0x4280, 0x22, 0x1015}},
          })
    {
    }
    bool IsDebug(std::string_view name) const override { return name == "CQuarnExpDebug_i2"; }
};

// Records every expression the driver creates.
class FakeExpTarget : public IQuarnCreExpTarget {
public:
    struct Created {
        std::string text;
        int no;
        int master;
    };
    void Clear() override { created.clear(); }
    void ClearEvntStrList() override { initTexts.clear(); }
    int AddInitText(UINT trkNo, UINT blkNo, const CExString& text) override
    {
        initTexts.push_back(std::to_string(trkNo) + "/" + std::to_string(blkNo) + " " + text);
        return 0;
    }
    int MakeSkeleton(CQuarnWrkTrk*, CQuarnWrkBlk*, CQuarnWrkTrk* partTrk, CQuarnWrkBlk*) override
    {
        skeletonPart = partTrk;
        return 0;
    }
    int LoadExpEvnt(const CExString& text, int no, int master, CQuarnPrmExp*) override
    {
        created.push_back({text, no, master});
        return 0;
    }
    std::vector<Created> created;
    std::vector<std::string> initTexts;
    CQuarnWrkTrk* skeletonPart = nullptr;
};

// A work, a rule over it, and the loader and driver between them.
struct Engine {
    CQuarnWrk wrk;
    FakeExpRegistry reg;
    CQuarnRul rul{&wrk, nullptr};
    CQuarnLoadMgr loader{&wrk, &rul};
    FakeExpTarget exp;
    CQuarnCreExpMgr driver{&wrk, &exp, &rul};

    Engine() { rul.SetExpRegistry(&reg); }

    // Loads work text and selects every track.
    int LoadWork(const std::string& text)
    {
        const int r = loader.LoadWrk(Lines(text));
        for (POSITION pos = wrk.GetHeadPos(); pos;)
            wrk.GetNext(pos)->SetSelTrk(1);
        return r;
    }
    int LoadRule(const std::string& text) { return loader.LoadRul(Lines(text)); }
    CQuarnWrkEvnt* Evnt(DWORD no) { return wrk.GetEvntInEvntPosArray(no, 1); }
};

// A master track with 4/4 and one part track; notes "w<n>" at the given
// measure positions, each a line "w1:1/1/0, Note, 60, 240".
inline std::string Work(const std::string& notes)
{
    return "TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nTRK:1, ch1, port0\nBLK:0, Normal\n" + notes;
}

// The entries of an array of event entries, slot by slot: "-" for an empty
// slot, else the event's number ("x" for none: an entry that counts as
// occupied), "@n" where the entry's number is not its slot, "(set)" for an
// entry belonging to a set and "(related)" for one related to another.
// at(i) gives the entry at slot i.
template <class At>
std::string EntriesText(UINT size, const At& at)
{
    std::string out;
    for (UINT i = 0; i < size; ++i) {
        const CQuarnRulDataEvnt* d = at(i);
        if (!d) {
            out += "- ";
            continue;
        }
        const CQuarnWrkEvnt* e = d->GetEvnt(0);
        out += e ? std::to_string(e->GetEvntNo()) : "x";
        if (d->GetDataNo() != i)
            out += "@" + std::to_string(d->GetDataNo());
        if (d->GetRulSet())
            out += "(set)";
        if (d->GetDataEvnt() || d->GetDataType() != 0)
            out += "(related)";
        out += " ";
    }
    return out;
}

} // namespace rules_test
