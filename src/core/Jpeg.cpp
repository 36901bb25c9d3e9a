#include "core/Jpeg.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace {

// The decoder's warnings for missing data ("Premature end of JPEG file", "Corrupt JPEG data:
// premature end of data segment") contain this text; its other warnings leave a picture whole.
constexpr std::string_view kPrematureEnd = "premature end";

bool TellsOfMissingData(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find(kPrematureEnd) != std::string::npos;
}

bool WithinLimits(int width, int height)
{
    return width <= kMaxLogoSide && height <= kMaxLogoSide &&
           static_cast<long long>(width) * height <= kMaxLogoPixels;
}

}  // namespace

TJpegInfo ValidateJpeg(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        throw EImageError("JPEG error #42");
    if (bytes.size() > kMaxLogoBytes)
        throw EImageError("The logo is too large (" + std::to_string(bytes.size()) + " bytes)");
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    if (!handle)
        throw EImageError("JPEG error: cannot start the decoder");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) != 0 ||
        width <= 0 || height <= 0)
        throw EImageError(std::string("JPEG error: ") + tjGetErrorStr2(handle.get()));
    if (!WithinLimits(width, height))
        throw EImageError("The logo is too large (" + std::to_string(width) + " \u00D7 " +
                          std::to_string(height) + " pixels)");
    // An eighth of each side decodes every scan of the data for a 64th of the pixel memory.
    const tjscalingfactor eighth{1, 8};
    const int scaledWidth = TJSCALED(width, eighth), scaledHeight = TJSCALED(height, eighth);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(scaledWidth) * scaledHeight * 3);
    if (tjDecompress2(handle.get(), data, size, pixels.data(), scaledWidth, 0, scaledHeight, TJPF_RGB, 0) !=
        0) {
        const std::string reason = tjGetErrorStr2(handle.get());
        if (tjGetErrorCode(handle.get()) == TJERR_FATAL || TellsOfMissingData(reason))
            throw EImageError("JPEG error: " + reason);
    }
    return {width, height};
}
