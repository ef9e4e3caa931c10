// One fetch of a page's source, from a file or from the web.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QUrl>

namespace torvanel {

class PageLoad : public QObject {
public:
    // Takes the address that redirects led to, and the source unless there is no HTML to be had.
    using Done = std::function<void(const QUrl& url, const std::optional<QString>& source)>;

    // Calls `done` once, from the message loop.
    PageLoad(QObject* owner, const QUrl& url, Done done);

    // Nothing more is heard of this load, and it frees itself. `done` may call this.
    void Discard();

private:
    void ReadFile(const QUrl& url);
    void Request(const QUrl& url);
    void Finish(const QUrl& url, const std::optional<QString>& source);

    Done done_;
};

}  // namespace torvanel
