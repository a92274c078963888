// Writes the game's channel configuration file "channel.cfg" from its JSON
// text: the record is read the way the game reads it, so a file the game would
// refuse is never written, then sealed in the library's envelope (compressed)
// under the build's channel key, offset and mask.
#pragma once

#include <string>

class ChannelFileWriter {
public:
    // stored = the file's bytes for jsonText. False, with the reason in error,
    // when the text is not JSON, a value has the wrong kind, or the release
    // channel is not one of this build's platform.
    static bool encode(const std::string& jsonText, std::string& stored, std::string& error);
    // Writes the file for the JSON file at input to output, atomically, and
    // only when its bytes change (so an unchanged file keeps its time). False,
    // with the reason in error, when either file fails or encode does.
    static bool writeFile(const std::string& input, const std::string& output, std::string& error);
};
