/*
 * Holds the three texts of one event row and can tell how tall the row's texts will be before a
 * row of that size is loaded.
 */
#include "view/EventsItem.h"

#include "engine/nodes/Label.h"
#include "kzq/core/ClientUtils.h"
#include "view/NodeFactory.h"

EventsItem::EventsItem() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("date", date);
    bindMember("content", content);
}

EventsItem* EventsItem::create() { return createNode<EventsItem>(); }

void EventsItem::setData(const std::string& titleText, const std::string& dateText, const std::string& contentText) {
    title->setString(titleText);
    date->setString(dateText);
    content->setString(contentText);
}

// Works on any loaded row, whatever texts it shows, because only the labels' fonts and alignments
// are read from it. They must be bound first. A title 18 high and a content 54 high give 72.
float EventsItem::getHeight(const std::string& titleText, const std::string& dateText, const std::string& contentText,
                            float width) const {
    (void)dateText;
    const auto measure = [width](const engine::Label* label, const std::string& text) {
        return kzq::ClientUtils::calcContentSize(text, label->getSystemFontName(), label->getSystemFontSize(), width,
                                                 label->getHorizontalAlignment(), label->getVerticalAlignment())
            .height;
    };
    return measure(title, titleText) + measure(content, contentText);
}
