// The game's channel configuration: the library's record plus the leaderboard
// ids, the feedback address and the prefix of the built-in coin packages.
// Read from "channel.cfg" at start-up; the applied one lives for the process.
#pragma once

#include <string>

#include "kzq/platform/KZQConfig.h"

class QuorvaneKZQConfig : public kzq::KZQConfig {
public:
    // Leaderboard ids of the coin score and of the level score.
    std::string leaderboardRich;
    std::string leaderboardLevel;
    // Where the lobby's feedback mail goes.
    std::string feedbackEmail;
    // Put in front of the built-in coin packages' product ids.
    std::string productIdPrefix;

    // The applied channel configuration as the game's record; null before it
    // is applied (or when what was applied is not the game's record).
    static const QuorvaneKZQConfig* getInstance();

    // The library's keys, then "leaderboardRich", "leaderboardLevel",
    // "feedbackEmail", "productIdPrefix".
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
};
