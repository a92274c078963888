// The in-slot menu: entries for the coin shop, the settings, the pay table and the
// way back to the lobby, and a close button.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class MenuPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "MenuPopup";
    static constexpr const char* kSceneFile = "ccb/MenuPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static MenuPopup* create();
    MenuPopup();

    // "shopBtnCallBack": closes the menu and opens the coin shop when exactly one shop is active.
    void shopBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "leaderboardBtnCallBack": closes the menu and opens the leaderboard.
    void leaderboardBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "settingBtnCallBack": closes the menu and opens the settings popup on the running scene.
    void settingBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "backBtnCallBack": returns to the lobby (the scene change takes the menu away).
    void backBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "paytableBtnCallBack": closes the menu and opens the pay table on the running scene.
    void paytableBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Node* shopNode = nullptr;
    engine::Node* leaderboardNode = nullptr;
    engine::Node* settingNode = nullptr;
    engine::Node* paytableNode = nullptr;
    engine::Node* lobbyNode = nullptr;
    engine::ControlButton* shopBtn = nullptr;
    engine::ControlButton* leaderboardBtn = nullptr;
    engine::ControlButton* settingBtn = nullptr;
    engine::ControlButton* backBtn = nullptr;
    engine::ControlButton* paytableBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;
    engine::Label* labelShop = nullptr;
    engine::Label* labelLeaderboard = nullptr;
    engine::Label* labelSettings = nullptr;
    engine::Label* labelLobby = nullptr;
    engine::Label* labelPaytable = nullptr;

protected:
    // The five captions; the leaderboard entry hidden and the settings and pay-table
    // entries spread over the gap it leaves.
    void onLoaded() override;

private:
    // The lobby entry was pressed: the return is under way.
    bool returning_ = false;
};

class MenuPopupLoader : public ViewLoader<MenuPopupLoader, MenuPopup> {};
