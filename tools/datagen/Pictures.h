#pragma once
// The window pictures of the data folder: every bitmap the main view, the
// channel panel, the strips, the busy animation, the note-value chooser and
// the voice records show, drawn by our own simple rules and written as
// "pictures/<number>.bmp". Two tables say what exists: the picture rows
// (numbers, sizes, what is drawn) and the voice records (the small and large
// pictures of each target voice). Both are checked before anything is
// written: a row whose size is not the size its kind of picture must have,
// a number made twice, or a voice record that borrows a picture no row
// makes, refuses the whole set with a message naming the row.

#include "tools/datagen/GenResult.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

enum class PictureKind {
    Background,
    ExitNormal,
    ExitPressed,
    ConvertNormal,
    ConvertPressed,
    StopNormal,
    StopPressed,
    NoteValueFilm,
    NoteValueLabel,
    StatusLabel,
    ChooserGrid,
    ChooserHighlight,
    DefaultVoice,
    BusyIdle,
    BusyFrame,
    ResetNormal,
    ResetPressed,
    CheckOff,
    CheckOn,
    CheckDisabled,
    CheckAlternate,
    StripNormal,
    StripSelectable,
    StripHighlight,
    Icon,
    SmallIcon,
    VoiceSmall,
    VoiceSmallHighlight,
    VoiceLarge,
};

// Pictures first, first + step, ... up to last, all of one kind and size.
// The n-th picture of a row is drawn for channel n (reset buttons, check
// boxes, strips) or frame n (busy animation). The suffix tells two sizes of
// one number apart in the file name ("128_16.bmp").
struct PictureRow {
    int first = 0;
    int last = 0;
    int step = 1;
    const char* suffix = "";
    int width = 0;
    int height = 0;
    PictureKind kind = PictureKind::Background;
};

enum class VoiceFamily { Guitar, Bass, Strings, Brass, Sax, Choir, Girls, Boys };

// The pictures of one target voice record: the small ones of a strip in its
// normal and its highlighted state, and the large one of the voice picture
// window. A record that borrows draws nothing and names pictures that
// other rows make.
struct VoicePictureRecord {
    int small = 0;
    int smallHighlight = 0;
    int large = 0;
    const char* label = ""; // on the small pictures
    const char* name = ""; // on the large picture, one word a line
    const char* bank = ""; // bank and program, under the name
    VoiceFamily family = VoiceFamily::Guitar;
    bool borrows = false;
};

struct PictureTables {
    std::span<const PictureRow> rows;
    std::span<const VoicePictureRecord> voices;
};

// The program's own tables.
PictureTables StandardPictureTables();

// One picture to write: its file name inside "pictures" and its BMP bytes.
struct PictureFile {
    std::string fileName;
    std::vector<uint8_t> bytes;
};

// Checks the tables and draws every picture they name, in table order.
GenResult DrawPictures(const PictureTables& tables, std::vector<PictureFile>& out);

// Writes every picture into `folder`/pictures, which is made when missing.
// Nothing is written when the tables are inconsistent.
GenResult WritePictures(const std::filesystem::path& folder, const PictureTables& tables);
GenResult WritePictures(const std::filesystem::path& folder);
