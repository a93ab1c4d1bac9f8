/*
 * Checks that a host interface made for a document hands out a plug-in manager that serves walks,
 * time, properties and ports from that document. One made for no document still exists, but its
 * walks and edits fail.
 */
#include "song/DocHostInterface.h"

#include "song/VolantrixDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(DocHostInterface, BindsEveryAccessObjectToTheDocumentsManager)
{
    CVolantrixDoc doc;
    std::unique_ptr<CDocHostInterface> host = CDocHostInterface::Create(&doc);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetPluginManager()->GetDocument(), &doc);
    CPLIXManager& plix = *host->GetPLIXManager();

    // Each group of calls is tried once, so a part left without the document would show up under
    // its own label.
    MPPOS pos;
    POSITION iter = nullptr;
    _MPTRACKINFO track;
    EXPECT_EQ(plix.GetFirst(&pos, 1, &track, &iter, 0x1F), S_OK) << "sequence";
    EXPECT_EQ(pos.track, doc.GetTrackList().GetHeadPosition());
    DWORD base = 0;
    EXPECT_EQ(plix.GetTimeBase(2, &base), S_OK) << "time";
    EXPECT_EQ(base, 960u);
    MPMETERPROP meter;
    EXPECT_EQ(plix.GetProperty(MPProperty::Meter, 0, nullptr, sizeof meter, &meter), S_OK) << "properties";
    MPPORTLIST list;
    EXPECT_EQ(plix.GetPortList(1, &list), S_OK) << "ports";
    MPFreePortList(list);
}

TEST(DocHostInterface, WithoutDocumentAnswersAsAnUnboundManager)
{
    std::unique_ptr<CDocHostInterface> host = CDocHostInterface::Create(nullptr);
    ASSERT_NE(host, nullptr);
    CPLIXManager& plix = *host->GetPLIXManager();
    MPPOS pos;
    POSITION iter = nullptr;
    _MPTRACKINFO track;
    EXPECT_EQ(plix.GetFirst(&pos, 1, &track, &iter, 0x1F), E_FAIL);
    EXPECT_EQ(plix.BeginEdit(1, u"Auto Articulation"), E_FAIL);
    MPTEMPOPROP tempo;
    // The tempo property answers without a song too: 120 beats per minute stands in when there is
    // no tempo map to read.
    EXPECT_EQ(plix.GetProperty(MPProperty::Tempo, 0, nullptr, sizeof tempo, &tempo), S_OK);
    EXPECT_EQ(tempo.bpm, 120);
}

} // namespace
