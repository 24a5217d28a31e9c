/*
 * Builds the sort dialog on the stack, fills it from the caller's form, runs it and writes the
 * choices back after OK. The entries of a filled list stand in the same order as keyChoices, so a
 * list index is also an index into keyChoices, both on loading and on saving. An entry added to
 * the lists alone would break that match.
 */
#include "app/desktop/dialogs/sort_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/base/cp1252.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

bool EditSort(TSortForm& form, const std::vector<std::string>& keyChoices, int filledLists, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DBSORT"));
    dialog.setWindowTitle(UiText("SortDialog", "Sort Fields"));
    // The array is sized by kKeys: a text too many does not compile, while a key without a text
    // gets a null pointer here.
    const char* labels[TSortForm::kKeys] = {QT_TRANSLATE_NOOP("SortDialog", "&First "), QT_TRANSLATE_NOOP("SortDialog", "&Second"), QT_TRANSLATE_NOOP("SortDialog", "Third"), QT_TRANSLATE_NOOP("SortDialog", "Fourth"), QT_TRANSLATE_NOOP("SortDialog", "Fifth")};
    auto* fields = new QFormLayout;
    QComboBox* lists[TSortForm::kKeys];
    for (int k = 0; k < TSortForm::kKeys; ++k) {
        auto* list = new QComboBox;
        list->setObjectName(QStringLiteral("ctl%1").arg(101 + k));
        // With filledLists at 3, lists 0 to 2 are filled and the rest stay empty and disabled. An
        // empty list has the current index -1, which the loop after OK stores together with an
        // empty choice.
        if (k < filledLists) {
            for (const std::string& c : keyChoices) {
                // The first entry is the program's own text, shown in the user's language.
                const bool none = list->count() == 0 && c == kSortNotSelected;
                list->addItem(none ? UiText("SortDialog", kSortNotSelected.data()) : QString::fromStdString(Cp1252ToUtf8(c)));
            }
            // The stored index wins when it is in range; with four choices, -1 or 4 leads to a
            // search by the stored text instead. A text that is not found gives -1, which the
            // clamp below turns into the first entry.
            int index = form.KeyIndex[size_t(k)];
            if (index < 0 || index >= int(keyChoices.size())) {
                index = list->findText(QString::fromStdString(Cp1252ToUtf8(form.KeyChoice[size_t(k)])));
            }
            list->setCurrentIndex(std::max(index, 0));
        } else {
            list->setEnabled(false);
        }
        auto* label = new QLabel(UiText("SortDialog", labels[k]));
        label->setBuddy(list);
        fields->addRow(label, list);
        lists[k] = list;
    }
    // Two radio buttons with one parent exclude each other, so no group is needed. Descending is
    // preset only when its value is 1 and the other is not: 0 and 0, or 1 and 1, open as
    // ascending.
    auto* ascending = new QRadioButton(UiText("SortDialog", "&Ascending"));
    ascending->setObjectName(QStringLiteral("ctl110"));
    auto* descending = new QRadioButton(UiText("SortDialog", "&Descending"));
    descending->setObjectName(QStringLiteral("ctl111"));
    (form.DescendingChoice == 1 && form.AscendingChoice != 1 ? descending : ascending)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    // The widgets above were made without a parent; adding their layout here hands them to the
    // dialog, which destroys them with itself.
    layout->addLayout(fields);
    layout->addWidget(ascending);
    layout->addWidget(descending);
    layout->addWidget(buttons);
    // The size must be settled before the centre is taken. On a free area of 1920 by 1040 at the
    // origin, a 300 by 260 dialog goes to 959 - 149 = 810 and 519 - 129 = 390.
    dialog.adjustSize();
    if (const QScreen* screen = dialog.screen()) {
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    for (int k = 0; k < TSortForm::kKeys; ++k) {
        const int index = lists[k]->currentIndex();
        form.KeyIndex[size_t(k)] = index;
        // The choice is stored from keyChoices and not from the list, so a translated first entry
        // never gets into the form.
        form.KeyChoice[size_t(k)] = index >= 0 ? keyChoices[size_t(index)] : std::string();
    }
    form.AscendingChoice = ascending->isChecked() ? 1 : 0;
    form.DescendingChoice = descending->isChecked() ? 1 : 0;
    return true;
}

} // namespace tabulon::desktop
