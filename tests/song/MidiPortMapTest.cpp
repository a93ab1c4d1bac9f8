/*
 * Checks the numbered table of MIDI ports: how numbers are given out, which ports count as usable,
 * and what merging, copying and archiving keep. Two ways of addressing run side by side: a port
 * number, which starts at 1 and stays with its port, and a position from 0 among the usable ports
 * of a kind mask. A port is usable when it is present, selected and of a kind in the mask. Device
 * ports are matched by name, which lets a merge renew a port without changing its number.
 */
#include "song/MidiPortMap.h"

#include "platform/Archive.h"
#include "song/SongTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace songtest;

namespace {

// Lists the port numbers by position until the map answers 0, which is no port number and so marks
// the end.
std::vector<UINT> UsableNumbers(const CMidiPortMap& map, LONG mask)
{
    std::vector<UINT> out;
    for (int i = 0;; ++i) {
        const UINT n = map.GetUsablePortNumber(i, mask);
        if (!n)
            return out;
        out.push_back(n);
    }
}

TEST(MidiPortMap, NumbersFillTheLowestGapAndDevicePortsReplaceByName)
{
    CMidiPortMap map;
    EXPECT_EQ(map.AddPort(Port(PortKind::Device, "Port0")), 1);
    EXPECT_EQ(map.AddPort(Port(PortKind::Device, "Port1")), 2);
    EXPECT_EQ(map.AddPort(Port(PortKind::Device, "Port2")), 3);
    // After the name come the present flag, the selected flag and the device index.
    EXPECT_EQ(map.AddPort(Port(PortKind::Device, "Port3", 1, 1, 7)), 4);
    // TRUE removes the entry and so frees number 3; FALSE would keep the number taken.
    ASSERT_TRUE(map.ClosePortEntry(3, TRUE));
    EXPECT_EQ(map.AddPort(Port(PortKind::Virtual, "Plug")), 3) << "lowest free number";

    // Same name as number 4: the new port takes number 4, the old one goes.
    EXPECT_EQ(map.AddPort(Port(PortKind::Device, "Port3", 1, 0, 9)), 4);
    EXPECT_EQ(map.GetCount(), 4);
    LONG device = 0;
    ASSERT_TRUE(map.GetDeviceIndex(4, device));
    // The index is that of the new port, and it is given although that port is not selected.
    EXPECT_EQ(device, 9);
    EXPECT_FALSE(map.GetDeviceIndex(3, device)) << "a virtual port has no device index";

    // Names compare exactly, and only device ports replace.
    EXPECT_EQ(map.AddPort(Port(PortKind::Device, "port3")), 5);
    // A second virtual port of the same name gets its own number, so a name does not identify a
    // virtual port.
    EXPECT_EQ(map.AddPort(Port(PortKind::Virtual, "Plug")), 6);
    EXPECT_EQ(map.AddPort(nullptr), 0);
}

TEST(MidiPortMap, UsablePortsByKindMaskInNumberOrder)
{
    CMidiPortMap map;
    map.AddPort(Port(PortKind::Device, "D1")); // 1 usable
    map.AddPort(Port(PortKind::Virtual, "V2")); // 2 usable
    map.AddPort(Port(PortKind::Device, "D3", 0, 1)); // 3 not present
    map.AddPort(Port(PortKind::Device, "D4", 1, 0)); // 4 not selected
    map.AddPort(Port(PortKind::Virtual, "V5")); // 5 usable
    map.AddPort(Port(PortKind::Device, "D6", 1, 1, 3)); // 6 usable

    struct Case {
        LONG mask;
        std::vector<UINT> numbers;
    };
    const Case cases[] = {
        {PortKind::Device, {1, 6}},
        {PortKind::Virtual, {2, 5}},
        {PortKind::Any, {1, 2, 5, 6}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // Position and number must agree both ways: with the device mask, position 1 is number 6,
        // and number 6 is position 1.
        EXPECT_EQ(UsableNumbers(map, c.mask), c.numbers);
        EXPECT_EQ(map.CountUsablePorts(c.mask), static_cast<int>(c.numbers.size()));
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            // Starting at -1 keeps an index that was not written from passing as position 0.
            int index = -1;
            ASSERT_TRUE(map.GetUsablePortIndex(c.numbers[i], c.mask, index));
            EXPECT_EQ(index, static_cast<int>(i));
        }
    }
    int index = -1;
    // Number 3 exists but its device is not present; number 9 does not exist. Both have no
    // position.
    EXPECT_FALSE(map.GetUsablePortIndex(3, PortKind::Any, index));
    EXPECT_FALSE(map.GetUsablePortIndex(9, PortKind::Any, index));
    EXPECT_FALSE(map.IsPortUsable(4, PortKind::Any));
    EXPECT_TRUE(map.IsPortUsable(5, PortKind::Virtual));
    EXPECT_FALSE(map.IsPortUsable(5, PortKind::Device));
    EXPECT_EQ(map.GetUsablePortNumber(-1, PortKind::Any), 0u);

    MidiPortRecord info;
    // The 1 is a position, not a number: the second usable device port is number 6. GetPortInfo,
    // by contrast, takes the number.
    ASSERT_TRUE(map.GetUsablePortInfo(1, PortKind::Device, info));
    EXPECT_EQ(info.name, "D6");
    EXPECT_EQ(info.device, 3);
    std::string name;
    ASSERT_TRUE(map.GetUsablePortName(1, PortKind::Virtual, name));
    EXPECT_EQ(name, "V5");
    EXPECT_FALSE(map.GetUsablePortName(2, PortKind::Virtual, name));
    EXPECT_FALSE(map.GetPortInfo(7, info));

    // A port above a removed number stays reachable.
    ASSERT_TRUE(map.ClosePortEntry(2, TRUE));
    // Five ports remain while the highest number is 6, so a walk over the numbers must not stop at
    // the count or at the gap.
    EXPECT_EQ(UsableNumbers(map, PortKind::Any), (std::vector<UINT>{1, 5, 6}));
    // Closing without removal only deselects.
    ASSERT_TRUE(map.ClosePortEntry(5, FALSE));
    ASSERT_TRUE(map.GetPortInfo(5, info));
    EXPECT_EQ(info.selected, 0);
    EXPECT_EQ(info.present, 1);
    EXPECT_FALSE(map.ClosePortEntry(42, FALSE));
}

TEST(MidiPortMap, MergeKeepsNumbersAndMarksVanishedDevicesAbsent)
{
    CMidiPortMap docMap;
    docMap.AddPort(Port(PortKind::Device, "Port0", 1, 1, 0)); // 1
    docMap.AddPort(Port(PortKind::Device, "Gone", 1, 1, 1)); // 2
    docMap.AddPort(Port(PortKind::Virtual, "Plug")); // 3

    CMidiPortMap appMap;
    appMap.AddPort(Port(PortKind::Device, "New", 1, 1, 5));
    appMap.AddPort(Port(PortKind::Device, "Port0", 1, 1, 4));

    // Port0 keeps number 1 but takes device index 4 from the source, where it stood at number 2.
    // Gone has no partner and loses both flags, yet holds number 2, so New gets 4, the lowest free
    // number.
    docMap.MergePorts(appMap);
    MidiPortRecord rec;
    ASSERT_TRUE(docMap.GetPortInfo(1, rec));
    EXPECT_EQ(rec.name, "Port0");
    EXPECT_EQ(rec.device, 4) << "the source's port replaced the one of the same name";
    EXPECT_TRUE(docMap.IsPortUsable(1, PortKind::Device));
    ASSERT_TRUE(docMap.GetPortInfo(2, rec));
    EXPECT_EQ(rec.name, "Gone");
    EXPECT_EQ(rec.present, 0);
    EXPECT_EQ(rec.selected, 0);
    EXPECT_FALSE(docMap.IsPortUsable(2, PortKind::Any));
    EXPECT_TRUE(docMap.IsPortUsable(3, PortKind::Virtual)) << "virtual ports stay as they were";
    ASSERT_TRUE(docMap.GetPortInfo(4, rec));
    EXPECT_EQ(rec.name, "New");

    CMidiPortMap copy;
    copy.CopyPorts(docMap);
    EXPECT_EQ(copy.GetCount(), 4);
    ASSERT_TRUE(copy.GetPortInfo(4, rec));
    EXPECT_EQ(rec.name, "New");
    // The copy has a port object of its own with equal values, not a pointer into the other map.
    EXPECT_NE(copy.GetPort(4), docMap.GetPort(4));
}

TEST(MidiPort, ChannelRecordsOnlyForChannels0To15)
{
    CMidiPort port;
    EXPECT_TRUE(port.SetChData(15, 1, 2, 3, 4));
    // Channel 16 is refused on writing and on reading, so the sixteen records 0 to 15 are the
    // whole range.
    EXPECT_FALSE(port.SetChData(16, 1, 2, 3, 4));
    MidiChannelRecord rec;
    ASSERT_TRUE(port.GetChData(15, rec));
    EXPECT_EQ(rec.value[3], 4);
    EXPECT_FALSE(port.GetChData(16, rec));
}

TEST(MidiPortArchive, DevicePortsLoadAbsentAndChannelRecordsAreNotStored)
{
    CMidiPortMap source;
    MidiPortRecord device;
    device.kind = PortKind::Device;
    device.name = "Port0";
    device.device = 2;
    device.value = 7;
    device.present = device.selected = 1;
    device.channels[3].value[0] = 99;
    source.AddPort(std::make_unique<CMidiPort>(device));
    MidiPortRecord virt;
    virt.kind = PortKind::Virtual;
    virt.name = "Plug";
    virt.present = virt.selected = 1;
    virt.id = *GuidFromString("{9DD48DE6-9F3F-4E80-BCB5-4482A5B5240A}");
    source.AddPort(std::make_unique<CMidiPort>(virt));
    source.ClosePortEntry(1, FALSE);
    // Both flags are 1 when the map is saved, so the zeros found after loading come from the
    // loading itself.
    source.AddPort(Port(PortKind::Device, "Port0", 1, 1, 2)); // replaces 1, selected again

    Archive out;
    // Serialize works in both directions: an Archive made empty is written to, one made from bytes
    // is read.
    source.Serialize(out);
    std::vector<uint8_t> bytes = out.takeBytes();
    Archive in(bytes);
    CMidiPortMap loaded;
    loaded.Serialize(in);
    // Reading has to use up exactly what was written; bytes left over would mean that the two
    // directions disagree on the fields.
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(loaded.GetCount(), 2);

    MidiPortRecord rec;
    ASSERT_TRUE(loaded.GetPortInfo(1, rec));
    EXPECT_EQ(rec.kind, PortKind::Device);
    EXPECT_EQ(rec.name, "Port0");
    EXPECT_EQ(rec.device, 2);
    // A loaded device port waits as absent and keeps its name and number, by which a merge can
    // match it to a present device. Virtual ports below keep their flags.
    EXPECT_EQ(rec.present, 0);
    EXPECT_EQ(rec.selected, 0);
    EXPECT_TRUE(rec.id.IsNull());
    ASSERT_TRUE(loaded.GetPortInfo(2, rec));
    EXPECT_EQ(rec.kind, PortKind::Virtual);
    EXPECT_EQ(rec.present, 1);
    EXPECT_EQ(rec.selected, 1);
    EXPECT_EQ(rec.id, virt.id);

    // Channel records are cleared on loading.
    Archive portOut;
    CMidiPort withChannels(device);
    withChannels.Serialize(portOut);
    std::vector<uint8_t> portBytes = portOut.takeBytes();
    Archive portIn(portBytes);
    CMidiPort loadedPort;
    // Channel 3 is filled beforehand so that the 0 below shows loading clears old records; a fresh
    // port could not show that.
    loadedPort.SetChData(3, 1, 1, 1, 1);
    loadedPort.Serialize(portIn);
    MidiChannelRecord ch;
    ASSERT_TRUE(loadedPort.GetChData(3, ch));
    EXPECT_EQ(ch.value[0], 0);
    EXPECT_EQ(loadedPort.GetRecord().value, 7);
}

TEST(MidiPortArchive, UnreadableIdentifierLoadsAsZerosAndTruncationFails)
{
    Archive out;
    // The stored order of a port is kind, name, four numbers and the identifier as text. The
    // closing pair of ones sets the two flags that make it usable.
    out << LONG(PortKind::Virtual);
    out.WriteString("Plug");
    out << LONG(0) << LONG(0) << LONG(1) << LONG(1);
    out.WriteString("{not-a-guid}");
    std::vector<uint8_t> bytes = out.takeBytes();
    Archive in(bytes);
    CMidiPort port;
    port.Serialize(in);
    EXPECT_TRUE(port.GetRecord().id.IsNull());
    EXPECT_TRUE(port.IsUsable(PortKind::Virtual));

    // The identifier text comes last, so one byte less cuts into it. Text that is whole but
    // unreadable gives a null identifier, whereas missing bytes throw.
    bytes.pop_back();
    Archive cut(bytes);
    CMidiPort truncated;
    EXPECT_THROW(truncated.Serialize(cut), ArchiveError);
}

} // namespace
