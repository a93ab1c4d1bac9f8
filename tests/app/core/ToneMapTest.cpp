/*
 * Builds tone maps from small hand-made port maps and checks how channel records move between the
 * two. Entries are made from a port map; records then go out to the ports with ApplyToPorts or
 * come back with TakeFromPorts, matched by port name. The last two tests work on a single
 * CToneMapPort, for its growth and its stored bytes. Port numbers start at 1, in the order of
 * AddPort.
 */
#include "app/core/ToneMap.h"
#include "platform/Archive.h"
#include "song/MidiPortMap.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CMidiPort> Port(LONG kind, const std::string& name)
{
    MidiPortRecord rec;
    rec.kind = kind;
    rec.name = name;
    rec.present = rec.selected = 1;
    return std::make_unique<CMidiPort>(rec);
}

MidiChannelRecord Record(LONG a, LONG b = 0, LONG c = 0, LONG d = 0) { return MidiChannelRecord{{a, b, c, d}}; }

std::vector<std::string> EntryNames(const CToneMap& map)
{
    std::vector<std::string> names;
    for (const auto& e : map.GetEntries())
        names.push_back(e->GetName());
    return names;
}

TEST(ToneMapTest, BuildsOneEmptyEntryPerOutputPort)
{
    CMidiPortMap ports;
    ports.AddPort(Port(PortKind::Device, "Port0"));
    ports.AddPort(Port(PortKind::Virtual, "Synth"));
    ports.AddPort(Port(PortKind::Virtual, "Port0"));
    CToneMap map;
    EXPECT_EQ(map.GetName(), "Tone Map");
    // A folder that does not exist is no failure for Load: the entries come from the ports alone.
    // Save to the same folder does fail, as checked at the end.
    EXPECT_TRUE(map.Load("/no/such/folder", ports));
    EXPECT_EQ(EntryNames(map), (std::vector<std::string>{"Port0", "Synth", "Port0"}));
    for (const auto& e : map.GetEntries())
        EXPECT_EQ(e->GetChDataCount(), 0u);
    // A second build adds a second set.
    map.BuildFromPorts(ports);
    EXPECT_EQ(map.GetEntries().size(), 6u);
    EXPECT_FALSE(map.Save("/no/such/folder"));
}

TEST(ToneMapTest, AppliesItsRecordsToDevicePortsOnly)
{
    CMidiPortMap ports;
    ports.AddPort(Port(PortKind::Device, "Port0"));
    ports.AddPort(Port(PortKind::Virtual, "Synth"));
    ports.AddPort(Port(PortKind::Device, "PORT1"));
    // Every port starts with 7s, so a zero found later can only have been written by ApplyToPorts,
    // and a 7 shows a port it passed over.
    for (const auto& [number, port] : ports.Ports())
        for (UINT ch = 0; ch < 16; ++ch)
            port->SetChData(ch, 7, 7, 7, 7);
    CToneMap map;
    map.Load({}, ports);
    map.ApplyToPorts(ports);

    MidiChannelRecord rec;
    for (UINT ch = 0; ch < 16; ++ch) {
        ports.GetPort(1)->GetChData(ch, rec);
        // The OR is 0 only if all four values are 0.
        EXPECT_EQ(rec.value[0] | rec.value[1] | rec.value[2] | rec.value[3], 0) << ch;
        ports.GetPort(3)->GetChData(ch, rec);
        EXPECT_EQ(rec.value[3], 0) << ch;
        ports.GetPort(2)->GetChData(ch, rec);
        EXPECT_EQ(rec.value[0], 7) << ch;
    }
}

TEST(ToneMapTest, TakesRecordsBackFromPortsOfAnyKindWithoutRegardToCase)
{
    CMidiPortMap build;
    build.AddPort(Port(PortKind::Device, "Port0"));
    build.AddPort(Port(PortKind::Device, "Port0"));
    CToneMap map;
    map.Load({}, build);
    ASSERT_EQ(map.GetEntries().size(), 1u); // a device port of the same name replaces the first
    // Adds a second entry of the same name, so that the loop below can show that both entries take
    // the records, not just the first match.
    map.BuildFromPorts(build);

    CMidiPortMap exitPorts;
    exitPorts.AddPort(Port(PortKind::Virtual, "PORT0"));
    exitPorts.AddPort(Port(PortKind::Virtual, "port0"));
    exitPorts.GetPort(1)->SetChData(2, 1, 2, 3, 4);
    exitPorts.GetPort(2)->SetChData(2, 5, 6, 7, 8);
    map.TakeFromPorts(exitPorts);
    for (const auto& e : map.GetEntries()) {
        ASSERT_EQ(e->GetChDataCount(), 16u);
        MidiChannelRecord rec;
        ASSERT_TRUE(e->GetChData(2, rec));
        EXPECT_EQ(rec.value[0], 5); // the port met last
        EXPECT_EQ(rec.value[3], 8);
    }
}

TEST(ToneMapTest, PortEntryGrowsItsRecordsOnDemand)
{
    CToneMapPort entry("Port3");
    EXPECT_TRUE(entry.IsPort("pORT3"));
    EXPECT_FALSE(entry.IsPort("Port3 "));
    EXPECT_FALSE(entry.IsPort("Port"));
    MidiChannelRecord rec = Record(9);
    // A failed read leaves the caller's record alone, hence the 9 set before it.
    EXPECT_FALSE(entry.GetChData(3, rec));
    EXPECT_EQ(rec.value[0], 9);
    // Setting channel 15 on an empty entry makes 16 records; 0 to 14 are filled with zeros.
    entry.SetChData(15, Record(1, 2, 3, 4));
    EXPECT_EQ(entry.GetChDataCount(), 16u);
    ASSERT_TRUE(entry.GetChData(14, rec));
    EXPECT_EQ(rec.value[0], 0);
    ASSERT_TRUE(entry.GetChData(15, rec));
    EXPECT_EQ(rec.value[2], 3);
    EXPECT_FALSE(entry.GetChData(16, rec));
}

TEST(ToneMapTest, PortEntryStoresItsNameAndRecords)
{
    CToneMapPort entry("Port1");
    entry.SetChData(1, Record(-1, 2, 3, 0x01020304));
    Archive out;
    entry.Serialize(out);
    // The name has a length byte before it and the count takes two bytes. Each record is four
    // values of four bytes, low byte first: -1 gives four 255s and 0x01020304 gives 4, 3, 2, 1.
    // Record 0 is zero because only record 1 was set.
    const std::vector<uint8_t> expected = {5,   'P', 'o', 'r', 't', '1', 2,   0, // name, count
                                           0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0,
                                           255, 255, 255, 255, 2,   0,   0,   0,   3,   0, 0, 0, 4, 3, 2, 1};
    EXPECT_EQ(out.bytes(), expected);

    CToneMapPort back;
    Archive in(out.bytes());
    back.Serialize(in);
    EXPECT_EQ(back.GetName(), "Port1");
    MidiChannelRecord rec;
    ASSERT_TRUE(back.GetChData(1, rec));
    EXPECT_EQ(rec.value[0], -1);
    EXPECT_EQ(rec.value[3], 0x01020304);

    // A count the bytes cannot hold is refused before anything is read.
    const std::vector<uint8_t> oversized = {1, 'P', 3, 0, 0, 0};
    // Three records need 48 bytes and two are left. The name "P" comes before the count, so the
    // old name afterwards shows that a failed read changes nothing in the entry.
    Archive bad(oversized);
    EXPECT_THROW(back.Serialize(bad), ArchiveError);
    EXPECT_EQ(back.GetName(), "Port1");
}

} // namespace
