/*
 * Exercises the limits that the text object dialogs put on typed values, and the values they start
 * with. IsWholeNumberInRange is tried alone first; the form tests then edit a start-up form and
 * expect either no value or a TRangeRefusal holding the control's number and the lowest and
 * highest value allowed. Edits build up within a test, so the order of its lines matters.
 */
#include "core/model/text_object_forms.h"

#include <vector>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(TextObjectFormsTest, WholeNumbersInRange)
{
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"1", true}, {"255", true}, {" 12 ", true}, {"+7", true}, {"0", false}, {"256", false},
        {"", false}, {"  ", false}, {"-", false}, {"12a", false}, {"1.5", false},
        {"99999999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsWholeNumberInRange(c.text, 1, 255), c.expected);
    }
    // Both ends belong to the range: the limit itself passes and one beyond it fails.
    EXPECT_TRUE(IsWholeNumberInRange("-200000000", -200000000, 200000000));
    EXPECT_FALSE(IsWholeNumberInRange("-200000001", -200000000, 200000000));
}

TEST(TextObjectFormsTest, DbFieldFormRanges)
{
    TDbFieldParams f = StartupDbFieldForm();
    EXPECT_EQ(f.Name.Text(), "Enter Field Name");
    EXPECT_EQ(f.Length.Text(), "12");
    EXPECT_EQ(f.Height.Text(), "20");
    EXPECT_EQ(CheckDbFieldForm(f), std::nullopt) << "the start-up form is accepted";

    f.Height.SetText("73");
    EXPECT_EQ(CheckDbFieldForm(f), (TRangeRefusal{109, 20, 72}));
    f.Height.SetText("19");
    EXPECT_EQ(CheckDbFieldForm(f), (TRangeRefusal{109, 20, 72}));
    // Height is still 19, so two fields are out of range at once and the refusal must name 106,
    // not 109.
    f.Length.SetText("256");  // the first control in the dialog's order is named
    EXPECT_EQ(CheckDbFieldForm(f), (TRangeRefusal{106, 1, 255}));
    f.Length.SetText("255");
    f.Height.SetText("72");
    EXPECT_EQ(CheckDbFieldForm(f), std::nullopt);
}

TEST(TextObjectFormsTest, SerialFormRanges)
{
    TSerialTextParams f = StartupSerialForm();
    EXPECT_EQ(f.Start.Text(), "1");
    EXPECT_EQ(f.Length.Text(), "6");
    EXPECT_EQ(f.Increment.Text(), "1");
    EXPECT_EQ(f.PadNone, 1);
    EXPECT_EQ(CheckSerialForm(f), std::nullopt) << "the start-up form is accepted";

    f.Increment.SetText("-10000001");
    EXPECT_EQ(CheckSerialForm(f), (TRangeRefusal{121, -10000000, 10000000}));
    // Put back on its limit, so that the length 16 is the one value out of range.
    f.Increment.SetText("-10000000");
    f.Length.SetText("16");
    EXPECT_EQ(CheckSerialForm(f), (TRangeRefusal{120, 1, 15}));
    f.Length.SetText("15");
    f.Start.SetText("200000001");
    EXPECT_EQ(CheckSerialForm(f), (TRangeRefusal{101, -200000000, 200000000}));
    f.Start.SetText("-200000000");
    EXPECT_EQ(CheckSerialForm(f), std::nullopt);
    // Text that is no number gets the same refusal as a number out of range.
    f.Start.SetText("abc");
    EXPECT_EQ(CheckSerialForm(f), (TRangeRefusal{101, -200000000, 200000000}));
}

TEST(TextObjectFormsTest, TheBarCodeAndTextDialogsStartWithCode39AndOneBlank)
{
    const TBarCodeParams b = StartupBarCodeForm();
    EXPECT_EQ(std::vector<int>({b.Code39, b.UpcA, b.I2of5, b.Postnet}), std::vector<int>({1, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>({b.PrintDigits, b.CheckDigit, b.StartStop}), std::vector<int>({1, 1, 1}));
    EXPECT_EQ(b.XScale.Text(), "1");
    EXPECT_EQ(b.YScale.Text(), "1");
    EXPECT_EQ(b.Ratio.Text(), "2.5");
    EXPECT_EQ(b.Data.Text(), "");
    const auto text = StartupTextForm();
    // The text begins as one blank followed by its terminator, not as an empty string.
    EXPECT_EQ(text[0], ' ');
    EXPECT_EQ(text[1], 0);
}

} // namespace
} // namespace tabulon
