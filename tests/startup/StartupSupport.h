// Fixtures of the start-up tests: a shop manager that records its set-up.
#pragma once

#include <vector>

#include "kzq/platform/ShopMan.h"

namespace startuptest {

// A shop of a given purchase platform that notes its id in a journal on init().
class FakeShop final : public kzq::ShopMan {
public:
    FakeShop(int platform, std::vector<int>* journal) : platform_(platform), journal_(journal) {}
    void init() override { journal_->push_back(platform_); }
    void setShopConfig(const kzq::ShopConfig*) override {}
    int getPurchasePlatform() const override { return platform_; }

private:
    int platform_;
    std::vector<int>* journal_;
};

}  // namespace startuptest
