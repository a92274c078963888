// The check of a tuning table before it is applied: a value that would crash,
// hang, divide by zero or leave a reel without a symbol later is replaced by
// the built-in value, with an "error:" line naming the key.
#pragma once

#include <string>
#include <vector>

class ServerConfig;

class TuningCheck {
public:
    // Replaces in config every value that fails its check by builtIn's; returns
    // the names of the keys replaced, in table order (empty when all passed).
    static std::vector<std::string> repair(ServerConfig& config, const ServerConfig& builtIn);
};
