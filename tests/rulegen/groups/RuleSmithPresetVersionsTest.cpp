// Every version string a preset writer ever wrote, loaded from a file made
// in the test: the notice or number request it shows, the header it reads,
// the loader of each group in the order of the file, the sets it switches
// off and the steps after the groups. The expectations are written as the
// first version of each layout, in a form of their own.

#include "rulegen/groups/RuleSmithParamSet.h"

#include "PresetFiles.h"
#include "platform/Archive.h"
#include "platform/FileAccess.h"
#include "rulegen/framework/RuleSmithVersion.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/vibrato/VibRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

using RuleSmithVersion::Key;

// "first:layout" pairs from the newest run down; a version reads the layout
// of the first run that starts at or below it.
const std::map<std::string, std::string> kRunStarts = {
    {"Common", "3.056:3056 2.008:2008 2.004:2004 2.000:1366 1.366:1366 1.348:1348 1.322:1322 1.320:1320"},
    {"Velocity",
     "3.047:3047 3.022:3022 3.017:3017 3.015:3015 3.014:3014 3.04:304 3.02:302 2.089:2089 2.084:2084 2.083:2083 "
     "2.052:2052 2.049:2049 2.048:2048 2.034:2034 2.029:2029 2.022:2022 2.021:2021 2.020:2020 2.019:2019 "
     "2.011:2011 2.010:2010 2.005:2005 2.000:1377 1.377:1377 1.372:1372 1.363:1363 1.362:1362 1.320:1320 "
     "1.318:1318 1.313:1313 1.295:1295 1.290:1290 1.289:1289 1.288:1288 1.285:1285 1.278:1278 1.223:1223 "
     "1.215:1215 1.200:1200 1.102:1102 1.101:1101 1.100:1100"},
    {"Timing",
     "3.041:3041 3.040:3040 3.04:304 3.02:302 2.089:2089 2.084:2084 2.078:2078 2.066:2066 2.060:2060 2.045:2045 "
     "2.027:2027 2.020:2020 2.014:2014 2.013:2013 2.000:1363 1.363:1363 1.320:1320 1.293:1293 1.252:1252 "
     "1.232:1232 1.221:1221 1.200:1200 1.101:1101 1.100:1100"},
    {"Hammering",
     "3.067:3067 3.041:3041 3.04:304 3.03:303 3.02:302 2.000:1363 1.363:1363 1.346:1346 1.327:1327 1.320:1320 "
     "1.245:1245 1.200:1200 1.100:1100"},
    {"Choking",
     "3.017:3017 3.04:304 3.02:302 2.046:2046 2.032:2032 2.030:2030 2.022:2022 2.020:2020 2.009:2009 2.000:1349 "
     "1.349:1349 1.348:1348 1.346:1346 1.341:1341 1.329:1329 1.320:1320 1.284:1284 1.283:1283 1.266:1266 "
     "1.241:1241 1.237:1237 1.212:1212 1.207:1207 1.200:1200 1.102:1102 1.100:1100"},
    {"ChokingSlide",
     "2.020:Slide2020 2.000:Slide1350 1.350:Slide1350 1.320:Slide1320 1.237:Slide1237 1.236:Slide1236 "
     "1.209:Slide1209 1.200:Slide1200 1.100:Slide1100"},
    {"Vibrato",
     "3.09:309 3.07:307 3.04:304 3.03:303 2.084:2084 2.067:2067 2.022:2022 2.020:2020 2.000:1376 1.376:1376 "
     "1.347:1347 1.342:1342 1.338:1338 1.335:1335 1.320:1320 1.274:1274 1.262:1262 1.258:1258 1.228:1228 "
     "1.217:1217 1.200:1200 1.115:1115 1.113:1113 1.112:1112 1.109:1109 1.106:1106 1.100:1100"},
    {"Timbre",
     "3.072:3072 3.071:3071 3.064:3064 3.063:3063 3.062:3062 3.061:3061 3.059:3059 3.053:3053 3.048:3048 "
     "3.046:3046 3.045:3045 3.038:3038 3.037:3037 3.035:3035 3.019:3019 3.016:3016 3.03:303 3.01:301 2.000:1200 "
     "1.200:1200 1.105:1105 1.104:1104"},
    {"Stroke",
     "3.073:3073 3.071:3071 3.061:3061 3.060:3060 3.048:3048 3.046:3046 3.041:3041 3.039:3039 3.036:3036 "
     "3.035:3035 3.034:3034 3.033:3033 3.032:3032 3.030:3030 3.029:3029 3.028:3028 3.023:3023 3.021:3021 "
     "3.020:3020 3.018:3018 3.013:3013 3.012:3012 3.011:3011 3.010:3010 3.08:308 3.06:306 3.05:305 3.04:304 "
     "2.104:2104 2.089:2089 2.084:2084 2.051:2051 2.046:2046 2.043:2043 2.041:2041 2.022:2022 2.020:2020 "
     "2.018:2018 2.000:1379 1.379:1379 1.378:1378 1.374:1374 1.364:1364 1.357:1357 1.344:1344 1.328:1328 "
     "1.327:1327 1.324:1324 1.320:1320 1.312:1312 1.310:1310 1.306:1306 1.304:1304 1.302:1302 1.301:1301 "
     "1.297:1297 1.296:1296 1.273:1273 1.269:1269 1.266:1266 1.263:1263 1.260:1260 1.259:1259 1.257:1257 "
     "1.244:1244 1.234:1234 1.227:1227 1.225:1225 1.219:1219 1.213:1213 1.206:1206 1.201:1201"},
    {"Timbre2", "3.067:3067 3.057:3057 3.046:3046 2.000:1320 1.320:1320 1.206:1206"},
    {"FreeSet", "2.000:1253 1.253:1253 1.251:1251"},
    {"Fingering", "3.026:3026 2.000:1345 1.345:1345 1.320:1320 1.303:1303 1.291:1291 1.281:1281 1.279:1279 1.275:1275"},
    {"Tempo", "3.03:303 2.020:2020 2.001:2001 2.000:1321 1.321:1321"},
    {"Pedal", "2.070:2070 2.001:2001"},
    {"Strings",
     "3.070:3070 3.069:3069 3.068:3068 3.067:3067 3.066:3066 3.065:3065 3.058:3058 3.057:3057 3.054:3054 "
     "3.053:3053 3.050:3050 3.049:3049 3.03:303 2.001:2001"},
    {"FreeSet2", "2.047:1253"},
    {"Brass", "3.068:3068 3.058:3058 3.057:3057 3.055:3055 3.052:3052 3.051:3051 3.049:3049 2.065:2065"},
    {"Lumo",
     "3.069:3069 3.048:3048 3.046:3046 3.044:3044 3.043:3043 3.042:3042 3.027:3027 3.026:3026 3.025:3025 "
     "3.024:3024 3.023:3023 3.022:3022 3.016:3016 3.013:3013 3.01:301"},
};

// The tables run newest first, so the first run whose start is not above the key is the wanted
// one. LoaderOf("Common", 2003) passes 3.056, 2.008 and 2.004, stops at 2.000 and gives
// "Common.Serialize1366". A run put out of order would hide the older ones after it.
std::string LoaderOf(const std::string& group, int key)
{
    std::istringstream runs(kRunStarts.at(group));
    std::string run;
    while (runs >> run) {
        // The part after the colon is pasted on as it stands, so "2.020:Slide2020" gives
        // "ChokingSlide.SerializeSlide2020". It need not match the first version of the run: 2.000
        // has an entry of its own in many groups and points back to a version-1 layout.
        const size_t colon = run.find(':');
        if (Key(run.substr(0, colon)) <= key)
            return group + ".Serialize" + run.substr(colon + 1);
    }
    // Reached when the version is older than the group's first run, which means the order of
    // groups and this table disagree. The failure is not fatal, so the caller goes on with an
    // empty loader name.
    ADD_FAILURE() << "no layout of " << group << " for " << key;
    return "";
}

// Splits on white space. An empty text gives an empty list, which is what the rows without any
// steps in kOldVersions rely on.
std::vector<std::string> SplitWords(const char* words)
{
    std::istringstream in(words);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Starts from the newest order and takes groups away as the key falls, so each block builds on
// what the one before it left; the blocks can't be reordered. The bounds have to agree with the
// oldest run of the dropped group in kRunStarts.
std::vector<std::string> OrderOf(int key)
{
    const char* order1 = "Common Velocity Timing Hammering Choking Vibrato Timbre Stroke Timbre2 FreeSet Fingering "
                         "Tempo Pedal Strings FreeSet2 Brass Lumo";
    if (key >= 3001)
        return SplitWords(order1);
    // Lumo is the last group and comes with 3.01, so 3.00 and the versions down to 2.102 hold the
    // same order without it.
    if (key >= 2102) {
        auto order = SplitWords(order1);
        order.pop_back();
        return order;
    }
    // Below 2.102 Common is not the first group but sits between Fingering and Tempo; the others
    // keep their relative order.
    const char* order3 = "Velocity Timing Hammering Choking Vibrato Timbre Stroke Timbre2 FreeSet Fingering Common "
                         "Tempo Pedal Strings FreeSet2 Brass";
    auto order = SplitWords(order3);
    if (key >= 2065)
        return order;
    // Brass goes here (its first run is 2.065) and FreeSet2 at the next pop (2.047). Both pops
    // rely on these two being the last names of the list.
    order.pop_back();
    if (key >= 2047)
        return order;
    order.pop_back();
    if (key >= 2022)
        return order;
    // Index 5 is the place between Vibrato and Timbre. Before 2.022 the slide part of choking is a
    // section of its own there, the same place it has in kVer1Groups.
    order.insert(order.begin() + 5, "ChokingSlide");
    if (key >= 2001)
        return order;
    // Drops Pedal and Strings, which begin with 2.001. Only 2.000 is meant to get this far, and
    // the 13 groups left are those of kVer1Groups in the same order.
    order.resize(order.size() - 2);
    return order;
}

// What a version-1 file holds, by its position among the groups.
const char* const kVer1Groups[] = {"Velocity", "Timing",  "Hammering", "Choking",   "Vibrato", "ChokingSlide", "Timbre",
                                   "Stroke",   "Timbre2", "FreeSet",   "Fingering", "Common",  "Tempo"};

// Gives the length of the prefix of kVer1Groups that a version holds. Files only grew at the end,
// so a count is enough: 1.206 gives 9, Velocity to Timbre2. Each bound is the first version of the
// group it adds, as in kRunStarts.
int Ver1GroupCount(int key)
{
    if (key >= 1321)
        return 13;
    if (key == 1320)
        return 12;
    if (key >= 1275)
        return 11;
    if (key >= 1251)
        return 10;
    if (key >= 1206)
        return 9;
    if (key >= 1201)
        return 8;
    if (key >= 1104)
        return 7;
    // The versions from 1.100 to 1.103 end with ChokingSlide, before Timbre comes in.
    return 6;
}

// The set's steps for groups that version-1 files lack, from the one named on.
std::vector<std::string> StepsFrom(const std::string& first)
{
    // Each inner list starts with the conversion that names it, followed by the loads and
    // conversions it sets off. Hammering.DataConv2046 therefore belongs to the step of
    // DataConv2001; versions from 2.001 to 2.045 run it without that step, and the test below
    // spells out their list by hand.
    const std::vector<std::vector<std::string>> chain = {
        {"DataConv1201", "Stroke.Serialize1100"},
        {"DataConv1206", "Timbre2.Serialize1100"},
        {"DataConv1320", "Common.SerializeOld"},
        {"DataConv1321", "Tempo.Serialize1100"},
        {"DataConv2001", "Pedal.Serialize1100", "Strings.Serialize1100", "Hammering.DataConv2046"},
        {"DataConv300"},
        {"DataConv3050"},
    };
    std::vector<std::string> out;
    bool on = false;
    for (const auto& step : chain) {
        // Once the named step is found the flag stays on, so the result is the tail of the chain:
        // from "DataConv2001" it is that step's four entries, DataConv300 and DataConv3050. A name
        // the chain lacks gives an empty list.
        on = on || step.front() == first;
        if (on)
            out.insert(out.end(), step.begin(), step.end());
    }
    return out;
}

// Shows everything in the trace; answers OK with fixed numbers or Cancel.
class RecordingPrompt : public IRuleSmithPrompt {
public:
    explicit RecordingPrompt(std::vector<std::string>& trace) : m_trace(trace) {}
    // Show 0 is a plain notice; other values ask for a number. The range goes into the trace as
    // min-max, though the arguments come with max first.
    bool Ask(const std::string& text, int show, int max, int min, int start, int& number) override
    {
        if (show == 0) {
            m_trace.push_back("notice:" + text);
        } else {
            m_trace.push_back("ask:" + text + ":" + std::to_string(min) + "-" + std::to_string(max));
            // Tells the two questions apart by their upper bound: the tempo allows up to 300 and
            // gets 150, the group time gets 500. The number is filled in even when the answer is
            // Cancel, so the tests with Cancel also show that the set then takes 120 and not what
            // was left in this argument.
            number = max == 300 ? 150 : 500;
        }
        return answerOk;
    }
    // Also returned for plain notices, where the tests expect the load to go on either way.
    bool answerOk = false;

private:
    // A reference to the caller's list, which must outlive the prompt. Sharing one list with the
    // set's load trace puts notices and loaders in one sequence.
    std::vector<std::string>& m_trace;
};

// What one load leaves behind. consumedAll has no starting value and is set by LoadWithTrace after
// the read.
struct LoadRun {
    std::vector<std::string> trace;
    bool consumedAll;
};

// Loads the bytes into a fresh set through Serialize and returns the trace. The set lives only
// inside this function, so checks on its members have to be passed in as the last argument.
LoadRun LoadWithTrace(const std::vector<uint8_t>& bytes, bool vupDlg, bool answerOk,
                  std::function<void(CRuleSmithParamSet&)> after = nullptr)
{
    LoadRun run;
    CRuleSmithParamSet set;
    RecordingPrompt prompt(run.trace);
    prompt.answerOk = answerOk;
    // Prompt, notice switch and trace have to be in place before Serialize, since the notice comes
    // before the first group is read.
    set.SetPrompt(&prompt);
    set.m_bVupDlg = vupDlg;
    set.SetLoadTrace(&run.trace);
    Archive in(bytes);
    set.Serialize(in);
    // True only if the loaders took exactly the bytes the file holds. With sections added up from
    // SectionSize, a loader that reads too little leaves a rest here, even when the trace is
    // right.
    run.consumedAll = in.atEnd();
    if (after)
        after(set);
    return run;
}

// Builds the expected trace of each version from the tables above and compares it as a whole, so a
// missing, doubled or misplaced entry fails. Both settings of the notice switch must give the same
// loaders and steps.
TEST(RuleSmithPresetVersions, EveryVersionFrom2000To3073ReadsItsHeaderAndGroupsInOrder)
{
    const auto versions = PresetFiles::SetVersions();
    // Pins the size of the list, so that a version lost from it can't shorten the loop unseen.
    ASSERT_EQ(versions.size(), 177u);
    for (const std::string& v : versions) {
        const int key = Key(v);
        SCOPED_TRACE(v);
        std::vector<std::string> loaders;
        size_t sections = 0;
        for (const std::string& group : OrderOf(key)) {
            loaders.push_back(LoaderOf(group, key));
            // The file gets the sum of the section sizes. This works only because the groups are
            // read one after another with no bytes between them.
            sections += PresetFiles::SectionSize(loaders.back());
        }
        // The voice kind follows the category in the header from 3.00 on. For older versions it is
        // left out of the file and its entry out of the trace.
        const bool voiceKind = key >= 3000;
        const auto bytes = PresetFiles::File(v, 2, voiceKind ? std::optional<int32_t>(2) : std::nullopt, sections);

        for (const bool vupDlg : {true, false}) {
            SCOPED_TRACE(vupDlg ? "notices on" : "notices off");
            std::vector<std::string> expected;
            // Up to 2.103 the notice comes whatever the switch says; from 2.104 to 3.072 only with
            // the switch on; 3.073 needs no conversion and shows none. So 2.103 is announced in
            // both passes and 2.104 in one.
            const bool noticeShown = key <= 2103 || (key != 3073 && vupDlg);
            if (noticeShown)
                expected.push_back("notice:Convert [" + v + "] to [3.073]");
            expected.push_back("Category");
            if (voiceKind)
                expected.push_back("VoiceKind");
            expected.insert(expected.end(), loaders.begin(), loaders.end());
            std::vector<std::string> steps;
            // The older the file, the more of the chain runs. 2.000 starts at DataConv2001, 2.001
            // to 2.045 at the hammering conversion, 2.046 to 2.104 at DataConv300, later ones up
            // to 3.049 at DataConv3050; from 3.050 on the list stays empty.
            if (key == 2000)
                steps = StepsFrom("DataConv2001");
            else if (key <= 2045)
                steps = {"Hammering.DataConv2046", "DataConv300", "DataConv3050"};
            else if (key <= 2104)
                steps = StepsFrom("DataConv300");
            else if (key <= 3049)
                steps = StepsFrom("DataConv3050");
            expected.insert(expected.end(), steps.begin(), steps.end());
            expected.push_back("Recalculate");

            // Answers Cancel, so this also shows that turning down a plain notice doesn't stop the
            // load.
            const LoadRun run = LoadWithTrace(bytes, vupDlg, false);
            EXPECT_EQ(run.trace, expected);
            EXPECT_TRUE(run.consumedAll);
        }
    }
}

// Version-1 files have no category and no voice kind, so the groups follow the version string
// directly. Each file is loaded twice, since the answer to the question changes the values but
// must not change the trace.
TEST(RuleSmithPresetVersions, EveryVersion1FileAsksWhatItLacksAndUpgradesThroughTheSetsSteps)
{
    const auto versions = PresetFiles::Ver1Versions();
    ASSERT_EQ(versions.size(), 197u);
    for (const std::string& v : versions) {
        const int key = Key(v);
        SCOPED_TRACE(v);
        std::vector<std::string> loaders;
        size_t sections = 0;
        for (int i = 0; i < Ver1GroupCount(key); ++i) {
            loaders.push_back(LoaderOf(kVer1Groups[i], key));
            sections += PresetFiles::SectionSize(loaders.back());
            // Version 1.101 alone loads the old Common right after ChokingSlide, its sixth group.
            // Nothing is added to the section size, because that step reads no bytes of the file.
            if (i == 5 && key == 1101)
                loaders.push_back("Common.SerializeOld");
        }
        const auto bytes = PresetFiles::File(v, std::nullopt, std::nullopt, sections);
        // The two ranges that ask for a number don't touch: 1.100 to 1.114 ask for the tempo,
        // 1.201 to 1.205 for the group time. Those between and after them show the plain notice.
        const bool tempo = key >= 1100 && key <= 1114;
        const bool groupTime = key >= 1201 && key <= 1205;

        for (const bool ok : {true, false}) {
            SCOPED_TRACE(ok ? "OK" : "Cancel");
            std::vector<std::string> expected;
            const std::string convert = "Convert [" + v + "] to [3.073]";
            if (tempo)
                expected.push_back("ask:" + convert + "\nPlease input standard tempo.:10-300");
            else if (groupTime)
                expected.push_back("ask:" + convert + "\nPlease input Group-Time of CutAlt.:80-960");
            else
                expected.push_back("notice:" + convert);
            expected.insert(expected.end(), loaders.begin(), loaders.end());
            std::vector<int> off;
            // The later the file, the fewer sets are left to switch off. The bounds are those at
            // which Timbre (1.104), Stroke (1.201) and Timbre2 (1.206) join the file. The order
            // inside each list counts, because the trace is compared in order.
            if (key <= 1103)
                off = {110, 111, 145, 122};
            else if (key <= 1200)
                off = {145, 122};
            else if (key <= 1205)
                off = {122};
            for (int setNo : off)
                expected.push_back("SetSetOn(" + std::to_string(setNo) + ",0)");
            // Picks the conversion that adds the first group the file lacks: up to 1.200 that is
            // Stroke, up to 1.205 Timbre2, up to 1.319 Common, for 1.320 Tempo. Later version-1
            // files have all 13 groups and start at DataConv2001, as 2.000 does.
            const char* first = key <= 1200   ? "DataConv1201"
                                : key <= 1205 ? "DataConv1206"
                                : key <= 1319 ? "DataConv1320"
                                : key == 1320 ? "DataConv1321"
                                              : "DataConv2001";
            const auto steps = StepsFrom(first);
            expected.insert(expected.end(), steps.begin(), steps.end());
            expected.push_back("Recalculate");

            // The value the set should work with: the prompt's number on OK, 120 on Cancel. For
            // versions that ask nothing it is not used.
            const int number = ok ? (tempo ? 150 : 500) : 120;
            const LoadRun run = LoadWithTrace(bytes, true, ok, [&](CRuleSmithParamSet& set) {
                if (tempo) {
                    // Files before 1.109 take the time multiplier from the
                    // standard tempo alone; later ones scale the 0 they hold.
                    const double vib1Speed = key > 1108 ? 0.0 : ok ? 250.0 : 200.0;
                    // The multiplier grows in step with the tempo: 150 gives 250 and 120 gives
                    // 200, both five thirds of the tempo.
                    EXPECT_EQ(set.Vibrato().Item(13)->m_dTs, vib1Speed);
                }
                if (groupTime) {
                    // The strum group time divides the down stroke of the
                    // zero file (0.5 after the steps before it).
                    EXPECT_NEAR(set.Stroke().m_dCut1DnStrk, number == 500 ? 0.527009222661397 : 1.242236024844720,
                                1e-12);
                }
                // The trace shows that the calls were made; this shows that no later step of the
                // upgrade switched the sets on again.
                for (int setNo : off)
                    EXPECT_EQ(set.IsSetOn(setNo), 0) << setNo;
            });
            EXPECT_EQ(run.trace, expected);
            EXPECT_TRUE(run.consumedAll);
        }
    }
}

// The preset seeds of the fuzz target, as tools/presetseeds writes them:
// each loads whole, and among them is a version of every run of versions
// that one loader of a group reads.
TEST(RuleSmithPresetVersions, TheFuzzSeedsLoadWholeAndReachEveryLoaderOfEveryGroup)
{
    std::vector<int> keys;
    for (const auto& entry : std::filesystem::directory_iterator(VOLANTRIX_PRESET_SEEDS)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(entry.path(), bytes).ok());
        // Each seed is loaded by both ways in: Serialize with the trace, which shows that no bytes
        // are left over, and Load, which has to report success.
        EXPECT_TRUE(LoadWithTrace(bytes, false, false).consumedAll);
        CRuleSmithParamSet set;
        EXPECT_TRUE(set.Load(bytes, name).ok);
        // Takes the version out of the name by dropping the leading v and the last four
        // characters: "v3.073.pr5" has 10 characters, and 5 from index 1 give "3.073". Seeds with
        // other names are loaded but don't count towards the runs.
        if (name.rfind("v", 0) == 0 && name.size() > 5)
            keys.push_back(Key(name.substr(1, name.size() - 5)));
    }
    for (const auto& [group, starts] : kRunStarts) {
        std::istringstream runs(starts);
        int above = INT32_MAX; // the first version of the run above, newest first
        for (std::string run; runs >> run;) {
            const int first = Key(run.substr(0, run.find(':')));
            // A run covers the keys from its own start up to, but not including, the start of the
            // newer run. For Common, the run of 2.008 needs a seed from 2008 to 3055. Without any
            // seeds every run fails, so an empty directory can't pass.
            EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](int k) { return k >= first && k < above; }))
                << group << ": no seed of the run from " << run;
            above = first;
        }
    }
}

// These versions are known but refused: neither a header entry nor a loader may appear. The
// recalculation at the end still runs.
TEST(RuleSmithPresetVersions, TheOldestVersionsAreRefused)
{
    for (const char* v : {"1.000", "1.001", "1.002", "1.003"}) {
        SCOPED_TRACE(v);
        const LoadRun run = LoadWithTrace(PresetFiles::File(v, std::nullopt, std::nullopt, 8), true, true);
        const std::vector<std::string> expected = {
            std::string("notice:This Version [") + v + "] is not supported.\nIt is too old.[" + v +
                "]を[3.073]に変換できません。",
            "notice:Input Error.", "notice:Input Error.", "Recalculate"};
        EXPECT_EQ(run.trace, expected);
    }
}

TEST(RuleSmithPresetVersions, StringsNoWriterUsedReadNothing)
{
    struct Case {
        const char* version;
        int inputErrors;  // a string beginning "1." passes the version-1 dispatch too
    };
    // Near misses of real versions: numbers in the gaps between written ones, such as 1.116 after
    // 1.115, and spellings with a digit or a blank too many or too few. The string has to match as
    // written; falling inside a range of versions is not enough.
    for (const Case c : {Case{"", 1}, Case{"3.031", 1}, Case{"2.064", 1}, Case{"3.73", 1}, Case{"3.073 ", 1},
                         Case{"3.10", 1}, Case{"4.000", 1}, Case{"1.381", 2}, Case{"1.116", 2}, Case{"1.199", 2},
                         Case{"1.099", 2}, Case{"1.38", 2}, Case{"1.3800", 2}, Case{"1.380 ", 2}}) {
        SCOPED_TRACE(c.version);
        // Category and voice kind are in the file, yet the expected trace has no entry for them:
        // an unknown version stops before the header.
        const LoadRun run = LoadWithTrace(PresetFiles::File(c.version, 2, 2, 0), true, true);
        std::vector<std::string> expected = {std::string("notice:Input Error.ver.") + c.version};
        for (int i = 0; i < c.inputErrors; ++i)
            expected.push_back("notice:Input Error.");
        expected.push_back("Recalculate");
        EXPECT_EQ(run.trace, expected);
    }
}


// --- Whole old presets, section by section ---------------------------------------

// One group's section of an old file: zero bytes but for the members the
// end-to-end walk below checks, written field by field in the layout the
// loader reads.
std::vector<uint8_t> SectionOf(const std::string& loader)
{
    // The values are chosen to differ from zero and from what the upgrade puts in by itself, so a
    // member read from the wrong place shows. A loader without a branch here gets a section of
    // zeros.
    Archive out;
    const auto zeros = [&](size_t n) {
        for (size_t i = 0; i < n; ++i)
            out << uint8_t(0);
    };
    if (loader == "Common.Serialize3056" || loader == "Common.Serialize2008") {
        // Switch, eleven doubles (the first, the chord divisor, set), the two
        // group-time modes, the group time, the gap and (3.056) the bend switch.
        out << int32_t(0) << 0.375;
        zeros(10 * 8 + 2);
        out << uint32_t(777) << 12.5;
        if (loader == "Common.Serialize3056")
            out << int32_t(1);
    } else if (loader == "Common.Serialize1366") {
        // Switch, the old gap in ticks, eleven doubles, one group-time mode.
        out << int32_t(0) << uint32_t(96) << 0.375;
        // Ten doubles and one mode byte complete this layout. It holds no group time, so such
        // files are expected to end with 480 instead of 777, and the 96 ticks of the old gap to
        // come out as 100.
        zeros(10 * 8 + 1);
    } else if (loader.rfind("Hammering.Serialize", 0) == 0 && loader != "Hammering.Serialize302") {
        // Switch and probability. The 0.75 is written for layouts before 1.327 and after 3.02 as
        // well; there kOldVersions expects 100, so these bytes must not end up as the probability.
        out << int32_t(1) << 0.75;
    } else if (loader == "FreeSet.Serialize1253" || loader == "FreeSet2.Serialize1253") {
        // Index 7 is the character after "FreeSet": a dot for the first group, a 2 for the second.
        // The two get different texts, numbers and names, so a mix-up between them can't pass.
        const bool second = loader[7] == '2';
        out << int32_t(1);
        out.WriteString(second ? "#set:2\n#name:two\n" : "#set:1\n#name:one\n");
        out << int32_t(second ? 4 : 3);
        out.WriteString(second ? "second" : "first");
    } else if (loader == "FreeSet.Serialize1251") {
        // This layout has the switch and no text, the case marked -1 in kOldVersions.
        out << int32_t(1);
    } else if (loader == "Timbre2.Serialize3067" || loader == "Timbre2.Serialize3057" ||
               loader == "Timbre2.Serialize3046") {
        // The release calibration's switch first, the filter's at byte 12.
        out << int32_t(1);
        zeros(8);
        out << int32_t(1);
    } else if (loader == "Timbre2.Serialize1320" || loader == "Timbre2.Serialize1206") {
        out << int32_t(1);
    }
    std::vector<uint8_t> bytes = out.takeBytes();
    // Only ever lengthens. The free texts may make a section longer than the listed size, and
    // cutting it back would break the strings.
    if (bytes.size() < PresetFiles::SectionSize(loader))
        bytes.resize(PresetFiles::SectionSize(loader), 0);
    return bytes;
}

struct Section {
    std::string group;
    std::vector<uint8_t> bytes;
};

// A file together with its map: bytes is the header up to headerEnd followed by the sections in
// order, without gaps. The loaders can be one more than the sections, since 1.101 has a load that
// takes no bytes.
struct OldPreset {
    std::vector<uint8_t> bytes;
    size_t headerEnd = 0;
    std::vector<Section> sections;
    std::vector<std::string> loaders;
};

// Puts together a file for any version of the tables. A negative category or voice kind is not
// written at all, while 0 is a real value and is.
OldPreset BuildOldPreset(const std::string& version, int category, int voiceKind)
{
    const int key = Key(version);
    std::vector<std::string> groups;
    if (key >= 2000) {
        groups = OrderOf(key);
    } else {
        // Version-1 files take their groups from the fixed list, newer ones from OrderOf; all else
        // below is the same for both.
        for (int i = 0; i < Ver1GroupCount(key); ++i)
            groups.push_back(kVer1Groups[i]);
    }
    OldPreset p;
    Archive head;
    head.WriteString(version);
    if (category >= 0)
        head << int32_t(category);
    if (voiceKind >= 0)
        head << int32_t(voiceKind);
    p.bytes = head.takeBytes();
    p.headerEnd = p.bytes.size();
    for (size_t i = 0; i < groups.size(); ++i) {
        p.loaders.push_back(LoaderOf(groups[i], key));
        p.sections.push_back({groups[i], SectionOf(p.loaders.back())});
        p.bytes.insert(p.bytes.end(), p.sections.back().bytes.begin(), p.sections.back().bytes.end());
        // Only the name is recorded. A section for it would shift all that follows and leave bytes
        // that no loader reads.
        if (i == 5 && key == 1101)
            p.loaders.push_back("Common.SerializeOld");
    }
    return p;
}

// One version of each run of the dispatch tables, with what its file holds
// (category and voice kind -1 where the version has none) and what the
// members written into its sections read as once upgraded to 3.073.
struct OldVersion {
    const char* version;
    int category, voiceKind;
    const char* steps;  // the set's steps after the groups, as traced
    // The file's voice kind where it has one, as from 3.00 on, and 0 for all older files.
    int voiceKindAfter;
    // Sets 122 and 272: both start off from layouts before 3.046, whatever
    // the file held; older non-guitar presets switch them off too.
    int filterOn, releaseOn;
    // The Common members after the upgrade. Files with layout 1366 or later keep the written 0 and
    // 0.375. For 1.320 the section is all zeros and older files have none, so the 1, 0.48, 4 and
    // 480 of those rows come from the upgrade.
    BOOL common;
    double chordDivisor, gap;
    ULONG groupTime;
    // Read from the file by layout 3056 alone. The row 3.050 still uses layout 2008 and ends with
    // 0, as do all older rows.
    BOOL bendProc;
    // The hammer-on probability: read by the layouts 1.327 to 3.02, started
    // anew for older ones, held in an item from 3.03 on.
    double hammerOn;
    int freeSets;  // free texts the file holds whole (0, 1 or 2); -1: the switch alone
};

const OldVersion kOldVersions[] = {
    {"3.073", 2, 2, "", 2, 1, 1, 0, 0.375, 12.5, 777, 1, 100, 2},
    {"3.050", 3, 1, "", 1, 1, 1, 0, 0.375, 12.5, 777, 0, 100, 2},
    {"3.01", 2, 2, "DataConv3050", 2, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 2},
    {"3.00", 0, 1, "DataConv3050", 1, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 2},
    {"2.104", 4, -1, "DataConv300 DataConv3050", 0, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 2},
    {"2.102", 0, -1, "DataConv300 DataConv3050", 0, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 2},
    {"2.065", 5, -1, "DataConv300 DataConv3050", 0, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 2},
    {"2.047", 1, -1, "DataConv300 DataConv3050", 0, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 2},
    {"2.046", 2, -1, "DataConv300 DataConv3050", 0, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 1},
    {"2.022", 0, -1, "Hammering.DataConv2046 DataConv300 DataConv3050", 0, 0, 0, 0, 0.375, 12.5, 777, 0, 0.75, 1},
    {"2.001", 3, -1, "Hammering.DataConv2046 DataConv300 DataConv3050", 0, 0, 0, 0, 0.375, 100, 480, 0, 0.75, 1},
    {"2.000", 0, -1,
     "DataConv2001 Pedal.Serialize1100 Strings.Serialize1100 Hammering.DataConv2046 DataConv300 DataConv3050", 0, 0,
     0, 0, 0.375, 100, 480, 0, 0.75, 1},
    {"1.380", -1, -1,
     "DataConv2001 Pedal.Serialize1100 Strings.Serialize1100 Hammering.DataConv2046 DataConv300 DataConv3050", 0, 0,
     0, 0, 0.375, 100, 480, 0, 0.75, 1},
    {"1.320", -1, -1,
     "DataConv1321 Tempo.Serialize1100 DataConv2001 Pedal.Serialize1100 Strings.Serialize1100 "
     "Hammering.DataConv2046 DataConv300 DataConv3050",
     0, 0, 0, 1, 0.48, 4, 480, 0, 100, 1},
    {"1.275", -1, -1,
     "DataConv1320 Common.SerializeOld DataConv1321 Tempo.Serialize1100 DataConv2001 Pedal.Serialize1100 "
     "Strings.Serialize1100 Hammering.DataConv2046 DataConv300 DataConv3050",
     0, 0, 0, 1, 0.48, 4, 480, 0, 100, 1},
    {"1.251", -1, -1,
     "DataConv1320 Common.SerializeOld DataConv1321 Tempo.Serialize1100 DataConv2001 Pedal.Serialize1100 "
     "Strings.Serialize1100 Hammering.DataConv2046 DataConv300 DataConv3050",
     0, 0, 0, 1, 0.48, 4, 480, 0, 100, -1},
};

TEST(RuleSmithPresetVersions, AWholeOldPresetOfEachRunUpgradesEveryGroupAndStoresAs3073)
{
    for (const OldVersion& v : kOldVersions) {
        SCOPED_TRACE(v.version);
        const OldPreset old = BuildOldPreset(v.version, v.category, v.voiceKind);
        // Declared before the set, which keeps a pointer to it, so that it is destroyed after the
        // set.
        std::vector<std::string> trace;
        CRuleSmithParamSet set;
        set.SetLoadTrace(&trace);
        const RuleSmithLoadResult result = set.Load(old.bytes, "old.pr5");
        ASSERT_TRUE(result.ok) << result.error;

        // Each group's loader, in the file's order, then the set's steps.
        std::vector<std::string> loaders, steps;
        for (const std::string& line : trace) {
            if (line == "Category" || line == "VoiceKind" || line == "Recalculate")
                continue;
            // Splits by count: as many lines as the file has loaders, then the steps. If a loader
            // were missing, a step would move up into its place and both comparisons below would
            // fail.
            if (loaders.size() < old.loaders.size())
                loaders.push_back(line);
            else
                steps.push_back(line);
        }
        EXPECT_EQ(loaders, old.loaders);
        EXPECT_EQ(steps, SplitWords(v.steps));

        // A version without a category ends with 0, which the -1 of its row is turned into here.
        EXPECT_EQ(set.m_iCategory, std::max(v.category, 0));
        EXPECT_EQ(set.m_iVoiceKind, v.voiceKindAfter);
        EXPECT_EQ(set.IsSetOn(122), v.filterOn);
        EXPECT_EQ(set.IsSetOn(272), v.releaseOn);
        const CRuleSmithDataCommon& common = set.Common();
        EXPECT_EQ(common.m_bCommon, v.common);
        EXPECT_EQ(common.m_dCommonDivChord, v.chordDivisor);
        EXPECT_DOUBLE_EQ(common.m_dCommonCnstGap, v.gap);
        EXPECT_EQ(common.m_ulCommonGrpTime, v.groupTime);
        EXPECT_EQ(common.m_bPbProc, v.bendProc);
        EXPECT_EQ(set.Hammering().m_bHam01, 1);
        EXPECT_EQ(set.Hammering().m_dHam01Pro, v.hammerOn);
        EXPECT_EQ(set.FreeSet().m_bFreeSetOn, 1);
        EXPECT_EQ(*set.FreeSet().GetRuleText(), v.freeSets >= 1 ? "#set:1\n#name:one\n" : "");
        EXPECT_EQ(set.FreeSet().GetSetNo(), v.freeSets >= 1 ? 3 : 0);
        EXPECT_EQ(*set.FreeSet2().GetRuleText(), v.freeSets >= 2 ? "#set:2\n#name:two\n" : "");
        EXPECT_EQ(*set.FreeSet2().GetSetName(), v.freeSets >= 2 ? "second" : "");

        // Stored, the set is a 3.073 preset that reads back without a notice
        // and stores the same bytes again.
        const std::vector<uint8_t> stored = set.Store();
        // The check below looks at bytes 1 to 5. Byte 0 is the length in front of the version
        // string, so anything shorter than that must stop the test here.
        ASSERT_GT(stored.size(), 6u);
        EXPECT_EQ(std::string(stored.begin() + 1, stored.begin() + 6), "3.073");
        CRuleSmithParamSet again;
        ASSERT_TRUE(again.Load(stored, "new.pr5").ok);
        EXPECT_TRUE(again.HeadlessPrompt().Texts().empty());
        // Storing, loading and storing again has to give the same bytes; a member that is written
        // but not read back, or changed on the way, would show here.
        EXPECT_EQ(again.Store(), stored);
    }
}

// The versions that ask the user for a number: asked once, and Cancel
// upgrades with 120.
TEST(RuleSmithPresetVersions, AWholeOldPresetThatAsksForANumberUpgradesWith120OnCancel)
{
    // A null question means that the version shows the plain notice alone; the expected text is
    // then only the line with the two versions.
    struct Case {
        const char* version;
        const char* ask;
        std::vector<int> off;
        double vibratoSpeed;  // -1: not asked for the tempo
    };
    const Case cases[] = {
        {"1.206", nullptr, {}, -1},
        {"1.201", "Please input Group-Time of CutAlt.", {122}, -1},
        {"1.115", nullptr, {145, 122}, -1},
        {"1.113", "Please input standard tempo.", {145, 122}, 0.0},
        {"1.102", "Please input standard tempo.", {110, 111, 145, 122}, 200.0},
        {"1.101", "Please input standard tempo.", {110, 111, 145, 122}, 200.0},
        {"1.100", "Please input standard tempo.", {110, 111, 145, 122}, 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const OldPreset old = BuildOldPreset(c.version, -1, -1);
        std::vector<std::string> trace;
        CRuleSmithParamSet set;
        set.SetLoadTrace(&trace);
        ASSERT_TRUE(set.Load(old.bytes, "old.pr5").ok);
        // Version-1 files put no header entry into the trace, so the loaders stand at its very
        // front and can be cut off by count.
        std::vector<std::string> loaders(trace.begin(), trace.begin() + long(old.loaders.size()));
        EXPECT_EQ(loaders, old.loaders);
        const std::vector<std::string>& asked = set.HeadlessPrompt().Texts();
        // Notices and questions land in the same list. Exactly one text means that the notice and
        // the question come as one message and that no later step asks again.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], std::string("Convert [") + c.version + "] to [3.073]" +
                                (c.ask ? std::string("\n") + c.ask : std::string()));
        // The sets the version switches off after its groups, each once.
        std::vector<std::string> switchedOff, wanted;
        // Picked out of the whole trace and compared in order, so a set switched off twice or in
        // another order fails, as does one the version should leave alone.
        for (const std::string& line : trace)
            if (line.rfind("SetSetOn(", 0) == 0)
                switchedOff.push_back(line);
        for (int setNo : c.off) {
            wanted.push_back("SetSetOn(" + std::to_string(setNo) + ",0)");
            EXPECT_EQ(set.IsSetOn(setNo), 0) << setNo;
        }
        EXPECT_EQ(switchedOff, wanted);
        // Zero is a real expectation here: 1.113 asks for the tempo but scales the 0 from the
        // file. Only -1 skips the check.
        if (c.vibratoSpeed >= 0)
            EXPECT_EQ(set.Vibrato().Item(13)->m_dTs, c.vibratoSpeed);
        // Holds for 1.201 alone, the one row that asks for something other than the tempo. The
        // value is the one for a group time of 120.
        if (c.ask && c.vibratoSpeed < 0)
            EXPECT_NEAR(set.Stroke().m_dCut1DnStrk, 1.242236024844720, 1e-12);
        // Layouts before 1.327 held another scale: the probability starts anew.
        EXPECT_EQ(set.Hammering().m_dHam01Pro, 100.0);
        EXPECT_EQ(set.m_iVoiceKind, 0);
        const std::vector<uint8_t> stored = set.Store();
        CRuleSmithParamSet again;
        ASSERT_TRUE(again.Load(stored, "new.pr5").ok);
        EXPECT_TRUE(again.HeadlessPrompt().Texts().empty());
        EXPECT_EQ(again.Store(), stored);
    }
}

// Cut at the start of each group's section, inside it and one byte short of
// its end: the error names the file, the group the cut fell in and the byte
// where the read stopped, and the set keeps what it held. A cut at a start
// fails at exactly that byte, so the group before consumed no more than its
// section; a cut one byte short fails inside the group, so it needed all of it.
TEST(RuleSmithPresetVersions, AWholeOldPresetCutAnywhereNamesFileGroupAndByteAndChangesNothing)
{
    std::vector<std::string> versions;
    for (const OldVersion& v : kOldVersions)
        versions.push_back(v.version);
    for (const char* v : {"1.206", "1.201", "1.115", "1.113", "1.102", "1.101", "1.100"})
        versions.push_back(v);
    for (const std::string& version : versions) {
        SCOPED_TRACE(version);
        const int key = Key(version);
        const OldPreset old = BuildOldPreset(version, key >= 2000 ? 2 : -1, key >= 3000 ? 2 : -1);
        // One shortened file. The offset in the error has to lie between from and to, both
        // included, because a cut inside a group may stop any of its reads up to the cut.
        struct Cut {
            size_t keep;
            std::string part;
            size_t from, to;  // where the read that fails may start
        };
        // With no bytes the read fails at 0. With three, the length byte is there but the text is
        // short, so the error may name byte 0 or byte 1.
        std::vector<Cut> cuts = {{0, "version", 0, 0}, {3, "version", 0, 1}};
        // Version-1 files end their header with the version string and skip this. For 3.073 the
        // header takes 1 + 5 + 8 = 14 bytes, so the cut keeps 13 and the failing read starts from
        // 6 to 13.
        if (old.headerEnd > version.size() + 1)
            cuts.push_back({old.headerEnd - 1, "header", version.size() + 1, old.headerEnd - 1});
        size_t start = old.headerEnd;
        // A section of 110 bytes from byte 14 gives cuts at 14, 69 and 123. This needs sections of
        // at least one byte: for an empty one, end - 1 would lie in the group before and the range
        // would be empty.
        for (const Section& s : old.sections) {
            const size_t end = start + s.bytes.size();
            cuts.push_back({start, s.group, start, start});
            cuts.push_back({start + s.bytes.size() / 2, s.group, start, start + s.bytes.size() / 2});
            cuts.push_back({end - 1, s.group, start, end - 1});
            start = end;
        }
        // The sections have to fill the file to its last byte; otherwise the cuts would be placed
        // wrongly.
        ASSERT_EQ(start, old.bytes.size());
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(testing::Message() << "cut at " << cut.keep << " in " << cut.part);
            CRuleSmithParamSet set;
            // Gives the set contents unlike those of the file, which holds category 2 and the text
            // "#set:1". If a failed load left even one early group behind, the stored bytes would
            // differ.
            set.m_iCategory = 4;
            set.Lumo().SetProNum(82);
            set.FreeSet().SetText("#set:9\n");
            const auto before = set.Store();
            const std::vector<uint8_t> bytes(old.bytes.begin(), old.bytes.begin() + long(cut.keep));
            const RuleSmithLoadResult result = set.Load(bytes, "cut.pr5");
            EXPECT_FALSE(result.ok);
            const std::string lead = "cut.pr5: the preset is damaged in its " + cut.part + " part: ";
            ASSERT_EQ(result.error.rfind(lead, 0), 0u) << result.error;
            // Searches from the end, as the offset comes last. The 9 below is the length of " at
            // byte ", so the number starts right after it.
            const size_t at = result.error.rfind(" at byte ");
            ASSERT_NE(at, std::string::npos) << result.error;
            const size_t offset = std::stoul(result.error.substr(at + 9));
            EXPECT_GE(offset, cut.from) << result.error;
            EXPECT_LE(offset, cut.to) << result.error;
            EXPECT_EQ(set.m_iCategory, 4);
            // Compares the whole stored set, so groups that were read in full before the cut must
            // be undone as well.
            EXPECT_EQ(set.Store(), before);
        }
    }
}

} // namespace
