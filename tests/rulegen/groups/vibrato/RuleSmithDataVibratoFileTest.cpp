// The Vibrato group's block of the preset file: the newest layout stored and
// read back, and every older layout written here field by field, read by its
// loader and upgraded to the items.

#include "rulegen/groups/vibrato/RuleSmithDataVibrato.h"

#include "platform/Archive.h"
#include "rulegen/groups/vibrato/VibExec.h"
#include "rulegen/groups/vibrato/VibFb.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "rulegen/groups/vibrato/VibGlis2Poly.h"
#include "rulegen/groups/vibrato/VibGlisMono.h"
#include "rulegen/groups/vibrato/VibSmfFree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace {

using V = CRuleSmithDataVibrato;
// Written straight after each hand-made layout. A loader that reads too far moves the archive
// offset past the recorded size and one that stops early leaves it short, so comparing the offset
// with the size catches both.
constexpr uint8_t kSentinel = 0xA5;

// --- The newest layout --------------------------------------------------------------

TEST(RuleSmithDataVibratoFile, AStoreHoldsTheGroupFieldsThenTheItemsInTheirOrder)
{
    V group;
    // The five display values all differ, so a swap in the stored order shows in the byte
    // comparison below. The stored order is Vib1, Vib2, Glis1, Glis2Poly, VibFB, with Vib2 ahead
    // of Glis1.
    group.m_bDispChkVib1 = 1;
    group.m_bDispChkVib2 = 0;
    group.m_bDispChkGlis1 = 2;
    group.m_bDispChkGlis2Poly = 3;
    group.m_bDispChkVibFB = 4;
    group.m_dQedDepth = 1.5;
    group.m_dQedSpeed = 2.5;
    group.m_dQedRnd = 3.5;
    group.m_dQedDepthL = 4.5;
    group.m_dQedSpeedL = 5.5;
    group.m_bQedChkVib = 1;
    // Template names of their own length tell the blocks apart.
    const std::map<int, std::string> names = {{13, "a"},      {112, "bb"},      {105, "ccc"},      {106, "dddd"},
                                              {264, "eeeee"}, {435, "ffffff"}, {449, "ggggggg"}, {450, "hhhhhhhh"}};
    for (const auto& [setNo, name] : names)
        group.Item(setNo)->m_strSmf = name;
    Archive out;
    group.Serialize(out);
    const std::vector<uint8_t> bytes = out.takeBytes();

    Archive fields;
    fields << int32_t(1) << int32_t(0) << int32_t(2) << int32_t(3) << int32_t(4) << 1.5 << 2.5 << 3.5 << 4.5 << 5.5
           << int32_t(1);
    // Five int32 values, five doubles and a closing int32 give 20 + 40 + 4 = 64 bytes. The item
    // blocks start at this offset.
    ASSERT_EQ(fields.bytes().size(), 64u);
    // This has to be fatal: the comparison below builds a vector from the first 64 bytes, which
    // must exist.
    ASSERT_GE(bytes.size(), 64u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 64), fields.bytes());

    // Each block: its size without the name and its length byte, and where
    // that length byte lies.
    struct Block {
        // Both numbers leave the name out, because its length varies per item. The length byte
        // takes one byte more, so a block occupies size + 1 + name length.
        int setNo;
        size_t size;
        size_t nameAt;
    };
    // Set 13 has int32, two doubles, a byte, two doubles, a signed byte and int32 before its name:
    // 4 + 16 + 1 + 16 + 1 + 4 = 42. Four doubles after the name make 74. Set 105 adds a double
    // before the name (50) and a byte after it (83); set 264 adds three doubles at the end (98).
    const Block blocks[] = {{13, 74, 42}, {112, 74, 42}, {105, 83, 50}, {106, 82, 50},
                            {264, 98, 42}, {435, 52, 24}, {449, 12, 8},  {450, 52, 24}};
    // Walks the blocks one after another. Set 13 starts at 64 and has a one-letter name, so set
    // 112 starts at 64 + 74 + 1 + 1 = 140. A wrong size in one block therefore upsets the checks
    // of the blocks after it.
    size_t at = 64;
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.setNo);
        const std::string& name = names.at(b.setNo);
        // The index tested is that of the name's last byte, since the text starts one past the
        // length byte. It is fatal because the reads below would otherwise leave the vector.
        ASSERT_LT(at + b.nameAt + name.size(), bytes.size());
        EXPECT_EQ(bytes[at + b.nameAt], name.size());
        EXPECT_EQ(std::string(bytes.begin() + long(at + b.nameAt + 1), bytes.begin() + long(at + b.nameAt + 1 + name.size())),
                  name);
        at += b.size + 1 + name.size();
    }
    // Nothing may follow the last block, so a field added to the end of the store fails here even
    // when the blocks before it still match.
    EXPECT_EQ(at, bytes.size());
}

TEST(RuleSmithDataVibratoFile, TheDefaultBlocksHaveTheirSizes)
{
    // A fresh group is used, so the expected sizes also pin the length of each default template
    // name. For set 450 that is the 11 characters of vibfree.mid plus the length byte, hence 52 +
    // 12.
    V group;
    struct Size {
        int setNo;
        size_t bytes;
    };
    // Each with its template name and the name's length byte.
    for (const Size s : {Size{13, 74 + 13}, Size{112, 74 + 13}, Size{105, 83 + 13}, Size{106, 82 + 13},
                         Size{264, 98 + 13}, Size{435, 52 + 13}, Size{449, 12 + 9}, Size{450, 52 + 12}}) {
        SCOPED_TRACE(s.setNo);
        Archive out;
        group.Item(s.setNo)->Serialize(out);
        EXPECT_EQ(out.bytes().size(), s.bytes);
    }
}

// Every stored member of every item changed, so that a field read into the
// wrong place shows.
void ChangeGroup(V& g)
{
    // Counts the items in the order of Items(), and each value is derived from it, so two items do
    // not share a value such as m_dMl. Set 105 comes third and set 450 eighth, which the reload
    // test relies on when it expects -3 and 8.
    int n = 1;
    for (const auto& base : g.Items()) {
        auto& item = *static_cast<CVibRule*>(base.get());
        // Flipped instead of set, so that it differs from the default whichever way an item starts
        // out.
        item.m_bOn = !item.m_bOn;
        item.m_dMl = n + 0.5;
        item.m_dTs = n + 1.5;
        item.m_dRnd = n + 2.5;
        // Values from 201 up do not fit a signed char, so reading the byte as signed would show.
        // The negative m_cTimeAfct below does the same for the opposite mistake.
        item.m_byKsc = BYTE(200 + n);
        // The fractions used here are exact in binary, so values can be compared for equality
        // after a round trip.
        item.m_dKsd = n + 0.125;
        item.m_cTimeAfct = static_cast<signed char>(-n);
        item.m_bSmf = 0;
        item.m_strSmf = "t" + std::to_string(n) + ".mid";
        item.m_dGTime = n + 3.25;
        item.m_dSt = n + 4.25;
        item.m_dEt = n + 5.25;
        item.m_dAt = n + 6.25;
        item.m_iVal = n;
        // Only some item classes have members of their own. The casts pick those out, and for the
        // other items they give null and the branch is skipped.
        if (auto* mono = dynamic_cast<CVibGlisMono*>(&item)) {
            mono->m_dExMl = 77;
            mono->m_cPhsChk = -2;
        }
        if (auto* poly = dynamic_cast<CVibGlis2Poly*>(&item))
            poly->m_dExMl = 88;
        if (auto* fb = dynamic_cast<CVibFb*>(&item)) {
            fb->m_dSTime = 1.75;
            fb->m_dFadeOutTime = 2.75;
            fb->m_dFadeInTime = 3.75;
        }
        ++n;
    }
}

TEST(RuleSmithDataVibratoFile, AStoreReloadsToEqualItemsAndLeavesTheFlatMembers)
{
    V source;
    ChangeGroup(source);
    source.m_dQedDepth = 42;
    source.m_bDispChkVibFB = 1;
    Archive out;
    source.Serialize(out);
    const std::vector<uint8_t> bytes = out.takeBytes();

    V loaded;
    // These flat members are not part of the newest layout. They are set before the load so that a
    // loader which resets or overwrites them is noticed at the end.
    loaded.m_bChkGlis1 = 1;
    loaded.m_dGlis1Et = 0.75;
    loaded.m_strVib2Smf = "kept";
    Archive in(bytes);
    loaded.Serialize309(in);
    EXPECT_TRUE(in.atEnd());
    Archive again;
    loaded.Serialize(again);
    // Storing the loaded group again and comparing bytes covers every stored field at once,
    // including the class members. The single values below tie the result to what ChangeGroup
    // wrote, for a loss on both sides would leave the bytes equal.
    EXPECT_EQ(again.bytes(), bytes);
    EXPECT_EQ(loaded.m_dQedDepth, 42);
    EXPECT_EQ(loaded.Item(450)->m_iVal, 8);
    EXPECT_EQ(loaded.Item(105)->m_cTimeAfct, -3);
    EXPECT_EQ(loaded.m_bChkGlis1, 1);
    EXPECT_EQ(loaded.m_dGlis1Et, 0.75);
    EXPECT_EQ(loaded.m_strVib2Smf, "kept");

    // Loading through Serialize reads nothing.
    Archive none(bytes);
    V untouched;
    untouched.Serialize(none);
    // The offset stays at 0 because Serialize only stores. A caller that loads has to pick the
    // numbered method that matches the stored version.
    EXPECT_EQ(none.offset(), 0u);
}

// --- The item-block layouts ------------------------------------------------------------

// The item blocks of the newest layout, field by field.
void WriteGeneral(Archive& a, int n)
{
    // The stored order is not the order of ChangeGroup: the random value (n + 2.5) comes before
    // the m_dTs value (n + 1.5), with the two m_byKsc and m_dKsd fields between them. The fraction
    // tells which field a value belongs to.
    a << int32_t(1) << n + 0.5 << n + 2.5 << uint8_t(n) << n + 0.125 << n + 1.5 << int8_t(-n) << int32_t(0)
      << std::string("t" + std::to_string(n)) << n + 3.25 << n + 4.25 << n + 5.25 << n + 6.25;
}
void WriteGlisMono(Archive& a, int n)
{
    // Differs from the general block in two places: the extra multiplier 77 sits before the
    // template switch, and the one-byte m_cPhsChk directly follows the name.
    a << int32_t(1) << n + 0.5 << n + 2.5 << uint8_t(n) << n + 0.125 << n + 1.5 << int8_t(-n) << 77.0 << int32_t(0)
      << std::string("t" + std::to_string(n)) << int8_t(1) << n + 3.25 << n + 4.25 << n + 5.25 << n + 6.25;
}
void WriteGlis2Poly(Archive& a, int n)
{
    // Has the extra multiplier at the same place as the mono block but no byte after the name, so
    // reading one class with the other's loader shifts the times by a byte.
    a << int32_t(1) << n + 0.5 << n + 2.5 << uint8_t(n) << n + 0.125 << n + 1.5 << int8_t(-n) << 88.0 << int32_t(0)
      << std::string("t" + std::to_string(n)) << n + 3.25 << n + 4.25 << n + 5.25 << n + 6.25;
}
void WriteFb(Archive& a, int n)
{
    // The general block with three doubles at the end: m_dSTime, m_dFadeOutTime and m_dFadeInTime,
    // the fade-out before the fade-in.
    a << int32_t(1) << n + 0.5 << n + 2.5 << uint8_t(n) << n + 0.125 << n + 1.5 << int8_t(-n) << int32_t(0)
      << std::string("t" + std::to_string(n)) << n + 3.25 << n + 4.25 << n + 5.25 << n + 6.25 << 1.75 << 2.75 << 3.75;
}
void WriteExec(Archive& a, int n)
{
    // A shorter block without the random, key and m_cTimeAfct fields, and without m_dGTime: the
    // first time after the name is m_dSt. The closing int32 is m_iVal.
    a << int32_t(1) << n + 0.5 << n + 1.5 << int32_t(0) << std::string("t" + std::to_string(n)) << n + 4.25
      << n + 5.25 << n + 6.25 << int32_t(1);
}
void WriteSmfFree(Archive& a, int n)
{
    // Holds no doubles at all, which is why the test below leaves set 449 out of its m_dMl and
    // m_dAt checks.
    a << int32_t(1) << int32_t(0) << std::string("t" + std::to_string(n)) << int32_t(1);
}

void WriteGroupFields(Archive& a)
{
    // The switches alternate 0 and 1 and the doubles run from 11 to 15 in the order depth, speed,
    // random, depth L, speed L. The test samples the second of each.
    a << int32_t(0) << int32_t(1) << int32_t(0) << int32_t(1) << int32_t(0) << 11.0 << 12.0 << 13.0 << 14.0 << 15.0
      << int32_t(0);
}

TEST(RuleSmithDataVibratoFile, TheItemLayoutsSwitchOffTheItemsTheyLack)
{
    using Writer = void (*)(Archive&, int);
    // The order matters: each older layout holds a leading part of this list. 3.03 ends after set
    // 264, 3.04 adds 435, 3.07 adds 449 and 3.09 adds 450, so a count is enough to describe a
    // layout.
    const std::pair<int, Writer> blocks[] = {{13, WriteGeneral},   {112, WriteGeneral}, {105, WriteGlisMono},
                                             {106, WriteGlis2Poly}, {264, WriteFb},     {435, WriteExec},
                                             {449, WriteSmfFree},  {450, WriteExec}};
    struct Case {
        const char* version;
        void (V::*load)(Archive&);
        int items;  // blocks the layout holds
    };
    for (const Case c : {Case{"3.09", &V::Serialize309, 8}, Case{"3.07", &V::Serialize307, 7},
                         Case{"3.04", &V::Serialize304, 6}, Case{"3.03", &V::Serialize303, 5}}) {
        SCOPED_TRACE(c.version);
        Archive out;
        WriteGroupFields(out);
        for (int i = 0; i < c.items; ++i)
            blocks[i].second(out, i + 1);
        // Taken before the sentinel is added, so it is the offset at which the loader must stop.
        const size_t size = out.bytes().size();
        out << kSentinel;
        const std::vector<uint8_t> bytes = out.takeBytes();

        V group;
        // Switched on before the load, so that the switch-off shows.
        for (int setNo : {435, 449, 450})
            group.SetSetOn(setNo, 1);
        // A flat member that these loaders must leave alone; it is checked again at the end of the
        // case.
        group.m_dVib1Ml = 9;
        Archive in(bytes);
        (group.*c.load)(in);
        EXPECT_EQ(in.offset(), size);
        EXPECT_EQ(group.m_bDispChkVib2, 1);
        EXPECT_EQ(group.m_dQedSpeed, 12);
        EXPECT_EQ(group.m_bQedChkVib, 0);
        for (int i = 0; i < 8; ++i) {
            const int setNo = blocks[i].first;
            SCOPED_TRACE(setNo);
            const CVibRule& item = *group.Item(setNo);
            EXPECT_EQ(item.m_bOn, i < c.items ? 1 : 0);
            if (i < c.items && setNo != 449) {
                // Block i was written with n = i + 1, so n + 0.5 becomes i + 1.5 and n + 6.25
                // becomes i + 7.25. Set 105 is at i = 2 and must read 3.5 and 9.25.
                EXPECT_EQ(item.m_dMl, i + 1.5);
                EXPECT_EQ(item.m_dAt, i + 7.25);
            }
            if (i < c.items)
                EXPECT_EQ(item.m_strSmf, "t" + std::to_string(i + 1));
        }
        EXPECT_EQ(group.Item(105)->m_cTimeAfct, -3);
        EXPECT_EQ(static_cast<const CVibGlisMono*>(group.Item(105))->m_cPhsChk, 1);
        EXPECT_EQ(static_cast<const CVibFb*>(group.Item(264))->m_dFadeOutTime, 2.75);
        // Items the layout lacks keep their values.
        if (c.items < 8)
            EXPECT_EQ(group.Item(450)->m_strSmf, "vibfree.mid");
        if (c.items >= 6)
            EXPECT_EQ(group.Item(435)->m_iVal, 1);
        EXPECT_EQ(group.m_dVib1Ml, 9);
    }
}

// --- The flat layouts ---------------------------------------------------------------

// The values of one flat sub-block; each kind k (0 vib1, 1 glis1, 2 vib2,
// 3 glis2poly, 4 feedback) has its own.
struct SubValues {
    int k;
    // Vib2 is the one kind stored as switched off, so a loader that sets the switch on without
    // reading it fails there.
    BOOL chk() const { return k == 2 ? 0 : 1; }
    // Ticks turn into the items' time unit at 480 to one. For k = 1 the three tick values are 960,
    // 480 and -240, which the items must show as 2.0, 1.0 and -0.5. The negative end time also
    // proves a signed read.
    ULONG ticksGTime() const { return ULONG(480 * (k + 1)); }
    int ticksSt() const { return 240 * (k + 1); }
    int ticksEt() const { return -120 * (k + 1); }
    double ml() const { return 10 + k; }
    double rnd() const { return 20 + k; }
    BYTE ksc() const { return BYTE(130 + k); }
    double ksd() const { return 0.25 + k; }
    double ts() const { return 50 + k; }
    signed char afct() const { return static_cast<signed char>(-1 - k); }
    double exMl() const { return 60 + k; }
    BOOL smf() const { return 1; }
    // The folder part is there on purpose: loaders before 2.067 cut it off and keep k0.mid, while
    // 2.067 and later keep the stored text whole.
    std::string name() const { return "Vib\\k" + std::to_string(k) + ".mid"; }
    signed char phs() const { return 1; }
    double gTime() const { return 1.5 + k; }
    double st() const { return 0.25 + k; }
    double et() const { return 0.125 + k; }
    double at() const { return 3.5 + k; }
};

// A layout: per sub-block (in stored order; an empty list where the layout
// has none) the fields it holds, and the group's own fields.
struct Layout {
    // These three flags stand for the group's own fields: five display switches ahead of the
    // sub-blocks, then five doubles and one switch after them. Older layouts lose them one at a
    // time.
    bool disp = true;
    bool qed = true;
    bool qedChk = true;
    // The index is the kind k of SubValues. The strings are the field names WriteSub knows, and
    // one string may stand for several stored values.
    std::vector<std::string> subs[5];
};

// The newest flat layout.
Layout NewestFlat()
{
    Layout l;
    l.subs[0] = {"chk", "ml", "rnd", "ksc", "ksd", "ts", "afct", "smf", "name", "times", "at"};
    l.subs[1] = {"chk", "ml", "rnd", "ksc", "ksd", "ts", "afct", "exMl", "smf", "name", "phs", "times", "at"};
    l.subs[2] = l.subs[0];
    l.subs[3] = {"chk", "ml", "rnd", "ksc", "ksd", "ts", "afct", "exMl", "smf", "name", "times", "at"};
    // Like glis1 but without the one-byte phs field after the name.
    l.subs[4] = {"chk", "ml",   "rnd",   "ksc", "ksd", "ts",    "afct",
                 "smf", "ulSTime", "name", "times", "at", "sTime", "fades"};
    return l;
}

void Drop(std::vector<std::string>& fields, const std::string& field)
{
    // Does nothing when the field is absent, so a change can be applied to a list that never had
    // it.
    fields.erase(std::remove(fields.begin(), fields.end(), field), fields.end());
}
void Insert(std::vector<std::string>& fields, const std::string& after, const std::string& field)
{
    if (fields.empty())
        return;
    // The field named by after must be in the list. If it were not, find would return the end and
    // adding 1 would step past it.
    fields.insert(std::find(fields.begin(), fields.end(), after) + 1, field);
}
// Tick times right after the check switch, or after the extra double.
void ToTicks(std::vector<std::string>& fields)
{
    if (fields.empty())
        return;
    // The three doubles near the end give way to three 32-bit integers at the front: chk, ml, ...,
    // name, times becomes chk, ticks, ml, ..., name.
    Drop(fields, "times");
    const bool extra = fields.size() > 1 && fields[1] == "extra";
    fields.insert(fields.begin() + (extra ? 2 : 1), "ticks");
}

void WriteSub(Archive& a, const std::vector<std::string>& fields, const SubValues& v)
{
    // The list alone decides the bytes and their order. extra, intKsd and intTs carry values (999
    // and -77) that no item may end up with, so a loader that does not skip them is caught.
    // ulSTime is 960 ticks, or 2.0, against 4.5 for the double sTime, which tells which of the two
    // was used. An unknown name fails the test, so a misspelt field cannot pass unnoticed.
    for (const std::string& f : fields) {
        if (f == "chk")
            a << int32_t(v.chk());
        else if (f == "extra")
            a << 999.0;
        else if (f == "ticks")
            a << uint32_t(v.ticksGTime()) << int32_t(v.ticksSt()) << int32_t(v.ticksEt());
        else if (f == "ml")
            a << v.ml();
        else if (f == "rnd")
            a << v.rnd();
        else if (f == "ksc")
            a << uint8_t(v.ksc());
        else if (f == "ksd")
            a << v.ksd();
        else if (f == "intKsd" || f == "intTs")
            a << int32_t(-77);
        else if (f == "ts")
            a << v.ts();
        else if (f == "afct")
            a << int8_t(v.afct());
        else if (f == "exMl")
            a << v.exMl();
        else if (f == "smf")
            a << int32_t(v.smf());
        else if (f == "ulSTime")
            a << uint32_t(960);
        else if (f == "name")
            a << v.name();
        else if (f == "phs")
            a << int8_t(v.phs());
        else if (f == "times")
            a << v.gTime() << v.st() << v.et();
        else if (f == "at")
            a << v.at();
        else if (f == "sTime")
            a << 4.5;
        else if (f == "fades")
            a << 6.0 << 7.0;
        else
            ADD_FAILURE() << "no field " << f;
    }
}

std::vector<uint8_t> WriteLayout(const Layout& l, size_t* size)
{
    // Writes the display switches, then the sub-blocks in the order of k, then the quick-edit
    // values. The size handed back leaves out the sentinel that follows.
    Archive a;
    if (l.disp)
        a << int32_t(1) << int32_t(0) << int32_t(1) << int32_t(0) << int32_t(1);
    for (int k = 0; k < 5; ++k)
        WriteSub(a, l.subs[k], SubValues{k});
    if (l.qed)
        a << 101.0 << 102.0 << 103.0 << 104.0 << 105.0;
    if (l.qedChk)
        a << int32_t(0);
    *size = a.bytes().size();
    a << kSentinel;
    return a.takeBytes();
}

bool Has(const Layout& l, int k, const char* field)
{
    return std::find(l.subs[k].begin(), l.subs[k].end(), field) != l.subs[k].end();
}

struct FlatRow {
    const char* version;
    // Wrapped in a function because the methods do not share one signature: those from 1.113 down
    // also take a tempo.
    std::function<void(V&, Archive&)> load;
    // How the layout differs from the row above.
    std::function<void(Layout&)> older;
};

// The item each flat sub-block reaches.
const int kItemOf[5] = {13, 105, 112, 106, 264};

TEST(RuleSmithDataVibratoFile, EveryFlatLayoutLoadsItsBytesAndReachesTheItems)
{
    const auto same = [](Layout&) {};
    // Skips kinds the layout has already lost. Adding a field to an empty list would bring the
    // kind back.
    const auto each = [](Layout& l, const std::function<void(std::vector<std::string>&)>& change) {
        for (auto& sub : l.subs)
            if (!sub.empty())
                change(sub);
    };
    // Keep the rows from newest to oldest. Each change is applied to the layout the rows above
    // have left, so moving or removing a row alters the bytes expected of all rows below it. Rows
    // marked same keep the bytes of the version above but go through their own loader.
    const FlatRow rows[] = {
        {"2.084", [](V& g, Archive& a) { g.Serialize2084(a); }, same},
        {"2.067", [](V& g, Archive& a) { g.Serialize2067(a); }, [](Layout& l) { l.qedChk = false; }},
        {"2.022", [](V& g, Archive& a) { g.Serialize2022(a); }, same},
        {"2.020", [](V& g, Archive& a) { g.Serialize2020(a); }, [](Layout& l) { l.qed = false; }},
        {"1.376", [](V& g, Archive& a) { g.Serialize1376(a); }, [](Layout& l) { l.disp = false; }},
        {"1.347", [](V& g, Archive& a) { g.Serialize1347(a); }, [](Layout& l) { Drop(l.subs[4], "fades"); }},
        {"1.342", [](V& g, Archive& a) { g.Serialize1342(a); },
         [&](Layout& l) {
             each(l, [](std::vector<std::string>& s) { Drop(s, "at"); });
             Drop(l.subs[4], "sTime");
         }},
        {"1.338", [](V& g, Archive& a) { g.Serialize1338(a); }, [](Layout& l) { ToTicks(l.subs[4]); }},
        {"1.335", [](V& g, Archive& a) { g.Serialize1335(a); },
         [](Layout& l) {
             ToTicks(l.subs[0]);
             ToTicks(l.subs[2]);
         }},
        {"1.320", [](V& g, Archive& a) { g.Serialize1320(a); },
         [](Layout& l) {
             for (int k : {1, 3}) {
                 ToTicks(l.subs[k]);
                 // The two glis kinds now hold an unused integer after each of these doubles.
                 // Glis1 reads chk, ticks, ml, rnd, ksc, ksd, intKsd, ts, intTs, afct, exMl, smf,
                 // name, phs.
                 Insert(l.subs[k], "ksd", "intKsd");
                 Insert(l.subs[k], "ts", "intTs");
             }
         }},
        {"1.274", [](V& g, Archive& a) { g.Serialize1274(a); },
         [&](Layout& l) { each(l, [](std::vector<std::string>& s) { Insert(s, "chk", "extra"); }); }},
        {"1.262", [](V& g, Archive& a) { g.Serialize1262(a); }, [](Layout& l) { l.subs[4].clear(); }},
        {"1.258", [](V& g, Archive& a) { g.Serialize1258(a); }, [](Layout& l) { Drop(l.subs[1], "phs"); }},
        {"1.228", [](V& g, Archive& a) { g.Serialize1228(a); }, same},
        {"1.217", [](V& g, Archive& a) { g.Serialize1217(a); },
         [](Layout& l) {
             for (int k : {0, 1, 2, 3}) {
                 Drop(l.subs[k], "smf");
                 Drop(l.subs[k], "name");
             }
         }},
        {"1.200", [](V& g, Archive& a) { g.Serialize1200(a); },
         [](Layout& l) {
             l.subs[3].clear();
             Drop(l.subs[1], "exMl");
         }},
        {"1.115", [](V& g, Archive& a) { g.Serialize1115(a); }, same},
        {"1.113", [](V& g, Archive& a) { g.Serialize1113(a, 120); },
         [](Layout& l) {
             // Without afct the loader has to work out the m_dTs value from the tempo, which is
             // why the loaders from here down are passed one.
             for (int k : {0, 1, 2})
                 Drop(l.subs[k], "afct");
             Drop(l.subs[1], "intTs");
         }},
        {"1.112", [](V& g, Archive& a) { g.Serialize1112(a, 120); }, same},
        {"1.109", [](V& g, Archive& a) { g.Serialize1109(a, 120); }, [](Layout& l) { l.subs[2].clear(); }},
        {"1.106", [](V& g, Archive& a) { g.Serialize1106(a, 120); },
         [](Layout& l) {
             Drop(l.subs[0], "ts");
             Drop(l.subs[1], "ts");
         }},
        {"1.100", [](V& g, Archive& a) { g.Serialize1100(a, 120); }, [](Layout& l) { Drop(l.subs[1], "intKsd"); }},
    };

    Layout layout = NewestFlat();
    for (const FlatRow& row : rows) {
        // Changes the shared layout in place, so this must run once per row and before the bytes
        // are written.
        row.older(layout);
        SCOPED_TRACE(row.version);
        size_t size = 0;
        const std::vector<uint8_t> bytes = WriteLayout(layout, &size);

        V g;
        // Held before the load: what a layout lacks keeps these.
        g.m_bVib1Smf = 1;
        // Vib1 and glis1 get different switches, so that layouts without the smf field show each
        // kept its own value: 1 for vib1, 0 for glis1.
        g.m_bGlis1Smf = 0;
        // With no feedback block in the file, the zero ticks and the 3.5 must reach item 264
        // through the upgrade.
        g.m_ulVibFBSTime = 0;
        g.m_dVibFBMl = 3.5;
        Archive in(bytes);
        row.load(g, in);
        // Fatal, since after a wrong offset the value checks below would only repeat the same
        // error many times.
        ASSERT_EQ(in.offset(), size) << "the sentinel is the next unread byte";

        // Also true for an empty list, but those kinds leave the loop before the value is used.
        const bool ticksBefore[5] = {!Has(layout, 0, "times"), !Has(layout, 1, "times"), !Has(layout, 2, "times"),
                                     !Has(layout, 3, "times"), !Has(layout, 4, "times")};
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "sub-block " << k);
            const SubValues v{k};
            const CVibRule& item = *g.Item(kItemOf[k]);
            if (layout.subs[k].empty()) {
                // The kinds a layout lacks: switched off, with the upgrade's
                // values or what the group held.
                EXPECT_EQ(item.m_bOn, 0);
                if (k == 3) {
                    EXPECT_EQ(item.m_dMl, 40);
                    EXPECT_EQ(item.m_dRnd, 30);
                    EXPECT_EQ(item.m_byKsc, 47);
                    EXPECT_EQ(item.m_dKsd, 0.001);
                    EXPECT_EQ(item.m_dTs, 100);
                    EXPECT_EQ(item.m_cTimeAfct, 1);
                    EXPECT_EQ(static_cast<const CVibGlis2Poly&>(item).m_dExMl, 10);
                    // Written as a product with 1.0 / 480 and not as a division. EXPECT_EQ
                    // compares doubles exactly, and the two forms can differ in the last bit.
                    EXPECT_EQ(item.m_dGTime, 230 * (1.0 / 480));
                    EXPECT_EQ(item.m_dSt, 80 * (1.0 / 480));
                    EXPECT_EQ(item.m_dEt, 120 * (1.0 / 480));
                }
                if (k == 4)
                    EXPECT_EQ(item.m_dMl, 3.5);
                continue;
            }
            EXPECT_EQ(item.m_bOn, v.chk());
            EXPECT_EQ(item.m_dMl, v.ml());
            EXPECT_EQ(item.m_dRnd, v.rnd());
            EXPECT_EQ(item.m_byKsc, v.ksc());
            EXPECT_EQ(item.m_dKsd, v.ksd());
            if (Has(layout, k, "afct"))
                EXPECT_EQ(item.m_cTimeAfct, v.afct());
            else
                EXPECT_EQ(item.m_cTimeAfct, 0);
            // Compared only where afct is stored as well. In older layouts the value depends on
            // the tempo, and the next test checks that with its own numbers.
            if (Has(layout, k, "ts") && Has(layout, k, "afct"))
                EXPECT_EQ(item.m_dTs, v.ts());
            if (Has(layout, k, "smf")) {
                EXPECT_EQ(item.m_bSmf, 1);
                // From 2.067 on a name is taken as it stands.
                EXPECT_EQ(item.m_strSmf, std::string(row.version) >= "2.067" ? v.name() : "k" + std::to_string(k) + ".mid");
            } else {
                EXPECT_EQ(item.m_bSmf, k == 0 ? 1 : 0);
                EXPECT_EQ(item.m_strSmf, "Vib3-g02.mid");
            }
            if (ticksBefore[k]) {
                EXPECT_EQ(item.m_dGTime, v.ticksGTime() * (1.0 / 480));
                EXPECT_EQ(item.m_dSt, v.ticksSt() * (1.0 / 480));
                EXPECT_EQ(item.m_dEt, v.ticksEt() * (1.0 / 480));
            } else {
                EXPECT_EQ(item.m_dGTime, v.gTime());
                EXPECT_EQ(item.m_dSt, v.st());
                EXPECT_EQ(item.m_dEt, v.et());
            }
            // A layout without this field must yield 1127 ticks, about 2.35, whichever kind it is.
            EXPECT_EQ(item.m_dAt, Has(layout, k, "at") ? v.at() : 1127.0 / 480.0);
        }
        // Class members.
        const auto& mono = static_cast<const CVibGlisMono&>(*g.Item(105));
        // 61 is the stored 60 + k for k = 1; 70 is what the item must hold when the file has no
        // such field.
        EXPECT_EQ(mono.m_dExMl, Has(layout, 1, "exMl") ? 61 : 70);
        EXPECT_EQ(mono.m_cPhsChk, Has(layout, 1, "phs") ? 1 : 0);
        if (!layout.subs[3].empty())
            EXPECT_EQ(static_cast<const CVibGlis2Poly&>(*g.Item(106)).m_dExMl, 63);
        const auto& fb = static_cast<const CVibFb&>(*g.Item(264));
        if (!layout.subs[4].empty()) {
            // Layouts holding both forms must use the double, 4.5. Those with only the tick value
            // give 960 / 480 = 2.0.
            EXPECT_EQ(fb.m_dSTime, Has(layout, 4, "sTime") ? 4.5 : 2.0);
            EXPECT_EQ(fb.m_dFadeOutTime, Has(layout, 4, "fades") ? 6.0 : 20.0);
            EXPECT_EQ(fb.m_dFadeInTime, Has(layout, 4, "fades") ? 7.0 : 0.0);
        } else {
            EXPECT_EQ(fb.m_dSTime, 0.0);
            EXPECT_EQ(fb.m_dFadeOutTime, 20.0);
        }
        // The group's own fields.
        const BOOL checks[5] = {1, 1, layout.subs[2].empty() ? 0 : 0, layout.subs[3].empty() ? 0 : 1,
                                layout.subs[4].empty() ? 0 : 1};
        if (layout.disp) {
            EXPECT_EQ(g.m_bDispChkVib1, 1);
            EXPECT_EQ(g.m_bDispChkVib2, 0);
            EXPECT_EQ(g.m_bDispChkVibFB, 1);
        } else {
            // With no display switches in the file they follow the check switches of the
            // sub-blocks, so a kind that is missing or stored as off is not shown.
            EXPECT_EQ(g.m_bDispChkVib1, checks[0]);
            EXPECT_EQ(g.m_bDispChkGlis1, checks[1]);
            EXPECT_EQ(g.m_bDispChkVib2, checks[2]);
            EXPECT_EQ(g.m_bDispChkGlis2Poly, checks[3]);
            EXPECT_EQ(g.m_bDispChkVibFB, checks[4]);
        }
        if (layout.qed) {
            EXPECT_EQ(g.m_dQedDepth, 101);
            EXPECT_EQ(g.m_dQedSpeedL, 105);
        } else {
            // From the items as the group held them, before the file reached them.
            EXPECT_EQ(g.m_dQedDepth, 100);
            EXPECT_EQ(g.m_dQedSpeed, 100);
            EXPECT_EQ(g.m_dQedRnd, 30);
            EXPECT_EQ(g.m_dQedDepthL, 0);
        }
        // The file stores 0, so the 1 expected of layouts without the field cannot have come from
        // the bytes.
        EXPECT_EQ(g.m_bQedChkVib, layout.qedChk ? 0 : 1);
        // Every flat layout leaves the newer items off.
        for (int setNo : {435, 449, 450})
            EXPECT_EQ(g.IsSetOn(setNo), 0) << setNo;
    }
}

TEST(RuleSmithDataVibratoFile, TheOldestLayoutsTakeTheTimeFromTheStandardTempo)
{
    struct Case {
        const char* name;
        std::function<void(V&, Archive&, int)> load;
        int tempo;
        // The expected value is the stored one times tempo / 120: 100 at 90 gives 75, and 100 at
        // 150 gives 125. Versions 1.106 and 1.100 store none and count as 200, so 90 gives 150.
        double vib1Speed;
    };
    // Vib1's sub-block of 1.113 and 1.109 with a multiplier of 100, and of
    // 1.106 without one; glis1 follows, then (1.113) vib2.
    const auto vib1 = [](Archive& a, bool speed) {
        // In stored order: switch, extra double, three tick values, multiplier, random, m_byKsc,
        // m_dKsd and, where held, the m_dTs value.
        a << int32_t(1) << 0.0 << uint32_t(480) << int32_t(0) << int32_t(0) << 100.0 << 10.0 << uint8_t(47) << 0.001;
        if (speed)
            a << 100.0;
    };
    const auto glis1 = [](Archive& a, bool speed, bool intKsd) {
        a << int32_t(1) << 0.0 << uint32_t(480) << int32_t(0) << int32_t(0) << 100.0 << 10.0 << uint8_t(47) << 0.001;
        if (intKsd)
            a << int32_t(0);
        if (speed)
            a << 100.0;
    };
    const Case cases[] = {
        {"1.113 at 120", [](V& g, Archive& a, int t) { g.Serialize1113(a, t); }, 120, 100},
        {"1.113 at 90", [](V& g, Archive& a, int t) { g.Serialize1113(a, t); }, 90, 75},
        {"1.112 at 150", [](V& g, Archive& a, int t) { g.Serialize1112(a, t); }, 150, 125},
        {"1.109 at 90", [](V& g, Archive& a, int t) { g.Serialize1109(a, t); }, 90, 75},
        {"1.106 at 120", [](V& g, Archive& a, int t) { g.Serialize1106(a, t); }, 120, 200},
        {"1.100 at 120", [](V& g, Archive& a, int t) { g.Serialize1100(a, t); }, 120, 200},
        {"1.100 at 90", [](V& g, Archive& a, int t) { g.Serialize1100(a, t); }, 90, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string v = c.name;
        // Only the first five characters are compared, so the tempo in the case name plays no
        // part. The result is true for 1.109, 1.112 and 1.113.
        const bool speed = v.compare(0, 5, "1.106") < 0 ? false : v.compare(0, 5, "1.109") >= 0;
        const bool hasVib2 = v.compare(0, 5, "1.112") >= 0;
        Archive a;
        vib1(a, speed);
        // The integer after m_dKsd exists in glis1 from 1.106 on; 1.100 has neither it nor the
        // speed.
        glis1(a, speed, v.compare(0, 5, "1.106") >= 0);
        if (hasVib2)
            vib1(a, true);
        const size_t size = a.bytes().size();
        a << kSentinel;
        const std::vector<uint8_t> bytes = a.takeBytes();
        V g;
        // Values unlike any the load produces, so the end of the test can tell whether vib2 was
        // overwritten or left as it was.
        g.m_cVib2TimeAfct = 5;
        g.m_dVib2Ts = 33;
        g.m_bChkVib2 = 1;
        Archive in(bytes);
        c.load(g, in, c.tempo);
        EXPECT_EQ(in.offset(), size);
        EXPECT_EQ(g.m_dVib1Ts, c.vib1Speed);
        EXPECT_EQ(g.m_dGlis1Ts, c.vib1Speed);
        EXPECT_EQ(g.m_cVib1TimeAfct, 0);
        EXPECT_EQ(g.m_cGlis1TimeAfct, 0);
        // The converted value must reach the item too, not only the flat member.
        EXPECT_EQ(g.Item(13)->m_dTs, c.vib1Speed);
        if (hasVib2) {
            EXPECT_EQ(g.m_dVib2Ts, c.vib1Speed);
            EXPECT_EQ(g.m_cVib2TimeAfct, 0);
        } else {
            // No vib2 in the file: off, the rest as held.
            EXPECT_EQ(g.m_bChkVib2, 0);
            EXPECT_EQ(g.m_dVib2Ts, 33);
            EXPECT_EQ(g.m_cVib2TimeAfct, 5);
        }
    }
}

TEST(RuleSmithDataVibratoFile, TemplateNamesKeepTheTextAfterTheLastBackslash)
{
    struct Case {
        const char* stored;
        const char* kept;
    };
    // Only the backslash separates folders, so a name with a forward slash stays whole. A name
    // that ends in a backslash has nothing after it and becomes empty.
    for (const Case c : {Case{"Vib\\Vib3-g02.mid", "Vib3-g02.mid"}, Case{"a\\b\\c.mid", "c.mid"},
                         Case{"plain.mid", "plain.mid"}, Case{"Lib/x.mid", "Lib/x.mid"}, Case{"ends\\", ""},
                         Case{"", ""}}) {
        SCOPED_TRACE(c.stored);
        V g;
        g.m_strVib1Smf = c.stored;
        g.m_strGlis1Smf = c.stored;
        g.m_strVib2Smf = c.stored;
        g.m_strGlis2PolySmf = c.stored;
        g.m_strVibFBSmf = c.stored;
        g.DataConv2022();
        for (const std::string* name :
             {&g.m_strVib1Smf, &g.m_strGlis1Smf, &g.m_strVib2Smf, &g.m_strGlis2PolySmf, &g.m_strVibFBSmf})
            EXPECT_EQ(*name, c.kept);
        // The conversion also carries the flat members over to the items, so the shortened names
        // must be found there without a further call.
        for (int setNo : {13, 105, 112, 106, 264})
            EXPECT_EQ(g.Item(setNo)->m_strSmf, c.kept) << setNo;
    }
}

} // namespace
