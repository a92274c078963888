/*
 * Picks the current language, maps device locales to language indexes, and serves texts from a
 * table filled from one file. init has to come before a load by base name, because the current
 * language becomes part of the file path. A load runs the lines through a StringsParser, which
 * collects entries in its own table; the lookup table is replaced only once all lines have passed,
 * so a failed load leaves the old texts in place.
 */
#include "kzq/core/Localization.h"

#include <cstring>
#include <utility>

#include "engine/FileUtils.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"

namespace kzq {
namespace {

// By language index, built during static initialisation.
const std::string kLanguageCodes[Localization::kLanguageCount] = {
    "en", "zh-Hans", "zh-Hant", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar", "nb", "pl"};

// These three and the indexes in kLanguagePrefixes are positions in kLanguageCodes; reordering
// that array means changing them too.
constexpr int kEnglish = 0;
constexpr int kSimplifiedChinese = 1;
constexpr int kTraditionalChinese = 2;
constexpr const char* kChinese = "zh";
constexpr const char* kTraditionalChineseLocales[] = {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"};
struct LanguagePrefix {
    const char* prefix;
    int index;
};
// Chinese is absent because languageOfLocale settles it before it reaches this table.
constexpr LanguagePrefix kLanguagePrefixes[] = {{"en", 0},  {"fr", 3},  {"it", 4},  {"de", 5},  {"es", 6},
                                                {"nl", 7},  {"ru", 8},  {"ko", 9},  {"ja", 10}, {"hu", 11},
                                                {"pt", 12}, {"ar", 13}, {"nb", 14}, {"pl", 15}};

constexpr const char* kDefaultBaseName = "Localized.strings";
constexpr const char* kLeadingBlanks = " \t\r\n";
constexpr const char* kBlockEnd = "*/";
constexpr char kQuote = '"';

bool beginsWith(const std::string& text, const char* prefix) {
    // compare clamps the count to the text's length, so a text shorter than the prefix simply
    // compares unequal.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Takes its own copy because rtrim changes the string it is given.
bool endsWithBlockEnd(std::string text) {
    CommonUtils::rtrim(text);
    return text.size() >= 2 && text.compare(text.size() - 2, 2, kBlockEnd) == 0;
}

// Reads the lines of one ".strings" file into a fresh table.
class StringsParser {
public:
    // Handles one line; false when it is in error.
    bool line(const std::string& text) {
        if (inBlockComment_) {
            if (endsWithBlockEnd(text)) inBlockComment_ = false;
            return true;
        }
        const size_t start = text.find_first_not_of(kLeadingBlanks);
        if (start == std::string::npos) return true;
        // A '/' that opens neither kind of comment falls through to entry, like any other
        // character before the first quote.
        if (text[start] == '/' && start + 1 < text.size()) {
            const char next = text[start + 1];
            if (next == '/') return true;
            if (next == '*') {
                // A comment that also closes on its own line hides nothing after it.
                inBlockComment_ = !endsWithBlockEnd(text.substr(start + 2));
                return true;
            }
        }
        return entry(text, start);
    }

    std::map<std::string, std::string>& table() { return table_; }

private:
    // Finds four quotes in turn: in "a" = "b" they stand at 0, 2, 6 and 8, giving the key a and
    // the text b. Fewer than four is an error; anything after the fourth is ignored.
    bool entry(const std::string& text, size_t from) {
        size_t quotes[4];
        for (size_t& at : quotes) {
            at = text.find(kQuote, from);
            if (at == std::string::npos) return false;
            from = at + 1;
        }
        table_[text.substr(quotes[0] + 1, quotes[1] - quotes[0] - 1)] =
            text.substr(quotes[2] + 1, quotes[3] - quotes[2] - 1);
        return true;
    }

    std::map<std::string, std::string> table_;
    bool inBlockComment_ = false;
};

}  // namespace

Localization* Localization::getInstance() {
    static Localization instance;
    return &instance;
}

const std::string& Localization::languageCode(int index) {
    static const std::string none;
    return index >= 0 && index < kLanguageCount ? kLanguageCodes[index] : none;
}

int Localization::languageOfLocale(const std::string& locale) {
    if (beginsWith(locale, kChinese)) {
        // The specific prefixes go first, since they also begin with "zh": zh_TW gives 2, while
        // zh_CN matches none of them and gives 1.
        for (const char* traditional : kTraditionalChineseLocales) {
            if (beginsWith(locale, traditional)) return kTraditionalChinese;
        }
        return kSimplifiedChinese;
    }
    for (const LanguagePrefix& language : kLanguagePrefixes) {
        if (beginsWith(locale, language.prefix)) return language.index;
    }
    return kEnglish;
}

void Localization::init(const std::set<std::string>& supported, const std::string& defaultLanguage) {
    const std::string& device = languageCode(ClientUtils::getLanguage());
    language_ = supported.count(device) != 0 ? device : defaultLanguage;
}

std::string Localization::getLocalizedFilePath(const std::string& baseName) const {
    const size_t dot = baseName.rfind('.');
    if (dot == std::string::npos) return baseName + "-" + language_;
    return baseName.substr(0, dot) + "-" + language_ + baseName.substr(dot);
}

bool Localization::addLocalizedStringFile(const std::string& baseName) {
    return parseLocalizedStringFile(getLocalizedFilePath(baseName));
}

bool Localization::addDefaultLocalizedStringFile() { return addLocalizedStringFile(kDefaultBaseName); }

bool Localization::parseLocalizedStringFile(const std::string& path) {
    const std::string content = engine::FileUtils::getInstance()->getStringFromFile(path);
    if (content.empty()) return false;
    StringsParser parser;
    if (!CommonUtils::readLinesFromContent(content, [&parser](std::string& line) { return parser.line(line); })) {
        return false;
    }
    // The parser is discarded right after, so its table can be moved instead of copied.
    table_ = std::move(parser.table());
    return true;
}

bool Localization::hasLocalizedString(const std::string& key) const { return table_.count(key) != 0; }

std::string Localization::getLocalizedString(const std::string& key) const {
    const auto it = table_.find(key);
    return it != table_.end() ? it->second : key;
}

}  // namespace kzq
