/*
 * Picks at random which nodes rock and runs the rocking on one node; the two functions share no
 * state, so the caller maps positions to nodes.
 */
#include "view/bonus/BonusShake.h"

#include <algorithm>

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"
#include "view/bonus/logic/BonusDraws.h"

namespace {

constexpr float kAngle = 8.0f;
constexpr float kStep = 0.1f;
constexpr unsigned int kSwings = 5;

}  // namespace

std::vector<size_t> BonusShake::pickSome(size_t size, size_t most) {
    std::vector<size_t> chosen;
    if (size == 0 || most == 0) return chosen;
    // Capping at size keeps the loop below finite: size 3 and most 5 give a count of 1 to 3, and
    // three distinct positions exist.
    const auto count = static_cast<size_t>(BonusDraws::uniform(1, static_cast<int64_t>(std::min(most, size))));
    while (chosen.size() < count) {
        const auto pick = static_cast<size_t>(BonusDraws::uniform(0, static_cast<int64_t>(size) - 1));
        if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
    }
    return chosen;
}

void BonusShake::rock(engine::Node* node) {
    engine::Sequence* swing =
        engine::Sequence::create(engine::RotateTo::create(kStep, kAngle), engine::RotateTo::create(kStep, -kAngle));
    // Each swing ends at -8 degrees, so the last turn sets the node upright.
    node->runAction(
        engine::Sequence::create(engine::Repeat::create(swing, kSwings), engine::RotateTo::create(kStep, 0.0f)));
}
