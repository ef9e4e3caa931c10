// A control that loads a web page and shows its text and simple markup. It runs no script, and
// fetches nothing but the page itself. Of a long page it shows the beginning.
#pragma once

#include <memory>
#include <optional>

#include <QTextBrowser>

#include "platform/controls/Control.h"
#include "platform/core/AnsiString.h"
#include "platform/web/HtmlDocument.h"

namespace torvanel {

class PageLoad;
struct HtmlPage;

class TCppWebBrowser : public Control<QTextBrowser> {
public:
    explicit TCppWebBrowser(TWinControl* owner = nullptr);
    ~TCppWebBrowser() override;

    // Starts to load a file:, http: or https: address in place of the present page, and returns.
    void Navigate(const AnsiString& address);
    bool Busy() const { return load_ != nullptr; }

    // The whole page. Null while it is loading, after a failure, for anything but HTML, and for a
    // page that was too much for the parser.
    const IHTMLDocument2* Document() const { return document_ ? &*document_ : nullptr; }

private:
    void Open(const QUrl& url);
    void Follow(const QUrl& link);
    void Present(const QUrl& url, HtmlPage page);

    std::unique_ptr<PageLoad> load_;
    QUrl url_;
    std::optional<IHTMLDocument2> document_;
};

}  // namespace torvanel
