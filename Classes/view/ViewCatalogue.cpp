/*
 * Lists the game's popups, pay table pages, list rows and bonus screens in one table, so code can
 * load or register a view without naming its class. Each entry joins a view's name, scene file and
 * kind with two functions made from its loader type by the templates below. One function reads the
 * view from its file; the other touches the loader's instance. registerViewLoaders walks the table
 * and calls the second function of every entry, so a view added to the table is registered without
 * further changes here.
 */
#include "view/ViewCatalogue.h"

#include "engine/math/Size.h"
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

namespace {

// Turns a loader type into an ordinary function. Every instantiation has the same parameters and
// returns a plain Node pointer, which is what lets loaders of unrelated types sit in the same
// column of the table. A caller that needs the concrete view has to cast the result. The pointer
// from loadNode is passed on unchecked, so a caller must handle null, as TasksPopup does for its
// rows.
template <class Loader>
engine::Node* read(const engine::Size& parentSize, engine::Ref* owner) {
    // The scene file comes from the loader's own view type, not from the table entry, so the path
    // stored in an entry has no influence on what is read here. ViewType is not declared in
    // loaders such as TaskItemLoader, whose bodies are empty; it reaches them through their
    // ViewLoader base. The owner is handed on as the object whose selectors the file's buttons may
    // call, as with a task row owned by its popup.
    return Loader::getInstance()->loadNode(Loader::ViewType::kSceneFile, parentSize, owner);
}

// Calls getInstance only for its effect and drops the result. Like read, it gives each loader type
// a function of one common shape, here without parameters, so the table can hold them side by
// side.
template <class Loader>
void registerLoader() {
    Loader::getInstance();
}

}  // namespace

// The table is built on the first call and kept until the program ends; later calls return the
// same object. Since C++11 the language makes this first construction happen once even if several
// threads arrive together.
const std::vector<ViewEntry>& viewCatalogue() {
    // An entry gives the name, scene file, kind, read function and register function, in that
    // order. TaskItem's entry, for example, pairs "TaskItem" and "ccb/TaskItem.ccbi" with kRow and
    // the two functions made from TaskItemLoader. All five values must belong to the same view:
    // the functions share their signatures, so the compiler accepts an entry that names another
    // view's loader. A new view also needs its header included above, since the entry uses both
    // its constants and its loader type.
    static const std::vector<ViewEntry> entries = {
        {AdjustBetHintPopup::kClassName, AdjustBetHintPopup::kSceneFile, ViewKind::kPopup,
         &read<AdjustBetHintPopupLoader>, &registerLoader<AdjustBetHintPopupLoader>},
        {BigWinPopup::kClassName, BigWinPopup::kSceneFile, ViewKind::kPopup, &read<BigWinPopupLoader>,
         &registerLoader<BigWinPopupLoader>},
        {CongraPopup::kClassName, CongraPopup::kSceneFile, ViewKind::kPopup, &read<CongraPopupLoader>,
         &registerLoader<CongraPopupLoader>},
        {JackpotPopup::kClassName, JackpotPopup::kSceneFile, ViewKind::kPopup, &read<JackpotPopupLoader>,
         &registerLoader<JackpotPopupLoader>},
        {FlameSymbolPopup::kClassName, FlameSymbolPopup::kSceneFile, ViewKind::kPopup, &read<FlameSymbolPopupLoader>,
         &registerLoader<FlameSymbolPopupLoader>},
        {JackpotSymbolPopup::kClassName, JackpotSymbolPopup::kSceneFile, ViewKind::kPopup,
         &read<JackpotSymbolPopupLoader>, &registerLoader<JackpotSymbolPopupLoader>},
        {JigsawSymbolPopup::kClassName, JigsawSymbolPopup::kSceneFile, ViewKind::kPopup, &read<JigsawSymbolPopupLoader>,
         &registerLoader<JigsawSymbolPopupLoader>},
        {MenuPopup::kClassName, MenuPopup::kSceneFile, ViewKind::kPopup, &read<MenuPopupLoader>,
         &registerLoader<MenuPopupLoader>},
        {PayTablePopup::kClassName, PayTablePopup::kSceneFile, ViewKind::kPopup, &read<PayTablePopupLoader>,
         &registerLoader<PayTablePopupLoader>},
        {PayTableRule::kClassName, PayTableRule::kSceneFile, ViewKind::kPage, &read<PayTableRuleLoader>,
         &registerLoader<PayTableRuleLoader>},
        {PayTableSpecialSymbol::kClassName, PayTableSpecialSymbol::kSceneFile, ViewKind::kPage,
         &read<PayTableSpecialSymbolLoader>, &registerLoader<PayTableSpecialSymbolLoader>},
        {PayTableSpecialSymbol2::kClassName, PayTableSpecialSymbol2::kSceneFile, ViewKind::kPage,
         &read<PayTableSpecialSymbol2Loader>, &registerLoader<PayTableSpecialSymbol2Loader>},
        {PayTableJackpot::kClassName, PayTableJackpot::kSceneFile, ViewKind::kPage, &read<PayTableJackpotLoader>,
         &registerLoader<PayTableJackpotLoader>},
        {PayTableNormalSymbol::kClassName, PayTableNormalSymbol::kSceneFile, ViewKind::kPage,
         &read<PayTableNormalSymbolLoader>, &registerLoader<PayTableNormalSymbolLoader>},
        {DailyBonusPopup::kClassName, DailyBonusPopup::kSceneFile, ViewKind::kPopup, &read<DailyBonusPopupLoader>,
         &registerLoader<DailyBonusPopupLoader>},
        {LevelUpPopup::kClassName, LevelUpPopup::kSceneFile, ViewKind::kPopup, &read<LevelUpPopupLoader>,
         &registerLoader<LevelUpPopupLoader>},
        {TasksPopup::kClassName, TasksPopup::kSceneFile, ViewKind::kPopup, &read<TasksPopupLoader>,
         &registerLoader<TasksPopupLoader>},
        {TaskItem::kClassName, TaskItem::kSceneFile, ViewKind::kRow, &read<TaskItemLoader>,
         &registerLoader<TaskItemLoader>},
        {EventsPopup::kClassName, EventsPopup::kSceneFile, ViewKind::kPopup, &read<EventsPopupLoader>,
         &registerLoader<EventsPopupLoader>},
        {EventsItem::kClassName, EventsItem::kSceneFile, ViewKind::kRow, &read<EventsItemLoader>,
         &registerLoader<EventsItemLoader>},
        {ShopPopup::kClassName, ShopPopup::kSceneFile, ViewKind::kPopup, &read<ShopPopupLoader>,
         &registerLoader<ShopPopupLoader>},
        {ShopItem::kClassName, ShopItem::kSceneFile, ViewKind::kRow, &read<ShopItemLoader>,
         &registerLoader<ShopItemLoader>},
        {OutOfMoneyPopup::kClassName, OutOfMoneyPopup::kSceneFile, ViewKind::kPopup, &read<OutOfMoneyPopupLoader>,
         &registerLoader<OutOfMoneyPopupLoader>},
        {SettingPopup::kClassName, SettingPopup::kSceneFile, ViewKind::kPopup, &read<SettingPopupLoader>,
         &registerLoader<SettingPopupLoader>},
        {DiscountPopup::kClassName, DiscountPopup::kSceneFile, ViewKind::kPopup, &read<DiscountPopupLoader>,
         &registerLoader<DiscountPopupLoader>},
        {VersionUpdatePopup::kClassName, VersionUpdatePopup::kSceneFile, ViewKind::kPopup,
         &read<VersionUpdatePopupLoader>, &registerLoader<VersionUpdatePopupLoader>},
        {PirateBonusScene::kClassName, PirateBonusScene::kSceneFile, ViewKind::kScreen, &read<PirateBonusSceneLoader>,
         &registerLoader<PirateBonusSceneLoader>},
        {ChristmasBonusScene::kClassName, ChristmasBonusScene::kSceneFile, ViewKind::kScreen,
         &read<ChristmasBonusSceneLoader>, &registerLoader<ChristmasBonusSceneLoader>},
        {HallowmasBonusScene::kClassName, HallowmasBonusScene::kSceneFile, ViewKind::kScreen,
         &read<HallowmasBonusSceneLoader>, &registerLoader<HallowmasBonusSceneLoader>},
        {SeaBonusScene::kClassName, SeaBonusScene::kSceneFile, ViewKind::kScreen, &read<SeaBonusSceneLoader>,
         &registerLoader<SeaBonusSceneLoader>},
        {EgyptBonusScene::kClassName, EgyptBonusScene::kSceneFile, ViewKind::kScreen, &read<EgyptBonusSceneLoader>,
         &registerLoader<EgyptBonusSceneLoader>},
        {JewelBonusScene::kClassName, JewelBonusScene::kSceneFile, ViewKind::kScreen, &read<JewelBonusSceneLoader>,
         &registerLoader<JewelBonusSceneLoader>},
        {ForestBonusScene::kClassName, ForestBonusScene::kSceneFile, ViewKind::kScreen, &read<ForestBonusSceneLoader>,
         &registerLoader<ForestBonusSceneLoader>},
        {MagicBonusScene::kClassName, MagicBonusScene::kSceneFile, ViewKind::kScreen, &read<MagicBonusSceneLoader>,
         &registerLoader<MagicBonusSceneLoader>},
        {AerospaceBonusScene::kClassName, AerospaceBonusScene::kSceneFile, ViewKind::kScreen,
         &read<AerospaceBonusSceneLoader>, &registerLoader<AerospaceBonusSceneLoader>},
        {FruitBonusScene::kClassName, FruitBonusScene::kSceneFile, ViewKind::kScreen, &read<FruitBonusSceneLoader>,
         &registerLoader<FruitBonusSceneLoader>},
        {CandyBonusScene::kClassName, CandyBonusScene::kSceneFile, ViewKind::kScreen, &read<CandyBonusSceneLoader>,
         &registerLoader<CandyBonusSceneLoader>},
        {JigsawBonusLayer::kClassName, JigsawBonusLayer::kSceneFile, ViewKind::kScreen, &read<JigsawBonusLayerLoader>,
         &registerLoader<JigsawBonusLayerLoader>},
    };
    // Callers get a reference to the shared table, not a copy, so pointers to its entries stay
    // valid while the program runs. The const keeps them from changing it.
    return entries;
}

// Goes through the entries in table order and ends with every listed loader's getInstance called.
// If nothing has used the catalogue before, this call also builds it. It makes no loadNode call of
// its own, so the cost of reading scene files comes later, when an entry's read function or a
// loader is used.
void registerViewLoaders() {
    for (const ViewEntry& entry : viewCatalogue()) entry.registerLoader();
}
