// Makes the node visible.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    // Autoreleased.
    static Show* create();

private:
    Show() = default;
    void execute() override;
};

}  // namespace engine
