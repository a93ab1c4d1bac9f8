/*
 * Checks how the static CQuarnCash finds a buffer by its path. The cache is shared by the whole
 * process, so the fixture deletes it around each test, and a test that wants a list calls Clear
 * first. Buffers are told apart by the key of their single event.
 */
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CQuarnSmfBuf> Buffer(const char* path, BYTE key)
{
    auto buf = std::make_unique<CQuarnSmfBuf>();
    buf->SetFullPath(path);
    CQuarnSmfBuf::EvntList events;
    auto ev = std::make_unique<CQuarnWrkEvnt>();
    ev->SetPost1(key);
    events.AddTail(std::move(ev));
    buf->CopyEvntList(std::move(events));
    // CopyEntries by move leaves the source empty: the buffer now owns the event.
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
    // A non-null start value shows that a failed lookup sets the pointer to null. The return value
    // is 1 even then, so callers must test the pointer.
    CQuarnSmfBuf* found = reinterpret_cast<CQuarnSmfBuf*>(1);
    EXPECT_EQ(CQuarnCash::IsSmfBuf("a.mid", &found), 1);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(CQuarnCash::IsSmfBuf("a.mid", nullptr), 0);
    EXPECT_EQ(CQuarnCash::GetSmfBufList(nullptr), 0);
    EXPECT_EQ(List(), nullptr);
}

TEST_F(QuarnCashTest, LookupFindsTheFirstExactPath)
{
    // Clear leaves an empty list in place; without it List() would give null, as after Delete.
    CQuarnCash::Clear();
    List()->AddTail(Buffer("", 1));
    List()->AddTail(Buffer("Lib\\x.mid", 2));
    List()->AddTail(Buffer("Lib\\x.mid", 3));
    CQuarnSmfBuf* found = nullptr;
    CQuarnCash::IsSmfBuf("Lib\\x.mid", &found);
    ASSERT_NE(found, nullptr);
    // Two buffers share this path, and key 2 shows that the one added earlier wins over key 3.
    EXPECT_EQ(FirstKey(found->GetEvntList()), 2);
    // The cache compares bytes; the reader makes every spelling of a library
    // name the one resolved path before it asks.
    CQuarnCash::IsSmfBuf("lib\\X.mid", &found);
    EXPECT_EQ(found, nullptr);
    CQuarnCash::IsSmfBuf("", &found); // an empty path never matches
    EXPECT_EQ(found, nullptr);
}

} // namespace
