/*
 * Checks the helpers around the host's plain records: sorting event types, telling status codes
 * apart by sign, releasing the memory a record owns, and the text form of identifiers. Records are
 * filled from the task allocator and then handed to the matching free function, which also resets
 * them.
 */
#include "host/HostRecords.h"

#include "platform/TaskMem.h"

#include <gtest/gtest.h>

namespace {

TEST(HostRecords, EventTypesSplitIntoShortDataAndNamed)
{
    // A data type is also a valid one, but not the reverse: 0x200000 is valid without being data.
    // Two bits together are refused even if both are valid alone, as in 0x10002.
    struct Case {
        uint32_t type;
        bool valid;
        bool data;
    };
    const Case cases[] = {
        {0x1, false, false},     {0x2, true, false},      {0x40, true, false},     {0x800, true, false},
        {0x1000, false, false},  {0x10000, true, true},   {0x100000, true, true},  {0x200000, true, false},
        {0x400000, false, false}, {0x60, false, false},
        // Every other single bit, none and a pair across both groups.
        {0x0, false, false},     {0x400, true, false},    {0x8000, false, false},  {0x20000, true, true},
        {0x80000, true, true},   {0x10002, false, false}, {0x800000, false, false}, {0x80000000u, false, false},
    };
    for (const auto& c : cases) {
        // The trace prints the type in decimal, so a failure for 0x10000 reads 65536.
        SCOPED_TRACE(c.type);
        EXPECT_EQ(MPIsValidEventType(c.type), c.valid);
        EXPECT_EQ(MPIsDataEventType(c.type), c.data);
    }
}

TEST(HostRecords, StatusCodesAreFailuresByTheirSign)
{
    for (HRESULT hr : {E_FAIL, E_INVALIDARG, MP_E_NOITEM, MP_E_TIMEFORMAT, E_NOTIMPL})
        EXPECT_TRUE(FAILED(hr));
    EXPECT_TRUE(SUCCEEDED(MP_S_ENDEDIT));
    // HRESULT is signed, so the cast lets it be compared with an unsigned constant.
    EXPECT_EQ(static_cast<uint32_t>(MP_E_NOITEM), 0x80041200u);
}

TEST(HostRecords, FreeingARecordReleasesWhatItOwnsOnce)
{
    tagMPEVENT ev;
    ev.type = MP_EVENT_META;
    ev.block = static_cast<uint8_t*>(TaskMemAlloc(4));
    MPFreeEvent(ev);
    // The cleared pointer is what allows the second call below.
    EXPECT_EQ(ev.block, nullptr);
    MPFreeEvent(ev); // a second free is harmless
    // A name alone, as a named item carries it, is freed as well.
    tagMPEVENT named;
    named.type = MP_EVENT_NAMED;
    named.name = TaskMemWideDup(u"Marker");
    MPFreeEvent(named);
    EXPECT_EQ(named.name, nullptr);
    _MPTRACKINFO track;
    track.name = TaskMemWideDup(u"Bass");
    MPFreeTrackInfo(track);
    EXPECT_EQ(track.name, nullptr);

    MPPORTLIST list;
    list.count = 2;
    list.ports = static_cast<MPPORTENTRY*>(TaskMemAlloc(2 * sizeof(MPPORTENTRY)));
    list.ports[0] = MPPORTENTRY{1, GUID{}, TaskMemWideDup(u"Port 1")};
    // The list holds one entry with a name and one without, so the release must cope with a null
    // name.
    list.ports[1] = MPPORTENTRY{2, GUID{}, nullptr};
    MPFreePortList(list);
    EXPECT_EQ(list.count, 0u);
}

TEST(HostRecords, IdentifiersAreDistinct)
{
    EXPECT_EQ(GuidToString(MPProperty::Tempo), "{9DD48DD0-9F3F-4E80-BCB5-4482A5B5240A}");
    EXPECT_NE(MPProperty::Tempo, MPProperty::Meter);
    EXPECT_EQ(GuidToString(MPNotify::UndoChanged), "{9DD48DEC-9F3F-4E80-BCB5-4482A5B5240A}");
}

} // namespace
