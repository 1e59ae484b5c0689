#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Image;

// Particle files exported by the common particle editor carry their picture as a TIFF. These
// read one from memory (through libtiff) into an RGBA image, rows top first.
bool looksLikeTiff(const unsigned char* data, std::size_t length);
// False (the image untouched) when the data is not a TIFF libtiff can read, or the picture is
// larger than kMaxTiffSide on a side.
bool decodeTiff(const unsigned char* data, std::size_t length, Image& image);

constexpr unsigned kMaxTiffSide = 4096;

}  // namespace engine
