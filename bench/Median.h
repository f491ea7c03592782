#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle sample, so one run slowed by the machine does not decide.
inline double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}
