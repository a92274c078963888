// Every scene file of the game against the table of its view (copied from the views'
// descriptions, not read from the files): it loads through its loader, its root is of
// the view's class, every member is bound with its kind and every selector is named;
// the view opens, runs its entrance and takes taps on its buttons without a fault.
// The animation-only files read into their root kind with their timelines.
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/reader/SceneReader.h"
#include "engine/reader/TimelineManager.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "kzq/ui/CustomCCBLibrary.h"
#include "kzq/ui/PagedScrollView.h"
#include "kzq/ui/SimpleDocRootLoader.h"
#include "support/TempDir.h"
#include "support/ViewFixture.h"
#include "view/AdjustBetHintPopup.h"
#include "view/BigWinPopup.h"
#include "view/CongraPopup.h"
#include "view/DailyBonusPopup.h"
#include "view/DiscountPopup.h"
#include "view/EventsItem.h"
#include "view/EventsPopup.h"
#include "view/FlameSymbolPopup.h"
#include "view/JackpotPopup.h"
#include "view/JackpotSymbolPopup.h"
#include "view/JigsawSymbolPopup.h"
#include "view/LevelUpPopup.h"
#include "view/MenuPopup.h"
#include "view/OutOfMoneyPopup.h"
#include "view/PayTableJackpot.h"
#include "view/PayTableNormalSymbol.h"
#include "view/PayTablePopup.h"
#include "view/PayTableRule.h"
#include "view/PayTableSpecialSymbol.h"
#include "view/PayTableSpecialSymbol2.h"
#include "view/SettingPopup.h"
#include "view/ShopItem.h"
#include "view/ShopPopup.h"
#include "view/TaskItem.h"
#include "view/TasksPopup.h"
#include "view/VersionUpdatePopup.h"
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

namespace viewtest {
namespace {

// Two tables steer the tests: viewCases() pairs each view file with a function that builds the
// view and with the names it must bind, and kAnimations lists the animation files. A Load hides
// how a view is built: by its own loader, as a list row, or by a themed game's createScene(). The
// tests loop over these tables, except the picture test, which takes viewCatalogue(). A node that
// must last beyond a frame is retained or put on the scene first. Kind says what a bound node has
// to be, and isKind() checks it.
enum Kind { kLabel, kSprite, kButton, kNode, kScroll, kPaged };
using Members = std::vector<std::pair<std::string, Kind>>;

// Joins two lists and keeps their order, which counts because the test compares names with the
// view's own list position by position. The left side is taken by value, so the shared board
// constants can stand there and stay unchanged.
Members operator+(Members a, const Members& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// prefix + "1" ... prefix + count.
Members numbered(const std::string& prefix, int count, Kind kind) {
    Members members;
    // Counting starts at 1 and the number is not padded: "symbol_1_" with 12 gives "symbol_1_1" to
    // "symbol_1_12".
    for (int i = 1; i <= count; ++i) members.emplace_back(prefix + std::to_string(i), kind);
    return members;
}

// A null node is of no kind, because a dynamic_cast of null gives null. A name that was not found
// therefore fails the same check as a node of the wrong class.
bool isKind(engine::Node* node, Kind kind) {
    switch (kind) {
        case kLabel: return dynamic_cast<engine::Label*>(node) != nullptr;
        case kSprite: return dynamic_cast<engine::Sprite*>(node) != nullptr;
        case kButton: return dynamic_cast<engine::ControlButton*>(node) != nullptr;
        // Any node will do; only its presence is checked.
        case kNode: return node != nullptr;
        case kScroll: return dynamic_cast<engine::ScrollView*>(node) != nullptr;
        case kPaged: return dynamic_cast<kzq::PagedScrollView*>(node) != nullptr;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return false;
}

// Reads a file through a view's loader; the view as its root node, or null.
using Load = std::function<engine::Node*(const char* file, engine::Ref* owner)>;

// Through the loader, checking the root's class on the way.
template <class Loader, class View>
Load through() {
    // The lambda captures nothing; the loader and the view are fixed by the template arguments, so
    // one table row needs only the two class names.
    return [](const char* file, engine::Ref* owner) -> engine::Node* {
        View* view = Loader::getInstance()->loadNode(file, owner);
        // Going to Node and back makes the cast look at the object's real class instead of the
        // pointer's declared type. An object of another class turns into null, which the tests
        // report as a failed load.
        return dynamic_cast<View*>(static_cast<engine::Node*>(view));
    };
}
// A list row, read for a parent size of 400 x 70.
template <class Loader, class View>
Load row() {
    // No cast here: a row of the wrong class is caught later, when its viewName() is compared with
    // the table.
    return [](const char* file, engine::Ref* owner) -> engine::Node* {
        return Loader::getInstance()->loadNode(file, engine::Size(400, 70), owner);
    };
}
// A themed bonus game, read the way the game core reads it.
template <class View>
Load bonus() {
    // Both arguments are ignored, since the game picks its own file. The file named in the table
    // still serves for reading the selectors and for the list of shipped files.
    return [](const char*, engine::Ref*) -> engine::Node* { return dynamic_cast<View*>(View::createScene()); };
}

// One view and what its file must give. Members and selectors are compared as lists, so they stand
// in the order in which the view reports them, not in any order that reads well.
struct ViewCase {
    const char* file;
    // Compared with viewName(), and also written as the root's class into the bare document of the
    // test without members.
    const char* className;
    Load load;
    Members members;
    // Only what the view binds itself, even when the buttons that name it sit in its rows:
    // TasksPopup lists "collectBtnCallBack" for the button in TaskItem.
    std::vector<std::string> selectors;
    // Selectors the file names for its owner (a row's popup), which the test supplies.
    std::vector<std::string> ownerSelectors = {};
    // Builds the popup that a row's buttons report to. The defaults let the other table rows end
    // after their selectors; TaskItem and ShopItem are the two that set it.
    Load owner = nullptr;
    const char* ownerFile = nullptr;
};

// The part that the pick games share; each adds its own symbols and its skulls, bombs or dark
// symbols behind it.
const Members kPickBoard = {{"title", kLabel}, {"winCoin", kLabel}};
// The match-two tiles are bound as plain nodes; the file makes them button controls.
const Members kMatchTwoBoard = Members{{"title", kLabel}, {"desc", kLabel}} + numbered("symbol_1_", 12, kButton) +
                               numbered("symbol_2_", 15, kButton) + numbered("symbol_3_", 18, kButton);
// Used unchanged by the forest and the magic game: 4 labels, 12 coins, 12 icons and 3 controls
// make 31 members.
const Members kHiLoBoard =
    Members{{"labelDesc", kLabel}, {"labelWinTable", kLabel}, {"labelHigher", kLabel}, {"labelLower", kLabel}} +
    numbered("coin", 12, kLabel) + numbered("coinIcon", 12, kSprite) +
    Members{{"highlight", kSprite}, {"higherBtn", kButton}, {"lowerBtn", kButton}};

// Builds the table on the first call and returns the same one from then on. As a static inside the
// function it is made when a test runs, after the board constants above it have been set up.
const std::vector<ViewCase>& viewCases() {
    static const std::vector<ViewCase> cases = {
        {"ccb/AdjustBetHintPopup.ccbi",
         "AdjustBetHintPopup",
         through<AdjustBetHintPopupLoader, AdjustBetHintPopup>(),
         {{"labelDesc1", kLabel},
          {"labelDesc2", kLabel},
          {"spinMinus", kSprite},
          {"spinPlus", kSprite},
          {"spinExp", kSprite},
          {"bonusMinus", kSprite},
          {"bonusPlus", kSprite},
          {"bonusExp", kSprite}},
         {}},
        {"ccb/BigWinPopup.ccbi",
         "BigWinPopup",
         through<BigWinPopupLoader, BigWinPopup>(),
         {{"bigwinSprite", kSprite}},
         {}},
        {"ccb/CongraPopup.ccbi",
         "CongraPopup",
         through<CongraPopupLoader, CongraPopup>(),
         {{"title", kLabel}, {"content", kLabel}},
         {}},
        {"ccb/JackpotPopup.ccbi",
         "JackpotPopup",
         through<JackpotPopupLoader, JackpotPopup>(),
         {{"jackpotSprite", kSprite}},
         {}},
        {"ccb/FlameSymbolPopup.ccbi",
         "FlameSymbolPopup",
         through<FlameSymbolPopupLoader, FlameSymbolPopup>(),
         {{"title", kLabel},
          {"symbol", kSprite},
          {"desc", kLabel},
          {"labelButton", kLabel},
          {"confirmButton", kButton}},
         {"confirmBtnCallBack"}},
        {"ccb/JackpotSymbolPopup.ccbi",
         "JackpotSymbolPopup",
         through<JackpotSymbolPopupLoader, JackpotSymbolPopup>(),
         {{"title", kLabel}, {"desc", kLabel}, {"labelButton", kLabel}, {"confirmButton", kButton}},
         {"confirmBtnCallBack"}},
        {"ccb/JigsawSymbolPopup.ccbi",
         "JigsawSymbolPopup",
         through<JigsawSymbolPopupLoader, JigsawSymbolPopup>(),
         {{"title", kLabel},
          {"symbol", kSprite},
          {"desc", kLabel},
          {"labelButton", kLabel},
          {"confirmButton", kButton}},
         {"confirmBtnCallBack"}},
        {"ccb/MenuPopup.ccbi",
         "MenuPopup",
         through<MenuPopupLoader, MenuPopup>(),
         {{"shopNode", kNode},
          {"leaderboardNode", kNode},
          {"settingNode", kNode},
          {"paytableNode", kNode},
          {"lobbyNode", kNode},
          {"shopBtn", kButton},
          {"leaderboardBtn", kButton},
          {"settingBtn", kButton},
          {"backBtn", kButton},
          {"paytableBtn", kButton},
          {"closeBtn", kButton},
          {"labelShop", kLabel},
          {"labelLeaderboard", kLabel},
          {"labelSettings", kLabel},
          {"labelLobby", kLabel},
          {"labelPaytable", kLabel}},
         {"shopBtnCallBack", "leaderboardBtnCallBack", "settingBtnCallBack", "backBtnCallBack", "paytableBtnCallBack",
          "closeBtnCallBack"}},
        {"ccb/PayTablePopup.ccbi",
         "PayTablePopup",
         through<PayTablePopupLoader, PayTablePopup>(),
         {{"prevBtn", kButton},
          {"nextBtn", kButton},
          {"backBtn", kButton},
          {"labelPrev", kLabel},
          {"labelBack", kLabel},
          {"labelNext", kLabel},
          {"pagedScrollLayer", kPaged}},
         {"prevBtnCallBack", "nextBtnCallBack", "backBtnCallBack"}},
        {"ccb/PayTableRule.ccbi",
         "PayTableRule",
         through<PayTableRuleLoader, PayTableRule>(),
         Members{{"title", kLabel}} + numbered("rule", 3, kLabel),
         {}},
        {"ccb/PayTableSpecialSymbol.ccbi",
         "PayTableSpecialSymbol",
         through<PayTableSpecialSymbolLoader, PayTableSpecialSymbol>(),
         {{"title", kLabel},
          {"bonusName", kLabel},
          {"scatterName", kLabel},
          {"wildName", kLabel},
          {"bonusDesc", kLabel},
          {"scatterDesc", kLabel},
          {"wildDesc", kLabel},
          {"scatterPayout", kLabel},
          {"bonusSymbol", kNode},
          {"scatterSymbol", kNode},
          {"wildSymbol", kNode}},
         {}},
        {"ccb/PayTableSpecialSymbol2.ccbi",
         "PayTableSpecialSymbol2",
         through<PayTableSpecialSymbol2Loader, PayTableSpecialSymbol2>(),
         {{"title", kLabel},
          {"flameName", kLabel},
          {"jigsawName", kLabel},
          {"expName", kLabel},
          {"flameDesc", kLabel},
          {"jigsawDesc", kLabel},
          {"expDesc", kLabel},
          {"flameSymbol", kNode},
          {"jigsawSymbol", kNode},
          {"expSymbol", kNode}},
         {}},
        {"ccb/PayTableJackpot.ccbi",
         "PayTableJackpot",
         through<PayTableJackpotLoader, PayTableJackpot>(),
         Members{{"title", kLabel}, {"labelJackpotDesc", kLabel}} + numbered("jackpotSymbol", 5, kNode),
         {}},
        {"ccb/PayTableNormalSymbol.ccbi",
         "PayTableNormalSymbol",
         through<PayTableNormalSymbolLoader, PayTableNormalSymbol>(),
         Members{{"title", kLabel}} + numbered("labelPayout", 8, kLabel) + numbered("symbol", 8, kNode),
         {}},
        {"ccb/DailyBonusPopup.ccbi",
         "DailyBonusPopup",
         through<DailyBonusPopupLoader, DailyBonusPopup>(),
         Members{{"collectBtn", kButton}, {"closeBtn", kButton}, {"labelClose", kLabel}, {"title", kLabel}} +
             numbered("bonus", 6, kNode) + numbered("label", 6, kLabel),
         {"collectBtnCallBack", "closeBtnCallBack"}},
        {"ccb/LevelUpPopup.ccbi",
         "LevelUpPopup",
         through<LevelUpPopupLoader, LevelUpPopup>(),
         {{"bg", kSprite},
          {"labelTitle", kLabel},
          {"light", kSprite},
          {"sprite", kSprite},
          {"coinIcon", kSprite},
          {"labelCoin", kLabel},
          {"labelConfirm", kLabel},
          {"labelShare", kLabel},
          {"confirmBtn", kButton},
          {"shareBtn", kButton}},
         {"confirmBtnCallBack", "shareBtnCallBack"}},
        {"ccb/TasksPopup.ccbi",
         "TasksPopup",
         through<TasksPopupLoader, TasksPopup>(),
         {{"closeBtn", kButton}, {"scrollView", kScroll}, {"title", kLabel}},
         {"closeBtnCallBack", "collectBtnCallBack"}},
        {"ccb/TaskItem.ccbi",
         "TaskItem",
         row<TaskItemLoader, TaskItem>(),
         {{"iconActive", kSprite},
          {"iconInactive", kSprite},
          {"labelDesc", kLabel},
          {"iconCoin", kSprite},
          {"labelCoin", kLabel},
          {"iconDiamond", kSprite},
          {"labelDiamond", kLabel},
          {"labelStatus", kLabel},
          {"collectBtn", kButton},
          {"labelCollect", kLabel}},
         {},
         {"collectBtnCallBack"},
         through<TasksPopupLoader, TasksPopup>(),
         "ccb/TasksPopup.ccbi"},
        {"ccb/EventsPopup.ccbi",
         "EventsPopup",
         through<EventsPopupLoader, EventsPopup>(),
         {{"closeBtn", kButton}, {"scrollView", kScroll}, {"title", kLabel}},
         {"closeBtnCallBack"}},
        {"ccb/EventsItem.ccbi",
         "EventsItem",
         row<EventsItemLoader, EventsItem>(),
         {{"title", kLabel}, {"date", kLabel}, {"content", kLabel}},
         {}},
        {"ccb/ShopPopup.ccbi",
         "ShopPopup",
         through<ShopPopupLoader, ShopPopup>(),
         {{"title", kLabel}, {"labelBuy", kLabel}, {"labelFree", kLabel}, {"buyBtn", kButton}, {"closeBtn", kButton}},
         {"buyBtnCallBack", "itemBtnCallBack", "closeBtnCallBack"}},
        {"ccb/ShopItem.ccbi",
         "ShopItem",
         through<ShopItemLoader, ShopItem>(),
         {{"multiplyNode", kNode},
          {"afterEqualNode", kNode},
          {"check", kSprite},
          {"uncheck", kSprite},
          {"labelOriginCoins", kLabel},
          {"labelDiscount", kLabel},
          {"labelCoins", kLabel},
          {"labelPrice", kLabel},
          {"labelMultiply", kLabel},
          {"itemBtn", kButton}},
         {},
         {"itemBtnCallBack"},
         through<ShopPopupLoader, ShopPopup>(),
         "ccb/ShopPopup.ccbi"},
        {"ccb/OutOfMoneyPopup.ccbi",
         "OutOfMoneyPopup",
         through<OutOfMoneyPopupLoader, OutOfMoneyPopup>(),
         {{"shopBtn", kButton},
          {"shareBtn", kButton},
          {"closeBtn", kButton},
          {"labelShop", kLabel},
          {"labelShare", kLabel},
          {"title", kLabel},
          {"content", kLabel}},
         {"shopBtnCallBack", "shareBtnCallBack", "closeBtnCallBack"}},
        {"ccb/SettingPopup.ccbi",
         "SettingPopup",
         through<SettingPopupLoader, SettingPopup>(),
         {{"musicOnBtn", kButton},
          {"musicOffBtn", kButton},
          {"soundOnBtn", kButton},
          {"soundOffBtn", kButton},
          {"closeBtn", kButton},
          {"title", kLabel},
          {"music", kLabel},
          {"sound", kLabel}},
         {"toggleMusicCallBack", "toggleSoundCallBack", "closeBtnCallBack"}},
        {"ccb/DiscountPopup.ccbi",
         "DiscountPopup",
         through<DiscountPopupLoader, DiscountPopup>(),
         {{"actionBtn", kButton},
          {"closeBtn", kButton},
          {"labelTitle", kLabel},
          {"labelBtn", kLabel},
          {"labelContent", kLabel}},
         {"actionBtnCallBack", "closeBtnCallBack"}},
        {"ccb/VersionUpdatePopup.ccbi",
         "VersionUpdatePopup",
         through<VersionUpdatePopupLoader, VersionUpdatePopup>(),
         {{"updateBtn", kButton},
          {"closeBtn", kButton},
          {"labelUpdate", kLabel},
          {"title", kLabel},
          {"content", kLabel}},
         {"updateBtnCallBack", "closeBtnCallBack"}},
        {"ccb/PirateBonusScene.ccbi",
         "PirateBonusScene",
         bonus<PirateBonusScene>(),
         kPickBoard + numbered("symbol", 15, kButton) + numbered("skull", 2, kSprite),
         {"openSymbolCallBack"}},
        {"ccb/SeaBonusLayer.ccbi", "SeaBonusScene", bonus<SeaBonusScene>(), kMatchTwoBoard, {"symbolBtnCallBack"}},
        {"ccb/ForestBonusScene.ccbi",
         "ForestBonusScene",
         bonus<ForestBonusScene>(),
         kHiLoBoard,
         {"higherBtnCallBack", "lowerBtnCallBack"}},
        {"ccb/ChristmasBonusScene.ccbi",
         "ChristmasBonusScene",
         bonus<ChristmasBonusScene>(),
         kPickBoard + numbered("symbol", 15, kButton) + numbered("bomb", 2, kSprite),
         {"openSymbolCallBack"}},
        {"ccb/EgyptBonusScene.ccbi",
         "EgyptBonusScene",
         bonus<EgyptBonusScene>(),
         kMatchTwoBoard,
         {"symbolBtnCallBack"}},
        {"ccb/MagicBonusScene.ccbi",
         "MagicBonusScene",
         bonus<MagicBonusScene>(),
         kHiLoBoard,
         {"higherBtnCallBack", "lowerBtnCallBack"}},
        {"ccb/JewelBonusScene.ccbi",
         "JewelBonusScene",
         bonus<JewelBonusScene>(),
         kMatchTwoBoard,
         {"symbolBtnCallBack"}},
        {"ccb/AerospaceBonusScene.ccbi",
         "AerospaceBonusScene",
         bonus<AerospaceBonusScene>(),
         {{"labelTitle", kLabel},
          {"labelChances", kLabel},
          {"labelTake", kLabel},
          {"labelRisk", kLabel},
          {"takeBtn", kButton},
          {"riskBtn", kButton}},
         {"takeBtnCallBack", "riskBtnCallBack"}},
        {"ccb/FruitBonusScene.ccbi",
         "FruitBonusScene",
         bonus<FruitBonusScene>(),
         kPickBoard + numbered("lightSymbol", 5, kButton) + numbered("darkSymbol", 5, kSprite),
         {"openSymbolCallBack"}},
        {"ccb/CandyBonusScene.ccbi",
         "CandyBonusScene",
         bonus<CandyBonusScene>(),
         {{"roulette", kSprite}, {"rouletteGrid", kSprite}, {"spinBtn", kButton}, {"spinLabel", kLabel}},
         {"spinBtnCallBack"}},
        {"ccb/HallowmasBonusScene.ccbi",
         "HallowmasBonusScene",
         bonus<HallowmasBonusScene>(),
         kPickBoard + numbered("symbol", 15, kButton) + numbered("skull", 2, kSprite),
         {"openSymbolCallBack"}},
        {"ccb/JigsawBonusLayer.ccbi",
         "JigsawBonusLayer",
         through<JigsawBonusLayerLoader, JigsawBonusLayer>(),
         Members{{"frame", kSprite},
                 {"labelDesc", kLabel},
                 {"labelLeft", kLabel},
                 {"labelBet", kLabel},
                 {"labelMultiply", kLabel},
                 {"labelWin", kLabel},
                 {"textBet", kLabel},
                 {"textMultiply", kLabel},
                 {"textWin", kLabel}} +
             numbered("pieceBtn", 36, kButton),
         {"pieceBtnCallBack"}},
    };
    return cases;
}

// A file that has no view class of its own, so its root and its timelines are all there is to
// compare.
struct AnimationCase {
    const char* file;
    // The test asks only whether this is "ParticleSystem"; "Node" then means a root that is not
    // one.
    const char* rootKind;
    std::vector<std::string> timelines;
};

const std::vector<AnimationCase> kAnimations = {
    {"ccb/SpinCoinAnim.ccbi", "Node", {"CoinVerticalFall"}},
    {"ccb/BonusCoinAnim.ccbi", "Node", {"Shine"}},
    {"ccb/CurtainAnim.ccbi", "Node", {"Open"}},
    {"ccb/JigsawOpenPieceEffect.ccbi", "ParticleSystem", {}},
};

// The control selectors a file names, read from its text.
void selectorsIn(const Json::Value& entry, std::set<std::string>& names) {
    // The entry is const, so looking up a missing key gives a null value and adds nothing. Nodes
    // without properties need no check of their own.
    const Json::Value& selector = entry["properties"]["controlSelector"];
    // The file may give a selector as a plain string or as an object with a "name"; a null value
    // is neither and adds nothing.
    if (selector.isString()) names.insert(selector.asString());
    if (selector.isObject()) names.insert(selector["name"].asString());
    // Goes down the whole tree. An entry without children gives a null value, over which the loop
    // runs zero times. The set keeps a name once, so the 36 piece buttons of the jigsaw can share
    // one selector.
    for (const Json::Value& child : entry["children"]) selectorsIn(child, names);
}

// Reads the file as plain JSON, apart from the engine's reader, so the names found don't depend on
// the binding that they are used to check.
std::set<std::string> selectorsOf(const char* file) {
    Json::Value document;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::ifstream in(std::string(QUORVANE_RESOURCES_DIR) + "/" + file);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // a set. After a failed parse it goes on with what was read, and the failure is already on
    // record.
    EXPECT_TRUE(Json::parseFromStream(builder, in, &document, &errors)) << file << ": " << errors;
    std::set<std::string> names;
    selectorsIn(document["root"], names);
    return names;
}

using SceneFileTest = testsupport::ViewTest;

// Builds each view once and compares what it bound with its table row, then compares the selectors
// in the file's text with those that the view or its owner binds.
TEST_F(SceneFileTest, EveryViewFileBindsTheMembersAndSelectorsOfItsView) {
    // The loop below would pass without complaint over a shorter table, so a lost row has to show
    // here.
    ASSERT_EQ(viewCases().size(), 38u);
    for (const ViewCase& c : viewCases()) {
        SCOPED_TRACE(c.file);
        // Cleared before the owner is read, so the count at the end covers the owner and the view
        // of this case and nothing of an earlier one.
        logs.clear();
        // The owner comes first because the row's loader takes it as the target of the row's
        // buttons. Views without an owner pass null.
        engine::Node* ownerNode = c.owner ? c.owner(c.ownerFile, nullptr) : nullptr;
        if (c.owner) {
            ASSERT_NE(ownerNode, nullptr);
        }
        // Neither this node nor the owner is retained, so the checks all come before the step()
        // that ends the loop.
        engine::Node* root = c.load(c.file, ownerNode);
        ASSERT_NE(root, nullptr) << testing::PrintToString(logs.lines());
        auto* view = dynamic_cast<ViewBinder*>(root);
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->viewName(), c.className);
        EXPECT_TRUE(view->isLoaded());
        // Null means that no member was left unbound; otherwise the failure shows which one was.
        EXPECT_EQ(view->missingMember(), nullptr);
        std::vector<std::string> names;
        for (const auto& member : c.members) {
            names.push_back(member.first);
            engine::Node* node = engine::testing::NodeFinder::findByName(root, member.first);
            // Checked by name in the tree, while memberNames() below tells what the view bound.
            // Together they find a node that is there but unbound, and a name bound to the wrong
            // kind.
            EXPECT_TRUE(isKind(node, member.second)) << member.first;
        }
        // A comparison of vectors, so two names that changed places fail as well as a missing one.
        EXPECT_EQ(view->memberNames(), names);
        EXPECT_EQ(view->selectorNames(), c.selectors);
        // The union of both lists. TaskItem binds nothing itself, so its "collectBtnCallBack" is
        // accepted only because it is listed as a selector of the owner.
        std::set<std::string> named(c.selectors.begin(), c.selectors.end());
        named.insert(c.ownerSelectors.begin(), c.ownerSelectors.end());
        // A popup binds selectors its rows name; each named selector is bound somewhere.
        const std::set<std::string> inFile = selectorsOf(c.file);
        // Checked in this direction alone: a selector that the view binds but its own file does
        // not name is no failure. A set counts a name as 0 or 1.
        for (const std::string& name : inFile) EXPECT_EQ(named.count(name), 1u) << name;
        // Neither count can be negative, so a sum of 0 means that both are 0.
        EXPECT_EQ(logs.count("error:") + logs.count("assert:"), 0u) << testing::PrintToString(logs.lines());
        step();
    }
}

// Puts each view on the scene, lets it run, then taps its visible buttons in table order. A tap
// may close the view, so the parent is asked again before each tap and once more before the
// removal.
TEST_F(SceneFileTest, EveryViewOpensRunsItsEntranceAndTakesTapsOnItsButtons) {
    for (const ViewCase& c : viewCases()) {
        SCOPED_TRACE(c.file);
        // A row's owner binds the row's buttons, so it outlives the row, as in the game.
        engine::Node* ownerNode = c.owner ? c.owner(c.ownerFile, nullptr) : nullptr;
        // Frames run from here on, and the owner is not on the scene, so nothing else would keep
        // it.
        if (ownerNode != nullptr) ownerNode->retain();
        engine::Node* root = c.load(c.file, ownerNode);
        ASSERT_NE(root, nullptr);
        root->retain();  // looked at after a button may have closed it
        scene()->addChild(root, kPopupZOrder);
        advance(5.0);  // past every entrance, and a flash popup's whole show
        for (const auto& member : c.members) {
            // Only buttons are tapped. Plain nodes are skipped, even if the file puts a button
            // inside them.
            if (member.second != kButton) continue;
            engine::Node* button = engine::testing::NodeFinder::findByName(root, member.first);
            // Skips a button that is hidden, itself or through a parent, and the buttons left over
            // once an earlier one has closed the view. The lookup still works then because the
            // view is retained.
            if (button != nullptr && button->isVisibleUpwards() && root->getParent() != nullptr) tapNode(button);
            // Each tap gets a frame to take effect before the next button is judged.
            step();
        }
        // A view that was closed by one of its buttons has no parent any more and needs no
        // removal.
        if (root->getParent() != nullptr) root->removeFromParent();
        // The row goes before its owner, whose callbacks its buttons still name.
        root->release();
        if (ownerNode != nullptr) ownerNode->release();
        step();
    }
}

// Builds each view from a document that holds only the class of its root, so none of its members
// can be bound, then runs it on the scene for five seconds and takes it off.
TEST_F(SceneFileTest, AViewReadWithoutItsMembersEntersAndLeavesWithoutTouchingThem) {
    // Only a damaged file gives such a view: the loaders refuse it, but the reader
    // itself builds it, and what it builds must enter and leave a scene safely.
    registerViewLoaders();
    for (const ViewCase& c : viewCases()) {
        SCOPED_TRACE(c.file);
        // The reader looks up classes in this library, so the view loaders have to be registered
        // before it is used.
        engine::SceneReader reader(kzq::CustomCCBLibrary::getLibrary());
        // For the shop popup the text is {"root": {"class": "ShopPopup"}}, with neither properties
        // nor children.
        const std::string bare = std::string("{\"root\": {\"class\": \"") + c.className + "\"}}";
        engine::Node* root = reader.readNodeGraphFromText(bare, nullptr, engine::Size(480, 320), c.file);
        ASSERT_NE(root, nullptr);
        auto* view = dynamic_cast<ViewBinder*>(root);
        ASSERT_NE(view, nullptr);
        // Makes sure that the view really is the incomplete one this test is about.
        EXPECT_FALSE(view->isLoaded());
        // Some views may leave the scene by themselves within the five seconds; the parent is read
        // after that.
        root->retain();
        scene()->addChild(root, kPopupZOrder);
        advance(5.0);
        if (root->getParent() != nullptr) root->removeFromParent();
        root->release();
        step();
    }
}

// Loads each file without an owner, compares its root and its timeline names, and plays the first
// timeline, if there is one, on the scene.
TEST_F(SceneFileTest, TheAnimationFilesReadIntoTheirRootWithTheirTimelines) {
    for (const AnimationCase& c : kAnimations) {
        SCOPED_TRACE(c.file);
        logs.clear();
        engine::Node* root = kzq::SimpleDocRootLoader::loadNode(c.file, nullptr);
        ASSERT_NE(root, nullptr) << testing::PrintToString(logs.lines());
        const bool particles = dynamic_cast<engine::ParticleSystem*>(root) != nullptr;
        // Compares two truths: a particle root where a node is listed fails just like the reverse.
        EXPECT_EQ(particles, std::string(c.rootKind) == "ParticleSystem");
        engine::TimelineManager* timelines = engine::TimelineManager::getFor(root);
        // A root without a manager counts as an empty list, which is what the particle file
        // expects.
        EXPECT_EQ(timelines != nullptr ? timelines->getTimelineNames() : std::vector<std::string>{}, c.timelines);
        scene()->addChild(root);
        // The list is asked for being empty first, since front() on an empty vector is undefined.
        if (timelines != nullptr && !c.timelines.empty()) timelines->runTimeline(c.timelines.front());
        advance(2.0);
        // Read after the two seconds, so errors from playing count along with those from loading.
        EXPECT_EQ(logs.count("error:"), 0u) << testing::PrintToString(logs.lines());
        // The scene holds the node; emptying it keeps this animation out of the next case.
        scene()->removeAllChildren();
    }
}

// Goes through the catalogue instead of the table above, so its entries' own read functions are
// run as well. Each popup is shown for half a second and then written to a picture.
TEST_F(SceneFileTest, EveryPopupCanBePicturedWithItsMembersNamed) {
    testsupport::TempDir folder;
    for (const ViewEntry& entry : viewCatalogue()) {
        if (entry.kind != ViewKind::kPopup) continue;
        SCOPED_TRACE(entry.className);
        // Read for a parent of 480 x 320, without an owner.
        engine::Node* view = entry.read(engine::Size(480, 320), nullptr);
        ASSERT_NE(view, nullptr);
        scene()->addChild(view, kPopupZOrder);
        advance(0.5);
        // Named after the class, so the pictures of the loop don't overwrite each other.
        const std::string path = folder.file(std::string(entry.className) + ".png");
        ASSERT_TRUE(screenshot(path));
        engine::Image picture;
        // Reading the file back shows that it holds a picture that can be decoded, not merely that
        // writing reported success.
        ASSERT_TRUE(picture.initWithImageFile(path));
        // Twice the 480 x 320 of the popup's parent size in each direction.
        EXPECT_EQ(picture.getWidth(), 960);  // the window in pixels
        EXPECT_EQ(picture.getHeight(), 640);
        scene()->removeAllChildren();
    }
}

// Compares the table with the folder on disk, so that neither can grow or shrink alone.
TEST_F(SceneFileTest, TheGameShipsExactlyTheFilesOfTheTable) {
    std::set<std::string> expected;
    for (const ViewCase& c : viewCases()) expected.insert(c.file);
    for (const AnimationCase& c : kAnimations) expected.insert(c.file);
    // 38 views and 4 animations. A set drops repeats, so two rows with the same file would give
    // fewer than 42.
    ASSERT_EQ(expected.size(), 42u);
    std::set<std::string> shipped;
    // Lists the folder itself and not what lies below it. The order of the entries is unspecified,
    // which the set evens out.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUORVANE_RESOURCES_DIR) + "/ccb")) {
        // The folder goes back in front of the bare file name, to match the form
        // "ccb/ShopPopup.ccbi" of the tables.
        shipped.insert("ccb/" + entry.path().filename().string());
    }
    // Equal sets fail both ways: for a shipped file that no row lists and for a row whose file is
    // not there.
    EXPECT_EQ(shipped, expected);
}

}  // namespace
}  // namespace viewtest
