/*
 * Feeds property-list XML to the reader and checks the value tree that comes out. A sprite-frame
 * list covers the value types, small snippets cover one rule each, and the last test goes through
 * the file utilities, which read the list from a file. A failed read must return false, leave the
 * output map empty and log the reason. The same frame list serves the direct and the file-based
 * test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TempFolder.h"
#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/PlistReader.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::PlistReader;
using engine::Value;
using engine::ValueMap;

// A sprite-frame list as the art tools write it, trimmed to two frames.
const char* const kFrameList = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>flame_effect02.png</key>
        <dict>
            <key>frame</key><string>{{2,60},{56,58}}</string>
            <key>offset</key><string>{0,-1}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{60,60}</string>
        </dict>
        <key>flame_effect01.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{56,56}}</string>
            <key>rotated</key><false/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>scale</key><real>0.5</real>
        <key>big</key><integer>99999999999</integer>
        <key>textureFileName</key><string>effect.png</string>
        <key>names</key><array><string>a &amp; b</string><integer>-3</integer><dict/></array>
        <key>empty</key><string></string>
        <key>when</key><date>2014-05-01T00:00:00Z</date>
    </dict>
</dict>
</plist>
)";

TEST(PlistReaderTest, ReadsASpriteFrameList) {
    ValueMap map;
    ASSERT_TRUE(PlistReader::readDictionary(kFrameList, std::strlen(kFrameList), map));
    const ValueMap& frames = map.at("frames").asValueMap();
    ASSERT_EQ(frames.size(), 2u);
    // The text lists flame_effect02.png first, so the order seen here comes from the map and not
    // from the document.
    EXPECT_EQ(frames.begin()->first, "flame_effect01.png") << "names iterate in byte order";
    const ValueMap& second = frames.at("flame_effect02.png").asValueMap();
    EXPECT_EQ(second.at("frame").asString(), "{{2,60},{56,58}}");
    EXPECT_TRUE(second.at("rotated").asBool());
    EXPECT_FALSE(frames.at("flame_effect01.png").asValueMap().at("rotated").asBool());

    const ValueMap& meta = map.at("metadata").asValueMap();
    // Comparing whole Values checks the stored value rather than a converted one.
    EXPECT_EQ(meta.at("format"), Value(2));
    EXPECT_EQ(meta.at("scale"), Value(0.5));
    // 99999999999 is beyond the 32-bit limit of 2147483647, so such an integer is expected as a
    // double instead of being cut or refused.
    EXPECT_EQ(meta.at("big"), Value(99999999999.0));
    EXPECT_EQ(meta.at("textureFileName").asString(), "effect.png");
    const engine::ValueVector& names = meta.at("names").asValueVector();
    ASSERT_EQ(names.size(), 3u);
    // The entity &amp; has been decoded to a plain ampersand.
    EXPECT_EQ(names[0].asString(), "a & b");
    EXPECT_EQ(names[1], Value(-3));
    // An empty dictionary element still yields a map value, so the array keeps its third item.
    EXPECT_EQ(names[2].getType(), Value::Type::MAP);
    // An empty string element is kept as an empty string; its key does not disappear.
    EXPECT_EQ(meta.at("empty"), Value(""));
    // Dates are not parsed: the text of the element is passed on as a string.
    EXPECT_EQ(meta.at("when").asString(), "2014-05-01T00:00:00Z");
}

TEST(PlistReaderTest, RepeatedKeyKeepsTheLastValue) {
    const std::string text = "<plist><dict><key>k</key><string>a</string><key>k</key><string>b</string></dict></plist>";
    ValueMap map;
    // The length is passed explicitly, so the reader gets the text as a pointer and a size.
    ASSERT_TRUE(PlistReader::readDictionary(text.data(), text.size(), map));
    EXPECT_EQ(map.at("k").asString(), "b");
}

TEST(PlistReaderTest, RefusesWhatIsNotADictionaryList) {
    // Builds 200 nested dictionaries around a single true value. Keys and closing tags balance, so
    // the text is well formed and only its depth can be the reason for the refusal.
    std::string deep = "<plist>";
    for (int i = 0; i < 200; ++i) deep += "<dict><key>k</key>";
    deep += "<true/>";
    for (int i = 0; i < 200; ++i) deep += "</dict>";
    deep += "</plist>";
    struct Case {
        std::string text;
        // A part of the expected log message. It ties each refusal to its own cause, since the
        // return value is false in all the cases.
        std::string error;
    };
    const Case cases[] = {
        {"", "malformed XML"},
        {"<plist><dict><key>a</key>", "malformed XML"},
        {"<plist><array><string>x</string></array></plist>", "root is not a dictionary"},
        {"<plist></plist>", "no value"},
        {"<plist><dict><key>a</key><colour>red</colour></dict></plist>", "unknown element, name=colour"},
        {"<plist><dict><string>no key</string></dict></plist>", "expected key"},
        {"<plist><dict><key>dangling</key></dict></plist>", "key without value"},
        {deep, "nested too deep"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a message from one case cannot satisfy the check of the
        // next.
        engine::testing::LogCapture log;
        // The map starts with an entry, which shows that a failed read clears the caller's map and
        // does not merely leave it untouched.
        ValueMap map{{"stale", Value(1)}};
        // Cutting the text to 60 characters keeps a failure report readable for the deeply nested
        // case.
        EXPECT_FALSE(PlistReader::readDictionary(c.text.data(), c.text.size(), map)) << c.text.substr(0, 60);
        EXPECT_TRUE(map.empty()) << c.text.substr(0, 60);
        EXPECT_TRUE(log.contains(c.error)) << c.text.substr(0, 60);
    }
    ValueMap map;
    EXPECT_FALSE(PlistReader::readDictionary(nullptr, 0, map));
}

TEST(PlistReaderTest, FileUtilitiesReadDictionariesFromFiles) {
    engsvc_test::TempFolder tmp;
    engine::AssetManager::setRoot(tmp.path("assets"));
    // Drops an instance left by an earlier test, so that the one fetched below is first used under
    // the new root.
    engine::FileUtils::destroyInstance();
    tmp.write("assets/img/ui/flame/effect.plist", kFrameList);
    // Well-formed XML whose root is an array: the file can be read, but it is not a dictionary.
    tmp.write("assets/broken.plist", "<plist><array/></plist>");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The whole chain stays in one expression, because references into a returned temporary map
    // would not outlive the statement.
    EXPECT_EQ(files->getValueMapFromFile("img/ui/flame/effect.plist").at("frames").asValueMap().size(), 2u);

    engine::testing::LogCapture log;
    EXPECT_TRUE(files->getValueMapFromFile("missing.plist").empty());
    // Must come before the broken file is read, since that read logs an error into the same
    // capture.
    EXPECT_EQ(log.count("error:"), 0u) << "a missing file is not an error of the reader";
    EXPECT_TRUE(files->getValueMapFromFile("broken.plist").empty());
    EXPECT_TRUE(
        log.contains("error:FileUtils::getValueMapFromFile, not a property-list dictionary, file=broken.plist"));
    // Runs before tmp goes out of scope, so the instance is gone by the time its files are
    // removed.
    engine::FileUtils::destroyInstance();
}

}  // namespace
