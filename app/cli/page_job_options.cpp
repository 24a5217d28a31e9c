/*
 * Turns the arguments of print or render into PageJobOptions, or into nothing once the usage error
 * has been reported. ParsePageJobOptions sorts each argument into a layout name, a flag, the
 * three-part --filter or an option with one value; TakesValue says whether the command knows such
 * an option and TakeValue stores it. Rules that span several options are checked after the loop,
 * so the options may come in any order. What depends on the layout, the stock or the records is
 * left to OpenPageJob.
 */
#include "app/cli/page_job_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/base/fixed_text.h"

namespace tabulon::cli {

namespace {

std::string Lower(std::string s)
{
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can have.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Succeeds only when the whole text is one number that fits T: "12" passes, while "12x" stops
// short of end, and "", " 12" and "+12" are refused by from_chars.
template <typename T>
bool ParseWhole(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

// Like ParseWhole, but for decimals, with a point whatever the locale. It lets "inf" and "nan"
// through, so the caller has to check the range.
bool ParseInches(std::string_view text, double& value)
{
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

// Reads an integer option value within min..max into value.
bool TakeInt(const std::string& option, const std::string& text, int32_t min, int32_t max,
             int32_t& value)
{
    // Read in 64 bits and narrowed only after the range check, so 3000000000 is refused rather
    // than wrapped. On refusal value keeps what it held.
    int64_t v = 0;
    if (!ParseWhole(text, v) || v < min || v > max) {
        UsageError(option + " needs a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max) + ", not \"" + text + "\"");
        return false;
    }
    value = static_cast<int32_t>(v);
    return true;
}

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

} // namespace

// Splits at the first comma: "1.5,-2" gives x 1.5 and y -2. "60,0" parses but is refused as out of
// range, with x already set to 60, so a caller must not use x and y after false.
bool ParseOffset(const std::string& text, double& x, double& y)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    if (!TryParseRealText(text.substr(0, comma), x) || !TryParseRealText(text.substr(comma + 1), y)) return false;
    return std::abs(x) <= kMaxOffsetMm && std::abs(y) <= kMaxOffsetMm;
}

// Tries the names first, then splits at the first x. Since the text is lowered beforehand,
// "8.5X11" works as well and gives width 8.5 and height 11.
std::optional<PageSizeInches> ParsePaper(const std::string& text)
{
    const std::string name = Lower(text);
    const struct {
        const char* name;
        int16_t code;
    } named[] = {{"letter", 1}, {"legal", 5}, {"a4", 9}, {"a5", 11}};
    for (const auto& n : named) {
        if (name == n.name) return PaperSizeFromCode(n.code);
    }
    const size_t x = name.find('x');
    if (x == std::string::npos) return std::nullopt;
    PageSizeInches size;
    if (!ParseInches(std::string_view(name).substr(0, x), size.width) ||
        !ParseInches(std::string_view(name).substr(x + 1), size.height)) {
        return std::nullopt;
    }
    for (double side : {size.width, size.height}) {
        // Written as a negated "within range" so that a NaN side, for which both comparisons are
        // false, is refused too.
        if (!(side >= kMinPaperInches && side <= kMaxPaperInches)) return std::nullopt;
    }
    return size;
}

namespace {

// --filter FIELD OP TEXT from args[i]; i is left on TEXT.
bool TakeFilter(const Args& args, size_t& i, PageJobOptions& o)
{
    // All three parts must exist: with --filter at index 0, at least 4 arguments are needed. They
    // are taken whatever they look like, so the text may begin with a dash.
    if (i + 3 >= args.size()) {
        UsageError("--filter needs a field, an operator (= < > !=) and a text");
        return false;
    }
    PageJobOptions::Filter f{args[i + 1], args[i + 2], args[i + 3]};
    if (f.op != "=" && f.op != "<" && f.op != ">" && f.op != "!=") {
        UsageError("--filter: the operator is one of = < > !=, not \"" + f.op + "\"");
        return false;
    }
    o.filter = f;
    // The loop's own ++i then steps past the text.
    i += 3;
    return true;
}

// Options of the other command are left out here, which is how print comes to report --dpi as
// unknown. A name added here needs a branch in TakeValue as well, or its value would be accepted
// and dropped without a word.
bool TakesValue(const std::string& a, bool render)
{
    return a == "-o" || a == "--output" || a == "--stocks" || a == "--stock" || a == "--start-label" ||
           a == "--duplicate" || a == "--paper" || a == "--copies-field" || IsMergeRecordsOption(a) ||
           (!render && (a == "--from" || a == "--to" || a == "--copies" || a == "--printer" ||
                        a == "--offset")) ||
           (render && (a == "--page" || a == "--dpi" || a == "--colours"));
}

// The value v of option a (one that TakesValue); false, said on stderr, when it is refused.
bool TakeValue(const std::string& a, const std::string& v, PageJobOptions& o)
{
    bool ok = true;
    int32_t n = 0;
    if (a == "-o" || a == "--output") {
        o.output = v;
    } else if (a == "--stocks") {
        o.stocksFile = v;
    } else if (a == "--stock") {
        ok = TakeInt(a, v, 0, kMaxInt, o.stock);
    } else if (a == "--start-label") {
        ok = TakeInt(a, v, 1, kMaxInt, o.startLabel);
    } else if (a == "--duplicate") {
        ok = TakeInt(a, v, 0, kMaxInt, n);
        // Set even when TakeInt refused the value; the false result makes the caller discard o as
        // a whole.
        o.duplicate = n;
    } else if (a == "--copies-field") {
        o.copiesField = v;
    } else if (a == "--paper") {
        const auto paper = ParsePaper(v);
        if (!paper) {
            UsageError("--paper takes letter, legal, a4, a5 or WxH in inches (each side " +
                       std::string("0.5 to 27), not \"") + v + "\"");
            return false;
        }
        o.paper = *paper;
        o.paperGiven = true;
    } else if (a == "--printer") {
        o.printer = v;
    } else if (a == "--offset") {
        ok = ParseOffset(v, o.offsetXMm, o.offsetYMm);
        if (!ok) UsageError("--offset takes X,Y in millimetres, each from -50 to 50, not \"" + v + "\"");
    } else if (a == "--from") {
        ok = TakeInt(a, v, 1, kMaxInt, n);
        o.fromPage = n;
    } else if (a == "--to") {
        ok = TakeInt(a, v, 1, kMaxInt, n);
        o.toPage = n;
    } else if (a == "--copies") {
        ok = TakeInt(a, v, 1, 9999, o.copies);
    } else if (a == "--page") {
        ok = TakeInt(a, v, 1, kMaxInt, o.page);
    } else if (a == "--colours") {
        const auto colours = ParsePictureColours(v);
        ok = colours.has_value();
        if (ok) o.colours = *colours;
        else UsageError("--colours takes colour, grey or mono, not \"" + v + "\"");
    } else if (IsMergeRecordsOption(a)) {
        ok = TakeMergeRecordsValue(a, v, o.merge);
    } else if (a == "--dpi") {
        // Both bounds are allowed, and NaN fails the comparisons.
        ok = TryParseRealText(v, o.dpi) && o.dpi >= kMinDpi && o.dpi <= kMaxDpi;
        if (!ok) UsageError("--dpi must be a number from 10 to 1200, not \"" + v + "\"");
    }
    return ok;
}

// One layout and one destination (a print goes to a file or to a printer, never to both),
// and a page range that runs forward.
bool CheckJob(const std::vector<std::string>& positional, PageJobOptions& o, bool render)
{
    const std::string name = render ? "render" : "print";
    const std::string destination = render ? "-o OUT.png" : "-o OUT.pdf or --printer NAME";
    // For print the two sides differ only when exactly one destination is given: -o alone is false
    // against true, --printer alone true against false, while both or neither make them equal.
    const bool destinations = render ? !o.output.empty() : o.output.empty() != !o.printer;
    if (positional.size() != 1 || !destinations) {
        UsageError(positional.empty()             ? name + " needs a layout"
                   : positional.size() > 1        ? name + " takes one layout: \"" + positional[1] + "\" is one too many"
                   : o.output.empty() && !o.printer ? name + " needs " + destination
                                                  : name + " goes to " + destination + ", not both");
        return false;
    }
    o.layout = positional[0];
    // Equal ends are a range of one page. With only one end given there is nothing to compare.
    if (o.fromPage && o.toPage && *o.fromPage > *o.toPage) {
        UsageError("--from " + std::to_string(*o.fromPage) + " comes after --to " +
                   std::to_string(*o.toPage));
        return false;
    }
    return true;
}

} // namespace

std::optional<PageJobOptions> ParsePageJobOptions(const Args& args, PageCommand command)
{
    PageJobOptions o;
    const bool render = command == PageCommand::Render;
    const std::string name = render ? "render" : "print";
    std::vector<std::string> positional;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" counts as a layout name here; as the value of -o or --records it is consumed
        // with its option and does not reach this test.
        if (a.empty() || a[0] != '-' || a == "-") {
            positional.push_back(a);
            continue;
        }
        if (render && a == "--layout") {
            o.layoutOnly = true;
            continue;
        }
        if (a == "--header") {
            o.merge.header = true;
            continue;
        }
        if (a == "--filter") {
            if (!TakeFilter(args, i, o)) return std::nullopt;
            continue;
        }
        if (!TakesValue(a, render)) {
            UsageError(name + ": unknown option \"" + a + "\"");
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            UsageError(a + " needs a value");
            return std::nullopt;
        }
        // a still refers to the option after ++i has moved to its value. The value is not tested
        // for a dash, so "--offset -1,2" works.
        if (!TakeValue(a, args[++i], o)) return std::nullopt;
    }
    if (!CheckJob(positional, o, render) || !CheckMergeRecordsOptions(o.merge)) return std::nullopt;
    return o;
}

} // namespace tabulon::cli
