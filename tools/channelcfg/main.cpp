// Build tool: writes the game's channel configuration file from its JSON text.
//   channelcfg INPUT.json OUTPUT.cfg
// The file is written only when its bytes change.
#include <cstdio>
#include <string>

#include "ChannelFileWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: channelcfg INPUT.json OUTPUT.cfg\n");
        return 2;
    }
    std::string error;
    if (!ChannelFileWriter::writeFile(argv[1], argv[2], error)) {
        std::fprintf(stderr, "channelcfg: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
