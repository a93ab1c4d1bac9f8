/*
 * Turns models into file bytes and back, in memory or on disk. ReadModelFile takes in the whole
 * file and then hands its bytes to ReadModel, so both ways in share one parser and one form of
 * error text. WriteModelFile serializes the model completely in memory before the disk is touched.
 */
#include "app/core/ModelFile.h"

#include "app/core/ArchivedFile.h"
#include "platform/Archive.h"

namespace {
// Far above any real model (a few kilobytes and one small picture).
constexpr uint64_t MaxModelFileBytes = uint64_t(64) << 20;
} // namespace

std::vector<uint8_t> StoreModel(const CQuarnModel& model)
{
    Archive ar;
    model.Store(ar);
    return ar.takeBytes();
}

ModelReadResult ReadModel(std::span<const uint8_t> bytes, const std::string& fileName)
{
    ModelReadResult result;
    result.model = LoadArchived<CQuarnModel>(bytes, "the model file", fileName, result.error);
    return result;
}

ModelReadResult ReadModelFile(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    const FileResult read = ReadWholeFile(path, bytes, MaxModelFileBytes);
    if (!read) {
        ModelReadResult result;
        result.error = FileErrorMessage(path.string(), read.cause);
        return result;
    }
    return ReadModel(bytes, path.string());
}

FileResult WriteModelFile(const std::filesystem::path& path, const CQuarnModel& model)
{
    return WriteFileAtomically(path, StoreModel(model));
}
