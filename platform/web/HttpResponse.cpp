/*
 * Reads an HTTP answer as a state machine: next_ names what must come next, ReadFrom takes a line
 * or a run of bytes to suit it, and the Take method for that state returns the state after it. The
 * usual path is status, fields, then a body by length, by chunks or up to the end of input. Both
 * end states stop the reading; until then ReadFrom can be called again whenever more arrives.
 * Content unpacks the body only when asked.
 */
#include "platform/web/HttpResponse.h"

#include <algorithm>
#include <array>
#include <limits>

#include <zlib.h>

#include <QScopeGuard>

namespace torvanel {
namespace {

constexpr qsizetype kMostFields = 256;

std::optional<QByteArray> Inflated(QByteArray packed, qint64 largest) {
    // Adding 32 to the window bits makes zlib tell a gzip header from a zlib header by itself.
    constexpr int kGzipOrZlib = MAX_WBITS + 32;
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    if (inflateInit2(&stream, kGzipOrZlib) != Z_OK) return std::nullopt;
    const auto release = qScopeGuard([&stream] { inflateEnd(&stream); });

    QByteArray plain;
    std::array<char, 1 << 14> block;
    int result = Z_OK;
    // The size is checked after each block, so a small body that unpacks to a huge one stops at
    // most 16 KiB past the limit. Input that ends too early makes inflate return Z_BUF_ERROR,
    // which ends the loop without Z_STREAM_END.
    while (result == Z_OK && plain.size() <= largest) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        result = inflate(&stream, Z_NO_FLUSH);
        plain.append(block.data(), std::ssize(block) - stream.avail_out);
    }
    if (result != Z_STREAM_END || plain.size() > largest) return std::nullopt;
    return plain;
}

}  // namespace

qint64 HttpResponse::ReadFrom(QIODevice& connection) {
    qint64 taken = 0;
    while (!IsComplete() && !IsBroken()) {
        const bool inLines =
            next_ == Expect::kStatus || next_ == Expect::kField || next_ == Expect::kChunkSize;
        if (inLines ? !connection.canReadLine() : connection.bytesAvailable() == 0) break;
        const QByteArray piece =
            inLines ? connection.readLine()
                    : connection.read(std::min(owed_, connection.bytesAvailable()));
        taken += piece.size();
        switch (next_) {
            case Expect::kStatus: next_ = TakeStatus(piece.simplified()); break;
            case Expect::kField: next_ = TakeField(piece.trimmed()); break;
            case Expect::kChunkSize: next_ = TakeChunkSize(piece.trimmed()); break;
            default: next_ = TakeData(piece);
        }
    }
    return taken;
}

void HttpResponse::EndOfInput() {
    if (!IsComplete()) next_ = next_ == Expect::kRest ? Expect::kNothing : Expect::kNothingOfUse;
}

std::optional<QByteArray> HttpResponse::Content(qint64 largest) const {
    const QByteArray encoding = fields_.value("content-encoding").toLower();
    return encoding.endsWith("gzip") || encoding == "deflate" ? Inflated(body_, largest) : body_;
}

HttpResponse::Expect HttpResponse::TakeStatus(const QByteArray& line) {
    status_ = line.split(' ').value(1).toInt();
    // An interim answer such as 100 leads back here from BeginBody, and its fields must not mix
    // with those of the final one.
    fields_.clear();
    return line.startsWith("HTTP/") && status_ >= 100 ? Expect::kField : Expect::kNothingOfUse;
}

HttpResponse::Expect HttpResponse::TakeField(const QByteArray& line) {
    if (line.isEmpty()) return BeginBody();
    const qsizetype colon = line.indexOf(':');
    fields_.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    return fields_.size() <= kMostFields ? Expect::kField : Expect::kNothingOfUse;
}

HttpResponse::Expect HttpResponse::BeginBody() {
    constexpr int kFirstFinalStatus = 200;
    constexpr int kNoContent = 204;
    if (status_ < kFirstFinalStatus) return Expect::kStatus;
    if (status_ == kNoContent) return Expect::kNothing;
    // Tested before content-length, so when both are given the length is ignored.
    if (fields_.value("transfer-encoding").toLower().endsWith("chunked")) return Expect::kChunkSize;
    if (fields_.contains("content-length")) {
        return TakeLength(fields_.value("content-length"), 10, Expect::kBody);
    }
    // No real body uses this up, so it takes EndOfInput to complete one.
    owed_ = std::numeric_limits<qint64>::max();
    return Expect::kRest;
}

HttpResponse::Expect HttpResponse::TakeChunkSize(const QByteArray& line) {
    // The line break that ends the chunk before.
    if (line.isEmpty()) return Expect::kChunkSize;
    return TakeLength(line.split(';').first(), 16, Expect::kChunk);
}

HttpResponse::Expect HttpResponse::TakeLength(const QByteArray& digits, int base, Expect data) {
    bool isNumber = false;
    // "1a" in base 16 leaves 26 bytes owed. Zero means an empty body or the last chunk, and either
    // completes the answer.
    owed_ = digits.toLongLong(&isNumber, base);
    if (!isNumber || owed_ < 0) return Expect::kNothingOfUse;
    return owed_ == 0 ? Expect::kNothing : data;
}

HttpResponse::Expect HttpResponse::TakeData(const QByteArray& data) {
    if (data.isEmpty()) return Expect::kNothingOfUse;
    body_ += data;
    owed_ -= data.size();
    if (owed_ > 0) return next_;
    return next_ == Expect::kChunk ? Expect::kChunkSize : Expect::kNothing;
}

}  // namespace torvanel
