// Event keywords and event text: the keyword of every work-event kind, the
// parameter texts of an event line, quoted meta text and event-list text.

#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/CRuntime.h"

#include <cstring>

namespace {

// Rows that are not meta events carry metaType 0. The lookup by bytes compares both fields, so a
// note is found only when its meta type is 0 as well.
struct EvntKeyword {
    const char* keyword;
    BYTE status;
    BYTE metaType;
};

// In the order keywords are matched: "SysEx" reads as the meta event.
const EvntKeyword kKeywords[] = {
    {"Beat", 0xFF, 0x58},        {"Meter", 0xFF, 0x59},      {"Tempo", 0xFF, 0x51},   {"End", 0xFF, 0x2F},
    {"Text", 0xFF, 0x01},        {"Copyright", 0xFF, 0x02},  {"SeqName", 0xFF, 0x03}, {"InstName", 0xFF, 0x04},
    {"Lyric", 0xFF, 0x05},       {"Maker", 0xFF, 0x06},      {"CuePoint", 0xFF, 0x07}, {"SMPTEOffset", 0xFF, 0x54},
    {"SysEx", 0xFF, 0x7F},       {"ChPref", 0xFF, 0x20},     {"Note", 0x90, 0},       {"Cc", 0xB0, 0},
    {"Pb", 0xE0, 0},             {"NRPN", 0x10, 0},          {"RPN", 0x20, 0},        {"VCE", 0x30, 0},
    {"PolyAfter", 0xA0, 0},      {"PrgChng", 0xC0, 0},       {"AfterTouch", 0xD0, 0}, {"SysEx", 0xF0, 0},
};

const char kUnknownStatus[] = "未対応のｽﾃｰﾀｽが存在します。";

void PostUnknownStatus(const CExString& detail)
{
    CQuarnErr::Set(kUnknownStatus, "CQuarnWrkUtil", "GetEvntStatus", CExString("ｽﾃｰﾀｽ = ") + detail);
}

void AddNumber(CExStringList* list, LONG value)
{
    CExString s;
    s.SetLong(value, 10);
    list->push_back(s);
}

// Serves both list types, which need only GetCount and iteration by event pointer. Two events
// numbered 5 and 9 give "2{:w5,:w9}", an empty list "0{}". Null entries are passed over without a
// comma. A null argument returns 1 and leaves pText as it was.
template <class L>
int EvntListText(const CQuarnWrk* pWrk, const L* pList, CExString* pText)
{
    if (!pWrk || !pList || !pText)
        return 1;
    CExString text;
    text.SetLong(pList->GetCount(), 10);
    text += "{";
    bool first = true;
    for (const CQuarnWrkEvnt* pEvnt : *pList) {
        if (!pEvnt)
            continue;
        if (!first)
            text += ",";
        first = false;
        text += ":w";
        if (pWrk->IsEvntPos(pEvnt)) {
            CExString no;
            no.SetULong(pEvnt->GetEvntNo(), 10);
            text += no;
        } else {
            text += "??";
        }
    }
    text += "}";
    *pText = text;
    return 0;
}

} // namespace

// The first matching row wins, so the 0xF0 row is reached only by the overload that searches by
// bytes. Either output may be null. An unknown keyword leaves both untouched, posts the error and
// returns 1.
int CQuarnWrkUtil::GetEvntStatus(const CExString& keyword, BYTE* pStatus, BYTE* pMetaType)
{
    for (const EvntKeyword& k : kKeywords) {
        if (keyword == k.keyword) {
            if (pStatus)
                *pStatus = k.status;
            if (pMetaType)
                *pMetaType = k.metaType;
            return 0;
        }
    }
    PostUnknownStatus(keyword);
    return 1;
}

// Both bytes must match a row exactly, so the status has to come without a channel number: 0x90
// with 0 gives "Note", while 0x91 matches nothing and posts the error.
int CQuarnWrkUtil::GetEvntStatus(BYTE status, BYTE metaType, CExString* pKeyword)
{
    const char* found = nullptr;
    for (const EvntKeyword& k : kKeywords) {
        if (k.status == status && k.metaType == metaType) {
            found = k.keyword;
            break;
        }
    }
    // A meta type without a row still gets a name, but "META" is not in the table, so the keyword
    // overload does not turn it back into bytes. Meta type 0 stays an error.
    if (!found && status == 0xFF && metaType != 0)
        found = "META";
    if (!found) {
        PostUnknownStatus(CExString(FormatC("0x%02x    ﾒﾀﾀｲﾌﾟ = 0x%02x", status, metaType)));
        return 1;
    }
    if (pKeyword)
        *pKeyword = found;
    return 0;
}

void CQuarnWrkUtil::ConvMetaString(const _WRK_EVNT& rec, CExString* pText)
{
    if (!pText || rec.DataLen == 0 || !rec.Data)
        return;
    // The text ends at a zero byte, which takes the closing quote with it.
    const auto* bytes = reinterpret_cast<const char*>(rec.Data);
    const void* zero = std::memchr(bytes, 0, rec.DataLen);
    if (zero)
        *pText = CExString("\"" + std::string(bytes, static_cast<const char*>(zero)));
    else
        *pText = CExString("\"" + std::string(bytes, rec.DataLen) + "\"");
}

// Appends to the list without clearing it. A null argument adds nothing and returns 0; an unknown
// status returns 1 before any text is added.
int CQuarnWrkUtil::GetEvntParam(const CQuarnWrkEvnt* pEvnt, CExStringList* pList)
{
    if (!pEvnt || !pList)
        return 0;
    const _WRK_EVNT rec = pEvnt->Get();
    CExString keyword;
    if (GetEvntStatus(rec.Status, rec.MetaType, &keyword))
        return 1;

    // Meta data shorter than its kind needs gives no texts rather than a
    // read past the bytes.
    const auto hasBytes = [&](DWORD n) { return rec.Data && rec.DataLen >= n; };
    if (keyword == "Beat") {
        if (hasBytes(2)) {
            // The texts come in the reverse order of the bytes: the ticks worked out from byte 1,
            // then byte 0 as it is.
            AddNumber(pList, static_cast<LONG>(QuarnMeasMath::TicksPerBeat(rec.Data[1])));
            AddNumber(pList, rec.Data[0]);
        }
    } else if (keyword == "Meter") {
        if (hasBytes(1)) {
            int sf = 0;
            CQuarnUtil::GetMeter(rec.Data, &sf, nullptr);
            AddNumber(pList, sf);
        }
    } else if (keyword == "Tempo") {
        if (hasBytes(3)) {
            DWORD us = 0;
            CQuarnUtil::GetTempo(rec.Data, &us);
            AddNumber(pList, static_cast<LONG>(us));
        }
    } else if (keyword == "Text" || keyword == "Copyright" || keyword == "SeqName" || keyword == "InstName" ||
               keyword == "Lyric" || keyword == "Maker" || keyword == "ChPref") {
        CExString quoted;
        // ConvMetaString leaves its output alone when there is no data, so without this test such
        // an event would add an empty text.
        if (hasBytes(1)) {
            ConvMetaString(rec, &quoted);
            pList->push_back(quoted);
        }
    } else if (keyword == "Note") {
        pList->push_back(CQuarnUtil::ConvValueToNote(rec.Post1, 1));
        // The casts keep the low 32 bits of the gate time: 480 stays 480, 0x100000001 becomes 1.
        AddNumber(pList, static_cast<LONG>(static_cast<ULONG>(static_cast<ULONGLONG>(rec.GateTime))));
        AddNumber(pList, rec.Post2);
    } else if (keyword == "PolyAfter") {
        pList->push_back(CQuarnUtil::ConvValueToNote(rec.Post1, 1));
        AddNumber(pList, rec.Post2);
    } else if (keyword == "Cc") {
        AddNumber(pList, rec.Post1);
        AddNumber(pList, rec.Post2);
    } else if (keyword == "PrgChng" || keyword == "AfterTouch") {
        AddNumber(pList, rec.Post1);
    } else if (keyword == "Pb") {
        // Post2 carries the upper seven bits and Post1 the lower seven, centred on zero: 64 and 0
        // give 0, 0 and 0 give -8192, 127 and 127 give 63 * 128 + 127 = 8191.
        AddNumber(pList, (rec.Post2 - 64) * 128 + (rec.Post1 & 0x7F));
    } else if (keyword == "NRPN" || keyword == "RPN") {
        for (BYTE b : {rec.Post1, rec.Post2, rec.Post3, rec.Post4})
            AddNumber(pList, b);
    } else if (keyword == "VCE") {
        for (BYTE b : {rec.Post1, rec.Post2, rec.Post3})
            AddNumber(pList, b);
    }
    // Kinds without a branch, such as "End", "CuePoint", "SysEx" and "META", add no texts and
    // still count as success.
    return 0;
}

int CQuarnWrkUtil::GetWrkEvntListParam(const CQuarnWrk* pWrk, const CQuarnWrkEvntList* pList, CExString* pText)
{
    return EvntListText(pWrk, pList, pText);
}

int CQuarnWrkUtil::GetWrkEvntListParam(const CQuarnWrk* pWrk, const CQuarnWrkEvntOwnList* pList, CExString* pText)
{
    return EvntListText(pWrk, pList, pText);
}
