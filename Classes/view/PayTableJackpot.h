// The pay table's fourth page: the five jackpot letters of the machine and what
// they pay.
#pragma once

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
}

class PayTableJackpot : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "PayTableJackpot";
    static constexpr const char* kSceneFile = "ccb/PayTableJackpot.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static PayTableJackpot* create();
    PayTableJackpot();

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* labelJackpotDesc = nullptr;
    std::vector<engine::Node*> jackpotSymbols;  // "jackpotSymbol1" ... "jackpotSymbol5"

protected:
    void onLoaded() override;
};

class PayTableJackpotLoader : public ViewLoader<PayTableJackpotLoader, PayTableJackpot, engine::NodeLoader> {};
