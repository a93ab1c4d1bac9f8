// The Timing section of a preset: the current layout that Serialize writes,
// the loaders of every older layout, the copy and the parameter dump. The
// layouts only ever gained or dropped whole fields, never reordered them,
// so all of them are runs of one list: each field names the first and the
// last layout that holds it, by the ordering key of the layout's first
// version. A loader reads the fields of its layout in that order, straight
// into the members, and then runs the upgrade step that follows its layout.
// The fields of the current layout are also what the copy copies and what
// the dump prints, in the same order.

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithMemberOps.h"
#include "rulegen/framework/RuleSmithVersion.h"

#include <string_view>

namespace {

using G = CRuleSmithDataTiming;
using RuleSmithVersion::Key;

// Marks a field as current when it is its last layout. The table needs Key to put 3.04 below
// 3.040: with equal keys the 3.04 loader would also read the two LimitDur fields, which begin at
// 3.040.
constexpr int kNewest = Key("3.073");

// One entry of the layout table. Its place in the table is its place in the stream, and first and
// last are both inclusive. The move function serves reading and writing, as the archive knows its
// direction; copy and dump are null for fields that are no longer current, so callers test them.
struct Field {
    void (*move)(G& group, Archive& ar);
    // Only the fields of the current layout copy and dump.
    void (*copy)(G& to, const G& from);
    void (*dump)(std::string& out, const char* section, const char* name, const G& group, const G& def);
    const char* section;
    const char* name;
    int first;
    int last;
};

// Values some old layouts held that no later layout needs.
template <class T>
void MoveDropped(G&, Archive& ar)
{
    // The value is read just to move the archive past it, so T must have the stored width: double
    // for the 8-byte values, int32_t for the 4-byte ones.
    T value{};
    ar >> value;
}
void MoveDroppedString(G&, Archive& ar) { ar.ReadString(); }

// For a field of the current layout. Its last layout is kNewest, which is what Serialize looks
// for, and all three functions are set.
template <auto Member>
constexpr Field Stored(const char* section, const char* name, std::string_view first)
{
    namespace Ops = RuleSmithMemberOps;
    return {&Ops::Move<Member, G>, &Ops::Copy<Member, G>, &Ops::Dump<Member, G>, section, name, Key(first), kNewest};
}
// For a field that an older layout held and a later one gave up. It is still read into its member,
// where the upgrade step can find it, but it is not saved, copied or dumped.
template <auto Member>
constexpr Field Old(std::string_view first, std::string_view last)
{
    return {&RuleSmithMemberOps::Move<Member, G>, nullptr, nullptr, nullptr, nullptr, Key(first), Key(last)};
}
// For a value without a member: the loader steps over it and nothing is kept.
template <class T>
constexpr Field Dropped(std::string_view first, std::string_view last)
{
    return {&MoveDropped<T>, nullptr, nullptr, nullptr, nullptr, Key(first), Key(last)};
}
constexpr Field DroppedString(std::string_view first, std::string_view last)
{
    return {&MoveDroppedString, nullptr, nullptr, nullptr, nullptr, Key(first), Key(last)};
}

// The member's name becomes the name in the dump, so renaming a member changes the dump text but
// not the stored data, which has no names. An empty section string marks a further field of the
// section above.
#define S(section, member, first) Stored<&G::member>(section, #member, first)
#define O(member, first, last) Old<&G::member>(first, last)

// The seven 8-byte values of the layouts up to 1.319 stood right after the
// switch of their part.
const Field kFields[] = {
    S("DispGroov", m_bDispSwing1, "2.020"),
    S("", m_bDispGroovNote, "2.020"),

    S("ChordShift", m_bChord, "1.100"),
    Dropped<double>("1.100", "1.319"),
    S("", m_ulChordDiv, "1.100"),
    S("", m_iChordTs, "1.100"),
    S("", m_sChordVs, "1.100"),

    S("Swing", m_bSwing1, "1.100"),
    Dropped<int32_t>("1.100", "1.115"),
    DroppedString("1.100", "1.115"),
    Dropped<double>("1.100", "1.319"),
    O(m_iSwing1Tick, "1.101", "1.362"),
    S("", m_dSwing1Rate, "1.101"),
    S("", m_dSwing1Time, "1.363"),
    Dropped<double>("1.100", "1.115"),
    DroppedString("1.100", "1.115"),
    Dropped<double>("1.100", "1.115"),
    S("", m_cSwing1SwTri, "2.014"),

    S("TimeRnd", m_bTimeRnd, "1.221"),
    Dropped<double>("1.221", "1.319"),
    S("", m_sTimeRndOffset, "1.221"),
    S("", m_wTimeRndRnd, "1.221"),

    S("CutGate", m_bCutGate, "1.232"),
    Dropped<double>("1.232", "1.319"),
    S("", m_ulCutGateDiv, "1.232"),
    S("", m_dCutGateRatio, "2.060"),
    S("", m_dCutGateTime, "2.060"),

    S("CutGateAll", m_bCutGateAll, "1.232"),
    Dropped<double>("1.232", "1.319"),
    O(m_wCutGateAllRatioPct, "1.232", "2.059"),
    O(m_wCutGateAllMaxPct, "1.232", "2.059"),
    O(m_wCutGateAllMinPct, "1.232", "2.059"),
    S("", m_dCutGateAllRatio, "2.060"),
    S("", m_dCutGateAllMax, "2.060"),
    S("", m_dCutGateAllMin, "2.060"),

    S("CutSame", m_bCutSame, "1.252"),
    Dropped<double>("1.252", "1.319"),
    O(m_wCutSameRatioPct, "1.252", "2.059"),
    S("", m_ulCutSameDiv1, "1.252"),
    Dropped<int32_t>("1.252", "2.059"),
    S("", m_sCutSameVeloNext, "1.252"),
    S("", m_wCutSameTempo, "1.252"),
    S("", m_dCutSameRatio, "2.060"),

    S("GroovNote", m_bGroovNote, "1.293"),
    Dropped<double>("1.293", "1.319"),
    O(m_ulGroovNoteDivTick, "1.293", "1.362"),
    S("", m_wGroovNoteMul, "1.293"),
    S("", m_ulGroovNoteGap, "1.293"),
    S("", m_cGroovNoteSwSynco, "1.293"),
    S("", m_ulGroovNoteDiv2, "1.293"),
    S("", m_wGroovNoteRest, "1.293"),
    S("", m_wGroovNotePhs, "1.293"),
    S("", m_dGroovNoteDiv1, "1.363"),
    S("", m_cGroovNoteSwSht, "1.363"),
    S("", m_cGroovNoteSwSynco2, "1.363"),
    S("", m_cGroovNoteSwEnd, "1.363"),
    S("", m_cGroovNoteSwTri, "2.013"),

    S("GroovNote2", m_bGroovNote2, "2.027"),
    O(m_sGroovNote2PosA, "2.027", "2.065"),
    O(m_sGroovNote2PosB, "2.027", "2.065"),
    S("", m_cGroovNote2SwSynco3, "2.027"),
    S("", m_cGroovNote2Sw1stEvnt, "2.027"),
    O(m_cGroovNote2Mul4On, "2.027", "2.065"),
    O(m_cGroovNote2Mul5On, "2.027", "2.065"),
    S("", m_cGroovNote2SwSht, "2.027"),
    S("", m_cGroovNote2SwEnd, "2.027"),
    O(m_dGroovNote2DurA, "2.027", "2.065"),
    O(m_dGroovNote2DurB, "2.027", "2.065"),
    S("", m_dGroovNote2Mul3, "2.027"),
    S("", m_dGroovNote2Div, "2.027"),
    S("", m_dGroovNote2Mul4, "2.045"),
    S("", m_dGroovNote2Mul5, "2.045"),
    S("", m_cGroovNote2LoopS, "2.066"),
    S("", m_cGroovNote2LoopE, "2.066"),
    S("", m_dGroovNote2Dur01, "2.066"),
    S("", m_dGroovNote2Dur02, "2.066"),
    S("", m_dGroovNote2Dur03, "2.066"),
    S("", m_dGroovNote2Dur04, "2.066"),
    S("", m_dGroovNote2Dur05, "2.066"),
    S("", m_dGroovNote2Dur06, "2.066"),
    S("", m_dGroovNote2Dur07, "2.066"),
    S("", m_dGroovNote2Dur08, "2.066"),
    S("", m_dGroovNote2Dur09, "2.066"),
    S("", m_dGroovNote2Dur10, "2.066"),
    S("", m_dGroovNote2Dur11, "2.066"),
    S("", m_dGroovNote2Dur12, "2.066"),

    S("CutGateHarmo", m_bCutGateHarmo, "2.078"),
    S("", m_dCutGateHarmoDur, "2.078"),

    S("ExecTimeSft", m_bExecTimeSft, "3.02"),
    S("", m_iExecTimeSftTs, "3.02"),
    S("", m_bExecTimeSftHandFlg, "3.04"),
    S("", m_bExecTimeSftDurSw, "3.04"),

    S("ExecGateTimeSft", m_bExecGateTimeSft, "3.04"),
    S("", m_iExecGateTimeSftGrpT, "3.04"),
    S("", m_bExecGateTimeSftTenuSw, "3.04"),
    S("", m_bExecGateTimeSftOffCutSw, "3.04"),
    S("", m_dExecGateTimeSftOffCutVal, "3.04"),
    S("", m_bExecGateTimeSftCutSw, "3.04"),
    S("", m_iExecGateTimeSftCutVal, "3.04"),
    S("", m_bExecGateTimeSftAbsSw, "3.04"),
    S("", m_iExecGateTimeSftAbsVal, "3.04"),
    S("", m_bExecGateTimeSftHandFlg, "3.04"),

    S("LimitDur", m_bLimitDur, "3.040"),
    S("", m_ulLimitDurDur, "3.040"),

    S("TuneGateTime", m_bTuneGateTime, "3.041"),

    S("QedGroov", m_bQedChkGroov, "2.084"),
    S("QedSwing", m_bQedChkSwing, "2.089"),
    S("", m_dQedGroovGrpTime, "2.084"),
    S("", m_dQedGroovDur, "2.084"),
};

#undef S
#undef O

} // namespace

// Writes the current fields in table order and does nothing on a loading archive. These are the
// same fields that ReadLayout picks for kNewest, so what is written here can be read back with
// that key.
void CRuleSmithDataTiming::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    for (const Field& f : kFields)
        if (f.last == kNewest)
            f.move(*this, ar);
}

// Reads the fields whose span includes the key. For 1.363, for example, m_iSwing1Tick is left out,
// as it ended with 1.362, and m_dSwing1Time is read instead. A false result means that the archive
// is not loading, and the callers then skip their upgrade step; true does not say that the data
// was complete.
bool CRuleSmithDataTiming::ReadLayout(Archive& ar, int key)
{
    if (!ar.IsLoading())
        return false;
    for (const Field& f : kFields)
        if (f.first <= key && key <= f.last)
            f.move(*this, ar);
    return true;
}

// Copies the current fields through the table. Members outside it, such as m_pDefault and
// m_pCommon, and the fields of old layouts keep the target's own values, so a new parameter is
// copied once it has a table entry.
CRuleSmithDataTiming& CRuleSmithDataTiming::operator=(const CRuleSmithDataTiming& other)
{
    if (this == &other)
        return *this;
    for (const Field& f : kFields)
        if (f.copy)
            f.copy(*this, other);
    return *this;
}

// Appends to the given text without clearing it.
void CRuleSmithDataTiming::DumpPrm(std::string& out) const
{
    // Without a default group the object serves as its own default, so the dump functions have a
    // valid reference in either case.
    const CRuleSmithDataTiming& def = m_pDefault ? *m_pDefault : *this;
    out += "Timing\n";
    for (const Field& f : kFields)
        if (f.dump)
            f.dump(out, f.section, f.name, *this, def);
}

// No upgrade step follows: no field begins after 3.041 and the dropped ones end well before it, so
// this layout already has the current fields.
void CRuleSmithDataTiming::Serialize3041(Archive& ar) { ReadLayout(ar, Key("3.041")); }

// Lacks just m_bTuneGateTime. Here and in the loaders below, the upgrade step runs after the read,
// because it works from the members just filled.
void CRuleSmithDataTiming::Serialize3040(Archive& ar)
{
    if (ReadLayout(ar, Key("3.040")))
        DataConv3040();
}
void CRuleSmithDataTiming::Serialize304(Archive& ar)
{
    if (ReadLayout(ar, Key("3.04")))
        DataConv304();
}
// Holds the ExecTimeSft switch and shift, but not its two later flags or the ExecGateTimeSft part.
void CRuleSmithDataTiming::Serialize302(Archive& ar)
{
    if (ReadLayout(ar, Key("3.02")))
        DataConv302();
}
void CRuleSmithDataTiming::Serialize2089(Archive& ar)
{
    if (ReadLayout(ar, Key("2.089")))
        DataConv2089();
}
// Differs from 2.089 by m_bQedChkSwing, which lies in the middle of the Qed fields, so reading
// with the wrong key would shift the two doubles after it.
void CRuleSmithDataTiming::Serialize2084(Archive& ar)
{
    if (ReadLayout(ar, Key("2.084")))
        DataConv2084();
}
void CRuleSmithDataTiming::Serialize2078(Archive& ar)
{
    if (ReadLayout(ar, Key("2.078")))
        DataConv2078();
}
// The first layout with the twelve GroovNote2 durations and the loop limits; CutGateHarmo is not
// there yet.
void CRuleSmithDataTiming::Serialize2066(Archive& ar)
{
    if (ReadLayout(ar, Key("2.066")))
        DataConv2066();
}
// The ratios are already doubles here, while GroovNote2 still has its older positions and
// durations, which end with 2.065.
void CRuleSmithDataTiming::Serialize2060(Archive& ar)
{
    if (ReadLayout(ar, Key("2.060")))
        DataConv2060();
}
// Still reads the ratios as the older Pct members, which ended with 2.059.
void CRuleSmithDataTiming::Serialize2045(Archive& ar)
{
    if (ReadLayout(ar, Key("2.045")))
        DataConv2045();
}
void CRuleSmithDataTiming::Serialize2027(Archive& ar)
{
    if (ReadLayout(ar, Key("2.027")))
        DataConv2027();
}
// Has no GroovNote2 part at all, as its fields begin with 2.027.
void CRuleSmithDataTiming::Serialize2020(Archive& ar)
{
    if (ReadLayout(ar, Key("2.020")))
        DataConv2020();
}
void CRuleSmithDataTiming::Serialize2014(Archive& ar)
{
    if (ReadLayout(ar, Key("2.014")))
        DataConv2014();
}
void CRuleSmithDataTiming::Serialize2013(Archive& ar)
{
    if (ReadLayout(ar, Key("2.013")))
        DataConv2013();
}
void CRuleSmithDataTiming::Serialize1363(Archive& ar)
{
    if (ReadLayout(ar, Key("1.363")))
        DataConv1363();
}
// Shares DataConv1293 with the loader below: the two layouts differ just by the seven 8-byte
// values, which are read past for 1.293 and absent from 1.320, so the members end up alike.
void CRuleSmithDataTiming::Serialize1320(Archive& ar)
{
    if (ReadLayout(ar, Key("1.320")))
        DataConv1293();
}
void CRuleSmithDataTiming::Serialize1293(Archive& ar)
{
    if (ReadLayout(ar, Key("1.293")))
        DataConv1293();
}
void CRuleSmithDataTiming::Serialize1252(Archive& ar)
{
    if (ReadLayout(ar, Key("1.252")))
        DataConv1252();
}
void CRuleSmithDataTiming::Serialize1232(Archive& ar)
{
    if (ReadLayout(ar, Key("1.232")))
        DataConv1232();
}
void CRuleSmithDataTiming::Serialize1221(Archive& ar)
{
    if (ReadLayout(ar, Key("1.221")))
        DataConv1221();
}
// Shares DataConv1100 with the two loaders below. Compared with 1.101 it lacks five dropped swing
// values, two of them strings, that ended with 1.115.
void CRuleSmithDataTiming::Serialize1200(Archive& ar)
{
    if (ReadLayout(ar, Key("1.200")))
        DataConv1100();
}
void CRuleSmithDataTiming::Serialize1101(Archive& ar)
{
    if (ReadLayout(ar, Key("1.101")))
        DataConv1100();
}
// The oldest layout, with the chord and swing parts alone. It has neither m_iSwing1Tick nor
// m_dSwing1Rate, so these keep the values they had before the call until DataConv1100 runs.
void CRuleSmithDataTiming::Serialize1100(Archive& ar)
{
    if (ReadLayout(ar, Key("1.100")))
        DataConv1100();
}
