/*
 * Builds picture paths from the layout's name and an id or line index; it does not check that the
 * files exist.
 */
#include "logic/SchemeConfig.h"

#include "kzq/core/StringFormat.h"

// Symbols 1 to 5 keep their number in the file name; 8 and any id outside 1 to 7 give the exp
// picture.
std::string SchemeConfig::getSymbolImage(int id) const {
    if (id >= 1 && id <= 5) return kzq::stringFormat("img/ui/slots/symbol_jackpot%d_%s.png", id, name.c_str());
    if (id == 6) return kzq::stringFormat("img/ui/slots/symbol_flame_%s.png", name.c_str());
    if (id == 7) return kzq::stringFormat("img/ui/slots/symbol_jigsaw_%s.png", name.c_str());
    return kzq::stringFormat("img/ui/slots/symbol_exp_%s.png", name.c_str());
}

std::string SchemeConfig::getFrameRoot() const { return "img/ui/scheme/" + name + "/frame/"; }

std::string SchemeConfig::getFrameImage(int line) const {
    return getFrameRoot() + kzq::stringFormat("%02d.png", line + 1);
}

std::string SchemeConfig::getLineRoot() const { return "img/ui/scheme/" + name + "/line/"; }

std::string SchemeConfig::getLineImage(int line) const {
    return getLineRoot() + kzq::stringFormat("%02d.png", line + 1);
}

std::string SchemeConfig::getNumberRoot() const { return "img/ui/scheme/" + name + "/number/"; }

std::string SchemeConfig::getNumberImage(int line, bool on) const {
    return getNumberRoot() + kzq::stringFormat(on ? "%02d_on.png" : "%02d_off.png", line + 1);
}
