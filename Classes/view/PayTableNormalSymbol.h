// A pay-table page of up to eight ordinary symbols of the machine, each with its
// payouts by run length.
#pragma once

#include <vector>

#include "engine/nodes/Node.h"
#include "engine/reader/NodeLoader.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
}

class PayTableNormalSymbol : public engine::Node, public ViewBinder {
public:
    static constexpr const char* kClassName = "PayTableNormalSymbol";
    static constexpr const char* kSceneFile = "ccb/PayTableNormalSymbol.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static PayTableNormalSymbol* create();
    PayTableNormalSymbol();

    // Symbols a page shows.
    static constexpr size_t kSymbolsPerPage = 8;

    // Holder i and payout label i show the ordinary symbol of the current machine at
    // position i (1 to 8 ids); holders past the last keep what the scene file gives.
    void setSymbols(const std::vector<int>& symbols);

    // Members, held while bound.
    engine::Label* title = nullptr;
    std::vector<engine::Label*> payoutLabels;  // "labelPayout1" ... "labelPayout8"
    std::vector<engine::Node*> symbolHolders;  // "symbol1" ... "symbol8"

protected:
    // The page's title.
    void onLoaded() override;
};

class PayTableNormalSymbolLoader
    : public ViewLoader<PayTableNormalSymbolLoader, PayTableNormalSymbol, engine::NodeLoader> {};
