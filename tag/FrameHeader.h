// The four bytes that open an MPEG audio frame, and the Xing header that the first frame may hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace torvanel {

class FrameHeader {
public:
    static constexpr std::size_t kHeaderSize = 4;
    static constexpr std::size_t kXingSize = 12;
    static constexpr std::int32_t kNoFrameCount = -1;

    void SetHeaderBytes(std::span<const char, kHeaderSize> bytes) { word_ = BigEndian(bytes); }
    std::uint32_t HeaderWord() const { return word_; }

    int SyncBits() const { return Bits(31, 21); }
    int VersionBits() const { return Bits(20, 19); }
    int LayerBits() const { return Bits(18, 17); }
    int BitrateBits() const { return Bits(15, 12); }
    int FrequencyBits() const { return Bits(11, 10); }
    int ModeBits() const { return Bits(7, 6); }
    int EmphasisBits() const { return Bits(1, 0); }

    bool IsFrameHeader() const {
        return SyncBits() == kSync && VersionBits() != kReservedVersion &&
               LayerBits() != kReservedLayer && BitrateBits() != kFreeBitrate &&
               BitrateBits() != kInvalidBitrate && FrequencyBits() != kReservedFrequency &&
               EmphasisBits() != kReservedEmphasis;
    }

    // The distance from the header's first byte to where a Xing header would start: behind the
    // side information of layer III, whatever the layer, and with no room left for a CRC.
    std::size_t XingOffset() const {
        const bool mono = ModeBits() == kSingleChannel;
        if (VersionBits() == kMpeg1) return kHeaderSize + (mono ? 17 : 32);
        return kHeaderSize + (mono ? 9 : 17);
    }

    // Whether the block is a Xing header. `frames` gets its frame count, or kNoFrameCount.
    static bool ReadXingFrames(std::int32_t& frames, std::span<const char, kXingSize> block) {
        const bool isXing = std::string_view(block.data(), 4) == "Xing";
        const bool hasCount = isXing && (BigEndian(block.subspan<4, 4>()) & kFrameCountFlag) != 0;
        frames = hasCount ? static_cast<std::int32_t>(BigEndian(block.last<4>())) : kNoFrameCount;
        return isXing;
    }

private:
    static constexpr int kSync = 0x7FF;
    static constexpr int kMpeg1 = 3, kReservedVersion = 1;
    static constexpr int kReservedLayer = 0;
    static constexpr int kFreeBitrate = 0, kInvalidBitrate = 15;
    static constexpr int kReservedFrequency = 3;
    static constexpr int kSingleChannel = 3;
    static constexpr int kReservedEmphasis = 2;
    static constexpr std::uint32_t kFrameCountFlag = 1;

    static std::uint32_t BigEndian(std::span<const char, 4> bytes) {
        std::uint32_t word = 0;
        for (const char byte : bytes) word = word << 8 | static_cast<std::uint8_t>(byte);
        return word;
    }

    int Bits(int highest, int lowest) const {
        return static_cast<int>(word_ >> lowest & ((1U << (highest - lowest + 1)) - 1));
    }

    std::uint32_t word_ = 0;
};

}  // namespace torvanel
