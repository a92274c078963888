// The view pattern on the example view: one loader per process, members held once,
// and scene files that cannot make the view (missing, damaged, another root class,
// a member missing or of the wrong kind) giving null with an "error:" line.
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "kzq/ui/CustomCCBLibrary.h"
#include "support/TempDir.h"
#include "support/ViewFixture.h"
#include "view/VersionUpdatePopup.h"

namespace viewtest {
namespace {

// The example's members, as a scene file names them.
std::string member(const char* cls, const char* name) {
    return std::string(R"({"class": ")") + cls + R"(", "member": ")" + name + R"(", "properties": {"name": ")" + name +
           R"("}})";
}

std::string popupFile(const std::vector<std::string>& children, const char* root = "VersionUpdatePopup") {
    std::string text = std::string(R"({"root": {"class": ")") + root + R"(", "children": [)";
    for (size_t i = 0; i < children.size(); ++i) text += (i ? "," : "") + children[i];
    return text + "]}}";
}

const std::vector<std::string> kAllMembers = {member("ControlButton", "updateBtn"), member("ControlButton", "closeBtn"),
                                              member("Label", "labelUpdate"), member("Label", "title"),
                                              member("Label", "content")};

class ViewPatternTest : public testsupport::ViewTest {
protected:
    void SetUp() override {
        testsupport::ViewTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(tmp.path() + "/", true);
    }
    // A scene file under the test's own folder, found before the game's.
    void put(const std::string& name, const std::string& text) {
        testsupport::putFile(tmp.file(name), text);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    VersionUpdatePopup* load(const std::string& name) {
        return VersionUpdatePopupLoader::getInstance()->loadNode(name.c_str(), nullptr);
    }
    testsupport::TempDir tmp;
};

TEST_F(ViewPatternTest, OneLoaderRegistersOnceUnderTheClassName) {
    VersionUpdatePopupLoader* loader = VersionUpdatePopupLoader::getInstance();
    engine::NodeLoaderLibrary* library = kzq::CustomCCBLibrary::getLibrary();
    const std::vector<std::string> names = library->getClassNames();
    EXPECT_EQ(VersionUpdatePopupLoader::getInstance(), loader);
    EXPECT_EQ(library->getClassNames(), names);
    EXPECT_EQ(library->getNodeLoader("VersionUpdatePopup"), loader);
}

TEST_F(ViewPatternTest, AMemberNamedTwiceEndsOnTheLastNodeWithOneReference) {
    std::vector<std::string> children = kAllMembers;
    children.push_back(R"({"class": "Label", "member": "title", "properties": {"name": "second"}})");
    put("twice.ccbi", popupFile(children));
    VersionUpdatePopup* popup = load("twice.ccbi");
    ASSERT_NE(popup, nullptr);
    scene()->addChild(popup);
    step();  // the frame's pool lets go of the new nodes
    EXPECT_EQ(popup->title->getName(), "second");
    EXPECT_EQ(popup->title->getReferenceCount(), 2u);  // its parent and the popup
    auto* first = popup->getChildByName("title");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u);  // its parent only
}

TEST_F(ViewPatternTest, FilesThatCannotMakeTheViewGiveNullAndAnErrorLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;  // a text of the error line
    };
    std::vector<std::string> wrongKind = kAllMembers;
    wrongKind[3] = member("Sprite", "title");
    std::vector<std::string> lacking(kAllMembers.begin(), kAllMembers.end() - 1);
    const Case cases[] = {
        {"missing.ccbi", "", "missing.ccbi"},
        {"empty.ccbi", "", "empty.ccbi"},
        {"notjson.ccbi", "<ccb><root/></ccb>", "notjson.ccbi"},
        {"unknown.ccbi", popupFile(kAllMembers, "NoSuchPopup"), "NoSuchPopup"},
        {"otherroot.ccbi", popupFile(kAllMembers, "Layer"), "otherroot.ccbi"},
        {"lacking.ccbi", popupFile(lacking), "member=content"},
        {"wrongkind.ccbi", popupFile(wrongKind), "member=title"},
        {"badchild.ccbi", popupFile({R"({"class": "Label", "member": "title", "children": 7})"}), "badchild.ccbi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) != "missing.ccbi") put(c.name, c.text);
        logs.clear();
        EXPECT_EQ(load(c.name), nullptr);
        EXPECT_GE(logs.count("error:"), 1u);
        EXPECT_TRUE(logs.contains(c.logged)) << testing::PrintToString(logs.lines());
        if (std::string(c.name) == "wrongkind.ccbi") {
            EXPECT_TRUE(logs.contains("VersionUpdatePopup.cpp"));  // the assert line names the binding
        }
        step();  // what the read built is freed
    }
    EXPECT_EQ(VersionUpdatePopupLoader::getInstance()->loadNode(nullptr, nullptr), nullptr);
}

TEST_F(ViewPatternTest, AMemberTheViewDoesNotListIsLeftToTheReader) {
    std::vector<std::string> children = kAllMembers;
    children.push_back(member("Sprite", "decoration"));
    put("extra.ccbi", popupFile(children));
    VersionUpdatePopup* popup = load("extra.ccbi");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->memberNames(),
              (std::vector<std::string>{"updateBtn", "closeBtn", "labelUpdate", "title", "content"}));
    EXPECT_EQ(logs.count("error:") + logs.count("assert:"), 0u);
}

}  // namespace
}  // namespace viewtest
