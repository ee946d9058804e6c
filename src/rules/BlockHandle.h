#pragma once

// A cell or box slot keeps only an opaque handle to the sprite that shows it. The
// rules store it and hand it back when the block leaves, so that the play scene can
// animate and release the right sprite; they never look through it.
using BlockHandle = void*;
