#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

// One stable line per node, indented two spaces per depth:
// `Type tag=3 z=0 pos=(10,20) anchor=(0.5,0.5) size=(100,40) scale=(1,1) rot=0 visible=1
//  opacity=255 color=(255,255,255) actions=0` followed by the node's describe() text.
std::string describeNode(const Node* node);
std::vector<std::string> dumpLines(const Node* root);
std::string dumpTree(const Node* root);

// Follows direct-child tags from root, e.g. {4, 12}; null when a step is missing.
Node* findByTagPath(Node* root, const std::vector<int>& tags);
// Same with "4/12".
Node* findByTagPath(Node* root, const std::string& path);
// Depth-first, pre-order, root included.
std::vector<Node*> findAll(Node* root, const std::function<bool(Node*)>& predicate);
Node* findFirst(Node* root, const std::function<bool(Node*)>& predicate);
// Nodes whose typeName() equals the name.
std::vector<Node*> findByTypeName(Node* root, const std::string& typeName);
// Nodes that show exactly this text (labels), read from their dump line.
std::vector<Node*> findByText(Node* root, const std::string& text);
// Nodes whose dump line contains the text (describe() output included).
std::vector<Node*> findByDescription(Node* root, const std::string& text);

template <class T>
std::vector<T*> findAllOfType(Node* root) {
    std::vector<T*> out;
    findAll(root, [&out](Node* n) {
        if (T* t = dynamic_cast<T*>(n)) out.push_back(t);
        return false;
    });
    return out;
}

}  // namespace eng
