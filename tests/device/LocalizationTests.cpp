// kzq::Localization without a Java side: the language table, the file-name rule,
// the ".strings" grammar, and the game's own language files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/AssetManager.h"
#include "kzq/core/Localization.h"
#include "support/TempDir.h"

namespace {

using kzq::Localization;

// Checks how a locale text becomes a language code, how the current language and a base name
// select a file, and how the lines of that file become the table of texts. The tests work on the
// one shared instance, whose language is set with init before a file is loaded by base name.
// Grammar cases are written to a temporary directory, while other tests read fixtures or the
// game's packaged files. The last test compares the keys of those packaged files across languages
// and checks their printf conversions, using two small scanners defined here.
const std::string kFixtures = QUORVANE_TEST_FIXTURES;

// The instance with language as the current language: without a Java side the
// device reads as English, so a set that lacks "en" picks the default.
Localization* localizationIn(const std::string& language) {
    Localization* localization = Localization::getInstance();
    // The empty list supports no language at all, so the second argument becomes current even when
    // it is "en". The pointer returned is the shared instance: a later call with another language
    // changes it for earlier holders too.
    localization->init({}, language);
    return localization;
}

TEST(Localization, LocaleTextsMapToLanguageCodes) {
    struct Case {
        const char* locale;
        int index;
        const char* code;
    };
    // Chinese is split by script or region: TW, HK, MO and Hant give 2, the other zh rows give 1,
    // including "zh_T" with its region cut short. A language outside the table, a single letter
    // and an empty text all fall back to 0, English.
    const Case cases[] = {
        {"zh_TW", 2, "zh-Hant"},
        {"zh_HK", 2, "zh-Hant"},
        {"zh_MO", 2, "zh-Hant"},
        {"zh_Hant_HK", 2, "zh-Hant"},
        {"zh_Hant", 2, "zh-Hant"},
        {"zh_CN", 1, "zh-Hans"},
        {"zh_Hans_CN", 1, "zh-Hans"},
        {"zh_SG", 1, "zh-Hans"},
        {"zh", 1, "zh-Hans"},
        {"zh_T", 1, "zh-Hans"},
        {"en_GB", 0, "en"},
        {"en_US", 0, "en"},
        {"sv_SE", 0, "en"},
        {"", 0, "en"},
        {"e", 0, "en"},
        {"EN_us", 0, "en"},
        {"fr_FR", 3, "fr"},
        {"it_IT", 4, "it"},
        {"de_DE", 5, "de"},
        {"es_ES", 6, "es"},
        {"nl_NL", 7, "nl"},
        {"ru_RU", 8, "ru"},
        {"ko_KR", 9, "ko"},
        {"ja_JP", 10, "ja"},
        {"hu_HU", 11, "hu"},
        {"pt_BR", 12, "pt"},
        {"ar_EG", 13, "ar"},
        {"nb_NO", 14, "nb"},
        {"pl_PL", 15, "pl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Localization::languageOfLocale(c.locale), c.index);
        EXPECT_EQ(Localization::languageCode(c.index), c.code);
    }
    // An index just outside either end of the table gives an empty code, so callers may pass an
    // unchecked index.
    EXPECT_EQ(Localization::languageCode(-1), "");
    EXPECT_EQ(Localization::languageCode(Localization::kLanguageCount), "");
}

TEST(Localization, InitPicksTheDeviceLanguageOnlyWhenSupported) {
    Localization* localization = Localization::getInstance();
    // Holds only until the first init in the process, because the instance is shared. The test
    // above calls static functions alone and leaves it untouched.
    EXPECT_EQ(localization->getCurrentLanguage(), "");
    // The default passed here is "zh-Hant", so "en" can only have come from the device. The second
    // init drops "en" from the list, and the default takes over.
    localization->init({"en", "zh-Hans", "zh-Hant"}, "zh-Hant");
    EXPECT_EQ(localization->getCurrentLanguage(), "en");  // the device (English here) is supported
    localization->init({"zh-Hans", "zh-Hant"}, "zh-Hant");
    EXPECT_EQ(localization->getCurrentLanguage(), "zh-Hant");
}

TEST(Localization, FileNameTakesTheLanguageBeforeTheLastDot) {
    struct Case {
        const char* language;
        const char* baseName;
        const char* path;
    };
    // The code goes in with a dash before the last dot, so "archive.tar.gz" becomes
    // "archive.tar-fr.gz". With no dot it is appended, and a name that starts with its only dot
    // gets it in front. An empty name still yields "-fr".
    const Case cases[] = {
        {"en", "lang/Localized.strings", "lang/Localized-en.strings"},
        {"zh-Hans", "lang/Localized.strings", "lang/Localized-zh-Hans.strings"},
        {"zh-Hant", "lang/Localized.strings", "lang/Localized-zh-Hant.strings"},
        {"fr", "Localized", "Localized-fr"},
        {"fr", "archive.tar.gz", "archive.tar-fr.gz"},
        {"fr", "lang.v2/Localized", "lang-fr.v2/Localized"},  // the last dot of the whole name
        {"fr", ".strings", "-fr.strings"},
        {"fr", "", "-fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseName);
        EXPECT_EQ(localizationIn(c.language)->getLocalizedFilePath(c.baseName), c.path);
    }
}

TEST(Localization, FixtureFilesLoadAndReplaceEachOther) {
    Localization* localization = localizationIn("en");
    // addLocalizedStringFile puts the language into the name first, so this reads
    // "Localized-en.strings". parseLocalizedStringFile, used further down, takes the path exactly
    // as given.
    ASSERT_TRUE(localization->addLocalizedStringFile(kFixtures + "/lang/Localized.strings"));
    // Non-ASCII text is spelled as UTF-8 bytes, so the comparison does not depend on the encoding
    // of the source. In the "path" entry the file's backslash and n must stay two characters and
    // not turn into a line break. An empty key and an empty text are both valid entries.
    const std::map<std::string, std::string> english = {
        {"ok", "Fine"},  // the later of two lines wins
        {"title", "Slots \xE2\x98\x85 Deluxe"},
        {"bare", "no equals sign, no semicolon"},
        {"path", "C:\\games\\n"},  // a backslash is an ordinary character
        {"after", "read"},
        {"", "empty key"},
        {"empty", ""},
        {"tail", "kept"},
    };
    for (const auto& [key, text] : english) {
        EXPECT_TRUE(localization->hasLocalizedString(key)) << key;
        EXPECT_EQ(localization->getLocalizedString(key), text) << key;
    }
    EXPECT_FALSE(localization->hasLocalizedString("hidden"));  // inside the block comment
    // An unknown key is answered with the key itself, so only hasLocalizedString can tell a
    // missing entry from one whose text equals its key.
    EXPECT_EQ(localization->getLocalizedString("hidden"), "hidden");

    // A file with a line in error changes nothing.
    EXPECT_FALSE(localization->parseLocalizedStringFile(kFixtures + "/lang/Broken-en.strings"));
    EXPECT_EQ(localization->getLocalizedString("title"), "Slots \xE2\x98\x85 Deluxe");
    EXPECT_FALSE(localization->hasLocalizedString("three"));

    // Another language's file replaces the whole table.
    localization = localizationIn("zh-Hant");
    ASSERT_TRUE(localization->addLocalizedStringFile(kFixtures + "/lang/Localized.strings"));
    // One Chinese character as its three UTF-8 bytes.
    EXPECT_EQ(localization->getLocalizedString("ok"), "\xE5\xA5\xBD");
    EXPECT_TRUE(localization->hasLocalizedString("only.zh"));
    // The English entries are gone and do not serve as a fallback, so "title" now reads as its own
    // key.
    EXPECT_FALSE(localization->hasLocalizedString("title"));
    EXPECT_EQ(localization->getLocalizedString("title"), "title");
}

// An entry line needs four quotes: the first pair encloses the key and the second the text, and
// whatever stands around them is ignored. So a line of just "a" and "b" in quotes, with nothing
// between them, loads. Three quotes or none are an error, and a single bad line rejects the whole
// file, including the good lines before it.
TEST(Localization, LineGrammar) {
    struct Case {
        const char* name;
        std::string content;
        bool loads;
        std::map<std::string, std::string> table;  // when it loads
    };
    // A block comment ends only at a line with nothing but blanks after the closing mark. In "text
    // after the closing mark" the second line therefore closes nothing, x and y are skipped, the
    // bare mark on the fourth line closes the comment, and z alone is read. A comment that is
    // never closed swallows the rest of the file without an error.
    const Case cases[] = {
        {"duplicate keys", "\"ok\" = \"OK\";\n\"ok\" = \"Fine\";\n", true, {{"ok", "Fine"}}},
        {"quotes only", "\"a\"\"b\"", true, {{"a", "b"}}},
        {"anything around the quotes", "key: \"a\" -> \"b\" !!", true, {{"a", "b"}}},
        {"a slash before the quotes", "/\"a\" = \"b\";", true, {{"a", "b"}}},
        {"three quotes", "\"ok\" = \"OK\";\n\"a\" = \"b;\n", false, {}},
        {"no quote at all", "\"ok\" = \"OK\";\nhello\n", false, {}},
        {"a lone slash", "/\n", false, {}},
        {"a blank line of other white space", "\"ok\" = \"OK\";\n\v\n", false, {}},
        {"one-line block comment", "/* note */\n\"x\" = \"1\";", true, {{"x", "1"}}},
        {"one-line block comment with blanks", "  /* note */  \t\n\"x\" = \"1\";", true, {{"x", "1"}}},
        {"block comment over lines", "/*\n\"x\" = \"1\";\n*/\n\"y\" = \"2\";", true, {{"y", "2"}}},
        {"closing line with blanks", "/*\n\"x\" = \"1\";\n*/ \t \n\"y\" = \"2\";", true, {{"y", "2"}}},
        {"text after the closing mark",
         "/*\n*/ \"x\" = \"1\";\n\"y\" = \"2\";\n*/\n\"z\" = \"3\";",
         true,
         {{"z", "3"}}},
        {"an opening mark closes nothing", "/*/\n\"x\" = \"1\";\n*/\n\"y\" = \"2\";", true, {{"y", "2"}}},
        {"a comment never closed", "\"x\" = \"1\";\n/*\n\"y\" = \"2\";", true, {{"x", "1"}}},
        {"line comments", "// c\n   // indented\n\t//tab\n\"x\" = \"1\";", true, {{"x", "1"}}},
        {"CR and CR LF line ends",
         "\"a\" = \"1\";\r\"b\" = \"2\";\r\n\r\n\"c\" = \"3\";",
         true,
         {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"only comments", "// nothing here\n", true, {}},
    };
    const testsupport::TempDir dir;
    const std::string path = dir.file("case.strings");
    Localization* localization = localizationIn("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The instance keeps its table from one case to the next, so each case first loads a known
        // one. A successful load must remove "before", and a failed one must leave it in place.
        testsupport::putFile(dir.file("before.strings"), "\"before\" = \"kept\";\n");
        ASSERT_TRUE(localization->parseLocalizedStringFile(dir.file("before.strings")));
        testsupport::putFile(path, c.content);
        EXPECT_EQ(localization->parseLocalizedStringFile(path), c.loads);
        if (c.loads) {
            EXPECT_FALSE(localization->hasLocalizedString("before"));
            for (const auto& [key, text] : c.table) EXPECT_EQ(localization->getLocalizedString(key), text) << key;
            // Covers every key the cases use, so an entry that should have been skipped, such as x
            // inside a block comment, is noticed and not only a missing one.
            for (const char* key : {"x", "y", "z", "a", "b", "c", "ok"}) {
                EXPECT_EQ(localization->hasLocalizedString(key), c.table.count(key) != 0) << key;
            }
        } else {
            EXPECT_EQ(localization->getLocalizedString("before"), "kept");
            // Failing cases such as "three quotes" begin with a valid "ok" line. Its absence shows
            // that entries reach the table only after the whole file has been read.
            EXPECT_FALSE(localization->hasLocalizedString("ok"));
        }
    }
}

TEST(Localization, MissingOrEmptyFileKeepsTheTable) {
    const testsupport::TempDir dir;
    testsupport::putFile(dir.file("good.strings"), "\"k\" = \"v\";\n");
    testsupport::putFile(dir.file("empty.strings"), "");
    Localization* localization = localizationIn("en");
    ASSERT_TRUE(localization->parseLocalizedStringFile(dir.file("good.strings")));
    // A file of no bytes counts as a failure, just like a missing one. A file of comments alone is
    // different: it loads and leaves an empty table.
    EXPECT_FALSE(localization->parseLocalizedStringFile(dir.file("empty.strings")));
    EXPECT_FALSE(localization->parseLocalizedStringFile(dir.file("missing.strings")));
    EXPECT_FALSE(localization->addDefaultLocalizedStringFile());  // "Localized-en.strings" is not packaged
    EXPECT_EQ(localization->getLocalizedString("k"), "v");
}

TEST(Localization, TextsStayValidAfterTheTableIsReplaced) {
    const testsupport::TempDir dir;
    // Longer than the buffer common std::string implementations keep inside the object, so a
    // reference into a discarded table would point at freed memory and not at bytes that happen to
    // survive.
    testsupport::putFile(dir.file("first.strings"), "\"k\" = \"a text long enough to live on the heap\";\n");
    testsupport::putFile(dir.file("second.strings"), "\"k\" = \"other\";\n");
    Localization* localization = localizationIn("en");
    ASSERT_TRUE(localization->parseLocalizedStringFile(dir.file("first.strings")));
    const std::string& text = localization->getLocalizedString("k");
    // The key is a temporary that dies at the end of this statement. Since an unknown key is
    // answered with its own text, the answer must not refer to the argument.
    const std::string& missing = localization->getLocalizedString(std::string("a key made for this call only"));
    ASSERT_TRUE(localization->parseLocalizedStringFile(dir.file("second.strings")));
    EXPECT_EQ(text, "a text long enough to live on the heap");
    EXPECT_EQ(missing, "a key made for this call only");
}

// The printf conversions of a format, in order: 'i' for an integer (d, i, u, x,
// c), 's' for a string; "%%" is no conversion. Flags, width and precision are
// skipped; anything else is returned as '?'.
std::string conversionsOf(const std::string& format) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        ++i;
        while (i < format.size() && std::string("-+ #0123456789.").find(format[i]) != std::string::npos) ++i;
        // A percent sign at the very end, or followed only by flags and digits, has no conversion
        // letter and is reported as '?', which matches no expected value.
        if (i >= format.size()) return out + '?';
        const char c = format[i];
        if (c == '%') continue;
        // Length modifiers and positional forms are not skipped, so "%ld" and "%1$s" both give
        // '?'. So does a bare percent sign in running text: in "5% off" the blank counts as a flag
        // and the o as an unknown letter.
        out += std::string("diuxc").find(c) != std::string::npos ? 'i' : c == 's' ? 's' : '?';
    }
    return out;
}

// The keys of a game language file: what stands in the first quotes of each line
// that begins with one (the files keep one entry a line).
std::set<std::string> keysOf(const std::string& language) {
    // The two literals are joined by the compiler, so the macro has to expand to a string literal.
    const std::string text = testsupport::slurp(QUORVANE_RESOURCES_DIR "/lang/Localized-" + language + ".strings");
    std::set<std::string> keys;
    for (size_t at = text.find("\n\""); at != std::string::npos; at = text.find("\n\"", at + 1)) {
        // at is the position of the line break, so the key starts two further on, after the quote.
        // With the line break at 10 and the key "ok", the key starts at 12, the closing quote is
        // at 14, and the length is 14 - 10 - 2 = 2.
        keys.insert(text.substr(at + 2, text.find('"', at + 2) - at - 2));
    }
    return keys;
}

// The game's files: every language holds the same keys, and each format takes
// exactly the arguments its caller passes.
TEST(Localization, GameLanguageFilesAgreeWithTheirCallers) {
    // Has to come before the files are loaded below, because they are named relative to this root.
    engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
    // Expected conversions in the notation of conversionsOf: "iis" is two integers and then a
    // string. printf matches arguments by position, so a translation that swaps an integer and a
    // string would read the wrong argument. A changed format needs its row here changed along with
    // its caller.
    const std::map<std::string, std::string> formats = {
        {"rate.msg2", "i"},
        {"share.text", "s"},
        {"share.levelup", "si"},
        {"nocoin.share", "s"},
        {"nocoin.share_msg", "s"},
        {"dbg.double", "s"},
        {"dbg.quad", "s"},
        {"choose.rule", "iis"},
        {"hilo.rule", "i"},
        {"matchtwo.title", "i"},
        {"matchtwo.desc", "isss"},
        {"matchtwo.nextlevel", "i"},
        {"risktake.title", "ss"},
        {"risktake.chance", "i"},
        {"roulette.higherlevel", "i"},
        {"lobby.here", "i"},
        {"congra.freespin", "i"},
        {"congra.flame", "i"},
        {"flamepopup.desc", "i"},
        {"jackpotpopup.desc", "i"},
        {"jigsawpopup.desc", "i"},
        {"jigsawbonusgame.left", "i"},
        {"dailybonuspopup.day", "i"},
        {"paytable.scatter_payout", "iii"},
        {"taskconddesc0", "i"},
        {"taskconddesc1", "i"},
        {"taskconddesc2", "i"},
        {"taskconddesc3", "i"},
        {"taskconddesc4", "i"},
        {"taskconddesc5", "i"},
        {"taskconddesc6", "i"},
    };
    // Texts that must hold no conversion at all. A doubled percent sign is still allowed, since
    // conversionsOf does not count it.
    const std::vector<std::string> plainTexts = {"popup.ok",
                                                 "popup.close",
                                                 "quitdialog.title",
                                                 "quitdialog.content",
                                                 "quitdialog.confirm",
                                                 "quitdialog.cancel",
                                                 "server.msgerror",
                                                 "purchase.process",
                                                 "purchase.success",
                                                 "purchase.fail",
                                                 "rate.title",
                                                 "rate.msg",
                                                 "rate.agree",
                                                 "rate.remind",
                                                 "rate.refuse",
                                                 "notify.msg1",
                                                 "notify.msg2",
                                                 "congra.title",
                                                 "congra.bonusgame",
                                                 "congra.jigsaw",
                                                 "TOTAL BET",
                                                 "offline",
                                                 "freespin.left",
                                                 "flamefreespin.left",
                                                 "taskspopup.collected",
                                                 "taskspopup.inprogress",
                                                 "matchtwo.nextlevel2",
                                                 "bonusgame.skull",
                                                 "bonusgame.bomb",
                                                 "update.msg",
                                                 "levelup.unlockslot"};

    const std::set<std::string> englishKeys = keysOf("en");
    // Guards the loops below: if the scan found no keys, the sets would be equal and empty and the
    // checks over them would pass without testing anything.
    EXPECT_GT(englishKeys.size(), formats.size() + plainTexts.size());
    for (const char* language : {"en", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(language);
        Localization* localization = localizationIn(language);
        ASSERT_TRUE(localization->addLocalizedStringFile("lang/Localized.strings"));
        // The sets are compared in both directions, so a key that one language lacks and a key
        // that only it has both fail.
        EXPECT_EQ(keysOf(language), englishKeys);
        // The keys come from the plain scan and the lookup from the real parser, so a line the
        // scan sees but the parser reads differently, or skips as part of a comment, is caught.
        for (const std::string& key : englishKeys) EXPECT_TRUE(localization->hasLocalizedString(key)) << key;
        for (const auto& [key, conversions] : formats) {
            // Has to be checked first: a missing key would be answered with its own name, and the
            // conversions would then be counted in that name.
            ASSERT_TRUE(localization->hasLocalizedString(key)) << key;
            EXPECT_EQ(conversionsOf(localization->getLocalizedString(key)), conversions) << key;
        }
        for (const std::string& key : plainTexts) {
            ASSERT_TRUE(localization->hasLocalizedString(key)) << key;
            // Without the check above, a missing key would pass here, because its own name
            // contains no percent sign.
            EXPECT_EQ(conversionsOf(localization->getLocalizedString(key)), "") << key;
        }
    }
}

}  // namespace
