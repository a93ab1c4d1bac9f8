/*
 * Maps a voice type number to all that is fixed about it: target record, model feature, group,
 * preset file and display name. Types and Names are indexed by type, and Types points on into
 * Records, so a caller goes from type to RecordOfType to GetRecord. The tables are constant, and
 * each lookup checks its range and gives a fallback for an unknown number, so callers need no
 * check of their own.
 */
#include "app/core/LumoVoiceTable.h"


namespace LumoVoice {
namespace {

// A row's position is the record number that Types refers to, so inserting or moving a row shifts
// the targets of the types after it. Rows 30 and 31 select the same voice and differ only in their
// pictures. The row for "Other" stands last because GetRecord falls back to the last one.
constexpr Record Records[RecordCount] = {
    {8, 0, 0, 6194, 6193, 6195},    {8, 0, 1, 6147, 6148, 6158},    {8, 1, 2, 6131, 6132, 6150},
    {8, 0, 3, 6135, 6136, 6152},    {8, 1, 3, 6197, 6196, 6200},    {8, 2, 3, 6199, 6198, 6201},
    {8, 3, 3, 6238, 6239, 6233},    {8, 4, 3, 6248, 6249, 6250},    {8, 5, 3, 6251, 6252, 6253},
    {8, 6, 3, 6254, 6255, 6256},    {8, 7, 3, 6257, 6258, 6259},    {8, 8, 3, 6260, 6261, 6262},
    {8, 0, 4, 6143, 6144, 6156},    {8, 0, 5, 6137, 6138, 6153},    {8, 0, 6, 6240, 6241, 6234},
    {8, 0, 16, 6133, 6134, 6151},   {8, 0, 17, 6139, 6140, 6154},   {8, 1, 17, 6242, 6243, 6235},
    {8, 2, 17, 6244, 6245, 6236},   {8, 0, 18, 6145, 6146, 6157},   {8, 1, 18, 6246, 6247, 6237},
    {8, 0, 19, 6141, 6142, 6155},   {8, 0, 48, 6203, 6202, 6206},   {8, 0, 49, 6204, 6205, 6207},
    {8, 1, 48, 6263, 6264, 6265},   {8, 1, 49, 6266, 6267, 6268},   {8, 0, 56, 6209, 6210, 6208},
    {8, 0, 64, 6212, 6211, 6215},   {8, 0, 82, 6214, 6213, 6216},   {8, 0, 54, 6269, 6270, 6271},
    {8, 0, 100, 6272, 6273, 6274},  {8, 0, 100, 6275, 6276, 6277},  {0, 0, 0, 6194, 6193, 6159},
};

// Per type 0-58: record, feature index, group, preset file.
struct TypeInfo {
    // The signedness of plain char depends on the platform; these fields must hold -1, so it is
    // spelled out.
    signed char record;
    signed char feature;
    signed char group;
    const char* preset;
};

// Several types may share a record and feature and differ only in their preset: 25 and 26 both use
// record 22 and feature 14, with "49_1.pr5" and "49_2.pr5". The type number is the row's position,
// and other code tests fixed ranges such as 5-13 for guitars, so new rows cannot go in the middle
// without changing those tests.
constexpr TypeInfo Types[Other + 1] = {
    {1, -1, -1, "02.pr5"}, // 0: not detected
    {0, 0, 0, "01.pr5"},         {0, 0, 0, "01_1.pr5"},       {1, 1, -1, "02.pr5"},        {2, 3, -1, "03.pr5"},
    {3, 4, 1, "04.pr5"},         {4, 5, 1, "04_1.pr5"},       {5, 6, 1, "04_2.pr5"},       {6, 19, 1, "04_3.pr5"},
    {7, 24, 1, "04_4.pr5"},      {8, 25, 1, "04_5.pr5"},      {9, 26, 1, "04_6.pr5"},      {10, 27, 1, "04_7.pr5"},
    {11, 28, 1, "04_8.pr5"},     {12, 7, -1, "05.pr5"},       {13, 8, -1, "06.pr5"},       {14, 20, -1, "07.pr5"},
    {15, 9, -1, "17.pr5"},       {16, 10, 2, "18.pr5"},       {16, 10, 2, "18_1.pr5"},     {17, 21, 2, "18_2.pr5"},
    {18, 22, 2, "18_3.pr5"},     {19, 12, 3, "19.pr5"},       {20, 23, 3, "19_1.pr5"},     {21, 13, -1, "20.pr5"},
    {22, 14, 4, "49_1.pr5"},     {22, 14, 4, "49_2.pr5"},     {23, 15, 4, "50_1.pr5"},     {23, 15, 4, "50_2.pr5"},
    {24, 29, 4, "49_1_1.pr5"},   {24, 29, 4, "49_1_2.pr5"},   {24, 29, 4, "49_1_3.pr5"},   {25, 30, 4, "50_1_1.pr5"},
    {25, 30, 4, "50_1_2.pr5"},   {25, 30, 4, "50_1_3.pr5"},   {26, 16, 5, "57.pr5"},       {26, 16, 5, "57_1.pr5"},
    {27, 17, 6, "65.pr5"},       {28, 18, 7, "83_1.pr5"},     {28, 18, 7, "83_2.pr5"},     {29, 31, 8, "55_1.pr5"},
    {29, 31, 8, "55_2.pr5"},     {29, 31, 8, "55_3.pr5"},     {29, 31, 8, "55_4.pr5"},     {29, 31, 8, "55_5.pr5"},
    {29, 31, 8, "55_6.pr5"},     {30, 33, 8, "L96_01.pr5"},   {30, 33, 8, "L96_02.pr5"},   {30, 33, 8, "L96_03.pr5"},
    {30, 33, 8, "L96_04.pr5"},   {30, 33, 8, "L96_05.pr5"},   {30, 33, 8, "L96_06.pr5"},   {31, 33, 8, "L96_07.pr5"},
    {31, 33, 8, "L96_08.pr5"},   {31, 33, 8, "L96_09.pr5"},   {31, 33, 8, "L96_10.pr5"},   {31, 33, 8, "L96_11.pr5"},
    {31, 33, 8, "L96_12.pr5"},   {32, -1, -1, "02.pr5"}, // 58: "Other"
};

// Row order must match Types. CLumoVoiceEntry::GetType turns a name back into its type and takes
// the first match, so each name from type 1 on must stay unique and not empty.
constexpr const char* Names[Other + 1] = {
    "",
    "NylonGuitar(Hot)",
    "NylonGuitar(Smooth)",
    "SteelGuitar",
    "12StringGtr",
    "CleanGuitar",
    "SolidGuitar1",
    "SolidGuitar2",
    "SingleCoil",
    "FingerGtr",
    "FingerSlapGtr",
    "VintagePickGtr",
    "VintageSlapGtr",
    "SlapAmpGtr",
    "OverdriveGtr",
    "DistortionGtr",
    "JazzGuitar",
    "AcousticBass",
    "ElectricBass(Normal)",
    "ElectricBass(Slap)",
    "VintageRound",
    "VintageFlat",
    "PickBass",
    "VintagePick",
    "FretlessBass",
    "SmallStrings(Classic)",
    "SmallStrings(Pop)",
    "LargeStrings(Classic)",
    "LargeStrings(Pop)",
    "ClassicalStr(Legato)",
    "ClassicalStr(Active)",
    "ClassicalStr(Pop)",
    "RealStr(Legato)",
    "RealStr(Active)",
    "RealStr(Pop)",
    "Brass(Smooth)",
    "Brass(Hot)",
    "Trumpet",
    "TenorSax(Smooth)",
    "TenorSax(Hot)",
    "GospelChoir(Multi)",
    "GospelChoir(Adlib)",
    "GospelChoir(Hmm)",
    "GospelChoir(Wow)",
    "GospelChoir(Hee)",
    "GospelChoir(Aaa)",
    "Girls/DaBaDoBe",
    "Girls/ShooBeeDooBah",
    "Girls/DoBeDoBe",
    "Girls/YaBaDaBa",
    "Girls/DoWeYoBe",
    "Girls/ShooBaDooBa",
    "Boys/DaBaDoBe",
    "Boys/ShooBeeDooBah",
    "Boys/DoBeDoBe",
    "Boys/YaBaDaBa",
    "Boys/DoWeYoBe",
    "Boys/ShooBaDooBa",
    "Other",
};

bool IsKnown(int type) { return type >= 0 && type <= Other; }

} // namespace

const Record& GetRecord(int index)
{
    // The -1 that RecordOfType gives for an unknown type ends up here too: type 99 gives -1, and
    // that gives the last record.
    return Records[index >= 0 && index < RecordCount ? index : RecordCount - 1];
}

int RecordOfType(int type) { return IsKnown(type) ? Types[type].record : -1; }

std::string TypeName(int type, bool fingerBass)
{
    // Only types 18 and 19 are renamed on a finger bass model. They are tested before the table,
    // whose names for them are the electric bass ones.
    if (fingerBass && type == 18)
        return "FingerBass(Normal)";
    if (fingerBass && type == 19)
        return "FingerBass(Slap)";
    return IsKnown(type) ? Names[type] : "";
}

// Type 0 and "Other" are known types but have -1 in the table, so a caller must not take a known
// type to mean a usable feature index.
int FeatureOfType(int type) { return IsKnown(type) ? Types[type].feature : NoFeature; }

int GroupOfType(int type) { return IsKnown(type) ? Types[type].group : NoGroup; }

// The fallback is the preset that types 0, 3 and 58 also use, so an unknown type still gets a file
// name.
std::string PrmFileName(int type) { return IsKnown(type) ? Types[type].preset : "02.pr5"; }

} // namespace LumoVoice
