/*
 * Reads the page of the attached browser, and looks it up anew in each call, so nothing here goes
 * stale when the browser moves on. Title and body are handed out as they are, while the scans
 * search the body HTML and add to a list. Document gives an empty document where there is none,
 * which leaves its callers only the body to check.
 */
#include "components/KHTML.h"

#include "components/Palette.h"
#include "components/html/MarkerScan.h"
#include "platform/forms/Application.h"
#include "platform/system/Shell.h"

namespace torvanel {

void TKHTML::CallExternUrl(const AnsiString& address) const { ShellExecuteA("open", address); }

AnsiString TKHTML::GetTitel() const { return Document().title; }

AnsiString TKHTML::GetBodyText() const { return Document().body ? Document().body->innerText : ""; }

AnsiString TKHTML::GetBodyHtml() const { return Document().body ? Document().body->innerHTML : ""; }

// The scans work on copies, of the page and of the markers: a handler may change either meanwhile.
// NOLINTBEGIN(performance-unnecessary-value-param)
bool TKHTML::GetAllVar(TStringList* list, AnsiString first, AnsiString second,
                       AnsiString end) const {
    // The text that GetBodyHtml returns lives until the end of this full expression, so the view
    // stays valid throughout the scan. A view stored in a variable first would dangle.
    return ScanMarked(GetBodyHtml().View(), {first.View(), second.View(), end.View()}, *list,
                      PumpMessages);
}

bool TKHTML::GetAllVar(TListBox* box, AnsiString first, AnsiString second, AnsiString end) const {
    return ScanMarked(GetBodyHtml().View(), {first.View(), second.View(), end.View()},
                      *box->Items(), PumpMessages);
}
// NOLINTEND(performance-unnecessary-value-param)

bool TKHTML::AddLinks(TStrings& values) const {
    return ScanLinks(GetBodyHtml().View(), values, PumpMessages);
}

bool TKHTML::AddImages(TStrings& values) const {
    return ScanImages(GetBodyHtml().View(), values, PumpMessages);
}

const IHTMLDocument2& TKHTML::Document() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const IHTMLDocument2 kNone;
    return WebBrowser && WebBrowser->Document() ? *WebBrowser->Document() : kNone;
}

void Khtml::Register() { RegisterComponents<TKHTML>(kPalettePage); }

}  // namespace torvanel
