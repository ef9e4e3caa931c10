// A page as the HTML5 parser sees it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <gumbo.h>

#include <QByteArray>

namespace torvanel {

// The parser has no bounds of its own. A page can make it overflow the stack, fail an assertion, or
// take any amount of memory and time, so a tree is made only in a ChildTask.
class HtmlTree {
public:
    explicit HtmlTree(std::string utf8);
    HtmlTree(const HtmlTree&) = delete;
    HtmlTree& operator=(const HtmlTree&) = delete;

    // The first HTML element of this kind, or null.
    const GumboElement* Find(GumboTag tag) const;

private:
    // The nodes point into it.
    std::string source_;
    // Left to the end of the process: the parser's own clean-up recurses to the depth of the page.
    const GumboOutput* output_;
};

inline bool IsElement(const GumboNode& node) {
    return node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE;
}

// In lower case.
QByteArray NameOf(const GumboElement& element);

template <class Item>
std::span<const Item* const> ItemsOf(const GumboVector& vector) {
    return {reinterpret_cast<const Item* const*>(vector.data), vector.length};
}

// Takes the visitor through all that the element holds, in the order of the page. It gets
// Enter(element), which returns whether to go inside; Leave(element) when it comes out again; and
// Leaf(node) for each text and comment. The walk does not recurse, so a page may be of any depth.
template <class Visitor>
void VisitContent(const GumboElement& element, Visitor& visitor) {
    struct Level {
        const GumboElement* element;
        std::size_t nextChild;
    };
    std::vector<Level> open{{&element, 0}};
    while (!open.empty()) {
        Level& level = open.back();
        const auto children = ItemsOf<GumboNode>(level.element->children);
        if (level.nextChild == children.size()) {
            if (open.size() > 1) visitor.Leave(*level.element);
            open.pop_back();
            continue;
        }
        const GumboNode& child = *children[level.nextChild++];
        if (!IsElement(child)) {
            visitor.Leaf(child);
        } else if (visitor.Enter(child.v.element)) {
            open.push_back({&child.v.element, 0});
        }
    }
}

}  // namespace torvanel
