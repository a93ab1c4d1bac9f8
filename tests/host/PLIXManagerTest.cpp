/*
 * Checks that CPLIXManager hands calls on to a CPluginManager with their arguments unchanged, and
 * what it answers when a link of that chain is absent. One table lists calls with the arguments
 * expected at the far end, and three tests run it over a complete chain, over access objects
 * holding a null manager, and over null access objects. The other tests make their calls directly:
 * the two that are not offered, a plain manager without a document, and the pairing of BeginEdit
 * and EndEdit when two interfaces share one manager and therefore one lock.
 */
#include "host/PLIXManager.h"
#include "host/PLIXPort.h"
#include "host/PLIXProp.h"
#include "host/PLIXSeq.h"
#include "host/PLIXTime.h"
#include "host/PluginManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Answers every call with a code of its own and notes the call and the
// arguments that tell calls apart.
class RecordingManager : public CPluginManager {
public:
    // Reports a document although there is none; the overrides below answer without needing one.
    bool IsBound() const override { return true; }

    // Holds the latest call, so a test has to look at it before making the next one.
    std::string call;
    std::vector<int64_t> args;
    // Positive, hence a success code by the HRESULT sign rule, yet different from S_OK. A layer
    // that made up its own answer, or reduced success to S_OK, would not return this value.
    static constexpr HRESULT Answer = 0x00000123;

    // Overwrites the previous note and returns the fixed answer, so every override is a single
    // statement and differs in nothing but the list it passes.
    HRESULT Note(const char* name, std::vector<int64_t> a)
    {
        call = name;
        args = std::move(a);
        return Answer;
    }
    // Turns a pointer into a number so that pointers and plain values fit in one list. The
    // comparison is therefore about identity: the same address must arrive, whatever it points to.
    static int64_t P(const void* p) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(p)); }

    HRESULT GetFirst(MPPOS* pos, DWORD kind, void* rec, POSITION* iter, DWORD mask) override
    {
        return Note("GetFirst", {P(pos), kind, P(rec), P(iter), mask});
    }
    HRESULT GetLast(MPPOS* pos, DWORD kind, void* rec, POSITION* iter, DWORD mask) override
    {
        return Note("GetLast", {P(pos), kind, P(rec), P(iter), mask});
    }
    HRESULT GetNext(MPPOS* pos, DWORD kind, void* rec, POSITION* iter, DWORD mask) override
    {
        return Note("GetNext", {P(pos), kind, P(rec), P(iter), mask});
    }
    HRESULT GetPrev(MPPOS* pos, DWORD kind, void* rec, POSITION* iter, DWORD mask) override
    {
        return Note("GetPrev", {P(pos), kind, P(rec), P(iter), mask});
    }
    HRESULT GetData(MPPOS* pos, DWORD kind, void* rec, DWORD mask) override
    {
        return Note("GetData", {P(pos), kind, P(rec), mask});
    }
    HRESULT SetData(MPPOS* pos, DWORD kind, const void* rec, DWORD mask) override
    {
        return Note("SetData", {P(pos), kind, P(rec), mask});
    }
    HRESULT InsertData(MPPOS* pos, DWORD kind, const void* rec) override
    {
        return Note("InsertData", {P(pos), kind, P(rec)});
    }
    // The kind comes before the position here and in DeleteData, while GetFirst to InsertData take
    // the position first. The noted order follows each signature, and the expected lists in the
    // table have to follow it too.
    HRESULT MoveData(DWORD kind, MPPOS* pos, MPPOS* dest, LONGLONG time, DWORD format) override
    {
        return Note("MoveData", {kind, P(pos), P(dest), time, format});
    }
    HRESULT DeleteData(DWORD kind, MPPOS* pos) override { return Note("DeleteData", {kind, P(pos)}); }
    HRESULT BeginEdit(DWORD mode, const char16_t* name) override { return Note("BeginEdit", {mode, P(name)}); }
    HRESULT EndEdit(DWORD endMode) override { return Note("EndEdit", {endMode}); }
    // Has four parameters while the interface call takes nine, so the five trailing ones (7 to 11
    // in the table) end at the access layer. The unsigned mask widens without a sign: 0x80000006
    // is noted as 2147483654.
    HRESULT SelectData(DWORD kind, DWORD scope, DWORD mask, MPPOS* pos) override
    {
        return Note("SelectData", {kind, scope, mask, P(pos)});
    }
    HRESULT GetUndoName(char16_t** name, DWORD which) override { return Note("GetUndoName", {P(name), which}); }
    HRESULT ExecUndo(DWORD which) override { return Note("ExecUndo", {which}); }
    HRESULT TimeConvert(LONGLONG t, DWORD f, DWORD o, LONGLONG* r, DWORD tf, DWORD to) override
    {
        return Note("TimeConvert", {t, f, o, P(r), tf, to});
    }
    HRESULT TimeToMeas(LONGLONG t, DWORD f, DWORD o, DWORD* m, DWORD* b, DWORD* k) override
    {
        return Note("TimeToMeas", {t, f, o, P(m), P(b), P(k)});
    }
    HRESULT MeasToTime(DWORD m, DWORD b, DWORD k, LONGLONG* r, DWORD f, DWORD o) override
    {
        return Note("MeasToTime", {m, b, k, P(r), f, o});
    }
    HRESULT GetTimeBase(DWORD f, DWORD* out) override { return Note("GetTimeBase", {f, P(out)}); }
    // The identifier is noted by its first 32 bits, and the expected lists use Data1 in the same
    // way.
    HRESULT GetProperty(const GUID& id, LONGLONG t, LONGLONG* e, DWORD size, void* rec) override
    {
        return Note("GetProperty", {id.Data1, t, P(e), size, P(rec)});
    }
    HRESULT SetProperty(const GUID& id, LONGLONG t, DWORD size, const void* rec) override
    {
        return Note("SetProperty", {id.Data1, t, size, P(rec)});
    }
    HRESULT GetHostInfo(char16_t** name, DWORD* version) override
    {
        return Note("GetHostInfo", {P(name), P(version)});
    }
    HRESULT GetDocInfo(char16_t** title, char16_t** path) override
    {
        return Note("GetDocInfo", {P(title), P(path)});
    }
    HRESULT GetPortList(DWORD which, MPPORTLIST* list) override { return Note("GetPortList", {which, P(list)}); }
    HRESULT OpenPort(DWORD* n, GUID* id, char16_t** name) override
    {
        return Note("OpenPort", {P(n), P(id), P(name)});
    }
    HRESULT ClosePort(DWORD n) override { return Note("ClosePort", {n}); }
};

// The access objects and the interface, built the way the document builds them.
struct Interface {
    // A null manager is allowed: the access objects are still built and plix still gets their
    // addresses, which separates "no manager" from "no access object".
    explicit Interface(CPluginManager* manager)
        : seq(manager), time(manager), prop(manager), port(manager), plix(&seq, &time, &prop, &port)
    {
    }
    // Members are built in the order declared, so the four access objects exist before plix
    // receives their addresses, and they are destroyed after it. Keep plix last.
    CPLIXSeq seq;
    CPLIXTime time;
    CPLIXProp prop;
    CPLIXPort port;
    CPLIXManager plix;
};

// Arguments with recognisable values, shared by the call table.
struct Args {
    // The track record is passed for kinds 1, 2 and 3 alike and also as a property record. That
    // works because the table runs against the recorder, which keeps addresses, or against chains
    // without a manager, so nothing fills it.
    MPPOS pos, dest;
    _MPTRACKINFO track;
    POSITION iter = nullptr;
    LONGLONG result = 0;
    DWORD m = 0, b = 0, k = 0;
    char16_t* name = nullptr;
    char16_t* path = nullptr;
    DWORD version = 0;
    MPPORTLIST list;
    GUID id;
    int64_t P(const void* p) const { return RecordingManager::P(p); }
};

// One row of the call table. Both functions must be given the same Args object, because the
// expected list contains the addresses of its fields.
struct Call {
    const char* name;
    std::function<HRESULT(CPLIXManager&, Args&)> invoke;
    // Lists the arguments in the order of the manager's parameters, which for SelectData is
    // shorter than the list passed in.
    std::function<std::vector<int64_t>(Args&)> expected;
    // How an access object without a manager answers this call.
    HRESULT unbound;
};

// Builds the table. The nine record calls, GetFirst to DeleteData, answer E_INVALIDARG without a
// manager, the rest E_FAIL. CopyData and ResetPort are left out because they do not reach the
// manager. A new forwarded call needs a row here and an override in RecordingManager.
std::vector<Call> AllCalls()
{
    // A string literal lives as long as the program, so the lambdas may keep this pointer after
    // the function has returned. Call and expectation capture the same pointer, which makes the
    // address comparison hold.
    const char16_t* undo = u"Auto Articulation";
    return {
        {"GetFirst", [](CPLIXManager& m, Args& a) { return m.GetFirst(&a.pos, 1, &a.track, &a.iter, 0x1F); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.pos), 1, a.P(&a.track), a.P(&a.iter), 0x1F}; },
         E_INVALIDARG},
        {"GetLast", [](CPLIXManager& m, Args& a) { return m.GetLast(&a.pos, 2, &a.track, &a.iter, 0x6); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.pos), 2, a.P(&a.track), a.P(&a.iter), 0x6}; },
         E_INVALIDARG},
        {"GetNext", [](CPLIXManager& m, Args& a) { return m.GetNext(&a.pos, 3, &a.track, &a.iter, 0x3F0FFF); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.pos), 3, a.P(&a.track), a.P(&a.iter), 0x3F0FFF}; },
         E_INVALIDARG},
        {"GetPrev", [](CPLIXManager& m, Args& a) { return m.GetPrev(&a.pos, 3, &a.track, &a.iter, 0x40); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.pos), 3, a.P(&a.track), a.P(&a.iter), 0x40}; },
         E_INVALIDARG},
        {"GetData", [](CPLIXManager& m, Args& a) { return m.GetData(&a.pos, 1, &a.track, 0x2); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.pos), 1, a.P(&a.track), 0x2}; }, E_INVALIDARG},
        {"SetData", [](CPLIXManager& m, Args& a) { return m.SetData(&a.pos, 3, &a.track, 0xFFFF); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.pos), 3, a.P(&a.track), 0xFFFF}; }, E_INVALIDARG},
        {"InsertData", [](CPLIXManager& m, Args& a) { return m.InsertData(&a.pos, 2, &a.track); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.pos), 2, a.P(&a.track)}; }, E_INVALIDARG},
        {"MoveData", [](CPLIXManager& m, Args& a) { return m.MoveData(3, &a.pos, &a.dest, 1920, 2); },
         [](Args& a) { return std::vector<int64_t>{3, a.P(&a.pos), a.P(&a.dest), 1920, 2}; }, E_INVALIDARG},
        {"DeleteData", [](CPLIXManager& m, Args& a) { return m.DeleteData(2, &a.pos); },
         [](Args& a) { return std::vector<int64_t>{2, a.P(&a.pos)}; }, E_INVALIDARG},
        {"BeginEdit", [undo](CPLIXManager& m, Args&) { return m.BeginEdit(1, undo); },
         [undo](Args& a) { return std::vector<int64_t>{1, a.P(undo)}; }, E_FAIL},
        {"EndEdit", [](CPLIXManager& m, Args&) { return m.EndEdit(1); },
         [](Args&) { return std::vector<int64_t>{1}; }, E_FAIL},
        {"SelectData", [](CPLIXManager& m, Args& a) { return m.SelectData(2, 1, 0x80000006, &a.pos, 7, 8, 9, 10, 11); },
         [](Args& a) { return std::vector<int64_t>{2, 1, 0x80000006, a.P(&a.pos)}; }, E_FAIL},
        {"GetUndoName", [](CPLIXManager& m, Args& a) { return m.GetUndoName(&a.name, 1); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.name), 1}; }, E_FAIL},
        {"ExecUndo", [](CPLIXManager& m, Args&) { return m.ExecUndo(0); },
         [](Args&) { return std::vector<int64_t>{0}; }, E_FAIL},
        {"TimeConvert", [](CPLIXManager& m, Args& a) { return m.TimeConvert(960, 2, 0, &a.result, 1, 0); },
         [](Args& a) { return std::vector<int64_t>{960, 2, 0, a.P(&a.result), 1, 0}; }, E_FAIL},
        {"TimeToMeas", [](CPLIXManager& m, Args& a) { return m.TimeToMeas(4800, 2, 0, &a.m, &a.b, &a.k); },
         [](Args& a) { return std::vector<int64_t>{4800, 2, 0, a.P(&a.m), a.P(&a.b), a.P(&a.k)}; }, E_FAIL},
        {"MeasToTime", [](CPLIXManager& m, Args& a) { return m.MeasToTime(3, 2, 5, &a.result, 1, 0); },
         [](Args& a) { return std::vector<int64_t>{3, 2, 5, a.P(&a.result), 1, 0}; }, E_FAIL},
        {"GetTimeBase", [](CPLIXManager& m, Args& a) { return m.GetTimeBase(2, &a.m); },
         [](Args& a) { return std::vector<int64_t>{2, a.P(&a.m)}; }, E_FAIL},
        {"GetProperty",
         [](CPLIXManager& m, Args& a) { return m.GetProperty(MPProperty::Meter, 480, &a.result, 12, &a.track); },
         [](Args& a) {
             return std::vector<int64_t>{MPProperty::Meter.Data1, 480, a.P(&a.result), 12, a.P(&a.track)};
         },
         E_FAIL},
        {"SetProperty", [](CPLIXManager& m, Args& a) { return m.SetProperty(MPProperty::Word4, 7, 4, &a.m); },
         [](Args& a) { return std::vector<int64_t>{MPProperty::Word4.Data1, 7, 4, a.P(&a.m)}; }, E_FAIL},
        {"GetHostInfo", [](CPLIXManager& m, Args& a) { return m.GetHostInfo(&a.name, &a.version); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.name), a.P(&a.version)}; }, E_FAIL},
        {"GetDocInfo", [](CPLIXManager& m, Args& a) { return m.GetDocInfo(&a.name, &a.path); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.name), a.P(&a.path)}; }, E_FAIL},
        {"GetPortList", [](CPLIXManager& m, Args& a) { return m.GetPortList(1, &a.list); },
         [](Args& a) { return std::vector<int64_t>{1, a.P(&a.list)}; }, E_FAIL},
        {"OpenPort", [](CPLIXManager& m, Args& a) { return m.OpenPort(&a.m, &a.id, &a.name); },
         [](Args& a) { return std::vector<int64_t>{a.P(&a.m), a.P(&a.id), a.P(&a.name)}; }, E_FAIL},
        {"ClosePort", [](CPLIXManager& m, Args&) { return m.ClosePort(9); },
         [](Args&) { return std::vector<int64_t>{9}; }, E_FAIL},
    };
}

TEST(PLIXManager, ForwardsEveryCallWithItsArgumentsToTheManager)
{
    RecordingManager manager;
    Interface host(&manager);
    for (const Call& c : AllCalls()) {
        SCOPED_TRACE(c.name);
        Args args;
        // Cleared so that a call which does not arrive shows up as an empty name and not as the
        // name of the row before.
        manager.call.clear();
        EXPECT_EQ(c.invoke(host.plix, args), RecordingManager::Answer);
        EXPECT_EQ(manager.call, c.name);
        // The expected list can be built after the call because it takes addresses of fields, not
        // values the call might have changed.
        EXPECT_EQ(manager.args, c.expected(args));
    }
}

TEST(PLIXManager, AccessObjectsWithoutManagerAnswerByGroup)
{
    // The access objects exist but have no manager, so each row is held against its own unbound
    // code: GetFirst gives E_INVALIDARG, BeginEdit gives E_FAIL.
    Interface host(nullptr);
    for (const Call& c : AllCalls()) {
        SCOPED_TRACE(c.name);
        Args args;
        EXPECT_EQ(c.invoke(host.plix, args), c.unbound);
    }
}

TEST(PLIXManager, MissingAccessObjectsAnswerFail)
{
    // The chain now ends one step earlier, and the difference between the groups disappears:
    // GetFirst, which gave E_INVALIDARG with an unbound access object, gives E_FAIL here. The
    // unbound column does not apply.
    CPLIXManager plix(nullptr, nullptr, nullptr, nullptr);
    for (const Call& c : AllCalls()) {
        SCOPED_TRACE(c.name);
        Args args;
        EXPECT_EQ(c.invoke(plix, args), E_FAIL);
    }
    // These two are not in the table, so they are asked separately. Without an access object they
    // fail like the others; with one they answer E_NOTIMPL.
    MPPOS pos;
    EXPECT_EQ(plix.CopyData(2, &pos, &pos, 0, 2), E_FAIL);
    EXPECT_EQ(plix.ResetPort(1), E_FAIL);
}

TEST(PLIXManager, CopyAndResetAreNotOfferedWhateverTheArguments)
{
    RecordingManager manager;
    Interface bound(&manager);
    Interface unbound(nullptr);
    MPPOS pos, dest;
    // The same four answers are expected with and without a manager. Null positions, a negative
    // time and port 0xFFFFFFFF show that the arguments do not turn the answer into E_INVALIDARG.
    for (CPLIXManager* plix : {&bound.plix, &unbound.plix}) {
        EXPECT_EQ(plix->CopyData(2, &pos, &dest, 960, 2), E_NOTIMPL);
        EXPECT_EQ(plix->CopyData(0, nullptr, nullptr, -1, 4), E_NOTIMPL);
        EXPECT_EQ(plix->ResetPort(0), E_NOTIMPL);
        EXPECT_EQ(plix->ResetPort(0xFFFFFFFF), E_NOTIMPL);
    }
    // The name was never set, so none of these calls got as far as a recorded method.
    EXPECT_TRUE(manager.call.empty());
}

TEST(PLIXManager, ManagerWithoutDocumentRefusesSequenceAndEditCalls)
{
    // The base class itself, with no override to supply a document. Here GetFirst gives E_FAIL,
    // whereas a null manager gives E_INVALIDARG, so callers can tell the two states apart.
    CPluginManager plain;
    Interface host(&plain);
    MPPOS pos;
    _MPTRACKINFO track;
    POSITION iter = nullptr;
    EXPECT_EQ(host.plix.GetFirst(&pos, 1, &track, &iter, 0x1F), E_FAIL);
    EXPECT_EQ(host.plix.GetData(&pos, 1, &track, 0x2), E_FAIL);
    EXPECT_EQ(host.plix.SetData(&pos, 1, &track, 0x1), E_FAIL);
    // The null name is fine for a read edit, so the failure comes from the absent document, as it
    // does for the named write edit below.
    EXPECT_EQ(host.plix.BeginEdit(0, nullptr), E_FAIL);
    EXPECT_EQ(host.plix.BeginEdit(1, u"Auto Articulation"), E_FAIL);
    EXPECT_EQ(host.plix.EndEdit(1), E_FAIL);
    EXPECT_EQ(host.plix.ExecUndo(0), E_FAIL);
    DWORD base = 0;
    EXPECT_EQ(host.plix.GetTimeBase(2, &base), E_FAIL);
    // The count starts at 3 so that the zero checked below must have been written by the call. The
    // port list is the one request in this test that succeeds without a document: it reports an
    // empty list.
    MPPORTLIST list{3, nullptr};
    EXPECT_EQ(host.plix.GetPortList(1, &list), S_OK);
    EXPECT_EQ(list.count, 0u);
}

// A bound manager whose undo steps always open; counts the closed ones.
class EditingManager : public CPluginManager {
public:
    bool IsBound() const override { return true; }
    int closed = 0;

protected:
    // Since the step always opens, a BeginEdit that fails in the tests below was refused because
    // of the lock.
    bool OpenUndoStep(const std::string&) override { return true; }
    void CloseUndoStep() override { ++closed; }
};

// A caller whose BeginEdit was refused may still call EndEdit. That close has to stop at the
// interface: handed on to the shared manager, it would release the lock and close the undo step of
// whoever holds the edit.
TEST(PLIXManager, EndEditOfARefusedEditLeavesTheHolderItWaitedFor)
{
    struct Case {
        const char* name;
        // Both are BeginEdit modes: 0 reads, 1 writes.
        DWORD held, refused;
        bool sameInterface;
    };
    const Case cases[] = {
        {"read edit of another interface, write refused", 0, 1, false},
        {"write edit of another interface, read refused", 1, 0, false},
        {"write edit of another interface, write refused", 1, 1, false},
        {"own read edit, nested write refused", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditingManager m;
        Interface holder(&m);
        Interface other(&m);
        // In the last row the holder is refused its own nested write, so its first EndEdit belongs
        // to the refusal and its second to the read edit.
        Interface& refusedOne = c.sameInterface ? holder : other;
        ASSERT_EQ(holder.plix.BeginEdit(c.held, u"held"), S_OK);
        EXPECT_EQ(refusedOne.plix.BeginEdit(c.refused, u"refused"), E_FAIL);
        EXPECT_EQ(refusedOne.plix.EndEdit(1), E_FAIL) << "the refusal is answered again";
        // A held read edit shows as one reader and no writer, a held write edit as no reader and a
        // writer. Either must look the same after the refused pair as before it.
        EXPECT_EQ(m.GetLock().GetReaderCount(), c.held == 0 ? 1 : 0);
        EXPECT_EQ(m.GetLock().IsWriteHeld(), c.held == 1);
        EXPECT_EQ(m.closed, 0) << "the holder's undo step stays open";
        // The holder's own close still releases its edit.
        EXPECT_EQ(holder.plix.EndEdit(1), S_OK);
        EXPECT_FALSE(m.GetLock().IsHeld());
        // One EndEdit uses up the refusal, so in the first three rows the interface that was
        // refused can now open and close a write edit normally.
        EXPECT_EQ(other.plix.BeginEdit(1, u"after"), S_OK);
        EXPECT_EQ(other.plix.EndEdit(1), S_OK);
    }
}

TEST(PLIXManager, EndEditWithoutBeginEditIsPassedOn)
{
    EditingManager m;
    Interface host(&m);
    Interface other(&m);
    // The edit belongs to the other interface, so the close below is unmatched on its own side but
    // meets a lock that is held.
    ASSERT_EQ(other.plix.BeginEdit(0, nullptr), S_OK);
    // Nothing of this interface is open: the close goes to the host as it
    // always did (the host decides what an unmatched close means).
    EXPECT_EQ(host.plix.EndEdit(1), S_OK);
    // The close was passed on and released the other interface's read edit. The previous test
    // differs in that its interface had a refused BeginEdit to answer for.
    EXPECT_FALSE(m.GetLock().IsHeld());
}

} // namespace
