#include "view/IndicatorHelper.h"

// TODO(screens): not built yet; the indicator needs the library's modal layers.
// Until then no indicator ever shows, so every operation does nothing.

void IndicatorHelper::start(engine::Node* parent) { (void)parent; }

void IndicatorHelper::stop() {}

bool IndicatorHelper::isShowing() { return false; }

void IndicatorHelper::cancelTimeout() {}

void IndicatorHelper::setTimeout(float seconds) { (void)seconds; }

void IndicatorHelper::setLabel(const char* text, const engine::Color3B& colour) {
    (void)text;
    (void)colour;
}
