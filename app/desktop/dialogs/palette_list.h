#pragma once
// One drop-down list of the palette: its entries hold no text, each is drawn through the
// core's surface as what its value stands for, 16 pixels high.
#include <cstdint>
#include <functional>

#include <QComboBox>
#include <QImage>
#include <QStyledItemDelegate>

#include "core/design/dialog_forms.h"
#include "core/model/object_style.h"

namespace tabulon::desktop {

// The picture of one entry; the width and style samples take the style's line colour.
QImage PaletteEntryImage(TPaletteListId list, uint32_t value, QSize size, const TObjectStyle& style, bool marked);

class TPaletteEntryDelegate : public QStyledItemDelegate {
public:
    TPaletteEntryDelegate(TPaletteListId list, const TObjectStyle& style, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TPaletteListId list_;
    const TObjectStyle& style_;
};

class TPaletteListBox : public QComboBox {
public:
    // Holds the list's values with its selected entry chosen; a choice is told to chosen.
    TPaletteListBox(const TPaletteList& list, const TObjectStyle& style, QWidget* parent);
    TPaletteListId Id() const { return id_; }
    uint32_t Value(int index) const;
    std::function<void(TPaletteListId, uint32_t)> chosen;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPaletteListId id_;
    const TObjectStyle& style_;
};

} // namespace tabulon::desktop
