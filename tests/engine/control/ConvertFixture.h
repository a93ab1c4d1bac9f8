#pragma once
// Test-only: one channel of a song built in code converted the way the
// application's processor drives the engine: the facade and the conversion
// wrapper on the document's host interface, the channel read into work data
// and handed to the facade, the rule text loaded and run, the conversion
// into the song, and the lead-in, all inside one document step that is
// closed on success and aborted on failure.

#include "BridgeFixture.h"
#include "engine/rules/RulFixture.h"

#include "engine/control/QuarnCoreMN.h"
#include "engine/control/QuarnProc.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnErr.h"
#include "host/PLIXPort.h"
#include "host/PLIXProp.h"
#include "host/PLIXSeq.h"
#include "host/PLIXTime.h"
#include "song/DocPluginManager.h"
#include "song/VolantrixDoc.h"
#include "support/QuarnInteractionDouble.h"
#include "support/QuarnViewDouble.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace converttest {

using namespace bridgetest;

// The document's host interface, but an insertion of an event after the
// first `budget` ones is refused.
struct RefusingHost {
    class Manager : public CDocPluginManager {
    public:
        using CDocPluginManager::CDocPluginManager;
        HRESULT InsertData(MPPOS* pos, DWORD kind, const void* record) override
        {
            if (kind == MP_KIND_EVENT && budget >= 0 && inserted++ >= budget)
                return E_FAIL;
            return CDocPluginManager::InsertData(pos, kind, record);
        }
        int budget = -1;
        int inserted = 0;
    };
    explicit RefusingHost(CVolantrixDoc* doc) : manager(doc) {}
    Manager manager;
    CPLIXSeq seq{&manager};
    CPLIXTime time{&manager};
    CPLIXProp prop{&manager};
    CPLIXPort port{&manager};
    CPLIXManager plix{&seq, &time, &prop, &port};
};

class Converter {
public:
    // With refusing set the engine works on a host that refuses inserts
    // once refusing->manager.budget is used up.
    explicit Converter(const std::vector<SongTrack>& tracks, const std::vector<std::string>& outputPorts = {},
                       bool withRefusingHost = false)
    {
        BuildSong(doc, tracks, outputPorts, [this](int t, int b) {
            doc.SelectBlock(Track(t), Block(t, b));
            sel.AddTail(std::make_unique<CQuarnPos>(Track(t), Block(t, b), nullptr));
        });
        host = doc.GetPLIXManager();
        if (withRefusingHost) {
            refusing = std::make_unique<RefusingHost>(&doc);
            host = &refusing->plix;
        }
        view.host = host;
        proc = std::make_unique<CQuarnProc>(host, &view);
        proc->SetCEditor(host);
        proc->SetInteraction(&ui);
        // The engine error dialog writes what it shows here.
        CQuarnErr::SetDlgFactory([this] {
            return std::make_unique<CQuarnErrDlgText>([this](const std::string& text) { errDialogs.push_back(text); });
        });
        CQuarnErr::Clear();
        core = std::make_unique<CQuarnCoreMN>(host, "");
        view.setting = proc->GetPref()->GetSetting();
    }

    POSITION Track(int index) const { return doc.GetTrackList().FindIndex(index); }
    POSITION Block(int track, int block = 0) const { return doc.GetBlockAt(Track(track), block); }

    // The channel's conversion; the conversion's answer (the document step
    // is closed when it is 0 and aborted otherwise).
    int Run(const std::string& rule)
    {
        CQuarnEditorMgr* mgr = proc->GetEditorMgr();
        CQuarnEditorUtil::SetEditorMgr(mgr);
        CQuarnEditorUtil::SetPref(proc->GetPref());
        CQuarnEditorUtil::SetView(&view);
        mgr->SetClientBeatMul(2);
        proc->Clear();
        core->Clear();
        proc->SetIsFirst(1);
        mgr->ClearOutEvntList();

        EXPECT_TRUE(doc.OpenUndoStep("Auto Articulation"));
        proc->SetSelMode(0);
        proc->SetPosList(host, &sel);
        if (!sel.IsEmpty())
            proc->SetBlkPosList();
        auto wrk = std::make_unique<CQuarnWrk>();
        const CQuarnPrefSetting& s = *proc->GetPref()->GetSetting();
        readResult = CQuarnEditorUtil::ConvWrk_ch(host, &sel, s.GetWrkMstrConv(), s.GetWrkVceOutput(),
                                                  s.GetVeloMusi(), s.GetVeloLimit(), s.GetVelo(), s.GetAllWrk(),
                                                  wrk.get(), skipCleanups, 1, nullptr, 0, 0, 0);
        proc->Replace(std::move(wrk), std::make_unique<CQuarnExp>());
        if (afterRead)
            afterRead();
        if (s.GetWrkMerge())
            proc->MergeWrkBlk();
        if (s.GetWrkReNum())
            proc->RenumberWrk();
        for (const CExString& line : rules_test::Lines(rule))
            proc->GetStrRulList()->push_back(line);
        loadResult = proc->LoadRul();
        proc->GetCreExpMgr()->SetProcDialog(&view);
        createResult = proc->CreateAll();
        if (beforeConvert)
            beforeConvert();
        proc->GetWrk()->ClearPrmExp();

        proc->SetTransMode(0);
        POSITION trks[16] = {};
        int nos[16] = {};
        proc->GetSelTrk(trks, nos, 16);
        core->GetPrefSetting()->SetInitSep(s.GetInitSep());
        core->GetPrefSetting()->SetTAD(tad);
        core->SetProcDialog(&view);
        int r = 1;
        if (handOver) {
            std::unique_ptr<CQuarnWrk> given;
            std::unique_ptr<CQuarnExp> givenExp;
            EXPECT_EQ(proc->ReleaseWrkExp(&given, &givenExp), 0);
            r = core->ConvertRep(std::move(given), std::move(givenExp), trks, nullptr, nos, proc->GetTransMode(),
                                 proc->GetSelMode(), static_cast<ULONG>(mgr->GetFirstNoteOnTime()),
                                 mgr->GetUsedArrayCh(), mgr->GetOrigiArrayCh(), mgr->GetClientArrayCh());
        } else {
            r = core->ConvertRep(proc->GetWrk(), proc->GetExp(), trks, nullptr, nos, proc->GetTransMode(),
                                 proc->GetSelMode(), static_cast<ULONG>(mgr->GetFirstNoteOnTime()),
                                 mgr->GetUsedArrayCh(), mgr->GetOrigiArrayCh(), mgr->GetClientArrayCh());
        }
        if (r == 0) {
            const CQuarnPosList* out = core->GetCore()->GetTransMgr()->GetOutPosList();
            if (!out->IsEmpty())
                doc.ReserveLeadIn(out->GetHead()->GetTrk(), out->GetHead()->GetBlk(), mgr->GetFirstNoteOnTime(),
                                  mgr->GetClientBeatMul());
            doc.CloseUndoStep();
        } else {
            doc.AbortUndoStep();
        }
        proc->ClearAfterMidiCreate();
        proc->SetIsFirst(0);
        return r;
    }

    std::vector<std::string> Messages() const
    {
        CExStringList lines;
        proc->GetErrStrList(lines);
        return {lines.begin(), lines.end()};
    }

    // The song's events of a block as "time:kind:data" (absolute ticks).
    std::string Events(int track, int block = 0) const
    {
        std::string s;
        const POSITION t = Track(track), b = Block(track, block);
        SongEventRecord rec;
        for (POSITION e = doc.GetFirstEventPos(t, b); e;) {
            if (!doc.GetNextEvent(t, b, e, rec, TRUE))
                break;
            s += std::to_string(rec.time) + ":";
            switch (rec.type) {
            case EventType::Note:
                s += "N" + std::to_string(rec.data[0]) + "/" + std::to_string(rec.data[1]) + "/" +
                     std::to_string(rec.length);
                break;
            case EventType::ControlChange:
                s += "C" + std::to_string(rec.data[0]) + "=" + std::to_string(rec.data[1]);
                break;
            case EventType::ProgramChange:
                s += "P" + std::to_string(rec.data[0]);
                break;
            case EventType::PitchBend:
                s += "B" + std::to_string(rec.data[0] | (rec.data[1] << 7));
                break;
            case EventType::Meta:
                s += "M" + (rec.block && rec.size ? Hex(rec.block, rec.size) : std::string());
                break;
            case EventType::SysEx:
                s += "X" + (rec.block && rec.size ? Hex(rec.block, rec.size) : std::string());
                break;
            default:
                s += "?" + std::to_string(rec.type);
            }
            s += " ";
        }
        return s;
    }

    CVolantrixDoc doc;
    std::unique_ptr<RefusingHost> refusing;
    CPLIXManager* host = nullptr;
    CQuarnPosList sel{10};
    vxtest::QuarnViewDouble view;
    vxtest::QuarnInteractionDouble ui;
    std::unique_ptr<CQuarnProc> proc;
    std::unique_ptr<CQuarnCoreMN> core;
    int skipCleanups = 0;
    // The facade hands its work and expressions over to the conversion, as
    // the application does, rather than lending them.
    bool handOver = false;
    int tad = 0;
    int readResult = -1;
    int loadResult = -1;
    int createResult = -1;
    // Runs on the facade's work right after the channel was read.
    std::function<void()> afterRead;
    std::function<void()> beforeConvert;
    std::vector<std::string> errDialogs;
};

} // namespace converttest
