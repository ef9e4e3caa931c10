#include "platform/web/HtmlPage.h"

#include <bitset>
#include <string>
#include <string_view>
#include <utility>

#include <QList>

#include "platform/core/Unicode.h"
#include "platform/web/HtmlTree.h"

namespace torvanel {
namespace {

class Tags {
public:
    Tags(const char* names) {
        for (const QByteArray& name : QByteArray(names).split(' ')) tags_.set(gumbo_tag_enum(name));
        tags_.reset(GUMBO_TAG_UNKNOWN);
    }

    bool Has(const GumboElement& element) const { return tags_[element.tag]; }

private:
    std::bitset<GUMBO_TAG_LAST> tags_;
};

const Tags kWithoutEndTag =
    "area base basefont bgsound br col embed frame hr img input keygen link "
    "meta param source track wbr";
const Tags kWithRawText = "iframe noembed noframes plaintext script style xmp";
const Tags kUnseen = "iframe noembed noframes script style template title";
const Tags kBlocks =
    "address article aside blockquote caption center dd details div dl dt fieldset "
    "figcaption figure footer form h1 h2 h3 h4 h5 h6 header hr legend li main nav "
    "ol option p pre section summary table tr ul";
const Tags kCells = "td th";
const Tags kSimple =
    "a b blockquote br code dd dl dt em h1 h2 h3 h4 h5 h6 hr i li ol p pre s "
    "strong sub sup u ul";

bool IsBlank(char character) {
    return std::string_view(" \t\n\f\r").find(character) != std::string_view::npos;
}

enum class Within { kText, kAttribute };

QByteArray Escaped(const char* text, Within place) {
    QByteArray escaped = QByteArray(text).replace('&', "&amp;").replace("\u00A0", "&nbsp;");
    if (place == Within::kAttribute) return escaped.replace('"', "&quot;");
    return escaped.replace('<', "&lt;").replace('>', "&gt;");
}

QByteArray Written(const GumboAttribute& attribute) {
    return ' ' + QByteArray(attribute.name).toLower() + "=\"" +
           Escaped(attribute.value, Within::kAttribute) + '"';
}

class MarkupWriter {
public:
    bool Enter(const GumboElement& element) {
        out += '<' + NameOf(element).toUpper();
        for (const auto* attribute : ItemsOf<GumboAttribute>(element.attributes)) {
            out += Written(*attribute);
        }
        out += '>';
        return true;
    }

    void Leave(const GumboElement& element) {
        if (!kWithoutEndTag.Has(element)) out += "</" + NameOf(element).toUpper() + '>';
    }

    void Leaf(const GumboNode& node) {
        const char* text = node.v.text.text;
        if (node.type == GUMBO_NODE_COMMENT) {
            out += "<!--" + QByteArray(text) + "-->";
        } else {
            out += kWithRawText.Has(node.parent->v.element) ? QByteArray(text)
                                                            : Escaped(text, Within::kText);
        }
    }

    QByteArray out;
};

class TextWriter {
public:
    bool Enter(const GumboElement& element) {
        if (kUnseen.Has(element)) return false;
        if (element.tag == GUMBO_TAG_BR) Put('\n');
        if (element.tag == GUMBO_TAG_PRE) ++preformatted_;
        Separate(element);
        return true;
    }

    void Leave(const GumboElement& element) {
        if (element.tag == GUMBO_TAG_PRE) --preformatted_;
        Separate(element);
    }

    void Leaf(const GumboNode& node) {
        if (node.type == GUMBO_NODE_COMMENT) return;
        for (const char character : std::string_view(node.v.text.text)) {
            if (preformatted_ == 0 && IsBlank(character)) {
                OweBlank();
            } else {
                Put(character);
            }
        }
    }

    QByteArray out;

private:
    void Separate(const GumboElement& element) {
        if (kBlocks.Has(element)) owed_ = '\n';
        if (kCells.Has(element)) OweBlank();
    }

    void OweBlank() {
        if (owed_ == '\0') owed_ = ' ';
    }

    void Put(char character) {
        const bool midLine = !out.isEmpty() && out.back() != '\n' && character != '\n';
        if (owed_ != '\0' && midLine) out += owed_;
        owed_ = '\0';
        out += character;
    }

    // The blank or line break that comes before the next character, should there be one.
    char owed_ = '\0';
    int preformatted_ = 0;
};

// Qt reads and lays out a text in one go, while the window stands still. The limits keep that
// short.
class SimpleMarkupWriter {
public:
    bool Enter(const GumboElement& element) {
        if (IsCut() || kUnseen.Has(element)) return false;
        ++depth_;
        if (const char* name = SimpleName(element)) {
            const GumboAttribute* link = gumbo_get_attribute(&element.attributes, "href");
            Put('<' + QByteArray(name) + (link ? Written(*link) : QByteArray()) + '>',
                kElementEffort + depth_);
            if (kBlocks.Has(element)) wordLength_ = 0;
        }
        return true;
    }

    void Leave(const GumboElement& element) {
        const char* name = SimpleName(element);
        if (name && !kWithoutEndTag.Has(element)) Put("</" + QByteArray(name) + '>');
        if (kCells.Has(element)) Put(" ");
        --depth_;
    }

    void Leaf(const GumboNode& node) {
        if (node.type == GUMBO_NODE_COMMENT) return;
        for (std::string_view rest = node.v.text.text; !rest.empty() && !IsCut();) {
            const std::string character = TakeCharacter(rest);
            wordLength_ = IsBlank(character.front()) ? 0 : wordLength_ + 1;
            if (wordLength_ > kLongestWord) {
                Put("&#8203;");  // A space without width, at which the line can break.
                wordLength_ = 1;
            }
            const bool isPlain = character.size() == 1 && character.front() >= ' ';
            Put(Escaped(character.c_str(), Within::kText),
                isPlain ? 0 : kOtherByteEffort * std::ssize(character));
        }
    }

    QByteArray out;

private:
    // Below this depth only the text shows.
    static constexpr int kDeepest = 100;
    static constexpr int kLongestWord = 100;
    // Counted in plain letters. Each byte of the markup is one, and some things take more besides.
    static constexpr qsizetype kMostEffort = 160'000;
    static constexpr int kElementEffort = 8;
    // For each byte of a line break, a tab, or a character that may need another font or direction.
    static constexpr int kOtherByteEffort = 5;

    static std::string TakeCharacter(std::string_view& utf8) {
        std::size_t size = 1;
        while (size < utf8.size() && (utf8[size] & 0xC0) == 0x80) ++size;
        return std::string(std::exchange(utf8, utf8.substr(size)).substr(0, size));
    }

    const char* SimpleName(const GumboElement& element) const {
        if (depth_ > kDeepest) return nullptr;
        if (kSimple.Has(element)) return gumbo_normalized_tagname(element.tag);
        return kBlocks.Has(element) ? "div" : nullptr;
    }

    bool IsCut() const { return effort_ > kMostEffort; }

    void Put(const QByteArray& markup, qsizetype furtherEffort = 0) {
        if (IsCut()) return;
        effort_ += markup.size() + furtherEffort;
        out += IsCut() ? "&hellip;" : markup;
    }

    int depth_ = 0;
    int wordLength_ = 0;
    qsizetype effort_ = 0;
};

template <class Writer>
QString Write(const GumboElement& element) {
    Writer writer;
    VisitContent(element, writer);
    return QString::fromUtf8(writer.out);
}

}  // namespace

HtmlPage ParseHtml(const QString& source) {
    const HtmlTree tree(source.toStdString());
    HtmlPage page;
    if (const GumboElement* title = tree.Find(GUMBO_TAG_TITLE)) {
        page.document.title = ToAnsi(Write<TextWriter>(*title));
    }
    if (const GumboElement* body = tree.Find(GUMBO_TAG_BODY)) {
        page.document.body = {ToAnsi(Write<TextWriter>(*body)), ToAnsi(Write<MarkupWriter>(*body))};
        page.simpleMarkup = Write<SimpleMarkupWriter>(*body);
    }
    return page;
}

}  // namespace torvanel
