// The engine's own SMF reader (file bytes in memory -> work events at 480
// ticks per quarter note, note pairing included) on a generated format-0
// file of about 1 MB: chords of notes with expression and pitch-bend curves
// between them, in running status where a player's file would use it.

#include "engine/work/QuarnSmf.h"
#include "platform/Random15.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void PutVarLen(Bytes& out, uint32_t v)
{
    uint8_t groups[4];
    int n = 0;
    do {
        groups[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n > 1)
        out.push_back(uint8_t(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

Bytes MegabyteFile()
{
    Random15 random;
    random.Seed(13);
    Bytes track;
    while (track.size() < (1u << 20)) {
        const uint8_t root = uint8_t(48 + random.Next() % 24);
        for (int i = 0; i < 3; ++i)
            track.insert(track.end(), {0x00, 0x90, uint8_t(root + 4 * i), uint8_t(60 + random.Next() % 60)});
        track.insert(track.end(), {0x0A, 0xB0, 11, uint8_t(random.Next() % 128)});
        for (int step = 0; step < 8; ++step) // a bend curve in running status
            track.insert(track.end(), {0x0A, uint8_t(random.Next() % 128), uint8_t(random.Next() % 128)});
        for (int i = 0; i < 3; ++i) {
            PutVarLen(track, i == 0 ? 160 : 0);
            track.insert(track.end(), {0x80, uint8_t(root + 4 * i), 0x40});
        }
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x03, 0xC0, 'M', 'T', 'r', 'k'};
    const auto length = uint32_t(track.size());
    file.insert(file.end(), {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)});
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void BM_EngineSmfRead(benchmark::State& state)
{
    static const Bytes file = MegabyteFile();
    for (auto _ : state) {
        CQuarnSmf smf;
        if (!smf.LoadSmf(file)) {
            state.SkipWithError(smf.GetErrMsg().c_str());
            break;
        }
        benchmark::DoNotOptimize(smf.GetEvntListPtr(1)->GetCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_EngineSmfRead)->Unit(benchmark::kMillisecond);

} // namespace
