// The lobby: one page of machine tiles, the coin counter and experience badge,
// the timed bonus, and the buttons for settings, events and daily rewards. Built
// anew on every visit from Game, ConfigMan and TaskMan; it keeps nothing.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
namespace kzq {
class WEvent;
}

class LobbyScene : public engine::Layer {
public:
    // The coins of a collected bonus: how many fly, and in what time.
    static constexpr int kBonusCoinCount = 20;
    static constexpr float kBonusCoinSeconds = 1.0f;
    static constexpr float kBonusCoinStagger = 0.04f;
    static constexpr int kPopupZOrder = 999;
    static constexpr int kCurtainZOrder = 9999;

    // A new autoreleased scene holding a fresh lobby.
    static engine::Scene* scene();
    // A new autoreleased lobby (a plain layer; it builds itself once it has entered);
    // null when it cannot be made.
    static LobbyScene* create();

    // The children of the lobby (page, bars, heads-up nodes, buttons, hints).
    void initUI();
    // The events hint shows exactly when the server lists an event the player has not seen.
    void checkNewEventHint();
    // The rewards hint shows exactly when a finished task waits to be collected.
    void checkNewActivityHint();

    void onGetServerInfo(kzq::WEvent* event);
    // The coin flight of a collected timed bonus.
    void onCollectBonus(kzq::WEvent* event);
    // A page's choice of a machine: enters it when the game core allows it.
    void onChooseSlot(kzq::WEvent* event);

    void settingBtnCallBack(engine::Ref* sender);
    void msgBtnCallBack(engine::Ref* sender);
    void activityBtnCallBack(engine::Ref* sender);
    // Operations no button of the lobby is bound to.
    void slotBtnCallBack(engine::Ref* sender);
    void rankingBtnCallBack(engine::Ref* sender);
    void feedbackBtnCallBack(engine::Ref* sender);

    // The first flying coin landed: the counter counts up.
    void firstBonusCoinFlyingEnd();
    // Removes the node from its parent with clean-up.
    void removeCallBack(engine::Node* node);

    // Music, the children, the listeners, the hints, the daily bonus, the curtain.
    void onEnterTransitionDidFinish() override;
    // Music and effects stop; the lobby's listeners on the game bus go.
    void onExit() override;

    engine::Sprite* getEventHint() const { return eventHint_; }
    engine::Sprite* getActivityHint() const { return activityHint_; }

    LobbyScene() = default;
    ~LobbyScene() override;

private:
    engine::Sprite* eventHint_ = nullptr;
    engine::Sprite* activityHint_ = nullptr;
    bool built_ = false;
};
