#include "platform/FileAccess.h"

#include "platform/TextCodec.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <csignal>
#include <random>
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
    case EISDIR:
        return FileCause::AccessDenied;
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
    case FileCause::Generic:
        break;
    }
    return "An unexpected error occurred while accessing " + name + ".";
}

namespace {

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
    static const bool done = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

} // namespace

FileResult ReadWholeFile(const fs::path& path, std::vector<uint8_t>& out, uint64_t maxBytes)
{
    out.clear();
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0)
        return {FileCauseFromErrno(errno)};
    struct stat st {};
    if (::fstat(f.fd, &st) != 0)
        return {FileCauseFromErrno(errno)};
    if (S_ISDIR(st.st_mode))
        return {FileCause::AccessDenied};
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return {FileCause::InvalidFile};
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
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
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // A file that is replaced keeps its permission bits; a new one gets the
    // usual mode under the umask. The temporary file starts private, so a
    // private file's new content is never readable by others on the way.
    struct stat target {};
    const bool replacing = ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    fs::path temp;
    Fd f;
    for (int attempt = 0; attempt < 16 && f.fd < 0; ++attempt) {
        temp = folder / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                         std::to_string(counter++) + "." + std::to_string(rd() & 0xFFFF) + ".tmp");
        f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (f.fd < 0 && errno != EEXIST)
            return {FileCauseFromErrno(errno)};
    }
    if (f.fd < 0)
        return {FileCause::Generic};
    FileCause cause = FileCause::None;
    if (replacing && ::fchmod(f.fd, target.st_mode & 0777) != 0)
        cause = FileCauseFromErrno(errno);
    if (cause == FileCause::None && (!writeAll(f.fd, bytes.data(), bytes.size()) || ::fsync(f.fd) != 0))
        cause = FileCauseFromErrno(errno);
    if (::close(f.fd) != 0 && cause == FileCause::None)
        cause = FileCauseFromErrno(errno);
    f.fd = -1;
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
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<fs::path> ResolveInFolder(const fs::path& folder, std::string_view name)
{
    if (!IsPlainFileName(name))
        return std::nullopt;
    std::error_code ec;
    const fs::path exact = folder / std::string(name);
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
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.has_parent_path())
        return program.parent_path();
    const fs::path current = fs::current_path(ec);
    return ec ? fs::path(".") : current;
}
