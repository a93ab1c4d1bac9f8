#pragma once
// The statistics the musical check reports: medians, shares and rank
// correlations of small samples. Each answers nothing (an empty optional)
// where the sample cannot give a number, so that a table shows "-" in place
// of a value made up from too little.

#include <optional>
#include <vector>

namespace MusicMath {

// The middle value; the mean of the two middle ones for an even count.
std::optional<double> Median(std::vector<double> values);

// The population standard deviation.
std::optional<double> StdDev(const std::vector<double>& values);

// Spearman's rank correlation of paired samples: tied values share the mean
// of the ranks they span, and the correlation is Pearson's of the ranks.
// Nothing for fewer than two pairs, samples of different sizes, or a sample
// whose values are all equal (its ranks do not vary).
std::optional<double> Spearman(const std::vector<double>& x, const std::vector<double>& y);

// The ranks of the values from 1, ties given the mean of their ranks.
std::vector<double> Ranks(const std::vector<double>& values);

} // namespace MusicMath
