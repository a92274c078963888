// Pictures of every view, for people to look at the layouts: each view is opened the
// way the game opens it, on a sample state of the game core (ViewOpeners.h), its
// frames stepped until it has come in, and the scene drawn by the software renderer
// with its members' names, one PNG per view.
//   quorvane_viewshots OUTDIR [CLASS...]
// A CLASS that names no view ends it with status 2 before any picture.
#include <cstdio>
#include <string>
#include <vector>

#include "ViewOpeners.h"
#include "engine/AssetManager.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/SceneShot.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Thread.h"
#include "view/ViewCatalogue.h"

namespace {

constexpr float kContentScale = 2.0f;
// The name of the scene the views open on, to tell it from a bonus screen that replaced it.
constexpr const char* kFirstSceneName = "viewshots";

bool wanted(const ViewEntry& entry, const std::vector<std::string>& only) {
    if (only.empty()) return true;
    for (const std::string& name : only) {
        if (name == entry.className) return true;
    }
    return false;
}

bool isView(const std::string& name) {
    for (const ViewEntry& entry : viewCatalogue()) {
        if (name == entry.className) return true;
    }
    return false;
}

// Opens one view and writes its picture; false when it cannot be opened or written.
bool shoot(const ViewEntry& entry, const std::string& folder) {
    engine::testing::EngineTester tester;
    engine::Director::getInstance()->setContentScaleFactor(kContentScale);
    engine::Scene* scene = tester.runScene(engine::Scene::create());
    scene->setName(kFirstSceneName);
    if (!viewshots::prepare(viewshots::machineOf(entry)) || viewshots::open(entry, scene) == nullptr) {
        std::fprintf(stderr, "viewshots: %s does not open (%s)\n", entry.className, entry.sceneFile);
        return false;
    }
    tester.advance(viewshots::settleSeconds(entry));
    if (entry.kind == ViewKind::kScreen && tester.runningScene()->getName() == kFirstSceneName) {
        std::fprintf(stderr, "viewshots: %s did not come in\n", entry.className);
        return false;
    }
    const std::string path = folder + "/" + entry.className + ".png";
    if (!engine::testing::SceneShot::saveToFile(path)) return false;
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorvane_viewshots OUTDIR [CLASS...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<std::string> only(argv + 2, argv + argc);
    // A misspelt name would otherwise match nothing and pass as done.
    bool known = true;
    for (const std::string& name : only) {
        if (!isView(name)) {
            std::fprintf(stderr, "viewshots: no view %s\n", name.c_str());
            known = false;
        }
    }
    if (!known) return 2;
    kzq::Thread::recordMainThreadId();
    engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
    kzq::Localization::getInstance()->parseLocalizedStringFile("lang/Localized-en.strings");
    int failed = 0;
    for (const ViewEntry& entry : viewCatalogue()) {
        if (wanted(entry, only) && !shoot(entry, folder)) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
