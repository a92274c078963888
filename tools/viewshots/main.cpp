// Pictures of every view's scene file, for people to look at the layouts: each view is
// read through its loader from the game's resources, shown on an empty scene as the
// game shows it (popups at z 999 after their entrance; pages and rows in the middle)
// and drawn by the software renderer with its members' names, one PNG per view.
//   quorvane_viewshots OUTDIR [CLASS...]
#include <cstdio>
#include <string>
#include <vector>

#include "engine/AssetManager.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/math/Size.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/SceneShot.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Thread.h"
#include "view/ViewCatalogue.h"

namespace {

constexpr float kContentScale = 2.0f;
// Long enough for popups to pop in and boards to deal their tiles, short of the time
// after which the popups that leave by themselves go.
constexpr double kEntranceSeconds = 2.0;
constexpr int kPopupZOrder = 999;
// The size the owners give pages and rows.
const engine::Size kPageSize(400, 230);
const engine::Size kRowSize(400, 70);

bool wanted(const ViewEntry& entry, const std::vector<std::string>& only) {
    if (only.empty()) return true;
    for (const std::string& name : only) {
        if (name == entry.className) return true;
    }
    return false;
}

// Shows one view and writes its picture; false when it cannot be read or written.
bool shoot(const ViewEntry& entry, const std::string& folder) {
    engine::testing::EngineTester tester;
    engine::Director::getInstance()->setContentScaleFactor(kContentScale);
    engine::Scene* scene = tester.runScene(engine::Scene::create());
    const bool part = entry.kind == ViewKind::kPage || entry.kind == ViewKind::kRow;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Node* view = entry.read(entry.kind == ViewKind::kRow    ? kRowSize
                                    : entry.kind == ViewKind::kPage ? kPageSize
                                                                    : window,
                                    nullptr);
    if (view == nullptr) {
        std::fprintf(stderr, "viewshots: %s does not read from %s\n", entry.className, entry.sceneFile);
        return false;
    }
    if (part) {
        view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        view->setPosition(window.width / 2, window.height / 2);
    }
    scene->addChild(view, kPopupZOrder);
    tester.advance(kEntranceSeconds);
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
    kzq::Thread::recordMainThreadId();
    engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
    kzq::Localization::getInstance()->parseLocalizedStringFile("lang/Localized-en.strings");
    int failed = 0;
    for (const ViewEntry& entry : viewCatalogue()) {
        if (wanted(entry, only) && !shoot(entry, folder)) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
