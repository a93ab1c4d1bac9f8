/*
 * Runs the set marking over a table of instrument presets and compares the outcome with recorded
 * lists of set and subroutine numbers. Each row holds the inputs (category, voice kind, layer
 * kinds, a switch function) beside the expected texts. The test builds a fresh parameter set for
 * each row, fills the layers, applies the switch function, notes which sets are on, runs Mark and
 * then reads the switches again. That order matters: Mark changes the switches of the object it is
 * given, and the off and on lists are the difference across that call alone.
 */
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include "SetMarks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace SetMarks;

// One preset as the user could have set it: a category, a voice kind, the
// layers of the target voice and the switches that differ from the group
// defaults. The marking of each is compared whole, with what it switched.
struct Scenario {
    // Printed by the scoped trace when a comparison fails, so it has to tell apart the rows of one
    // instrument.
    const char* name;
    // The rows use 0 to 5, and instruments may share a number: brass section and trumpet are both
    // 3, choir and pop vocal both 5. Their rows then differ through layers and switches.
    int category;
    // By the row names, 0 is no voice kind, 1 articulation-model tunes and 2 a Lumo voice.
    int voiceKind;
    // The position in the list is the layer slot and the value is the kind stored there. The pedal
    // rows leave it empty too and so run on the same table as the guitar rows.
    std::vector<int> kinds;  // empty: the default guitar table
    // Called for each row without a check, so a row must name a function; an empty std::function
    // would throw std::bad_function_call.
    std::function<void(CRuleSmithParamSet&)> switches;
    // The marked sets as text, in ascending order with one space between entries. A run of three
    // or more is joined, as in "1-3", while two neighbours stay apart, as in "12 13". The
    // comparison is of the text, so the right numbers in another spelling still fail.
    const char* sets;
    // Same spelling as the sets, but subroutines are numbered on their own: 19 here is "#sub:19",
    // not set 19.
    const char* subs;
    // Sets that were on before the marking and off after it. This is independent of the marked
    // list: in the sax rows 296-299 stand in both, while in the first guitar row 94 stands in
    // neither although the preset switches it on.
    const char* switchedOff;
    // The opposite change, off before the marking and on after it. It is compared as well, so that
    // a set the marking turns on by itself cannot go unnoticed.
    const char* switchedOn;
};

// Each switch function of the table is this one or calls it first, so 445 and 451 are on in every
// preset and appear in every row's marked sets. A change here therefore touches the expectations
// of the whole table.
void LayerSetsOn(CRuleSmithParamSet& s)
{
    s.SetSetOn(445, 1);
    s.SetSetOn(451, 1);
}

// Shared by the three guitar rows, where the voice kind decides what becomes of these sets. Set 93
// is marked and kept for the Lumo voice ("93-106") but switched off for the other two kinds. Sets
// 94 and 232 are marked only for the Lumo voice, and 402 is marked in all three rows.
void Guitar(CRuleSmithParamSet& s)
{
    LayerSetsOn(s);
    s.SetSetOn(94, 1);   // Lumo bass
    s.SetSetOn(232, 1);  // pre-rest strum
    s.SetSetOn(93, 1);   // Lumo slide
    s.SetSetOn(402, 1);  // single-note fingering
    s.Choking().m_sChoLick1Type = 1;
    s.Choking().m_sChoSameType = 1;
}

// The three strings rows use the same layers and switches, so any difference between them comes
// from the voice kind: 188 and 189, for example, are marked only for the Lumo voice.
void Strings(CRuleSmithParamSet& s)
{
    LayerSetsOn(s);
    s.Strings().m_bEvaPhraseStartCC11 = 1;
    s.Strings().m_bChangeGlissDownInChordSw = 1;
    s.Strings().m_bChangeSpicatoActiveDetache = 1;
}

// Used with kBrass for all three voice kinds. The m_cLumoBrass value is one of the inputs that
// separate these rows from the trumpet row.
void BrassSection(CRuleSmithParamSet& s)
{
    LayerSetsOn(s);
    s.Brass().m_cLumoBrass = 1;
}

// Gives the trumpet row the same category and voice kind as the Lumo brass section but other
// layers and brass fields. The marking follows: 413, 418 and 429 appear for the trumpet and not
// for the section, while 483 and 484 appear only for the section. The phrase-start field here
// belongs to the brass group; the one set in Strings() is the strings group's own.
void Trumpet(CRuleSmithParamSet& s)
{
    LayerSetsOn(s);
    s.Brass().m_cLumoBrass = 0;
    s.Brass().m_bEvaPhraseStartCC11 = 0;
}

// The choir's setting is kept in the strings group. Set 305 is switched off before the snapshot is
// taken, so the off list never shows it; its effect is seen in the marked sets of the Lumo row,
// which read "301-304 306".
void Choir(CRuleSmithParamSet& s)
{
    LayerSetsOn(s);
    s.SetSetOn(305, 0);  // the pop-vocal p/f switch
    s.Strings().m_cChoirDefaultLumoNo = 29;
}

// The counterpart of Choir for the same category: with 305 on, the marked sets run through it as
// "296-307". Set 239 is marked and is missing from the off list, which holds 233-236 but stops
// short of it.
void PopVocal(CRuleSmithParamSet& s)
{
    LayerSetsOn(s);
    s.SetSetOn(305, 1);
    s.SetSetOn(239, 1);  // the tap set, kept by vocal voices
}

// In these lists the order is data, since entry i goes into layer slot i. Sorting one would put
// other kinds into the slots: in kTrumpet the third entry puts 28 into slot 2.
const std::vector<int> kStrings = {16, 13, 14, 15, 17, 18, 19, 20};
const std::vector<int> kBrass = {13, 14, 15, 21, 22, 24, 25, 26, 23};
const std::vector<int> kTrumpet = {14, 15, 28, 16, 29, 30, 26, 23};
const std::vector<int> kSax = {27, 14, 15, 16, 31, 30};
const std::vector<int> kChoir = {35, 36, 37, 38, 39, 40, 41, 42};
const std::vector<int> kPopVocal = {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 16};

// For each instrument that has both, the row for voice kind 1 equals the row for kind 0 with
// 282-294 added to the marked sets; subroutines and switched-off sets are the same. An edit that
// breaks this pattern in only one of the two rows deserves a second look.
const Scenario kScenarios[] = {
    {"guitar, no voice kind", 0, 0, {}, Guitar,
     /* sets */ "1-3 12 13 17 19 22 24 33-36 38 45 46 50 51 53 55-59 64-81 83-89 100-106 108-117 119 121-127 129-136 "
                "138-148 150-159 162 164-171 173-176 200 202-204 218 219 222 252-254 263 264 270 273-276 278-280 308 "
                "401-410 412 414-417 420-422 445 451",
     /* subroutines */ "3-8 10 11 17 19 20",
     /* switched off */ "93 107 184 190-192 210-213 296-299 454-458",
     /* switched on */ ""},
    {"guitar, articulation-model tunes", 0, 1, {}, Guitar,
     /* sets */ "1-3 12 13 17 19 22 24 33-36 38 45 46 50 51 53 55-59 64-81 83-89 100-106 108-117 119 121-127 129-136 "
                "138-148 150-159 162 164-171 173-176 200 202-204 218 219 222 252-254 263 264 270 273-276 278-280 "
                "282-294 308 401-410 412 414-417 420-422 445 451",
     /* subroutines */ "3-8 10 11 17 19 20",
     /* switched off */ "93 107 184 190-192 210-213 296-299 454-458",
     /* switched on */ ""},
    {"guitar, Lumo voice", 0, 2, {}, Guitar,
     /* sets */ "1-3 12 13 17 19 22 24 33-36 38 45 46 50 51 53 55-59 64-81 83-89 93-106 108-117 119 121-127 129-136 "
                "138-148 150-159 162 164-171 173-176 200 202-209 218-220 222-236 240-248 250-256 262-264 266 267 270 "
                "272-280 282-287 294 295 299 308 401-410 412 414-417 420-422 445 451",
     /* subroutines */ "3-8 10 11 17-24",
     /* switched off */ "107 184 190-192 210-213 296-299 454-458",
     /* switched on */ ""},
    {"pedal, no voice kind", 1, 0, {}, LayerSetsOn,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 180-187 202-204 218 219 222 254 270 403 404 407 409 445 451",
     /* subroutines */ "10 11 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 190-192 200 "
                        "210-213 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"pedal, articulation-model tunes", 1, 1, {}, LayerSetsOn,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 180-187 202-204 218 219 222 254 270 282-294 403 404 407 409 "
                "445 451",
     /* subroutines */ "10 11 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 190-192 200 "
                        "210-213 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"pedal, Lumo voice", 1, 2, {}, LayerSetsOn,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 180-187 202-204 218 219 222 254 270 272 403 404 407 409 445 "
                "451",
     /* subroutines */ "10 11 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 190-192 200 "
                        "210-213 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"strings, no voice kind", 2, 0, kStrings, Strings,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 107-109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 190-192 202-204 218 219 222 254 270 403 404 407 409 445 451",
     /* subroutines */ "10-15 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105 106 110 111 115-118 125 133 136 138 144 145 153 164 184 200 "
                        "210-213 233-236 263 264 280 405",
     /* switched on */ ""},
    {"strings, articulation-model tunes", 2, 1, kStrings, Strings,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 107-109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 190-192 202-204 218 219 222 254 270 282-294 403 404 407 409 "
                "445 451",
     /* subroutines */ "10-15 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105 106 110 111 115-118 125 133 136 138 144 145 153 164 184 200 "
                        "210-213 233-236 263 264 280 405",
     /* switched on */ ""},
    {"strings, Lumo voice", 2, 2, kStrings, Strings,
     /* sets */ "1 13 19 22 24 35 36 39 45 46 50-52 54 59 64-79 101-104 107-109 112-114 121-124 126 127 129-132 137 "
                "139-142 150-152 154 156-159 162 163 165-171 175-179 188-199 202-204 218 219 222 254 270 272 274 "
                "282-289 296-299 403 404 407 409 445 451-458 476 479 480 488 496 498 499",
     /* subroutines */ "10-15 17 19 20 25-27",
     /* switched off */ "2 3 6 12 17 33 53 100 105 106 110 111 115-118 125 133 136 138 144 145 153 164 184 200 "
                        "210-213 233-236 263 264 280 405",
     /* switched on */ ""},
    {"brass section, no voice kind", 3, 0, kBrass, BrassSection,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 202-204 210-216 218 219 222 254 270 403 404 406 407 409 445 "
                "451",
     /* subroutines */ "10 11 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 184 190-192 "
                        "200 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"brass section, articulation-model tunes", 3, 1, kBrass, BrassSection,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 202-204 210-216 218 219 222 254 270 282-294 403 404 406 407 "
                "409 445 451",
     /* subroutines */ "10 11 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 184 190-192 "
                        "200 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"brass section, Lumo voice", 3, 2, kBrass, BrassSection,
     /* sets */ "1 13 19 22 24 35 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 188 189 193-199 202-204 210-216 218 219 222 254 270 272 274 "
                "282-290 296-299 403 404 406 407 409 445 451 459 476-496",
     /* subroutines */ "10 11 17 19 20 24",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 184 190-192 "
                        "200 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"trumpet, Lumo voice", 3, 2, kTrumpet, Trumpet,
     /* sets */ "1 13 19 22 24 35 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 188 189 193-199 202-204 210-216 218 219 222 254 270 272 274 "
                "282-287 289 290 296-299 403 404 406 407 409 413 418 419 429 445-447 451 459 476-482 485 487-495",
     /* subroutines */ "10 11 17 19 20 24",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 184 190-192 "
                        "200 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"sax, no voice kind", 4, 0, kSax, LayerSetsOn,
     /* sets */ "1 13 19 22 24 35 36 45 46 50 51 59 64-79 94-99 101-104 108 109 112-114 121-124 126 127 129-132 "
                "139-142 150-152 154 156-159 162 165-171 175 176 193-199 202-204 217-219 221 222 250 251 254 270 274 "
                "296-299 403 404 407 409 445 448 451 476 478-480 484 488",
     /* subroutines */ "10 11 17 19-22",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 184 190-192 "
                        "200 210-213 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"sax, articulation-model tunes", 4, 1, kSax, LayerSetsOn,
     /* sets */ "1 13 19 22 24 35 36 45 46 50 51 59 64-79 94-99 101-104 108 109 112-114 121-124 126 127 129-132 "
                "139-142 150-152 154 156-159 162 165-171 175 176 193-199 202-204 217-219 221 222 250 251 254 270 274 "
                "282-294 296-299 403 404 407 409 445 448 451 476 478-480 484 488",
     /* subroutines */ "10 11 17 19-22",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 184 190-192 "
                        "200 210-213 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"sax, Lumo voice", 4, 2, kSax, LayerSetsOn,
     /* sets */ "1 13 19 22 24 35 36 45 46 50 51 59 64-79 94-99 101-104 108 109 112-114 121-124 126 127 129-132 "
                "139-142 150-152 154 156-159 162 165-171 175 176 193-199 202-204 217-219 221 222 250 251 254 270 272 "
                "274 282-287 295-299 403 404 407 409 445 448 451 476 478-480 484 488",
     /* subroutines */ "10 11 17 19-22 24",
     /* switched off */ "2 3 6 12 17 33 53 100 105-107 110 111 115-118 125 133 136 138 144 145 153 164 184 190-192 "
                        "200 210-213 233-236 263 264 280 296-299 405 454-458",
     /* switched on */ ""},
    {"choir, no voice kind", 5, 0, kChoir, Choir,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 202-204 218 219 222 254 270 403 404 407 409 445 451",
     /* subroutines */ "10 11 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105 106 110 111 115-118 125 133 136 138 144 145 153 164 184 200 "
                        "210-213 233-236 263 264 280 405",
     /* switched on */ ""},
    {"choir, articulation-model tunes", 5, 1, kChoir, Choir,
     /* sets */ "1 13 19 22 24 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 139-142 "
                "150-152 154 156-159 162 165-171 175 176 202-204 218 219 222 254 270 282-294 403 404 407 409 445 451",
     /* subroutines */ "10 11 17 19 20",
     /* switched off */ "2 3 6 12 17 33 53 100 105 106 110 111 115-118 125 133 136 138 144 145 153 164 184 200 "
                        "210-213 233-236 263 264 280 405",
     /* switched on */ ""},
    {"choir, Lumo voice", 5, 2, kChoir, Choir,
     /* sets */ "1 9 10 13 18 19 22 24 25 35 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 "
                "137 139-142 150-152 154 156-159 162 165-171 175 176 179 193-199 202-204 218 219 222 254 270 272 274 "
                "282-289 296-299 301-304 306 400 403 404 407 409 445 451-456 476 479 480 488 499",
     /* subroutines */ "10 11 17 19 20 25-29",
     /* switched off */ "2 3 6 12 17 33 53 100 105 106 110 111 115-118 125 133 136 138 144 145 153 164 184 200 "
                        "210-213 233-236 263 264 280 405",
     /* switched on */ ""},
    {"pop vocal, Lumo voice", 5, 2, kPopVocal, PopVocal,
     /* sets */ "1 9 10 13 18 19 22 24 25 35 36 45 46 50 51 59 64-79 101-104 108 109 112-114 121-124 126 127 129-132 "
                "137 139-142 150-152 154 156-159 162 165-171 175 176 179 193-199 202-204 218 219 222 239 254 255 270 "
                "272 274 282-286 288-293 296-307 400 403 404 407 409 445 451-456 476 479 480 488 499",
     /* subroutines */ "10 11 17 19 20 25-29",
     /* switched off */ "2 3 6 12 17 33 53 100 105 106 110 111 115-118 125 133 136 138 144 145 153 164 184 200 "
                        "210-213 233-236 263 264 280 405",
     /* switched on */ ""},
};

// The expectations do not stop the test, so one run reports each differing list of each row.
TEST(RuleSmithNeededSetsScenario, EachPresetMarksItsSetsAndSwitchesOffTheForeignOnes)
{
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        // A new object for each row keeps the switches Mark turned off for one preset from leaking
        // into the next.
        CRuleSmithParamSet set;
        set.m_iCategory = s.category;
        set.m_iVoiceKind = s.voiceKind;
        // Only rows with their own layers replace the table; without this condition the guitar and
        // pedal rows would lose the default one they are meant to run on.
        if (!s.kinds.empty())
            UseLayers(set.Lumo(), {});
        // A slot gets both its check and its kind number, through two separate calls. Slots past
        // the end of the list are not touched here.
        for (size_t i = 0; i < s.kinds.size(); ++i) {
            set.Lumo().SetChkLumo(static_cast<int>(i), 1);
            set.Lumo().SetCmbLumo(static_cast<int>(i), s.kinds[i]);
        }
        // Must come before the snapshot, so that what the preset itself switches is not counted as
        // a change made by the marking.
        s.switches(set);
        // Sized so that a set number is its own index. Slot 0 stays unused, as both loops start at
        // 1.
        std::vector<int> before(CRuleSmithParamSet::kSetCount);
        for (int n = 1; n < CRuleSmithParamSet::kSetCount; ++n)
            before[static_cast<size_t>(n)] = set.IsSetOn(n) != 0;

        // Returns the marked sets and subroutines as text and also alters the switches inside set,
        // which is why the state before it had to be saved.
        const Marks m = Mark(set);

        // Filled in ascending order by the loop, which is the order the expected texts use.
        std::vector<int> off, on;
        for (int n = 1; n < CRuleSmithParamSet::kSetCount; ++n) {
            const int now = set.IsSetOn(n) != 0;
            // In the first guitar row 93 was switched on by Guitar and is off now, so it lands
            // here and opens the expected text "93 107 184". A set with the same state before and
            // after goes into neither list.
            if (before[static_cast<size_t>(n)] && !now)
                off.push_back(n);
            if (!before[static_cast<size_t>(n)] && now)
                on.push_back(n);
        }
        EXPECT_EQ(m.sets, s.sets);
        EXPECT_EQ(m.subs, s.subs);
        // Ranges brings the numbers into the spelling of the table, so 190, 191 and 192 become
        // "190-192".
        EXPECT_EQ(Ranges(off), s.switchedOff);
        EXPECT_EQ(Ranges(on), s.switchedOn);
    }
}

} // namespace
