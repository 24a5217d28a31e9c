#pragma once
// WordPerfect Graphics files built record by record from the published layout: the 16-byte
// WordPerfect prefix (FF "WPC", data offset, product 1, file type 0x16, major version 1 or
// 2, minor 0, no encryption), then records. A WPG 1 record is a type byte and a variable
// length (one byte below 0xFF, else 0xFF and a 16-bit word); a WPG 2 record is a class byte,
// a type byte, an extension count and a length, both variable. Coordinates are WordPerfect
// units (1200 per inch) from the bottom-left corner.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tabulon::fixtures {

class WpgFile {
public:
    explicit WpgFile(uint8_t majorVersion)
    {
        bytes = {0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 0x16, majorVersion, 0, 0, 0, 0, 0};
    }

    std::vector<uint8_t> bytes;

    // --- WPG 1
    WpgFile& Record1(uint8_t type, const std::vector<uint8_t>& body)
    {
        bytes.push_back(type);
        Length(body.size());
        bytes.insert(bytes.end(), body.begin(), body.end());
        return *this;
    }
    WpgFile& Start1(uint16_t width, uint16_t height) { return Record1(0x0F, Cat({{1, 0}, Words({width, height})})); }
    // Palette entries from index first on, as red, green, blue bytes.
    WpgFile& Colormap1(uint16_t first, const std::vector<uint8_t>& rgb)
    {
        return Record1(0x0E, Cat({Words({first, uint16_t(rgb.size() / 3)}), rgb}));
    }
    WpgFile& Fill1(uint8_t colour) { return Record1(0x01, {1, colour}); }   // solid
    WpgFile& NoLine1() { return Record1(0x02, {0, 0, 0, 0}); }             // no outline
    WpgFile& Rectangle1(int16_t x, int16_t y, int16_t w, int16_t h) { return Record1(0x07, Words({x, y, w, h})); }
    // A bitmap of 8-bit palette indices, one uncompressed run per row, placed at the two
    // corners given in WordPerfect units.
    WpgFile& Bitmap1(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width,
                     const std::vector<std::vector<uint8_t>>& rows)
    {
        std::vector<uint8_t> body = Words({0, x1, y1, x2, y2, width, int16_t(rows.size()), 8, 1200, 1200});
        for (const auto& row : rows) {
            body.push_back(uint8_t(row.size()));  // a literal run of that many bytes
            body.insert(body.end(), row.begin(), row.end());
        }
        return Record1(0x14, body);
    }
    WpgFile& End1() { return Record1(0x10, {}); }

    // --- WPG 2
    WpgFile& Record2(uint8_t type, const std::vector<uint8_t>& body)
    {
        bytes.push_back(0x01);
        bytes.push_back(type);
        bytes.push_back(0);  // no sub-records
        Length(body.size());
        bytes.insert(bytes.end(), body.begin(), body.end());
        return *this;
    }
    // 1200 units per inch, 16-bit coordinates, the image from (0, 0) to (width, height).
    WpgFile& Start2(int16_t width, int16_t height)
    {
        return Record2(0x01, Cat({Words({1200, 1200}), {0}, Words({0, 0, width, height}), Words({0, 0, width, height})}));
    }
    WpgFile& BrushColour2(uint8_t r, uint8_t g, uint8_t b) { return Record2(0x31, {0, r, g, b, 0}); }
    // A closed, filled polygon without an outline.
    WpgFile& Polygon2(std::initializer_list<int16_t> xy)
    {
        std::vector<uint8_t> body = Words({int16_t(1 << 13 | 1 << 14), int16_t(xy.size() / 2)});
        for (int16_t v : xy) {
            body.push_back(uint8_t(v));
            body.push_back(uint8_t(uint16_t(v) >> 8));
        }
        return Record2(0x15, body);
    }
    WpgFile& End2() { return Record2(0x02, {}); }

private:
    static std::vector<uint8_t> Words(std::initializer_list<int32_t> values)
    {
        std::vector<uint8_t> out;
        for (int32_t v : values) {
            out.push_back(uint8_t(v));
            out.push_back(uint8_t(v >> 8));
        }
        return out;
    }
    static std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
    {
        std::vector<uint8_t> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    void Length(size_t n)
    {
        if (n < 0xFF) {
            bytes.push_back(uint8_t(n));
        } else {
            bytes.push_back(0xFF);
            bytes.push_back(uint8_t(n));
            bytes.push_back(uint8_t(n >> 8));
        }
    }
};

} // namespace tabulon::fixtures
