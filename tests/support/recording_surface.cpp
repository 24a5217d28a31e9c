/*
 * Turns drawing calls into lines of text, with numbers joined by commas, and paints nothing. Most
 * setters also keep their value in a public member, so a test can check either the current state
 * or the history. Two parts of that state feed back into the code: DrawText takes its metrics from
 * font, and Save and Restore stack the mapping. Clip calls are only logged, so marks outside a
 * clip still appear.
 */
#include "support/recording_surface.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tabulon {

namespace {

// Gives "1,2,3" for {1, 2, 3}, without blanks. long long holds both negative coordinates and the
// full uint32_t range of flags unchanged.
std::string Join(std::initializer_list<long long> values)
{
    std::ostringstream s;
    bool first = true;
    for (long long v : values) {
        if (!first) s << ',';
        s << v;
        first = false;
    }
    return s.str();
}

// Each point brings its own leading blank, so callers add none: two points give " 0,0 10,5", and
// an empty span leaves just the call's name.
std::string Points(std::span<const IntPoint> points)
{
    std::string s;
    for (const auto& p : points) s += " " + Join({p.x, p.y});
    return s;
}

} // namespace

std::vector<std::string> RecordingSurface::Calls(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const auto& l : log) {
        // rfind from position 0 looks only at the start of the line. The prefix need not be a
        // whole name: "Rectangle" also picks up the "Rectangles 2" lines.
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
}

void RecordingSurface::SetPen(const Pen& p)
{
    pen = p;
    log.push_back("SetPen " + Join({int(p.style), p.width, (long long)p.color}));
}
void RecordingSurface::SetBrush(const Brush& b)
{
    brush = b;
    log.push_back("SetBrush " + Join({int(b.kind), (long long)b.color, int(b.hatch)}));
}
void RecordingSurface::SetBkColor(TColorRef c)
{
    bkColor = c;
    log.push_back("SetBkColor " + Join({(long long)c}));
}
void RecordingSurface::SetBkMode(BackgroundMode m)
{
    bkMode = m;
    log.push_back("SetBkMode " + Join({int(m)}));
}
void RecordingSurface::SetRop2(RasterOp op)
{
    rop = op;
    log.push_back("SetRop2 " + Join({int(op)}));
}
void RecordingSurface::SetTextColor(TColorRef c)
{
    textColor = c;
    log.push_back("SetTextColor " + Join({(long long)c}));
}
void RecordingSurface::SetTextAlign(uint32_t a) { log.push_back("SetTextAlign " + Join({a})); }
void RecordingSurface::SetFont(const LogFont& f)
{
    font = f;
    // Only the face, height, width and weight are logged; the other fields can be checked in font.
    log.push_back("SetFont " + f.Face() + " " + Join({f.Height, f.Width, f.Weight}));
}
void RecordingSurface::SetSystemFont() { log.push_back("SetSystemFont"); }
void RecordingSurface::SetPolyFillMode(PolyFillMode m)
{
    polyFillMode = m;
    log.push_back("SetPolyFillMode " + Join({int(m)}));
}
void RecordingSurface::SetWindowOrg(int32_t x, int32_t y)
{
    mapping.windowOrg = {x, y};
    log.push_back("SetWindowOrg " + Join({x, y}));
}
void RecordingSurface::SetWindowExt(int32_t w, int32_t h)
{
    SetExtent(mapping.windowExt, w, h);
    // Holds the extent as it was passed in, whatever SetExtent stores in the mapping.
    log.push_back("SetWindowExt " + Join({w, h}));
}
void RecordingSurface::SetViewportOrg(int32_t x, int32_t y)
{
    mapping.viewportOrg = {x, y};
    log.push_back("SetViewportOrg " + Join({x, y}));
}
void RecordingSurface::SetViewportExt(int32_t w, int32_t h)
{
    SetExtent(mapping.viewportExt, w, h);
    log.push_back("SetViewportExt " + Join({w, h}));
}
void RecordingSurface::MoveTo(int32_t x, int32_t y) { log.push_back("MoveTo " + Join({x, y})); }
void RecordingSurface::LineTo(int32_t x, int32_t y) { log.push_back("LineTo " + Join({x, y})); }
void RecordingSurface::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b)
{
    log.push_back("Rectangle " + Join({l, t, r, b}));
}
void RecordingSurface::Rectangles(std::span<const IntRect> rects)
{
    // The count goes first, so that the lines caused by the base class call follow it.
    log.push_back("Rectangles " + std::to_string(rects.size()));
    Surface::Rectangles(rects);
}
void RecordingSurface::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h)
{
    log.push_back("RoundRect " + Join({l, t, r, b, w, h}));
}
void RecordingSurface::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b)
{
    log.push_back("Ellipse " + Join({l, t, r, b}));
}
void RecordingSurface::Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                           int32_t y2)
{
    log.push_back("Arc " + Join({l, t, r, b, x1, y1, x2, y2}));
}
void RecordingSurface::Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                           int32_t y2)
{
    log.push_back("Pie " + Join({l, t, r, b, x1, y1, x2, y2}));
}
void RecordingSurface::Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                             int32_t y2)
{
    log.push_back("Chord " + Join({l, t, r, b, x1, y1, x2, y2}));
}
void RecordingSurface::Polygon(std::span<const IntPoint> points) { log.push_back("Polygon" + Points(points)); }
void RecordingSurface::Polyline(std::span<const IntPoint> points) { log.push_back("Polyline" + Points(points)); }
void RecordingSurface::PolyPolygon(std::span<const IntPoint> points, std::span<const int32_t> counts)
{
    // The counts stand before the bar and the points after it, so two triangles read "PolyPolygon
    // 3 3 |" and then six points.
    std::string s = "PolyPolygon";
    for (int32_t c : counts) s += " " + std::to_string(c);
    log.push_back(s + " |" + Points(points));
}
void RecordingSurface::SetPixel(int32_t x, int32_t y, TColorRef c)
{
    log.push_back("SetPixel " + Join({x, y, (long long)c}));
}
void RecordingSurface::FillRect(const IntRect& r, const Brush& b)
{
    // Logs the colour of the brush passed in; the surface's current brush is neither used nor
    // changed.
    log.push_back("FillRect " + Join({r.left, r.top, r.right, r.bottom, (long long)b.color}));
}
void RecordingSurface::InvertRect(const IntRect& r)
{
    log.push_back("InvertRect " + Join({r.left, r.top, r.right, r.bottom}));
}
void RecordingSurface::TextOut(int32_t x, int32_t y, std::string_view text)
{
    log.push_back("TextOut " + Join({x, y}) + " " + std::string(text));
}

void RecordingSurface::ExtTextOut(int32_t x, int32_t y, std::string_view text, std::span<const int32_t> advances)
{
    // The advances follow the bar: "AB" at 5,6 with advances 7 and 8 gives "ExtTextOut 5,6 AB | 7
    // 8".
    std::string s = "ExtTextOut " + Join({x, y}) + " " + std::string(text) + " |";
    for (int32_t a : advances) s += " " + std::to_string(a);
    log.push_back(s);
}

int32_t RecordingSurface::DrawText(std::string_view text, IntRect& box, uint32_t flags)
{
    const int lineHeight = std::abs(font.Height);
    const int charWidth = font.Width != 0 ? std::abs(font.Width) : lineHeight / 2;
    // Lines: split at line ends, and (with word breaking) wherever a word would pass the
    // box's right edge.
    const int maxWidth = box.right - box.left;
    std::vector<std::string> lines;
    std::string current;
    // Pushes the line even when it is empty, so blank lines count towards the height and an empty
    // text is one line high.
    auto flush = [&] { lines.push_back(current); current.clear(); };
    std::string word;
    // Puts the finished word on the current line, joined by one blank. An empty word is skipped,
    // so a run of blanks measures as a single one, with or without word breaking.
    auto addWord = [&] {
        if (word.empty()) return;
        const std::string candidate = current.empty() ? word : current + " " + word;
        // A word alone on its line is never broken, even if it is wider than the box. A box
        // without a positive width sets no limit, so only line ends break the text.
        if ((flags & kDtWordBreak) && !current.empty() &&
            int(candidate.size()) * charWidth > maxWidth && maxWidth > 0) {
            flush();
            current = word;
        } else {
            current = candidate;
        }
        word.clear();
    };
    for (char c : text) {
        // The pending word must join its line before that line is closed. '\r' is dropped, so
        // "\r\n" makes one break.
        if (c == '\n') { addWord(); flush(); }
        else if (c == '\r') {}
        else if (c == ' ') addWord();
        else word += c;
    }
    // The last word and line have no blank or '\n' after them to close them.
    addWord();
    flush();
    size_t widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.size());
    const int32_t width = int32_t(widest) * charWidth;
    const int32_t height = int32_t(lines.size()) * lineHeight;
    if (flags & kDtCalcRect) {
        // Measuring keeps the top left corner and moves the other two edges. The line is logged
        // afterwards, so it shows the resulting box, and under its own name, so it is not taken
        // for drawn text.
        box.right = box.left + width;
        box.bottom = box.top + height;
        log.push_back("MeasureText " + Join({box.left, box.top, box.right, box.bottom}) + " " +
                      std::string(text));
    } else {
        log.push_back("DrawText " + Join({box.left, box.top, box.right, box.bottom, flags}) + " " +
                      std::string(text));
    }
    return height;
}

void RecordingSurface::DrawRaster(const TRasterImage& image, const IntRect& dest)
{
    // The log line has only the size and the destination, so the picture itself is kept here for
    // tests that check its content.
    rasters.push_back(image);
    log.push_back("DrawRaster " + Join({image.width, image.height, dest.left, dest.top, dest.right, dest.bottom}));
}

void RecordingSurface::SetClipRect(const IntRect& r)
{
    log.push_back("SetClipRect " + Join({r.left, r.top, r.right, r.bottom}));
}
void RecordingSurface::ClearClip() { log.push_back("ClearClip"); }
void RecordingSurface::IntersectClipRect(const IntRect& r)
{
    log.push_back("IntersectClipRect " + Join({r.left, r.top, r.right, r.bottom}));
}
void RecordingSurface::Save()
{
    // Saves nest: each Restore takes back the latest mapping not yet restored.
    savedMappings_.push_back(mapping);
    log.push_back("Save");
}
void RecordingSurface::Restore()
{
    // A Restore without a matching Save leaves the mapping as it is, but is still logged.
    if (!savedMappings_.empty()) {
        mapping = savedMappings_.back();
        savedMappings_.pop_back();
    }
    log.push_back("Restore");
}

} // namespace tabulon
