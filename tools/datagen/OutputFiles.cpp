/*
 * Makes folders and writes whole files, turning operating system errors into GenResult failures
 * instead of exceptions.
 */
#include "tools/datagen/OutputFiles.h"

#include "platform/FileAccess.h"

#include <cerrno>
#include <cstdio>

GenResult MakeOutputFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The call also returns false for a folder that already exists, so only ec tells a failure.
    if (ec)
        return GenResult::Fail("cannot make the folder '" + folder.string() + "': " + ec.message());
    return GenResult::Done();
}

GenResult WriteOutputFile(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return GenResult::Fail("cannot write: " + FileErrorMessage(path.string(), FileCauseFromErrno(errno)));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved before fclose, which may change errno.
    const int writeError = errno;
    // Buffered bytes may reach the disk only here, so a full disk can first show as a failed
    // close.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        return GenResult::Fail("cannot write: " +
                               FileErrorMessage(path.string(), FileCauseFromErrno(written ? errno : writeError)));
    return GenResult::Done();
}
