#include "view/bonus/logic/GameShuffler.h"

#include "kzq/core/Random.h"

namespace {

// The engine's seed is part of the game's outcome.
uint32_t outcomeWord() {
    const kzq::Random::OutcomeScope outcome;
    return kzq::Random::i32RandomUniform();
}

}  // namespace

GameShuffler::GameShuffler() : engine_(outcomeWord()) {}

size_t GameShuffler::below(size_t n) {
    return static_cast<size_t>(static_cast<double>(n) * (static_cast<double>(engine_()) / 4294967296.0));
}
