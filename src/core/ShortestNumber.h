// The shortest decimal text of an x87 extended value that reads back as the same value, as
// std::to_chars writes it (fixed or scientific, whichever is shorter), without its generic cost.
#pragma once

#include <cstddef>

// Room for any text ShortestText writes, the sign and the exponent included.
inline constexpr std::size_t kShortestTextRoom = 64;

// Writes the text of a finite `value` at `out` (kShortestTextRoom bytes, all of which it may
// overwrite) and returns its end.
char* WriteShortest(char* out, long double value);
