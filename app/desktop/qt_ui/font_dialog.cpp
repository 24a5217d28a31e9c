/*
 * Runs the font dialog around one running choice, held in weight_, italic_ and points_, with the
 * face kept as the list's current row. Picking a face refills the styles, picking a style sets
 * weight and slant, and a valid size text sets the points; each then refreshes the sample. While
 * code fills the lists, filling_ is raised so that the handlers do not take the change for a pick.
 * The constructor ends by storing CurrentFont() in shown_, and Font() measures the user's changes
 * against it.
 */
#include "app/desktop/qt_ui/font_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/desktop/qt_ui/font_choice.h"
#include "qt/surface/qt_colour.h"
#include "qt/surface/qt_font.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

// Shared by the size box's validator and PointsOfText, so both stop at the same size.
constexpr double kLargestPoints = 999;

QIcon Swatch(TColorRef c)
{
    QPixmap pm(16, 12);
    pm.fill(QColorFromColorRef(c));
    return QIcon(pm);
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The buddy gets the focus when the label's access key is pressed.
    label->setBuddy(buddy);
    return label;
}

// The size box's text as points; 0 when it is none the dialog takes.
double PointsOfText(const QString& text)
{
    bool ok = false;
    // Read in the C locale, as the validator is set and as DialogSizeText writes. An empty box,
    // "0.5" and "1000" all come out as 0.
    const double points = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && points >= 1 && points <= kLargestPoints ? points : 0;
}

} // namespace

TFontDialog::TFontDialog(const LogFont& font, TColorRef color, QWidget* parent)
    : QDialog(parent), base_(font), color_(color)
{
    setWindowTitle(UiText("FontDialog", "Font"));
    const QFont start = DialogFontFromLogFont(font);
    weight_ = start.weight();
    italic_ = start.italic();
    // pointSizeF() is -1 for a font sized in pixels; the dialog then starts at 12.
    points_ = start.pointSizeF() > 0 ? start.pointSizeF() : 12.0;

    familyEdit_ = new QLineEdit(this);
    familyEdit_->setObjectName(QStringLiteral("familyEdit"));
    families_ = new QListWidget(this);
    families_->setObjectName(QStringLiteral("family"));
    styles_ = new QListWidget(this);
    styles_->setObjectName(QStringLiteral("style"));
    styleEdit_ = new QLineEdit(this);
    styleEdit_->setReadOnly(true);
    styleEdit_->setFocusPolicy(Qt::NoFocus);
    sizeEdit_ = new QLineEdit(this);
    sizeEdit_->setObjectName(QStringLiteral("sizeEdit"));
    // The validator lets unfinished text such as an empty box through, so SizeEdited still checks
    // every text itself. The size box owns the validator and deletes it.
    auto* validator = new QDoubleValidator(1, kLargestPoints, 2, sizeEdit_);
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::StandardNotation);
    sizeEdit_->setValidator(validator);
    sizes_ = new QListWidget(this);
    sizes_->setObjectName(QStringLiteral("size"));
    strikeOut_ = new QCheckBox(UiText("FontDialog", "Stri&keout"), this);
    strikeOut_->setObjectName(QStringLiteral("strikeout"));
    underline_ = new QCheckBox(UiText("FontDialog", "&Underline"), this);
    underline_->setObjectName(QStringLiteral("underline"));
    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("colour"));
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFixedSize(220, 64);

    families_->setMinimumWidth(190);
    styles_->setMinimumWidth(120);
    sizeEdit_->setFixedWidth(64);
    sizes_->setFixedWidth(64);

    filling_ = true;
    QString entry;
    // The record's face is in the list even when it is not installed, and entry receives its
    // spelling there.
    families_->addItems(DialogFamilies(QStringFromCp1252(font.Face()), &entry));
    // An empty face prints in the substitute, which is shown; OK still keeps the empty name.
    if (entry.isEmpty()) entry = SubstituteFaceName(entry);
    const auto found = families_->findItems(entry, Qt::MatchExactly);
    // Without a match the first row is taken; with no families at all that is null, which the next
    // line allows for.
    families_->setCurrentItem(found.isEmpty() ? families_->item(0) : found.first());
    familyEdit_->setText(families_->currentItem() ? families_->currentItem()->text() : QString());
    for (int size : QFontDatabase::standardSizes()) sizes_->addItem(QString::number(size));
    sizeEdit_->setText(DialogSizeText(points_));
    // A size the list lacks, such as 9.75, stands in the box with no row picked.
    const auto sizeRow = sizes_->findItems(sizeEdit_->text(), Qt::MatchExactly);
    if (!sizeRow.isEmpty()) sizes_->setCurrentItem(sizeRow.first());
    strikeOut_->setChecked(start.strikeOut());
    underline_->setChecked(start.underline());
    filling_ = false;
    // Needs the current face row, which names the family, and weight_ and italic_, which choose
    // the style.
    FillStyles();

    for (const TNamedColour& c : FontDialogColours()) {
        // Each row carries its colour as data, which is where Color() reads a new choice from.
        colours_->addItem(Swatch(c.color), UiText("FontDialog", c.name), QVariant::fromValue<uint>(c.color));
    }
    // Rows were added in the table's order, so the table's index is the row number.
    colourShown_ = FontDialogColourIndex(color);
    if (colourShown_ < 0) {
        // A colour chosen elsewhere stays on offer, so OK does not change it.
        colours_->addItem(Swatch(color), UiText("FontDialog", "Custom"), QVariant::fromValue<uint>(color));
        colourShown_ = colours_->count() - 1;
    }
    colours_->setCurrentIndex(colourShown_);

    auto* lists = new QGridLayout;
    lists->addWidget(BuddyLabel(UiText("FontDialog", "&Font:"), familyEdit_, this), 0, 0);
    lists->addWidget(BuddyLabel(UiText("FontDialog", "Font st&yle:"), styles_, this), 0, 1);
    lists->addWidget(BuddyLabel(UiText("FontDialog", "&Size:"), sizeEdit_, this), 0, 2);
    lists->addWidget(familyEdit_, 1, 0);
    lists->addWidget(families_, 2, 0);
    lists->addWidget(styleEdit_, 1, 1);
    lists->addWidget(styles_, 2, 1);
    lists->addWidget(sizeEdit_, 1, 2);
    lists->addWidget(sizes_, 2, 2);

    auto* effects = new QGroupBox(UiText("FontDialog", "Effects"), this);
    auto* effectsLayout = new QFormLayout(effects);
    effectsLayout->addRow(strikeOut_);
    effectsLayout->addRow(underline_);
    effectsLayout->addRow(BuddyLabel(UiText("FontDialog", "Co&lor:"), colours_, this), colours_);
    auto* sampleBox = new QGroupBox(UiText("FontDialog", "Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_, 0, Qt::AlignCenter);
    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sampleBox, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so that SizeEdited can disable OK while the size text is not usable.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(lower);
    layout->addWidget(buttons);

    // textEdited fires for typing and not for setText, so FamilyPicked writing a picked name into
    // the box starts no new search.
    connect(familyEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typing a face's first letters finds it in the list; the typing stays as typed.
        for (int row = 0; row < families_->count() && !text.isEmpty(); ++row) {
            if (families_->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
                // Selecting the row runs FamilyPicked at once. With typing_ set it leaves the box
                // alone; otherwise typing "ar" would be replaced by the whole name of the face
                // found.
                typing_ = true;
                families_->setCurrentRow(row);
                typing_ = false;
                break;
            }
        }
    });
    // The handlers are connected after the first fill, so filling the boxes above has not run
    // them.
    connect(families_, &QListWidget::currentRowChanged, this, [this] { FamilyPicked(); });
    connect(styles_, &QListWidget::currentRowChanged, this, [this] { StylePicked(); });
    connect(sizes_, &QListWidget::currentRowChanged, this, [this] {
        // Writes the text and nothing more; the box's textChanged then brings the size to
        // SizeEdited, the one place that changes points_ after opening.
        if (!filling_ && sizes_->currentItem()) sizeEdit_->setText(sizes_->currentItem()->text());
    });
    // textChanged also fires for setText, unlike textEdited. The size list and SetCurrentFont
    // depend on that.
    connect(sizeEdit_, &QLineEdit::textChanged, this, [this](const QString& text) { SizeEdited(text); });
    connect(strikeOut_, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(underline_, &QCheckBox::toggled, this, [this] { ShowSample(); });

    // Taken once the widgets are filled, so that differences that come from showing the font do
    // not count as changes. An empty face shown as its substitute, for instance, is the same in
    // shown_ and in CurrentFont(), and the record's face stays empty.
    shown_ = CurrentFont();
    ShowSample();
}

QString TFontDialog::StyleFamily() const
{
    // What prints: the face, or the face the system puts in its place.
    return families_->currentItem() ? SubstituteFaceName(families_->currentItem()->text()) : QString();
}

// Shows the style nearest weight_ and italic_ without changing them. With 700 asked for, a face
// that has just a 400 style shows that one, and a later face with a bold style gets its bold
// again.
void TFontDialog::FillStyles()
{
    // Without the flag, selecting the nearest style would run StylePicked and overwrite the weight
    // and slant asked for.
    filling_ = true;
    styles_->clear();
    const QString family = StyleFamily();
    styles_->addItems(QFontDatabase::styles(family));
    const auto nearest = styles_->findItems(DialogStyleName(family, weight_, italic_), Qt::MatchExactly);
    if (!nearest.isEmpty()) styles_->setCurrentItem(nearest.first());
    // Lowers the flag outright instead of restoring its earlier value, so a caller in the middle
    // of its own filling would lose it here.
    filling_ = false;
}

void TFontDialog::FamilyPicked()
{
    if (filling_) return;
    if (families_->currentItem() && !typing_) familyEdit_->setText(families_->currentItem()->text());
    // The weight and slant asked for stay; the new face's nearest style shows them.
    FillStyles();
    // Called directly because filling_ kept StylePicked, which would have refreshed the sample,
    // from doing anything.
    ShowSample();
}

void TFontDialog::StylePicked()
{
    if (filling_ || !styles_->currentItem()) return;
    const QString family = StyleFamily(), style = styles_->currentItem()->text();
    // From here on the picked style's own weight and slant are the choice, replacing those the
    // dialog was opened with.
    weight_ = QFontDatabase::weight(family, style);
    // An oblique style counts as italic, as it does in DialogStyleName. The 12 is a size the call
    // requires; just the slant is read.
    italic_ = QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
    ShowSample();
}

void TFontDialog::SizeEdited(const QString& text)
{
    const double points = PointsOfText(text);
    // An unusable text disables OK, and points_ keeps the last good size, so the sample stays as
    // it was.
    if (ok_) ok_->setEnabled(points > 0);
    if (filling_ || points <= 0) return;
    points_ = points;
    // Selecting the row would otherwise write its text back into the box: a typed "12.0" finds the
    // row "12" and would be changed to it under the user's cursor.
    filling_ = true;
    const auto row = sizes_->findItems(DialogSizeText(points), Qt::MatchExactly);
    if (row.isEmpty()) sizes_->clearSelection();
    else sizes_->setCurrentItem(row.first());
    filling_ = false;
    ShowSample();
}

void TFontDialog::ShowSample()
{
    styleEdit_->setText(styles_->currentItem() ? styles_->currentItem()->text() : QString());
    // Built from the substitute family and the style's name, so it shows the face that prints.
    // CurrentFont() carries the listed face name with weight and slant instead.
    QFont f(StyleFamily());
    if (styles_->currentItem()) f.setStyleName(styles_->currentItem()->text());
    f.setPointSizeF(points_);
    f.setUnderline(underline_->isChecked());
    f.setStrikeOut(strikeOut_->isChecked());
    sample_->setFont(f);
}

QFont TFontDialog::CurrentFont() const
{
    QFont f(families_->currentItem() ? families_->currentItem()->text() : QString());
    f.setPointSizeF(points_);
    // QFont takes weights from 1 to 1000, while QFontDatabase::weight gives -1 for a style it does
    // not know.
    f.setWeight(QFont::Weight(std::clamp(weight_, 1, 1000)));
    f.setItalic(italic_);
    f.setUnderline(underline_->isChecked());
    f.setStrikeOut(strikeOut_->isChecked());
    return f;
}

void TFontDialog::SetCurrentFont(const QFont& font)
{
    // MatchFixedString ignores case. A family that is not listed leaves the current face in place.
    const auto found = families_->findItems(font.family(), Qt::MatchFixedString);
    if (!found.isEmpty()) families_->setCurrentItem(found.first());
    weight_ = font.weight();
    italic_ = font.italic();
    // Changing the face may already have filled the styles for the old weight and slant, so they
    // are chosen again for the new ones.
    FillStyles();
    // FillStyles holds the list's signal back, so the pick is made by hand; weight_ and italic_
    // become those of the style actually selected.
    StylePicked();
    // Goes through the box to SizeEdited, so the size is rounded to hundredths. A font sized in
    // pixels leaves the size as it is.
    if (font.pointSizeF() > 0) sizeEdit_->setText(DialogSizeText(font.pointSizeF()));
    strikeOut_->setChecked(font.strikeOut());
    underline_->setChecked(font.underline());
}

LogFont TFontDialog::Font() const { return LogFontFromDialogFont(CurrentFont(), shown_, base_); }

TColorRef TFontDialog::Color() const
{
    // The untouched row gives back the colour exactly as it came, including any bits above the 24
    // that choosing the row ignored.
    if (colours_->currentIndex() == colourShown_) return color_;
    return TColorRef(colours_->currentData().toUInt());
}

} // namespace tabulon::desktop
