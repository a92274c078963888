#include "view/TasksPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "view/NodeFactory.h"

TasksPopup::TasksPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("closeBtn", closeBtn);
    bindMember("scrollView", scrollView);
    bindMember("title", title);
    bindSelector("closeBtnCallBack", &TasksPopup::closeBtnCallBack);
    bindSelector("collectBtnCallBack", &TasksPopup::collectBtnCallBack);
}

TasksPopup* TasksPopup::create() { return createPopup<TasksPopup>(); }

void TasksPopup::onLoaded() {
    // TODO(screens): not built yet; the title and one TaskItem row per task in the scroll view, read with the popup as
    // their owner.
}

void TasksPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}

void TasksPopup::collectBtnCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; collects the pressed row's task rewards and flies their icons.
}
