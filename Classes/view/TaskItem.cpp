/*
 * Fills one row of the tasks list from a task's configuration and the player's progress on it, and
 * switches the row to its collected look. The constructor ties scene-file names to fields, the
 * file reader fills those fields, and only then can setData write texts and choose what is
 * visible. The status found in TaskMan decides between three looks: in progress, ready to collect,
 * or collected. The popup calls back into the row after a successful collect and asks it where the
 * reward icons stand.
 */
#include "view/TaskItem.h"

#include <cstdio>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "logic/TaskConfig.h"
#include "logic/TaskMan.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"

// Every name registered here must be bound by the scene file, because one left null keeps the
// loaded step from running. setData and the position getters use the fields without null checks,
// so they need a fully bound row.
TaskItem::TaskItem() : ViewBinder(this, kClassName) {
    bindMember("iconActive", iconActive);
    bindMember("iconInactive", iconInactive);
    bindMember("labelDesc", labelDesc);
    bindMember("iconCoin", iconCoin);
    bindMember("labelCoin", labelCoin);
    bindMember("iconDiamond", iconDiamond);
    bindMember("labelDiamond", labelDiamond);
    bindMember("labelStatus", labelStatus);
    bindMember("collectBtn", collectBtn);
    bindMember("labelCollect", labelCollect);
}

TaskItem* TaskItem::create() { return createNode<TaskItem>(); }

namespace {

// Reward kinds: experience (0, 2) and coins (1, 3).
bool isCoinReward(int type) { return type == 1 || type == 3; }
bool isExpReward(int type) { return type == 0 || type == 2; }

std::string text(const std::string& key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

// "<state>\n<count>/<of>".
std::string statusText(const char* key, int count, int of) {
    // The longest text is a newline, two 32-bit ints of up to 11 characters, a slash and the
    // closing null, 25 bytes in all, so 32 is enough.
    char numbers[32];
    std::snprintf(numbers, sizeof(numbers), "\n%d/%d", count, of);
    return text(key) + numbers;
}

}  // namespace

void TaskItem::setData(const TaskConfig& config) {
    taskId_ = config.taskId;
    times_ = config.cond.times;
    // The condition's text is a format of its count, whose result may itself be a key.
    const std::string format = text("taskconddesc" + std::to_string(config.cond.type));
    labelDesc->setString(text(kzq::SafeFormat::format(format, {config.cond.times})));

    const TaskMan* tasks = TaskMan::getInstance();
    bool coins = false;
    bool exp = false;
    // Amounts are set, not summed, so of two rewards of the same kind the later one shows. A kind
    // outside 0 to 3 sets neither flag and shows nothing.
    for (const TaskReward& reward : config.rewards) {
        const std::string amount = ShowUtils::showCoin(tasks->getTaskRewardAmount(reward), "", false, 0);
        if (isCoinReward(reward.type)) {
            labelCoin->setString(amount);
            coins = true;
        } else if (isExpReward(reward.type)) {
            labelDiamond->setString(amount);
            exp = true;
        }
    }
    iconCoin->setVisible(coins);
    labelCoin->setVisible(coins);
    iconDiamond->setVisible(exp);
    labelDiamond->setVisible(exp);
    // Moving the icon itself also moves the start of the experience flight, since
    // getExpIconWorldPos reads this position.
    if (exp && !coins) {
        // Experience alone takes the coins' place.
        iconDiamond->setPosition(iconCoin->getPosition());
        labelDiamond->setPosition(labelCoin->getPosition());
    }

    // A task without a progress record counts as status 0 with progress 0, so a task asking for 5
    // reads "0/5".
    const auto found = tasks->taskDatas.find(config.taskId);
    const int status = found != tasks->taskDatas.end() ? found->second.status : 0;
    const int progress = found != tasks->taskDatas.end() ? found->second.data : 0;
    if (status == 1) {
        iconInactive->setVisible(false);
        labelStatus->setVisible(false);
        labelCollect->setString(text("taskspopup.collect"));
        // The popup's collect handler finds the row through this pointer. It is set only for
        // status 1, the one look that leaves the button visible.
        collectBtn->setUserData(this);
    } else if (status != 0) {
        // Any status other than 0 and 1 lands here and shows as collected.
        onCollectReward();
    } else {
        iconInactive->setVisible(false);
        collectBtn->setVisible(false);
        labelCollect->setVisible(false);
        labelStatus->setString(statusText("taskspopup.inprogress", progress, times_));
    }
}

float TaskItem::getHeight(const TaskConfig& config) const {
    (void)config;
    return iconActive->getContentSize().width;
}

// Changes the look only and grants nothing. It is reached from setData for a task already
// collected and from the popup once collectReward has succeeded. times_ must be set by then, as it
// fills both numbers: a count of 5 gives "5/5".
void TaskItem::onCollectReward() {
    iconActive->setVisible(false);
    collectBtn->setVisible(false);
    labelCollect->setVisible(false);
    iconInactive->setVisible(true);
    labelStatus->setVisible(true);
    labelStatus->setString(statusText("taskspopup.collected", times_, times_));
}

engine::Vec2 TaskItem::getCoinIconWorldPos() const { return convertToWorldSpace(iconCoin->getPosition()); }

engine::Vec2 TaskItem::getExpIconWorldPos() const { return convertToWorldSpace(iconDiamond->getPosition()); }
