// Slot canvases: painted colour shows on region, mesh and weighted-mesh slots of a moved,
// turned and scaled skeleton; the canvas follows its slot; the cache.
#include "MyEffect/ScribbleSpineNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "depends/component/SpineUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/TestPictures.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"
#include "support/PaintSkeleton.h"
#include "support/ScopedTempDir.h"
#include "support/VirtualTime.h"

using engine::Vec2;
using engine::spine::SkeletonAnimation;

namespace {

// Paints on slot canvases and reads the result back from captured frames as Rgba values. SetUp
// puts a small skeleton on a stage under virtual time, canvasOn binds a hidden canvas to one of
// its slots, and world and onScreen turn skeleton points into screen colours. Other tests move
// bones and step time to see whether the canvas follows, or leave drawing aside and check the name
// cache and slot ownership. Frames must be stepped after a bone or skeleton changes and before the
// canvas position is read.
struct Rgba {
    int r, g, b, a;
};

// Lets gtest print the four channels when a colour check fails.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Leaves a margin of about 25 per channel, so slight blending or rounding at a sampled pixel does
// not fail a test.
bool isRed(const Rgba& c) {
    return c.r > 230 && c.g < 25 && c.b < 25;
}

// Member order matters at the end: the folder is declared first and so destroyed last, after the
// skeleton made from its files. The skeleton is held by a RefPtr because one test takes it off the
// stage and replaces it.
class ScribbleSpineNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GL_TEST_REQUIRE();
        time = std::make_unique<testsupport::VirtualTime>();
        testsupport::GLTestContext::renderer();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        stage = engine::Node::create();
        scene->addChild(stage);
        const auto files = testsupport::writePaintSkeleton(folder.path());
        skeleton = SkeletonAnimation::createWithJsonFile(files.json, files.atlas);
        ASSERT_TRUE(skeleton);
        stage->addChild(skeleton.get());
        solidPicture(40, 20, 255, 0, 0).saveToFile(folder.path() + "red.png");
        solidPicture(6, 6, 255, 255, 255).saveToFile(folder.path() + "brush.png");
    }
    void TearDown() override {
        // Virtual time ends first, then the pooled objects go, and only then are textures nobody
        // uses any more dropped from the cache.
        time.reset();
        engine::AutoreleasePool::current().clear();
        if (testsupport::GLTestContext::renderer()) {
            engine::TextureCache::getInstance().removeUnusedTextures();
        }
    }

    // A canvas on `slot` as the spine painting logics make it: under the skeleton's parent,
    // behind everything, touches off, the red target through a 6 px brush. Hidden here, so
    // what shows on screen can only come through the slot.
    ScribbleSpineNode* canvasOn(const std::string& slot, engine::Size size) {
        ScribbleSpineNode* canvas = ScribbleSpineNode::create(size, slot);
        if (!canvas) return nullptr;
        // Skeleton before slot: setSlot accepts only a slot of the skeleton the canvas already
        // has.
        canvas->setSkeletonAnimation(skeleton.get());
        canvas->setSlot(skeleton->findSlot(slot));
        EXPECT_TRUE(canvas->displaySkin());
        canvas->disable();
        canvas->useTarget(folder.path() + "red.png");
        canvas->useBrush(folder.path() + "brush.png", Scribble::BrushType::Replace);
        canvas->setVisible(false);
        stage->addChild(canvas, -1000);
        return canvas;
    }
    Vec2 world(Vec2 skeletonPoint) const { return skeleton->convertToWorldSpace(skeletonPoint); }
    // Takes one capture and reuses it for later points. A test that paints again after a capture
    // must reset screen first, or it reads the old frame.
    Rgba onScreen(Vec2 worldPoint) {
        if (screen.isEmpty()) screen = engine::captureScene();
        const engine::Image::Pixel p =
            screen.getPixel(static_cast<int>(worldPoint.x),
                            screen.getHeight() - 1 - static_cast<int>(worldPoint.y));
        return {p.r, p.g, p.b, p.a};
    }

    testsupport::ScopedTempDir folder;
    std::unique_ptr<testsupport::VirtualTime> time;
    engine::Scene* scene = nullptr;
    engine::Node* stage = nullptr;
    engine::RefPtr<SkeletonAnimation> skeleton;
    engine::Image screen;
};

TEST_F(ScribbleSpineNodeTest, PaintShowsOnTheSlotsOfAMovedTurnedAndScaledSkeleton) {
    // The skeleton's parent is itself moved and scaled: its coordinates are not the world's.
    stage->setPosition(20, 10);
    stage->setScale(1.2f);
    skeleton->setPosition(260, 380);
    skeleton->setRotation(30);
    skeleton->setScale(1.5f);
    const struct {
        // Centres are in the skeleton's own coordinates and stay the same whatever the stage and
        // skeleton transforms are; world converts them.
        const char* slot;
        engine::Size size;
        Vec2 centre;
    } cases[] = {
        {"blusher", {40, 20}, {100, 100}},
        {"mouth", {20, 20}, {100, 40}},
        {"shadow", {20, 10}, {40, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ScribbleSpineNode* canvas = canvasOn(c.slot, c.size);
        ASSERT_TRUE(canvas);
        time->step(2);
        // For the blusher this is (10, 5): paint goes to (110, 105) and (90, 95) is left bare. The
        // 6 px brush reaches only 3 from its middle, so it cannot touch the second point, even on
        // the smallest canvas.
        const Vec2 quarter(c.size.width / 4, c.size.height / 4);
        // A single point sets exactly one brush mark.
        EXPECT_EQ(canvas->paint(world(c.centre + quarter)), 1);
        // Throws away the previous case's capture, so the next read takes a new frame.
        screen = engine::Image();
        EXPECT_TRUE(isRed(onScreen(world(c.centre + quarter))))
            << onScreen(world(c.centre + quarter));
        // The slot shows the canvas, transparent where nothing was painted.
        EXPECT_FALSE(isRed(onScreen(world(c.centre - quarter))))
            << onScreen(world(c.centre - quarter));
        // Stricter than the check above: not even a faint red may show there.
        EXPECT_EQ(onScreen(world(c.centre - quarter)).r, 0);
    }
}

TEST_F(ScribbleSpineNodeTest, TheCanvasTurnsWithItsRegionFromUprightThroughAQuarterTurn) {
    ScribbleSpineNode* canvas = canvasOn("blusher", {40, 20});
    ASSERT_TRUE(canvas);
    engine::spine::Bone* cheek = skeleton->findBone("cheek");
    // Bone angles turn counter-clockwise; node rotation clockwise.
    const struct {
        // The last case lies past a quarter turn, where an angle taken from a slope alone would be
        // half a turn out: 45 instead of -135.
        float boneRotation, canvasRotation;
    } cases[] = {{0, 0}, {30, -30}, {90, -90}, {-90, 90}, {135, -135}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boneRotation);
        cheek->rotation = c.boneRotation;
        time->step(2);
        EXPECT_NEAR(canvas->getRotation(), c.canvasRotation, 0.01f);
        EXPECT_NEAR(canvas->getPosition().x, 100, 0.01f);
        EXPECT_NEAR(canvas->getPosition().y, 100, 0.01f);
        EXPECT_NEAR(canvas->getScaleX(), 1, 0.001f);
    }
    // A bone scaled to nothing gives no direction: the canvas keeps its last place.
    cheek->scaleX = cheek->scaleY = 0;
    time->step(2);
    // -135 is left over from the last case of the loop.
    EXPECT_NEAR(canvas->getRotation(), -135, 0.01f);
    // With no length to divide by, a computed direction or place could turn into NaN, which must
    // not reach the node.
    EXPECT_FALSE(std::isnan(canvas->getPosition().x));
    EXPECT_NEAR(canvas->getScaleY(), 1, 0.001f);
}

TEST_F(ScribbleSpineNodeTest, AMeshCanvasTakesTheCentreOfItsTrueBoundingBox) {
    ScribbleSpineNode* canvas = canvasOn("mouth", {20, 20});
    ASSERT_TRUE(canvas);
    skeleton->findBone("mouth")->x = -200;  // wholly left of the skeleton's origin
    skeleton->setScale(2);
    time->step(2);
    // The mesh spans x -210 to -190, its centre is -200, and the scale of 2 gives -400. A box that
    // started from 0 instead of the first vertex would span -210 to 0 and give -210.
    EXPECT_NEAR(canvas->getPosition().x, -400, 0.01f);
    EXPECT_NEAR(canvas->getPosition().y, 80, 0.01f);
    EXPECT_NEAR(canvas->getScaleX(), 2, 0.001f);
    EXPECT_NEAR(canvas->getRotation(), 0, 0.001f);
}

TEST_F(ScribbleSpineNodeTest, WithNoAttachmentOrABoundingBoxTheCanvasKeepsItsPlace) {
    ScribbleSpineNode* canvas = canvasOn("blusher", {40, 20});
    ASSERT_TRUE(canvas);
    time->step(2);
    skeleton->setAttachment("blusher", "");
    // Moves the bone well away, so a canvas that still followed it would no longer be at 100.
    skeleton->findBone("cheek")->x = 300;
    time->step(2);
    EXPECT_NEAR(canvas->getPosition().x, 100, 0.01f);
    // The bounding box slot is accepted, but gives the canvas neither a place to move to nor a
    // skin to display.
    canvas->setSlot(skeleton->findSlot("box"));
    time->step(2);
    EXPECT_NEAR(canvas->getPosition().x, 100, 0.01f);
    EXPECT_FALSE(canvas->displaySkin());
}

TEST_F(ScribbleSpineNodeTest, AMeshOfManyVerticesIsFollowedWithoutOverflow) {
    // 600 vertices along two rows: more than a fixed 1000-float buffer holds.
    const int columns = 300;
    std::ostringstream uvs, vertices, triangles;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < columns; ++i) {
            // Runs from 0 at the first column to exactly 1 at the last, 299 / 299, and serves as
            // both the u coordinate and the position along x.
            const float s = static_cast<float>(i) / (columns - 1);
            // The comma is left out only before the very first pair; the second row continues the
            // same list.
            uvs << (row || i ? "," : "") << s << "," << row;
            // x goes from -30 to 30 and y is 10 or -10, a 60x20 box centred on the bone, which is
            // why the canvas below is 60x20.
            vertices << (row || i ? "," : "") << (s * 60 - 30) << "," << (row ? -10 : 10);
        }
    }
    for (int i = 0; i + 1 < columns; ++i) {
        // Two triangles for each gap between columns; for i = 0 they are (0, 1, 300) and (1, 301,
        // 300). The loop stops one column early because each gap needs a right-hand neighbour.
        triangles << (i ? "," : "") << i << "," << i + 1 << "," << columns + i << "," << i + 1
                  << "," << columns + i + 1 << "," << columns + i;
    }
    std::string json = testsupport::kPaintSkeletonJson;
    const std::string lips = "\"uvs\": [0, 0, 1, 0, 1, 1, 0, 1]";
    // The searched text must match the shared JSON to the space: if find misses, replace throws
    // std::out_of_range.
    json.replace(json.find(lips), lips.size(), "\"uvs\": [" + uvs.str() + "]");
    const std::string lipsTriangles = "\"triangles\": [0, 1, 2, 2, 3, 0],\n                  ";
    json.replace(json.find(lipsTriangles), lipsTriangles.size(),
                 "\"triangles\": [" + triangles.str() + "],");
    const std::string lipsVertices = "[-10, 10, 10, 10, 10, -10, -10, -10]";
    json.replace(json.find(lipsVertices), lipsVertices.size(), "[" + vertices.str() + "]");
    // The temporary stream closes the file at the end of the line, before the skeleton loader
    // opens it.
    std::ofstream(folder.path() + "big.json") << json;
    // Takes the SetUp skeleton off the stage before the member is reassigned. The new one then has
    // to be added itself, and canvasOn picks it up through the same member.
    skeleton->removeFromParent();
    skeleton = SkeletonAnimation::createWithJsonFile(folder.path() + "big.json",
                                                     folder.path() + "paint.atlas");
    ASSERT_TRUE(skeleton);
    stage->addChild(skeleton.get());
    auto* mesh =
        static_cast<engine::spine::MeshAttachment*>(skeleton->findSlot("mouth")->getAttachment());
    // Shows that the replaced JSON was really loaded; with the original four vertices the rest
    // would prove nothing.
    ASSERT_EQ(mesh->getVertexCount(), 2 * columns);
    ScribbleSpineNode* canvas = canvasOn("mouth", {60, 20});
    ASSERT_TRUE(canvas);
    time->step(2);
    EXPECT_NEAR(canvas->getPosition().x, 100, 0.01f);
    EXPECT_NEAR(canvas->getPosition().y, 40, 0.01f);
    EXPECT_NEAR(canvas->getScaleX(), 1, 0.001f);
    // (115, 45) is 15 right of and 5 above the mesh centre (100, 40), inside its 60x20 box.
    canvas->paint(world(Vec2(115, 45)));
    EXPECT_TRUE(isRed(onScreen(world(Vec2(115, 45))))) << onScreen(world(Vec2(115, 45)));
}

TEST_F(ScribbleSpineNodeTest, TheCacheGivesTheSameCanvasAndHoldsItUntilCleared) {
    ScribbleSpineNode* first = ScribbleSpineNode::create({40, 20}, "blusher");
    ASSERT_TRUE(first);
    // The name alone is the key: a different size neither makes a new canvas nor resizes the
    // cached one.
    EXPECT_EQ(ScribbleSpineNode::create({80, 80}, "blusher"), first);
    EXPECT_EQ(first->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("blusher"), first);
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("mouth"), nullptr);
    ScribbleSpineNode* other = ScribbleSpineNode::create({20, 20}, "mouth");
    EXPECT_NE(other, first);
    // Made without a name, this canvas is a separate object.
    EXPECT_NE(ScribbleSpineNode::create({20, 20}), first);

    // Drops the pool's references, so from here the cache alone keeps the canvas alive until watch
    // takes its own.
    engine::AutoreleasePool::current().clear();
    engine::RefPtr<ScribbleSpineNode> watch = first;
    EXPECT_EQ(first->getReferenceCount(), 2u);  // the cache's and ours
    // Empties the cache under both names, as the lookups below confirm. Without watch, first would
    // be a dangling pointer after this call.
    ScribbleSpineNode::clearScribbleNodeInCache("");
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("blusher"), nullptr);
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("mouth"), nullptr);
    // A canvas without area is refused, and the failure leaves no entry behind under its name.
    EXPECT_EQ(ScribbleSpineNode::create({0, 0}, "empty"), nullptr);
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("empty"), nullptr);
}

TEST_F(ScribbleSpineNodeTest, TheDirectorsTeardownEmptiesTheCache) {
    engine::RefPtr<ScribbleSpineNode> watch = ScribbleSpineNode::create({40, 20}, "blusher");
    engine::AutoreleasePool::current().clear();
    // The cache must let go here, so that no canvas outlives the director's teardown on the
    // cache's account.
    engine::Director::getInstance()->reset();
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("blusher"), nullptr);
    // The one reference left is watch's own, so the cache released the canvas and did not merely
    // forget its name.
    EXPECT_EQ(watch->getReferenceCount(), 1u);
}

TEST_F(ScribbleSpineNodeTest, ASlotOfAnotherSkeletonIsRefusedAndANewSkeletonForgetsTheSlot) {
    ScribbleSpineNode* canvas = ScribbleSpineNode::create({40, 20});
    testsupport::LogCapture log;
    // Refused because the canvas has no skeleton yet, so the slot cannot belong to it.
    canvas->setSlot(skeleton->findSlot("blusher"));
    EXPECT_EQ(canvas->getSlot(), nullptr);
    EXPECT_FALSE(canvas->displaySkin());
    canvas->setSkeletonAnimation(skeleton.get());
    canvas->setSlot(skeleton->findSlot("blusher"));
    EXPECT_EQ(canvas->getSlot(), skeleton->findSlot("blusher"));
    const auto files = testsupport::writePaintSkeleton(folder.path());
    // Same files, but a new object with slots of its own. Keeping the old slot would leave the
    // canvas pointing into a skeleton it no longer holds.
    canvas->setSkeletonAnimation(SkeletonAnimation::createWithJsonFile(files.json, files.atlas));
    EXPECT_EQ(canvas->getSlot(), nullptr);
}

TEST_F(ScribbleSpineNodeTest, TouchesPassThroughTheCanvas) {
    ScribbleSpineNode* canvas = ScribbleSpineNode::create({40, 20});
    // A swallowing listener would keep the touch from listeners of lower priority, such as those
    // of nodes drawn beneath the canvas.
    EXPECT_FALSE(canvas->getTouchListener()->isSwallowTouches());
}

}  // namespace
