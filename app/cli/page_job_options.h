#pragma once
// The options of the commands that compose pages, print and render: which layout, which
// stock and paper, where the labels start, which pages and copies.
#include <cstdint>
#include <optional>
#include <string>

#include "app/cli/cli.h"
#include "app/cli/merge_records.h"
#include "app/cli/picture_colours.h"
#include "core/print/paper_size.h"

namespace tabulon::cli {

enum class PageCommand { Print, Render };

struct PageJobOptions {
    std::string layout;
    std::string output;
    std::optional<std::string> stocksFile;
    int32_t stock = 0;       // 0-based index into the stock list
    int32_t startLabel = 1;  // 1-based cell of the first page
    std::optional<int32_t> fromPage;
    std::optional<int32_t> toPage;
    int32_t copies = 1;
    std::optional<int32_t> duplicate;  // 0-based record every label shows
    // --copies-field NAME: each record gets as many labels as its field NAME (a name or a
    // 1-based number) says.
    std::optional<std::string> copiesField;
    PageSizeInches paper;              // Letter unless told
    bool paperGiven = false;
    // print only: a system printer instead of a PDF ("default" for the default queue), and
    // the offset in millimetres that moves every page on the sheet.
    std::optional<std::string> printer;
    double offsetXMm = 0;
    double offsetYMm = 0;
    // --filter FIELD OP TEXT: only the records whose FIELD (a name or a 1-based number)
    // stands in OP (= < > !=) to TEXT get labels.
    struct Filter {
        std::string field;
        std::string op;
        std::string text;
    };
    std::optional<Filter> filter;
    // --records DATA and how to read it: the records from the data file, not the database.
    MergeRecordsOptions merge;
    // render only
    int32_t page = 1;
    double dpi = 300;
    bool layoutOnly = false;  // the layout once, not a page of labels
    PictureColours colours = PictureColours::Colour;
};

// A Letter page at 1200 dpi is half a gigabyte of pixels; more is not worth the memory.
constexpr double kMinDpi = 10.0;
constexpr double kMaxDpi = 1200.0;

// The largest page side: at 1200 dpi a page of more pixels than a drawing coordinate holds
// could not be drawn.
constexpr double kMaxPaperInches = 27.0;
constexpr double kMinPaperInches = 0.5;

// The largest printer offset: a printer that is a centimetre off needs mending, not an
// offset, but a few millimetres are common.
constexpr double kMaxOffsetMm = 50.0;

// "X,Y" in millimetres, each from -50 to 50.
bool ParseOffset(const std::string& text, double& x, double& y);

// "letter", "legal", "a4", "a5" (any case) or WxH in inches, such as "4x6".
std::optional<PageSizeInches> ParsePaper(const std::string& text);

// The arguments after the command's name. Nothing when they are not usable; the usage
// error has then been reported on stderr.
std::optional<PageJobOptions> ParsePageJobOptions(const Args& args, PageCommand command);

} // namespace tabulon::cli
