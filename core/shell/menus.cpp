#include "core/shell/menus.h"

#include <algorithm>

#include <array>

#include "core/ui/commands.h"

namespace tabulon {

namespace {

constexpr TMenuItem kSep{};

// The recent layouts, and the separator that parts them from Exit while there are any.
constexpr TMenuItem kRecent1{cmRecentLayout1, ""}, kRecent2{cmRecentLayout2, ""},
    kRecent3{cmRecentLayout3, ""}, kRecent4{cmRecentLayout4, ""}, kRecentSep{0, "", cmRecentLayout1};

// --- "MENUMAIN"
constexpr TMenuItem kMainFile[] = {
    {cmNew, "&New\tCtrl+N"}, kSep, kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep, {cmExit, "E&xit"}};
constexpr TMenuItem kMainHelp[] = {
    {cmHelpIndex, "&Index\tF1"}, {cmHelpOnHelp, "&Using Help"}, kSep, {cmAbout, "&About..."}};
constexpr TMenuPopup kMain[] = {{"&File", kMainFile}, {"&Help", kMainHelp}};

// --- "MENUMAP", the design window's
constexpr TMenuItem kMapFile[] = {
    {cmNew, "&New\tCtrl+N"},          kSep,
    {cmOpen, "&Open...\tCtrl+F12"},   {cmClose, "&Close\tCtrl+F4"},
    {cmSave, "&Save\tShift+F12"},     {cmSaveAs, "Save &As...\tF12"},
    kSep,
    {cmPrint, "&Print\tCtrl+Shift+F12"}, {cmPrintPreview, "Print Pre&view"},
    {cmMergeDataFile, "&Merge from Data File..."}, {cmUseBuiltInDatabase, "&Use Built-in Database"},
    kSep,
    kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep,
    {cmExit, "E&xit"}};
constexpr TMenuItem kMapEdit[] = {
    {cmUndo, "&Undo\tCtrl+Z"},   {cmRedo, "&Redo\tCtrl+R"},   {cmSelectTool, "&Select"},
    kSep,
    {cmCut, "Cu&t\tCtrl+X"},     {cmCopy, "&Copy\tCtrl+C"},   {cmPaste, "&Paste\tCtrl+V"},
    {cmClear, "Cl&ear\tDel"},    {cmSelectAll, "Select &All\tCtrl+A"},
    kSep,
    {cmBringToFront, "Bring To Front"}, {cmSendToBack, "Send To Back"},
    {cmFlipVertical, "Flip &Vertical"}, {cmFlipHorizontal, "Flip &Horizontal"},
    {cmScale, "&Scale"},
    kSep,
    {cmAlignLeft, "Align &Left"},       {cmAlignCenter, "Align Ce&nter"},
    {cmAlignRight, "Align Ri&ght"},     {cmAlignTop, "Align T&op"},
    {cmAlignMiddle, "Align &Middle"},   {cmAlignBottom, "Align &Bottom"}};
constexpr TMenuItem kMapView[] = {
    {cmLabelTypes, "&Label Types..."}, kSep,
    {cmActualSize, "&Actual Size"},    {cmZoomIn, "Zoom 200%\tCtrl+I"},
    {cmZoomOut, "Zoom 50%\tCtrl+O"},   {cmFitInWindow, "Fit In Window\tCtrl+F"},
    {cmZoomRect, "Zoo&m In Rectangle"}, kSep,
    {cmRedraw, "&Redraw\tF10"}};
constexpr TMenuItem kMapTools[] = {
    {cmDbFieldTool, "&DB Record Field"}, {cmBarCodeTool, "&Bar Code"},
    {cmSerialTextTool, "&Serial Text"},  {cmFastAddress, "&Fast Address"},
    kSep,
    {cmPlaceClipart, "&Place Clipart"}, {cmFreehandTool, "Freeh&and"},
    {cmLineTool, "&Line"},              {cmRectangleTool, "&Rectangle"},
    {cmEllipseTool, "&Ellipse"},        {cmParabolaTool, "&Parabola"},
    {cmPolygonTool, "Po&lygon"},        {cmTextTool, "&Text"},
    {cmCircleTool, "&Circle"},          {cmSquareTool, "S&quare"},
    {cmRoundRectTool, "R&ound Rect"},   {cmHVLineTool, "&Horz/Vert Line"},
    {cmArcTool, "&Arc"}};
constexpr TMenuItem kMapOptions[] = {
    {cmColorPalette, "Color &Palette..."}, {cmScreenColor, "&Screen Color..."},
    {cmGrid, "&Grid..."}, {cmFonts, "&Fonts..."}, {cmMeasure, "&Measure"}};
constexpr TMenuItem kMapWindow[] = {
    {cmCascade, "&Cascade"}, {cmTile, "&Tile"}, {cmArrangeIcons, "&Arrange icons"},
    {cmCloseAll, "C&lose All"}};
constexpr TMenuItem kMapHelp[] = {
    {cmHelpIndex, "&Index\tF1"}, {cmHelpOnHelp, "&Using help"}, kSep, {cmAbout, "&About..."}};
constexpr TMenuPopup kMap[] = {
    {"&File", kMapFile},       {"&Edit", kMapEdit},     {"&View", kMapView},
    {"&Tools", kMapTools},     {"&Options", kMapOptions}, {"&Window", kMapWindow},
    {"&Help", kMapHelp}};

// --- "MENUPAGEVIEW", the print preview's
constexpr TMenuItem kPageFile[] = {
    {cmClose, "&Close"}, kSep, {cmPrint, "&Print\tCtrl+Shift+F12"},
    {cmPrintSetup, "Prin&t setup"}, {cmPrintAlignmentPage, "Print &Alignment Page"},
    {cmPrinterOffset, "Printer O&ffset..."},
    {cmMergeDataFile, "&Merge from Data File..."}, {cmUseBuiltInDatabase, "&Use Built-in Database"}, kSep,
    kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep,
    {cmExit, "E&xit"}};
constexpr TMenuItem kPagePage[] = {
    {cmZoomIn, "&ZoomIn"}, {cmZoomOut, "Zoom&Out"}, kSep,
    {cmFirstPage, "&First Page"}, {cmNextPage, "&Next Page"},
    {cmPreviousPage, "&Previous Page"}, {cmLastPage, "&Last Page"}};
constexpr TMenuItem kPageWindow[] = {
    {cmCascade, "&Cascade"}, {cmTile, "&Tile"}, {cmArrangeIcons, "&Arrange Icons"},
    {cmCloseAll, "C&lose All"}};
constexpr TMenuPopup kPageView[] = {
    {"&File", kPageFile}, {"&Page", kPagePage}, {"&Window", kPageWindow}, {"&Help", kMainHelp}};

// --- "MENUDBform", the database window's. Open shows its own key, Ctrl+F12 (Ctrl+N is
// New's).
constexpr TMenuItem kDbFile[] = {
    {cmNew, "&New\tCtrl+N"},        kSep,
    {cmOpen, "&Open...\tCtrl+F12"}, {cmClose, "&Close\tCtrl+F4"},
    {cmSave, "&Save\tShift+F12"},   kSep,
    {cmPrint, "&Print\tCtrl+Shift+F12"}, {cmPrintSetup, "Prin&t Setup"},
    kSep,
    {cmExportDatabase, "&Export Database..."}, {cmImportDataFile, "&Import Data File..."},
    kSep,
    kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep,
    {cmExit, "E&xit"}};
constexpr TMenuItem kDbDatabase[] = {
    {cmClearRecord, "&Clear"},  {cmUpdateRecord, "&Update"},    {cmAddRecord, "&Add"},
    {cmFindRecords, "&Find Records"}, {cmGotoRecord, "&Goto Record #"},
    {cmDeleteRecord, "&Delete"},
    kSep,
    {cmDuplicateLabel, "&Duplicate Label"},
    kSep,
    {cmTopOfRecord, "&Top Of Record\tHome"}, {cmEndOfRecord, "&End Of Record\tEnd"},
    {cmNextRecord, "&Next Record\tDown arrow"}, {cmPrevRecord, "&Prev Record\tUp arrow"}};
constexpr TMenuPopup kDbForm[] = {
    {"&File", kDbFile}, {"&DataBase", kDbDatabase}, {"&Window", kMapWindow}, {"&Help", kMapHelp}};

constexpr std::array<TMenuResource, 4> kMenus = {{
    {"MENUMAIN", kMain, std::nullopt},
    {"MENUMAP", kMap, 5},
    {"MENUPAGEVIEW", kPageView, 2},
    {"MENUDBform", kDbForm, 2},
}};

} // namespace

const TMenuResource& MenuResource(TMenuId id) { return kMenus[static_cast<size_t>(id)]; }

TMenuId MenuOf(TWindowKind active)
{
    switch (active) {
    case TWindowKind::Design: return TMenuId::Map;
    case TWindowKind::Preview: return TMenuId::PageView;
    case TWindowKind::Database: return TMenuId::DbForm;
    case TWindowKind::Frame: break;
    }
    return TMenuId::Main;
}

std::string_view MenuItemLabel(std::string_view text) { return text.substr(0, text.find('\t')); }

std::string_view MenuItemKeyName(std::string_view text)
{
    const size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

const TMenuItem* FindMenuItem(const TMenuResource& menu, uint16_t command)
{
    for (const TMenuPopup& popup : menu.Popups) {
        for (const TMenuItem& item : popup.Items) {
            if (!item.IsSeparator() && item.Command == command) return &item;
        }
    }
    return nullptr;
}

} // namespace tabulon

namespace tabulon {

uint16_t RecentLayoutCommand(size_t index) { return uint16_t(cmRecentLayout1 + index); }

std::optional<size_t> RecentLayoutIndex(uint16_t command)
{
    if (command < cmRecentLayout1 || command > cmRecentLayout4) return std::nullopt;
    return size_t(command - cmRecentLayout1);
}

namespace {

std::string_view FileNameOf(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A menu text shows an "&" of its own doubled.
void AppendShown(std::string& text, std::string_view s)
{
    for (char c : s) {
        if (c == '&') text += '&';
        text += c;
    }
}

} // namespace

std::string RecentLayoutItemText(size_t index, std::string_view path)
{
    std::string text = "&" + std::to_string(index + 1) + " ";
    AppendShown(text, FileNameOf(path));
    return text;
}

std::string RecentLayoutItemText(size_t index, const std::vector<std::string>& paths)
{
    const std::string_view path = paths[index];
    std::string text = RecentLayoutItemText(index, path);
    const std::string_view name = FileNameOf(path);
    const bool shared = std::any_of(paths.begin(), paths.end(), [&](const std::string& other) {
        return other != path && FileNameOf(other) == name;
    });
    if (!shared) return text;
    // A long folder shows its end, where the folders differ most often.
    constexpr size_t kMaxFolder = 40;
    std::string_view folder = path.substr(0, path.size() - name.size());
    if (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    text += " (";
    if (folder.size() > kMaxFolder) {
        text += "...";
        folder = folder.substr(folder.size() - (kMaxFolder - 3));
    }
    AppendShown(text, folder);
    text += ")";
    return text;
}

} // namespace tabulon
