// libFuzzer target for the picture decoders: PNG and JPEG through Image, the TIFF a particle
// file embeds through libtiff, and the particle file's base64 gzip wrapping around them.
// The first byte picks the way in. Built by scripts/fuzz.sh only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/particles/ParticleTextureData.h"
#include "engine/particles/TiffPicture.h"
#include "engine/render/Image.h"

namespace {

void decodeAnyPicture(const unsigned char* data, size_t size) {
    engine::Image image;
    if (engine::looksLikeTiff(data, size)) {
        engine::decodeTiff(data, size, image);
    } else {
        image.initWithImageData(data, size, "fuzz input");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    if (size == 0) return 0;
    const unsigned char* body = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 3) {
        case 0: {
            engine::Image image;
            image.initWithImageData(body, length, "fuzz input");
            break;
        }
        case 1: {
            engine::Image image;
            engine::decodeTiff(body, length, image);
            break;
        }
        default: {
            // As a particle file carries it: base64 of a (maybe) gzip'd picture.
            std::vector<unsigned char> picture;
            const std::string text(reinterpret_cast<const char*>(body), length);
            if (engine::decodeTextureImageData(text, picture))
                decodeAnyPicture(picture.data(), picture.size());
            break;
        }
    }
    return 0;
}
