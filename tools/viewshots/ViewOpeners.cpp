/*
 * Opens one catalogue view at a time on a scene the caller supplies, choosing the way in by the
 * view's class name and kind. prepare must run before open, because the openers work on the shared
 * singletons it resets and fills (Game, LogicMan, TaskMan, NotificationMan, ConfigMan); machineOf
 * gives the machine to pass to it. open then loads a popup itself, or calls the game's own opener
 * and searches the scene for the result, and hands back null on failure. A bonus screen appears
 * only once frames are stepped, so the caller advances by settleSeconds before it looks at the
 * picture.
 */
#include "ViewOpeners.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/math/Size.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Random.h"
#include "kzq/platform/GooglePlayShopMan.h"
#include "kzq/platform/PurchasePlatform.h"
#include "kzq/ui/PagedScrollView.h"
#include "logic/ConfigMan.h"
#include "logic/EventConfig.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/NotificationConfig.h"
#include "logic/NotificationMan.h"
#include "logic/TaskConfig.h"
#include "logic/TaskMan.h"
#include "view/CongraPopup.h"
#include "view/DailyBonusPopup.h"
#include "view/DiscountPopup.h"
#include "view/EventsItem.h"
#include "view/EventsPopup.h"
#include "view/LevelUpPopup.h"
#include "view/PayTableJackpot.h"
#include "view/PayTableNormalSymbol.h"
#include "view/PayTablePopup.h"
#include "view/PayTableRule.h"
#include "view/PayTableSpecialSymbol.h"
#include "view/PayTableSpecialSymbol2.h"
#include "view/ShopItem.h"
#include "view/ShopPopup.h"
#include "view/TaskItem.h"
#include "view/TasksPopup.h"
#include "view/ViewCatalogue.h"
#include "view/bonus/AerospaceBonusScene.h"
#include "view/bonus/CandyBonusScene.h"
#include "view/bonus/ChristmasBonusScene.h"
#include "view/bonus/EgyptBonusScene.h"
#include "view/bonus/ForestBonusScene.h"
#include "view/bonus/FruitBonusScene.h"
#include "view/bonus/HallowmasBonusScene.h"
#include "view/bonus/JewelBonusScene.h"
#include "view/bonus/JigsawBonusLayer.h"
#include "view/bonus/MagicBonusScene.h"
#include "view/bonus/PirateBonusScene.h"
#include "view/bonus/SeaBonusScene.h"

namespace viewshots {

namespace {

// Rows lifted out of a popup are added at this order too.
constexpr int kPopupZOrder = 999;
constexpr int kSampleMachine = 1;
// Popups pop in over about a third of a second; two seconds is short of the time after
// which the ones that leave by themselves go.
constexpr double kPopupSeconds = 2.0;
// A bonus screen comes in over 0.6 s, then deals its tiles one by one.
constexpr double kBonusSeconds = 4.0;
// The sample player's balance, hundredths of a coin.
constexpr int64_t kSampleCoins = 5000000;
// Days of the daily-bonus streak the sample player collected before today.
constexpr int kSampleStreakDays = 2;

// Compares the characters, not the pointers: equal string constants need not share one address.
bool named(const ViewEntry& entry, const char* className) { return std::strcmp(entry.className, className) == 0; }

// The machines of the bonus screens.
struct BonusMachine {
    const char* className;
    int machine;
};
// JigsawBonusLayer has no row here, so machineOf gives it kSampleMachine.
constexpr BonusMachine kBonusMachines[] = {
    {PirateBonusScene::kClassName, 1},    {SeaBonusScene::kClassName, 2},        {ForestBonusScene::kClassName, 3},
    {ChristmasBonusScene::kClassName, 4}, {EgyptBonusScene::kClassName, 5},      {MagicBonusScene::kClassName, 6},
    {JewelBonusScene::kClassName, 7},     {AerospaceBonusScene::kClassName, 8},  {FruitBonusScene::kClassName, 9},
    {CandyBonusScene::kClassName, 10},    {HallowmasBonusScene::kClassName, 11},
};

// The pay-table pages in the popup's order.
constexpr const char* kPayTablePages[] = {PayTableRule::kClassName, PayTableSpecialSymbol::kClassName,
                                          PayTableSpecialSymbol2::kClassName, PayTableJackpot::kClassName,
                                          PayTableNormalSymbol::kClassName};

// The strings file must be parsed before this is called; the tool's main does so before the first
// view.
std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

// Builds a task with one condition and exactly one reward; times is the count that the progress in
// TaskData is measured against.
TaskConfig sampleTask(int id, int condType, int times, int rewardType, int amount) {
    TaskConfig task;
    task.taskId = id;
    task.cond.type = condType;
    task.cond.times = times;
    TaskReward reward;
    reward.type = rewardType;
    reward.amount = amount;
    task.rewards.push_back(reward);
    return task;
}

// A task in progress, one to collect, one collected; the events the server might send.
void addSampleLists() {
    constexpr int kExpReward = 0;
    constexpr int kCoinReward = 1;
    TaskMan* tasks = TaskMan::getInstance();
    tasks->setTaskConfigs({sampleTask(1, 0, 20, kCoinReward, 500), sampleTask(2, 1, 3, kExpReward, 40),
                           sampleTask(3, 3, 2, kCoinReward, 1000)});
    // The keys are the task ids given above. The first number is the state (0 in progress, 1 to
    // collect, 2 collected), the second the count reached: 7 of 20, 3 of 3 and 2 of 2, so state
    // and count agree for each task.
    tasks->taskDatas[1] = TaskData(0, 7);
    tasks->taskDatas[2] = TaskData(1, 3);
    tasks->taskDatas[3] = TaskData(2, 2);
    // Assigned, not appended, so preparing one view after another does not pile up events.
    ConfigMan::getInstance()->events = {
        EventConfig("Double experience weekend", "2026-1-1", "Every spin counts twice toward your next level."),
        EventConfig("New machine", "2025-12-20", "The candy machine is open for every player from level 1."),
    };
}

// Null passes straight through with nothing added, so callers can nest a load inside this call and
// test the result once.
engine::Node* addPopup(engine::Scene* scene, engine::Node* popup) {
    if (popup != nullptr) scene->addChild(popup, kPopupZOrder);
    return popup;
}

// The page number is an index into kPayTablePages: PayTableJackpot stands fourth, so it asks for
// page 3. The whole popup is returned, not the page.
engine::Node* openPayTable(engine::Scene* scene, int page) {
    auto* popup = PayTablePopupLoader::getInstance()->loadNode(PayTablePopup::kSceneFile, nullptr);
    if (addPopup(scene, popup) == nullptr) return nullptr;
    popup->pagedScrollLayer->moveToPage(page, false);
    return popup;
}

// The shop as the game opens it, selling the built-in packages.
engine::Node* openShop(engine::Scene* scene) {
    kzq::GooglePlayShopMan* shop = kzq::GooglePlayShopMan::getInstance();
    // The shop is registered before it is opened; a second view that needs it just writes the same
    // entry again.
    kzq::ShopMan::_supportedShopMans[kzq::PurchasePlatform::kGooglePlay] = shop;
    LogicMan::getInstance()->initGooglePlayShopConfigs();
    LogicMan::getInstance()->openShop(shop);
    // The opener's call gives no node here, so the popup is looked up by class; null means it did
    // not reach this scene.
    return engine::testing::NodeFinder::findByClass<ShopPopup>(scene);
}

// The popup's first row of class Row, alone in the middle of the scene.
template <class Row>
engine::Node* liftRow(engine::Scene* scene, engine::Node* popup) {
    if (popup == nullptr) return nullptr;
    Row* row = engine::testing::NodeFinder::findByClass<Row>(popup);
    if (row == nullptr) return nullptr;
    // Leaving its parent drops the parent's reference, which may be the last one. This extra
    // reference keeps the row alive until the scene holds its own, and the release below balances
    // it.
    row->retain();
    // The row leaves first, so that it does not go away together with the popup.
    row->removeFromParent();
    popup->removeFromParent();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // With the anchor at its middle, half the window size centres the row: in a 960 by 640 window
    // it sits at 480, 320.
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPosition(window.width / 2, window.height / 2);
    scene->addChild(row, kPopupZOrder);
    row->release();
    return row;
}

// The result is the old scene, a non-null sign that the start was requested, not that it worked.
// The caller finds that out after stepping frames, by the running scene's name.
engine::Node* openBonusScreen(engine::Scene* scene, bool jigsaw) {
    if (jigsaw) {
        LogicMan::getInstance()->startJigsawBonusGame();
    } else {
        LogicMan::getInstance()->startBonusGame();
    }
    // The game replaces the running scene at the next frame; the caller sees it come in.
    return scene;
}

}  // namespace

// CandyBonusScene gives 10, for example; a class missing from the table falls through to machine
// 1.
int machineOf(const ViewEntry& entry) {
    for (const BonusMachine& bonus : kBonusMachines) {
        if (named(entry, bonus.className)) return bonus.machine;
    }
    return kSampleMachine;
}

// Runs anew for each view. Seed and clock are set and the old progress reset before the sample
// values are written, so that these are what the view finds.
bool prepare(int machine) {
    kzq::Random::seed(kSampleSeed);
    Game::setUpTimeSource([] { return kSampleUpTime; });
    Game* game = Game::getInstance();
    game->resetState();
    TaskMan::getInstance()->resetProgress();
    NotificationMan::getInstance()->resetProgress();
    LogicMan* logic = LogicMan::getInstance();
    logic->clearDelayedEvent();
    logic->initDefaultConfigs();
    logic->initJigsawMap();
    game->serverTimeReady = true;
    // The offset is 1767268800 - 1000 = 1767267800; added to the fixed up-time of 1000 it gives
    // the sample game time. The time source returns a constant, so this clock stands still while
    // frames are stepped.
    game->serverTimeOffset = kSampleGameTime - kSampleUpTime;
    game->coins = kSampleCoins;
    game->level = kSampleLevel;
    game->shownLevel = kSampleLevel;
    game->dailyBonusDay = kSampleStreakDays;
    // Needs the level set above, and comes before the insert below, which a later recount from the
    // level could undo.
    logic->calculateUnlockedSlots();
    // A bonus game's machine is opened whatever level unlocks it.
    game->unlockedSlots.insert(machine);
    addSampleLists();
    // On false the rest of the sample state is already in place; the caller gives up the view.
    if (!game->setCurSlotId(machine)) return false;
    game->betLevel = 1;
    return true;
}

// The first match wins, and a class without a case of its own ends at the entry's reader.
engine::Node* open(const ViewEntry& entry, engine::Scene* scene) {
    for (int page = 0; page < static_cast<int>(std::size(kPayTablePages)); ++page) {
        if (named(entry, kPayTablePages[page])) return openPayTable(scene, page);
    }
    if (entry.kind == ViewKind::kScreen) return openBonusScreen(scene, named(entry, JigsawBonusLayer::kClassName));
    if (named(entry, ShopPopup::kClassName)) return openShop(scene);
    // The shop is opened first and the row taken from it; a null popup passes through liftRow as
    // null.
    if (named(entry, ShopItem::kClassName)) return liftRow<ShopItem>(scene, openShop(scene));
    if (named(entry, TaskItem::kClassName)) {
        return liftRow<TaskItem>(
            scene, addPopup(scene, TasksPopupLoader::getInstance()->loadNode(TasksPopup::kSceneFile, nullptr)));
    }
    if (named(entry, EventsItem::kClassName)) {
        return liftRow<EventsItem>(
            scene, addPopup(scene, EventsPopupLoader::getInstance()->loadNode(EventsPopup::kSceneFile, nullptr)));
    }
    if (named(entry, DailyBonusPopup::kClassName)) {
        // The first look at the day counts the streak's next day and offers it.
        LogicMan::getInstance()->checkDailyBonus();
        return engine::testing::NodeFinder::findByClass<DailyBonusPopup>(scene);
    }
    if (named(entry, DiscountPopup::kClassName)) {
        NotificationConfig offer;
        offer.notifyId = 1;
        offer.notifyPopup = 1;
        offer.displayTitle = "Weekend offer";
        offer.displayMsg = "Twice the coins in every package until Sunday!";
        offer.displayButton = "shoppopup.buy";
        NotificationMan::getInstance()->doNotify(offer, scene);
        return engine::testing::NodeFinder::findByClass<DiscountPopup>(scene);
    }
    if (named(entry, LevelUpPopup::kClassName)) {
        auto* popup = LevelUpPopupLoader::getInstance()->loadNode(LevelUpPopup::kSceneFile, nullptr);
        if (popup == nullptr) return nullptr;
        // Shows the step from level 4 to 5, ending at the level prepare gave the player.
        popup->setParam(false, kSampleLevel - 1, kSampleLevel);
        return addPopup(scene, popup);
    }
    if (named(entry, CongraPopup::kClassName)) {
        auto* popup = CongraPopupLoader::getInstance()->loadNode(CongraPopup::kSceneFile, nullptr);
        if (popup == nullptr) return nullptr;
        popup->setParam(text("congra.title"), text("congra.bonusgame"));
        return addPopup(scene, popup);
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return addPopup(scene, entry.read(window, nullptr));
}

// Of a screen's 4 seconds the scene change takes 0.6, which leaves about 3.4 for the tiles.
double settleSeconds(const ViewEntry& entry) { return entry.kind == ViewKind::kScreen ? kBonusSeconds : kPopupSeconds; }

}  // namespace viewshots
