/*
 * Builds the list of tasks when the popup has loaded and handles its close and collect buttons.
 * onLoaded reads one throwaway row for its size, then loads, fills and adds a row per configured
 * task. A press on a row's button arrives here, is traced back to the row and from there to the
 * task id, and goes to TaskMan. If the collect succeeds, the row changes its look and the reward
 * icons fly from it.
 */
#include "view/TasksPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "kzq/core/Localization.h"
#include "logic/TaskConfig.h"
#include "logic/TaskMan.h"
#include "view/NodeFactory.h"
#include "view/RowList.h"
#include "view/TaskItem.h"

TasksPopup::TasksPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("closeBtn", closeBtn);
    bindMember("scrollView", scrollView);
    bindMember("title", title);
    bindSelector("closeBtnCallBack", &TasksPopup::closeBtnCallBack);
    // The button with this selector sits in the row's scene file. It resolves here because the
    // rows are loaded with this popup as owner.
    bindSelector("collectBtnCallBack", &TasksPopup::collectBtnCallBack);
}

TasksPopup* TasksPopup::create() { return createPopup<TasksPopup>(); }

namespace {

// Points a row has beyond its measure.
constexpr float kRowPadding = 20.0f;

}  // namespace

void TasksPopup::onLoaded() {
    title->setString(kzq::Localization::getInstance()->getLocalizedString("taskspopup.title"));
    RowList list(scrollView);
    const auto& tasks = TaskMan::getInstance()->taskConfigs;
    // The measuring below takes the first task, which an empty table does not have.
    if (tasks.empty()) return;
    const float width = scrollView->getViewSize().width;
    TaskItemLoader* loader = TaskItemLoader::getInstance();
    // A row read only to measure.
    const TaskItem* measure = loader->loadNode(TaskItem::kSceneFile, nullptr);
    if (measure == nullptr) return;
    // One height serves all rows, since getHeight ignores the task it is given. An icon 80 points
    // wide gives rows of 100.
    const float height = measure->getHeight(tasks.begin()->second) + kRowPadding;
    for (const auto& [id, task] : tasks) {
        // Read with the popup as owner: the row's collect button calls the popup.
        TaskItem* row = loader->loadNode(TaskItem::kSceneFile, engine::Size(width, height), this);
        if (row == nullptr) continue;
        row->setData(task);
        list.add(row, height);
    }
    list.finish();
}

void TasksPopup::onExit() {
    kzq::ModalLayer::onExit();
    flight_.finishNow();
}

void TasksPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    // Leaving the parent may drop the last reference to the popup. playClick is static and touches
    // no field, so it can still follow; anything that uses a member has to go above the removal.
    playClick();
}

void TasksPopup::collectBtnCallBack(engine::Ref* sender, engine::Control::EventType) {
    playClick();
    // The cast is unchecked, so the user data must be the TaskItem pointer that setData stored. It
    // is null for a button whose row was never made collectable.
    auto* row = static_cast<TaskItem*>(static_cast<engine::Node*>(sender)->getUserData());
    if (row == nullptr) return;
    TaskMan* tasks = TaskMan::getInstance();
    // Looked up by id now: the table may have been replaced since the row was made.
    const auto task = tasks->taskConfigs.find(row->getTaskId());
    if (task == tasks->taskConfigs.end()) return;
    // The reward kinds are noted before collecting, so the task record is not read again once
    // collectReward has run.
    bool coins = false;
    bool exp = false;
    for (const TaskReward& reward : task->second.rewards) {
        coins = coins || reward.type == 1 || reward.type == 3;
        exp = exp || reward.type == 0 || reward.type == 2;
    }
    // On a refusal the row keeps its collect button and no icon flies.
    if (!tasks->collectReward(row->getTaskId())) return;
    row->onCollectReward();
    if (coins) flight_.flyCoins(this, row->getCoinIconWorldPos());
    if (exp) flight_.flyExp(this, row->getExpIconWorldPos());
}
