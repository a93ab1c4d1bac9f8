// The built-in output orders: where each needed subroutine and rule set
// stands in the rule text. Later sets read what earlier ones leave on the
// notes, so the order is part of what the rules mean.

#include "rulegen/groups/RuleSmithParamSet.h"

#include <algorithm>
#include <array>

namespace {

// The set order as written: a negative entry -b after a continues the run
// a+1 to b (so "273, -279" stands for 273 to 279).
constexpr int kSetOrderRuns[] = {
    114, 22,  269, 127, 34,  35,  19,  36,  38,  153, 125, 273, -279, 476, -480, 140, 162, 414, 400, 406, 409,
    407, 403, 404, 401, 402, 420, -422, 412, 415, 416, 405, 141, 451, 9,   25,  408, 417, 119, 190, -192, 113,
    121, 160, 161, 122, 108, 109, 102, 107, 272, 220, 20,  23,  24,  27,  21,  30,  28,  31,  26,  29,  72, -79,
    64,  -71, 55,  -58, 98,  96,  97,  99,  250, 40,  41,  43,  49,  60,  -63, 59,  218, 219, 222, 300, 1,
    94,  251, 95,  156, 157, 150, 203, 254, 204, 101, 432, 164, 308, 148, 145, 147, 149, 135, 143, 133, 136,
    138, 144, 296, 299, 233, -236, 232, 262, 261, 281, 223, -225, 423, -428, 255, 239, 238, 237, 258, 226, -228,
    146, 202, 252, 253, 168, 169, 166, 167, 175, 176, 170, 171, 173, 174, 265, 436, 271, 193, 137, 194, 496,
    195, -197, 492, 198, 499, 498, 497, 199, 163, 458, 452, -454, 54,  455, 52,  456, 39,  457, 481, 493, 482,
    413, 418, 419, 429, 446, 483, 217, 484, -488, 10,  489, 491, 490, 221, 447, 448, 495, 459, 301, -305, 177,
    -179, 18,  306, 139, 297, 298, 134, 17,  4,   80,  14,  81,  5,   83,  11,  84,  7,   85,  8,   86,  15,
    87,  118, 88,  100, 82,  16,  89,  33,  12,  115, 90,  116, 91,  117, 92,  263, 105, 106, 264, 13,  112,
    259, 53,  3,   2,   200, 93,  206, 435, 450, 449, 442, 430, 431, 443, 444, 46,  42,  44,  104, 172, 103,
    154, 123, 124, 129, 151, 130, 131, 142, 158, 165, 159, 152, 51,  433, 155, 280, 229, 132, 267, 256, 207,
    208, 295, 230, 231, 209, 45,  50,  240, 270, 260, 294, 241, 268, 242, -248, 410, 411, 210, -216, 188, 189,
    180, -182, 186, 187, 183, -185, 110, 111, 257, 205, 266, 494, 445, 282, -293, 307, 126,
};
constexpr int kSetOrderCount = 377;
constexpr int kSubOrder[] = {8, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19,
                             20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

using SetOrder = std::array<int, kSetOrderCount>;

constexpr SetOrder ExpandRuns()
{
    SetOrder order{};
    int n = 0;
    int last = 0;
    for (int entry : kSetOrderRuns) {
        if (entry < 0) {
            for (int s = last + 1; s <= -entry; ++s)
                order[n++] = s;
        } else {
            order[n++] = entry;
            last = entry;
        }
    }
    return order;
}

constexpr int CountRuns()
{
    int n = 0;
    int last = 0;
    for (int entry : kSetOrderRuns) {
        n += entry < 0 ? -entry - last : 1;
        last = entry < 0 ? -entry : entry;
    }
    return n;
}
static_assert(CountRuns() == kSetOrderCount, "the set order holds 377 sets");

constexpr int IndexOf(const SetOrder& order, int setNo)
{
    for (int i = 0; i < kSetOrderCount; ++i)
        if (order[i] == setNo)
            return i;
    return -1;
}

// The vocal order moves the pre-rest strum (232) and the tap sets (255,
// 239) behind the choir's gate-time set 18, where they see its durations.
constexpr SetOrder VocalOrder(const SetOrder& base)
{
    SetOrder order{};
    int n = 0;
    for (int i = 0; i < kSetOrderCount; ++i) {
        const int s = base[i];
        if (s == 232 || s == 255 || s == 239)
            continue;
        order[n++] = s;
        if (s == 18) {
            order[n++] = 255;
            order[n++] = 239;
            order[n++] = 232;
        }
    }
    return order;
}

constexpr SetOrder kSetOrder = ExpandRuns();
constexpr SetOrder kVocalSetOrder = VocalOrder(kSetOrder);
static_assert(IndexOf(kSetOrder, 232) == IndexOf(kSetOrder, 236) + 1, "232 follows 236");
static_assert(IndexOf(kSetOrder, 255) == IndexOf(kSetOrder, 428) + 1, "255 follows 428");
static_assert(IndexOf(kVocalSetOrder, 255) == IndexOf(kVocalSetOrder, 18) + 1, "vocal: 255 follows 18");
// The upper-key gate answers before the guitar sets that read it.
static_assert(IndexOf(kSetOrder, 299) == IndexOf(kSetOrder, 296) + 1, "299 follows 296");
static_assert(IndexOf(kSetOrder, 299) < IndexOf(kSetOrder, 232), "299 before the pre-rest strum");

} // namespace

void CRuleSmithParamSet::InitSetOrder() { FillSetOrder(kSetCount, m_iSetOrder); }

void CRuleSmithParamSet::InitSubOrder() { FillSubOrder(kSubCount, m_iSubOrder); }

int CRuleSmithParamSet::FillSetOrder(int capacity, int* table) const
{
    if (capacity < kSetCount || !table)
        return capacity;
    const SetOrder& order = m_iCategory == 5 ? kVocalSetOrder : kSetOrder;
    std::fill(table, table + kSetCount, 0);
    std::copy(order.begin(), order.end(), table);
    return kSetOrderCount - 1;
}

// Answers like FillSetOrder for a table too small to take the order, where
// writing all 200 entries would run past it.
int CRuleSmithParamSet::FillSubOrder(int capacity, int* table) const
{
    if (capacity < kSubCount || !table)
        return capacity;
    std::fill(table, table + kSubCount, 0);
    std::copy(std::begin(kSubOrder), std::end(kSubOrder), table);
    return 0;
}
