#pragma once
// Whole arrays of events joined to harmony lists: every event of one array
// takes every event of another into its harmony list, as the rule set that
// records the notes sounding with each note does, note after note, with the
// notes of that note's harmony. Where many notes sound together, a note's
// harmony list already holds all but a few of the harmony it is given: a
// harmony it took whole a little before differs from it only by the notes
// that began or ended in between. Asked event by event, each join cost a
// look-up for every event of the one array for every event of the other,
// the square of the notes sounding together for every note.
//
// The join keeps the last few arrays it joined and the events that took
// each. An event that took one of them whole, and whose list has lost no
// member since (its first join since then says so), is given only the
// events of this array that the nearest of those arrays lacks; every other
// event is given the whole array. The last few are kept, not only the last:
// where long and short notes sound together, a long note lies in the
// harmony of every long note around it but not in that of a short one
// between them. Every list ends with the same members in the same order as
// one event at a time would leave it, and each event joins its list where
// it would have.
//
// Kept by its caller from one join to the next. Keeps the addresses of the
// arrays' events only to compare others with; it never follows them.

#include "engine/work/QuarnAddrSet.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CQuarnWrkHarmoJoin {
public:
    // Every event of `to`, in its order, takes the events of `members`, in
    // their order, into its harmony list, as AddHarmoEvnt called for each
    // would.
    void Join(std::span<CQuarnWrkEvnt* const> to, std::span<CQuarnWrkEvnt* const> members);

private:
    static constexpr size_t kKept = 8;

    struct Kept {
        uint64_t uJoin = 0; // 0 for none
        CQuarnAddrSet members;
        // The events that took it, where they are not its own events (a
        // harmony joined to its own notes).
        CQuarnAddrSet to;
        bool bOwnTo = false;
        // The events of the array being joined that this one lacks, found
        // when first asked for in that join.
        std::vector<CQuarnWrkEvnt*> lacked;
        uint64_t uLackedFor = 0;

        CQuarnAddrSet& To() { return bOwnTo ? members : to; }
    };

    // The events of the array being joined that kept array k lacks.
    static const std::vector<CQuarnWrkEvnt*>& Lacked(Kept& k, uint64_t join, std::span<CQuarnWrkEvnt* const> members);

    // The arrays kept, the one joined last at m_uNewest.
    std::array<Kept, kKept> m_kept;
    size_t m_uNewest = 0;
};
