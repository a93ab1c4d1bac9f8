#pragma once
// Shared fixtures of the groove, Lumo layer and Lumo bass tests: whether a
// set's statements hold given lines in order, and a run of chosen sets on a
// small work, with the subroutines they call written by the groups that
// own them and, where a test wants one fixed unit, a set 22 that leaves
// that many ticks as the group time.

#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace stroke_test {

// Whether every expected line stands among the statements, in this order
// (other statements may stand between them); names the first one missing.
inline testing::AssertionResult HoldsInOrder(const std::vector<std::string>& lines,
                                             const std::vector<std::string>& expected)
{
    size_t at = 0;
    for (const std::string& want : expected) {
        while (at < lines.size() && lines[at] != want)
            ++at;
        if (at == lines.size())
            return testing::AssertionFailure() << "missing (in order): " << want;
        ++at;
    }
    return testing::AssertionSuccess();
}

// A set 22 leaving the group time ticks on every note.
inline std::string FixedGroupTime(int ticks)
{
    return "\n\n#set:22\n#name:GetGrpTime\n#dir:0\n#prob:" + std::to_string(ticks) + "\n";
}

// Notes "w<n>:<measure>/<beat>/<tick>, Note, <key>, <length>" numbered
// from 1, one for each {tick from the song's start, key, length}; the
// velocity goes to the run (GoAt).
struct At {
    int tick;
    int key = 48;
    int length = 100;
    int velo = 64;
};
inline std::string NotesAt(std::initializer_list<At> notes)
{
    std::string out;
    int no = 1;
    for (const At& n : notes) {
        const int measure = n.tick / 1920 + 1, beat = n.tick % 1920 / 480 + 1, rest = n.tick % 480;
        out += "w" + std::to_string(no++) + ":" + std::to_string(measure) + "/" + std::to_string(beat) + "/" +
               std::to_string(rest) + ", Note, " + std::to_string(n.key) + ", " + std::to_string(n.length) + "\n";
    }
    return out;
}

// A song in 4/4 at tempo 100 (group time 480 from set 22), or at a fixed
// group time; runs the init section, subroutines 8, 10, 17 to 23, then sets
// 114, 22, 127 and the given sets over the notes (0: the extra text).
struct LumoRun {
    CRuleSmithParamSet set;
    analysis_test::SongRun run;
    int groupTime = 0; // 0: the analysis set's own

    std::string Rule(std::initializer_list<int> sets, const std::string& extra = std::string())
    {
        set.InitGroup().Generate();
        std::string rule = *set.InitGroup().GetRuleText();
        for (int sub : {8, 10, 17, 18, 19, 20, 21, 22, 23}) {
            CRuleSmithData* group = set.SubGroup(sub);
            if (!group || group->GenerateSub(sub) != 0) {
                ADD_FAILURE() << "subroutine " << sub << " was not written";
                continue;
            }
            rule += *group->GetRuleText();
        }
        rule += SetText(set, 114);
        rule += groupTime ? FixedGroupTime(groupTime) : SetText(set, 22);
        rule += SetText(set, 127);
        for (int no : sets)
            rule += no == 0 ? extra : SetText(set, no);
        return rule;
    }
    int Go(const std::string& notes, std::initializer_list<int> sets, const std::string& extra = std::string())
    {
        return Run(analysis_test::Work(notes), Rule(sets, extra));
    }
    // Loads the work and the rule, gives the notes their velocities and
    // adds the controller events, then runs the sets; 0 when all went.
    int Run(const std::string& work, const std::string& rule)
    {
        if (run.eng.Load(work, rule))
            return 1;
        for (const auto& [no, velo] : velocities)
            if (CQuarnWrkEvnt* e = run.eng.Evnt(no))
                e->SetPost2(static_cast<BYTE>(velo));
        for (const Event& e : events)
            if (!run.eng.AddEvnt(1, 0, e.no, e.time, e.status, e.post1, e.post2))
                return 1;
        return run.eng.RunAll();
    }
    // Notes at their velocities.
    int GoAt(std::initializer_list<At> notes, std::initializer_list<int> sets,
             const std::string& extra = std::string());

    // Event number to velocity, applied after loading (work text gives 64).
    std::map<DWORD, int> velocities;
    // Events added to the part after loading (controllers, pitch bends),
    // numbered in time order among the notes as the area scans expect.
    struct Event {
        DWORD no;
        LONGLONG time;
        BYTE status;
        BYTE post1;
        BYTE post2;
    };
    std::vector<Event> events;

    double Prob(DWORD no, int setNo) { return run.eng.Prob(no, setNo); }
    int Reg(DWORD no, int reg) { return run.eng.Reg(no, reg); }
};

inline int LumoRun::GoAt(std::initializer_list<At> notes, std::initializer_list<int> sets, const std::string& extra)
{
    DWORD no = 1;
    for (const At& n : notes)
        velocities[no++] = n.velo;
    return Go(NotesAt(notes), sets, extra);
}

} // namespace stroke_test
