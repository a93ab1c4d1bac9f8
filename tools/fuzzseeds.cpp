// fuzzseeds <data folder> <corpus folder>: writes the seed inputs of the
// fuzz targets whose files our own programs make, into <corpus folder>/<name>
// for fuzz_<name>:
//   rule_text_load      the rule text of each channel of the example song,
//                       as a conversion builds it (and --dump-rules writes
//                       it), in pieces below the fuzzing length limit: the
//                       part before the first rule set with a few sets each;
//   exp_text_load       each channel's work listing, a line "----" and its
//                       expressions of one class, once its rules ran;
//   model_load          the data folder's models, stored without their
//                       pictures (which alone pass the length limit);
//   pattern_table_load  pattern tables made with the table's own writer.
// The song is converted from a copy in a scratch folder; nothing of the
// data folder changes.

#include "app/core/AutoAppUi.h"
#include "app/core/ConversionController.h"
#include "app/core/IniSettings.h"
#include "app/core/LumoChInfo.h"
#include "app/core/ModelFile.h"
#include "app/core/PatternTable.h"
#include "app/core/VolantrixApp.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Seeds stay below the length tools/fuzz.sh lets an input grow to.
constexpr size_t SeedLimit = 12 * 1024;

bool Write(const fs::path& path, const std::string& text)
{
    const FileResult r = WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!r)
        std::fprintf(stderr, "fuzzseeds: %s\n", FileErrorMessage(path.string(), r.cause).c_str());
    return r.ok();
}

bool Write(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    return Write(path, std::string(bytes.begin(), bytes.end()));
}

std::string Joined(const std::vector<std::string>& lines, size_t from = 0, size_t to = std::string::npos)
{
    std::string text;
    for (size_t i = from; i < std::min(to, lines.size()); ++i)
        text += lines[i] + "\n";
    return text;
}

// The rule text in pieces: what comes before the first rule set, then as
// many whole rule sets as fit below the limit.
std::vector<std::string> RuleTextPieces(const std::vector<std::string>& lines)
{
    std::vector<size_t> sets;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("#set:", 0) == 0)
            sets.push_back(i);
    sets.push_back(lines.size());
    const std::string head = Joined(lines, 0, sets.front());
    std::vector<std::string> pieces;
    std::string piece = head;
    for (size_t s = 0; s + 1 < sets.size(); ++s) {
        const std::string set = Joined(lines, sets[s], sets[s + 1]);
        if (piece.size() > head.size() && piece.size() + set.size() > SeedLimit) {
            pieces.push_back(piece);
            piece = head;
        }
        piece += set;
    }
    pieces.push_back(piece);
    return pieces;
}

// The work listing (cut after the last whole line below a third of the
// limit: the expressions refer to its early events first), "----", and the
// expression lines of one class with the track and block lines they stand
// under, as many as fit below the limit. One seed per class.
std::map<std::string, std::string> ListingSeeds(const std::vector<std::string>& work,
                                                const std::vector<std::string>& expressions)
{
    std::string head;
    for (const std::string& line : work) {
        if (head.size() + line.size() + 1 > SeedLimit / 3)
            break;
        head += line + "\n";
    }
    head += "----\n";
    std::map<std::string, std::string> seeds; // class -> seed
    std::map<std::string, std::string> placed; // class -> the track and block lines it stands under
    std::string trk, blk;
    for (const std::string& line : expressions) {
        if (line.rfind("TRK:", 0) == 0) {
            trk = line;
            blk.clear();
            continue;
        }
        if (line.rfind("BLK:", 0) == 0) {
            blk = line;
            continue;
        }
        const size_t colon = line.find(':'), open = line.find('(');
        if (colon == std::string::npos || open == std::string::npos || open < colon)
            continue;
        const std::string cls = line.substr(colon + 1, open - colon - 1);
        std::string& seed = seeds.try_emplace(cls, head).first->second;
        std::string lines = placed[cls] == trk + blk ? "" : trk + "\n" + blk + "\n";
        lines += line + "\n";
        if (seed.size() + lines.size() > SeedLimit)
            continue;
        seed += lines;
        placed[cls] = trk + blk;
    }
    return seeds;
}

bool WriteConversionSeeds(const fs::path& data, const fs::path& corpus)
{
    const fs::path scratch = fs::temp_directory_path() / ("vx_fuzzseeds_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::create_directories(scratch, ec);
    const fs::path song = scratch / "demo_band.mid";
    fs::copy_file(data / "examples" / "demo_band.mid", song, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "fuzzseeds: the example song cannot be copied: %s\n", ec.message().c_str());
        return false;
    }
    std::map<std::string, std::string> seeds; // file name -> text
    {
        CIniSettings profile;
        CAutoAppUi ui;
        CVolantrixApp app(profile, ui);
        app.SetProgramFolder(data);
        CConversionController control(app);
        ProcessorSetup setup;
        setup.seed = 1;
        setup.ruleText = [&](const CLumoChInfo& ch, const std::vector<std::string>& lines) {
            const std::vector<std::string> pieces = RuleTextPieces(lines);
            for (size_t i = 0; i < pieces.size(); ++i)
                seeds[FormatC("rule_text_load/demo_band_ch%02d_%zu.txt", ch.m_byCh + 1, i + 1)] = pieces[i];
        };
        setup.listings = [&](const CLumoChInfo& ch, const std::vector<std::string>& work,
                             const std::vector<std::string>& expressions) {
            for (const auto& [cls, seed] : ListingSeeds(work, expressions))
                seeds[FormatC("exp_text_load/demo_band_ch%02d_%s.txt", ch.m_byCh + 1, cls.c_str())] = seed;
        };
        control.SetProcessorSetup(std::move(setup));
        if (app.InitInstance(song.string(), &control, true) == AppStart::Running)
            control.OnConvert();
        app.ExitInstance();
    }
    fs::remove_all(scratch, ec);
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzzseeds: the example song gave no rule text\n");
        return false;
    }
    bool ok = true;
    for (const auto& [name, text] : seeds)
        ok &= Write(corpus / name, text);
    return ok;
}

bool WriteModelSeeds(const fs::path& data, const fs::path& corpus)
{
    bool ok = true, any = false;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().extension() != ".exm")
            continue;
        ModelReadResult read = ReadModelFile(entry.path());
        if (!read) {
            std::fprintf(stderr, "fuzzseeds: %s\n", read.error.c_str());
            ok = false;
            continue;
        }
        read.model->SetPict({});
        ok &= Write(corpus / "model_load" / entry.path().filename(), StoreModel(*read.model));
        any = true;
    }
    return ok && any;
}

bool WritePatternTableSeeds(const fs::path& corpus)
{
    struct Row {
        const char* name;
        LONG first;
        BYTE a, b;
    };
    const std::vector<std::vector<Row>> tables = {
        {},
        {{"Strum8", 480, 1, 0}},
        {{"Strum8", 480, 1, 0}, {"Arpeggio16", 240, 2, 1}, {"", -1, 0, 255}, {"Übung", 1920, 3, 3}},
    };
    bool ok = true;
    for (size_t t = 0; t < tables.size(); ++t) {
        CPtnTable table;
        for (const Row& row : tables[t]) {
            auto record = std::make_unique<CPtnRecord>();
            record->m_strName = row.name;
            for (int i = 0; i < CPtnRecord::ValueCount; ++i)
                record->SetValue(row.first * (i + 1) / 4, i);
            record->m_byA = row.a;
            record->m_byB = row.b;
            table.Records().push_back(std::move(record));
        }
        ok &= Write(corpus / "pattern_table_load" / FormatC("records%zu.rtb", tables[t].size()), table.StoreBytes());
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzzseeds <data folder> <corpus folder>\n");
        return 2;
    }
    const fs::path data = argv[1], corpus = argv[2];
    std::error_code ec;
    for (const char* name : {"rule_text_load", "exp_text_load", "model_load", "pattern_table_load"})
        fs::create_directories(corpus / name, ec);
    const bool ok = WriteConversionSeeds(data, corpus) & WriteModelSeeds(data, corpus) & WritePatternTableSeeds(corpus);
    return ok ? 0 : 1;
}
