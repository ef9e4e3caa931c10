// Turns a bitmap into a baseline colour JPEG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/graphics/Canvas.h"

namespace torvanel {

// Every failure raises Exception.
class TJPEGImage {
public:
    // 1 to 100. Other values count as the nearest of the two.
    std::uint8_t CompressionQuality = 90;

    void Assign(const TBitmap* bitmap);
    void Compress();
    // Writes what Compress made. A failure leaves an existing file as it was.
    void SaveToFile(const std::filesystem::path& fileName) const;

private:
    QImage pixels_;
    std::vector<char> compressed_;
};

}  // namespace torvanel
