// From the bytes of a page to its characters.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace torvanel {

// The character set is the first that is named by a byte order mark, the content type or a meta
// element. Nothing for content of another type than HTML, or for binary data.
std::optional<QString> DecodePage(const QByteArray& bytes, const QByteArray& contentType);

}  // namespace torvanel
