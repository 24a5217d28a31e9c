#pragma once
// Long work's progress as a modal progress dialog with Cancel. It appears only once
// the work looks like taking more than about a second, so short imports flash nothing.
#include <memory>

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

#include "core/base/work_progress.h"

class QWidget;

namespace tabulon::desktop {

class TProgressDialog : public WorkProgress {
public:
    TProgressDialog(QWidget* parent, const QString& text);
    ~TProgressDialog() override;

    // The dialog, once the work has reported a step (for tests).
    QProgressDialog* Dialog() const { return dialog_.get(); }

protected:
    bool Report(int64_t done, int64_t total) override;

private:
    QWidget* parent_;
    QString text_;
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer sinceShown_;
};

} // namespace tabulon::desktop
