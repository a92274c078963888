#include "view/bonus/logic/GameShuffler.h"

#include "kzq/core/Random.h"

GameShuffler::GameShuffler() : engine_(kzq::Random::i32RandomUniform()) {}

size_t GameShuffler::below(size_t n) {
    return static_cast<size_t>(static_cast<double>(n) * (static_cast<double>(engine_()) / 4294967296.0));
}
