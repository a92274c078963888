/*
 * Shows six days of a reward streak and pays today's reward when the collect button is pressed.
 * onLoaded picks the days, moves the scene's first cell to today's place and fills each cell
 * through rewardTable and rewardOf, keeping today's result in today_. collectBtnCallBack pays that
 * kept result rather than working it out again, so the sum paid is the sum shown. The close button
 * is off from onLoaded until collect is pressed. After payment, icons fly from today's cell and
 * stampToday marks it a moment later.
 */
#include "view/DailyBonusPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/ServerConfig.h"
#include "logic/TaskMan.h"
#include "logic/TaskReward.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"

DailyBonusPopup::DailyBonusPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("collectBtn", collectBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("labelClose", labelClose);
    bindMember("title", title);
    // The count 6 here and for the labels has to agree with kDaysShown, since onLoaded indexes
    // both vectors up to that constant.
    bindMembers("bonus", cells, 6);
    bindMembers("label", labels, 6);
    bindSelector("collectBtnCallBack", &DailyBonusPopup::collectBtnCallBack);
    bindSelector("closeBtnCallBack", &DailyBonusPopup::closeBtnCallBack);
}

DailyBonusPopup* DailyBonusPopup::create() { return createPopup<DailyBonusPopup>(); }

namespace {

// The task reward kinds that work a percent out of the same bases.
constexpr int kPercentOfLevelExp = 2;
constexpr int kPercentOfTopBet = 3;
// Today is the fifth cell once the streak is longer than the cells before it.
constexpr int kTodayPlaceInLongStreaks = 4;
constexpr const char* kStampImage = "img/ui/dailybonus/win.png";
constexpr uint8_t kPastStampOpacity = 160;
constexpr float kStampDelaySeconds = 0.5f;
constexpr float kStampStartScale = 2.0f;
constexpr float kStampSeconds = 2.0f;
constexpr float kStampElasticPeriod = 0.3f;
constexpr float kAmountFontSize = 15.0f;
constexpr float kAmountMaxWidth = 60.0f;
constexpr float kExpIconScale = 0.8f;

std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

// The result is in the cell's own coordinates, which suits both a child's position and
// convertToWorldSpace on the cell; a positive dy moves up.
engine::Vec2 centreOf(const engine::Node* cell, float dy) {
    const engine::Size size = cell->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2 + dy);
}

}  // namespace

DailyBonusPopup::Table DailyBonusPopup::rewardTable() {
    const ConfigMan* config = ConfigMan::getInstance();
    Table table{config->dailyBonusTypes, config->dailyBonusPercents};
    // Two percents follow those of the typed days and serve all later days, hence the + 2: five
    // types need at least seven percents.
    if (!table.types.empty() && table.percents.size() >= table.types.size() + 2) return table;
    engine::log("error:DailyBonusPopup::rewardTable, %zu types and %zu percents cannot be read, built-in table used",
                table.types.size(), table.percents.size());
    // The defaults go into a local object and only two lists are taken from it, so ConfigMan keeps
    // the server's values as they came and the error line is logged again on the next call.
    ServerConfig builtIn;
    LogicMan::buildDefaultConfig(builtIn);
    return Table{builtIn.dailyBonusTypes, builtIn.dailyBonusPercents};
}

// The caller must pass a dayIndex of 0 or more and a table with at least one type and two more
// percents than types; types.back() and the percents are read here without a test.
DailyBonusPopup::Reward DailyBonusPopup::rewardOf(int dayIndex, const Table& table) {
    Reward reward;
    const int typed = static_cast<int>(table.types.size());
    int percent = 0;
    if (dayIndex < typed) {
        reward.kind = table.types[static_cast<size_t>(dayIndex)];
        percent = table.percents[static_cast<size_t>(dayIndex)];
    } else {
        // After the table the kinds alternate, starting with the one it did not end with.
        const int last = table.types.back();
        // With five types ending in 1 (coins), index 5 is the first untyped day: (5 - 5) % 2 is 0,
        // so the kind is 1 - 1 = 0, experience. Index 6 gives coins again, and so on.
        reward.kind = (dayIndex - typed) % 2 == 0 ? 1 - last : last;
        // Past the typed days the percent no longer depends on the day: the last but one entry is
        // for experience, the last for coins.
        percent = reward.kind == kRewardExp ? table.percents[table.percents.size() - 2] : table.percents.back();
    }
    // The percent is wrapped as a task reward so that TaskMan turns it into an amount, by the same
    // calculation the tasks use.
    TaskReward rule;
    rule.type = reward.kind == kRewardExp ? kPercentOfLevelExp : kPercentOfTopBet;
    rule.amount = percent;
    reward.amount = TaskMan::getInstance()->getTaskRewardAmount(rule);
    return reward;
}

void DailyBonusPopup::onLoaded() {
    closeBtn->setEnabled(false);
    title->setString(text("dailybonuspopup.title"));
    labelClose->setString(text("popup.close"));

    // Six days around today: days 1 to 6 early in a streak, later today is the fifth.
    const int day = std::max(1, Game::getInstance()->dailyBonusDay);
    // Day 3 gives first 1 and today 2, so days 1 to 6 show with the third as today. Day 10 gives
    // first 6 and today 4, so days 6 to 11 show. Day 5 gives today 4 by the first branch, so the
    // place does not jump when the streak reaches day 6.
    const int first = day < kDaysShown ? 1 : day - kTodayPlaceInLongStreaks;
    const int today = day - first;
    // Taken before the swap below, after which cells[0] may be another node.
    todayCell_ = cells[0];
    if (today != 0) {
        const engine::Vec2 where = cells[0]->getPosition();
        cells[0]->setPosition(cells[static_cast<size_t>(today)]->getPosition());
        cells[static_cast<size_t>(today)]->setPosition(where);
        // The nodes have traded places on screen, so the vector entries trade too; from here index
        // i is the i-th day shown. With today 2, cells[2] is now the scene's "bonus1". The labels
        // only change index, their positions are not touched here.
        std::swap(cells[0], cells[static_cast<size_t>(today)]);
        std::swap(labels[0], labels[static_cast<size_t>(today)]);
    }

    const Table table = rewardTable();
    const std::string dayFormat = text("dailybonuspopup.day");
    for (int i = 0; i < kDaysShown; ++i) {
        engine::Node* cell = cells[static_cast<size_t>(i)];
        // Zero-based streak index for rewardOf; the caption below adds 1 back. With first 6, cell
        // 0 has index 5 and reads as day 6.
        const int dayIndex = first - 1 + i;
        const Reward reward = rewardOf(dayIndex, table);
        const bool coins = reward.kind != kRewardExp;
        if (engine::Sprite* icon = engine::Sprite::create(coins ? "img/ui/misc/coin.png" : "img/ui/lobby/exp.png")) {
            if (!coins) icon->setScale(kExpIconScale);
            icon->setPosition(centreOf(cell, 2.0f));
            cell->addChild(icon);
        }
        const std::string amount = "+" + ShowUtils::showCoin(reward.amount, "", false, 0);
        if (engine::Label* label = engine::Label::createWithSystemFont(amount, "Helvetica", kAmountFontSize)) {
            label->setName("amount");
            label->setColor(engine::Color3B(255, 255, 255));
            label->setPosition(centreOf(cell, -20.0f));
            cell->addChild(label);
            kzq::ClientUtils::adjustFontSize(label, kAmountMaxWidth);
        }
        // Today's cell gets a prompt in place of a day number, and the continue keeps it clear of
        // the stamp, which stampToday adds after collecting.
        if (i == today) {
            today_ = reward;
            labels[static_cast<size_t>(i)]->setString(text("dailybonuspopup.tap"));
            continue;
        }
        labels[static_cast<size_t>(i)]->setString(kzq::SafeFormat::format(dayFormat, {dayIndex + 1}));
        // Days before today get a faded stamp at once; days after it get none.
        if (i < today) {
            if (engine::Sprite* stamp = engine::Sprite::create(kStampImage)) {
                stamp->setName("stamp");
                stamp->setOpacity(kPastStampOpacity);
                stamp->setPosition(centreOf(cell, -10.0f));
                cell->addChild(stamp);
            }
        }
    }
}

void DailyBonusPopup::collectBtnCallBack(engine::Ref*, engine::Control::EventType) {
    playClick();
    // Done ahead of the collected_ test, so a repeated call still leaves the popup closable.
    closeBtn->setEnabled(true);
    collectBtn->setEnabled(false);
    if (collected_) return;
    // Set before anything is paid, so a further call returns above and cannot pay twice.
    collected_ = true;
    Game* game = Game::getInstance();
    game->dailyBonusPendingDay = 0;
    // The flight starts at the centre of today's cell, given in world space because the icons fly
    // outside the cell.
    const engine::Vec2 start = todayCell_->convertToWorldSpace(centreOf(todayCell_, 0.0f));
    if (today_.kind != kRewardExp) {
        game->setCoins(game->coins + today_.amount);
        flight_.flyCoins(this, start);
    } else {
        LogicMan::getInstance()->gainExp(today_.amount);
        flight_.flyExp(this, start);
    }
    // The delay lets the icons set off before the stamp lands on the cell they leave.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStampDelaySeconds),
                                       engine::CallFunc::create([this] { stampToday(); })));
}

void DailyBonusPopup::stampToday() {
    engine::Sprite* stamp = engine::Sprite::create(kStampImage);
    if (stamp == nullptr) return;
    stamp->setName("stamp");
    stamp->setPosition(centreOf(todayCell_, -10.0f));
    // Starts at double size and springs to normal size; unlike the past days' stamps it keeps full
    // opacity.
    stamp->setScale(kStampStartScale);
    todayCell_->addChild(stamp);
    stamp->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(kStampSeconds, 1.0f), kStampElasticPeriod));
}

void DailyBonusPopup::onExit() {
    kzq::ModalLayer::onExit();
    flight_.finishNow();
}

void DailyBonusPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
