#pragma once
// "Label Selection Menu": the stock list with the chosen sheet's picture and summary drawn
// live, a search box that filters the list (its arrow keys move in the list), and New, Delete, Customize, Import, OK and
// Cancel. The rules are the core's stock selection;
// closing by the title bar is Cancel.
#include <memory>

#include <QDialog>
#include <QImage>
#include <QPointer>

#include "core/commands/stock_windows.h"

class QLineEdit;
class QListWidget;

namespace tabulon::desktop {

class TLabelLayoutWin;

class TLabelSelectWin : public QDialog {
    Q_OBJECT
public:
    TLabelSelectWin(TProgramState& state, QWidget* parent = nullptr);
    ~TLabelSelectWin() override;

    TStockSelection& Selection() { return selection_; }
    QListWidget& List() { return *list_; }
    QLineEdit& Search() { return *search_; }
    TLabelLayoutWin* LayoutWindow() const { return layout_; }
    // The owner is closing: false keeps it (and this window) open.
    bool OwnerClosing();
    // Draws the sheet and the summary again (the layout window changed the stock).
    void ShowStock();
    const QImage& Picture() const { return picture_; }

    void accept() override;
    void reject() override;

signals:
    // The active stock or the list changed: the design window and the preview follow.
    void StockChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Up, Down, Page Up and Page Down in the search box move in the list, so typing and
    // choosing need no change of focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList();
    // New, Delete and Customize only while the chosen line shows.
    void EnableActions();

    TProgramState& state_;
    TStockSelection selection_;
    QListWidget* list_;
    QLineEdit* search_;
    QPointer<TLabelLayoutWin> layout_;
    QImage picture_;
};

} // namespace tabulon::desktop
