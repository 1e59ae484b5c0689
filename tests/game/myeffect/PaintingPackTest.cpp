// The asset pack's painting pieces: the brushes, and the test face whose slots carry slot
// canvases with target pictures of each slot's size; painted through a canvas they show on
// the face.
#include <gtest/gtest.h>

#include <string>

#include "MyEffect/ScribbleSpineNode.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/FrameworkStage.h"
#include "support/GLTestContext.h"

using engine::spine::SkeletonAnimation;

namespace {

// Reads the brush, target and face assets straight from the content folders and checks the
// properties painting depends on: brush opacity at chosen pixels, and target pictures exactly as
// large as the slot they cover. The last test then runs the whole path: a canvas is bound to the
// face's slot, given a target and a brush, painted with one stroke, and the captured screen is
// compared at two mirrored points. The size check matters to that test, which takes its canvas
// size from the target picture.
const char* const kFace = "content/test/paint/paint_face.json";
const char* const kFaceAtlas = "content/test/paint/paint_face.atlas";

int alphaAt(const engine::Image& image, int x, int y) {
    return image.getPixel(x, y).a;
}

class PaintingPackTest : public framework_test::FrameworkStage {
protected:
    // Region and mesh attachments keep their size in unrelated types, hence the two casts.
    // Whatever is not a region is taken for a mesh, so pass only slots that hold one of the two; a
    // slot without an attachment would be dereferenced as null.
    engine::Size attachmentSize(SkeletonAnimation* face, const std::string& slot) {
        const engine::spine::Attachment* a = face->findSlot(slot)->getAttachment();
        if (a->getType() == engine::spine::AttachmentType::Region) {
            const auto* region = static_cast<const engine::spine::RegionAttachment*>(a);
            return {region->width, region->height};
        }
        const auto* mesh = static_cast<const engine::spine::MeshAttachment*>(a);
        return {mesh->width, mesh->height};
    }
};

TEST_F(PaintingPackTest, TheBrushesAreHardSoftAndAnEraser) {
    engine::Image hard, soft, eraser;
    ASSERT_TRUE(hard.initWithImageFile("content/brush/brush_hard.png"));
    ASSERT_TRUE(soft.initWithImageFile("content/brush/brush_soft.png"));
    ASSERT_TRUE(eraser.initWithImageFile("content/brush/brush_eraser.png"));
    EXPECT_EQ(alphaAt(hard, 32, 32), 255);
    // 20 pixels off the middle the hard brush is still fully opaque: it has no falloff there.
    EXPECT_EQ(alphaAt(hard, 32, 52), 255);
    EXPECT_EQ(alphaAt(hard, 1, 1), 0);
    EXPECT_GT(alphaAt(soft, 32, 32), 240);
    // 16 pixels off the middle the soft brush must have faded to between 21 and 127, neither gone
    // nor near full strength.
    EXPECT_GT(alphaAt(soft, 32, 48), 20);
    EXPECT_LT(alphaAt(soft, 32, 48), 128);
    EXPECT_EQ(alphaAt(soft, 1, 1), 0);
    EXPECT_EQ(alphaAt(eraser, 24, 24), 255);
    // 20 pixels left of the first sample and still opaque, so the eraser does not fade towards
    // this side.
    EXPECT_EQ(alphaAt(eraser, 4, 24), 255);
}

TEST_F(PaintingPackTest, EachPaintedSlotHasTargetPicturesOfItsSize) {
    SkeletonAnimation* face = SkeletonAnimation::createWithJsonFile(kFace, kFaceAtlas);
    ASSERT_TRUE(face);
    // Pinning one mesh and one region makes sure both branches of attachmentSize are used by the
    // loop below.
    EXPECT_EQ(face->findSlot("mouth")->getAttachment()->getType(),
              engine::spine::AttachmentType::Mesh);
    EXPECT_EQ(face->findSlot("blusher")->getAttachment()->getType(),
              engine::spine::AttachmentType::Region);
    for (const char* slot : {"blusher", "eye_shadow", "mouth"}) {
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(std::string(slot) + " " + std::to_string(n));
            engine::Image target;
            // Builds names such as makeup/test_mouth/2.png; without the file there is no size to
            // compare, so the test stops here.
            ASSERT_TRUE(target.initWithImageFile(std::string("makeup/test_") + slot + "/" +
                                                 std::to_string(n) + ".png"));
            const engine::Size size = attachmentSize(face, slot);
            EXPECT_EQ(target.getWidth(), static_cast<int>(size.width));
            EXPECT_EQ(target.getHeight(), static_cast<int>(size.height));
        }
    }
    EXPECT_NE(face->setAnimation(0, "idle", true), nullptr);
}

TEST_F(PaintingPackTest, AStrokeThroughTheHardBrushShowsTheBlusherOnTheFace) {
    GL_TEST_REQUIRE();
    engine::TextureCache::getInstance().removeUnusedTextures();
    engine::Node* stage = engine::Node::create();
    SkeletonAnimation* face = SkeletonAnimation::createWithJsonFile(kFace, kFaceAtlas);
    ASSERT_TRUE(face);
    face->setPosition(320, 300);
    stage->addChild(face);
    runWith(stage);
    const std::string target = "makeup/test_blusher/1.png";
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(target));
    // Taking the size from the picture makes one canvas pixel match one target pixel.
    ScribbleSpineNode* canvas =
        ScribbleSpineNode::create(engine::Size(picture.getWidth(), picture.getHeight()), "blusher");
    ASSERT_TRUE(canvas);
    // The skeleton goes in before the slot, because setSlot refuses a slot while the canvas has no
    // skeleton that owns it.
    canvas->setSkeletonAnimation(face);
    canvas->setSlot(face->findSlot("blusher"));
    ASSERT_TRUE(canvas->displaySkin());
    canvas->disable();
    canvas->useTarget(target);
    canvas->useBrush("content/brush/brush_hard.png", Scribble::BrushType::Replace);
    // Far behind the face, so the canvas itself does not cover the face; the paint is meant to
    // show through the slot.
    stage->addChild(canvas, -1000);
    // Runs frames so that the canvas has taken its place on the slot before world points are
    // turned into paint.
    step(2);
    // Across the left cheek: the blusher's centre is 170 above the face's origin.
    const engine::Vec2 from = face->convertToWorldSpace({-110, 170});
    const engine::Vec2 to = face->convertToWorldSpace({0, 170});
    // paint returns how many brush marks it set; a stroke 110 units long needs several, not just
    // one at an end.
    EXPECT_GT(canvas->paint(from, to), 3);
    const engine::Image screen = engine::captureScene();
    const engine::Vec2 cheek = face->convertToWorldSpace({-66, 170});
    // Image rows count from the top and world y from the bottom, hence height - 1 - y: y 0 reads
    // the last row.
    const engine::Image::Pixel shown = screen.getPixel(
        static_cast<int>(cheek.x), screen.getHeight() - 1 - static_cast<int>(cheek.y));
    // The rose cheek over the peach face: redder than the face around it.
    const engine::Vec2 right = face->convertToWorldSpace({66, 170});
    // The mirrored point at +66 was never painted, since the stroke ended at x 0, and so serves as
    // the reference colour.
    const engine::Image::Pixel unpainted = screen.getPixel(
        static_cast<int>(right.x), screen.getHeight() - 1 - static_cast<int>(right.y));
    // Green tells rose from peach: with 200 on the bare face, the painted cheek must be below 160.
    EXPECT_LT(shown.g + 40, unpainted.g) << int(shown.r) << "," << int(shown.g) << " vs "
                                         << int(unpainted.r) << "," << int(unpainted.g);
    // The cache holds the canvas under "blusher", and a later create with that name would get this
    // used one back.
    ScribbleSpineNode::clearScribbleNodeInCache("");
}

}  // namespace
