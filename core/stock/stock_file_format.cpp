/*
 * Reads stock file text into definitions and writes definitions back as lines. The reader is one
 * forward pass: Read acts on a tag character, ReadDefinition takes the type code, twelve numbers
 * and the name, and the helpers move the shared pos_ along. A definition that fails is reported in
 * Skipped and reading goes on. Reader and writer each hold the order of the numbers, so a change
 * to one must be made in the other.
 */
#include "core/stock/stock_file_format.h"

#include <algorithm>

#include "core/base/rounding.h"
#include "core/stock/stock_number.h"

namespace tabulon {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Holds only a view, so the caller's text must stay alive while it reads; the stocks returned own
// their names. Read uses up the position, so one reader serves for one pass.
class StockTextReader {
public:
    explicit StockTextReader(std::string_view text) : text_(text) {}

    TStockText Read()
    {
        TStockText out;
        while (pos_ < text_.size()) {
            const char tag = text_[pos_];
            if (tag == 'C') {
                SkipToLineEnd();
            } else if (tag == 'D' || tag == 'E') {
                // Taken before the definition is read, because its numbers may run on to later
                // lines; the line reported is the tag's.
                const int32_t line = LineAt(pos_);
                ++pos_;
                TLabelSpec stock;
                stock.Kind = tag;
                std::string reason;
                if (ReadDefinition(stock, reason)) {
                    out.Stocks.push_back(std::move(stock));
                } else {
                    out.Skipped.push_back({line, reason});
                    // What is left of the line cannot be trusted as tags either.
                    SkipToLineEnd();
                }
            } else {
                // Moves one character at a time, so a tag letter is found anywhere in a line, not
                // just at its start.
                ++pos_;
            }
        }
        return out;
    }

private:
    // The next number's text, after blanks and line ends; empty at the end of the text.
    std::string_view NextToken()
    {
        while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
        // Line ends were skipped like blanks, so one definition's numbers may be spread over
        // several lines.
        const size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_]) && !IsLineEnd(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    bool ReadReal(double& value, std::string& reason)
    {
        const std::string_view token = NextToken();
        if (token.empty()) {
            reason = "the file ends before its last number";
            return false;
        }
        if (!TryParseStockNumber(token, value)) {
            reason = "\"" + std::string(token) + "\" is not a number";
            return false;
        }
        return true;
    }

    bool ReadDefinition(TLabelSpec& s, std::string& reason)
    {
        const std::string_view code = NextToken();
        if (code.empty()) {
            reason = "the file ends before its last number";
            return false;
        }
        if (!TryParseStockInt16(code, s.TypeCode)) {
            reason = "\"" + std::string(code) + "\" is not a type code";
            return false;
        }
        // This is the file's order, not the struct's: the counts follow the height, and the corner
        // comes before the spacings and margins.
        double* const fields[] = {&s.Width,      &s.Height,      &s.Columns,   &s.Rows,
                                  &s.FrameCurve, &s.Spare3,      &s.HorzSpacing, &s.VertSpacing,
                                  &s.TopMargin,  &s.LeftMargin,  &s.Spare1,    &s.Spare2};
        for (double* f : fields) {
            if (!ReadReal(*f, reason)) return false;
        }
        for (double count : {s.Columns, s.Rows}) {
            // The rounded value serves only the range check; the stock keeps the count as it was
            // read.
            const double n = RoundHalfEven(count);
            if (n < 0 || n > kMaxStockCount) {
                reason = "a count of " + FormatCount(count, 0) +
                         " labels across or down is out of range";
                return false;
            }
        }
        // One separating character, unless the line ends right after the last number.
        if (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
        const size_t start = pos_;
        SkipToLineEnd();
        // pos_ already stands at the line end, so the part of a long name that is cut off is never
        // looked at for tags.
        s.Name = std::string(text_.substr(start, std::min(pos_ - start, kStockNameMax)));
        return true;
    }

    void SkipToLineEnd()
    {
        while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    }

    int32_t LineAt(size_t at)
    {
        // Goes on from where the last call stopped, so the text is counted through at most once.
        // That needs positions that never go back, as Read supplies. Only '\n' counts, which makes
        // "\r\n" one line end.
        for (; counted_ < at; ++counted_) {
            if (text_[counted_] == '\n') ++line_;
        }
        return line_;
    }

    std::string_view text_;
    size_t pos_ = 0;
    size_t counted_ = 0;  // line_ counts the line ends before this position
    int32_t line_ = 1;
};

} // namespace

TStockText ParseStockText(std::string_view text) { return StockTextReader(text).Read(); }

std::string FormatStockLine(const TLabelSpec& s)
{
    // Any other tag would turn the line into a comment or into noise on the next reading.
    std::string line(1, s.Kind == 'E' ? 'E' : 'D');
    // The explicit space before each number keeps neighbours apart for NextToken even when a value
    // fills its columns.
    line += ' ' + PadLeft(std::to_string(s.TypeCode), 2);
    line += ' ' + FormatFixed(s.Width, 3, 6);
    line += ' ' + FormatFixed(s.Height, 3, 6);
    line += ' ' + FormatCount(s.Columns, 3);
    line += ' ' + FormatCount(s.Rows, 3);
    // Must match the last eight entries of the fields array in ReadDefinition, or the values would
    // land in the wrong members.
    for (double v : {s.FrameCurve, s.Spare3, s.HorzSpacing, s.VertSpacing, s.TopMargin,
                     s.LeftMargin, s.Spare1, s.Spare2}) {
        line += ' ' + FormatFixed(v, 3, 6);
    }
    // This is the one separator ReadDefinition drops, so a name that begins with a blank keeps it
    // when read back.
    line += ' ';
    // A line end inside the name would split the definition in two.
    for (char c : s.Name) line += IsLineEnd(c) ? ' ' : c;
    line += "\r\n";
    return line;
}

std::string FormatStockText(const std::vector<TLabelSpec>& stocks)
{
    std::string text;
    for (const auto& s : stocks) text += FormatStockLine(s);
    return text;
}

} // namespace tabulon
