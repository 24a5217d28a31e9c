#pragma once
// "Label Layout": the active stock's lengths and counts, each stored as it is typed (when the
// whole text is a number in its field's range), the sheet picture following them.
#include <QDialog>
#include <QImage>

#include "core/commands/stock_windows.h"

class QLineEdit;

namespace tabulon::desktop {

class TLabelLayoutWin : public QDialog {
    Q_OBJECT
public:
    TLabelLayoutWin(TProgramState& state, TStockSelection* selection, QWidget* parent = nullptr);

    QLineEdit* Field(int controlId) const;
    const QImage& Picture() const { return picture_; }

    void accept() override;

signals:
    void StockEdited();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawSheet();

    TProgramState& state_;
    TStockLayoutEdit edit_;
    QImage picture_;
};

} // namespace tabulon::desktop
