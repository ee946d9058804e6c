#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The value below which a share `q` of the values lie (the nearest rank); 0 for none.
inline double quantile(std::vector<double> values, double q)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}
