/*
 * Turns the argument list into a filled CCliOptions, or into one whose error text names the first
 * problem met. Run takes the command from the first argument, then walks the rest, handing each
 * option to a handler that may consume the arguments after it. The handlers share the position m_i
 * and the result m_o with Run, and they report failure by setting m_o.error, which ends the walk.
 * Only after the walk does Check compare the options with the command, so their order on the line
 * does not matter.
 */
#include "app/cli/CliOptions.h"

#include "app/core/ConversionController.h"

#include <charconv>
#include <string_view>

namespace {

// A whole decimal number without sign, within [low, high].
bool ParseNumber(std::string_view text, long low, long high, long& out)
{
    // Ten characters are enough for 4294967295, the largest bound used here. Leading zeros count
    // towards the ten.
    if (text.empty() || text.size() > 10)
        return false;
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with end before
    // the "x"; comparing end with the end of the text refuses it. out is written only on success.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

// At least one character must follow the dashes, so a bare "--" and anything with a single dash
// count as plain arguments.
bool IsOption(const std::string& arg) { return arg.size() > 2 && arg.compare(0, 2, "--") == 0; }

bool EndsWithMid(const std::string& path)
{
    // Without this guard the subtraction below would wrap around for a path shorter than four
    // characters.
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    // The case of the ending is ignored: "SONG.MID" gives the tail ".MID", which is lowered to
    // ".mid" and accepted.
    return tail == ".mid";
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : m_args(args) {}

    CCliOptions Run()
    {
        if (m_args.empty())
            return Fail("no command given");
        const std::string& command = m_args[0];
        if (command == "convert")
            m_o.command = CliCommand::Convert;
        else if (command == "convert-folder")
            m_o.command = CliCommand::ConvertFolder;
        else if (command == "list")
            m_o.command = CliCommand::List;
        else if (command == "check")
            m_o.command = CliCommand::Check;
        else if (command == "--help" || command == "-h" || command == "help")
            m_o.command = CliCommand::Help;
        else
            return Fail("unknown command '" + command + "'");
        // Help returns at once, so whatever follows it on the line is neither read nor checked.
        if (m_o.command == CliCommand::Help)
            return m_o;

        // The increment steps past the last argument consumed; Value and Channels have already
        // moved m_i over what they took.
        for (m_i = 1; m_i < m_args.size() && m_o.error.empty(); ++m_i) {
            const std::string& arg = m_args[m_i];
            if (!IsOption(arg)) {
                // There is one target at most, and none for check. This is also where a surplus
                // value after a single-value option ends up.
                if (!m_o.target.empty() || m_o.command == CliCommand::Check)
                    return Fail("unexpected argument '" + arg + "'");
                m_o.target = arg;
                continue;
            }
            Option(arg);
        }
        if (!m_o.error.empty())
            return m_o;
        if (m_o.target.empty() && m_o.command != CliCommand::Check)
            return Fail(m_o.command == CliCommand::ConvertFolder ? "no folder given" : "no song given");
        return Check();
    }

private:
    CCliOptions Fail(const std::string& why)
    {
        m_o.error = why;
        return m_o;
    }

    // Takes the argument after the option and moves m_i onto it. An argument that looks like an
    // option is not taken, so "--model --seed 5" reports a missing value for --model instead of
    // using "--seed" as a name.
    bool Value(const std::string& option, std::string& out)
    {
        if (m_i + 1 >= m_args.size() || IsOption(m_args[m_i + 1])) {
            m_o.error = option + ": a value is missing";
            return false;
        }
        out = m_args[++m_i];
        // An empty value is refused because an empty string in m_o means that the option was not
        // given; Check and the runner rely on that.
        if (out.empty()) {
            m_o.error = option + ": the value is empty";
            return false;
        }
        return true;
    }

    bool Channel(const std::string& option, std::string_view text, int& out)
    {
        long n = 0;
        if (!ParseNumber(text, 1, 16, n)) {
            m_o.error = option + ": '" + std::string(text) + "' is not a channel from 1 to 16";
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }

    // One or more channels, as separate arguments or joined by commas.
    void Channels(const std::string& option, std::vector<int>& out)
    {
        // The same option may be given again and adds to its list, so what this call contributed
        // is measured against the old size.
        const size_t before = out.size();
        // In "--enable 1,3 5 song.mid" the arguments "1,3" and "5" are consumed and give 1, 3 and
        // 5. "song.mid" holds other characters and ends the list unconsumed, so that Run takes it
        // as the target.
        while (m_i + 1 < m_args.size() && !IsOption(m_args[m_i + 1])) {
            const std::string& arg = m_args[m_i + 1];
            if (arg.empty() || arg.find_first_not_of("0123456789,") != std::string::npos) {
                if (out.size() > before)
                    break; // the song or folder after the channels
                m_o.error = option + ": '" + arg + "' is not a channel from 1 to 16";
                return;
            }
            ++m_i;
            size_t start = 0;
            for (;;) {
                const size_t comma = arg.find(',', start);
                int ch = 0;
                // Without a further comma, comma is npos and the length is huge; substr cuts it at
                // the end of the text. An empty piece, as in "1,,2" or "1,", fails in ParseNumber
                // and is reported.
                if (!Channel(option, std::string_view(arg).substr(start, comma - start), ch))
                    return;
                out.push_back(ch);
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        }
        if (out.size() == before)
            m_o.error = option + ": no channel given";
    }

    void Option(const std::string& arg)
    {
        std::string v;
        if (arg == "--data-dir") {
            Value(arg, m_o.dataDir);
        } else if (arg == "--settings") {
            Value(arg, m_o.settings);
        } else if (arg == "--model") {
            Value(arg, m_o.model);
        } else if (arg == "--output") {
            // The ending is tested only when Value succeeded, so its own message is not replaced.
            if (Value(arg, m_o.output) && !EndsWithMid(m_o.output))
                m_o.error = arg + ": '" + m_o.output + "' does not end in .mid";
        } else if (arg == "--dump-rules") {
            Value(arg, m_o.dumpRules);
        } else if (arg == "--note-value") {
            long ticks = 0;
            if (!Value(arg, v))
                return;
            // The range is tested first, so NoteValueToIndex sees only parsed values from 1 to
            // 100000; its negative answer marks a length that is not in the list.
            if (!ParseNumber(v, 1, 100000, ticks) || CConversionController::NoteValueToIndex(ticks) < 0)
                m_o.error = arg + ": '" + v +
                            "' is not one of 80, 120, 160, 180, 240, 320, 360, 480, 640, 720, 960, 1280, 1440, "
                            "1920, 2880";
            else
                m_o.noteValue = ticks;
        } else if (arg == "--seed") {
            long seed = 0;
            if (!Value(arg, v))
                return;
            if (!ParseNumber(v, 0, 4294967295L, seed))
                m_o.error = arg + ": '" + v + "' is not a whole number from 0 to 4294967295";
            else
                m_o.seed = static_cast<uint32_t>(seed);
        } else if (arg == "--enable") {
            Channels(arg, m_o.enable);
        } else if (arg == "--disable") {
            Channels(arg, m_o.disable);
        } else if (arg == "--reset") {
            Channels(arg, m_o.reset);
        } else if (arg == "--voice") {
            if (!Value(arg, v))
                return;
            // The first "=" divides the two parts, so the voice name may itself contain one:
            // "3=A=B" is channel 3 with the voice "A=B". "3=" is refused here, and "=A" by
            // Channel.
            const size_t eq = v.find('=');
            int ch = 0;
            if (eq == std::string::npos || eq + 1 >= v.size())
                m_o.error = arg + ": '" + v + "' is not of the form CHANNEL=VOICE";
            else if (Channel(arg, std::string_view(v).substr(0, eq), ch))
                m_o.voices.emplace_back(ch, v.substr(eq + 1));
        } else if (arg == "--accept-gs" || arg == "--reject-gs") {
            // Either spelling gives the optional a value, so Check can tell "rejected" from "not
            // given". When both are on the line, the last one counts.
            m_o.acceptGs = arg == "--accept-gs";
        } else if (arg == "--skip-errors" || arg == "--no-skip-errors") {
            m_o.skipErrors = arg == "--skip-errors";
        } else {
            m_o.error = "unknown option '" + arg + "'";
        }
    }

    // Options that have no meaning for the command are refused rather than
    // silently ignored.
    CCliOptions Check()
    {
        const CliCommand c = m_o.command;
        const bool channelOptions = !m_o.enable.empty() || !m_o.disable.empty() || !m_o.reset.empty() ||
                                    !m_o.voices.empty();
        if (c != CliCommand::Convert) {
            if (!m_o.output.empty())
                return Fail("--output: only convert writes one song");
            // This asks whether the optional holds a value, not whether the number is non-zero.
            // The same holds for the seed below, where 0 is a valid choice.
            if (m_o.noteValue)
                return Fail("--note-value: only convert takes a note value");
        }
        if (channelOptions && c != CliCommand::Convert && c != CliCommand::List)
            return Fail("--enable, --disable, --voice and --reset apply to convert and list only");
        if (c != CliCommand::Convert && c != CliCommand::ConvertFolder) {
            if (!m_o.dumpRules.empty())
                return Fail("--dump-rules: only a conversion writes rule texts");
            if (m_o.seed)
                return Fail("--seed: only a conversion uses the random generator");
        }
        // Both spellings are refused outside convert-folder, since --no-skip-errors also fills the
        // optional.
        if (c != CliCommand::ConvertFolder && m_o.skipErrors)
            return Fail("--skip-errors and --no-skip-errors apply to convert-folder only");
        if (c == CliCommand::Check && (m_o.acceptGs || !m_o.model.empty()))
            return Fail("check takes no song options");
        return m_o;
    }

    const std::vector<std::string>& m_args;
    // Index of the argument being handled, or of the last one an option has consumed.
    size_t m_i = 0;
    CCliOptions m_o;
};

} // namespace

CCliOptions CCliOptions::Parse(const std::vector<std::string>& args) { return Parser(args).Run(); }

const char* CCliOptions::Usage()
{
    return "Usage:\n"
           "  volantrix convert SONG.mid [--output FILE] [--enable N...] [--disable N...] [--voice N=NAME]\n"
           "                    [--reset N...] [--note-value TICKS] [--model NAME] [--accept-gs|--reject-gs]\n"
           "                    [--dump-rules DIR] [--seed N]\n"
           "  volantrix convert-folder DIR [--skip-errors|--no-skip-errors] [--model NAME]\n"
           "                    [--accept-gs|--reject-gs] [--dump-rules DIR] [--seed N]\n"
           "  volantrix list SONG.mid [--model NAME] [--accept-gs|--reject-gs] [--enable N...] [--disable N...]\n"
           "                    [--voice N=NAME] [--reset N...]\n"
           "  volantrix check\n"
           "Every command also takes --data-dir DIR (default: the program's folder) and --settings FILE.\n"
           "Exit codes: 0 all converted, 1 a file or channel failed, 2 set-up failure or bad options.\n";
}
