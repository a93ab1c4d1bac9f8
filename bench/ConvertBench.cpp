// Whole songs converted as the command line converts them: the song's bytes
// written to a file, then "volantrix convert SONG --output OUT --seed 1" run
// through the application core on the data folder the build wrote, which
// reads the song, converts every enabled channel and writes the converted
// file. Each conversion starts the application anew, as the command does;
// what a process start adds beside it (loading, the first touch of memory)
// is measured by running the program itself.
//
// The songs: the example song of the data folder, and a band song of five
// minutes with sixteen channels made from a seed; each also at two, four and
// eight times its length. A song's time should grow with its length: x2, x4
// and x8 should cost about two, four and eight times x1. Beside the time per
// song each reports how many times faster than the song plays it converts
// ("x realtime", from CPU time).
//
// The program runs reported with user and system CPU time and the peak
// memory of the process (its largest resident set). Where the machine
// counts them, each song also reports the instructions one conversion
// takes (in millions): unlike the time, they hardly vary with what else
// the machine runs.
//
// The songs that push the sizes (many notes on one channel, every note at
// one tick, one very long note) at growing sizes: their time should grow no
// faster than their size. Songs of many notes sounding together, from
// sixteen to a thousand at once, should take about as many instructions
// per note as sixteen do.
//
// CONVERT_BENCH_DATA_DIR and CONVERT_BENCH_PROGRAM name another data folder
// and program (a copy of an earlier build, to compare against).
// CONVERT_BENCH_SONGS names a folder the songs are written into and left in,
// so that another program (a profiler, an earlier build) converts the same
// bytes; the band song's options are those of BandSong below.

#include "app/cli/CliRunner.h"
#include "support/SongBytes.h"

#include "BenchInstructions.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using songbytes::Bytes;

constexpr uint32_t kBandSeed = 64;
constexpr int kBandMinutes = 5;

std::string Setting(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

const fs::path& DataDir()
{
    static const fs::path dir = Setting("CONVERT_BENCH_DATA_DIR", VOLANTRIX_DATA_DIR);
    return dir;
}

Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder of this run for the songs and what the program writes.
fs::path OwnScratch() { return fs::temp_directory_path() / ("vx_convert_bench_" + std::to_string(::getpid())); }

const fs::path& Scratch()
{
    static const fs::path dir = [] {
        const std::string kept = Setting("CONVERT_BENCH_SONGS", "");
        fs::path d = kept.empty() ? OwnScratch() : fs::path(kept);
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

struct SongFile {
    fs::path path;
    double seconds = 0;
    size_t bytes = 0;
    std::vector<std::string> options; // beside the song, the output and the seed
};

// The song written once into the scratch folder under the name.
const SongFile& Prepared(const std::string& name, const std::function<Bytes()>& make,
                         const std::vector<std::string>& options = {})
{
    static std::map<std::string, SongFile> files;
    auto it = files.find(name);
    if (it != files.end())
        return it->second;
    const Bytes bytes = make();
    SongFile f;
    f.path = Scratch() / (name + ".mid");
    std::ofstream(f.path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (const std::optional<songbytes::Song> song = songbytes::Read(bytes))
        f.seconds = songbytes::Seconds(*song);
    f.bytes = bytes.size();
    f.options = options;
    return files.emplace(name, f).first->second;
}

const SongFile& ExampleSong(int times)
{
    return Prepared("example_x" + std::to_string(times), [times] {
        const Bytes once = ReadFile(DataDir() / "examples" / "demo_band.mid");
        const std::optional<songbytes::Song> song = songbytes::Read(once);
        return song ? songbytes::Write(songbytes::Repeated(*song, times)) : Bytes{};
    });
}

// Twelve of the sixteen channels convert: the choir and the pop vocal are
// switched on, the vocal singing a pop-vocal voice.
const SongFile& BandSong(int times)
{
    return Prepared(
        "band_x" + std::to_string(times), [times] { return songbytes::BandSong(kBandSeed, kBandMinutes * times); },
        {"--enable", "6", "--enable", "7", "--voice", "7=Girls/DaBaDoBe"});
}

std::vector<std::string> ConvertArgs(const SongFile& song)
{
    const fs::path out = Scratch() / (song.path.stem().string() + "_out.mid");
    std::vector<std::string> args{"convert", song.path.string(), "--output", out.string(), "--seed", "1"};
    args.insert(args.end(), song.options.begin(), song.options.end());
    return args;
}

double CpuSeconds()
{
    timespec t = {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The song's length and how many times faster than it plays one conversion
// took, in CPU time.
void SongCounters(benchmark::State& state, const SongFile& song, double cpuSecondsPerSong)
{
    state.counters["song s"] = song.seconds;
    state.counters["x realtime"] = cpuSecondsPerSong > 0 ? song.seconds / cpuSecondsPerSong : 0;
}

// Instructions per song in millions, where the machine counts them.
void InstructionCounter(benchmark::State& state, std::optional<uint64_t> count)
{
    if (count)
        state.counters["M instructions"] = double(*count) / 1e6 / double(state.iterations());
}

// --- In this process ---

void ConvertInProcess(benchmark::State& state, const SongFile& song)
{
    if (song.bytes == 0) {
        state.SkipWithError("the song could not be made");
        return;
    }
    const std::vector<std::string> args = ConvertArgs(song);
    const BenchInstructions counter;
    const double start = CpuSeconds();
    counter.Start();
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = CCliRunner::Run(args, DataDir(), out, err);
        if (code != CCliRunner::ExitOk) {
            state.SkipWithError(("the conversion failed: " + err.str()).c_str());
            return;
        }
    }
    InstructionCounter(state, counter.Stop());
    SongCounters(state, song, (CpuSeconds() - start) / double(state.iterations()));
    state.counters["written KB"] = double(fs::file_size(args[3])) / 1e3;
}

void BM_ExampleSong(benchmark::State& state) { ConvertInProcess(state, ExampleSong(int(state.range(0)))); }
void BM_BandSong(benchmark::State& state) { ConvertInProcess(state, BandSong(int(state.range(0)))); }

// --- The program itself ---

struct ProcessRun {
    bool ok = false;
    double cpuMs = 0;
    double peakMiB = 0;
};

ProcessRun RunProgram(const std::vector<std::string>& args)
{
    static const std::string program = Setting("CONVERT_BENCH_PROGRAM", VOLANTRIX_PROGRAM);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProcessRun run;
    int status = 0;
    struct rusage usage = {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakMiB = double(usage.ru_maxrss) / 1024;
    return run;
}

// The time is the child's CPU time (user and system).
void ConvertProcess(benchmark::State& state, const SongFile& song)
{
    const std::vector<std::string> args = ConvertArgs(song);
    double peak = 0, cpu = 0;
    // Counts the children the runs start, whose counts join it as each ends.
    const BenchInstructions counter(true);
    counter.Start();
    for (auto _ : state) {
        const ProcessRun run = RunProgram(args);
        if (!run.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(run.cpuMs / 1e3);
        cpu += run.cpuMs / 1e3;
        peak = std::max(peak, run.peakMiB);
    }
    InstructionCounter(state, counter.Stop());
    SongCounters(state, song, cpu / double(state.iterations()));
    state.counters["peak MiB"] = peak;
}

void BM_ExampleSongProgram(benchmark::State& state) { ConvertProcess(state, ExampleSong(int(state.range(0)))); }
void BM_BandSongProgram(benchmark::State& state) { ConvertProcess(state, BandSong(int(state.range(0)))); }

BENCHMARK(BM_ExampleSongProgram)->ArgName("x")->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandSongProgram)->ArgName("x")->Arg(1)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- Long controller runs ---

// A few notes under a run of controller changes, the run on the converted
// guitar's channel or on a piano's beside it, which no voice converts. The
// converted run is copied into every copy of the channel's work and onto
// every string the guitar's notes take, and its memory is the program's
// peak: "kB per controller" is the peak over the run's length. Run as the
// program, before anything is converted in this process (see below).
const SongFile& ControllerRunSong(uint32_t controllers, bool converted)
{
    return Prepared((converted ? "controllers_" : "controllers_unconverted_") + std::to_string(controllers),
                    [=] { return songbytes::ControllerRunSong(controllers, converted); });
}

void ControllerRun(benchmark::State& state, bool converted)
{
    const auto controllers = uint32_t(state.range(0));
    ConvertProcess(state, ControllerRunSong(controllers, converted));
    if (state.counters.count("peak MiB"))
        state.counters["kB per controller"] = state.counters["peak MiB"] * 1048.576 / controllers;
}

void BM_ControllerRunProgram(benchmark::State& state) { ControllerRun(state, true); }
void BM_ControllerRunUnconvertedProgram(benchmark::State& state) { ControllerRun(state, false); }

BENCHMARK(BM_ControllerRunProgram)
    ->ArgName("controllers")
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControllerRunUnconvertedProgram)
    ->ArgName("controllers")
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// --- Notes sounding together ---

// A note's harmony is every note that sounds with it, and each note keeps
// the harmonies of all the notes it sounds with: a conversion's cost per
// note must not grow with the square of the notes sounding at once. A row
// of a thousand at once should take no more than four times the
// instructions per note of the row of sixteen. The program itself converts
// these songs, so that each row reports its peak memory beside its time,
// and its instructions where the machine counts them, in millions and per
// note; they run before the conversions in this process, as the program's
// rows above do.
void ConvertTogether(benchmark::State& state, const std::string& name, uint32_t notes,
                     const std::function<Bytes()>& make)
{
    ConvertProcess(state, Prepared(name, make));
    state.counters["notes"] = notes;
    if (state.counters.count("M instructions"))
        state.counters["k instructions per note"] = state.counters["M instructions"] * 1e3 / notes;
}

// 1,000 notes each a bar long, `together` starting in every bar.
void BM_NotesSoundingTogether(benchmark::State& state)
{
    const auto together = uint32_t(state.range(0));
    ConvertTogether(state, "together_" + std::to_string(together), 1000,
                    [together] { return songbytes::OverlappingNotesSong(1000, 3840, together); });
}

// 500 notes two ticks apart, each a quarter note long: 480 at once.
void BM_NotesTwoTicksApart(benchmark::State& state)
{
    ConvertTogether(state, "two_ticks_apart", 500, [] { return songbytes::OverlappingNotesSong(500, 960, 480); });
}

// 400 strummed six-string chords a beat apart, each ringing `beats` beats.
void BM_RingingChords(benchmark::State& state)
{
    const auto beats = uint32_t(state.range(0));
    ConvertTogether(state, "ringing_chords_" + std::to_string(beats), 400 * 6,
                    [beats] { return songbytes::RingingChordsSong(400, beats); });
}

BENCHMARK(BM_NotesSoundingTogether)
    ->ArgName("together")
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotesTwoTicksApart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RingingChords)->ArgName("beats")->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);

// The conversions in this process run after the program's: a child's peak
// memory counts the pages it was forked with, and those grow with every song
// converted here.
BENCHMARK(BM_ExampleSong)->ArgName("x")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandSong)->ArgName("x")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// --- The songs that push the sizes ---

void ConvertSized(benchmark::State& state, const std::string& kind, const std::function<Bytes(uint32_t)>& make)
{
    const auto size = uint32_t(state.range(0));
    const SongFile& song = Prepared(kind + "_" + std::to_string(size), [&] { return make(size); });
    const std::vector<std::string> args = ConvertArgs(song);
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = CCliRunner::Run(args, DataDir(), out, err);
        if (code == CCliRunner::ExitSetup) {
            state.SkipWithError(("the program could not start: " + err.str()).c_str());
            return;
        }
        state.counters["refused"] = code == CCliRunner::ExitOk ? 0 : 1;
    }
}

void BM_ManyNotes(benchmark::State& state) { ConvertSized(state, "many_notes", songbytes::ManyNotesSong); }
void BM_NotesAtOneTick(benchmark::State& state) { ConvertSized(state, "one_tick", songbytes::NotesAtOneTickSong); }
void BM_OneLongNote(benchmark::State& state) { ConvertSized(state, "long_note", songbytes::OneLongNoteSong); }

// Up to the limits the parts convert; beyond them they are refused.
BENCHMARK(BM_ManyNotes)
    ->ArgName("notes")
    ->Arg(1 << 12)
    ->Arg(1 << 14)
    ->Arg(1 << 16)
    ->Arg(1 << 18)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotesAtOneTick)
    ->ArgName("notes")
    ->RangeMultiplier(2)
    ->Range(1 << 5, 1 << 7)
    ->Arg(1 << 12)
    ->Arg(1 << 16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongNote)->ArgName("ticks")->RangeMultiplier(8)->Range(1 << 24, 1 << 30)->Unit(benchmark::kMillisecond);

// The scratch folder goes with the program.
const struct ScratchCleanup {
    ~ScratchCleanup()
    {
        std::error_code ec;
        fs::remove_all(OwnScratch(), ec);
    }
} cleanup;

} // namespace
