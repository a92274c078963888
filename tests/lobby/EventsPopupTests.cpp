// The events popup: one row per server event in the server's order, rows as
// tall as their texts, and a list that scrolls to its last row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "logic/ConfigMan.h"
#include "view/EventsItem.h"
#include "view/EventsPopup.h"

namespace {

// Fills the configuration's event list before the popup is opened and then finds the rows in the
// scroll view's container.
class EventsPopupTest : public lobbytest::LobbyTest {
protected:
    static void setEvents(int count, const std::string& content = "Spin and win.") {
        std::vector<EventConfig>& events = ConfigMan::getInstance()->events;
        events.clear();
        // Only event 1 gets the given content, so event 0 stays a short row to measure against.
        // The day counts down from 20, which keeps it above zero for up to 20 events.
        for (int i = 0; i < count; ++i) {
            EventConfig event;
            event.title = "Event " + std::to_string(i);
            event.date = "2015-3-" + std::to_string(20 - i);
            event.content = i == 1 ? content : "Spin and win.";
            events.push_back(event);
        }
    }
    EventsPopup* openEvents() {
        EventsPopup* popup = open<EventsPopupLoader>(EventsPopup::kSceneFile);
        advance(0.4);
        return popup;
    }
    static std::vector<EventsItem*> rows(EventsPopup* popup) {
        std::vector<EventsItem*> found;
        for (engine::Node* child : popup->scrollView->getContainer()->getChildren()) {
            // The container may hold other nodes, which the cast leaves out. Rows come in the
            // order of the container's children, and the tests rely on that being the order of the
            // events.
            if (auto* row = dynamic_cast<EventsItem*>(child)) found.push_back(row);
        }
        return found;
    }
};

// A row's position is its top edge. The first stands at the container's full height and each next
// one lower by the height of the row before plus a gap of 5.
TEST_F(EventsPopupTest, RowsShowTheEventsInTheServersOrderFromTheTop) {
    setEvents(3);
    EventsPopup* popup = openEvents();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->getString(), "EVENTS");
    const std::vector<EventsItem*> list = rows(popup);
    ASSERT_EQ(list.size(), 3u);
    const float top = popup->scrollView->getContainer()->getContentSize().height;
    float y = top;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->title->getString(), "Event " + std::to_string(i));
        EXPECT_EQ(list[i]->date->getString(), "2015-3-" + std::to_string(20 - i));
        EXPECT_FLOAT_EQ(list[i]->getPositionY(), y) << i;
        y -= list[i]->getContentSize().height + 5;
    }
    // Three short rows fit: the list stands at the top of the view.
    const engine::Vec2 firstTop = list[0]->convertToWorldSpace(
        engine::Vec2(list[0]->getContentSize().width / 2, list[0]->getContentSize().height));
    const engine::Vec2 viewTop =
        popup->scrollView->convertToWorldSpace(engine::Vec2(0, popup->scrollView->getViewSize().height));
    EXPECT_FLOAT_EQ(firstTop.y, viewTop.y);
}

// The row's height must come from its texts at the view's width: 600 characters wrap into many
// lines there.
TEST_F(EventsPopupTest, ALongTextMakesItsRowTaller) {
    setEvents(2, std::string(600, 'x'));
    EventsPopup* popup = openEvents();
    ASSERT_NE(popup, nullptr);
    const std::vector<EventsItem*> list = rows(popup);
    ASSERT_EQ(list.size(), 2u);
    const float width = popup->scrollView->getViewSize().width;
    // The row is 20 points taller than its measured texts.
    EXPECT_FLOAT_EQ(list[1]->getContentSize().height,
                    list[1]->getHeight("Event 1", "2015-3-19", std::string(600, 'x'), width) + 20);
    // The extra 20 asks for a clear difference, more than the fixed margin alone could make.
    EXPECT_GT(list[1]->getContentSize().height, list[0]->getContentSize().height + 20);
}

TEST_F(EventsPopupTest, AListLongerThanTheViewScrollsToItsLastRow) {
    setEvents(12);
    EventsPopup* popup = openEvents();
    ASSERT_NE(popup, nullptr);
    engine::ScrollView* view = popup->scrollView;
    const std::vector<EventsItem*> list = rows(popup);
    ASSERT_EQ(list.size(), 12u);
    // Each row brings its gap of 5, the last one too, so twelve rows add 60 points to their
    // heights.
    float total = 0;
    for (EventsItem* row : list) total += row->getContentSize().height + 5;
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, total);
    // It opens at its top, and dragging up brings the last row wholly into view.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
    const engine::Size visible = view->getViewSize();
    const engine::Vec2 centre = view->convertToWorldSpace(engine::Vec2(visible.width / 2, visible.height / 2));
    // Each drag moves 160 points upwards, and the second after it lets the list come to rest.
    // Drags beyond the end do no harm, as the list must settle back at offset 0.
    for (int drag = 0; drag < 6; ++drag) {
        tester.drag(engine::Vec2(centre.x, centre.y - 80), engine::Vec2(centre.x, centre.y + 80), 8);
        advance(1.0);
    }
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0.0f);
    const float lastBottom = list.back()->convertToWorldSpace(engine::Vec2(0, 0)).y;
    const float viewBottom = view->convertToWorldSpace(engine::Vec2(0, 0)).y;
    // The small allowance covers float rounding in the two conversions to screen points.
    EXPECT_GE(lastBottom, viewBottom - 0.01f);
}

// With no events the popup must still open and close, with no row standing in for the missing
// ones.
TEST_F(EventsPopupTest, NoEventsGiveAnEmptyListAndCloseCloses) {
    setEvents(0);
    EventsPopup* popup = openEvents();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(rows(popup).empty());
    tapNode(popup->closeBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
