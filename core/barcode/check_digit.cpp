#include "core/barcode/check_digit.h"

namespace tabulon {

void AppendMod10CheckDigit(TBarCodeText& text, const TBarCodeParams& params)
{
    if (params.CheckDigit == 0) return;
    const size_t n = text.Length();
    int sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const int value = static_cast<unsigned char>(text[i]) - 48;
        const bool weighsThree = (n - 1 - i) % 2 == 0;
        sum += weighsThree ? 3 * value : value;
    }
    // The remainder keeps the sign of a negative sum, as the sum of characters below '0'
    // gives one; the check character then lies past '9' and is drawn as nothing.
    int c = 10 - sum % 10;
    if (c == 10) c = 0;
    text.Append(static_cast<char>('0' + c));
}

} // namespace tabulon
