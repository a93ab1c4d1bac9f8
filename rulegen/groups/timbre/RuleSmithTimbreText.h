#pragma once
// Statement runs that several Timbre sets share.

#include <array>
#include <string>
#include <vector>

namespace RuleSmithTimbreText {

// The six-note chord window: the chord's notes on the global event array,
// longest first, the first six kept, optionally sorted again by an event
// type, and entries fetched into event registers.
struct ChordWindow {
    const char* ary;      // the chord array
    int putCount;         // register of the count after putting
    int sortCount;        // register of the count after the sort by length
    int keepCount;        // register of the count after keeping six
    int resortType = -1;  // the type of the second sort, none when negative
    int resortCount = 0;  // its count register
    int entries = 0;      // entries fetched, from 0
    int firstEvnt = 1;    // event register of entry 0
};

// The statements, with function labels from f on; f is left at the next
// free label.
std::vector<std::string> ChordWindowLines(const ChordWindow& w, int& f);

// The mean velocity _val8 of the notes a chord window fetched into _evnt1
// to _evnt6, _val7 of them: their presence flags _val16 to _val18 and
// velocities _val19 to _val24.
std::vector<std::string> KeptMeanVelocityLines(int& f);

} // namespace RuleSmithTimbreText
