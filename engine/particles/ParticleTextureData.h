#pragma once

#include <string>
#include <vector>

namespace engine {

// The inline picture of a particle plist: base64 text of a gzip'd (or zlib'd, or plain)
// picture file. False when the text is not base64 or the compressed data is broken.
bool decodeTextureImageData(const std::string& base64, std::vector<unsigned char>& picture);

bool decodeBase64(const std::string& text, std::vector<unsigned char>& bytes);

}  // namespace engine
