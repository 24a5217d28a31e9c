#include "app/desktop/qt_ui/qt_ui_services.h"

#include <cstdio>

#include <QFileDialog>
#include <QMessageBox>

namespace tabulon::desktop {

TQtUiServices::TQtUiServices(QWidget* dialogParent) : parent_(dialogParent) {}

MbResult TQtUiServices::MessageBox(std::string_view text, std::string_view caption,
                                   MbButtons buttons, MbIcon icon)
{
    QMessageBox box(parent_);
    box.setText(QString::fromUtf8(text.data(), qsizetype(text.size())).replace("\n\r", "\n"));
    box.setWindowTitle(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    switch (icon) {
    case MbIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MbIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MbIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MbIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MbIcon::None: break;
    }
    switch (buttons) {
    case MbButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MbButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MbButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MbButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MbButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return MbResult::Ok;
    case QMessageBox::Yes: return MbResult::Yes;
    case QMessageBox::No: return MbResult::No;
    case QMessageBox::Retry: return MbResult::Retry;
    default: return MbResult::Cancel;
    }
}

void TQtUiServices::ConsoleLine(std::string_view line)
{
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

std::optional<std::string> TQtUiServices::ChooseFile(const FileDialogRequest& request)
{
    QStringList parts = QString::fromStdString(request.filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + " (" + parts[i + 1].replace(';', ' ') + " " + parts[i + 1].toUpper() + ")";
    }
    const QString filter = filters.join(";;");
    const QString name = request.save
        ? QFileDialog::getSaveFileName(parent_, QString::fromStdString(request.title),
                                       QString::fromStdString(request.initialName), filter)
        : QFileDialog::getOpenFileName(parent_, QString::fromStdString(request.title),
                                       QString::fromStdString(request.initialName), filter);
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

} // namespace tabulon::desktop
