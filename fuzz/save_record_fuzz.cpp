// Reads arbitrary bytes as the payload of a save file into the player's record.
// A record that was read writes itself back into bytes that read back to the
// same record. Any crash, leak or sanitizer report is a bug; a refused parse is not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "kzq/core/KeyedStream.h"
#include "logic/Game.h"
#include "logic/NotificationMan.h"
#include "logic/TaskMan.h"

namespace {

void resetPlayer() {
    Game::getInstance()->resetState();
    TaskMan::getInstance()->resetProgress();
    NotificationMan::getInstance()->resetProgress();
}

std::string encoded() {
    kzq::KeyedStream stream;
    stream.push(*Game::getInstance());
    return stream.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetPlayer();
    try {
        const kzq::KeyedStream stream(std::string(reinterpret_cast<const char*>(data), size));
        stream.pop(*Game::getInstance());
    } catch (const std::exception&) {
        return 0;
    }
    const std::string first = encoded();
    resetPlayer();
    const kzq::KeyedStream again(first);
    again.pop(*Game::getInstance());
    if (encoded() != first) std::abort();
    return 0;
}
