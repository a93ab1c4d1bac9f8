/*
 * Pins down the preference tree: the defaults of a new CQuarnPref, the back pointer each of its
 * parts holds, and what the parts do with indexes and identifiers they do not know. The finger
 * part is driven through its tuning modes and read back as a whole row of strings. The separation
 * part is fed port identifiers and port names, then asked which outputs are in use and how the
 * ports group into devices. The order of calls matters there: names and identifiers go in before
 * UpdatePortInfo builds the grouping. One piece of state is shared beyond the tree, the static
 * library path of CQuarnUtil.
 */
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(QuarnPref, ANewTreeHoldsItsPartsWithTheirDefaults)
{
    CQuarnPref pref;
    const CQuarnPrefSetting& s = *pref.GetSetting();
    struct Case {
        const char* name;
        int value;
        int expected;
    };
    const Case cases[] = {
        {"WrkReNum", s.GetWrkReNum(), 1},     {"WrkMerge", s.GetWrkMerge(), 1},
        {"WrkMstr", s.GetWrkMstr(), 0},       {"WrkTempo", s.GetWrkTempo(), 1},
        {"WrkMstrConv", s.GetWrkMstrConv(), 1}, {"WrkVceOutput", s.GetWrkVceOutput(), 1},
        {"InitSep", s.GetInitSep(), 1},       {"BlkEvntPriority", s.GetBlkEvntPriority(), 0},
        {"ExiFile", s.GetExiFile(), 0},       {"TAD", s.GetTAD(), 0},
        {"VeloMusi", s.GetVeloMusi(), 0},     {"VeloLimit", s.GetVeloLimit(), 0},
        {"Velo", s.GetVelo(), 10},            {"AllWrk", s.GetAllWrk(), 0},
        {"VupDlg", s.GetVupDlg(), 0},         {"DelGrace", s.GetDelGrace(), 1},
        {"PbWhiten", s.GetPbWhiten(), 0},     {"InitCc", s.GetInitCc(), 0},
        {"KeepCont", s.GetKeepCont(), 1},     {"ConvPg", s.GetConvPg(), 0},
        {"QuarnSuite", s.GetQuarnSuite(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
    EXPECT_EQ(s.GetDefBlkName(), "GtrPlayer");
    for (const CExString& path : {s.GetWrkPath(), s.GetExiPath(), s.GetExiFileName(), s.GetRulPath(), s.GetLibPath()})
        EXPECT_EQ(path, "");

    const CQuarnPrefFngr& f = *pref.GetFngr();
    EXPECT_EQ(std::vector<int>({f.GetMode(), f.GetHiPos(), f.GetCord(), f.GetPhsLen(), f.GetPile(), f.GetChok()}),
              std::vector<int>({1, 10, 1, 230, 10, 1}));
    const CQuarnPrefSep& sep = *pref.GetSep();
    EXPECT_EQ(sep.GetGen(), 0);
    EXPECT_EQ(sep.GetPortIDCount(), 0);

    // Every part knows its root, also one handed over later.
    EXPECT_EQ(pref.GetSetting()->GetPref(), &pref);
    EXPECT_EQ(pref.GetFngr()->GetPref(), &pref);
    // The tree takes ownership, so replaced is empty after the move; raw is kept beforehand to
    // compare the pointer and to read the back link.
    auto replaced = std::make_unique<CQuarnPrefSep>();
    CQuarnPrefSep* raw = replaced.get();
    pref.SetSep(std::move(replaced));
    EXPECT_EQ(pref.GetSep(), raw);
    EXPECT_EQ(raw->GetPref(), &pref);
    CQuarnPrefFngr* out = nullptr;
    pref.SetFngr(nullptr);
    EXPECT_EQ(pref.GetFngr(&out), 0) << "a missing part is not handed out";
    EXPECT_EQ(out, nullptr);
}

TEST(QuarnPref, TheLibraryPathOfTheSettingsIsAlsoTheEnginesUntilInitialize)
{
    CQuarnPref pref;
    // The setting writes its path through to the static one in CQuarnUtil. Initialize empties the
    // setting's own copy only, so the engine's path outlives both the reset and pref.
    pref.GetSetting()->SetLibPath("C:\\Prog\\Lib\\");
    EXPECT_EQ(CQuarnUtil::GetLibPath(), "C:\\Prog\\Lib\\");
    pref.GetSetting()->Initialize();
    EXPECT_EQ(pref.GetSetting()->GetLibPath(), "");
    EXPECT_EQ(CQuarnUtil::GetLibPath(), "C:\\Prog\\Lib\\");
}

// Reads the whole row, so that a tuning which touches a string it should leave alone shows up in
// the comparison.
std::vector<int> FingerKeys(const CQuarnPrefFngr& f)
{
    std::vector<int> keys;
    for (int i = 0; i < CQuarnPrefFngr::kKeys; ++i)
        keys.push_back(f.GetKey(i));
    return keys;
}

TEST(QuarnPref, OpenStringsOfEachTuningLeaveTheOtherStringsAlone)
{
    struct Case {
        const char* name;
        std::vector<int> modes;
        std::vector<int> keys;
    };
    // The bass modes write strings 0 to 3 only, so 45 and 40 of the guitar a new object starts
    // with remain at 4 and 5. Mode 3 is mode 2 less 12 on each of its strings: 55, 50, 45, 40
    // become 43, 38, 33, 28.
    const Case cases[] = {
        {"new object: guitar", {}, {64, 59, 55, 50, 45, 40, 0, 0}},
        {"bass a fifth down", {0}, {57, 50, 43, 36, 45, 40, 0, 0}},
        {"bass", {2}, {55, 50, 45, 40, 45, 40, 0, 0}},
        {"bass an octave down after the guitar", {1, 3}, {43, 38, 33, 28, 45, 40, 0, 0}},
        {"an unknown mode sets nothing", {3, 4, -1}, {43, 38, 33, 28, 45, 40, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per row, because strings a mode does not write keep what an earlier mode
        // left there.
        CQuarnPrefFngr f;
        for (int mode : c.modes)
            f.InitOpenKey(mode);
        EXPECT_EQ(FingerKeys(f), c.keys);
    }
    CQuarnPrefFngr f;
    f.SetMode(2);
    f.InitOpenKey();
    EXPECT_EQ(f.GetKey(0), 55) << "without argument the current mode";
    // Index 7 is the last string. Writes at 8 and -1 are dropped, and reads there answer 0.
    f.SetKey(7, 99);
    f.SetKey(8, 98);
    f.SetKey(-1, 97);
    EXPECT_EQ(f.GetKey(7), 99);
    EXPECT_EQ(f.GetKey(8), 0) << "strings past the eighth are not there";
    EXPECT_EQ(f.GetKey(-1), 0);
}

TEST(QuarnPref, SeparationOutputsAnswerOnlyForOutputsInUse)
{
    CQuarnPrefSep sep;
    // A port is an index into this array: 0 is 10, 1 is 20, 2 is 10 again and 3 is 30. Outputs
    // hold such ports, not the identifiers.
    const DWORD ids[] = {10, 20, 10, 30};
    sep.SetPortIDArray(ids, 4);
    sep.SetPort(0, 1);
    sep.SetCh(0, 5);
    sep.SetPort(1, 2);
    sep.SetCh(1, 6);
    EXPECT_EQ(sep.UsedPortCh1(1, 5), 0) << "no output in use yet";
    EXPECT_EQ(sep.UsedPortCh2(20, 5), 0);
    // The number given here is how many outputs count as in use, from output 0 up. With 1, output
    // 0 (port 1, channel 5) answers and output 1 does not.
    sep.SetGen(1);
    EXPECT_EQ(sep.UsedPortCh1(1, 5), 1);
    EXPECT_EQ(sep.UsedPortCh1(2, 6), 0) << "output 1 is not in use";
    // The second form takes an identifier and looks up its port first: 20 is port 1, which output
    // 0 has. 99 falls back to port 0, which output 0 does not have.
    EXPECT_EQ(sep.UsedPortCh2(20, 5), 1);
    EXPECT_EQ(sep.UsedPortCh2(99, 5), 0) << "an unknown identifier is port 0";

    EXPECT_EQ(sep.GetPortByID(10), 2u) << "an identifier listed twice answers its later index";
    EXPECT_EQ(sep.GetPortByID(99), 0u);
    // Output 1 has port 2, and the identifier at index 2 is 10. Setting identifier 30 works the
    // other way round and stores port 3.
    EXPECT_EQ(sep.GetPortID(1), 10u);
    sep.SetPortID(1, 30);
    EXPECT_EQ(sep.GetPort(1), 3u);
    sep.SetPortID(1, 77);
    EXPECT_EQ(sep.GetPort(1), 3u) << "an identifier that is not listed changes nothing";
    sep.SetPort(2, 4);
    EXPECT_EQ(sep.GetPortID(2), 0u) << "an index past the identifiers";
    // This one indexes the identifiers directly, without going through an output.
    EXPECT_EQ(sep.GetOnlyPortID(3), 30u);
    EXPECT_EQ(sep.GetOnlyPortID(4), 0u);

    // Twelve outputs: an output past them is neither stored nor read, and
    // no count of outputs in use reaches past them.
    sep.SetPort(12, 1);
    sep.SetCh(12, 5);
    EXPECT_EQ(sep.GetPort(12), 0u);
    EXPECT_EQ(sep.GetCh(255), 0u);
    // The search must stop after output 11 although 255 are said to be in use. Port 0, channel 0
    // is found among the outputs that were never set.
    sep.SetGen(255);
    EXPECT_EQ(sep.UsedPortCh1(0, 0), 1) << "outputs 2 to 11 are port 0 channel 0";
    sep.Initialize();
    EXPECT_EQ(sep.GetGen(), 0);
    EXPECT_EQ(sep.GetPort(0), 0u);
    EXPECT_EQ(sep.GetPortIDArray(), nullptr);
}

// Writes each port as identifier:device/rank with a blank after it, so the expected strings end in
// a blank too.
std::string Devices(CQuarnPrefSep& sep)
{
    std::string s;
    for (const CQuarnPortInfo* info : *sep.GetPortInfoList())
        s += std::to_string(info->GetPortID()) + ":" + std::to_string(info->GetDevNo()) + "/" +
             std::to_string(info->GetDevIndex()) + " ";
    return s;
}

TEST(QuarnPref, PortsAreGroupedByDevice)
{
    struct Case {
        const char* name;
        CExStringList names;
        std::vector<DWORD> ids;
        std::string devices; // id:device/rank of each port
    };
    // Devices are numbered in order of first appearance. Ports share one when their names agree up
    // to the last character: "Synth A" and "Synth B" do, "Synth A1" and "Synth B1" do not. The
    // interface prefix is an exception, since those names differ earlier and still share device 0.
    // Names without an identifier are listed with identifier 0.
    const Case cases[] = {
        {"two ports of one device, then another", {"Synth A", "Synth B", "Piano 1"}, {5, 6, 7}, "5:0/0 6:0/1 7:1/0 "},
        {"ranks follow the names, not the order", {"Synth B", "Synth A"}, {5, 6}, "5:0/1 6:0/0 "},
        {"the interface prefix makes one device",
         {"ORVELT TARSK-1 Out", "Other X", "ORVELT TARSK-2 Out"},
         {1, 2, 3},
         "1:0/0 2:1/0 3:0/1 "},
        {"names differing before the last character", {"Synth A1", "Synth B1"}, {1, 2}, "1:0/0 2:1/0 "},
        {"more names than identifiers", {"A1", "B1", "C1"}, {8}, "8:0/0 0:1/0 0:2/0 "},
        {"an empty name has no device of its own rank", {"", "X1"}, {1, 2}, "1:0/0 2:1/0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnPrefSep sep;
        sep.SetPortList(&c.names);
        sep.SetPortIDArray(c.ids.data(), static_cast<int>(c.ids.size()));
        sep.UpdatePortInfo();
        EXPECT_EQ(Devices(sep), c.devices);
    }
}

} // namespace
