/*
 * Holds one ordered table of preset fields and turns it into the bytes of a section in the current
 * or an older layout. A caller takes the full table, or filters it by version with RowsOf, and
 * passes the rows to DefaultBytes, which appends each field through Write. Table order is byte
 * order, and a field's offset is the sum of the widths before it, so moving a row or changing a
 * width shifts whatever follows. The only shared state is the constant table.
 */
#pragma once
// The Brass group's preset section as the tests write it: the 145 fields of
// the current layout with width, default and the oldest layout holding
// each, and a writer of section bytes, field by field, little-endian.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brass_test {

// One field of the section. The initializers in the table are positional, so a new member belongs
// at the end with a default, as isDouble has; otherwise the existing rows would fill the wrong
// members.
struct Row {
    // Points at a string literal in the table, so copies of a row stay valid. Compare it by
    // content, not by pointer.
    const char* name;
    // Bytes taken in the section. Write uses it for integer fields only; a double takes eight
    // bytes whatever stands here, so rows marked isDouble must say 8 for offsets summed from
    // widths to be right.
    int width;
    // The default, kept as a double for integer fields too; a double represents each 32-bit
    // integer exactly, so nothing is lost on the way to Write.
    double value;
    const char* first; // the oldest layout that holds the field
    // Selects the encoding in Write. A floating-point row that leaves this out would be written as
    // a truncated integer: 0.8 would become eight zero bytes.
    bool isDouble = false;
};

// Returns a reference to a single table that lives until the program ends, so callers may keep
// references to its rows.
inline const std::vector<Row>& CurrentLayout()
{
    // Built on the first call and reused afterwards. Rows stand in section order, not in order of
    // version: the first one came with 3.052, while the next dates from 2.065. A field added later
    // therefore goes at its place in the section, not at the end.
    static const std::vector<Row> rows = {
        {"m_cLumoBrass", 1, 1, "3.052"},
        {"m_bShake", 4, 1, "2.065"},
        {"m_iShakeInterval", 4, 600, "2.065"},
        {"m_dShakeDur", 8, 2.5, "2.065", true},
        {"m_dShakeTimeMul", 8, 0.8, "2.065", true},
        {"m_bTrpVib", 4, 1, "2.065"},
        {"m_cTrpVibTempoDurSw", 1, 1, "2.065"},
        {"m_cTrpVibTempoDelaySw", 1, 1, "2.065"},
        {"m_dTrpVibDur", 8, 1.0, "2.065", true},
        {"m_dTrpVibMl", 8, 200.0, "2.065", true},
        {"m_dTrpVibTs", 8, 0.3, "2.065", true},
        {"m_dTrpVibSt", 8, 0.6, "2.065", true},
        {"m_dTrpVibRnd", 8, 10.0, "2.065", true},
        {"m_dTrpVibAt", 8, 0.4, "2.065", true},
        {"m_dTrpVibRt", 8, 30.0, "2.065", true},
        {"m_dTrpVibEt", 8, 10.0, "2.065", true},
        {"m_byTrpVibKsc", 1, 47, "2.065"},
        {"m_dTrpVibKsd", 8, 0.001, "2.065", true},
        {"m_bTrpEg", 4, 1, "2.065"},
        {"m_dTrpEgAtTime", 8, 150.0, "2.065", true},
        {"m_dTrpEgAtDelay", 8, 0.4, "2.065", true},
        {"m_cTrpEgAtPbCrv", 1, -5, "2.065"},
        {"m_cTrpEgAtCcCrv", 1, -6, "2.065"},
        {"m_iTrpEgAtPbAdd", 4, -72, "2.065"},
        {"m_iTrpEgAtExpAdd", 4, -26, "2.065"},
        {"m_iTrpEgAtLpfAdd", 4, -16, "2.065"},
        {"m_iTrpEgRnd", 4, 10, "2.065"},
        {"m_byTrpEgKscKey", 1, 58, "2.065"},
        {"m_dTrpEgKscTimePb", 8, -0.02, "2.065", true},
        {"m_dTrpEgKscCc", 8, -0.03, "2.065", true},
        {"m_byTrpEgVelo", 1, 64, "2.065"},
        {"m_dTrpEgVscTimePb", 8, -0.018, "2.065", true},
        {"m_dTrpEgVscCc", 8, -0.03, "2.065", true},
        {"m_dTrpEgAt2Efct", 8, 0.5, "2.065", true},
        {"m_dTrpEgAtDelay2", 8, 0.14, "2.065", true},
        {"m_byTrpEgKscKey2", 1, 58, "2.065"},
        {"m_dTrpEgKscTimePb2", 8, -0.015, "2.065", true},
        {"m_dTrpEgKscCc2", 8, -0.02, "2.065", true},
        {"m_byTrpEgVelo2", 1, 64, "2.065"},
        {"m_dTrpEgVscTimePb2", 8, -0.0125, "2.065", true},
        {"m_dTrpEgVscCc2", 8, -0.02, "2.065", true},
        {"m_dTrpEgRtTime", 8, 110.0, "2.065", true},
        {"m_dTrpEgRtCcTime", 8, 0.7, "2.065", true},
        {"m_cTrpEgRtPbCrv", 1, -4, "2.065"},
        {"m_cTrpEgRtCcCrv", 1, 4, "2.065"},
        {"m_iTrpEgRtPbAdd", 4, 67, "2.065"},
        {"m_iTrpEgRtExpAdd", 4, -72, "2.065"},
        {"m_iTrpEgRtLpfAdd", 4, -24, "2.065"},
        {"m_bTrpUnstab", 4, 1, "2.065"},
        {"m_bChangeLumoBrassAtk", 4, 1, "3.049"},
        {"m_dLumoBrassAtkAtTime", 8, 880.0, "3.049", true},
        {"m_dLumoBrassAtkAtDelay", 8, 0.0, "3.049", true},
        {"m_cLumoBrassAtkAtPbCrv", 1, -16, "3.049"},
        {"m_cLumoBrassAtkAtCcCrv", 1, 0, "3.049"},
        {"m_iLumoBrassAtkAtPbAdd", 4, 0, "3.049"},
        {"m_iLumoBrassAtkAtExpAdd", 4, -120, "3.049"},
        {"m_iLumoBrassAtkAtLpfAdd", 4, 0, "3.049"},
        {"m_iLumoBrassAtkRnd", 4, 10, "3.049"},
        {"m_byLumoBrassAtkKscKey", 1, 58, "3.049"},
        {"m_dLumoBrassAtkKscTimePb", 8, -0.02, "3.049", true},
        {"m_dLumoBrassAtkKscCc", 8, 0.0, "3.049", true},
        {"m_byLumoBrassAtkVelo", 1, 64, "3.049"},
        {"m_dLumoBrassAtkVscTimePb", 8, -0.018, "3.049", true},
        {"m_dLumoBrassAtkVscCc", 8, -0.018, "3.049", true},
        {"m_bChangeLumoBrassRls", 4, 1, "3.049"},
        {"m_dLumoBrassRlsRtTime", 8, 110.0, "3.049", true},
        {"m_dLumoBrassRlsRtCcTime", 8, 1.0, "3.049", true},
        {"m_cLumoBrassRlsRtPbCrv", 1, 16, "3.049"},
        {"m_cLumoBrassRlsRtCcCrv", 1, 10, "3.049"},
        {"m_iLumoBrassRlsRtPbAdd", 4, 0, "3.049"},
        {"m_iLumoBrassRlsRtExpAdd", 4, -72, "3.049"},
        {"m_iLumoBrassRlsRtLpfAdd", 4, 0, "3.049"},
        {"m_bChangeBrassNormal", 4, 1, "3.051"},
        {"m_dEvaPhraseStart1Gap", 8, 0.13, "3.051", true},
        {"m_cEvaPhraseStart1Intv", 1, 11, "3.051"},
        {"m_dEvaPhraseStart2Gap", 8, 1.4, "3.051", true},
        {"m_dEvaPhraseStart3Step", 8, 83.0, "3.051", true},
        {"m_dEvaPhraseStart4PutBalance", 8, 0.8, "3.051", true},
        {"m_dEvaPhraseStart5VeloRatio", 8, 2.0, "3.051", true},
        {"m_dEvaPhraseStart5BowTime", 8, 960.0, "3.051", true},
        {"m_dChangeBrassNormalVeloMin", 8, 0.7, "3.051", true},
        {"m_dChangeBrassNormalVeloMax", 8, 1.0, "3.051", true},
        {"m_dChangeBrassNormalSpeedMin", 8, 0.7, "3.051", true},
        {"m_dChangeBrassNormalSpeedMax", 8, 1.2, "3.051", true},
        {"m_cChangeBrassNormal_mf_velo", 1, 41, "3.051"},
        {"m_dChange_ff_Ratio", 8, 0.51, "3.051", true},
        {"m_ulChangeBrassNormaTongDur", 4, 165, "3.051"},
        {"m_dChangeBrass_fMul", 8, 0.88, "3.051", true},
        {"m_dChangeBrass_mfMul1", 8, 0.75, "3.051", true},
        {"m_dChangeBrass_mfMul2", 8, 0.3, "3.051", true},
        {"m_ulChangeBrass_mfDur", 4, 960, "3.051"},
        {"m_ulChangeBrass_fDur", 4, 1440, "3.052"},
        {"m_cChangeBrassNormalTopF", 1, 1, "3.057"},
        {"m_bEvaPhraseStartCC11", 4, 1, "3.058"},
        {"m_bChangeAttack", 4, 1, "3.051"},
        {"m_cChangeAttackVelo", 1, 50, "3.051"},
        {"m_ulChangeAttackDur", 4, 1800, "3.051"},
        {"m_bChangeScoops", 4, 1, "3.051"},
        {"m_cChangeScoopsVelo", 1, 71, "3.051"},
        {"m_ulChangeScoopsDur", 4, 240, "3.051"},
        {"m_bChangeFalls", 4, 1, "3.051"},
        {"m_ulChangeFallsMaxDur", 4, 650, "3.051"},
        {"m_ulChangeFallsDur", 4, 130, "3.051"},
        {"m_bChangeShakeByPb", 4, 1, "3.051"},
        {"m_ulChangeShakeByPbMaxDur", 4, 1920, "3.051"},
        {"m_ulChangeShakeByPbMinDur", 4, 240, "3.051"},
        {"m_bChangeScoopsByPb", 4, 1, "3.051"},
        {"m_bChangeSofranzino", 4, 1, "3.051"},
        {"m_bChangeFallsByPb", 4, 1, "3.051"},
        {"m_ulChangeFallsByPbDur", 4, 480, "3.051"},
        {"m_ulChangeFallsByPbDurMrgn", 4, 130, "3.051"},
        {"m_dChangeFallsByPbPitch", 8, -3.5, "3.051", true},
        {"m_cChangeWowChordLumoNo", 1, 2, "3.068"},
        {"m_bChangeGlissUpByPb", 4, 1, "3.051"},
        {"m_ulChangeGlissUpByPbDur", 4, 960, "3.051"},
        {"m_ulChangeGlissUpByPbDurMrgn", 4, 250, "3.051"},
        {"m_dChangeGlissUpByPbPitch", 8, -3.5, "3.051", true},
        {"m_bChangeFallsByNote", 4, 1, "3.051"},
        {"m_ulChangeFallsByNoteDur", 4, 80, "3.051"},
        {"m_ulChangeFallsByNoteArea", 4, 960, "3.051"},
        {"m_ulChangeFallsByNoteIntvl", 4, 70, "3.051"},
        {"m_bChangeLegato", 4, 1, "3.052"},
        {"m_ulLegatoGap", 4, 85, "3.052"},
        {"m_ulLegatoGapMrgn", 4, 20, "3.052"},
        {"m_dLegatoVeloMul", 8, 0.7, "3.052", true},
        {"m_dLegatoVeloMul2", 8, 0.6, "3.052", true},
        {"m_bTrpValve", 4, 1, "3.052"},
        {"m_cTrpValveKeyMin", 1, 96, "3.052"},
        {"m_cTrpValveKeyRng", 1, 5, "3.052"},
        {"m_cTrpValveVelo", 1, 25, "3.052"},
        {"m_ulTrpValveDur", 4, 60, "3.052"},
        {"m_bFadeinBreathNoise", 4, 1, "3.052"},
        {"m_ulFadeinBreathNoiseArea", 4, 220, "3.052"},
        {"m_ulFadeinBreathNoiseDur", 4, 480, "3.052"},
        {"m_cFadeinBreathNoiseVelo", 1, 20, "3.052"},
        {"m_iFadeinBreathNoiseTime", 4, -20, "3.052"},
        {"m_bTrpBreathNoise", 4, 1, "3.052"},
        {"m_ulTrpBreathNoiseGapMax", 4, 960, "3.052"},
        {"m_ulTrpBreathNoiseGapMin", 4, 360, "3.052"},
        {"m_dTrpBreathNoiseVeloMul", 8, 1.3, "3.052", true},
        {"m_cTrpBreathNoiseKey", 1, 121, "3.052"},
        {"m_cTrpBreathNoiseVelo", 1, 20, "3.052"},
        {"m_bChangeGrowl", 4, 1, "3.055"},
        {"m_bLumoSaxKeyNoise", 4, 1, "3.055"},
        {"m_bLumoBrass_p_f_Filter", 4, 1, "3.057"},
    };
    return rows;
}

// "3.052" as a number that orders the layouts.
inline int LayoutKey(const std::string& v) { return (v[0] - '0') * 1000 + std::stoi(v.substr(2)); }

// The rows of the layout named by its first version.
inline std::vector<Row> RowsOf(const std::string& layout)
{
    // Holds copies, so a test can alter its rows without touching the shared table.
    std::vector<Row> out;
    // Filtering keeps the table's order, which gives older layouts their own offsets. For "3.051"
    // the key is 3 x 1000 + 51 = 3051, so m_cLumoBrass (3052) drops out and m_bShake (2065) moves
    // from offset 1 to 0. The name need not occur in the table: "3.060" takes rows up to 3.058.
    // Anything before 2.065 yields no rows.
    for (const Row& r : CurrentLayout())
        if (LayoutKey(r.first) <= LayoutKey(layout))
            out.push_back(r);
    return out;
}

// Appends one field to the end of out, so calls must follow row order. The value is passed apart
// from the row, which lets a caller write something other than the default.
inline void Write(std::vector<uint8_t>& out, const Row& row, double value)
{
    if (row.isDouble) {
        uint64_t bits = 0;
        // Copies the bit pattern instead of converting the number; a cast would turn 2.5 into 2.
        std::memcpy(&bits, &value, 8);
        // Shifting puts the lowest byte first whatever the host's byte order. 2.5 has the bits
        // 0x4004000000000000 and comes out as six zero bytes, then 04 and 40.
        for (int i = 0; i < 8; ++i)
            out.push_back(uint8_t(bits >> (8 * i)));
        return;
    }
    // Goes through a signed type because converting a negative double straight to an unsigned one
    // is undefined. The second cast wraps to two's complement, and any fraction is cut off.
    const uint64_t v = uint64_t(static_cast<int64_t>(value));
    // Keeps the low bytes only: -5 in one byte gives FB, -72 in four gives B8 FF FF FF. A value
    // too large for the width is cut without notice, so 300 in one byte would become 2C. The width
    // must not exceed 8, or the shift would pass the 64 bits of v.
    for (int i = 0; i < row.width; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// Builds a section body with each given field at its default. No header, version or padding is
// added, and an empty row list gives an empty result.
inline std::vector<uint8_t> DefaultBytes(const std::vector<Row>& rows)
{
    std::vector<uint8_t> out;
    for (const Row& r : rows)
        Write(out, r, r.value);
    return out;
}

} // namespace brass_test
