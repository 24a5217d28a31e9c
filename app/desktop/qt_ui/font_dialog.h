#pragma once
// The font dialog: face, style and size lists, strike-out and underline, the text colour
// from sixteen, and a sample. The face list holds the layout's own face even when the
// system only substitutes another for it (the styles and the sample are then the
// substitute's, as it prints), and OK changes only what the user changed.
#include <QDialog>
#include <QFont>

#include "core/base/colour.h"
#include "core/model/log_font.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tabulon::desktop {

class TFontDialog : public QDialog {
public:
    TFontDialog(const LogFont& font, TColorRef color, QWidget* parent);

    LogFont Font() const;
    TColorRef Color() const;

    // What the dialog shows now: the face by its name in the list, the weight and slant of
    // the style last picked (the record's until then), the size, the effects.
    QFont CurrentFont() const;
    // Picks a font as a user would: its face, the style nearest its weight and slant, its
    // size and effects.
    void SetCurrentFont(const QFont& font);

    QLineEdit* FamilyEdit() const { return familyEdit_; }
    QListWidget* FamilyList() const { return families_; }
    QListWidget* StyleList() const { return styles_; }
    QLineEdit* SizeEdit() const { return sizeEdit_; }
    QListWidget* SizeList() const { return sizes_; }
    QCheckBox* StrikeOutBox() const { return strikeOut_; }
    QCheckBox* UnderlineBox() const { return underline_; }
    QComboBox* ColourBox() const { return colours_; }
    QLabel* Sample() const { return sample_; }

private:
    QString StyleFamily() const;
    void FamilyPicked();
    void StylePicked();
    void SizeEdited(const QString& text);
    void FillStyles();
    void ShowSample();

    LogFont base_;
    TColorRef color_;  // as the dialog was opened on it, so OK without a choice keeps it
    int colourShown_ = -1;
    QFont shown_;
    // The choice so far; the style and size boxes show the nearest they can.
    int weight_ = 400;
    bool italic_ = false;
    double points_ = 0;
    bool filling_ = false;  // the boxes are being filled, not picked from
    bool typing_ = false;   // the face list follows the face box

    QLineEdit* familyEdit_;
    QListWidget* families_;
    QListWidget* styles_;
    QLineEdit* styleEdit_;  // the style picked, above its list
    QLineEdit* sizeEdit_;
    QListWidget* sizes_;
    QCheckBox* strikeOut_;
    QCheckBox* underline_;
    QComboBox* colours_;
    QLabel* sample_;
    QPushButton* ok_ = nullptr;
};

} // namespace tabulon::desktop
