// mutatesongs <volantrix> <count> <seed> <song>...: the damaged-song check.
// Makes <count> mutations of the songs (bits flipped, bytes set, a run of
// bytes doubled or dropped, a length word overwritten, the end cut off),
// each from the seed and its number, and converts each with "volantrix
// convert" in a scratch folder. A mutation passes when the program ends by
// itself within a minute with exit 0 or 1, the song file it was given is
// unchanged, no temporary file is left, and an output it wrote reads again
// in midicsv (Debian package midicsv), a reader that is none of ours.
// Failing songs are kept in the scratch folder, which is named at the end.

#include "platform/Random15.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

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

// The exit code, or 128 + the signal; -1 when it was still running after a
// minute (it is then killed).
int Run(const std::vector<std::string>& args, const fs::path& out)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: mutatesongs <volantrix> <count> <seed> <song>...\n");
        return 2;
    }
    const std::string program = fs::absolute(argv[1]).string();
    const int count = std::atoi(argv[2]);
    const uint32_t seed = uint32_t(std::strtoul(argv[3], nullptr, 10));
    std::vector<Bytes> songs;
    for (int i = 4; i < argc; ++i)
        songs.push_back(ReadAll(argv[i]));
    const fs::path scratch = fs::temp_directory_path() / ("vx_mutatesongs_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    int failed = 0, converted = 0, refused = 0;
    std::map<std::string, int> reasons; // the first message of each song not converted
    for (int n = 0; n < count; ++n) {
        Random15 r(seed + uint32_t(n) * 7919u);
        Bytes song = songs[size_t(n) % songs.size()];
        const std::string what = Mutate(song, r);
        const fs::path folder = scratch / std::to_string(n);
        fs::create_directories(folder);
        const fs::path source = folder / "song.mid", output = folder / "song_lumo.mid";
        WriteAll(source, song);
        const int code = Run({program, "convert", source.string()}, folder / "messages.txt");
        std::vector<std::string> problems;
        if (code < 0)
            problems.push_back("still running after a minute");
        else if (code != 0 && code != 1)
            problems.push_back("ended with " + std::to_string(code));
        if (ReadAll(source) != song)
            problems.push_back("the source changed");
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".tmp")
                problems.push_back("a temporary file was left: " + entry.path().filename().string());
        if (fs::exists(output)) {
            ++converted;
            if (Run({"midicsv", output.string(), (folder / "song.csv").string()}, folder / "midicsv.txt") != 0)
                problems.push_back("midicsv cannot read the output");
        } else {
            ++refused;
            std::ifstream messages(folder / "messages.txt");
            std::string first;
            std::getline(messages, first);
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
            ++reasons[first.substr(0, 100)];
        }
        if (problems.empty()) {
            fs::remove_all(folder);
            continue;
        }
        ++failed;
        std::printf("mutation %d (song %zu:%s):", n, size_t(n) % songs.size() + 1, what.c_str());
        for (const std::string& p : problems)
            std::printf(" %s;", p.c_str());
        std::printf(" kept in %s\n", folder.c_str());
    }
    std::printf("%d mutations: %d converted, %d refused, %d failed\n", count, converted, refused, failed);
    for (const auto& [reason, n] : reasons)
        std::printf("  %4d refused: %s\n", n, reason.c_str());
    if (failed == 0)
        fs::remove_all(scratch);
    else
        std::printf("failing songs in %s\n", scratch.c_str());
    return failed == 0 ? 0 : 1;
}
