/*
 * Checks a compact holder for lists of texts, alone and inside the records and events that use it.
 * Texts are packed together and empty ones dropped; a real list appears once a caller asks for
 * one. From then on that list belongs to the object, and assigning, moving or clearing must work
 * through it so that references handed out stay good. The tests therefore run the same contents
 * through both the packed and the listed form.
 */
#include "engine/work/ExTextPack.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads through ForEach rather than List, so looking at a pack does not itself ask for its list.
// Each view is copied into a string of its own.
CExStringList Lines(const CExTextPack& pack)
{
    CExStringList lines;
    pack.ForEach([&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

CExTextPack PackedText(const CExStringList& lines)
{
    CExTextPack pack;
    pack.AssignNonEmpty(lines);
    return pack;
}

// Line sets around the holder's own room (20 bytes: a one-byte length and
// 19 bytes fill it) and the lengths that take a second length byte.
struct Case {
    const char* name;
    CExStringList lines;
    CExStringList kept;
};
// 19 bytes and their length byte make exactly 20, while 20 bytes need 21 and no longer fit. The
// case with a zero byte passes its length of 3, since a plain C string would end after the "a".
const Case kCases[] = {
    {"none", {}, {}},
    {"only empty lines", {"", ""}, {}},
    {"one short text", {"CQuarnExpVal(127)"}, {"CQuarnExpVal(127)"}},
    {"fills the room", {std::string(19, 'a')}, {std::string(19, 'a')}},
    {"one past the room", {std::string(20, 'b')}, {std::string(20, 'b')}},
    {"two texts", {"x(1)", "", "y(2), Mstr"}, {"x(1)", "y(2), Mstr"}},
    {"127 bytes", {std::string(127, 'c')}, {std::string(127, 'c')}},
    {"128 bytes", {std::string(128, 'd'), "e"}, {std::string(128, 'd'), "e"}},
    {"16384 bytes", {"f", std::string(16384, 'g')}, {"f", std::string(16384, 'g')}},
    {"a zero byte inside", {std::string("a\0b", 3)}, {std::string("a\0b", 3)}},
};

TEST(ExTextPack, ReadsBackTheLinesThatAreNotEmptyInEveryForm)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const CExTextPack pack = PackedText(c.lines);
        EXPECT_EQ(Lines(pack), c.kept);
        EXPECT_EQ(pack.Count(), c.kept.size());
        EXPECT_EQ(pack.Empty(), c.kept.empty());
        // The copy and the move are made before List is called below, so they start from the
        // packed form.
        const CExTextPack copy = pack;
        EXPECT_EQ(Lines(copy), c.kept);
        CExTextPack moved = PackedText(c.lines);
        const CExTextPack to = std::move(moved);
        EXPECT_EQ(Lines(to), c.kept);
        EXPECT_TRUE(moved.Empty());
        EXPECT_EQ(pack.List(), c.kept);
        EXPECT_EQ(Lines(pack), c.kept) << "read one by one from the list";
        // The target already holds 40 bytes, more than its own room, so the assignment has to
        // replace storage in use.
        CExTextPack over = PackedText({std::string(40, 'z')});
        over = pack;
        EXPECT_EQ(Lines(over), c.kept) << "a copy over a longer set";
    }
}

TEST(ExTextPack, AListOnceHandedOutStaysTheObjectsForGood)
{
    CExTextPack pack = PackedText({"one"});
    CExStringList& list = pack.List();
    EXPECT_EQ(list, CExStringList{"one"});
    pack.AssignNonEmpty({"two", "", std::string(30, 'w')});
    EXPECT_EQ(list, (CExStringList{"two", std::string(30, 'w')}));
    // Source and target are the same list here; clearing the target before reading the source
    // would lose both lines.
    pack.AssignNonEmpty(list);
    EXPECT_EQ(list, (CExStringList{"two", std::string(30, 'w')})) << "its own list assigned";
    // A line added through the reference counts at once: two lines become three.
    list.push_back("three");
    EXPECT_EQ(pack.Count(), 3u);

    CExTextPack taken = std::move(pack);
    EXPECT_EQ(Lines(taken), (CExStringList{"two", std::string(30, 'w'), "three"}));
    EXPECT_TRUE(list.empty()) << "the moved-from object keeps its list, emptied";
    // The move takes the lines but not the list object, so the old reference still names the list
    // of pack.
    EXPECT_EQ(&pack.List(), &list);

    pack = PackedText({"four"});
    EXPECT_EQ(list, CExStringList{"four"}) << "lines moved onto an object with a list go into that list";
    pack.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(pack.Empty());
}

TEST(ExTextPack, ARecordReadsItsPackedTextsWithoutAList)
{
    CQuarnPrmExp rec;
    rec.TakeExpStrs(PackedText({"a(1)", std::string(25, 'b'), "c, Mstr"}));
    EXPECT_EQ(rec.GetExpStrCount(), 3);
    CExString text;
    EXPECT_EQ(rec.GetExpStr(1, &text), 0);
    EXPECT_EQ(text, std::string(25, 'b'));
    // With three texts the valid indexes are 0 to 2. GetExpStr returns 0 for a text found and 1
    // for an index on either side of that range.
    EXPECT_EQ(rec.GetExpStr(3, &text), 1);
    EXPECT_EQ(rec.GetExpStr(-1, &text), 1);
    CExStringList seen;
    rec.ForEachExpStr([&](std::string_view t) { seen.emplace_back(t); });
    EXPECT_EQ(seen, (CExStringList{"a(1)", std::string(25, 'b'), "c, Mstr"}));
    CQuarnPrmExp copy;
    copy = rec;
    // The list is asked of the copy, so rec has been read by count, by index and one by one
    // without a list request of its own.
    EXPECT_EQ(copy.GetExpStrList(), seen);
    rec.AddExpStr("d");
    EXPECT_EQ(rec.GetExpStrList(), (CExStringList{"a(1)", std::string(25, 'b'), "c, Mstr", "d"}));
    rec.Clear();
    EXPECT_EQ(rec.GetExpStrCount(), 0);
}

TEST(ExTextPack, AnEventsTextsTakenLeaveTheSlotFilledAndEmpty)
{
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "after a list was handed out" : "packed");
        CQuarnWrkEvnt e;
        e.NewExpEvntListArray();
        ASSERT_EQ(e.SetExpEvntList(3, CExStringList{"p(1)", "", "q(2)"}), 1);
        EXPECT_TRUE(e.HasExpEvntList(3));
        EXPECT_FALSE(e.HasExpEvntList(2));
        // Asking for the list before the take covers a caller that still holds the pointer. The
        // slot must then keep that same list, only emptied.
        CExStringList* before = listed ? e.GetExpEvntList(3) : nullptr;
        const CExTextPack taken = e.TakeExpEvntList(3);
        EXPECT_EQ(Lines(taken), (CExStringList{"p(1)", "q(2)"}));
        ASSERT_NE(e.GetExpEvntList(3), nullptr);
        EXPECT_TRUE(e.GetExpEvntList(3)->empty());
        if (before)
            EXPECT_EQ(before, e.GetExpEvntList(3));
        // Slot 2 was never filled, and taking from it gives an empty pack.
        EXPECT_TRUE(e.TakeExpEvntList(2).Empty());
    }
}

} // namespace
