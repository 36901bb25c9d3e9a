// The logo check: the picture's size, read from its header, decides before anything is decoded, and
// data that ends before the picture does is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Jpeg.h"
#include "support/JpegFrame.h"
#include "support/MemoryLimit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Logo()  // 8 x 8 pixels
{
    std::ifstream file(std::string(PELMARK_TEST_DATA) + "/files/logo.jpg", std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

Bytes Declaring(int width, int height)
{
    Bytes bytes = Logo();
    SetFrameSize(bytes, SegmentOffset(bytes, 0xC0), width, height);
    return bytes;
}

// The error text of the check; empty when the picture is taken.
std::string Refusal(const Bytes& jpeg)
{
    try {
        ValidateJpeg(jpeg);
        return {};
    } catch (const EImageError& e) {
        return e.what();
    }
}

// Checks the bomb in a process limited to 256 MiB more than it maps: exits with 0 when refused by its size.
[[noreturn]] void CheckUnderMemoryLimit(const Bytes& bomb)
{
    LimitAddressSpace(std::size_t{256} << 20);
    std::exit(Refusal(bomb).rfind("The logo is too large", 0) == 0 ? 0 : 1);
}

}  // namespace

// Decoding 60000 x 60000 pixels takes 10 GB: the bomb must be refused by its size alone.
TEST(LogoCheckDeathTest, ALogoBombIsRefusedUnderAMemoryLimit)
{
    EXPECT_EXIT(CheckUnderMemoryLimit(Declaring(60000, 60000)), ::testing::ExitedWithCode(0), "");
}

TEST(LogoCheck, SizeAndCompletenessDecide)
{
    const Bytes logo = Logo();
    const std::size_t scan = SegmentOffset(logo, 0xDA);
    const std::size_t scanData = scan + 2 + ((logo[scan + 2] << 8) | logo[scan + 3]);
    struct Case {
        const char* what;
        Bytes jpeg;
        std::string refusal;  // the start of the error text; empty when taken
    };
    const Case cases[] = {
        {"whole", logo, ""},
        {"60000 x 60000", Declaring(60000, 60000), "The logo is too large (60000 \u00D7 60000 pixels)"},
        {"one column wider than allowed", Declaring(8193, 8), "The logo is too large (8193 \u00D7 8 pixels)"},
        {"one row taller than allowed", Declaring(8, 8193), "The logo is too large (8 \u00D7 8193 pixels)"},
        {"40 001 536 pixels", Declaring(8192, 4883), "The logo is too large (8192 \u00D7 4883 pixels)"},
        // Within the limits, the data of 8 x 8 pixels ends long before 8192 x 4882 do.
        {"39 993 344 pixels of 64", Declaring(8192, 4882), "JPEG error: Corrupt JPEG data: premature end"},
        {"cut in its data", Bytes(logo.begin(), logo.begin() + static_cast<std::ptrdiff_t>(scanData) + 4),
         "JPEG error: Premature end of JPEG file"},
        {"empty", {}, "JPEG error"},
    };
    for (const Case& c : cases) {
        const std::string refusal = Refusal(c.jpeg);
        if (c.refusal.empty())
            EXPECT_EQ(refusal, "") << c.what;
        else
            EXPECT_EQ(refusal.substr(0, c.refusal.size()), c.refusal) << c.what << ": " << refusal;
    }
    EXPECT_EQ(ValidateJpeg(logo).Width, 8);
}
