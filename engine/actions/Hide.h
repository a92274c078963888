// Makes the node invisible.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    // Autoreleased.
    static Hide* create();

private:
    Hide() = default;
    void execute() override;
};

}  // namespace engine
