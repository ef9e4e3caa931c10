#include "platform/web/PageLoad.h"

#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "platform/core/AnsiString.h"
#include "platform/web/PageDecoding.h"

namespace torvanel {
namespace {

constexpr qint64 kMebibyte = 1 << 20;
// An address may lead to a film, or to a stream without end.
constexpr qint64 kLargestPage = 16 * kMebibyte;

// AddressSanitizer pads every block, and holds back those that are freed.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 kOverhead = 3;
#else
constexpr qint64 kOverhead = 1;
#endif

// With what it shares with the program, the child stays below 512 MiB. An ordinary page takes a
// small part of the time.
ChildTask::Budget BudgetFor(const QString& source) {
    return {.memory = kOverhead * 336 * kMebibyte,
            .results = 80 * kMebibyte,
            .processorTime = std::chrono::seconds(3 + kOverhead * 2 * source.size() / kMebibyte)};
}

std::optional<Resource> ReadLocalFile(const QUrl& url) {
    QFile file(url.toLocalFile());
    // Opening a named pipe would hold the window up until somebody writes to it.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Not by its size, which is wrong for a file that grows or that the system makes up.
    QByteArray bytes = file.read(kLargestPage + 1);
    if (bytes.size() > kLargestPage || file.error() != QFile::NoError) return std::nullopt;
    return Resource{url, std::move(bytes), {}};
}

// These two carry a page from the child to the program.
void Send(const HtmlPage& page, const ChildTask::Yield& yield) {
    yield(page.document.title.View());
    if (!page.document.body) return;
    yield(page.document.body->innerText.View());
    yield(page.document.body->innerHTML.View());
    yield(page.simpleMarkup.toStdString());
}

std::optional<HtmlPage> Received(const std::vector<std::string_view>& parts) {
    if (parts.empty()) return std::nullopt;
    HtmlPage page;
    page.document.title = AnsiString(parts[0]);
    if (parts.size() > 1) {
        page.document.body = {AnsiString(parts.at(1)), AnsiString(parts.at(2))};
        page.simpleMarkup = QString::fromUtf8(QByteArrayView(parts.at(3)));
    }
    return page;
}

}  // namespace

PageLoad::PageLoad(QUrl url, Done done) : url_(std::move(url)), done_(std::move(done)) {
    Then([this] { Fetch(); });
}

void PageLoad::Then(std::function<void()> step) {
    QTimer::singleShot(0, this, [this, step = std::move(step)] {
        try {
            step();
        } catch (const std::exception&) {
            Finish(std::nullopt);
        }
    });
}

void PageLoad::Fetch() {
    const auto parse = [this](const std::optional<Resource>& resource) {
        Then([this, resource] { Parse(resource); });
    };
    if (Download::Handles(url_)) {
        download_.emplace(url_, kLargestPage, parse);
    } else {
        parse(url_.isLocalFile() ? ReadLocalFile(url_) : std::nullopt);
    }
}

void PageLoad::Parse(const std::optional<Resource>& resource) {
    download_.reset();
    const auto source =
        resource ? DecodePage(resource->bytes, resource->contentType) : std::nullopt;
    if (!source) return Finish(std::nullopt);

    url_ = resource->url;
    parser_.emplace(
        BudgetFor(*source), [&](const ChildTask::Yield& yield) { Send(ParseHtml(*source), yield); },
        [this] { Then([this] { Finish(Received(parser_->Results())); }); });
}

void PageLoad::Finish(std::optional<HtmlPage> page) {
    // The call takes what it needs along, because it may be the end of this object.
    QTimer::singleShot(0, this, [done = done_, url = url_, page = std::move(page)]() mutable {
        done(url, std::move(page));
    });
}

}  // namespace torvanel
