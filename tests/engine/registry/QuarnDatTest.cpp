// The binary work archive: a work and its expressions written and read back,
// the exact bytes of its chunks, and the headers it refuses.

#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpKey.h"
#include "engine/registry/QuarnDat.h"
#include "engine/work/QuarnPrmExp.h"
#include "platform/Archive.h"
#include "support/ExpLoading.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace exp_test;

namespace {

using FileBytes = std::vector<uint8_t>;

// The listing covers the whole work as text, so two works can be compared with one string
// comparison, and a mismatch shows the differing lines.
std::string WorkListing(const CQuarnWrk& wrk)
{
    CExStringList lines;
    wrk.GetStrList(lines, CQuarnWrkEvnt::kNoSetNo, 0);
    return Joined(lines);
}

// An event of the part's block, sorted in and registered.
CQuarnWrkEvnt* AddEvntWithData(ExpWork& w, LONGLONG time, BYTE status, std::vector<BYTE> posts, BYTE metaType = 0,
                               std::vector<BYTE> data = {})
{
    std::unique_ptr<CQuarnWrkEvnt> e;
    CQuarnWrkUtil::CreateWrkEvnt(&w.eng.wrk, w.PartBlk(), &e);
    e->SetStatus(status);
    // Short lists are filled up with zeros, so all four indexes below are valid: {5} becomes 5, 0,
    // 0, 0. More than four values would be cut off.
    posts.resize(4);
    e->SetPost1(posts[0]);
    e->SetPost2(posts[1]);
    e->SetPost3(posts[2]);
    e->SetPost4(posts[3]);
    // Only these two statuses use data; for the others the data and metaType arguments are
    // ignored.
    if (status == 0xFF)
        e->SetMeta(metaType, data.data(), static_cast<DWORD>(data.size()));
    else if (status == 0xF0)
        e->SetSys(data.data(), static_cast<DWORD>(data.size()));
    e->SetTime(time, 1);
    // The pointer is taken before the move, because e no longer holds the event afterwards. It
    // must not be deleted by the caller.
    CQuarnWrkEvnt* raw = e.get();
    w.PartBlk()->Sort(std::move(e), 1);
    return raw;
}

// EXPECT is used here because a fatal ASSERT cannot stand in a function that returns a value.
// After a failed save the test therefore goes on with whatever bytes were written.
FileBytes Saved(CQuarnWrk* wrk)
{
    Archive out;
    CQuarnDat dat;
    EXPECT_EQ(dat.Save(&out, wrk), 0);
    return out.bytes();
}

} // namespace

TEST(QuarnDat, AWorkAndItsExpressionsReadBackToEqualListings)
{
    ExpWork w("w1:1/1/0, Note, 60, 240, 100\nw2:1/2/0, Note, 62, 480, 90\n");
    // Together with the notes above, these events take the different body forms through the
    // archive: one to four posts, and data of variable length.
    AddEvntWithData(w, 120, 0xB0, {7, 100});
    AddEvntWithData(w, 130, 0xC0, {5});
    AddEvntWithData(w, 140, 0xE0, {0x00, 0x50});
    AddEvntWithData(w, 150, 0x20, {0, 0, 12, 0});
    AddEvntWithData(w, 160, 0x30, {1, 2, 3});
    AddEvntWithData(w, 170, 0xF0, {}, 0, {0x43, 0x10, 0x4C, 0xF7});
    AddEvntWithData(w, 180, 0xFF, {}, 0x01, {'h', 'i'});
    auto prm = std::make_unique<CQuarnPrmExp>();
    const BYTE block[] = {1, 2, 3};
    prm->GetPrm()->SetSize(3);
    prm->GetPrm()->WriteAt(0, 3, block);
    // Slot 4 of event 2 is checked again after loading, so both the event number and the slot
    // index have to survive.
    w.Evnt(2)->SetPrmExpArray(4, std::move(prm));
    w.Add<CQuarnExpDurRel>(w.List({1}), WORD{80});
    w.Add<CQuarnExpKeySft>(w.List({1, 2}), static_cast<signed char>(-3));

    Archive out;
    CQuarnDat dat;
    ASSERT_EQ(dat.Save(&out, &w.eng.wrk), 0);
    // The expressions follow the work in the same archive. Loading has to keep this order, since
    // LoadExp is handed the work that Load has just filled.
    ASSERT_EQ(dat.SaveExp(&out, &w.exp), 0);

    Archive in(out.bytes());
    CQuarnWrk wrk;
    CQuarnExp exp;
    CQuarnDat back;
    ASSERT_EQ(back.Load(&in, &wrk), 0) << back.GetErrMsg();
    ASSERT_EQ(back.LoadExp(&in, &wrk, &exp), 0) << back.GetErrMsg();
    // Nothing may be left over: the two loads together consume exactly what the two saves wrote.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(WorkListing(wrk), WorkListing(w.eng.wrk));
    // The stored channel counts from 0, while the listing below prints the same track as ch1.
    EXPECT_EQ(wrk.Get(DWORD{1})->GetCh(), 0u) << "the channel prefix gives the track its channel";
    EXPECT_EQ(wrk.Get(DWORD{1})->GetPort(), 0u);
    // This compares addresses, so the loaded work must point at its own first block.
    EXPECT_EQ(wrk.GetMeasBlk(), wrk.Get(DWORD{0})->Get(DWORD{0}));
    const CQuarnPrmExp* rec = wrk.GetEvntInEvntPosArray(2, 1)->GetPrmExpArray(4);
    // A fatal check, because the next line dereferences the record.
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(FileBytes(rec->GetPrm()->GetData(), rec->GetPrm()->GetData() + 3), (FileBytes{1, 2, 3}));

    CExStringList lines;
    exp.GetStrList(lines);
    // The names w1 and w2 appear here, so they travel through the archive along with the event
    // numbers.
    EXPECT_EQ(Joined(lines), "TRK:0\nBLK:0\nTRK:1, ch1, port0\nBLK:0\ne0:CQuarnExpDurRel( 1{:w1}, 80 )\n"
                             "e1:CQuarnExpKeySft( 2{:w1,:w2}, -3 )\n");
}

TEST(QuarnDat, ChunksHaveTheirFixedLayout)
{
    // A master track with an empty block, and a part on port 1, channel 2
    // whose control change lies before the note in front of it.
    CQuarnWrk wrk;
    wrk.AddTail(std::make_unique<CQuarnWrkTrk>(&wrk, 0, CQuarnWrkTrk::kNoCh, CQuarnWrkTrk::kNoPort));
    wrk.Get(DWORD{0})->AddTail(std::make_unique<CQuarnWrkBlk>(wrk.Get(DWORD{0}), 0));
    wrk.AddTail(std::make_unique<CQuarnWrkTrk>(&wrk, 1, 2, 1));
    wrk.Get(DWORD{1})->AddTail(std::make_unique<CQuarnWrkBlk>(wrk.Get(DWORD{1}), 0));
    CQuarnWrkBlk* blk = wrk.Get(DWORD{1})->Get(DWORD{0});
    auto note = std::make_unique<CQuarnWrkEvnt>(blk, 1);
    note->SetStatus(0x90);
    note->SetPost1(60);
    note->SetPost2(100);
    note->SetGateTime(240);
    note->SetTime(140, 0);
    // AddTail keeps the order of the calls, which leaves the event at 140 ahead of the one at 100.
    // Sorting them in by time would lose the case of a negative step.
    blk->AddTail(std::move(note), 1);
    auto cc = std::make_unique<CQuarnWrkEvnt>(blk, 2);
    cc->SetStatus(0xB0);
    cc->SetPost1(7);
    cc->SetPost2(100);
    cc->SetTime(100, 0);
    blk->AddTail(std::move(cc), 1);

    // Multi-byte numbers have the high byte first. Times and gates use seven bits per byte, with
    // the top bit set on all but the last: 140 = 1 x 128 + 12 gives 81 0C, and 240 = 1 x 128 + 112
    // gives 81 70. The second block's length of 21 is the prefix's 6 bytes plus 10 for the note
    // and 5 for the control change.
    const FileBytes want = {
        'W', 'H', 'a', 'd', 0, 0, 0, 1, 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0,    // version, length, format, 2 tracks, 480
        'W', 'T', 'r', 'k', 0, 0, 0, 2, 0, 1, 'W', 'B', 'l', 'k', 0, 0, 0, 0,  // no prefix without port and channel
        'W', 'T', 'r', 'k', 0, 0, 0, 2, 0, 1, 'W', 'B', 'l', 'k', 0, 0, 0, 21, //
        0x00, 0x00, 0xFF, 0x20, 0x01, 0x12,                                     // prefix: 16 x port 1 + channel 2
        0x01, 0x81, 0x0C, 0x90, 60, 100, 0x81, 0x70, 0x00, 0x00,                // note at 140: no Gen, no blocks
        0x02, 0x00, 0xB0, 7, 100,                                               // 100 after 140: delta 0
    };
    ASSERT_EQ(Saved(&wrk), want);

    // Reading starts from the handwritten bytes, so the loader is checked against the layout
    // itself.
    Archive in(want);
    CQuarnWrk back;
    CQuarnDat dat;
    ASSERT_EQ(dat.Load(&in, &back), 0) << dat.GetErrMsg();
    EXPECT_EQ(back.GetEvntInEvntPosArray(2, 1)->GetTime(), 140);
    EXPECT_EQ(back.Get(DWORD{1})->GetPort(), 1u);
    EXPECT_EQ(back.Get(DWORD{1})->GetCh(), 2u);
    EXPECT_EQ(back.Get(DWORD{1})->Get(DWORD{0})->GetCount(), 2) << "the prefix is not kept as an event";
    // Each event record keeps its own bytes, number and delta included.
    std::vector<FileBytes> kept;
    // The tail track is the part, and its head block is its only one. The prefix has no record in
    // this list either.
    for (const CQuarnDatWrkEvnt* rec : dat.GetTrkList().GetTail()->GetBlkList().GetHead()->GetEvntList())
        kept.emplace_back(rec->GetBuffer().begin(), rec->GetBuffer().end());
    EXPECT_EQ(kept, (std::vector<FileBytes>{{0x01, 0x81, 0x0C, 0x90, 60, 100, 0x81, 0x70, 0x00, 0x00},
                                            {0x02, 0x00, 0xB0, 7, 100}}));

    // A status without a body form cannot be written.
    blk->GetEvntList()->GetTail()->SetStatus(0x80);
    Archive out;
    EXPECT_EQ(CQuarnDat().Save(&out, &wrk), 1);
}

TEST(QuarnDat, WrongHeadersAreRefusedNamingTheChunkAndOffset)
{
    ExpWork w("w1:1/1/0, Note, 60, 240, 100\n");
    const FileBytes good = Saved(&w.eng.wrk);
    struct Case {
        const char* name;
        // Index of the single byte to overwrite. It is often the low byte of a field, while the
        // message gives the field's start: the version fills bytes 4 to 7, so byte 7 is changed
        // and byte 4 is reported. A wrong track length is reported at the start of its chunk, byte
        // 18.
        size_t at;
        BYTE value;
        const char* message;
    };
    const Case cases[] = {
        {"version 2", 7, 2, "WHad at byte 4: the version is not 1"},
        {"length 7", 11, 7, "WHad at byte 8: the header length is not 6"},
        {"format 0", 13, 0, "WHad at byte 12: the format is not 1"},
        {"time unit 960", 16, 0x03, "WHad at byte 16: the time unit is not 480"},
        {"a track tag", 18, 'X', "WTrk at byte 18: the track chunk is missing"},
        {"a track length", 25, 3, "WTrk at byte 18: the track header is not 00 00 00 02 and a block count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so exactly one byte is wrong at a time.
        FileBytes bytes = good;
        bytes[c.at] = c.value;
        Archive in(bytes);
        CQuarnWrk wrk;
        CQuarnDat dat;
        EXPECT_EQ(dat.Load(&in, &wrk), 1);
        EXPECT_EQ(dat.GetErrMsg(), c.message);
    }
    // Cut anywhere, the archive is refused without reading past its end.
    for (size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE(n);
        // The lengths run from 0, an empty archive, to one byte short of the whole. The full
        // length is left out because it would load.
        const FileBytes cut(good.begin(), good.begin() + n);
        Archive in(cut);
        CQuarnWrk wrk;
        CQuarnDat dat;
        EXPECT_EQ(dat.Load(&in, &wrk), 1);
        EXPECT_FALSE(dat.GetErrMsg().empty());
    }
}
