#include "platform/WebBrowser.h"

#include "platform/Unicode.h"
#include "platform/web/HtmlPage.h"
#include "platform/web/PageLoad.h"

namespace torvanel {

TCppWebBrowser::TCppWebBrowser(TWinControl* owner) : Control(owner, clWindow) {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TCppWebBrowser::Follow);
}

void TCppWebBrowser::Navigate(const AnsiString& address) {
    Open(QUrl::fromUserInput(ToQString(address)));
}

void TCppWebBrowser::Open(const QUrl& url) {
    EndLoad();
    document_.reset();
    clear();
    load_ =
        new PageLoad(this, url, [this](const QUrl& found, const std::optional<QString>& source) {
            EndLoad();
            if (source) Present(found, *source);
        });
}

// A page from the web must not lead into the user's files.
void TCppWebBrowser::Follow(const QUrl& link) {
    const QUrl target = url_.resolved(link);
    if (url_.isLocalFile() || !target.isLocalFile()) Open(target);
}

void TCppWebBrowser::Present(const QUrl& url, const QString& source) {
    HtmlPage page = ParseHtml(source);
    url_ = url;
    document_ = std::move(page.document);
    setHtml(page.simpleMarkup);
}

void TCppWebBrowser::EndLoad() {
    if (load_) std::exchange(load_, nullptr)->Discard();
}

}  // namespace torvanel
