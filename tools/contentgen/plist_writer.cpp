/*
 * Turns a ParticleConfig into property-list text and stores it in a Pack together with its
 * texture. Numbers are first formatted as text, then wrapped in a tag that fits their type and
 * gathered in one map sorted by key. The order of the output therefore depends on the key names
 * and not on the order of the code, and equal configs give equal text. writeParticle is the step
 * that touches the pack; the functions before it just build strings.
 */
#include "plist_writer.h"

#include <cstdio>
#include <map>

namespace contentgen {
namespace {

std::string realValue(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g", double(value));
    return text;
}

// The prefix and the channel name form the key, so "startColor" yields startColorRed,
// startColorGreen, startColorBlue and startColorAlpha. Components go out unscaled, on the 0 to 1
// scale that ParticleColor's defaults use.
void addColor(std::map<std::string, std::string>& reals, const std::string& prefix,
              ParticleColor c) {
    reals[prefix + "Red"] = realValue(c.r);
    reals[prefix + "Green"] = realValue(c.g);
    reals[prefix + "Blue"] = realValue(c.b);
    reals[prefix + "Alpha"] = realValue(c.a);
}

std::map<std::string, std::string> realKeys(const ParticleConfig& c) {
    // Entries with a fixed "0" have no field in ParticleConfig, the radius keys among them. To
    // make one adjustable, add a field to the struct and read it here.
    std::map<std::string, std::string> reals = {
        {"duration", realValue(c.duration)},
        {"angle", realValue(c.angle)},
        {"angleVariance", realValue(c.angleVariance)},
        {"speed", realValue(c.speed)},
        {"speedVariance", realValue(c.speedVariance)},
        {"particleLifespan", realValue(c.lifespan)},
        {"particleLifespanVariance", realValue(c.lifespanVariance)},
        {"startParticleSize", realValue(c.startSize)},
        {"startParticleSizeVariance", realValue(c.startSizeVariance)},
        {"finishParticleSize", realValue(c.finishSize)},
        {"finishParticleSizeVariance", realValue(c.finishSizeVariance)},
        {"gravityx", realValue(c.gravityX)},
        {"gravityy", realValue(c.gravityY)},
        {"sourcePositionx", realValue(c.sourceX)},
        {"sourcePositiony", realValue(c.sourceY)},
        {"sourcePositionVariancex", realValue(c.positionVarianceX)},
        {"sourcePositionVariancey", realValue(c.positionVarianceY)},
        {"rotationStart", realValue(c.rotationStart)},
        {"rotationStartVariance", realValue(c.rotationStartVariance)},
        {"rotationEnd", realValue(c.rotationEnd)},
        {"rotationEndVariance", realValue(c.rotationEndVariance)},
        {"radialAcceleration", realValue(c.radialAcceleration)},
        {"radialAccelVariance", "0"},
        {"tangentialAcceleration", realValue(c.tangentialAcceleration)},
        {"tangentialAccelVariance", "0"},
        {"maxRadius", "0"},
        {"maxRadiusVariance", "0"},
        {"minRadius", "0"},
        {"rotatePerSecond", "0"},
        {"rotatePerSecondVariance", "0"},
    };
    addColor(reals, "startColor", c.startColor);
    addColor(reals, "startColorVariance", c.startColorVariance);
    addColor(reals, "finishColor", c.finishColor);
    addColor(reals, "finishColorVariance", c.finishColorVariance);
    return reals;
}

}  // namespace

std::string particlePlist(const ParticleConfig& config, const std::string& textureFileName) {
    // Kept apart from the reals because the tag written around a value depends on its type.
    std::map<std::string, std::string> integers = {
        {"maxParticles", std::to_string(config.maxParticles)},
        {"emitterType", std::to_string(config.emitterType)},
        {"blendFuncSource", std::to_string(config.blendSource)},
        {"blendFuncDestination", std::to_string(config.blendDestination)},
    };
    // The integer, real and texture keys do not overlap, so no group overwrites another when they
    // are merged here.
    std::map<std::string, std::string> entries;
    for (const auto& [key, value] : integers)
        entries[key] = "<integer>" + value + "</integer>";
    for (const auto& [key, value] : realKeys(config))
        entries[key] = "<real>" + value + "</real>";
    entries["textureFileName"] = "<string>" + textureFileName + "</string>";

    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // A plist dictionary pairs a key with the element that follows it, so the two must be written
    // together.
    for (const auto& [key, value] : entries) {
        text += "    <key>" + key + "</key>\n    " + value + "\n";
    }
    text += "</dict>\n</plist>\n";
    return text;
}

void writeParticle(Pack& pack, const std::string& plistPath, const ParticleConfig& config,
                   const std::string& textureFileName, const Canvas& texture) {
    // The slash stays in the folder, so the name can be appended directly:
    // "studio/studio_ui/home/heart_5.plist" gives "studio/studio_ui/home/". A path without a slash
    // gives an empty folder, and the texture lands at the top level.
    const size_t slash = plistPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : plistPath.substr(0, slash + 1);
    pack.writeText(plistPath, particlePlist(config, textureFileName));
    pack.writePicture(folder + textureFileName, texture);
}

}  // namespace contentgen
