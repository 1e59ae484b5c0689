// What every scene's asset list writes into, and the small helpers they share.
// Each scene (group) has one file with its list; main.cpp calls them in order.
#pragma once

#include <functional>
#include <string>

#include "layout_writer.h"
#include "mp3_writer.h"
#include "pack.h"
#include "png_canvas.h"
#include "tone_synth.h"

namespace contentgen {

struct AssetSink {
    Pack& pack;
    Mp3Writer& sounds;
};

// The file name without folder and extension: the label of a placeholder picture.
std::string labelOf(const std::string& path);

LayoutKey key(int frame, Json value, std::string ease = "linear");
LayoutNode imageNode(const std::string& name, const std::string& image, float x, float y);
// A node that keeps its place relative to the visible area when laid out for another size.
LayoutNode& keepPercentPosition(LayoutNode& node, float x, float y);
// A Panel over the whole visible area, dimming what is below and taking every touch that
// the widgets above it leave.
LayoutNode fullScreenMask(const std::string& name, int opacity);
void writeLayout(AssetSink& out, const std::string& path, const LayoutFile& file);
// A numbered item folder: "<folder>/1.png".."<count>.png" and the same numbers in
// "<folder>/icon/"; the game counts the icons to know how many items there are.
void writeNumberedItems(AssetSink& out, const std::string& folder, int count,
                        const std::function<Canvas(int)>& item,
                        const std::function<Canvas(int)>& icon);
void writeSound(AssetSink& out, const std::string& path, const std::vector<Note>& notes,
                float seconds);

// The scene asset lists.
void addShellAssets(AssetSink& out);
void addToolTableTestAssets(AssetSink& out);
void addPaintingTestAssets(AssetSink& out);
void addEffectTestAssets(AssetSink& out);
void addNailPartsAssets(AssetSink& out);
void addHeadpieceWidgetAssets(AssetSink& out);
void addDressAssets(AssetSink& out);
void addMakeupAssets(AssetSink& out);
void addNailSalonAssets(AssetSink& out);
void addPhotoAssets(AssetSink& out);
void addHeadpieceAssets(AssetSink& out);

}  // namespace contentgen
