#include "platform/graphics/JpegImage.h"

#include <array>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/core/AnsiString.h"
#include "platform/core/DisplayText.h"
#include "platform/core/Exception.h"
#include "platform/system/File.h"

namespace torvanel {
namespace {

// One run of libjpeg. Its way to report an error is a call that must not return, which by default
// ends the process. Ours jumps back into Run.
class Compressor {
public:
    Compressor() {
        info_.client_data = this;
        info_.err = jpeg_std_error(&errors_);
        errors_.error_exit = [](j_common_ptr info) { std::longjmp(Of(info).onError_, 1); };
        destination_.init_destination = [](j_compress_ptr info) { Of(info).Drain(0); };
        destination_.empty_output_buffer = [](j_compress_ptr info) -> boolean {
            Of(info).Drain(kChunkSize);
            return TRUE;
        };
        destination_.term_destination = [](j_compress_ptr info) {
            Of(info).Drain(kChunkSize - info->dest->free_in_buffer);
        };
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor() { jpeg_destroy_compress(&info_); }

    // The jump would skip destructors, so nothing here may need one.
    std::vector<char> Run(QImage& rgb, int quality) {
        if (setjmp(onError_) != 0) throw Exception(ErrorText());

        jpeg_create_compress(&info_);
        info_.dest = &destination_;
        info_.image_width = rgb.width();
        info_.image_height = rgb.height();
        info_.input_components = 3;
        info_.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info_);
        jpeg_set_quality(&info_, quality, /*force_baseline=*/TRUE);

        jpeg_start_compress(&info_, TRUE);
        while (info_.next_scanline < info_.image_height) {
            JSAMPROW row = rgb.scanLine(static_cast<int>(info_.next_scanline));
            jpeg_write_scanlines(&info_, &row, 1);
        }
        jpeg_finish_compress(&info_);
        return std::move(output_);
    }

private:
    static constexpr std::size_t kChunkSize = 4096;

    static Compressor& Of(auto* info) { return *static_cast<Compressor*>(info->client_data); }

    void Drain(std::size_t count) {
        output_.insert(output_.end(), chunk_.begin(), chunk_.begin() + count);
        destination_.next_output_byte = chunk_.data();
        destination_.free_in_buffer = chunk_.size();
    }

    AnsiString ErrorText() {
        std::array<char, JMSG_LENGTH_MAX> text{};
        errors_.format_message(reinterpret_cast<j_common_ptr>(&info_), text.data());
        return text.data();
    }

    jpeg_compress_struct info_{};
    jpeg_error_mgr errors_{};
    jpeg_destination_mgr destination_{};
    std::jmp_buf onError_{};
    std::array<JOCTET, kChunkSize> chunk_{};
    std::vector<char> output_;
};

}  // namespace

void TJPEGImage::Assign(const TBitmap* bitmap) {
    pixels_ = bitmap->Canvas()->Picture().convertToFormat(QImage::Format_RGB888);
}

void TJPEGImage::Compress() { compressed_ = Compressor().Run(pixels_, CompressionQuality); }

void TJPEGImage::SaveToFile(const std::filesystem::path& fileName) const {
    if (compressed_.empty() || !ReplaceFile(fileName, compressed_)) {
        throw Exception("Cannot create the file " + DisplayText::OfPath(fileName));
    }
}

}  // namespace torvanel
