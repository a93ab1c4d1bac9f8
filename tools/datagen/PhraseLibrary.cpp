// The phrase files the rule text names for glissandi, falls, vibratos and
// shakes. Each is one curve on MIDI channel 1 at 480 ticks per quarter note:
// control change 11 (64 is no change) or pitch bend (0 is no bend; the
// values assume a bend range of 12 semitones, one semitone 682.67). The
// track ends at the tick of its last point, so a file's length is one cycle.

#include "tools/datagen/PhraseLibrary.h"

#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <memory>
#include <system_error>

namespace datagen {

namespace {

struct Point {
    int tick;
    int value;
};

// How a table becomes the curve: as it stands; mirrored after its last
// point back to its first value; or mirrored and then followed by the
// negative of that whole half, so a vibrato swings both ways.
enum class Shape { AsGiven, Mirrored, MirroredAndNegated };

struct PhraseFile {
    const char* name;
    BYTE controller; // 0 for pitch bend
    Shape shape;
    std::vector<Point> points;
};

const PhraseFile kFiles[] = {
    {"GlisDn.mid", 11, Shape::AsGiven,
     {{0, 64},   {30, 64},  {60, 63},  {90, 62},  {120, 60}, {150, 58}, {180, 55}, {210, 52}, {240, 48},
      {270, 44}, {300, 39}, {330, 34}, {360, 28}, {390, 22}, {420, 15}, {450, 8},  {480, 0}}},
    {"Sdn5nt.mid", 0, Shape::AsGiven,
     {{0, 0},      {20, -6},     {40, -24},    {60, -53},    {80, -95},    {100, -148},  {120, -213},
      {140, -290}, {160, -379},  {180, -480},  {200, -593},  {220, -717},  {240, -853},  {260, -1001},
      {280, -1161}, {300, -1333}, {320, -1517}, {340, -1713}, {360, -1920}, {380, -2139}, {400, -2370},
      {420, -2613}, {440, -2868}, {460, -3135}, {480, -3413}}},
    {"vib3-g02.mid", 0, Shape::Mirrored,
     {{0, 0},
      {8, 23},
      {16, 91},
      {24, 200},
      {32, 341},
      {40, 505},
      {48, 682},
      {56, 859},
      {64, 1023},
      {72, 1164},
      {80, 1273},
      {88, 1341},
      {96, 1364}}},
    {"vib3-g03.mid", 0, Shape::Mirrored,
     {{0, 0},
      {10, -23},
      {20, -91},
      {30, -200},
      {40, -341},
      {50, -505},
      {60, -682},
      {70, -859},
      {80, -1023},
      {90, -1164},
      {100, -1273},
      {110, -1341},
      {120, -1364}}},
    {"vib4-g02.mid", 0, Shape::Mirrored,
     {{0, 0}, {8, 33}, {16, 130}, {24, 281}, {32, 471}, {40, 682}, {48, 893}, {56, 1083}, {64, 1234}, {72, 1331},
      {80, 1364}}},
    {"vibfree.mid", 0, Shape::MirroredAndNegated, {{0, 0}, {10, 53}, {20, 100}, {30, 138}, {40, 162}, {50, 170}}},
    {"free.mid", 0, Shape::AsGiven, {{0, -683}, {10, -569}, {20, -455}, {30, -342}, {40, -228}, {50, -114}, {60, 0}}},
    {"ShakePb.MID", 0, Shape::Mirrored,
     {{0, 0}, {10, 156}, {20, 600}, {30, 1264}, {40, 2048}, {50, 2832}, {60, 3496}, {70, 3940}, {80, 4096}}},
    {"TpFstVib.mid", 0, Shape::MirroredAndNegated, {{0, 0}, {8, 78}, {16, 144}, {24, 188}, {32, 204}}},
    {"TpSlwVib.mid", 0, Shape::MirroredAndNegated,
     {{0, 0}, {20, 20}, {40, 39}, {60, 57}, {80, 72}, {100, 85}, {120, 94}, {140, 100}, {160, 102}}},
};

std::vector<Point> Expand(const PhraseFile& file)
{
    std::vector<Point> curve = file.points;
    if (file.shape == Shape::AsGiven)
        return curve;
    const int peak = curve.back().tick;
    for (size_t i = file.points.size() - 1; i-- > 0;)
        curve.push_back({2 * peak - file.points[i].tick, file.points[i].value});
    if (file.shape == Shape::MirroredAndNegated) {
        const int half = curve.back().tick;
        const size_t count = curve.size();
        for (size_t i = 1; i < count; ++i)
            curve.push_back({half + curve[i].tick, -curve[i].value});
    }
    return curve;
}

std::unique_ptr<CQuarnWrkEvnt> CurvePoint(BYTE controller, const Point& p)
{
    auto e = std::make_unique<CQuarnWrkEvnt>();
    e->SetTime(p.tick, 0);
    if (controller) {
        e->SetStatus(0xB0);
        e->SetPost1(controller);
        e->SetPost2(static_cast<BYTE>(p.value));
    } else {
        const int raw = p.value + 8192;
        e->SetStatus(0xE0);
        e->SetPost1(static_cast<BYTE>(raw & 0x7F));
        e->SetPost2(static_cast<BYTE>(raw >> 7));
    }
    return e;
}

} // namespace

bool WritePhraseLibrary(const std::filesystem::path& dataDir, std::string& error)
{
    const std::filesystem::path lib = dataDir / "Lib";
    std::error_code ec;
    std::filesystem::create_directories(lib, ec);
    if (ec) {
        error = "cannot make the folder \"" + lib.string() + "\": " + ec.message();
        return false;
    }
    for (const PhraseFile& file : kFiles) {
        CQuarnWrkEvntOwnList events;
        for (const Point& p : Expand(file))
            events.AddTail(CurvePoint(file.controller, p));
        CQuarnFileIO io;
        io.SetEvntList(&events);
        if (!io.Save(lib / file.name)) {
            error = io.GetErrMsg();
            return false;
        }
    }
    return true;
}

std::vector<std::string> PhraseLibraryFiles()
{
    std::vector<std::string> names;
    for (const PhraseFile& file : kFiles)
        names.emplace_back(file.name);
    return names;
}

} // namespace datagen
