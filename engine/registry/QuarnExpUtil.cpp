// Registration, signatures, copies and parameter texts by class name.

#include "engine/registry/QuarnExpUtil.h"

#include "engine/expressions/QuarnExp.h"
#include "engine/expressions/QuarnExpClassTable.h"
#include "engine/expressions/QuarnProgressPump.h"
#include "engine/registry/QuarnDatExpTable.h"
#include "engine/rules/QuarnExpRegistry.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnWrk.h"

#include <string_view>

namespace {

// The registry as the expression tree reaches it.
class ClassTable : public IQuarnExpClassTable {
public:
    int CopyEvnt(const CQuarnExpEvnt* src, std::unique_ptr<CQuarnExpEvnt>* out, CQuarnExpBlk* blk, DWORD no,
                 CQuarnWrk* wrk) const override
    {
        return CQuarnExpUtil::CopyEvnt(src, out, blk, no, wrk);
    }
    int GetEvntParam(const CQuarnExpEvnt* exp, CExStringList* list) const override
    {
        return CQuarnExpUtil::GetEvntParam(exp, list);
    }
};

// Names are compared whole, so a new debug class must be listed here or the core copy will keep
// it.
const char* const kDebugClasses[] = {"CQuarnExpDebug", "CQuarnExpDebug_i", "CQuarnExpDebug_i2", "CQuarnExpDebug_d"};

bool IsDebugName(std::string_view name)
{
    for (const char* debug : kDebugClasses)
        if (name == debug)
            return true;
    return false;
}

bool IsDebug(const CQuarnExpEvnt* e) { return IsDebugName(e->ClassName()); }

// The registry as the rule language reaches it.
class Signatures : public IQuarnExpRegistry {
public:
    int GetArgmentInfo(const CExString& name, int* count, int* masks) const override
    {
        // Passes the slot count of the interface as the capacity, so a longer signature is refused
        // instead of overrunning the caller's array.
        return CQuarnExpUtil::GetArgmentInfo(name, count, masks, IQuarnExpRegistry::kMaskSlots);
    }
    bool IsDebug(std::string_view name) const override { return IsDebugName(name); }
};

// Both objects are handed out by address and so need static lifetime; they hold no data, so
// sharing them is no problem.
const ClassTable kClassTable;
const Signatures kSignatures;

void PostError(const char* message, const char* func, const char* cls)
{
    CQuarnErr::Set(message, "CQuarnExpUtil", func, CExString("ｸﾗｽ名 = ") + cls);
}

} // namespace

void CQuarnExpUtil::Register()
{
    IQuarnExpClassTable::Install(&kClassTable);
    // The codec for expression data is installed together with the class table, so one call
    // readies both.
    IQuarnDatExpCodec::Install(&CQuarnDatExpTable::Codec());
}

const IQuarnExpRegistry& CQuarnExpUtil::Registry() { return kSignatures; }

int CQuarnExpUtil::GetArgmentInfo(const CExString& name, int* count, int* masks, int capacity)
{
    const CQuarnExpClassRow* row = Find(name);
    // Everything is checked before the first write: a row of 5 arguments with a capacity of 4
    // returns 1 and leaves count and masks as they were.
    if (!row || !count || !masks || row->count > capacity)
        return 1;
    *count = row->count;
    for (int i = 0; i < row->count; ++i)
        masks[i] = row->masks[static_cast<size_t>(i)];
    return 0;
}

// --- Copies ---

int CQuarnExpUtil::CopyEvnt(const CQuarnExpEvnt* src, std::unique_ptr<CQuarnExpEvnt>* out, CQuarnExpBlk* blk, DWORD no,
                            CQuarnWrk* wrk)
{
    if (!src)
        return 0;
    const CQuarnExpClassRow* row = FindOf(*src);
    if (!row || !row->copier) {
        PostError("未対応のｲﾍﾞﾝﾄのため、ｺﾋﾟｰできません。", "CopyEvnt", src->ClassName());
        return 1;
    }
    // The copier comes from the row of the source's own class, so it receives the concrete type it
    // expects behind the base reference.
    std::unique_ptr<CQuarnExpEvnt> copy = row->copier(*src, blk, no, wrk);
    // Without an out pointer the copy is still made and then destroyed, so the call only tells
    // whether the class can be copied.
    if (out)
        *out = std::move(copy);
    return 0;
}

int CQuarnExpUtil::CopyExp(const CQuarnExp* src, CQuarnExp* target, CQuarnWrk* wrk, IQuarnProgress* progress)
{
    return CopyTree(src, target, wrk, progress, false);
}

int CQuarnExpUtil::CopyExpForCore(const CQuarnExp* src, CQuarnExp* target, CQuarnWrk* wrk, IQuarnProgress* progress)
{
    return CopyTree(src, target, wrk, progress, true);
}

int CQuarnExpUtil::CopyTree(const CQuarnExp* src, CQuarnExp* target, CQuarnWrk* wrk, IQuarnProgress* progress,
                            bool bForCore)
{
    // Copying a tree onto itself is refused because the Clear below would empty the source first.
    if (!src || !target || !wrk || src == target)
        return 1;
    target->Clear();
    // Tested after the clearing, so an empty source returns 1 and leaves the target empty.
    if (src->GetCount() == 0)
        return 1;
    // Every copy is entered under its number: the entries go where the
    // source's are, without the array growing in steps on the way.
    target->GetEvntPosArray()->reserve(src->GetEvntPosArray()->size());
    int result = 1;
    CQuarnProgressPump pump(progress);
    for (const CQuarnExpTrk* srcTrk : *src->GetTrkList()) {
        CQuarnWrkTrk* wrkTrk = wrk->Get(srcTrk->GetTrkNo());
        // The target starts out cleared, so a track is found here only when an earlier source
        // track had the same number; the blocks of both then go into one track.
        CQuarnExpTrk* trk = target->Get(srcTrk->GetTrkNo());
        if (!trk) {
            auto made = std::make_unique<CQuarnExpTrk>(target, srcTrk->GetTrkNo());
            made->SetWrkTrk(wrkTrk);
            // The plain pointer is taken before the move; the object stays at the same address
            // once the track list owns it.
            trk = made.get();
            target->AddTail(std::move(made));
        }
        for (const CQuarnExpBlk* srcBlk : *srcTrk->GetBlkList()) {
            CQuarnExpBlk* blk = trk->Get(srcBlk->GetBlkNo());
            if (!blk) {
                auto made = std::make_unique<CQuarnExpBlk>(trk, srcBlk->GetBlkNo());
                // The work may lack this track or block; the copy is made all the same, with a
                // null link.
                made->SetWrkBlk(wrkTrk ? wrkTrk->Get(srcBlk->GetBlkNo()) : nullptr);
                blk = made.get();
                trk->AddTail(std::move(made));
            }
            for (const CQuarnExpEvnt* e : *srcBlk->GetEvntList()) {
                // Ticks before the debug test, so skipped records count towards progress as well.
                pump.Tick();
                // A skipped record leaves the result alone, so a tree holding nothing but debug
                // records returns 1 from the core copy.
                if (bForCore && IsDebug(e))
                    continue;
                std::unique_ptr<CQuarnExpEvnt> copy;
                result = CopyEvnt(e, &copy, blk, e->GetEvntNo(), wrk);
                if (result)
                    break;
                // Appended only after a successful copy, so a failed one never puts a null entry
                // into the block.
                blk->AddTail(std::move(copy));
            }
        }
    }
    return result;
}

namespace {

// A template because the owning list and the reference list are separate types that both yield
// expression pointers.
template <class L>
void AppendPointers(const L* src, CQuarnExpEvntRefList* dst)
{
    // Appending a list to itself would make it grow while it is being walked. The cast to void
    // allows the address comparison when the two list types differ.
    if (!src || !dst || static_cast<const void*>(src) == dst)
        return;
    for (CQuarnExpEvnt* e : *src)
        if (e)
            dst->AddTail(e);
}

} // namespace

// The target is not cleared first, so repeated calls collect several lists; the entries still
// point at the source's own expressions.
void CQuarnExpUtil::CopyEvntList(const CQuarnExpEvntList* src, CQuarnExpEvntRefList* dst) { AppendPointers(src, dst); }

void CQuarnExpUtil::CopyEvntList(const CQuarnExpEvntRefList* src, CQuarnExpEvntRefList* dst)
{
    AppendPointers(src, dst);
}

CQuarnExpBlk* CQuarnExpUtil::GetExpBlk(const CQuarnExp* exp, DWORD trkNo, DWORD blkNo)
{
    const CQuarnExpTrk* trk = exp ? exp->Get(trkNo) : nullptr;
    return trk ? trk->Get(blkNo) : nullptr;
}

// --- Text ---

int CQuarnExpUtil::GetEvntParam(const CQuarnExpEvnt* exp, CExStringList* list)
{
    if (!exp)
        return 0;
    const CQuarnExpClassRow* row = FindOf(*exp);
    if (!row || !row->writer) {
        PostError("未対応のｲﾍﾞﾝﾄが存在します。", "GetEvntParam", exp->ClassName());
        return 1;
    }
    // With no list given, the writer still runs into this throwaway one, so a caller can test
    // whether an expression can be written.
    CExStringList scratch;
    const int r = row->writer(exp, list ? list : &scratch);
    if (r)
        PostError("ｲﾍﾞﾝﾄの読込み中にｴﾗｰが発生しました。", "GetEvntParam", exp->ClassName());
    return r;
}

int CQuarnExpUtil::GetFileName(CExString* text, CExString* name)
{
    if (!text || text->empty())
        return 1;
    CExString rest;
    // The rest begins with the delimiter itself: "lib/a.mid",3 gives the token "lib/a.mid" with
    // its quotes and the rest ,3 with its comma.
    const CExString token = text->GetTokenMB(&rest, ",(){}");
    *text = rest;
    // The text has already been cut at this point, so on this failure the caller has lost the
    // token although the name is unchanged.
    if (rest.empty() || rest[0] != ',')
        return 1;
    // Texts are UTF-8: a byte of a multi-byte character is never a quote.
    CExString out;
    // Drops every double quote in the token, not just an outer pair.
    for (char c : token)
        if (c != '"')
            out += c;
    if (name)
        *name = out;
    return 0;
}
