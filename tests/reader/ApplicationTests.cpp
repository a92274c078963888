#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"

namespace readertest {
namespace {

using engine::ApplicationHost;
using engine::Director;
using engine::GLContextAttrs;

// An application like the game's: asks for its context, sets the frame time on
// launch and stops and restarts the frames in the background.
class RecordingApp : public engine::Application {
public:
    explicit RecordingApp(std::vector<std::string>* journal) : journal_(journal) {}
    ~RecordingApp() override = default;

    bool onLaunched() override {
        journal_->push_back("launched");
        setAnimationInterval(1.0 / 30.0);
        Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            engine::EventCustom::kComeToForeground, [this](engine::EventCustom*) { journal_->push_back("event"); });
        return launchResult;
    }
    void onEnterBackground() override {
        journal_->push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void onEnterForeground() override {
        journal_->push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    GLContextAttrs requestGLContextAttrs() override {
        journal_->push_back("context");
        GLContextAttrs attrs;
        attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
        attrs.depthBits = 24;
        attrs.stencilBits = 8;
        return attrs;
    }

    bool launchResult = true;

private:
    std::vector<std::string>* journal_;
};

TEST(ApplicationTest, HostLaunchesStepsAndMovesTheAppBetweenBackgroundAndForeground) {
    std::vector<std::string> journal;
    engine::testing::EngineTester tester;
    RecordingApp app(&journal);
    EXPECT_EQ(engine::Application::getInstance(), &app);
    ApplicationHost host;

    host.frame(0.1f);  // nothing runs before launch
    host.enterBackground();
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
    EXPECT_TRUE(journal.empty());

    ASSERT_TRUE(host.launch());
    EXPECT_EQ(journal, (std::vector<std::string>{"context", "launched"}));
    EXPECT_EQ(host.getGLContextAttrs().alphaBits, 8);
    EXPECT_EQ(host.getGLContextAttrs().depthBits, 24);
    EXPECT_EQ(host.getGLContextAttrs().stencilBits, 8);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 30.0);
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), engine::Size(960, 640));
    EXPECT_EQ(Director::getInstance()->getWinSize(), engine::Size(480, 320));

    host.frames(3);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 3u);
    EXPECT_NEAR(Director::getInstance()->getElapsedTime(), 0.1, 1e-6);

    host.enterBackground();
    host.enterBackground();  // no second call while in the background
    EXPECT_TRUE(host.isInBackground());
    host.frames(5);  // the app stopped the frames
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 3u);

    host.enterForeground();
    host.enterForeground();
    EXPECT_FALSE(host.isInBackground());
    host.frames(1);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 4u);
    // The delegate hears of the foreground before the custom event goes out.
    EXPECT_EQ(journal, (std::vector<std::string>{"context", "launched", "background", "foreground", "event"}));

    engine::testing::LogCapture logs;
    EXPECT_FALSE(host.launch());  // once only
    EXPECT_TRUE(logs.contains("error:ApplicationHost::launch"));
}

TEST(ApplicationTest, LaunchReportsTheAppsAnswerAndNeedsARegisteredApp) {
    engine::testing::EngineTester tester;
    engine::testing::LogCapture logs;
    {
        ApplicationHost host;
        EXPECT_EQ(engine::Application::getInstance(), nullptr);
        EXPECT_FALSE(host.launch());
        EXPECT_EQ(logs.count("error:ApplicationHost::launch"), 1u);
    }
    std::vector<std::string> journal;
    {
        RecordingApp app(&journal);
        app.launchResult = false;
        ApplicationHost host;
        EXPECT_FALSE(host.launch(engine::Size(1280, 720)));
        EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), engine::Size(1280, 720));
        EXPECT_EQ(Director::getInstance()->getWinSize(), engine::Size(480, 320));
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);  // unregistered with the app
}

TEST(ApplicationTest, DefaultContextAndASecondAppReplacesTheFirst) {
    engine::testing::LogCapture logs;
    std::vector<std::string> journal;
    struct PlainApp : engine::Application {
        bool onLaunched() override { return true; }
        void onEnterBackground() override {}
        void onEnterForeground() override {}
    };
    PlainApp first;
    const GLContextAttrs attrs = first.requestGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 5);
    EXPECT_EQ(attrs.greenBits, 6);
    EXPECT_EQ(attrs.depthBits, 16);
    EXPECT_EQ(attrs.stencilBits, 0);
    {
        RecordingApp second(&journal);
        EXPECT_EQ(engine::Application::getInstance(), &second);
        EXPECT_TRUE(logs.contains("error:Application::Application"));
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

}  // namespace
}  // namespace readertest
