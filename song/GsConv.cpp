/*
 * Adds XG counterparts of GS system-exclusive messages to a song while it is read. ParseEvent lets
 * the base class parse each event, checks a system-exclusive one as a GS data set and hands it to
 * the Translate methods, which route it by address and append finished XG messages to a list.
 * ParseEvent stages that list ahead of the original message, which stays in the song. Part modes,
 * receive channels and reverb settings carry over from one message to the next, so messages have
 * to be translated in the order of the song. A GS reset puts that state back to its defaults.
 */
#include "song/GsConv.h"

#include "song/SongEvent.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Bytes = std::vector<BYTE>;

// A GS data set: F0 41 dd mm 12 a1 a2 a3, data, checksum, F7.
constexpr size_t GsOverhead = 10;
// ReadGsMessage requires RolandId at index 1 and DataSet at index 4. The model byte at index 3 is
// only stored there; TranslateMessage decides which models have a translation.
constexpr BYTE RolandId = 0x41;
constexpr BYTE DataSet = 0x12;
constexpr BYTE ModelGs = 0x42;
constexpr BYTE ModelDisplay = 0x45;

// XG part of each GS block: block 0 is the rhythm part.
constexpr BYTE PartOrder[16] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};

// Values for XG part parameter 01. A tone message picks one by the block's stored part mode, and a
// GS reset gives the drum value to part 9 alone.
constexpr BYTE BankMsbNormal = 0x77;
constexpr BYTE BankMsbDrum = 0x76;

// One row pairs the address byte that names a GS parameter with the last address byte of the XG
// parameter. Values are not converted, so a parameter whose data byte needs scaling can't be put
// in a table and needs its own case.
struct ParamMap {
    BYTE gs;
    BYTE xg;
};

// GS part parameters 40 1x yy with one data byte -> XG multi-part 08 pp aa.
constexpr ParamMap PartParams[] = {
    {0x03, 0x30}, {0x04, 0x31}, {0x05, 0x32}, {0x06, 0x33}, {0x07, 0x34}, {0x08, 0x35}, {0x09, 0x36},
    {0x0A, 0x37}, {0x0B, 0x38}, {0x0C, 0x39}, {0x0D, 0x3A}, {0x0E, 0x3B}, {0x0F, 0x3C}, {0x10, 0x3D},
    {0x11, 0x3E}, {0x12, 0x3F}, {0x13, 0x05}, {0x16, 0x08}, {0x19, 0x0B}, {0x1A, 0x0C}, {0x1B, 0x0D},
    {0x1C, 0x0E}, {0x1D, 0x0F}, {0x1E, 0x10}, {0x1F, 0x59}, {0x20, 0x60}, {0x21, 0x12}, {0x22, 0x13},
    {0x23, 0x40}, {0x30, 0x15}, {0x31, 0x16}, {0x32, 0x18}, {0x33, 0x19}, {0x34, 0x1A}, {0x35, 0x1B},
    {0x36, 0x1C}, {0x37, 0x17},
};

// GS controller parameters 40 2x yy -> XG multi-part 08 pp aa.
constexpr ParamMap ControllerParams[] = {
    {0x00, 0x1D}, {0x01, 0x1E}, {0x02, 0x1F}, {0x04, 0x20}, {0x05, 0x21}, {0x06, 0x22}, {0x10, 0x23},
    {0x11, 0x24}, {0x12, 0x25}, {0x14, 0x26}, {0x15, 0x27}, {0x16, 0x28}, {0x20, 0x4D}, {0x21, 0x4E},
    {0x22, 0x4F}, {0x24, 0x50}, {0x25, 0x51}, {0x26, 0x52}, {0x30, 0x53}, {0x31, 0x54}, {0x32, 0x55},
    {0x34, 0x56}, {0x35, 0x57}, {0x36, 0x58}, {0x40, 0x5A}, {0x41, 0x5B}, {0x42, 0x5C}, {0x44, 0x5D},
    {0x45, 0x5E}, {0x46, 0x5F}, {0x50, 0x61}, {0x51, 0x62}, {0x52, 0x63}, {0x54, 0x64}, {0x55, 0x65},
    {0x56, 0x66},
};

// GS drum set-up parameter p of 41 mp nn -> XG drum set-up 3m nn aa.
constexpr ParamMap DrumParams[] = {{1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 9}, {8, 10}};

// Linear search, so rows may stand in any order, and the first match wins. Null means there is no
// XG counterpart, and callers then emit nothing.
const ParamMap* Find(std::span<const ParamMap> table, BYTE gs)
{
    for (const ParamMap& m : table)
        if (m.gs == gs)
            return &m;
    return nullptr;
}

// XG effect block 02 01 aa. A reverb macro writes its type and the values
// of ReverbAddresses; a chorus macro its type and ChorusAddresses.
constexpr BYTE ReverbType = 0x00;
constexpr BYTE ReverbTime = 0x02;
constexpr BYTE ReverbLpfCutoff = 0x06;
constexpr BYTE ReverbReturn = 0x0C;
constexpr BYTE ChorusType = 0x20;
constexpr BYTE ChorusLfoFrequency = 0x22;
constexpr BYTE ChorusLfoDepth = 0x23;
constexpr BYTE ChorusFeedback = 0x24;
constexpr BYTE ChorusDelay = 0x25;
constexpr BYTE ChorusReturn = 0x2C;
constexpr BYTE ChorusToReverb = 0x2E;

// Runs parallel to ReverbMacro::values: entry i is the address that values[i] is written to.
// Changing the length or order of one means changing the other and all the macro rows. For Hall 2,
// values[0] = 18 goes to 0x02, the reverb time, and values[4] = 54 to 0x06, the LPF cutoff.
constexpr BYTE ReverbAddresses[11] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x0C, 0x10, 0x11, 0x12, 0x13, 0x14};
constexpr BYTE ChorusAddresses[6] = {0x22, 0x23, 0x24, 0x25, 0x2C, 0x30};

struct ReverbMacro {
    BYTE type[2];
    BYTE values[11];
};
// Room 1-3, Hall 1-2, Plate, Delay and Panning Delay; XG has no delay
// among its reverbs, the stages come closest.
constexpr ReverbMacro ReverbMacros[8] = {
    {{0x02, 0x00}, {5, 10, 8, 18, 50, 64, 0, 4, 50, 8, 64}}, // Room 1
    {{0x02, 0x01}, {8, 10, 8, 18, 52, 64, 0, 4, 50, 8, 64}}, // Room 2
    {{0x02, 0x02}, {12, 10, 8, 18, 52, 64, 0, 4, 50, 8, 64}}, // Room 3
    {{0x01, 0x00}, {16, 10, 8, 18, 54, 64, 0, 4, 50, 8, 64}}, // Hall 1
    {{0x01, 0x01}, {18, 10, 8, 18, 54, 64, 0, 4, 50, 8, 64}}, // Hall 2, the GS default
    {{0x04, 0x00}, {14, 10, 8, 18, 56, 64, 0, 4, 50, 8, 64}}, // Plate
    {{0x03, 0x00}, {20, 10, 8, 18, 48, 64, 0, 4, 50, 8, 64}}, // Delay
    {{0x03, 0x01}, {24, 10, 8, 18, 48, 64, 0, 4, 50, 8, 64}}, // Panning Delay
};
// Index into ReverbMacros. ResetState stores it and the GS reset translation sends it, so the
// remembered macro agrees with what the reset wrote.
constexpr BYTE DefaultReverbMacro = 4;
constexpr int RoomMacros = 3; // macros 0-2 have the short reverb times

struct ChorusMacro {
    BYTE type[2];
    BYTE values[6];
};
// Chorus 1-4, Feedback Chorus, Flanger, Short Delay and Short Delay (FB).
constexpr ChorusMacro ChorusMacros[8] = {
    {{0x41, 0x01}, {6, 20, 68, 3, 64, 40}}, // Chorus 1
    {{0x41, 0x02}, {7, 22, 68, 4, 64, 40}}, // Chorus 2
    {{0x41, 0x00}, {8, 25, 68, 5, 64, 40}}, // Chorus 3, the GS default
    {{0x41, 0x08}, {9, 30, 68, 6, 64, 40}}, // Chorus 4
    {{0x42, 0x00}, {8, 32, 80, 5, 64, 40}}, // Feedback Chorus
    {{0x43, 0x00}, {4, 40, 96, 0, 64, 40}}, // Flanger
    {{0x43, 0x01}, {0, 0, 64, 20, 64, 40}}, // Short Delay
    {{0x43, 0x01}, {0, 0, 96, 20, 64, 40}}, // Short Delay (FB)
};
constexpr BYTE DefaultChorusMacro = 2;

// GS reverb character -> XG reverb LPF cutoff.
constexpr BYTE Character[8] = {54, 52, 50, 48, 46, 45, 44, 43};
// Floor for ReverbLpf. The strongest settings, character 7 and pre-LPF 7, give 43 - 7 = 36.
constexpr BYTE LowestLpfCutoff = 34;

// Multiplies before dividing, so precision is lost only once, and rounds down: 64 * 4 / 3 gives
// 85. The upper limit keeps the result a valid 7-bit data byte: 127 * 4 / 3 = 169 becomes 127.
// Callers pass no negative values, and none are caught here.
BYTE Scaled(int value, int numerator, int denominator, int most = 127)
{
    return static_cast<BYTE>(std::min(most, value * numerator / denominator));
}

// Builds F0 43 1n 4C, three address bytes, the data and F7; unlike a GS data set it carries no
// checksum. Only the low four bits of the device number fit beside the 0x10, so GS device 0x10
// becomes the byte 0x10 and 0x11 becomes 0x11. Data bytes must already be below 0x80.
Bytes XgMessage(BYTE device, BYTE high, BYTE mid, BYTE low, std::span<const BYTE> data)
{
    const BYTE head[7] = {0xF0, 0x43, static_cast<BYTE>(0x10 | (device & 0x0F)), 0x4C, high, mid, low};
    Bytes m(sizeof head + data.size() + 1);
    std::copy(std::begin(head), std::end(head), m.begin());
    std::copy(data.begin(), data.end(), m.begin() + sizeof head);
    m.back() = 0xF7;
    return m;
}

// Lets callers write single values in braces. The span points into the list's temporary array,
// which lives until the call is over, and the bytes are copied into the message by then.
Bytes XgMessage(BYTE device, BYTE high, BYTE mid, BYTE low, std::initializer_list<BYTE> data)
{
    return XgMessage(device, high, mid, low, std::span<const BYTE>(data.begin(), data.size()));
}

// Emits twelve messages: the two-byte type, then one for each of the eleven values. macro indexes
// the table unchecked, so callers must keep it below 8.
void AddReverbMacro(BYTE device, BYTE macro, std::vector<Bytes>& out)
{
    const ReverbMacro& m = ReverbMacros[macro];
    out.push_back(XgMessage(device, 0x02, 0x01, ReverbType, m.type));
    for (size_t i = 0; i < std::size(ReverbAddresses); ++i)
        out.push_back(XgMessage(device, 0x02, 0x01, ReverbAddresses[i], {m.values[i]}));
}

// Emits seven messages, the type and six values. As with the reverb, macro must be below 8 on
// entry.
void AddChorusMacro(BYTE device, BYTE macro, std::vector<Bytes>& out)
{
    const ChorusMacro& m = ChorusMacros[macro];
    out.push_back(XgMessage(device, 0x02, 0x01, ChorusType, m.type));
    for (size_t i = 0; i < std::size(ChorusAddresses); ++i)
        out.push_back(XgMessage(device, 0x02, 0x01, ChorusAddresses[i], {m.values[i]}));
}

} // namespace

CGsConv::CGsConv() { ResetState(); }

CGsConv::CGsConv(CVolantrixDoc* doc) : CFileManager(doc) { ResetState(); }

// Block 0 starts in drum mode 2 on channel 9 and block 1 in mode 0 on channel 0, following
// PartOrder. Both arrays are indexed by GS block, not by XG part. No chorus setting is kept,
// because no later translation depends on one.
void CGsConv::ResetState()
{
    for (size_t block = 0; block < 16; ++block) {
        m_partMode[block] = block == 0 ? 2 : 0;
        m_receiveChannel[block] = PartOrder[block];
    }
    m_reverbMacro = DefaultReverbMacro;
    m_reverbCharacter = 0;
    m_reverbPreLpf = 0;
}

// Appends the matching blocks in ascending order and then ChannelOff as an end mark, so the caller
// gets at least one entry even when no block listens. The list is not cleared first.
void CGsConv::BlocksOnChannel(BYTE channel, std::vector<BYTE>& list) const
{
    for (size_t block = 0; block < 16; ++block)
        if (m_receiveChannel[block] == channel)
            list.push_back(static_cast<BYTE>(block));
    list.push_back(ChannelOff);
}

BOOL CGsConv::ParseEvent(ByteCursor& in, BYTE& runningStatus, SongEventRecord& rec)
{
    // A system common or real-time status byte has no place in a file; it
    // is passed over without an event.
    BYTE status = 0;
    // F0, F7 and FF are left to the base class, as they begin system-exclusive and meta events.
    // For the others only the status byte is consumed and the running status stays as it was; type
    // 0 tells the reader there is no event.
    if (in.peekU8(status) && status > 0xF0 && status < 0xFF && status != 0xF7) {
        in.skip(1);
        rec.type = 0;
        return TRUE;
    }
    if (!CFileManager::ParseEvent(in, runningStatus, rec))
        return FALSE;
    // rec.size does not count the leading F0, hence the + 1. A message above the limit stays in
    // the song untranslated.
    if (rec.type != EventType::SysEx || rec.size + 1 > MaxMessage)
        return TRUE;
    // The F0 is put back because ReadGsMessage counts its positions from it. gs.data will point
    // into m_message, so the buffer must not change until the translation is done.
    m_message.assign(1, 0xF0);
    m_message.insert(m_message.end(), rec.block, rec.block + rec.size);
    GsMessage gs;
    m_translated.clear();
    if (ReadGsMessage(m_message, gs))
        TranslateMessage(gs, m_translated);
    // The staged records point into m_translated, a member that stays untouched until the next
    // system-exclusive message is parsed. rec is not altered, so the GS original follows its
    // translations at the same time.
    for (Bytes& xg : m_translated) {
        SongEventRecord placed;
        placed.type = EventType::SysEx;
        placed.size = static_cast<DWORD>(xg.size() - 1); // songs keep a message without its F0
        placed.block = xg.data() + 1;
        if (!PlaceParsedEvent(placed))
            return FALSE;
    }
    return TRUE;
}

// Accepts only a complete, well-formed data set. For F0 41 10 42 12 40 00 7F 00 41 F7 the sum from
// address to checksum is 64 + 0 + 127 + 0 + 65 = 256, a multiple of 128, and 11 - 10 leaves one
// data byte. A message of just ten bytes passes with empty data, so each handler checks the length
// it needs. gs.data is a view into m.
bool CGsConv::ReadGsMessage(std::span<const BYTE> m, GsMessage& gs)
{
    if (m.size() < GsOverhead || m[0] != 0xF0 || m[1] != RolandId || m[2] >= 0x20 || m[4] != DataSet ||
        m.back() != 0xF7)
        return false;
    const std::span<const BYTE> inner = m.subspan(1, m.size() - 2);
    // This check also guarantees that data bytes copied into XG messages are below 0x80.
    if (std::any_of(inner.begin(), inner.end(), [](BYTE b) { return b & 0x80; }))
        return false;
    // Address, data and checksum add up to a multiple of 128.
    unsigned sum = 0;
    for (size_t i = 5; i + 1 < m.size(); ++i)
        sum += m[i];
    if (sum % 128 != 0)
        return false;
    gs.device = m[2];
    gs.model = m[3];
    std::copy(m.begin() + 5, m.begin() + 8, gs.address);
    gs.data = m.subspan(8, m.size() - GsOverhead);
    gs.size = m.size();
    return true;
}

// Chooses the handler by model and then by the first two address bytes; unknown addresses produce
// nothing. For part and controller addresses the low four bits of the second byte are the block:
// 40 11 00 goes to TranslatePart for block 1.
void CGsConv::TranslateMessage(const GsMessage& gs, std::vector<Bytes>& out)
{
    const BYTE a1 = gs.address[0], a2 = gs.address[1];
    if (gs.model == ModelDisplay) {
        if (a1 == 0x10)
            TranslateDisplay(gs, out);
        return;
    }
    if (gs.model != ModelGs)
        return;
    if (a1 == 0x41) {
        TranslateDrum(gs, out);
        return;
    }
    if (a1 != 0x40)
        return;
    if (a2 == 0x00)
        TranslateSystem(gs, out);
    else if (a2 == 0x01)
        TranslateEffect(gs, out);
    else if ((a2 & 0xF0) == 0x10)
        TranslatePart(gs, out);
    else if ((a2 & 0xF0) == 0x20)
        TranslateController(gs, out);
}

void CGsConv::TranslateSystem(const GsMessage& gs, std::vector<Bytes>& out)
{
    const BYTE dev = gs.device;
    const std::span<const BYTE> d = gs.data;
    switch (gs.address[2]) {
    case 0x7F: // GS reset
        if (d.size() != 1 || d[0] != 0x00)
            return;
        // System On must come first, since it returns the receiver to its XG defaults and would
        // wipe out the settings sent below.
        out.push_back(XgMessage(dev, 0x00, 0x00, 0x7E, {0x00})); // XG System On
        for (BYTE part = 0; part < 16; ++part) {
            // Parts 0 to 8 reserve two voices each and part 9 six, 24 in total; parts 10 to 15
            // reserve none.
            const BYTE reserve = part < 9 ? 2 : part == 9 ? 6 : 0;
            out.push_back(XgMessage(dev, 0x08, part, 0x00, {reserve}));
            out.push_back(XgMessage(dev, 0x08, part, 0x01, {part == 9 ? BankMsbDrum : BankMsbNormal}));
            out.push_back(XgMessage(dev, 0x08, part, 0x02, {0}));
            out.push_back(XgMessage(dev, 0x08, part, 0x03, {0}));
        }
        AddReverbMacro(dev, DefaultReverbMacro, out);
        AddChorusMacro(dev, DefaultChorusMacro, out);
        ResetState();
        return;
    case 0x04: // master volume
        if (d.size() == 1)
            out.push_back(XgMessage(dev, 0x00, 0x00, 0x04, d));
        return;
    case 0x05: // master key shift
        if (d.size() == 1)
            out.push_back(XgMessage(dev, 0x00, 0x00, 0x06, d));
        return;
    case 0x00: // master tune
        if (d.size() == 4)
            out.push_back(XgMessage(dev, 0x00, 0x00, 0x00, d));
        return;
    default:
        return;
    }
}

// The cutoff depends on two GS settings that arrive separately, so both are remembered and
// combined here: character 0 with pre-LPF 3 gives 54 - 3 = 51. TranslateEffect stores only values
// below 8, which keeps the table index in range.
BYTE CGsConv::ReverbLpf() const
{
    return static_cast<BYTE>(std::max<int>(LowestLpfCutoff, Character[m_reverbCharacter] - m_reverbPreLpf));
}

void CGsConv::TranslateEffect(const GsMessage& gs, std::vector<Bytes>& out)
{
    if (gs.data.size() != 1)
        return;
    const BYTE dev = gs.device;
    const BYTE v = gs.data[0];
    auto effect = [&](BYTE address, BYTE value) { out.push_back(XgMessage(dev, 0x02, 0x01, address, {value})); };
    switch (gs.address[2]) {
    case 0x30: // reverb macro
        if (v < 8) {
            m_reverbMacro = v;
            AddReverbMacro(dev, v, out);
        }
        return;
    case 0x31: // reverb character
        if (v < 8) {
            m_reverbCharacter = v;
            effect(ReverbLpfCutoff, ReverbLpf());
        }
        return;
    case 0x32: // reverb pre-LPF
        if (v < 8) {
            m_reverbPreLpf = v;
            effect(ReverbLpfCutoff, ReverbLpf());
        }
        return;
    case 0x33: // reverb level
        effect(ReverbReturn, Scaled(v, 4, 3));
        return;
    case 0x34: // reverb time
        // The same GS time means a shorter reverb for a room: 64 gives 10 for macros 0 to 2 and 18
        // for the others, the latter being Hall 2's own value. The result depends on the last
        // macro seen.
        effect(ReverbTime, m_reverbMacro < RoomMacros ? Scaled(v, 10, 64, 69) : Scaled(v, 18, 64, 69));
        return;
    case 0x38: // chorus macro
        if (v < 8)
            AddChorusMacro(dev, v, out);
        return;
    case 0x3A: // chorus level
        effect(ChorusReturn, Scaled(v, 4, 3));
        return;
    case 0x3B: // chorus feedback
        // Maps 0-127 onto 64-127, the upper half of the XG range. A GS feedback of 8 gives 68, the
        // value in the Chorus 1-4 rows.
        effect(ChorusFeedback, static_cast<BYTE>(64 + v / 2));
        return;
    case 0x3C: // chorus delay
        effect(ChorusDelay, v);
        return;
    case 0x3D: // chorus rate
        effect(ChorusLfoFrequency, Scaled(v, 2, 3));
        return;
    case 0x3E: // chorus depth
        effect(ChorusLfoDepth, v);
        return;
    case 0x3F: // chorus send to reverb
        // Reaches the limit early: 47 gives 125, and from 48 on the result is 127.
        effect(ChorusToReverb, Scaled(v, 8, 3));
        return;
    default:
        return;
    }
}

// Address and state use different numbering: block, the low four bits of the second address byte,
// indexes m_partMode and m_receiveChannel, while part is the XG part written to. Block 0 writes
// part 9, block 1 part 0 and block 10 part 10.
void CGsConv::TranslatePart(const GsMessage& gs, std::vector<Bytes>& out)
{
    const BYTE dev = gs.device;
    const size_t block = gs.address[1] & 0x0F;
    const BYTE part = PartOrder[block];
    const std::span<const BYTE> d = gs.data;
    auto param = [&](BYTE address, std::span<const BYTE> value) {
        out.push_back(XgMessage(dev, 0x08, part, address, value));
    };
    // The span refers to this lambda's own copy of value, which is enough because param copies the
    // byte into the message before returning.
    auto param1 = [&](BYTE address, BYTE value) { param(address, std::span<const BYTE>(&value, 1)); };
    auto voice = [&](BYTE msb, BYTE lsb, BYTE program) {
        param1(0x01, msb);
        param1(0x02, lsb);
        param1(0x03, program);
    };

    switch (gs.address[2]) {
    case 0x00: // tone: variation and program
        if (d.size() == 2) {
            // The stored part mode decides the bank, so a rhythm switch earlier in the song
            // changes how this message is read. Data 08 05 on a normal block gives LSB 8 and
            // program 5; on a drum block the variation is dropped and LSB 0 is sent.
            const bool drums = m_partMode[block] != 0;
            voice(drums ? BankMsbDrum : BankMsbNormal, drums ? 0 : d[0], d[1]);
        }
        return;
    case 0x02: // receive channel
        if (d.size() == 1) {
            // Anything above 15 is stored and sent as ChannelOff. The stored value is what
            // BlocksOnChannel searches.
            m_receiveChannel[block] = d[0] > 15 ? ChannelOff : d[0];
            param1(0x04, m_receiveChannel[block]);
        }
        return;
    case 0x14: // mono or poly
        if (d.size() == 1)
            param1(0x06, d[0] ? 1 : 0);
        return;
    case 0x15: // use for rhythm part
        if (d.size() == 1) {
            // GS 0 becomes XG mode 0, 1 becomes 2 and any other value 3. Going back to 0 also
            // sends a normal bank and program 0, so that the part does not keep its drum bank.
            m_partMode[block] = d[0] == 0 ? 0 : d[0] == 1 ? 2 : 3;
            param1(0x07, m_partMode[block]);
            if (d[0] == 0)
                voice(BankMsbNormal, 0, 0);
        }
        return;
    case 0x17: // pitch offset fine
        if (d.size() == 2)
            param(0x09, d);
        return;
    case 0x40: // scale tuning C to B
        // One GS message holds all twelve notes, but each goes out as its own XG message, to
        // addresses 0x41 to 0x4C.
        if (d.size() == 12)
            for (BYTE i = 0; i < 12; ++i)
                param1(static_cast<BYTE>(0x41 + i), d[i]);
        return;
    default:
        if (const ParamMap* m = Find(PartParams, gs.address[2]); m && d.size() == 1)
            param(m->xg, d);
        return;
    }
}

// Needs no stored state: 40 21 00 selects block 1 and so writes parameter 0x1D of XG part 0.
void CGsConv::TranslateController(const GsMessage& gs, std::vector<Bytes>& out) const
{
    const ParamMap* m = Find(ControllerParams, gs.address[2]);
    if (m && gs.data.size() == 1)
        out.push_back(XgMessage(gs.device, 0x08, PartOrder[gs.address[1] & 0x0F], m->xg, gs.data));
}

// The second address byte holds the map in its high four bits and the parameter in its low four;
// the third is the drum note. 41 12 24 therefore becomes XG address 31 24 02, with the data byte
// unchanged.
void CGsConv::TranslateDrum(const GsMessage& gs, std::vector<Bytes>& out) const
{
    const BYTE map = gs.address[1] >> 4;
    const ParamMap* m = Find(DrumParams, gs.address[1] & 0x0F);
    // GS has two drum maps, as XG has two drum set-ups.
    if (m && map < 2 && gs.data.size() == 1)
        out.push_back(XgMessage(gs.device, static_cast<BYTE>(0x30 | map), gs.address[2], m->xg, gs.data));
}

// Passes on 32 letters as they are and repacks a 16 by 16 bitmap. Other lengths are dropped, which
// keeps the indexes below in range: at most 63 in the GS data and 47 in the XG bitmap.
void CGsConv::TranslateDisplay(const GsMessage& gs, std::vector<Bytes>& out) const
{
    constexpr size_t Letters = 32, GsBitmap = 64, XgBitmap = 48, Rows = 16, Columns = 16;
    const BYTE a2 = gs.address[1], a3 = gs.address[2];
    if (a2 == 0x00 && a3 == 0x00 && gs.data.size() == Letters) {
        out.push_back(XgMessage(gs.device, 0x06, 0x00, 0x00, gs.data));
        return;
    }
    if (a2 != 0x01 || a3 != 0x00 || gs.data.size() != GsBitmap)
        return;
    // Has to start at zero, since the loop only sets bits.
    BYTE bitmap[XgBitmap] = {};
    for (size_t row = 0; row < Rows; ++row)
        for (size_t column = 0; column < Columns; ++column) {
            // Both layouts store 16 rows for one strip of columns, then the next strip. GS strips
            // are 5 columns wide with 0x10 leftmost, XG strips 7 wide with 0x40 leftmost. Row 2,
            // column 8 is read from byte 1 * 16 + 2 = 18 with mask 0x02 and written to byte 18
            // with mask 0x20.
            const BYTE gsByte = gs.data[column / 5 * Rows + row];
            if (gsByte & (0x10 >> (column % 5)))
                bitmap[column / 7 * Rows + row] |= static_cast<BYTE>(0x40 >> (column % 7));
        }
    out.push_back(XgMessage(gs.device, 0x07, 0x00, 0x00, bitmap));
}
