#pragma once
// Answers a modal dialog that a test makes open: a timer polls
// QApplication::activeModalWidget() and hands the first modal widget to the test's step
// (which clicks its buttons or rejects it). When none opens before the deadline, or the step
// leaves it open, the dialog is rejected and the test fails, so exec() always returns.
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace tabulon::desktop::testing {

class ModalAnswerer {
public:
    using Step = std::function<void(QWidget& modal)>;

    // Arms the answerer; the step runs once, on the first modal widget seen.
    explicit ModalAnswerer(Step step, int deadlineMs = 5000) : step_(std::move(step)), deadlineMs_(deadlineMs)
    {
        clock_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    ~ModalAnswerer()
    {
        timer_.stop();
        if (!answered_) ADD_FAILURE() << "no modal dialog opened";
    }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    bool Answered() const { return answered_; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !answered_) {
            answered_ = true;
            QPointer<QWidget> guard(modal);
            step_(*modal);
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
                ADD_FAILURE() << "the step left the modal dialog open";
                Reject(*guard);
            }
            timer_.stop();
            return;
        }
        if (clock_.elapsed() > deadlineMs_) {
            timer_.stop();
            if (modal) {
                ADD_FAILURE() << "a modal dialog stayed open past the deadline";
                Reject(*modal);
            }
        }
    }
    static void Reject(QWidget& w)
    {
        if (auto* d = qobject_cast<QDialog*>(&w)) {
            d->reject();
        } else {
            w.close();
        }
    }

    Step step_;
    int deadlineMs_;
    bool answered_ = false;
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace tabulon::desktop::testing
