/*
 * Gives the lobby's tests a folder of their own for the user defaults and the helpers they share.
 * SetUp and TearDown wrap those of the view fixture and keep the writable path and the defaults
 * instance in step. The task and text helpers write straight into the game's shared objects, so
 * they have to run before the code that reads them.
 */
#include "LobbyFixture.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "kzq/core/Localization.h"
#include "logic/TaskMan.h"

namespace lobbytest {

engine::Vec2 screenCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void LobbyTest::SetUp() {
    ViewTest::SetUp();
    engine::FileUtils::setWritablePath(dir.path());
    // Dropped after the path has changed, so that the next use makes a new instance on the test's
    // folder and not on the one before.
    engine::UserDefault::destroyInstance();
}

void LobbyTest::TearDown() {
    ViewTest::TearDown();
    // The folder still exists here, as the fixture's members are destroyed only after TearDown.
    // The instance goes before the path is cleared, so it never outlives its folder setting.
    engine::UserDefault::destroyInstance();
    engine::FileUtils::setWritablePath("");
}

void LobbyTest::addTask(int id, int condType, int times, const std::vector<std::pair<int, int>>& rewards, int status,
                        int progress) {
    TaskConfig task;
    task.taskId = id;
    task.cond.type = condType;
    task.cond.times = times;
    for (const auto& [type, amount] : rewards) {
        TaskReward reward;
        reward.type = type;
        reward.amount = amount;
        task.rewards.push_back(reward);
    }
    TaskMan* tasks = TaskMan::getInstance();
    tasks->taskConfigs[id] = task;
    // A negative status writes no progress, and an entry already there for this id stays.
    if (status >= 0) tasks->taskDatas[id] = TaskData(status, progress);
}

size_t LobbyTest::clicks() {
    return engine::AudioEngine::getInstance()->countCalls(engine::AudioCall::Op::PLAY_EFFECT);
}

engine::Scene* LobbyTest::show(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
    tester.step();
    return scene;
}

void LobbyTest::useTexts(const std::map<std::string, std::string>& texts) {
    // A table that has one entry at least replaces the one loaded before.
    std::string lines = "\"lobbytest.empty\" = \"\";\n";
    // Keys and texts go in unescaped, so they must not hold a double quote.
    for (const auto& [key, text] : texts) lines += "\"" + key + "\" = \"" + text + "\";\n";
    const std::string path = dir.file("texts.strings");
    testsupport::putFile(path, lines);
    ASSERT_TRUE(kzq::Localization::getInstance()->parseLocalizedStringFile(path));
}

}  // namespace lobbytest
