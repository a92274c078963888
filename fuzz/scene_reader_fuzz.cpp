// Scene files from arbitrary bytes: reading, then a few frames of the timelines the
// file starts, must neither crash nor trip a sanitizer, and free all it built. The
// library holds the game's view loaders too, so the game's own files (the seeds) read
// into their views and bind their members.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "engine/reader/SceneReader.h"
#include "engine/reader/TimelineManager.h"
#include "kzq/core/Thread.h"
#include "kzq/ui/CustomCCBLibrary.h"
#include "view/ViewCatalogue.h"

namespace {

engine::NodeLoaderLibrary* library() {
    static engine::NodeLoaderLibrary* shared = [] {
        registerViewLoaders();
        return kzq::CustomCCBLibrary::getLibrary();
    }();
    return shared;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});  // faulty files are expected
    kzq::Thread::recordMainThreadId();
    library();
    engine::Director::getInstance()->reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Director* director = engine::Director::getInstance();
    {
        engine::SceneReader reader(library());
        engine::Node* root = reader.readNodeGraphFromText(text, nullptr, engine::Size(300, 80), "fuzz");
        if (root) {
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(root);
            director->runWithScene(scene);
            if (engine::TimelineManager* timelines = engine::TimelineManager::getFor(root)) {
                const auto names = timelines->getTimelineNames();
                if (!names.empty()) timelines->runTimeline(names.back());
            }
            for (int frame = 0; frame < 8; ++frame) director->mainLoop(0.25f);
        }
    }
    director->reset();
    return 0;
}
