#pragma once
// A song reader that translates GS system-exclusive messages into the XG
// messages that do the same on an XG instrument while a file is read. Only
// the event parser differs from CFileManager: every GS message it knows is
// followed into the song by its XG translation, placed just before it at the
// same time, and the GS message itself stays. Messages it does not know,
// that are not valid GS messages (wrong layout, a data byte with its high
// bit set, a checksum that does not add up) or that are longer than 128
// bytes are passed on unchanged.
//
// The opening of songs does not use it (GS songs go through the XG set-up
// check there); smfconv offers it with --gs-to-xg.
//
// Owns the translation state: per GS block the part mode and the receive
// channel, and the reverb settings later effect messages are translated
// with. The state is reset at construction and by every GS reset.
//
// Effects. GS reverb and chorus macros become an XG effect type with the
// parameters of the table in GsConv.cpp; the values of the XG effect block
// after a GS reset are those of reverb macro 4 (Hall 2) and chorus macro 2
// (Chorus 3), the GS defaults. The single values are mapped as follows:
//   reverb character 0-7 and pre-LPF 0-7 -> XG reverb LPF cutoff: the
//     character's value (54 52 50 48 46 45 44 43) lowered by the pre-LPF,
//     never below 34;
//   reverb level -> XG reverb return, x 4/3 (at most 127);
//   reverb time  -> XG reverb time, x 10/64 for the room macros 0-2, x 18/64
//     for the others (time 64 of macro 4 gives the XG Hall default 18);
//   chorus level -> XG chorus return, x 4/3 (at most 127);
//   chorus send to reverb -> XG chorus send to reverb, x 8/3 (at most 127);
//   chorus feedback -> XG chorus feedback 64 + v / 2 (no feedback is 64);
//   chorus delay and depth -> copied; chorus rate -> XG LFO frequency x 2/3.
// Reverb delay feedback and chorus pre-LPF have no XG counterpart and pass
// unchanged.
//
// Display. The GS 16 x 16 dot bitmap holds four groups of 16 rows with five
// dots a byte (bit 4 the leftmost); the XG one three groups of 16 rows with
// seven dots a byte (bit 6 the leftmost); dots are carried over one by one.

#include "song/FileManager.h"

#include <array>
#include <span>
#include <vector>

class CGsConv : public CFileManager {
public:
    static constexpr const char* ClassName = "CGsConv";
    static constexpr size_t MaxMessage = 128; // longer messages pass unchanged
    static constexpr BYTE ChannelOff = 127;

    CGsConv();
    explicit CGsConv(CVolantrixDoc* doc);

    // Appends the GS blocks whose receive channel (0-based) is channel, then 127.
    void BlocksOnChannel(BYTE channel, std::vector<BYTE>& list) const;

protected:
    BOOL ParseEvent(ByteCursor& in, BYTE& runningStatus, SongEventRecord& rec) override;

private:
    // A GS data set message, taken apart.
    struct GsMessage {
        BYTE device = 0; // low nibble: the XG device number
        BYTE model = 0;
        BYTE address[3] = {};
        std::span<const BYTE> data;
        size_t size = 0; // of the whole message, F0 to F7
    };
    using Bytes = std::vector<BYTE>;

    void ResetState();
    static bool ReadGsMessage(std::span<const BYTE> message, GsMessage& gs);
    // The XG messages (each F0 ... F7) the GS message stands for; none when
    // it is not one this class translates.
    void TranslateMessage(const GsMessage& gs, std::vector<Bytes>& out);
    void TranslateSystem(const GsMessage& gs, std::vector<Bytes>& out);
    void TranslateEffect(const GsMessage& gs, std::vector<Bytes>& out);
    void TranslatePart(const GsMessage& gs, std::vector<Bytes>& out);
    void TranslateController(const GsMessage& gs, std::vector<Bytes>& out) const;
    void TranslateDrum(const GsMessage& gs, std::vector<Bytes>& out) const;
    void TranslateDisplay(const GsMessage& gs, std::vector<Bytes>& out) const;
    BYTE ReverbLpf() const;

    std::array<BYTE, 16> m_partMode{}; // XG part mode of each GS block
    std::array<BYTE, 16> m_receiveChannel{}; // 0-based; 127 off
    BYTE m_reverbMacro = 4;
    BYTE m_reverbCharacter = 0;
    BYTE m_reverbPreLpf = 0;
    Bytes m_message; // the message being translated, F0 first
    std::vector<Bytes> m_translated;
};
