// The rating prompt's part of the channel configuration: whether it runs and
// when it may ask the player.
#pragma once

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class RateConfig : public JsonStreamObj {
public:
    bool enableRate = false;
    // Launches and significant events before the first prompt.
    int usesUntilPrompt = 3;
    int eventsUntilPrompt = 5;
    // Days after the first launch before the prompt, and after "remind me later".
    float daysUntilPrompt = 0.5f;
    float daysUntilRemind = 0.5f;
    bool promptAtLaunch = false;

    // Keys "enableRate", "usesUntilPrompt", "eventsUntilPrompt", "daysUntilPrompt",
    // "daysUntilRemind", "promptAtLaunch". Decoding reads every key, so a missing
    // one reads 0 or false, not the constructed value.
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
