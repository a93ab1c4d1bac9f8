// The window pictures of the data folder: which exist, their sizes and
// headers, the drawing rules the windows depend on, and the refusal of
// inconsistent tables.

#include "BmpFile.h"
#include "FolderFiles.h"
#include "platform/FileAccess.h"
#include "tools/datagen/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using bmptest::BmpFile;
using bmptest::ReadBmp;
using foldertest::FilesIn;

namespace {

fs::path PicturesFolder(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("vx_pictures_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The program's pictures as they are written, drawn once for all tests of
// this file.
class PicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::vector<PictureFile> pictures;
        const GenResult drawn = DrawPictures(StandardPictureTables(), pictures);
        ASSERT_TRUE(drawn.ok) << drawn.message;
        for (PictureFile& p : pictures)
            s_files[p.fileName] = std::move(p.bytes);
    }

    static BmpFile Picture(const std::string& name)
    {
        const auto it = s_files.find(name);
        if (it == s_files.end()) {
            ADD_FAILURE() << name << " was not written";
            BmpFile none;
            none.problem = "missing";
            return none;
        }
        return ReadBmp(it->second);
    }
    static BmpFile Picture(int number) { return Picture(std::to_string(number) + ".bmp"); }

    static inline std::map<std::string, std::vector<uint8_t>> s_files;
};

// Pictures by number as the windows name them, with the size each window
// copies or steps through.
struct Range {
    int first, last, width, height;
};

const Range kWindowPictures[] = {
    {5268, 5268, 136, 97}, // note-value chooser, 5 × 3 cells
    {5269, 5269, 26, 465}, // its highlighted cells
    {5271, 5272, 67, 34}, // Exit, pressed and normal
    {5273, 5273, 718, 535}, // view background
    {5274, 5275, 95, 43}, // Convert
    {5276, 5276, 67, 645}, // note-value film strip, 15 frames
    {5277, 5278, 95, 43}, // Stop
    {5279, 5279, 94, 13}, // label
    {5281, 5281, 116, 16}, // status label
    {6000, 6031, 48, 25}, // reset buttons, two per channel
    {6040, 6103, 30, 25}, // check boxes, four per channel
    {6110, 6126, 171, 25}, // strip backgrounds, normal and highlighted
    {6217, 6232, 171, 25}, // strip backgrounds, selectable
    {6159, 6159, 133, 196}, // default voice picture
    {6160, 6190, 133, 51}, // busy animation, idle and 30 frames
};

// The voice records' small normal, small highlighted and large pictures.
struct VoicePictures {
    int small, highlight, large;
};

const VoicePictures kVoiceRecords[] = {
    {6194, 6193, 6195}, {6147, 6148, 6158}, {6131, 6132, 6150}, {6135, 6136, 6152}, {6197, 6196, 6200},
    {6199, 6198, 6201}, {6238, 6239, 6233}, {6248, 6249, 6250}, {6251, 6252, 6253}, {6254, 6255, 6256},
    {6257, 6258, 6259}, {6260, 6261, 6262}, {6143, 6144, 6156}, {6137, 6138, 6153}, {6240, 6241, 6234},
    {6133, 6134, 6151}, {6139, 6140, 6154}, {6242, 6243, 6235}, {6244, 6245, 6236}, {6145, 6146, 6157},
    {6246, 6247, 6237}, {6141, 6142, 6155}, {6203, 6202, 6206}, {6204, 6205, 6207}, {6263, 6264, 6265},
    {6266, 6267, 6268}, {6209, 6210, 6208}, {6212, 6211, 6215}, {6214, 6213, 6216}, {6269, 6270, 6271},
    {6272, 6273, 6274}, {6275, 6276, 6277}, {6194, 6193, 6159},
};

TEST_F(PicturesTest, EveryPictureTheWindowsNameExistsAtItsSizeAndNothingElse)
{
    std::map<std::string, std::pair<int, int>> expected;
    for (const Range& r : kWindowPictures)
        for (int n = r.first; n <= r.last; ++n)
            expected[std::to_string(n) + ".bmp"] = {r.width, r.height};
    for (const VoicePictures& v : kVoiceRecords) {
        expected[std::to_string(v.small) + ".bmp"] = {39, 25};
        expected[std::to_string(v.highlight) + ".bmp"] = {39, 25};
        expected[std::to_string(v.large) + ".bmp"] = {133, 196};
    }
    expected["128.bmp"] = {32, 32};
    expected["128_16.bmp"] = {16, 16};

    std::set<std::string> written;
    for (const auto& [name, bytes] : s_files)
        written.insert(name);
    std::set<std::string> wanted;
    for (const auto& [name, size] : expected)
        wanted.insert(name);
    EXPECT_EQ(written, wanted);

    for (const auto& [name, size] : expected) {
        SCOPED_TRACE(name);
        const BmpFile f = Picture(name);
        EXPECT_TRUE(f.Valid()) << f.problem;
        EXPECT_EQ(f.width, size.first);
        EXPECT_EQ(f.height, size.second);
    }
}

TEST_F(PicturesTest, FilmFramesAndChooserCellsFollowTheViewsOrderOfNoteValues)
{
    const Rgb face{16, 40, 64}, grid{60, 110, 150}, text{170, 200, 220};
    const BmpFile film = Picture(5276);
    ASSERT_TRUE(film.Valid());
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        // Each frame is framed on its own, so that the display's 43-pixel
        // steps land on frame edges.
        EXPECT_EQ(film.At(0, 43 * i), grid);
        EXPECT_EQ(film.At(66, 43 * i + 42), grid);
        EXPECT_EQ(film.At(1, 43 * i + 1), face);
        // Triplet and dotted values carry a second line; the plain value of
        // each length (indexes 1, 4, 7, 10, 13) does not.
        bool secondLine = false;
        for (int y = 43 * i + 28; y < 43 * i + 35; ++y)
            for (int x = 1; x < 66; ++x)
                secondLine = secondLine || film.At(x, y) == text;
        EXPECT_EQ(secondLine, i % 3 != 1);
    }
    // Frame 7, the quarter note (480 ticks): "1/4" in the double font,
    // centred in the frame: the "1" starts at x 20-21, y 14 and its foot
    // runs over x 18-23 at y 26-27.
    EXPECT_EQ(film.At(20, 43 * 7 + 14), text);
    EXPECT_EQ(film.At(19, 43 * 7 + 14), face);
    EXPECT_EQ(film.At(18, 43 * 7 + 27), text);
    EXPECT_EQ(film.At(23, 43 * 7 + 26), text);
    EXPECT_EQ(film.At(20, 43 * 7 + 13), face);

    const BmpFile chooser = Picture(5268);
    const BmpFile hot = Picture(5269);
    ASSERT_TRUE(chooser.Valid() && hot.Valid());
    for (int x = 0; x < 136; ++x)
        for (int y : {0, 32, 64, 96})
            EXPECT_EQ(chooser.At(x, y), grid) << x << "," << y;
    for (int y = 0; y < 97; ++y)
        for (int x : {0, 27, 54, 81, 108, 135})
            EXPECT_EQ(chooser.At(x, y), grid) << x << "," << y;
    // Highlighted cell i, at y 31 i of the strip, shows what cell (i / 3,
    // i mod 3) of the grid shows, on the highlight colour.
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const int cx = 27 * (i / 3) + 1, cy = 32 * (i % 3) + 1;
        EXPECT_EQ(hot.At(0, 31 * i), (Rgb{0, 150, 190}));
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 26; ++x)
                ASSERT_EQ(chooser.At(cx + x, cy + y) == text, hot.At(x, 31 * i + y) == (Rgb{255, 255, 255}))
                    << x << "," << y;
    }
}

TEST_F(PicturesTest, BusyRingTurnsTwelveDegreesAFrame)
{
    const Rgb dim{40, 60, 80}, lit{0, 220, 255}, well{12, 16, 26};
    // A point on the ring's middle circle (radius 17 around 66.5, 25.5) at
    // an angle clockwise from the top.
    auto at = [](const BmpFile& f, double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return f.At(int(std::floor(66.5 + 17 * std::sin(a))), int(std::floor(25.5 - 17 * std::cos(a))));
    };
    const BmpFile idle = Picture(6160);
    for (int degrees = 0; degrees < 360; degrees += 15)
        EXPECT_EQ(at(idle, degrees), dim) << degrees;
    EXPECT_EQ(idle.At(66, 25), well);

    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        const BmpFile frame = Picture(6161 + k);
        // A quarter of the ring is lit, from 12 k degrees on.
        EXPECT_EQ(at(frame, 12 * k + 5), lit);
        EXPECT_EQ(at(frame, 12 * k + 85), lit);
        EXPECT_EQ(at(frame, 12 * k - 5), dim);
        EXPECT_EQ(at(frame, 12 * k + 95), dim);
        EXPECT_EQ(at(frame, 12 * k + 225), dim);
    }
}

TEST_F(PicturesTest, ChannelRowPicturesShowTheirStateAndChannel)
{
    const Rgb boxEdge{200, 210, 220}, greyEdge{90, 96, 104};
    struct CheckCase {
        int offset; // from 6040 + 4 n
        Rgb inner, edge;
    };
    const CheckCase checks[] = {
        {0, {16, 20, 28}, boxEdge}, // off
        {1, {0, 200, 120}, boxEdge}, // on
        {2, {50, 56, 66}, greyEdge}, // disabled
        {3, {0, 255, 255}, boxEdge}, // on and highlighted
    };
    for (int channel : {0, 9, 15})
        for (const CheckCase& c : checks) {
            const int number = 6040 + 4 * channel + c.offset;
            SCOPED_TRACE(number);
            const BmpFile box = Picture(number);
            // The box is the button's hit rectangle 12, 8, 21, 17.
            EXPECT_EQ(box.At(12, 8), c.edge);
            EXPECT_EQ(box.At(20, 16), c.edge);
            EXPECT_EQ(box.At(13, 9), c.inner);
            EXPECT_EQ(box.At(19, 15), c.inner);
            EXPECT_EQ(box.At(21, 17), (Rgb{40, 48, 64}));
        }
    // The channel number stands left of the box, its last column at x 10:
    // the flag of the "1" of "16" is at x 1, y 10; "1" alone starts at x 6.
    EXPECT_EQ(Picture(6040).At(1, 10), (Rgb{40, 48, 64}));
    EXPECT_EQ(Picture(6040).At(7, 10), boxEdge);
    EXPECT_EQ(Picture(6100).At(1, 10), boxEdge);

    // Reset buttons: the face fills the hit rectangle 6, 5, 21, 20, lit at
    // its top-left corner when up, shaded when pressed; outside it the panel.
    for (int channel : {0, 15}) {
        SCOPED_TRACE(channel);
        const BmpFile up = Picture(6001 + 2 * channel), down = Picture(6000 + 2 * channel);
        EXPECT_EQ(up.At(6, 5), (Rgb{227, 197, 147}));
        EXPECT_EQ(down.At(6, 5), (Rgb{50, 35, 10}));
        EXPECT_EQ(up.At(7, 6), (Rgb{200, 140, 40}));
        EXPECT_EQ(down.At(7, 6), (Rgb{100, 70, 20}));
        EXPECT_EQ(up.At(5, 5), (Rgb{28, 40, 60}));
        EXPECT_EQ(up.At(21, 20), (Rgb{28, 40, 60}));
    }

    // Strip backgrounds: one colour per state; states 0 and 1 carry the
    // channel number at their right end, the shared highlight none.
    struct StripCase {
        int number;
        Rgb fill;
        bool numbered;
    };
    const StripCase strips[] = {
        {6110, {40, 48, 64}, true}, {6125, {40, 48, 64}, true},   {6217, {24, 64, 72}, true},
        {6232, {24, 64, 72}, true}, {6126, {40, 96, 120}, false},
    };
    for (const StripCase& s : strips) {
        SCOPED_TRACE(s.number);
        const BmpFile strip = Picture(s.number);
        EXPECT_EQ(strip.At(50, 12), s.fill);
        EXPECT_NE(strip.At(50, 0), s.fill);
        EXPECT_NE(strip.At(50, 24), s.fill);
        bool number = false;
        for (int y = 9; y < 16; ++y)
            for (int x = 150; x < 169; ++x)
                number = number || strip.At(x, y) != s.fill;
        EXPECT_EQ(number, s.numbered);
    }
    // Channel 1 and channel 16 differ only in the number.
    EXPECT_NE(s_files.at("6110.bmp"), s_files.at("6125.bmp"));
}

TEST_F(PicturesTest, BackgroundLeavesTheWindowsTheirPlaces)
{
    const BmpFile bg = Picture(5273);
    ASSERT_TRUE(bg.Valid());
    struct Spot {
        const char* what;
        int x, y;
        Rgb colour;
    };
    const Spot spots[] = {
        {"view corner", 0, 0, {20, 28, 44}},
        {"model picture well, top-left", 24, 33, {12, 16, 26}},
        {"model picture well, bottom-right", 204, 68, {12, 16, 26}},
        {"panel, first row", 60, 100, {28, 40, 60}},
        {"panel, line under row 1", 60, 115, {36, 52, 76}},
        {"panel, row 2", 60, 116, {28, 40, 60}},
        {"panel, line under row 16", 537, 505, {36, 52, 76}},
        {"panel frame, right", 538, 200, {70, 90, 120}},
        {"panel frame, top", 100, 89, {8, 12, 20}},
        {"under the buttons", 580, 120, {32, 44, 66}},
        {"voice picture well", 539, 299, {12, 16, 26}},
        {"voice picture well, bottom-right", 671, 494, {12, 16, 26}},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(bg.At(s.x, s.y), s.colour);
    }
}

TEST_F(PicturesTest, VoicePicturesShowTheirFamilyAndState)
{
    struct Case {
        int small, highlight, large;
        Rgb family;
    };
    const Case cases[] = {
        {6194, 6193, 6195, {150, 90, 40}}, // nylon guitar
        {6139, 6140, 6154, {120, 40, 50}}, // electric bass
        {6203, 6202, 6206, {40, 110, 70}}, // small strings
        {6214, 6213, 6216, {130, 80, 140}}, // tenor sax
        {6275, 6276, 6277, {40, 120, 150}}, // boys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.small);
        const BmpFile small = Picture(c.small), highlight = Picture(c.highlight), large = Picture(c.large);
        EXPECT_EQ(small.At(2, 2), c.family);
        EXPECT_EQ(small.At(0, 0), Mix(c.family, {255, 255, 255}));
        EXPECT_EQ(small.At(38, 24), Mix(c.family, {0, 0, 0}));
        EXPECT_EQ(highlight.At(0, 0), (Rgb{0, 255, 255}));
        EXPECT_EQ(highlight.At(38, 24), (Rgb{0, 255, 255}));
        EXPECT_EQ(highlight.At(2, 2), Mix(c.family, {255, 255, 255}));
        EXPECT_EQ(large.At(3, 3), c.family);
        EXPECT_EQ(large.At(0, 195), Mix(c.family, {255, 255, 255}));
        EXPECT_EQ(large.At(132, 195), Mix(c.family, {0, 0, 0}));
    }
    // Records of one family tell themselves apart by their text.
    EXPECT_NE(s_files.at("6194.bmp"), s_files.at("6147.bmp"));
    EXPECT_NE(s_files.at("6195.bmp"), s_files.at("6158.bmp"));
    EXPECT_NE(s_files.at("6159.bmp"), s_files.at("6195.bmp"));
    // The icon is drawn in two sizes, not scaled.
    EXPECT_EQ(Picture("128_16.bmp").At(3, 3), (Rgb{0, 255, 255}));
    EXPECT_EQ(Picture("128.bmp").At(6, 6), (Rgb{0, 255, 255}));
}

TEST_F(PicturesTest, WritesEveryPictureIntoThePicturesFolderAndTwoRunsGiveTheSameBytes)
{
    const fs::path first = PicturesFolder("first"), second = PicturesFolder("second");
    ASSERT_TRUE(WritePictures(first).ok);
    ASSERT_TRUE(WritePictures(second).ok);
    EXPECT_TRUE(FilesIn(first / "pictures") == s_files);
    EXPECT_TRUE(FilesIn(second / "pictures") == s_files);
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST(PicturesTableTest, RefusesInconsistentTablesNamingTheRowAndWritesNothing)
{
    using K = PictureKind;
    const VoicePictureRecord guitar{6300, 6301, 6302, "G", "GUITAR", "8-0-0", VoiceFamily::Guitar};
    const VoicePictureRecord borrows{6194, 6193, 6159, "", "", "", VoiceFamily::Guitar, true};
    struct Case {
        const char* name;
        std::vector<PictureRow> rows;
        std::vector<VoicePictureRecord> voices;
        const char* message;
    };
    const Case cases[] = {
        {"a check box one pixel short",
         {{6000, 6000, 1, "", 48, 25, K::ResetNormal}, {6040, 6040, 1, "", 30, 24, K::CheckOff}},
         {},
         "picture table row 2 (6040): 30 x 24, but a check box is 30 x 25"},
        {"a film strip of 14 frames",
         {{5276, 5276, 1, "", 67, 602, K::NoteValueFilm}},
         {},
         "picture table row 1 (5276): 67 x 602, but the note-value film strip is 67 x 645"},
        {"a number inside another row's range",
         {{6000, 6030, 2, "", 48, 25, K::ResetPressed}, {6010, 6010, 1, "", 48, 25, K::ResetNormal}},
         {},
         "picture table row 2 (6010): picture 6010 is already made by picture table row 1 (6000-6030)"},
        {"the same number and suffix twice",
         {{128, 128, 1, "_16", 16, 16, K::SmallIcon}, {128, 128, 1, "_16", 16, 16, K::SmallIcon}},
         {},
         "picture 128_16 is already made by picture table row 1 (128_16)"},
        {"numbers that miss the last one",
         {{6000, 6031, 2, "", 48, 25, K::ResetPressed}},
         {},
         "picture table row 1 (6000-6031): the numbers do not run from first to last in steps of 2"},
        {"a voice picture as a row",
         {{6300, 6300, 1, "", 39, 25, K::VoiceSmall}},
         {},
         "picture table row 1 (6300): voice pictures come from the voice records"},
        {"a voice record on a row's number",
         {{6301, 6301, 1, "", 133, 196, K::DefaultVoice}},
         {guitar},
         "voice picture record 0: picture 6301 is already made by picture table row 1 (6301)"},
        {"a voice record that borrows a missing picture",
         {{6159, 6159, 1, "", 133, 196, K::DefaultVoice}},
         {borrows},
         "voice picture record 0: picture 6194 is made by no row"},
        {"a voice record that borrows a picture of the wrong size",
         {{6194, 6194, 1, "", 48, 25, K::ResetNormal},
          {6193, 6193, 1, "", 48, 25, K::ResetNormal},
          {6159, 6159, 1, "", 133, 196, K::DefaultVoice}},
         {borrows},
         "voice picture record 0: picture 6194 is 48 x 25, but a small voice picture is 39 x 25"},
        {"a name the pixel font cannot write",
         {},
         {guitar, {6310, 6311, 6312, "G", "GUITAR~", "8-0-0", VoiceFamily::Guitar}},
         "voice picture record 1: the pixel font cannot write \"GUITAR~\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = PicturesFolder("bad");
        const GenResult r = WritePictures(folder, {c.rows, c.voices});
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_FALSE(fs::exists(folder / "pictures"));
        fs::remove_all(folder);
    }
}

TEST(PicturesTableTest, WritesExactlyWhatAConsistentTableNames)
{
    using K = PictureKind;
    const std::vector<PictureRow> rows = {{6000, 6004, 2, "", 48, 25, K::ResetPressed},
                                          {128, 128, 1, "_16", 16, 16, K::SmallIcon},
                                          {6159, 6159, 1, "", 133, 196, K::DefaultVoice}};
    const std::vector<VoicePictureRecord> voices = {
        {6300, 6301, 6302, "G", "GUITAR", "8-0-0", VoiceFamily::Guitar},
        {6300, 6301, 6159, "", "", "", VoiceFamily::Guitar, true},
    };
    const fs::path folder = PicturesFolder("small");
    const GenResult r = WritePictures(folder, {rows, voices});
    ASSERT_TRUE(r.ok) << r.message;
    std::set<std::string> names;
    for (const auto& [name, bytes] : FilesIn(folder / "pictures"))
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"6000.bmp", "6002.bmp", "6004.bmp", "128_16.bmp", "6159.bmp",
                                            "6300.bmp", "6301.bmp", "6302.bmp"}));
    fs::remove_all(folder);
}

TEST(PicturesTableTest, ReportsAFolderThatCannotBeMade)
{
    const fs::path folder = PicturesFolder("blocked");
    {
        std::vector<uint8_t> bytes{1};
        ASSERT_TRUE(WriteFileAtomically(folder / "pictures", bytes).ok());
    }
    const GenResult r = WritePictures(folder);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find((folder / "pictures").string()), std::string::npos) << r.message;
    fs::remove_all(folder);
}

} // namespace
