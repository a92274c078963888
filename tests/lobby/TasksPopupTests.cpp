// The daily tasks: a row per task with its description, rewards and progress,
// collecting by touch with the icons' flight, a table replaced while the popup
// shows, a popup that goes before its icons land, and a long list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/TaskMan.h"
#include "view/TaskItem.h"
#include "view/TasksPopup.h"

namespace {

using engine::testing::NodeFinder;

// Reward types: experience, coins, and both as percentages.
constexpr int kExp = 0;
constexpr int kCoins = 1;
constexpr int kExpPercent = 2;

class TasksPopupTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // TaskMan is shared by all tests, so both tables are emptied and a test sees only the
        // tasks it adds itself.
        TaskMan::getInstance()->taskConfigs.clear();
        TaskMan::getInstance()->taskDatas.clear();
    }
    // Can return null, which callers assert before they use the popup. The 0.4 s pass before any
    // row is read or tapped.
    TasksPopup* openTasks() {
        TasksPopup* popup = open<TasksPopupLoader>(TasksPopup::kSceneFile);
        advance(0.4);
        return popup;
    }
    // Collects the task rows among the children of the scroll container, in the order the
    // container holds them, and skips children of other types. The pointers belong to the popup
    // and are good only while it exists.
    static std::vector<TaskItem*> rows(TasksPopup* popup) {
        std::vector<TaskItem*> found;
        for (engine::Node* child : popup->scrollView->getContainer()->getChildren()) {
            if (auto* row = dynamic_cast<TaskItem*>(child)) found.push_back(row);
        }
        return found;
    }
    // Counts how often an event of this type is among those the fixture recorded. The comparison
    // is by text, since the names are strings.
    size_t heard(const char* type) const {
        size_t n = 0;
        for (const std::string& name : events->names) n += name == type ? 1 : 0;
        return n;
    }
};

TEST_F(TasksPopupTest, EachRowShowsItsTaskInIdOrder) {
    struct Case {
        int id;
        int condType;
        int times;
        int status;  // -1: no progress recorded
        int progress;
        const char* desc;
        const char* statusText;  // null: hidden for the collect button
        bool collectable;
        bool collected;
    };
    // No record and status 0 both mean in progress, 1 means ready to collect, and 2 and 3 both
    // take the collected look. A collected row shows the full count whatever progress was
    // recorded: 9 of 5 reads "5/5" and 0 of 1 reads "1/1".
    const Case cases[] = {
        {1, 0, 20, -1, 0, "Spin 20 times", "In progress\n0/20", false, false},
        {2, 1, 3, 0, 2, "Get 3 big wins", "In progress\n2/3", false, false},
        {3, 3, 2, 1, 2, "Play 2 bonus games", nullptr, true, false},
        {4, 6, 5, 2, 9, "Start flame mode 5 times", "Collected\n5/5", false, true},
        {5, 4, 1, 3, 0, "Win 1 jackpots", "Collected\n1/1", false, true},
    };
    // Added out of order: rows follow the ids.
    for (int k = static_cast<int>(std::size(cases)) - 1; k >= 0; --k) {
        const Case& c = cases[k];
        addTask(c.id, c.condType, c.times, {{kCoins, 500}}, c.status, c.progress);
    }
    TasksPopup* popup = openTasks();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->getString(), "DAILY TASKS");
    const std::vector<TaskItem*> list = rows(popup);
    ASSERT_EQ(list.size(), std::size(cases));
    for (size_t i = 0; i < list.size(); ++i) {
        const Case& c = cases[i];
        TaskItem* row = list[i];
        SCOPED_TRACE(c.desc);
        EXPECT_EQ(row->getTaskId(), c.id);
        EXPECT_EQ(row->labelDesc->getString(), c.desc);
        EXPECT_EQ(row->collectBtn->isVisible(), c.collectable);
        EXPECT_EQ(row->labelCollect->isVisible(), c.collectable);
        EXPECT_EQ(row->iconActive->isVisible(), !c.collected);
        EXPECT_EQ(row->iconInactive->isVisible(), c.collected);
        EXPECT_EQ(row->labelStatus->isVisible(), c.statusText != nullptr);
        if (c.statusText != nullptr) {
            EXPECT_EQ(row->labelStatus->getString(), c.statusText);
        }
        if (c.collectable) {
            EXPECT_EQ(row->labelCollect->getString(), "COLLECT");
        }
        // The button carries a pointer to its row only while there is something to collect;
        // otherwise it is null.
        EXPECT_EQ(row->collectBtn->getUserData(), c.collectable ? row : nullptr);
        if (i > 0) {
            // Lower on the screen means a smaller y, so this checks that the rows run from top to
            // bottom by id.
            EXPECT_LT(row->getPositionY(), list[i - 1]->getPositionY());
        }
    }
}

TEST_F(TasksPopupTest, TheRewardsShowTheirKindsAndExperienceAloneTakesTheCoinsPlace) {
    struct Case {
        std::vector<std::pair<int, int>> rewards;
        bool coins;
        bool exp;
        const char* coinText;
        const char* expText;
    };
    // Amounts are in hundredths: 150000 reads "1500", and 2550 experience keeps its decimals as
    // "25.50". A reward of an unknown type shows nothing. Two rewards of one kind are not added up
    // on the row: 100 and then 300 coins read "3".
    const Case cases[] = {
        {{{kCoins, 150000}}, true, false, "1500", nullptr},
        {{{kExp, 2550}}, false, true, nullptr, "25.50"},
        {{{kCoins, 100}, {kExpPercent, 50}}, true, true, "1", "687"},  // 50 of 137500: 6875 units
        {{{7, 100}}, false, false, nullptr, nullptr},
        {{{kCoins, 100}, {kCoins, 300}}, true, false, "3", nullptr},  // the later of a kind shows
    };
    int id = 1;
    // Rising ids keep the rows in the order of the cases, so the same index serves both lists
    // below.
    for (const Case& c : cases) addTask(id++, 0, 10, c.rewards, 0, 0);
    TasksPopup* popup = openTasks();
    ASSERT_NE(popup, nullptr);
    const std::vector<TaskItem*> list = rows(popup);
    ASSERT_EQ(list.size(), std::size(cases));
    for (size_t i = 0; i < list.size(); ++i) {
        const Case& c = cases[i];
        TaskItem* row = list[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row->iconCoin->isVisible(), c.coins);
        EXPECT_EQ(row->labelCoin->isVisible(), c.coins);
        EXPECT_EQ(row->iconDiamond->isVisible(), c.exp);
        EXPECT_EQ(row->labelDiamond->isVisible(), c.exp);
        if (c.coinText != nullptr) {
            EXPECT_EQ(row->labelCoin->getString(), c.coinText);
        }
        if (c.expText != nullptr) {
            EXPECT_EQ(row->labelDiamond->getString(), c.expText);
        }
        // With no coins to show, the experience icon and text move to where the coins would be, so
        // the row has no gap.
        if (c.exp && !c.coins) {
            EXPECT_EQ(row->iconDiamond->getPosition(), row->iconCoin->getPosition());
            EXPECT_EQ(row->labelDiamond->getPosition(), row->labelCoin->getPosition());
        }
    }
}

TEST_F(TasksPopupTest, CollectingPaysOnceTakesTheCollectedLookAndFliesBothRewards) {
    Game* game = Game::getInstance();
    game->coins = 1000;
    // Status 1 with 10 of 10 makes the task ready to collect.
    addTask(4, 0, 10, {{kCoins, 2000}, {kExp, 500}}, 1, 10);
    TasksPopup* popup = openTasks();
    ASSERT_NE(popup, nullptr);
    TaskItem* row = rows(popup).at(0);
    tapNode(row->collectBtn);
    // The reward is paid at the press, 1000 + 2000, and does not wait for the icons to arrive.
    EXPECT_EQ(game->coins, 3000);
    EXPECT_EQ(game->exp, 500);
    EXPECT_EQ(TaskMan::getInstance()->taskDatas.at(4).status, 2);
    EXPECT_FALSE(row->collectBtn->isVisible());
    EXPECT_TRUE(row->iconInactive->isVisible());
    EXPECT_EQ(row->labelStatus->getString(), "Collected\n10/10");
    // The 30 icons are those of the coins and the experience together.
    EXPECT_EQ(NodeFinder::findAllByName(popup, "flyingIcon").size(), 30u);
    // The second press finds no button.
    tapNode(row->collectBtn);
    EXPECT_EQ(game->coins, 3000);
    advance(1.02);
    // The refresh comes about a second after the press, when the icons arrive, and once per kind
    // of reward, not once per icon.
    EXPECT_EQ(heard(kEventTypeCoinChanged), 1u);
    EXPECT_EQ(heard(kEventTypeExpChanged), 1u);
    advance(1.0);
    // About two seconds after the press every icon has been removed from the popup.
    EXPECT_TRUE(NodeFinder::findAllByName(popup, "flyingIcon").empty());
}

TEST_F(TasksPopupTest, ANewTableWhileThePopupShowsIsTheOneCollectedFrom) {
    Game* game = Game::getInstance();
    game->coins = 0;
    addTask(4, 0, 10, {{kCoins, 2000}}, 1, 10);
    addTask(5, 0, 10, {{kCoins, 2000}}, 1, 10);
    TasksPopup* popup = openTasks();
    ASSERT_NE(popup, nullptr);
    // The rows are taken before the table changes and pressed afterwards; the popup does not
    // rebuild them.
    const std::vector<TaskItem*> list = rows(popup);
    ASSERT_EQ(list.size(), 2u);
    // The server's tuning arrives: task 4 pays otherwise, task 5 is gone.
    TaskConfig changed;
    changed.taskId = 4;
    changed.cond.times = 10;
    TaskReward reward;
    reward.type = kCoins;
    reward.amount = 7000;
    changed.rewards = {reward};
    // The call replaces the whole table, so task 5 is gone because it is not in the new one.
    TaskMan::getInstance()->setTaskConfigs({changed});
    tapNode(list[0]->collectBtn);
    // The amount is looked up at the press: 7000 from the new table, not the 2000 the row was
    // built with.
    EXPECT_EQ(game->coins, 7000);
    tapNode(list[1]->collectBtn);
    EXPECT_EQ(game->coins, 7000);
    // A task without a config pays nothing, and its row stays as it was, without the collected
    // look.
    EXPECT_TRUE(list[1]->collectBtn->isVisible());
}

TEST_F(TasksPopupTest, ClosingBeforeTheIconsLandStillRefreshesAndPlaysTheQueue) {
    Game* game = Game::getInstance();
    // The player stands 100 short of the next level, so the 500 experience of the task carries
    // them over it: 137400 + 500 = 137900.
    game->exp = 137500 - 100;
    addTask(1, 0, 10, {{kCoins, 100}, {kExp, 500}}, 1, 10);
    TasksPopup* popup = openTasks();
    ASSERT_NE(popup, nullptr);
    tapNode(rows(popup).at(0)->collectBtn);
    // The level itself rises at the press; only the announcement waits for the icons.
    EXPECT_EQ(game->level, 1);
    // Half a second is too short for the icons to land, as their refresh comes after about one
    // second.
    advance(0.5);
    tapNode(popup->closeBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // Closing has to deliver what the flight still owed: both refreshes and the level-up, each
    // exactly once. Were they tied to the icons alone, they would be lost with the popup.
    EXPECT_EQ(heard(kEventTypeCoinChanged), 1u);
    EXPECT_EQ(heard(kEventTypeExpChanged), 1u);
    EXPECT_EQ(heard(kEventTypeLevelUp), 1u);
}

TEST_F(TasksPopupTest, ALongListIsAsTallAsItsRowsAndOpensAtTheTop) {
    for (int id = 1; id <= 9; ++id) addTask(id, 0, 10, {{kCoins, 100}}, 0, 1);
    TasksPopup* popup = openTasks();
    ASSERT_NE(popup, nullptr);
    const std::vector<TaskItem*> list = rows(popup);
    ASSERT_EQ(list.size(), 9u);
    const float rowHeight = list[0]->getContentSize().height;
    // A row is as tall as its icon is wide, plus 20 points.
    EXPECT_FLOAT_EQ(rowHeight, list[0]->iconActive->getContentSize().width + 20);
    engine::ScrollView* view = popup->scrollView;
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, 9 * (rowHeight + 5));
    // The container's origin is at the bottom, so a list taller than the view shows its top at the
    // smallest offset; offset 0 would show the last rows.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
    EXPECT_FLOAT_EQ(list.back()->getPositionY() - rowHeight, 5.0f);  // the last row ends above the gap
    // No tasks: an empty list.
    scene()->removeAllChildrenWithCleanup(true);
    // Only the configs are cleared. The progress records added above remain, which shows that rows
    // come from the configs alone.
    TaskMan::getInstance()->taskConfigs.clear();
    popup = openTasks();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(rows(popup).empty());
}

}  // namespace
