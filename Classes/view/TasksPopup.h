// The daily tasks: one row per task the server configured with its rewards and
// progress, and a button to collect a finished task's rewards.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/RewardFlight.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class ScrollView;
}  // namespace engine

class TasksPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "TasksPopup";
    static constexpr const char* kSceneFile = "ccb/TasksPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static TasksPopup* create();
    TasksPopup();

    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "collectBtnCallBack": collects the pressed row's task rewards and flies their icons.
    void collectBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* closeBtn = nullptr;
    engine::ScrollView* scrollView = nullptr;
    engine::Label* title = nullptr;

    // Going away before the first icon landed still refreshes the heads-up display
    // and plays a queued level-up.
    void onExit() override;

protected:
    // The title and one row per task, in ascending task id, from the top.
    void onLoaded() override;

private:
    RewardFlight flight_;
};

class TasksPopupLoader : public ViewLoader<TasksPopupLoader, TasksPopup> {};
