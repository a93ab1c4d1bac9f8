/*
 * Checks that the static engine entry points work on the current CQuarnContext and not on
 * process-wide state. Fill writes a value through several of these entry points and Look reads
 * them back, so a test can compare the state before, inside and after a nested scope. The
 * remaining tests cover the random generator and the deletion of a context while it is current.
 */
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnDebugMgr.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What one context holds, as the static entry points report it.
struct Seen {
    int messages;
    CExString libPath;
    bool cache;
    CQuarnEditorMgr* mgr;
    CQuarnPref* pref;
    int documents;
    DWORD traceTotal;
};

Seen Look()
{
    // Stays null if the context has no cache list, which Look reports as cache == false.
    CQuarnCash::SmfBufList* cache = nullptr;
    CQuarnCash::GetSmfBufList(&cache);
    return {CQuarnErr::GetMsgCount(), CQuarnUtil::GetLibPath(), cache != nullptr, CQuarnEditorUtil::GetEditorMgr(),
            CQuarnEditorUtil::GetPref(), CQuarnUtil::GetDocumentCount(), CQuarnDebugMgr::GetTotalTime(3)};
}

void Fill(CQuarnEditorMgr* mgr, CQuarnPref* pref, int* document)
{
    // Empties the message list first, so that the count read back later is exactly 1.
    CQuarnErr::Clear();
    CQuarnErr::Set("message", "class", "func", "detail");
    CQuarnUtil::SetLibPath("C:\\Lib\\");
    CQuarnCash::Clear();
    CQuarnEditorUtil::SetEditorMgr(mgr);
    CQuarnEditorUtil::SetPref(pref);
    CQuarnUtil::AddDocument(document, nullptr);
    CQuarnDebugMgr::SetTotalTime(3, 250);
}

TEST(QuarnContext, EachContextKeepsItsOwnEngineState)
{
    CQuarnEditorMgr mgr;
    CQuarnPref pref;
    int document = 0;
    Fill(&mgr, &pref, &document);
    {
        // The scope makes a new context current until the closing brace, where the one filled
        // above takes over again.
        CQuarnContextScope inner;
        const Seen fresh = Look();
        EXPECT_EQ(fresh.messages, 0);
        EXPECT_EQ(fresh.libPath, "");
        EXPECT_FALSE(fresh.cache);
        EXPECT_EQ(fresh.mgr, nullptr);
        EXPECT_EQ(fresh.pref, nullptr);
        EXPECT_EQ(fresh.documents, 0);
        EXPECT_EQ(fresh.traceTotal, 0u);
        CQuarnUtil::SetLibPath("elsewhere");
    }
    const Seen back = Look();
    EXPECT_EQ(back.messages, 1);
    EXPECT_EQ(back.libPath, "C:\\Lib\\");
    EXPECT_TRUE(back.cache);
    EXPECT_EQ(back.mgr, &mgr);
    EXPECT_EQ(back.pref, &pref);
    EXPECT_EQ(back.documents, 1);
    EXPECT_EQ(back.traceTotal, 250u);
}

TEST(QuarnContext, RandomNumbersFollowTheCurrentContextsGenerator)
{
    CQuarnUtil::SeedRand(7);
    const int first = CQuarnUtil::Rand();
    std::vector<int> inner;
    {
        CQuarnContextScope scope;
        CQuarnUtil::SeedRand(7);
        inner = {CQuarnUtil::Rand(), CQuarnUtil::Rand()};
    }
    // The outer generator went on from where it stood.
    CQuarnUtil::SeedRand(7);
    EXPECT_EQ(CQuarnUtil::Rand(), first);
    EXPECT_EQ(inner[0], first);
    // With the same seed the first draws agree, while the second draw differs, so the generator
    // moves on between calls.
    EXPECT_NE(inner[1], first);
}

TEST(QuarnContext, ADeletedContextIsNeverCurrentAgain)
{
    CQuarnContext* before = &CQuarnContext::Current();
    auto context = std::make_unique<CQuarnContext>();
    // MakeCurrent hands back the context it replaces. The test keeps it to put it back at the end,
    // since later code in this process runs on whatever is current.
    CQuarnContext* prev = CQuarnContext::MakeCurrent(context.get());
    EXPECT_EQ(&CQuarnContext::Current(), context.get());
    CQuarnUtil::SetLibPath("gone");
    // Destroys the context while it is still current. The path "gone" goes with it, so the lookup
    // below reads an empty path from the default context.
    context.reset();
    // With nothing current the default context serves.
    EXPECT_NE(&CQuarnContext::Current(), before);
    EXPECT_EQ(CQuarnUtil::GetLibPath(), "");
    CQuarnContext::MakeCurrent(prev);
    EXPECT_EQ(&CQuarnContext::Current(), before);
}

} // namespace
