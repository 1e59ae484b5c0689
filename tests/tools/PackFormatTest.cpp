// Every generated file parses in its format, and what it refers to is in the pack.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "AssetPack.h"
#include "PackFiles.h"

namespace assetcheck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A node without a type is looked up as "", which is not in the set, so it fails too.
const std::set<std::string> kNodeTypes = {"Node",     "Sprite",   "Panel",     "Button",
                                          "CheckBox", "Text",     "ImageView", "ScrollView",
                                          "ListView", "PageView", "File"};
const std::set<std::string> kProperties = {"position", "scale",   "rotation",
                                           "opacity",  "visible", "color"};
// A frame may leave out its ease; the check then looks up "linear".
const std::set<std::string> kEases = {
    "linear", "sineIn",  "sineOut",   "sineInOut",  "quadIn",    "quadOut", "quadInOut",
    "backIn", "backOut", "backInOut", "elasticOut", "bounceOut", "instant"};
// Each of these is optional on a node, but one that is present must resolve, with no exemption for
// an empty string.
const char* const kPictureFields[] = {"image",         "normal",
                                      "pressed",       "disabled",
                                      "background",    "backgroundSelected",
                                      "cross",         "backgroundDisabled",
                                      "crossDisabled", "backgroundImage"};

// The pack member is built before SetUp runs, so an AssetPack is constructed even when the
// environment names no root; the skip then keeps the test body from using it.
class PackFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
    }
    // Manifest entries are relative to the pack root; this gives the path to open on disk.
    fs::path full(const std::string& file) const { return pack.root() / file; }

    AssetPack pack{AssetPack::rootFromEnvironment()};
};

TEST_F(PackFormatTest, ManifestListsEveryFileOnceInOrder) {
    const auto manifest = pack.manifest();
    ASSERT_FALSE(manifest.empty());
    EXPECT_TRUE(std::is_sorted(manifest.begin(), manifest.end()));
    // is_sorted accepts equal neighbours, so duplicates are caught here: a set drops them and
    // comes out smaller than the list.
    EXPECT_EQ(std::set<std::string>(manifest.begin(), manifest.end()).size(), manifest.size());
    std::set<std::string> onDisk;
    for (const auto& entry : fs::recursive_directory_iterator(pack.root())) {
        if (entry.is_regular_file())
            onDisk.insert(fs::relative(entry.path(), pack.root()).string());
    }
    // The manifest does not list itself. The comparison below works both ways: a file missing from
    // the list and a listed file missing on disk both fail.
    onDisk.erase("manifest.txt");
    EXPECT_EQ(onDisk, std::set<std::string>(manifest.begin(), manifest.end()));
}

// Checks each node under root and collects the action tags in tags. checkLayoutAnimation needs
// that set complete, so this has to run first for the same file.
void checkLayoutNodes(const AssetPack& pack, const std::string& file, const json& root,
                      std::set<int>& tags) {
    forEachLayoutNode(root, [&](const json& node) {
        const std::string name = node.value("name", "");
        EXPECT_TRUE(kNodeTypes.count(node.value("type", ""))) << file << ": " << name;
        if (node.contains("actionTag")) {
            // Timelines refer to a node by its tag alone, so a tag used twice in one file would
            // leave the target ambiguous. Nodes without a tag are allowed.
            EXPECT_TRUE(tags.insert(node["actionTag"].get<int>()).second)
                << file << ": action tag of " << name << " used twice";
        }
        for (const char* field : kPictureFields) {
            if (node.contains(field)) {
                EXPECT_TRUE(pack.resolve(node[field].get<std::string>()))
                    << file << ": " << name << "." << field << " = " << node[field];
            }
        }
        // Unlike the picture fields, these may be present but empty, which counts as naming no
        // file.
        for (const char* field : {"file", "sound", "fontFile"}) {
            if (node.contains(field) && !node[field].get<std::string>().empty()) {
                EXPECT_TRUE(pack.resolve(node[field].get<std::string>()))
                    << file << ": " << name << "." << field << " = " << node[field];
            }
        }
    });
}

// Checks timelines and named animations against the layout's total duration and the tags its nodes
// carry. Missing fields fall back to values chosen to fail the comparisons, so most need no
// separate presence check.
void checkLayoutAnimation(const std::string& file, const json& animation,
                          const std::set<int>& tags) {
    const int duration = animation.value("duration", 0);
    for (const json& timeline : animation.value("timelines", json::array())) {
        EXPECT_TRUE(tags.count(timeline.value("actionTag", -1))) << file << ": " << timeline;
        EXPECT_TRUE(kProperties.count(timeline.value("property", ""))) << file << ": " << timeline;
        // Starting at -1 lets frame 0 pass while a frame without a number, read as -1, fails.
        // Frames must rise strictly: 0, 10, 10 fails at the third.
        int previous = -1;
        for (const json& frame : timeline.value("frames", json::array())) {
            const int at = frame.value("frame", -1);
            EXPECT_GT(at, previous) << file << ": frames out of order in " << timeline;
            EXPECT_LE(at, duration) << file;
            EXPECT_TRUE(frame.contains("value")) << file;
            EXPECT_TRUE(kEases.count(frame.value("ease", "linear"))) << file << ": " << frame;
            previous = at;
        }
    }
    std::set<std::string> names;
    for (const json& a : animation.value("animations", json::array())) {
        EXPECT_TRUE(names.insert(a.value("name", "")).second) << file << ": " << a;
        // The defaults make a missing end fail here, since even a missing start gives -1 against
        // -2. A missing start with a valid end passes this line and fails the next. With duration
        // 60, the range 0 to 30 passes and 40 to 70 fails on its end.
        EXPECT_LE(a.value("start", -1), a.value("end", -2)) << file << ": " << a;
        EXPECT_GE(a.value("start", -1), 0) << file << ": " << a;
        EXPECT_LE(a.value("end", 0), duration) << file << ": " << a;
    }
}

TEST_F(PackFormatTest, EveryLayoutParsesAndItsPicturesAndSoundsResolve) {
    const auto layouts = manifestFilesEndingWith(pack, ".csb");
    ASSERT_FALSE(layouts.empty());
    for (const std::string& file : layouts) {
        const json layout = readJson(full(file));
        // value() throws on a discarded JSON, so the test stops here instead of going on to read
        // fields.
        ASSERT_FALSE(layout.is_discarded()) << file << " is not JSON";
        EXPECT_EQ(layout.value("format", ""), "makeover-layout") << file;
        EXPECT_EQ(layout.value("version", 0), 1) << file;
        ASSERT_TRUE(layout.contains("root")) << file;
        std::set<int> tags;
        checkLayoutNodes(pack, file, layout["root"], tags);
        if (layout.contains("animation")) checkLayoutAnimation(file, layout["animation"], tags);
    }
}

// Checks that names inside the skeleton refer to things it defines: slots to bones, skins to
// slots, animations to bones. The sets are filled in that order, each before the part that looks
// names up in it.
void checkSkeletonStructure(const std::string& file, const json& skeleton) {
    std::set<std::string> bones;
    for (const json& bone : skeleton["bones"]) {
        if (bone.contains("parent")) {
            // A bone is added after its own parent check, so a parent has to come earlier in the
            // list, and a bone naming itself as parent fails.
            EXPECT_TRUE(bones.count(bone["parent"])) << file << ": parent after " << bone;
        }
        EXPECT_TRUE(bones.insert(bone.value("name", "")).second) << file << ": " << bone;
    }
    std::set<std::string> slots;
    for (const json& slot : skeleton.value("slots", json::array())) {
        EXPECT_TRUE(bones.count(slot.value("bone", ""))) << file << ": " << slot;
        slots.insert(slot.value("name", ""));
    }
    // items() keeps a reference to the object it is called on. The result of value() is therefore
    // held in a named variable; before C++23 a temporary would be gone before the loop body ran.
    // The same holds for the other named copies that are looped over with items().
    const json skins = skeleton.value("skins", json::object());
    for (const auto& [skin, slotMap] : skins.items()) {
        for (const auto& [slot, attachments] : slotMap.items()) {
            EXPECT_TRUE(slots.count(slot)) << file << ": skin " << skin << " slot " << slot;
        }
    }
    const json animations = skeleton.value("animations", json::object());
    for (const auto& [name, animation] : animations.items()) {
        const json animatedBones = animation.value("bones", json::object());
        for (const auto& [bone, timelines] : animatedBones.items()) {
            EXPECT_TRUE(bones.count(bone)) << file << ": animation " << name << " bone " << bone;
            for (const auto& [kind, keys] : timelines.items()) {
                // Each key needs an explicit time, even at 0, because a missing one reads as -1
                // and is not greater than the start value. Times 0, 0.5, 0.5 fail at the third
                // key.
                float previous = -1;
                for (const json& k : keys) {
                    EXPECT_GT(k.value("time", -1.0f), previous)
                        << file << ": " << name << " " << bone;
                    previous = k.value("time", -1.0f);
                }
            }
        }
    }
}

// Compares a skeleton with the atlas of the same name beside it: hero.json goes with hero.atlas.
// An ASSERT here returns from this function only, so the calling test goes on to the next
// skeleton.
void checkSkeletonAtlas(const AssetPack& pack, const fs::path& jsonPath, const json& skeleton) {
    fs::path atlasPath = jsonPath;
    atlasPath.replace_extension(".atlas");
    const auto pages = readAtlas(readText(atlasPath));
    ASSERT_FALSE(pages.empty()) << atlasPath << " has no page";
    std::map<std::string, AtlasRegion> regions;
    for (const AtlasPage& page : pages) {
        EXPECT_TRUE(pack.resolveFrom(atlasPath, page.file)) << atlasPath << ": page " << page.file;
        for (const auto& [name, r] : page.regions) {
            // Each region is measured against its own page: one at x 500 with width 20 ends at 520
            // and fails on a page 512 wide.
            EXPECT_LE(r.x + r.width, page.width) << atlasPath << ": " << name;
            EXPECT_LE(r.y + r.height, page.height) << atlasPath << ": " << name;
            // Attachments look regions up by name without a page, so all pages are merged into one
            // map; a name on two pages keeps the later region.
            regions[name] = r;
        }
    }
    const json skins = skeleton.value("skins", json::object());
    for (const auto& [skin, slotMap] : skins.items()) {
        for (const auto& [slot, attachments] : slotMap.items()) {
            for (const auto& [name, attachment] : attachments.items()) {
                // An attachment's name is its region unless it gives a path, which lets several
                // attachments share one picture.
                const std::string region = attachment.value("path", name);
                // This must come before the size checks, because operator[] below would add an
                // empty region for an unknown name.
                ASSERT_TRUE(regions.count(region)) << jsonPath << ": region " << region;
                EXPECT_EQ(regions[region].width, attachment.value("width", 0)) << region;
                EXPECT_EQ(regions[region].height, attachment.value("height", 0)) << region;
            }
        }
    }
}

TEST_F(PackFormatTest, EverySkeletonParsesAndMatchesItsAtlas) {
    int skeletons = 0;
    for (const std::string& file : manifestFilesEndingWith(pack, ".json")) {
        const json skeleton = readJson(full(file));
        ASSERT_FALSE(skeleton.is_discarded()) << file << " is not JSON";
        // Other .json files in the pack still have to parse, but are not checked further.
        if (!isSpineSkeleton(skeleton)) continue;
        ++skeletons;
        checkSkeletonStructure(file, skeleton);
        checkSkeletonAtlas(pack, full(file), skeleton);
    }
    // Without this count the test would pass on a pack where no .json file is a skeleton.
    EXPECT_GT(skeletons, 0);
}

TEST_F(PackFormatTest, EveryArmatureParsesAndItsDisplaysResolve) {
    for (const std::string& file : manifestFilesEndingWith(pack, ".ExportJson")) {
        const json data = readJson(full(file));
        ASSERT_FALSE(data.is_discarded()) << file << " is not JSON";
        EXPECT_EQ(data.value("format", ""), "makeover-armature") << file;
        // Animations are matched to armatures by name, so the bone names are kept per armature.
        // All armatures of a file are read before its animations.
        std::map<std::string, std::set<std::string>> bonesByArmature;
        for (const json& armature : data.value("armatures", json::array())) {
            auto& bones = bonesByArmature[armature.value("name", "")];
            for (const json& bone : armature.value("bones", json::array())) {
                const std::string parent = bone.value("parent", "");
                // Bones are added as they are read, so a parent must be listed before its
                // children; an empty or missing parent marks a root.
                EXPECT_TRUE(parent.empty() || bones.count(parent)) << file << ": " << bone["name"];
                bones.insert(bone.value("name", ""));
                for (const json& display : bone.value("displays", json::array())) {
                    // Other display types are passed over, as their names are not looked up as
                    // files.
                    if (display.value("type", "") != "sprite") continue;
                    EXPECT_TRUE(pack.resolveFrom(full(file), display.value("name", "")))
                        << file << ": " << display;
                }
            }
        }
        for (const json& animation : data.value("animations", json::array())) {
            const std::string name = animation.value("name", "");
            // Stops before operator[] below could add an empty bone set for an unknown armature.
            ASSERT_TRUE(bonesByArmature.count(name)) << file << ": animation data " << name;
            for (const json& movement : animation.value("movements", json::array())) {
                for (const json& bone : movement.value("bones", json::array())) {
                    EXPECT_TRUE(bonesByArmature[name].count(bone.value("name", "")))
                        << file << ": " << movement["name"] << " moves " << bone["name"];
                }
            }
        }
    }
}

TEST_F(PackFormatTest, EveryParticleFileIsAPlistWithTheCommonKeys) {
    const char* const required[] = {"maxParticles",
                                    "duration",
                                    "emitterType",
                                    "angle",
                                    "speed",
                                    "particleLifespan",
                                    "startParticleSize",
                                    "finishParticleSize",
                                    "startColorRed",
                                    "startColorAlpha",
                                    "finishColorAlpha",
                                    "gravityx",
                                    "gravityy",
                                    "sourcePositionVariancex",
                                    "sourcePositionVariancey",
                                    "textureFileName",
                                    "blendFuncSource",
                                    "blendFuncDestination"};
    // The OpenGL blend factors by value. A plist writes them in decimal: 770 is 0x302,
    // GL_SRC_ALPHA, and passes.
    const std::set<int> glBlendFactors = {0,     1,     0x300, 0x301, 0x302, 0x303,
                                          0x304, 0x305, 0x306, 0x307, 0x308};
    const auto plists = manifestFilesEndingWith(pack, ".plist");
    ASSERT_FALSE(plists.empty());
    for (const std::string& file : plists) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(full(file).c_str())) << file;
        const pugi::xml_node dict = document.child("plist").child("dict");
        ASSERT_TRUE(dict) << file;
        std::map<std::string, pugi::xml_node> values;
        // A plist dict is a flat run of key and value elements, so a key's value is the next
        // sibling whatever its tag. pugixml drops comments and blank text by default, which keeps
        // the two adjacent.
        for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
            values[key.text().get()] = key.next_sibling();
        }
        for (const char* name : required)
            EXPECT_TRUE(values.count(name)) << file << ": " << name;
        // A key that is absent gives a null node here, which pugixml reads as empty text or as the
        // default number. A missing blend factor thus becomes -1 and a missing maxParticles 0, and
        // both fail their checks without a crash.
        EXPECT_TRUE(pack.resolveFrom(full(file), values["textureFileName"].text().get())) << file;
        for (const char* blend : {"blendFuncSource", "blendFuncDestination"}) {
            EXPECT_TRUE(glBlendFactors.count(values[blend].text().as_int(-1)))
                << file << ": " << blend;
        }
        EXPECT_GT(values["maxParticles"].text().as_int(), 0) << file;
    }
}

TEST_F(PackFormatTest, EveryPictureDecodesWithinTextureLimits) {
    for (const std::string& file : pack.manifest()) {
        if (!endsWith(file, ".png") && !endsWith(file, ".jpg")) continue;
        int w = 0, h = 0, channels = 0;
        // Decoding the whole picture finds damage that reading the header would miss. The 4 asks
        // for RGBA output; channels receives the count stored in the file.
        stbi_uc* pixels = stbi_load(full(file).c_str(), &w, &h, &channels, 4);
        ASSERT_NE(pixels, nullptr) << file << ": " << stbi_failure_reason();
        // The size is all the checks below need, so the pixels are released before any of them.
        stbi_image_free(pixels);
        EXPECT_GT(w, 0) << file;
        EXPECT_LE(w, 2048) << file;
        EXPECT_LE(h, 2048) << file;
    }
}

TEST_F(PackFormatTest, EverySoundIsAnMpegAudioStream) {
    const auto sounds = manifestFilesEndingWith(pack, ".mp3");
    ASSERT_FALSE(sounds.empty()) << "no sounds: is lame installed?";
    for (const std::string& file : sounds) {
        std::string bytes = readText(full(file));
        // An ID3v2 tag may precede the audio and has to be removed before the frame header can be
        // examined. The length test keeps bytes 6 to 9 in range.
        if (bytes.compare(0, 3, "ID3") == 0 && bytes.size() > 10) {
            // The tag size is stored in four bytes of 7 bits each and leaves out the 10-byte tag
            // header. Bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so 267 bytes are removed.
            const size_t tagSize = (size_t(bytes[6] & 0x7f) << 21) |
                                   (size_t(bytes[7] & 0x7f) << 14) |
                                   (size_t(bytes[8] & 0x7f) << 7) | size_t(bytes[9] & 0x7f);
            bytes.erase(0, 10 + tagSize);
        }
        // A tag size beyond the end of the file erases everything and fails here, before the first
        // two bytes are read.
        ASSERT_GT(bytes.size(), 400u) << file;
        // char may be signed, in which case 0xFF would read as -1 and not match; the casts prevent
        // that.
        const auto b0 = uint8_t(bytes[0]), b1 = uint8_t(bytes[1]);
        EXPECT_EQ(b0, 0xFF) << file;
        // An MPEG audio frame starts with eleven set bits: the whole first byte and the top three
        // of the second. The layer is in bits 2 and 1, where 01 means layer III. For 0xFB the mask
        // gives 0xE0, and 0xFB >> 1 is 0x7D, whose low two bits are 01.
        EXPECT_EQ(b1 & 0xE0, 0xE0) << file << ": no frame sync";
        EXPECT_EQ((b1 >> 1) & 0x3, 0x1) << file << ": not layer III";
    }
}

}  // namespace
}  // namespace assetcheck
