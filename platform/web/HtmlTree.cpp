#include "platform/web/HtmlTree.h"

#include <csetjmp>
#include <csignal>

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

// Gumbo fails an assertion on a few kinds of tag soup, and no page may end the program. The parser
// holds nothing but memory of ours, so it can be left in mid-step. Gives null then.
const GumboOutput* ParseOrGiveUp(const GumboOptions& options, const std::string& source) {
    static thread_local sigjmp_buf* escape = nullptr;
    struct sigaction former {};
    struct sigaction onAbort {};
    onAbort.sa_handler = [](int) {
        if (escape) siglongjmp(*escape, 1);
    };
    sigaction(SIGABRT, &onAbort, &former);

    const GumboOutput* volatile output = nullptr;
    sigjmp_buf here;
    if (sigsetjmp(here, 1) == 0) {
        escape = &here;
        output = gumbo_parse_with_options(&options, source.data(), source.size());
    }
    escape = nullptr;
    sigaction(SIGABRT, &former, nullptr);
    return output;
}

}  // namespace

HtmlTree::HtmlTree(std::string utf8) : source_(std::move(utf8)) {
    GumboOptions options = kGumboDefaultOptions;
    options.userdata = &memory_;
    options.allocator = [](void* memory, std::size_t size) {
        return static_cast<std::pmr::monotonic_buffer_resource*>(memory)->allocate(size);
    };
    options.deallocator = [](void*, void*) {};
    // Nobody reads the parse errors, and each would keep a copy of the stack of open elements.
    options.max_errors = 0;
    if (const GumboOutput* output = ParseOrGiveUp(options, source_))
        root_ = &output->root->v.element;
}

const GumboElement* HtmlTree::Find(GumboTag tag) const {
    Finder finder{tag};
    if (root_) VisitContent(*root_, finder);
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
