#pragma once
// Test-only: short texts of work events, for comparing a block's events
// (time, kind, data, order among same-time events, creation mark) in one
// expectation, and adders of the events that work text cannot hold.
//
//   EXPECT_EQ(exp_test::Evnts(blk), (std::vector<std::string>{"959:CC0=1*", "960:N60", "960:PC40*"}));
//
// Texts: "N60" note-on (key), "CC7=100", "PC40", "PB-200", "RPN0/0=12"
// (status 32), "NRPN1/8=64" (status 16), "VCE1/2/40" (status 48),
// "SX43 10 4C 08 00 07 01 F7" (System Exclusive bytes after F0), "T500000"
// (tempo); a trailing "*" marks an event an expression created.

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace exp_test {

inline std::string EvntText(const CQuarnWrkEvnt* e)
{
    std::string s = std::to_string(e->GetTime()) + ":";
    const BYTE st = e->GetStatus();
    auto n = [](int v) { return std::to_string(v); };
    if (e->IsNoteOn())
        s += "N" + n(e->GetPost1());
    else if (st == 0xB0)
        s += "CC" + n(e->GetPost1()) + "=" + n(e->GetPost2());
    else if (st == 0xC0)
        s += "PC" + n(e->GetPost1());
    else if (st == 0xE0)
        s += "PB" + n(CQuarnWrkUtil::GetPitchBend(e->Get()));
    else if (st == 0x20 || st == 0x10)
        s += std::string(st == 0x20 ? "RPN" : "NRPN") + n(e->GetPost1()) + "/" + n(e->GetPost2()) + "=" +
             n(e->GetPost3());
    else if (st == 0x30)
        s += "VCE" + n(e->GetPost1()) + "/" + n(e->GetPost2()) + "/" + n(e->GetPost3());
    else if (st == 0xF0) {
        s += "SX";
        for (DWORD i = 0; i < e->GetDataLen(); ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%s%02X", i ? " " : "", e->GetData()[i]);
            s += hex;
        }
    } else if (st == 0xFF && e->GetMetaType() == 0x51 && e->GetDataLen() >= 3) {
        DWORD us = 0;
        CQuarnUtil::GetTempo(e->GetData(), &us);
        s += "T" + n(static_cast<int>(us));
    } else {
        s += "?" + n(st);
    }
    return s + (e->GetCreate() ? "*" : "");
}

// Every event of the block, in list order; with keep, only those it accepts.
inline std::vector<std::string> Evnts(const CQuarnWrkBlk* blk,
                                      const std::function<bool(const CQuarnWrkEvnt*)>& keep = {})
{
    std::vector<std::string> out;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (!keep || keep(e))
            out.push_back(EvntText(e));
    return out;
}

inline bool NotNote(const CQuarnWrkEvnt* e) { return !e->IsNoteOn(); }

// The pitch bends of the block as time -> value, in list order.
inline std::vector<std::pair<LONGLONG, int>> Bends(const CQuarnWrkBlk* blk)
{
    std::vector<std::pair<LONGLONG, int>> out;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
        if (e->GetStatus() == 0xE0)
            out.emplace_back(e->GetTime(), CQuarnWrkUtil::GetPitchBend(e->Get()));
    return out;
}

// A new event of the block, sorted in after the events of its time,
// registered and filed in the condition lists; bytes 1 to 3 as given.
inline CQuarnWrkEvnt* AddEvnt(CQuarnWrkBlk* blk, LONGLONG time, BYTE status, BYTE p1, BYTE p2 = 0, BYTE p3 = 0)
{
    std::unique_ptr<CQuarnWrkEvnt> e;
    CQuarnWrkUtil::CreateWrkEvnt(blk->GetWrk(), blk, &e);
    e->SetStatus(status);
    e->SetPost1(p1);
    e->SetPost2(p2);
    e->SetPost3(p3);
    e->SetTime(time, 1);
    CQuarnWrkEvnt* raw = e.get();
    blk->Sort(std::move(e), 1);
    blk->SetCondPos(raw);
    return raw;
}

inline CQuarnWrkEvnt* AddPb(CQuarnWrkBlk* blk, LONGLONG time, short value)
{
    CQuarnWrkEvnt* e = AddEvnt(blk, time, 0xE0, 0);
    _WRK_EVNT rec = e->Get();
    CQuarnWrkUtil::SetPitchBend(rec, value);
    e->Set(rec);
    return e;
}

inline CQuarnWrkEvnt* AddTempo(CQuarnWrkBlk* blk, LONGLONG time, DWORD microseconds)
{
    CQuarnWrkEvnt* e = AddEvnt(blk, time, 0xFF, 0);
    BYTE bytes[3] = {};
    CQuarnUtil::SetTempo(bytes, microseconds);
    e->SetMeta(0x51, bytes, 3);
    blk->SetCondPos(e);
    return e;
}

} // namespace exp_test
