/*
 * Runs particle systems, loaded from a property list or created in code, through simulated time
 * and checks when they stop emitting and leave their parent. Auto-removal needs three things
 * together: the flag is set, emission has ended and the last particle has died. The test takes
 * away one of these at a time.
 */
#include <gtest/gtest.h>

#include "ArtFolder.h"
#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using engine::testing::LogCapture;
using enginetest::ArtFolder;

const char* const kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>duration</key><real>0.5</real>
  <key>particleLifespan</key><real>0.25</real>
  <key>particleLifespanVariance</key><real>0.1</real>
  <key>maxParticles</key><integer>20</integer>
  <key>textureFileName</key><string>star.png</string>
</dict></plist>)";

TEST(ParticleTest, ASystemSetToAutoRemoveLeavesWhenItsLastParticleDies) {
    ArtFolder art;
    EngineTester tester;
    Scene* scene = tester.runScene(Scene::create());
    art.put("effects/burst.plist", kBurst);
    ParticleSystem* burst = ParticleSystem::create("effects/burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(burst->getLife(), 0.25f);
    // The rate is derived from the file: 20 particles at most over a life of 0.25 s give 80 a
    // second.
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 80.0f);
    EXPECT_EQ(burst->getTextureFile(), "star.png");
    burst->setAutoRemoveOnFinish(true);
    // Auto-removal drops the scene's reference, so the test holds its own to look at the system
    // afterwards.
    burst->retain();
    scene->addChild(burst);

    // The three waits end at 0.25, 0.51 and 0.76 s: one nominal life, just past the end of
    // emission, and just past 0.5 + 0.25.
    tester.advance(0.25);
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 20) << "full after one life";
    tester.advance(0.26);
    EXPECT_FALSE(burst->isActive()) << "emission stopped at 0.5 s";
    EXPECT_EQ(burst->getParent(), scene) << "its particles still live";
    tester.advance(0.25);
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    burst->release();

    // Without auto-remove, or endless, it stays.
    ParticleSystem* kept = ParticleSystem::create("effects/burst.plist");
    ParticleSystem* endless = ParticleSystem::createWithTotalParticles(5);
    endless->retain();  // looked at after it removed itself
    scene->addChild(kept);
    scene->addChild(endless);
    // The flag alone does not remove a system that keeps emitting; it takes effect once stopSystem
    // has ended emission and the remaining particles are gone.
    endless->setAutoRemoveOnFinish(true);
    tester.advance(2.0);
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getParticleCount(), 0);
    EXPECT_EQ(endless->getParent(), scene);
    EXPECT_TRUE(endless->isActive());
    endless->stopSystem();
    tester.advance(1.1);
    EXPECT_EQ(endless->getParent(), nullptr);
    endless->release();

    LogCapture capture;
    EXPECT_EQ(ParticleSystem::create("effects/none.plist"), nullptr);
    EXPECT_EQ(capture.count("error:ParticleSystem::create"), 1u);
}

}  // namespace
