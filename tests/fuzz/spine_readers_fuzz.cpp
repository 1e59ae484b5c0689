// libFuzzer target for the Spine readers: the first half of the input is read as a text atlas,
// the rest as a skeleton JSON against that atlas. Built by scripts/fuzz.sh only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "NoPictures.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\x01');
    const std::string atlasText = input.substr(0, split);
    const std::string jsonText = split == std::string::npos ? input : input.substr(split + 1);
    fuzz::NoPictures loader;
    auto atlas = engine::spine::Atlas::parse(atlasText, "", &loader);
    auto skeleton = engine::spine::readSkeletonJson(jsonText, atlas.get(), 1.0f);
    (void)skeleton;
    return 0;
}
