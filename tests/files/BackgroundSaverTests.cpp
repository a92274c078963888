// The background writer: the newest payload wins, a synchronous save is never
// overtaken by an older one, failures are logged, and nothing handed over is lost.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/LogCapture.h"
#include "kzq/core/BackgroundSaver.h"
#include "kzq/core/CommonUtils.h"
#include "support/TempDir.h"

namespace {

using kzq::BackgroundSaver;
using kzq::CommonUtils;

BackgroundSaver::Envelope envelope() {
    BackgroundSaver::Envelope e;
    e.key = "background saver key";
    e.offset = 0x21;
    e.mask = 0x6A;
    return e;
}

std::string stored(const std::string& path) {
    std::string payload;
    const BackgroundSaver::Envelope e = envelope();
    if (!CommonUtils::loadDataFromFile(path, payload, e.key, e.offset, e.mask, e.compress)) return "(unreadable)";
    return payload;
}

TEST(BackgroundSaverTest, TheNewestPayloadHandedOverIsTheOneLeftOnDisk) {
    testsupport::TempDir dir;
    const std::string path = dir.file("save.data");
    BackgroundSaver saver;
    for (int i = 0; i < 50; ++i) saver.post(path, "state " + std::to_string(i), envelope());
    saver.flush();
    EXPECT_EQ(stored(path), "state 49");
    EXPECT_EQ(testsupport::TempDir::namesIn(dir.path()), std::vector<std::string>{"save.data"});
    EXPECT_EQ(saver.failedWrites(), 0u);
}

TEST(BackgroundSaverTest, ASynchronousSaveIsNeverOvertakenByAnOlderPayload) {
    testsupport::TempDir dir;
    const std::string path = dir.file("save.data");
    BackgroundSaver saver;
    for (int round = 0; round < 40; ++round) {
        // The older payload may be waiting, being written or already written.
        saver.post(path, "periodic " + std::to_string(round), envelope());
        const std::string latest = "synchronous " + std::to_string(round);
        ASSERT_TRUE(saver.saveNow(path, latest, envelope()));
        EXPECT_EQ(stored(path), latest) << "right after the synchronous save";
        saver.flush();
        ASSERT_EQ(stored(path), latest) << "round " << round << ": an older payload landed after it";
    }
}

TEST(BackgroundSaverTest, AFailedWriteIsLoggedAndCountedAndTheNextOneStillWorks) {
    testsupport::TempDir dir;
    ASSERT_TRUE(CommonUtils::writeFile(dir.file("plain"), "a file, not a folder"));
    engine::testing::LogCapture log;
    BackgroundSaver saver;
    saver.post(dir.file("plain/save.data"), "lost", envelope());
    saver.flush();
    EXPECT_EQ(saver.failedWrites(), 1u);
    EXPECT_TRUE(log.contains("error:BackgroundSaver::run, save failed, path=" + dir.file("plain/save.data")));
    saver.post(dir.file("save.data"), "kept", envelope());
    saver.flush();
    EXPECT_EQ(stored(dir.file("save.data")), "kept");
    EXPECT_EQ(saver.failedWrites(), 1u);
}

TEST(BackgroundSaverTest, WhatIsPendingIsWrittenBeforeTheWriterEnds) {
    testsupport::TempDir dir;
    const std::string path = dir.file("save.data");
    {
        BackgroundSaver saver;
        saver.post(path, "first", envelope());
        saver.post(path, "last", envelope());
    }
    EXPECT_EQ(stored(path), "last");
}

}  // namespace
