/*
 * Holds ShapedText to one result whether or not it is given a CharAdvances. Each test builds the
 * same line both ways, with the advances made for the same font and device, and compares widths,
 * image pixels or PDF bytes for equality. Texts that CharAdvances declines must still come out as
 * wide as their layout.
 */
#include "qt/surface/shaped_text.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include "qt/surface/char_advances.h"

namespace tabulon {
namespace {

// Kerning and shaping are off so that a character's advance does not depend on its neighbours;
// otherwise single advances could not add up to the width of the layout. Sizes are in pixels,
// which keeps them independent of the device's resolution.
QFont MadeFont(const char* family, int pixels, int weight = 400, int stretch = 100, bool italic = false,
               bool underline = false)
{
    QFont font(QString::fromLatin1(family));
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStretch(stretch);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

std::vector<QFont> Fonts()
{
    return {MadeFont("Liberation Sans", 179, 700, 117), MadeFont("Liberation Sans", 179, 400, 127),
            MadeFont("Liberation Serif", 13, 400, 100, true, true), MadeFont("Liberation Mono", 20),
            MadeFont("DejaVu Sans", 37, 400, 90)};
}

// Every plain character alone and all of them in a row, and texts of the kinds labels hold.
std::vector<QString> PlainTexts()
{
    std::vector<QString> texts;
    QString all;
    // Leaves out the control characters 0x7F to 0x9F and the soft hyphen 0xAD, which gives 190
    // characters, first alone and then in one row.
    for (char16_t c = 0x20; c < 0x100; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;
        if (c == 0xAD) continue;
        texts.emplace_back(QChar(c));
        all += QChar(c);
    }
    texts.push_back(all);
    texts.push_back(QStringLiteral("Mr. Walter Ffoulkes-Jones  "));
    texts.push_back(QStringLiteral("1427 Avenue des Champs-\u00C9lys\u00E9es, Apt. 4\u00BD"));
    // Letter pairs that ligatures or kerning would change if either were still applied.
    texts.push_back(QStringLiteral("fi fl ffi ff -- WAVE Ta To AV"));
    return texts;
}

TEST(ShapedText, APlainTextIsAsWideAsItsLayout)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    for (const QPaintDevice* device : {static_cast<const QPaintDevice*>(&image), static_cast<const QPaintDevice*>(&pdf)}) {
        for (const QFont& font : Fonts()) {
            // One object serves all texts of a font and device, so earlier texts must not affect
            // later widths.
            CharAdvances plain(font, device);
            for (const QString& text : PlainTexts()) {
                SCOPED_TRACE(::testing::Message() << font.toString().toStdString() << " at "
                                                  << device->logicalDpiY() << " dpi: \"" << text.toStdString() << '"');
                // Exactly: a box measured one way and drawn the other would break its lines elsewhere.
                EXPECT_EQ(ShapedText(text, font, device, &plain).Width(), ShapedText(text, font, device).Width());
            }
        }
    }
}

TEST(ShapedText, OtherCharactersAreLaidOut)
{
    const QFont font = MadeFont("Liberation Sans", 40);
    CharAdvances plain(font, nullptr);
    for (const QString& text : {QStringLiteral("5 \u20AC"), QStringLiteral("co\u00ADop"), QStringLiteral("a\tb"),
                                QStringLiteral("\u201Cquoted\u201D"), QStringLiteral("\u0627\u0644")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(plain.Of(text).has_value());
        EXPECT_GT(ShapedText(text, font, nullptr, &plain).Width(), 0);
        EXPECT_EQ(ShapedText(text, font, nullptr, &plain).Width(), ShapedText(text, font, nullptr).Width());
    }
}

// What drawing the line leaves on an image, or the bytes of a one-page PDF of it.
QImage DrawnOnImage(const QString& text, const QFont& font, bool plain)
{
    QImage image(900, 90, QImage::Format_RGB32);
    // A new QImage has undefined pixels, which would make the comparison random.
    image.fill(Qt::white);
    QPainter painter(&image);
    CharAdvances advances(font, &image);
    painter.setPen(Qt::black);
    // The fractional x also brings out differences in placement below one pixel.
    ShapedText(text, font, &image, plain ? &advances : nullptr).Draw(painter, QPointF(7.25, 60));
    return image;
}

QByteArray DrawnInPdf(const QString& text, const QFont& font, bool plain)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer, which completes the PDF before the
        // buffer is read.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        CharAdvances advances(font, &pdf);
        ShapedText(text, font, &pdf, plain ? &advances : nullptr).Draw(painter, QPointF(300, 900));
    }
    // All but the time it was made.
    QByteArray bytes = buffer.data();
    const qsizetype date = bytes.indexOf("/CreationDate (");
    // Cuts from the key up to, but not including, the closing bracket. Two files made in different
    // seconds would otherwise differ.
    if (date >= 0) bytes.remove(date, bytes.indexOf(')', date) - date);
    return bytes;
}

TEST(ShapedText, APlainTextIsDrawnAsItsLayoutDrawsIt)
{
    // Stays within the characters of PlainTexts(); one that CharAdvances declines would leave no
    // separate advances to compare with the layout.
    const QString text = QStringLiteral("Ffoulkes-Jones, 4\u00BD Rue \u00C9tienne");
    for (const QFont& font : Fonts()) {
        SCOPED_TRACE(font.toString().toStdString());
        EXPECT_EQ(DrawnOnImage(text, font, true), DrawnOnImage(text, font, false));
        EXPECT_EQ(DrawnInPdf(text, font, true), DrawnInPdf(text, font, false));
    }
}

} // namespace
} // namespace tabulon
