// The pay table's second page: the bonus, scatter and wild symbols of the machine
// with their texts and the scatter's free spins.
#pragma once

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
}

class PayTableSpecialSymbol : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "PayTableSpecialSymbol";
    static constexpr const char* kSceneFile = "ccb/PayTableSpecialSymbol.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static PayTableSpecialSymbol* create();
    PayTableSpecialSymbol();

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* bonusName = nullptr;
    engine::Label* scatterName = nullptr;
    engine::Label* wildName = nullptr;
    engine::Label* bonusDesc = nullptr;
    engine::Label* scatterDesc = nullptr;
    engine::Label* wildDesc = nullptr;
    engine::Label* scatterPayout = nullptr;
    engine::Node* bonusSymbol = nullptr;
    engine::Node* scatterSymbol = nullptr;
    engine::Node* wildSymbol = nullptr;

protected:
    void onLoaded() override;
};

class PayTableSpecialSymbolLoader
    : public ViewLoader<PayTableSpecialSymbolLoader, PayTableSpecialSymbol, engine::NodeLoader> {};
