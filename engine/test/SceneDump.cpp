/*
 * Describes a node tree as text and finds nodes in it, by tag path or by predicate. Both the dump
 * and the searches go parent first, then children in getChildren order, so results come in the
 * order of the dump's lines. The searches by description and text match against the line
 * describeNode builds, so a change to its wording changes what they find.
 */
#include "engine/test/SceneDump.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace eng {

namespace {

void walk(Node* node, const std::function<void(Node*)>& fn) {
    // fn must not add or remove children, because the loop below iterates over the node's child
    // list while it runs.
    fn(node);
    for (Node* child : node->getChildren()) walk(child, fn);
}

void dumpInto(const Node* node, int depth, std::vector<std::string>& out) {
    out.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + describeNode(node));
    for (const Node* child : node->getChildren()) dumpInto(child, depth + 1, out);
}

double d(float v) {
    return static_cast<double>(v);
}

}  // namespace

std::string describeNode(const Node* n) {
    if (!n) return "(null)";
    char buf[512];
    const Color3B& c = n->getColor();
    // The common part is cut at 511 characters if it is longer. What n->describe adds goes to the
    // string afterwards and is not bound by the buffer.
    std::snprintf(buf, sizeof buf,
                  "%s tag=%d z=%d pos=(%g,%g) anchor=(%g,%g) size=(%g,%g) scale=(%g,%g) rot=%g visible=%d "
                  "opacity=%u color=(%u,%u,%u) actions=%u",
                  n->typeName(), n->getTag(), n->getZOrder(), d(n->getPositionX()), d(n->getPositionY()),
                  d(n->getAnchorPoint().x), d(n->getAnchorPoint().y), d(n->getContentSize().width),
                  d(n->getContentSize().height), d(n->getScaleX()), d(n->getScaleY()), d(n->getRotation()),
                  n->isVisible() ? 1 : 0, static_cast<unsigned>(n->getOpacity()), static_cast<unsigned>(c.r),
                  static_cast<unsigned>(c.g), static_cast<unsigned>(c.b), n->getNumberOfRunningActions());
    std::string line(buf);
    n->describe(line);
    return line;
}

std::vector<std::string> dumpLines(const Node* root) {
    std::vector<std::string> out;
    if (root) dumpInto(root, 0, out);
    return out;
}

std::string dumpTree(const Node* root) {
    std::string out;
    for (const std::string& line : dumpLines(root)) {
        out += line;
        out += '\n';
    }
    return out;
}

Node* findByTagPath(Node* root, const std::vector<int>& tags) {
    // An empty tag list gives the root itself, and a tag without a match gives null.
    Node* node = root;
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

Node* findByTagPath(Node* root, const std::string& path) {
    std::vector<int> tags;
    size_t start = 0;
    // Empty parts are skipped, so "3/12" and "/3//12/" both give the tags 3 and 12, and an empty
    // path gives the root.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            char* end = nullptr;
            const long v = std::strtol(part.c_str(), &end, 10);
            // Also catches a part without digits, where strtol leaves `end` at its first
            // character. One bad part fails the whole lookup.
            if (*end != '\0') return nullptr;
            tags.push_back(static_cast<int>(v));
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return findByTagPath(root, tags);
}

std::vector<Node*> findAll(Node* root, const std::function<bool(Node*)>& predicate) {
    std::vector<Node*> out;
    if (root)
        walk(root, [&](Node* n) {
            if (predicate(n)) out.push_back(n);
        });
    return out;
}

Node* findFirst(Node* root, const std::function<bool(Node*)>& predicate) {
    // The predicate runs on the entire tree, even after a match.
    const std::vector<Node*> all = findAll(root, predicate);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> findByTypeName(Node* root, const std::string& typeName) {
    return findAll(root, [&typeName](Node* n) { return typeName == n->typeName(); });
}

std::vector<Node*> findByDescription(Node* root, const std::string& text) {
    // A plain substring test: "tag=1" also finds a node with tag=12.
    return findAll(root, [&text](Node* n) { return describeNode(n).find(text) != std::string::npos; });
}

std::vector<Node*> findByText(Node* root, const std::string& text) {
    // The closing quote makes the match cover the text to its end, so "Play" does not find "Play
    // again". The text is escaped first, to compare with an escaped line.
    const std::string shown = " text=\"" + logEscape(text) + "\"";
    return findAll(root, [&shown](Node* n) { return describeNode(n).find(shown) != std::string::npos; });
}

}  // namespace eng
