// Makes of a page's source what a program reads of it and what the browser control shows.
#pragma once

#include <QString>

#include "platform/web/HtmlDocument.h"

namespace torvanel {

struct HtmlPage {
    IHTMLDocument2 document;
    // As much of the body as Qt can lay out in a moment, with only such elements as it can show
    // and none that would make it load a file.
    QString simpleMarkup;
};

// Only for a ChildTask: see HtmlTree.
HtmlPage ParseHtml(const QString& source);

}  // namespace torvanel
