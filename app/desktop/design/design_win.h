#pragma once
// "Label & Database Design": the corner box, the two rulers, the canvas and the scroll bars,
// laid out and driven by the core's design controller. The window forwards commands, scroll
// positions and mouse moves; the system clipboard carries the objects as the layout's bytes.
// The canvas's right-button menu holds the editing commands, greyed by the controller's rule;
// its items go out as commands for the frame to route, as the menu bar's do.
#include <QWidget>

#include "core/design/design_controller.h"

class QMenu;
class QScrollBar;

namespace tabulon::desktop {

class TCanvas;
class TRuler;

class TLBdesignWin : public QWidget {
    Q_OBJECT
public:
    TLBdesignWin(TProgramState& state, QWidget* parent = nullptr);
    ~TLBdesignWin() override;

    TDesignController& Controller() { return controller_; }
    TCanvas& Canvas() { return *canvas_; }
    QScrollBar& ScrollBar(bool horizontal) { return horizontal ? *hScroll_ : *vScroll_; }
    TRuler& Ruler(bool horizontal) { return horizontal ? *hRuler_ : *vRuler_; }
    QMenu& CanvasMenu() { return *canvasMenu_; }

    // A command of the design window; false leaves it to the frame.
    bool RunCommand(int id);
    bool IsCommandEnabled(int id) const { return controller_.IsCommandEnabled(id); }
    // The program repainted the layout (another window changed it, a layout was opened).
    void Invalidate();
    // The layout, the stock or the paper changed: the canvas and rulers show it when painted.
    void LayoutChanged();
    // The closing question; false keeps the window.
    bool CanClose() { return controller_.CanClose(); }

signals:
    // Something the frame shows may have changed: the status line, the menus' enabled state.
    void StateChanged();
    // The Close command was not cancelled: the window may go.
    void CloseRequested();
    // An item of the canvas's menu was chosen.
    void CommandRequested(int command);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void LayOut();
    void AfterChange();
    void SyncScrollBars();
    void OfferClipboard();
    // True when the system clipboard's objects became the buffer.
    bool TakeClipboard();
    void MakeCanvasMenu();

    TProgramState& state_;
    TDesignController controller_;
    TRuler* corner_;
    TRuler* hRuler_;
    TRuler* vRuler_;
    TCanvas* canvas_;
    QScrollBar* hScroll_;
    QScrollBar* vScroll_;
    QMenu* canvasMenu_ = nullptr;
    bool syncing_ = false;
};

} // namespace tabulon::desktop
