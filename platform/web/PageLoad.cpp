#include "platform/web/PageLoad.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/web/PageDecoding.h"

namespace torvanel {
namespace {

// An address may lead to a film, or to a stream without end.
constexpr qint64 kLargestPage = 16 << 20;

}  // namespace

PageLoad::PageLoad(QObject* owner, const QUrl& url, Done done)
    : QObject(owner), done_(std::move(done)) {
    QTimer::singleShot(0, this, [this, url] {
        if (!done_) return;
        if (url.isLocalFile()) return ReadFile(url);
        if (url.scheme() == "http" || url.scheme() == "https") return Request(url);
        Finish(url, std::nullopt);
    });
}

void PageLoad::Discard() {
    done_ = nullptr;
    deleteLater();
}

void PageLoad::ReadFile(const QUrl& url) {
    QFile file(url.toLocalFile());
    // Opening a named pipe would hold the window up until somebody writes to it.
    const bool opened =
        QFileInfo(file).isFile() && file.size() <= kLargestPage && file.open(QIODevice::ReadOnly);
    Finish(url, opened ? DecodePage(file.readAll(), {}) : std::nullopt);
}

void PageLoad::Request(const QUrl& url) {
    QNetworkRequest request(url);
    request.setTransferTimeout();
    QNetworkReply* reply = (new QNetworkAccessManager(this))->get(request);
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        if (reply->bytesAvailable() > kLargestPage) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const bool received = reply->error() == QNetworkReply::NoError;
        Finish(reply->url(), received
                                 ? DecodePage(reply->readAll(), reply->rawHeader("Content-Type"))
                                 : std::nullopt);
    });
}

void PageLoad::Finish(const QUrl& url, const std::optional<QString>& source) {
    if (const Done done = std::exchange(done_, nullptr)) done(url, source);
}

}  // namespace torvanel
