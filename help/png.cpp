#include "png.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::uint32_t crc32(const std::string &bytes)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
        }
    }
    return ~crc;
}

std::uint32_t adler32(const std::string &bytes)
{
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521U;
        high = (high + low) % 65521U;
    }
    return (high << 16) | low;
}

void appendBigEndian(std::string &bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xFFU);
    }
}

void appendChunk(std::string &png, const std::string &type, const std::string &data)
{
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    appendBigEndian(png, crc32(typed));
}

// The zlib stream of the data in stored (uncompressed) deflate blocks.
std::string storedZlib(const std::string &data)
{
    constexpr std::size_t largestBlock = 65535;
    std::string zlib = "\x78\x01";
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(largestBlock, data.size() - offset);
        const bool last = offset + length == data.size();
        zlib += static_cast<char>(last ? 1 : 0);
        // LEN and its complement, least significant byte first.
        for (const std::uint32_t value :
             {static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(~length & 0xFFFFU)}) {
            zlib += static_cast<char>(value & 0xFFU);
            zlib += static_cast<char>((value >> 8) & 0xFFU);
        }
        zlib.append(data, offset, length);
        offset += length;
    } while (offset < data.size());
    appendBigEndian(zlib, adler32(data));
    return zlib;
}

} // namespace

std::string indexedPng(int width, int height, const std::vector<Colour> &palette,
                       const std::vector<std::uint8_t> &pixels)
{
    if (palette.empty() || palette.size() > 16 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw std::invalid_argument("a picture of up to 16 colours needs a pixel for each place");
    }
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string{4, 3, 0, 0, 0}; // 4 bits a pixel, palette, no interlacing
    appendChunk(png, "IHDR", header);
    std::string colours;
    for (const Colour &colour : palette) {
        colours += {static_cast<char>(colour.red), static_cast<char>(colour.green),
                    static_cast<char>(colour.blue)};
    }
    appendChunk(png, "PLTE", colours);
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < width; x += 2) {
            const auto index = [&](int column) -> std::uint8_t {
                if (column >= width) {
                    return 0;
                }
                const std::uint8_t value =
                    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(column)];
                if (value >= palette.size()) {
                    throw std::invalid_argument("a pixel's colour is not in the palette");
                }
                return value;
            };
            rows += static_cast<char>((index(x) << 4) | index(x + 1));
        }
    }
    appendChunk(png, "IDAT", storedZlib(rows));
    appendChunk(png, "IEND", "");
    return png;
}

std::string base64(const std::string &bytes)
{
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        if (i + 2 < bytes.size()) {
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        }
        text += digits[(group >> 18) & 63];
        text += digits[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? digits[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? digits[group & 63] : '=';
    }
    return text;
}
