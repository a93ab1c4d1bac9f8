// Routing of rule-set and subroutine numbers to the groups that own them,
// the on/off switches by number, the pitch-bend generation switches and the
// index lines of the rule text.

#include "rulegen/groups/RuleSmithParamSet.h"

#include "platform/CRuntime.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <array>

namespace {

// None comes first so that a value-initialised table entry means "no group owns this number".
enum class Owner : uint8_t {
    None,
    Timing,
    Choking,
    Strings,
    Hammering,
    Vibrato,
    Analysis,
    Velocity,
    Stroke,
    Timbre,
    Timbre2,
    Fingering,
    Tempo,
    Pedal,
    Brass,
};

// A run of consecutive set numbers with one owner. Both ends count, so {2, 8} covers seven sets
// and a single set repeats its number.
struct SetRun {
    int first;
    int last;
    Owner owner;
};

// Every rule set from 1 to 499 that a group owns; the numbers not listed
// (47, 120, 128, 249, 309-399, 434, 437, 439-441, 460-475) and 500 to 599
// have none.
constexpr SetRun kSetRuns[] = {
    {1, 1, Owner::Timing},       {2, 8, Owner::Choking},      {9, 10, Owner::Strings},     {11, 11, Owner::Choking},
    {12, 12, Owner::Hammering},  {13, 13, Owner::Vibrato},    {14, 16, Owner::Choking},    {17, 17, Owner::Hammering},
    {18, 18, Owner::Strings},    {19, 24, Owner::Analysis},   {25, 25, Owner::Strings},    {26, 32, Owner::Analysis},
    {33, 33, Owner::Hammering},  {34, 36, Owner::Analysis},   {37, 37, Owner::Choking},    {38, 38, Owner::Analysis},
    {39, 39, Owner::Strings},    {40, 46, Owner::Velocity},   {48, 51, Owner::Velocity},   {52, 52, Owner::Strings},
    {53, 53, Owner::Hammering},  {54, 54, Owner::Strings},    {55, 58, Owner::Analysis},   {59, 63, Owner::Velocity},
    {64, 79, Owner::Analysis},   {80, 93, Owner::Choking},    {94, 97, Owner::Stroke},     {98, 98, Owner::Analysis},
    {99, 99, Owner::Stroke},     {100, 100, Owner::Choking},  {101, 101, Owner::Timing},   {102, 104, Owner::Velocity},
    {105, 106, Owner::Vibrato},  {107, 107, Owner::Strings},  {108, 109, Owner::Velocity}, {110, 111, Owner::Timbre},
    {112, 112, Owner::Vibrato},  {113, 114, Owner::Analysis}, {115, 118, Owner::Choking},  {119, 119, Owner::Analysis},
    {121, 121, Owner::Analysis}, {122, 122, Owner::Timbre2},  {123, 124, Owner::Velocity}, {125, 125, Owner::Stroke},
    {126, 126, Owner::Analysis}, {127, 127, Owner::Stroke},   {129, 132, Owner::Velocity}, {133, 136, Owner::Stroke},
    {137, 137, Owner::Strings},  {138, 138, Owner::Stroke},   {139, 139, Owner::Analysis}, {140, 141, Owner::Fingering},
    {142, 142, Owner::Velocity}, {143, 149, Owner::Stroke},   {150, 150, Owner::Timing},   {151, 152, Owner::Fingering},
    {153, 153, Owner::Stroke},   {154, 154, Owner::Velocity}, {155, 155, Owner::Stroke},   {156, 157, Owner::Timing},
    {158, 159, Owner::Velocity}, {160, 161, Owner::Tempo},    {162, 162, Owner::Stroke},   {163, 163, Owner::Strings},
    {164, 164, Owner::Stroke},   {165, 165, Owner::Velocity}, {166, 171, Owner::Analysis}, {172, 172, Owner::Velocity},
    {173, 174, Owner::Stroke},   {175, 176, Owner::Analysis}, {177, 179, Owner::Strings},  {180, 187, Owner::Pedal},
    {188, 189, Owner::Brass},    {190, 199, Owner::Strings},  {200, 200, Owner::Choking},  {201, 201, Owner::Analysis},
    {202, 204, Owner::Timing},   {205, 209, Owner::Timbre},   {210, 217, Owner::Brass},    {218, 219, Owner::Timing},
    {220, 220, Owner::Timbre},   {221, 221, Owner::Brass},    {222, 222, Owner::Timing},   {223, 228, Owner::Timbre},
    {229, 229, Owner::Velocity}, {230, 232, Owner::Timbre},   {233, 248, Owner::Stroke},   {250, 253, Owner::Stroke},
    {254, 254, Owner::Timing},   {255, 255, Owner::Stroke},   {256, 257, Owner::Timbre},   {258, 259, Owner::Stroke},
    {260, 260, Owner::Velocity}, {261, 262, Owner::Stroke},   {263, 263, Owner::Choking},  {264, 264, Owner::Vibrato},
    {265, 267, Owner::Stroke},   {268, 268, Owner::Timing},   {269, 269, Owner::Stroke},   {270, 270, Owner::Velocity},
    {271, 271, Owner::Timing},   {272, 272, Owner::Timbre2},  {273, 281, Owner::Stroke},   {282, 294, Owner::Analysis},
    {295, 295, Owner::Velocity}, {296, 306, Owner::Strings},  {307, 307, Owner::Analysis}, {308, 308, Owner::Timing},
    {400, 412, Owner::Fingering}, {413, 413, Owner::Brass},   {414, 417, Owner::Fingering}, {418, 419, Owner::Brass},
    {420, 428, Owner::Fingering}, {429, 429, Owner::Brass},   {430, 431, Owner::Choking},  {432, 432, Owner::Timing},
    {433, 433, Owner::Velocity}, {435, 435, Owner::Vibrato},  {436, 436, Owner::Timing},   {438, 438, Owner::Velocity},
    {442, 442, Owner::Hammering}, {443, 444, Owner::Choking}, {445, 445, Owner::Analysis}, {446, 448, Owner::Brass},
    {449, 450, Owner::Vibrato},  {451, 451, Owner::Analysis}, {452, 458, Owner::Strings},  {459, 459, Owner::Brass},
    {476, 495, Owner::Brass},    {496, 499, Owner::Strings},
};

// Spreads the runs into a table indexed directly by set number, at compile time. A run reaching
// past kSetCount would index outside the array and stop the build, but two overlapping runs would
// not: the later one would win.
constexpr std::array<Owner, CRuleSmithParamSet::kSetCount> BuildSetOwners()
{
    // Value-initialised, so each number that no run covers stays at Owner::None.
    std::array<Owner, CRuleSmithParamSet::kSetCount> owners{};
    for (const SetRun& run : kSetRuns)
        for (int n = run.first; n <= run.last; ++n)
            owners[static_cast<size_t>(n)] = run.owner;
    return owners;
}

constexpr std::array<Owner, CRuleSmithParamSet::kSetCount> kSetOwners = BuildSetOwners();

// Takes any integer: zero, negative numbers and numbers from kSetCount up answer None instead of
// indexing the table.
Owner OwnerOf(int setNo)
{
    return setNo > 0 && setNo < CRuleSmithParamSet::kSetCount ? kSetOwners[static_cast<size_t>(setNo)] : Owner::None;
}

// Turns an owner into the group object of this particular parameter set. A null result means that
// no group owns the number, so callers have to test it.
CRuleSmithData* GroupOf(CRuleSmithParamSet& set, Owner owner)
{
    // There is no default case, so a new Owner also needs its own case here; without one its sets
    // would fall through to the null return.
    switch (owner) {
    case Owner::Timing: return &set.Timing();
    case Owner::Choking: return &set.Choking();
    case Owner::Strings: return &set.Strings();
    case Owner::Hammering: return &set.Hammering();
    case Owner::Vibrato: return &set.Vibrato();
    case Owner::Analysis: return &set.Analysis();
    case Owner::Velocity: return &set.Velocity();
    case Owner::Stroke: return &set.Stroke();
    case Owner::Timbre: return &set.Timbre();
    case Owner::Timbre2: return &set.Timbre2();
    case Owner::Fingering: return &set.Fingering();
    case Owner::Tempo: return &set.Tempo();
    case Owner::Pedal: return &set.Pedal();
    case Owner::Brass: return &set.Brass();
    case Owner::None: break;
    }
    return nullptr;
}

// Each subroutine's generator, called on its group; the generator records
// the number and #name it wrote.
using S = CRuleSmithParamSet;
// Two plain function pointers for one subroutine: one finds the group, the other runs the
// generator on it. They are kept apart because SubGroup needs the group without generating any
// text.
struct SubRoute {
    CRuleSmithData& (*group)(S&);
    int (*make)(S&);
};

// Builds a route from two member pointers: the accessor on the parameter set and the generator on
// the group it returns. The auto parameters let one template serve group classes of different
// types.
template <auto Group, auto Make>
constexpr SubRoute Route()
{
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // of SubRoute. Both go through the same accessor, so the text is read from the group that
    // generated it.
    return {[](S& s) -> CRuleSmithData& { return (s.*Group)(); }, [](S& s) { return ((s.*Group)().*Make)(); }};
}

// Fills the slots of numbers without a generator, so that later entries keep their index.
constexpr SubRoute kNoSub{nullptr, nullptr};

// The position in this table is the subroutine number, so entries must not be reordered or
// dropped: MakeGetChordNum stands at index 19 because it is subroutine 19. Slots 0 and 16 are
// empty. If entries were missing at the end, the fixed size would leave null routes there without
// a build error.
const SubRoute kSubRoutes[30] = {
    kNoSub,
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeAbleHigherGen>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeWhichPos>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeConvGenInfo>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeRewritableGenInfo>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeAbleHigherGen2>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeComparePos>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeWhichPos2>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeSetOpenGen>(),
    Route<&S::Analysis, &CRuleSmithDataAnalysis::MakeGetHarmoPre>(),
    Route<&S::Analysis, &CRuleSmithDataAnalysis::MakeNoteTimeInterval>(),
    Route<&S::Analysis, &CRuleSmithDataAnalysis::MakeRestLength>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeGetTimeShiftLib>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeGetTimeShiftPrm1>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeGetTimeShiftPrm2>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeGetTimeShiftPrm3>(),
    kNoSub,
    Route<&S::Velocity, &CRuleSmithDataVelocity::MakeNextNoteTop>(),
    Route<&S::Fingering, &CRuleSmithDataFingering::MakeNextSameGenNote>(),
    Route<&S::Stroke, &CRuleSmithDataStroke::MakeGetChordNum>(),
    Route<&S::Stroke, &CRuleSmithDataStroke::MakeGetChordEvnt>(),
    Route<&S::Stroke, &CRuleSmithDataStroke::MakeSearchLatestOffTimeEvntNonHarmo>(),
    Route<&S::Stroke, &CRuleSmithDataStroke::MakeSearchSameOffTime>(),
    Route<&S::Stroke, &CRuleSmithDataStroke::MakeSearchOffTimeHarmo>(),
    Route<&S::Analysis, &CRuleSmithDataAnalysis::MakeSubLumoVeloCurve>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeSubChangeGlissDown>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeSubChangeSpicato_ff>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeSubChangeSpicato_f>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeGetChoirDurInfo>(),
    Route<&S::Strings, &CRuleSmithDataStrings::MakeGetChoirShiftInfo>(),
};

} // namespace

// Says who generates a set, which is not always who holds its switch: 445 and 451 answer Analysis
// here, while IsSetOn and SetSetOn use Lumo for them.
CRuleSmithData* CRuleSmithParamSet::SetGroup(int setNo) { return GroupOf(*this, OwnerOf(setNo)); }

CRuleSmithData* CRuleSmithParamSet::SubGroup(int subNo)
{
    // Number 0 has to be refused here. Its slot is as empty as that of 16, so it would otherwise
    // be answered with the Strings group.
    if (subNo < 1 || subNo >= static_cast<int>(std::size(kSubRoutes)))
        return nullptr;
    // Subroutine 16 has no generator; its number belongs to the Strings group.
    return kSubRoutes[subNo].group ? &kSubRoutes[subNo].group(*this) : &Strings();
}

// Generates one set on its owner and passes on the owner's answer; AppendSet takes 0 as success. A
// number without an owner answers 1. The optional group pointer is written in either case, with
// null when there is no owner.
int CRuleSmithParamSet::GenerateSet(int setNo, CRuleSmithData** group)
{
    CRuleSmithData* owner = SetGroup(setNo);
    if (group)
        *group = owner;
    return owner ? owner->GenerateSet(setNo) : 1;
}

// Generates a set and adds its text and index line only if the generator answered 0, so a refused
// set leaves no trace in body or header.
void CRuleSmithParamSet::AppendSet(int kind, int setNo, std::string* body, std::string* header)
{
    // The generated text stays on the group, so it has to be appended before another set or
    // subroutine is generated on the same group.
    CRuleSmithData* group = nullptr;
    if (GenerateSet(setNo, &group) == 0 && body && header && group)
        AppendText(kind, group, body, header);
}

// A subroutine contributes its text and index line whatever its generator answered.
void CRuleSmithParamSet::AppendSub(int kind, int subNo, std::string* body, std::string* header)
{
    // Number 0 passes the range test but has no generator, so it ends here like 16. A marked
    // subroutine 16 therefore adds nothing to the text.
    if (subNo < 0 || subNo >= static_cast<int>(std::size(kSubRoutes)) || !kSubRoutes[subNo].make)
        return;
    const SubRoute& route = kSubRoutes[subNo];
    // The generator must run before AppendText, which reads the text, number and name it leaves on
    // the group. For subroutine 19 and kind 2 the index line then begins with "; sub:19(".
    route.make(*this);
    AppendText(kind, &route.group(*this), body, header);
}

// Copies what the group generated last into body and adds an index line to header in the form kind
// asks for. An unknown kind still adds the text, but no index line.
void CRuleSmithParamSet::AppendText(int kind, CRuleSmithData* group, std::string* body, std::string* header)
{
    if (!group || !body || !header)
        return;
    *body += *group->GetRuleText();
    const char* name = group->GetSetName()->c_str();
    // Only the low byte selects the form, so 0x102 acts like 2. Kind 1 is the one form without a
    // comment sign and a line end.
    switch (kind & 0xFF) {
    case 0: *header += FormatC("; set:%d(%s)\n", group->GetSetNo(), name); break;
    case 1: *header += FormatC("%d:%s", group->GetSetNo(), name); break;
    case 2: *header += FormatC("; sub:%d(%s)\n", group->GetSetNo(), name); break;
    default: break;
    }
}

// Reads a set's switch, where any nonzero answer counts as on. Numbers without an owner read as
// off.
int CRuleSmithParamSet::IsSetOn(int setNo)
{
    // Sets 445 and 451 must be caught before the owner lookup, which would send them to Analysis
    // instead of the Lumo switches.
    if (setNo == 445)
        return Lumo().GetExecFlag();
    if (setNo == 451)
        return Lumo().GetEvaLumo();
    // The Stroke group writes set 99 but keeps no switch for it.
    if (setNo == 99)
        return 0;
    CRuleSmithData* group = SetGroup(setNo);
    return group ? group->IsSetOn(setNo) : 0;
}

// The write side of IsSetOn, with the same exceptions in the same order; a special number added to
// one must be added to the other. Writes to 99 or to a number without an owner are dropped
// silently.
void CRuleSmithParamSet::SetSetOn(int setNo, int on)
{
    if (setNo == 445) {
        Lumo().SetExecFlag(on);
        return;
    }
    if (setNo == 451) {
        Lumo().SetEvaLumo(on);
        return;
    }
    if (setNo == 99)
        return;
    if (CRuleSmithData* group = SetGroup(setNo))
        group->SetSetOn(setNo, on);
}

// Switches whole groups at once. Analysis is not in the list, and of the two Lumo switches only
// the one behind 451 is written; this method does not write the one behind 445.
void CRuleSmithParamSet::SetAllSetOn(BOOL on)
{
    CRuleSmithData* const groups[] = {&Fingering(), &Choking(),   &Stroke(),    &Timbre(),  &Timbre2(),
                                      &Timing(),    &Velocity(),  &Pedal(),     &Brass(),   &Hammering(),
                                      &Vibrato(),   &Tempo(),     &Strings()};
    for (CRuleSmithData* group : groups)
        group->SetAllSetOn(on);
    Lumo().SetEvaLumo(on);
}

// Sets the two switches that MarkNeededSets tests before it writes choking, hammering and vibrato
// sets, so it has to run before the rule text is built. With m_bPbProc set, choking is 1 and
// vibrato 0 whatever the argument; without it, both follow the argument.
void CRuleSmithParamSet::SetPbFlags(BOOL noPitchBend)
{
    // Read once, here: if m_bPbProc changes later, both switches keep their old values until this
    // method is called again.
    const BOOL pbProc = Common().m_bPbProc;
    m_bGenChoking = (noPitchBend || pbProc) ? 1 : 0;
    m_bGenVibrato = (noPitchBend && !pbProc) ? 1 : 0;
}
