// Reads the page that a browser control shows, and opens web addresses on the desktop.
#pragma once

#include "platform/controls/ListBox.h"
#include "platform/core/AnsiString.h"
#include "platform/core/Component.h"
#include "platform/core/Strings.h"
#include "platform/web/WebBrowser.h"

namespace torvanel {

// Without a browser, a document or a body, the readers give the empty text and the scans false.
class TKHTML : public TComponent {
public:
    using TComponent::TComponent;

    // It stays the caller's, who keeps it alive while it is attached.
    TCppWebBrowser* WebBrowser = nullptr;

    // Opens the address in the user's own program for it. A failure is silent.
    void CallExternUrl(const AnsiString& address) const;
    // Returns before the page has loaded. Inline, so that only a program which calls it links the
    // network and HTML libraries.
    void BrowseTo(const AnsiString& address) const {
        if (WebBrowser) WebBrowser->Navigate(address);
    }

    AnsiString GetTitel() const;
    AnsiString GetBodyText() const;
    AnsiString GetBodyHtml() const;
    // No image is ever active.
    AnsiString GetActiveImage(int, int) const { return {}; }

    // Each scan adds what it finds in the body HTML to the list, and returns whether it began a
    // value. Pending messages are handled all the while.
    bool GetAllLinks(TStringList* list) const { return AddLinks(*list); }
    bool GetAllLinks(TListBox* box) const { return AddLinks(*box->Items()); }
    bool GetAllImages(TStringList* list) const { return AddImages(*list); }
    bool GetAllImages(TListBox* box) const { return AddImages(*box->Items()); }
    // A value begins behind the next `second` that follows a `first`, and ends before an `end`.
    bool GetAllVar(TStringList* list, AnsiString first, AnsiString second, AnsiString end) const;
    bool GetAllVar(TListBox* box, AnsiString first, AnsiString second, AnsiString end) const;

private:
    const IHTMLDocument2& Document() const;
    bool AddLinks(TStrings& values) const;
    bool AddImages(TStrings& values) const;
};

namespace Khtml {
void Register();
}

}  // namespace torvanel
