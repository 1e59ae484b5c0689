// Pictures shown on skeleton slots: upright on region, mesh and weighted-mesh attachments,
// one run-time page per attachment however often it changes, and the cases that change
// nothing.
#include "depends/component/SpineUtils.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "scribble/CanvasFixture.h"
#include "support/PaintSkeleton.h"

using canvas_test::near;
using canvas_test::Rgba;
using engine::spine::SkeletonAnimation;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kGrey{128, 128, 128, 255};

// Each test starts from a freshly loaded skeleton and a two-colored picture. Pixels are read back
// from an off-screen drawing, so the tests see what is really shown and not just what the calls
// return.
class SpineUtilsTest : public canvas_test::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // A skip in the base SetUp ends only that function, so the rest of this one has to be left
        // out explicitly.
        if (IsSkipped()) return;
        const testsupport::PaintSkeletonFiles files =
            testsupport::writePaintSkeleton(folder.path());
        skeleton = SkeletonAnimation::createWithJsonFile(files.json, files.atlas);
        ASSERT_TRUE(skeleton);
        // Red top half, green bottom half.
        halves = picture("halves.png", 8, 8, [](int, int y) { return y >= 4 ? kRed : kGreen; });
    }

    // Draws the skeleton on the first call and answers later ones from the stored image. Here y
    // counts from the bottom while image rows count from the top: in the 200 rows of the target, y
    // = 106 is read from row 200 - 1 - 106 = 93.
    Rgba drawn(int x, int y) {
        if (!shot) {
            engine::RenderTexture* target = engine::RenderTexture::create(200, 200);
            target->beginWithClear(0, 0, 0, 0);
            target->visitNode(skeleton.get());
            target->end();
            shot = std::make_unique<engine::Image>(target->newImage());
        }
        const engine::Image::Pixel p = shot->getPixel(x, shot->getHeight() - 1 - y);
        return {p.r, p.g, p.b, p.a};
    }
    // Has to be called when the skeleton changes after a pixel was read. Otherwise drawn() goes on
    // answering from the old image.
    void redraw() { shot.reset(); }
    int pagesNamed(const std::string& name) const {
        int count = 0;
        for (const auto& page : skeleton->getAtlas()->getPages())
            count += page->name == name;
        return count;
    }

    // A counted reference, so that a test can let go of the skeleton and watch what is freed with
    // it.
    engine::RefPtr<SkeletonAnimation> skeleton;
    std::string halves;
    std::unique_ptr<engine::Image> shot;
};

TEST_F(SpineUtilsTest, APictureShowsUprightOnRegionMeshAndWeightedMeshSlots) {
    // Each row names a point above and one below the middle of the picture. For "blusher" these
    // are 106 and 94, 6 to either side of 100, so red above and green below means that the picture
    // is upright.
    const struct {
        const char* slot;
        int x, top, bottom;
    } cases[] = {{"blusher", 100, 106, 94}, {"mouth", 100, 46, 34}, {"shadow", 40, 103, 97}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_TRUE(SpineUtils::changeDisplay(skeleton.get(), c.slot, halves));
        redraw();
        EXPECT_TRUE(near(drawn(c.x, c.top), kRed)) << drawn(c.x, c.top);
        EXPECT_TRUE(near(drawn(c.x, c.bottom), kGreen)) << drawn(c.x, c.bottom);
    }
    // Makes sure that the last row really went through a weighted mesh, and that its region is not
    // marked as rotated after the change.
    auto* shade =
        static_cast<engine::spine::MeshAttachment*>(skeleton->findSlot("shadow")->getAttachment());
    EXPECT_TRUE(shade->isWeighted());
    EXPECT_FALSE(shade->regionRotate);
}

TEST_F(SpineUtilsTest, APictureOfAnotherSizeIsStretchedOverTheRegion) {
    // Red is upper left, green lower left, and the right column is blue. A mirrored or turned
    // picture would put a wrong color at one of the points below.
    const std::string quarters = picture("quarters.png", 2, 2, [](int x, int y) {
        return x == 0 ? (y == 1 ? kRed : kGreen) : Rgba{0, 0, 255, 255};
    });
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton.get(), "blusher", quarters));
    // Turns off smoothing, so the four pixels keep hard edges when stretched. The cache hands back
    // the texture already in use, and this has to happen before the first drawn() call.
    engine::TextureCache::getInstance().addImage(quarters)->setAliasTexParameters();
    EXPECT_TRUE(near(drawn(81, 109), kRed)) << drawn(81, 109);
    EXPECT_TRUE(near(drawn(81, 91), kGreen)) << drawn(81, 91);
    EXPECT_TRUE(near(drawn(119, 91), {0, 0, 255, 255})) << drawn(119, 91);
    // The samples at 81 and 119 lie just inside the region and this one just outside it, where the
    // cleared background must show through.
    EXPECT_TRUE(near(drawn(121, 100), {0, 0, 0, 0})) << drawn(121, 100);
}

TEST_F(SpineUtilsTest, AnotherAttachmentOnTheSameAtlasRegionKeepsItsPicture) {
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton.get(), "blusher", halves));
    EXPECT_TRUE(near(drawn(100, 106), kRed));
    // This point belongs to another attachment that uses the same atlas region. It stays grey only
    // if the change leaves the shared region alone.
    EXPECT_TRUE(near(drawn(100, 130), kGrey)) << drawn(100, 130);
}

TEST_F(SpineUtilsTest, RepeatedChangesKeepOneRunTimePageAndLetTheOldTextureGo) {
    engine::Texture2D* first = engine::TextureCache::getInstance().addImage(halves);
    // The count before any page uses the texture. The checks below are relative to it.
    const unsigned cacheOnly = first->getReferenceCount();
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton.get(), "blusher", halves));
    EXPECT_EQ(first->getReferenceCount(), cacheOnly + 1);
    const std::string green = solid("green.png", 4, 4, kGreen);
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton.get(), "blusher", green));
    // Setting the same picture twice must not add a page or lose the texture.
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton.get(), "blusher", green));
    EXPECT_EQ(pagesNamed(SpineUtils::kPicturePageName), 1);
    // The skeleton's own page plus a single run-time page, after three changes.
    EXPECT_EQ(skeleton->getAtlas()->getPages().size(), 2u);
    // Back at the starting count: the page gave up its reference when the green picture replaced
    // this one.
    EXPECT_EQ(first->getReferenceCount(), cacheOnly);
    EXPECT_TRUE(near(drawn(100, 106), kGreen));
}

TEST_F(SpineUtilsTest, ACanvasPageIsFreedWhenAPictureTakesItsPlace) {
    engine::RefPtr<engine::RenderTexture> canvas = engine::RenderTexture::create(40, 20);
    canvas->clear(0, 0, 1, 1);
    // The rows of a render texture start at the bottom, unlike those of a loaded picture, so the
    // order is passed along with the texture.
    ASSERT_TRUE(SpineUtils::showTexture(skeleton.get(), skeleton->findSlot("blusher"),
                                        canvas->getTexture(), SpineUtils::kCanvasPageName,
                                        engine::spine::TextureRows::BottomFirst));
    EXPECT_TRUE(near(drawn(100, 100), {0, 0, 255, 255})) << drawn(100, 100);
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton.get(), "blusher", halves));
    // The picture's page replaces the canvas page on this attachment and does not pile up beside
    // it.
    EXPECT_EQ(pagesNamed(SpineUtils::kCanvasPageName), 0);
    EXPECT_EQ(pagesNamed(SpineUtils::kPicturePageName), 1);
}

TEST_F(SpineUtilsTest, ThePageKeepsThePictureThroughAPurgeAndNothingElseDoes) {
    ASSERT_TRUE(SpineUtils::changeDisplay(skeleton.get(), "blusher", halves));
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // A purge drops textures that nobody but the cache holds. This one stays because the page on
    // the skeleton still refers to it.
    cache.removeUnusedTextures();
    EXPECT_NE(cache.getTextureForKey(halves), nullptr);
    skeleton = nullptr;
    // The pool may still hold references from this frame. They have to go before the purge, or the
    // texture could still count as used.
    engine::AutoreleasePool::current().clear();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(halves), nullptr);
}

TEST_F(SpineUtilsTest, SlotsWithNothingToShowItOnChangeNothing) {
    testsupport::LogCapture log;
    EXPECT_FALSE(SpineUtils::changeDisplay(skeleton.get(), "no_such_slot", halves));
    EXPECT_TRUE(log.contains("==== attachment is nullptr ===="));

    // Emptied so that the message from the unknown slot cannot satisfy the next check.
    log.lines.clear();
    skeleton->setAttachment("blusher", "");
    EXPECT_FALSE(SpineUtils::changeDisplay(skeleton.get(), "blusher", halves));
    EXPECT_TRUE(log.contains("==== attachment is nullptr ===="));
    skeleton->setAttachment("blusher", "face");
    // With its usual attachment back, the slot shows its original grey: the refused change left
    // nothing behind on it.
    EXPECT_TRUE(near(drawn(100, 106), kGrey)) << drawn(100, 106);

    // This slot exists, but what it carries cannot show a picture. A null skeleton is likewise
    // answered with false.
    EXPECT_FALSE(SpineUtils::changeDisplay(skeleton.get(), "box", halves));
    EXPECT_FALSE(SpineUtils::changeDisplay(nullptr, "blusher", halves));
    // None of the refused calls may add a page, so the skeleton's own is still the only one.
    EXPECT_EQ(skeleton->getAtlas()->getPages().size(), 1u);
}

TEST_F(SpineUtilsTest, AMissingPictureLogsAndChangesNothing) {
    testsupport::LogCapture log;
    EXPECT_FALSE(SpineUtils::changeDisplay(skeleton.get(), "blusher", folder.path() + "none.png"));
    EXPECT_TRUE(log.contains("none.png"));
    // The cast selects the overload that takes a texture, which has to turn down null just as the
    // other one turns down a missing file.
    EXPECT_FALSE(SpineUtils::changeDisplay(skeleton.get(), "blusher",
                                           static_cast<engine::Texture2D*>(nullptr)));
    EXPECT_EQ(skeleton->getAtlas()->getPages().size(), 1u);
    EXPECT_TRUE(near(drawn(100, 106), kGrey)) << drawn(100, 106);
}

}  // namespace
