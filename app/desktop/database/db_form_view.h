#pragma once
// The database window's form: the label picture at actual size with an entry box over each
// database field, the picture and the boxes scrolling together. The record logic is the
// core's record form; this view lays out the boxes it names, forwards typing, keys and
// commands to it and shows the texts it gives back.
#include <optional>
#include <vector>

#include <QFileSystemWatcher>
#include <QImage>
#include <QScrollArea>
#include <QTimer>

#include "core/commands/record_form.h"

namespace tabulon {
struct TProgramState;
}

namespace tabulon::desktop {

class TDbEntryBox;

class TDbFormView : public QScrollArea {
    Q_OBJECT
public:
    TDbFormView(TProgramState& state, QWidget* parent = nullptr);

    TRecordForm& Form() { return form_; }
    // Builds the form anew from the layout (boxes, then the current record).
    void Rebuild();
    // Runs a command of the form; false when it is not one of them.
    bool RunCommand(int command);
    // The picture again (stock, layout or screen colour changed); the boxes keep their text.
    // With the objects an edit touched in place, only where they were and are.
    void Repaint(const TTouchedObjects* touched = nullptr);
    // The boxes follow their field objects when these moved; what they hold stays.
    void PlaceBoxes();
    // Reads the current record with the step and shows it (after Find, Sort, Goto).
    void ShowRecord(int step);

    const std::vector<TDbEntryBox*>& EntryBoxes() const { return boxes_; }
    // The picture as last drawn (the next paint draws it when it is stale).
    const QImage& Picture() const { return picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowFormTexts();
    void Compose();
    // The database's two files and their folder, watched for another program's changes
    // (an import replaces the files under their names, so they are watched anew each time).
    void WatchFiles();
    void FilesChanged();
    void Enter(size_t box);

    TProgramState& state_;
    TRecordForm form_;
    QWidget* content_;
    std::vector<TDbEntryBox*> boxes_;
    QImage picture_;
    bool showing_ = false;
    bool stale_ = true;
    // The part of a picture otherwise current that the next paint draws again.
    std::optional<IntRect> damaged_;
    QFileSystemWatcher watcher_;
    // A change comes as several notices (a file written, then renamed): one look after them.
    QTimer settle_;
};

} // namespace tabulon::desktop
