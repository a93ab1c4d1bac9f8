#include "tools/music/LayerTables.h"

#include "tools/datagen/MidiFileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const fs::path DataFolder = VOLANTRIX_DATA_DIR;

// The tenor's and the trumpet's layer tables as the presets keep them, slot
// by slot.
const LayerWindows Tenor = {{1, 21}, {22, 42}, {43, 63}, {64, 84}, {85, 105}, {106, 127}};
const LayerWindows Trumpet = {{1, 16}, {17, 32}, {33, 48}, {49, 64}, {65, 80}, {97, 112}, {81, 96}, {113, 127}};

class LayerTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scratch = fs::temp_directory_path() /
                    ("layertables_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_scratch);
        fs::create_directories(m_scratch);
        // A tenor sax on channel 1, a trumpet on 2, another tenor on 3 and a
        // piano on 4, two notes each.
        MidiFileBytes f(480);
        const int conductor = f.AddTrack();
        f.Meta(conductor, 0, 0x51, {0x07, 0xA1, 0x20});
        const int programs[4] = {66, 56, 66, 0};
        for (int ch = 0; ch < 4; ++ch) {
            const int track = f.AddTrack();
            f.Channel(track, 0, 0xC0, uint8_t(ch), uint8_t(programs[ch]));
            f.Note(track, 0, uint8_t(ch), 60, 90, 480);
            f.Note(track, 480, uint8_t(ch), 62, 70, 480);
        }
        m_song = (m_scratch / "band.mid").string();
        const std::vector<uint8_t> bytes = f.Bytes();
        std::ofstream(m_song, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        m_source.path = m_song;
    }
    void TearDown() override { fs::remove_all(m_scratch); }

    // The converted song: channel `ch` on the Lumo voice 8/lsb/program.
    void Voice(int ch, int lsb, int program)
    {
        ChannelPart& part = m_converted.channels[size_t(ch)];
        part.lumo = true;
        part.bankMsb = 8;
        part.bankLsb = lsb;
        part.program = program;
    }

    fs::path m_scratch;
    std::string m_song;
    SongNotes m_source, m_converted;
};

TEST_F(LayerTablesTest, EachChannelHasTheTableOfTheVoiceItWasConvertedTo)
{
    Voice(0, 0, 82); // the tenor the song's opening chose
    Voice(1, 0, 64); // the trumpet
    Voice(2, 0, 64); // a tenor played on the trumpet, chosen by hand
    Voice(5, 0, 99); // a Lumo bank of no voice of ours
    ConvertedLayerTables tables(DataFolder);
    std::string error;
    const SongLayerTables got = tables.Of(m_source, m_converted, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(got[0], Tenor);
    EXPECT_EQ(got[1], Trumpet);
    EXPECT_EQ(got[2], Trumpet);
    // Not converted, or on a voice of no type.
    EXPECT_TRUE(got[3].empty());
    EXPECT_TRUE(got[5].empty());
}

TEST_F(LayerTablesTest, WhatCannotBeReadIsNamed)
{
    // The data folder with the tenor's presets damaged; the trumpet's stays.
    const fs::path data = m_scratch / "data";
    fs::create_directories(data);
    for (const fs::directory_entry& e : fs::directory_iterator(DataFolder)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".exm" || e.path().extension() == ".pr5" || name == "Ptn.rtb")
            fs::copy_file(e.path(), data / name);
    }
    fs::copy(DataFolder / "Lib", data / "Lib", fs::copy_options::recursive);
    for (const char* name : {"83_1.pr5", "83_2.pr5"})
        std::ofstream(data / name, std::ios::binary | std::ios::trunc) << "not a preset";
    Voice(0, 0, 82);
    Voice(1, 0, 64);
    std::string error;
    ConvertedLayerTables damaged(data);
    const SongLayerTables got = damaged.Of(m_source, m_converted, error);
    EXPECT_NE(error.find("83_"), std::string::npos) << error;
    EXPECT_TRUE(got[0].empty());
    EXPECT_EQ(got[1], Trumpet);

    // A preset missing: the application does not start on the folder.
    fs::remove(data / "65.pr5");
    ConvertedLayerTables missing(data);
    EXPECT_TRUE(missing.Of(m_source, m_converted, error)[1].empty());
    EXPECT_EQ(error, "the data folder '" + data.string() + "' lacks '" + (data / "65.pr5").string() + "'");

    // A folder without models.
    ConvertedLayerTables empty(m_scratch);
    EXPECT_TRUE(empty.Of(m_source, m_converted, error)[0].empty());
    EXPECT_EQ(error, "no instrument model can be loaded from the data folder '" + m_scratch.string() + "'");
}

} // namespace
