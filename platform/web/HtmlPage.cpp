#include "platform/web/HtmlPage.h"

#include <bitset>

#include <QList>

#include "platform/Unicode.h"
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
            if (preformatted_ == 0 &&
                std::string_view(" \t\n\f\r").find(character) != std::string_view::npos) {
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

class SimpleMarkupWriter {
public:
    bool Enter(const GumboElement& element) {
        if (kUnseen.Has(element)) return false;
        ++depth_;
        if (const char* name = SimpleName(element)) {
            const GumboAttribute* link = gumbo_get_attribute(&element.attributes, "href");
            out += '<' + QByteArray(name) + (link ? Written(*link) : QByteArray()) + '>';
        }
        return true;
    }

    void Leave(const GumboElement& element) {
        const char* name = SimpleName(element);
        if (name && !kWithoutEndTag.Has(element)) out += "</" + QByteArray(name) + '>';
        if (kCells.Has(element)) out += ' ';
        --depth_;
    }

    void Leaf(const GumboNode& node) {
        if (node.type != GUMBO_NODE_COMMENT) out += Escaped(node.v.text.text, Within::kText);
    }

    QByteArray out;

private:
    // Qt's own reader is slow with deep nesting, so below this only the text shows.
    static constexpr int kDeepest = 100;

    const char* SimpleName(const GumboElement& element) const {
        if (depth_ > kDeepest) return nullptr;
        if (kSimple.Has(element)) return gumbo_normalized_tagname(element.tag);
        return kBlocks.Has(element) ? "div" : nullptr;
    }

    int depth_ = 0;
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
