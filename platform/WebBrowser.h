// A control that loads a web page and shows its text and simple markup. It runs no script, and
// fetches nothing but the page itself.
#pragma once

#include <optional>

#include <QTextBrowser>

#include "platform/Control.h"
#include "platform/HtmlDocument.h"

namespace torvanel {

class PageLoad;

class TCppWebBrowser : public Control<QTextBrowser> {
public:
    explicit TCppWebBrowser(TWinControl* owner = nullptr);

    // Starts to load a file:, http: or https: address in place of the present page, and returns.
    void Navigate(const AnsiString& address);
    bool Busy() const { return load_ != nullptr; }

    // Null while a page is loading, after a failure, and for anything but HTML.
    const IHTMLDocument2* Document() const { return document_ ? &*document_ : nullptr; }

private:
    void Open(const QUrl& url);
    void Follow(const QUrl& link);
    void Present(const QUrl& url, const QString& source);
    void EndLoad();

    PageLoad* load_ = nullptr;
    QUrl url_;
    std::optional<IHTMLDocument2> document_;
};

}  // namespace torvanel
