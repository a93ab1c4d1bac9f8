/*
 * Turns a preset's sets off one at a time and compares the song bytes each variant gives with
 * those of the preset itself. The lookup by file name gathers a preset's bytes, voice type and
 * family; the family check then runs every song of the family and merges the results. A Session
 * holds a running application on one song and is kept until another song is asked for. Preset
 * bytes reach the processor, and the rule text comes back, through callbacks that share the
 * Session's fields. The preset's own conversions must come first, since their song, rule text and
 * pitch-bend flag are what each variant is measured by.
 */
#include "tools/music/InertSets.h"

#include "app/core/AutoAppUi.h"
#include "app/core/ConversionController.h"
#include "app/core/IniSettings.h"
#include "app/core/LumoChInfoArray.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "app/core/VolantrixProc.h"
#include "engine/work/QuarnUtil.h"
#include "platform/FileAccess.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "song/FileManager.h"
#include "song/VolantrixDoc.h"
#include "tools/datagen/presets/FamilyPresets.h"
#include "tools/music/NoConversionView.h"

#include <algorithm>
#include <array>
#include <optional>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> FileNames(const PresetTables& tables)
{
    std::vector<std::string> names;
    for (const PresetFileRow& row : tables.files)
        names.push_back(row.fileName);
    return names;
}

// The rule text the conversion assembles from a preset, as LoadPreset and
// LoadRuleText of the processor make it.
std::vector<std::string> AssembledText(const std::vector<uint8_t>& preset, const std::string& name, ULONG groupTime,
                                       BOOL pitchBend)
{
    // A preset that does not load gives no lines, which CheckSong takes as a text that cannot be
    // assembled here.
    CRuleSmithParamSet set;
    if (!set.Load(preset, name).ok)
        return {};
    set.InitSetOrder();
    set.InitSubOrder();
    // Group time and pitch bend come from the conversion and not from the preset, so that the
    // result can be compared line for line with the text the conversion reported.
    set.Common().m_ulCommonGrpTime = groupTime;
    // The flag goes in inverted: a channel with pitch bend passes FALSE.
    set.SetPbFlags(pitchBend ? FALSE : TRUE);
    std::string text;
    set.BuildRuleText(text);
    return SplitRuleTextLines(text);
}

// The sets a stored preset switches on that can be switched off.
std::vector<int> SwitchedOnSets(const std::vector<uint8_t>& preset, const std::string& name)
{
    std::vector<int> on;
    CRuleSmithParamSet set;
    if (!set.Load(preset, name).ok)
        return on;
    // Set numbers start at 1, so index 0 is never tried.
    for (int setNo = 1; setNo < CRuleSmithParamSet::kSetCount; ++setNo) {
        if (set.IsSetOn(setNo) != 1)
            continue;
        // A trial switch-off: a set that still reads as on afterwards is left out, because its
        // variant would not be the preset without that set.
        set.SetSetOn(setNo, 0);
        if (set.IsSetOn(setNo) == 0)
            on.push_back(setNo);
        // Put back before the next set is tried, so that each is tested with all the others as the
        // preset has them.
        set.SetSetOn(setNo, 1);
    }
    return on;
}

// Starts from the stored preset each time, so a variant has one set turned off and never gathers
// the changes of earlier ones. CheckSong asks only for sets that SwitchedOnSets found, and that
// list is empty for a preset that does not load.
std::vector<uint8_t> WithSetOff(const std::vector<uint8_t>& preset, const std::string& name, int setNo)
{
    CRuleSmithParamSet set;
    if (!set.Load(preset, name).ok)
        return {};
    set.SetSetOn(setNo, 0);
    return set.Store();
}

// What every random draw answers in the two conversions of each variant: a
// low and a high draw, so that a set that acts only on some draws (a share
// of the notes, a random flip) acts in one of them.
constexpr std::array<int, 2> kDraws = {Random15::kMax / 4, Random15::kMax / 4 * 3};

// Each number brings its own leading space, so the text can be put straight after a word: 2 and 6
// after "inert" give "inert 2 6".
std::string NumbersText(const std::vector<int>& numbers)
{
    std::string text;
    for (int n : numbers)
        text += " " + std::to_string(n);
    return text;
}

} // namespace

const std::vector<InertSetFamily>& InertSetFamilies()
{
    // Built on the first call and kept until the program ends, so references and iterators into
    // the list stay valid for callers.
    static const std::vector<InertSetFamily> families = [] {
        const std::vector<ArticulationSong> songs = MakeFigureSongs();
        // Returns a copy, since the list of songs goes away with the initializer. The name must
        // match exactly: one that matches nothing gives a song without name or bytes.
        const auto song = [&](const char* fileName) {
            for (const ArticulationSong& s : songs)
                if (s.fileName == fileName)
                    return s;
            return ArticulationSong{};
        };
        return std::vector<InertSetFamily>{
            {"guitar", FileNames(GuitarPresetTables()), {song("figures_guitar.mid"), song("figures_guitar_band.mid")}},
            {"bass", FileNames(BassPresetTables()), {song("figures_bass.mid")}},
            {"strings", FileNames(StringsPresetTables()),
             {song("figures_strings.mid"), song("figures_strings_tremolo.mid")}},
            {"brass", FileNames(BrassPresetTables()), {song("figures_brass.mid"), song("figures_brass_bends.mid")}},
            {"sax", FileNames(SaxPresetTables()), {song("figures_sax.mid"), song("figures_sax_bends.mid")}},
            {"vocal", FileNames(VocalPresetTables()), {song("figures_vocal.mid"), song("figures_vocal_low.mid")}},
        };
    }();
    return families;
}

// The application started on one family song, converting its channel 1 with
// a preset given in memory, the song read anew before each conversion after
// the first.
class InertSetCheck::Session {
public:
    // What one conversion gave. The song bytes count only when `ok` is true; `messages` holds what
    // the application showed, each text on a new line, or the reason the conversion was not
    // reached.
    struct Converted {
        bool ok = false;
        std::vector<uint8_t> song;
        std::vector<std::string> ruleText;
        BOOL pitchBend = 0;
        std::string messages;
    };

    // The callbacks capture `this`, so a Session must stay where it was built; its owner holds it
    // by pointer.
    explicit Session(const fs::path& programFolder) : m_app(m_settings, m_ui), m_control(m_app)
    {
        m_app.SetProgramFolder(programFolder);
        m_control.SetConversionView(&m_view);
        ProcessorSetup setup;
        setup.seed = 1;
        setup.ruleText = [this](const CLumoChInfo&, const std::vector<std::string>& lines) { m_ruleText = lines; };
        // Reads the fields when it is called, so Convert can change presets without a new setup.
        // Only the name being converted is answered with bytes.
        setup.presets = [this](const std::string& fileName) -> std::optional<std::vector<uint8_t>> {
            if (fileName == m_presetName)
                return m_preset;
            return std::nullopt;
        };
        m_control.SetProcessorSetup(std::move(setup));
    }
    // Runs before any member is destroyed, so the controller and the view still exist while the
    // application closes.
    ~Session() { m_app.ExitInstance(); }

    // Empty when the song is open and its channel 1 can be converted. The
    // song lies in two folders: each conversion reads it anew from the other
    // one, as the window opens another song, so that every conversion is the
    // first of its song (undoing a conversion keeps its lead-in).
    std::string Start(const std::array<fs::path, 2>& songs)
    {
        m_songs = songs;
        if (m_app.InitInstance(m_songs[0].string(), &m_control) != AppStart::Running)
            return "the application does not start on " + m_songs[0].string() + Messages();
        if (!m_app.GetDocument() || !m_control.GetProcessor())
            return "no document or processor for " + m_songs[0].string();
        // Read before any conversion has chosen a voice; Convert sets this value again each time.
        m_noteValue = m_control.GetNoteValue();
        return {};
    }

    // The group time every conversion starts from.
    ULONG GroupTime() const { return static_cast<ULONG>(static_cast<const IProcView&>(m_control).GetNoteValue()); }

    // `draw` is what every random draw of the conversion answers.
    Converted Convert(int type, const std::string& presetName, const std::vector<uint8_t>& preset, int draw)
    {
        Converted out;
        // The first conversion uses the song that Start opened. Later ones flip the index between
        // 0 and 1, so the copy opened is never the one used last.
        if (m_converted) {
            m_current ^= 1;
            const size_t before = m_ui.GetShown().size();
            if (!m_app.OpenDocumentFile(m_songs[m_current].string())) {
                out.messages = "the song does not open again from " + m_songs[m_current].string() + Messages(before);
                return out;
            }
        }
        // Set before the voice is looked up, so that after a conversion that stops there the next
        // one still opens the song anew.
        m_converted = true;
        // Every conversion in the note value the song first opened with, as
        // the program converts a song it was started on: opened again, the
        // song's note value is estimated from the channels switched on, and
        // the voice chosen for the last conversion is remembered and may
        // switch on a channel the first open left off (a choir part chosen
        // as pop vocal), so that the estimate would move under the check.
        m_control.SetNoteValue(m_noteValue);
        // Counted after the song is open, so the messages returned at the end are those of the
        // conversion alone.
        const size_t shown = m_ui.GetShown().size();
        // All channels go off first, then only the first is switched on again, so no other part is
        // enabled for the conversion.
        CLumoChInfoArray& channels = m_app.GetModelManager()->GetChInfoArray();
        for (int i = 0; i < CLumoChInfoArray::Count; ++i)
            channels.at(i).m_bEnable = FALSE;
        CLumoChInfo& channel = channels.at(0);
        const auto entry = std::find_if(channel.m_allVoiceList.begin(), channel.m_allVoiceList.end(),
                                        [&](const CLumoVoiceEntry& e) { return e.GetType() == type; });
        if (entry == channel.m_allVoiceList.end()) {
            out.messages = "the model offers no voice of type " + std::to_string(type);
            return out;
        }
        // Copied out of the list, so the entry stays whole whatever choosing a voice does to the
        // channel that owns the list.
        const CLumoVoiceEntry chosen = *entry;
        channel.ChooseVoice(chosen);
        channel.m_bEnable = TRUE;
        // The preset callback serves these two during the conversion, so they must be in place
        // before it starts. The rule text is cleared so that a conversion that reports none does
        // not pass on the previous one's.
        m_presetName = presetName;
        m_preset = preset;
        m_ruleText.clear();

        CVolantrixProc& proc = *m_control.GetProcessor();
        CVolantrixDoc& doc = *m_app.GetDocument();

        // The generator is shared, so the held value is released after the conversion whether it
        // succeeded or not.
        CQuarnUtil::Random().Hold(draw);
        proc.SetNewConversion(TRUE);
        // Channel 1 here is index 0 of the channel array. Selecting it answers 0 on success, and
        // only then is the conversion run.
        out.ok = m_control.SelectChannel(1) == 0 && proc.Convert(&channel);
        CQuarnUtil::Random().Release();
        out.pitchBend = channel.m_bPitchBend;
        out.ruleText = m_ruleText;
        // A song that cannot be written out counts as a failed conversion, since there would be no
        // bytes to compare.
        if (out.ok && !doc.GetFileManager().WriteSongBytes(doc.GetSongType(), 0, 0, out.song))
            out.ok = false;

        out.messages = Messages(shown);
        return out;
    }

private:
    std::string Messages(size_t from = 0) const
    {
        std::string text;
        const auto& shown = m_ui.GetShown();
        for (size_t i = from; i < shown.size(); ++i)
            text += "\n" + shown[i].text;
        return text;
    }

    // The order of these members matters: the application is built from the settings and the user
    // interface, and the controller from the application.
    CIniSettings m_settings;
    CAutoAppUi m_ui;
    CVolantrixApp m_app;
    CConversionController m_control;
    NoConversionView m_view;
    std::array<fs::path, 2> m_songs;
    // Index in m_songs of the copy opened last.
    size_t m_current = 0;
    bool m_converted = false;
    LONG m_noteValue = 0;
    // The name and bytes the preset callback answers with, then the text the rule-text callback
    // received; all three belong to the conversion in progress.
    std::string m_presetName;
    std::vector<uint8_t> m_preset;
    std::vector<std::string> m_ruleText;
};

InertSetCheck::InertSetCheck(fs::path programFolder, fs::path scratch)
    : m_programFolder(std::move(programFolder)), m_scratch(std::move(scratch))
{
    // The presets are built once for all checks. A failure is kept and reported by each check by
    // file name; a check of a given subject brings its own bytes and does not depend on it.
    if (GenResult r = BuildPresets(StandardPresetTables(), m_presets); !r.ok)
        m_buildError = r.message;
}

// Defined here because destroying the session pointer needs the complete Session type.
InertSetCheck::~InertSetCheck() = default;

// Returns the running session for a song, or a null pointer with `error` filled. Only one session
// is kept: the bass presets, with one song, share it from preset to preset, while a guitar preset
// goes through two songs and so starts the application for each.
std::unique_ptr<InertSetCheck::Session>& InertSetCheck::SessionOf(const ArticulationSong& song, std::string& error)
{
    // Songs are told apart by their bytes, not by file name.
    if (m_session && m_sessionSong == song.bytes)
        return m_session;
    // The old application is closed before the files are written and a new one starts, so two
    // never run side by side.
    m_session.reset();
    m_sessionSong.clear();
    std::array<fs::path, 2> songs;
    for (size_t i = 0; i < songs.size(); ++i) {
        const fs::path folder = m_scratch / (i ? "b" : "a");
        std::error_code ec;
        fs::create_directories(folder, ec);
        songs[i] = folder / song.fileName;
        if (const FileResult written = WriteFileAtomically(songs[i], song.bytes); !written) {
            error = FileErrorMessage(songs[i].string(), written.cause);
            return m_session;
        }
    }
    // Held locally until it has started, so m_session never refers to an application that failed
    // to open its song.
    auto session = std::make_unique<Session>(m_programFolder);
    if (std::string started = session->Start(songs); !started.empty()) {
        error = started;
        return m_session;
    }
    m_session = std::move(session);
    m_sessionSong = song.bytes;
    return m_session;
}

InertSetReport InertSetCheck::Check(const std::string& presetFile)
{
    InertSetReport report;
    report.preset = presetFile;
    if (!m_buildError.empty()) {
        report.error = m_buildError;
        return report;
    }
    // The three lookups supply different parts: the bytes from the built presets, the voice type
    // from the table row, the songs from the family. All must succeed before a subject can be
    // made.
    const auto built = std::find_if(m_presets.begin(), m_presets.end(),
                                    [&](const PresetOut& p) { return p.fileName == presetFile; });
    const auto& files = StandardPresetTables().files;
    const auto row = std::find_if(files.begin(), files.end(),
                                  [&](const PresetFileRow& r) { return r.fileName == presetFile; });
    const auto& families = InertSetFamilies();
    const auto family = std::find_if(families.begin(), families.end(), [&](const InertSetFamily& f) {
        return std::find(f.presets.begin(), f.presets.end(), presetFile) != f.presets.end();
    });
    if (built == m_presets.end() || row == files.end() || family == families.end()) {
        report.error = "no preset " + presetFile + " in the tables";
        return report;
    }
    return Check({presetFile, row->type, built->bytes}, *family);
}

// Converts the preset under both draws, then each variant, then the preset once more. With three
// sets on, one unwritten, one that changes the song under the low draw and one inert, that is 2 +
// 0 + 1 + 2 + 1 = 6 conversions.
InertSetReport InertSetCheck::CheckSong(const InertSetSubject& subject, const ArticulationSong& song)
{
    InertSetReport report;
    report.preset = subject.fileName;
    std::unique_ptr<Session>& session = SessionOf(song, report.error);
    if (!session)
        return report;
    const std::string& presetFile = subject.fileName;
    const std::vector<uint8_t>& preset = subject.bytes;
    const int type = subject.type;
    const auto convert = [&](const std::vector<uint8_t>& bytes, int draw) {
        // Counts attempts, so failed conversions are included.
        ++report.conversions;
        return session->Convert(type, presetFile, bytes, draw);
    };

    // One reference song per draw; a variant is compared only with the one made under the same
    // draw.
    std::array<Session::Converted, kDraws.size()> base;
    for (size_t d = 0; d < kDraws.size(); ++d) {
        base[d] = convert(preset, kDraws[d]);
        if (!base[d].ok) {
            report.error = presetFile + " does not convert " + song.fileName + base[d].messages;
            return report;
        }
    }
    const ULONG groupTime = session->GroupTime();
    const BOOL pitchBend = base[0].pitchBend;
    const std::vector<std::string> baseText = AssembledText(preset, presetFile, groupTime, pitchBend);
    // Decides whether the text shortcut may be used. When the texts differ or none could be
    // assembled, no set is reported as unwritten and each goes through conversion.
    report.textAssembledHere = !baseText.empty() && baseText == base[0].ruleText;

    report.switchedOn = SwitchedOnSets(preset, presetFile);
    for (int setNo : report.switchedOn) {
        const std::vector<uint8_t> variant = WithSetOff(preset, presetFile, setNo);
        if (report.textAssembledHere && AssembledText(variant, presetFile, groupTime, pitchBend) == baseText) {
            report.unwritten.push_back(setNo);
            continue;
        }
        bool same = true;
        // Stops at the first difference, since one changed song proves that the set acts. A set
        // that acts only under the high draw needs both conversions, as an inert one does.
        for (size_t d = 0; d < kDraws.size() && same; ++d) {
            const Session::Converted off = convert(variant, kDraws[d]);
            if (!off.ok) {
                report.failing.push_back(setNo);
                report.failures.push_back(off.messages);
                // Keeps a failing set out of the inert list, even when the song under the first
                // draw was unchanged.
                same = false;
                break;
            }
            same = off.song == base[d].song;
        }
        if (same)
            report.inert.push_back(setNo);
    }

    // The same preset converts to the same song at the end as at the start,
    // or no comparison above meant anything.
    const Session::Converted again = convert(preset, kDraws[0]);
    // The lists stay filled here, but the error makes the family check return before it merges
    // them.
    if (!again.ok || again.song != base[0].song)
        report.error = presetFile + " converts " + song.fileName +
                       " to another song the second time: the comparisons are void" + again.messages;
    return report;
}

InertSetReport InertSetCheck::Check(const InertSetSubject& subject, const InertSetFamily& family)
{
    InertSetReport report;
    report.preset = subject.fileName;
    report.family = family.name;
    if (family.songs.empty()) {
        report.error = "no song for the family " + family.name;
        return report;
    }
    // A set changes nothing when it changes none of the songs; it is
    // unwritten only where no song's text holds it.
    std::vector<InertSetReport> songs;
    // Stops at the first song with an error: the report then carries the error and the conversions
    // so far, but no lists of sets.
    for (const ArticulationSong& song : family.songs) {
        songs.push_back(CheckSong(subject, song));
        const InertSetReport& r = songs.back();
        report.conversions += r.conversions;
        // Stays true only if the text could be assembled here for every song.
        report.textAssembledHere = report.textAssembledHere && r.textAssembledHere;
        if (!r.error.empty()) {
            report.error = r.error;
            return report;
        }
    }
    const auto holds = [](const std::vector<int>& sets, int setNo) {
        return std::find(sets.begin(), sets.end(), setNo) != sets.end();
    };
    // Each song's report derives this list from the preset alone, so the first one stands for all.
    report.switchedOn = songs.front().switchedOn;
    for (int setNo : report.switchedOn) {
        bool failing = false, acting = false, written = false;
        std::string failure;
        // A set unwritten on one song and inert on another was written somewhere but never acted,
        // so it ends as inert. One that is inert on the first song and changes the second acts,
        // and enters no list.
        for (const InertSetReport& r : songs) {
            const auto f = std::find(r.failing.begin(), r.failing.end(), setNo);
            // Only the first song's failure is kept, found by position because `failures` runs
            // parallel to `failing`.
            if (f != r.failing.end() && !failing) {
                failing = true;
                failure = r.failures[size_t(f - r.failing.begin())];
            }
            const bool unwritten = holds(r.unwritten, setNo);
            written = written || !unwritten;
            acting = acting || (!unwritten && !holds(r.inert, setNo) && f == r.failing.end());
        }
        // Failure comes first: a set that fails on one song is reported as failing even if it acts
        // on another.
        if (failing) {
            report.failing.push_back(setNo);
            report.failures.push_back(failure);
        } else if (!written) {
            report.unwritten.push_back(setNo);
        } else if (!acting) {
            report.inert.push_back(setNo);
        }
    }
    return report;
}

// An error replaces all other lines. A preset with no inert, unwritten or failing sets gives no
// lines at all.
std::vector<std::string> InertSetLines(const InertSetReport& report)
{
    std::vector<std::string> lines;
    if (!report.error.empty()) {
        lines.push_back(report.preset + " error " + report.error);
        return lines;
    }
    // The order here is the order of the lines.
    const std::pair<const char*, const std::vector<int>*> kinds[] = {
        {"inert", &report.inert}, {"unwritten", &report.unwritten}, {"failing", &report.failing}};
    for (const auto& [kind, sets] : kinds)
        if (!sets->empty())
            lines.push_back(report.preset + " " + kind + NumbersText(*sets));
    return lines;
}
