// The rows of a popup's list laid out in its scroll view from the top down, with a
// gap after each, so that every row can be scrolled to: the content is as tall as
// the rows (at least the view) and the list opens at its top.
#pragma once

#include <vector>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

class RowList {
public:
    // Points after each row.
    static constexpr float kRowGap = 5.0f;

    // A list in the view: its content becomes a new empty node.
    explicit RowList(engine::ScrollView* view);

    // Appends a row of that height (points), anchored at its top centre.
    void add(engine::Node* row, float height);
    // Places the rows, sizes the content and shows the top of the list.
    void finish();

    // The rows' total height with their gaps, points.
    float totalHeight() const { return total_; }

private:
    engine::ScrollView* view_;
    engine::Node* content_ = nullptr;
    std::vector<std::pair<engine::Node*, float>> rows_;
    float total_ = 0.0f;
};
