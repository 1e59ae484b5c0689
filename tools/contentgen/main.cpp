// Writes the asset pack into the folder given on the command line: every picture, layout,
// skeleton, armature, particle file and sound that the built scenes load, and a manifest.
#include <cstdio>
#include <filesystem>

#include "mp3_writer.h"
#include "pack.h"
#include "scene_assets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (error) {
        std::fprintf(stderr, "contentgen: cannot create %s: %s\n", root.c_str(),
                     error.message().c_str());
        return 1;
    }

    contentgen::Pack pack(root);
    contentgen::Mp3Writer sounds;
    contentgen::AssetSink sink{pack, sounds};
    contentgen::addShellAssets(sink);
    contentgen::addToolTableTestAssets(sink);
    contentgen::addPaintingTestAssets(sink);
    contentgen::addEffectTestAssets(sink);
    contentgen::addNailPartsAssets(sink);
    contentgen::addHeadpieceWidgetAssets(sink);
    contentgen::addDressAssets(sink);
    contentgen::addMakeupAssets(sink);
    contentgen::addNailSalonAssets(sink);
    contentgen::addPhotoAssets(sink);
    contentgen::addHeadpieceAssets(sink);
    sounds.encodeInto(pack);

    pack.removeStaleFiles();
    pack.writeManifest();
    std::printf("contentgen: %zu files in %s\n", pack.files().size(), root.c_str());
    return pack.failed() ? 1 : 0;
}
