// The views' pictures: every view opens through its opener on the sample state and
// comes in, and the views whose content is made after loading show it: the pay
// table's symbol page a box for each of the machine's symbols (which the page's
// scene file alone lacks), a match-two board its dealt tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "ViewOpeners.h"
#include "engine/Image.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/testing/SceneShot.h"
#include "kzq/platform/GooglePlayShopMan.h"
#include "kzq/platform/PurchasePlatform.h"
#include "logic/Game.h"
#include "logic/SlotConfig.h"
#include "support/ViewFixture.h"
#include "view/PayTableNormalSymbol.h"
#include "view/ViewCatalogue.h"

namespace {

using engine::testing::NodeFinder;

// The colour the pictures write each placeholder box's art name in (one per box).
constexpr uint32_t kArtNameColour = 0x82e1ffff;
constexpr const char* kFreshSceneName = "fresh";

const ViewEntry& entryOf(const char* className) {
    for (const ViewEntry& entry : viewCatalogue()) {
        if (std::strcmp(entry.className, className) == 0) return entry;
    }
    static const ViewEntry kNone{};
    ADD_FAILURE() << "no view " << className;
    return kNone;
}

class ViewShotsTest : public testsupport::ViewTest {
protected:
    void TearDown() override {
        // The shop opener registers the built-in shop; no other test expects it.
        kzq::ShopMan::activateShopMan(kzq::GooglePlayShopMan::getInstance(), false);
        kzq::ShopMan::_supportedShopMans.erase(kzq::PurchasePlatform::kGooglePlay);
        ViewTest::TearDown();
    }

    // A fresh empty scene running in place of the last.
    engine::Scene* freshScene() {
        engine::Scene* fresh = engine::Scene::create();
        fresh->setName(kFreshSceneName);
        engine::Director::getInstance()->replaceScene(fresh);
        step();
        return fresh;
    }

    // Opens the view as the pictures do and steps until it has come in; false when it
    // does not open.
    bool openAsShot(const ViewEntry& entry) {
        engine::Scene* fresh = freshScene();
        if (!viewshots::prepare(viewshots::machineOf(entry))) return false;
        if (viewshots::open(entry, fresh) == nullptr) return false;
        advance(viewshots::settleSeconds(entry));
        return true;
    }

    // Only the view's scene file read, on the sample state and a fresh scene.
    void readBare(const ViewEntry& entry) {
        engine::Scene* fresh = freshScene();
        ASSERT_TRUE(viewshots::prepare(viewshots::machineOf(entry)));
        engine::Node* view = entry.read(engine::Director::getInstance()->getWinSize(), nullptr);
        ASSERT_NE(view, nullptr);
        fresh->addChild(view, kPopupZOrder);
        advance(viewshots::settleSeconds(entry));
    }

    static engine::Image picture() {
        engine::Image image;
        EXPECT_TRUE(engine::testing::SceneShot::capture(image));
        return image;
    }

    // Pixels of the art-name colour inside the node's content rectangle.
    static int artNamePixels(const engine::Image& image, const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        const int height = image.getHeight();
        const auto px = [](float points) { return static_cast<int>(points * kContentScale); };
        int count = 0;
        for (int y = height - px(std::max(a.y, b.y)); y < height - px(std::min(a.y, b.y)); ++y) {
            for (int x = px(std::min(a.x, b.x)); x < px(std::max(a.x, b.x)); ++x) {
                count += image.pixelAt(x, y) == kArtNameColour ? 1 : 0;
            }
        }
        return count;
    }

    // Tiles of the first level of a match-two board, as the scene file names them.
    static constexpr int kBoardTiles = 12;
    static std::string tileName(int tile) { return "symbol_1_" + std::to_string(tile); }
};

TEST_F(ViewShotsTest, EveryViewOpensAndComesIn) {
    for (const ViewEntry& entry : viewCatalogue()) {
        SCOPED_TRACE(entry.className);
        ASSERT_TRUE(openAsShot(entry));
        if (entry.kind == ViewKind::kScreen) {
            EXPECT_NE(scene()->getName(), kFreshSceneName);
        }
        EXPECT_EQ(engine::Director::getInstance()->getRunningTransition(), nullptr);
    }
}

TEST_F(ViewShotsTest, ThePayTableSymbolPageShowsABoxForEachOfTheMachinesSymbols) {
    const ViewEntry& entry = entryOf(PayTableNormalSymbol::kClassName);
    readBare(entry);
    const auto* bare = NodeFinder::findByClass<PayTableNormalSymbol>(scene());
    ASSERT_NE(bare, nullptr);
    for (const engine::Node* holder : bare->symbolHolders) {
        EXPECT_EQ(NodeFinder::findByClass<engine::Sprite>(const_cast<engine::Node*>(holder)), nullptr);
    }

    ASSERT_TRUE(openAsShot(entry));
    auto* page = NodeFinder::findByClass<PayTableNormalSymbol>(scene());
    ASSERT_NE(page, nullptr);
    const SlotConfig* machine = Game::getInstance()->curSlotConfig;
    ASSERT_NE(machine, nullptr);
    size_t ordinary = 0;
    for (const auto& symbol : machine->symbols) ordinary += symbol.first >= kSymbolOrdinaryFirst ? 1 : 0;
    ASSERT_GT(ordinary, 0u);
    ASSERT_LT(ordinary, page->symbolHolders.size());  // the last holder stays empty

    const engine::Image image = picture();
    for (size_t i = 0; i < page->symbolHolders.size(); ++i) {
        SCOPED_TRACE("holder " + std::to_string(i + 1));
        const engine::Node* holder = page->symbolHolders[i];
        const auto* symbol = NodeFinder::findByClass<engine::Sprite>(const_cast<engine::Node*>(holder));
        if (i < ordinary) {
            ASSERT_NE(symbol, nullptr);
            EXPECT_GT(artNamePixels(image, symbol), 0);
        } else {
            EXPECT_EQ(symbol, nullptr);
        }
    }
}

TEST_F(ViewShotsTest, AMatchTwoBoardShowsItsDealtTiles) {
    for (const char* board : {"EgyptBonusScene", "JewelBonusScene", "SeaBonusScene"}) {
        SCOPED_TRACE(board);
        ASSERT_TRUE(openAsShot(entryOf(board)));
        const engine::Image dealt = picture();
        for (int tile = 1; tile <= kBoardTiles; ++tile) {
            const engine::Node* node = NodeFinder::findByName(scene(), tileName(tile));
            ASSERT_NE(node, nullptr) << tileName(tile);
            EXPECT_TRUE(node->isVisibleUpwards()) << tileName(tile);
            EXPECT_GT(artNamePixels(dealt, node), 0) << tileName(tile);
        }
    }
}

}  // namespace
