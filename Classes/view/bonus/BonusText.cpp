/*
 * Fetches localized texts and fills them as formats; for an unknown key, format() works on the key
 * itself.
 */
#include "view/bonus/BonusText.h"

#include "kzq/core/Localization.h"

std::string BonusText::get(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

std::string BonusText::format(const char* key, std::initializer_list<kzq::SafeFormat::Arg> args, size_t bufferSize) {
    return kzq::SafeFormat::format(get(key), args, bufferSize);
}
