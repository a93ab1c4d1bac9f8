/*
 * Pins down the model file format, how damage to it is reported, and the lookups and edits on a
 * model in memory. A file holds a name, a list of program names, a list of program conversions,
 * the feature bytes and a picture, each part after the name led by a 32-bit count. The small
 * helpers assemble such files by hand, so the expected bytes do not depend on the code that stores
 * them. Reading through ReadModel gives a new model or an error text, while Serialize on an
 * existing model merges into it and throws on damage.
 */
#include "AppCoreTestSupport.h"

#include "app/core/ModelFile.h"
#include "app/core/QuarnModel.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace {

using apptest::Bytes;
using apptest::I32;
using apptest::operator+;

// Works for short strings only: the length is cut to eight bits, and 0xFF as first byte announces
// a longer form instead of a length.
Bytes Str(const std::string& s)
{
    Bytes out{uint8_t(s.size())};
    return out + Bytes(s.begin(), s.end());
}
Bytes Zeros(size_t n) { return Bytes(n, 0); }
// Name "M", no names, no conversions, 34 zero features, then `tail`.
Bytes UpToFeatures() { return Str("M") + I32(0) + I32(0) + I32(34) + Zeros(34); }

// Fills every part of a model, with values chosen to expose mistakes: a long name, a nonzero
// middle key byte, a conversion without a feature, and features at both ends of the range that
// each hold a different value.
CQuarnModel RichModel()
{
    CQuarnModel model;
    model.SetName("ULBRIN90");
    model.AddProName(CProNameTable(0, 0, 24, "Nylon Guitar"));
    model.AddProName(CProNameTable(0, 112, 24, std::string(300, 'x'))); // a name with the long length form
    model.SetProConv(0, 0, 24, 0);
    model.SetProConv(0, 0, 48, 14);
    model.SetProConv(8, 0, 3, CProConvTable::NoFeature);
    for (int f : {0, 4, 14, 33})
        model.SetFeature(f, BYTE(f + 1));
    Bytes pict(CQuarnModel::UsablePictSize);
    // Multiplying by 7 gives 256 different bytes before the pattern repeats, so a picture shifted
    // by a byte or cut short would not compare equal.
    for (size_t i = 0; i < pict.size(); ++i)
        pict[i] = uint8_t(i * 7);
    model.SetPict(pict);
    return model;
}

TEST(QuarnModelTest, ReadsBackWhatItStoresAndStoresItAgainByteForByte)
{
    const CQuarnModel model = RichModel();
    const Bytes bytes = StoreModel(model);
    ModelReadResult read = ReadModel(bytes, "ULBRIN90.exm");
    ASSERT_TRUE(read) << read.error;
    const CQuarnModel& back = *read.model;

    EXPECT_EQ(back.GetName(), "ULBRIN90");
    ASSERT_EQ(back.GetProNames().size(), 2u);
    EXPECT_EQ(back.GetProNames()[0].m_strName, "Nylon Guitar");
    EXPECT_EQ(back.GetProNames()[1].m_byLsb, 112);
    EXPECT_EQ(back.GetProNames()[1].m_strName, std::string(300, 'x'));
    ASSERT_EQ(back.GetProConvs().size(), 3u);
    EXPECT_EQ(back.GetProConvs()[1].m_byPro, 48);
    EXPECT_EQ(back.GetProConvs()[1].m_nFeature, 14);
    EXPECT_EQ(back.GetProConvs()[2].m_byMsb, 8);
    // CProConvTable::NoFeature is stored and read back as 34, one past the last valid feature 33.
    EXPECT_EQ(back.GetProConvs()[2].m_nFeature, 34);
    EXPECT_EQ(back.GetFeatures(), model.GetFeatures());
    EXPECT_EQ(back.GetPict(), model.GetPict());
    // Equal bytes after a second storing show that nothing is lost or reordered, including parts
    // that the comparisons above do not look at.
    EXPECT_EQ(StoreModel(back), bytes);
}

TEST(QuarnModelTest, StoresTheFileLayout)
{
    CQuarnModel model;
    model.SetName("M");
    model.AddProName(CProNameTable(1, 2, 24, "Ny"));
    // The feature number is kept as given, without a check against the 34 features. 300 does not
    // fit in one byte, so it also proves that the number is stored in 32 bits.
    model.SetProConv(3, 4, 25, 300);
    model.SetFeature(0, 1);
    model.SetFeature(33, 2);
    model.SetPict({7, 8, 9});
    Bytes features = Zeros(34);
    features[0] = 1;
    features[33] = 2;
    const Bytes expected = Str("M") + I32(1) + Bytes{1, 2, 24} + Str("Ny") + I32(1) + Bytes{3, 4, 25} + I32(300) +
                           I32(34) + features + I32(3) + Bytes{7, 8, 9};
    EXPECT_EQ(StoreModel(model), expected);

    // Without lists and picture every count is 0.
    EXPECT_EQ(StoreModel(CQuarnModel()), Str("") + I32(0) + I32(0) + I32(34) + Zeros(34) + I32(0));
}

TEST(QuarnModelTest, RefusesDamagedFilesNamingTheFileAndTheOffset)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* problem;
        const char* place;
    };
    // A count is checked against the least size of its entries before they are read, and the error
    // points at the count itself. A program name takes at least 4 bytes, so two need 8 and 7 are
    // refused; a conversion takes 7, so two need 14 and 13 are refused. The hand-made start up to
    // the features is 2 + 4 + 4 + 4 + 34 = 48 bytes, where the picture count stands. In the last
    // case the count times 4 would wrap in 32 bits, so the check must not rely on such a product.
    const Case cases[] = {
        {"empty file", {}, "end of file", "at byte 0"},
        {"name cut short", {5, 'a'}, "past the end", "at byte 1"},
        {"negative name count", Str("M") + I32(-1), "program-name count -1 is negative", "at byte 2"},
        {"name count past the end", Str("M") + I32(2) + Zeros(7), "program-name count 2 runs past", "at byte 2"},
        {"name entry cut short", Str("M") + I32(1) + Bytes{0, 0, 24, 5, 'N'}, "past the end", "at byte 10"},
        {"negative conversion count", Str("M") + I32(0) + I32(-5), "program-conversion count -5", "at byte 6"},
        {"conversion count past the end", Str("M") + I32(0) + I32(2) + Zeros(13), "count 2 runs past", "at byte 6"},
        {"negative feature count", Str("M") + I32(0) + I32(0) + I32(-1), "feature count -1 is negative",
         "at byte 10"},
        {"feature count past the end", Str("M") + I32(0) + I32(0) + I32(34) + Zeros(33), "feature count 34 runs",
         "at byte 10"},
        {"no picture size", UpToFeatures(), "end of file", "at byte 48"},
        {"negative picture size", UpToFeatures() + I32(-2), "picture byte count -2 is negative", "at byte 48"},
        {"picture past the end", UpToFeatures() + I32(19584) + Zeros(19583), "picture byte count 19584 runs",
         "at byte 48"},
        {"huge name count", Str("M") + I32(0x7FFFFFFF), "runs past the end", "at byte 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelReadResult read = ReadModel(c.bytes, "bad.exm");
        EXPECT_FALSE(read);
        EXPECT_NE(read.error.find("'bad.exm'"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.problem), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.place), std::string::npos) << read.error;
    }
}

TEST(QuarnModelTest, DamagedFileLeavesTheModelAsItWas)
{
    CQuarnModel model = RichModel();
    const Bytes before = StoreModel(model);
    // The name and one program name are well formed and the damage comes after them, in the
    // conversion count. The model may therefore take over nothing until the whole file has been
    // read.
    const Bytes damaged = Str("Other") + I32(1) + Bytes{0, 0, 1} + Str("Piano") + I32(-1);
    Archive ar(damaged);
    EXPECT_THROW(model.Serialize(ar), ArchiveError);
    EXPECT_EQ(StoreModel(model), before);
}

TEST(QuarnModelTest, ReadingAgainKeepsTheListsAFileLeavesEmpty)
{
    CQuarnModel model = RichModel();
    // All four counts are zero here, the feature count included. An empty list in the file leaves
    // the model's list alone, so a model that is read into twice can keep entries of the first
    // file, while its features are cleared to zero.
    const Bytes bare = Str("Bare") + I32(0) + I32(0) + I32(0) + I32(0);
    Archive ar(bare);
    model.Serialize(ar);
    EXPECT_EQ(model.GetName(), "Bare");
    EXPECT_EQ(model.GetProNames().size(), 2u);
    EXPECT_EQ(model.GetProConvs().size(), 3u);
    EXPECT_EQ(model.GetFeature(0), 0); // features and picture are replaced
    EXPECT_EQ(model.GetPictSize(), 0);
}

TEST(QuarnModelTest, KeepsThirtyFourFeatureBytesWhateverTheCount)
{
    Bytes ten = Zeros(10);
    ten[9] = 5;
    // The file's count says how many bytes to read, not how many the model has. Features beyond
    // the ten stored ones become 0.
    ModelReadResult shortRead = ReadModel(Str("M") + I32(0) + I32(0) + I32(10) + ten + I32(0), "ten.exm");
    ASSERT_TRUE(shortRead) << shortRead.error;
    EXPECT_EQ(shortRead.model->GetFeature(9), 5);
    for (int f = 10; f < CQuarnModel::FeatureCount; ++f)
        EXPECT_EQ(shortRead.model->GetFeature(f), 0) << f;

    // The surplus of a longer list is skipped, so the picture after it reads.
    Bytes thirtySix = Zeros(36);
    // The last feature a model keeps is 33. The two surplus bytes hold 9, so if they were not
    // skipped they would be taken for the start of the picture count and the read would go wrong.
    thirtySix[33] = 1;
    thirtySix[34] = thirtySix[35] = 9;
    ModelReadResult longRead =
        ReadModel(Str("M") + I32(0) + I32(0) + I32(36) + thirtySix + I32(3) + Bytes{7, 8, 9}, "long.exm");
    ASSERT_TRUE(longRead) << longRead.error;
    EXPECT_EQ(longRead.model->GetFeature(33), 1);
    // An index past the last feature answers 0 instead of failing.
    EXPECT_EQ(longRead.model->GetFeature(34), 0);
    EXPECT_EQ(longRead.model->GetPict(), (Bytes{7, 8, 9}));
    // Stored again it has the 34 bytes a model holds.
    EXPECT_EQ(StoreModel(*longRead.model).size(), 2u + 4 + 4 + 4 + 34 + 4 + 3);
}

TEST(QuarnModelTest, ReadsAWideNameAsUtf8)
{
    // The bytes FF FE FF announce a wide string, and the 2 counts characters, not bytes. Each
    // takes two bytes with the low one first: 0x41 is 'A', and 0x00E9 becomes the two UTF-8 bytes
    // C3 A9.
    const Bytes wideName = {0xFF, 0xFE, 0xFF, 2, 'A', 0, 0xE9, 0};
    ModelReadResult read = ReadModel(wideName + I32(0) + I32(0) + I32(0) + I32(0), "wide.exm");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.model->GetName(), "A\xC3\xA9");
}

TEST(QuarnModelTest, LooksUpProgramsByEightBitKeysFirstEntryFirst)
{
    CQuarnModel model;
    EXPECT_EQ(model.FindProName(0, 0, 0), nullptr);
    EXPECT_EQ(model.FindProConv(0, 0, 0), nullptr);

    model.AddProName(CProNameTable(0, 0, 44, "First"));
    // AddProName appends even when the key exists. The later entry stays in the list but is hidden
    // from FindProName, which stops at the first match.
    model.AddProName(CProNameTable(0, 0, 44, "Second"));
    model.SetProConv(0, 1, 44, 9);
    ASSERT_NE(model.FindProName(0, 0, 300), nullptr); // 300 is program 44 in eight bits
    EXPECT_EQ(model.FindProName(0, 0, 300)->m_strName, "First");
    // Each part of the key is cut to eight bits, so 256 becomes 0 here just as 300 becomes 44
    // above.
    EXPECT_EQ(model.FindProName(256, 0, 44)->m_strName, "First");
    EXPECT_EQ(model.FindProName(0, 0, 45), nullptr);
    EXPECT_EQ(model.FindProName(0, 1, 44), nullptr);
    EXPECT_EQ(model.FindProConv(0, 1, 44 + 256)->m_nFeature, 9);
    EXPECT_EQ(model.FindProConv(1, 1, 44), nullptr);
    // An entry asked directly answers with its own name, even when an earlier one has the same
    // key, and with an empty text when the key is not its own.
    EXPECT_EQ(model.GetProNames()[1].GetName(0, 0, 44), "Second");
    EXPECT_EQ(model.GetProNames()[1].GetName(0, 0, 43), "");
}

TEST(QuarnModelTest, FingerBassModelsAreNamedExactly)
{
    struct Case {
        const char* name;
        BOOL finger;
    };
    // The comparison is on the whole name and respects case: a trailing space or a lower-case
    // letter is enough to fail, and so is a number that is not in the list.
    const Case cases[] = {
        {"Vandrel", TRUE},    {"ULBRIN-20", TRUE},  {"ULBRIN-40", TRUE}, {"ULBRIN-60", TRUE}, {"PELMO-50", TRUE},
        {"vandrel", FALSE},   {"ULBRIN-80", FALSE}, {"Pelmo-50", FALSE}, {"PELMO-50 ", FALSE}, {"", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnModel model;
        model.SetName(c.name);
        EXPECT_EQ(model.IsFingerBassModel(), c.finger);
    }
}

TEST(QuarnModelTest, CountsTheNineElectricGuitarFamilies)
{
    CQuarnModel model;
    EXPECT_EQ(model.CountGuitarFeatures(), 0);
    // These features lie outside the counted families, some of them directly beside one, such as 3
    // and 7 around 4 to 6. Setting them must not change the count.
    for (int f : {0, 1, 3, 7, 8, 20, 29, 33})
        model.SetFeature(f, 1);
    EXPECT_EQ(model.CountGuitarFeatures(), 0);
    for (int f : {4, 5, 6, 19, 24, 25, 26, 27, 28})
        model.SetFeature(f, 1);
    EXPECT_EQ(model.CountGuitarFeatures(), 9);
    // A feature counts while its byte is not zero, so clearing 19 takes one family away again.
    model.SetFeature(19, 0);
    EXPECT_EQ(model.CountGuitarFeatures(), 8);
}

TEST(QuarnModelTest, OnlyAWholePictureIsUsable)
{
    CQuarnModel model;
    EXPECT_FALSE(model.HasUsablePicture());
    // One byte short of CQuarnModel::UsablePictSize is not usable, yet the model still accepts the
    // bytes. The size is judged when asked, not when the picture is set.
    model.SetPict(Bytes(19583, 1));
    EXPECT_FALSE(model.HasUsablePicture());
    model.SetPict(Bytes(19584, 1));
    EXPECT_TRUE(model.HasUsablePicture());
    EXPECT_EQ(model.GetPictSize(), 19584);

    // A model without picture reads back with none.
    model.SetPict({});
    ModelReadResult read = ReadModel(StoreModel(model), "nopict.exm");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.model->GetPictSize(), 0);
}

TEST(QuarnModelTest, EditsEntriesForTheToolsThatBuildModels)
{
    CQuarnModel model;
    model.SetProConv(0, 0, 1, 4);
    model.SetProConv(0, 0, 2, 5);
    // Unlike AddProName, SetProConv keeps one entry per key: the second call for program 1 changes
    // its feature from 4 to 6, and the entry keeps its place.
    model.SetProConv(0, 0, 1, 6); // updates the first entry of the key
    ASSERT_EQ(model.GetProConvs().size(), 2u);
    EXPECT_EQ(model.GetProConvs()[0].m_nFeature, 6);

    model.SetFeature(6, 1);
    model.SetProConv(0, 0, 3, CProConvTable::NoFeature);
    // Only feature 6 is offered. Program 1 points to it and stays, program 2 points to 5 and goes,
    // and program 3 has no feature and goes too. Features must be set before pruning, or these
    // entries would all be lost.
    model.PruneProConv(); // keeps only entries of offered families
    ASSERT_EQ(model.GetProConvs().size(), 1u);
    EXPECT_EQ(model.GetProConvs()[0].m_byPro, 1);
    // The result tells whether an entry was found, so a second removal of the same key is harmless
    // and answers false.
    EXPECT_TRUE(model.RemoveProConv(0, 0, 1));
    EXPECT_FALSE(model.RemoveProConv(0, 0, 1));

    model.AddProName(CProNameTable(0, 0, 1, "A"));
    model.AddProName(CProNameTable(0, 0, 1, "B"));
    // Removes the first entry of the key and no other, which uncovers the duplicate behind it.
    EXPECT_TRUE(model.RemoveProName(0, 0, 1));
    ASSERT_EQ(model.GetProNames().size(), 1u);
    EXPECT_EQ(model.GetProNames()[0].m_strName, "B");
    model.ClearProNames();
    EXPECT_TRUE(model.GetProNames().empty());
}

} // namespace
