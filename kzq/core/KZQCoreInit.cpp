#include "kzq/core/KZQCoreInit.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "kzq/core/FileMap.h"
#include "kzq/core/KZQFileUtils.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/ResUpdateMan.h"

namespace kzq {
namespace {

// Scene-builder design sizes, in points.
constexpr float kSceneBuilderShortSide = 640.0f;
constexpr float kSceneBuilderMinLongSide = 852.0f;
constexpr float kSceneBuilderMaxLongSide = 1136.0f;
constexpr const char* kSceneBuilderResolutionFolder = "resources-iphonehd";
constexpr int kDrainPriority = 0;

// The scheduler's handle on the hand-over drain: the scheduler keys updates by
// a Ref, and the queue is not one. Lives for the process.
class HandOverDrain : public engine::Ref {
public:
    static HandOverDrain* getInstance() {
        static HandOverDrain* drain = new HandOverDrain();
        return drain;
    }

private:
    HandOverDrain() = default;
    ~HandOverDrain() override = default;
};

void installFileUtils() {
    engine::FileUtils::setDelegate(KZQFileUtils::createFileUtils());
    if (!FileMap::isEnabled()) return;
    std::vector<std::string> paths;
    ResUpdateMan::addSearchPath(paths);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    FileMap::init();
}

float clampLongSide(float side) {
    if (side < kSceneBuilderMinLongSide) return kSceneBuilderMinLongSide;
    if (side > kSceneBuilderMaxLongSide) return kSceneBuilderMaxLongSide;
    return side;
}

}  // namespace

void KZQCoreInit() {
    installFileUtils();
    srand48(static_cast<long>(std::time(nullptr)));
    std::signal(SIGPIPE, SIG_IGN);
    Thread::recordMainThreadId();
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        [](float dt) { WEventDispatchQueue::getInstance().update(dt); }, HandOverDrain::getInstance(), kDrainPriority,
        false);
    HttpMan::getInstance()->init(
        {{kHttpDownloadPriority, kHttpThreadsPerPriority}, {kHttpProtocolPriority, kHttpThreadsPerPriority}});
}

void KZQSceneBuilderInit(bool portrait) {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (view == nullptr) return;
    const engine::Size frame = view->getFrameSize();
    if (frame.width <= 0.0f || frame.height <= 0.0f) return;
    if (portrait) {
        view->setDesignResolutionSize(kSceneBuilderShortSide,
                                      clampLongSide(frame.height * kSceneBuilderShortSide / frame.width),
                                      engine::ResolutionPolicy::ShowAll);
    } else {
        view->setDesignResolutionSize(clampLongSide(frame.width * kSceneBuilderShortSide / frame.height),
                                      kSceneBuilderShortSide, engine::ResolutionPolicy::ShowAll);
    }
    director->setContentScaleFactor(1.0f);
    engine::FileUtils::getInstance()->setSearchResolutionsOrder({kSceneBuilderResolutionFolder});
}

void KZQSceneStudioInit(bool portrait) { (void)portrait; }

}  // namespace kzq
