#pragma once
// One keyboard model that songs are converted for: its name, the display
// names of its programs, the program-conversion table that says to which
// voice family a source program belongs, the 34 feature bytes that say which
// target voice families it offers, and a small picture of the keyboard. A
// model owns its entries and its picture bytes.
//
// Stored layout (no signature, no version; integers 32-bit little-endian):
// name; name count, names (three key bytes and a string each); conversion
// count, entries (three key bytes and a feature index each); feature count
// and the feature bytes; picture size and the picture bytes.

#include "app/core/ProConvTable.h"
#include "app/core/ProNameTable.h"
#include "platform/WinTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Archive;

class CQuarnModel {
public:
    static constexpr int FeatureCount = 34;
    // The picture is 181 x 36 pixels at 24 bits, bottom-up, each row padded
    // to a multiple of four bytes.
    static constexpr int PictWidth = 181;
    static constexpr int PictHeight = 36;
    static constexpr size_t PictRowBytes = 544;
    static constexpr size_t UsablePictSize = PictRowBytes * PictHeight;

    // Loads or stores the layout above. Loading throws ArchiveError with the
    // byte offset for a file that ends early or holds a negative count or one
    // larger than the bytes left allow; the model is then unchanged.
    void Serialize(Archive& ar);
    void Store(Archive& ar) const;

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }

    // The first entry in list order whose key equals the low 8 bits of the
    // arguments; null when there is none.
    const CProNameTable* FindProName(int msb, int lsb, int program) const;
    const CProConvTable* FindProConv(int msb, int lsb, int program) const;
    const std::vector<CProNameTable>& GetProNames() const { return m_proNameList; }
    const std::vector<CProConvTable>& GetProConvs() const { return m_proConvList; }

    // 0 for an index outside 0-33.
    BYTE GetFeature(int index) const;
    void SetFeature(int index, BYTE value);
    const std::array<BYTE, FeatureCount>& GetFeatures() const { return m_byFeature; }

    // The five models whose basses of types 18 and 19 are finger basses
    // (names compared exactly).
    BOOL IsFingerBassModel() const;
    // How many of the nine electric-guitar families the model offers.
    int CountGuitarFeatures() const;

    LONG GetPictSize() const { return static_cast<LONG>(m_pict.size()); }
    const std::vector<BYTE>& GetPict() const { return m_pict; }
    void SetPict(std::vector<BYTE> bytes) { m_pict = std::move(bytes); }
    // Only a picture that holds every padded row may be drawn.
    bool HasUsablePicture() const { return m_pict.size() >= UsablePictSize; }

    // Editing, for the tools that build model files.
    void AddProName(const CProNameTable& entry) { m_proNameList.push_back(entry); }
    BOOL RemoveProName(int msb, int lsb, int program);
    void ClearProNames() { m_proNameList.clear(); }
    // Sets the feature of the first entry with the key, or appends one.
    void SetProConv(int msb, int lsb, int program, LONG feature);
    BOOL RemoveProConv(int msb, int lsb, int program);
    void ClearProConv() { m_proConvList.clear(); }
    // Drops every entry whose family the model does not offer.
    void PruneProConv();

private:
    std::string m_strName;
    std::vector<CProNameTable> m_proNameList;
    std::vector<CProConvTable> m_proConvList;
    std::array<BYTE, FeatureCount> m_byFeature{};
    std::vector<BYTE> m_pict;
};
