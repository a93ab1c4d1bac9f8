#pragma once
// Stands for a rule group until the group itself is built: it keeps the
// group's links, the switches and members that other code reads, at the
// group's defaults, records the calls of its loaders and recalculations,
// and writes no rule set (a subroutine it owns writes an empty text). Its
// part of a preset file is empty.
//
// Replacing a stand-in: the real group keeps the class name, derives from
// CRuleSmithData, and offers the same members, loaders and links.
// A stand-in has no copy of its own, so a copy of the set leaves it as it
// was; the real group brings its copy (CopyFrom or operator=), which the
// set's copy then calls.

#include "rulegen/framework/RuleSmithData.h"

#include <span>
#include <string>
#include <vector>

class CRuleSmithDataCommon;

class CRuleSmithStandIn : public CRuleSmithData {
public:
    // Stores the Common group, then resets the group.
    void SetCommon(CRuleSmithDataCommon* common)
    {
        m_pCommon = common;
        Init();
    }
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }

    // The loaders, steps and recalculations run so far, in order, each with
    // the number it was handed where it takes one ("Serialize1100(120)").
    const std::vector<std::string>& Calls() const { return m_calls; }

protected:
    void Called(const char* name) { m_calls.emplace_back(name); }
    void Called(const char* name, int number)
    {
        m_calls.push_back(std::string(name) + "(" + std::to_string(number) + ")");
    }
    // A subroutine: an empty text under its number and name; answers 1 (written).
    int WriteEmptySub(int subNo, const char* name);
    // A rule item that only carries its number, name and on flag.
    void AddStandInItem(int setNo, const char* name, BOOL on);
    // Stores the owning set in the group and in each of its items.
    void OwnGroupAndItems(IRuleSmithOwner* owner);

    CRuleSmithDataCommon* m_pCommon = nullptr;

private:
    std::vector<std::string> m_calls;
};

// Loaders that read nothing and only record their call.
#define VX_STAND_IN_LOADER(name)                                                                                       \
    void name(Archive&)                                                                                                \
    {                                                                                                                  \
        Called(#name);                                                                                                 \
    }
#define VX_STAND_IN_LOADER_NUMBER(name)                                                                                \
    void name(Archive&, int number)                                                                                    \
    {                                                                                                                  \
        Called(#name, number);                                                                                         \
    }

// The switches of a group that keeps one on flag per set (or per run of
// sets): G lists them as {set number, member} in Switches(), and the sets
// that its SetAllSetOn switches in AllSetOnOrder().
template <class G> struct CStandInSwitch {
    int setNo;
    BOOL G::*member;
};

template <class G> class CRuleSmithSwitchedStandIn : public CRuleSmithStandIn {
public:
    BOOL IsSetOn(int setNo) override
    {
        const BOOL* on = Switch(setNo);
        return on ? *on : 0;
    }
    void SetSetOn(int setNo, BOOL on) override
    {
        BOOL* sw = Switch(setNo);
        if (!sw)
            return;
        const BOOL was = *sw;
        *sw = on;
        static_cast<G*>(this)->SwitchChanged(setNo, was, on);
    }
    void SetAllSetOn(BOOL on) override
    {
        for (int setNo : G::AllSetOnOrder())
            SetSetOn(setNo, on);
    }

protected:
    // What a group derives from its switches when one changes.
    void SwitchChanged(int setNo, BOOL was, BOOL on) { }

private:
    BOOL* Switch(int setNo)
    {
        for (const CStandInSwitch<G>& s : G::Switches())
            if (s.setNo == setNo)
                return &(static_cast<G*>(this)->*s.member);
        return nullptr;
    }
};
