// The nail salon's design pieces: the finger canvas pictures and the item folders of polish,
// stickers, gems and decorations. Shared between the two files that write them.
#pragma once

#include "pictures.h"
#include "scene_assets.h"

namespace contentgen::nail {

// The paintable area of a nail ("content/naildesign/scrrible_rect.png"); every stencil,
// highlight, polish and sticker picture has this size, the nail's base on its bottom edge.
constexpr int kNailWidth = 200;
constexpr int kNailHeight = 320;

// Nail forms 1..4 (round, square, almond, pointed) and lengths 1..3.
constexpr int kForms = 4;
constexpr int kLengths = 3;
// How far up from its base a nail of that length reaches, in pixels of the nail picture.
int lengthPixels(int length);

// The nail of a form and length filled with one colour on a nail-sized canvas scaled by
// `scale` (1 for the nail pictures, smaller for icons), its base at (cx, baseY).
void fillNailShape(Canvas& c, int form, int length, float cx, float baseY, float scale, Rgba color);

constexpr Rgba kBareNail{250, 214, 218, 255};

void addNailItemAssets(AssetSink& out);

}  // namespace contentgen::nail
