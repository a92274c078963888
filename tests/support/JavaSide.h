// What the tests set and read on the app's Java side, in a test binary that
// has started the VM with the app's jar (support/TestJvm.h): the device's
// answers (kzq/host/Device) and the calls the native side made into the app's
// classes (kzq/host/Recorder).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/JniLocalRef.h"

namespace engine {
class JniStaticMethod;
}

namespace testsupport {

struct RecordedCall {
    std::string name;  // "Mail.send"
    std::vector<std::string> args;
    bool operator==(const RecordedCall& other) const { return name == other.name && args == other.args; }
};
std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

// Sets the device's answer for key ("device.language").
void setAnswer(const std::string& key, const std::string& value);
// Removes every answer set, and forgets the calls recorded so far.
void resetJavaSide();
// Every call recorded so far, in order.
std::vector<RecordedCall> recordedCalls();
// The recorded calls of one name.
std::vector<RecordedCall> recordedCalls(const std::string& name);
// Forgets the calls recorded so far.
void clearRecordedCalls();
// How often a call was recorded ("QuitDialog.show"); with arguments joined to
// the name by '\x1f', the calls that began with them.
int recordedCallCount(const std::string& call);
// The call names of the public static methods of a Java class, sorted.
std::vector<std::string> callNamesOf(const char* classPath);
// The JNI names ("Java_kzq_googleiab_GoogleIAB_finishInit") of the native
// methods of a Java class, sorted.
std::vector<std::string> nativeNamesOf(const char* classPath);
// How the recorder keeps a secret: "md5:" and its upper-case hex MD5.
std::string recordedSecret(const std::string& value);
// The Java strings of a "[Ljava/lang/String;" that method returned; none for null.
std::vector<std::string> stringsOf(engine::JniStaticMethod& method, const engine::JniLocalRef<jobject>& array);

}  // namespace testsupport
