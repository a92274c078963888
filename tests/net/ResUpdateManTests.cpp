// Resource updates from the test server: a full update with its limits and
// clean-up, an interrupted one resumed from "update.db", and downloaded meta
// files or stored files that must be refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "TestHttpServer.h"
#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/testing/LogCapture.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/FileMap.h"
#include "kzq/core/KZQFileUtils.h"
#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/net/HttpMan.h"
#include "kzq/net/ResUpdateCheckStartEvent.h"
#include "kzq/net/ResUpdateCompleteEvent.h"
#include "kzq/net/ResUpdateFailedEvent.h"
#include "kzq/net/ResUpdateFileCompleteEvent.h"
#include "kzq/net/ResUpdateFileFailedEvent.h"
#include "kzq/net/ResUpdateFileStartEvent.h"
#include "kzq/net/ResUpdateMan.h"
#include "kzq/net/ResUpdateStartEvent.h"
#include "support/TempDir.h"
#include "tools/mapres/MapResBuilder.h"

namespace {

using kzq::FileMap;
using kzq::ResUpdateMan;
using mapres::MapResBuilder;
using nettest::TestHttpServer;

// One event of the manager as a listener saw it.
struct Seen {
    // Only the fields that fit the type are filled: file for the three file events, updated for
    // the complete event.
    std::string type;
    std::string file;
    bool updated = false;
};

// One manager serves the whole process, so servers added and counts reached in one test are still
// there in the next.
ResUpdateMan* man() { return ResUpdateMan::getInstance(); }

TEST(ResUpdateNoServerTest, CheckWithoutServerReturnsFalseAndPostsNothing) {
    kzq::Thread::recordMainThreadId();
    // This test means something only while no server is known, and the fixture below adds one, so
    // the outcome depends on which tests ran before it.
    if (man()->hasResServer()) GTEST_SKIP() << "a server was added earlier in this process";
    int events = 0;
    // The counter's address is the listener key, and the lambda refers to the counter too, so it
    // has to be removed before the function returns.
    man()->addEventListener(kzq::kEventTypeResUpdateCheckStart, &events, [&](kzq::WEvent*) { ++events; });
    EXPECT_FALSE(man()->checkUpdate("001", "ABCDEF"));
    EXPECT_EQ(events, 0);
    man()->removeAllForListener(&events);
}

// Gives each test its own folders, "assets" for the packaged version and "cache" for downloads,
// and records the manager's events in arrival order. The usual course is build() two trees,
// package() the old one, serve() the new one, then run() the update and look at events, files and
// server hits.
class ResUpdateManTest : public ::testing::Test {
protected:
    // Shared by the suite because the manager is told the server's address just once; a new server
    // for each test would leave it with an old one.
    static void SetUpTestSuite() { server_ = new TestHttpServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        // More workers than the manager may use, so its own limit shows.
        ASSERT_TRUE(kzq::HttpMan::getInstance()->init({{0, 8}, {1, 1}}));
        engine::AssetManager::setRoot(tmp.file("assets"));
        engine::FileUtils::setDelegate(kzq::KZQFileUtils::createFileUtils());
        // Puts the cache folder on the search path, so that downloaded files can be found by the
        // reads that follow an update.
        engine::FileUtils::getInstance()->setSearchPaths({cacheDir()});
        man()->setResCacheRootDir(cacheDir());
        static bool serverAdded = false;
        if (!serverAdded) man()->addResServer(server().url("/res"));  // "/" is appended
        serverAdded = true;
        server().setResourceHold(20);
        for (const char* type :
             {kzq::kEventTypeResUpdateCheckStart, kzq::kEventTypeResUpdateStart, kzq::kEventTypeResUpdateFileStart,
              kzq::kEventTypeResUpdateFileComplete, kzq::kEventTypeResUpdateFileFailed,
              kzq::kEventTypeResUpdateComplete, kzq::kEventTypeResUpdateFailed}) {
            // Registered under this for all seven types, so a single removeAllForListener() in
            // TearDown() takes them off together.
            man()->addEventListener(type, this, &ResUpdateManTest::onEvent);
        }
    }
    void TearDown() override {
        // Done first, because settle() pumps frames and late events would otherwise still reach
        // this fixture.
        man()->removeAllForListener(this);
        // Has to come before stop() and before the folders go, as background downloads may still
        // be writing to the cache.
        settle();
        kzq::HttpMan::getInstance()->stop();
        // No test creates this folder, so the init() below finds no map there and the next test
        // does not start with this one's.
        engine::AssetManager::setRoot(tmp.file("nothing"));
        engine::FileUtils::setDelegate(kzq::KZQFileUtils::createFileUtils());
        FileMap::init();  // leaves the map off
        engine::FileUtils::destroyInstance();
    }

    static TestHttpServer& server() { return *server_; }
    std::string cacheDir() const { return tmp.file("cache"); }
    // No separator is put between prefix and path, so the prefix has to bring its own; cached("")
    // is therefore the map folder itself.
    std::string cached(const std::string& mapPath) const {
        return cacheDir() + "/" + FileMap::getMapDirPrefix() + mapPath;
    }

    // The type is compared before each cast, since the event classes have nothing else here to
    // tell them apart. Event types that carry no extra data are stored by type alone.
    void onEvent(kzq::WEvent* event) {
        Seen seen;
        seen.type = event->type;
        if (seen.type == kzq::kEventTypeResUpdateFileStart) {
            seen.file = static_cast<kzq::ResUpdateFileStartEvent*>(event)->file;
        } else if (seen.type == kzq::kEventTypeResUpdateFileComplete) {
            seen.file = static_cast<kzq::ResUpdateFileCompleteEvent*>(event)->file;
        } else if (seen.type == kzq::kEventTypeResUpdateFileFailed) {
            seen.file = static_cast<kzq::ResUpdateFileFailedEvent*>(event)->file;
        } else if (seen.type == kzq::kEventTypeResUpdateComplete) {
            seen.updated = static_cast<kzq::ResUpdateCompleteEvent*>(event)->updated;
        }
        events.push_back(seen);
    }
    // Looks at the last event only, so it relies on the complete or failed event closing the
    // sequence. An empty list counts as not ended.
    bool ended() const {
        return !events.empty() && (events.back().type == kzq::kEventTypeResUpdateComplete ||
                                   events.back().type == kzq::kEventTypeResUpdateFailed);
    }
    // Sorted because parallel downloads finish in varying order. Duplicates are kept, so a file
    // reported twice would show up in a comparison.
    std::vector<std::string> filesOf(const std::string& type) const {
        std::vector<std::string> files;
        for (const Seen& seen : events) {
            if (seen.type == type) files.push_back(seen.file);
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // Downloads that outlive a failed update finish in the background; let
    // them end before the next step.
    static void settle() {
        // One empty frame proves little, as a worker may still be busy and post later. The count
        // starts again whenever something is pending, and 151 quiet frames in a row end the wait;
        // pumpUntil()'s default limit bounds it.
        int quietFrames = 0;
        nettest::pumpUntil([&] {
            quietFrames = kzq::WEventDispatchQueue::getInstance().pendingCount() == 0 ? quietFrames + 1 : 0;
            return quietFrames > 150;
        });
    }

    // Content unique to this test, so trees of different tests never share stored files.
    static std::string unique(const std::string& text) {
        // In a test named T, "new a" becomes "T:new a". The server outlives the tests and counts
        // hits by stored path, so shared content would mix up those counts as well.
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ":" + text;
    }
    // Takes pairs of logical name and text; files with equal text end up sharing one stored file.
    static MapResBuilder::Tree build(const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<MapResBuilder::Asset> assets;
        for (const auto& file : files) assets.push_back({file.first, unique(file.second), {}});
        MapResBuilder::Tree tree;
        EXPECT_TRUE(MapResBuilder::build(assets, tree));
        return tree;
    }
    // Makes the tree the installed version: its files go to the assets folder and init() then
    // loads the map from there.
    void package(const MapResBuilder::Tree& tree) {
        ASSERT_TRUE(MapResBuilder::write(tree, tmp.file("assets")));
        ASSERT_TRUE(FileMap::init());
    }
    static void serve(const MapResBuilder::Tree& tree) {
        for (const auto& file : tree.files) {
            // The file that names the map in force is held back: a test passes that name to
            // checkUpdate() instead, and the client writes its own copy when it installs a map.
            if (file.first != kzq::settings::kFileMapMetaMD5FileRelPath) server().setFile(file.first, file.second);
        }
    }
    // Serves a meta file of these plain lines under a fresh name; returns that name.
    static std::string serveMeta(const std::string& lines) {
        // Sealed first, then named, because the name is the digest of the sealed bytes. Different
        // lines thus get a different name and are not mistaken for the map already in force.
        std::string sealed = lines;
        EXPECT_TRUE(FileMap::sealEnvelope(sealed));
        std::string name = MapResBuilder::digestOf(sealed);
        server().setFile("001/" + name, sealed);
        return name;
    }
    void run(const std::string& metaDir, const std::string& metaName) {
        // Without this the closing event of an earlier run would make ended() true at once.
        events.clear();
        // True means only that the check was started; even a refused update returns true here and
        // reports its failure through an event.
        EXPECT_TRUE(man()->checkUpdate(metaDir, metaName));
        ASSERT_TRUE(nettest::pumpUntil([&] { return ended(); }));
    }
    // Goes by logical name, so the answer depends on the map in force; a name that the map does
    // not hold reads as an empty string.
    static std::string read(const std::string& logicalPath) {
        return engine::FileUtils::getInstance()->getStringFromFile(logicalPath);
    }
    std::set<std::string> updateDbLines() const {
        std::string text;
        std::set<std::string> lines;
        // A missing file and one whose envelope does not open both give an empty set, so an empty
        // result does not tell whether "update.db" exists.
        if (!kzq::CommonUtils::readFile(cacheDir() + "/update.db", text) || !FileMap::openEnvelope(text)) {
            return lines;
        }
        std::vector<std::string> parts;
        kzq::CommonUtils::splitString(text, "\n", true, parts);
        lines.insert(parts.begin(), parts.end());
        return lines;
    }
    std::vector<std::string> partialFiles() const {
        std::vector<std::string> all;
        std::vector<std::string> partial;
        kzq::CommonUtils::traverseDir(cacheDir(), all);
        for (const std::string& path : all) {
            // The size test comes first to keep size() - 5 from wrapping around on short paths.
            if (path.size() > 5 && path.compare(path.size() - 5, 5, ".part") == 0) partial.push_back(path);
        }
        return partial;
    }

    static TestHttpServer* server_;
    testsupport::TempDir tmp;
    std::vector<Seen> events;
};

TestHttpServer* ResUpdateManTest::server_ = nullptr;

TEST_F(ResUpdateManTest, EveryResourceServerIsPickedAndNoOtherUrl) {
    // Further names of the same test server, so later tests still download.
    static bool added = false;
    // The manager keeps servers for the life of the process, so a repeated run of this test must
    // not add them a second time.
    if (!added) {
        man()->addResServer(server().url("/res-b"));
        man()->addResServer(server().url("/res-c/"));
    }
    added = true;
    // One server was added with a closing slash and two without, yet each URL has exactly one
    // slash before "001/x".
    const std::set<std::string> expected = {server().url("/res/001/x"), server().url("/res-b/001/x"),
                                            server().url("/res-c/001/x")};
    // Seeded for a repeatable sequence. With even draws, the chance that 300 of them miss a given
    // one of three servers is (2/3)^300, which is practically nil.
    kzq::Random::seed(11);
    std::set<std::string> picked;
    for (int i = 0; i < 300; ++i) {
        const std::string url = man()->getResServerUrl("001/x");
        ASSERT_EQ(expected.count(url), 1u) << url;
        picked.insert(url);
    }
    // The loop has ruled out foreign URLs; equality adds that each of the three was drawn at least
    // once.
    EXPECT_EQ(picked, expected);
    // An update then still downloads, from whichever server each file draws.
    const MapResBuilder::Tree v1 = build({{"a.txt", "old a"}});
    package(v1);
    const MapResBuilder::Tree v2 = build({{"a.txt", "new a"}, {"b.txt", "b"}, {"c.txt", "c"}});
    serve(v2);
    run(v2.metaDir, v2.metaName);
    EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateComplete);
    // "c.txt" is not in the packaged version, so its text can only have come from the download.
    EXPECT_EQ(read("c.txt"), unique("c"));
}

TEST_F(ResUpdateManTest, MetaFileInForceCompletesAtOnceWithoutDownloading) {
    const MapResBuilder::Tree tree = build({{"a.txt", "a"}});
    package(tree);
    // The server is shared and has seen other tests' requests, so only the difference counts.
    const size_t before = server().received().size();
    run(tree.metaDir, tree.metaName);
    // Exactly two events: the start event is not posted when there is nothing to update.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, kzq::kEventTypeResUpdateCheckStart);
    EXPECT_EQ(events[1].type, kzq::kEventTypeResUpdateComplete);
    EXPECT_FALSE(events[1].updated);
    EXPECT_EQ(server().received().size(), before);
}

TEST_F(ResUpdateManTest, FullUpdateFetchesChangedFilesFourAtATimeAndInstallsTheNewMap) {
    std::vector<std::pair<std::string, std::string>> oldFiles = {{"keep.txt", "kept"}, {"gone.txt", "gone"}};
    std::vector<std::pair<std::string, std::string>> newFiles = {
        {"keep.txt", "kept"}, {"new.txt", "brand new"}, {"twin1.txt", "twin"}, {"twin2.txt", "twin"}};
    // Eight changed files, twice the number allowed in flight, so that a limit of four can show.
    for (char c = 'a'; c <= 'h'; ++c) {
        oldFiles.emplace_back(std::string(1, c) + ".txt", std::string("old ") + c);
        newFiles.emplace_back(std::string(1, c) + ".txt", std::string("new ") + c);
    }
    const MapResBuilder::Tree v1 = build(oldFiles);
    const MapResBuilder::Tree v2 = build(newFiles);
    package(v1);
    serve(v2);
    // Answers are held back longer than in the other tests, so that downloads overlap and the peak
    // is reached.
    server().setResourceHold(100);
    // Failures and hits are counted by stored path, not by logical name.
    const std::string flaky = v2.entries.at("c.txt").getMapPath();
    server().failNext(flaky, 2);  // the third attempt succeeds
    // This counter runs on from one update to the next, unlike getToDownloadFileNum(), which is
    // compared directly below.
    const int downloadedBefore = man()->getDownloadedFileNum();

    run(v2.metaDir, v2.metaName);

    // Fatal, because the lines after it index into the list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0].type, kzq::kEventTypeResUpdateCheckStart);
    EXPECT_EQ(events[1].type, kzq::kEventTypeResUpdateStart);
    EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateComplete);
    EXPECT_TRUE(events.back().updated);
    // Ten stored files: a to h, new, and one for both twins.
    const std::vector<std::string> fetched = {"a.txt", "b.txt", "c.txt", "d.txt",   "e.txt",
                                              "f.txt", "g.txt", "h.txt", "new.txt", "twin1.txt"};
    // The twins share one stored file, so it is reported once, under "twin1.txt"; "keep.txt" is
    // unchanged and does not appear.
    EXPECT_EQ(filesOf(kzq::kEventTypeResUpdateFileComplete), fetched);
    EXPECT_TRUE(filesOf(kzq::kEventTypeResUpdateFileFailed).empty());
    EXPECT_EQ(man()->getToDownloadFileNum(), 10u);
    EXPECT_EQ(man()->getDownloadedFileNum(), downloadedBefore + 10);
    // The pool has eight workers in this group, so the four comes from the manager. Equality
    // checks both sides: the limit is kept, and it is also used to the full.
    EXPECT_EQ(server().peakInFlight("res"), 4);
    // Two failures and one success; attempts that fail before the last one do not produce a
    // file-failed event.
    EXPECT_EQ(server().hits(flaky), 3);
    EXPECT_EQ(server().hits(v2.entries.at("twin2.txt").getMapPath()), 1);
    EXPECT_EQ(server().hits(v2.entries.at("keep.txt").getMapPath()), 0);

    EXPECT_EQ(FileMap::getMetaFileMD5(), v2.metaName);
    for (const auto& file : newFiles) EXPECT_EQ(read(file.first), unique(file.second)) << file.first;
    EXPECT_EQ(read("gone.txt"), "");
    // The record of finished downloads serves only to resume, so it is gone once the map is
    // installed.
    EXPECT_FALSE(kzq::CommonUtils::isFileExist(cacheDir() + "/update.db"));
    EXPECT_TRUE(kzq::CommonUtils::isFileExist(cached(v2.metaPath())));
    EXPECT_TRUE(kzq::CommonUtils::isFileExist(cached(kzq::settings::kFileMapMetaMD5FileRelPath)));
    EXPECT_TRUE(partialFiles().empty());

    // A further update drops "a" and "twin1": a's cached file goes, the twins'
    // shared file stays for twin2.
    newFiles.erase(std::remove_if(newFiles.begin(), newFiles.end(),
                                  [](const auto& file) { return file.first == "a.txt" || file.first == "twin1.txt"; }),
                   newFiles.end());
    newFiles.emplace_back("extra.txt", "extra");
    const MapResBuilder::Tree v3 = build(newFiles);
    serve(v3);
    run(v3.metaDir, v3.metaName);
    ASSERT_EQ(events.back().type, kzq::kEventTypeResUpdateComplete);
    EXPECT_FALSE(kzq::CommonUtils::isFileExist(cached(v2.entries.at("a.txt").getMapPath())));
    // Clean-up has to go by stored file: "twin1.txt" left the map, but "twin2.txt" still points at
    // the same one.
    EXPECT_TRUE(kzq::CommonUtils::isFileExist(cached(v2.entries.at("twin2.txt").getMapPath())));
    EXPECT_EQ(read("twin2.txt"), unique("twin"));
    EXPECT_EQ(read("a.txt"), "");
    EXPECT_EQ(read("extra.txt"), unique("extra"));
}

TEST_F(ResUpdateManTest, InterruptedUpdateResumesWithoutFetchingFinishedFilesAgain) {
    std::vector<std::pair<std::string, std::string>> oldFiles;
    std::vector<std::pair<std::string, std::string>> newFiles;
    for (int i = 1; i <= 6; ++i) {
        oldFiles.emplace_back("f" + std::to_string(i), "old " + std::to_string(i));
        newFiles.emplace_back("f" + std::to_string(i), "new " + std::to_string(i));
    }
    const MapResBuilder::Tree v1 = build(oldFiles);
    const MapResBuilder::Tree v2 = build(newFiles);
    package(v1);
    serve(v2);
    const std::string broken = v2.entries.at("f6").getMapPath();
    // Far more failures than there are attempts, so this file cannot succeed in the first run.
    server().failNext(broken, 1000);

    run(v2.metaDir, v2.metaName);
    EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateFailed);
    EXPECT_EQ(filesOf(kzq::kEventTypeResUpdateFileFailed), std::vector<std::string>{"f6"});
    // Three attempts are made for a file before it is given up and the update fails.
    EXPECT_EQ(server().hits(broken), 3);
    EXPECT_EQ(FileMap::getMetaFileMD5(), v1.metaName);  // the old map stays in force
    EXPECT_EQ(read("f1"), unique("old 1"));
    // Collected as stored paths, since that is what "update.db" lists.
    std::set<std::string> finished;
    for (const std::string& file : filesOf(kzq::kEventTypeResUpdateFileComplete)) {
        finished.insert(v2.entries.at(file).getMapPath());
    }
    // If nothing had finished before the failure, the resume below would have nothing to skip and
    // would prove nothing.
    EXPECT_FALSE(finished.empty());
    EXPECT_EQ(updateDbLines(), finished);
    // Downloads still running could otherwise add hits after the counts are taken below.
    settle();

    // Zero clears the failures still pending, so the file can now be fetched.
    server().failNext(broken, 0);
    std::map<std::string, int> hitsBefore;
    for (const auto& entry : v2.entries) hitsBefore[entry.first] = server().hits(entry.second.getMapPath());
    run(v2.metaDir, v2.metaName);
    ASSERT_EQ(events.back().type, kzq::kEventTypeResUpdateComplete);
    EXPECT_TRUE(events.back().updated);
    for (const auto& entry : v2.entries) {
        const int again = server().hits(entry.second.getMapPath()) - hitsBefore[entry.first];
        // Whatever was reported complete in the first run is not requested again. The others, "f6"
        // among them, are fetched once more, even if their transfer ended in the background after
        // the failure.
        EXPECT_EQ(again, finished.count(entry.second.getMapPath()) != 0 ? 0 : 1) << entry.first;
        // The digit is taken from the name: "f3" must read "new 3".
        EXPECT_EQ(read(entry.first), unique("new " + entry.first.substr(1))) << entry.first;
    }
    EXPECT_FALSE(kzq::CommonUtils::isFileExist(cacheDir() + "/update.db"));
}

TEST_F(ResUpdateManTest, MetaFileNamingPathsOutsideTheUpdateFolderIsRefused) {
    const MapResBuilder::Tree v1 = build({{"a.txt", "a"}});
    package(v1);
    ASSERT_TRUE(kzq::CommonUtils::mkdir(tmp.file("outside/")));
    ASSERT_TRUE(kzq::CommonUtils::mkdir(cached("")));
    // The link sits inside the map folder but leads out of the cache, so a check of the path's
    // text alone would let it through. The folder made just above has to exist first.
    ASSERT_EQ(::symlink(tmp.file("outside").c_str(), cached("lnk").c_str()), 0);
    // Really present on the server, so that a failure below comes from the path check and not from
    // a missing file.
    server().setFile("002/SAFE", "safe");
    // The first three fields are the logical name, the folder and the stored name, and 4 is the
    // length of "safe". Each refused line has its fault in one of those three, so each is covered
    // on its own.
    const std::vector<std::string> lines = {
        "x.txt ../x AAAA 4 0 0\n",
        "x.txt .. AAAA 4 0 0\n",
        "x.txt 002 ../x 4 0 0\n",
        "x.txt 002 a/b 4 0 0\n",
        "../x 002 SAFE 4 0 0\n",
        "/etc/x 002 SAFE 4 0 0\n",
        "x.txt /tmp SAFE 4 0 0\n",
        "x.txt 002/../.. SAFE 4 0 0\n",
        "x.txt lnk SAFE 4 0 0\n",                          // a link out of the cache folder
        "ok.txt 002 SAFE 4 0 0\nx.txt ../x SAFE 4 0 0\n",  // one bad line refuses all
    };
    for (const std::string& line : lines) {
        engine::testing::LogCapture log;
        // The meta file itself has a good name and is downloaded; it is the list inside it that
        // gets refused.
        run("001", serveMeta(line));
        EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateFailed) << line;
        EXPECT_TRUE(log.contains("error:ResUpdateMan::checkUpdateList, unsafe path")) << line;
    }
    for (const auto& meta :
         std::vector<std::pair<std::string, std::string>>{{"..", "x"}, {"001", "../x"}, {"/tmp", "x"}}) {
        // Here the folder or name passed to checkUpdate() is the bad part, so the refusal has to
        // come before even the meta file is requested.
        const size_t before = server().received().size();
        run(meta.first, meta.second);
        EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateFailed) << meta.first << "/" << meta.second;
        EXPECT_EQ(server().received().size(), before);  // nothing fetched
    }
    // Covers all the runs above, including the list whose first line is valid: the whole list is
    // checked before a download starts.
    EXPECT_EQ(server().hits("002/SAFE"), 0);
    // Shows that nothing was written through the link either.
    EXPECT_TRUE(testsupport::TempDir::namesIn(tmp.file("outside")).empty());
    EXPECT_EQ(FileMap::getMetaFileMD5(), v1.metaName);
}

TEST_F(ResUpdateManTest, DownloadedFileWithWrongSizeOrDigestIsRefused) {
    const MapResBuilder::Tree v1 = build({{"a.txt", "old a"}, {"b.txt", "old b"}});
    package(v1);
    // Only "a.txt" changes, so it is the one file to be downloaded and the one that can fail.
    const MapResBuilder::Tree v2 = build({{"a.txt", "new a"}, {"b.txt", "old b"}});
    serve(v2);
    struct Case {
        std::string name;
        int sizeChange;
        bool wrongDigest;
        bool truncatedOnServer;
    };
    const std::vector<Case> cases = {
        {"meta size one more", 1, false, false},
        {"meta size one less", -1, false, false},
        {"digest differs", 0, true, false},
        {"server sends a truncated file", 0, false, true},
    };
    for (const Case& c : cases) {
        // A copy, so the changes made for one case do not carry over to the next.
        FileMap::FileInfo info = v2.entries.at("a.txt");
        // Calculated as int so that -1 works, then cast back to the unsigned field.
        info.size = static_cast<uint32_t>(static_cast<int>(info.size) + c.sizeChange);
        if (c.wrongDigest) info.digest = std::string(32, '0');
        // Looked up after the changes, which relies on the stored path not depending on size or
        // digest; at() would throw otherwise.
        const std::string stored = v2.files.at(info.getMapPath());
        // The truncated case drops the last byte while the meta line keeps the true size and
        // digest.
        server().setFile(info.getMapPath(), c.truncatedOnServer ? stored.substr(0, stored.size() - 1) : stored);
        const int hitsBefore = server().hits(info.getMapPath());
        engine::testing::LogCapture log;
        // "b.txt" is listed unchanged, because the new meta file describes the whole map and not
        // just the differences.
        run("001", serveMeta(FileMap::formatMetaLine("a.txt", info) +
                             FileMap::formatMetaLine("b.txt", v2.entries.at("b.txt"))));
        EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateFailed) << c.name;
        EXPECT_EQ(filesOf(kzq::kEventTypeResUpdateFileFailed), std::vector<std::string>{"a.txt"}) << c.name;
        // A file that arrives but is refused uses up attempts just like a failed transfer.
        EXPECT_EQ(server().hits(info.getMapPath()) - hitsBefore, 3) << c.name;
        EXPECT_TRUE(log.contains("error:ResUpdateMan, downloaded file refused")) << c.name;
        // A refused file must leave no trace: no stored file, no partial one and no line in
        // "update.db", or a later update would take it for finished.
        EXPECT_FALSE(kzq::CommonUtils::isFileExist(cached(info.getMapPath()))) << c.name;
        EXPECT_TRUE(partialFiles().empty()) << c.name;
        EXPECT_TRUE(updateDbLines().empty()) << c.name;
        EXPECT_EQ(read("a.txt"), unique("old a")) << c.name;
        // Puts the full file back for the next case, since the server keeps what the truncated one
        // set.
        server().setFile(info.getMapPath(), stored);
    }
}

TEST_F(ResUpdateManTest, SizeOfALineWithoutDigestOnlyCountsProgress) {
    package(build({{"a.txt", "old a"}}));
    for (const int sizeChange : {1, -1}) {
        // The text differs in each pass; otherwise the second would find the file already stored
        // and download nothing.
        const std::string text = "new a " + std::to_string(sizeChange);
        const MapResBuilder::Tree v2 = build({{"a.txt", text}});
        serve(v2);
        FileMap::FileInfo info = v2.entries.at("a.txt");
        info.size = static_cast<uint32_t>(static_cast<int>(info.size) + sizeChange);
        // With no digest in the line, a size that is one off does not lead to a refusal, in
        // contrast to the test above.
        info.digest.clear();  // a six-token line, as other tools write it
        engine::testing::LogCapture log;
        run("001", serveMeta(FileMap::formatMetaLine("a.txt", info)));
        EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateComplete) << sizeChange;
        EXPECT_EQ(log.count("error:"), 0u) << sizeChange;
        EXPECT_EQ(read("a.txt"), unique(text)) << sizeChange;
        // Still 1 in the second pass, so this number is set anew for each update.
        EXPECT_EQ(man()->getToDownloadFileNum(), 1u) << sizeChange;
    }
}

TEST_F(ResUpdateManTest, NewMapThatCannotLoadIsNotInstalled) {
    const MapResBuilder::Tree v1 = build({{"a.txt", "old a"}, {"b.txt", "b"}});
    package(v1);
    // The packaged copy of b is damaged away; the new map keeps b as it is.
    ASSERT_TRUE(kzq::CommonUtils::rmFile(tmp.file("assets/") + FileMap::getMapDirPrefix() +
                                         v1.entries.at("b.txt").getMapPath()));
    // "b.txt" is the same in both versions, so the update does not fetch it, although the packaged
    // copy it counts on has been removed.
    const MapResBuilder::Tree v2 = build({{"a.txt", "new a"}, {"b.txt", "b"}});
    serve(v2);
    engine::testing::LogCapture log;
    run(v2.metaDir, v2.metaName);
    EXPECT_EQ(events.back().type, kzq::kEventTypeResUpdateFailed);
    // The download of "a.txt" goes well; the update fails afterwards, when the new map is checked
    // against the files present.
    EXPECT_TRUE(log.contains("error:ResUpdateMan, new map names a missing file, file=b.txt"));
    EXPECT_EQ(FileMap::getMetaFileMD5(), v1.metaName);
    // This file puts a downloaded map in force, so it must not appear until the new map has passed
    // its check.
    EXPECT_FALSE(kzq::CommonUtils::isFileExist(cached(kzq::settings::kFileMapMetaMD5FileRelPath)));
    EXPECT_EQ(read("a.txt"), unique("old a"));
    // The download is kept for the next try.
    EXPECT_EQ(updateDbLines(), std::set<std::string>{v2.entries.at("a.txt").getMapPath()});
}

}  // namespace
