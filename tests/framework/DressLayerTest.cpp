// The dressing screen base: its hooks run in order once the layout is there, and its default
// grid hooks load, keep and show a category's icons.
#include "depends/module/DressLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameworkStage.h"
#include "TestPictures.h"
#include "support/GLTestContext.h"

namespace framework_test {
namespace {

// Replaces the three set-up hooks with recording ones but keeps the base class's grid hooks, so
// those can be tested on a real grid and adapter.
class RecordingDressLayer : public DressLayer {
public:
    // The root is set before the layout loads, since the hooks run during that call and may ask
    // for it. A layer that fails to load is not yet in the autorelease pool, so it is deleted
    // directly and the caller gets null.
    static RecordingDressLayer* create(const std::string& layout, const std::string& root) {
        auto* layer = new RecordingDressLayer();
        layer->_root = root;
        if (layer->initWithCSBFile(layout)) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

    void initModel() override { record("initModel"); }
    void replaceModel() override { record("replaceModel"); }
    // The base class's grid hooks work on _gridView and _adapter, so this override has to fill
    // both, the grid first because the adapter is built on it.
    void initGridAndAdapter() override {
        record("initGridAndAdapter");
        _gridView = GridView::create(engine::Size(100, 300));
        addToUILayer(_gridView);
        _adapter = ChoiceAdapter::create(_gridView, "");
    }
    std::string getDressRootPath() const override { return _root; }

    std::vector<std::string> calls;
    const std::map<std::string, GridCells>& iconMap() const { return _iconMap; }

private:
    // A hook that ran too early would add " without layout" to its name and so break the
    // comparison with the expected list.
    void record(const std::string& hook) {
        // Every hook runs with the layout already loaded.
        calls.push_back(getRootNode() ? hook : hook + " without layout");
    }
    std::string _root;
};

class DressLayerTest : public FrameworkStage {};

TEST_F(DressLayerTest, TheLayoutLoadsFirstThenModelRecordAndGridInThatOrder) {
    RecordingDressLayer* layer = RecordingDressLayer::create("studio/empty.csb", "content");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->calls,
              (std::vector<std::string>{"initModel", "replaceModel", "initGridAndAdapter"}));
    // The icon folder is the root, the category and "icon", joined by slashes.
    EXPECT_EQ(layer->getIconPath("top_b"), "content/top_b/icon");
}

TEST_F(DressLayerTest, AMissingLayoutRunsNoHookAndFails) {
    EXPECT_EQ(RecordingDressLayer::create("studio/no_such_layout.csb", "content"), nullptr);
    EXPECT_TRUE(logged("StudioLayer: layout studio/no_such_layout.csb did not load"));
}

TEST_F(DressLayerTest, DefaultGridHooksKeepTheIconsOfACategoryAndShowTheGrid) {
    // Loading the icons needs a renderer, so without one the test is skipped and not failed.
    if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
    testsupport::ScopedTempDir items;
    std::filesystem::create_directories(items.path() + "shoes/icon");
    for (int number : {1, 2})
        solidPicture(30, 30, 9, 9, 9)
            .saveToFile(items.path() + "shoes/icon/" + std::to_string(number) + ".png");
    // The temporary path already ends in a slash and the icon path adds another after the root;
    // the dot between them gives "./shoes/icon" below the folder.
    RecordingDressLayer* layer =
        RecordingDressLayer::create("studio/empty.csb", items.path() + ".");
    ASSERT_NE(layer, nullptr);
    runWith(layer);

    layer->changeGridData("shoes");
    ASSERT_EQ(layer->getGridView()->getCells().size(), 2u);
    EXPECT_EQ(layer->getAdapter()->getType(), "shoes");
    // The node's address is kept so that the second opening can be told apart from one that loaded
    // equal icons again.
    const engine::Node* first = layer->getGridView()->getCells()[0].node.get();
    ASSERT_EQ(layer->iconMap().count("shoes"), 1u);
    // Opened again, the same cells come from the map.
    layer->changeGridData("shoes");
    EXPECT_EQ(layer->getGridView()->getCells()[0].node.get(), first);

    layer->hideGrid();
    EXPECT_FALSE(layer->getGridView()->isVisible());
    layer->showGrid();
    EXPECT_TRUE(layer->getGridView()->isVisible());
}

}  // namespace
}  // namespace framework_test
