#pragma once
// The advances of a font's plain characters as a device lays the font out. Fonts are made
// without kerning and without shaping where the script needs none (see qt_font), so a line in
// these characters is as wide as the sum of its characters' advances, to the 64th of a pixel
// that the font engine sums them in: such a line is measured from this table and drawn as
// it stands, without laying it out as a paragraph.
#include <array>
#include <optional>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

class QPaintDevice;

namespace tabulon {

class CharAdvances {
public:
    CharAdvances(const QFont& font, const QPaintDevice* device);

    // The advance of text, or none when it holds a character outside the plain ones (the
    // printable Latin-1 characters but the soft hyphen, which lines hide or show by their
    // break).
    std::optional<double> Of(const QString& text);

private:
    static constexpr char16_t kTableSize = 0x100;
    QFontMetricsF metrics_;
    std::array<double, kTableSize> advances_;  // a negative advance: not measured yet
};

} // namespace tabulon
