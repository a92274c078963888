// Key codes of key events. Codes the engine has no name for pass through as
// their number (static_cast<KeyCode>(n)).
#pragma once

namespace engine {

enum class KeyCode : int {
    None = 0,
    Back = 6,  // the phone's Back key, also the Escape key
};

}  // namespace engine
