#include "platform/web/HtmlTree.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

namespace torvanel {
namespace {

struct Finder {
    bool Enter(const GumboElement& element) {
        if (!found && element.tag == tag && element.tag_namespace == GUMBO_NAMESPACE_HTML) {
            found = &element;
        }
        return found == nullptr;
    }
    void Leave(const GumboElement&) {}
    void Leaf(const GumboNode&) {}

    GumboTag tag;
    const GumboElement* found = nullptr;
};

const GumboOutput* Parse(const std::string& source) {
    GumboOptions options = kGumboDefaultOptions;
    // The parser would take a null pointer for memory. These raise instead.
    options.allocator = [](void*, std::size_t size) { return operator new(size); };
    options.deallocator = [](void*, void* memory) { operator delete(memory); };
    // Nobody reads the parse errors, and each would keep a copy of the stack of open elements.
    options.max_errors = 0;
    return gumbo_parse_with_options(&options, source.data(), source.size());
}

}  // namespace

HtmlTree::HtmlTree(std::string utf8) : source_(std::move(utf8)), output_(Parse(source_)) {}

const GumboElement* HtmlTree::Find(GumboTag tag) const {
    Finder finder{tag};
    VisitContent(output_->root->v.element, finder);
    return finder.found;
}

QByteArray NameOf(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);

    // The parser keeps no name for an element that it does not know, only its start tag.
    const std::string_view tag(element.original_tag.data, element.original_tag.length);
    const std::size_t start = std::min(tag.find_first_not_of("</>"), tag.size());
    const std::string_view name =
        tag.substr(start, tag.find_first_of(" \t\n\f\r/>", start) - start);
    return QByteArrayView(name).toByteArray().toLower();
}

}  // namespace torvanel
