#pragma once
// Test-only: the Channel Setting dialog's material. AddAssignedParts makes
// a conversion core look as the part assignment leaves it: its work and mid
// work hold the master track and `parts` tracks of one block each, then
// `layersOfFirst` more tracks whose blocks are layers of the first part;
// every other mid block is a part of its own. Each track sits on channel
// index track number - 1 of port 0, or is unassigned as it comes from the
// song. ChSettingFixture is an initialised presenter over such a core with
// two output ports and a song whose only voice is on port 0, channel 0.

#include "engine/control/QuarnChSettingDlg.h"
#include "engine/control/QuarnCore.h"
#include "engine/rules/QuarnLoadMgrSep.h"
#include "engine/work/QuarnArrayCh.h"

#include <memory>

namespace vxtest {

enum class TrackPlace { ByNumber, Unassigned };

inline void AddAssignedParts(CQuarnCore& core, int parts, int layersOfFirst = 0,
                             TrackPlace place = TrackPlace::ByNumber)
{
    using Load = CQuarnLoadMgrSep;
    constexpr DWORD kNoCh = static_cast<DWORD>(-2);
    constexpr DWORD kNoPort = static_cast<DWORD>(-1);
    const bool placed = place == TrackPlace::ByNumber;
    const DWORD tracks = static_cast<DWORD>(parts + layersOfFirst);
    for (CQuarnWrk* wrk : {core.GetWrk(), core.GetMidWrk()}) {
        Load::AppendBlk(Load::AppendTrk(wrk, 0, kNoCh, kNoPort), 0);
        for (DWORD i = 1; i <= tracks; ++i)
            Load::AppendBlk(Load::AppendTrk(wrk, i, placed ? i - 1 : kNoCh, placed ? 0 : kNoPort), 0);
    }
    const auto mid = [&](int trk) { return core.GetMidWrk()->Get(trk)->Get(0); };
    for (int i = 1; i <= parts; ++i) {
        auto part = std::make_unique<CQuarnPasnData>(core.GetPasn());
        part->AddTail(mid(i));
        if (i == 1)
            for (int l = 0; l < layersOfFirst; ++l)
                part->AddTail(mid(parts + 1 + l));
        core.GetPasn()->AddTail(std::move(part));
    }
}

struct ChSettingFixture {
    CQuarnCore core{nullptr};
    CQuarnArrayCh client;
    std::unique_ptr<CQuarnChSettingDlg> dlg;

    explicit ChSettingFixture(int parts, int layersOfFirst = 0)
    {
        AddAssignedParts(core, parts, layersOfFirst);
        const CExStringList names = {"Port A", "Port B"};
        core.GetPref()->GetSep()->SetPortList(&names);
        // Program 25 (24 counted from 0), bank 8/3.
        client.UpdateProNo(0, 24);
        client.UpdateBSelMsb(0, 8);
        client.UpdateBSelLsb(0, 3);
        dlg = std::make_unique<CQuarnChSettingDlg>(&core);
        dlg->SetClientCh(&client);
        dlg->OnInitDialog();
    }
    CQuarnWrkBlk* Mid(int trk) const { return core.GetMidWrk()->Get(trk)->Get(0); }
    CQuarnChSettingPage& page() const { return *dlg->GetPage(); }
    DWORD ChannelOf(int trk) const { return core.GetMidWrk()->Get(trk)->GetCh(); }
    DWORD PortOf(int trk) const { return core.GetMidWrk()->Get(trk)->GetPort(); }
};

} // namespace vxtest
