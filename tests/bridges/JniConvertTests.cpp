// The bridges' conversions into and out of Java objects, read back through Java
// itself: lists and arrays keep order and text, maps hold every entry, and what
// is not the expected kind reads as the fallback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridges/JavaHost.h"
#include "engine/JniHelper.h"
#include "engine/JniLocalRef.h"
#include "kzq/android/JavaRecordReader.h"
#include "kzq/android/JavaRecordWriter.h"
#include "kzq/android/JniConvert.h"

namespace bridgetests {
namespace {

using engine::JniLocalRef;
using kzq::JniConvert;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class JniConvertTest : public BridgeTest {
protected:
    // The object's own toString().
    std::string javaText(jobject object) {
        const JniLocalRef<jclass> type(env, env->GetObjectClass(object));
        const jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
        const JniLocalRef<jobject> text(env, env->CallObjectMethod(object, toString));
        if (JniConvert::failed(env, "toString")) return "threw";
        return JniConvert::toString(env, static_cast<jstring>(text.get()));
    }
    // map.get(key) as text; "null" for no entry.
    std::string mapGet(jobject map, jobject key) {
        const JniLocalRef<jclass> type(env, env->GetObjectClass(map));
        const jmethodID get = env->GetMethodID(type.get(), "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
        const JniLocalRef<jobject> value(env, env->CallObjectMethod(map, get, key));
        if (JniConvert::failed(env, "get")) return "threw";
        return value ? javaText(value.get()) : "null";
    }
    int mapSize(jobject map) {
        const JniLocalRef<jclass> type(env, env->GetObjectClass(map));
        const jint size = env->CallIntMethod(map, env->GetMethodID(type.get(), "size", "()I"));
        return JniConvert::failed(env, "size") ? -1 : size;
    }

    JNIEnv* env = engine::JniHelper::getEnv();
};

TEST_F(JniConvertTest, ListsAndArraysKeepOrderAndText) {
    const std::vector<std::string> texts = {"a", "", "\xE6\x97\xA5\xE6\x9C\xAC", "x y"};
    const JniLocalRef<jobject> list = JniConvert::newStringList(env, texts);
    ASSERT_TRUE(list);
    EXPECT_EQ(javaText(list.get()), "[a, , \xE6\x97\xA5\xE6\x9C\xAC, x y]");
    EXPECT_EQ(JniConvert::toStringVector(env, list.get()), texts);

    const JniLocalRef<jobject> numbers = JniConvert::newIntegerList(env, {7, -2, 2147483647});
    ASSERT_TRUE(numbers);
    EXPECT_EQ(javaText(numbers.get()), "[7, -2, 2147483647]");
    // Elements that are not strings read as "".
    EXPECT_EQ(JniConvert::toStringVector(env, numbers.get()), (std::vector<std::string>{"", "", ""}));

    const JniLocalRef<jobjectArray> array = JniConvert::newStringArray(env, texts);
    ASSERT_TRUE(array);
    EXPECT_EQ(env->GetArrayLength(array.get()), 4);
    EXPECT_EQ(JniConvert::toStringVector(env, array.get()), texts);

    const JniLocalRef<jobject> empty = JniConvert::newStringList(env, {});
    EXPECT_EQ(javaText(empty.get()), "[]");
    EXPECT_THAT(JniConvert::toStringVector(env, static_cast<jobject>(nullptr)), IsEmpty());
    EXPECT_THAT(JniConvert::toStringVector(env, static_cast<jobjectArray>(nullptr)), IsEmpty());
}

TEST_F(JniConvertTest, MapsHoldEveryEntry) {
    const JniLocalRef<jobject> map = JniConvert::newStringMap(env, {{"level", "12"}, {"", "empty key"}, {"k", ""}});
    ASSERT_TRUE(map);
    EXPECT_EQ(mapSize(map.get()), 3);
    for (const auto& [key, value] : std::map<std::string, std::string>{{"level", "12"}, {"", "empty key"}, {"k", ""}}) {
        const JniLocalRef<jstring> javaKey(env, engine::JniHelper::newString(env, key));
        EXPECT_EQ(mapGet(map.get(), javaKey.get()), value) << key;
    }

    const JniLocalRef<jobject> byId = JniConvert::newIntegerKeyedMap(env, {{1, "app one"}, {-4, "app four"}});
    ASSERT_TRUE(byId);
    EXPECT_EQ(mapSize(byId.get()), 2);
    const JniLocalRef<jobject> ids = JniConvert::newIntegerList(env, {1, -4, 5});
    std::vector<std::string> found;
    JniConvert::forEachElement(env, ids.get(), [&](jobject id) { found.push_back(mapGet(byId.get(), id)); });
    EXPECT_THAT(found, ElementsAre("app one", "app four", "null"));
}

TEST_F(JniConvertTest, ElementsOfWhatIsNoListAreNotRead) {
    const JniLocalRef<jstring> text(env, engine::JniHelper::newString(env, "not a list"));
    int visits = 0;
    EXPECT_FALSE(JniConvert::forEachElement(env, text.get(), [&visits](jobject) { ++visits; }));
    EXPECT_TRUE(JniConvert::forEachElement(env, nullptr, [&visits](jobject) { ++visits; }));
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniConvertTest, RecordsAreWrittenAndReadByTheirAccessors) {
    kzq::JavaRecordWriter writer(env, "com/google/iab/Purchase");
    ASSERT_TRUE(writer.ok());
    writer.setString("setSku", "sku \xE2\x9C\x93")
        .setLong("setPurchaseTime", -(int64_t{1} << 40))
        .setInt("setPurchaseState", 2);
    writer.setString("setNoSuchField", "ignored");  // a missing setter only leaves the field out

    const kzq::JavaRecordReader reader(env, writer.get());
    EXPECT_EQ(reader.getString("getSku"), "sku \xE2\x9C\x93");
    EXPECT_EQ(reader.getLong("getPurchaseTime"), -(int64_t{1} << 40));
    EXPECT_EQ(reader.getInt("getPurchaseState"), 2);
    EXPECT_EQ(reader.getString("getOrderId"), "");  // the record's own empty default
    EXPECT_EQ(reader.getString("getNoSuchField"), "");
    EXPECT_EQ(reader.getLong("getSku"), 0);  // a getter of another signature is not found
    EXPECT_FALSE(env->ExceptionCheck());

    const kzq::JavaRecordReader none(env, nullptr);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.getString("getSku"), "");
    EXPECT_EQ(none.getInt("getPurchaseState"), 0);

    const kzq::JavaRecordWriter missing(env, "kzq/NoSuchRecord");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
}  // namespace bridgetests
