// Every view of the game with its scene file and a reader through its loader: for
// tools that look at all of them (the screenshots, the scene-file fuzz target).
#pragma once

#include <vector>

namespace engine {
class Node;
class Ref;
class Size;
}  // namespace engine

enum class ViewKind { kPopup, kPage, kRow, kScreen };

struct ViewEntry {
    const char* className;
    const char* sceneFile;
    ViewKind kind;
    // Reads the scene file through the view's loader for a parent size; null on failure.
    engine::Node* (*read)(const engine::Size& parentSize, engine::Ref* owner);
    // Makes and registers the view's loader.
    void (*registerLoader)();
};

// The 38 views in a fixed order (popups, pages and rows, then the bonus screens).
const std::vector<ViewEntry>& viewCatalogue();
// Registers every view's loader in the loader library.
void registerViewLoaders();
