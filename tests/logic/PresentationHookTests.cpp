// What the game core does when the screens present a result or start a side
// game (the task each counts, its sound, the scene it shows), a server message
// error on the busy indicator, and the ad switch at its level on a level-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/core/Localization.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/ui/IndicatorLayer.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/S2CError.h"
#include "logic/TaskCond.h"
#include "logic/TaskConfig.h"
#include "logic/TaskData.h"
#include "logic/TaskMan.h"
#include "support/ViewFixture.h"
#include "view/IndicatorHelper.h"
#include "view/bonus/DoubleWinScene.h"
#include "view/bonus/JigsawBonusLayer.h"

namespace {

// Calls the presentation hooks of LogicMan directly and checks their side effects on tasks,
// sounds, the current scene, the busy indicator and the ad switch. The fixture enters a machine
// and starts one task for each condition, each finished by a single count, so the list of finished
// tasks tells which conditions a hook counted. Scene changes and time-outs need frames to pass, so
// the tests advance time themselves before they look. Sounds pile up over a test and are compared
// from the point where a case began.
constexpr int kFirstTaskId = 100;
// The loops use 0 to 6 directly as condition types, so the conditions must be numbered without
// gaps from zero. A condition added after these is not watched until this count grows.
constexpr int kCondTypes = 7;  // kTaskCondSpin to kTaskCondFlameFreeSpin

class PresentationHookTest : public testsupport::ViewTest {
protected:
    void SetUp() override {
        // This override replaces the base class's set-up, so it has to be called explicitly, and
        // before anything that needs the view environment.
        ViewTest::SetUp();
        testsupport::setServerTime(1500000000);
        ASSERT_TRUE(testsupport::enterMachine(1));
        startTasks();
    }

    // One running task of each condition, each done after one count.
    static void startTasks() {
        // Assigning by id overwrites the configuration and the progress, so a further call turns
        // finished tasks back into running ones with a count of 0.
        TaskMan* tasks = TaskMan::getInstance();
        for (int cond = 0; cond < kCondTypes; ++cond) {
            TaskConfig task;
            task.taskId = kFirstTaskId + cond;
            task.cond.type = cond;
            task.cond.times = 1;
            tasks->taskConfigs[task.taskId] = task;
            tasks->taskDatas[task.taskId] = TaskData(kTaskRunning, 0);
        }
    }

    // The conditions whose task has finished.
    static std::vector<int> finishedConds() {
        std::vector<int> conds;
        for (int cond = 0; cond < kCondTypes; ++cond) {
            // A task that has vanished makes at() throw, so it cannot pass for one that is merely
            // unfinished. The result is in ascending order of condition, and expected lists must
            // be too.
            if (TaskMan::getInstance()->taskDatas.at(kFirstTaskId + cond).status == kTaskFinished)
                conds.push_back(cond);
        }
        return conds;
    }
    static std::vector<std::string> effects() {
        return engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT);
    }

    LogicMan* logic = LogicMan::getInstance();
    Game* game = Game::getInstance();
};

TEST_F(PresentationHookTest, EachPresentationCountsItsOwnTaskAndPlaysItsSound) {
    struct Case {
        const char* what;
        std::function<void(LogicMan*)> present;
        std::vector<int> conds;  // the tasks that finish
        std::vector<std::string> sounds;
        std::function<bool(engine::Node*)> sceneShown;  // null: the scene stays
    };
    // An empty list is a check as well: the double-up game must finish none of the seven tasks,
    // and the jackpot must play no effect.
    const Case cases[] = {
        {"big win", [](LogicMan* l) { l->onBigWin(); }, {kTaskCondBigWin}, {"audio/bigwin.wav"}, nullptr},
        {"jackpot", [](LogicMan* l) { l->onJackpot(); }, {kTaskCondJackpot}, {}, nullptr},
        {"jigsaw bonus game",
         [](LogicMan* l) { l->startJigsawBonusGame(); },
         {kTaskCondJigsawBonusGame},
         {"audio/scene_transition.mp3"},
         [](engine::Node* s) { return engine::testing::NodeFinder::findByClass<JigsawBonusLayer>(s) != nullptr; }},
        {"double-up game",
         [](LogicMan* l) { l->startDoubleWinGame(); },
         {},
         {"audio/scene_transition.mp3"},
         [](engine::Node* s) { return engine::testing::NodeFinder::findByClass<DoubleWinScene>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise the big win's finished task would still be in the list when the jackpot case
        // reads it.
        startTasks();
        engine::Scene* before = scene();
        const size_t played = effects().size();
        c.present(logic);
        advance(0.7);  // over a scene change
        EXPECT_EQ(finishedConds(), c.conds);
        const std::vector<std::string> all = effects();
        // Skips the effects played before this case: if one had been played, the comparison starts
        // at index 1.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(played), all.end()), c.sounds);
        if (c.sceneShown) {
            EXPECT_NE(scene(), before);
            EXPECT_TRUE(c.sceneShown(scene()));
        } else {
            EXPECT_EQ(scene(), before);
        }
    }
}

TEST_F(PresentationHookTest, AServerMessageErrorShowsOnTheBusyIndicatorForASecond) {
    S2CError reply;
    reply.error = S2CError::kMessageError;
    // Without an indicator it shows nothing.
    logic->msgError(&reply);
    // Lets a frame pass, so that an indicator opened by the call would have had its chance to
    // appear.
    step();
    EXPECT_FALSE(IndicatorHelper::isShowing());

    // A purchase's indicator with its long time-out: the message replaces both.
    IndicatorHelper::start(nullptr);
    // Red and 30 seconds differ from what the message must set, so leftovers of the purchase would
    // show in the colour check or in the closing time.
    IndicatorHelper::setLabel("Processing", engine::Color3B(255, 0, 0));
    IndicatorHelper::setTimeout(30.0f);
    logic->msgError(&reply);
    auto* label =
        dynamic_cast<engine::Label*>(kzq::IndicatorLayer::current()->getChildByTag(kzq::IndicatorLayer::kLabelTag));
    ASSERT_NE(label, nullptr);
    const std::string text = kzq::Localization::getInstance()->getLocalizedString("server.msgerror");
    // If the lookup gave back the key itself, the label check below would pass with the bare key
    // on the screen.
    EXPECT_NE(text, "server.msgerror") << "no English text for the key";
    EXPECT_EQ(label->getString(), text);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
    // Looks on both sides of the one-second limit with a little room for frame steps: about 0.97
    // seconds in it is still shown, about 1.02 seconds in it is gone.
    advance(1.0 - 2.0 / 60);
    EXPECT_TRUE(IndicatorHelper::isShowing());
    advance(3.0 / 60);
    EXPECT_FALSE(IndicatorHelper::isShowing());
}

TEST_F(PresentationHookTest, AdsSwitchOnAtTheirLevelWhenTheLevelUpIsPresented) {
    kzq::AdLogicMan* ads = kzq::AdLogicMan::getInstance();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool enabled;
    };
    // The steps build on each other and must run in this order. The limit 5 is met at level 5;
    // raising it to 9 switches the ads off at once, without a level-up; level 12 then switches
    // them on, so the test is "at least" and not "equal". In the lambdas the comma makes sure the
    // level is set before the hook runs.
    const Step steps[] = {
        {"the server's level above the player's", [&] { logic->setEnableAdLevel(5); }, false},
        {"a level-up below it", [&] { game->level = 4, logic->onLevelUp(); }, false},
        {"the level-up that reaches it", [&] { game->level = 5, logic->onLevelUp(); }, true},
        {"a higher level from the server", [&] { logic->setEnableAdLevel(9); }, false},
        {"several levels at once past it", [&] { game->level = 12, logic->onLevelUp(); }, true},
    };
    game->level = 3;
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(ads->isEnabled(), s.enabled) << s.what;
    }
}

}  // namespace
