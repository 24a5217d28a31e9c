#include "app/desktop/database/db_form_view.h"

#include <functional>

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "app/desktop/database/db_entry_box.h"
#include "core/base/cp1252.h"
#include "core/program/program_state.h"
#include "qt/surface/qt_surface.h"

namespace tabulon::desktop {

namespace {

QString FromCp1252(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// The content shows the backing picture, drawn first when it is stale; painting never
// touches the boxes.
class FormContent : public QWidget {
public:
    FormContent(const QImage& picture, std::function<void()> compose, QWidget* parent)
        : QWidget(parent), picture_(picture), compose_(std::move(compose))
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        compose_();
        QPainter p(this);
        p.drawImage(0, 0, picture_);
    }

private:
    const QImage& picture_;
    std::function<void()> compose_;
};

} // namespace

TDbFormView::TDbFormView(TProgramState& state, QWidget* parent)
    : QScrollArea(parent), state_(state), form_(state)
{
    setObjectName(QStringLiteral("DBformWin"));
    // The form is typed into, not scrolled with keys: the window gives its focus to the
    // first entry box (the sub-window's focus goes to the first child that takes focus), so
    // typing starts at once, as in a dialog.
    setFocusPolicy(Qt::NoFocus);
    content_ = new FormContent(picture_, [this] { Compose(); }, this);
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&settle_, &QTimer::timeout, this, [this] { FilesChanged(); });
    content_->installEventFilter(this);
    setWidget(content_);
    setWidgetResizable(false);
}

void TDbFormView::Rebuild()
{
    // The focus stays in the form when its boxes are made anew, on the first of them.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    for (TDbEntryBox* b : boxes_) b->deleteLater();
    boxes_.clear();
    form_.Build();
    const auto& boxes = form_.Boxes();
    for (size_t j = 0; j < boxes.size(); ++j) {
        const TEntryBox& b = boxes[j];
        auto* edit = new TDbEntryBox(b.ControlId, b.MaxBytes, content_);
        edit->setGeometry(b.Rect.left, b.Rect.top, b.Rect.right - b.Rect.left, b.Rect.bottom - b.Rect.top);
        connect(edit, &QLineEdit::textEdited, this, [this, j](const QString& text) {
            form_.SetBoxText(j, Utf8ToCp1252(text.toStdString()));
        });
        connect(edit, &TDbEntryBox::RecordKey, this, [this](int command) { RunCommand(command); });
        connect(edit, &TDbEntryBox::EnterPressed, this, [this, j] { Enter(j); });
        edit->show();
        boxes_.push_back(edit);
    }
    // Tab walks the boxes in field order.
    for (size_t j = 1; j < boxes_.size(); ++j) QWidget::setTabOrder(boxes_[j - 1], boxes_[j]);
    if (hadFocus && !boxes_.empty()) boxes_.front()->setFocus(Qt::OtherFocusReason);
    ShowFormTexts();
    Repaint();
    WatchFiles();
}

void TDbFormView::PlaceBoxes()
{
    if (!form_.PlaceBoxes()) return;
    const auto& boxes = form_.Boxes();
    for (size_t j = 0; j < boxes.size() && j < boxes_.size(); ++j) {
        const IntRect& r = boxes[j].Rect;
        boxes_[j]->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

void TDbFormView::WatchFiles()
{
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    const TLabelDocument& d = state_.Document;
    QStringList paths;
    for (const std::string* name : {&d.WorkRecordName, &d.WorkFieldLayoutName}) {
        const QFileInfo file(QString::fromStdString(*name));
        if (file.exists()) paths << file.absoluteFilePath();
        if (!paths.contains(file.absolutePath())) paths << file.absolutePath();
    }
    watcher_.addPaths(paths);
}

void TDbFormView::FilesChanged()
{
    WatchFiles();
    if (!form_.FollowFilesOnDisk()) return;
    ShowFormTexts();
    Repaint();
}

void TDbFormView::ShowFormTexts()
{
    showing_ = true;
    const auto& boxes = form_.Boxes();
    for (size_t j = 0; j < boxes_.size() && j < boxes.size(); ++j) {
        const QString text = FromCp1252(boxes[j].Text);
        if (boxes_[j]->text() != text) boxes_[j]->setText(text);
    }
    showing_ = false;
}

bool TDbFormView::RunCommand(int command)
{
    if (!form_.Command(command)) return false;
    ShowFormTexts();
    Repaint();
    return true;
}

void TDbFormView::ShowRecord(int step)
{
    form_.ShowRecord(step);
    ShowFormTexts();
    Repaint();
}

void TDbFormView::Enter(size_t box)
{
    const size_t next = form_.Enter(box);
    ShowFormTexts();
    if (next == 0) Repaint();
    if (next < boxes_.size()) boxes_[next]->setFocus(Qt::TabFocusReason);
}

void TDbFormView::Repaint(const TTouchedObjects* touched)
{
    // As large as the page at actual size, so every field of the label can be reached.
    const TLabelDocument& d = state_.Document;
    const int width = std::max(int(state_.PageWidth * d.ScreenPpiX) + d.FormOffsetX + 8, viewport()->width());
    const int height = std::max(int(state_.ActiveStock.Height * d.ScreenPpiY) + d.FormOffsetY + 40, viewport()->height());
    if (picture_.size() != QSize(width, height)) {
        picture_ = QImage(width, height, QImage::Format_RGB32);
        content_->resize(width, height);
        stale_ = true;
    }
    // An edit of a few objects in place changes the picture only where their ink was and is.
    if (touched && !stale_) {
        std::optional<IntRect> ink;
        {
            QtSurface measure(picture_);
            ink = RecordFormInk(measure, state_, *touched);
        }
        if (ink) {
            const IntRect area = AreaWithin(*ink, {0, 0, width, height});
            damaged_ = damaged_ ? UniteAreas(damaged_, area) : area;
            content_->update(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
            return;
        }
    }
    // Drawn when it is next painted: many changes in one turn draw it once, and a hidden
    // window not at all.
    stale_ = true;
    damaged_.reset();
    content_->update();
}

void TDbFormView::Compose()
{
    const std::optional<IntRect> area = damaged_;
    damaged_.reset();
    if (!stale_ && !area) return;
    QtSurface surface(picture_);
    const IntRect whole{0, 0, picture_.width(), picture_.height()};
    if (!stale_) surface.SetClipRect(*area);
    stale_ = false;
    PaintRecordForm(surface, state_, form_, whole);
}

bool TDbFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::MouseMove) {
        state_.SetStatusText(form_.MouseMoveStatus());
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace tabulon::desktop
