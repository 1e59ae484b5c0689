// The station's pack carries what the station relies on: every file the tool table names
// resolves, every effect and logic it names is registered, the table ends its lines with CR LF,
// painting rows name slots whose canvases the face render saves, every (page, index) the
// station gives a role exists, the layout's named pieces and timelines, the skeleton's slots and
// animations, target pictures of their slot's size, and the voices.
#include <gtest/gtest.h>

#include <set>

#include "MakeUpStage.h"
#include "MyEffect/SpineLogics.h"
#include "depends/component/CSVParse.h"
#include "depends/component/FileUtility.h"
#include "depends/module/RuntimeFactory.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace makeup_test {
namespace {

// Checks the pack against the station's own constants and lists, so a renamed file or class fails
// here by name. The table test reads the file without entering the station; the other two call
// enter() first, because they need its tools, skeleton and canvases.
class MakeUpAssetContractTest : public MakeUpStage {
protected:
    static bool resolves(const std::string& path) {
        return engine::FileUtils::getInstance().isFileExist(path);
    }
};

// Walks the table row by row and puts the row number in the messages, so a failure points at the
// cell to mend.
TEST_F(MakeUpAssetContractTest, EveryToolTableRowNamesFilesAndClassesThatExist) {
    const std::string text =
        engine::FileUtils::getInstance().getStringFromFile(MakeUpScene::kToolTable);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    // Compares the first line feed with the first CR LF pair: after a header of 10 characters they
    // stand at 11 and 10. A bare line feed before that pair would break the equality.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "lines end with CR LF";
    std::unique_ptr<CSVParse> table = CSVParse::create(MakeUpScene::kToolTable);
    ASSERT_NE(table, nullptr);
    // Slots whose canvases the face render saves, written out by hand. A painting row for another
    // slot needs that slot saved by the render and added here.
    const std::set<std::string> saved = {"h_eye",   "eyeliner", "h_brow", "eye_shadow",
                                         "eyelash", "blusher",  "face",   "mouth"};
    RuntimeFactory& factory = RuntimeFactory::getInstance();
    ASSERT_GT(table->getRows(), 1);
    // Row 0 holds the column names by which the cells are looked up, so the data starts at row 1.
    for (int row = 1; row < table->getRows(); ++row) {
        const auto cell = [&](const char* column) { return table->getDatas(row, column); };
        for (const char* column : {"defaultImg", "selectImg", "useImg", "particle", "soundLoop",
                                   "soundClick", "brushPath"}) {
            const std::string path = cell(column);
            // An empty cell means that the tool has no such file.
            if (!path.empty()) {
                EXPECT_TRUE(resolves(path)) << "row " << row << ": " << path;
            }
        }
        for (const char* column :
             {"defaultEffect", "beforeEffect", "usingEffect", "afterEffect", "clickEffect"}) {
            const std::string name = cell(column);
            // The effect columns write "none" for no effect. An empty cell is not excused and is
            // looked up like any other name.
            if (name != "none") {
                EXPECT_TRUE(factory.isRegistered(name)) << row << ": " << name;
            }
        }
        const std::string logic = cell("logic");
        EXPECT_TRUE(factory.isRegistered(logic)) << row << ": " << logic;
        // Matches names that begin with SpineLogic, apart from SpineLogic2, which is excused from
        // the slot and target checks. For the rest, boneName has to be a saved slot and the target
        // folder needs at least its picture 1.
        if (logic.rfind("SpineLogic", 0) == 0 && logic != "SpineLogic2") {
            EXPECT_TRUE(saved.count(cell("boneName"))) << row << ": " << cell("boneName");
            EXPECT_TRUE(resolves("makeup/" + cell("targetPath") + "/1.png")) << row;
        }
    }
}

TEST_F(MakeUpAssetContractTest, EveryPlaceTheStationAddressesHoldsATool) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // A copy, so adding the other addresses does not change the station's list.
    std::vector<ToolAddress> all = MakeUpScene::gridClosingTools();
    for (const auto* list : {&MakeUpScene::beginGridTools(), &MakeUpScene::clickGridTools()})
        all.insert(all.end(), list->begin(), list->end());
    all.push_back(MakeUpScene::kChimeTool);
    all.push_back(MakeUpScene::kFinishTool);
    for (const ToolAddress& a : all) {
        Tool* t = tool(a.page, a.index);
        ASSERT_NE(t, nullptr) << a.page << "," << a.index;
        EXPECT_FALSE(logged("skipped"));
    }
    // Every grid tool opens a category with icons and a "_b" set; the painting ones paint it.
    for (const auto* list : {&MakeUpScene::beginGridTools(), &MakeUpScene::clickGridTools()}) {
        for (const ToolAddress& a : *list) {
            const std::string type = tool(a.page, a.index)->getToolBean()->targetPath;
            // A targetPath of "lipstick", for example, needs icons in both "lipstick" and
            // "lipstick_b"; an empty folder would open a category with nothing to pick.
            for (const std::string& folder : {type, type + "_b"}) {
                EXPECT_GT(FileUtility::getImgFileCount(MakeUpLayer::getIconPath(folder)), 0)
                    << folder;
            }
        }
    }
    // The cast gives null for a logic of another kind, so this tool is shown not to be a painting
    // one.
    EXPECT_EQ(dynamic_cast<SpineLogic*>(tool(1, 1)->getLogic()), nullptr);
}

TEST_F(MakeUpAssetContractTest, TheLayoutSkeletonTargetsAndVoicesAreThere) {
    ASSERT_NO_FATAL_FAILURE(enter());
    for (const char* piece : {"table", "make_item_good", "make_item_bad"}) {
        EXPECT_NE(StudioLayer::findNodeByName(scene->getRootNode(), piece), nullptr) << piece;
    }
    for (const char* timeline : {"in", "in_2", "out_2"}) {
        EXPECT_TRUE(scene->getTimeline()->IsAnimationInfoExists(timeline)) << timeline;
    }
    engine::spine::SkeletonAnimation* model = scene->getSkeleton();
    ASSERT_NE(model, nullptr);
    for (const char* slot : {"earings", "blusher", "eyeliner", "headwear", "necklace", "h_brow",
                             "eyelash", "eye_shadow", "h_eyelash", "h_model", "h_close_eye",
                             "h_eye", "face", "mouth", "hair_1", "hair_2"}) {
        EXPECT_NE(model->findSlot(slot), nullptr) << slot;
    }
    for (const char* animation : {"animation", "close_eye"}) {
        EXPECT_NE(model->getSkeletonData()->findAnimation(animation), nullptr) << animation;
    }
    // Target pictures have their slot canvas's size.
    const struct {
        // Folder under makeup/ that holds the target picture. Two types may share a slot, as
        // lipstick and gloss do with the mouth, and then both pictures must fit the same canvas.
        const char* type;
        const char* slot;
    } targets[] = {{"lipstick", "mouth"},  {"gloss", "mouth"},   {"eye_shadow", "eye_shadow"},
                   {"blusher", "blusher"}, {"h_brow", "h_brow"}, {"eyeliner", "eyeliner"},
                   {"eyelash", "eyelash"}, {"face", "face"},     {"shimmer", "eye_shadow"}};
    for (const auto& t : targets) {
        ScribbleSpineNode* slotCanvas = canvas(t.slot);
        ASSERT_NE(slotCanvas, nullptr) << t.slot;
        const engine::Image picture =
            engine::Image::fromFile(engine::FileUtils::getInstance().fullPathForFilename(
                std::string("makeup/") + t.type + "/1.png"));
        // The sizes must be equal, not merely in proportion: picture pixels are compared directly
        // with the canvas's content size.
        EXPECT_EQ(engine::Size(picture.getWidth(), picture.getHeight()),
                  slotCanvas->getContentSize())
            << t.type;
    }
    // Goes through the list the running scene gives, so a voice added there is covered without a
    // change here.
    for (const std::string& voice : scene->getVoiceList())
        EXPECT_TRUE(resolves(voice)) << voice;
    for (const char* sound :
         {MakeUpScene::kGuideVoice, MakeUpScene::kMusic, MakeUpScene::kBadHairVoice,
          MakeUpScene::kBadHeadwearVoice, MakeUpScene::kChimeSound, MakeUpScene::kNextSound}) {
        EXPECT_TRUE(resolves(sound)) << sound;
    }
}

}  // namespace
}  // namespace makeup_test
