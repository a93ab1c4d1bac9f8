// Binary expression records through the registry's table: identification,
// payloads, decoding into expressions, placeholders and renumbering.

#include "engine/expressions/ExpArrayDur.h"
#include "engine/expressions/ExpArrayTrill.h"
#include "engine/expressions/ExpArrayTurn.h"
#include "engine/expressions/ExpCre.h"
#include "engine/expressions/ExpDebug.h"
#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpFileSmfContCc.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/ExpStresVelo.h"
#include "engine/expressions/ExpInit.h"
#include "engine/expressions/ExpLayer.h"
#include "engine/expressions/ExpPack.h"
#include "engine/expressions/ExpPitchGtr.h"
#include "engine/expressions/ExpStresCont.h"
#include "engine/expressions/ExpTempo.h"
#include "engine/expressions/ExpTime.h"
#include "engine/registry/QuarnDatExpTable.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "engine/rules/QuarnCreExpMgr.h"
#include "engine/work/QuarnPrmExp.h"
#include "platform/Archive.h"
#include "support/ExpLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace exp_test;

namespace {

using TableBytes = std::vector<BYTE>;

TableBytes PayloadOf(const CQuarnDatExpEvnt& rec) { return {rec.Payload().begin(), rec.Payload().end()}; }
TableBytes IdOf(const CQuarnDatExpEvnt& rec) { return {rec.ID().begin(), rec.ID().end()}; }

// Keeps the list's order, so the comparisons also catch entries that were swapped. Entries must
// not be null.
std::vector<DWORD> ListedNos(const CQuarnWrkEvntList& list)
{
    std::vector<DWORD> nos;
    for (const CQuarnWrkEvnt* e : list)
        nos.push_back(e->GetEvntNo());
    return nos;
}

// A record made from an ID and a payload as they would be stored.
CQuarnDatExpEvnt StoredRecord(const TableBytes& id, const TableBytes& payload)
{
    // Sets the two byte runs directly and bypasses the encoder, so tests can also build records
    // that the encoder would not write.
    CQuarnDatExpEvnt rec;
    rec.CopyID(id.data(), static_cast<int>(id.size()));
    rec.CopyBuffer(payload.data(), static_cast<int>(payload.size()));
    return rec;
}

// Notes numbered 5, 7 and 300 in the part, expressions made at the end of
// the part's block, and a second block linked to the same work to decode
// records into.
struct RecordTable {
    // Number 300 does not fit into seven bits: it is stored as 82 2C, that is 2 * 128 + 44, and so
    // covers two-byte event numbers.
    ExpWork w{"w5:1/1/0, Note, 60, 480\nw7:1/2/0, Note, 62, 480\nw300:1/3/0, Note, 64, 480\n"};
    CQuarnExpBlk* into = nullptr;

    RecordTable()
    {
        // The block needs its link to the part's work block, because decoding looks up event
        // numbers in the work behind it. The raw pointer is taken before ownership moves to the
        // track.
        auto blk = std::make_unique<CQuarnExpBlk>(w.exp.Get(1), 1);
        blk->SetWrkBlk(w.PartBlk());
        into = blk.get();
        w.exp.Get(1)->AddTail(std::move(blk));
    }
    // The expression the record decodes into, numbered no; none on failure.
    const CQuarnExpEvnt* Decode(const CQuarnDatExpEvnt& rec, DWORD no)
    {
        // A record can be read without error and still make nothing, for example when a text field
        // is empty. Comparing the count catches that case, which the return code alone would not.
        const int before = into->GetCount();
        if (rec.LoadEvntSelf(into, no) || into->GetCount() != before + 1)
            return nullptr;
        // Taken from the block's tail and not looked up by number, since the original expression
        // may already hold that number in the tree.
        return into->GetEvntList()->GetTail();
    }
};

// A class with matched events and a second list of events it makes, with
// its record row built here.
class MadeProbe : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "MadeProbe";
    // The arguments after block and number stand in the order of the row's fields, and the decoder
    // passes what it reads in that order.
    MadeProbe(CQuarnExpBlk* blk, DWORD no, const CQuarnWrkEvntList* list = nullptr, BYTE type = 0,
              const CQuarnWrkEvntList* made = nullptr)
        : CQuarnExpMatched(blk, no, list), m_type(type)
    {
        // The second list is optional; without it the expression starts with no made events. The
        // events themselves are borrowed from the work.
        if (made)
            for (CQuarnWrkEvnt* e : *made)
                m_made.AddTail(e);
    }
    BYTE GetType() const { return m_type; }
    const CQuarnWrkEvntList* GetWrkEvntList2() const { return &m_made; }

private:
    BYTE m_type;
    CQuarnWrkEvntList m_made;
};

// The field list fixes the payload order: matched list, type byte, second list. Matched 5, type 3,
// made 9 is written as 01 05, 03, 01 09.
const CQuarnDatExpRow kMadeRow =
    Rec<MadeProbe, QuarnDatField::L, QuarnDatField::B<&MadeProbe::GetType>, QuarnDatField::L2>(6, 1, 2);

// A class with two strings, made only when both are given.
class TextProbe : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "TextProbe";
    // The strings are copied into members, so the character buffers the decoder passes in need not
    // outlive the call.
    TextProbe(CQuarnExpBlk* blk, DWORD no, const CQuarnWrkEvntList* list, const char* file, short add,
              const char* data)
        : CQuarnExpMatched(blk, no, list), m_file(file), m_add(add), m_data(data)
    {
    }
    CExString GetFileName() const { return m_file; }
    short GetAdd() const { return m_add; }
    CExString GetData() const { return m_data; }

private:
    CExString m_file;
    short m_add;
    CExString m_data;
};

// A class with a 64-bit time of which records keep the low 32 bits.
class TimeProbe : public CQuarnExpEvnt {
public:
    static constexpr const char* kClassName = "TimeProbe";
    // Two times of the same type let one record show the difference between the full field and the
    // one cut to 32 bits on reading.
    TimeProbe(CQuarnExpBlk* blk, DWORD no, LONGLONG whole, LONGLONG low)
        : CQuarnExpEvnt(blk, no), m_whole(whole), m_low(low)
    {
    }
    LONGLONG GetWhole() const { return m_whole; }
    LONGLONG GetLow() const { return m_low; }

private:
    LONGLONG m_whole;
    LONGLONG m_low;
};

// Neither field is a list, so this row needs no work to decode and has no renumbering function.
const CQuarnDatExpRow kTimeRow =
    Rec<TimeProbe, QuarnDatField::Q<&TimeProbe::GetWhole>, QuarnDatField::QLow<&TimeProbe::GetLow>>(10, 1, 18);

// A number stands between the two strings, so a wrong string length would shift the later fields
// and show up in the comparison.
const CQuarnDatExpRow kTextRow =
    Rec<TextProbe, QuarnDatField::L, QuarnDatField::S<&TextProbe::GetFileName>, QuarnDatField::W<&TextProbe::GetAdd>,
        QuarnDatField::S<&TextProbe::GetData>>(18, 2, 1);

} // namespace

// Follows one expression through each form: object, ID and payload, archive bytes, and back to an
// expression. The other tests rely on the number format seen here.
TEST(QuarnDatExpTable, AKeyShiftRecordHasTheBytesOfItsFields)
{
    RecordTable r;
    auto* shift = r.w.Add<CQuarnExpKeySft>(r.w.List({5, 300}), static_cast<signed char>(-2));
    CQuarnDatExpEvnt rec;
    ASSERT_EQ(rec.SetExpEvnt(shift), 0);
    EXPECT_EQ(IdOf(rec), (TableBytes{0x83, 0x81, 0x01}));
    // Count 2, then 5 and 300 as 05 and 82 2C. The shift -2 is stored as the unsigned byte 254,
    // which is 1 * 128 + 126 and gives 81 7E.
    EXPECT_EQ(PayloadOf(rec), (TableBytes{0x02, 0x05, 0x82, 0x2C, 0x81, 0x7E}));
    EXPECT_EQ(rec.GetExpEvnt(), shift);
    Archive out;
    ASSERT_EQ(rec.Save(&out), 0);
    // The archive form is the ID, one length byte (06) and the payload. The ID needs no length of
    // its own, because its last byte is the one without the high bit.
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0x83, 0x81, 0x01, 0x06, 0x02, 0x05, 0x82, 0x2C, 0x81, 0x7E}));

    // The payload under that ID is the same expression again.
    const auto* back = dynamic_cast<const CQuarnExpKeySft*>(
        r.Decode(StoredRecord({0x83, 0x81, 0x01}, {0x02, 0x05, 0x82, 0x2C, 0x81, 0x7E}), 4));
    ASSERT_NE(back, nullptr);
    // The stored 254 must come back as a signed byte; read unsigned it would be a shift of 254.
    EXPECT_EQ(back->GetShift(), -2);
    EXPECT_EQ(back->GetEvntNo(), 4u);
    EXPECT_EQ(ListedNos(back->GetWrkEvntList()->Get()), (std::vector<DWORD>{5, 300}));

    // From the archive form, the record keeping what it read.
    Archive in(out.bytes());
    CQuarnDatExpEvnt read;
    int consumed = 0;
    // Loading does two things: it fills the record and adds the expression, numbered 8, to the
    // block.
    ASSERT_EQ(read.Load(&in, r.into, 8, &consumed), 0);
    // Three ID bytes, one length byte and six payload bytes. A caller needs this count to step to
    // the next record.
    EXPECT_EQ(consumed, 10);
    EXPECT_EQ(Line(r.into->GetEvntList()->GetTail()), "e8:CQuarnExpKeySft( 2{:w5,:w300}, -2 )");
    EXPECT_EQ(IdOf(read), IdOf(rec));
    EXPECT_EQ(PayloadOf(read), PayloadOf(rec));
}

// Stored records are recognised by these bytes, so a changed ID would make existing data
// unreadable or decode it as another class.
TEST(QuarnDatExpTable, EveryClassHasTheIdOfTheTable)
{
    struct Case {
        const char* name;
        TableBytes id;
    };
    const Case cases[] = {
        {"CQuarnExpTimeSft", {0x81, 0x81, 0x01}},       {"CQuarnExpTimeSwing", {0x81, 0x82, 0x01}},
        {"CQuarnExpDurRel2", {0x82, 0x81, 0x03}},       {"CQuarnExpDurBp", {0x82, 0x82, 0x02}},
        {"CQuarnExpStresVeloNoteRel", {0x84, 0x81, 0x02}}, {"CQuarnExpCreNote2", {0x85, 0x81, 0x02}},
        {"CQuarnExpTempoRelCrv", {0x8A, 0x81, 0x12}},   {"CQuarnExpPitchGtrSlide", {0x91, 0x82, 0x03}},
        {"CQuarnExpArrayTurn", {0x93, 0x81, 0x02}},     {"CQuarnExpInitPrmChangeXg3", {0x94, 0x84, 0x04}},
        {"CQuarnExpDel", {0x95, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnDatExpEvnt rec;
        ASSERT_EQ(CQuarnDatExpTable::SetID(&rec, c.name), 0);
        EXPECT_EQ(IdOf(rec), c.id);
        // Looking up by ID and by name must end at the same row, or a record would be written as
        // one class and read as another.
        EXPECT_EQ(CQuarnDatExpTable::Find(rec.GetID(), rec.GetLenID()), CQuarnDatExpTable::Find(c.name));
    }
    CQuarnDatExpEvnt rec;
    // This class is known but has no ID: the call succeeds and leaves the ID empty. A class the
    // table lacks, as on the next lines, answers 1.
    EXPECT_EQ(CQuarnDatExpTable::SetID(&rec, "CQuarnExpDebug_i2"), 0);
    EXPECT_EQ(rec.GetLenID(), 0);
    EXPECT_EQ(CQuarnDatExpTable::SetID(&rec, "CQuarnExpTimeWaltz"), 1);
    // The trailing space shows that names are compared exactly.
    EXPECT_EQ(CQuarnDatExpTable::SetID(&rec, "CQuarnExpTimeSft "), 1);
}

// Encodes each expression and compares its text line with that of the decoded one. The values sit
// at the edges of their types, where a wrong width or sign would change the line.
TEST(QuarnDatExpTable, EveryRecordClassDecodesToTheSameExpression)
{
    RecordTable r;
    // 4000000000 exceeds a signed 32-bit number, 255 and 128 exceed a signed byte, and INT32_MIN
    // must keep its sign. An empty list is included as well.
    const std::vector<CQuarnExpEvnt*> made = {
        r.w.Add<CQuarnExpTimeSft>(r.w.List({5, 7}), LONG{-10}),
        r.w.Add<CQuarnExpTimeSft>(r.w.List({300}), LONG{480}),
        r.w.Add<CQuarnExpTimeSwing>(r.w.List({5}), BYTE{3}, DWORD{240}, BYTE{2}, BYTE{255}, DWORD{4000000000u}),
        r.w.Add<CQuarnExpDurAbs>(r.w.List({7}), DWORD{268435456}),
        r.w.Add<CQuarnExpDurRel>(r.w.List({7}), WORD{65535}),
        r.w.Add<CQuarnExpDurRel2>(r.w.List({5, 7, 300}), LONG{INT32_MIN}),
        r.w.Add<CQuarnExpDurBp>(r.w.List({5}), DWORD{240}, WORD{16384}),
        r.w.Add<CQuarnExpKeySft>(r.w.List({}), static_cast<signed char>(127)),
        r.w.Add<CQuarnExpStresVeloNoteAbs>(r.w.List({300}), BYTE{128}),
        r.w.Add<CQuarnExpStresVeloNoteRel>(r.w.List({300}), static_cast<signed char>(-128)),
        r.w.Add<CQuarnExpCreNote>(r.w.List({5}), BYTE{1}, LONG{-20}, DWORD{480}, BYTE{60}, BYTE{100}),
        r.w.Add<CQuarnExpCreNote2>(r.w.List({7}), BYTE{2}, LONG{INT32_MAX}, DWORD{0}, BYTE{255}, BYTE{0}, BYTE{6}),
    };
    for (CQuarnExpEvnt* e : made) {
        SCOPED_TRACE(Line(e));
        CQuarnDatExpEvnt rec, again;
        ASSERT_EQ(rec.SetExpEvnt(e), 0);
        ASSERT_EQ(again.SetExpEvnt(e), 0);
        // The second call writes into a record that is already filled; it must replace the bytes
        // and not append to them.
        ASSERT_EQ(again.SetExpEvnt(e), 0);
        EXPECT_EQ(PayloadOf(again), PayloadOf(rec)) << "encoding twice gives the same bytes";
        EXPECT_EQ(IdOf(again), IdOf(rec));
        EXPECT_EQ(Line(r.Decode(rec, e->GetEvntNo())), Line(e));
    }
}

// Covers failures as well as the class that has no bytes by design. In each case the record must
// end up empty, so that nobody saves bytes left from earlier use.
TEST(QuarnDatExpTable, ARecordThatCannotBeMadeIsLeftEmpty)
{
    RecordTable r;
    // The same event is listed 256 times, since the limit concerns the number of entries, not of
    // distinct events.
    CQuarnWrkEvntList many;
    for (int i = 0; i < 256; ++i)
        many.AddTail(r.w.Evnt(5));
    struct Case {
        const char* name;
        const CQuarnExpEvnt* exp;
        int code;
    };
    const Case cases[] = {
        {"the labelled debug record has an empty record by design",
         r.w.Add<CQuarnExpDebug_i2>(r.w.List({5}), "label", LONG{3}), 0},
        {"a class without record form", r.w.Add<CQuarnExpTimeWaltz>(r.w.List({5})), 1},
        {"a list of 256 events", r.w.Add<CQuarnExpTimeSft>(many, LONG{1}), 1},
        {"no expression", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnDatExpEvnt rec;
        const BYTE stale[] = {1, 2, 3};
        // Old bytes are put in first; without them an encoder that simply returned early would
        // pass the length checks.
        rec.CopyBuffer(stale, 3);
        EXPECT_EQ(rec.SetExpEvnt(c.exp), c.code);
        EXPECT_EQ(rec.GetLen(), 0);
        EXPECT_EQ(rec.GetLenID(), 0);
        Archive out;
        // An empty record cannot be saved, not even the one whose encoding answered 0, so callers
        // must check for it before writing.
        EXPECT_EQ(rec.Save(&out), 1);
    }
    CQuarnWrkEvntList most;
    for (int i = 0; i < 255; ++i)
        most.AddTail(r.w.Evnt(5));
    CQuarnDatExpEvnt rec;
    EXPECT_EQ(rec.SetExpEvnt(r.w.Add<CQuarnExpTimeSft>(most, LONG{1})), 0) << "255 events fit";
    // The count is one plain byte. In the groups used for event numbers, 255 would take two bytes,
    // 81 7F.
    EXPECT_EQ(rec.GetBuffer()[0], 255);
}

// Separates two kinds of bad input: an ID the table does not match is refused, while a payload
// that ends early still gives an expression.
TEST(QuarnDatExpTable, DecodingRefusesWhatTheTableDoesNotHoldAndStopsAtThePayloadsEnd)
{
    struct Case {
        const char* name;
        TableBytes id;
        TableBytes payload;
        const char* line; // null: refused
    };
    // In the last case the count is 3 but the work has no 9. Its byte must still be consumed,
    // otherwise 07 or 76 would be read as the wrong field; 76 then gives the shift 118.
    const Case cases[] = {
        {"kind 11", {0x8B, 0x81, 0x01}, {0x00, 0x00}, nullptr},
        {"a version outside the table", {0x83, 0x81, 0x02}, {0x00, 0x00}, nullptr},
        {"a two-byte ID of a three-byte kind", {0x83, 0x01}, {0x00, 0x00}, nullptr},
        {"a four-byte ID", {0x83, 0x81, 0x81, 0x01}, {0x00, 0x00}, nullptr},
        {"no ID", {}, {0x00, 0x00}, nullptr},
        {"set-up records of sub-kind 1 are not read", {0x94, 0x81, 0x01}, {0x00, 0x00, 0x00}, nullptr},
        {"fields after the end read as 0", {0x85, 0x81, 0x01}, {0x01, 0x05},
         "e6:CQuarnExpCreNote( 1{:w5}, 0, 0, 0, 0, 0 )"},
        {"a number cut short keeps its groups", {0x83, 0x81, 0x01}, {0x01, 0x07, 0x81},
         "e6:CQuarnExpKeySft( 1{:w7}, 1 )"},
        {"an empty payload is an empty list", {0x81, 0x81, 0x01}, {}, "e6:CQuarnExpTimeSft( 0{}, 0 )"},
        {"numbers the work lacks are left out", {0x81, 0x81, 0x01}, {0x03, 0x05, 0x09, 0x07, 0x76},
         "e6:CQuarnExpTimeSft( 2{:w5,:w7}, 118 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTable r;
        const CQuarnExpEvnt* e = r.Decode(StoredRecord(c.id, c.payload), 6);
        // Refused records are judged by the untouched block, the others by the text line of what
        // was made.
        if (!c.line)
            EXPECT_EQ(r.into->GetCount(), 0);
        else
            EXPECT_EQ(Line(e), c.line);
    }

    // Without a linked work the lists cannot be resolved: the record fails
    // rather than read later fields from the list's bytes.
    RecordTable r;
    // Removing the link leaves the decoder without a work for resolving event numbers.
    r.into->SetWrkBlk(nullptr);
    EXPECT_EQ(StoredRecord({0x83, 0x81, 0x01}, {0x01, 0x05, 0x02}).LoadEvntSelf(r.into, 1), 1);
    EXPECT_EQ(r.into->GetCount(), 0);
}

TEST(QuarnDatExpTable, ASecondListGetsPlaceholdersForTheNumbersTheWorkLacks)
{
    RecordTable r;
    // Matched 5; type 3; made 7 (exists) and 9 (missing).
    const TableBytes payload = {0x01, 0x05, 0x03, 0x02, 0x07, 0x09};
    // The cursor holds the bytes, the read position, the length and the work in which lists are
    // resolved.
    CQuarnDatCursor in{payload.data(), 0, static_cast<int>(payload.size()), &r.w.eng.wrk};
    ASSERT_EQ(kMadeRow.decode(in, r.into, 2), 0);
    const auto* made = dynamic_cast<const MadeProbe*>(r.into->GetEvntList()->GetTail());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ListedNos(made->GetWrkEvntList()->Get()), (std::vector<DWORD>{5}));
    EXPECT_EQ(made->GetType(), 3);
    // Event 7 is already in the work and is left out of the second list. Only 9, which the
    // expression has yet to make, remains.
    ASSERT_EQ(ListedNos(*made->GetWrkEvntList2()), (std::vector<DWORD>{9}));
    // The placeholder takes number 9 in the work, so later lookups of 9 find this same event.
    CQuarnWrkEvnt* placeholder = r.w.eng.wrk.GetEvntInEvntPosArray(9, 0);
    EXPECT_EQ(placeholder, made->GetWrkEvntList2()->GetHead()) << "registered in the work, which owns it";
    // It belongs to no block yet, so it does not appear among the part's notes.
    EXPECT_EQ(placeholder->GetOwner(), nullptr);

    // Written again it keeps its fields.
    CQuarnDatExpEvnt rec;
    ASSERT_EQ(kMadeRow.encode(*made, &rec), 0);
    // The second list now has the count 1 and the number 9; the placeholder is written like any
    // other event.
    EXPECT_EQ(PayloadOf(rec), (TableBytes{0x01, 0x05, 0x03, 0x01, 0x09}));
}

// Numbers in stored lists are only valid in the work they were written for. Renumbering rewrites
// the lists for a new work and copies the other fields through.
TEST(QuarnDatExpTable, RenumberingMovesTheListsToTheNewWorkAndLeavesTheOldOne)
{
    RecordTable oldWork;
    ExpWork newWork("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n");
    // The link from an old event to its counterpart supplies the new number: 5 becomes 1 and 7
    // becomes 2.
    oldWork.w.Evnt(5)->SetSeqWrkEvnt(newWork.Evnt(1));
    oldWork.w.Evnt(7)->SetSeqWrkEvnt(newWork.Evnt(2));
    // 300 has no counterpart and keeps its number; 9 is not in the old work.
    const TableBytes tail = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x76};
    TableBytes payload = {0x04, 0x05, 0x09, 0x07, 0x82, 0x2C};
    payload.insert(payload.end(), tail.begin(), tail.end());
    CQuarnDatExpEvnt rec = StoredRecord({0x81, 0x81, 0x01}, payload);
    ASSERT_EQ(rec.UpdateEvntNoInEvntListSelf(&newWork.eng.wrk, &oldWork.w.eng.wrk), 0);
    // The count drops from 4 to 3 because 9 is left out: 5 becomes 1, 7 becomes 2 and 300 stays 82
    // 2C.
    TableBytes want = {0x03, 0x01, 0x02, 0x82, 0x2C};
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(PayloadOf(rec), want);
    EXPECT_EQ(IdOf(rec), (TableBytes{0x81, 0x81, 0x01}));
    EXPECT_EQ(oldWork.w.Evnt(5)->GetEvntNo(), 5u) << "the old work keeps its numbers";
    // Looking for 9 must not create it: placeholders come from decoding, not from renumbering.
    EXPECT_EQ(oldWork.w.eng.wrk.GetEvntInEvntPosArray(9, 0), nullptr);

    // A second list keeps only the numbers the old work lacks.
    const TableBytes made = {0x01, 0x05, 0x00, 0x02, 0x07, 0x09};
    // The cursor's work is null here, because renumbering receives both works as arguments.
    CQuarnDatCursor in{made.data(), 0, static_cast<int>(made.size()), nullptr};
    CQuarnDatExpEvnt out;
    ASSERT_EQ(kMadeRow.renumber(in, &out, &newWork.eng.wrk, &oldWork.w.eng.wrk), 0);
    // The matched 5 becomes 1. In the second list 7 is dropped, as the old work has it, and 9 is
    // kept with its number as it stands.
    EXPECT_EQ(PayloadOf(out), (TableBytes{0x01, 0x01, 0x00, 0x01, 0x09}));
    EXPECT_EQ(oldWork.w.eng.wrk.GetEvntInEvntPosArray(9, 0), nullptr) << "no placeholder in the old work";

    struct Case {
        const char* name;
        CQuarnDatExpEvnt rec;
        int code;
    };
    // Records with nothing to renumber succeed, while IDs the table cannot read answer 1. Either
    // way the payload must stay as it was.
    const Case cases[] = {
        {"a record without ID", StoredRecord({}, {0x01, 0x05}), 0},
        {"an unknown kind", StoredRecord({0x8B, 0x81, 0x01}, {0x01, 0x05}), 1},
        {"set-up records of sub-kind 1", StoredRecord({0x94, 0x81, 0x01}, {0x00}), 1},
        {"a tempo record, which holds no list", StoredRecord({0x8A, 0x81, 0x01}, {0x01, 0x8F, 0x00, 0x83, 0x60, 0x78}), 0},
        {"a program change by part and block", StoredRecord({0x94, 0x82, 0x01}, {0x01, 0x00, 0x05, 0x01, 0x02, 0x03}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnDatExpEvnt copy = c.rec;
        EXPECT_EQ(copy.UpdateEvntNoInEvntListSelf(&newWork.eng.wrk, &oldWork.w.eng.wrk), c.code);
        EXPECT_EQ(PayloadOf(copy), PayloadOf(c.rec)) << "left as it was";
    }
    CQuarnDatExpEvnt noOld = StoredRecord({0x81, 0x81, 0x01}, payload);
    // Without the old work the numbers cannot be looked up, so the call fails before it touches
    // the payload.
    EXPECT_EQ(noOld.UpdateEvntNoInEvntListSelf(&newWork.eng.wrk, nullptr), 1);
    EXPECT_EQ(PayloadOf(noOld), payload);
}

// Loading a text can also leave the binary record of the new expression with a holder. Whether it
// does depends on the class and on a holder being given.
TEST(QuarnDatExpTable, ATextReadForARuleLeavesItsRecordInTheHoldersList)
{
    RecordTable r;
    CQuarnLoadMgrExp loader{&r.w.eng.wrk, &r.w.exp, &r.w.eng.rul};
    CQuarnPrmExp holder;
    ASSERT_EQ(r.w.exp.LoadExpEvnt("CQuarnExpKeySft(1{:w5},-2)", 3, 0, &holder), 0);
    ASSERT_EQ(holder.GetDatExpEvntCount(), 1);
    const CQuarnDatExpEvnt* rec = holder.GetDatExpEvntList().GetHead();
    EXPECT_EQ(IdOf(*rec), (TableBytes{0x83, 0x81, 0x01}));
    // One matched event, 5, then -2 in the same two bytes as in the key shift test.
    EXPECT_EQ(PayloadOf(*rec), (TableBytes{0x01, 0x05, 0x81, 0x7E}));

    // A class without record form is made all the same, and leaves none.
    ASSERT_EQ(r.w.exp.LoadExpEvnt("CQuarnExpTimeWaltz(1{:w5},1,1440,3,1,560,2,1000)", 4, 0, &holder), 0);
    EXPECT_EQ(holder.GetDatExpEvntCount(), 1);
    // Both expressions are in the part's block, so the missing record of the second did not stop
    // it from being made.
    EXPECT_EQ(r.w.blk->GetCount(), 2);
    // Without a holder no record is made.
    EXPECT_EQ(r.w.exp.LoadExpEvnt("CQuarnExpKeySft(1{:w7},1)", 5, 0, nullptr), 0);
    EXPECT_EQ(holder.GetDatExpEvntCount(), 1);
}

TEST(QuarnDatExpTable, TheRuleDriverKeepsNoRecordOnTheWorkEvents)
{
    ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\n");
    CQuarnLoadMgrExp loader{&w.eng.wrk, &w.exp, &w.eng.rul};
    CQuarnCreExpMgr driver{&w.eng.wrk, &w.exp, &w.eng.rul};
    // One rule that applies CQuarnExpDurRel to the event being processed; with two notes it makes
    // two expressions.
    ASSERT_EQ(w.eng.LoadRule("#set:1\n#prob:1\n#exp1:CQuarnExpDurRel(1{_thisEvnt},80)"), 0);
    ASSERT_EQ(driver.Create(), 0);
    ASSERT_EQ(w.exp.Get(1)->Get(0)->GetCount(), 2);
    for (DWORD no : {1u, 2u}) {
        const CQuarnPrmExp* rec = w.Evnt(no)->GetPrmExpArray(1);
        ASSERT_NE(rec, nullptr) << no;
        EXPECT_EQ(rec->GetExpStrCount(), 1) << no;
        // The events keep the expression's text, counted on the line before, but no binary record,
        // unlike a holder passed to LoadExpEvnt directly.
        EXPECT_EQ(rec->GetDatExpEvntCount(), 0) << no;
    }
}

// A record whose payload is empty or incomplete must fail and add nothing, yet still report how
// far it read.
TEST(QuarnDatExpTable, AnArchiveFormWithoutPayloadIsRefused)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int consumed;
    };
    // The first two stop after three ID bytes and the length byte; the promised 127 bytes are not
    // counted as read. In the third both bytes have the high bit set, so the ID never ends and the
    // input runs out after 2.
    const Case cases[] = {
        {"payload length 0", {0x83, 0x81, 0x01, 0x00}, 4},
        {"payload length past the input", {0x83, 0x81, 0x01, 0x7F, 0x01}, 4},
        {"nothing after the ID", {0x83, 0x81}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTable r;
        Archive in(c.bytes);
        CQuarnDatExpEvnt rec;
        // Starts at a value no read can produce, which proves that the count is written on failure
        // too.
        int consumed = -1;
        EXPECT_EQ(rec.Load(&in, r.into, 0, &consumed), 1);
        EXPECT_EQ(consumed, c.consumed);
        EXPECT_EQ(r.into->GetCount(), 0);
    }
}

// Strings are stored as one length byte and their characters, which limits them to 255. An empty
// string is valid in the bytes, but the class is not made from it.
TEST(QuarnDatExpTable, StringFieldsAreCutAndAnEmptyOneMakesNothing)
{
    RecordTable r;
    const std::string longName(300, 'n');
    const CQuarnWrkEvntList list = r.w.List({5});
    const TextProbe probe(r.w.blk, 1, &list, longName.c_str(), -3, "43 10");
    CQuarnDatExpEvnt rec;
    ASSERT_EQ(kTextRow.encode(probe, &rec), 0);
    // One event, 5, then the length 255 for the name of 300 characters, cut so that its length
    // fits into a byte.
    TableBytes want = {0x01, 0x05, 0xFF};
    want.insert(want.end(), 255, 'n');
    // -3 as a 16-bit number is 65533, or 3 * 16384 + 127 * 128 + 125, hence 83 FF 7D. Then come
    // the length 5 and the second string.
    const TableBytes tail = {0x83, 0xFF, 0x7D, 0x05, '4', '3', ' ', '1', '0'};
    want.insert(want.end(), tail.begin(), tail.end());
    ASSERT_EQ(PayloadOf(rec), want);

    CQuarnDatCursor in{rec.GetBuffer(), 0, rec.GetLen(), &r.w.eng.wrk};
    ASSERT_EQ(kTextRow.decode(in, r.into, 2), 0);
    const auto* back = dynamic_cast<const TextProbe*>(r.into->GetEvntList()->GetTail());
    ASSERT_NE(back, nullptr);
    // The cut is permanent: the last 45 characters do not come back.
    EXPECT_EQ(back->GetFileName(), std::string(255, 'n'));
    EXPECT_EQ(back->GetAdd(), -3);
    EXPECT_EQ(back->GetData(), "43 10");

    // An empty string: every field is read, and nothing is made.
    const TableBytes empty = {0x01, 0x05, 0x01, 'f', 0x00, 0x00};
    CQuarnDatCursor none{empty.data(), 0, static_cast<int>(empty.size()), &r.w.eng.wrk};
    // Decoding answers 0, because the bytes are well formed; a caller cannot tell from the code
    // that nothing was made.
    EXPECT_EQ(kTextRow.decode(none, r.into, 3), 0);
    // All six bytes are consumed although the second string is empty, so the reader stands at the
    // record's end.
    EXPECT_EQ(none.pos, 6);
    // The one expression is that of the first decode.
    EXPECT_EQ(r.into->GetCount(), 1);
}

// Checks times beyond 32 bits, and rows that lack one of their functions. A null function in a row
// means that the step does not exist, so callers must test for it.
TEST(QuarnDatExpTable, SixtyFourBitFieldsAndRowsWithoutDecoding)
{
    RecordTable r;
    const TimeProbe probe(r.w.blk, 1, 0x100000005LL, 0x100000007LL);
    CQuarnDatExpEvnt rec;
    ASSERT_EQ(kTimeRow.encode(probe, &rec), 0);
    // 0x100000005 is 16 * 2^28 + 5, which gives 90 80 80 80 05. Both fields are written in full;
    // they differ when they are read.
    EXPECT_EQ(PayloadOf(rec), (TableBytes{0x90, 0x80, 0x80, 0x80, 0x05, 0x90, 0x80, 0x80, 0x80, 0x07}));
    EXPECT_EQ(kTimeRow.renumber, nullptr) << "no list: nothing to renumber";
    // No work is passed, as neither field refers to events.
    CQuarnDatCursor in{rec.GetBuffer(), 0, rec.GetLen(), nullptr};
    ASSERT_EQ(kTimeRow.decode(in, r.into, 2), 0);
    const auto* back = dynamic_cast<const TimeProbe*>(r.into->GetEvntList()->GetTail());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetWhole(), 0x100000005LL);
    EXPECT_EQ(back->GetLow(), 7) << "only the low 32 bits come back";

    const CQuarnDatExpRow writeOnly = WriteOnly(kTimeRow);
    // The row can still write records; the next line shows that reading them has been taken away.
    EXPECT_NE(writeOnly.encode, nullptr);
    EXPECT_EQ(writeOnly.decode, nullptr);
}

// Compares whole payloads byte by byte, since a swapped pair of fields could survive a round trip
// if encoder and decoder agreed on the wrong order.
TEST(QuarnDatExpTable, LibraryCurveAndOrnamentRecordsHoldTheirFieldsInOrder)
{
    RecordTable r;
    // -120 in ten groups: nine of FF, then 128 - 120 = 8. It is kept apart because it is too long
    // to read inline.
    const TableBytes minus120 = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08};
    struct Case {
        CQuarnExpEvnt* exp;
        TableBytes id;
        TableBytes payload;
    };
    // The multi-byte numbers can be checked by hand: 300 is 82 2C, 480 is 83 60, 1000 is 7 * 128 +
    // 104 or 87 68, and 65535 is 83 FF 7F.
    const Case cases[] = {
        {r.w.Add<CQuarnExpFileSmfContCc3>(r.w.List({5}), "a.mid", BYTE{40}, LONG{-120}, LONG{240}, BYTE{11},
                                          WORD{300}, WORD{1000}),
         {0x92, 0x82, 0x01},
         [&] {
             // One event, 5, then the file name with its length 5, then 40 as 28.
             TableBytes b = {0x01, 0x05, 0x05, 'a', '.', 'm', 'i', 'd', 0x28};
             b.insert(b.end(), minus120.begin(), minus120.end());
             b.insert(b.end(), {0x81, 0x70, 0x0B, 0x82, 0x2C, 0x87, 0x68});
             return b;
         }()},
        {r.w.Add<CQuarnExpFileSmfContPb4>(r.w.List({7}), "b", BYTE{22}, LONG{0}, LONG{480}, WORD{90}, WORD{300},
                                          WORD{10}),
         {0x92, 0x83, 0x01},
         {0x01, 0x07, 0x01, 'b', 0x16, 0x00, 0x83, 0x60, 0x5A, 0x82, 0x2C, 0x0A}},
        {r.w.Add<CQuarnExpFileSmfContPbEg>(r.w.List({}), "e", BYTE{1}, LONG{5}, LONG{6}, WORD{256},
                                           DWORD{4000000000u}, DWORD{0}, WORD{65535}, WORD{16384}),
         {0x92, 0x83, 0x02},
         {0x00, 0x01, 'e', 0x01, 0x05, 0x06, 0x82, 0x00, 0x8E, 0xF3, 0xAC, 0xD0, 0x00, 0x00, 0x83, 0xFF, 0x7F, 0x81, 0x80,
          0x00}},
        {r.w.Add<CQuarnExpFileSmfContPbEg2>(r.w.List({300}), "e", BYTE{1}, LONG{5}, LONG{6}, WORD{100}, DWORD{60},
                                            DWORD{120}, WORD{50}, WORD{500}, WORD{10}),
         {0x92, 0x83, 0x03},
         {0x01, 0x82, 0x2C, 0x01, 'e', 0x01, 0x05, 0x06, 0x64, 0x3C, 0x78, 0x32, 0x83, 0x74, 0x0A}},
        {r.w.Add<CQuarnExpArrayTrill2>(r.w.List({5, 300}), DWORD{60}, Sc(-1), Sc(1), Sc(0), BYTE{3}, DWORD{80},
                                       BYTE{10}, DWORD{2147483647}),
         {0x93, 0x81, 0x01},
         {0x02, 0x05, 0x82, 0x2C, 0x3C, 0x81, 0x7F, 0x01, 0x00, 0x03, 0x50, 0x0A, 0x87, 0xFF, 0xFF, 0xFF, 0x7F}},
        {r.w.Add<CQuarnExpArrayTurn>(r.w.List({5}), BYTE{2}, Sc(-2), Sc(1), Sc(0), Sc(127), Sc(-128)),
         {0x93, 0x81, 0x02},
         {0x01, 0x05, 0x02, 0x81, 0x7E, 0x01, 0x00, 0x7F, 0x81, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp->ClassName());
        CQuarnDatExpEvnt rec;
        ASSERT_EQ(rec.SetExpEvnt(c.exp), 0);
        EXPECT_EQ(IdOf(rec), c.id);
        EXPECT_EQ(PayloadOf(rec), c.payload);
        ASSERT_EQ(rec.SetExpEvnt(c.exp), 0);
        EXPECT_EQ(PayloadOf(rec), c.payload) << "encoding twice gives the same bytes";

        // Decoded, it is the same expression: the same line, and the same
        // record again.
        const CQuarnExpEvnt* back = r.Decode(rec, c.exp->GetEvntNo());
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back->ClassName(), c.exp->ClassName());
        EXPECT_EQ(Line(back), Line(c.exp));
        CQuarnDatExpEvnt again;
        ASSERT_EQ(again.SetExpEvnt(back), 0);
        // Encoding the decoded expression catches a field that was lost but is not written in the
        // text line.
        EXPECT_EQ(PayloadOf(again), c.payload);
    }

    // The turn is the last case, so its decoded copy is the block's tail.
    const auto* turn = dynamic_cast<const CQuarnExpArrayTurn*>(r.into->GetEvntList()->GetTail());
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->GetUpNote(), -2);
    // -128 is stored as 81 00, that is 128, and has to regain its sign as a signed byte.
    EXPECT_EQ(turn->GetDownShift(), -128);

    // A curve whose file name is empty is read whole and makes nothing.
    const int count = r.into->GetCount();
    // The length 0 after the event list is the empty name. The fields behind it are present, and
    // the record is accepted with code 0.
    EXPECT_EQ(StoredRecord({0x92, 0x83, 0x01}, {0x01, 0x07, 0x00, 0x16, 0x00, 0x83, 0x60, 0x5A, 0x32, 0x0A})
                        .LoadEvntSelf(r.into, 9),
                    0);
    EXPECT_EQ(r.into->GetCount(), count);
}

// Covers classes whose payload does not start with a list, and one whose ID has two bytes instead
// of three.
TEST(QuarnDatExpTable, TempoSetUpLayerPitchAndMergeRecordsHoldTheirFieldsInOrder)
{
    RecordTable r;
    const CQuarnWrkEvntList five = r.w.List({5});
    // The leading eight bytes shared by the negative LONG values below. -10 ends in FF 76, -60 in
    // FF 44, and -480 in FC 20, as it needs more than one group.
    const TableBytes ff8 = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Joins byte runs, so that a payload can hold the shared eight bytes between its own fields.
    auto cat = [](std::initializer_list<TableBytes> parts) {
        TableBytes b;
        for (const TableBytes& p : parts)
            b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    struct Case {
        CQuarnExpEvnt* exp;
        TableBytes id;
        TableBytes payload;
    };
    // Classes added through AddNoList start with other fields: the fermata writes its type first
    // and its list second. Signed 16-bit values take at most three bytes, so -32768 is 82 80 00.
    const Case cases[] = {
        {r.w.Add<CQuarnExpDel>(r.w.List({})), {0x95, 0x01}, {0x00}},
        {r.w.Add<CQuarnExpDel>(r.w.List({5, 300})), {0x95, 0x01}, {0x02, 0x05, 0x82, 0x2C}},
        {r.w.AddNoList<CQuarnExpTempoRelCrv>(BYTE{1}, LONGLONG{1920}, LONGLONG{960}, WORD{100}, WORD{50}, Sc(-16),
                                             WORD{10}),
         {0x8A, 0x81, 0x12},
         {0x01, 0x8F, 0x00, 0x87, 0x40, 0x64, 0x32, 0x81, 0x70, 0x0A}},
        {r.w.AddNoList<CQuarnExpTempoFermata>(BYTE{1}, &five, WORD{50}, DWORD{30}),
         {0x8A, 0x82, 0x01},
         {0x01, 0x01, 0x05, 0x32, 0x1E}},
        {r.w.Add<CQuarnExpLayerNote1>(five, BYTE{1}, BYTE{0}, LONG{-10}, DWORD{100}, BYTE{36}, BYTE{90}, BYTE{1},
                                      BYTE{2}, BYTE{3}),
         {0x86, 0x81, 0x01},
         cat({{0x01, 0x05, 0x01, 0x00}, ff8, {0xFF, 0x76, 0x64, 0x24, 0x5A, 0x01, 0x02, 0x03}})},
        {r.w.Add<CQuarnExpPitchGtrBend>(r.w.List({5, 7}), BYTE{1}, LONG{-60}, LONG{120}, Sc(16), Sc(-16), WORD{5}),
         {0x91, 0x82, 0x02},
         cat({{0x02, 0x05, 0x07, 0x01}, ff8, {0xFF, 0x44, 0x78, 0x10, 0x81, 0x70, 0x05}})},
        {r.w.Add<CQuarnExpPackRpnNoteCreRel>(r.w.List({300}), BYTE{1}, BYTE{0}, BYTE{0}, LONG{5}, Sc(-2)),
         {0x88, 0x81, 0x04},
         {0x01, 0x82, 0x2C, 0x01, 0x00, 0x00, 0x05, 0x81, 0x7E}},
        {r.w.Add<CQuarnExpStresContCcNoteCrv>(r.w.List({7}), BYTE{15}, BYTE{1}, LONG{-480}, LONG{480},
                                              short{-32768}, short{32767}, Sc(-16), WORD{65535}),
         {0x87, 0x81, 0x01},
         cat({{0x01, 0x07, 0x0F, 0x01}, ff8,
              {0xFC, 0x20, 0x83, 0x60, 0x82, 0x80, 0x00, 0x81, 0xFF, 0x7F, 0x81, 0x70, 0x83, 0xFF, 0x7F}})},
        {r.w.AddNoList<CQuarnExpInitPro2>(WORD{1}, WORD{0}, LONGLONG{1920}, BYTE{1}, BYTE{2}, BYTE{3}),
         {0x94, 0x82, 0x01},
         {0x01, 0x00, 0x8F, 0x00, 0x01, 0x02, 0x03}},
        {r.w.Add<CQuarnExpInitPrmChangeXg3>(five, LONG{5}, "080007", "01"),
         {0x94, 0x84, 0x04},
         {0x01, 0x05, 0x05, 0x06, '0', '8', '0', '0', '0', '7', 0x02, '0', '1'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Line(c.exp));
        CQuarnDatExpEvnt rec;
        ASSERT_EQ(rec.SetExpEvnt(c.exp), 0);
        EXPECT_EQ(IdOf(rec), c.id);
        EXPECT_EQ(PayloadOf(rec), c.payload);
        const CQuarnExpEvnt* back = r.Decode(rec, c.exp->GetEvntNo());
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back->ClassName(), c.exp->ClassName());
        EXPECT_EQ(Line(back), Line(c.exp));
    }

    // The absolute tempo takes back only the low 32 bits of its time.
    auto* tempo = r.w.AddNoList<CQuarnExpTempoAbs>(BYTE{1}, LONGLONG{0x100000780}, WORD{480}, WORD{120});
    CQuarnDatExpEvnt rec;
    ASSERT_EQ(rec.SetExpEvnt(tempo), 0);
    EXPECT_EQ(PayloadOf(rec), (TableBytes{0x01, 0x90, 0x80, 0x80, 0x8F, 0x00, 0x83, 0x60, 0x78}));
    const auto* back = dynamic_cast<const CQuarnExpTempoAbs*>(r.Decode(rec, 30));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTime(), 1920);
    EXPECT_EQ(back->GetTempo(), 120);
}

// The same placeholder rule as for the probe class, here through a real class and the table's
// lookup by ID.
TEST(QuarnDatExpTable, LayerNotesGetAPlaceholderForTheirMissingNewEvent)
{
    RecordTable r;
    // Matched 5; type 0, layer 1, time 5, length 60, key 50, velocity 80,
    // bank 0/0, program 7; new events 7 (exists) and 9 (missing).
    const CQuarnDatExpEvnt rec = StoredRecord(
        {0x86, 0x81, 0x02}, {0x01, 0x05, 0x00, 0x01, 0x05, 0x3C, 0x32, 0x50, 0x00, 0x00, 0x07, 0x02, 0x07, 0x09});
    const auto* notes = dynamic_cast<const CQuarnExpLayerNote2*>(r.Decode(rec, 2));
    ASSERT_NE(notes, nullptr);
    // The last list shows w9 alone: 7 exists in the work and is therefore not taken as a new
    // event.
    EXPECT_EQ(Line(notes), "e2:CQuarnExpLayerNote2( 1{:w5}, 0, 1, 5, 60, 50, 80, 0, 0, 7, 1{:w9} )");
    CQuarnWrkEvnt* placeholder = r.w.eng.wrk.GetEvntInEvntPosArray(9, 0);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder, notes->GetWrkEvntList2()->Get().GetHead()) << "registered in the work";
    // As in the probe test, the new event stands in no block until something places it there.
    EXPECT_EQ(placeholder->GetOwner(), nullptr);
}

// An empty model or data text makes the whole set-up expression pointless to build, so decoding
// succeeds without adding one.
TEST(QuarnDatExpTable, SetUpRecordsWithAnEmptyTextMakeNothing)
{
    RecordTable r;
    // Part 1, block 0, time 5, model "", address "01", data "x".
    EXPECT_EQ(StoredRecord({0x94, 0x84, 0x01}, {0x01, 0x00, 0x05, 0x00, 0x02, '0', '1', 0x01, 'x'}).LoadEvntSelf(r.into, 1),
                    0);
    // Matched 5, time 5, address "080007", data "".
    EXPECT_EQ(StoredRecord({0x94, 0x84, 0x04}, {0x01, 0x05, 0x05, 0x06, '0', '8', '0', '0', '0', '7', 0x00})
                        .LoadEvntSelf(r.into, 2),
                    0);
    // Checked after both records, since their return code 0 does not tell whether an expression
    // was made.
    EXPECT_EQ(r.into->GetCount(), 0);
    // The same with every text given is made.
    EXPECT_NE(r.Decode(StoredRecord({0x94, 0x84, 0x01}, {0x01, 0x00, 0x05, 0x01, '4', 0x02, '0', '1', 0x01, 'x'}), 3),
              nullptr);
}
