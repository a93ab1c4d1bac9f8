// Reading (file bytes in memory -> song, note pairing and the conversion to
// 960 ticks per quarter note included) and writing (song -> file bytes in
// memory) of Standard MIDI Files, on the openttd-openmsx music set (Debian
// package openttd-openmsx; skipped when absent), on a large generated file
// of 16 tracks of 15,000 notes with controllers and pitch bends, on a
// generated file whose channels each span several chunks and play dense
// chords, and on a file of notes that no note off ends; and one edit, the
// shift of a block's events by a bar one at a time.
//
// Reading is timed two ways: with every song of the corpus kept loaded
// elsewhere (the Read benchmarks), and the way the program reads, each song
// of the corpus in turn, or one song again and again, into a document whose
// previous song is freed by the read, with nothing else loaded (ReadInTurn,
// ReadAgain). Those report the page faults per song as well: memory given
// back to the system and asked for again shows there first. The first pass
// over the songs, the one that touches their memory first, is reported
// beside the timed ones. Figures are steadier pinned to one core:
// taskset -c 2 build/bench/smf_bench.

#include "platform/Random15.h"
#include "song/FileManager.h"
#include "song/VolantrixDoc.h"

#include "BenchClock.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

struct Song {
    Bytes file;
    LONG type = 0;
    std::unique_ptr<CVolantrixDoc> doc; // the song read from the file
};

std::vector<Song> Load(std::vector<Bytes> files)
{
    std::vector<Song> songs;
    for (Bytes& file : files) {
        Song s;
        s.file = std::move(file);
        s.doc = std::make_unique<CVolantrixDoc>();
        CFileManager fm(s.doc.get());
        DWORD offset = 0, fraction = 0;
        if (fm.ReadSongBytes(s.file, "bench.mid", s.type, offset, fraction))
            songs.push_back(std::move(s));
    }
    return songs;
}

std::vector<Song> LoadOne(Bytes file)
{
    std::vector<Bytes> files;
    files.push_back(std::move(file));
    return Load(std::move(files));
}

const std::vector<Song>& OpenMsx()
{
    static const std::vector<Song> songs = [] {
        std::vector<Bytes> files;
        const std::filesystem::path folder = "/usr/share/games/openttd/baseset/openmsx";
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            Bytes bytes;
            if (entry.path().extension() == ".mid" && ReadWholeFile(entry.path(), bytes).ok())
                files.push_back(std::move(bytes));
        }
        return Load(std::move(files));
    }();
    return songs;
}

void PutVarLen(Bytes& out, uint32_t v)
{
    BYTE groups[4];
    int n = 0;
    do {
        groups[n++] = BYTE(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n > 1)
        out.push_back(BYTE(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

void PutChunk(Bytes& out, const char* tag, const Bytes& data)
{
    out.insert(out.end(), tag, tag + 4);
    const uint32_t n = uint32_t(data.size());
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(BYTE(n >> s));
    out.insert(out.end(), data.begin(), data.end());
}

// Format 1 at 480 ticks per quarter note: a master track and 16 tracks of
// 15,000 notes each, with a controller or a pitch bend between notes and
// running status where a sequencer would use it.
Bytes LargeFile(int notesPerTrack)
{
    Random15 random(1);
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 17, 0x01, 0xE0};
    PutChunk(file, "MTrk", {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8,
                            0x00, 0xFF, 0x2F, 0x00});
    for (int channel = 0; channel < 16; ++channel) {
        Bytes track;
        for (int note = 0; note < notesPerTrack; ++note) {
            const BYTE key = BYTE(36 + random.Next() % 60);
            // The note on after a note off of the same status uses running status.
            PutVarLen(track, uint32_t(random.Next() % 120));
            if (note == 0)
                track.push_back(BYTE(0x90 | channel));
            track.insert(track.end(), {key, BYTE(1 + random.Next() % 127)});
            if (note % 2 == 0) {
                PutVarLen(track, uint32_t(random.Next() % 60));
                track.insert(track.end(), {BYTE(0xB0 | channel), BYTE(random.Next() % 2 ? 1 : 11),
                                           BYTE(random.Next() % 128)});
            } else {
                PutVarLen(track, uint32_t(random.Next() % 60));
                track.insert(track.end(), {BYTE(0xE0 | channel), BYTE(random.Next() % 128), BYTE(random.Next() % 128)});
            }
            PutVarLen(track, uint32_t(60 + random.Next() % 240));
            track.insert(track.end(), {BYTE(0x90 | channel), key, 0}); // note on of velocity 0 ends the note
        }
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        PutChunk(file, "MTrk", track);
    }
    return file;
}

const std::vector<Song>& Large()
{
    static const std::vector<Song> songs = LoadOne(LargeFile(15000));
    return songs;
}

const std::vector<Song>& Large8()
{
    static const std::vector<Song> songs = LoadOne(LargeFile(120000));
    return songs;
}

// Format 1 at 480 ticks per quarter note: a master track and 48 chunks,
// three for each channel, each playing chords of six notes that overlap the
// next chord (dense polyphony), with a controller now and then. Each block
// of the song is fed by three chunks, so the reader has to merge them.
Bytes MultiChunkFile(int chordsPerChunk)
{
    Random15 random(7);
    constexpr int Chunks = 48;
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, BYTE(Chunks + 1), 0x01, 0xE0};
    PutChunk(file, "MTrk", {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00});
    for (int chunk = 0; chunk < Chunks; ++chunk) {
        const BYTE channel = BYTE(chunk % 16);
        Bytes track;
        // Notes of the chord before, ended after the next chord has begun.
        std::vector<BYTE> sounding;
        uint32_t wait = uint32_t(chunk / 16) * 7; // the chunks of one channel start apart
        for (int chord = 0; chord < chordsPerChunk; ++chord) {
            std::vector<BYTE> keys;
            for (int n = 0; n < 6; ++n) {
                keys.push_back(BYTE(30 + random.Next() % 70));
                PutVarLen(track, n == 0 ? wait : 0);
                track.insert(track.end(), {BYTE(0x90 | channel), keys.back(), BYTE(1 + random.Next() % 127)});
            }
            for (size_t n = 0; n < sounding.size(); ++n) {
                PutVarLen(track, uint32_t(n == 0 ? 10 + random.Next() % 30 : 0));
                track.insert(track.end(), {BYTE(0x80 | channel), sounding[n], 64});
            }
            if (chord % 4 == 0) {
                PutVarLen(track, 0);
                track.insert(track.end(), {BYTE(0xB0 | channel), 11, BYTE(random.Next() % 128)});
            }
            sounding = keys;
            wait = uint32_t(60 + random.Next() % 120);
        }
        for (size_t n = 0; n < sounding.size(); ++n) {
            PutVarLen(track, n == 0 ? 100 : 0);
            track.insert(track.end(), {BYTE(0x80 | channel), sounding[n], 64});
        }
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        PutChunk(file, "MTrk", track);
    }
    return file;
}

const std::vector<Song>& MultiChunk()
{
    static const std::vector<Song> songs = LoadOne(MultiChunkFile(1500));
    return songs;
}

// The same file with eight times the chords: its time should grow eight
// times, no more.
const std::vector<Song>& MultiChunk8()
{
    static const std::vector<Song> songs = LoadOne(MultiChunkFile(12000));
    return songs;
}

// Format 0 with 100,000 note ons of one key and no note off: the case in
// which pairing by a search from each note would take quadratic time.
const std::vector<Song>& Unpaired()
{
    static const std::vector<Song> songs = [] {
        Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
        Bytes track = {0x00, 0x90, 60, 100};
        for (int note = 1; note < 100000; ++note)
            track.insert(track.end(), {0x01, 60, 100});
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        PutChunk(file, "MTrk", track);
        return LoadOne(std::move(file));
    }();
    return songs;
}

void ReadSongs(benchmark::State& state, const std::vector<Song>& songs)
{
    if (songs.empty()) {
        state.SkipWithError("no song files (install the Debian package openttd-openmsx)");
        return;
    }
    CVolantrixDoc doc;
    CFileManager fm(&doc);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const Song& s : songs) {
            LONG type = 0;
            DWORD offset = 0, fraction = 0;
            if (!fm.ReadSongBytes(s.file, "bench.mid", type, offset, fraction))
                state.SkipWithError("a song did not read");
            bytes += int64_t(s.file.size());
        }
    }
    state.SetBytesProcessed(bytes);
}

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The file bytes alone: the songs that Load read stay loaded for the
// writing benchmarks, and would keep memory in use while these run.
std::vector<Bytes> FilesOf(const std::vector<Song>& songs)
{
    std::vector<Bytes> files;
    for (const Song& s : songs)
        files.push_back(s.file);
    return files;
}

// Each file in turn into one document, as a folder run reads them: each
// read builds a fresh song and frees the one before (the last song of one
// pass, or of the benchmark before, is replaced by the first of the next). times: how often each file is
// read before the next.
void ReadInTurn(benchmark::State& state, const std::vector<Song>& songs, int times)
{
    if (songs.empty()) {
        state.SkipWithError("no song files (install the Debian package openttd-openmsx)");
        return;
    }
    const std::vector<Bytes> files = FilesOf(songs);
    int64_t bytes = 0;
    int64_t reads = 0;
    long faults = 0;
    // One document for every benchmark of the run, as a folder run keeps
    // one for all its files: the first read of a fresh document is not what
    // is timed.
    static const auto doc = std::make_unique<CVolantrixDoc>();
    auto read = [&](const Bytes& file) {
        CFileManager& fm = doc->GetFileManager(); // the one the document reads through
        LONG type = 0;
        DWORD offset = 0, fraction = 0;
        if (!fm.ReadSongBytes(file, "bench.mid", type, offset, fraction))
            state.SkipWithError("a song did not read");
    };
    // Two passes before timing, the first reported on its own: a song
    // larger than any read before takes memory the system has never handed
    // out, and the first touch of each page (about 10 µs each on some
    // machines) would then be timed for a size read once and not for one
    // read many times. A read builds its song beside the one it replaces,
    // so a song read after a smaller one takes new memory twice: once for
    // itself, once for the next read beside it. A folder run pays that for
    // its largest song; memory that goes back and comes again on every read
    // still shows in faults/song. The library calls a benchmark more than
    // once (first to learn how long one pass takes): the pass reported is
    // the first of the benchmark.
    struct FirstPass {
        double ms;
        double faultsPerSong;
    };
    static std::map<std::pair<const std::vector<Song>*, int>, FirstPass> firstPasses; // by corpus and times
    for (int pass = 0; pass < 2; ++pass) {
        const long before = MinorFaults();
        const double ms = MillisecondsOf([&] {
            for (const Bytes& file : files)
                read(file);
        });
        if (pass == 0)
            firstPasses.try_emplace({&songs, times}, ms, double(MinorFaults() - before) / double(files.size()));
    }
    const FirstPass& first = firstPasses.at({&songs, times});
    state.counters["first pass ms"] = benchmark::Counter(first.ms);
    state.counters["first pass faults/song"] = benchmark::Counter(first.faultsPerSong);
    for (auto _ : state) {
        const long before = MinorFaults();
        for (const Bytes& file : files) {
            for (int i = 0; i < times; ++i) {
                read(file);
                bytes += int64_t(file.size());
                ++reads;
            }
        }
        faults += MinorFaults() - before;
    }
    state.SetBytesProcessed(bytes);
    state.counters["faults/song"] = benchmark::Counter(double(faults) / double(reads ? reads : 1));
}

void WriteSongs(benchmark::State& state, const std::vector<Song>& songs)
{
    if (songs.empty()) {
        state.SkipWithError("no song files (install the Debian package openttd-openmsx)");
        return;
    }
    int64_t bytes = 0;
    int64_t writes = 0;
    long faults = 0;
    static Bytes out; // the file manager's buffer, kept from one save to the next
    // The first write of each corpus in the process is reported on its own:
    // the room a larger song needs is new memory then, as in a conversion
    // that writes its one file.
    static std::map<const std::vector<Song>*, double> firstWrites;
    if (!firstWrites.contains(&songs))
        firstWrites[&songs] = MillisecondsOf([&] {
            for (const Song& s : songs)
                if (!s.doc->GetFileManager().WriteSongBytes(s.type, 0, 0, out))
                    state.SkipWithError("a song did not write");
        });
    state.counters["first write ms"] = benchmark::Counter(firstWrites[&songs]);
    for (auto _ : state) {
        const long before = MinorFaults();
        for (const Song& s : songs) {
            CFileManager& fm = s.doc->GetFileManager(); // the one the document writes through
            if (!fm.WriteSongBytes(s.type, 0, 0, out))
                state.SkipWithError("a song did not write");
            bytes += int64_t(out.size());
            ++writes;
            benchmark::DoNotOptimize(out.data());
        }
        faults += MinorFaults() - before;
    }
    state.SetBytesProcessed(bytes);
    state.counters["faults/song"] = benchmark::Counter(double(faults) / double(writes ? writes : 1));
}

// A field of /proc/self/status in KiB; -1 when there is none.
long StatusKiB(const char* field)
{
    std::ifstream in("/proc/self/status");
    const size_t n = std::strlen(field);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

// The memory a read and a write of a 14 MB file take at their peak, beside
// the memory of the song model they build. Memory freed before is kept for
// reuse (the event pool, the allocator), so a process that ran other
// benchmarks first would hide what the song takes: the measurement runs in
// a fresh copy of this program, started with PeakChildVariable set, which
// prints the song model's memory and the peak above what it had before the
// read, after the read and after the write, in KiB.
constexpr const char* PeakChildVariable = "SMF_BENCH_PEAK_CHILD";
constexpr int PeakNotesPerTrack = 75000; // 16 tracks: a file of 14 MB

[[noreturn]] void MeasurePeakInChild()
{
    const Bytes file = LargeFile(PeakNotesPerTrack);
    const long before = StatusKiB("VmRSS");
    // Forgets the peak so far (the file's making): VmHWM starts again from
    // VmRSS.
    std::ofstream("/proc/self/clear_refs") << "5";
    long model = -1, readPeak = -1, peak = -1;
    {
        CVolantrixDoc doc;
        CFileManager& fm = doc.GetFileManager();
        LONG type = 0;
        DWORD offset = 0, fraction = 0;
        if (fm.ReadSongBytes(file, "bench.mid", type, offset, fraction)) {
            model = StatusKiB("VmRSS") - before;
            readPeak = StatusKiB("VmHWM") - before;
            Bytes out;
            if (fm.WriteSongBytes(type, 0, 0, out))
                peak = StatusKiB("VmHWM") - before;
        }
    }
    std::printf("%ld %ld %ld %zu\n", model, readPeak, peak, file.size());
    std::fflush(stdout);
    std::_Exit(0);
}

// Before main: the copy started for the measurement does only that.
const bool peakChild = [] {
    if (std::getenv(PeakChildVariable))
        MeasurePeakInChild();
    return false;
}();

void BM_PeakMemory14MB(benchmark::State& state)
{
    long model = -1, readPeak = -1, peak = -1;
    size_t size = 0;
    for (auto _ : state) {
        const std::string command = std::string(PeakChildVariable) + "=1 /proc/" + std::to_string(::getpid()) + "/exe";
        FILE* child = ::popen(command.c_str(), "r");
        if (!child || std::fscanf(child, "%ld %ld %ld %zu", &model, &readPeak, &peak, &size) != 4) {
            state.SkipWithError("the measuring copy of the program did not answer");
            if (child)
                ::pclose(child);
            return;
        }
        ::pclose(child);
    }
    if (model <= 0 || peak <= 0) {
        state.SkipWithError("the song did not read and write");
        return;
    }
    state.counters["file MB"] = benchmark::Counter(double(size) / 1e6);
    state.counters["model MiB"] = benchmark::Counter(double(model) / 1024);
    state.counters["read peak MiB"] = benchmark::Counter(double(readPeak) / 1024);
    state.counters["peak MiB"] = benchmark::Counter(double(peak) / 1024);
    state.counters["peak/model"] = benchmark::Counter(double(peak) / double(model));
}

// A song whose second track gets a block of `count` expression changes,
// one every 2 ticks, inserted in time order within an undo step left open.
struct ControllerBlock {
    ControllerBlock(const char* step, int count)
    {
        doc.OpenUndoStep(step);
        BlockRecord rec;
        rec.end = 2 * count;
        block = doc.InsertBlock(track, rec, FALSE, 0);
        for (int i = 0; i < count; ++i) {
            SongEventRecord ev;
            ev.time = 2 * i;
            ev.type = EventType::ControlChange;
            ev.data[0] = 11;
            ev.data[1] = BYTE(i % 128);
            events.push_back(doc.InsertEvent(track, block, ev, FALSE, 0));
        }
    }
    CVolantrixDoc doc;
    const POSITION track = doc.GetTrackList().FindIndex(1);
    POSITION block = nullptr;
    std::vector<POSITION> events;
};

// An edit: every event of a block of 100,000 controllers, one every 2 ticks
// (every tick of a song at 480 a quarter), given a time a bar later one at a
// time in list order, as the lead-in of a conversion moves the events of
// other tracks to make room.
void BM_ShiftBlockByABar(benchmark::State& state)
{
    constexpr int Events = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        ControllerBlock song("Shift", Events);
        CVolantrixDoc& doc = song.doc;
        state.ResumeTiming();
        for (POSITION e : song.events) {
            SongEventRecord rec;
            doc.GetEvent(song.track, song.block, e, rec, TRUE);
            rec.time += 3840;
            if (!doc.SetEvent(song.track, song.block, e, rec, TRUE)) {
                state.SkipWithError("an event could not be moved");
                return;
            }
        }
        state.PauseTiming();
        doc.CloseUndoStep();
        state.ResumeTiming();
    }
    state.counters["events"] = Events;
}

// The redo of a conversion's write-back: a block filled with `range(0)`
// controllers in time order in one step, taken back, and the step done
// again, which puts every event back in turn.
void BM_RedoInsertedRun(benchmark::State& state)
{
    const int events = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ControllerBlock song("Insert", events);
        CVolantrixDoc& doc = song.doc;
        doc.CloseUndoStep();
        if (!doc.Undo()) {
            state.SkipWithError("the step could not be taken back");
            return;
        }
        state.ResumeTiming();
        if (!doc.Redo()) {
            state.SkipWithError("the step could not be done again");
            return;
        }
    }
    state.counters["events"] = events;
}

void BM_ReadOpenMsx(benchmark::State& state) { ReadSongs(state, OpenMsx()); }
void BM_ReadInTurnOpenMsx(benchmark::State& state) { ReadInTurn(state, OpenMsx(), 1); }
void BM_ReadAgainOpenMsx(benchmark::State& state) { ReadInTurn(state, OpenMsx(), 10); }
void BM_WriteOpenMsx(benchmark::State& state) { WriteSongs(state, OpenMsx()); }
void BM_ReadLarge(benchmark::State& state) { ReadSongs(state, Large()); }
void BM_ReadInTurnLarge(benchmark::State& state) { ReadInTurn(state, Large(), 1); }
void BM_ReadInTurnLarge8(benchmark::State& state) { ReadInTurn(state, Large8(), 1); }
void BM_WriteLarge(benchmark::State& state) { WriteSongs(state, Large()); }
void BM_WriteLarge8(benchmark::State& state) { WriteSongs(state, Large8()); }
void BM_ReadMultiChunk(benchmark::State& state) { ReadSongs(state, MultiChunk()); }
void BM_ReadInTurnMultiChunk(benchmark::State& state) { ReadInTurn(state, MultiChunk(), 1); }
void BM_ReadInTurnMultiChunk8(benchmark::State& state) { ReadInTurn(state, MultiChunk8(), 1); }
void BM_WriteMultiChunk(benchmark::State& state) { WriteSongs(state, MultiChunk()); }
void BM_WriteMultiChunk8(benchmark::State& state) { WriteSongs(state, MultiChunk8()); }
void BM_ReadUnpairedNotes(benchmark::State& state) { ReadSongs(state, Unpaired()); }
void BM_WriteUnpairedNotes(benchmark::State& state) { WriteSongs(state, Unpaired()); }

BENCHMARK(BM_ReadOpenMsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInTurnOpenMsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAgainOpenMsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOpenMsx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInTurnLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInTurnLarge8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLarge8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMultiChunk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInTurnMultiChunk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInTurnMultiChunk8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMultiChunk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMultiChunk8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUnpairedNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteUnpairedNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftBlockByABar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoInsertedRun)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory14MB)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
