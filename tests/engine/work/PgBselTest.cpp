/*
 * Checks that CPgBsel keeps program and bank-select entries in time order and that a lookup by
 * time builds a voice from them. Entries go in through Add, which hands ownership to the list; the
 * tests then read the list itself or ask GetPgBselByTime for the voice in force. MSB, LSB and
 * program are followed separately, so an entry of one kind leaves the other two values standing.
 */
#include "engine/work/PgBsel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Add(CPgBsel& list, LONGLONG time, char kind, BYTE value)
{
    auto e = std::make_unique<CPgBselEvnt>();
    e->SetTime(time);
    e->SetKind(kind);
    e->SetVal(value);
    list.InsertEvnt(std::move(e));
}

TEST(PgBsel, EntriesKeepTimeOrderAndTheirOrderWithinATime)
{
    CPgBsel list;
    const auto add = [&](LONGLONG time, char kind, BYTE value) { Add(list, time, kind, value); };
    add(10, CPgBselEvnt::kProNo, 1);
    add(0, CPgBselEvnt::kBSelMsb, 2);
    add(10, CPgBselEvnt::kBSelLsb, 3);
    add(5, CPgBselEvnt::kProNo, 4);
    list.InsertEvnt(nullptr);
    std::string order;
    for (const CPgBselEvnt* e : *list.GetPgBselList())
        order += std::to_string(e->GetVal());
    // The values number the insertions: 2 sits at time 0, 4 at 5, then 1 and 3 share time 10 in
    // the order they went in. The null insertion adds nothing.
    EXPECT_EQ(order, "2413");
    list.DeleteAllEvnt(); // no host: nothing to delete, nothing fails
    EXPECT_EQ(list.GetPgBselList()->GetCount(), 4);
    list.ClearPgBselList();
    EXPECT_EQ(list.GetPgBselList()->GetCount(), 0);
}

TEST(PgBsel, TheVoiceAtATimeTakesTheLastValuesUpToIt)
{
    CPgBsel list;
    const auto add = [&](LONGLONG time, char kind, BYTE value) { Add(list, time, kind, value); };
    add(0, CPgBselEvnt::kBSelMsb, 8);
    add(0, CPgBselEvnt::kProNo, 25);
    add(100, CPgBselEvnt::kProNo, 26);
    add(100, CPgBselEvnt::kBSelLsb, 3);
    add(200, CPgBselEvnt::kProNo, 200); // not a program number
    add(300, CPgBselEvnt::kBSelMsb, 0);

    struct Case {
        const char* name;
        LONGLONG time;
        int drum;
        int msb, lsb, pro;
    };
    const Case cases[] = {
        {"before the first entry", -1, 0, 0, 0, 0},
        {"drum part before the first entry", -1, 1, 127, 0, 0},
        {"an entry at the time applies", 0, 0, 8, 0, 25},
        {"just before the second time", 99, 1, 8, 0, 25},
        {"at the second time", 100, 0, 8, 3, 26},
        {"a value above 127 is passed over", 250, 0, 8, 3, 26},
        {"the last MSB wins", 300, 1, 0, 3, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 99 matches no expected result, so an output that the lookup leaves unwritten fails the
        // case, even where 0 is wanted.
        BYTE msb = 99, lsb = 99, pro = 99;
        ASSERT_EQ(list.GetPgBselByTime(c.time, &msb, &lsb, &pro, c.drum), 0);
        EXPECT_EQ(msb, c.msb);
        EXPECT_EQ(lsb, c.lsb);
        EXPECT_EQ(pro, c.pro);
    }
    BYTE v = 0;
    // A single null output pointer is enough for the lookup to answer 1 instead of 0.
    EXPECT_EQ(list.GetPgBselByTime(0, &v, &v, nullptr, 0), 1);
}

} // namespace
