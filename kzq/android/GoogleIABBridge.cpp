/*
 * Carries billing calls from C++ to static Java methods and brings Java's results back through
 * exported natives. On the way out, sku lists and purchases become new Java objects that are
 * released when the bridge function returns. On the way in, a Java record is copied field by field
 * into a C++ struct on the stack, and the helper singleton gets a pointer to it together with the
 * result code. No state is kept here between a request and its answer.
 */
#include "kzq/android/GoogleIABBridge.h"

#include "engine/JniStaticMethod.h"
#include "kzq/android/JavaRecordReader.h"
#include "kzq/android/JavaRecordWriter.h"
#include "kzq/android/JniConvert.h"
#include "kzq/platform/GooglePlayInventory.h"
#include "kzq/platform/GooglePlayPurchase.h"
#include "kzq/platform/GooglePlayPurchaseHelper.h"

namespace {

// JNI class paths use slashes. The exported natives below spell the same class with underscores in
// their names, so moving or renaming the Java class means changing both.
constexpr const char* kGoogleIABClass = "kzq/googleiab/GoogleIAB";
// The signature looked up in consume names this class too; the two must change together.
constexpr const char* kPurchaseClass = "com/google/iab/Purchase";
constexpr const char* kReturnsList = "()Ljava/util/List;";

// An empty list goes to Java as null.
engine::JniLocalRef<jobject> listOrNull(JNIEnv* env, const std::vector<std::string>& skus) {
    if (skus.empty()) return {};
    return kzq::JniConvert::newStringList(env, skus);
}

// Every field is copied, so the result does not depend on the Java object afterwards. Getters are
// looked up one by one: if only getOrderId is missing, orderId is "" and the other fields are
// still read.
kzq::GooglePlayPurchase readPurchase(JNIEnv* env, jobject object) {
    const kzq::JavaRecordReader reader(env, object);
    kzq::GooglePlayPurchase purchase;
    purchase.itemType = reader.getString("getItemType");
    purchase.orderId = reader.getString("getOrderId");
    purchase.packageName = reader.getString("getPackageName");
    purchase.sku = reader.getString("getSku");
    purchase.purchaseTime = reader.getLong("getPurchaseTime");
    purchase.purchaseState = reader.getInt("getPurchaseState");
    purchase.developerPayload = reader.getString("getDeveloperPayload");
    purchase.token = reader.getString("getToken");
    purchase.originalJson = reader.getString("getOriginalJson");
    purchase.signature = reader.getString("getSignature");
    return purchase;
}

kzq::GooglePlaySkuDetail readSkuDetail(JNIEnv* env, jobject object) {
    const kzq::JavaRecordReader reader(env, object);
    kzq::GooglePlaySkuDetail detail;
    detail.itemType = reader.getString("getItemType");
    detail.sku = reader.getString("getSku");
    detail.price = reader.getString("getPrice");
    // Read as text, so the Java getter must return a String; one returning long would not match
    // the signature and the field would be "".
    detail.priceMicros = reader.getString("getPriceMicros");
    detail.currency = reader.getString("getCurrency");
    detail.title = reader.getString("getTitle");
    detail.description = reader.getString("getDescription");
    return detail;
}

// Adds to the maps it is given and clears nothing. The two lists are read independently, so a
// missing or null details list still lets the purchases through.
void readInventory(JNIEnv* env, jobject object, kzq::GooglePlayInventory& inventory) {
    const kzq::JavaRecordReader reader(env, object);
    const engine::JniLocalRef<jobject> details = reader.getObject("getAllSkuDetails", kReturnsList);
    kzq::JniConvert::forEachElement(env, details.get(), [&](jobject element) {
        if (element == nullptr) return;
        kzq::GooglePlaySkuDetail detail = readSkuDetail(env, element);
        // The sku is copied as the map key before the move assignment takes the strings out of
        // detail. When a sku occurs twice, the later record replaces the earlier one.
        inventory.skuDetails[detail.sku] = std::move(detail);
    });
    const engine::JniLocalRef<jobject> purchases = reader.getObject("getAllPurchases", kReturnsList);
    kzq::JniConvert::forEachElement(env, purchases.get(), [&](jobject element) {
        if (element == nullptr) return;
        kzq::GooglePlayPurchase purchase = readPurchase(env, element);
        // Keyed by sku, not by order: two purchases of one sku leave just the later one in the
        // map.
        inventory.purchases[purchase.sku] = std::move(purchase);
    });
}

}  // namespace

void kzq_android_googleiab_init(bool flag) { engine::JniStaticMethod(kGoogleIABClass, "init", "(Z)V").callVoid(flag); }

void kzq_android_googleiab_queryInventory(const std::vector<std::string>& inappSkus,
                                          const std::vector<std::string>& subsSkus) {
    engine::JniStaticMethod method(kGoogleIABClass, "queryInventory", "(ZLjava/util/List;Ljava/util/List;)V");
    // Checked before method.env() is used to build the lists.
    if (!method) return;
    // With one in-app sku and no subscription skus, Java gets (true, list, null); with both
    // vectors empty it gets (false, null, null).
    const bool queryDetails = !inappSkus.empty() || !subsSkus.empty();
    const engine::JniLocalRef<jobject> inapp = listOrNull(method.env(), inappSkus);
    const engine::JniLocalRef<jobject> subs = listOrNull(method.env(), subsSkus);
    method.callVoid(queryDetails, inapp.get(), subs.get());
}

void kzq_android_googleiab_purchase(const std::string& sku, const std::string& itemType, const std::string& payload) {
    // All three parameters have the same Java type, so the signature cannot catch two swapped
    // arguments; keep the order sku, item type, payload.
    engine::JniStaticMethod(kGoogleIABClass, "launchPurchaseFlow",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
        .callVoid(sku, itemType, payload);
}

// The reverse of readPurchase: a field added to the struct needs a getter call there and a setter
// call here to survive the round trip.
void kzq_android_googleiab_consume(const kzq::GooglePlayPurchase& purchase) {
    engine::JniStaticMethod method(kGoogleIABClass, "consume", "(Lcom/google/iab/Purchase;)V");
    if (!method) return;
    kzq::JavaRecordWriter record(method.env(), kPurchaseClass);
    // Without an object there is nothing to consume, so Java is not called. A single missing
    // setter, by contrast, only leaves that field as the constructor set it.
    if (!record.ok()) return;
    record.setString("setItemType", purchase.itemType)
        .setString("setOrderId", purchase.orderId)
        .setString("setPackageName", purchase.packageName)
        .setString("setSku", purchase.sku)
        .setLong("setPurchaseTime", purchase.purchaseTime)
        .setInt("setPurchaseState", purchase.purchaseState)
        .setString("setDeveloperPayload", purchase.developerPayload)
        .setString("setToken", purchase.token)
        .setString("setOriginalJson", purchase.originalJson)
        .setString("setSignature", purchase.signature);
    // The record still owns the object and releases its local reference after this call returns.
    method.callVoid(record.get());
}

extern "C" {

// Java finds natives by exported name, built from package, class and method, so these names and
// the C linkage must stay as they are.
JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishInit(JNIEnv* env, jclass type, jint result) {
    (void)env;
    (void)type;
    kzq::GooglePlayPurchaseHelper::getInstance()->finishInit(result);
}

JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishQueryInventory(JNIEnv* env, jclass type, jint result,
                                                                         jobject inventory) {
    (void)type;
    if (inventory == nullptr) {
        kzq::GooglePlayPurchaseHelper::getInstance()->finishQueryInventory(result, nullptr);
        return;
    }
    // Lives on this stack frame: the pointer given to the helper is valid only during the call, so
    // whatever is needed later has to be copied.
    kzq::GooglePlayInventory read;
    readInventory(env, inventory, read);
    kzq::GooglePlayPurchaseHelper::getInstance()->finishQueryInventory(result, &read);
}

JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishPurchase(JNIEnv* env, jclass type, jint result,
                                                                   jobject purchase) {
    (void)type;
    if (purchase == nullptr) {
        kzq::GooglePlayPurchaseHelper::getInstance()->finishPurchase(result, nullptr);
        return;
    }
    // Fully converted before the helper runs, so the helper needs no JNI access; the pointer ends
    // with this call.
    const kzq::GooglePlayPurchase read = readPurchase(env, purchase);
    kzq::GooglePlayPurchaseHelper::getInstance()->finishPurchase(result, &read);
}

JNIEXPORT void JNICALL Java_kzq_googleiab_GoogleIAB_finishConsume(JNIEnv* env, jclass type, jint result,
                                                                  jobject purchase) {
    (void)type;
    if (purchase == nullptr) {
        kzq::GooglePlayPurchaseHelper::getInstance()->finishConsume(result, nullptr);
        return;
    }
    const kzq::GooglePlayPurchase read = readPurchase(env, purchase);
    kzq::GooglePlayPurchaseHelper::getInstance()->finishConsume(result, &read);
}

}  // extern "C"
