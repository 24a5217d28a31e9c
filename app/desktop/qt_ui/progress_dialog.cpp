#include "app/desktop/qt_ui/progress_dialog.h"

#include <QApplication>

#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {
// Steps come once a record; the dialog is told at most this often (milliseconds), which
// keeps events flowing without letting drawing cost the work its speed.
constexpr qint64 kReportInterval = 50;
constexpr int kShowAfter = 1000;

// QProgressDialog counts in int; a count past that is scaled down.
int Scaled(int64_t value, int64_t total)
{
    constexpr int64_t kMax = 1 << 30;
    return total <= kMax ? int(value) : int(value * kMax / total);
}
} // namespace

TProgressDialog::TProgressDialog(QWidget* parent, const QString& text) : parent_(parent), text_(text) {}

TProgressDialog::~TProgressDialog() = default;

bool TProgressDialog::Report(int64_t done, int64_t total)
{
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(text_, UiText("ProgressDialog", "Cancel"), 0, Scaled(total, total), parent_);
        dialog_->setWindowTitle(QStringLiteral("Tabulon"));
        // Nothing else may start while the work runs: the windows take no input until it ends.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(kShowAfter);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setValue(0);
        sinceShown_.start();
    } else if (sinceShown_.elapsed() < kReportInterval && done < total) {
        return !dialog_->wasCanceled();
    }
    sinceShown_.restart();
    dialog_->setValue(Scaled(done, total));
    // Cancel must be heard once the dialog shows; before it does, no click or key may reach
    // a window (which could start another command in the middle of this one).
    QApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !dialog_->wasCanceled();
}

} // namespace tabulon::desktop
