// The dress-up model: the look the makeup station recorded, read back from the skeleton's
// slots (shown or hidden, which picture, which animation, the face drawn upright), what each
// kind of item shows and hides, and a layout that lacks the scene's named pieces.
#include <gtest/gtest.h>

#include <string>

#include "DressUpStage.h"
#include "engine/core/Layer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "support/ScopedTempDir.h"

namespace dressup_test {
namespace {

using engine::Color4B;

// The tests fill the GameData record first, enter the scene, and then read the result back from
// the skeleton's slots, so they check what a player would see and not what the scene remembers.
// The record has to be complete before enter(), which builds the scene, and the helpers below need
// a scene that was entered. SetUp has already chosen model 1.
class DressUpModelTest : public DressUpStage {
protected:
    // The picture the skeleton file itself gives its slots (a slot nothing was put on).
    engine::Texture2D* skeletonsOwnPicture() const { return textureOn("shoes"); }

    // Names come out in the order of hairSlotNames(), so an expected list must follow that order.
    // Comparing the whole list also proves that the slots of the other hairs are hidden.
    std::vector<std::string> shownHairSlots() const {
        std::vector<std::string> names;
        for (const std::string& name : dressmodel::hairSlotNames()) {
            if (shown(name)) names.push_back(name);
        }
        return names;
    }

    // An empty track and an entry without an animation both read as "", so a test can compare
    // names without checking for null.
    std::string lookPlaying() const {
        engine::spine::TrackEntry* entry = scene->getModel()->getCurrent(dressmodel::kLookTrack);
        return entry && entry->animation ? entry->animation->getName() : "";
    }
};

TEST_F(DressUpModelTest, TheDefaultRecordShowsOnlyTheBad1HairAndTheFirstClothes) {
    // A failed ASSERT inside enter() returns from enter() alone. The wrapper ends the test as
    // well, before the lines below use a null scene.
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(shownHairSlots(), (std::vector<std::string>{"bad1_1", "bad1_2", "bad1_3"}));
    for (const char* hidden : {"bag", "handle", "dress", "headwear", "necklace", "earings"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    for (const char* worn : {"top", "bottom", "shoes_1", "shoes_2", "model", "make"})
        EXPECT_TRUE(shown(worn)) << worn;
    EXPECT_EQ(lookPlaying(), "bad1");
    // Pictures are compared as texture pointers, not by their pixels: the slot must hold the very
    // texture that the cache returns for this path.
    EXPECT_EQ(textureOn("model"), packTexture("content/dressup/model/model1.png"));
    EXPECT_EQ(textureOn("make"), skeletonsOwnPicture()) << "no face render: the plain face";
    // She stands at the design point (320, 150) in the content layer.
    EXPECT_EQ(scene->getModel()->getParent(), scene->getContentLayer());
    EXPECT_EQ(scene->getModel()->getPosition(), Vec2(320, 150));
}

struct BodyCase {
    int modelId;
    const char* body;  // empty: the skeleton's own
};

class DressUpBodyTest : public DressUpModelTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(DressUpBodyTest, TheChosenModelsBodyIsOnTheModelSlot) {
    // Replaces the id 1 from SetUp, and must come before enter() so that the scene is built with
    // it.
    GameData::getInstance()->setModelId(GetParam().modelId);
    ASSERT_NO_FATAL_FAILURE(enter());
    const std::string body = GetParam().body;
    // With id 0 the expected body is empty, so the slot must still show the skeleton's picture;
    // with id 2 it must show model2.png.
    EXPECT_EQ(textureOn("model"), body.empty() ? skeletonsOwnPicture() : packTexture(body));
}

INSTANTIATE_TEST_SUITE_P(EveryModel, DressUpBodyTest,
                         ::testing::Values(BodyCase{1, "content/dressup/model/model1.png"},
                                           BodyCase{2, "content/dressup/model/model2.png"},
                                           BodyCase{0, ""}));

TEST_F(DressUpModelTest, Good1StartsNoAnimation) {
    GameData::getInstance()->setHairstr("good1");
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(shownHairSlots(), std::vector<std::string>{"good1_1"});
    // The scene is fresh, so nothing was playing before and the track stays empty. When good1 is
    // picked later, the earlier animation goes on instead.
    EXPECT_EQ(lookPlaying(), "");
}

// A face render as the makeup station leaves it: a render texture's sprite flipped to show
// upright, here red above and blue below.
engine::Sprite* twoColourFace() {
    engine::RenderTexture* canvas = engine::RenderTexture::create(64, 64);
    // The caller asserts on the null, so a canvas that cannot be made fails the test before the
    // record gets a face.
    if (!canvas) return nullptr;
    engine::LayerColor* top = engine::LayerColor::create(Color4B(255, 0, 0, 255), 64, 32);
    engine::LayerColor* bottom = engine::LayerColor::create(Color4B(0, 0, 255, 255), 64, 32);
    // Each layer is 64 x 32. Red is raised to cover y 32..64 and blue stays at 0..32, so a face
    // drawn upside down would swap the colours.
    top->setPosition(0, 32);
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->visitNode(top);
    canvas->visitNode(bottom);
    canvas->end();
    engine::Sprite* face = engine::Sprite::createWithTexture(canvas->getTexture());
    face->setFlippedY(true);
    return face;
}

TEST_F(DressUpModelTest, TheRecordedLookIsOnTheModelExactly) {
    // The end of this test reads pixels, so it needs frames that are really drawn.
    drawFrames();
    GameData* record = GameData::getInstance();
    record->setHairstr("good3");
    record->setEarringId(2);
    record->setEarringStr("earings_b");
    record->setHeadwearId(4);
    record->setHeadwearStr("headwear");
    engine::Sprite* face = twoColourFace();
    ASSERT_NE(face, nullptr);
    record->setMakeUpSprite(face);
    ASSERT_NO_FATAL_FAILURE(enter());

    EXPECT_EQ(shownHairSlots(), (std::vector<std::string>{"good3_1", "good3_2"}));
    EXPECT_EQ(lookPlaying(), "good3");
    EXPECT_TRUE(shown("earings"));
    // The recorded string names the folder and the id names the file: "earings_b" with 2 gives
    // earings_b/2.png, though the slot is plain "earings".
    EXPECT_EQ(textureOn("earings"), packTexture("content/makeup/earings_b/2.png"));
    EXPECT_TRUE(shown("headwear"));
    EXPECT_EQ(textureOn("headwear"), packTexture("content/makeup/headwear/4.png"));
    EXPECT_FALSE(shown("necklace"));
    ASSERT_NE(textureOn("make"), skeletonsOwnPicture());
    EXPECT_EQ(textureOn("make")->getPixelsWide(), 32) << "the face render at half its size";

    // Drawn, the face stands upright on the head: red above the eyes, blue at the mouth.
    engine::spine::SkeletonAnimation* model = scene->getModel();
    engine::RenderTexture* shot = engine::RenderTexture::create(300, 760);
    ASSERT_NE(shot, nullptr);
    const Vec2 standing = model->getPosition();
    // The model's origin moves to the middle of the canvas's bottom edge, so the whole figure fits
    // in the shot. Its place on the stage is put back afterwards.
    model->setPosition(150, 0);
    shot->beginWithClear(0, 0, 0, 0);
    shot->visitNode(model);
    shot->end();
    model->setPosition(standing);
    const engine::Image picture = shot->newImage();
    // Takes a point relative to the model's origin, with y upwards, while image rows count from
    // the top. On the 760 high canvas, (-30, 612) becomes column 120, row 147.
    auto at = [&](int x, int y) { return picture.getPixel(150 + x, picture.getHeight() - 1 - y); };
    // The two heights lie on either side of the line between the halves. The limits are loose,
    // since they need only tell red from blue.
    EXPECT_GT(at(-30, 612).r, 200);
    EXPECT_LT(at(-30, 612).b, 60);
    EXPECT_GT(at(-30, 560).b, 200);
    EXPECT_LT(at(-30, 560).r, 60);
}

TEST_F(DressUpModelTest, ADressHidesTopAndBottomAndATopOrBottomHidesTheDress) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Kept from before the dress goes on, to show later that hiding the bottom did not lose its
    // picture.
    engine::Texture2D* bottomBefore = textureOn("bottom");
    scene->changeClothes("dress", 1);
    EXPECT_TRUE(shown("dress"));
    EXPECT_FALSE(shown("top"));
    EXPECT_FALSE(shown("bottom"));
    EXPECT_EQ(textureOn("dress"), packTexture("content/makeup/dress/1.png"));

    // "top_b" is a second folder for the same "top" slot. Changing the top alone must also bring
    // the bottom back, or she would stand half dressed once the dress is hidden.
    scene->changeClothes("top_b", 2);
    EXPECT_TRUE(shown("top"));
    EXPECT_TRUE(shown("bottom"));
    EXPECT_FALSE(shown("dress"));
    EXPECT_EQ(textureOn("top"), packTexture("content/makeup/top_b/2.png"));
    EXPECT_EQ(textureOn("bottom"), bottomBefore) << "the bottom keeps its picture";

    // Puts a dress on again, so that the bottom is tested from the same start as the top was.
    scene->changeClothes("dress_b", 3);
    scene->changeClothes("bottom", 5);
    EXPECT_TRUE(shown("top"));
    EXPECT_FALSE(shown("dress"));
    EXPECT_EQ(textureOn("bottom"), packTexture("content/makeup/bottom/5.png"));
}

TEST_F(DressUpModelTest, PartsGoOnNumberedSlotsAndOnePieceItemsOnTheBaseSlot) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Item 2 has two files, 2_1.png and 2_2.png, and the number after the underscore picks the
    // slot: hand_1 or hand_2.
    scene->changeClothes("hand_b", 2);
    EXPECT_TRUE(shown("handle"));
    EXPECT_EQ(textureOn("hand_1"), packTexture("content/makeup/hand_b/2_1.png"));
    EXPECT_EQ(textureOn("hand_2"), packTexture("content/makeup/hand_b/2_2.png"));

    // A purse has one piece only: it goes on "handle"; the bracelets stay.
    scene->changeClothes("hand", 5);
    EXPECT_EQ(textureOn("handle"), packTexture("content/makeup/hand/5.png"));
    EXPECT_EQ(textureOn("hand_1"), packTexture("content/makeup/hand_b/2_1.png"));

    scene->changeClothes("shoes", 3);
    EXPECT_EQ(textureOn("shoes_1"), packTexture("content/makeup/shoes/3_1.png"));
    EXPECT_EQ(textureOn("shoes_2"), packTexture("content/makeup/shoes/3_2.png"));

    scene->changeClothes("bag", 6);
    EXPECT_TRUE(shown("bag"));
    EXPECT_EQ(textureOn("bag"), packTexture("content/makeup/bag/6.png"));

    // An item the folder lacks changes nothing, quietly.
    engine::Texture2D* before = textureOn("top");
    scene->changeClothes("top", 99);
    EXPECT_EQ(textureOn("top"), before);
    // The missing file must not even leave a message in the log.
    EXPECT_FALSE(logged("not found"));
}

TEST_F(DressUpModelTest, HairPicksSwitchLooksWithoutTouchingTheRecord) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The folder and the number together make the look's name: "hair_b" with 4 is "bad4", and
    // "hair" with 8 is "good8".
    scene->changeClothes("hair_b", 4);
    EXPECT_EQ(shownHairSlots(), std::vector<std::string>{"bad4_1"});
    EXPECT_EQ(lookPlaying(), "bad4");
    scene->changeClothes("hair", 8);
    EXPECT_EQ(shownHairSlots(), (std::vector<std::string>{"good8_1", "good8_2"}));
    EXPECT_EQ(lookPlaying(), "good8");
    // good1 has no animation: the one playing goes on.
    scene->changeClothes("hair", 1);
    EXPECT_EQ(shownHairSlots(), std::vector<std::string>{"good1_1"});
    EXPECT_EQ(lookPlaying(), "good8");
    // Three picks were made by now, yet the record still holds the look she came in with.
    EXPECT_EQ(GameData::getInstance()->getHairstr(), "bad1");
}

TEST_F(DressUpModelTest, ALayoutWithoutTheNamedPiecesStillGivesAWorkingScene) {
    testsupport::ScopedTempDir root;
    root.write("dress.csb", R"({"format": "makeover-layout", "version": 1,
        "root": {"type": "Node", "name": "root", "size": [640, 960], "children": [
          {"type": "CheckBox", "name": "shoes", "position": [100, 100],
           "background": "studio/studio_ui/dress/btn_shoes.png"}]}})");
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Read before the root is replaced, because the search paths below are built from it. The
    // layout then comes from the temporary folder and the pictures still come from the pack.
    const std::string pack = files.getResourceRoot();
    files.setResourceRoot(root.path());
    files.setSearchPaths({pack, pack + "content/", pack + "studio/"});

    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    for (const char* piece : {"dress_down", "table", "Scroll_dress", "dress_btn_next",
                              "dress_item_good", "dress_item_bad"}) {
        EXPECT_TRUE(logged(std::string("the layout has no ") + piece)) << piece;
    }
    EXPECT_NE(scene->getModel(), nullptr);
    EXPECT_EQ(scene->getGridView(), nullptr);
    // The one box the layout does have must still answer: the tap selects it and logs that it has
    // no adapter, although there is no grid to fill.
    tapNode(box("shoes"));
    EXPECT_TRUE(logged(DressUpScene::kNoAdapterMessage));
    EXPECT_TRUE(box("shoes")->isSelected());
    // Waits until the lock set by the first tap is over, so that the second tap can get through.
    wait(1.1f);
    EXPECT_FALSE(screenLocked());
    tapNode(box("shoes"));
    wait(0.6f);
    pressBackKey();
    EXPECT_NE(PopDialog::getShowingDialog(), nullptr);
}

}  // namespace
}  // namespace dressup_test
