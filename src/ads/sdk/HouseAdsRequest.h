#pragma once

#include <string>
#include <vector>

// What an ad load asks for. The game asks for nothing in particular: no keywords,
// no test devices, no targeting.
struct HouseAdsRequest {
    std::vector<std::string> keywords;
    std::vector<std::string> testDevices;
};
