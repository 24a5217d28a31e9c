/*
 * Shows numeric values as pictures in a combo box. A value is stored as the user data of an item
 * without text; the delegate paints the rows of the open list and paintEvent the closed box, both
 * by way of PaletteEntryImage. Box and delegate keep a reference to the caller's style, so a
 * repaint picks up the current line colour, and the style must outlive them.
 */
#include "app/desktop/dialogs/palette_list.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/design/palette_entry.h"
#include "qt/surface/image_surface.h"

namespace tabulon::desktop {

namespace {
constexpr double kScreenDpi = 96.0;
constexpr int kListWidth = 96;
} // namespace

QImage PaletteEntryImage(TPaletteListId list, uint32_t value, QSize size, const TObjectStyle& style, bool marked)
{
    // The surface is at least 1 by 1 pixel even for an empty size, while the entry is still drawn
    // to the size that was asked for.
    ImageSurface entry(std::max(size.width(), 1), std::max(size.height(), 1), kScreenDpi);
    DrawPaletteEntry(entry.surface, list, value, {0, 0, size.width(), size.height()}, style.PenColor, marked);
    entry.surface.End();
    return entry.image;
}

TPaletteEntryDelegate::TPaletteEntryDelegate(TPaletteListId list, const TObjectStyle& style, QObject* parent)
    : QStyledItemDelegate(parent), list_(list), style_(style)
{
}

void TPaletteEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    // The base class paint is not called, so the highlight of the current row comes from marked
    // alone.
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    painter->drawImage(option.rect.topLeft(),
                       PaletteEntryImage(list_, index.data(Qt::UserRole).toUInt(), option.rect.size(), style_, marked));
}

QSize TPaletteEntryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {kListWidth, kPaletteEntryHeight};
}

TPaletteListBox::TPaletteListBox(const TPaletteList& list, const TObjectStyle& style, QWidget* parent)
    : QComboBox(parent), id_(list.Id), style_(style)
{
    setObjectName(ControlId(list.Id));
    setItemDelegate(new TPaletteEntryDelegate(list.Id, style, this));
    // addItem stores its second argument under Qt::UserRole, the role that Value and the delegate
    // read back.
    for (uint32_t value : list.Values) addItem(QString(), QVariant::fromValue(value));
    // The selection is set before the signal is connected, so filling the box is not reported as a
    // choice.
    setCurrentIndex(list.Selected);
    setMinimumWidth(kListWidth + 24);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means no entry and has no value to report. An empty std::function would throw
        // when called, so chosen is tested too.
        if (index >= 0 && chosen) chosen(id_, Value(index));
    });
}

uint32_t TPaletteListBox::Value(int index) const { return itemData(index, Qt::UserRole).toUInt(); }

void TPaletteListBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0) return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Centres the entry in the edit field: with an entry height of 16, a field 20 pixels high puts
    // it (20 - 16) / 2 = 2 pixels below the top.
    const QRect entry(field.left(), field.top() + (field.height() - kPaletteEntryHeight) / 2, field.width(),
                      kPaletteEntryHeight);
    painter.drawImage(entry.topLeft(), PaletteEntryImage(id_, Value(currentIndex()), entry.size(), style_, hasFocus()));
}

} // namespace tabulon::desktop
