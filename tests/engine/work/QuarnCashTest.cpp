#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A reader whose "files" are note lists in memory; it counts the reads that
// reach the disk side.
class FakeFileIO : public CQuarnFileIO {
public:
    std::map<std::string, std::vector<BYTE>> files;
    int reads = 0;

protected:
    int ReadSmf(const CExString& fullName, EvntList* out) override
    {
        ++reads;
        const auto it = files.find(fullName);
        if (it == files.end())
            return 0;
        for (BYTE key : it->second) {
            auto ev = std::make_unique<CQuarnWrkEvnt>();
            ev->SetStatus(0x90);
            ev->SetPost1(key);
            out->AddTail(std::move(ev));
        }
        return 1;
    }
};

std::unique_ptr<CQuarnSmfBuf> Buffer(const char* path, BYTE key)
{
    auto buf = std::make_unique<CQuarnSmfBuf>();
    buf->SetFullPath(path);
    CQuarnSmfBuf::EvntList events;
    auto ev = std::make_unique<CQuarnWrkEvnt>();
    ev->SetPost1(key);
    events.AddTail(std::move(ev));
    buf->CopyEvntList(std::move(events));
    EXPECT_TRUE(events.IsEmpty());
    return buf;
}

BYTE FirstKey(const CQuarnSmfBuf::EvntList* list) { return list->GetHead()->GetPost1(); }

class QuarnCashTest : public ::testing::Test {
protected:
    void SetUp() override { CQuarnCash::Delete(); }
    void TearDown() override { CQuarnCash::Delete(); }

    static CQuarnCash::SmfBufList* List()
    {
        CQuarnCash::SmfBufList* list = nullptr;
        EXPECT_EQ(CQuarnCash::GetSmfBufList(&list), 1);
        return list;
    }
};

TEST_F(QuarnCashTest, NothingIsCachedWithoutAList)
{
    CQuarnSmfBuf* found = reinterpret_cast<CQuarnSmfBuf*>(1);
    EXPECT_EQ(CQuarnCash::IsSmfBuf("a.mid", &found), 1);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(CQuarnCash::IsSmfBuf("a.mid", nullptr), 0);
    EXPECT_EQ(CQuarnCash::GetSmfBufList(nullptr), 0);
    EXPECT_EQ(List(), nullptr);

    // Read while there is no list: loaded, but read again next time.
    FakeFileIO io;
    io.files["a.mid"] = {60};
    EXPECT_EQ(io.Load("a.mid"), 1);
    EXPECT_EQ(io.Load("a.mid"), 1);
    EXPECT_EQ(io.reads, 2);
}

TEST_F(QuarnCashTest, LookupFindsTheFirstExactPath)
{
    CQuarnCash::Clear();
    List()->AddTail(Buffer("", 1));
    List()->AddTail(Buffer("Lib\\x.mid", 2));
    List()->AddTail(Buffer("Lib\\x.mid", 3));
    CQuarnSmfBuf* found = nullptr;
    CQuarnCash::IsSmfBuf("Lib\\x.mid", &found);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(FirstKey(found->GetEvntList()), 2);
    CQuarnCash::IsSmfBuf("lib\\X.mid", &found); // letter case makes another key
    EXPECT_EQ(found, nullptr);
    CQuarnCash::IsSmfBuf("", &found); // an empty path never matches
    EXPECT_EQ(found, nullptr);
}

TEST_F(QuarnCashTest, LoadReadsEachFileOncePerClear)
{
    CQuarnCash::Clear();
    FakeFileIO io;
    io.files["D:\\app\\Lib\\vib.mid"] = {59, 60, 62};
    ASSERT_EQ(io.Load("D:\\app\\Lib\\vib.mid"), 1);
    ASSERT_NE(io.GetEvntList(), nullptr);
    EXPECT_EQ(io.GetEvntList()->GetCount(), 3);
    ASSERT_EQ(List()->GetCount(), 1);
    // The cache keeps its own copies: the reader's list is not the cached one.
    EXPECT_NE(List()->GetHead()->GetEvntList(), io.GetEvntList());

    FakeFileIO second;
    second.files = io.files;
    EXPECT_EQ(second.Load("D:\\app\\Lib\\vib.mid"), 1);
    EXPECT_EQ(second.reads, 0);
    EXPECT_EQ(second.GetEvntList(), List()->GetHead()->GetEvntList());
    EXPECT_EQ(FirstKey(second.GetEvntList()), 59);

    CQuarnCash::Clear();
    EXPECT_EQ(second.Load("D:\\app\\Lib\\vib.mid"), 1);
    EXPECT_EQ(second.reads, 1);
    EXPECT_EQ(List()->GetCount(), 1);
}

TEST_F(QuarnCashTest, LoadFailsForMissingAndNonMidiFiles)
{
    CQuarnCash::Clear();
    FakeFileIO io;
    io.files["ptn.txt"] = {1};
    io.files["UP.MID"] = {2};
    EXPECT_EQ(io.Load("missing.mid"), 0);
    EXPECT_EQ(io.GetEvntList(), nullptr);
    EXPECT_EQ(io.Load("ptn.txt"), 0); // not read: only ".mid" files are templates
    EXPECT_EQ(io.reads, 1);
    EXPECT_EQ(io.Load("UP.MID"), 1);
    EXPECT_EQ(List()->GetCount(), 1);

    // A failed load forgets the list of the one before.
    EXPECT_EQ(io.Load("missing.mid"), 0);
    EXPECT_EQ(io.GetEvntList(), nullptr);

    CQuarnFileIO plain; // no reader yet: only cached files load
    EXPECT_EQ(plain.Load("UP.MID"), 1);
    EXPECT_EQ(plain.Load("other.mid"), 0);
}

} // namespace
