/*
 * Turns a symbology number into the state of two linked controls and back, and does the same for
 * the options of the symbologies that have them. The choice functions return a new value and keep
 * no state; only StoreBarCodeOptions writes, into the block it is given. An entry index has
 * meaning only with the list it was taken from, so the symbology is passed along with it.
 */
#include "core/design/bar_code_form.h"

#include "core/barcode/added_symbologies.h"
#include "core/barcode/symbol_options.h"
#include "core/barcode/symbology.h"
#include "core/model/text_object_forms.h"

namespace tabulon {

namespace {

bool HasOptions(uint8_t symbology)
{
    const TAddedSymbologyInfo* info = FindAddedSymbology(symbology);
    return info && info->HasOptions;
}

// A value the list does not offer selects entry 0.
int EntryOf(const std::vector<TSymbolChoice>& choices, int value)
{
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].Value == value) return int(i);
    }
    return 0;
}

std::vector<std::string> Captions(const std::vector<TSymbolChoice>& choices)
{
    std::vector<std::string> out;
    for (const auto& c : choices) out.push_back(c.Caption);
    return out;
}

// The sign is tested before the cast, since a negative entry would become a huge index.
int ValueOf(const std::vector<TSymbolChoice>& choices, int entry)
{
    return entry >= 0 && size_t(entry) < choices.size() ? choices[size_t(entry)].Value : 0;
}

} // namespace

std::vector<std::string> AddedSymbologyEntries()
{
    std::vector<std::string> entries{"(none)"};
    for (const TAddedSymbologyInfo& s : AddedSymbologies()) entries.push_back(s.Name);
    return entries;
}

TBarCodeChoice BarCodeChoiceFor(uint8_t symbology)
{
    if (symbology < kSymbologyCount) return {symbology, 0, symbology};
    const auto added = AddedSymbologies();
    for (size_t i = 0; i < added.size(); ++i) {
        // Entry 0 is "(none)", so element i is entry i + 1. No radio button was checked before, so
        // Code 39 is the one "(none)" will go back to.
        if (added[i].Number == symbology) return {-1, int(i) + 1, kSymCode39};
    }
    return {kSymCode39, 0, kSymCode39};
}

// The old choice is not needed: the button replaces both halves and becomes the one to return to.
TBarCodeChoice ChooseBarCodeRadio(TBarCodeChoice, int radio)
{
    if (radio < 0 || radio >= kSymbologyCount) radio = kSymCode39;
    return {radio, 0, radio};
}

TBarCodeChoice ChooseAddedSymbology(TBarCodeChoice choice, int entry)
{
    // With 2 added symbologies, entry 2 is the last one accepted; 0, 3 or a negative entry returns
    // to the last radio button.
    if (entry <= 0 || size_t(entry) > AddedSymbologies().size()) return ChooseBarCodeRadio(choice, choice.LastRadio);
    return {-1, entry, choice.LastRadio};
}

uint8_t ChosenSymbology(const TBarCodeChoice& choice)
{
    // The drop-down is looked at first; the radio button counts only when no valid entry is chosen
    // there.
    if (choice.Added > 0 && size_t(choice.Added) <= AddedSymbologies().size()) {
        return AddedSymbologies()[size_t(choice.Added) - 1].Number;
    }
    return uint8_t(choice.Radio >= 0 && choice.Radio < kSymbologyCount ? choice.Radio : kSymCode39);
}

TBarCodeOptionsForm BarCodeOptionsForm(uint8_t symbology, const TBarCodeParams& opened, uint8_t openedSymbology)
{
    TBarCodeOptionsForm form;
    if (!HasOptions(symbology)) return form;
    form.Enabled = true;
    const auto levels = ErrorCorrectionChoices(symbology), sizes = SymbolSizeChoices(symbology);
    form.Levels = Captions(levels);
    form.Sizes = Captions(sizes);
    // Option values belong to one symbology's lists, so after a switch they are not looked up and
    // both selections stay at entry 0.
    if (symbology == openedSymbology) {
        const TSymbolOptions options = ReadSymbolOptions(opened);
        form.Level = EntryOf(levels, options.Level);
        form.Size = EntryOf(sizes, options.Size);
    }
    return form;
}

void StoreBarCodeOptions(TBarCodeParams& form, uint8_t symbology, int levelEntry, int sizeEntry)
{
    if (!HasOptions(symbology)) return;
    WriteSymbolOptions(form, {ValueOf(ErrorCorrectionChoices(symbology), levelEntry),
                              ValueOf(SymbolSizeChoices(symbology), sizeEntry)});
}

std::string BarCodeRatioText(const TBarCodeParams& opened, uint8_t openedSymbology)
{
    if (HasOptions(openedSymbology)) return StartupBarCodeForm().Ratio.Text();
    return opened.Ratio.Text();
}

} // namespace tabulon
