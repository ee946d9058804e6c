#pragma once

#include "rules/BlockMarker.h"

// A guide: where the block about to be shot would land.
struct HelpBlock : BlockMarker {};
