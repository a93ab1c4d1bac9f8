#pragma once
// Model files ("*.exm"): a model turned into the bytes of its file and back,
// and the file itself. The program only reads them; the data-folder
// generator writes them through the same code.

#include "app/core/QuarnModel.h"
#include "platform/FileAccess.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct ModelReadResult {
    std::unique_ptr<CQuarnModel> model; // null when the file was refused
    std::string error; // names the file, the problem and the byte offset
    explicit operator bool() const { return model != nullptr; }
};

std::vector<uint8_t> StoreModel(const CQuarnModel& model);
// `fileName` is only used in the error text.
ModelReadResult ReadModel(std::span<const uint8_t> bytes, const std::string& fileName);
ModelReadResult ReadModelFile(const std::filesystem::path& path);
FileResult WriteModelFile(const std::filesystem::path& path, const CQuarnModel& model);
