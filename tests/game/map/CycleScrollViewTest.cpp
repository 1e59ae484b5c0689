// The strip under the map: pictures laid end to end in whole points, the pieces beyond its
// ends, and content given in design coordinates.
#include <gtest/gtest.h>

#include "MapStage.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace map_test {
namespace {

using Direction = CycleScrollView::Direction;

// Checks the geometry of the scrolling strip on a 640x960 screen, with a few cases on larger ones.
// Each test builds a view, puts it on stage, adds pieces and reads positions and sizes back from
// the container. Pictures given at creation or added as background make the strip longer, while
// the extra left and right pieces and the content nodes leave its length alone.
class CycleScrollViewTest : public MapStage {
protected:
    // Gives null when creation fails, so callers assert before using the view. An empty picture
    // list is valid and gives a bare strip, to which a test can add nodes of exact sizes.
    CycleScrollView* makeView(const std::vector<std::string>& pictures,
                              Direction direction = Direction::HORIZONTAL) {
        CycleScrollView* view = CycleScrollView::create(pictures, direction);
        if (view) runWith(view);
        return view;
    }

    // Plays the part of a picture with a fractional length, which the pictures in the pack do not
    // offer.
    static engine::Node* nodeOfSize(float width, float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(width, height));
        return node;
    }

    // Goes through the shared cache, so its result can be compared by pointer with the texture a
    // sprite holds.
    static engine::Texture2D* textureOf(const std::string& picture) {
        return engine::TextureCache::getInstance().addImage(picture);
    }
};

TEST_F(CycleScrollViewTest, StripLengthsAreSummedInWholePointsStepByStep) {
    CycleScrollView* view = makeView({});
    ASSERT_NE(view, nullptr);
    engine::Node* first = nodeOfSize(1100.6f, 300);
    engine::Node* second = nodeOfSize(1100.6f, 300);

    view->addContainerBgChild(first);
    // An empty strip reports the screen's 640 points, but that filler is not counted once a piece
    // arrives: the result is 1100, not 1740.
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().width, 1100);
    view->addContainerBgChild(second);
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().width, 2200);

    // Each picture starts where the truncated strip ended, on the middle line.
    EXPECT_EQ(first->getPosition(), Vec2(0, 480));
    EXPECT_EQ(second->getPosition(), Vec2(1100, 480));
    EXPECT_EQ(second->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(view->getContainer()->getContentSize().height, 960);
    // The scroll view must follow the container's size, or the end of the strip could not be
    // reached. The lowest offset is then 640 - 2200 = -1560.
    EXPECT_EQ(view->getScrollView()->getInnerContainerSize(), engine::Size(2200, 960));
    EXPECT_FLOAT_EQ(view->getScrollView()->getMinContainerOffset().x, 640 - 2200);
}

// The same rule along y: 700.9 becomes 700, then 700 + 700.9 becomes 1400. Pieces are anchored at
// their bottom middle and stand at x = 320, half the screen's width.
TEST_F(CycleScrollViewTest, VerticalStripsGrowUpwardsFromTheMiddleColumn) {
    CycleScrollView* view = makeView({}, Direction::VERTICAL);
    ASSERT_NE(view, nullptr);
    engine::Node* first = nodeOfSize(200, 700.9f);
    engine::Node* second = nodeOfSize(200, 700.9f);
    view->addContainerBgChild(first);
    view->addContainerBgChild(second);
    EXPECT_EQ(first->getPosition(), Vec2(320, 0));
    EXPECT_EQ(second->getPosition(), Vec2(320, 700));
    EXPECT_EQ(second->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(view->getContainer()->getContentSize(), engine::Size(640, 1400));
}

// A picture that fails to load takes no room and leaves no gap. Each picture that loads here adds
// 1024 points, and with none loaded the strip falls back to the screen's width of 640.
TEST_F(CycleScrollViewTest, PicturesThatDoNotLoadAreLeftOutOfTheStrip) {
    struct Case {
        std::vector<std::string> pictures;
        float length;
        size_t pieces;
    };
    const Case cases[] = {
        {{"content/bg/map/none.png"}, 640, 0},
        {{}, 640, 0},
        {{"content/bg/map/none.png", "content/bg/map/2.png"}, 1024, 1},
        {{"content/bg/map/2.png", "content/bg/map/none.png", "content/bg/map/3.png"}, 2048, 2},
    };
    for (const Case& c : cases) {
        CycleScrollView* view = makeView(c.pictures);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getContainer()->getContentSize(), engine::Size(c.length, 960))
            << c.pictures.size() << " pictures";
        EXPECT_EQ(view->getContainer()->getChildren().size(), c.pieces);
        // With no pieces the child list is empty, and asking for its front would be undefined.
        if (c.pieces > 0) {
            // The strip closes up: the first picture that loaded starts it.
            EXPECT_EQ(view->getContainer()->getChildren().front()->getPosition(), Vec2(0, 480));
        }
    }
}

// The view paints the background colour itself, and the container's zero alpha lets it show
// wherever no picture lies.
TEST_F(CycleScrollViewTest, TheViewFillsTheScreenAndItsContainerIsInvisible) {
    CycleScrollView* view = makeView({"content/bg/map/2.png"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(view->getDisplayedColor4B().r, 251);
    EXPECT_EQ(view->getDisplayedColor4B().g, 187);
    EXPECT_EQ(view->getDisplayedColor4B().b, 184);
    EXPECT_EQ(view->getDisplayedColor4B().a, 255);
    EXPECT_EQ(view->getContainer()->getDisplayedColor4B().a, 0);
    EXPECT_TRUE(view->getScrollView()->isBounceEnabled());
    EXPECT_EQ(view->getScrollView()->getDirection(), Direction::HORIZONTAL);
    // The view is its own scroll delegate, so scroll events come back to it.
    EXPECT_EQ(view->getScrollView()->getDelegate(), view);
}

// The offset is half of what the screen has beyond 640x960: (1088 - 960) / 2 = 64 for the tall one
// and (768 - 640) / 2 = 64 for the wide one. Only the part across the scroll direction is added,
// so a vertical strip on the tall screen leaves the node at y = 100.
TEST_F(CycleScrollViewTest, ContentIsRaisedByTheDesignOffsetAcrossTheScrollDirection) {
    struct Case {
        float screenWidth, screenHeight;
        Direction direction;
        Vec2 expected;  // of a node given at (30, 100)
    };
    const Case cases[] = {
        {640, 1088, Direction::HORIZONTAL, Vec2(30, 164)},  // a tall screen: offset (0, 64)
        {640, 960, Direction::HORIZONTAL, Vec2(30, 100)},
        {768, 960, Direction::VERTICAL, Vec2(94, 100)},  // a wide screen: offset (64, 0)
        {640, 1088, Direction::VERTICAL, Vec2(30, 100)},
    };
    for (const Case& c : cases) {
        // Set before the view is made, so that the view is built for this screen.
        useScreen(c.screenWidth, c.screenHeight);
        CycleScrollView* view = makeView({}, c.direction);
        ASSERT_NE(view, nullptr);
        engine::Node* node = engine::Node::create();
        node->setPosition(30, 100);
        // An unusual order, to show that adding the node to the container does not reset it.
        node->setLocalZOrder(7);
        view->addChildToContainer(node);
        EXPECT_EQ(node->getPosition(), c.expected) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(node->getParent(), view->getContainer());
        EXPECT_EQ(node->getLocalZOrder(), 7);
    }
}

TEST_F(CycleScrollViewTest, ANullContentNodeIsRefusedWithAMessage) {
    CycleScrollView* view = makeView({"content/bg/map/2.png"});
    ASSERT_NE(view, nullptr);
    view->addChildToContainer(nullptr);
    EXPECT_TRUE(logged("Child node can not be none!"));
    // The single child is the strip's own picture, so nothing was added for the null.
    EXPECT_EQ(view->getContainer()->getChildren().size(), 1u);
}

// The left piece is made once and then reused: a new picture changes its texture, and one that
// does not load changes nothing.
TEST_F(CycleScrollViewTest, ASecondExtraLeftChangesThePictureOfTheSamePiece) {
    CycleScrollView* view = makeView({"content/bg/map/2.png", "content/bg/map/3.png"});
    ASSERT_NE(view, nullptr);
    view->addExtraLeft("content/bg/map/1.png");
    engine::Sprite* left = view->getExtraLeft();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getTexture(), textureOf("content/bg/map/1.png"));
    // Counted with the left piece already in place, so an equal count later means that no second
    // piece was added.
    const size_t children = view->getContainer()->getChildren().size();

    view->addExtraLeft("content/bg/map/4.png");
    EXPECT_EQ(view->getExtraLeft(), left);
    EXPECT_EQ(view->getContainer()->getChildren().size(), children);
    EXPECT_EQ(left->getTexture(), textureOf("content/bg/map/4.png"));
    // It ends where the strip starts, outside the scrollable range.
    EXPECT_EQ(left->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(left->getPosition(), Vec2(0, 480));
    // Two pictures of 1024 points: the piece on the left is not part of the length.
    EXPECT_EQ(view->getContainer()->getContentSize().width, 2048);

    view->addExtraLeft("content/bg/map/none.png");
    EXPECT_EQ(left->getTexture(), textureOf("content/bg/map/4.png")) << "kept as it was";
}

// The right piece takes its position from the strip's length at the time of the call, so whoever
// lengthens the strip has to give the piece again.
TEST_F(CycleScrollViewTest, TheExtraRightStartsWhereTheStripEndsWhenItIsAdded) {
    CycleScrollView* view = makeView({"content/bg/map/2.png"});
    ASSERT_NE(view, nullptr);
    view->addExtraRight("content/bg/map/none.png");
    // The first picture does not load, so no empty sprite is left behind.
    EXPECT_EQ(view->getExtraRight(), nullptr);

    view->addExtraRight("content/bg/map/4.png");
    engine::Sprite* right = view->getExtraRight();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(right->getPosition(), Vec2(1024, 480));
    // Held by a RefPtr because the sprite is never added to a parent that would keep it alive.
    engine::RefPtr<engine::Sprite> picture(engine::Sprite::create("content/bg/map/4.png"));
    ASSERT_NE(picture.get(), nullptr);
    EXPECT_EQ(right->getContentSize(), picture->getContentSize());
    EXPECT_EQ(right->getContentSize().width, 320);

    // A strip grown later leaves the piece where it was until it is given again.
    view->addContainerBgChild(engine::Sprite::create("content/bg/map/3.png"));
    EXPECT_EQ(right->getPosition(), Vec2(1024, 480));
    // Giving the same picture again moves the piece from 1024 to 2048, the new end of the strip.
    view->addExtraRight("content/bg/map/4.png");
    EXPECT_EQ(right->getPosition(), Vec2(2048, 480));
    // Only the two strip pictures count; the 320 points of the right piece are left out.
    EXPECT_EQ(view->getContainer()->getContentSize().width, 2048);
}

}  // namespace
}  // namespace map_test
