/*
 * Embeds Qt's font chooser and a colour combo box in a single dialog under one OK and Cancel pair.
 * The constructor fills both from the font and colour it is given. Nothing is written back to the
 * caller: after an accepted exec(), Font() and Color() read the answers from the live widgets.
 */
#include "app/desktop/qt_ui/font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/desktop/qt_ui/font_choice.h"
#include "qt/surface/qt_colour.h"

namespace tabulon::desktop {

namespace {
QIcon Swatch(TColorRef c)
{
    QPixmap pm(16, 12);
    pm.fill(QColorFromColorRef(c));
    return QIcon(pm);
}
} // namespace

TFontDialog::TFontDialog(const LogFont& font, TColorRef color, QWidget* parent)
    : QDialog(parent), base_(font), color_(color & 0xFFFFFF)
{
    setWindowTitle(QStringLiteral("Font"));
    chooser_ = new QFontDialog(this);
    // As a QDialog the chooser would open as a window of its own even with a parent; plain widget
    // flags let it sit in the layout below.
    chooser_->setWindowFlags(Qt::Widget);
    chooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    chooser_->setCurrentFont(DialogFontFromLogFont(font));

    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("colour"));
    for (const TNamedColour& c : FontDialogColours()) {
        colours_->addItem(Swatch(c.color), QString::fromLatin1(c.name), QVariant::fromValue<uint>(c.color));
    }
    // A negative index means the colour is not a named one. With sixteen named colours the extra
    // entry makes count() 17, so index becomes 16.
    int index = FontDialogColourIndex(color_);
    if (index < 0) {
        // A colour chosen elsewhere stays on offer, so OK does not change it.
        colours_->addItem(Swatch(color_), QStringLiteral("Custom"), QVariant::fromValue<uint>(color_));
        index = colours_->count() - 1;
    }
    colours_->setCurrentIndex(index);

    auto* colourRow = new QFormLayout;
    auto* label = new QLabel(QStringLiteral("Co&lor:"), this);
    label->setBuddy(colours_);
    colourRow->addRow(label, colours_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    chooser_->setVisible(true);
    // Escape and Enter inside the chooser end the whole dialog, not only the chooser.
    connect(chooser_, &QDialog::rejected, this, &QDialog::reject);
    connect(chooser_, &QDialog::accepted, this, &QDialog::accept);
}

LogFont TFontDialog::Font() const { return LogFontFromDialogFont(chooser_->currentFont(), base_); }

// Each entry carries its colour as item data, so the added "Custom" entry needs no special case
// here.
TColorRef TFontDialog::Color() const { return TColorRef(colours_->currentData().toUInt()); }

} // namespace tabulon::desktop
