#include "app/desktop/print/print_service.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrintDialog>
#include <QSettings>
#include <QSpinBox>

#include "app/desktop/dialogs/printer_offset_dialog.h"
#include "app/desktop/dialogs/start_label_dialog.h"
#include "core/base/translation.h"
#include "core/database/locate_fields.h"
#include "core/model/view_mapping.h"
#include "core/print/alignment_page.h"
#include "core/print/printer_metrics.h"
#include "core/print/data_file_merge.h"
#include "core/print/data_file_source.h"
#include "core/print/roll_page.h"
#include "core/stock/label_stock.h"
#include "core/program/program_state.h"
#include "qt/print/print_choices.h"
#include "qt/print/system_printer.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

// A job of more pages than this shows its progress, with a Cancel button.
constexpr int64_t kQuietPages = 3;

// The slashes make groups in QSettings: a printer named Office gets printers/Office/offset.
QString OffsetKey(const QString& printerName) { return QStringLiteral("printers/") + printerName + QStringLiteral("/offset"); }

// The dialog's Page Set. Qt hands it only to the print server, which would pick the odd or
// even sheets of the job as it comes out, copies and all; so the job picks the pages itself.
PageParity DialogPageParity(const QPrintDialog& dialog)
{
    const auto* pageSet = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    if (!pageSet || !pageSet->isEnabled()) return PageParity::All;
    switch (pageSet->currentIndex()) {
    case 1:
        return PageParity::Odd;
    case 2:
        return PageParity::Even;
    default:
        return PageParity::All;
    }
}

// "Copies from field" beside the dialog's copies count: none, or the field whose value says
// how many labels each record gets. Put into the copies' own group where Qt's dialog has one.
QComboBox* AddCopiesFieldChoice(QPrintDialog& dialog, const std::vector<std::string>& fields, int16_t chosen)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("copiesFieldCombo"));
    combo->addItem(UiText("PrintService", "None"));
    for (const std::string& name : fields) combo->addItem(QStringFromCp1252(name));
    combo->setCurrentIndex(chosen >= 0 && size_t(chosen) < fields.size() ? chosen + 1 : 0);
    auto* label = new QLabel(UiText("PrintService", "Copies from &field:"));
    label->setBuddy(combo);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(combo, 1);

    const auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
    QWidget* group = copies ? copies->parentWidget() : nullptr;
    if (auto* grid = group ? qobject_cast<QGridLayout*>(group->layout()) : nullptr) {
        grid->addLayout(row, grid->rowCount(), 0, 1, std::max(grid->columnCount(), 1));
    } else if (auto* box = group ? qobject_cast<QBoxLayout*>(group->layout()) : nullptr) {
        box->addLayout(row);
    } else if (auto* outer = qobject_cast<QBoxLayout*>(dialog.layout())) {
        outer->insertLayout(std::max(outer->count() - 1, 0), row);
    } else {
        auto* holder = new QWidget(&dialog);
        holder->setLayout(row);
    }
    return combo;
}

bool RunPrintDialog(QWidget* parent, QPrinter& printer, TPrintRequest& request, int32_t pageCount,
                    const std::vector<std::string>& fields)
{
    // The printer is kept for the run; what the last job chose must not print again unseen.
    ResetPrintChoices(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(1, std::max(pageCount, 1));
    // Qt's dialog checks a typed page set ("1,3-4") against the printer's page ranges before
    // it sets them from the text, so it would refuse every page set now that the printer
    // starts without a range; kept in step with the text, its check sees what was typed.
    if (auto* pageSet = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))) {
        QObject::connect(pageSet, &QLineEdit::textChanged, &dialog,
                         [&printer](const QString& text) { printer.setPageRanges(QPageRanges::fromString(text)); });
    }
    const QComboBox* copiesField = AddCopiesFieldChoice(dialog, fields, request.CopiesField);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The pages, their order and the copies are printed by the job itself.
    ReadPrintChoices(printer, DialogPageParity(dialog), request);
    request.CopiesField = static_cast<int16_t>(copiesField->currentIndex() - 1);
    return true;
}

// Wait cursor for a long command, put back however it ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TPrinterOffset LoadPrinterOffset(const QString& printerName)
{
    QSettings settings;
    const QStringList v = settings.value(OffsetKey(printerName)).toStringList();
    TPrinterOffset o;
    // Both values must be numbers from -50 to 50, or the whole offset falls back to 0, 0. A stored
    // pair of 60 and 2 therefore loses the 2 as well, and a nan fails the comparison.
    if (v.size() == 2) {
        bool okX = false, okY = false;
        const double x = v[0].toDouble(&okX), y = v[1].toDouble(&okY);
        if (okX && okY && std::abs(x) <= 50 && std::abs(y) <= 50) o = {x, y};
    }
    return o;
}

void SavePrinterOffset(const QString& printerName, const TPrinterOffset& offset)
{
    QSettings settings;
    settings.setValue(OffsetKey(printerName),
                      QStringList{QString::number(offset.AcrossMm), QString::number(offset.DownMm)});
}

TPrintService::TPrintService(TProgramState& state, QWidget* dialogParent)
    : state_(state), parent_(dialogParent), printer_(QPrinter::HighResolution)
{
    PrintDialog = [this](QPrinter& printer, TPrintRequest& request, int32_t pageCount) {
        const TDbLayout& fields = state_.Merging() ? state_.MergeRecords->Layout() : state_.Document.DbLayout;
        return RunPrintDialog(parent_, printer, request, pageCount, DbFieldNames(fields));
    };
    SetupDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent_);
        dialog.setWindowTitle(UiText("PrintService", "Print Setup"));
        return dialog.exec() == QDialog::Accepted;
    };
    OffsetDialog = [this](TPrinterOffset& offset, const QString& printerName) {
        return EditPrinterOffset(offset, printerName, state_.Ui, parent_.data());
    };
    StartLabelDialog = [this](TStartLabelForm& form) {
        return desktop::AskStartLabel(form, state_.ActiveStock, state_.Ui, parent_.data());
    };
}

// Defined here because the header only declares Printer, and deleting it through unique_ptr needs
// the full type.
TPrintService::~TPrintService() = default;

bool TPrintService::PreviewOpen() const { return IsPreviewOpen && IsPreviewOpen(); }

bool TPrintService::AskStartLabel(TStartLabelForm& form) { return StartLabelDialog(form); }

bool TPrintService::AskPrintJob(TPrintRequest& request, int32_t pageCount)
{
    if (!PrintDialog(printer_, request, pageCount)) return false;
    ReadPageSize();
    if (IsContinuous(state_.ActiveStock)) {
        // A roll prints each label on a page of its own size; Print puts the paper back after.
        ApplyRollPage(state_);
        SetPrinterLabelPage(printer_, {state_.PageWidth, state_.PageHeight});
    }
    const TPrinterOffset offset = LoadPrinterOffset(printer_.printerName());
    request.OffsetXMm = offset.AcrossMm;
    request.OffsetYMm = offset.DownMm;
    request.Cancelled = [this] { return progress_ && progress_->wasCanceled(); };
    chosen_ = std::make_unique<SystemPrinter>(printer_);
    return true;
}

tabulon::Printer& TPrintService::ChosenPrinter() { return *chosen_; }

void TPrintService::Progress(int64_t printed, int64_t total)
{
    if (total <= kQuietPages) return;
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(UiText("PrintService", "Printing labels..."), UiText("PrintService", "Cancel"),
                                                      0, int(total), parent_);
        progress_->setWindowTitle(QStringLiteral("Tabulon"));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(500);
    }
    progress_->setValue(int(printed));
    QApplication::processEvents();
}

void TPrintService::ReadPageSize()
{
    const PageSizeInches paper = PrinterPaper(printer_);
    if (paper.width > 0 && paper.height > 0) {
        state_.PageWidth = paper.width;
        state_.PageHeight = paper.height;
        state_.NoteChange(kChangedPaper);
    }
}

void TPrintService::Print()
{
    // A data file changed since it was read is read again first; one that cannot be any more
    // has been told of, and the labels it was meant for are not printed from another source.
    if (FollowMergeDataFile(state_) == TMergeFollow::Ended) return;
    // The labels' records: the built-in database's, or the data file's while merging.
    TDocumentRecords records(state_);
    const QPageLayout paper = printer_.pageLayout();
    {
        WaitCursor wait;
        PrintLabelsCommand(state_, records.Source(), *this);
    }
    progress_.reset();
    chosen_.reset();
    // A roll's label pages were for its job alone: the printer and the page view go back to
    // the paper.
    if (IsContinuous(state_.ActiveStock) && state_.PageWidth == RollPageWidth(state_.ActiveStock) &&
        state_.PageHeight == RollPageHeight(state_.ActiveStock)) {
        printer_.setPageLayout(paper);
        ReadPageSize();
        ResetPageView(state_.Document, state_.PageWidth, state_.PageHeight);
    }
}

void TPrintService::PrintSetup()
{
    const double width = state_.PageWidth, height = state_.PageHeight;
    if (!SetupDialog(printer_)) return;
    ReadPageSize();
    SystemPrinter device(printer_);
    ApplyPrinterMetrics(state_, device.Metrics());
    // The page view follows the paper at once, so the preview shows the new paper.
    if (state_.PageWidth != width || state_.PageHeight != height) {
        ResetPageView(state_.Document, state_.PageWidth, state_.PageHeight);
    }
}

void TPrintService::EditOffset()
{
    const QString name = printer_.printerName();
    TPrinterOffset offset = LoadPrinterOffset(name);
    // The offset is stored for the printer selected now, and only on OK.
    if (OffsetDialog(offset, name)) SavePrinterOffset(name, offset);
}

void TPrintService::PrintAlignmentPage()
{
    TPrintRequest request;
    if (!PrintDialog(printer_, request, 1)) return;
    ReadPageSize();
    const TPrinterOffset offset = LoadPrinterOffset(printer_.printerName());
    request.OffsetXMm = offset.AcrossMm;
    request.OffsetYMm = offset.DownMm;
    SystemPrinter device(printer_);
    WaitCursor wait;
    const TPrintResult r = tabulon::PrintAlignmentPage(state_, device, request);
    if (r.Outcome != PrintOutcome::Printed) {
        state_.Ui.MessageBox(Fill(Tr("Messages", "The alignment page could not be printed: %1"), {r.Error}), "Tabulon", MbButtons::Ok,
                             MbIcon::Stop);
    }
}

} // namespace tabulon::desktop
