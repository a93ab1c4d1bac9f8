// mutatesongs [options] <volantrix> <count> <seed> <song>...: the damaged-song
// check. Makes <count> mutations of the songs (bits flipped, bytes set, a run
// of bytes doubled or dropped, a length word overwritten, the end cut off),
// each from the seed and its number, and converts each with "volantrix
// convert" in a scratch folder.
// mutatesongs --odd [options] <volantrix> <count> <seed>: the odd-song check.
// Makes <count> songs that are well formed but odd, each from the seed and
// its number: squashed time (notes a tick or two apart, divisions from 1 to
// 32767 ticks a quarter), dense overlaps (hundreds of long notes sounding
// together, strummed chords ringing for bars), extreme tempos (0, 1
// microsecond, 16,777,215, 400 beats a minute, a change every tick), extreme
// meters (1/1, 32/32, 255/64, a change every bar or within one) and long
// controller runs (up to 300,000 on a converted channel), and a mixture of
// them on several channels; the first song of each kind is its largest.
// A song passes when the program ends by itself within the time bound with
// exit 0 or 1, within the memory bound, saying nothing of memory running
// out, the song file it was given is unchanged, no temporary file is left,
// and an output it wrote reads again in midicsv (Debian package midicsv), a
// reader that is none of ours. Failing songs are kept in the scratch folder,
// which is named at the end.
// Options: --seconds N, the time bound of a conversion (60); --megabytes N,
// the bound of its peak memory (2000; its address space is held to twice
// that, so that a runaway song does not take the machine's memory);
// --jobs N, conversions side by side (1); --from N, the songs from the
// Nth on (to convert a failing one again); --list, a line for every song
// with its exit code, time and peak memory.

#include "platform/Random15.h"
#include "platform/TextCodec.h"
#include "tools/datagen/MidiFileBytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

size_t Below(Random15& r, size_t n) { return n == 0 ? 0 : (size_t(r.Next()) << 15 | size_t(r.Next())) % n; }

template <class T, size_t N>
T Pick(Random15& r, const T (&values)[N])
{
    return values[Below(r, N)];
}

// One to three changes of one kind or another.
std::string Mutate(Bytes& song, Random15& r)
{
    std::string what;
    const int changes = 1 + int(Below(r, 3));
    for (int c = 0; c < changes && !song.empty(); ++c) {
        const size_t at = Below(r, song.size());
        // Mostly changes that keep the layout, so that most songs still
        // reach the conversion: of ten, four flip a bit, two set a byte,
        // and one each doubles or drops a run, overwrites a word or cuts.
        const size_t kind = Below(r, 10);
        if (kind < 4) {
            song[at] ^= uint8_t(1u << Below(r, 8));
            what += " flip@" + std::to_string(at);
        } else if (kind < 6) {
            static const uint8_t values[] = {0x00, 0x7F, 0x80, 0xF0, 0xF7, 0xFF, 0x2F};
            song[at] = values[Below(r, sizeof values)];
            what += " set@" + std::to_string(at);
        } else if (kind == 6) {
            const size_t n = std::min<size_t>(1 + Below(r, 64), song.size() - at);
            song.insert(song.begin() + long(at), song.begin() + long(at), song.begin() + long(at + n));
            what += " double" + std::to_string(n) + "@" + std::to_string(at);
        } else if (kind == 7) {
            const size_t n = std::min<size_t>(1 + Below(r, 64), song.size() - at);
            song.erase(song.begin() + long(at), song.begin() + long(at + n));
            what += " drop" + std::to_string(n) + "@" + std::to_string(at);
        } else if (kind == 8) {
            static const uint32_t words[] = {0, 1, 0x7F, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF, 0x0FFFFFFF};
            const uint32_t w = words[Below(r, sizeof words / sizeof words[0])];
            for (size_t i = 0; i < 4 && at + i < song.size(); ++i)
                song[at + i] = uint8_t(w >> (24 - 8 * i));
            what += " word@" + std::to_string(at);
        } else {
            song.resize(at);
            what += " cut@" + std::to_string(at);
        }
    }
    return what;
}

// --- Odd songs ------------------------------------------------------------------

struct Meta {
    uint32_t tick;
    uint8_t type;
    Bytes data;
};

Meta Tempo(uint32_t tick, uint32_t us) { return {tick, 0x51, {uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}}; }
Meta Meter(uint32_t tick, int numerator, int power) { return {tick, 0x58, {uint8_t(numerator), uint8_t(power), 24, 8}}; }

// A part on a channel whose voice the models convert (steel guitar, finger
// bass, strings, trumpet, brass, tenor sax), its program and volume at 0.
struct Part {
    struct Message {
        uint32_t tick;
        uint8_t status, data1, data2;
    };
    struct Note {
        uint32_t tick, length;
        uint8_t key, velocity;
    };
    int channel;
    std::vector<Message> messages;
    std::vector<Note> notes;
    Part(int ch, int program) : channel(ch) { messages = {{0, 0xC0, uint8_t(program), 0}, {0, 0xB0, 7, 100}}; }
    void Play(uint32_t tick, uint32_t length, int key, int velocity)
    {
        notes.push_back({tick, length, uint8_t(key & 0x7F), uint8_t(std::clamp(velocity, 1, 127))});
    }
};

constexpr int Programs[] = {25, 33, 48, 56, 61, 66};

struct OddSong {
    uint16_t division = 480;
    std::vector<Meta> conductor{Meter(0, 4, 2), Tempo(0, 500000)};
    std::vector<Part> parts;
    std::string what;
    Bytes File() const
    {
        MidiFileBytes file(division);
        const int master = file.AddTrack();
        for (const Meta& m : conductor)
            file.Meta(master, m.tick, m.type, m.data);
        for (const Part& p : parts) {
            const int track = file.AddTrack();
            const uint8_t ch = uint8_t(p.channel);
            for (const Part::Message& m : p.messages)
                file.Channel(track, m.tick, m.status, ch, m.data1, m.data2);
            for (const Part::Note& n : p.notes)
                file.Note(track, n.tick, ch, n.key, n.velocity, n.length);
        }
        return file.Bytes();
    }
};

// Notes `step` ticks apart, `length` long: squashed time at odd divisions.
void Squashed(OddSong& s, Part& p, Random15& r, bool largest)
{
    static const uint16_t divisions[] = {1, 2, 3, 24, 96, 480, 960, 7680, 32767};
    static const uint32_t counts[] = {200, 1000, 3000};
    static const uint32_t lengths[] = {1, 2, 8, 100, 480};
    s.division = largest ? 480 : Pick(r, divisions);
    const uint32_t count = largest ? 3000 : Pick(r, counts);
    const uint32_t step = largest ? 2 : 1 + uint32_t(Below(r, 2));
    const uint32_t length = largest ? 480 : Pick(r, lengths);
    for (uint32_t i = 0; i < count; ++i)
        p.Play(4 * s.division + i * step, length, 36 + int(i * 5 % 48), 40 + int(i % 80));
    s.what += " squashed:" + std::to_string(count) + "x" + std::to_string(step) + "+" + std::to_string(length) + "/" +
              std::to_string(s.division);
}

// Long notes started a tick or a few apart: hundreds sound together.
void Overlaps(OddSong& s, Part& p, Random15& r, bool largest)
{
    static const uint32_t counts[] = {16, 64, 128, 256, 500, 1000};
    static const uint32_t lengths[] = {960, 3840};
    const uint32_t count = largest ? 1000 : Pick(r, counts);
    const uint32_t step = largest ? 2 : 1 + uint32_t(Below(r, 3));
    const uint32_t length = largest ? 960 : Pick(r, lengths);
    for (uint32_t i = 0; i < count; ++i)
        p.Play(1920 + i * step, length, 30 + int(i * 7 % 60), 60 + int(i % 60));
    s.what += " overlaps:" + std::to_string(count) + "x" + std::to_string(step) + "+" + std::to_string(length);
}

// Six-string chords strummed a beat apart, each ringing for bars.
void Chords(OddSong& s, Part& p, Random15& r, bool largest)
{
    static const uint32_t counts[] = {20, 100, 400};
    static const uint32_t rings[] = {4, 16};
    static const int shape[6] = {40, 47, 52, 56, 59, 64};
    const uint32_t count = largest ? 400 : Pick(r, counts);
    const uint32_t ring = largest ? 16 : Pick(r, rings);
    for (uint32_t c = 0; c < count; ++c)
        for (uint32_t string = 0; string < 6; ++string)
            p.Play(1920 + c * 480 + string * (1 + c % 3), ring * 480, shape[string] + int(c % 5), 70 + int(string) * 8);
    s.what += " chords:" + std::to_string(count) + "+" + std::to_string(ring) + "beats";
}

constexpr uint32_t OddTempos[] = {0, 1, 2, 915, 916, 150000, 200000, 499999, 15000000, 15000001, 0xFFFFFF};

// Tempos from 0 to the slowest three bytes carry, once or changing often.
void Tempos(OddSong& s, Part& p, Random15& r, bool largest)
{
    static const uint32_t counts[] = {1, 16, 1000};
    static const uint32_t steps[] = {1, 120, 480};
    const uint32_t count = largest ? 1000 : Pick(r, counts);
    const uint32_t step = largest ? 1 : Pick(r, steps);
    s.conductor = {Meter(0, 4, 2)};
    for (uint32_t i = 0; i < count; ++i)
        s.conductor.push_back(Tempo(i * step, largest ? OddTempos[i % std::size(OddTempos)] : Pick(r, OddTempos)));
    for (uint32_t i = 0; i < 64; ++i)
        p.Play(1920 + i * 240, 200, 48 + int(i * 3 % 24), 90);
    s.what += " tempos:" + std::to_string(count) + "x" + std::to_string(step);
}

// Meters of 1 to 255 beats of whole to 64th notes, at bar lines or within
// a bar.
void Meters(OddSong& s, Part& p, Random15& r, bool largest)
{
    static const std::pair<int, int> meters[] = {{1, 0}, {32, 5}, {255, 6}, {1, 6}, {255, 0}, {7, 3}, {5, 4}, {3, 2}};
    static const uint32_t counts[] = {1, 8, 200};
    const uint32_t count = largest ? 200 : Pick(r, counts);
    const bool withinBars = !largest && Below(r, 2) == 0;
    s.conductor = {Tempo(0, 500000)};
    uint32_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const auto [numerator, power] = largest ? meters[i % std::size(meters)] : Pick(r, meters);
        s.conductor.push_back(Meter(at, numerator, power));
        // A bar at 480 ticks a quarter: numerator × 1920 / 2^power ticks.
        const uint32_t bar = std::max<uint32_t>(1, uint32_t(numerator) * 1920u >> power);
        at += withinBars ? 1 + uint32_t(Below(r, bar)) : bar * (1 + uint32_t(Below(r, 2)));
    }
    for (uint32_t i = 0; i < 128; ++i)
        p.Play(i * 240, 200, 50 + int(i * 5 % 24), 80);
    s.what += std::string(" meters:") + std::to_string(count) + (withinBars ? " within bars" : "");
}

// A run of controllers or pitch bends, one a tick, along notes a beat apart.
void Controllers(OddSong& s, Part& p, Random15& r, bool largest)
{
    static const uint32_t counts[] = {1000, 10000, 100000, 300000};
    const uint32_t count = largest ? 300000 : Pick(r, counts);
    const int kind = largest ? 0 : int(Below(r, 6));
    for (uint32_t i = 0; i < count; i += 480)
        p.Play(1920 + i, 400, 48 + int(i / 480 % 24), 90);
    for (uint32_t i = 0; i < count; ++i) {
        static const uint8_t controls[] = {11, 1, 7, 64, 74};
        if (kind < 5)
            p.messages.push_back({1920 + i, 0xB0, controls[kind], uint8_t(i % 128)});
        else
            p.messages.push_back({1920 + i, 0xE0, uint8_t(i % 128), uint8_t(i / 128 % 128)});
    }
    s.what += " controllers:" + std::to_string(count) + (kind < 5 ? " cc" : " bends");
}

using Maker = void (*)(OddSong&, Part&, Random15&, bool);
constexpr Maker Makers[] = {Squashed, Overlaps, Chords, Tempos, Meters, Controllers};
constexpr size_t OddKinds = std::size(Makers) + 1; // and the mixture

// Song n: its kind is n's place among the kinds, the first song of each kind
// its largest; the last kind mixes small songs of the others on two to four
// channels.
OddSong MakeOdd(int n, Random15& r)
{
    OddSong s;
    const size_t kind = size_t(n) % OddKinds;
    const bool largest = size_t(n) < OddKinds;
    if (kind < std::size(Makers)) {
        // The largest on a steel guitar, the voice the most rules convert.
        s.parts.emplace_back(0, largest ? Programs[0] : Pick(r, Programs));
        Makers[kind](s, s.parts.back(), r, largest);
        return s;
    }
    // Each maker that sets the conductor replaces it: the last one's stays.
    const int channels = 2 + int(Below(r, 3));
    for (int c = 0; c < channels; ++c) {
        s.parts.emplace_back(c, Pick(r, Programs));
        Makers[Below(r, std::size(Makers))](s, s.parts.back(), r, false);
    }
    s.what = " mixture:" + s.what;
    return s;
}

// --- Running the program --------------------------------------------------------

struct Bounds {
    int seconds = 60;
    long megabytes = 2000;
};

struct Run {
    int code = 0;      // the exit code, or 128 + the signal; -1 when still running at the bound (then killed)
    long peakKb = 0;   // its peak resident memory
    double seconds = 0;
};

// A conversion that could not be started or waited for.
constexpr int kNotWaited = -2;

pid_t Start(const std::vector<std::string>& args, const fs::path& out, const Bounds& bounds)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        const rlim_t space = rlim_t(bounds.megabytes) * 2 * 1024 * 1024;
        const rlimit limit{space, space};
        ::setrlimit(RLIMIT_AS, &limit);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// Whether the child started then has ended, or was killed at the bound
// (then it has ended too); run holds how.
bool Ended(pid_t child, Clock::time_point started, const Bounds& bounds, Run& run)
{
    // A failed fork leaves no child to wait on (a wait on -1 would take
    // whichever child of this process ends next), and a wait that fails
    // says nothing of how the conversion ended: neither is a pass.
    if (child < 0) {
        run.code = kNotWaited;
        return true;
    }
    int status = 0;
    rusage usage{};
    const pid_t done = ::wait4(child, &status, WNOHANG, &usage);
    if (done < 0 && errno == EINTR)
        return false;
    if (done < 0) {
        run.code = kNotWaited;
        return true;
    }
    if (done == 0 && Clock::now() <= started + std::chrono::seconds(bounds.seconds))
        return false;
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::wait4(child, &status, 0, &usage);
        run.code = -1;
    } else {
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.peakKb = usage.ru_maxrss;
    run.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return true;
}

Run RunToEnd(const std::vector<std::string>& args, const fs::path& out, const Bounds& bounds)
{
    const auto started = Clock::now();
    const pid_t child = Start(args, out, bounds);
    Run run;
    while (!Ended(child, started, bounds, run))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return run;
}

// One song in its folder, converting.
struct Job {
    int n = 0;
    std::string what;
    Bytes song;
    fs::path folder;
    pid_t pid = 0;
    Clock::time_point started;
};

struct Tally {
    int failed = 0, converted = 0, refused = 0;
    std::map<std::string, int> reasons; // the first message of each song not converted
    double slowest = 0;
    long largestKb = 0;
};

// The checks of a song whose conversion ended: problems are printed and the
// folder kept, else the folder goes.
void Check(const Job& job, const Run& run, const Bounds& bounds, const std::string& label, bool list, Tally& tally)
{
    const fs::path source = job.folder / "song.mid", output = job.folder / "song_lumo.mid";
    std::vector<std::string> problems;
    if (run.code == kNotWaited)
        problems.push_back("could not be started or waited for");
    else if (run.code < 0)
        problems.push_back("still running after " + std::to_string(bounds.seconds) + " s");
    else if (run.code != 0 && run.code != 1)
        problems.push_back("ended with " + std::to_string(run.code));
    if (run.peakKb > bounds.megabytes * 1024)
        problems.push_back("took " + std::to_string(run.peakKb / 1024) + " MB");
    const std::string messages(std::istreambuf_iterator<char>(std::ifstream(job.folder / "messages.txt").rdbuf()), {});
    if (AsciiLower(messages).find("memory") != std::string::npos)
        problems.push_back("ran out of memory");
    if (ReadAll(source) != job.song)
        problems.push_back("the source changed");
    for (const auto& entry : fs::directory_iterator(job.folder))
        if (entry.path().extension() == ".tmp")
            problems.push_back("a temporary file was left: " + entry.path().filename().string());
    tally.slowest = std::max(tally.slowest, run.seconds);
    tally.largestKb = std::max(tally.largestKb, run.peakKb);
    if (fs::exists(output)) {
        ++tally.converted;
        if (RunToEnd({"midicsv", output.string(), (job.folder / "song.csv").string()}, job.folder / "midicsv.txt",
                     Bounds{})
                .code != 0)
            problems.push_back("midicsv cannot read the output");
    } else if (run.code == 0 || run.code == 1) {
        ++tally.refused;
        std::string first = messages.substr(0, messages.find('\n'));
        // The reason without the file's name and the byte.
        const size_t name = first.find(source.string());
        if (name != std::string::npos)
            first.replace(name, source.string().size(), "SONG");
        first = first.substr(0, first.find(" (at byte"));
        for (size_t i = 0; i < first.size(); ++i) {
            if (first.compare(i, 2, "0x") == 0 && i + 4 <= first.size())
                first.replace(i + 2, 2, "##");
            if (first[i] >= '0' && first[i] <= '9')
                first[i] = '#';
        }
        ++tally.reasons[first.substr(0, 100)];
    }
    // What the song is, without the space each piece of it begins with.
    const char* what = job.what.c_str() + (job.what.empty() ? 0 : 1);
    if (list)
        std::printf("%s %d (%s): exit %d, %.2f s, %ld MB\n", label.c_str(), job.n, what, run.code, run.seconds,
                    run.peakKb / 1024);
    if (problems.empty()) {
        fs::remove_all(job.folder);
        return;
    }
    ++tally.failed;
    std::printf("%s %d (%s):", label.c_str(), job.n, what);
    for (const std::string& p : problems)
        std::printf(" %s;", p.c_str());
    std::printf(" %.1f s, %ld MB; kept in %s\n", run.seconds, run.peakKb / 1024, job.folder.c_str());
    std::fflush(stdout);
}

int Usage()
{
    std::fprintf(stderr, "usage: mutatesongs [--seconds N] [--megabytes N] [--jobs N] [--from N] [--list] <volantrix> "
                         "<count> <seed> <song>...\n"
                         "       mutatesongs --odd [--seconds N] [--megabytes N] [--jobs N] [--from N] [--list] "
                         "<volantrix> <count> <seed>\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    bool odd = false, list = false;
    Bounds bounds;
    int jobs = 1, from = 0;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string option = argv[i];
        if (option == "--odd" || option == "--list") {
            (option == "--odd" ? odd : list) = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage();
        const long value = std::atol(argv[++i]);
        if (value < (option == "--from" ? 0 : 1))
            return Usage();
        if (option == "--seconds")
            bounds.seconds = int(value);
        else if (option == "--megabytes")
            bounds.megabytes = value;
        else if (option == "--jobs")
            jobs = int(value);
        else if (option == "--from")
            from = int(value);
        else
            return Usage();
    }
    if (argc - i < (odd ? 3 : 4) || (odd && argc - i > 3))
        return Usage();
    const std::string program = fs::absolute(argv[i]).string();
    const int count = std::atoi(argv[i + 1]);
    const uint32_t seed = uint32_t(std::strtoul(argv[i + 2], nullptr, 10));
    std::vector<Bytes> songs;
    for (int k = i + 3; k < argc; ++k)
        songs.push_back(ReadAll(argv[k]));
    const std::string label = odd ? "odd song" : "mutation";
    const fs::path scratch =
        fs::temp_directory_path() / ((odd ? "vx_oddsongs_" : "vx_mutatesongs_") + std::to_string(::getpid()));
    fs::create_directories(scratch);
    Tally tally;
    std::vector<Job> running;
    const int first = std::min(from, count);
    int next = first;
    const auto began = Clock::now();
    while (next < count || !running.empty()) {
        while (next < count && int(running.size()) < jobs) {
            Job job;
            job.n = next++;
            Random15 r(seed + uint32_t(job.n) * 7919u);
            if (odd) {
                const OddSong s = MakeOdd(job.n, r);
                job.song = s.File();
                job.what = s.what;
            } else {
                job.song = songs[size_t(job.n) % songs.size()];
                job.what = " song " + std::to_string(size_t(job.n) % songs.size() + 1) + ":" + Mutate(job.song, r);
            }
            job.folder = scratch / std::to_string(job.n);
            fs::create_directories(job.folder);
            WriteAll(job.folder / "song.mid", job.song);
            job.started = Clock::now();
            job.pid = Start({program, "convert", (job.folder / "song.mid").string()}, job.folder / "messages.txt",
                            bounds);
            running.push_back(std::move(job));
        }
        bool ended = false;
        for (auto it = running.begin(); it != running.end();) {
            Run run;
            if (!Ended(it->pid, it->started, bounds, run)) {
                ++it;
                continue;
            }
            Check(*it, run, bounds, label, list, tally);
            it = running.erase(it);
            ended = true;
        }
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    std::printf("%d %ss: %d converted, %d refused, %d failed (%.0f s; the slowest %.1f s, the largest %ld MB)\n",
                count - first, label.c_str(), tally.converted, tally.refused, tally.failed, took, tally.slowest,
                tally.largestKb / 1024);
    for (const auto& [reason, n] : tally.reasons)
        std::printf("  %4d refused: %s\n", n, reason.c_str());
    if (tally.failed == 0)
        fs::remove_all(scratch);
    else
        std::printf("failing songs in %s\n", scratch.c_str());
    return tally.failed == 0 ? 0 : 1;
}
