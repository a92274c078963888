/*
 * Extends the library's channel record with the game's own keys and gives typed access to the
 * applied one. Both directions run the base class first, then the four added strings.
 */
#include "logic/QuorvaneKZQConfig.h"

#include "kzq/core/JsonStream.h"
#include "kzq/platform/KZQConfigMan.h"

const QuorvaneKZQConfig* QuorvaneKZQConfig::getInstance() {
    // Looked up on each call and not cached, so the result follows whatever _kzqConfig points to
    // at that moment.
    return dynamic_cast<const QuorvaneKZQConfig*>(kzq::KZQConfigMan::_kzqConfig);
}

void QuorvaneKZQConfig::encode(kzq::JsonStream& stream) const {
    kzq::KZQConfig::encode(stream);
    stream.push("leaderboardRich", leaderboardRich)
        .push("leaderboardLevel", leaderboardLevel)
        .push("feedbackEmail", feedbackEmail)
        .push("productIdPrefix", productIdPrefix);
}

void QuorvaneKZQConfig::decode(const kzq::JsonStream& stream) {
    kzq::KZQConfig::decode(stream);
    stream.pop("leaderboardRich", leaderboardRich)
        .pop("leaderboardLevel", leaderboardLevel)
        .pop("feedbackEmail", feedbackEmail)
        .pop("productIdPrefix", productIdPrefix);
}
