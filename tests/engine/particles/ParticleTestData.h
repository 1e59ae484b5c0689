#pragma once

#include <zlib.h>

#include <map>
#include <string>
#include <vector>

#include "support/ScopedTempDir.h"

namespace particle_test {

inline std::string plist(const std::map<std::string, std::string>& values) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : values) {
        xml += "  <key>" + key + "</key>";
        if (value == "true" || value == "false") {
            xml += "<" + value + "/>\n";
        } else if (!value.empty() &&
                   (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-')) {
            xml += "<real>" + value + "</real>\n";
        } else {
            xml += "<string>" + value + "</string>\n";
        }
    }
    return xml + "</dict>\n</plist>\n";
}

// A fountain: 10 particles living 1 s each, so one is born every 0.1 s.
inline std::map<std::string, std::string> fountain() {
    return {{"maxParticles", "10"},
            {"duration", "-1"},
            {"emitterType", "0"},
            {"particleLifespan", "1"},
            {"angle", "90"},
            {"speed", "100"},
            {"startParticleSize", "8"},
            {"finishParticleSize", "2"},
            {"startColorRed", "1"},
            {"startColorAlpha", "1"},
            {"finishColorAlpha", "0"},
            {"gravityx", "0"},
            {"gravityy", "-50"},
            {"blendFuncSource", "770"},
            {"blendFuncDestination", "1"},
            {"sourcePositionVariancex", "4"}};
}

inline std::vector<unsigned char> gzip(const std::vector<unsigned char>& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out(deflateBound(&stream, data.size()) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

inline std::string base64(const std::vector<unsigned char>& data) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        const unsigned n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int s = 18; s >= 0; s -= 6)
            out += table[(n >> s) & 63];
    }
    if (i + 1 == data.size()) {
        const unsigned n = data[i] << 16;
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == data.size()) {
        const unsigned n = (data[i] << 16) | (data[i + 1] << 8);
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += table[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

inline std::string writeTemp(const std::string& name, const std::string& text) {
    return testsupport::processTempDir().write(name, text);
}

}  // namespace particle_test
