#pragma once
// File access with the error causes users see in messages. Whole files are
// read into memory at once (with an upper bound) and written through a
// temporary file in the target folder that is renamed into place only when
// complete, so a failed write never leaves a partial file behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class FileCause {
    None = 0,
    Generic,
    FileNotFound,
    BadPath,
    TooManyOpenFiles,
    AccessDenied,
    InvalidFile,
    RemoveCurrentDir,
    DirectoryFull,
    BadSeek,
    HardIO,
    SharingViolation,
    LockViolation,
    DiskFull,
    EndOfFile,
    IsDirectory, // a folder where a file was expected
    TooLarge, // larger than the reader takes
    NotRegularFile, // a pipe, socket or device, which may never end
    BrokenLink, // a symbolic link to nothing
    LinkLoop, // symbolic links that lead round to each other
};

FileCause FileCauseFromErrno(int err);
// "An error occurred while reading 'path': the file was not found." style text;
// an empty path is shown as "an unnamed file".
std::string FileErrorMessage(const std::string& path, FileCause cause);

struct FileResult {
    FileCause cause = FileCause::None;
    bool ok() const { return cause == FileCause::None; }
    explicit operator bool() const { return ok(); }
};

// Reads the whole file. A folder, and anything but a regular file (a pipe
// could keep the read waiting forever), is refused before reading, as are
// files above maxBytes (TooLarge). A link that leads nowhere says so
// (BrokenLink, LinkLoop), where the open alone would call it not found or
// a bad path.
FileResult ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out,
                         uint64_t maxBytes = uint64_t(1) << 30);

// Writes bytes to a temporary file beside path and renames it over path.
// A replaced file keeps its permission bits; a new file gets 0666 under the
// umask. A write past the file-size limit fails (DiskFull) instead of ending
// the program. Temporaries of the same target that a process which no
// longer runs left behind (it was killed while writing) are removed first.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Text with every line feed turned into CR LF (a CR LF already there stays).
std::string TextToCrLf(std::string_view text);

// Writes text with every line feed turned into CR LF (a CR LF already there stays).
FileResult WriteTextFileCrLf(const std::filesystem::path& path, std::string_view text);

// A name that can only stand for an entry of one folder: not empty, not "."
// or "..", without a folder separator or a NUL.
bool IsPlainFileName(std::string_view name);

// Finds name inside folder, ignoring ASCII case. Names that are absolute,
// contain a folder part, or are "." or ".." never resolve: a file named by
// outside text cannot leave its folder.
std::optional<std::filesystem::path> ResolveInFolder(const std::filesystem::path& folder, std::string_view name);

// The folder that holds the running program; the current folder when the
// system does not tell.
std::filesystem::path ProgramFolder();
