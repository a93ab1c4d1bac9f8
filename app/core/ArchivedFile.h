#pragma once
// Reading one archived object from the bytes of its file: a damaged file
// gives no object and an error that names the file, the problem and the
// byte offset.

#include "platform/Archive.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// `what` describes the file for the message, as in "the model file".
template <class T>
std::unique_ptr<T> LoadArchived(std::span<const uint8_t> bytes, const std::string& what, const std::string& fileName,
                                std::string& error)
{
    auto object = std::make_unique<T>();
    Archive ar(bytes);
    try {
        object->Serialize(ar);
    } catch (const ArchiveError& e) {
        // ArchiveError's text already ends with the byte offset.
        error = "Cannot read " + what + " '" + fileName + "': " + e.what() + ".";
        return nullptr;
    }
    return object;
}
