// A reel layout ("3_5", "3_3", "4_5") with its pay lines and line buttons, and
// the paths of the layout's pictures.
#pragma once

#include <string>
#include <vector>

#include "logic/LineConfig.h"
#include "logic/LineNumberConfig.h"

struct SchemeConfig {
    // Rows, underscore, reels; also the folder name of the layout's pictures.
    std::string name;
    // One element per pay line, line n at index n - 1.
    std::vector<LineNumberConfig> lineNumbers;
    std::vector<LineConfig> lines;

    // Picture of a special symbol 1 to 8 on this layout
    // ("img/ui/slots/symbol_jackpot3_4_5.png" and so on).
    std::string getSymbolImage(int id) const;
    std::string getFrameRoot() const;
    // Frame drawn around each symbol of winning line `line` (from 0).
    std::string getFrameImage(int line) const;
    std::string getLineRoot() const;
    std::string getLineImage(int line) const;
    std::string getNumberRoot() const;
    std::string getNumberImage(int line, bool on) const;
};
