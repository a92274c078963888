// Calls a function with the node the action runs on, which stays alive through the
// call even if the call removes it.
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFuncN : public ActionInstant {
public:
    // Autoreleased; an empty function is allowed and does nothing.
    static CallFuncN* create(std::function<void(Node*)> function);

private:
    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}
    void execute() override;

    std::function<void(Node*)> function_;
};

}  // namespace engine
