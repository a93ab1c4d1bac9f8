#pragma once
// Helpers for the application-core tests: a scratch folder per test, models
// made in code and written through the model store code, and a UI that
// answers like the command line while counting what it was asked.

#include "app/core/AutoAppUi.h"
#include "app/core/ModelFile.h"
#include "app/core/QuarnModel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

// A folder of its own for the running test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() /
               ("vx_app_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path operator/(const std::string& name) const { return path / name; }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(path / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path path;
};

// A model with the named features set and one conversion entry per source
// program given as {msb, lsb, program, feature}.
struct Conv {
    int msb, lsb, program, feature;
};

inline std::unique_ptr<CQuarnModel> MakeModel(const std::string& name, std::initializer_list<int> features,
                                              std::initializer_list<Conv> convs = {})
{
    auto model = std::make_unique<CQuarnModel>();
    model->SetName(name);
    for (int f : features)
        model->SetFeature(f, 1);
    for (const Conv& c : convs)
        model->SetProConv(c.msb, c.lsb, c.program, c.feature);
    return model;
}

inline void WriteModel(const ScratchFolder& folder, const std::string& fileName, const CQuarnModel& model)
{
    ASSERT_TRUE(WriteModelFile(folder / fileName, model).ok());
}

// Answers like the command line; counts the model questions.
class CountingUi : public CAutoAppUi {
public:
    bool ChooseModel(const std::vector<std::string>& names, std::string& chosen) override
    {
        ++modelQuestions;
        return CAutoAppUi::ChooseModel(names, chosen);
    }
    bool AskOpenFile(const OpenFileRequest& request, SaveAsChoice& choice) override
    {
        openRequests.push_back(request);
        if (openAnswer.empty())
            return false;
        choice.path = openAnswer;
        choice.filterIndex = openFilterAnswer;
        return true;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Shown& s : GetShown())
            texts.push_back(s.text);
        return texts;
    }

    int modelQuestions = 0;
    std::vector<OpenFileRequest> openRequests;
    std::string openAnswer;
    int openFilterAnswer = 1;
};

// Bytes of a stored file: a 32-bit little-endian value, and two runs joined.
using Bytes = std::vector<uint8_t>;

inline Bytes I32(int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}
inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace apptest
