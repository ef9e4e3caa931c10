/*
 * Keeps one load at a time and shows what it brings. Navigate and allowed links go through Open,
 * which empties the control and starts a PageLoad; its callback ends the load and hands the page,
 * if there is one, to Present. Links resolve against url_, the address of the page last presented.
 */
#include "platform/web/WebBrowser.h"

#include <utility>

#include "platform/core/AnsiString.h"
#include "platform/system/Shell.h"
#include "platform/web/HtmlPage.h"
#include "platform/web/PageLoad.h"

namespace torvanel {

TCppWebBrowser::TCppWebBrowser(TWinControl* owner) : Control(owner, clWindow) {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TCppWebBrowser::Follow);
}

TCppWebBrowser::~TCppWebBrowser() = default;

void TCppWebBrowser::Navigate(const AnsiString& address) { Open(UrlOf(address)); }

void TCppWebBrowser::Open(const QUrl& url) {
    document_.reset();
    clear();
    load_ =
        std::make_unique<PageLoad>(url, [this](const QUrl& found, std::optional<HtmlPage> page) {
            // Ends Busy before the page is shown, and also when there is none.
            load_.reset();
            if (page) Guarded([&] { Present(found, std::move(*page)); });
        });
}

void TCppWebBrowser::Follow(const QUrl& link) {
    const QUrl target = url_.resolved(link);
    // A page from the web must not lead into the user's files.
    const bool allowed = url_.isLocalFile() || !target.isLocalFile();
    if (allowed && PageLoad::Handles(target)) Open(target);
}

void TCppWebBrowser::Present(const QUrl& url, HtmlPage page) {
    url_ = url;
    document_ = std::move(page.document);
    setHtml(page.simpleMarkup);
}

}  // namespace torvanel
