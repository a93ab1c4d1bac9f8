#pragma once
// The layer tables a song's channels were converted with, found as the
// converter finds them: the song opened in the application with every
// setting at its default, as "volantrix convert" opens it, gives each
// channel its voice type, the type its preset file, and the preset file in
// the data folder its Lumo layer table. A converted channel whose voice is
// not the one the song's opening chose (a voice picked by hand) takes the
// first voice type of that voice.

#include "tools/music/MusicCheck.h"

#include <filesystem>
#include <map>
#include <string>

class ConvertedLayerTables {
public:
    // `dataFolder` holds the models and the presets the conversion used.
    explicit ConvertedLayerTables(std::filesystem::path dataFolder) : m_dataFolder(std::move(dataFolder)) {}

    // Per source channel the windows of its converted voice's layer table;
    // empty for a channel not converted to a Lumo voice. `error` names the
    // first of what could not be read (the song in the application, a preset
    // file), and the channels it concerns stay empty.
    SongLayerTables Of(const SongNotes& source, const SongNotes& converted, std::string& error);

    // The velocity window of every slot in use of a preset's layer table
    // (each slot's own window, variant 0: the pop vocal's p and vibrato
    // variants are left out), each window once; `error` names the file and
    // the problem.
    std::optional<LayerWindows> PresetWindows(const std::string& presetFile, std::string& error);

private:
    std::filesystem::path m_dataFolder;
    std::map<std::string, LayerWindows> m_loaded; // by preset file
};
