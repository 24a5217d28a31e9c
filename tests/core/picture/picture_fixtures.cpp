/*
 * Loads test pictures from the fixture folder and turns netpbm references into the ARGB form that
 * decoders return, so that a decoded picture can be compared with its source. ReadNetpbmFixture
 * takes the whole file as bytes, walks the header with Token and then indexes the raster from the
 * position Token left. A missing file, another format or samples over 255 throw, so a broken
 * fixture is not mistaken for a decoding result.
 */
#include "picture_fixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace tabulon {
namespace {

// Reads the next token of a netpbm header, skipping white space and comments.
std::string Token(const std::vector<uint8_t>& d, size_t& pos)
{
    for (;;) {
        while (pos < d.size() && std::isspace(d[pos])) ++pos;
        if (pos < d.size() && d[pos] == '#') {
            while (pos < d.size() && d[pos] != '\n') ++pos;
            // Blanks and further comments may follow the comment, so start over.
            continue;
        }
        break;
    }
    std::string t;
    while (pos < d.size() && !std::isspace(d[pos])) t += char(d[pos++]);
    // pos stays on the white space that ended the token; at the end of the data the result is
    // empty.
    return t;
}

// Half of maxval is added so that the division rounds to nearest: 3 of 31 gives (765 + 15) / 31 =
// 25.
unsigned Scale(unsigned v, unsigned maxval) { return (v * 255 + maxval / 2) / maxval; }

std::string Hex(uint32_t v)
{
    std::ostringstream s;
    s << "0x" << std::hex << v;
    return s.str();
}

} // namespace

std::string PictureFixturePath(const std::string& name)
{
    return std::string(TABULON_FIXTURES_DIR) + "/pictures/" + name;
}

std::vector<uint8_t> ReadPictureFixture(const std::string& name)
{
    std::ifstream in(PictureFixturePath(name), std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> PictureFixtureNames()
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(PictureFixturePath(""))) {
        names.push_back(e.path().filename().string());
    }
    // The directory is listed in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

TRasterImage ReadNetpbmFixture(const std::string& name)
{
    const std::vector<uint8_t> d = ReadPictureFixture(name);
    size_t pos = 0;
    const std::string magic = Token(d, pos);
    unsigned width = 0, height = 0, maxval = 1, depth = 1;
    if (magic == "P7") {
        for (std::string key = Token(d, pos); key != "ENDHDR" && !key.empty(); key = Token(d, pos)) {
            // The value is read past; DEPTH alone decides the channels.
            if (key == "TUPLTYPE") Token(d, pos);
            else if (key == "WIDTH") width = std::stoul(Token(d, pos));
            else if (key == "HEIGHT") height = std::stoul(Token(d, pos));
            else if (key == "DEPTH") depth = std::stoul(Token(d, pos));
            else if (key == "MAXVAL") maxval = std::stoul(Token(d, pos));
        }
    } else if (magic == "P4" || magic == "P5" || magic == "P6") {
        width = std::stoul(Token(d, pos));
        height = std::stoul(Token(d, pos));
        // PBM has no maxval, so the initial 1 stays.
        if (magic != "P4") maxval = std::stoul(Token(d, pos));
        depth = magic == "P6" ? 3 : 1;
    } else {
        throw std::runtime_error(name + ": not a binary netpbm picture");
    }
    if (maxval > 255) throw std::runtime_error(name + ": 16-bit samples are not read here");
    // Skip just one: a raster byte may itself have the value of a blank.
    ++pos;  // the single white-space character before the raster

    TRasterImage image{int32_t(width), int32_t(height), {}};
    image.argb.resize(size_t(width) * height);
    // PBM rows fill whole bytes: 10 pixels take (10 + 7) / 8 = 2.
    const size_t pbmRowBytes = (width + 7) / 8;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            unsigned r, g, b, a = 255;
            if (magic == "P4") {
                // The highest bit is the leftmost pixel: x = 9 is bit 6 of the row's second byte.
                // at() throws when the raster is short.
                const bool black = (d.at(pos + y * pbmRowBytes + x / 8) >> (7 - x % 8)) & 1;
                r = g = b = black ? 0 : 255;
            } else {
                const size_t at = pos + (size_t(y) * width + x) * depth;
                if (depth <= 2) {
                    r = g = b = Scale(d.at(at), maxval);
                    if (depth == 2) a = Scale(d.at(at + 1), maxval);
                } else {
                    r = Scale(d.at(at), maxval);
                    g = Scale(d.at(at + 1), maxval);
                    b = Scale(d.at(at + 2), maxval);
                    if (depth == 4) a = Scale(d.at(at + 3), maxval);
                }
            }
            image.argb[size_t(y) * width + x] = Argb(a, r, g, b);
        }
    }
    return image;
}

testing::AssertionResult SamePicture(const TRasterImage& actual, const TRasterImage& expected)
{
    if (actual.width != expected.width || actual.height != expected.height) {
        return testing::AssertionFailure() << "size " << actual.width << "x" << actual.height
                                           << ", expected " << expected.width << "x" << expected.height;
    }
    // A decoder may set the size and still fill the wrong number of pixels; the loop below indexes
    // both pictures by this count.
    if (actual.argb.size() != size_t(actual.width) * size_t(actual.height)) {
        return testing::AssertionFailure() << "holds " << actual.argb.size() << " pixels";
    }
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < actual.argb.size(); ++i) {
        // The counter goes up only for a pixel that differs, so first is set once, at the first of
        // them.
        if (actual.argb[i] != expected.argb[i] && differing++ == 0) first = i;
    }
    if (differing == 0) return testing::AssertionSuccess();
    const size_t w = size_t(actual.width);
    return testing::AssertionFailure()
           << differing << " pixels differ; first at (" << first % w << ", " << first / w << "): "
           << Hex(actual.argb[first]) << ", expected " << Hex(expected.argb[first]);
}

} // namespace tabulon
