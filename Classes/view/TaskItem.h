// One row of the daily tasks popup: a task's description, its coin and experience
// rewards, its progress and its collect button.
#pragma once

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class TaskItem : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "TaskItem";
    static constexpr const char* kSceneFile = "ccb/TaskItem.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static TaskItem* create();
    TaskItem();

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
};

class TaskItemLoader : public ViewLoader<TaskItemLoader, TaskItem, engine::NodeLoader> {};
