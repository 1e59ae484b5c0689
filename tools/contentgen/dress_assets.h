// The dress-up scene's asset list, in parts: the model skeleton with its hair looks, the item
// folders, and the layout with its pictures and sounds. Everything on the model is drawn in
// body coordinates: points, y up, the middle between the feet at the origin, the model about
// 720 points tall (the scene stands her at the design point (320, 150)).
#pragma once

#include <string>

#include "png_canvas.h"
#include "scene_assets.h"

namespace contentgen {
namespace dress {

// A rectangle of the body, in body coordinates.
struct Box {
    float left = 0, bottom = 0, width = 0, height = 0;
    float right() const { return left + width; }
    float top() const { return bottom + height; }
    float centreX() const { return left + width / 2; }
    float centreY() const { return bottom + height / 2; }
};

// A canvas covering one box of the body, drawn on in body coordinates, `zoom` pixels a
// point (1 on the model; icons draw small items larger).
class Figure {
public:
    explicit Figure(Box area, float zoom = 1);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    const Box& area() const { return area_; }

    void ellipse(float x, float y, float rx, float ry, Rgba color);
    void ring(float x, float y, float rx, float ry, float thickness, Rgba color);
    void rect(float left, float bottom, float right, float top, Rgba color, float radius = 0);
    void triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba color);
    // A convex four-sided shape, corners in order.
    void quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
              Rgba color);
    // A thick line with round ends.
    void capsule(float x0, float y0, float x1, float y1, float radius, Rgba color);
    void label(const std::string& text, float x, float y, int size, Rgba color);

private:
    float px(float x) const { return (x - area_.left) * zoom_; }
    float py(float y) const { return (area_.top() - y) * zoom_; }

    Box area_;
    float zoom_ = 1;
    Canvas canvas_;
};

// The box of the body that the drawn part of a figure covers (alpha above zero), and the
// picture cut to it; the whole figure when nothing is drawn.
struct Cut {
    Box area;
    Canvas picture;
};
Cut cutToContent(const Figure& figure);

// The part of the picture that is drawn on, within the columns from `left` on, `width` wide.
Canvas trimmed(const Canvas& picture, int left = 0, int width = 1 << 20);

// The picture scaled down to fit inside width x height with `margin` on every side, centred
// (averaging the pixels it covers).
Canvas fitInto(const Canvas& picture, int width, int height, int margin);

// The body: where the parts are.
namespace body {
constexpr float kHeadX = 0, kHeadY = 605, kHeadRx = 54, kHeadRy = 64;
constexpr float kEarX = 54, kEarY = 596;
constexpr float kShoulderY = 522, kWaistY = 410, kHipY = 338;
constexpr float kWristX = 92, kWristY = 348, kHandY = 322;
constexpr float kFootX = 34, kFootY = 20;
constexpr float kHeadBoneY = 560;  // the neck: the head bone turns about it
constexpr float kHairBoneY = 620;
}  // namespace body

// The regions of the slots whose pictures the items replace; an item picture is drawn for
// exactly its slot's box (the skeleton stretches a picture over its slot's region).
namespace slot {
constexpr Box kModel{-150, 0, 300, 720};
constexpr Box kMake{-70, 535, 140, 140};
constexpr Box kTop{-100, 320, 200, 225};
constexpr Box kBottom{-80, 30, 160, 325};
constexpr Box kDress{-112, 120, 224, 425};
constexpr Box kShoesShadow{-90, -14, 180, 28};
constexpr Box kShoeLeft{-68, 0, 66, 110};
constexpr Box kShoeRight{2, 0, 66, 110};
constexpr Box kWristLeft{-118, 326, 52, 44};
constexpr Box kWristRight{66, 326, 52, 44};
constexpr Box kHandle{70, 180, 84, 150};
constexpr Box kBag{-155, 230, 120, 300};
constexpr Box kNecklace{-50, 462, 100, 84};
constexpr Box kEarings{-80, 540, 160, 64};
constexpr Box kHeadwear{-88, 628, 176, 136};
// Hair is never replaced: its parts are drawn in these and cut to what they show.
constexpr Box kHairFront{-100, 500, 200, 240};
constexpr Box kHairBack{-125, 330, 250, 400};
}  // namespace slot

// One hair look: "good" or "bad" and a number from 1 to 9; its parts ("<look>_<k>") as the
// skeleton names them, drawn in front of the body (k = 1, and bad1's k = 3) or behind it.
struct HairPart {
    std::string slot;
    bool behind = false;
    Canvas picture;
    Box area;
};
std::vector<HairPart> hairParts(bool good, int number);
// The look drawn `zoom` pixels a point into two fixed boxes: the parts in front of the body
// (1, and bad1's 3) into `front`, the part behind it into `behind` (clear when it has none).
struct HairLayers {
    Canvas front;
    Canvas behind;
    bool hasBehind = false;
};
HairLayers hairLayers(bool good, int number, Box front, Box behind, float zoom);
// A head wearing the look, for its icon.
Canvas hairIcon(bool good, int number);

// The skin, the plain face and the bodies.
Rgba skinOf(int modelId);
Canvas bodyPicture(int modelId);  // 0: the skeleton's own mannequin
Canvas facePicture();

void addModel(AssetSink& out);
void addItems(AssetSink& out);
void addLayout(AssetSink& out);

// Where the item folders lie, and the cell and frame pictures of their grids.
constexpr const char* kItemRoot = "content/makeup";
constexpr const char* kCellPicture = "content/table.png";
constexpr const char* kFramePicture = "content/border.png";
constexpr int kCellSize = 120;
constexpr int kIconSize = 100;

}  // namespace dress
}  // namespace contentgen
