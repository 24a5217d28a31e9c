/*
 * Converts label templates, whose measures are still text, into stocks in inches. ConvertTemplates
 * finds the template that holds the geometry, Convert checks and computes it, and the result gets
 * its name and paper code from the template asked for. A template that fails any step goes to
 * Skipped with a reason and the rest carry on, so one bad entry does not stop the import.
 */
#include "core/stock/label_template.h"

#include <charconv>
#include <cmath>
#include <set>

#include "core/base/cp1252.h"
#include "core/base/translation.h"

namespace tabulon {

namespace {

struct Unit {
    std::string_view suffix;
    double inches;
};
// Inches in one of each unit; a pc is 12 points, a sixth of an inch.
constexpr Unit kUnits[] = {
    {"in", 1.0}, {"mm", 1.0 / 25.4}, {"cm", 1.0 / 2.54}, {"pt", 1.0 / 72.0}, {"pc", 12.0 / 72.0},
};

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<double> Number(std::string_view s)
{
    s = Trim(s);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "3x" fails. from_chars also accepts "inf" and "nan",
    // which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> Count(std::string_view s)
{
    s = Trim(s);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A count must be a plain integer: "3.0" stops at the point and is refused.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string NameOf(const TLabelTemplate& t, const std::string& description)
{
    std::string name = t.Brand + " " + t.Part;
    if (!description.empty()) name += " " + description;
    return name;
}

// The geometry of one template as a stock, or why it has none.
std::string Convert(const TLabelTemplate& t, TLabelSpec& s)
{
    if (t.Shapes.empty()) return Tr("Messages", "no label shape");
    if (t.Shapes.size() > 1) return Tr("Messages", "several label shapes");
    const std::string& shape = t.Shapes[0];
    if (shape != "Label-rectangle" && shape != "Label-round") return Fill(Tr("Messages", "a %1 shape"), {shape});
    if (t.Layouts.size() != 1) return t.Layouts.empty() ? Tr("Messages", "no layout") : Tr("Messages", "several layouts");
    const TTemplateLayout& l = t.Layouts[0];

    double w, h, curve;
    if (shape == "Label-round") {
        const auto r = ParseTemplateLength(t.Radius);
        if (!r || *r <= 0) return Fill(Tr("Messages", "the radius \"%1\" is no length"), {t.Radius});
        // A circle is stored as a square whose corner ellipse fills it: a radius of 0.5 inch gives
        // width, height and curve 1.
        w = h = curve = 2 * *r;
    } else {
        const auto width = ParseTemplateLength(t.Width), height = ParseTemplateLength(t.Height);
        if (!width || !height || *width <= 0 || *height <= 0) return Tr("Messages", "the label size is no length");
        const auto round = t.Round.empty() ? std::optional<double>(0) : ParseTemplateLength(t.Round);
        if (!round || *round < 0) return Fill(Tr("Messages", "the corner \"%1\" is no length"), {t.Round});
        w = *width, h = *height;
        // The template gives a corner radius, the stock a diameter, hence the doubling. It is
        // capped at the shorter side: a radius of 0.75 on a 2 x 1 label gives 1.5, cut to 1.
        curve = std::min(2 * *round, std::min(w, h));
    }
    const auto nx = Count(l.Nx), ny = Count(l.Ny);
    const auto x0 = ParseTemplateLength(l.X0), y0 = ParseTemplateLength(l.Y0);
    const auto dx = l.Dx.empty() ? std::optional<double>(0) : ParseTemplateLength(l.Dx);
    const auto dy = l.Dy.empty() ? std::optional<double>(0) : ParseTemplateLength(l.Dy);
    if (!nx || !ny || *nx < 1 || *ny < 1 || *nx > 1000 || *ny > 1000) return Tr("Messages", "the layout's counts");
    if (!x0 || !y0 || !dx || !dy || *x0 < 0 || *y0 < 0) return Tr("Messages", "the layout's lengths");
    // A pitch below the label's size would make labels overlap; with one label a row (or a
    // column) the pitch says nothing.
    const double hGap = *nx > 1 ? *dx - w : 0, vGap = *ny > 1 ? *dy - h : 0;
    // The small tolerance lets through labels that touch but come out slightly negative after unit
    // conversion; std::max below then makes such a gap 0.
    if (hGap < -1e-6 || vGap < -1e-6) return Tr("Messages", "labels that overlap");

    // The stock is written only after all checks have passed, so a failure leaves s as it was.
    s = TLabelSpec{};
    s.Kind = 'D';
    s.Width = w;
    s.Height = h;
    s.HorzSpacing = std::max(hGap, 0.0);
    s.VertSpacing = std::max(vGap, 0.0);
    s.TopMargin = *y0;
    s.LeftMargin = *x0;
    s.FrameCurve = curve;
    s.Columns = *nx;
    s.Rows = *ny;
    s.TypeCode = TemplatePaperCode(t.Size);
    return {};
}

} // namespace

std::optional<double> ParseTemplateLength(std::string_view text)
{
    text = Trim(text);
    for (const Unit& u : kUnits) {
        // Text that is only a suffix, such as "in", is not split; it fails as a number below.
        if (text.size() > u.suffix.size() && text.ends_with(u.suffix)) {
            const auto v = Number(text.substr(0, text.size() - u.suffix.size()));
            if (!v) return std::nullopt;
            return *v * u.inches;
        }
    }
    const auto v = Number(text);
    if (!v) return std::nullopt;
    // A number without a unit is in points: "36" gives 0.5 inch.
    return *v / 72.0;
}

int16_t TemplatePaperCode(std::string_view size)
{
    struct Paper {
        std::string_view name;
        int16_t code;
    };
    static constexpr Paper kPapers[] = {
        {"US-Letter", 1}, {"US-Legal", 5}, {"US-Executive", 7}, {"A3", 8}, {"A4", 9},
        {"A5", 11},       {"B5", 13},      {"Tabloid", 3},      {"US-Ledger", 4},
    };
    for (const Paper& p : kPapers) {
        if (p.name == size) return p.code;
    }
    // Names must match exactly, case included; an empty or unlisted one gets this code.
    return 256;
}

TTemplateConversion ConvertTemplates(const std::vector<TLabelTemplate>& templates,
                                     const std::vector<TLabelSpec>& existing)
{
    TTemplateConversion out;
    std::set<std::string> names;
    // Starting from the existing names lets one set catch repeats of old stocks and repeats within
    // this import.
    for (const TLabelSpec& s : existing) names.insert(s.Name);

    for (const TLabelTemplate& t : templates) {
        const TLabelTemplate* geometry = &t;
        std::string description = t.Description;
        // Only a template with no Equiv of its own is accepted as the equivalent, so references
        // are followed one step and cannot run in a circle.
        if (!t.Equiv.empty()) {
            geometry = nullptr;
            for (const TLabelTemplate& other : templates) {
                // The first of that part: a later one of the same name is a duplicate.
                if (other.Brand == t.Brand && other.Part == t.Equiv && other.Equiv.empty()) {
                    geometry = &other;
                    break;
                }
            }
            if (!geometry) {
                out.Skipped.push_back({t.Brand + " " + t.Part, Fill(Tr("Messages", "its equivalent %1 is not in the file"), {t.Equiv})});
                continue;
            }
            if (description.empty()) description = geometry->Description;
        }
        const std::string utf8Name = NameOf(t, description);
        TLabelSpec stock;
        const std::string problem = Convert(*geometry, stock);
        if (!problem.empty()) {
            out.Skipped.push_back({utf8Name, problem});
            continue;
        }
        // Replaces the code Convert set from the geometry's size, as the template's own size comes
        // first.
        stock.TypeCode = TemplatePaperCode(t.Size.empty() ? geometry->Size : t.Size);
        // Converting before cutting makes the limit count single-byte characters. Names are
        // compared after the cut, so two that differ only beyond it count as the same.
        stock.Name = Utf8ToCp1252(utf8Name).substr(0, kStockNameMax);
        if (!names.insert(stock.Name).second) {
            out.Skipped.push_back({utf8Name, Tr("Messages", "already in the stock list")});
            continue;
        }
        out.Stocks.push_back(stock);
    }
    return out;
}

} // namespace tabulon
