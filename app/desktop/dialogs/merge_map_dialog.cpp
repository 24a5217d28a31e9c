/*
 * Lets the user pair each database field of a label with a column of a data file. The constructor
 * builds one grid row per field with a column list and a sample label, and stores both under the
 * same index in columns_ and values_. A new choice in a list calls ShowValue for that row, which
 * fetches the sample from the form's first values. Form reads the lists back into a copy of the
 * form, which RunMergeMapDialog hands over after OK.
 */
#include "app/desktop/dialogs/merge_map_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/print/data_file_merge.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QLabel* Heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TMergeMapDialog::TMergeMapDialog(const TMergeMapForm& form, QWidget* parent) : QDialog(parent), form_(form)
{
    setObjectName(QStringLiteral("MERGEMAP"));
    setWindowTitle(UiText("MergeMapDialog", "Merge from Data File"));

    auto* intro = new QLabel(this);
    intro->setObjectName(ControlId(100));
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    intro->setMinimumWidth(380);
    // The two-argument arg fills both places in one pass, so a "%2" inside the data file's name
    // stays as it is.
    intro->setText(UiText("MergeMapDialog", "%1 holds %2. Each field of the label takes the column chosen beside it.")
                       .arg(Utf8(form.DataName), Utf8(RecordCountText(form.RecordCount))));

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->addWidget(Heading(UiText("MergeMapDialog", "Field"), rows), 0, 0);
    grid->addWidget(Heading(UiText("MergeMapDialog", "Column"), rows), 0, 1);
    grid->addWidget(Heading(UiText("MergeMapDialog", "First record"), rows), 0, 2);
    for (size_t k = 0; k < form.Rows.size(); ++k) {
        // Grid row 0 holds the headings, so field 0 goes into row 1.
        const int row = int(k) + 1;
        auto* field = new QLabel(rows);
        field->setTextFormat(Qt::PlainText);
        auto* column = new QComboBox(rows);
        column->setObjectName(QStringLiteral("column%1").arg(k));
        // Item 0 stands for no column, which puts every column one place further down: item =
        // column + 1. ShowValue and Form subtract the 1 again.
        column->addItem(UiText("MergeMapDialog", kMergeNoColumn));
        for (const std::string& name : form.Columns) column->addItem(Utf8(name));
        const int32_t chosen = form.Rows[k].Column;
        // With 5 columns, column 2 selects item 3, while -1 or 7 selects item 0.
        column->setCurrentIndex(chosen >= 0 && size_t(chosen) < form.Columns.size() ? chosen + 1 : 0);
        // The field's name is the list's label: the first nine take Alt+1 .. Alt+9.
        const QString name = Utf8(form.Rows[k].Field).replace(QLatin1Char('&'), QLatin1String("&&"));
        // A field "R&D" in the first row becomes "&1 R&&D": Alt+1 reaches its list and the doubled
        // ampersand shows as one.
        field->setText(k < 9 ? QStringLiteral("&%1 %2").arg(k + 1).arg(name) : name);
        field->setBuddy(column);
        auto* value = new QLabel(rows);
        value->setObjectName(QStringLiteral("value%1").arg(k));
        value->setTextFormat(Qt::PlainText);
        value->setMinimumWidth(160);
        grid->addWidget(field, row, 0);
        grid->addWidget(column, row, 1);
        grid->addWidget(value, row, 2);
        // Both vectors need their entry for row k before ShowValue(k) runs, as it indexes them
        // unchecked.
        columns_.push_back(column);
        values_.push_back(value);
        // Connected after the initial choice, so setting that choice doesn't call ShowValue; the
        // direct call below fills the first sample.
        connect(column, &QComboBox::currentIndexChanged, this, [this, k] { ShowValue(k); });
        ShowValue(k);
    }
    grid->setColumnStretch(2, 1);
    // The empty row after the last field takes the spare height and keeps the rows together at the
    // top.
    grid->setRowStretch(int(form.Rows.size()) + 1, 1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(ControlId(101));
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(rows->sizeHint().width() + 24);
    // The minimum height follows the rows up to 420: rows 300 high give 308, rows 600 high give
    // 420 and scroll.
    scroll->setMinimumHeight(std::min(rows->sizeHint().height() + 8, 420));

    if (form.Rows.empty()) {
        auto* none = new QLabel(UiText("MergeMapDialog", "The label has no database fields: each record prints one label."), rows);
        grid->addWidget(none, 1, 0, 1, 3);
    }

    QDialogButtonBox* buttons = OkCancelButtons(*this, UiText("MergeMapDialog", "OK"), UiText("MergeMapDialog", "Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);

    // Written as k + 1 < size because size() - 1 would wrap to a huge number when there are no
    // fields.
    for (size_t k = 0; k + 1 < columns_.size(); ++k) setTabOrder(columns_[k], columns_[k + 1]);
    if (!columns_.empty()) {
        setTabOrder(columns_.back(), buttons->button(QDialogButtonBox::Ok));
        columns_.front()->setFocus();
    }
}

void TMergeMapDialog::ShowValue(size_t row)
{
    const int c = columns_[row]->currentIndex() - 1;
    // No column, or a column without a first value, shows an empty sample.
    const std::string text = c >= 0 && size_t(c) < form_.FirstValues.size() ? form_.FirstValues[size_t(c)] : std::string();
    values_[row]->setText(Utf8(text));
}

TMergeMapForm TMergeMapDialog::Form() const
{
    TMergeMapForm form = form_;
    // Item 0 becomes -1, so a column that was out of range on opening comes back as -1 after OK.
    for (size_t k = 0; k < columns_.size(); ++k) form.Rows[k].Column = columns_[k]->currentIndex() - 1;
    return form;
}

bool RunMergeMapDialog(TMergeMapForm& form, QWidget* parent)
{
    TMergeMapDialog dialog(form, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    form = dialog.Form();
    return true;
}

} // namespace tabulon::desktop
