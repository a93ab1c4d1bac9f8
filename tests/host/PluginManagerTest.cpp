/*
 * Drives CPluginManager directly through edits, properties addressed by GUID, and the list of
 * attached plug-ins. FakeDocManager overrides the protected hooks, so a test chooses what the
 * document answers and afterwards reads which undo steps were opened or closed and which
 * notifications were posted. The edit tests follow the lock through balanced, refused and surplus
 * calls, and the property tests separate a wrong size from a missing document. The plug-in tests
 * share a fixture of three registrations and go from attaching by number to removing, storing and
 * loading, where BindAfterLoad has to follow Serialize.
 */
#include "host/PluginEnumrater.h"
#include "host/PluginManager.h"
#include "platform/Archive.h"
#include "platform/TaskMem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A manager with a document of its own making: undo steps, tempo, meter,
// key and port lookups answer from fields the test sets.
class FakeDocManager : public CPluginManager {
public:
    bool IsBound() const override { return bound; }

    // Read on each call, so a test can take the document away halfway through.
    bool bound = true;
    // Separate from bound: one property needs the application in addition to the document.
    bool application = true;
    bool refuseSteps = false;
    // Names of the steps that were granted, in order; a refused step leaves no entry.
    std::vector<std::string> opened;
    int closed = 0;
    bool haveEntries = true;
    std::vector<SongChangeHint> posted;

protected:
    bool HasApplication() const override { return application; }
    bool OpenUndoStep(const std::string& name) override
    {
        if (refuseSteps)
            return false;
        opened.push_back(name);
        return true;
    }
    void CloseUndoStep() override { ++closed; }
    // Ignores the tick and answers with one fixed entry. It leaves the unused field of the record
    // alone, which lets a test see whether the manager touches it.
    bool LookupTempo(LONG tick, MPTEMPOPROP& out) const override
    {
        if (!haveEntries)
            return false;
        out.tick = 960;
        out.bpm = 90;
        return true;
    }
    // The record carries a measure but no tick, so the tick of the entry is handed back
    // separately. The key lookup works the same way.
    bool LookupMeter(LONG tick, MPMETERPROP& out, LONGLONG& entryTick) const override
    {
        if (!haveEntries)
            return false;
        out = MPMETERPROP{5, 3, 3};
        entryTick = 15360;
        return true;
    }
    bool LookupKey(LONG tick, MPKEYPROP& out, LONGLONG& entryTick) const override
    {
        if (!haveEntries)
            return false;
        out = MPKEYPROP{2, 0xFE, 0};
        entryTick = 3840;
        return true;
    }
    // Port 3 is the only one that exists, and channel 15 gives 150 to 153. The channel is not
    // limited here: channel 16 of port 3 would give 160 to 163, so a refusal of it has to come
    // from the manager.
    bool ReadPortChannel(DWORD port, DWORD channel, uint32_t (&out)[4]) const override
    {
        if (port != 3)
            return false;
        for (uint32_t i = 0; i < 4; ++i)
            out[i] = channel * 10 + i;
        return true;
    }
    void PostNotification(const SongChangeHint& hint) override { posted.push_back(hint); }
};

// --- Edits -----------------------------------------------------------------------

TEST(PluginManagerEdit, WriteEditOpensNamedStepAndEndsByMode)
{
    FakeDocManager m;
    EXPECT_EQ(m.BeginEdit(1, u"Auto Articulation"), S_OK);
    ASSERT_EQ(m.opened, std::vector<std::string>{"Auto Articulation"});
    EXPECT_TRUE(m.IsWriteMode());
    EXPECT_EQ(m.EndEdit(1), S_OK);
    EXPECT_EQ(m.closed, 1);

    EXPECT_EQ(m.BeginEdit(1, u"Auto Articulation"), S_OK);
    // Ending a write edit with mode 0 gives a success code of its own, but the undo step is still
    // closed, as the count shows.
    EXPECT_EQ(m.EndEdit(0), MP_S_ENDEDIT);
    EXPECT_EQ(m.closed, 2);

    EXPECT_EQ(m.BeginEdit(0, nullptr), S_OK);
    EXPECT_FALSE(m.IsWriteMode());
    // Mode 0 makes no difference for a read edit: the answer is plain S_OK.
    EXPECT_EQ(m.EndEdit(0), S_OK);
    EXPECT_EQ(m.closed, 2) << "a read edit has no undo step to close";
}

TEST(PluginManagerEdit, RefusesBadModesAndMissingName)
{
    FakeDocManager m;
    // A name is required for a write edit only; read edits elsewhere in these tests pass null and
    // succeed.
    EXPECT_EQ(m.BeginEdit(1, nullptr), E_POINTER);
    EXPECT_EQ(m.BeginEdit(2, u"x"), E_INVALIDARG);
    EXPECT_TRUE(m.opened.empty());
    // Neither refusal left the lock taken.
    EXPECT_EQ(m.BeginEdit(1, u"x"), S_OK);
}

TEST(PluginManagerEdit, RequestsThatWouldWaitForeverFailAndKeepTheLockUsable)
{
    struct Case {
        const char* name;
        DWORD first, second;
    };
    // Read inside read is not listed because readers may nest, which the next test covers.
    const Case cases[] = {
        {"write inside write", 1, 1},
        {"read inside write", 1, 0},
        {"write inside read", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDocManager m;
        ASSERT_EQ(m.BeginEdit(c.first, u"outer"), S_OK);
        EXPECT_EQ(m.BeginEdit(c.second, u"inner"), E_FAIL);
        EXPECT_EQ(m.opened.size(), c.first == 1 ? 1u : 0u) << "the refused edit opened no step";
        // One close is enough. The refused inner edit added nothing to the lock, so this call ends
        // the outer edit.
        m.EndEdit(1);
        EXPECT_EQ(m.BeginEdit(1, u"after"), S_OK);
        EXPECT_EQ(m.EndEdit(1), S_OK);
        // A read edit follows the write edit to show that neither a writer nor a reader was left
        // behind.
        EXPECT_EQ(m.BeginEdit(0, nullptr), S_OK);
        EXPECT_EQ(m.EndEdit(1), S_OK);
    }
}

TEST(PluginManagerEdit, ReadersNestAndAllMustEndBeforeAWrite)
{
    // The reader count goes 2, 1, 0, and a write edit is refused until it reaches 0.
    FakeDocManager m;
    ASSERT_EQ(m.BeginEdit(0, nullptr), S_OK);
    ASSERT_EQ(m.BeginEdit(0, nullptr), S_OK);
    EXPECT_EQ(m.EndEdit(1), S_OK);
    EXPECT_EQ(m.BeginEdit(1, u"w"), E_FAIL) << "one reader is still there";
    EXPECT_EQ(m.EndEdit(1), S_OK);
    EXPECT_EQ(m.BeginEdit(1, u"w"), S_OK);
}

TEST(PluginManagerEdit, UnbalancedEndEditChangesNothing)
{
    FakeDocManager m;
    // Closing with nothing open is harmless and answers S_OK, even with mode 0, which gives
    // MP_S_ENDEDIT after a write edit.
    EXPECT_EQ(m.EndEdit(0), S_OK);
    ASSERT_EQ(m.BeginEdit(1, u"w"), S_OK);
    ASSERT_EQ(m.EndEdit(1), S_OK);
    // A second close neither closes another step nor breaks the lock.
    EXPECT_EQ(m.EndEdit(0), S_OK);
    EXPECT_EQ(m.closed, 1);
    ASSERT_EQ(m.BeginEdit(0, nullptr), S_OK);
    EXPECT_EQ(m.EndEdit(1), S_OK);
    // Surplus close. If it took the reader count to -1, the next reader would bring it to 0 and a
    // write edit could then start beside that reader.
    EXPECT_EQ(m.EndEdit(1), S_OK);
    EXPECT_EQ(m.BeginEdit(0, nullptr), S_OK) << "the reader count stayed balanced";
    EXPECT_EQ(m.EndEdit(1), S_OK);
    EXPECT_EQ(m.BeginEdit(1, u"w"), S_OK);
}

TEST(PluginManagerEdit, RefusedUndoStepReleasesTheLock)
{
    FakeDocManager m;
    // The refusal must not leave the write lock taken; otherwise the read edit at the end would
    // fail.
    m.refuseSteps = true;
    EXPECT_EQ(m.BeginEdit(1, u"w"), E_FAIL);
    m.refuseSteps = false;
    EXPECT_EQ(m.BeginEdit(0, nullptr), S_OK);
}

// IsWriteMode tells which kind of edit was begun last, not whether one is open. It cannot be used
// to ask if the lock is held; GetLock answers that.
TEST(PluginManagerEdit, WriteModeOutlivesTheWriteEditUntilTheNextRead)
{
    FakeDocManager m;
    EXPECT_FALSE(m.IsWriteMode());
    m.BeginEdit(1, u"w");
    m.EndEdit(1);
    EXPECT_TRUE(m.IsWriteMode());
    m.BeginEdit(0, nullptr);
    EXPECT_FALSE(m.IsWriteMode());
    m.EndEdit(1);
    EXPECT_FALSE(m.IsWriteMode());
}

// --- Properties --------------------------------------------------------------------

struct PropertyCase {
    // One identifier with the exact record size it accepts and its answers with and without a
    // document.
    const char* name;
    GUID id;
    DWORD size;
    HRESULT withDoc;
    HRESULT withoutDoc;
};

// Tempo, meter, key and range answer without a document too, while the remaining rows then fail. A
// wrong size or null record gives E_INVALIDARG in both states, so callers can tell a bad request
// from a missing document.
TEST(PluginManagerProperty, GetAnswersPerIdentifierAndRefusesOtherSizes)
{
    using namespace MPProperty;
    const PropertyCase cases[] = {
        {"tempo", Tempo, 16, S_OK, S_OK},
        {"meter", Meter, 12, S_OK, S_OK},
        {"key", Key, 12, S_OK, S_OK},
        {"range", Range, 24, S_OK, S_OK},
        {"position", Position, 16, S_OK, E_FAIL},
        {"word4", Word4, 4, S_OK, E_FAIL},
        {"zero A", ZeroWordA, 4, S_OK, E_FAIL},
        {"zero B", ZeroWordB, 4, S_OK, E_FAIL},
        {"zero C", ZeroWordC, 4, S_OK, E_FAIL},
        {"empty 12", Empty12, 12, S_OK, E_FAIL},
        {"pair 12", Pair12, 12, S_OK, E_FAIL},
        {"port channel", PortChannel, 24, S_OK, E_FAIL},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool bound : {true, false}) {
            FakeDocManager m;
            m.bound = bound;
            // Zeroed, which also gives the position record a time format that is accepted. The
            // port channel record needs a port that exists, so its first byte is set to 3 below,
            // leaving channel 0.
            uint8_t record[32] = {};
            if (c.id == PortChannel)
                record[0] = 3;
            EXPECT_EQ(m.GetProperty(c.id, 0, nullptr, c.size, record), bound ? c.withDoc : c.withoutDoc);
            // One byte more or less, or no record, is refused without writing.
            uint8_t untouched[32];
            // A pattern unlikely to be written by accident. The buffer holds 32 bytes and the
            // largest size asked for is 24 + 1, so even a wrongly accepted request stays inside
            // it.
            std::memset(untouched, 0xAB, sizeof untouched);
            EXPECT_EQ(m.GetProperty(c.id, 0, nullptr, c.size + 1, untouched), E_INVALIDARG);
            EXPECT_EQ(m.GetProperty(c.id, 0, nullptr, c.size - 1, untouched), E_INVALIDARG);
            EXPECT_EQ(m.GetProperty(c.id, 0, nullptr, c.size, nullptr), E_INVALIDARG);
            for (uint8_t byte : untouched)
                ASSERT_EQ(byte, 0xAB);
        }
    }
}

TEST(PluginManagerProperty, GetRefusesSetOnlyAndUnknownIdentifiers)
{
    using namespace MPProperty;
    FakeDocManager m;
    uint8_t record[128] = {};
    // These identifiers can be set but not read, and the last is a notification, not a property.
    // Several sizes are tried, including the full SongChangeHint, so the refusal does not hang on
    // the size.
    for (const GUID& id : {Notify, SetWord, SetAny, SetFails, UndoStep, MPNotify::DataChanged}) {
        for (DWORD size : {4u, 8u, 12u, 16u, 24u, static_cast<DWORD>(sizeof(SongChangeHint))})
            EXPECT_EQ(m.GetProperty(id, 0, nullptr, size, record), E_INVALIDARG);
    }
    // The one identifier here without a size rule: even size 0 with a null record succeeds.
    EXPECT_EQ(m.GetProperty(AnySize, 0, nullptr, 0, nullptr), S_OK);
    EXPECT_EQ(m.GetProperty(AnySize, 0, nullptr, 77, record), S_OK);
}

TEST(PluginManagerProperty, TempoMeterAndKeyWriteEntryOrDefaults)
{
    for (bool entries : {true, false}) {
        SCOPED_TRACE(entries ? "entries" : "defaults");
        FakeDocManager m;
        m.haveEntries = entries;

        MPTEMPOPROP tempo;
        // A marker in the field the manager has to leave alone.
        tempo.unused = 0xDEADBEEF;
        // Starts at -1 because 0 is a valid result: the default case must write it.
        LONGLONG at = -1;
        ASSERT_EQ(m.GetProperty(MPProperty::Tempo, 2000, &at, sizeof tempo, &tempo), S_OK);
        EXPECT_EQ(tempo.tick, entries ? 960 : 0);
        EXPECT_EQ(tempo.bpm, entries ? 90 : 120);
        // The position returned is that of the entry found, not the time asked for: a request at
        // 2000 reports 960. Without an entry it is 0, along with 120 bpm, numerator 4, denominator
        // 2 and measure 1.
        EXPECT_EQ(at, entries ? 960 : 0);
        EXPECT_EQ(tempo.unused, 0xDEADBEEF) << "the last four bytes stay the caller's";

        MPMETERPROP meter{0, 0, 0};
        ASSERT_EQ(m.GetProperty(MPProperty::Meter, 20000, &at, sizeof meter, &meter), S_OK);
        EXPECT_EQ(meter.measure, entries ? 5 : 1);
        EXPECT_EQ(meter.numerator, entries ? 3 : 4);
        EXPECT_EQ(meter.denominator, entries ? 3 : 2);
        EXPECT_EQ(at, entries ? 15360 : 0);

        MPKEYPROP key{0, 9, 9};
        // The position output is optional; null is passed here and the record is still filled.
        ASSERT_EQ(m.GetProperty(MPProperty::Key, 4000, nullptr, sizeof key, &key), S_OK);
        EXPECT_EQ(key.measure, entries ? 2 : 1);
        EXPECT_EQ(key.key, entries ? 0xFE : 0);
        EXPECT_EQ(key.major, entries ? 0 : 1);
    }
}

TEST(PluginManagerProperty, GetFillsOrChecksTheFixedRecords)
{
    FakeDocManager m;
    // Filled with values that differ from the result, so each zero and the format 2 must come from
    // the call. The incoming format is not examined, unlike the position record below.
    MPTIMERANGEPROP range{5, 6, 4};
    ASSERT_EQ(m.GetProperty(MPProperty::Range, 0, nullptr, sizeof range, &range), S_OK);
    EXPECT_EQ(range.start, 0);
    EXPECT_EQ(range.end, 0);
    EXPECT_EQ(range.timeFormat, 2u);

    // For this identifier the record is input: its time format decides between S_OK and E_FAIL,
    // and the time keeps its value of 100.
    MPTIMEPOSPROP pos{100, MP_TIMEFORMAT_UNSUPPORTED};
    EXPECT_EQ(m.GetProperty(MPProperty::Position, 0, nullptr, sizeof pos, &pos), E_FAIL);
    pos.timeFormat = MP_TIMEFORMAT_REFTIME;
    EXPECT_EQ(m.GetProperty(MPProperty::Position, 0, nullptr, sizeof pos, &pos), S_OK);
    EXPECT_EQ(pos.time, 100) << "nothing is written";

    for (bool bound : {true, false}) {
        m.bound = bound;
        uint32_t word = 77;
        // The result is ignored because it differs, S_OK with a document and E_FAIL without. The
        // word is cleared either way, so zero alone does not mean success.
        m.GetProperty(MPProperty::ZeroWordC, 0, nullptr, 4, &word);
        EXPECT_EQ(word, 0u) << "written with or without a document";
    }
}

TEST(PluginManagerProperty, PortChannelCopiesTheChannelRecordOfAnExistingPort)
{
    FakeDocManager m;
    // Channel 15 is the highest accepted, and the nines make any word left unwritten visible.
    MPPORTCHANNELPROP rec{3, 15, {9, 9, 9, 9}};
    ASSERT_EQ(m.GetProperty(MPProperty::PortChannel, 0, nullptr, sizeof rec, &rec), S_OK);
    EXPECT_EQ(rec.record[0], 150u);
    EXPECT_EQ(rec.record[3], 153u);

    // The first record has a valid port but channel 16, the second a port that does not exist.
    // Both fail with the output words set to 0, so a caller cannot mistake old contents for an
    // answer.
    for (MPPORTCHANNELPROP bad : {MPPORTCHANNELPROP{3, 16, {9, 9, 9, 9}}, MPPORTCHANNELPROP{4, 0, {9, 9, 9, 9}}}) {
        EXPECT_EQ(m.GetProperty(MPProperty::PortChannel, 0, nullptr, sizeof bad, &bad), E_FAIL);
        for (uint32_t w : bad.record)
            EXPECT_EQ(w, 0u) << "the output words are cleared first";
    }
}

// Three identifiers do not depend on the document: set word and notify succeed without one, and
// set fails answers E_FAIL even when the size is right.
TEST(PluginManagerProperty, SetAcceptsWithoutEffectOrRefusesPerIdentifier)
{
    using namespace MPProperty;
    const PropertyCase cases[] = {
        {"range", Range, 24, S_OK, E_FAIL},
        {"position", Position, 16, S_OK, E_FAIL},
        {"word4", Word4, 4, S_OK, E_FAIL},
        {"zero A", ZeroWordA, 4, S_OK, E_FAIL},
        {"zero B", ZeroWordB, 4, S_OK, E_FAIL},
        {"set word", SetWord, 4, S_OK, S_OK},
        {"set fails", SetFails, 16, E_FAIL, E_FAIL},
        {"pair 12", Pair12, 12, S_OK, E_FAIL},
        {"notify", Notify, sizeof(SongChangeHint), S_OK, S_OK},
    };
    uint8_t record[128] = {};
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool bound : {true, false}) {
            FakeDocManager m;
            m.bound = bound;
            EXPECT_EQ(m.SetProperty(c.id, 0, c.size, record), bound ? c.withDoc : c.withoutDoc);
            // A wrong size or null record gives E_INVALIDARG in both states, so it takes
            // precedence over the missing document.
            EXPECT_EQ(m.SetProperty(c.id, 0, c.size + 4, record), E_INVALIDARG);
            EXPECT_EQ(m.SetProperty(c.id, 0, c.size, nullptr), E_INVALIDARG);
        }
    }
    FakeDocManager m;
    // Accepts whatever size is given, including 0, but still needs a document, as the check after
    // the loop shows.
    for (DWORD size : {0u, 3u, 100u})
        EXPECT_EQ(m.SetProperty(SetAny, 0, size, record), S_OK);
    m.bound = false;
    EXPECT_EQ(m.SetProperty(SetAny, 0, 3, record), E_FAIL);

    // These can be read but not set. The sizes include the ones their getters accept, so the
    // refusal is about the identifier.
    for (const GUID& id : {Tempo, Meter, Key, ZeroWordC, PortChannel, Empty12, AnySize})
        for (DWORD size : {4u, 12u, 16u, 24u})
            EXPECT_EQ(m.SetProperty(id, 0, size, record), E_INVALIDARG);
}

TEST(PluginManagerProperty, SetRefusesTimeFormatFourAndPairNeedsTheApplication)
{
    FakeDocManager m;
    // The size is right and a document is bound, so the time format alone causes the failure.
    MPTIMERANGEPROP range{0, 960, MP_TIMEFORMAT_UNSUPPORTED};
    EXPECT_EQ(m.SetProperty(MPProperty::Range, 0, sizeof range, &range), E_FAIL);
    MPTIMEPOSPROP pos{0, MP_TIMEFORMAT_UNSUPPORTED};
    EXPECT_EQ(m.SetProperty(MPProperty::Position, 0, sizeof pos, &pos), E_FAIL);
    // The document stays bound; taking away just the application is enough to make this identifier
    // fail.
    m.application = false;
    uint8_t pair[12] = {};
    EXPECT_EQ(m.SetProperty(MPProperty::Pair12, 0, sizeof pair, pair), E_FAIL);
}

TEST(PluginManagerProperty, UndoStepIdentifierOpensAndClosesStepsWithoutTheLock)
{
    FakeDocManager m;
    // A nonzero first field opens a step, so 1 here and 5 below act alike, and 0 closes one.
    MPUNDOSTEPPROP open{1, u"Plug-in Step"};
    ASSERT_EQ(m.SetProperty(MPProperty::UndoStep, 0, sizeof open, &open), S_OK);
    // A null name is accepted on this path, whereas BeginEdit in write mode answers E_POINTER.
    MPUNDOSTEPPROP unnamed{5, nullptr};
    ASSERT_EQ(m.SetProperty(MPProperty::UndoStep, 0, sizeof unnamed, &unnamed), S_OK);
    EXPECT_EQ(m.opened, (std::vector<std::string>{"Plug-in Step", ""}));
    MPUNDOSTEPPROP close{0, nullptr};
    EXPECT_EQ(m.SetProperty(MPProperty::UndoStep, 0, sizeof close, &close), S_OK);
    EXPECT_EQ(m.closed, 1);
    // Steps opened through the property leave the lock free, so they do not keep other edits out
    // as BeginEdit does.
    EXPECT_FALSE(m.GetLock().IsHeld());

    m.refuseSteps = true;
    EXPECT_EQ(m.SetProperty(MPProperty::UndoStep, 0, sizeof open, &open), E_FAIL);
    m.bound = false;
    EXPECT_EQ(m.SetProperty(MPProperty::UndoStep, 0, sizeof close, &close), E_FAIL);
}

TEST(PluginManagerInfo, NullOutputsAreRefusedBeforeTheDocumentIsAsked)
{
    // No document is bound, so the order of the checks becomes visible: a null output gives
    // E_INVALIDARG, and with valid outputs the same request gets E_FAIL.
    CPluginManager plain;
    char16_t* name = nullptr;
    DWORD version = 0;
    EXPECT_EQ(plain.GetHostInfo(nullptr, &version), E_INVALIDARG);
    EXPECT_EQ(plain.GetHostInfo(&name, nullptr), E_INVALIDARG);
    EXPECT_EQ(plain.GetHostInfo(&name, &version), E_FAIL);
    EXPECT_EQ(plain.GetDocInfo(&name, nullptr), E_INVALIDARG);
    EXPECT_EQ(plain.GetDocInfo(&name, &name), E_FAIL);
    EXPECT_EQ(plain.GetPortList(0, nullptr), E_INVALIDARG);
    LONGLONG time = 0;
    EXPECT_EQ(plain.TimeConvert(1000, 2, 0, nullptr, 1, 0), E_INVALIDARG);
    EXPECT_EQ(plain.TimeConvert(1000, 2, 0, &time, 1, 0), E_FAIL);
}

// --- Attached plug-ins ------------------------------------------------------------------

std::unique_ptr<CPluginTable> Registration(const std::string& classId, DWORD type, DWORD nativeType)
{
    auto r = std::make_unique<CPluginTable>(classId);
    // Takes the two characters after the brace, so IdA becomes "Plug 11" and IdB "Plug AA".
    r->m_strName = "Plug " + classId.substr(1, 2);
    r->m_strFolder = "C:\\Plug";
    r->m_dwType = type;
    r->m_dwNativeType = nativeType;
    return r;
}

constexpr const char* IdA = "{11111111-2222-3333-4444-555555555555}";
constexpr const char* IdB = "{AAAAAAAA-2222-3333-4444-555555555555}";

// Registers two usable plug-ins and one whose class identifier does not parse, numbered 0, 1 and
// 2. AttachPlugin is called with these numbers, so the order of the AddTail calls matters to the
// tests below.
struct PluginManagerPlugins : ::testing::Test {
    PluginManagerPlugins()
    {
        registry.AddTail(Registration(IdA, 1, 4));
        registry.AddTail(Registration(IdB, 0x11, PluginNativeSingle | 0x10));
        registry.AddTail(Registration("not an identifier", 1, 0));
        int n = 0;
        // The records do not come from Enumerate, so their numbers are assigned here.
        for (CPluginTable* r : registry.GetRecords())
            r->m_lRegNumber = n++;
        m.SetRegistry(&registry);
    }
    // Declared before the manager, which is given its address, so the registry is destroyed after
    // it.
    CPluginEnumrater registry;
    FakeDocManager m;
};

TEST_F(PluginManagerPlugins, AttachTestsTheRegistrationAndProbingAddsNothing)
{
    // Null is no sign of failure when probing: this registration is good, but a probe has no list
    // entry to return.
    EXPECT_EQ(m.AttachPlugin(0, TRUE), nullptr);
    EXPECT_EQ(m.GetPluginList().GetCount(), 0);
    POSITION pos = m.AttachPlugin(0, FALSE);
    ASSERT_NE(pos, nullptr);
    const CPluginTable* attached = m.GetPluginList().GetRecords().GetAt(pos);
    EXPECT_EQ(attached->m_pOwner, &m);
    EXPECT_EQ(attached->m_strClassId, IdA);
    EXPECT_EQ(attached->m_dwState, PluginStateChecked);

    EXPECT_EQ(m.AttachPlugin(2, FALSE), nullptr) << "a class identifier that does not parse fails the test";
    EXPECT_EQ(m.AttachPlugin(3, FALSE), nullptr) << "no such registration";
    EXPECT_EQ(m.AttachPlugin(-1, FALSE), nullptr);
    EXPECT_EQ(m.GetPluginList().GetCount(), 1);
}

TEST_F(PluginManagerPlugins, SingleInstancePluginIsNotAttachedTwice)
{
    ASSERT_NE(m.AttachPlugin(1, FALSE), nullptr);
    // Attached once, and without a window it cannot be brought forward.
    EXPECT_EQ(m.AttachPlugin(1, FALSE), nullptr);
    EXPECT_EQ(m.GetPluginList().GetCount(), 1);
    // Any nonzero handle counts as a window here. Attaching again now returns the position of the
    // existing record, where it gave null before, and the list still holds one.
    m.GetPluginList().GetRecords().GetHead()->m_hWnd = 1;
    EXPECT_EQ(m.AttachPlugin(1, FALSE), m.GetPluginList().GetRecords().GetHeadPosition());
}

TEST_F(PluginManagerPlugins, EnsurePluginAttachesTheFirstRegistrationWithTheBit)
{
    // The argument is a bit mask: 4 is found in the native type of IdA and 0x10 in IdB. Bit 8 is
    // in neither registration, so asking for it fails.
    EXPECT_EQ(m.EnsurePlugin(4), S_OK);
    EXPECT_EQ(m.EnsurePlugin(0x10), S_OK);
    ASSERT_EQ(m.GetPluginList().GetCount(), 2);
    EXPECT_EQ(m.GetPluginList().GetRecords().GetHead()->m_strClassId, IdA);
    EXPECT_EQ(m.GetPluginList().GetRecords().GetTail()->m_strClassId, IdB);
    EXPECT_EQ(m.EnsurePlugin(4), S_OK);
    EXPECT_EQ(m.GetPluginList().GetCount(), 2) << "already there";
    EXPECT_EQ(m.EnsurePlugin(8), E_FAIL);
}

TEST_F(PluginManagerPlugins, RemoveAndCloseFollowWhoOwnsTheRecord)
{
    POSITION a = m.AttachPlugin(0, FALSE);
    POSITION b = m.AttachPlugin(1, FALSE);
    CPluginTable* plain = m.GetPluginList().GetRecords().GetAt(a);
    CPluginTable* windowOwned = m.GetPluginList().GetRecords().GetAt(b);
    windowOwned->m_hWnd = 7;

    // Has the class identifier of an attached plug-in but is not in the list: a record is removed
    // by being that very object, not by matching its identifier.
    CPluginTable stranger(IdA);
    EXPECT_FALSE(m.RemovePlugin(&stranger));
    EXPECT_FALSE(m.ActivatePlugin(plain)) << "no window";
    EXPECT_TRUE(m.ActivatePlugin(windowOwned));

    // Leaves the handle in place, since this record belongs to its window.
    m.ClosePluginWindow(windowOwned);
    EXPECT_EQ(windowOwned->m_hWnd, 7u) << "a window that owns its record is not closed from here";

    EXPECT_TRUE(m.RemovePlugin(windowOwned));
    // Removing the record that belongs to a window is announced with exactly one notification.
    ASSERT_EQ(m.posted.size(), 1u);
    EXPECT_EQ(m.posted[0].id, MPNotify::PluginRemoved);
    EXPECT_EQ(m.posted[0].flags, 4u);
    EXPECT_TRUE(m.RemovePlugin(plain));
    EXPECT_EQ(m.GetPluginList().GetCount(), 0);
}

TEST_F(PluginManagerPlugins, PluginCommandProbesActsOnWindowsAndRefusesOtherCodes)
{
    MPRECT rect{1, 2, 3, 4};
    // Code 1 with a class identifier probes the registration. The rectangle is output and gets
    // cleared, so its right edge goes from 3 to 0, and nothing is attached.
    MPPLUGINCOMMAND probe{u"{11111111-2222-3333-4444-555555555555}", 1, nullptr, &rect};
    EXPECT_EQ(m.PluginCommand(&probe), S_OK);
    EXPECT_EQ(rect.right, 0);
    EXPECT_EQ(m.GetPluginList().GetCount(), 0);
    MPPLUGINCOMMAND unknown{u"{99999999-2222-3333-4444-555555555555}", 1, nullptr, nullptr};
    EXPECT_EQ(m.PluginCommand(&unknown), E_FAIL);

    POSITION pos = m.AttachPlugin(0, FALSE);
    // The position is valid but the plug-in has no window, and each of these codes fails.
    for (uint32_t code : {2u, 3u, 8u, 16u}) {
        MPPLUGINCOMMAND cmd{nullptr, code, pos, &rect};
        EXPECT_EQ(m.PluginCommand(&cmd), E_FAIL) << "code " << code;
    }
    // The position is the address of an unrelated object. It has to be looked up in the list
    // before use, because reading through it as a list node would be invalid.
    MPPLUGINCOMMAND stale{nullptr, 4, reinterpret_cast<POSITION>(&rect), nullptr};
    EXPECT_EQ(m.PluginCommand(&stale), E_FAIL) << "a position not in the list is never followed";
    MPPLUGINCOMMAND remove{nullptr, 4, pos, nullptr};
    EXPECT_EQ(m.PluginCommand(&remove), S_OK);
    EXPECT_EQ(m.GetPluginList().GetCount(), 0);
}

TEST_F(PluginManagerPlugins, StatesCannotBeLoadedOnceAPluginIsAttached)
{
    // Succeeds with null storage while the list is empty. The same call fails once a plug-in is
    // attached, so states have to be loaded first.
    EXPECT_EQ(m.LoadPluginStates(nullptr, "MasterPlugin"), S_OK);
    m.AttachPlugin(0, FALSE);
    EXPECT_EQ(m.LoadPluginStates(nullptr, "MasterPlugin"), E_FAIL);
}

TEST_F(PluginManagerPlugins, StoredListReadsBackAndBindsToTheRegistry)
{
    POSITION pos = m.AttachPlugin(1, FALSE);
    CPluginTable* stored = m.GetPluginList().GetRecords().GetAt(pos);
    stored->m_hWnd = 5;
    // Sets bytes far apart so that a placement stored too short would be noticed.
    stored->m_placement[0] = 0x2C;
    stored->m_placement[43] = 0x99;
    stored->m_dwArchiveWord = 17;
    // Added straight to the list because AttachPlugin would refuse this identifier. Serialize
    // stores it all the same, which leaves the check to BindAfterLoad.
    auto broken = std::make_unique<CPluginTable>("broken");
    m.GetPluginList().AddTail(std::move(broken));

    Archive out;
    m.Serialize(out);
    const std::vector<uint8_t> bytes = out.takeBytes();

    FakeDocManager loaded;
    loaded.SetRegistry(&registry);
    // An archive built from bytes reads, one built empty writes, and the same Serialize serves
    // both directions.
    Archive in(bytes);
    loaded.Serialize(in);
    // Reading must use up exactly what writing produced; anything left over would shift whatever
    // is stored after the list.
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(loaded.GetPluginList().GetCount(), 2);
    const CPluginTable* back = loaded.GetPluginList().GetRecords().GetHead();
    EXPECT_EQ(back->m_strClassId, IdB);
    EXPECT_EQ(back->m_strName, stored->m_strName);
    EXPECT_EQ(back->m_dwType, 0x11u);
    EXPECT_EQ(back->m_dwArchiveWord, 17u);
    EXPECT_EQ(back->m_placement, stored->m_placement);
    // The window handle and the owner belong to the running session: handle 5 was set before
    // storing, and neither is there after loading.
    EXPECT_FALSE(back->HasWindow());
    EXPECT_EQ(back->m_pOwner, nullptr);

    // Second step of loading. It matches records to the registry, sets owner and registration
    // number, and drops those that cannot be bound, so the count goes from 2 to 1.
    loaded.BindAfterLoad();
    ASSERT_EQ(loaded.GetPluginList().GetCount(), 1) << "the record whose identifier does not parse is dropped";
    EXPECT_EQ(loaded.GetPluginList().GetRecords().GetHead()->m_pOwner, &loaded);
    EXPECT_EQ(loaded.GetPluginList().GetRecords().GetHead()->m_lRegNumber, 1);

    // With ten bytes missing at the end, loading has to throw and must not pass off a partial list
    // as complete.
    const std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 10);
    FakeDocManager cut;
    Archive shortIn(truncated);
    EXPECT_THROW(cut.Serialize(shortIn), ArchiveError);
}

} // namespace
