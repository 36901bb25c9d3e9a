#include "support/JpegFrame.h"

#include <gtest/gtest.h>

std::size_t SegmentOffset(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker)
{
    for (std::size_t at = 2; at + 4 <= jpeg.size();) {  // after the start-of-image marker
        if (jpeg[at] != 0xFF)
            break;
        if (jpeg[at + 1] == marker)
            return at;
        at += 2 + ((jpeg[at + 2] << 8) | jpeg[at + 3]);
    }
    ADD_FAILURE() << "no segment with marker " << int(marker);
    return 0;
}

void SetFrameSize(std::vector<std::uint8_t>& bytes, std::size_t at, int width, int height)
{
    bytes.at(at + 5) = static_cast<std::uint8_t>(height >> 8);
    bytes.at(at + 6) = static_cast<std::uint8_t>(height);
    bytes.at(at + 7) = static_cast<std::uint8_t>(width >> 8);
    bytes.at(at + 8) = static_cast<std::uint8_t>(width);
}
