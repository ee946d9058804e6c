#pragma once

namespace engine {

// Horizontal alignment of the lines of a label within its widest line (or its line
// width when one is set).
enum class TextAlign { Left, Center, Right };

}  // namespace engine
