// JPEG data of the project logo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Globals.h"

class EImageError : public EPelmarkError {
  public:
    using EPelmarkError::EPelmarkError;
};

// The largest logo taken: its pixels, its side, and the bytes of its JPEG data. They bound the memory
// a logo costs to check, to show and to print, and so the size of a project file.
inline constexpr int kMaxLogoSide = 8192;
inline constexpr long long kMaxLogoPixels = 40'000'000;
inline constexpr std::size_t kMaxLogoBytes = 64u << 20;

struct TJpegInfo {
    int Width = 0;
    int Height = 0;
};

// Proves the bytes are a whole JPEG picture of an allowed size: the size is read from the header
// first, then every scan is decoded at an eighth of the size. Raises EImageError otherwise ("The
// logo is too large (W × H pixels)" for a picture above the limits, the decoder's text for damaged
// or truncated data).
TJpegInfo ValidateJpeg(const std::vector<std::uint8_t>& bytes);
