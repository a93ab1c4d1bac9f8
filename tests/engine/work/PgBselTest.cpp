#include "engine/work/PgBsel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PgBsel, EntriesKeepTimeOrderAndTheirOrderWithinATime)
{
    CPgBsel list;
    const auto add = [&](LONGLONG time, char kind, BYTE value) {
        auto e = std::make_unique<CPgBselEvnt>();
        e->SetTime(time);
        e->SetKind(kind);
        e->SetVal(value);
        list.InsertEvnt(std::move(e));
    };
    add(10, CPgBselEvnt::kProNo, 1);
    add(0, CPgBselEvnt::kBSelMsb, 2);
    add(10, CPgBselEvnt::kBSelLsb, 3);
    add(5, CPgBselEvnt::kProNo, 4);
    list.InsertEvnt(nullptr);
    std::string order;
    for (const CPgBselEvnt* e : *list.GetPgBselList())
        order += std::to_string(e->GetVal());
    EXPECT_EQ(order, "2413");
    list.DeleteAllEvnt(); // no host: nothing to delete, nothing fails
    EXPECT_EQ(list.GetPgBselList()->GetCount(), 4);
    list.ClearPgBselList();
    EXPECT_EQ(list.GetPgBselList()->GetCount(), 0);
}

} // namespace
