// The pay table's first page: the rules of the game, read from its scene file into
// the pay table's page strip.
#pragma once

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
}

class PayTableRule : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "PayTableRule";
    static constexpr const char* kSceneFile = "ccb/PayTableRule.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static PayTableRule* create();
    PayTableRule();

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* rule1 = nullptr;
    engine::Label* rule2 = nullptr;
    engine::Label* rule3 = nullptr;

protected:
    void onLoaded() override;
};

class PayTableRuleLoader : public ViewLoader<PayTableRuleLoader, PayTableRule, engine::NodeLoader> {};
