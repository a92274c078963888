// The player-visible texts of the current language, looked up by key, read from one
// per-language ".strings" file; a key without a text comes back as the key itself.
#pragma once

#include <map>
#include <set>
#include <string>

namespace kzq {

// Game thread only: nothing is locked.
//
// A ".strings" file is UTF-8, cut into lines at every LF and CR. A line is blank,
// a "//" comment, the start of a "/*" ... "*/" block comment (closed by a line that
// ends in "*/"), or an entry: the key between its first two double quotes and the
// text between the next two ("key" = "text"; by convention; what lies around the
// quotes is not read). There are no escapes. Anything else fails the whole file.
class Localization {
public:
    // Language indexes 0 to 15, as the device reports them.
    static constexpr int kLanguageCount = 16;

    // The process-wide instance, made on first use.
    static Localization* getInstance();

    // The language code of an index ("en", "zh-Hans", "zh-Hant", "fr", ...); "" for
    // an index outside 0 to 15.
    static const std::string& languageCode(int index);
    // The language index of a device locale text such as "zh_TW" or "en_US": 2 for
    // zh_TW, zh_HK, zh_MO and zh_Hant*, 1 for every other zh*, then by the first
    // two letters; 0 ("en") for anything unknown.
    static int languageOfLocale(const std::string& locale);

    // The current language becomes the device's when supported holds its code,
    // else defaultLanguage. The texts are not touched.
    void init(const std::set<std::string>& supported, const std::string& defaultLanguage);
    // The current language code; "" before init.
    const std::string& getCurrentLanguage() const { return language_; }

    // baseName with "-" and the current language code put in front of its last
    // '.' (searched in the whole name), or appended when it has none:
    // "lang/Localized.strings" gives "lang/Localized-en.strings".
    std::string getLocalizedFilePath(const std::string& baseName) const;
    // parseLocalizedStringFile(getLocalizedFilePath(baseName)).
    bool addLocalizedStringFile(const std::string& baseName);
    // addLocalizedStringFile("Localized.strings").
    bool addDefaultLocalizedStringFile();
    // Reads the file through the engine's file utilities; on success its entries
    // replace all texts (a later line of a key wins). False, texts unchanged, when
    // the file is missing, empty or has a line in error.
    bool parseLocalizedStringFile(const std::string& path);

    bool hasLocalizedString(const std::string& key) const;
    // The text of key, or key itself when there is none. A copy, so it stays valid
    // whatever is loaded later.
    std::string getLocalizedString(const std::string& key) const;

private:
    Localization() = default;

    std::map<std::string, std::string> table_;
    std::string language_;
};

}  // namespace kzq
