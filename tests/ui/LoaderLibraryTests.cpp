// The process-wide loader library and the plain document reader: the library's own
// widgets named in scene files, scenes and parent sizes, and unreadable files.
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "engine/reader/TimelineManager.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/ui/CustomCCBLibrary.h"
#include "kzq/ui/PagedScrollView.h"
#include "kzq/ui/ScrollControlButton.h"
#include "kzq/ui/SimpleDocRootLoader.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

// Feeds small scene documents through the reader and looks at the nodes that come out. The class
// names in a document are resolved by the one shared loader library, which knows both the engine's
// kinds and the widgets added to it. Percent sizes are taken from a parent size passed in or,
// without one, from the window, so one document yields different root sizes. Documents that cannot
// be read give null and a log line.
const char* const kWidgets = R"({
  "version": 1,
  "timelines": [{"name": "CoinVerticalFall", "length": 1.2}],
  "root": {"class": "Node", "properties": {"contentSize": {"width": 50, "height": 100, "unit": "percent"}},
   "children": [
     {"class": "ScrollControlButton", "properties": {"name": "tile", "preferredSize": [60, 40], "title": "Go"}},
     {"class": "PagedScrollView", "properties": {"name": "pages", "contentSize": [200, 100]}}
   ]}
})";

using LoaderLibraryTest = UiTest;

TEST_F(LoaderLibraryTest, TheLibraryIsOneAndHoldsTheEngineKindsAndTheLibraryWidgets) {
    engine::NodeLoaderLibrary* library = kzq::CustomCCBLibrary::getLibrary();
    ASSERT_NE(library, nullptr);
    // A second call must return the same object, or loaders registered in one place would be
    // unknown in another.
    EXPECT_EQ(kzq::CustomCCBLibrary::getLibrary(), library);
    for (const char* name : {"Node", "Layer", "LayerColor", "Sprite", "Label", "ControlButton", "ScrollView",
                             "ParticleSystem", "ScrollControlButton", "PagedScrollView"}) {
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    }
}

TEST_F(LoaderLibraryTest, AFileNamingTheLibraryWidgetsReadsIntoThem) {
    writeAsset("ccb/Widgets.ccbi", kWidgets);
    engine::Node* root = kzq::SimpleDocRootLoader::loadNode("ccb/Widgets.ccbi", nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), engine::Size(240, 320));  // half the window's width
    // The cast gives null both when no node has the name and when the node has another class, so
    // the assertion below covers both.
    auto* tile = dynamic_cast<kzq::ScrollControlButton*>(engine::testing::NodeFinder::findByName(root, "tile"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getTitleForState(engine::Control::State::NORMAL), "Go");
    // The document sets only preferredSize for the button; the button takes it as its content
    // size.
    EXPECT_EQ(tile->getContentSize(), engine::Size(60, 40));
    auto* pages = dynamic_cast<kzq::PagedScrollView*>(engine::testing::NodeFinder::findByName(root, "pages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getContainer(), nullptr);  // its owner gives it a strip
    ASSERT_NE(engine::TimelineManager::getFor(root), nullptr);
    EXPECT_EQ(engine::TimelineManager::getFor(root)->getTimelineNames(),
              (std::vector<std::string>{"CoinVerticalFall"}));
}

TEST_F(LoaderLibraryTest, ParentSizesAndScenes) {
    writeAsset("ccb/Widgets.ccbi", kWidgets);
    engine::Node* row = kzq::SimpleDocRootLoader::loadNode("ccb/Widgets.ccbi", engine::Size(100, 40), nullptr);
    ASSERT_NE(row, nullptr);
    // The root is 50 percent wide and 100 percent high: 100 by 40 gives 50 by 40.
    EXPECT_EQ(row->getContentSize(), engine::Size(50, 40));
    engine::Scene* held = kzq::SimpleDocRootLoader::loadScene("ccb/Widgets.ccbi", nullptr);
    ASSERT_NE(held, nullptr);
    // The scene is a wrapper: the document's root is its single child, and it is the child that
    // carries the percent size.
    ASSERT_EQ(held->getChildrenCount(), 1u);
    EXPECT_EQ(held->getChildren()[0]->getContentSize(), engine::Size(240, 320));
    engine::Scene* sized = kzq::SimpleDocRootLoader::loadScene("ccb/Widgets.ccbi", engine::Size(10, 10), nullptr);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getChildren()[0]->getContentSize(), engine::Size(5, 10));
}

TEST_F(LoaderLibraryTest, UnreadableFilesGiveNullAndAnErrorLine) {
    // Four ways to fail: a file that is not there, one without content, one that is not JSON, and
    // valid JSON whose class has no loader. The last shows that an unknown root class fails the
    // whole load.
    writeAsset("ccb/Empty.ccbi", "");
    writeAsset("ccb/NotJson.ccbi", "<plist/>");
    writeAsset("ccb/Unknown.ccbi", R"({"root": {"class": "NoSuchWidget"}})");
    for (const char* file : {"ccb/Missing.ccbi", "ccb/Empty.ccbi", "ccb/NotJson.ccbi", "ccb/Unknown.ccbi"}) {
        SCOPED_TRACE(file);
        // Clears the lines of the file before, so that the count below belongs to this file alone.
        logs.clear();
        EXPECT_EQ(kzq::SimpleDocRootLoader::loadNode(file, nullptr), nullptr);
        EXPECT_EQ(kzq::SimpleDocRootLoader::loadScene(file, nullptr), nullptr);
        // Each of the two loads has to report its own failure. More lines than that are allowed.
        EXPECT_GE(logs.count("error:"), 2u);
    }
    // A null file name gives null as well, like an unreadable file.
    EXPECT_EQ(kzq::SimpleDocRootLoader::loadNode(nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace uitest
