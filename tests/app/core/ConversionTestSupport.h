#pragma once
// Helpers for the conversion tests: songs made in code, a program folder
// with the data folder's models, presets, pattern table and phrase library
// (copied when a test changes it), the application core started on a song
// with the conversion controller as its view, and a window double that
// writes down what the controller tells it.

#include "AppCoreTestSupport.h"
#include "song/SmfTestSupport.h"

#include "app/core/ConversionController.h"
#include "app/core/IniSettings.h"
#include "app/core/LumoChInfoArray.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "app/core/VolantrixProc.h"
#include "platform/FileAccess.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace convtest {

namespace fs = std::filesystem;
using smftest::Bytes;

inline fs::path DataDir() { return VOLANTRIX_DATA_DIR; }

// The files a conversion reads, copied from the data folder.
inline void CopyProgramFiles(const fs::path& to)
{
    for (const auto& entry : fs::directory_iterator(DataDir())) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".exm" || ext == ".pr5" || entry.path().filename() == "Ptn.rtb")
            fs::copy_file(entry.path(), to / entry.path().filename());
    }
    fs::copy(DataDir() / "Lib", to / "Lib", fs::copy_options::recursive);
}

// --- Songs ---------------------------------------------------------------------

// An event at an absolute tick.
struct At {
    uint32_t tick;
    Bytes bytes; // status and data, or FF type length data
};

inline At NoteOn(uint32_t tick, int ch, int key, int velocity)
{
    return {tick, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(velocity)}};
}
inline At NoteOff(uint32_t tick, int ch, int key) { return {tick, {uint8_t(0x80 | ch), uint8_t(key), 64}}; }
inline At Program(uint32_t tick, int ch, int program) { return {tick, {uint8_t(0xC0 | ch), uint8_t(program)}}; }
inline At Control(uint32_t tick, int ch, int ctrl, int value)
{
    return {tick, {uint8_t(0xB0 | ch), uint8_t(ctrl), uint8_t(value)}};
}
inline At Bend(uint32_t tick, int ch, int value)
{
    const int raw = value + 8192;
    return {tick, {uint8_t(0xE0 | ch), uint8_t(raw & 0x7F), uint8_t(raw >> 7)}};
}
// An XG multi-part parameter change of device 0.
inline At XgPart(uint32_t tick, int part, int address, int value)
{
    return {tick, {0xF0, 0x08, 0x43, 0x10, 0x4C, 0x08, uint8_t(part), uint8_t(address), uint8_t(value), 0xF7}};
}
inline At XgSystemOn(uint32_t tick) { return {tick, {0xF0, 0x07, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}}; }

// A track chunk of the events in tick order (equal ticks keep their order).
inline Bytes TrackOf(std::vector<At> events)
{
    std::stable_sort(events.begin(), events.end(), [](const At& a, const At& b) { return a.tick < b.tick; });
    Bytes data;
    uint32_t now = 0;
    for (const At& e : events) {
        data = smftest::operator+(data, smftest::Vlq(e.tick - now));
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    return smftest::Track(smftest::operator+(data, smftest::Eot()));
}

// A part: program at 0, then `count` notes of `length` ticks every `step`
// ticks from bar 2, keys walking up and down from `key`.
struct Part {
    int channel = 0;
    int program = 0;
    int key = 60;
    int count = 8;
    uint32_t step = 480;
    uint32_t length = 400;
    std::vector<At> extra{}; // more events of the track
};

inline std::vector<At> PartEvents(const Part& p)
{
    std::vector<At> ev = {Program(0, p.channel, p.program), Control(10, p.channel, 7, 100)};
    for (int i = 0; i < p.count; ++i) {
        const uint32_t t = 1920 + uint32_t(i) * p.step;
        const int key = p.key + (i % 4 < 2 ? i % 4 : 4 - i % 4) * 2;
        ev.push_back(NoteOn(t, p.channel, key, 60 + (i * 7) % 60));
        ev.push_back(NoteOff(t + p.length, p.channel, key));
    }
    ev.insert(ev.end(), p.extra.begin(), p.extra.end());
    return ev;
}

inline At FourFour(uint32_t tick) { return {tick, {0xFF, 0x58, 0x04, 4, 2, 24, 8}}; }
inline At TempoOf120(uint32_t tick) { return {tick, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}; }

// A format 1 song at 480 per quarter: a conductor track (4/4, 120 a minute,
// unless other events are given) and one track per part.
inline Bytes Song(const std::vector<Part>& parts, const std::vector<At>& conductor = {FourFour(0), TempoOf120(0)})
{
    Bytes file = smftest::Header(1, uint16_t(parts.size() + 1), 480);
    file = smftest::operator+(file, TrackOf(conductor));
    for (const Part& p : parts)
        file = smftest::operator+(file, TrackOf(PartEvents(p)));
    return file;
}

// General MIDI programs (0-based) the models take for these voices.
constexpr int SteelGuitar = 25;
constexpr int FingerBass = 33;
constexpr int Strings = 48;
constexpr int Trumpet = 56;
constexpr int BrassSection = 61;
constexpr int TenorSax = 66;

// --- The application ------------------------------------------------------------

// What the controller tells the window, as short words.
class ViewLog : public IConversionView {
public:
    void OnInitialUpdate() override { calls.push_back("init"); }
    void OnChannelsChanged() override { calls.push_back("channels"); }
    void OnNoteValueChanged() override { calls.push_back("note"); }
    void OnConvertStateChanging(int state, bool silent) override
    {
        calls.push_back("state" + std::to_string(state) + (silent ? "s" : ""));
    }
    void OnConvertStateChanged(int state) override { calls.push_back("shown" + std::to_string(state)); }
    void OnInputEnabled(bool enabled) override { calls.push_back(enabled ? "input" : "noinput"); }
    void OnProgressStep() override
    {
        ++steps;
        if (onStep)
            onStep();
    }

    std::vector<std::string> calls;
    int steps = 0;
    std::function<void()> onStep;
};

// Answers like the command line; Save As takes the proposed name.
class SessionUi : public apptest::CountingUi {
public:
    bool AskSaveAs(const SaveAsRequest& request, SaveAsChoice& choice) override
    {
        ++saveQuestions;
        choice.path = (fs::path(request.folder) / request.fileName).string();
        choice.filterIndex = request.filterIndex;
        return true;
    }
    int saveQuestions = 0;
};

// The core started on a song of a scratch folder, the controller its view.
class Session {
public:
    explicit Session(fs::path programFolder = DataDir()) : app(settings, ui), control(app)
    {
        app.SetProgramFolder(programFolder);
        control.SetConversionView(&view);
    }
    ~Session() { app.ExitInstance(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One random sequence for every run of the test; given before Start.
    void FixSeed(uint32_t seed = 1)
    {
        ProcessorSetup setup;
        setup.seed = seed;
        control.SetProcessorSetup(setup);
    }

    // Writes the song beside the others and starts with it.
    AppStart Start(const fs::path& folder, const Bytes& song, const std::string& name = "song.mid")
    {
        songPath = folder / name;
        std::ofstream(songPath, std::ios::binary).write(reinterpret_cast<const char*>(song.data()),
                                                          std::streamsize(song.size()));
        return app.InitInstance(songPath.string(), &control);
    }

    CVolantrixDoc& Doc() { return *app.GetDocument(); }
    CLumoChInfo& Channel(int index) { return app.GetModelManager()->GetChInfoArray().at(index); }
    void EnableOnly(std::initializer_list<int> channels)
    {
        for (int i = 0; i < 16; ++i)
            Channel(i).m_bEnable = std::find(channels.begin(), channels.end(), i) != channels.end();
    }
    // Converts channel 0 alone, as the window's Convert does; the rule text
    // handed to the engine is kept in ruleText. False when it failed.
    bool ConvertFirstChannel()
    {
        EnableOnly({0});
        CVolantrixProc& proc = *control.GetProcessor();
        proc.SetRuleTextSink([this](const CLumoChInfo&, const std::vector<std::string>& lines) { ruleText = lines; });
        return control.SelectChannel(1) == 0 && proc.Convert(&Channel(0));
    }
    bool RuleTextHolds(const std::string& line) const
    {
        return std::find(ruleText.begin(), ruleText.end(), line) != ruleText.end();
    }
    std::vector<std::string> Messages() const { return ui.Texts(); }
    bool Said(const std::string& part) const
    {
        const std::vector<std::string> texts = ui.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    // The song as the writer gives it now, in the type it was read in.
    Bytes Written()
    {
        Bytes out;
        EXPECT_TRUE(Doc().GetFileManager().WriteSongBytes(Doc().GetSongType(), 0, 0, out));
        return out;
    }

    CIniSettings settings;
    SessionUi ui;
    CVolantrixApp app;
    ViewLog view;
    CConversionController control;
    fs::path songPath;
    std::vector<std::string> ruleText;
};

// The preset the program gives channel 0 of the song, in a program folder
// of the test's own, stored again after edit changed it.
inline void EditChannelPreset(const fs::path& folder, const Bytes& song,
                              const std::function<void(CRuleSmithParamSet&)>& edit)
{
    Session probe(folder);
    ASSERT_EQ(probe.Start(folder, song, "probe.mid"), AppStart::Running);
    const fs::path preset = folder / probe.Channel(0).GetPrmFileName();
    CRuleSmithParamSet set;
    ASSERT_TRUE(set.LoadFile(preset).ok) << preset;
    edit(set);
    ASSERT_TRUE(WriteFileAtomically(preset, set.Store()).ok()) << preset;
}

// A one-part song as the program converts it: its source, the song written
// and the preset file the channel converted with.
struct ConvertedPart {
    Bytes source, written;
    std::string preset;
};

// Converts channel 0 of `source` alone with one seed, with the voice named
// `voice` chosen first (the program's own choice where empty), in a program
// folder of its own; `prepare` may change that folder's files first.
inline ConvertedPart ConvertOnePart(const Bytes& source, const std::string& voice = "",
                                    const std::function<void(const fs::path&)>& prepare = {})
{
    apptest::ScratchFolder folder;
    CopyProgramFiles(folder.path);
    if (prepare)
        prepare(folder.path);
    ConvertedPart out;
    out.source = source;
    Session s(folder.path);
    s.FixSeed(1);
    s.control.CreateProcessor();
    EXPECT_EQ(s.Start(folder.path, out.source), AppStart::Running);
    if (!voice.empty()) {
        CLumoChInfo& ch = s.Channel(0);
        const auto named = [&](const CLumoVoiceEntry& e) { return e.m_strName == voice; };
        const auto it = std::find_if(ch.m_allVoiceList.begin(), ch.m_allVoiceList.end(), named);
        EXPECT_NE(it, ch.m_allVoiceList.end()) << voice;
        if (it != ch.m_allVoiceList.end()) {
            const CLumoVoiceEntry entry = *it;
            ch.ChooseVoice(entry);
        }
    }
    out.preset = s.Channel(0).GetPrmFileName();
    s.EnableOnly({0});
    EXPECT_EQ(s.control.SelectChannel(1), 0);
    EXPECT_TRUE(s.control.GetProcessor()->Convert(&s.Channel(0)));
    out.written = s.Written();
    return out;
}

// --- Reading songs back ----------------------------------------------------------

// One note of a file: channel, key, velocity, onset and length in ticks of
// the file's own division.
struct NoteAt {
    int channel, key, velocity;
    long onset, length;
    auto operator<=>(const NoteAt&) const = default;
};

struct FileNotes {
    int division = 0;
    std::vector<NoteAt> notes;
    std::map<int, std::vector<std::pair<int, int>>> programs; // channel -> (bank MSB, program)
};

// The notes of a Standard MIDI File read with our reader into a document.
inline FileNotes ReadNotes(const Bytes& file)
{
    FileNotes out;
    smftest::TestDoc t;
    EXPECT_TRUE(t.Read(file)) << t.LastMessage();
    out.division = 960;
    for (const CTrack* track : t.doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList()) {
            std::map<int, int> msb;
            for (const CSongEvent* e : block->GetEventList()) {
                const SongEventRecord& r = e->Record();
                const int ch = int(r.channel);
                if (r.type == EventType::Note)
                    out.notes.push_back({ch, r.data[0], r.data[1], block->GetStart() + r.time, r.length});
                else if (r.type == EventType::ControlChange && r.data[0] == 0)
                    msb[ch] = r.data[1];
                else if (r.type == EventType::ProgramChange)
                    out.programs[ch].push_back({msb[ch], r.data[0]});
            }
        }
    std::sort(out.notes.begin(), out.notes.end());
    return out;
}

inline Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace convtest
