/*
 * Lets the user choose between printing all labels and starting at a given row and column, and
 * edits the caller's form in place. The radio buttons decide whether the row and column fields are
 * visible. accept() collects the controls into a copy, has it checked against the label stock and
 * assigns it to form_ only when it passes, so Cancel or a refusal leaves the caller's values
 * alone. AskStartLabel() then has just the result to report.
 */
#include "app/desktop/dialogs/start_label_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/translation.h"
#include "core/base/user_messages.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

// A small sheet with its first four columns and rows numbered, so "row" and "column" read
// at a glance.
class SheetPicture : public QWidget {
public:
    using QWidget::QWidget;
    // The drawing takes 22 + 4 * 26 = 126 by 18 + 4 * 18 = 90 pixels, so it fits with some room at
    // the right and below. Larger cells in paintEvent() need a larger hint here.
    QSize sizeHint() const override { return {140, 110}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int cellW = 26, cellH = 18, left = 22, top = 18;
        p.fillRect(left, top, 4 * cellW, 4 * cellH, Qt::white);
        p.setPen(Qt::black);
        // One counter serves both directions: i is a column in the top numbers and a row in the
        // left numbers and the label outlines. The inset of 2 on each side makes a 26 by 18 cell a
        // 22 by 14 label.
        for (int i = 0; i < 4; ++i) {
            p.drawText(QRect(left + i * cellW, 0, cellW, top), Qt::AlignCenter, QString::number(i + 1));
            p.drawText(QRect(0, top + i * cellH, left, cellH), Qt::AlignCenter, QString::number(i + 1));
            for (int j = 0; j < 4; ++j) p.drawRoundedRect(left + j * cellW + 2, top + i * cellH + 2, cellW - 4, cellH - 4, 3, 3);
        }
    }
};

// Takes one byte as one character, the reverse of the toLatin1() in accept().
QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

} // namespace

// form, stock and messages are kept as references, so all three must outlive the dialog.
TStartLabelDialog::TStartLabelDialog(TStartLabelForm& form, const TLabelSpec& stock, UserMessages& messages,
                                     QWidget* parent)
    : QDialog(parent), form_(form), stock_(stock), messages_(messages)
{
    setObjectName(QStringLiteral("LABELOFS"));
    setWindowTitle(UiText("StartLabelDialog", "Label Setup Window"));
    allLabels_ = new QRadioButton(UiText("StartLabelDialog", "Print &all labels on the page"));
    allLabels_->setObjectName(QStringLiteral("ctl103"));
    specificLabel_ = new QRadioButton(UiText("StartLabelDialog", "&Start printing from a specific label"));
    specificLabel_->setObjectName(QStringLiteral("ctl104"));
    row_ = new QLineEdit(Latin1(form.Row.Text()));
    row_->setObjectName(QStringLiteral("ctl101"));
    // Set after the text, the limit also cuts a longer text that came with the form. At one byte
    // per character, accept() stores at most 39 bytes.
    row_->setMaxLength(39);
    column_ = new QLineEdit(Latin1(form.Column.Text()));
    column_->setObjectName(QStringLiteral("ctl102"));
    column_->setMaxLength(39);

    // The caption and both fields sit in one container, so ShowFields() hides or shows them with a
    // single call.
    fields_ = new QWidget;
    auto* fieldLayout = new QFormLayout(fields_);
    fieldLayout->setContentsMargins(20, 0, 0, 0);
    fieldLayout->addRow(new QLabel(UiText("StartLabelDialog", "Start printing at:")));
    auto* rowLabel = new QLabel(UiText("StartLabelDialog", "&Row"));
    rowLabel->setBuddy(row_);
    auto* columnLabel = new QLabel(UiText("StartLabelDialog", "&Column"));
    columnLabel->setBuddy(column_);
    fieldLayout->addRow(rowLabel, row_);
    fieldLayout->addRow(columnLabel, column_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() is virtual, so connecting the base class member still reaches the override below
    // and its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    auto* choices = new QVBoxLayout;
    choices->addWidget(allLabels_);
    choices->addWidget(specificLabel_);
    choices->addWidget(fields_);
    choices->addStretch();
    grid->addLayout(choices, 0, 0);
    grid->addWidget(new SheetPicture, 0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    (form.SpecificLabel == 1 ? specificLabel_ : allLabels_)->setChecked(true);
    // The two buttons exclude each other, so a change in either direction toggles this one and a
    // single connection is enough. The preset above was made before the connection, which is why
    // ShowFields() is also called directly.
    connect(allLabels_, &QRadioButton::toggled, this, [this] { ShowFields(); });
    ShowFields();
}

void TStartLabelDialog::ShowFields() { fields_->setVisible(specificLabel_->isChecked()); }

void TStartLabelDialog::accept()
{
    // Starting from a copy of the form keeps whatever members the controls do not cover.
    TStartLabelForm edited = form_;
    edited.AllLabels = allLabels_->isChecked() ? 1 : 0;
    edited.SpecificLabel = specificLabel_->isChecked() ? 1 : 0;
    edited.Row.SetText(row_->text().toLatin1().toStdString());
    edited.Column.SetText(column_->text().toLatin1().toStdString());
    std::string refusal;
    if (!CheckStartLabelForm(edited, stock_, refusal)) {
        messages_.MessageBox(refusal, Tr("Messages", "Label Setup Window"), MbButtons::Ok, MbIcon::Stop);
        // The row is checked first: with a good column in its place the form still fails
        // when the row is what was refused.
        TStartLabelForm rowOnly = edited;
        rowOnly.Column.SetText("1");
        std::string ignored;
        // Suppose row 2 passes and column 9 does not: 2 with column 1 is accepted, so the column
        // gets the focus. If row 9 is the bad one, the trial fails again and the row gets it. The
        // second message is thrown away, as the user has already seen the first.
        QLineEdit* refused = CheckStartLabelForm(rowOnly, stock_, ignored) ? column_ : row_;
        refused->setFocus();
        refused->selectAll();
        return;
    }
    // The form is written before the dialog closes, so it is complete when exec() returns to
    // AskStartLabel().
    form_ = edited;
    QDialog::accept();
}

bool AskStartLabel(TStartLabelForm& form, const TLabelSpec& stock, UserMessages& messages, QWidget* parent)
{
    TStartLabelDialog dialog(form, stock, messages, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tabulon::desktop
