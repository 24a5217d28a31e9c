/*
 * Edits the line and fill settings of an object style in place, through six drop-down lists and
 * two background mode buttons. The core builds the lists' contents from the style; each list box
 * reports a choice through its chosen callback, which stores it in the style and repaints the
 * lists. The list boxes and the dialog refer to the same style object, so a repaint picks up the
 * new value without any copying.
 */
#include "app/desktop/dialogs/palette_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "app/desktop/dialogs/palette_list.h"
#include "core/design/dialog_forms.h"
#include "core/design/palette_entry.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

TPaletteDialog::TPaletteDialog(TObjectStyle& style, QWidget* parent) : QDialog(parent), style_(style)
{
    setObjectName(QStringLiteral("CPLALL"));
    setWindowTitle(UiText("PaletteDialog", "Line and Fill Color Palette"));

    const std::array<TPaletteList, 6> lists = BuildPaletteLists(style);
    for (size_t i = 0; i < lists.size(); ++i) {
        auto* box = new TPaletteListBox(lists[i], style_, this);
        // Captures this and not the loop's variables, since it runs long after the loop has ended.
        // It goes through lists_, whose entries are null until the loop has filled them, so it
        // must not be called before then.
        box->chosen = [this](TPaletteListId id, uint32_t value) {
            StorePaletteChoice(style_, id, value);
            // The width and style samples show the line colour chosen now.
            for (TPaletteListBox* list : lists_) list->update();
        };
        lists_[i] = box;
    }
    // Finds a list by its id, so the form below doesn't depend on the order in which the core
    // returns the lists. An id that isn't there gives the first list, never null.
    const auto list = [this](TPaletteListId id) {
        for (TPaletteListBox* l : lists_) {
            if (l->Id() == id) return l;
        }
        return lists_[0];
    };
    const auto row = [](QFormLayout* form, const char* text, QWidget* field) {
        auto* label = new QLabel(UiText("PaletteDialog", text));
        label->setBuddy(field);
        form->addRow(label, field);
    };

    auto* line = new QGroupBox(UiText("PaletteDialog", "Line"), this);
    line->setObjectName(ControlId(108));
    // Rows added to this layout move their list from the dialog to the group box, which then owns
    // it.
    auto* lineRows = new QFormLayout(line);
    row(lineRows, QT_TRANSLATE_NOOP("PaletteDialog", "Color"), list(kListPenColor));
    row(lineRows, QT_TRANSLATE_NOOP("PaletteDialog", "Width"), list(kListPenWidth));
    row(lineRows, QT_TRANSLATE_NOOP("PaletteDialog", "Style"), list(kListPenStyle));

    auto* fill = new QGroupBox(UiText("PaletteDialog", "Area Fill"), this);
    fill->setObjectName(ControlId(107));
    auto* fillRows = new QFormLayout(fill);
    row(fillRows, QT_TRANSLATE_NOOP("PaletteDialog", "Front"), list(kListFillColor));
    row(fillRows, QT_TRANSLATE_NOOP("PaletteDialog", "Back"), list(kListBackColor));
    row(fillRows, QT_TRANSLATE_NOOP("PaletteDialog", "Pattern"), list(kListHatch));
    auto* opaque = new QRadioButton(UiText("PaletteDialog", "&Opaque"), fill);
    opaque->setObjectName(ControlId(109));
    auto* transparent = new QRadioButton(UiText("PaletteDialog", "&Transparent"), fill);
    transparent->setObjectName(ControlId(110));
    (PaletteOpaqueChecked(style) ? opaque : transparent)->setChecked(true);
    // clicked comes only from the button the user pressed, so one mode is stored per click;
    // toggled would also fire for the button being switched off.
    connect(opaque, &QRadioButton::clicked, this, [this] { StorePaletteBackMode(style_, true); });
    connect(transparent, &QRadioButton::clicked, this, [this] { StorePaletteBackMode(style_, false); });
    auto* modes = new QHBoxLayout;
    modes->addWidget(opaque);
    modes->addWidget(transparent);
    fillRows->addRow(modes);

    auto* groups = new QHBoxLayout;
    groups->addWidget(line, 0, Qt::AlignTop);
    groups->addWidget(fill);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(OkCancelButtons(*this, QStringLiteral("OK"), UiText("PaletteDialog", "Cancel")));

    // Tab order is set by hand: down the line group, down the fill group, then the two mode
    // buttons.
    QWidget* order[] = {list(kListPenColor), list(kListPenWidth), list(kListPenStyle), list(kListFillColor),
                        list(kListBackColor), list(kListHatch), opaque, transparent};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    list(kListPenColor)->setFocus();
}

bool RunPaletteDialog(TObjectStyle& style, QWidget* parent)
{
    TPaletteDialog dialog(style, parent);
    // The result tells only how the dialog was closed. A caller that wants Cancel to undo the
    // changes must keep a copy of the style and restore it.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tabulon::desktop
