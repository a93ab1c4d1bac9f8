/*
 * Checks how a part array gives its parts, and the layers stacked on them, a port and channel
 * each. Each test builds a work of single-block tracks, groups the blocks into parts whose entry 0
 * is the part's own block and whose later entries are layers, then reads the outcome from the
 * blocks' owner tracks. Assignment runs in two passes: ResetSeqOrig places the entry 0 blocks,
 * then ResetSeqAll the layers and the common blocks. In their table forms both passes share one
 * table of taken channels, so the second avoids what the first handed out.
 */
#include "BridgeFixture.h"

#include "engine/control/QuarnPasn.h"
#include "engine/rules/QuarnLoadMgrSep.h"

#include <gtest/gtest.h>

using namespace bridgetest;

namespace {

constexpr DWORD kNoPort = static_cast<DWORD>(-1);
// Differs from kNoPort, so a printed "-1/-2" shows that neither the port nor the channel was set.
constexpr DWORD kUnassignedCh = static_cast<DWORD>(-2);

// Work tracks with one block each, after a master track; a block "read
// from the song" carries a host position.
struct PartWork {
    CQuarnWrk wrk;
    // The master track is appended first, so wrk.Get(0)->Get(0) is its block in every test; parts
    // made from Block() start at track index 1.
    PartWork() { CQuarnLoadMgrSep::AppendBlk(CQuarnLoadMgrSep::AppendTrk(&wrk, 0, kUnassignedCh, kNoPort), 0); }
    CQuarnWrkBlk* Block(DWORD trkNo, DWORD port = kNoPort, DWORD ch = kUnassignedCh, POSITION hostTrk = nullptr,
                        POSITION hostBlk = nullptr)
    {
        // Every call appends a track of its own, so giving one block a port and channel cannot
        // change another's. The work keeps track and block; callers hold plain pointers and must
        // keep the PartWork alive.
        CQuarnWrkBlk* blk = CQuarnLoadMgrSep::AppendBlk(CQuarnLoadMgrSep::AppendTrk(&wrk, trkNo, ch, port), 0);
        // Without a host track the block has no position set, which makes it a made part rather
        // than one read from the song; ResetSeqOrig treats the two differently.
        if (hostTrk)
            blk->SetPos(0, hostTrk, hostBlk);
        return blk;
    }
};

std::string PortCh(const CQuarnWrkBlk* blk)
{
    const CQuarnWrkTrk* t = blk->GetOwner();
    // The signed casts turn the two markers back into -1 and -2; as unsigned values they would
    // print as large numbers.
    return std::to_string(static_cast<LONG>(t->GetPort())) + "/" + std::to_string(static_cast<LONG>(t->GetCh()));
}

// The order of the blocks matters: the first becomes entry 0, the part's own block, and the rest
// become its layers. An empty list gives a part without blocks, enough for the tests of the array
// itself.
std::unique_ptr<CQuarnPasnData> Part(CQuarnPasn& pasn, std::initializer_list<CQuarnWrkBlk*> blocks)
{
    auto part = std::make_unique<CQuarnPasnData>(&pasn);
    for (CQuarnWrkBlk* b : blocks)
        part->AddTail(b);
    return part;
}

// Rows of port, channel, program and bank MSB.
std::unique_ptr<CQuarnArrayCh> ChannelTable(std::initializer_list<std::array<int, 4>> rows)
{
    auto t = std::make_unique<CQuarnArrayCh>();
    for (const auto& r : rows) {
        // Port and channel share one key, 256 times the port plus the channel: port 1, channel 4
        // is 260. The taken tables use the same key, so both kinds of table can be searched with
        // it.
        const DWORD key = static_cast<DWORD>(256 * r[0] + r[1]);
        t->UpdateProNo(key, static_cast<BYTE>(r[2]));
        t->UpdateBSelMsb(key, static_cast<BYTE>(r[3]));
    }
    return t;
}

TEST(Pasn, ThePartArrayGrowsInStepsOfEightAndClearGoesBackToSixteenSlots)
{
    CQuarnPasn pasn(nullptr);
    EXPECT_EQ(pasn.GetSize(), 16);
    // Index 20 lies past the 16 slots, and one step of eight gives 24. The data number becomes 21,
    // the highest used index plus one, although a single part is stored.
    EXPECT_EQ(pasn.Set(20, Part(pasn, {})), 1);
    EXPECT_EQ(pasn.GetSize(), 24);
    EXPECT_EQ(pasn.GetDataNum(), 21);
    for (int i : {16, 19, 21, 23})
        EXPECT_EQ(pasn.Get(i), nullptr) << i;
    EXPECT_EQ(pasn.AddTail(Part(pasn, {})), 0);
    EXPECT_NE(pasn.Get(21), nullptr) << "appended after the highest index";
    // A negative index is refused with 0, where a stored part answers 1. AddTail's 0 above is no
    // refusal, as slot 21 is filled after it.
    EXPECT_EQ(pasn.Set(-1, Part(pasn, {})), 0);
    pasn.Clear();
    EXPECT_EQ(pasn.GetSize(), 16);
    EXPECT_EQ(pasn.GetDataNum(), 0);
    EXPECT_EQ(pasn.Get(20), nullptr);
}

TEST(Pasn, LayersAndCommonBlocksAreFoundThroughTheirParts)
{
    PartWork w;
    CQuarnWrkBlk* own = w.Block(1);
    CQuarnWrkBlk* layer = w.Block(2);
    CQuarnWrkBlk* common = w.Block(3);
    CQuarnWrkBlk* other = w.Block(4);
    CQuarnPasn pasn(nullptr);
    pasn.AddTail(Part(pasn, {other}));
    EXPECT_EQ(pasn.IsLayer(), 0) << "every part a single block, no common block";
    pasn.AddTail(Part(pasn, {own, layer}));
    EXPECT_EQ(pasn.IsLayer(), 1);
    // The last argument is the block that the common block hangs on. Here it is the layer, so a
    // lookup by own does not return common.
    pasn.GetCommon()->Set(0, common, layer);

    std::vector<CQuarnWrkBlk*> out;
    EXPECT_EQ(pasn.GetWrkBlkArray(own, &out), 0);
    EXPECT_EQ(out, (std::vector<CQuarnWrkBlk*>{own, layer}));
    // The result replaces what the vector held: the two blocks from the lookup before are gone.
    EXPECT_EQ(pasn.GetWrkBlkArray(layer, &out), 0) << "a layer entry gives only its common blocks";
    EXPECT_EQ(out, (std::vector<CQuarnWrkBlk*>{common}));
    // A common block belongs to no part, so looking it up fails, and the vector is emptied even
    // then.
    EXPECT_EQ(pasn.GetWrkBlkArray(common, &out), 1);
    EXPECT_TRUE(out.empty());
    // A part is found by any of its blocks, not just by entry 0.
    EXPECT_EQ(pasn.Get(layer), pasn.Get(1));
    EXPECT_EQ(pasn.Get(static_cast<const CQuarnWrkBlk*>(nullptr)), nullptr);

    CQuarnPasn commonOnly(nullptr);
    commonOnly.GetCommon()->Set(0, common, own);
    EXPECT_EQ(commonOnly.IsLayer(), 1);
}

TEST(Pasn, RelinkingMovesEntryZeroToTheCopyOfItsBlock)
{
    PartWork a, b;
    CQuarnWrkBlk* original = a.Block(1);
    CQuarnWrkBlk* layer = a.Block(2);
    CQuarnWrkBlk* copy = b.Block(5);
    // The copy sits on track 5 of its work while the original sits on track 1, so the original
    // track number is what ties the two together.
    copy->GetOwner()->SetOrigTrkNo(1);
    CQuarnPasn pasn(nullptr);
    pasn.AddTail(Part(pasn, {original, layer}));
    EXPECT_EQ(pasn.ReLinkWrkBlk(&a.wrk), 0);
    EXPECT_EQ(pasn.Get(0)->Get(0), original) << "already in that work";
    EXPECT_EQ(pasn.ReLinkWrkBlk(&b.wrk), 0);
    EXPECT_EQ(pasn.Get(0)->Get(0), copy);
    EXPECT_EQ(pasn.Get(0)->Get(1), layer) << "other entries stay";
    PartWork c;
    // This work has just its master track, so no track answers to original number 1 and the call
    // reports 1.
    EXPECT_EQ(pasn.ReLinkWrkBlk(&c.wrk), 1) << "no copy there";
    EXPECT_EQ(pasn.ReLinkWrkBlk(nullptr), 1);
}

TEST(Pasn, TheFreeChannelSearchSkipsChannelTenAndTriesTheStartingPortFirst)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(3, {Blk({Note(0, 60, 100, 10, 3)})}, 2)},
             {"Port A", "Port B"});
    PartWork w;
    // The probe's track has no port or channel yet, so it occupies none of the channels the search
    // looks at.
    CQuarnWrkBlk* probe = w.Block(9);
    // Port 0 has channels 4 and 10 (index 9) left.
    for (DWORD ch = 0; ch < 16; ++ch)
        if (ch != 4 && ch != 9)
            w.Block(10 + ch, 0, ch);
    CQuarnPasn pasn(b.host);
    auto part = Part(pasn, {probe});
    struct Case {
        const char* name;
        DWORD ports;
        DWORD start;
        int found;
        std::string at;
    };
    const Case cases[] = {
        {"the one channel left on the starting port", 2, 0, 1, "0/4"},
        {"another starting port: its first channel", 2, 1, 1, "1/0"},
        {"a port the song does not list: its channels", 1, 5, 1, "5/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The port is both input and output: the search starts from it and writes back the port it
        // found. Channel 99 is out of range, so a value left unwritten would show.
        DWORD port = c.start, ch = 99;
        EXPECT_EQ(pasn.GetEmptyPortCh(*part, probe->GetOwner(), c.ports, &port, &ch), c.found);
        EXPECT_EQ(std::to_string(port) + "/" + std::to_string(ch), c.at);
    }
    // Port 0 full but for channel 10, which is never handed out: with one
    // port nothing is free, with two the search goes on to port 1.
    w.Block(30, 0, 4);
    DWORD port = 0, ch = 99;
    EXPECT_EQ(pasn.GetEmptyPortCh(*part, probe->GetOwner(), 1, &port, &ch), 0);
    EXPECT_EQ(port, 0u);
    EXPECT_EQ(ch, 99u) << "unchanged when nothing is free";
    // The failed call left the port at 0, so this search starts there again, finds only channel 10
    // unused, and moves on to port 1.
    EXPECT_EQ(pasn.GetEmptyPortCh(*part, probe->GetOwner(), 2, &port, &ch), 1);
    EXPECT_EQ(std::to_string(port) + "/" + std::to_string(ch), "1/0");
    // Channel 3 of port 1 is the song's: the muted-track form passes over a
    // muted track only.
    CQuarnPasn none(nullptr);
    EXPECT_EQ(none.GetEmptyPortCh(*part, probe->GetOwner(), 2, &port, &ch), 0) << "no host interface";
}

TEST(Pasn, TheTableSearchSharesAChannelThatAlreadyPlaysTheVoice)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})})});
    PartWork w;
    CQuarnWrkBlk* blk = w.Block(1);
    CQuarnPasn pasn(b.host);
    auto part = Part(pasn, {blk});
    // The voice looked for is program 40 with bank 8. Two track rows match, 0/2 and 1/4; 0/5
    // differs in its program. The client table occupies channels 0 and 1 of port 1, which is why
    // the free search in the third case arrives at 1/2.
    const auto used = ChannelTable({{0, 0, 40, 8}});
    const auto track = ChannelTable({{0, 2, 40, 8}, {1, 4, 40, 8}, {0, 5, 41, 8}});
    const auto client = ChannelTable({{1, 0, 0, 0}, {1, 1, 0, 0}});
    struct Case {
        const char* name;
        std::vector<DWORD> taken;
        std::string at;
        LONG voiceSet;
    };
    const Case cases[] = {
        {"the first channel with the voice", {}, "0/2", 0},
        {"the next when the first is taken", {2}, "1/4", 0},
        {"both taken: a free channel of the last one's port", {2, 256 + 4}, "1/2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case, because a successful search adds its own result: one shared
        // table would make the second case depend on the first.
        CQuarnArrayCh taken;
        for (DWORD key : c.taken)
            taken.UpdateOrigiCh(key);
        DWORD port = 0, ch = 0;
        EXPECT_EQ(pasn.GetEmptyPortCh(*part, blk->GetOwner(), blk, &port, &ch, used.get(), track.get(), client.get(),
                                      &taken),
                  1);
        EXPECT_EQ(std::to_string(port) + "/" + std::to_string(ch), c.at);
        EXPECT_EQ(blk->GetOutVceSet(), c.voiceSet) << "a shared channel needs no voice set";
        EXPECT_GE(taken.SearchOrigiCh(256 * port + ch), 0) << "the key is taken now";
    }
    // Without a used channel and without fingering the voice is 0/0/0.
    const CQuarnArrayCh empty;
    // The only row with voice 0/0/0 is 0/7, so answering 7 shows that an empty used table is read
    // as that voice. A null used table, tried last, makes the search fail instead.
    const auto zeroVoice = ChannelTable({{0, 7, 0, 0}});
    CQuarnArrayCh taken;
    DWORD port = 0, ch = 0;
    EXPECT_EQ(pasn.GetEmptyPortCh(*part, blk->GetOwner(), blk, &port, &ch, &empty, zeroVoice.get(), client.get(), &taken),
              1);
    EXPECT_EQ(ch, 7u);
    EXPECT_EQ(
        pasn.GetEmptyPortCh(*part, blk->GetOwner(), blk, &port, &ch, nullptr, zeroVoice.get(), client.get(), &taken),
        0);
}

TEST(Pasn, PartsReadFromTheSongKeepTheSourceChannelOnceAndTheOthersGetFreeOnes)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(0, {Blk({Note(0, 60, 100, 10)})})});
    PartWork w;
    // This block and the next name the same host track and block, so both claim source channel 0/0
    // and only the first can have it.
    CQuarnWrkBlk* first = w.Block(1, 0, 0, b.Track(1), b.Block(1));
    CQuarnWrkBlk* second = w.Block(2, 0, 0, b.Track(1), b.Block(1));
    CQuarnWrkBlk* third = w.Block(3, kNoPort, kUnassignedCh);
    CQuarnWrkBlk* layer = w.Block(4);
    CQuarnWrkBlk* masterLayer = w.Block(5);
    CQuarnPasn pasn(b.host);
    pasn.AddTail(Part(pasn, {first, layer}));
    pasn.AddTail(Part(pasn, {second}));
    pasn.AddTail(Part(pasn, {third}));
    pasn.AddTail(Part(pasn, {w.wrk.Get(0)->Get(0), masterLayer}));
    const auto used = ChannelTable({{0, 0, 40, 8}});
    const auto track = ChannelTable({{0, 0, 40, 8}});
    // Every channel of port 0 but 12 is the song's.
    CQuarnArrayCh client;
    for (DWORD ch = 0; ch < 16; ++ch)
        if (ch != 12)
            client.UpdateOrigiCh(ch);
    // Kept for both passes below. After the first it holds 0/0 and 0/12, which leaves the layers
    // no free channel on port 0.
    CQuarnArrayCh taken;
    // The second part finds its voice only on 0/0, already taken, and so gets 12, the one channel
    // the client table leaves. The third finds nothing, falls back to 0/0 and turns the result
    // into 1, though it still has a channel.
    EXPECT_EQ(pasn.ResetSeqOrig(0, 0, used.get(), track.get(), &client, &taken), 1) << "the third part found nothing";
    EXPECT_EQ(PortCh(first), "0/0") << "the source channel";
    EXPECT_EQ(PortCh(second), "0/12");
    EXPECT_EQ(PortCh(third), "0/0") << "the source channel as the fallback, after the search failed";
    EXPECT_EQ(PortCh(masterLayer), "-1/-2") << "no channel yet for the master part's layer";

    // The layer falls back to the source channel just as the third part did, yet this pass still
    // returns 0: its result does not tell that channels are shared.
    EXPECT_EQ(pasn.ResetSeqAll(0, 0, used.get(), track.get(), &client, &taken), 0);
    EXPECT_EQ(PortCh(layer), "0/0") << "nothing free: the source channel";
    EXPECT_EQ(layer->GetOutVceSet(), 0);
    EXPECT_EQ(PortCh(masterLayer), "0/0") << "a master part's layers are assigned";
    EXPECT_EQ(PortCh(w.wrk.Get(0)->Get(0)), "-1/-2") << "the master part itself never";

    // No search and no taken table here: the layers go straight to the given port and channel.
    pasn.ResetAll(1, 3);
    EXPECT_EQ(PortCh(layer), "1/3");
    EXPECT_EQ(PortCh(first), "0/0") << "ResetAll gives the layers only";
}

TEST(Pasn, CommonLayerBlocksLookForTheCommonLayerVoice)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})})});
    PartWork w;
    CQuarnWrkBlk* own = w.Block(1, 0, 0);
    CQuarnWrkBlk* noise = w.Block(2);
    CQuarnWrkBlk* other = w.Block(3);
    CQuarnPasn pasn(b.host);
    pasn.AddTail(Part(pasn, {own}));
    pasn.GetCommon()->Set(0, noise, own);
    pasn.GetCommon()->Set(1, other, own);
    const auto used = ChannelTable({{0, 0, 40, 8}});
    // Port 0, channel 5 already plays program 120 of bank 0/0.
    const auto track = ChannelTable({{0, 0, 40, 8}, {0, 5, 120, 0}});
    const CQuarnArrayCh client;
    CQuarnArrayCh taken;
    // Own already sits on 0/0 and ResetSeqOrig is not run in this test, so its key is entered by
    // hand.
    taken.UpdateOrigiCh(0);
    // The used voice, 40 with bank 8, plays no part for common blocks. Noise gets 0/5 for program
    // 120; other wants the same voice, finds key 5 taken and key 0 too, and ends on 0/1.
    EXPECT_EQ(pasn.ResetSeqAll(0, 0, used.get(), track.get(), &client, &taken), 0);
    EXPECT_EQ(PortCh(noise), "0/5") << "the channel with the common voice";
    EXPECT_EQ(PortCh(other), "0/1") << "that one taken: the first free channel";
    // Unlike a part that shares a channel in the table search, a common block has its voice set
    // written even on a channel that already plays the voice.
    EXPECT_EQ(noise->GetOutVceSet(), 1);

    auto part = Part(pasn, {noise});
    DWORD port = 0, ch = 0;
    // An empty table of its own: channel 5 was taken in the other one, so the direct search can
    // find it again.
    CQuarnArrayCh none;
    EXPECT_EQ(pasn.GetEmptyPortChLayer(*part, noise->GetOwner(), noise, &port, &ch, track.get(), &client, nullptr, 0, 0,
                                       120),
              0)
        << "the taken table is needed";
    EXPECT_EQ(pasn.GetEmptyPortChLayer(*part, noise->GetOwner(), noise, &port, &ch, track.get(), &client, &none, 0, 0,
                                       120),
              1);
    EXPECT_EQ(ch, 5u);
}

TEST(Pasn, ThePortCountFormReadsTheFirstSongPartsTrack)
{
    Bridge b({Trk(0, {Blk({Note(0, 60, 100, 10)})}), Trk(6, {Blk({Note(0, 60, 100, 10, 6)})}, 2)},
             {"Port A", "Port B"});
    PartWork w;
    CQuarnWrkBlk* first = w.Block(1, kNoPort, kUnassignedCh, b.Track(1), b.Block(1));
    CQuarnWrkBlk* made = w.Block(2, 1, 9);
    CQuarnWrkBlk* layer = w.Block(3);
    CQuarnPasn pasn(b.host);
    pasn.AddTail(Part(pasn, {first, layer}));
    pasn.AddTail(Part(pasn, {made}));
    // With a port count and no tables, the channel comes from the song: the host track has port
    // identifier 2, which is port number 1, and channel 6. The made part keeps channel index 9,
    // which the free search would never hand out.
    EXPECT_EQ(pasn.ResetSeqOrig(2, 0, 0), 0);
    EXPECT_EQ(PortCh(first), "1/6") << "the song track's port number and channel";
    EXPECT_EQ(PortCh(made), "1/9") << "a made part with a channel keeps it";
    EXPECT_EQ(pasn.ResetSeqAll(2, 0, 0), 0);
    EXPECT_EQ(PortCh(layer), "0/0");
    EXPECT_EQ(pasn.GetPortFromPortID(2), 1u);
    // Callers cannot tell this answer from a real match on the first port.
    EXPECT_EQ(pasn.GetPortFromPortID(77), 0u) << "an unknown identifier answers the first port";

    CQuarnPasn empty(b.host);
    // The result is 1 when there was nothing to assign, so a caller must not take it to mean only
    // that the channels ran out.
    EXPECT_EQ(empty.ResetSeqOrig(2, 0, 0), 1) << "no part processed";
    EXPECT_EQ(empty.ResetOrig(0, 0), 1);
}

} // namespace
