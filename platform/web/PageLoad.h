// The way of one page from its address to its document: fetched, decoded, and parsed where the
// parser can do the program no harm.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QUrl>

#include "platform/web/ChildTask.h"
#include "platform/web/Download.h"
#include "platform/web/HtmlPage.h"

namespace torvanel {

// Freeing a load ends it, at any stage.
class PageLoad : public QObject {
public:
    // Takes the address that redirects led to, and the page unless there is none to be had.
    using Done = std::function<void(const QUrl& url, std::optional<HtmlPage> page)>;

    static bool Handles(const QUrl& url) { return url.isLocalFile() || Download::Handles(url); }

    // Calls `done` once, from the message loop. `done` may free the load.
    PageLoad(QUrl url, Done done);

private:
    // Takes the next step from the message loop. One that raises gives the page up.
    void Then(std::function<void()> step);

    void Fetch();
    void Parse(const std::optional<Resource>& resource);
    void Finish(std::optional<HtmlPage> page);

    QUrl url_;
    Done done_;
    std::optional<Download> download_;
    std::optional<ChildTask> parser_;
};

}  // namespace torvanel
