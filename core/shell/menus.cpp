/*
 * Holds the menus as compile-time tables and answers lookups on them. Items are grouped into
 * popups and popups into kMenus; a caller goes from the active window's kind through MenuOf to an
 * id, and through MenuResource to the table. Recent layouts take a second path: the tables hold
 * only placeholders with empty text, their commands are converted to and from places in the list,
 * and RecentLayoutItemText builds the text from the current paths. The tables are not changed at
 * run time, so views and pointers into them stay valid.
 */
#include "core/shell/menus.h"

#include <algorithm>

#include <array>

#include "core/base/translation.h"
#include "core/ui/commands.h"

namespace tabulon {

namespace {

// All fields keep their defaults: Command 0 makes it a separator, and ShownWith 0 ties it to no
// other item, unlike kRecentSep.
constexpr TMenuItem kSep{};

// The recent layouts, and the separator that parts them from Exit while there are any.
constexpr TMenuItem kRecent1{cmRecentLayout1, ""}, kRecent2{cmRecentLayout2, ""},
    kRecent3{cmRecentLayout3, ""}, kRecent4{cmRecentLayout4, ""}, kRecentSep{0, "", cmRecentLayout1};

// --- "MENUMAIN"
constexpr TMenuItem kMainFile[] = {
    {cmNew, TR_NOOP("Menus", "&New\tCtrl+N")}, kSep, kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep, {cmExit, TR_NOOP("Menus", "E&xit")}};
// The preview's menu uses this table for its Help popup too, so a change here appears in both
// menus.
constexpr TMenuItem kMainHelp[] = {
    {cmHelpIndex, TR_NOOP("Menus", "&Index\tF1")}, {cmHelpOnHelp, TR_NOOP("Menus", "&Using Help")}, kSep, {cmAbout, TR_NOOP("Menus", "&About...")}};
constexpr TMenuPopup kMain[] = {{TR_NOOP("Menus", "&File"), kMainFile}, {TR_NOOP("Menus", "&Help"), kMainHelp}};

// --- "MENUMAP", the design window's
constexpr TMenuItem kMapFile[] = {
    {cmNew, TR_NOOP("Menus", "&New\tCtrl+N")},          kSep,
    {cmOpen, TR_NOOP("Menus", "&Open...\tCtrl+F12")},   {cmClose, TR_NOOP("Menus", "&Close\tCtrl+F4")},
    {cmSave, TR_NOOP("Menus", "&Save\tShift+F12")},     {cmSaveAs, TR_NOOP("Menus", "Save &As...\tF12")},
    kSep,
    {cmPrint, TR_NOOP("Menus", "&Print\tCtrl+Shift+F12")}, {cmPrintPreview, TR_NOOP("Menus", "Print Pre&view")},
    {cmMergeDataFile, TR_NOOP("Menus", "&Merge from Data File...")}, {cmUseBuiltInDatabase, TR_NOOP("Menus", "&Use Built-in Database")},
    kSep,
    kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep,
    {cmExit, TR_NOOP("Menus", "E&xit")}};
// The part of a text after the tab is only shown; these tables bind no key, so a changed shortcut
// must be changed where the keys are bound as well.
constexpr TMenuItem kMapEdit[] = {
    {cmUndo, TR_NOOP("Menus", "&Undo\tCtrl+Z")},   {cmRedo, TR_NOOP("Menus", "&Redo\tCtrl+R")},   {cmSelectTool, TR_NOOP("Menus", "&Select")},
    kSep,
    {cmCut, TR_NOOP("Menus", "Cu&t\tCtrl+X")},     {cmCopy, TR_NOOP("Menus", "&Copy\tCtrl+C")},   {cmPaste, TR_NOOP("Menus", "&Paste\tCtrl+V")},
    {cmClear, TR_NOOP("Menus", "Cl&ear\tDel")},    {cmSelectAll, TR_NOOP("Menus", "Select &All\tCtrl+A")},
    kSep,
    {cmBringToFront, TR_NOOP("Menus", "Bring To Front")}, {cmSendToBack, TR_NOOP("Menus", "Send To Back")},
    {cmFlipVertical, TR_NOOP("Menus", "Flip &Vertical")}, {cmFlipHorizontal, TR_NOOP("Menus", "Flip &Horizontal")},
    {cmScale, TR_NOOP("Menus", "&Scale")},
    kSep,
    {cmAlignLeft, TR_NOOP("Menus", "Align &Left")},       {cmAlignCenter, TR_NOOP("Menus", "Align Ce&nter")},
    {cmAlignRight, TR_NOOP("Menus", "Align Ri&ght")},     {cmAlignTop, TR_NOOP("Menus", "Align T&op")},
    {cmAlignMiddle, TR_NOOP("Menus", "Align &Middle")},   {cmAlignBottom, TR_NOOP("Menus", "Align &Bottom")}};
constexpr TMenuItem kMapView[] = {
    {cmLabelTypes, TR_NOOP("Menus", "&Label Types...")}, kSep,
    {cmActualSize, TR_NOOP("Menus", "&Actual Size")},    {cmZoomIn, TR_NOOP("Menus", "Zoom 200%\tCtrl+I")},
    {cmZoomOut, TR_NOOP("Menus", "Zoom 50%\tCtrl+O")},   {cmFitInWindow, TR_NOOP("Menus", "Fit In Window\tCtrl+F")},
    {cmZoomRect, TR_NOOP("Menus", "Zoo&m In Rectangle")}, kSep,
    {cmRedraw, TR_NOOP("Menus", "&Redraw\tF10")}};
constexpr TMenuItem kMapTools[] = {
    {cmDbFieldTool, TR_NOOP("Menus", "&DB Record Field")}, {cmBarCodeTool, TR_NOOP("Menus", "&Bar Code")},
    {cmSerialTextTool, TR_NOOP("Menus", "&Serial Text")},  {cmFastAddress, TR_NOOP("Menus", "&Fast Address")},
    kSep,
    {cmPlaceClipart, TR_NOOP("Menus", "&Place Clipart")}, {cmFreehandTool, TR_NOOP("Menus", "Freeh&and")},
    {cmLineTool, TR_NOOP("Menus", "&Line")},              {cmRectangleTool, TR_NOOP("Menus", "&Rectangle")},
    {cmEllipseTool, TR_NOOP("Menus", "&Ellipse")},        {cmParabolaTool, TR_NOOP("Menus", "&Parabola")},
    {cmPolygonTool, TR_NOOP("Menus", "Po&lygon")},        {cmTextTool, TR_NOOP("Menus", "&Text")},
    {cmCircleTool, TR_NOOP("Menus", "&Circle")},          {cmSquareTool, TR_NOOP("Menus", "S&quare")},
    {cmRoundRectTool, TR_NOOP("Menus", "R&ound Rect")},   {cmHVLineTool, TR_NOOP("Menus", "&Horz/Vert Line")},
    {cmArcTool, TR_NOOP("Menus", "&Arc")}};
constexpr TMenuItem kMapOptions[] = {
    {cmColorPalette, TR_NOOP("Menus", "Color &Palette...")}, {cmScreenColor, TR_NOOP("Menus", "&Screen Color...")},
    {cmGrid, TR_NOOP("Menus", "&Grid...")}, {cmFonts, TR_NOOP("Menus", "&Fonts...")}, {cmMeasure, TR_NOOP("Menus", "&Measure")}};
// Shared with the database window's menu, as is kMapHelp below: an item added here shows up in
// both.
constexpr TMenuItem kMapWindow[] = {
    {cmCascade, TR_NOOP("Menus", "&Cascade")}, {cmTile, TR_NOOP("Menus", "&Tile")}, {cmArrangeIcons, TR_NOOP("Menus", "&Arrange icons")},
    {cmCloseAll, TR_NOOP("Menus", "C&lose All")}};
constexpr TMenuItem kMapHelp[] = {
    {cmHelpIndex, TR_NOOP("Menus", "&Index\tF1")}, {cmHelpOnHelp, TR_NOOP("Menus", "&Using help")}, kSep, {cmAbout, TR_NOOP("Menus", "&About...")}};
// The order counts: kMenus refers to the Window popup by its position here, so a popup inserted
// before it shifts that number.
constexpr TMenuPopup kMap[] = {
    {TR_NOOP("Menus", "&File"), kMapFile},       {TR_NOOP("Menus", "&Edit"), kMapEdit},     {TR_NOOP("Menus", "&View"), kMapView},
    {TR_NOOP("Menus", "&Tools"), kMapTools},     {TR_NOOP("Menus", "&Options"), kMapOptions}, {TR_NOOP("Menus", "&Window"), kMapWindow},
    {TR_NOOP("Menus", "&Help"), kMapHelp}};

// --- "MENUPAGEVIEW", the print preview's
constexpr TMenuItem kPageFile[] = {
    {cmClose, TR_NOOP("Menus", "&Close")}, kSep, {cmPrint, TR_NOOP("Menus", "&Print\tCtrl+Shift+F12")},
    {cmPrintSetup, TR_NOOP("Menus", "Prin&t setup")}, {cmPrintAlignmentPage, TR_NOOP("Menus", "Print &Alignment Page")},
    {cmPrinterOffset, TR_NOOP("Menus", "Printer O&ffset...")},
    {cmMergeDataFile, TR_NOOP("Menus", "&Merge from Data File...")}, {cmUseBuiltInDatabase, TR_NOOP("Menus", "&Use Built-in Database")}, kSep,
    kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep,
    {cmExit, TR_NOOP("Menus", "E&xit")}};
// The zoom items send the same commands as those of the design window's View popup, under other
// texts and without a key name.
constexpr TMenuItem kPagePage[] = {
    {cmZoomIn, TR_NOOP("Menus", "&ZoomIn")}, {cmZoomOut, TR_NOOP("Menus", "Zoom&Out")}, kSep,
    {cmFirstPage, TR_NOOP("Menus", "&First Page")}, {cmNextPage, TR_NOOP("Menus", "&Next Page")},
    {cmPreviousPage, TR_NOOP("Menus", "&Previous Page")}, {cmLastPage, TR_NOOP("Menus", "&Last Page")}};
constexpr TMenuItem kPageWindow[] = {
    {cmCascade, TR_NOOP("Menus", "&Cascade")}, {cmTile, TR_NOOP("Menus", "&Tile")}, {cmArrangeIcons, TR_NOOP("Menus", "&Arrange Icons")},
    {cmCloseAll, TR_NOOP("Menus", "C&lose All")}};
constexpr TMenuPopup kPageView[] = {
    {TR_NOOP("Menus", "&File"), kPageFile}, {TR_NOOP("Menus", "&Page"), kPagePage}, {TR_NOOP("Menus", "&Window"), kPageWindow}, {TR_NOOP("Menus", "&Help"), kMainHelp}};

// --- "MENUDBform", the database window's. Open shows its own key, Ctrl+F12 (Ctrl+N is
// New's).
constexpr TMenuItem kDbFile[] = {
    {cmNew, TR_NOOP("Menus", "&New\tCtrl+N")},        kSep,
    {cmOpen, TR_NOOP("Menus", "&Open...\tCtrl+F12")}, {cmClose, TR_NOOP("Menus", "&Close\tCtrl+F4")},
    {cmSave, TR_NOOP("Menus", "&Save\tShift+F12")},   kSep,
    {cmPrint, TR_NOOP("Menus", "&Print\tCtrl+Shift+F12")}, {cmPrintSetup, TR_NOOP("Menus", "Prin&t Setup")},
    kSep,
    {cmExportDatabase, TR_NOOP("Menus", "&Export Database...")}, {cmImportDataFile, TR_NOOP("Menus", "&Import Data File...")},
    kSep,
    kRecent1, kRecent2, kRecent3, kRecent4, kRecentSep,
    {cmExit, TR_NOOP("Menus", "E&xit")}};
constexpr TMenuItem kDbDatabase[] = {
    {cmClearRecord, TR_NOOP("Menus", "&Clear")},  {cmUpdateRecord, TR_NOOP("Menus", "&Update")},    {cmAddRecord, TR_NOOP("Menus", "&Add")},
    {cmFindRecords, TR_NOOP("Menus", "&Find Records")}, {cmGotoRecord, TR_NOOP("Menus", "&Goto Record #")},
    {cmDeleteRecord, TR_NOOP("Menus", "&Delete")},
    kSep,
    {cmDuplicateLabel, TR_NOOP("Menus", "&Duplicate Label")},
    kSep,
    {cmTopOfRecord, TR_NOOP("Menus", "&Top Of Record\tHome")}, {cmEndOfRecord, TR_NOOP("Menus", "&End Of Record\tEnd")},
    {cmNextRecord, TR_NOOP("Menus", "&Next Record\tDown arrow")}, {cmPrevRecord, TR_NOOP("Menus", "&Prev Record\tUp arrow")}};
constexpr TMenuPopup kDbForm[] = {
    {TR_NOOP("Menus", "&File"), kDbFile}, {TR_NOOP("Menus", "&DataBase"), kDbDatabase}, {TR_NOOP("Menus", "&Window"), kMapWindow}, {TR_NOOP("Menus", "&Help"), kMapHelp}};

// The entries stand in the order of TMenuId, because MenuResource uses the id as the index. The
// last field is the zero-based position of the Window popup: in kMap, File is 0, Edit 1, View 2,
// Tools 3, Options 4 and Window 5. A new menu needs its enumerator, its entry at the same place
// and a larger array size.
constexpr std::array<TMenuResource, 4> kMenus = {{
    {"MENUMAIN", kMain, std::nullopt},
    {"MENUMAP", kMap, 5},
    {"MENUPAGEVIEW", kPageView, 2},
    {"MENUDBform", kDbForm, 2},
}};

} // namespace

// The id is not range-checked, so it must be one of the enumerators.
const TMenuResource& MenuResource(TMenuId id) { return kMenus[static_cast<size_t>(id)]; }

TMenuId MenuOf(TWindowKind active)
{
    // There is no default label, so a compiler can warn when a new window kind has no case; until
    // it gets one, such a kind falls through to the main menu.
    switch (active) {
    case TWindowKind::Design: return TMenuId::Map;
    case TWindowKind::Preview: return TMenuId::PageView;
    case TWindowKind::Database: return TMenuId::DbForm;
    case TWindowKind::Frame: break;
    }
    return TMenuId::Main;
}

// Without a tab, find gives npos and substr then takes the whole text. "&New\tCtrl+N" gives
// "&New", with the "&" left in.
std::string_view MenuItemLabel(std::string_view text) { return text.substr(0, text.find('\t')); }

std::string_view MenuItemKeyName(std::string_view text)
{
    const size_t tab = text.find('\t');
    // The test is needed because npos + 1 wraps round to 0, which would return the whole label as
    // the key name.
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

const TMenuItem* FindMenuItem(const TMenuResource& menu, uint16_t command)
{
    for (const TMenuPopup& popup : menu.Popups) {
        for (const TMenuItem& item : popup.Items) {
            // Separators are passed over explicitly, so a search for command 0 gives nullptr and
            // not the first separator.
            if (!item.IsSeparator() && item.Command == command) return &item;
        }
    }
    return nullptr;
}

} // namespace tabulon

namespace tabulon {

// Relies on the four recent layout commands having consecutive numbers in order of place. The
// index is not checked, so it must be 0 to 3; a larger one would yield the number of some other
// command.
uint16_t RecentLayoutCommand(size_t index) { return uint16_t(cmRecentLayout1 + index); }

std::optional<size_t> RecentLayoutIndex(uint16_t command)
{
    // The range test comes first because the subtraction below is meaningful only inside it; it
    // also lets callers pass in any command.
    if (command < cmRecentLayout1 || command > cmRecentLayout4) return std::nullopt;
    return size_t(command - cmRecentLayout1);
}

namespace {

// The result is a view into path, so it lives no longer than the caller's string. Only "/" counts
// as a separator, and a path without one is taken whole as the name.
std::string_view FileNameOf(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A menu text shows an "&" of its own doubled.
void AppendShown(std::string& text, std::string_view s)
{
    // "R&D.LOF" becomes "R&&D.LOF"; a single "&" would mark the D as the item's access key and
    // vanish from the text.
    for (char c : s) {
        if (c == '&') text += '&';
        text += c;
    }
}

} // namespace

std::string RecentLayoutItemText(size_t index, std::string_view path)
{
    // This "&" is meant as a mark: it makes the digit the access key. It is therefore added
    // directly, while the file name goes through AppendShown. Index 0 gives "&1 ".
    std::string text = "&" + std::to_string(index + 1) + " ";
    AppendShown(text, FileNameOf(path));
    return text;
}

// Takes the short text and adds the folder only if another path in the list ends in the same name.
// The index must be below paths.size(), since it is used unchecked.
std::string RecentLayoutItemText(size_t index, const std::vector<std::string>& paths)
{
    const std::string_view path = paths[index];
    std::string text = RecentLayoutItemText(index, path);
    const std::string_view name = FileNameOf(path);
    // Comparing whole paths first keeps the item from matching itself; an exact repeat of the path
    // does not count either, as its folder would tell nothing apart. Case matters in both
    // comparisons.
    const bool shared = std::any_of(paths.begin(), paths.end(), [&](const std::string& other) {
        return other != path && FileNameOf(other) == name;
    });
    if (!shared) return text;
    // A long folder shows its end, where the folders differ most often.
    constexpr size_t kMaxFolder = 40;
    // The name is the tail of the path, so cutting its length off leaves the folder:
    // "/home/ann/old/ADDRESS.LOF" has 25 characters, the name 11, and the 14 left are
    // "/home/ann/old/".
    std::string_view folder = path.substr(0, path.size() - name.size());
    // The closing slash is dropped, except when the folder is the root, which would otherwise
    // become empty.
    if (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    text += " (";
    if (folder.size() > kMaxFolder) {
        text += "...";
        // The dots count towards the limit: of a folder of 50 characters the first 13 go and the
        // last 37 stay, 40 with the dots. Shortening comes before the "&" are doubled, so a
        // doubled pair cannot be cut in half.
        folder = folder.substr(folder.size() - (kMaxFolder - 3));
    }
    AppendShown(text, folder);
    text += ")";
    return text;
}

} // namespace tabulon
