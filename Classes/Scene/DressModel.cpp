/*
 * Dresses a Spine model by showing, hiding and repainting its slots. Pictures go in through
 * SpineUtils::changeDisplay under slot names built from a kind and a number, while slotShow
 * handles visibility through the slot's alpha alone. create makes the model, changeClothes puts on
 * one item and passes hair on to showHair, and applyRecord restores a recorded look. Apart from
 * two constant name lists nothing is kept here, so what is worn is known from the model itself.
 */
#include "Scene/DressModel.h"

#include "base/GameData.h"
#include "depends/component/FileUtility.h"
#include "depends/component/SpineUtils.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

using engine::spine::SkeletonAnimation;

namespace dressmodel {
namespace {

bool contains(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string itemPath(const std::string& root, const std::string& kind, long index) {
    return root + "/" + kind + "/" + std::to_string(index) + ".png";
}

// Kind "top_b", index 3 and part 2 give "<root>/top_b/3_2.png": the folder keeps the "_b" that
// slot names drop.
std::string partPath(const std::string& root, const std::string& kind, long index, int part) {
    return root + "/" + kind + "/" + std::to_string(index) + "_" + std::to_string(part) + ".png";
}

// A recorded item on its own slot: "content/makeup/<category>/<n>.png", or the slot hidden
// when nothing was recorded.
void showRecordedItem(SkeletonAnimation* model, const std::string& slotName, long id,
                      const std::string& category) {
    if (id == 0) {
        slotShow(model, slotName, false);
        return;
    }
    // The alpha is left alone here, and a missing file leaves the slot with the picture it had.
    if (engine::Texture2D* picture = loadPicture(itemPath(kItemRoot, category, id))) {
        SpineUtils::changeDisplay(model, slotName, picture);
    }
}

}  // namespace

const std::vector<std::string>& hairSlotNames() {
    static const std::vector<std::string> names = {
        "good9_1", "good8_1", "good8_2", "good7_1", "good6_1", "good5_1", "good5_2", "good4_1",
        "good3_1", "good3_2", "good2_1", "good2_2", "good1_1", "bad9_1",  "bad9_2",  "bad8_2",
        "bad8_1",  "bad7_1",  "bad7_2",  "bad6_2",  "bad6_1",  "bad5_1",  "bad4_1",  "bad3_1",
        "bad2_1",  "bad2_2",  "bad1_1",  "bad1_2",  "bad1_3"};
    return names;
}

// The slots applyRecord goes through: the hair slots and three more that are hidden unless their
// name contains the recorded look.
const std::vector<std::string>& startSlotNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = hairSlotNames();
        all.insert(all.end(), {"bag", "handle", "dress"});
        return all;
    }();
    return names;
}

SkeletonAnimation* create(const std::string& hairLook, int modelId) {
    SkeletonAnimation* model =
        SkeletonAnimation::createWithJsonFile(kSkeletonFile, kAtlasFile, 1.0f);
    if (!model) return nullptr;
    // Loops on the same track that showHair uses, so a look chosen later replaces this one.
    if (hairLook != kNoHairAnimationLook) model->setAnimation(kLookTrack, hairLook, true);
    // Other ids keep the body picture the skeleton comes with.
    if (modelId == 1 || modelId == 2) {
        const std::string body = "content/dressup/model/model" + std::to_string(modelId) + ".png";
        if (engine::Texture2D* picture = loadPicture(body)) {
            SpineUtils::changeDisplay(model, "model", picture);
        }
    }
    return model;
}

void slotShow(SkeletonAnimation* model, const std::string& slotName, bool show) {
    if (!model) return;
    // Hiding keeps the attachment, so showing the slot again brings back its last picture. A name
    // the skeleton lacks is passed over.
    if (engine::spine::Slot* slot = model->findSlot(slotName)) slot->color.a = show ? 1.0f : 0.0f;
}

bool isSlotShown(const SkeletonAnimation* model, const std::string& slotName) {
    const engine::spine::Slot* slot = model ? model->findSlot(slotName) : nullptr;
    return slot && slot->color.a > 0.0f;
}

engine::Texture2D* loadPicture(const std::string& path) {
    // Tested first because callers ask for files that may well not exist, as the part loop in
    // changeClothes does to find out how an item is stored.
    if (!FileUtility::isFileExist(path)) return nullptr;
    return engine::TextureCache::getInstance().addImage(path);
}

std::string baseName(const std::string& kind) {
    return endsWith(kind, "_b") ? kind.substr(0, kind.size() - 2) : kind;
}

std::string baseSlotName(const std::string& base) {
    // This affects the base slot alone; numbered parts are built from the base name and stay
    // "hand_1", "hand_2".
    return base == "hand" ? "handle" : base;
}

void showHair(SkeletonAnimation* model, const std::string& kind, long index) {
    if (!model) return;
    // Kind "hair_b" with index 3 gives "bad3", which shows bad3_1 and hides the other hair slots.
    // The match is by substring and relies on one-digit numbers in the list: "good1" would also
    // match a name such as "good10_1".
    const std::string look = (contains(kind, "_b") ? "bad" : "good") + std::to_string(index);
    for (const std::string& name : hairSlotNames())
        slotShow(model, name, contains(name, look));
    if (look != kNoHairAnimationLook) model->setAnimation(kLookTrack, look, true);
}

void changeClothes(SkeletonAnimation* model, const std::string& kind, long index,
                   const std::string& root) {
    if (!model) return;
    if (kind == "hair" || kind == "hair_b") {
        showHair(model, kind, index);
        return;
    }
    const std::string base = baseName(kind);
    // A dress and the top and bottom pair exclude each other. Choosing either half of the pair
    // shows both, so that replacing a dress does not leave the other half hidden.
    if (base == "dress") {
        slotShow(model, "top", false);
        slotShow(model, "bottom", false);
        slotShow(model, "dress", true);
    } else if (base == "top" || base == "bottom") {
        slotShow(model, "top", true);
        slotShow(model, "bottom", true);
        slotShow(model, "dress", false);
    }
    const std::string baseSlot = baseSlotName(base);
    slotShow(model, baseSlot, true);
    // Every numbered part slot the skeleton has, and the first number it lacks.
    for (int part = 1;; ++part) {
        // With slots top_1 and top_2 on the skeleton, parts 1, 2 and 3 are tried, and the loop
        // ends at 3.
        const std::string partSlot = base + "_" + std::to_string(part);
        const bool slotExists = model->findSlot(partSlot) != nullptr;
        engine::Texture2D* picture = loadPicture(partPath(root, kind, index, part));
        if (picture && slotExists) SpineUtils::changeDisplay(model, partSlot, picture);
        // Without a first part picture the item may be stored as one whole picture, which goes on
        // the base slot.
        if (!picture && part == 1) {
            if (engine::Texture2D* whole = loadPicture(itemPath(root, kind, index))) {
                SpineUtils::changeDisplay(model, baseSlot, whole);
            }
        }
        // Tested at the end so that part 1 is tried even on a skeleton without numbered slots;
        // leaving earlier would skip the whole picture above.
        if (!slotExists) break;
    }
}

void applyRecord(SkeletonAnimation* model, const GameData& record) {
    if (!model) return;
    const std::string look = record.getHairstr();
    for (const std::string& name : startSlotNames()) {
        // This pass hides and never shows: a matching slot keeps the alpha it has. An empty look
        // is found in every name, so it hides nothing.
        if (!contains(name, look)) slotShow(model, name, false);
    }
    if (engine::Sprite* face = record.getMakeUpSprite()) {
        if (engine::Sprite* halved = scaledSprite(face, 0.5f)) {
            SpineUtils::changeDisplay(model, "make", halved->getTexture());
        }
    }
    showRecordedItem(model, "headwear", record.getHeadwearId(), record.getHeadwearStr());
    showRecordedItem(model, "necklace", record.getNecklaceId(), record.getNecklaceStr());
    // Earrings go through changeClothes because it fills numbered part slots too, while headwear
    // and necklace take one picture on one slot.
    if (record.getEarringId() != 0) {
        changeClothes(model, record.getEarringStr(), record.getEarringId());
    } else {
        slotShow(model, "earings", false);
    }
}

// Draws a scaled copy into a texture of its own and leaves the given sprite unchanged: 400 x 300
// at scale 0.5 gives a texture of 200 x 150.
engine::Sprite* scaledSprite(engine::Sprite* sprite, float scale) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    engine::Sprite* drawn = engine::Sprite::createWithTexture(sprite->getTexture());
    if (!drawn) return nullptr;
    // With the corner as anchor, the picture placed at (0, 0) fills the canvas; a centred anchor
    // would leave three quarters of it outside.
    drawn->setAnchorPoint(engine::Vec2::ZERO);
    drawn->setPosition(0, 0);
    const engine::Size size = drawn->getContentSize();
    drawn->setScale(scale);
    // The cast rounds down: 5 pixels at 0.5 give 2, and 1 pixel gives 0, which is turned away
    // below.
    const int width = static_cast<int>(size.width * scale);
    const int height = static_cast<int>(size.height * scale);
    if (width < 1 || height < 1) {
        engine::log("DressModel: a %dx%d picture has no pixels at scale %.2f",
                    static_cast<int>(size.width), static_cast<int>(size.height), scale);
        return nullptr;
    }
    engine::RenderTexture* canvas = engine::RenderTexture::create(width, height);
    if (!canvas) return nullptr;
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->visitNode(drawn);
    canvas->end();
    engine::Texture2D* texture = canvas->getTexture();
    texture->setAntiAliasTexParameters();
    engine::Sprite* result = engine::Sprite::createWithTexture(texture);
    // A render texture's rows run bottom first, so the sprite is flipped to stand upright. The
    // flip belongs to the sprite; the texture's rows stay as they are.
    if (result) result->setFlippedY(true);
    return result;
}

}  // namespace dressmodel
