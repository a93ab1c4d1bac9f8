#include "tools/datagen/Pictures.h"

#include "tools/datagen/BmpWriter.h"
#include "tools/datagen/OutputFiles.h"

#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace {

// --- Tables ----------------------------------------------------------------

// The size each kind of picture must have: what the window that shows it
// copies, clips or steps through.
struct KindInfo {
    PictureKind kind;
    int width;
    int height;
    const char* what;
};

constexpr KindInfo kKinds[] = {
    {PictureKind::Background, 718, 535, "the view background"},
    {PictureKind::ExitNormal, 67, 34, "an Exit button"},
    {PictureKind::ExitPressed, 67, 34, "an Exit button"},
    {PictureKind::ConvertNormal, 95, 43, "a Convert button"},
    {PictureKind::ConvertPressed, 95, 43, "a Convert button"},
    {PictureKind::StopNormal, 95, 43, "a Stop button"},
    {PictureKind::StopPressed, 95, 43, "a Stop button"},
    {PictureKind::NoteValueFilm, 67, 645, "the note-value film strip"},
    {PictureKind::NoteValueLabel, 94, 13, "the note-value label"},
    {PictureKind::StatusLabel, 116, 16, "the status label"},
    {PictureKind::ChooserGrid, 136, 97, "the note-value chooser"},
    {PictureKind::ChooserHighlight, 26, 465, "the chooser highlight strip"},
    {PictureKind::DefaultVoice, 133, 196, "the default voice picture"},
    {PictureKind::BusyIdle, 133, 51, "a busy animation picture"},
    {PictureKind::BusyFrame, 133, 51, "a busy animation picture"},
    {PictureKind::ResetNormal, 48, 25, "a reset button"},
    {PictureKind::ResetPressed, 48, 25, "a reset button"},
    {PictureKind::CheckOff, 30, 25, "a check box"},
    {PictureKind::CheckOn, 30, 25, "a check box"},
    {PictureKind::CheckDisabled, 30, 25, "a check box"},
    {PictureKind::CheckAlternate, 30, 25, "a check box"},
    {PictureKind::StripNormal, 171, 25, "a strip background"},
    {PictureKind::StripSelectable, 171, 25, "a strip background"},
    {PictureKind::StripHighlight, 171, 25, "a strip background"},
    {PictureKind::Icon, 32, 32, "the application icon"},
    {PictureKind::SmallIcon, 16, 16, "the small application icon"},
    {PictureKind::VoiceSmall, 39, 25, "a small voice picture"},
    {PictureKind::VoiceSmallHighlight, 39, 25, "a small voice picture"},
    {PictureKind::VoiceLarge, 133, 196, "a large voice picture"},
};

const KindInfo& InfoOf(PictureKind kind)
{
    for (const KindInfo& info : kKinds)
        if (info.kind == kind)
            return info;
    return kKinds[0]; // every kind has a line above
}

using K = PictureKind;

constexpr PictureRow kRows[] = {
    {5268, 5268, 1, "", 136, 97, K::ChooserGrid},
    {5269, 5269, 1, "", 26, 465, K::ChooserHighlight},
    {5271, 5271, 1, "", 67, 34, K::ExitPressed},
    {5272, 5272, 1, "", 67, 34, K::ExitNormal},
    {5273, 5273, 1, "", 718, 535, K::Background},
    {5274, 5274, 1, "", 95, 43, K::ConvertPressed},
    {5275, 5275, 1, "", 95, 43, K::ConvertNormal},
    {5276, 5276, 1, "", 67, 645, K::NoteValueFilm},
    {5277, 5277, 1, "", 95, 43, K::StopPressed},
    {5278, 5278, 1, "", 95, 43, K::StopNormal},
    {5279, 5279, 1, "", 94, 13, K::NoteValueLabel},
    {5281, 5281, 1, "", 116, 16, K::StatusLabel},
    {6000, 6030, 2, "", 48, 25, K::ResetPressed},
    {6001, 6031, 2, "", 48, 25, K::ResetNormal},
    {6040, 6100, 4, "", 30, 25, K::CheckOff},
    {6041, 6101, 4, "", 30, 25, K::CheckOn},
    {6042, 6102, 4, "", 30, 25, K::CheckDisabled},
    {6043, 6103, 4, "", 30, 25, K::CheckAlternate},
    {6110, 6125, 1, "", 171, 25, K::StripNormal},
    {6126, 6126, 1, "", 171, 25, K::StripHighlight},
    {6217, 6232, 1, "", 171, 25, K::StripSelectable},
    {6159, 6159, 1, "", 133, 196, K::DefaultVoice},
    {6160, 6160, 1, "", 133, 51, K::BusyIdle},
    {6161, 6190, 1, "", 133, 51, K::BusyFrame},
    {128, 128, 1, "", 32, 32, K::Icon},
    {128, 128, 1, "_16", 16, 16, K::SmallIcon},
};

using Fam = VoiceFamily;

// In the order of the voice records; the last one, "Other", shows the nylon
// guitar's small pictures and the default large picture.
constexpr VoicePictureRecord kVoices[] = {
    {6194, 6193, 6195, "NYL", "NYLON GUITAR", "8-0-0", Fam::Guitar},
    {6147, 6148, 6158, "STL", "STEEL GUITAR", "8-0-1", Fam::Guitar},
    {6131, 6132, 6150, "12S", "12 STRING GUITAR", "8-1-2", Fam::Guitar},
    {6135, 6136, 6152, "CLN", "CLEAN GUITAR", "8-0-3", Fam::Guitar},
    {6197, 6196, 6200, "SG1", "SOLID GUITAR 1", "8-1-3", Fam::Guitar},
    {6199, 6198, 6201, "SG2", "SOLID GUITAR 2", "8-2-3", Fam::Guitar},
    {6238, 6239, 6233, "SCL", "SINGLE COIL", "8-3-3", Fam::Guitar},
    {6248, 6249, 6250, "FGR", "FINGER GUITAR", "8-4-3", Fam::Guitar},
    {6251, 6252, 6253, "FSL", "FINGER SLAP GUITAR", "8-5-3", Fam::Guitar},
    {6254, 6255, 6256, "VPG", "VINTAGE PICK GUITAR", "8-6-3", Fam::Guitar},
    {6257, 6258, 6259, "VSG", "VINTAGE SLAP GUITAR", "8-7-3", Fam::Guitar},
    {6260, 6261, 6262, "SAG", "SLAP AMP GUITAR", "8-8-3", Fam::Guitar},
    {6143, 6144, 6156, "OD", "OVERDRIVE GUITAR", "8-0-4", Fam::Guitar},
    {6137, 6138, 6153, "DST", "DISTORTION GUITAR", "8-0-5", Fam::Guitar},
    {6240, 6241, 6234, "JAZ", "JAZZ GUITAR", "8-0-6", Fam::Guitar},
    {6133, 6134, 6151, "AB", "ACOUSTIC BASS", "8-0-16", Fam::Bass},
    {6139, 6140, 6154, "EB", "ELECTRIC BASS", "8-0-17", Fam::Bass},
    {6242, 6243, 6235, "VRB", "VINTAGE ROUND", "8-1-17", Fam::Bass},
    {6244, 6245, 6236, "VFB", "VINTAGE FLAT", "8-2-17", Fam::Bass},
    {6145, 6146, 6157, "PB", "PICK BASS", "8-0-18", Fam::Bass},
    {6246, 6247, 6237, "VPB", "VINTAGE PICK", "8-1-18", Fam::Bass},
    {6141, 6142, 6155, "FLB", "FRETLESS BASS", "8-0-19", Fam::Bass},
    {6203, 6202, 6206, "SST", "SMALL STRINGS", "8-0-48", Fam::Strings},
    {6204, 6205, 6207, "LST", "LARGE STRINGS", "8-0-49", Fam::Strings},
    {6263, 6264, 6265, "CST", "CLASSICAL STRINGS", "8-1-48", Fam::Strings},
    {6266, 6267, 6268, "RST", "REAL STRINGS", "8-1-49", Fam::Strings},
    {6209, 6210, 6208, "BRS", "BRASS", "8-0-56", Fam::Brass},
    {6212, 6211, 6215, "TP", "TRUMPET", "8-0-64", Fam::Brass},
    {6214, 6213, 6216, "SAX", "TENOR SAX", "8-0-82", Fam::Sax},
    {6269, 6270, 6271, "GSP", "GOSPEL CHOIR", "8-0-54", Fam::Choir},
    {6272, 6273, 6274, "GRL", "GIRLS POP VOCAL", "8-0-100", Fam::Girls},
    {6275, 6276, 6277, "BOY", "BOYS POP VOCAL", "8-0-100", Fam::Boys},
    {6194, 6193, 6159, "", "", "", Fam::Guitar, true},
};

// --- Colours -----------------------------------------------------------------

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kBase{20, 28, 44}; // the view
constexpr Rgb kPanel{28, 40, 60}; // under the channel rows
constexpr Rgb kRowLine{36, 52, 76};
constexpr Rgb kControlBox{32, 44, 66}; // under the buttons and the note value
constexpr Rgb kWell{12, 16, 26}; // sunken areas: model, voice picture, status
constexpr Rgb kSunkenShade{8, 12, 20};
constexpr Rgb kSunkenLight{70, 90, 120};
constexpr Rgb kHeading{120, 140, 170};
constexpr Rgb kNoteFace{16, 40, 64};
constexpr Rgb kNoteGrid{60, 110, 150};
constexpr Rgb kNoteText{170, 200, 220};
constexpr Rgb kNoteHot{0, 150, 190};
constexpr Rgb kRingDim{40, 60, 80};
constexpr Rgb kRingLit{0, 220, 255};

Rgb Lighter(Rgb c) { return Mix(c, kWhite); }
Rgb Darker(Rgb c) { return Mix(c, kBlack); }

Rgb FamilyColour(VoiceFamily family)
{
    switch (family) {
    case Fam::Guitar: return {150, 90, 40};
    case Fam::Bass: return {120, 40, 50};
    case Fam::Strings: return {40, 110, 70};
    case Fam::Brass: return {170, 130, 30};
    case Fam::Sax: return {130, 80, 140};
    case Fam::Choir: return {50, 80, 150};
    case Fam::Girls: return {170, 70, 120};
    case Fam::Boys: return {40, 120, 150};
    }
    return {};
}

// --- Drawing rules -------------------------------------------------------------

// A raised face inside the button's hit rectangle on the control box, its
// text in the larger font when that fits; pressed, the face darkens, the
// bevel turns over and the text moves one pixel down and right.
struct PushButton {
    int left, top, right, bottom;
    Rgb face;
    const char* text;
};

constexpr PushButton kConvert{5, 3, 88, 36, {30, 130, 90}, "CONVERT"};
constexpr PushButton kStop{5, 3, 88, 36, {170, 40, 40}, "STOP"};
constexpr PushButton kExit{4, 4, 61, 29, {70, 90, 120}, "EXIT"};

bool DrawPushButton(RgbCanvas& c, const PushButton& b, bool pressed)
{
    c.Fill(kControlBox);
    const Rgb face = pressed ? Mix(b.face, Darker(b.face)) : b.face;
    c.FillRect(b.left, b.top, b.right, b.bottom, face);
    if (pressed)
        c.Bevel(b.left, b.top, b.right, b.bottom, 2, Darker(b.face), Lighter(b.face));
    else
        c.Bevel(b.left, b.top, b.right, b.bottom, 2, Lighter(b.face), Darker(b.face));
    const bool large = PixelFont::TextWidth(b.text, 2) <= b.right - b.left - 8 &&
                       2 * PixelFont::GlyphHeight <= b.bottom - b.top - 6;
    const int shift = pressed ? 1 : 0;
    return c.TextCentred(b.left + shift, b.top + shift, b.right + shift, b.bottom + shift, b.text, kWhite,
                         large ? 2 : 1);
}

// Note values: index 3 × length + variant, lengths from the sixteenth to
// the whole note, variants triplet, plain and dotted, as the view orders
// its fifteen values.
constexpr const char* kNoteLengths[] = {"1/16", "1/8", "1/4", "1/2", "1/1"};
constexpr const char* kNoteVariants[] = {"TRIPLET", "", "DOTTED"};
constexpr const char* kNoteVariantsShort[] = {"TRI", "", "DOT"};
constexpr int kNoteValues = 15;

// One 67 × 43 frame of the note-value display, at y.
bool DrawNoteFrame(RgbCanvas& c, int y, int index)
{
    c.FillRect(0, y, 67, y + 43, kNoteFace);
    c.FrameRect(0, y, 67, y + 43, kNoteGrid);
    const char* variant = kNoteVariants[index % 3];
    if (!*variant)
        return c.TextCentred(0, y, 67, y + 43, kNoteLengths[index / 3], kNoteText, 2);
    bool ok = c.TextCentred(0, y + 5, 67, y + 21, kNoteLengths[index / 3], kNoteText, 2);
    return c.TextCentred(0, y + 26, 67, y + 35, variant, kNoteText) && ok;
}

// One 26 × 31 cell of the chooser, plain or highlighted, at x, y.
bool DrawNoteCell(RgbCanvas& c, int x, int y, int index, bool hot)
{
    c.FillRect(x, y, x + 26, y + 31, hot ? kNoteHot : kNoteFace);
    const Rgb text = hot ? kWhite : kNoteText;
    const char* variant = kNoteVariantsShort[index % 3];
    if (!*variant)
        return c.TextCentred(x, y, x + 26, y + 31, kNoteLengths[index / 3], text);
    bool ok = c.TextCentred(x, y + 5, x + 26, y + 14, kNoteLengths[index / 3], text);
    return c.TextCentred(x, y + 17, x + 26, y + 26, variant, text) && ok;
}

bool DrawNoteValueFilm(RgbCanvas& c)
{
    bool ok = true;
    for (int i = 0; i < kNoteValues; ++i)
        ok = DrawNoteFrame(c, 43 * i, i) && ok;
    return ok;
}

// Grid lines at x = 27 c and y = 32 r; cell (c, r) holds value 3 c + r.
bool DrawChooserGrid(RgbCanvas& c)
{
    c.Fill(kNoteGrid);
    bool ok = true;
    for (int i = 0; i < kNoteValues; ++i)
        ok = DrawNoteCell(c, 27 * (i / 3) + 1, 32 * (i % 3) + 1, i, false) && ok;
    return ok;
}

// The highlighted cells stacked, value i at y 31 i.
bool DrawChooserHighlight(RgbCanvas& c)
{
    bool ok = true;
    for (int i = 0; i < kNoteValues; ++i)
        ok = DrawNoteCell(c, 0, 31 * i, i, true) && ok;
    return ok;
}

// Sunken frame of `depth` pixels just outside the rectangle.
void Sunken(RgbCanvas& c, int left, int top, int right, int bottom, int depth)
{
    c.Bevel(left - depth, top - depth, right + depth, bottom + depth, depth, kSunkenShade, kSunkenLight);
}

// The panel's rows are 26 pixels apart and 25 high; the line between them
// shows under the gap the strips and buttons leave.
constexpr int kPanelLeft = 52, kPanelTop = 90, kPanelRight = 538, kPanelBottom = 506;

bool DrawBackground(RgbCanvas& c)
{
    c.Fill(kBase);
    bool ok = c.Text(230, 40, "VOLANTRIX", kCyan, 2);
    ok = c.Text(230, 60, "LUMO VOICE CONVERTER", kHeading) && ok;

    // The model picture is drawn over this well at 24, 33.
    c.FillRect(24, 33, 205, 69, kWell);
    Sunken(c, 24, 33, 205, 69, 2);

    // The voice picture, the busy animation and the status label. The well
    // touches the panel on its left, so the panel's frame, drawn after it,
    // gives that edge.
    c.FillRect(539, 299, 672, 495, kWell);
    Sunken(c, 539, 299, 672, 495, 2);

    c.FillRect(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kPanel);
    for (int row = 0; row < 16; ++row) {
        const int y = kPanelTop + 26 * row + 25;
        c.Line(kPanelLeft, y, kPanelRight - 1, y, kRowLine);
    }
    Sunken(c, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, 1);
    ok = c.Text(kPanelLeft + 5, 78, "SOURCE", kHeading) && ok;
    ok = c.Text(kPanelLeft + 179 + 72, 78, "TARGET VOICE", kHeading) && ok;
    ok = c.Text(kPanelLeft + 438, 78, "RESET", kHeading) && ok;

    // Under the Convert, Stop and Exit buttons, the label and the note value.
    c.FillRect(576, 30, 690, 215, kControlBox);
    c.Bevel(576, 30, 690, 215, 2, kSunkenLight, kSunkenShade);
    return ok;
}

bool DrawNoteValueLabel(RgbCanvas& c)
{
    c.Fill(kControlBox);
    return c.TextCentred(0, 0, 94, 13, "NOTE VALUE", kHeading);
}

void DrawStatusLabel(RgbCanvas& c)
{
    c.Fill(kWell);
    c.Bevel(0, 0, 116, 16, 1, kSunkenShade, kSunkenLight);
}

// The ring of the busy animation: dim all round; in frame n a quarter of it
// lit, starting 12 n degrees clockwise from the top.
constexpr double kRingX = 66.5, kRingY = 25.5, kRingInner = 13, kRingOuter = 21;

void DrawBusy(RgbCanvas& c, int frame)
{
    c.Fill(kWell);
    c.Ring(kRingX, kRingY, kRingInner, kRingOuter, 0, 360, kRingDim);
    if (frame >= 0)
        c.Ring(kRingX, kRingY, kRingInner, kRingOuter, 12.0 * frame, 90, kRingLit);
}

// Reset button: a small amber face with an "R" inside the hit rectangle
// 6, 5, 21, 20, on the panel colour.
constexpr Rgb kResetFace{200, 140, 40};

bool DrawReset(RgbCanvas& c, bool pressed)
{
    c.Fill(kPanel);
    c.FillRect(6, 5, 21, 20, pressed ? Darker(kResetFace) : kResetFace);
    if (pressed)
        c.Bevel(6, 5, 21, 20, 1, Darker(Darker(kResetFace)), Lighter(kResetFace));
    else
        c.Bevel(6, 5, 21, 20, 1, Lighter(kResetFace), Darker(kResetFace));
    const int shift = pressed ? 1 : 0;
    return c.TextCentred(6 + shift, 5 + shift, 21 + shift, 20 + shift, "R", kBlack);
}

// Strip states: 0 a channel that is off or offers no choice, 1 one that is
// on with a choice of voices, 2 highlighted.
struct StripLook {
    Rgb fill, top, bottom, number;
};
constexpr StripLook kStripLooks[] = {
    {{40, 48, 64}, {60, 70, 90}, {24, 30, 40}, {90, 104, 124}},
    {{24, 64, 72}, {40, 96, 108}, {14, 40, 46}, {70, 140, 150}},
    {{40, 96, 120}, {80, 150, 180}, {20, 60, 80}, {}},
};

// The channel number right-aligned so that its last pixel is at x right - 1.
bool DrawChannelNumber(RgbCanvas& c, int right, int top, int channel, Rgb colour)
{
    const std::string text = std::to_string(channel + 1);
    return c.Text(right - PixelFont::TextWidth(text), top, text, colour);
}

// The strip draws its background at x 0 and x 69; the voice name is clipped
// at strip x 219, so the channel number at the end of the second copy stays
// readable. The highlighted background is shared and carries no number.
bool DrawStrip(RgbCanvas& c, int state, int channel)
{
    const StripLook& look = kStripLooks[state];
    c.Fill(look.fill);
    c.Line(0, 0, 170, 0, look.top);
    c.Line(0, 24, 170, 24, look.bottom);
    return state == 2 || DrawChannelNumber(c, 168, 9, channel, look.number);
}

// Check box: the box at the hit rectangle 12, 8, 21, 17, the channel number
// left of it. Off: an empty box; on: filled green; alternate (on and
// highlighted): filled cyan; disabled: grey.
enum class Check { Off, On, Disabled, Alternate };

bool DrawCheckBox(RgbCanvas& c, Check check, int channel)
{
    const bool disabled = check == Check::Disabled;
    c.Fill(kStripLooks[0].fill);
    c.FrameRect(12, 8, 21, 17, disabled ? Rgb{90, 96, 104} : Rgb{200, 210, 220});
    Rgb inner{16, 20, 28};
    if (check == Check::On)
        inner = {0, 200, 120};
    else if (check == Check::Alternate)
        inner = kCyan;
    else if (disabled)
        inner = {50, 56, 66};
    c.FillRect(13, 9, 20, 16, inner);
    return DrawChannelNumber(c, 11, 9, channel, disabled ? Rgb{90, 96, 104} : Rgb{200, 210, 220});
}

// Simple figures of each family on the large voice picture, in the area
// between the name and the bank text.
void DrawFamilyFigure(RgbCanvas& c, VoiceFamily family, Rgb ink)
{
    const Rgb hole = Darker(ink);
    switch (family) {
    case Fam::Guitar:
        c.FillRect(62, 78, 71, 128, hole);
        for (int y = 84; y < 126; y += 7)
            c.Line(62, y, 70, y, ink);
        c.Ring(66.5, 146, 0, 24, 0, 360, ink);
        c.Ring(66.5, 140, 0, 7, 0, 360, hole);
        break;
    case Fam::Bass:
        c.FillRect(63, 76, 70, 136, hole);
        for (int y = 82; y < 134; y += 9)
            c.Line(63, y, 69, y, ink);
        c.Ring(66.5, 152, 0, 20, 0, 360, ink);
        c.FillRect(58, 146, 75, 150, hole);
        break;
    case Fam::Strings:
        c.FillRect(64, 78, 69, 112, hole);
        c.Ring(66.5, 122, 0, 14, 0, 360, ink);
        c.Ring(66.5, 148, 0, 19, 0, 360, ink);
        c.Line(56, 136, 58, 154, hole);
        c.Line(77, 136, 75, 154, hole);
        c.Line(24, 100, 108, 164, hole);
        break;
    case Fam::Brass:
        c.FillRect(26, 114, 92, 122, ink);
        c.Ring(100, 118, 0, 22, 0, 360, ink);
        c.Ring(100, 118, 0, 12, 0, 360, hole);
        for (int x = 44; x < 74; x += 11)
            c.FillRect(x, 100, x + 6, 114, ink);
        break;
    case Fam::Sax:
        c.FillRect(52, 78, 62, 150, ink);
        c.Ring(74, 150, 0, 16, 0, 360, ink);
        c.Ring(78, 146, 0, 7, 0, 360, hole);
        for (int y = 90; y < 146; y += 12)
            c.Ring(57, y + 0.5, 0, 3, 0, 360, hole);
        break;
    case Fam::Choir:
    case Fam::Girls:
    case Fam::Boys:
        for (int i = 0; i < 3; ++i) {
            const double x = 36.5 + 30 * i;
            const double y = i == 1 ? 104 : 112;
            c.Ring(x, y, 0, 11, 0, 360, ink);
            c.FillRect(int(x) - 13, int(y) + 14, int(x) + 14, 170, ink);
        }
        break;
    }
}

// The name one word a line in the larger font, the figure below it and
// the bank and program at the bottom, on the family colour in a raised
// frame.
bool DrawVoiceLarge(RgbCanvas& c, const VoicePictureRecord& voice)
{
    const Rgb colour = FamilyColour(voice.family);
    c.Fill(colour);
    c.Bevel(0, 0, 133, 196, 2, Lighter(colour), Darker(colour));
    bool ok = true;
    int y = 10;
    std::string_view rest = voice.name;
    while (!rest.empty()) {
        const size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        const int scale = PixelFont::TextWidth(word, 2) <= 125 ? 2 : 1;
        ok = c.TextCentred(0, y, 133, y + 14, word, kWhite, scale) && ok;
        y += 18;
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    DrawFamilyFigure(c, voice.family, Lighter(colour));
    return c.TextCentred(0, 176, 133, 190, voice.bank, Lighter(colour)) && ok;
}

// Small pictures: the short label on the family colour in a raised frame;
// highlighted, a lighter face in a cyan frame with dark text.
bool DrawVoiceSmall(RgbCanvas& c, const VoicePictureRecord& voice, bool highlighted)
{
    const Rgb colour = FamilyColour(voice.family);
    if (highlighted) {
        c.Fill(Lighter(colour));
        c.FrameRect(0, 0, 39, 25, kCyan);
        return c.TextCentred(0, 0, 39, 25, voice.label, kSunkenShade);
    }
    c.Fill(colour);
    c.Bevel(0, 0, 39, 25, 1, Lighter(colour), Darker(colour));
    return c.TextCentred(0, 0, 39, 25, voice.label, kWhite);
}

// A white keyboard under the words, as the program's own picture for a
// voice that is none of the records'.
bool DrawDefaultVoice(RgbCanvas& c)
{
    const Rgb face{36, 44, 60};
    c.Fill(face);
    c.Bevel(0, 0, 133, 196, 2, Lighter(face), Darker(face));
    bool ok = c.TextCentred(0, 30, 133, 44, "LUMO", kCyan, 2);
    ok = c.TextCentred(0, 50, 133, 64, "VOICE", kCyan, 2) && ok;
    for (int key = 0; key < 16; ++key)
        c.FillRect(11 + 7 * key, 110, 17 + 7 * key, 170, {240, 240, 240});
    for (int key = 0; key < 15; ++key) {
        const int inOctave = key % 7;
        if (inOctave != 2 && inOctave != 6)
            c.FillRect(15 + 7 * key, 110, 20 + 7 * key, 145, {16, 16, 16});
    }
    return ok;
}

// A cyan "V" on the view colour; the small icon is drawn on its own so that
// it stays sharp.
void DrawIcon(RgbCanvas& c, bool small)
{
    c.Fill(kBase);
    c.Bevel(0, 0, c.Width(), c.Height(), 1, kSunkenLight, kSunkenShade);
    if (small) {
        c.Line(3, 3, 7, 12, kCyan);
        c.Line(12, 3, 8, 12, kCyan);
        return;
    }
    for (int t = 0; t < 3; ++t) {
        c.Line(6 + t, 6, 15 + t / 2, 26, kCyan);
        c.Line(25 - t, 6, 16 - t / 2, 26, kCyan);
    }
}

// Draws picture n of a row of the given kind.
bool DrawRowPicture(RgbCanvas& c, PictureKind kind, int n)
{
    switch (kind) {
    case K::Background: return DrawBackground(c);
    case K::ExitNormal: return DrawPushButton(c, kExit, false);
    case K::ExitPressed: return DrawPushButton(c, kExit, true);
    case K::ConvertNormal: return DrawPushButton(c, kConvert, false);
    case K::ConvertPressed: return DrawPushButton(c, kConvert, true);
    case K::StopNormal: return DrawPushButton(c, kStop, false);
    case K::StopPressed: return DrawPushButton(c, kStop, true);
    case K::NoteValueFilm: return DrawNoteValueFilm(c);
    case K::NoteValueLabel: return DrawNoteValueLabel(c);
    case K::StatusLabel: DrawStatusLabel(c); return true;
    case K::ChooserGrid: return DrawChooserGrid(c);
    case K::ChooserHighlight: return DrawChooserHighlight(c);
    case K::DefaultVoice: return DrawDefaultVoice(c);
    case K::BusyIdle: DrawBusy(c, -1); return true;
    case K::BusyFrame: DrawBusy(c, n); return true;
    case K::ResetNormal: return DrawReset(c, false);
    case K::ResetPressed: return DrawReset(c, true);
    case K::CheckOff: return DrawCheckBox(c, Check::Off, n);
    case K::CheckOn: return DrawCheckBox(c, Check::On, n);
    case K::CheckDisabled: return DrawCheckBox(c, Check::Disabled, n);
    case K::CheckAlternate: return DrawCheckBox(c, Check::Alternate, n);
    case K::StripNormal: return DrawStrip(c, 0, n);
    case K::StripSelectable: return DrawStrip(c, 1, n);
    case K::StripHighlight: return DrawStrip(c, 2, n);
    case K::Icon: DrawIcon(c, false); return true;
    case K::SmallIcon: DrawIcon(c, true); return true;
    case K::VoiceSmall:
    case K::VoiceSmallHighlight:
    case K::VoiceLarge: break; // drawn from their voice record
    }
    return false;
}

// --- Checking and making -------------------------------------------------------

std::string FileNameOf(int number, const char* suffix) { return std::to_string(number) + suffix + ".bmp"; }

std::string RowName(size_t index, const PictureRow& row)
{
    std::string name = "picture table row ";
    name += std::to_string(index + 1);
    name += " (";
    name += std::to_string(row.first);
    if (row.last != row.first) {
        name += '-';
        name += std::to_string(row.last);
    }
    name += row.suffix;
    name += ')';
    return name;
}

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// One picture to make, and where its number came from for messages.
struct Planned {
    std::string fileName;
    PictureKind kind;
    int n = 0;
    const VoicePictureRecord* voice = nullptr;
    std::string origin;
};

std::array<std::pair<int, PictureKind>, 3> PicturesOf(const VoicePictureRecord& voice)
{
    return {{{voice.small, K::VoiceSmall},
             {voice.smallHighlight, K::VoiceSmallHighlight},
             {voice.large, K::VoiceLarge}}};
}

class Planner {
public:
    GenResult AddRow(size_t index, const PictureRow& row)
    {
        const std::string origin = RowName(index, row);
        if (row.step <= 0 || row.last < row.first || (row.last - row.first) % row.step != 0)
            return GenResult::Fail(origin + ": the numbers do not run from first to last in steps of " +
                                   std::to_string(row.step));
        const KindInfo& info = InfoOf(row.kind);
        if (row.kind == K::VoiceSmall || row.kind == K::VoiceSmallHighlight || row.kind == K::VoiceLarge)
            return GenResult::Fail(origin + ": voice pictures come from the voice records, not from rows");
        if (row.width != info.width || row.height != info.height)
            return GenResult::Fail(origin + ": " + SizeText(row.width, row.height) + ", but " + info.what + " is " +
                                   SizeText(info.width, info.height));
        for (int number = row.first, n = 0; number <= row.last; number += row.step, ++n) {
            GenResult added = Add(number, row.suffix, row.kind, n, nullptr, origin);
            if (!added.ok)
                return added;
        }
        return GenResult::Done();
    }

    GenResult AddVoice(size_t index, const VoicePictureRecord& voice)
    {
        const std::string origin = "voice picture record " + std::to_string(index);
        if (voice.borrows) {
            m_borrowed.push_back({index, voice});
            return GenResult::Done();
        }
        for (const char* text : {voice.label, voice.name, voice.bank})
            if (!PixelFont::Covers(text))
                return GenResult::Fail(origin + ": the pixel font cannot write \"" + text + "\"");
        for (const auto& [number, kind] : PicturesOf(voice)) {
            GenResult added = Add(number, "", kind, 0, &voice, origin);
            if (!added.ok)
                return added;
        }
        return GenResult::Done();
    }

    // Borrowed pictures must exist once every row and record is in, and be
    // of the size a voice picture of their place has.
    GenResult CheckBorrowed() const
    {
        for (const auto& [index, voice] : m_borrowed) {
            const std::string origin = "voice picture record " + std::to_string(index);
            for (const auto& [number, kind] : PicturesOf(voice)) {
                const auto it = m_byName.find(FileNameOf(number, ""));
                if (it == m_byName.end())
                    return GenResult::Fail(origin + ": picture " + std::to_string(number) + " is made by no row");
                const KindInfo& want = InfoOf(kind);
                const KindInfo& have = InfoOf(m_planned[it->second].kind);
                if (have.width != want.width || have.height != want.height)
                    return GenResult::Fail(origin + ": picture " + std::to_string(number) + " is " +
                                           SizeText(have.width, have.height) + ", but " + want.what + " is " +
                                           SizeText(want.width, want.height));
            }
        }
        return GenResult::Done();
    }

    const std::vector<Planned>& Pictures() const { return m_planned; }

private:
    GenResult Add(int number, const char* suffix, PictureKind kind, int n, const VoicePictureRecord* voice,
                  const std::string& origin)
    {
        if (number <= 0)
            return GenResult::Fail(origin + ": picture number " + std::to_string(number) + " is not above 0");
        const std::string fileName = FileNameOf(number, suffix);
        const auto [it, inserted] = m_byName.emplace(fileName, m_planned.size());
        if (!inserted)
            return GenResult::Fail(origin + ": picture " + std::to_string(number) + suffix + " is already made by " +
                                   m_planned[it->second].origin);
        m_planned.push_back({fileName, kind, n, voice, origin});
        return GenResult::Done();
    }

    std::vector<Planned> m_planned;
    std::map<std::string, size_t> m_byName;
    std::vector<std::pair<size_t, VoicePictureRecord>> m_borrowed;
};

} // namespace

PictureTables StandardPictureTables() { return {kRows, kVoices}; }

GenResult DrawPictures(const PictureTables& tables, std::vector<PictureFile>& out)
{
    out.clear();
    Planner planner;
    for (size_t i = 0; i < tables.rows.size(); ++i)
        if (GenResult r = planner.AddRow(i, tables.rows[i]); !r.ok)
            return r;
    for (size_t i = 0; i < tables.voices.size(); ++i)
        if (GenResult r = planner.AddVoice(i, tables.voices[i]); !r.ok)
            return r;
    if (GenResult r = planner.CheckBorrowed(); !r.ok)
        return r;

    std::vector<PictureFile> drawn;
    for (const Planned& p : planner.Pictures()) {
        const KindInfo& info = InfoOf(p.kind);
        RgbCanvas canvas(info.width, info.height);
        bool complete = false;
        if (p.voice)
            complete = p.kind == K::VoiceLarge ? DrawVoiceLarge(canvas, *p.voice)
                                               : DrawVoiceSmall(canvas, *p.voice, p.kind == K::VoiceSmallHighlight);
        else
            complete = DrawRowPicture(canvas, p.kind, p.n);
        if (!complete)
            return GenResult::Fail(p.origin + ": picture " + p.fileName + " has a text the pixel font cannot write");
        drawn.push_back({p.fileName, EncodeBmp(canvas)});
    }
    out = std::move(drawn);
    return GenResult::Done();
}

GenResult WritePictures(const std::filesystem::path& folder, const PictureTables& tables)
{
    std::vector<PictureFile> pictures;
    if (GenResult r = DrawPictures(tables, pictures); !r.ok)
        return r;
    const std::filesystem::path target = folder / "pictures";
    if (GenResult r = MakeOutputFolder(target); !r.ok)
        return r;
    for (const PictureFile& picture : pictures)
        if (GenResult r = WriteOutputFile(target / picture.fileName, picture.bytes); !r.ok)
            return r;
    return GenResult::Done();
}

GenResult WritePictures(const std::filesystem::path& folder) { return WritePictures(folder, StandardPictureTables()); }
