#pragma once
// The font dialog: the face, style and size of Qt's own font chooser, embedded without its
// buttons, and the text colour from sixteen.
#include <QDialog>

#include "core/base/colour.h"
#include "core/model/log_font.h"

class QComboBox;
class QFontDialog;

namespace tabulon::desktop {

class TFontDialog : public QDialog {
public:
    TFontDialog(const LogFont& font, TColorRef color, QWidget* parent);

    LogFont Font() const;
    TColorRef Color() const;
    QFontDialog* Chooser() const { return chooser_; }
    QComboBox* ColourBox() const { return colours_; }

private:
    LogFont base_;
    TColorRef color_;
    QFontDialog* chooser_;
    QComboBox* colours_;
};

} // namespace tabulon::desktop
