/*
 * Turns the name of a loader into the bytes of a section in three steps: a name gives runs of row
 * numbers, the runs are looked up in the single table of current rows, and each row's value is
 * appended byte by byte. An older layout exists here only as row numbers, so all of them rest on
 * the order of that table. The writer puts nothing between the fields: no names, counts or
 * padding. It appends to the caller's vector, so a section with a changed value can be built by
 * passing its rows one after another, in order, with one value replaced.
 */
#pragma once
// The Strings group's preset section as the tests write it: the 139 rows of
// the current layout with each member's width and default, the older
// layouts as the rows they hold, and a writer of section bytes, field by
// field, little-endian.

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace strings_test {

// The group under test.
using G = CRuleSmithDataStrings;

// One row of the current layout: name, width in bytes (9 for a char array
// of nine), default (every element of an array).
struct Row {
    // Only labels the row; the writer below puts out the value and never the name.
    const char* name;
    // The table uses 1, 4, 8 and 9. The 9 is a marker for the writer as well as a size: it makes
    // one value repeat instead of spreading it over the bytes.
    int width;
    // One double serves every kind of field; the integer defaults here are small enough to be held
    // exactly and are converted back when written.
    double value;
    // Decides between the bit pattern of a double and an integer. The writer looks at this flag
    // and not at a width of 8, so a new double row has to set it.
    bool isDouble = false;
};

// The position in this table is the row number, counted from 1, that LayoutOf uses. A row inserted
// in the middle moves every later row by one, and the runs of all layouts that reach past it have
// to be renumbered with it.
inline const std::vector<Row>& CurrentLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and RowsOf can index it again and again without a rebuild.
    static const std::vector<Row> rows = {
        {"m_bStrTimeShift", 4, 1},
        {"m_bStrVeloChordNum", 4, 1},
        {"m_cStrVeloChordNumVelo1", 1, 0},
        {"m_cStrVeloChordNumVelo2", 1, -6},
        {"m_cStrVeloChordNumVelo3", 1, -9},
        {"m_cStrVeloChordNumVelo4", 1, -12},
        {"m_bUpperKeyC6", 4, 1},
        {"m_cUpperKeyC6Key", 1, 96},
        {"m_iUpperKeyC6CreMrgn", 4, -1},
        {"m_bChange_p_mf_f", 4, 1},
        {"m_dEvaPhraseStart1Gap", 8, 0.13, true},
        {"m_cEvaPhraseStart1Intv", 1, 11},
        {"m_dEvaPhraseStart2Gap", 8, 1.4, true},
        {"m_dEvaPhraseStart3Step", 8, 83.0, true},
        {"m_dEvaPhraseStart4PutBalance", 8, 0.8, true},
        {"m_dEvaPhraseStart5BowTime", 8, 960.0, true},
        {"m_dEvaPhraseStart5VeloRatio", 8, 2.0, true},
        {"m_dChange_p_VeloMin", 8, 0.7, true},
        {"m_dChange_p_VeloMax", 8, 1.0, true},
        {"m_dChange_p_SpeedMin", 8, 0.7, true},
        {"m_dChange_p_SpeedMax", 8, 1.2, true},
        {"m_cChange_p_velo", 1, 61},
        {"m_dChange_f_Ratio", 8, 0.51, true},
        {"m_bEvaPhraseStartCC11", 4, 0},
        {"m_bEvaPhraseStartBeat", 4, 0},
        {"m_cChangeHmmAaaLumoNoHmm", 1, 1},
        {"m_cChangeHmmAaaLumoNoAaa", 1, 6},
        {"m_cChoirDefaultLumoNo", 1, 0},
        {"m_bChangeGlissDown", 4, 1},
        {"m_cChangeGlissDownFullBp1Key", 1, 24},
        {"m_cChangeGlissDownFullBp2Key", 1, 49},
        {"m_cChangeGlissDownFullBp3Key", 1, 86},
        {"m_cChangeGlissDownFullBp4Key", 1, 95},
        {"m_ulChangeGlissDownFullBp1Dur", 4, 340},
        {"m_ulChangeGlissDownFullBp2Dur", 4, 125},
        {"m_ulChangeGlissDownFullBp3Dur", 4, 110},
        {"m_ulChangeGlissDownFullBp4Dur", 4, 90},
        {"m_cChangeGlissDownShortBp1Key", 1, 24},
        {"m_cChangeGlissDownShortBp2Key", 1, 42},
        {"m_cChangeGlissDownShortBp3Key", 1, 66},
        {"m_cChangeGlissDownShortBp4Key", 1, 95},
        {"m_ulChangeGlissDownShortBp1Dur", 4, 190},
        {"m_ulChangeGlissDownShortBp2Dur", 4, 105},
        {"m_ulChangeGlissDownShortBp3Dur", 4, 105},
        {"m_ulChangeGlissDownShortBp4Dur", 4, 65},
        {"m_bChangeGlissDownInChordSw", 4, 0},
        {"m_ulChangeGlissDownMaxWaveSize", 4, 1373},
        {"m_cChangeWowLumoNo", 1, 2},
        {"m_bChangeSpicato_ff", 4, 1},
        {"m_cChangeSpicato_ffFullBp1Key", 1, 24},
        {"m_cChangeSpicato_ffFullBp2Key", 1, 37},
        {"m_cChangeSpicato_ffFullBp3Key", 1, 58},
        {"m_cChangeSpicato_ffFullBp4Key", 1, 95},
        {"m_ulChangeSpicato_ffFullBp1Dur", 4, 300},
        {"m_ulChangeSpicato_ffFullBp2Dur", 4, 230},
        {"m_ulChangeSpicato_ffFullBp3Dur", 4, 140},
        {"m_ulChangeSpicato_ffFullBp4Dur", 4, 60},
        {"m_cChangeSpicato_ffShortBp1Key", 1, 24},
        {"m_cChangeSpicato_ffShortBp2Key", 1, 42},
        {"m_cChangeSpicato_ffShortBp3Key", 1, 60},
        {"m_cChangeSpicato_ffShortBp4Key", 1, 95},
        {"m_ulChangeSpicato_ffShortBp1Dur", 4, 170},
        {"m_ulChangeSpicato_ffShortBp2Dur", 4, 100},
        {"m_ulChangeSpicato_ffShortBp3Dur", 4, 100},
        {"m_ulChangeSpicato_ffShortBp4Dur", 4, 60},
        {"m_ulChangeSpicato_ffMaxWaveSize", 4, 650},
        {"m_bChangeSpicatoPhraseEnd", 4, 0},
        {"m_bChangeSpicatoActiveDetache", 4, 0},
        {"m_dChangeSpicatoActiveRatio", 8, 0.25, true},
        {"m_bChangeSpicatoEvaTril", 4, 0},
        {"m_dChangeSpicatoGapRatio", 8, 0.7, true},
        {"m_cChangeHeeLumoNo", 1, 4},
        {"m_bChangeSpicato_f", 4, 1},
        {"m_cChangeSpicato_fFullBp1Key", 1, 24},
        {"m_cChangeSpicato_fFullBp2Key", 1, 39},
        {"m_cChangeSpicato_fFullBp3Key", 1, 58},
        {"m_cChangeSpicato_fFullBp4Key", 1, 95},
        {"m_ulChangeSpicato_fFullBp1Dur", 4, 270},
        {"m_ulChangeSpicato_fFullBp2Dur", 4, 230},
        {"m_ulChangeSpicato_fFullBp3Dur", 4, 230},
        {"m_ulChangeSpicato_fFullBp4Dur", 4, 140},
        {"m_cChangeSpicato_fShortBp1Key", 1, 24},
        {"m_cChangeSpicato_fShortBp2Key", 1, 42},
        {"m_cChangeSpicato_fShortBp3Key", 1, 66},
        {"m_cChangeSpicato_fShortBp4Key", 1, 95},
        {"m_ulChangeSpicato_fShortBp1Dur", 4, 190},
        {"m_ulChangeSpicato_fShortBp2Dur", 4, 105},
        {"m_ulChangeSpicato_fShortBp3Dur", 4, 105},
        {"m_ulChangeSpicato_fShortBp4Dur", 4, 65},
        {"m_ulChangeSpicato_fMaxWaveSize", 4, 650},
        {"m_cChangeHee2LumoNo", 1, 4},
        {"m_bChangeTremoloPg", 4, 1},
        {"m_byChangeTremoloPgProNo", 1, 44},
        {"m_byChangeTremoloPgBSelMsb", 1, 0},
        {"m_byChangeTremoloPgBSelLsb", 1, 0},
        {"m_dChangeTremoloPgDur", 8, 3.8, true},
        {"m_bChangeTremolo2", 4, 1},
        {"m_ulChangeTremolo2Dur", 4, 90},
        {"m_dChangeTremolo2Gap", 8, 0.3, true},
        {"m_ulWowHeeReleaseLen", 4, 1940},
        {"m_cShiftSpic_ffKeyMin", 1, 41},
        {"m_cShiftSpic_ffKeyMax", 1, 127},
        {"m_iShiftSpic_ffTimeShift", 4, -30},
        {"m_cShiftSpic_fKeyMin", 1, 1},
        {"m_cShiftSpic_fKeyMax", 1, 127},
        {"m_iShiftSpic_fTimeShift", 4, -30},
        {"m_bShift_f", 4, 1},
        {"m_cShift_fKeyMin", 1, 42},
        {"m_cShift_fKeyMax", 1, 74},
        {"m_iShift_fTimeShift", 4, -30},
        {"m_bChangeAaaChord", 4, 1},
        {"m_cChangeAaaChordLumoNo", 1, 6},
        {"m_bNoteWrap", 4, 1},
        {"m_cNoteWrapKeyLimMin", 1, 36},
        {"m_cNoteWrapKeyLimMax", 1, 95},
        {"m_cNoteWrapKeyThrUp", 1, 60},
        {"m_cNoteWrapKeyThrDn", 1, 72},
        {"m_bTuneGateTimeChoir", 4, 1},
        {"m_cTuneGateTimeChoirLumoNo1", 1, 6},
        {"m_cTuneGateTimeChoirLumoNo2", 1, 1},
        {"m_cTuneGateTimeChoirLumoNo3", 1, 0},
        {"m_cTuneGateTimeChoirLumoNo4", 1, 6},
        {"m_dTuneGateTimeChoirMinDur1", 8, 0.292, true},
        {"m_dTuneGateTimeChoirMinDur2", 8, 0.292, true},
        {"m_dTuneGateTimeChoirMinDur3", 8, 0.292, true},
        {"m_dTuneGateTimeChoirMinDur4", 8, 0.292, true},
        {"m_ulTuneGateTimeChoirIgnrLen1", 4, 29},
        {"m_ulTuneGateTimeChoirIgnrLen2", 4, 29},
        {"m_ulTuneGateTimeChoirIgnrLen3", 4, 29},
        {"m_ulTuneGateTimeChoirIgnrLen4", 4, 29},
        {"m_bChangeLegatoActive", 4, 1},
        {"m_bChangeSyllableCyclePopVocal", 4, 1},
        {"m_bChangeVibLong", 4, 1},
        {"m_bChange_p_f_PopVocal", 4, 1},
        {"m_bPopVocalBoys", 4, 0},
        {"m_cPopVocalLumoNo1", 9, 0},
        {"m_cPopVocalLumoNo2", 9, 0},
        {"m_ulPopVocalTempoThre", 4, 85},
        {"m_bBreathNoiseVocal", 4, 1},
    };
    return rows;
}

// The 3.069 layout's extra row, by the number 0.
inline const Row& TransRangeVocalRow()
{
    // Kept out of the table because the current layout has no such row; a place in the table would
    // shift the numbers of the rows behind it.
    static const Row row = {"m_bTransRangeVocal", 4, 1};
    return row;
}

// A layout as runs of rows {first, last} of the current one; {0, 0} is the
// 3.069 layout's extra row.
using Layout = std::vector<std::pair<int, int>>;

// Names are compared whole, so "Serialize303" does not also take "Serialize3030". The runs stand
// in the order of the bytes, and a gap between two runs is a row that the layout lacks.
inline Layout LayoutOf(const std::string& loader)
{
    if (loader == "Serialize3070")
        return {{1, 139}};
    // 136 rows: the extra one stands between row 130 and m_bChangeLegatoActive (131), and the four
    // pop vocal rows 135 to 138 are absent, so row 139 follows 134 directly.
    if (loader == "Serialize3069")
        return {{1, 130}, {0, 0}, {131, 134}, {139, 139}};
    // Ends with the switch m_bTuneGateTimeChoir (118), without the twelve rows 119 to 130 that
    // belong to it.
    if (loader == "Serialize3068")
        return {{1, 118}};
    // 107 rows. The gaps 26 to 28, 48, 72, 91 and 112 are the one-byte LumoNo members; 114 to 117
    // are the key limits of m_bNoteWrap, whose switch (113) is present.
    if (loader == "Serialize3067")
        return {{1, 25}, {29, 47}, {49, 71}, {73, 90}, {92, 111}, {113, 113}, {118, 118}};
    // 101 rows: 47, 100, 107 and everything from 111 on are absent as well. Rows 108 to 110 are
    // there without their switch m_bShift_f (107), so that run must not be joined with the one
    // before it.
    if (loader == "Serialize3066")
        return {{1, 25}, {29, 46}, {49, 71}, {73, 90}, {92, 99}, {101, 106}, {108, 110}};
    // Three switches or ratios fewer than the layout above, rows 25, 46 and 71, which makes 98
    // rows.
    if (loader == "Serialize3065")
        return {{1, 24}, {29, 45}, {49, 70}, {73, 90}, {92, 99}, {101, 106}, {108, 110}};
    // The second spicato run ends at 67, so 68 to 70 are absent too: 95 rows.
    if (loader == "Serialize3058")
        return {{1, 24}, {29, 45}, {49, 67}, {73, 90}, {92, 99}, {101, 106}, {108, 110}};
    // Two loaders read the same rows. Against the layout above only m_bEvaPhraseStartCC11 (24) is
    // gone.
    if (loader == "Serialize3057" || loader == "Serialize3054")
        return {{1, 23}, {29, 45}, {49, 67}, {73, 90}, {92, 99}, {101, 106}, {108, 110}};
    // Without m_bChangeSpicatoPhraseEnd (67): 93 rows.
    if (loader == "Serialize3053")
        return {{1, 23}, {29, 45}, {49, 66}, {73, 90}, {92, 99}, {101, 106}, {108, 110}};
    // Ends with the tremolo rows at 99; the nine shift rows 101 to 106 and 108 to 110 are absent,
    // which leaves 84.
    if (loader == "Serialize3050")
        return {{1, 23}, {29, 45}, {49, 66}, {73, 90}, {92, 99}};
    // Also lacks m_dChange_f_Ratio (23) and the two spicato maximum wave sizes (66 and 90): 81
    // rows.
    if (loader == "Serialize3049")
        return {{1, 22}, {29, 45}, {49, 65}, {73, 89}, {92, 99}};
    // Two switches of four bytes and four single bytes, 12 bytes in all. With the defaults they
    // are 01 00 00 00, 01 00 00 00, 00, FA, F7, F4.
    if (loader == "Serialize303" || loader == "Serialize2001")
        return {{1, 6}};
    // A name that is not listed gives no runs, hence no rows and an empty section; nothing reports
    // it, so a misspelt name shows only in the result.
    return {};
}

// The rows a layout holds, in order.
inline std::vector<Row> RowsOf(const Layout& layout)
{
    std::vector<Row> out;
    // Runs are taken as they come, neither sorted nor checked for overlap, because their order is
    // the order of the fields in the section.
    for (const auto& [first, last] : layout) {
        // Has to be caught before the loop below, where row 0 would index the table at size_t(-1).
        // Only the first number is looked at.
        if (first == 0) {
            out.push_back(TransRangeVocalRow());
            continue;
        }
        // Both ends belong to the run: {113, 113} gives one row. The table counts from 0, hence r
        // - 1; a last number above 139 would read past its end, as the index is not checked.
        for (int r = first; r <= last; ++r)
            out.push_back(CurrentLayout()[size_t(r - 1)]);
    }
    return out;
}

// Appends a value in width bytes, little-endian; a double as IEEE 754, an
// array of nine as nine equal bytes.
inline void Write(std::vector<uint8_t>& out, const Row& row, double value)
{
    // Copying the bits avoids reading a double through an integer pointer, which the language does
    // not allow. The shifts then fix the byte order whatever the host's is: 2.0 has the bits
    // 0x4000000000000000 and comes out as seven bytes 00 and then 40.
    if (row.isDouble) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, 8);
        for (int i = 0; i < 8; ++i)
            out.push_back(uint8_t(bits >> (8 * i)));
        // A double has to end here; going on would append the value a second time, cut to an
        // integer.
        return;
    }
    // Goes through a signed type so that negative defaults keep their two's complement: -6 in one
    // byte becomes FA, and -30 in four bytes becomes E2 FF FF FF.
    const int64_t v = static_cast<int64_t>(value);
    const int count = row.width == 9 ? 9 : row.width;
    // The low byte goes first: 1373 is 0x55D and gives 5D 05 00 00. An array of nine takes the
    // unshifted branch, since its ninth byte would otherwise need a shift by 64, which is
    // undefined for a 64-bit value.
    for (int i = 0; i < count; ++i)
        out.push_back(row.width == 9 ? uint8_t(v) : uint8_t(uint64_t(v) >> (8 * i)));
}

// Section bytes of the rows with their defaults.
inline std::vector<uint8_t> DefaultBytes(const std::vector<Row>& rows)
{
    // Starts empty and only grows, so the length of the result is the sum of the widths of the
    // rows, and an empty list of rows gives no bytes.
    std::vector<uint8_t> out;
    for (const Row& r : rows)
        Write(out, r, r.value);
    return out;
}

} // namespace strings_test
