// libFuzzer target for the particle plist reader and the particle settings read from it.
// Built by scripts/fuzz.sh only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string xml(reinterpret_cast<const char*>(data), size);
    engine::PlistDict dict;
    std::string error;
    if (!engine::parsePlist(xml, dict, error)) return 0;
    engine::ParticleConfig config;
    engine::readParticleConfig(dict, config, error);
    return 0;
}
