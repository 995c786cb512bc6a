// A PNG of up to 16 colours, for a picture that the help page carries inside
// itself: uncompressed, so that it takes no library, and small enough at four
// bits a pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The PNG file of a width by height picture whose pixels, row by row from the
// top, are indices into the palette; an index the palette lacks throws.
std::string indexedPng(int width, int height, const std::vector<Colour> &palette,
                       const std::vector<std::uint8_t> &pixels);

// Base64, as a data: address carries bytes.
std::string base64(const std::string &bytes);
