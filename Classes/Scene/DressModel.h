#pragma once

#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture2D;
namespace spine {
class SkeletonAnimation;
}
}  // namespace engine

class GameData;

// The dressed model: one Spine skeleton whose slots carry the hair looks, the clothes and the
// accessories. The dress-up scene builds and dresses it; the photo scene builds the same one
// when no dressed model was stored. Showing or hiding a slot sets its colour's alpha to 1 or 0;
// a slot the skeleton lacks is ignored everywhere, and a picture that does not load leaves the
// slot as it was, quietly.
namespace dressmodel {

constexpr const char* kSkeletonFile = "content/dressup/model/hair.json";
constexpr const char* kAtlasFile = "content/dressup/model/hair.atlas";
// The folder of every item folder ("<root>/<category>/<n>.png").
constexpr const char* kItemRoot = "content/makeup";
constexpr const char* kNoHairAnimationLook = "good1";
constexpr int kLookTrack = 1;

// The 29 slots of the hair looks, "<look>_<k>".
const std::vector<std::string>& hairSlotNames();
// The hair slots, then "bag", "handle" and "dress": what a fresh model hides unless the
// recorded look is part of the name.
const std::vector<std::string>& startSlotNames();

// A new model: the skeleton at scale 1, the look's animation looping on track 1 (none for
// "good1") and the body of model 1 or 2 on "model" (another id keeps the skeleton's own).
// Null (logged by the skeleton reader) when the files do not load.
engine::spine::SkeletonAnimation* create(const std::string& hairLook, int modelId);

void slotShow(engine::spine::SkeletonAnimation* model, const std::string& slotName, bool show);
bool isSlotShown(const engine::spine::SkeletonAnimation* model, const std::string& slotName);

// The picture of an item file through the texture cache; null, without a message, when the
// pack has no such file.
engine::Texture2D* loadPicture(const std::string& path);

// The category without a trailing "_b": the name of its slots.
std::string baseName(const std::string& kind);
// The slot a one-piece item of `base` goes on ("handle" for the hand category).
std::string baseSlotName(const std::string& base);

// Hair look `index` of "hair" (good looks) or "hair_b" (bad looks): its parts show, every
// other hair slot hides, and its animation plays on track 1 (good1 leaves track 1 as it is).
void showHair(engine::spine::SkeletonAnimation* model, const std::string& kind, long index);
// Item `index` of category `kind` ("_b" included) on the model: a dress hides top and
// bottom, a top or a bottom hides the dress; the base slot shows; each numbered part slot
// "<base>_<k>" that the skeleton has gets "<root>/<kind>/<index>_<k>.png", and an item without
// a part 1 puts its one piece "<root>/<kind>/<index>.png" on the base slot.
void changeClothes(engine::spine::SkeletonAnimation* model, const std::string& kind, long index,
                   const std::string& root = kItemRoot);

// The look recorded by the makeup station: only the recorded hair look among the start
// slots, the face render halved on "make", headwear, necklace and earrings (a slot whose item
// number is 0 hides).
void applyRecord(engine::spine::SkeletonAnimation* model, const GameData& record);

// A new sprite of `sprite`'s picture drawn at `scale` into a render texture (anti-aliased,
// flipped to show upright); its texture holds the rows top first, like a picture file, so it
// shows upright on a slot. Null when the scaled size is under one pixel or there is no
// renderer.
engine::Sprite* scaledSprite(engine::Sprite* sprite, float scale);

}  // namespace dressmodel
