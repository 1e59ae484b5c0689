// The twenty item folders of the dress-up grids under "content/makeup": ten categories and
// their "_b" sets. Each item is "<n>.png" (one piece, on the category's slot) or "<n>_<k>.png"
// (one picture per numbered part slot), and "icon/<n>.png" shows it; hair items are looks the
// model already carries, so their folders hold icons only. Also the grid cell and the frame
// over the chosen cell.
#include <algorithm>

#include "dress_assets.h"
#include "dress_items.h"
#include "pictures.h"

namespace contentgen {
namespace dress {
namespace {

struct Category {
    const char* name;
    int items;
};

// Every category but hair has six items; shoes and the first four hand items come in two
// parts (left and right), the last two hand items are purses held in one piece.
const Category kCategories[] = {{"headwear", 6}, {"necklace", 6}, {"earings", 6},
                                {"hand", 6},     {"dress", 6},    {"top", 6},
                                {"bottom", 6},   {"shoes", 6},    {"bag", 6}};

int partCount(const std::string& category, int item) {
    if (category == "shoes") return 2;
    if (category == "hand") return item <= 4 ? 2 : 0;
    return 0;
}

const Box& partBox(const std::string& category, int part) {
    if (category == "shoes") return part == 2 ? slot::kShoeRight : slot::kShoeLeft;
    return part == 2 ? slot::kWristRight : slot::kWristLeft;
}

Box unionOf(const Box& a, const Box& b) {
    const float left = std::min(a.left, b.left), bottom = std::min(a.bottom, b.bottom);
    return {left, bottom, std::max(a.right(), b.right()) - left,
            std::max(a.top(), b.top()) - bottom};
}

// What an icon shows of an item's picture: its drawn part, and one earring of a pair.
Canvas iconPart(const std::string& category, const Canvas& picture) {
    return category == "earings" ? trimmed(picture, 0, picture.width() / 2) : trimmed(picture);
}

// Small items are drawn up to three times larger for their icon, so they fill it.
float iconZoom(const std::string& category, const Canvas& onTheModel) {
    const Canvas shown = iconPart(category, onTheModel);
    const float size = float(std::max(shown.width(), shown.height()));
    return std::clamp(88.0f / size, 1.0f, 3.0f);
}

// The item's parts laid out as on the model, `zoom` pixels a point.
Canvas composed(const std::string& category, int n, bool bad, int parts, float zoom) {
    if (parts == 0) return itemPart(category, n, bad, 0, zoom);
    Box both = partBox(category, 1);
    for (int k = 2; k <= parts; ++k)
        both = unionOf(both, partBox(category, k));
    Figure figure(both, zoom);
    for (int k = 1; k <= parts; ++k) {
        const Box& box = partBox(category, k);
        figure.canvas().draw(itemPart(category, n, bad, k, zoom),
                             int((box.left - both.left) * zoom),
                             int((both.top() - box.top()) * zoom));
    }
    return figure.canvas();
}

void writeItem(AssetSink& out, const std::string& folder, const std::string& category, int n,
               bool bad) {
    const std::string stem = folder + "/" + std::to_string(n);
    const int parts = partCount(category, n);
    if (parts == 0) {
        out.pack.writePicture(stem + ".png", itemPart(category, n, bad, 0));
    }
    for (int k = 1; k <= parts; ++k) {
        out.pack.writePicture(stem + "_" + std::to_string(k) + ".png",
                              itemPart(category, n, bad, k));
    }
    const float zoom = iconZoom(category, composed(category, n, bad, parts, 1));
    const Canvas icon = iconPart(category, composed(category, n, bad, parts, zoom));
    out.pack.writePicture(folder + "/icon/" + std::to_string(n) + ".png",
                          fitInto(icon, kIconSize, kIconSize, 6));
}

void addHairIcons(AssetSink& out) {
    for (bool good : {true, false}) {
        const std::string folder = std::string(kItemRoot) + (good ? "/hair" : "/hair_b");
        for (int n = 1; n <= 9; ++n) {
            out.pack.writePicture(folder + "/icon/" + std::to_string(n) + ".png",
                                  hairIcon(good, n));
        }
    }
}

void addCellPictures(AssetSink& out) {
    Canvas cell(kCellSize, kCellSize);
    cell.fillRoundedRect({4, 6, kCellSize - 8.0f, kCellSize - 8.0f}, 18, {60, 40, 70, 50});
    cell.fillRoundedRect({4, 2, kCellSize - 8.0f, kCellSize - 8.0f}, 18, {255, 255, 255, 235});
    cell.strokeRoundedRect({4, 2, kCellSize - 8.0f, kCellSize - 8.0f}, 18, 3, {244, 143, 177, 255});
    out.pack.writePicture(kCellPicture, cell);

    Canvas frame(kCellSize, kCellSize);
    frame.strokeRoundedRect({1, 1, kCellSize - 2.0f, kCellSize - 2.0f}, 20, 7, {255, 202, 40, 255});
    frame.strokeRoundedRect({1, 1, kCellSize - 2.0f, kCellSize - 2.0f}, 20, 2, {236, 64, 122, 255});
    frame.draw(particlePicture(30, {236, 64, 122, 255}, "heart"), kCellSize - 32, 2);
    out.pack.writePicture(kFramePicture, frame);
}

}  // namespace

void addItems(AssetSink& out) {
    addCellPictures(out);
    addHairIcons(out);
    for (const Category& category : kCategories) {
        for (bool bad : {false, true}) {
            const std::string folder =
                std::string(kItemRoot) + "/" + category.name + (bad ? "_b" : "");
            for (int n = 1; n <= category.items; ++n)
                writeItem(out, folder, category.name, n, bad);
        }
    }
}

}  // namespace dress
}  // namespace contentgen
