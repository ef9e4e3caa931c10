/*
 * Checks which four-byte MPEG audio headers are accepted, where the Xing block is expected after
 * them, and how its frame count is read.
 */
#include <array>

#include "tag/FrameHeader.h"
#include "tests/support/Checks.h"

namespace torvanel {
namespace {

// The highest byte goes first, as in a file: 0xFFFB9064 becomes FF FB 90 64.
FrameHeader HeaderOf(std::uint32_t word) {
    FrameHeader header;
    header.SetHeaderBytes(std::array{static_cast<char>(word >> 24), static_cast<char>(word >> 16),
                                     static_cast<char>(word >> 8), static_cast<char>(word)});
    return header;
}

TEST(FrameHeader, ValidHeadersLocateTheirXingBlock) {
    // An offset is the 4 header bytes plus the side information: 32 bytes give 36, 17 give 21 and
    // 9 give 13.
    const std::pair<std::uint32_t, std::size_t> cases[] = {
        {0xFFFB9064, 36},  // MPEG 1
        {0xFFFB90C4, 21},  // MPEG 1, mono
        {0xFFF39064, 21},  // MPEG 2
        {0xFFE390C4, 13},  // MPEG 2.5, mono
        {0xFFFA9064, 36},  // with a CRC
        {0xFFFF9064, 36},  // layer I
    };
    for (const auto& [word, offset] : cases) {
        EXPECT_TRUE(HeaderOf(word).IsFrameHeader()) << std::hex << word;
        EXPECT_EQ(HeaderOf(word).XingOffset(), offset) << std::hex << word;
    }
}

TEST(FrameHeader, OneReservedValueIsEnoughToRejectIt) {
    // Each is 0xFFFB9064 with one field spoiled, in order: sync, version, layer, bitrate index 0,
    // bitrate index 15, sampling rate, emphasis.
    for (const std::uint32_t word :
         {0xFFDB9064, 0xFFEB9064, 0xFFF99064, 0xFFFB0064, 0xFFFBF064, 0xFFFB9C64, 0xFFFB9066}) {
        EXPECT_FALSE(HeaderOf(word).IsFrameHeader()) << std::hex << word;
    }
}

TEST(FrameHeader, XingFrameCountIsTakenOnlyWhenItsFlagIsSet) {
    const struct {
        char block[13];
        bool isXing;
        int frames;
    } cases[] = {
        {"Xing\0\0\0\x01\0\0\x01\xAC", true, 428},
        {"Xing\0\0\0\x0E\0\0\x01\xAC", true, -1},
        {"Info\0\0\0\x01\0\0\x01\xAC", false, -1},
    };
    for (const auto& [block, isXing, expected] : cases) {
        // Starts at 7 so that the expected -1 proves the count was overwritten, even for a block
        // that is refused.
        std::int32_t frames = 7;
        EXPECT_EQ(FrameHeader::ReadXingFrames(frames, std::span(block).first<12>()), isXing);
        EXPECT_EQ(frames, expected);
    }
}

}  // namespace
}  // namespace torvanel
