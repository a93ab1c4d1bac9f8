/*
 * Checks that a document makes its sequence work data at the first request and keeps that object
 * until it is deleted, and that its list helpers copy, empty and drop lists of pointers.
 */
#include "engine/control/QuarnDoc.h"

#include <gtest/gtest.h>

namespace {

class ListDoc : public CQuarnDoc {
public:
    using CQuarnDoc::ClearObList;
    using CQuarnDoc::CopyObList;
    using CQuarnDoc::RemoveObList;
};

TEST(QuarnDoc, TheSequenceWorkDataIsMadeOnRequest)
{
    ListDoc doc;
    // Starts at 9 so that the write of 0 shows even when the call returns 1 for missing data; a
    // return of 0 with count 0 means empty data.
    int count = 9;
    EXPECT_EQ(doc.GetSeqWrkCount(&count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(doc.CreateSeqWrk(), 0);
    CQuarnWrk* made = doc.GetSeqWrk();
    EXPECT_EQ(doc.CreateSeqWrk(), 0);
    EXPECT_EQ(doc.GetSeqWrk(), made) << "made once";
    EXPECT_EQ(doc.GetSeqWrkCount(&count), 0);
    EXPECT_EQ(count, 0);
    doc.DeleteSeqWrk();
    EXPECT_EQ(doc.GetSeqWrk(), nullptr);

    int a = 1, b = 2;
    RefPtrList<int> src, dst;
    src.AddTail(&a);
    dst.AddTail(&b);
    ListDoc::CopyObList<int>(nullptr, &dst);
    EXPECT_EQ(dst.GetHead(), &b) << "a missing list changes nothing";
    ListDoc::CopyObList(&src, &dst);
    EXPECT_EQ(dst.GetCount(), 1);
    EXPECT_EQ(dst.GetHead(), &a) << "both lists refer to the same element";
    auto owned = std::make_unique<OwnedPtrList<int>>();
    owned->AddTail(std::make_unique<int>(3));
    ListDoc::RemoveObList(owned.get());
    EXPECT_EQ(owned->GetCount(), 0);
    ListDoc::ClearObList(&owned);
    EXPECT_EQ(owned, nullptr);
}

} // namespace
