// The Facebook requests reading the Java side's JSON answers: what each takes
// from a well-formed answer, the edge cases that must still succeed, and
// answers of the wrong shape, which fail the request or read as empty, never
// throw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kzq/android/AndroidFBReq.h"
#include "kzq/platform/FBConnectHelper.h"
#include "kzq/platform/FBGetInvitableFriendsReq.h"
#include "kzq/platform/FBGetSelfInfoReq.h"
#include "kzq/platform/FBSendGameRequestReq.h"
#include "kzq/platform/FBShareByGraphReq.h"

namespace {

// Each row feeds one raw answer to a fresh request. A refused answer is checked only for its false
// return, while an accepted one has all five fields compared, so a field missing from the JSON
// must come out empty rather than unset.
TEST(FBAnswerTest, TheProfileIsReadWithItsGenderAndPicture) {
    struct Case {
        const char* json;
        bool ok;
        kzq::FBSelfInfoRes expected;
    };
    // Takes every field, so a row has to spell out what a missing one reads as: an empty string,
    // or false for the gender.
    const auto profile = [](const char* id, const char* name, bool male, const char* email, const char* url) {
        kzq::FBSelfInfoRes res;
        res.id = id;
        res.name = name;
        res.male = male;
        res.email = email;
        res.pictureUrl = url;
        return res;
    };
    const Case cases[] = {
        {R"({"id":"1001","name":"Ann \u00e9","gender":"male","email":"a@localhost",
             "picture":{"data":{"url":"https://localhost/p.jpg"}}})",
         true, profile("1001", "Ann \xC3\xA9", true, "a@localhost", "https://localhost/p.jpg")},
        {R"({"id":"1","gender":"female"})", true, profile("1", "", false, "", "")},
        {R"({"id":"1","gender":"Male"})", true, profile("1", "", false, "", "")},
        {R"({"id":"1"} // comments are allowed)", true, profile("1", "", false, "", "")},
        {R"({"id":12345678901,"picture":"not an object","gender":["male"]})", true,
         profile("12345678901", "", false, "", "")},
        {R"({"picture":{"data":{"url":{"nested":1}}}})", true, profile("", "", false, "", "")},
        {R"([])", false, {}},
        {R"({"id":)", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        kzq::FBGetSelfInfoReq req;
        EXPECT_EQ(req.onResponse(c.json), c.ok);
        if (!c.ok) continue;
        const auto* res = dynamic_cast<const kzq::FBSelfInfoRes*>(req.getResult());
        // The cast gives null for a missing result or one of another type, and the assertion
        // leaves the test before the pointer is used.
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(res->id, c.expected.id);
        EXPECT_EQ(res->name, c.expected.name);
        EXPECT_EQ(res->male, c.expected.male);
        EXPECT_EQ(res->email, c.expected.email);
        EXPECT_EQ(res->pictureUrl, c.expected.pictureUrl);
    }
}

// The lists are compared as vectors, so a friend in the wrong position fails the test just as a
// missing one does.
TEST(FBAnswerTest, InvitableFriendsKeepTheirOrderAndSkipThoseWithoutAnId) {
    struct Case {
        const char* json;
        bool ok;
        std::vector<kzq::FBInvitableFriend> friends;
    };
    // The first row has six entries and keeps two: "b" with its picture and "a" with an empty url.
    // The empty id, the missing id, the number 7 and the null are skipped without failing the
    // rest. Only JSON that cannot be parsed is refused here; a root that is plain text gives an
    // empty list.
    const Case cases[] = {
        {R"({"data":[{"id":"b","name":"Bo","picture":{"data":{"url":"u1"}}},{"id":"","name":"gone"},
                     {"name":"no id"},{"id":"a","name":"Al"},7,null]})",
         true,
         {{"b", "Bo", "u1"}, {"a", "Al", ""}}},
        {R"({"data":[]})", true, {}},
        {R"({})", true, {}},
        {R"({"data":"not a list"})", true, {}},
        {R"("just text")", true, {}},
        {R"({"data":[)", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        kzq::FBGetInvitableFriendsReq req({}, 10);
        EXPECT_EQ(req.onResponse(c.json), c.ok);
        if (!c.ok) continue;
        const auto* res = dynamic_cast<const kzq::FBInvitableFriendsRes*>(req.getResult());
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(res->friends, c.friends);
    }
}

TEST(FBAnswerTest, AGameRequestGivesItsIdAndTheRecipientsWhenTheyAreAList) {
    struct Case {
        const char* json;
        std::string requestId;
        std::set<std::string> recipients;
    };
    // In the first row the second "2" collapses in the set, the number 3 becomes the text "3" and
    // the object is dropped. The text "1,2" is not split into ids, and a missing requestId reads
    // as empty while the request still succeeds.
    const Case cases[] = {
        {R"({"requestId":"r-9","recipients":["2","1","2",3,{"x":1}]})", "r-9", {"1", "2", "3"}},
        {R"({"requestId":"r-1","recipients":"1,2"})", "r-1", {}},
        {R"({"recipients":[]})", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        kzq::FBSendGameRequestReq req({"1"}, "m", 0, "t", "d");
        ASSERT_TRUE(req.onResponse(c.json));
        const auto* res = dynamic_cast<const kzq::FBSendGameRequestRes*>(req.getResult());
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(res->requestId, c.requestId);
        EXPECT_EQ(res->recipients, c.recipients);
    }
    // Cut-off JSON is checked apart from the table, whose rows must all be accepted.
    kzq::FBSendGameRequestReq broken({}, "", 0, "", "");
    EXPECT_FALSE(broken.onResponse("{"));
}

TEST(FBAnswerTest, RequestsNeedTheDefaultReadPermissionsAndAGraphShareThePublishOne) {
    std::set<std::string> permissions;
    // Starts as the opposite of the expected value, so the check below proves that the call wrote
    // it.
    bool read = false;
    kzq::FBGetSelfInfoReq profile;
    profile.getRequiredPermissions(permissions, read);
    EXPECT_EQ(permissions, (std::set<std::string>{"email", "public_profile", "user_friends"}));
    EXPECT_TRUE(read);

    // The same set and flag are used again, so both are put back to values that the second call
    // has to change.
    permissions.clear();
    read = true;
    kzq::FBShareByGraphReq graph({});
    graph.getRequiredPermissions(permissions, read);
    EXPECT_EQ(permissions, std::set<std::string>{"publish_actions"});
    EXPECT_FALSE(read);
    // No answer has been given to this request, so it has no result to hand out.
    EXPECT_EQ(graph.getResult(), nullptr);
}

}  // namespace
