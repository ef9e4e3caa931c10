// The answer to one HTTP/1.1 request, read as it arrives.
#pragma once

#include <optional>

#include <QByteArray>
#include <QIODevice>
#include <QMultiMap>

namespace torvanel {

class HttpResponse {
public:
    // Takes all that is there, but no part of a line. Returns the number of bytes taken.
    qint64 ReadFrom(QIODevice& connection);
    // Nothing more will come. That completes a body of unknown length, and breaks any other.
    void EndOfInput();

    bool IsComplete() const { return next_ == Expect::kNothing; }
    bool IsBroken() const { return next_ == Expect::kNothingOfUse; }

    int Status() const { return status_; }
    // By names in lower case.
    const QMultiMap<QByteArray, QByteArray>& Fields() const { return fields_; }
    // The body, unpacked. Nothing when it is damaged, or would be larger than that.
    std::optional<QByteArray> Content(qint64 largest) const;

private:
    enum class Expect {
        kStatus,
        kField,
        kChunkSize,
        kChunk,
        kBody,
        kRest,
        kNothing,
        kNothingOfUse
    };

    // Each returns what is to follow.
    Expect TakeStatus(const QByteArray& line);
    Expect TakeField(const QByteArray& line);
    Expect BeginBody();
    Expect TakeChunkSize(const QByteArray& line);
    Expect TakeLength(const QByteArray& digits, int base, Expect data);
    Expect TakeData(const QByteArray& data);

    Expect next_ = Expect::kStatus;
    int status_ = 0;
    QMultiMap<QByteArray, QByteArray> fields_;
    QByteArray body_;
    // What is still to come of the chunk or the body.
    qint64 owed_ = 0;
};

}  // namespace torvanel
