/*
 * Collects rows and their heights, then places them all in finish, which must follow the last add
 * because positions start from the total height.
 */
#include "view/RowList.h"

#include <algorithm>

#include "engine/nodes/Node.h"
#include "engine/ui/ScrollView.h"

RowList::RowList(engine::ScrollView* view) : view_(view) {
    content_ = engine::Node::create();
    if (view_ != nullptr && content_ != nullptr) view_->setContainer(content_);
}

void RowList::add(engine::Node* row, float height) {
    if (row == nullptr || content_ == nullptr) return;
    // With this anchor a row's position is the middle of its top edge.
    row->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    content_->addChild(row);
    rows_.emplace_back(row, height);
    total_ += height + kRowGap;
}

void RowList::finish() {
    if (view_ == nullptr || content_ == nullptr) return;
    const engine::Size visible = view_->getViewSize();
    // Shorter lists than the view still start at its top.
    const float height = std::max(total_, visible.height);
    // Rows of 30 and 40 in a 100-point view total 80, so they start at 100 and 65.
    float y = height;
    for (const auto& [row, rowHeight] : rows_) {
        row->setPosition(engine::Vec2(visible.width / 2, y));
        y -= rowHeight + kRowGap;
    }
    view_->setContentSize(engine::Size(visible.width, height));
    view_->updateInset();
    // Content of 300 in a view of 100 gets offset -200, which shows its top.
    view_->setContentOffset(engine::Vec2(0.0f, visible.height - height));
}
