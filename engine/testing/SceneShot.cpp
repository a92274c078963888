#include "engine/testing/SceneShot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/BuiltinFont.h"
#include "engine/Image.h"
#include "engine/TextLayout.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/NodeFinder.h"

namespace engine {
namespace testing {

namespace {

const Color4B kNameColour(255, 230, 0, 255);
const Color4B kArtColour(130, 225, 255, 255);
const Color4B kArtBacking(0, 0, 0, 160);
constexpr float kInset = 1.0f;
// Art names sit this many pixels inside their box, on a backing one pixel wider than
// the text on the left.
constexpr int kArtInsetPixels = 2;
constexpr int kArtPaddingPixels = 1;

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half open, y down
    bool overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The art's name without its folder and extension ("img/ui/ok_btn.png" -> "ok_btn").
std::string shortName(const std::string& art) {
    const size_t slash = art.find_last_of('/');
    std::string name = slash == std::string::npos ? art : art.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name.empty() ? art : name;
}

// The name cut to at most the characters, a "~" for what is left out: the start stays,
// and from four characters on a third of them goes to the end (often a number or a
// state); "" when not even two fit.
std::string fitted(const std::string& name, int characters) {
    if (characters < 2) return std::string();
    const size_t most = static_cast<size_t>(characters);
    if (name.size() <= most) return name;
    const size_t tail = (most - 1) / 3;
    const size_t head = most - 1 - tail;
    return name.substr(0, head) + "~" + name.substr(name.size() - tail);
}

// Draws the scene and keeps what each shape was: the node that drew it, whether it was
// text, and for a placeholder box what the box stands for and where it went. Every
// pixel a shape covers takes the shape's number (from 1, in drawing order), so what
// shows at a pixel in the end is known.
class ShapeRecorder : public SoftwareRenderer {
public:
    struct Shape {
        const Node* node;
        bool text;
    };
    struct Box {
        std::string name;
        PixelRect bounds;
        uint32_t shape;
    };

    ShapeRecorder(Image& target, float pixelsPerPoint) : SoftwareRenderer(target, pixelsPerPoint) { trackMarks(); }

    bool wantsArtNames() const override { return true; }
    void drawingNode(const Node* node) override {
        node_ = node;
        visits_.emplace_back(node, static_cast<uint32_t>(shapes_.size()));
        clipOf_[node] = clipStack_.empty() ? -1 : clipStack_.back();
    }
    void applyStencil(float alphaThreshold, bool inverted) override {
        SoftwareRenderer::applyStencil(alphaThreshold, inverted);
        clipStack_.push_back(static_cast<int>(appliedClips_.size()));
        appliedClips_.push_back(*currentClip());
    }
    void popStencil() override {
        SoftwareRenderer::popStencil();
        if (!clipStack_.empty()) clipStack_.pop_back();
    }
    void fillPolygon(const std::vector<Vec2>& corners, const Color4B& color) override {
        begin(false);
        SoftwareRenderer::fillPolygon(corners, color);
    }
    void drawImage(const ImageQuad& quad) override {
        if (inText_) {  // the text's own pixels
            SoftwareRenderer::drawImage(quad);
            return;
        }
        begin(false);
        if (!quad.image && !quad.art.empty()) {
            boxes_.push_back(Box{shortName(quad.art), boundsOf(quad), static_cast<uint32_t>(shapes_.size())});
        }
        SoftwareRenderer::drawImage(quad);
    }
    void drawText(const TextLayout& layout, const AffineTransform& nodeToWorld, const Color4B& color) override {
        begin(true);
        inText_ = true;
        SoftwareRenderer::drawText(layout, nodeToWorld, color);
        inText_ = false;
    }

    const std::vector<Box>& boxes() const { return boxes_; }
    const Shape& shape(uint32_t number) const { return shapes_[number - 1]; }
    // The clip in force when the node drew (1 where drawing could go), or null when
    // none was (or the node was not drawn).
    const std::vector<uint8_t>* clipOf(const Node* node) const {
        const auto found = clipOf_.find(node);
        return found == clipOf_.end() || found->second < 0 ? nullptr
                                                           : &appliedClips_[static_cast<size_t>(found->second)];
    }

    // For each node drawn, the last shape drawn by it or anything under it (or, when
    // they drew nothing, the last one before it): a shape with a higher number was
    // drawn over it.
    std::unordered_map<const Node*, uint32_t> lastShapes() const {
        std::unordered_map<const Node*, uint32_t> last;
        auto raise = [&last](const Node* node, uint32_t number) {
            for (; node != nullptr; node = node->getParent()) {
                uint32_t& known = last[node];
                known = std::max(known, number);
            }
        };
        for (const auto& visit : visits_) raise(visit.first, visit.second);
        for (size_t i = 0; i < shapes_.size(); ++i) raise(shapes_[i].node, static_cast<uint32_t>(i + 1));
        return last;
    }

private:
    void begin(bool text) {
        shapes_.push_back(Shape{node_, text});
        setMark(static_cast<uint32_t>(shapes_.size()));
    }

    PixelRect boundsOf(const ImageQuad& quad) const {
        const Rect& d = quad.dest;
        const Vec2 corners[4] = {Vec2(d.getMinX(), d.getMinY()), Vec2(d.getMaxX(), d.getMinY()),
                                 Vec2(d.getMaxX(), d.getMaxY()), Vec2(d.getMinX(), d.getMaxY())};
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Vec2& corner : corners) {
            const Vec2 p = toPixel(quad.nodeToWorld.apply(corner));
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return PixelRect{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                         static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))};
    }

    const Node* node_ = nullptr;
    bool inText_ = false;
    std::vector<Shape> shapes_;
    std::vector<std::pair<const Node*, uint32_t>> visits_;
    std::vector<Box> boxes_;
    std::vector<std::vector<uint8_t>> appliedClips_;  // every clip applied, in order
    std::vector<int> clipStack_;                      // those in force
    std::unordered_map<const Node*, int> clipOf_;
};

// A drawn node small enough that its name marks it: a window-sized layer's name would
// sit on everything above it.
bool worthNaming(const Node* node, const Size& window) {
    if (node->getName().empty() || !node->isVisibleUpwards() || dynamic_cast<const Label*>(node) != nullptr)
        return false;
    const Size& size = node->getContentSize();
    return size.width < window.width || size.height < window.height;
}

// Writes the names and art names after the scene, each where it can be read.
class Writer {
public:
    Writer(ShapeRecorder& renderer, const Image& image)
        : renderer_(renderer),
          ppp_(renderer.getPixelsPerPoint()),
          width_(image.getWidth()),
          height_(image.getHeight()),
          marks_(renderer.getMarks()),
          lastShapes_(renderer.lastShapes()) {}

    // A node's name goes inside the top-left corner of its box, clear of a caption in
    // its middle (a node without a size gets it just above its origin), unless the spot
    // is mostly clipped away or covered by what was drawn over the node, touches text,
    // or lies on a name already written (parents come first and keep theirs).
    void name(const Node* node) {
        const TextLayout layout(node->getName(), SceneShot::kNameFontSize);
        const Size& size = node->getContentSize();
        const Vec2 corner = node->convertToWorldSpace(Vec2(0.0f, size.height));
        const float drop = size.height > 0.0f ? layout.getHeight() + kInset : -kInset;
        const Vec2 origin(corner.x + kInset, corner.y - drop);
        const PixelRect rect = pixelsOf(origin, layout.getWidth(), layout.getHeight());
        const auto last = lastShapes_.find(node);
        const uint32_t own = last == lastShapes_.end() ? 0 : last->second;
        const std::vector<uint8_t>* clip = renderer_.clipOf(node);
        size_t covered = 0, seen = 0;
        bool onText = false;
        forEachPixel(rect, [&](size_t pixel, uint32_t mark) {
            ++seen;
            if (mark > own || (clip != nullptr && !(*clip)[pixel])) ++covered;
            if (mark != 0 && renderer_.shape(mark).text) onText = true;
        });
        if (onText || covered * 2 > seen || clashes(rect)) return;
        taken_.push_back(rect);
        names_.push_back(Name{layout, origin});
    }

    // A box's art name goes where the box itself shows all around it, clear of the names
    // and art names placed already, cut to the box's width; a box too small or too covered goes without.
    void label(const ShapeRecorder::Box& box) {
        // One font unit a pixel: the smallest size the font reads at.
        const float fontSize = BuiltinFont::kUnitsPerFontSize / ppp_;
        const PixelRect& b = box.bounds;
        const float advance = BuiltinFont::advance(fontSize) * ppp_;
        const int room = b.x1 - b.x0 - 2 * kArtInsetPixels - kArtPaddingPixels;
        const std::string name = fitted(box.name, static_cast<int>(std::floor(static_cast<float>(room) / advance)));
        if (name.empty()) return;
        const TextLayout layout(name, fontSize);
        const int w = static_cast<int>(std::ceil(layout.getWidth() * ppp_)) + kArtPaddingPixels;
        const int h = static_cast<int>(std::ceil(layout.getHeight() * ppp_));
        const int left = b.x0 + kArtInsetPixels;
        const int right = b.x1 - kArtInsetPixels - w;
        const int top = b.y0 + kArtInsetPixels;
        const int bottom = b.y1 - kArtInsetPixels - h;
        const int middleX = (b.x0 + b.x1 - w) / 2;
        const int middleY = (b.y0 + b.y1 - h) / 2;
        // The bottom corners first (the top-left one holds the node's name), the middle
        // last (a turned box shows little of its corners).
        const int spots[5][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {middleX, middleY}};
        for (const auto& spot : spots) {
            const PixelRect rect{spot[0], spot[1], spot[0] + w, spot[1] + h};
            if (!showsThroughout(rect, box.shape) || clashes(rect)) continue;
            taken_.push_back(rect);
            labels_.push_back(ArtName{layout, rect});
            return;
        }
    }

    void write() {
        for (const ArtName& label : labels_) {
            const PixelRect& r = label.rect;
            const Vec2 corners[4] = {world(r.x0, r.y1), world(r.x1, r.y1), world(r.x1, r.y0), world(r.x0, r.y0)};
            renderer_.fillQuad(corners, kArtBacking);
            const Vec2 at = world(r.x0 + kArtPaddingPixels, r.y1);
            renderer_.drawText(label.layout, AffineTransform::translation(at.x, at.y), kArtColour);
        }
        for (const Name& name : names_) {
            renderer_.drawText(name.layout, AffineTransform::translation(name.origin.x, name.origin.y), kNameColour);
        }
    }

private:
    struct Name {
        TextLayout layout;
        Vec2 origin;  // world point of the text's bottom-left corner
    };
    struct ArtName {
        TextLayout layout;
        PixelRect rect;
    };

    PixelRect pixelsOf(const Vec2& origin, float width, float height) const {
        const Vec2 topLeft = renderer_.toPixel(Vec2(origin.x, origin.y + height));
        const Vec2 bottomRight = renderer_.toPixel(Vec2(origin.x + width, origin.y));
        return PixelRect{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                         static_cast<int>(std::ceil(bottomRight.x)), static_cast<int>(std::ceil(bottomRight.y))};
    }

    // The rectangle's pixels inside the picture, each with its mark.
    template <class Visit>
    void forEachPixel(const PixelRect& rect, Visit visit) const {
        for (int y = std::max(rect.y0, 0); y < std::min(rect.y1, height_); ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width_);
            for (int x = std::max(rect.x0, 0); x < std::min(rect.x1, width_); ++x) {
                const size_t pixel = row + static_cast<size_t>(x);
                visit(pixel, marks_[pixel]);
            }
        }
    }

    bool showsThroughout(const PixelRect& rect, uint32_t shape) const {
        if (rect.x0 < 0 || rect.y0 < 0 || rect.x1 > width_ || rect.y1 > height_ || rect.x0 >= rect.x1 ||
            rect.y0 >= rect.y1) {
            return false;
        }
        bool all = true;
        forEachPixel(rect, [&all, shape](size_t, uint32_t mark) { all = all && mark == shape; });
        return all;
    }

    bool clashes(const PixelRect& rect) const {
        return std::any_of(taken_.begin(), taken_.end(), [&rect](const PixelRect& t) { return t.overlaps(rect); });
    }

    Vec2 world(int x, int y) const {
        return Vec2(static_cast<float>(x) / ppp_, static_cast<float>(height_ - y) / ppp_);
    }

    ShapeRecorder& renderer_;
    float ppp_;
    int width_;
    int height_;
    const std::vector<uint32_t>& marks_;
    const std::unordered_map<const Node*, uint32_t> lastShapes_;
    std::vector<PixelRect> taken_;
    std::vector<Name> names_;
    std::vector<ArtName> labels_;
};

}  // namespace

bool SceneShot::capture(Image& out) {
    if (!Screenshot::blank(out)) return false;
    Director* director = Director::getInstance();
    ShapeRecorder renderer(out, director->getContentScaleFactor());
    director->drawScene(renderer);
    Writer writer(renderer, out);
    const Size window = director->getWinSize();
    for (Node* node : NodeFinder::allNodes(director->getRunningScene())) {
        if (worthNaming(node, window)) writer.name(node);
    }
    for (const ShapeRecorder::Box& box : renderer.boxes()) writer.label(box);
    writer.write();
    return true;
}

bool SceneShot::saveToFile(const std::string& fullPath) {
    Image image;
    if (!capture(image)) return false;
    return image.saveToFile(fullPath);
}

}  // namespace testing
}  // namespace engine
