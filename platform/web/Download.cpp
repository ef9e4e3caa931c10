#include "platform/web/Download.h"

#include <chrono>
#include <utility>

#include <QNetworkCookie>
#include <QNetworkProxy>

namespace torvanel {
namespace {

constexpr std::chrono::seconds kLongestSilence(30);
constexpr int kMostRedirects = 50;
// The most that one turn of the message loop reads, and so the longest line too.
constexpr qint64 kBufferSize = 256 << 10;

QByteArray Field(const char* name, const QByteArray& value) {
    return value.isEmpty() ? QByteArray() : name + (": " + value) + "\r\n";
}

QByteArray Credentials(const QString& user, const QString& password) {
    return user.isEmpty() ? QByteArray() : "Basic " + (user + ':' + password).toUtf8().toBase64();
}

}  // namespace

Download::Download(const QUrl& url, qint64 limit, Done done)
    : limit_(limit), done_(std::move(done)) {
    silence_.setInterval(kLongestSilence);
    silence_.callOnTimeout(this, [this] { Finish(std::nullopt); });
    Request(url);
}

Download::~Download() { HangUp(); }

void Download::Request(const QUrl& url) {
    url_ = url;
    response_ = {};
    silence_.start();
    socket_ = std::make_unique<QSslSocket>();
    socket_->setReadBufferSize(kBufferSize);
    connect(socket_.get(), &QSslSocket::readyRead, this, [this] { Receive(false); });
    connect(socket_.get(), &QSslSocket::disconnected, this, [this] { Receive(true); });
    connect(socket_.get(), &QSslSocket::errorOccurred, this, [this](QSslSocket::SocketError error) {
        if (error != QSslSocket::RemoteHostClosedError) return Finish(std::nullopt);
        Receive(true);
    });

    // A web proxy forwards a plain request. Every other way through a proxy is the socket's affair.
    const QNetworkProxy proxy =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url)).value(0);
    const bool forwarded = !IsSecure(url) && (proxy.type() == QNetworkProxy::HttpProxy ||
                                              proxy.type() == QNetworkProxy::HttpCachingProxy);
    socket_->setProxy(forwarded ? QNetworkProxy(QNetworkProxy::NoProxy) : proxy);
    connect(socket_.get(), &QSslSocket::connected, this,
            [this, text = RequestText(forwarded ? &proxy : nullptr)] { socket_->write(text); });
    if (forwarded) {
        socket_->connectToHost(proxy.hostName(), proxy.port());
    } else if (IsSecure(url)) {
        socket_->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    } else {
        socket_->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
    }
}

QByteArray Download::RequestText(const QNetworkProxy* forwarder) const {
    QUrl target = url_.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    if (target.path().isEmpty()) target.setPath("/");
    QByteArrayList cookies;
    for (const QNetworkCookie& cookie : cookies_.cookiesForUrl(target)) {
        cookies << cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    }

    QByteArray text = "GET ";
    text += forwarder ? target.toEncoded()
                      : target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    text += " HTTP/1.1\r\n";
    text += Field("Host", target.authority(QUrl::FullyEncoded).toLatin1());
    text += Field("User-Agent", "Mozilla/5.0");
    text += Field("Accept-Encoding", "gzip");
    text += Field("Connection", "close");
    text += Field("Cookie", cookies.join("; "));
    text += Field("Authorization", Credentials(url_.userName(), url_.password()));
    if (forwarder) {
        text += Field("Proxy-Authorization", Credentials(forwarder->user(), forwarder->password()));
    }
    return text + "\r\n";
}

void Download::Receive(bool atEnd) {
    try {
        silence_.start();
        received_ += response_.ReadFrom(*socket_);
        if (atEnd) response_.EndOfInput();
        if (received_ > limit_ || response_.IsBroken()) return Finish(std::nullopt);
        if (response_.IsComplete()) return Conclude();
        if (socket_->bytesAvailable() >= kBufferSize) Finish(std::nullopt);
    } catch (const std::bad_alloc&) {
        Finish(std::nullopt);
    }
}

void Download::Conclude() {
    const auto& fields = response_.Fields();
    const int kind = response_.Status() / 100;
    if (kind != 3 || !fields.contains("location")) {
        const auto content = kind <= 3 ? response_.Content(limit_) : std::nullopt;
        if (!content) return Finish(std::nullopt);
        return Finish(Resource{url_, *content, fields.value("content-type")});
    }

    const QUrl next = url_.resolved(QUrl::fromEncoded(fields.value("location")));
    const bool allowed = IsSecure(url_) ? IsSecure(next) : Handles(next);
    if (!allowed || ++redirects_ > kMostRedirects) return Finish(std::nullopt);
    for (const QByteArray& cookie : fields.values("set-cookie")) {
        cookies_.setCookiesFromUrl(QNetworkCookie::parseCookies(cookie), url_);
    }
    // Not at once: the socket that is calling us has to go for the next one.
    HangUp();
    QTimer::singleShot(0, this, [this, next] { Request(next); });
}

void Download::Finish(const std::optional<Resource>& resource) {
    HangUp();
    done_(resource);
}

// Nothing more is heard of the socket, not even that it closes.
void Download::HangUp() {
    silence_.stop();
    socket_->disconnect(this);
}

}  // namespace torvanel
