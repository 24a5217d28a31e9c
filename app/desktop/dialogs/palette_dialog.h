#pragma once
// "CPLALL" ("Line and Fill Color Palette"): line colour, width and style, fill and back
// colour, hatch pattern and background mode of a style. Every choice goes into the style
// as it is made, so the style keeps it also when the dialog is cancelled.
#include <array>

#include <QDialog>

#include "core/model/object_style.h"

class QRadioButton;

namespace tabulon::desktop {

class TPaletteListBox;

class TPaletteDialog : public QDialog {
public:
    // The style is edited while the dialog is open; it must outlive the dialog.
    TPaletteDialog(TObjectStyle& style, QWidget* parent);

private:
    TObjectStyle& style_;
    std::array<TPaletteListBox*, 6> lists_{};
};

// Runs the dialog on the style; true for OK.
bool RunPaletteDialog(TObjectStyle& style, QWidget* parent);

} // namespace tabulon::desktop
