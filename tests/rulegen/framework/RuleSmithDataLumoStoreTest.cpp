/*
 * Builds the older stored layouts of the table byte by byte, loads each with its own reader and
 * checks the upgraded result. Writer produces the bytes from a list of piece names, MakeDirty
 * fills the target table with values that must not leak through, and FakeOwner supplies or
 * receives what the upgrade exchanges with other groups. The later tests cover the reset of an
 * unused table, the round trip of the newest layout and the choice of a reader by version string.
 * The owner has to be linked before loading, since the upgrade steps call it.
 */
#include "rulegen/framework/RuleSmithDataLumo.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithOwner.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

namespace {

// Stands for the set: hands out an old velocity curve and keeps what the
// table's upgrade moves out.
class FakeOwner : public IRuleSmithOwner {
public:
    int GetVoiceKind() const override { return 2; }
    // These values differ from those of Writer::Curve (90, 95, 300), so a check can tell whether
    // the curve came from the owner or from the file.
    void GetOldVeloCurve(signed char& in, signed char& out, BOOL& linear, ULONG& other) const override
    {
        in = 70;
        out = 80;
        linear = 1;
        other = 500;
    }
    void TakeOldTapKeys(signed char first, signed char second) override { tap = {first, second}; }
    // The array parameter is really a pointer, so the length is fixed here: exactly five keys are
    // copied.
    void TakeOldFretNoiseKeys(const signed char keys[5]) override { fret.assign(keys, keys + 5); }
    // Both lists start empty and are filled only by the callbacks, so an empty list after loading
    // means that the upgrade handed nothing over.
    std::vector<int> tap;
    std::vector<int> fret;
};

// Writes the pieces of the stored layouts, each with values no default has.
struct Writer {
    Archive out;
    // Offset just past the voice name, including its length prefix. AfterName subtracts it, which
    // keeps the expected sizes independent of the name's length.
    size_t nameEnd = 0;
    // Layouts before 3.025 have no name: nullptr marks where the table starts.
    void Name(const char* s)
    {
        if (s)
            out.WriteString(s);
        nameEnd = out.bytes().size();
    }
    // Written after nameEnd is taken, so the program number counts as the first byte of the size
    // that AfterName reports.
    void ProNum(int v) { out << int8_t(v); }
    void BankSelect() { out << int8_t(9) << int8_t(3); }
    void ShortSlots(int n)
    {
        // A slot takes 4 + 4 + 1 + 1 = 10 bytes and has just one velocity window. Values follow
        // the slot number: slot 8 gets kind 28, minimum 18 and maximum 108, so a reader that is
        // off by a slot or a field shows up in the checks.
        for (int s = 0; s < n; ++s)
            out << int32_t(1) << int32_t(20 + s) << int8_t(10 + s) << int8_t(100 + s);
    }
    void Keys(int n)
    {
        // Keys count up from 60: the fifth is 64, which the checks read back through GetKeyFns,
        // and the sixth is 65, read through GetKeySngl.
        for (int k = 0; k < n; ++k)
            out << int8_t(60 + k);
    }
    void Curve() { out << int8_t(90) << int8_t(95) << int32_t(1) << uint32_t(300); }
    void Hammer() { out << 6.5 << 0.25 << int8_t(-5); }
    void Strum() { out << int8_t(101) << int8_t(109); }
    void Tap() { out << int8_t(111) << int8_t(116); }
    void Calib() { out << 1.5; }
    void FretNoise()
    {
        // Six keys, 40 to 45, are stored, but the owner is handed only the last five, 41 to 45.
        for (int k = 0; k < 6; ++k)
            out << int8_t(40 + k);
    }
    void Exec() { out << int32_t(1) << uint8_t(9); }
    void Eva() { out << int32_t(1); }
    size_t AfterName() const { return out.bytes().size() - nameEnd; }

    // The pieces of a layout in stored order: "name" (with the program
    // number), "noname" (where the table starts without one), "bank",
    // "slots<n>", "keys<n>", "curve", "hammer", "strum", "tap", "calib",
    // "fret", "exec", "eva".
    void Write(const char* pieces, const char* voiceName, int program)
    {
        std::istringstream in(pieces);
        std::string p;
        while (in >> p) {
            if (p == "name") {
                Name(voiceName);
                ProNum(program);
            } else if (p == "noname") {
                Name(nullptr);
            } else if (p == "bank") {
                BankSelect();
            } else if (p.rfind("slots", 0) == 0) {
                // The count follows the word directly, so "slots9" yields 9; the same holds for
                // "keys6" below.
                ShortSlots(std::stoi(p.substr(5)));
            } else if (p.rfind("keys", 0) == 0) {
                Keys(std::stoi(p.substr(4)));
            } else if (p == "curve") {
                Curve();
            } else if (p == "hammer") {
                Hammer();
            } else if (p == "strum") {
                Strum();
            } else if (p == "tap") {
                Tap();
            } else if (p == "calib") {
                Calib();
            } else if (p == "fret") {
                FretNoise();
            } else if (p == "exec") {
                Exec();
            } else if (p == "eva") {
                Eva();
            } else {
                // A misspelt piece would otherwise just shorten the layout and surface as a
                // puzzling size mismatch.
                ADD_FAILURE() << "unknown piece " << p;
            }
        }
    }
};

using Check = std::function<void(const CRuleSmithDataLumo&, const FakeOwner&)>;

// One stored layout with its reader and the state expected after the upgrade. The piece list
// decides the bytes, and size is an independent count that guards the list itself against
// mistakes.
struct LumoLayoutCase {
    const char* name;
    const char* pieces;
    const char* voice;  // name and program number, where the layout has them
    int program;
    size_t size;  // bytes after the voice name
    // Pointer to the reader under test, so that one loop can drive all the versions.
    void (CRuleSmithDataLumo::*load)(Archive&);
    Check check;
};

// A table whose unstored parts hold values the upgrade has to replace.
void MakeDirty(CRuleSmithDataLumo& t)
{
    // The values avoid what the upgrade should leave behind: windows become 33 to 44 where 1 to
    // 127 is expected, and upper slots are switched on where they should end up off. A reader that
    // forgets to reset something therefore fails instead of passing on a fresh table's defaults.
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        t.SetChkLumo(s, 1);
        t.SetCmbLumo(s, 50);
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            t.SetVeloMin(s, v, 33);
            t.SetVeloMax(s, v, 44);
        }
        t.SetVocalPG(s, 77);
    }
    t.SetProName("old");
}

void ExpectFreshVariantsAndUpperSlotsOff(const CRuleSmithDataLumo& t)
{
    // The short slots store only variant 0, so variants 1 to 3 must be opened to the full range
    // for every slot. Slots from 9 up are in none of these layouts and must be off with kind and
    // program cleared. Slot 8 is left out because the eight-slot layouts treat it differently.
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        for (int v = 1; v < CRuleSmithDataLumo::kVariants; ++v) {
            EXPECT_EQ(t.GetVeloMin(s, v), 1);
            EXPECT_EQ(t.GetVeloMax(s, v), 127);
        }
        if (s >= 9) {
            EXPECT_EQ(t.GetChkLumo(s), 0);
            EXPECT_EQ(t.GetCmbLumo(s), 0);
            EXPECT_EQ(t.GetVocalPG(s), 0);
        }
    }
}

TEST(RuleSmithDataLumoStore, EveryOlderLayoutLoadsExactlyItsSizeAndUpgrades)
{
    using T = CRuleSmithDataLumo;
    // Cases run from the newest of these layouts to the oldest, each mostly dropping one piece, so
    // the sizes can be derived from one another. For 3.048 the sum is 1 program + 2 bank + 90
    // slots + 6 keys + 10 curve + 17 hammer + 2 strum + 8 calibration + 6 fret + 5 exec + 4
    // evaluation = 151; 3.046 lacks the calibration double and comes to 143.
    const LumoLayoutCase cases[] = {
        {"3.048",
         "name bank slots9 keys6 curve hammer strum calib fret exec eva", "Nylon", 5,
         151, &T::Serialize3048,
         [](const T& t, const FakeOwner& o) {
             EXPECT_EQ(t.GetProName(), "Nylon");
             EXPECT_EQ(t.GetProNum(), 5);
             EXPECT_EQ(t.GetBSelMsb(), 9);
             EXPECT_EQ(t.GetCmbLumo(8), 28);
             EXPECT_EQ(t.GetVeloMax(8, 0), 108);
             EXPECT_EQ(t.GetKeySngl(), 65);
             EXPECT_EQ(t.m_cVeloCrvBrkOut, 95);
             EXPECT_EQ(t.m_ulOtherTime, 300u);
             EXPECT_EQ(t.m_cHamVeloOfs, -5);
             EXPECT_EQ(t.GetVeloCalib(), 1.5);
             EXPECT_EQ(t.m_cKeyFretNoise[5], 45);
             EXPECT_EQ(t.GetExecVal(), 9);
             EXPECT_EQ(t.GetEvaLumo(), 1);
             ExpectFreshVariantsAndUpperSlotsOff(t);
             EXPECT_TRUE(o.tap.empty());
         }},
        {"3.046 sets the strum calibration",
         "name bank slots9 keys6 curve hammer strum fret exec eva", "", 5,
         143, &T::Serialize3046,
         [](const T& t, const FakeOwner& o) {
             // The upgrade sets 1.0 here, not the 2.0 of a freshly constructed table, so leaving
             // the member alone would not do.
             EXPECT_EQ(t.GetVeloCalib(), 1.0);
             EXPECT_EQ(t.GetEvaLumo(), 1);
             EXPECT_TRUE(o.tap.empty());
             ExpectFreshVariantsAndUpperSlotsOff(t);
         }},
        {"3.044 hands its tap and fret-noise keys to the other groups",
         "name bank slots9 keys6 curve hammer strum tap fret exec eva", "", 5,
         145, &T::Serialize3044,
         [](const T& t, const FakeOwner& o) {
             // Tap keys leave the table altogether, while the fret-noise keys are handed over and
             // also remain in the table, as the check on index 1 shows.
             EXPECT_EQ(o.tap, (std::vector<int>{111, 116}));
             EXPECT_EQ(o.fret, (std::vector<int>{41, 42, 43, 44, 45}));
             EXPECT_EQ(t.m_cKeyFretNoise[1], 41);
             EXPECT_EQ(t.GetEvaLumo(), 1);
         }},
        {"3.043 has no evaluation switch",
         "name bank slots9 keys6 curve hammer strum tap fret exec", "", 5,
         141, &T::Serialize3043,
         [](const T& t, const FakeOwner&) {
             EXPECT_EQ(t.GetEvaLumo(), 0);
             EXPECT_EQ(t.GetExecFlag(), 1);
         }},
        {"3.042 has no bank select and eight slots",
         "name slots8 keys6 curve hammer strum tap fret exec", "", 5,
         129, &T::Serialize3042,
         [](const T& t, const FakeOwner&) {
             // With no bank bytes in the file the pair must come out as 8 and 0; the Writer's own
             // 9 and 3 would mean that a bank piece had been read.
             EXPECT_EQ(t.GetBSelMsb(), 8);
             EXPECT_EQ(t.GetBSelLsb(), 0);
             EXPECT_EQ(t.GetChkLumo(8), 0);
             // The kind of slot 8 is not in the file and stays.
             EXPECT_EQ(t.GetCmbLumo(8), 50);
             EXPECT_EQ(t.GetProNum(), 5);
         }},
        {"3.027 counts programs from 1",
         "name slots8 keys6 curve hammer strum tap fret", "", 5,
         124, &T::Serialize3027,
         [](const T& t, const FakeOwner&) {
             // Stored 5 becomes 4. From 3.042 on the number is taken as it stands, so the shift
             // must run for the older layouts only.
             EXPECT_EQ(t.GetProNum(), 4);
             EXPECT_EQ(t.GetExecFlag(), 0);
             EXPECT_EQ(t.m_dHamKeyScale, 6.5);
         }},
        {"3.027 keeps program 0",
         "name slots8 keys6 curve hammer strum tap fret", "", 0,
         124, &T::Serialize3027,
         [](const T& t, const FakeOwner&) { EXPECT_EQ(t.GetProNum(), 0); }},
        {"3.026 has no hammer-on model",
         "name slots8 keys6 curve strum tap fret", "", 3,
         107, &T::Serialize3026,
         [](const T& t, const FakeOwner&) {
             // Values the upgrade must provide when the file has no hammer piece; the Writer would
             // have stored 6.5, 0.25 and -5.
             EXPECT_EQ(t.m_dHamKeyScale, 5.0);
             EXPECT_EQ(t.m_dHamTimeDecay, 0.12);
             EXPECT_EQ(t.m_cHamVeloOfs, -10);
             EXPECT_EQ(t.GetProNum(), 2);
         }},
        {"3.025 is laid out as 3.026",
         "name slots8 keys6 curve strum tap fret", "x", 3,
         107, &T::Serialize3025,
         [](const T& t, const FakeOwner&) { EXPECT_EQ(t.GetProName(), "x"); }},
        {"3.024 has no voice name",
         "noname slots8 keys6 curve strum tap fret", "", 5,
         106, &T::Serialize3024,
         [](const T& t, const FakeOwner& o) {
             // MakeDirty named the voice "old", so an empty name proves that the upgrade clears it
             // instead of just skipping the missing field.
             EXPECT_EQ(t.GetProName(), "");
             EXPECT_EQ(t.GetProNum(), 0);
             EXPECT_EQ(o.tap, (std::vector<int>{111, 116}));
         }},
        {"3.023 takes every fret-noise key from KeyFns",
         "noname slots8 keys6 curve strum", "", 5,
         98, &T::Serialize3023,
         [](const T& t, const FakeOwner& o) {
             // The fifth stored key is 64, and it must fill all six entries as well as the five
             // handed to the owner.
             for (signed char key : t.m_cKeyFretNoise)
                 EXPECT_EQ(key, 64);
             EXPECT_EQ(o.fret, (std::vector<int>{64, 64, 64, 64, 64}));
             // The file has no tap piece, yet the owner still receives a pair. The Writer's pair
             // would be 111 and 116, so these come from the upgrade.
             EXPECT_EQ(o.tap, (std::vector<int>{113, 115}));
             EXPECT_EQ(t.m_cKeyStrumDn, 101);
         }},
        {"3.022 has no pre-rest strum keys",
         "noname slots8 keys6 curve", "", 5,
         96, &T::Serialize3022,
         [](const T& t, const FakeOwner&) {
             // Supplied by the upgrade, since the strum piece with 101 and 109 is absent; the
             // curve checked below still comes from the file.
             EXPECT_EQ(t.m_cKeyStrumDn, 104);
             EXPECT_EQ(t.m_cKeyStrumUp, 110);
             EXPECT_EQ(t.m_cVeloCrvBrkIn, 90);
         }},
        {"3.016 takes the velocity curve from the Velocity group",
         "noname slots8 keys6", "", 5,
         86, &T::Serialize3016,
         [](const T& t, const FakeOwner&) {
             // All four curve values match FakeOwner::GetOldVeloCurve, so this is the case that
             // needs the owner for input and not only for output.
             EXPECT_EQ(t.m_cVeloCrvBrkIn, 70);
             EXPECT_EQ(t.m_cVeloCrvBrkOut, 80);
             EXPECT_EQ(t.m_bVeloCrvLinear, 1);
             EXPECT_EQ(t.m_ulOtherTime, 500u);
             EXPECT_EQ(t.GetKeySngl(), 65);
         }},
        {"3.013 has five keys",
         "noname slots8 keys5", "", 5,
         85, &T::Serialize3013,
         [](const T& t, const FakeOwner&) {
             // Five keys end at 64, so the sixth takes 106, the same value a new table has.
             EXPECT_EQ(t.GetKeyFns(), 64);
             EXPECT_EQ(t.GetKeySngl(), 106);
             EXPECT_EQ(t.GetCmbLumo(7), 27);
         }},
        {"3.01 with slots in use keeps them",
         "noname slots8 keys5", "", 5,
         85, &T::Serialize301,
         [](const T& t, const FakeOwner& o) {
             // Same bytes as the 3.013 case but read by the 3.01 reader, which replaces the whole
             // table when no slot is in use. Here every slot is switched on, so slot 0 must keep
             // its kind 20.
             EXPECT_EQ(t.GetCmbLumo(0), 20);
             EXPECT_EQ(t.GetProNum(), 0);
             EXPECT_EQ(o.tap, (std::vector<int>{113, 115}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        w.Write(c.pieces, c.voice, c.program);
        // Checked before the marker goes in, because AfterName counts everything written since the
        // name.
        EXPECT_EQ(w.AfterName(), c.size);
        // Four extra bytes act as a marker behind the layout: reading too much leaves fewer than
        // four, reading too little leaves more.
        w.out << uint32_t(0xA5A5A5A5);
        CRuleSmithDataLumo t;
        MakeDirty(t);
        FakeOwner owner;
        // The link has to exist before the load, as the upgrade steps run inside the reader.
        t.SetOwnerLink(&owner);
        Archive in(w.out.bytes());
        (t.*c.load)(in);
        EXPECT_EQ(in.remaining(), 4u);
        c.check(t, owner);
    }
}

TEST(RuleSmithDataLumoStore, AnUnusedOldTableBecomesTheDefaultVoice)
{
    Archive out;
    // All eight switches are 0 while kinds, windows and keys hold other values. Only the switches
    // may decide that the table is unused, and none of the other values may survive.
    for (int s = 0; s < 8; ++s)
        out << int32_t(0) << int32_t(9) << int8_t(1) << int8_t(2);
    for (int k = 0; k < 5; ++k)
        out << int8_t(50);
    CRuleSmithDataLumo t;
    FakeOwner owner;
    t.SetOwnerLink(&owner);
    Archive in(out.bytes());
    t.Serialize301(in);
    EXPECT_TRUE(in.atEnd());
    const CRuleSmithDataLumo def;
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        EXPECT_EQ(t.GetChkLumo(s), def.GetChkLumo(s));
        EXPECT_EQ(t.GetCmbLumo(s), def.GetCmbLumo(s));
        EXPECT_EQ(t.GetVeloMin(s, 0), def.GetVeloMin(s, 0));
    }
    EXPECT_EQ(t.GetProNum(), 0);
    // The stored keys were all 50, so 120 shows that the reset replaced the keys too and not just
    // the slots.
    EXPECT_EQ(t.GetKeyFns(), 120);
    // The first run of the steps still moved the keys; the reset then
    // cleared the owner link, so the second run took no velocity curve.
    EXPECT_EQ(t.GetOwner(), nullptr);
    EXPECT_EQ(owner.tap, (std::vector<int>{113, 115}));
    EXPECT_EQ(t.m_cVeloCrvBrkIn, 100);
}

TEST(RuleSmithDataLumoStore, TheNewestLayoutRoundTripsEveryStoredMember)
{
    CRuleSmithDataLumo t;
    t.SetProName("Vocal Pop");
    t.SetProNum(100);
    t.SetBSelLsb(4);
    // Values depend on both slot and variant, so swapped indices change the bytes. The largest
    // maximum is 100 + 12 + 3 = 115, which still fits a signed char.
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        t.SetChkLumo(s, s % 2);
        t.SetCmbLumo(s, 35 + s);
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            t.SetVeloMin(s, v, static_cast<signed char>(s + v));
            t.SetVeloMax(s, v, static_cast<signed char>(100 + s + v));
        }
        t.SetVocalBnkM(s, 8);
        t.SetVocalBnkL(s, static_cast<signed char>(s));
        t.SetVocalPG(s, 100);
    }
    t.SetVocalMode(2);
    t.m_ulOtherTime = 999;
    t.SetExecFlag(1);
    t.SetExecVal(44);
    t.SetEvaLumo(1);
    Archive out;
    t.Serialize(out);
    // One length byte, the nine letters of the name, then 309 bytes of table. A member added to or
    // dropped from the layout changes this sum.
    ASSERT_EQ(out.bytes().size(), 1 + 9 + 309u);
    Archive in(out.bytes());
    CRuleSmithDataLumo back;
    back.Serialize3069(in);
    EXPECT_TRUE(in.atEnd());
    Archive again;
    back.Serialize(again);
    // Writing the loaded table again compares all stored members at once: one that the reader
    // skipped would come back with its default and alter the bytes.
    EXPECT_EQ(again.bytes(), out.bytes());
    EXPECT_EQ(back.GetVocalBnkL(12), 12);
    EXPECT_EQ(back.GetVeloMax(12, 3), 115);
}

TEST(RuleSmithDataLumoStore, SerializeVerReadsOnlyTheVersionsOfItsList)
{
    struct Case {
        const char* version;
        int result;
        size_t read;
    };
    // A 3.013 layout is 85 bytes, a 3.048 layout 1 + 151.
    for (const Case c : {Case{"3.00", 0, 0}, Case{"3.031", 0, 0}, Case{"3.05", 1, 85}, Case{"3.012", 1, 85},
                         Case{"3.068", 1, 152}, Case{"2.104", 0, 0}}) {
        SCOPED_TRACE(c.version);
        // All zeros make the name a single length byte of 0, which is the 1 in 1 + 151, and 400
        // bytes are more than either layout reads.
        const std::vector<uint8_t> bytes(400, 0);
        Archive in(bytes);
        CRuleSmithDataLumo t;
        EXPECT_EQ(t.SerializeVer(in, c.version), c.result);
        EXPECT_EQ(in.offset(), c.read);
    }
}

} // namespace
