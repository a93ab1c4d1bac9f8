/*
 * Turns preset recipe tables into stored rule-parameter sets and writes one file for each row of
 * the file table. Work runs in stages: BuildPresets checks members, layouts, file rows and the
 * file set as a whole, then BuildPreset fills one CRuleSmithParamSet per row and stores its bytes,
 * and WritePresets touches the disk only after that has succeeded. Within one preset the layer
 * table comes first, then a RowApplier applies the family rows and the file's own rows, so a later
 * row overrides an earlier one. The build step dereferences lookups without testing them, so it
 * depends on the checks having run. A refusal travels up as a GenResult whose message gains its
 * place in the tables on the way.
 */
#include "tools/datagen/Presets.h"

#include "app/core/LumoVoiceTable.h"
#include "platform/TextCodec.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "tools/datagen/OutputFiles.h"
#include "tools/datagen/presets/FamilyPresets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

namespace {

// --- Checks --------------------------------------------------------------------

constexpr int kLastCategory = 5;
// Stored as m_iVoiceKind in each preset built here; no table row chooses it.
constexpr int kLumoVoices = 2;

// Rows are counted from 1 in messages, so index 0 reads "file table row 1".
std::string FileOrigin(size_t index, const PresetFileRow& row)
{
    return "file table row " + std::to_string(index + 1) + " (" + row.fileName + ")";
}

std::string WindowText(const PresetWindow& w) { return std::to_string(w.min) + "-" + std::to_string(w.max); }

std::string ProgramText(int msb, int lsb, int program)
{
    return std::to_string(msb) + "/" + std::to_string(lsb) + "/" + std::to_string(program);
}

// Values that pass also fit a signed char, which ApplyLayout relies on when it narrows them.
bool IsMidiValue(int v) { return v >= 0 && v <= 127; }

// Every window that selects a layer: within one program none may overlap,
// or a velocity would play two layers at once.
GenResult CheckLayout(const PresetLayout& layout)
{
    const std::string origin = "layout " + layout.name;
    // ApplyLayout walks exactly kSlots slots, so without this check a surplus slot would be
    // dropped without a message.
    if (layout.slots.size() > size_t(CRuleSmithDataLumo::kSlots))
        return GenResult::Fail(origin + ": " + std::to_string(layout.slots.size()) + " slots, but a layer table has " +
                               std::to_string(CRuleSmithDataLumo::kSlots));
    struct Zone {
        PresetWindow window;
        std::string origin;
    };
    // Windows are compared only within one bank and program triple; layers on different programs
    // may share velocities. Slots left at 0/0/0 share one key, so they are compared with one
    // another too.
    std::map<std::tuple<int, int, int>, std::vector<Zone>> byProgram;
    for (size_t s = 0; s < layout.slots.size(); ++s) {
        const PresetSlot& slot = layout.slots[s];
        const std::string slotOrigin = origin + " slot " + std::to_string(s);
        if (slot.kind < 0 || slot.kind >= CRuleSmithDataLumo::kKinds)
            return GenResult::Fail(slotOrigin + ": kind " + std::to_string(slot.kind) + " is outside 0-" +
                                   std::to_string(CRuleSmithDataLumo::kKinds - 1));
        if (!IsMidiValue(slot.bankMsb) || !IsMidiValue(slot.bankLsb) || !IsMidiValue(slot.program))
            return GenResult::Fail(slotOrigin + ": program " + ProgramText(slot.bankMsb, slot.bankLsb, slot.program) +
                                   " is outside 0-127");
        for (size_t v = 0; v < slot.windows.size(); ++v) {
            const PresetWindow& w = slot.windows[v];
            const std::string zoneOrigin = slotOrigin + " variant " + std::to_string(v);
            if (w.min < 1 || w.max > 127 || w.min > w.max)
                return GenResult::Fail(zoneOrigin + ": window " + WindowText(w) + " is not a range within 1-127");
            // Outside a variantZones layout, variants 1 to 3 must stay at 1-127 and are not
            // recorded as zones. If they were, each would collide with its own slot's variant 0.
            if (v > 0 && !layout.variantZones) {
                if (w.min != 1 || w.max != 127)
                    return GenResult::Fail(zoneOrigin + ": window " + WindowText(w) +
                                           ", but only pop-vocal layers narrow their variants");
                continue;
            }
            auto& zones = byProgram[{slot.bankMsb, slot.bankLsb, slot.program}];
            // Both ends are included, so 1-63 and 64-127 pass (64 <= 63 is false), while 1-64 and
            // 64-127 are refused because velocity 64 lies in both.
            for (const Zone& z : zones)
                if (w.min <= z.window.max && z.window.min <= w.max)
                    return GenResult::Fail(zoneOrigin + ": window " + WindowText(w) + " overlaps " + z.origin + " (" +
                                           WindowText(z.window) + ")");
            // Added only after the comparison, so a window never meets itself. In a variantZones
            // layout the four windows of one slot share a key and must therefore be disjoint as
            // well.
            zones.push_back({w, zoneOrigin});
        }
    }
    return GenResult::Done();
}

// Whether the set keeps a switch for a rule set: switching it on and off is
// seen through IsSetOn. Probed on a set of its own.
bool HasSwitch(CRuleSmithParamSet& probe, int setNo)
{
    // Both directions are tried, because a set number whose answer is stuck at 1 or at 0 would
    // pass one of the two tests. The probe is left with the switch off.
    probe.SetSetOn(setNo, 1);
    const bool on = probe.IsSetOn(setNo) == 1;
    probe.SetSetOn(setNo, 0);
    return on && probe.IsSetOn(setNo) == 0;
}

// The range is tested first, so SetGroup is not asked about a number outside the table. Sets 445
// and 451 count as rule sets even when SetGroup returns null for them; ApplySwitch still requires
// that they keep a switch.
bool IsRuleSet(CRuleSmithParamSet& set, int setNo)
{
    return setNo > 0 && setNo < CRuleSmithParamSet::kSetCount &&
           (set.SetGroup(setNo) != nullptr || setNo == 445 || setNo == 451);
}

// Shortest text that reads back as the same double, with no locale.
std::string NumberText(double v)
{
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 are enough. to_chars writes no terminating zero, hence the string is made from the two
    // pointers.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Each value brings its own leading space, so callers append the result directly to a word:
// "gives" with 0 and 1 becomes "gives 0 1", and an empty list adds nothing.
std::string ValuesText(const std::vector<double>& values)
{
    std::string text;
    for (double v : values) {
        text += ' ';
        text += NumberText(v);
    }
    return text;
}

// A row's member name: the member, and the element range it sets
// ("Strings.m_cPopVocalLumoNo1[3]" one element of the array).
struct MemberPlace {
    // Points into the tables' member list and owns nothing, so it must not outlive that list or a
    // change to it.
    const PresetMember* member = nullptr;
    int first = 0;
    int count = 0;
};

// Empty message when the name is one the tables declare.
std::string FindPlace(const PresetTables& tables, const std::string& name, MemberPlace& place)
{
    // An index of -1 means the name has no brackets and stands for the whole member. For
    // "Strings.m_cPopVocalLumoNo1[3]" the digits view is "3]", from_chars reads 3 and leaves "]",
    // base shrinks to the part before the bracket, and the place becomes first 3, count 1.
    std::string_view base = name;
    int index = -1;
    if (const size_t open = name.find('['); open != std::string::npos) {
        const std::string_view digits = std::string_view(name).substr(open + 1);
        int value = 0;
        const char* last = digits.data() + digits.size();
        const auto [end, ec] = std::from_chars(digits.data(), last, value);
        // The rest must be exactly "]", which refuses "[3" and "[3]x". Empty brackets and a number
        // too large for int fail through ec, and "[-1]" is caught by the sign test because
        // from_chars accepts a minus.
        if (ec != std::errc() || value < 0 || std::string_view(end, size_t(last - end)) != "]")
            return "\"" + name + "\" names no element by its number";
        base = std::string_view(name).substr(0, open);
        index = value;
    }
    place.member = FindPresetMember(tables, base);
    if (!place.member)
        return "no member \"" + std::string(base) + "\" that a recipe may set";
    if (index < 0) {
        place.first = 0;
        place.count = place.member->count;
        return {};
    }
    // A plain member refuses even "[0]", so it can be named in one way only.
    if (place.member->count == 1)
        return std::string(base) + " is no array";
    if (index >= place.member->count)
        return std::string(base) + " has " + std::to_string(place.member->count) + " elements, the row sets element " +
               std::to_string(index);
    place.first = index;
    place.count = 1;
    return {};
}

// Two declarations of one name must reach one member.
GenResult CheckMembers(const PresetTables& tables)
{
    // Compares each pair of rows once. Name and assign function must agree or differ together:
    // both equal is a permitted repeat, both different are two separate members. FindPresetMember
    // returns the first match, so one name with two targets would make the result depend on table
    // order.
    for (size_t i = 0; i < tables.members.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const PresetMember& a = tables.members[j];
            const PresetMember& b = tables.members[i];
            const bool sameName = std::string_view(a.name) == b.name;
            const bool samePlace = a.assign == b.assign;
            if (sameName != samePlace)
                return GenResult::Fail("member table row " + std::to_string(i + 1) + " (" + b.name + "): row " +
                                       std::to_string(j + 1) + " (" + a.name + ") declares " +
                                       (sameName ? "the name for another member" : "the same member"));
        }
    return GenResult::Done();
}

// --- Building ------------------------------------------------------------------

class RowApplier {
public:
    // Keeps references to the tables and the set, so both must outlive the applier.
    RowApplier(const PresetTables& tables, CRuleSmithParamSet& set) : m_tables(tables), m_set(set) {}

    // Rows take effect as they are applied, and nothing is rolled back on failure. The caller has
    // to discard the set then, as BuildPresets does by dropping its local list.
    GenResult Apply(const PresetRow& row, const std::string& origin)
    {
        const std::string rowOrigin = origin + " (" + row.Text() + ")";
        switch (row.kind) {
        case PresetRow::Kind::Switch:
            return ApplySwitch(row, rowOrigin);
        case PresetRow::Kind::Member:
            return ApplyMember(row.name, row.values, rowOrigin);
        case PresetRow::Kind::Cycle:
            return ApplyCycle(row.name, rowOrigin);
        }
        // Reached only when kind holds a value outside the enumerators.
        return GenResult::Fail(rowOrigin + ": unknown kind of row");
    }

private:
    GenResult ApplySwitch(const PresetRow& row, const std::string& origin)
    {
        if (row.values.size() != 1 || (row.values[0] != 0 && row.values[0] != 1))
            return GenResult::Fail(origin + ": a switch is set to 0 or 1, the row gives" + ValuesText(row.values));
        // Sets are checked and switched one at a time, so those listed before a refused number
        // have already been changed.
        for (int setNo : row.sets) {
            if (!IsRuleSet(m_probe, setNo))
                return GenResult::Fail(origin + ": set " + std::to_string(setNo) + " is no rule set of any group");
            // The test itself writes to the switch, so it runs on m_probe, and the set being built
            // receives nothing but the row's own value.
            if (!HasSwitch(m_probe, setNo))
                return GenResult::Fail(origin + ": the group of set " + std::to_string(setNo) +
                                       " keeps no switch for it");
            m_set.SetSetOn(setNo, row.values[0]);
        }
        return GenResult::Done();
    }

    GenResult ApplyMember(const std::string& name, const std::vector<double>& values, const std::string& origin)
    {
        MemberPlace place;
        if (const std::string unknown = FindPlace(m_tables, name, place); !unknown.empty())
            return GenResult::Fail(origin + ": " + unknown);
        const PresetMember& member = *place.member;
        // The count must match exactly: a bare array name needs a value for every element, a name
        // with brackets needs just one.
        if (values.size() != size_t(place.count))
            return GenResult::Fail(origin + ": " + name + " takes " + std::to_string(place.count) +
                                   " values, the row gives " + std::to_string(values.size()));
        // Every value is checked before the first is assigned, so a bad value leaves the whole
        // member as it was.
        for (double v : values) {
            // This has to come before the range test: comparisons with NaN are false, so a NaN
            // would count as neither below min nor above max.
            if (!std::isfinite(v))
                return GenResult::Fail(origin + ": " + name + " takes a number, the row gives " + NumberText(v));
            // 2.0 passes as a whole number, 0.5 does not.
            if (member.whole && v != std::trunc(v))
                return GenResult::Fail(origin + ": " + name + " takes whole numbers, the row gives " + NumberText(v));
            if (v < member.min || v > member.max)
                return GenResult::Fail(origin + ": " + name + " takes " + NumberText(member.min) + " to " +
                                       NumberText(member.max) + ", the row gives " + NumberText(v));
        }
        // Values count from 0 while elements count from place.first: a row for element 3 writes
        // values[0] there.
        for (int i = 0; i < place.count; ++i)
            if (!member.assign(m_set, place.first + i, values[size_t(i)]))
                return GenResult::Fail(origin + ": the set keeps no " + member.name);
        return GenResult::Done();
    }

    // A cycle is shorthand for two member rows, one for the fast and one for the slow codes. Both
    // go through ApplyMember, so both members must be declared in the tables, and each list must
    // have as many codes as its member has elements. If the fast half is refused, the slow one is
    // not tried.
    GenResult ApplyCycle(const std::string& name, const std::string& origin)
    {
        const auto it = std::find_if(m_tables.cycles.begin(), m_tables.cycles.end(),
                                     [&](const PresetCycle& c) { return c.name == name; });
        if (it == m_tables.cycles.end())
            return GenResult::Fail(origin + ": no cycle row \"" + name + "\"");
        const auto numbers = [](const std::vector<int>& codes) { return std::vector<double>(codes.begin(), codes.end()); };
        if (GenResult r = ApplyMember("Strings.m_cPopVocalLumoNo1", numbers(it->fast), origin + " fast"); !r.ok)
            return r;
        return ApplyMember("Strings.m_cPopVocalLumoNo2", numbers(it->slow), origin + " slow");
    }

    // The probe below is a separate default set that lives as long as the applier, so one serves
    // all rows of a preset.
    const PresetTables& m_tables;
    CRuleSmithParamSet& m_set;
    CRuleSmithParamSet m_probe;
};

// The layer table: the target program, the layout's slots, every other slot off.
void ApplyLayout(CRuleSmithDataLumo& lumo, const PresetFileRow& row, const PresetLayout& layout)
{
    // Init runs ahead of the setters so that it cannot undo them.
    lumo.Init();
    lumo.SetProName(LumoVoice::TypeName(row.type, false));
    lumo.SetProNum(static_cast<signed char>(row.targetProgram));
    lumo.SetBSelMsb(static_cast<signed char>(row.targetMsb));
    lumo.SetBSelLsb(static_cast<signed char>(row.targetLsb));
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        const bool used = size_t(s) < layout.slots.size();
        // Slots past the layout's end are written too, from a default PresetSlot: unchecked, kind
        // 0, windows 1-127, program 0/0/0. With a layout of three slots this applies from slot 3
        // onward.
        const PresetSlot slot = used ? layout.slots[size_t(s)] : PresetSlot{};
        lumo.SetChkLumo(s, used ? 1 : 0);
        lumo.SetCmbLumo(s, slot.kind);
        // PresetSlot holds four windows, so kVariants must not exceed 4 or this loop would read
        // past the array.
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            // The narrowing loses nothing, since CheckLayout has limited the windows to 1-127 and
            // the bank and program numbers to 0-127.
            lumo.SetVeloMin(s, v, static_cast<signed char>(slot.windows[size_t(v)].min));
            lumo.SetVeloMax(s, v, static_cast<signed char>(slot.windows[size_t(v)].max));
        }
        lumo.SetVocalBnkM(s, static_cast<signed char>(slot.bankMsb));
        lumo.SetVocalBnkL(s, static_cast<signed char>(slot.bankLsb));
        lumo.SetVocalPG(s, static_cast<signed char>(slot.program));
    }
}

// Returns the first entry with this name, or null. The pointer leads into the list and becomes
// invalid when the list is changed.
template <class T>
const T* FindNamed(const std::vector<T>& list, const std::string& name)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& x) { return x.name == name; });
    return it == list.end() ? nullptr : &*it;
}

GenResult CheckFileRow(const PresetTables& t, size_t index)
{
    const PresetFileRow& row = t.files[index];
    const std::string origin = FileOrigin(index, row);
    const std::string_view file = row.fileName;
    // At least one character must stand before the extension, so ".pr5" alone is refused. With
    // separators banned, joining the name to the output folder cannot lead into another folder.
    if (file.size() <= 4 || !EqualsNoCase(file.substr(file.size() - 4), ".pr5") ||
        file.find_first_of("/\\") != std::string_view::npos)
        return GenResult::Fail(origin + ": \"" + row.fileName + "\" is not the name of a preset file");
    if (row.category < 0 || row.category > kLastCategory)
        return GenResult::Fail(origin + ": category " + std::to_string(row.category) + " is outside 0-" +
                               std::to_string(kLastCategory));
    // Must precede the lookups below, which take the type as their key.
    if (row.type < 1 || row.type > LumoVoice::LastType)
        return GenResult::Fail(origin + ": voice type " + std::to_string(row.type) + " is outside 1-" +
                               std::to_string(LumoVoice::LastType));
    // The comparison is exact, including case, unlike the extension test above.
    if (LumoVoice::PrmFileName(row.type) != row.fileName)
        return GenResult::Fail(origin + ": voice type " + std::to_string(row.type) + " converts with " +
                               LumoVoice::PrmFileName(row.type));
    // The target program is given both here and in the voice table; requiring equality keeps the
    // two from drifting apart.
    const LumoVoice::Record& record = LumoVoice::GetRecord(LumoVoice::RecordOfType(row.type));
    if (record.msb != row.targetMsb || record.lsb != row.targetLsb || record.program != row.targetProgram)
        return GenResult::Fail(origin + ": target " + ProgramText(row.targetMsb, row.targetLsb, row.targetProgram) +
                               ", but voice type " + std::to_string(row.type) + " plays " +
                               ProgramText(record.msb, record.lsb, record.program));
    // BuildPreset dereferences the layout and family lookups directly, so a missing name has to be
    // refused here.
    if (!FindNamed(t.layouts, row.layout))
        return GenResult::Fail(origin + ": no layout \"" + row.layout + "\"");
    for (const std::string& name : row.families)
        if (!FindNamed(t.families, name))
            return GenResult::Fail(origin + ": no family \"" + name + "\"");
    return GenResult::Done();
}

// One file per voice type and one layout per target program, so that
// presets of one program carry one slot table.
GenResult CheckFileSet(const PresetTables& t)
{
    std::map<std::string, size_t> byName;
    std::map<std::tuple<int, int, int>, size_t> byTarget;
    for (size_t i = 0; i < t.files.size(); ++i) {
        const PresetFileRow& row = t.files[i];
        // Names are compared in lower case because a file system that ignores case would let one
        // file overwrite the other. When emplace finds the name taken it returns the older entry,
        // whose row number goes into the message.
        const auto [name, newName] = byName.emplace(AsciiLower(row.fileName), i);
        if (!newName)
            return GenResult::Fail(FileOrigin(i, row) + ": " + FileOrigin(name->second, t.files[name->second]) +
                                   " already writes this file");
        // Several files may share a target. Only the first row of a target is remembered, and each
        // later one must use its layout, so all rows of the target agree with one another.
        const auto [target, newTarget] = byTarget.emplace(
            std::make_tuple(row.targetMsb, row.targetLsb, row.targetProgram), i);
        const PresetFileRow& first = t.files[target->second];
        if (!newTarget && first.layout != row.layout)
            return GenResult::Fail(FileOrigin(i, row) + ": layout " + row.layout + ", but " +
                                   FileOrigin(target->second, first) + " gives the same target layout " +
                                   first.layout);
    }
    // Works from the voice types back to the files, so a type whose preset was left out of the
    // table is found as well.
    for (int type = 1; type <= LumoVoice::LastType; ++type)
        if (!byName.count(AsciiLower(LumoVoice::PrmFileName(type))))
            return GenResult::Fail("file table: no row writes " + LumoVoice::PrmFileName(type) + ", the preset of " +
                                   LumoVoice::TypeName(type, false));
    return GenResult::Done();
}

// Requires that the checks in BuildPresets have passed for these tables. On failure `out` is left
// half filled.
GenResult BuildPreset(const PresetTables& t, size_t index, PresetOut& out)
{
    const PresetFileRow& row = t.files[index];
    const std::string origin = FileOrigin(index, row);
    const PresetLayout& layout = *FindNamed(t.layouts, row.layout);

    out.fileName = row.fileName;
    out.set = std::make_unique<CRuleSmithParamSet>();
    CRuleSmithParamSet& set = *out.set;
    set.m_iCategory = row.category;
    set.m_iVoiceKind = kLumoVoices;
    ApplyLayout(set.Lumo(), row, layout);

    RowApplier applier(t, set);
    // Families are applied in the order the file row lists them, and the file's own rows follow,
    // so a file can override what its families set.
    for (const std::string& name : row.families) {
        const PresetFamily& family = *FindNamed(t.families, name);
        for (size_t r = 0; r < family.rows.size(); ++r)
            if (GenResult g = applier.Apply(family.rows[r],
                                            origin + ", family " + name + " row " + std::to_string(r + 1));
                !g.ok)
                return g;
    }
    for (size_t r = 0; r < row.rows.size(); ++r)
        if (GenResult g = applier.Apply(row.rows[r], origin + ", row " + std::to_string(r + 1)); !g.ok)
            return g;
    // The bytes are a snapshot, so storing must come after the last row; later changes to the set
    // would not show in them.
    out.bytes = set.Store();
    return GenResult::Done();
}

} // namespace

std::string PresetRow::Text() const
{
    switch (kind) {
    case Kind::Switch: {
        // Apply builds this text before the row is checked, so it has to cope with malformed rows:
        // without a single 0 or 1 the word is "switch". Sets 455 and 456 with value 0 give "off
        // 455, 456".
        const bool plain = values.size() == 1 && (values[0] == 0 || values[0] == 1);
        std::string text = plain ? (values[0] ? "on" : "off") : "switch";
        for (size_t i = 0; i < sets.size(); ++i) {
            text += i ? ", " : " ";
            text += std::to_string(sets[i]);
        }
        return text;
    }
    case Kind::Member:
        return name + ValuesText(values);
    case Kind::Cycle:
        return "cycle " + name;
    }
    return {};
}

// `whole` and `part` must be different objects, because a vector cannot insert a range of its own
// elements. Order matters: name lookups take the first match, and row numbers in messages count
// through the combined list.
void AppendPresetTables(PresetTables& whole, const PresetTables& part)
{
    whole.layouts.insert(whole.layouts.end(), part.layouts.begin(), part.layouts.end());
    whole.families.insert(whole.families.end(), part.families.begin(), part.families.end());
    whole.cycles.insert(whole.cycles.end(), part.cycles.begin(), part.cycles.end());
    whole.files.insert(whole.files.end(), part.files.begin(), part.files.end());
    whole.members.insert(whole.members.end(), part.members.begin(), part.members.end());
}

// Built on the first call and kept until the program ends, so pointers into these tables stay
// valid.
const PresetTables& StandardPresetTables()
{
    static const PresetTables tables = [] {
        PresetTables t;
        for (PresetTables (*family)() : {GuitarPresetTables, BassPresetTables, StringsPresetTables,
                                          BrassPresetTables, SaxPresetTables, VocalPresetTables})
            AppendPresetTables(t, family());
        return t;
    }();
    return tables;
}

// A member declared by two families is found at its first declaration; CheckMembers makes sure
// that both assign to the same place.
const PresetMember* FindPresetMember(const PresetTables& tables, std::string_view name)
{
    for (const PresetMember& m : tables.members)
        if (name == m.name)
            return &m;
    return nullptr;
}

GenResult BuildPresets(const PresetTables& tables, std::vector<PresetOut>& out)
{
    // Cleared first and filled only at the very end, so a failed call leaves an empty list instead
    // of old or partial presets.
    out.clear();
    if (GenResult r = CheckMembers(tables); !r.ok)
        return r;
    for (const PresetLayout& layout : tables.layouts)
        if (GenResult r = CheckLayout(layout); !r.ok)
            return r;
    for (size_t i = 0; i < tables.files.size(); ++i)
        if (GenResult r = CheckFileRow(tables, i); !r.ok)
            return r;
    // Runs after the single rows, whose types and file names are then known to fit the voice
    // table.
    if (GenResult r = CheckFileSet(tables); !r.ok)
        return r;
    // Built in a local list that is moved out only once every preset has succeeded; PresetOut owns
    // its set through a unique_ptr, so it can be moved but not copied.
    std::vector<PresetOut> built(tables.files.size());
    for (size_t i = 0; i < tables.files.size(); ++i)
        if (GenResult r = BuildPreset(tables, i, built[i]); !r.ok)
            return r;
    out = std::move(built);
    return GenResult::Done();
}

GenResult WritePresets(const std::filesystem::path& folder, const PresetTables& tables)
{
    std::vector<PresetOut> presets;
    if (GenResult r = BuildPresets(tables, presets); !r.ok)
        return r;
    // The folder is made only after all presets exist in memory, so refused tables do not even
    // create it.
    if (GenResult r = MakeOutputFolder(folder); !r.ok)
        return r;
    // Stops at the first file that fails; files written before it remain in the folder.
    for (const PresetOut& p : presets)
        if (GenResult r = WriteOutputFile(folder / p.fileName, p.bytes); !r.ok)
            return r;
    return GenResult::Done();
}

GenResult WritePresets(const std::filesystem::path& folder) { return WritePresets(folder, StandardPresetTables()); }
