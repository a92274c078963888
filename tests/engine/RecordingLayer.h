// A layer for engine tests that writes its lifecycle calls and its destruction
// into a shared journal ("popup:enter", "popup:didFinish", "popup:deleted"...).
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class RecordingLayer : public engine::Layer {
public:
    // Autoreleased, named `label` in the journal.
    static RecordingLayer* create(const std::string& label, Journal* journal) {
        auto* layer = new RecordingLayer(label, journal);
        layer->init();
        layer->autorelease();
        return layer;
    }

    void onEnter() override {
        note("enter");
        Layer::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("didFinish");
        Layer::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Layer::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Layer::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Layer::cleanup();
    }

protected:
    RecordingLayer(const std::string& label, Journal* journal) : label_(label), journal_(journal) {}
    ~RecordingLayer() override { note("deleted"); }
    void note(const char* what) { journal_->push_back(label_ + ":" + what); }

private:
    std::string label_;
    Journal* journal_;
};

}  // namespace enginetest
