/*
 * Adds up a text's width from a table that fills as characters are first met, and gives up at the
 * first character that is not plain.
 */
#include "qt/surface/char_advances.h"

namespace tabulon {

namespace {

bool IsPlain(char16_t c)
{
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0x100 && c != 0xAD);
}

} // namespace

CharAdvances::CharAdvances(const QFont& font, const QPaintDevice* device) : metrics_(font, device)
{
    advances_.fill(-1);
}

std::optional<double> CharAdvances::Of(const QString& text)
{
    double sum = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!IsPlain(c)) return std::nullopt;
        // IsPlain has kept c below 0x100, so the index fits the table.
        double& advance = advances_[c];
        if (advance < 0) advance = metrics_.horizontalAdvance(ch);
        sum += advance;
    }
    return sum;
}

} // namespace tabulon
