// Finding and rewriting the segments of JPEG data, to craft damaged or oversized pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The offset of the first segment with this marker (0xC0 a baseline frame header, 0xDA the start of
// the scan), walking the segments from the start of the picture; the test fails when there is none.
std::size_t SegmentOffset(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker);

// Writes the picture size into the frame header found at `at` (big-endian, height first).
void SetFrameSize(std::vector<std::uint8_t>& bytes, std::size_t at, int width, int height);
