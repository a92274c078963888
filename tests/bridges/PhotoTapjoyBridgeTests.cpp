// The photo picker and the offer wall against the app's Java classes: every
// bridge function reaches its Java method, the natives are exported and bound,
// the picture asked for has the scaled size, and the offer wall's answers reach
// the game thread with their values.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/Image.h"
#include "kzq/android/PhotoBridge.h"
#include "kzq/android/TapjoyBridge.h"
#include "kzq/core/Thread.h"
#include "kzq/platform/PhotoHelper.h"
#include "kzq/platform/TapjoyHelper.h"
#include "support/TestJvm.h"

namespace bridgetests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPhoto = "kzq/utils/Photo";
constexpr const char* kTapjoy = "kzq/tapjoy/Tapjoy";

// The events of both front ends, as "type" or "type value", and whether they
// all came on the game thread.
class Heard {
public:
    Heard() {
        kzq::PhotoHelper::getInstance()->addEventListener(kzq::kEventTypeSelectPhotoOK, this, &Heard::note);
        kzq::TapjoyHelper* tapjoy = kzq::TapjoyHelper::getInstance();
        tapjoy->addEventListener(kzq::kEventTypeTapjoyConnectSuccess, this, &Heard::note);
        tapjoy->addEventListener(kzq::kEventTypeTapjoyConnectFailed, this, &Heard::note);
        tapjoy->addEventListener(kzq::kEventTypeTapjoyViewDidOpen, this, [this](kzq::WEvent* event) {
            note(event, static_cast<kzq::TapjoyViewDidOpenEvent*>(event)->viewType);
        });
        tapjoy->addEventListener(kzq::kEventTypeTapjoyViewDidClose, this, [this](kzq::WEvent* event) {
            note(event, static_cast<kzq::TapjoyViewDidCloseEvent*>(event)->viewType);
        });
    }
    ~Heard() {
        kzq::PhotoHelper::getInstance()->removeAllForListener(this);
        kzq::TapjoyHelper::getInstance()->removeAllForListener(this);
    }
    void note(kzq::WEvent* event) { note(event, -1); }
    void note(kzq::WEvent* event, int value) {
        events.push_back(value < 0 ? event->type : event->type + " " + std::to_string(value));
        onGameThread = onGameThread && kzq::Thread::isInMainThread();
    }
    bool awaitCount(size_t count) {
        return drainUntil([&] { return events.size() >= count; });
    }
    std::vector<std::string> events;
    bool onGameThread = true;
};

class PhotoTapjoyBridge : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        kzq::Thread::recordMainThreadId();
    }
};

TEST_F(PhotoTapjoyBridge, EveryJavaMethodIsReachedAndEveryNativeIsExportedAndBound) {
    Heard heard;
    kzq_android_photo_init();
    kzq_android_photo_isCameraAvailable();
    kzq_android_photo_takePhoto(8, 8);
    ASSERT_TRUE(heard.awaitCount(1));
    kzq_android_photo_takeFromLibrary(8, 8);
    ASSERT_TRUE(heard.awaitCount(2));
    kzq_android_tapjoy_enableLogging(true);
    kzq_android_tapjoy_setUserId("u");
    kzq_android_tapjoy_connect("app", "key");
    setAnswer("tapjoy.connectResult", "failed");
    kzq_android_tapjoy_connect("app", "key");
    kzq_android_tapjoy_showOffers();
    ASSERT_TRUE(heard.awaitCount(6));
    EXPECT_THAT(heard.events, ElementsAre(kzq::kEventTypeSelectPhotoOK, kzq::kEventTypeSelectPhotoOK,
                                          kzq::kEventTypeTapjoyConnectSuccess, kzq::kEventTypeTapjoyConnectFailed,
                                          std::string(kzq::kEventTypeTapjoyViewDidOpen) + " 0",
                                          std::string(kzq::kEventTypeTapjoyViewDidClose) + " 0"));
    EXPECT_TRUE(heard.onGameThread);

    std::set<std::string> reached;
    for (const RecordedCall& call : recordedCalls()) {
        // Not the documents directory the photo path is made from.
        if (call.name.rfind("IO.", 0) != 0) reached.insert(call.name);
    }
    std::set<std::string> declared;
    for (const char* javaClass : {kPhoto, kTapjoy}) {
        const std::vector<std::string> names = callNamesOf(javaClass);
        declared.insert(names.begin(), names.end());
    }
    EXPECT_EQ(reached, declared);
    EXPECT_EQ(declared.size(), 8u);
    EXPECT_THAT(nativeNamesOf(kPhoto), ElementsAre("Java_kzq_utils_Photo_onTakePhotoSuccess"));
    EXPECT_THAT(nativeNamesOf(kTapjoy),
                ElementsAre("Java_kzq_tapjoy_Tapjoy_onConnectFailed", "Java_kzq_tapjoy_Tapjoy_onConnectSuccess",
                            "Java_kzq_tapjoy_Tapjoy_onViewDidClose", "Java_kzq_tapjoy_Tapjoy_onViewDidOpen"));
    for (const char* javaClass : {kPhoto, kTapjoy}) {
        for (const std::string& name : nativeNamesOf(javaClass)) {
            EXPECT_NE(::dlsym(RTLD_DEFAULT, name.c_str()), nullptr) << name;
        }
    }
    EXPECT_THAT(recordedCalls("Photo.unbound"), IsEmpty());
    EXPECT_THAT(recordedCalls("Tapjoy.unbound"), IsEmpty());
}

// The picture asked for, and saved at the photo path, has the scaled size:
// 640 by 640 until it is set; the mode changes nothing.
TEST_F(PhotoTapjoyBridge, ThePictureHasTheScaledSize) {
    kzq::PhotoHelper* photo = kzq::PhotoHelper::getInstance();
    EXPECT_EQ(photo->getPhotoPath(), testsupport::JvmEnvironment::dataDir() + "/files/localportrait.jpg");
    Heard heard;
    struct Case {
        int mode;  // -1: the size is not set
        float width;
        float height;
        bool fromLibrary;
        const char* recorded;
        std::vector<std::string> asked;  // the width and height Java is given
        int pictureWidth;
        int pictureHeight;
    };
    const Case cases[] = {
        {-1, 0, 0, false, "Photo.takePhoto", {"640.0", "640.0"}, 640, 640},
        {1, 320, 200, true, "Photo.takeFromLibrary", {"320.0", "200.0"}, 320, 200},
        {0, 320, 200, false, "Photo.takePhoto", {"320.0", "200.0"}, 320, 200},
        {2, 96.5f, 1024, true, "Photo.takeFromLibrary", {"96.5", "1024.0"}, 97, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight));
        if (c.mode >= 0) photo->setScaleSize(c.mode, c.width, c.height);
        const size_t before = heard.events.size();
        if (c.fromLibrary) {
            photo->takeFromLibrary();
        } else {
            photo->takePhoto();
        }
        ASSERT_TRUE(heard.awaitCount(before + 1));
        EXPECT_EQ(recordedCalls().back(), (RecordedCall{c.recorded, c.asked}));
        float width = 0;
        float height = 0;
        photo->getScaledSize(1, 1, width, height);  // whatever the sizes given
        EXPECT_EQ(width, c.mode >= 0 ? c.width : 640.0f);
        engine::Image picture;
        ASSERT_TRUE(picture.initWithImageFile(photo->getPhotoPath()));
        EXPECT_EQ(picture.getWidth(), c.pictureWidth);
        EXPECT_EQ(picture.getHeight(), c.pictureHeight);
    }
    EXPECT_EQ(photo->getScaleMode(), 2);
    EXPECT_TRUE(photo->isPhotoLibraryAvailable());
}

TEST_F(PhotoTapjoyBridge, AnswersAndArgumentsPassUnchanged) {
    kzq::PhotoHelper* photo = kzq::PhotoHelper::getInstance();
    for (const char* available : {"true", "false"}) {
        setAnswer("photo.cameraAvailable", available);
        EXPECT_EQ(photo->isCameraAvailable(), std::string(available) == "true");
    }
    Heard heard;
    setAnswer("photo.result", "cancel");  // the player backs out: no picture, no event
    photo->takePhoto();
    EXPECT_FALSE(drainUntil([&] { return !heard.events.empty(); }, std::chrono::milliseconds(200)));

    kzq::TapjoyHelper* tapjoy = kzq::TapjoyHelper::getInstance();
    tapjoy->connect("app-id \xC3\xA9", "secret");
    tapjoy->enableLogging(false);
    tapjoy->setUserId("player \xF0\x9F\x8E\xB0");
    setAnswer("tapjoy.viewType", "2147483647");
    tapjoy->showOffers();
    ASSERT_TRUE(heard.awaitCount(3));
    EXPECT_THAT(heard.events, ElementsAre(kzq::kEventTypeTapjoyConnectSuccess,
                                          std::string(kzq::kEventTypeTapjoyViewDidOpen) + " 2147483647",
                                          std::string(kzq::kEventTypeTapjoyViewDidClose) + " 2147483647"));
    EXPECT_THAT(recordedCalls(),
                testing::IsSupersetOf({RecordedCall{"Tapjoy.connect", {"app-id \xC3\xA9", "secret"}},
                                       RecordedCall{"Tapjoy.enableLogging", {"false"}},
                                       RecordedCall{"Tapjoy.setUserId", {"player \xF0\x9F\x8E\xB0"}}}));
}

}  // namespace
}  // namespace bridgetests
