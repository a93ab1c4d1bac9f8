/*
 * Reading and writing return a FileResult whose cause is mapped from errno at the point of
 * failure, and FileErrorMessage turns such a cause into text. A write clears leftovers of dead
 * processes, fills a uniquely named temporary file, flushes it and renames it over the target.
 * TemporaryName and TemporaryOwner share one name format and must change together, or leftovers
 * are no longer recognised. Text writes convert the line ends first and then take the same path.
 * Lookups by name stay within the entries of a single folder.
 */
#include "platform/FileAccess.h"

#include "platform/TextCodec.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <csignal>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

FileCause FileCauseFromErrno(int err)
{
    switch (err) {
    case 0:
        return FileCause::None;
    case ENOENT:
        return FileCause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileCause::BadPath;
    case EMFILE:
    case ENFILE:
        return FileCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileCause::AccessDenied;
    case EISDIR:
        return FileCause::IsDirectory;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file-size limit: no room for the file, as on a full disk
        return FileCause::DiskFull;
    case EIO:
        return FileCause::HardIO;
    case ESPIPE:
        return FileCause::BadSeek;
    case ETXTBSY:
    case EBUSY:
        return FileCause::SharingViolation;
    default:
        return FileCause::Generic;
    }
}

std::string FileErrorMessage(const std::string& path, FileCause cause)
{
    const std::string name = path.empty() ? std::string("an unnamed file") : "'" + path + "'";
    // The switch has no default: Generic, and a value outside the list, reach the general message
    // after it.
    switch (cause) {
    case FileCause::None:
        return "No error occurred with " + name + ".";
    case FileCause::FileNotFound:
        return name + " was not found.";
    case FileCause::BadPath:
        return name + " contains an invalid path.";
    case FileCause::TooManyOpenFiles:
        return name + " could not be opened because there are too many open files.";
    case FileCause::AccessDenied:
        return "Access to " + name + " was denied.";
    case FileCause::InvalidFile:
        return "An invalid file handle was associated with " + name + ".";
    case FileCause::RemoveCurrentDir:
        return name + " could not be removed because it is the current directory.";
    case FileCause::DirectoryFull:
        return name + " could not be created because the directory is full.";
    case FileCause::BadSeek:
        return "Seek failed on " + name + ".";
    case FileCause::HardIO:
        return "A hardware I/O error was reported while accessing " + name + ".";
    case FileCause::SharingViolation:
        return "A sharing violation occurred while accessing " + name + ".";
    case FileCause::LockViolation:
        return "A locking violation occurred while accessing " + name + ".";
    case FileCause::DiskFull:
        return "The disk is full while accessing " + name + ".";
    case FileCause::EndOfFile:
        return "An attempt was made to access " + name + " past its end.";
    case FileCause::IsDirectory:
        return name + " is a folder, not a file.";
    case FileCause::TooLarge:
        return name + " is too large to be read.";
    case FileCause::NotRegularFile:
        return name + " is not a regular file (a pipe, socket or device) and cannot be read.";
    case FileCause::BrokenLink:
        return name + " is a link to a file that does not exist.";
    case FileCause::LinkLoop:
        return name + " is a link that leads round in a loop and never to a file.";
    case FileCause::Generic:
        break;
    }
    return "An unexpected error occurred while accessing " + name + ".";
}

namespace {

// Closes the descriptor on every early return. It must not be copied, as both copies would close
// the same number; code that closes by hand sets fd to -1 afterwards.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool writeAll(int fd, const uint8_t* p, size_t n)
{
    // write may take fewer bytes than offered, so the loop goes on from where it stopped, and a
    // call interrupted by a signal is repeated. On false, errno still holds the reason for the
    // caller to map.
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which ends
// the program unless it is ignored: ignored, the write fails with EFBIG and
// the temporary file is removed like after any failed write. A handler the
// program set up itself is left alone.
void IgnoreFileSizeSignal()
{
    // The initialiser of the static runs once per process, even with several threads writing; a
    // signal setting changed later is not looked at again.
    static const bool done = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

// "." + target name + ".PID.COUNTER.RANDOM.tmp": the temporary file of a write.
std::string TemporaryName(const std::string& target, unsigned counter, unsigned random)
{
    return "." + target + "." + std::to_string(::getpid()) + "." + std::to_string(counter) + "." +
           std::to_string(random) + ".tmp";
}

// The process that made a temporary file of the target, when the name is
// one; 0 otherwise.
pid_t TemporaryOwner(const std::string& name, const std::string& target)
{
    const std::string head = "." + target + ".";
    if (name.size() <= head.size() + 4 || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
        return 0;
    // Three groups of digits between the head and ".tmp".
    const std::string_view middle = std::string_view(name).substr(head.size(), name.size() - head.size() - 4);
    int groups = 0;
    long long pid = 0;
    size_t at = 0;
    // The bound includes middle.size() so that a trailing dot yields an empty last group, which is
    // refused. For target "a.txt" the name ".a.txt.4711.0.52013.tmp" leaves "4711.0.52013", three
    // groups, and the result is 4711.
    while (at <= middle.size()) {
        const size_t dot = std::min(middle.find('.', at), middle.size());
        const std::string_view digits = middle.substr(at, dot - at);
        // Ten digits are enough for any 32-bit number and always fit a long long, so stoll below
        // cannot throw.
        if (digits.empty() || digits.size() > 10 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            return 0;
        if (groups++ == 0)
            pid = std::stoll(std::string(digits));
        at = dot + 1;
    }
    return groups == 3 && pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

// A write that was killed leaves its temporary file behind; the next write
// of the same target removes those whose process is gone. A process of
// another user still counts as running (the signal is refused, not sent).
void RemoveOrphanedTemporaries(const fs::path& folder, const std::string& target)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t owner = TemporaryOwner(name, target);
        // Signal 0 only asks whether the process exists, and ESRCH alone means it is gone. errno
        // is valid only because kill has just failed, so the order of these tests matters. This
        // process's own files are skipped since another thread may be writing one.
        if (owner == 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        // A separate error code, because a failed type check stored in ec would end the loop.
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            ::unlink(it->path().c_str());
    }
}

} // namespace

FileResult ReadWholeFile(const fs::path& path, std::vector<uint8_t>& out, uint64_t maxBytes)
{
    out.clear();
    Fd f;
    // Opening a pipe for reading waits for a writer: the open must not wait,
    // and what it opened is looked at before anything is read.
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (f.fd < 0) {
        // Saved because lstat below may overwrite errno. lstat looks at the link itself, so
        // finding a link after ENOENT means that its target is what is missing.
        const int err = errno;
        if (err == ELOOP)
            return {FileCause::LinkLoop};
        struct stat link {};
        if (err == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return {FileCause::BrokenLink};
        return {FileCauseFromErrno(err)};
    }
    struct stat st {};
    // The open descriptor is examined, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(f.fd, &st) != 0)
        return {FileCauseFromErrno(errno)};
    if (S_ISDIR(st.st_mode))
        return {FileCause::IsDirectory};
    if (!S_ISREG(st.st_mode))
        return {FileCause::NotRegularFile};
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return {FileCause::TooLarge};
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // A file that shrinks after fstat ends the loop with a zero read, and out is cut to what
    // arrived; bytes appended after fstat are not read.
    while (got < out.size()) {
        const ssize_t r = ::read(f.fd, out.data() + got, out.size() - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            out.clear();
            return {FileCauseFromErrno(errno)};
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    out.resize(got);
    return {};
}

FileResult WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes)
{
    IgnoreFileSizeSignal();
    // The temporary file has to be in the target's folder, because rename does not work across
    // file systems.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // A file that is replaced keeps its permission bits; a new one gets the
    // usual mode under the umask. The temporary file starts private, so a
    // private file's new content is never readable by others on the way.
    struct stat target {};
    const bool replacing = ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
    RemoveOrphanedTemporaries(folder, path.filename().string());
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    fs::path temp;
    Fd f;
    // O_EXCL refuses a name that already exists, so no existing file is ever opened here. Only
    // that clash is tried again with a new name; any other error returns at once.
    for (int attempt = 0; attempt < 16 && f.fd < 0; ++attempt) {
        temp = folder / TemporaryName(path.filename().string(), counter++, rd() & 0xFFFF);
        f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (f.fd < 0 && errno != EEXIST)
            return {FileCauseFromErrno(errno)};
    }
    if (f.fd < 0)
        return {FileCause::Generic};
    FileCause cause = FileCause::None;
    // fchmod sets the bits regardless of the umask: a file of mode 0640 starts as 0600 and becomes
    // 0640 before any content is written.
    if (replacing && ::fchmod(f.fd, target.st_mode & 0777) != 0)
        cause = FileCauseFromErrno(errno);
    // The data is flushed before the rename, so that after a crash the target's name does not
    // stand for content that never reached the disk.
    if (cause == FileCause::None && (!writeAll(f.fd, bytes.data(), bytes.size()) || ::fsync(f.fd) != 0))
        cause = FileCauseFromErrno(errno);
    // close can report a late write error, so it counts as a failure, but an earlier cause is
    // kept. The descriptor is given up either way; without the -1 below, Fd would close the number
    // again, which may by then belong to another file.
    if (::close(f.fd) != 0 && cause == FileCause::None)
        cause = FileCauseFromErrno(errno);
    f.fd = -1;
    // The rename swaps the file in one step: others see either the old content or the new. On
    // failure the target is untouched.
    if (cause == FileCause::None && ::rename(temp.c_str(), path.c_str()) != 0)
        cause = FileCauseFromErrno(errno);
    if (cause != FileCause::None)
        ::unlink(temp.c_str());
    return {cause};
}

std::string TextToCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a line feed without a CR before it gets one: "a\nb\r\nc" becomes "a\r\nb\r\nc", and
        // a CR standing alone stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

FileResult WriteTextFileCrLf(const fs::path& path, std::string_view text)
{
    const std::string out = TextToCrLf(text);
    return WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(out.data()), out.size()));
}

bool IsPlainFileName(std::string_view name)
{
    // The explicit length of 3 keeps the NUL in the set; without it the literal would end before
    // it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<fs::path> ResolveInFolder(const fs::path& folder, std::string_view name)
{
    if (!IsPlainFileName(name))
        return std::nullopt;
    std::error_code ec;
    const fs::path exact = folder / std::string(name);
    // The exact spelling is tried first, so it wins when "Song.txt" and "song.txt" both exist.
    // Otherwise the first match in directory order is taken, and the path returned has the
    // spelling on disk.
    if (fs::is_regular_file(exact, ec))
        return exact;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (EqualsNoCase(entry.path().filename().string(), name) && entry.is_regular_file(ec))
            return entry.path();
    }
    return std::nullopt;
}

fs::path ProgramFolder()
{
    std::error_code ec;
    // This link names the running executable whatever the current folder is or however the program
    // was started.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.has_parent_path())
        return program.parent_path();
    const fs::path current = fs::current_path(ec);
    return ec ? fs::path(".") : current;
}
