// The dialogs' rules: strict numbers, the range checks, the bar code dialog's view, the grid
// dialog's record and the palette's lists.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/design/dialog_forms.h"

#include "core/barcode/added_symbologies.h"
#include "core/barcode/symbol_options.h"
#include "core/design/bar_code_form.h"
#include "core/design/strict_number.h"

namespace tabulon {
namespace {

using ::testing::ElementsAre;

TEST(StrictNumber, TheWholeTextMustBeOneFiniteNumberInRange)
{
    struct Row {
        const char* text;
        std::optional<double> value;
    };
    // Both ends of the range belong to it, and blanks around the number are allowed. Hexadecimal,
    // infinite and overflowing input is refused although the C library's number reader would take
    // it, and so is any number with text left over after it.
    const Row rows[] = {
        {"2.5", 2.5},  {" 10 ", 10},     {"+1", 1},          {"1e1", 10},         {"0.1", 0.1},
        {"nan", {}},   {"inf", {}},      {"1e999", {}},      {"12abc", {}},       {"", {}},
        {"  ", {}},    {"1,5", {}},      {"0x10", {}},       {"10.0001", {}},     {"-0.5", {}},
        {"1 2", {}},   {".", {}},        {"--1", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ParseStrictNumber(r.text, 0.1, 10), r.value);
    }
    // The whole number reader goes by the spelling, not only the value: "6.0" is refused although
    // it equals 6. Twenty digits that overflow are refused too, not wrapped into the range.
    EXPECT_EQ(ParseStrictWholeNumber("60", 1, 60), 60);
    EXPECT_EQ(ParseStrictWholeNumber("61", 1, 60), std::nullopt);
    EXPECT_EQ(ParseStrictWholeNumber("6.0", 1, 60), std::nullopt);
    EXPECT_EQ(ParseStrictWholeNumber("99999999999999999999", 1, 60), std::nullopt);
}

TEST(DialogChecks, EachDialogRefusesItsFirstBadFieldWithTheRange)
{
    TDbFieldParams field;
    field.Length.SetText("12");
    field.Height.SetText("20");
    EXPECT_EQ(CheckDbFieldDialog(field), std::nullopt);
    field.Height.SetText("nan");
    EXPECT_EQ(CheckDbFieldDialog(field), (TFieldRefusal{109, "Value is not in the range 20 to 72."}));
    // The height is still "nan" at this point, so the refusal of 106 shows that the length is
    // checked before the height.
    field.Length.SetText("256");
    EXPECT_EQ(CheckDbFieldDialog(field), (TFieldRefusal{106, "Value is not in the range 1 to 255."}));

    TSerialTextParams serial;
    serial.Start.SetText("-200000000");
    serial.Length.SetText("15");
    serial.Increment.SetText("1");
    EXPECT_EQ(CheckSerialDialog(serial), std::nullopt);
    // "1e3" is a number but not one written as plain digits, so the increment is refused as a
    // whole number would be.
    serial.Increment.SetText("1e3");
    EXPECT_EQ(CheckSerialDialog(serial)->Control, 121);
    // Now both length and increment are bad, and the length, control 120, is the one reported.
    serial.Length.SetText("16");
    EXPECT_EQ(CheckSerialDialog(serial)->Control, 120);

    TGridBoxData grid;
    grid.XText = "60";
    grid.YText = "1";
    EXPECT_EQ(CheckGridBox(grid), std::nullopt);
    // The values just outside either end of 1 to 60, a negative one and a number with a unit after
    // it are refused alike. X stays valid at 60, so the refusal must point at the Y field.
    for (const char* bad : {"0", "61", "-1", "4mm"}) {
        SCOPED_TRACE(bad);
        grid.YText = bad;
        EXPECT_EQ(CheckGridBox(grid), (TFieldRefusal{102, "Value is not in the range 1 to 60."}));
    }
}

TEST(BarCodeDialog, ShowsAndChecksOnlyTheSettingsOfTheSymbology)
{
    struct Row {
        uint8_t symbology;
        TBarCodeDialogView view;
        std::optional<int> refused;  // with every number field out of range
    };
    // The same bad form is checked against every row. The X scale is refused exactly where the
    // third flag is set; symbology 3 shows no number field, so its bad values do not keep the
    // dialog open. The sixth flag is set for QR Code and DataMatrix, which have options to choose.
    const Row rows[] = {
        {0, {true, true, true, true, true}, kBarCodeXScale},
        {1, {false, false, true, false, true}, kBarCodeXScale},
        {2, {true, false, true, true, true}, kBarCodeXScale},
        {3, {false, false, false, false, true}, std::nullopt},
        {kSymCode128, {false, false, true, false, true, false}, kBarCodeXScale},
        {kSymQrCode, {false, false, true, false, true, true}, kBarCodeXScale},
        {kSymDataMatrix, {false, false, true, false, true, true}, kBarCodeXScale},
    };
    TBarCodeParams bad;
    bad.XScale.SetText("4");
    bad.YScale.SetText("4");
    bad.Ratio.SetText("x");
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.symbology));
        EXPECT_EQ(BarCodeDialogView(r.symbology), r.view);
        const auto refusal = CheckBarCodeDialog(bad, r.symbology);
        // The refusal is reduced to its control number, so that "nothing refused" can be compared
        // with the row as well.
        EXPECT_EQ(refusal ? std::optional<int>(refusal->Control) : std::nullopt, r.refused);
    }
    // With both scales acceptable, the ratio of 3.5 is the only value left to refuse. Symbologies
    // 2 and 0 use a ratio and refuse it; symbology 1 does not show one and ignores it.
    TBarCodeParams ratioOnly;
    ratioOnly.XScale.SetText("0.5");
    ratioOnly.YScale.SetText("3");
    ratioOnly.Ratio.SetText("3.5");
    EXPECT_EQ(CheckBarCodeDialog(ratioOnly, 2)->Control, kBarCodeRatio);
    EXPECT_EQ(CheckBarCodeDialog(ratioOnly, 0)->Control, kBarCodeRatio);
    EXPECT_EQ(CheckBarCodeDialog(ratioOnly, 1), std::nullopt);
}

TEST(BarCodeDialog, DataTheAddedSymbologyRefusesIsRefusedOnTheNumberWithTheLibrarysMessage)
{
    // The ratio text does double duty: for a QR Code "H1" asks for level H in version 1, too small
    // for these 16 letters, while a plain "2.5" is no option text and leaves the choice automatic.
    // EAN-13 takes 12 digits, without the check digit.
    const struct {
        const char* name;
        uint8_t symbology;
        const char* data;
        const char* ratio;
        const char* message;  // nothing: accepted
    } rows[] = {
        {"EAN-13 of 12 digits", kSymEan13, "400638133393", "2.5", nullptr},
        {"EAN-13 with a letter", kSymEan13, "40063813339A", "2.5", "Error 284: Invalid character in data (digits and \"+\" only)"},
        {"EAN-8 of 5 digits", kSymEan8, "12345", "2.5", "EAN-8 needs 7 digits (8 with its check digit)"},
        {"QR Code version 1 is too small", kSymQrCode, "ABCDEFGHIJKLMNOP", "H1", "starts with Error"},
        {"QR Code automatic", kSymQrCode, "ABCDEFGHIJKLMNOP", "2.5", nullptr},
        {"empty data is the creation step's", kSymEan13, "", "2.5", nullptr},
        {"the own symbologies check no data here", 1, "12", "2.5", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TBarCodeParams form = StartupBarCodeForm();
        form.Data.SetText(r.data);
        form.Ratio.SetText(r.ratio);
        const auto refusal = CheckBarCodeDialog(form, r.symbology);
        if (!r.message) {
            // The streamed message is evaluated only when the comparison fails, so an empty
            // refusal is not read through here.
            EXPECT_EQ(refusal, std::nullopt) << refusal->Message;
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->Control, kBarCodeData);
        // For the QR Code only the start of the library's message is fixed, so the rest of its
        // wording may change without breaking the test.
        if (std::string(r.message) == "starts with Error") {
            EXPECT_EQ(refusal->Message.rfind("Error ", 0), 0u) << refusal->Message;
        } else {
            EXPECT_EQ(refusal->Message, r.message);
        }
    }
}

TEST(BarCodeDialog, RadioButtonsAndTheDropDownAreOneChoice)
{
    const std::vector<std::string> entries = AddedSymbologyEntries();
    ASSERT_EQ(entries.size(), AddedSymbologies().size() + 1);
    EXPECT_EQ(entries[0], "(none)");
    EXPECT_EQ(entries[1], AddedSymbologies()[0].Name);

    // Opening: the own symbologies on their radio button, the added ones in the drop-down.
    EXPECT_EQ(BarCodeChoiceFor(2), (TBarCodeChoice{2, 0, 2}));
    // An added symbology leaves no radio button checked, hence -1. Added is an index into the
    // entries, where 0 is "(none)", so entry n belongs to element n - 1 of AddedSymbologies.
    const TBarCodeChoice qr = BarCodeChoiceFor(kSymQrCode);
    EXPECT_EQ(qr.Radio, -1);
    EXPECT_EQ(entries[size_t(qr.Added)], "QR Code");
    EXPECT_EQ(ChosenSymbology(qr), kSymQrCode);
    EXPECT_EQ(BarCodeChoiceFor(200), (TBarCodeChoice{0, 0, 0}));  // no such number

    // A drop-down entry clears the radio buttons; a radio button sets "(none)"; "(none)"
    // checks the radio button that was last checked.
    TBarCodeChoice c = BarCodeChoiceFor(3);
    // The third member keeps the last radio button while Radio is -1. That is how going back to
    // "(none)" finds button 3 again.
    c = ChooseAddedSymbology(c, 1);
    EXPECT_EQ(c.Radio, -1);
    EXPECT_EQ(ChosenSymbology(c), AddedSymbologies()[0].Number);
    c = ChooseAddedSymbology(c, 0);
    EXPECT_EQ(c, (TBarCodeChoice{3, 0, 3}));
    EXPECT_EQ(ChosenSymbology(c), 3);
    c = ChooseAddedSymbology(c, 2);
    // Checking a button also replaces the remembered one, so 3 is forgotten and both members
    // become 1.
    c = ChooseBarCodeRadio(c, 1);
    EXPECT_EQ(c, (TBarCodeChoice{1, 0, 1}));
    EXPECT_EQ(ChooseAddedSymbology(qr, 0), (TBarCodeChoice{0, 0, 0}));  // opened on one: Code 39
}

TEST(BarCodeDialog, TheOptionsOfAnOpenedQrCodeAreSelectedAndStoredBack)
{
    TBarCodeParams qr = StartupBarCodeForm();
    WriteSymbolOptions(qr, {3, 7});  // Q, version 7
    // The first argument is the symbology to show, the last the one the stored options belong to.
    // Only when they agree are the options selected: level 3 and version 7, whose side is 17 + 4 x
    // 7 = 45 modules.
    const TBarCodeOptionsForm opened = BarCodeOptionsForm(kSymQrCode, qr, kSymQrCode);
    EXPECT_TRUE(opened.Enabled);
    EXPECT_EQ(opened.Levels[size_t(opened.Level)], "Q (25 %)");
    EXPECT_EQ(opened.Sizes[size_t(opened.Size)], "7 (45 x 45)");

    // Another symbology starts automatic; one without options has none.
    const TBarCodeOptionsForm dm = BarCodeOptionsForm(kSymDataMatrix, qr, kSymQrCode);
    // The "Q7" in the form belongs to the QR Code and must not be read as a DataMatrix size, so
    // both choices fall back to 0.
    EXPECT_EQ((std::pair{dm.Level, dm.Size}), (std::pair{0, 0}));
    EXPECT_EQ(dm.Levels, (std::vector<std::string>{"ECC 200"}));
    EXPECT_EQ(dm.Sizes[6], "20 x 20");
    EXPECT_EQ(BarCodeOptionsForm(kSymCode128, qr, kSymQrCode), TBarCodeOptionsForm{});
    EXPECT_EQ(BarCodeOptionsForm(0, qr, kSymQrCode), TBarCodeOptionsForm{});

    TBarCodeParams form = qr;
    // The two choices are stored as list indexes, and the symbology decides how they are written:
    // level 4 with version 40 becomes "H40" for a QR Code.
    StoreBarCodeOptions(form, kSymDataMatrix, 0, 5);
    EXPECT_EQ(ReadSymbolOptions(form), (TSymbolOptions{0, 5}));
    StoreBarCodeOptions(form, kSymQrCode, 4, 40);
    EXPECT_EQ(form.Ratio.Text(), "H40");
    StoreBarCodeOptions(form, kSymCode128, 1, 1);  // no options: the ratio text stays
    EXPECT_EQ(form.Ratio.Text(), "H40");

    // The ratio edit shows the block's ratio, but not a QR Code's options.
    EXPECT_EQ(BarCodeRatioText(qr, kSymQrCode), "2.5");
    TBarCodeParams i25 = StartupBarCodeForm();
    // An ordinary ratio is passed through as typed. Only option text such as "Q7" is replaced by
    // 2.5 in the edit field.
    i25.Ratio.SetText("3");
    EXPECT_EQ(BarCodeRatioText(i25, 2), "3");
}

TEST(GridDialog, UnitAndStyleButtons)
{
    TGridBoxData data;
    EXPECT_EQ(data.Heading, "Enter grid size");
    // True stands for metric. One click changes both unit labels, the heading and the two buttons,
    // which must stay opposites because the dialog reads them as one choice.
    GridBoxUnitClicked(data, true);
    EXPECT_EQ(data.XUnit, "mm");
    EXPECT_EQ(data.Heading, "Grid size in mm(0.1 cm)");
    EXPECT_TRUE(data.Metric);
    EXPECT_FALSE(data.English);
    GridBoxUnitClicked(data, false);
    EXPECT_EQ(data.YUnit, "x 1/16\"");
    EXPECT_EQ(data.Heading, "Grid size in 1/16 inch");
    GridBoxStyleClicked(data, false);
    EXPECT_TRUE(data.Line);
    EXPECT_FALSE(data.Dot);

    // Opening on an inch layout after start-up keeps the start-up texts; a line grid turns
    // the style buttons.
    TLabelDocument doc;
    LayoutSettings settings = StartupLayoutSettings();
    settings.DotGrid = 0;
    TGridBoxData fresh;
    // PrepareGridBox takes the style from DotGrid, where 0 means lines. The heading changes only
    // with the unit, so it still has its start-up text here.
    PrepareGridBox(fresh, doc, settings);
    EXPECT_EQ(fresh.Heading, "Enter grid size");
    EXPECT_EQ(fresh.XText, "4");
    EXPECT_TRUE(fresh.Line);
}

TEST(Palette, EveryListSelectsTheStylesValueEvenWhenItIsNotOneOfItsOwn)
{
    TObjectStyle s = StartupStyle();
    s.PenColor = RGB(255, 0, 0);
    s.FillColor = NoFill;
    s.BackColor = RGB(128, 0, 0);
    s.HatchStyle = 0;
    s.PenWidth = 1;
    s.PenStyle = 0;
    auto lists = BuildPaletteLists(s);
    // The lists come in a fixed order: pen colour, fill colour, background colour, hatch, pen
    // width, pen style. The checks below rely on these indexes.
    EXPECT_EQ(lists[0].Id, kListPenColor);
    EXPECT_EQ(lists[0].Selected, 4);
    EXPECT_EQ(lists[1].Selected, 0);
    EXPECT_EQ(lists[2].Selected, 13);
    EXPECT_EQ(lists[3].Selected, 0);
    EXPECT_EQ(lists[4].Selected, 1);
    EXPECT_EQ(lists[5].Selected, 0);

    s.PenWidth = 15;
    s.FillColor = RGB(1, 2, 3);
    s.PenStyle = 9;
    lists = BuildPaletteLists(s);
    // A value the list does not offer is added at its end and selected there. Width 15 becomes the
    // twelfth entry, index 11, and the odd fill colour the eighteenth, index 17.
    EXPECT_EQ(lists[4].Values.size(), 12u);
    EXPECT_EQ(lists[4].Selected, 11);
    EXPECT_EQ(lists[1].Values.size(), 18u);
    EXPECT_EQ(lists[1].Selected, 17);
    EXPECT_EQ(lists[5].Values.back(), 9u);
    // Storing what every list selects changes nothing: open and cancel leaves the style.
    TObjectStyle stored = s;
    // Without the added entries this loop would write some offered width, colour and style over
    // the style's own.
    for (const auto& l : lists) StorePaletteChoice(stored, l.Id, l.Values[size_t(l.Selected)]);
    EXPECT_EQ(stored, s);
    StorePaletteChoice(stored, kListPenColor, RGB(0, 0, 255));
    EXPECT_EQ(stored.PenColor, RGB(0, 0, 255));
}

TEST(TextEdit, LineBreaksAreStoredAsCrLfInAtMost255Bytes)
{
    struct Row {
        const char* name;
        std::string edited, stored;
    };
    // CR LF, a lone LF and a lone CR each count as one break and are stored as two bytes. In the
    // last row 254 + 2 would make 256, so the break is dropped whole rather than split, and the
    // "y" after it is dropped too instead of moving up.
    const Row rows[] = {
        {"LF", "a\nb", "a\r\nb"},
        {"CR LF stays", "a\r\nb", "a\r\nb"},
        {"a lone CR", "a\rb", "a\r\nb"},
        {"two breaks", "a\n\nb", "a\r\n\r\nb"},
        {"cut at 255", std::string(300, 'x'), std::string(255, 'x')},
        {"a break that does not fit is left out", std::string(254, 'x') + "\ny", std::string(254, 'x')},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(StoredText(r.edited), r.stored);
        // Stored text survives being opened and stored again, so an edit box closed without
        // changes alters nothing.
        EXPECT_EQ(StoredText(TextForEditing(r.stored)), r.stored);
    }
    EXPECT_EQ(TextForEditing("a\r\nb"), "a\nb");
}

TEST(TextEdit, AnEditFitsWhenNothingOfItWouldBeCut)
{
    struct Row {
        const char* name;
        std::string edited;
        bool fits;
    };
    // The length that counts is the stored one: 253 characters and a break make 255 and fit, while
    // 254 and a break make 256 and do not, although the edited text has only 255.
    const Row rows[] = {
        {"255 characters", std::string(255, 'x'), true},
        {"256 characters", std::string(256, 'x'), false},
        {"a break counts two bytes", std::string(253, 'x') + "\n", true},
        {"a break past the end", std::string(254, 'x') + "\n", false},
        {"CR LF is one break", std::string(253, 'x') + "\r\n", true},
        {"empty", "", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FitsStoredText(r.edited), r.fits);
        // What fits is stored whole: each lone LF grows by its CR.
        const auto lf = std::count(r.edited.begin(), r.edited.end(), '\n');
        const auto cr = std::count(r.edited.begin(), r.edited.end(), '\r');
        // Subtracting the CRs leaves the lone LFs, as no row has a CR without its LF. For 253
        // characters and "\n" that is 254 + 1 = 255; with "\r\n" the 255 bytes stay as they are.
        if (r.fits) EXPECT_EQ(StoredText(r.edited).size(), r.edited.size() + size_t(lf - cr));
    }
}

} // namespace
} // namespace tabulon
