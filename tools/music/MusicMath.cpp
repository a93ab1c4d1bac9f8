/*
 * Computes medians, deviations and rank correlations on plain vectors, keeping no state between
 * calls. Spearman ranks both samples through Ranks and correlates the ranks, while Median and
 * StdDev work on the values themselves. A sample that gives no number comes back as nullopt, so a
 * caller has to test the result before using it.
 */
#include "tools/music/MusicMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace MusicMath {

std::optional<double> Median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    const size_t half = values.size() / 2;
    // After this nothing before the upper middle is greater than it, so the lower middle is the
    // largest of the front part: 4, 1, 3, 2 gives 3 and 2, hence 2.5.
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(half), values.end());
    const double upper = values[half];
    if (values.size() % 2)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(half));
    return (lower + upper) / 2;
}

std::optional<double> StdDev(const std::vector<double>& values)
{
    if (values.empty())
        return std::nullopt;
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / double(values.size()));
}

std::vector<double> Ranks(const std::vector<double>& values)
{
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        // Positions i..j (ranks i+1..j+1) hold one value.
        const double shared = double(i + j + 2) / 2;
        // The values 10, 20, 20, 30 get the ranks 1, 2.5, 2.5, 4.
        for (size_t k = i; k <= j; ++k)
            ranks[order[k]] = shared;
        i = j + 1;
    }
    return ranks;
}

std::optional<double> Spearman(const std::vector<double>& x, const std::vector<double>& y)
{
    if (x.size() != y.size() || x.size() < 2)
        return std::nullopt;
    const std::vector<double> rx = Ranks(x), ry = Ranks(y);
    // Both rank sets have the mean (n + 1) / 2, ties or not.
    const double mean = double(x.size() + 1) / 2;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (rx[i] - mean) * (ry[i] - mean);
        sxx += (rx[i] - mean) * (rx[i] - mean);
        syy += (ry[i] - mean) * (ry[i] - mean);
    }
    // Ranks and mean are multiples of a half, exact in a double, so a constant sample gives
    // exactly zero here and would divide by zero below.
    if (sxx == 0 || syy == 0)
        return std::nullopt;
    return sxy / std::sqrt(sxx * syy);
}

} // namespace MusicMath
