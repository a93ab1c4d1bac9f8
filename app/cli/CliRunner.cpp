/*
 * Runs a parsed command from start to exit code. Run settles help, bad options and unusable
 * folders itself, then builds a Session, which wires settings, message output, application and
 * controller together. RunCommand reads the profile and calls one Session command; each of these
 * first goes through Start, and convert and list then apply the channel options before doing their
 * work. Failures are printed where they are found and travel upwards as exit codes. Cancelling
 * works through one global flag, which the view polls while a conversion reports progress.
 */
#include "app/cli/CliRunner.h"

#include "app/cli/CliOptions.h"
#include "app/cli/CliUi.h"
#include "app/core/ConversionController.h"
#include "app/core/IniSettings.h"
#include "app/core/LumoChInfoArray.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "app/core/VolantrixProc.h"
#include "engine/work/QuarnErrDlg.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/TextCodec.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <csignal>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// This type may be written from a signal handler and read by the normal flow, so the handler needs
// to do no more than set it.
volatile std::sig_atomic_t g_cancel = 0;

// The window the command line does not have: it only passes Ctrl-C on to a
// running folder conversion.
class CliView : public IConversionView {
public:
    explicit CliView(CVolantrixApp& app) : m_app(app) {}
    void OnInitialUpdate() override {}
    void OnChannelsChanged() override {}
    void OnNoteValueChanged() override {}
    void OnConvertStateChanging(int, bool) override {}
    void OnConvertStateChanged(int) override {}
    void OnInputEnabled(bool) override {}
    // The cancel request takes effect here, at a progress step, in the normal flow of the
    // conversion and not inside the signal handler.
    void OnProgressStep() override
    {
        if (CCliRunner::CancelRequested())
            if (CVolantrixDoc* doc = m_app.GetDocument())
                doc->CancelConvertFolder();
    }

private:
    CVolantrixApp& m_app;
};

std::string Joined(const std::vector<std::string>& names)
{
    std::string s;
    for (const std::string& n : names)
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

// Makes the path absolute without throwing; if that fails, the path is used as given. The clean-up
// works on the text alone, so the file need not exist yet: "a/../b.mid" becomes "b.mid" under the
// current folder.
fs::path Absolute(const std::string& path)
{
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? fs::path(path) : full.lexically_normal();
}

// One run of the program: the profile, the answers, the application core
// and the controller, with the options applied.
class Session {
public:
    Session(const CCliOptions& o, const fs::path& folder, std::ostream& out, std::ostream& err)
        : m_o(o), m_out(out), m_ui(err), m_app(m_settings, m_ui), m_control(m_app), m_view(m_app)
    {
        // The defaults for unanswered questions are settled here: continue with the GS question,
        // do not skip errors.
        m_ui.SetAcceptGs(o.acceptGs.value_or(true));
        m_ui.SetSkipErrors(o.skipErrors.value_or(false));
        // Without --output nothing is set, and the Save As answer falls back to the proposed name.
        if (!o.output.empty())
            m_ui.SetOutput(Absolute(o.output).string());
        m_app.SetProgramFolder(folder);
        m_control.SetConversionView(&m_view);
        ProcessorSetup setup;
        // These callbacks keep a pointer to this session and report through its m_ui, so the
        // session must stay at its address while the controller can call them.
        setup.errorDialogs = [this] {
            return std::make_unique<CQuarnErrDlgText>([this](const std::string& text) { Error(text); });
        };
        setup.log = [this](const std::string& line) { m_ui.Print(line); };
        setup.seed = o.seed;
        setup.keepUndo = false; // the song is saved and closed, never undone
        // The callback is set only when rule texts are wanted; otherwise the setup keeps its
        // default.
        if (!o.dumpRules.empty())
            setup.ruleText = [this](const CLumoChInfo& ch, const std::vector<std::string>& lines) {
                DumpRules(ch, lines);
            };
        m_control.SetProcessorSetup(std::move(setup));
    }
    // The destructor's body runs before any member is destroyed, so m_app can still reach the
    // settings and the message output it was built with.
    ~Session() { Finish(); }

    // What the end of a run keeps: the settings go back to the profile, the
    // port map to the data folder. The rest is memory.
    void Finish() { m_app.ExitInstance(); }
    // A copy would hold callbacks pointing to the session it was copied from. Deleting the copy
    // operations also keeps the compiler from supplying moves.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The profile, when one is given; false (reported) when it cannot be read.
    bool ReadProfile()
    {
        if (m_o.settings.empty())
            return true;
        const IniReadResult r = m_settings.ReadIniFile(Absolute(m_o.settings));
        if (!r.fileRead) {
            Error("--settings: " + r.message);
            return false;
        }
        // The file was read but something in it deserves a remark: this is a warning, and the run
        // goes on.
        if (!r.message.empty())
            m_ui.Print(CCliUi::Prefixed(r.message, MessageType::IconWarning));
        return true;
    }

    // Brings the application up, with a song when one is given, and selects the model. The callers
    // test the result as a condition, which relies on ExitOk being 0. Each failure has been
    // printed when this returns.
    int Start(const std::string& song, bool requireSong)
    {
        const AppStart start = m_app.InitInstance(song, &m_control, requireSong);
        switch (start) {
        case AppStart::Running:
            break;
        case AppStart::SetupFailed:
            Error("no instrument model could be loaded from '" + m_app.GetProgramFolder().string() + "'.");
            return CCliRunner::ExitSetup;
        case AppStart::LibraryMissing:
            Error("missing: " + m_control.GetMissingFile());
            return CCliRunner::ExitSetup;
        // The installation is usable and only the song is at fault, so this is a failed file and
        // not a set-up failure.
        case AppStart::NoSong:
        case AppStart::NoSongChosen:
            Error("'" + song + "' could not be opened.");
            return CCliRunner::ExitFailed;
        }
        // SelectModel answers 0 for success. An unknown name is reported together with the names
        // that are loaded, so the user can correct the option.
        if (!m_o.model.empty() && m_app.SelectModel(m_o.model) != 0) {
            std::vector<std::string> names;
            if (const CModelManager* models = m_app.GetModelManager())
                models->GetModelNames(names);
            Error("--model: no model named '" + m_o.model + "' is loaded (models: " + Joined(names) + ").");
            return CCliRunner::ExitSetup;
        }
        return CCliRunner::ExitOk;
    }

    int Convert()
    {
        const fs::path song = Absolute(m_o.target);
        if (const int code = Start(song.string(), true))
            return code;
        // The reason has already been printed. Nothing has been converted at this point, hence the
        // set-up code.
        if (!ApplyChannelOptions())
            return CCliRunner::ExitSetup;
        if (m_o.noteValue) {
            m_control.SetNoteValue(*m_o.noteValue);
            m_control.UpdateNoteValue();
        }
        // The start checked the library files a moment ago.
        m_control.OnConvertAfterCheck();
        const std::vector<ConvertRun>& runs = m_control.GetRuns();
        // The list is tested for being empty first because back() needs an element. A rule text
        // that could not be written fails the run even if the song itself was converted.
        if (runs.empty() || !runs.back().Complete() || m_dumpFailed) {
            Error("'" + song.string() + "' was not converted completely.");
            return CCliRunner::ExitFailed;
        }
        m_out << m_app.GetDocument()->GetPathName() << " (" << runs.back().converted << " channels converted)\n";
        return CCliRunner::ExitOk;
    }

    int ConvertFolder()
    {
        if (const int code = Start({}, false))
            return code;
        const ConvertFolderResult r = m_app.GetDocument()->ConvertFolder(Absolute(m_o.target).string());
        // The conversion did not run, so there are no counts to print.
        if (!r.ran)
            return CCliRunner::ExitFailed;
        const std::vector<ConvertRun>& runs = m_control.GetRuns();
        // Counts the runs that completed, to be held against the number of songs done further
        // down.
        const long complete = std::count_if(runs.begin(), runs.end(), [](const ConvertRun& run) {
            return run.Complete();
        });
        // Every song once: what was written, what was not and why is in the log.
        m_out << r.songCount << " songs: " << r.songsConverted << " converted completely, " << r.songsWithWarnings
              << " converted with warnings, " << r.songsConvertedWithErrors << " converted with errors, "
              << r.songsNotConverted << " not converted";
        // With 10 songs of which 4 were done before the cancel, this adds "6 not started
        // (canceled)".
        if (r.cancelled)
            m_out << ", " << r.songCount - r.songsDone << " not started (canceled)";
        m_out << "\n";
        // A folder without songs is only a warning: with all other counts at zero the exit code
        // stays ExitOk.
        if (r.songCount == 0)
            m_ui.Print(CCliUi::Prefixed("no song (*.mid) in '" + m_o.target + "'.", MessageType::IconWarning));
        // One sign of trouble is enough. Comparing the completed runs with the songs done catches
        // what the counts of r alone may not show: 3 songs done with 2 complete runs is a failure.
        const bool failed = r.songsWithErrors > 0 || r.songsNotConverted > 0 || r.cancelled ||
                            r.logCause != FileCause::None || complete < r.songsDone || m_dumpFailed;
        return failed ? CCliRunner::ExitFailed : CCliRunner::ExitOk;
    }

    int List()
    {
        if (const int code = Start(Absolute(m_o.target).string(), true))
            return code;
        // The options are applied before printing, so the table shows the channels as a conversion
        // with the same options would find them.
        if (!ApplyChannelOptions())
            return CCliRunner::ExitSetup;
        CVolantrixDoc* doc = m_app.GetDocument();
        CLumoChInfoArray& channels = m_app.GetModelManager()->GetChInfoArray();
        // Both voices as bank MSB-LSB-program, the program counted from 1 as
        // the window and the program lists count it.
        const int base = m_app.GetProgramNumberBase();
        m_out << FormatC("ch\tsource (program from %d)\tprogram\ttype\tvoice\ttarget (program from %d)\tconvert\tnotice\n",
                         base, base);
        for (int i = 0; i < CLumoChInfoArray::Count; ++i) {
            const CLumoChInfo& ch = channels.at(i);
            std::string notice;
            ch.GetNotice(notice);
            // Tabs separate the columns and a line end closes the row, so a notice containing
            // either would break the table for a program reading it.
            for (char& c : notice)
                if (c == '\n' || c == '\r' || c == '\t')
                    c = ' ';
            m_out << i + 1 << '\t' << doc->GetBankProgText(i) << '\t' << doc->GetProgramName(i) << '\t' << ch.m_iType
                  << '\t' << ch.GetVoiceName() << '\t'
                  << FormatC("%d-%d-%d", ch.m_byMsb, ch.m_byLsb, ch.m_byPro + base) << '\t'
                  << (ch.m_bEnable ? "on" : "off")
                  << '\t' << notice << '\n';
        }
        return CCliRunner::ExitOk;
    }

    int Check()
    {
        if (const int code = Start({}, false))
            return code;
        // All problems are printed before the command gives up, so one run shows everything that
        // is missing.
        const std::vector<std::string> problems = CVolantrixProc::CheckDataFiles(m_app.GetProgramFolder());
        for (const std::string& problem : problems)
            Error(problem);
        if (!problems.empty())
            return CCliRunner::ExitSetup;
        m_out << "Every required file is installed in " << m_app.GetProgramFolder().string() << ".\n";
        return CCliRunner::ExitOk;
    }

private:
    void Error(const std::string& text) { m_ui.Print(CCliUi::Prefixed(text, MessageType::IconError)); }

    // Applies the channel options in a fixed order, whatever their order on the command line:
    // reset, voice, enable, disable. Reset comes first so that it does not undo a voice chosen in
    // the same run, and disable comes after enable, so a channel named in both ends up off. False
    // means that an error was printed and the remaining options were not applied.
    bool ApplyChannelOptions()
    {
        CLumoChInfoArray& channels = m_app.GetModelManager()->GetChInfoArray();
        // Option channels run from 1 to 16 and the array from 0, hence n - 1 here and below.
        for (int n : m_o.reset)
            channels.at(n - 1).ResetVoice();
        for (const auto& [n, name] : m_o.voices) {
            CLumoChInfo& ch = channels.at(n - 1);
            const CLumoVoiceEntry* chosen = nullptr;
            std::vector<std::string> names;
            // The channel's own list is searched before the list of all voices, and the first
            // match wins. The loops do not stop at a match, because the names for the error
            // message are gathered on the same pass, from the second list only.
            for (const std::vector<CLumoVoiceEntry>* list : {&ch.m_voiceList, &ch.m_allVoiceList})
                for (const CLumoVoiceEntry& entry : *list) {
                    if (!chosen && EqualsNoCase(entry.m_strName, name) && entry.GetType() != LumoVoice::Other)
                        chosen = &entry;
                    if (list == &ch.m_allVoiceList && entry.GetType() != LumoVoice::Other)
                        names.push_back(entry.m_strName);
                }
            if (!chosen) {
                Error(FormatC("--voice: channel %d has no voice '%s' (voices: %s).", n, name.c_str(),
                              Joined(names).c_str()));
                return false;
            }
            // chosen points into the channel's own lists; the copy does not depend on them while
            // ChooseVoice changes the channel.
            const CLumoVoiceEntry entry = *chosen;
            ch.ChooseVoice(entry);
        }
        for (int n : m_o.enable) {
            std::string notice;
            // On refusal the notice holds the reason and ends the run; on success a notice that is
            // not empty is only passed on as a warning.
            if (!channels.at(n - 1).TryEnable(notice)) {
                Error(FormatC("--enable: channel %d cannot be converted. ", n) + notice);
                return false;
            }
            if (!notice.empty())
                m_ui.Print(CCliUi::Prefixed(FormatC("channel %d: ", n) + notice, MessageType::IconWarning));
        }
        for (int n : m_o.disable)
            channels.at(n - 1).m_bEnable = FALSE;
        // A voice chosen for a channel that is not converted changes nothing.
        for (const auto& [n, name] : m_o.voices)
            if (!channels.at(n - 1).m_bEnable)
                m_ui.Print(CCliUi::Prefixed(FormatC("--voice: channel %d is not converted, so its voice '%s' is not "
                                                    "used (--enable %d converts it).",
                                                    n, name.c_str(), n),
                                            MessageType::IconWarning));
        return true;
    }

    // Called back during a conversion with the rule lines of one channel. A failed write does not
    // stop the conversion; it is printed and remembered in m_dumpFailed, which turns the exit code
    // into a failure at the end.
    void DumpRules(const CLumoChInfo& ch, const std::vector<std::string>& lines)
    {
        const CVolantrixDoc* doc = m_app.GetDocument();
        const std::string song = doc ? fs::path(doc->GetSourcePath()).stem().string() : std::string("song");
        // The stored channel counts from 0 and the file name from 1: channel 0 of "tune.mid" goes
        // to "tune_ch01.txt".
        const fs::path path = Absolute(m_o.dumpRules) / FormatC("%s_ch%02d.txt", song.c_str(), ch.m_byCh + 1);
        std::string text;
        for (const std::string& line : lines)
            text += line + '\n';
        const FileResult written =
            WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        if (!written) {
            Error(FileErrorMessage(path.string(), written.cause));
            m_dumpFailed = true;
        }
    }

    const CCliOptions& m_o;
    std::ostream& m_out;
    // The order of these members matters: the application is built from the settings and the
    // message output, and the controller and the view from the application. Members are
    // constructed in the order declared, so a dependent one must stay below what it uses.
    CIniSettings m_settings;
    CCliUi m_ui;
    CVolantrixApp m_app;
    CConversionController m_control;
    CliView m_view;
    bool m_dumpFailed = false;
};

} // namespace

void CCliRunner::RequestCancel() { g_cancel = 1; }
bool CCliRunner::CancelRequested() { return g_cancel != 0; }
// Since Run leaves the flag set, a process that runs several commands must call this in between,
// or the next folder conversion is asked to stop at its first progress step.
void CCliRunner::ClearCancel() { g_cancel = 0; }

namespace {

int RunCommand(CliCommand command, Session& session)
{
    // The profile has to be read before a command starts the application, which works on these
    // settings.
    if (!session.ReadProfile())
        return CCliRunner::ExitSetup;
    switch (command) {
    case CliCommand::Convert:
        return session.Convert();
    case CliCommand::ConvertFolder:
        return session.ConvertFolder();
    case CliCommand::List:
        return session.List();
    case CliCommand::Check:
        return session.Check();
    // Help was answered by Run, and None comes only with a parse error, so neither is expected
    // here.
    default:
        return CCliRunner::ExitSetup;
    }
}

// The run the process ends with, still reachable: what a leak check counts
// as lost memory it is not.
Session* g_leftToSystem = nullptr;

} // namespace

int CCliRunner::Run(const std::vector<std::string>& args, const fs::path& programFolder, std::ostream& out,
                    std::ostream& err, End end)
{
    const CCliOptions o = CCliOptions::Parse(args);
    if (!o.ok()) {
        // After a mistake the usage goes to the message stream with a set-up code; when asked for,
        // it is the result and goes to out with ExitOk.
        err << "Error : " << o.error << "\n" << CCliOptions::Usage();
        return ExitSetup;
    }
    if (o.command == CliCommand::Help) {
        out << CCliOptions::Usage();
        return ExitOk;
    }
    const fs::path folder = o.dataDir.empty() ? programFolder : Absolute(o.dataDir);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << "Error : the data folder '" << folder.string() << "' does not exist.\n";
        return ExitSetup;
    }
    if (!o.dumpRules.empty()) {
        fs::create_directories(Absolute(o.dumpRules), ec);
        // The outcome of create_directories is not looked at; this test decides. A folder that
        // already existed passes, and a plain file of that name is refused.
        if (!fs::is_directory(Absolute(o.dumpRules), ec)) {
            err << "Error : --dump-rules: the folder '" << o.dumpRules << "' cannot be made.\n";
            return ExitSetup;
        }
    }

    auto session = std::make_unique<Session>(o, folder, out, err);
    const int code = RunCommand(o.command, *session);
    if (end == End::Process) {
        // Releasing the pointer below keeps the destructor from running at the end of Run, so the
        // settings and the port map must be written explicitly here.
        session->Finish();
        delete g_leftToSystem;
        g_leftToSystem = session.release();
    }
    return code;
}
