// Fetches what an http: or https: address leads to, up to a limit on all that is received.
//
// It speaks HTTP itself, on a socket whose every byte it counts. QNetworkAccessManager takes in
// header lines, packed data and the bodies of redirects and of calls for a password without telling
// anybody, a gigabyte of them if the server likes.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QNetworkCookieJar>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include "platform/web/HttpResponse.h"

namespace torvanel {

struct Resource {
    // The address that redirects led to.
    QUrl url;
    QByteArray bytes;
    QByteArray contentType;
};

class Download : public QObject {
public:
    using Done = std::function<void(const std::optional<Resource>& resource)>;

    static bool Handles(const QUrl& url) { return url.scheme() == "http" || IsSecure(url); }

    // Calls `done` once, with nothing after a failure. `done` must not free the download.
    Download(const QUrl& url, qint64 limit, Done done);
    ~Download() override;

private:
    static bool IsSecure(const QUrl& url) { return url.scheme() == "https"; }

    void Request(const QUrl& url);
    QByteArray RequestText(const QNetworkProxy* forwarder) const;
    void Receive(bool atEnd);
    void Conclude();
    void Finish(const std::optional<Resource>& resource);
    void HangUp();

    const qint64 limit_;
    Done done_;
    // Over all redirects.
    qint64 received_ = 0;
    int redirects_ = 0;
    QNetworkCookieJar cookies_;
    QTimer silence_;

    QUrl url_;
    std::unique_ptr<QSslSocket> socket_;
    HttpResponse response_;
};

}  // namespace torvanel
