// Makes of a page's source what a program reads of it and what the browser control shows.
#pragma once

#include <QString>

#include "platform/HtmlDocument.h"

namespace torvanel {

struct HtmlPage {
    IHTMLDocument2 document;
    // The body with only such elements as Qt can show, and none that would make it load a file.
    QString simpleMarkup;
};

HtmlPage ParseHtml(const QString& source);

}  // namespace torvanel
