// One row of the daily tasks popup: a task's description, its coin and experience
// rewards, its progress and its collect button.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class TaskConfig;

class TaskItem : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "TaskItem";
    static constexpr const char* kSceneFile = "ccb/TaskItem.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static TaskItem* create();
    TaskItem();

    // Fills the row from the task: its description, rewards, progress or collect
    // button. The row keeps the task's id, never the record (a new tuning table
    // replaces the records).
    void setData(const TaskConfig& config);
    // The row's height measure: the width of "iconActive" (the task is not consulted).
    float getHeight(const TaskConfig& config) const;
    // The collected look: the inactive icon and "collected count/count".
    void onCollectReward();
    // Where the coin and experience icons are, world points.
    engine::Vec2 getCoinIconWorldPos() const;
    engine::Vec2 getExpIconWorldPos() const;
    // The task the row shows.
    int getTaskId() const { return taskId_; }

    // Members, held while bound.
    engine::Sprite* iconActive = nullptr;
    engine::Sprite* iconInactive = nullptr;
    engine::Label* labelDesc = nullptr;
    engine::Sprite* iconCoin = nullptr;
    engine::Label* labelCoin = nullptr;
    engine::Sprite* iconDiamond = nullptr;
    engine::Label* labelDiamond = nullptr;
    engine::Label* labelStatus = nullptr;
    engine::ControlButton* collectBtn = nullptr;
    engine::Label* labelCollect = nullptr;

private:
    int taskId_ = 0;
    // The count the task asks for, kept for the collected look.
    int times_ = 0;
};

class TaskItemLoader : public ViewLoader<TaskItemLoader, TaskItem, engine::NodeLoader> {};
