#pragma once

#include <functional>

// Called once on the SDK's own thread when a call has finished, with its result
// code (HouseAdsError).
using HouseAdsCompletion = std::function<void(int result)>;
