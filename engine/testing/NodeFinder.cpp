#include "engine/testing/NodeFinder.h"

namespace engine {
namespace testing {
namespace {

void collect(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

std::vector<Node*> NodeFinder::allNodes(Node* root) {
    std::vector<Node*> nodes;
    if (root) collect(root, nodes);
    return nodes;
}

Node* NodeFinder::findByName(Node* root, const std::string& name) {
    for (Node* node : allNodes(root)) {
        if (node->getName() == name) return node;
    }
    return nullptr;
}

Node* NodeFinder::findByTag(Node* root, int tag) {
    for (Node* node : allNodes(root)) {
        if (node->getTag() == tag) return node;
    }
    return nullptr;
}

std::vector<Node*> NodeFinder::findAllByName(Node* root, const std::string& name) {
    std::vector<Node*> found;
    for (Node* node : allNodes(root)) {
        if (node->getName() == name) found.push_back(node);
    }
    return found;
}

std::vector<Node*> NodeFinder::findAllByTag(Node* root, int tag) {
    std::vector<Node*> found;
    for (Node* node : allNodes(root)) {
        if (node->getTag() == tag) found.push_back(node);
    }
    return found;
}

}  // namespace testing
}  // namespace engine
