// The pay table's third page: the flame, jigsaw and experience symbols of the
// machine with their texts.
#pragma once

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
}

class PayTableSpecialSymbol2 : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "PayTableSpecialSymbol2";
    static constexpr const char* kSceneFile = "ccb/PayTableSpecialSymbol2.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static PayTableSpecialSymbol2* create();
    PayTableSpecialSymbol2();

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* flameName = nullptr;
    engine::Label* jigsawName = nullptr;
    engine::Label* expName = nullptr;
    engine::Label* flameDesc = nullptr;
    engine::Label* jigsawDesc = nullptr;
    engine::Label* expDesc = nullptr;
    engine::Node* flameSymbol = nullptr;
    engine::Node* jigsawSymbol = nullptr;
    engine::Node* expSymbol = nullptr;

protected:
    void onLoaded() override;
};

class PayTableSpecialSymbol2Loader
    : public ViewLoader<PayTableSpecialSymbol2Loader, PayTableSpecialSymbol2, engine::NodeLoader> {};
