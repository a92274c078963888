// Calls a function (typically a member callback bound to its object). The node the
// action runs on stays alive through the call, even if the call removes it.
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    // Autoreleased; an empty function is allowed and does nothing.
    static CallFunc* create(std::function<void()> function);
    // Runs the function now, without running the action (widgets keep
    // call-functions as their handlers).
    void call() const {
        if (function_) function_();
    }

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    void execute() override;

    std::function<void()> function_;
};

}  // namespace engine
