// The one process-wide registry of the node loaders through which every screen,
// popup and bonus game is read from its scene file: the engine's own loaders, the
// library's "ScrollControlButton" and "PagedScrollView", and every view loader of the
// game, which registers itself when it is first made.
#pragma once

namespace engine {
class NodeLoaderLibrary;
}

namespace kzq {

class CustomCCBLibrary {
public:
    // The registry, made on first use (safe against concurrent first calls) and kept
    // until the process ends. The library itself is for the game thread only.
    static engine::NodeLoaderLibrary* getLibrary();

    CustomCCBLibrary(const CustomCCBLibrary&) = delete;
    CustomCCBLibrary& operator=(const CustomCCBLibrary&) = delete;

private:
    CustomCCBLibrary();
    ~CustomCCBLibrary();

    engine::NodeLoaderLibrary* library_;  // held
};

}  // namespace kzq
