#pragma once
// What one step of the data generator answers: done, or the reason it
// refused, worded for the build log.

#include <string>
#include <utility>

struct GenResult {
    bool ok = true;
    std::string message;

    static GenResult Done() { return {}; }
    static GenResult Fail(std::string why) { return {false, std::move(why)}; }
};
