/*
 * Shows the user guide in one reusable window and runs the modal About box. Both guide entry
 * points go through ShowHelpAt, which builds the window when there is none, then loads the wanted
 * page and brings the window to the front. Two guarded pointers at file scope carry the window and
 * its browser from call to call; closing the window deletes it and clears them, so the next
 * request builds a new one.
 */
#include "app/desktop/help/help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/desktop/artwork/artwork.h"
#include "core/base/translation.h"
#include "core/shell/about_box.h"
#include "qt/text/ui_text.h"

// Stands outside the namespaces because Q_INIT_RESOURCE declares an external function; inside a
// namespace it would name another symbol and fail to link.
static void RegisterGuide() { Q_INIT_RESOURCE(help); }

namespace tabulon::desktop {

namespace {
const QUrl kContents(QStringLiteral("qrc:/help/index.html"));
const QUrl kUsingHelp(QStringLiteral("qrc:/help/using-help.html"));

// Neither pointer owns its widget. QPointer turns null when Qt deletes the widget, on closing or
// together with its owner.
QPointer<QWidget> helpWindow;
QPointer<QTextBrowser> helpBrowser;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

void ShowHelpAt(QWidget* owner, const QUrl& page)
{
    // The static's initialiser runs at the first call alone, so the guide is registered once and
    // before any qrc page is loaded.
    static const bool registered = [] {
        RegisterGuide();
        return true;
    }();
    (void)registered;
    if (!helpWindow) {
        auto* window = new QWidget(owner, Qt::Window);
        window->setObjectName(QStringLiteral("HelpWindow"));
        // Closing destroys the window and its children, which is what makes the test above build
        // it again.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(UiText("Help", "Tabulon Help"));
        window->setWindowIcon(ProgramIcon());
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setOpenExternalLinks(true);
        auto* contents = new QPushButton(UiText("Help", "&Contents"), window);
        auto* back = new QPushButton(UiText("Help", "&Back"), window);
        auto* forward = new QPushButton(UiText("Help", "&Forward"), window);
        contents->setObjectName(QStringLiteral("HelpContents"));
        back->setObjectName(QStringLiteral("HelpBack"));
        forward->setObjectName(QStringLiteral("HelpForward"));
        // There is no history yet; the browser's availability signals below switch these buttons
        // from here on.
        back->setEnabled(false);
        forward->setEnabled(false);
        // Goes through setSource like any other page change, so Back returns to the page that was
        // left.
        QObject::connect(contents, &QPushButton::clicked, browser, [browser] { browser->setSource(kContents); });
        QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
        QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
        QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        // The new document is loaded when sourceChanged comes, so its title is the new page's: one
        // titled Printing gives "Tabulon Help - Printing".
        QObject::connect(browser, &QTextBrowser::sourceChanged, window,
                         [window, browser] { window->setWindowTitle(UiText("Help", "Tabulon Help - %1").arg(browser->documentTitle())); });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(window);
        layout->addLayout(buttons);
        layout->addWidget(browser);
        window->resize(720, 600);
        helpWindow = window;
        helpBrowser = browser;
    }
    // Runs for a new and an open window alike; an open one moves to the page asked for and keeps
    // its history.
    helpBrowser->setSource(page);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

// Gives no value where the file cannot be opened; AvailableMemoryText takes that case too.
std::optional<uint64_t> SystemMemAvailable()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Files under /proc report a size of 0, so the text is read to its end and not by size.
    const QByteArray text = f.readAll();
    return ParseMemAvailable(std::string_view(text.constData(), size_t(text.size())));
}
} // namespace

void ShowHelpIndex(QWidget* owner) { ShowHelpAt(owner, kContents); }

void ShowHelpOnHelp(QWidget* owner) { ShowHelpAt(owner, kUsingHelp); }

QTextBrowser* HelpBrowser() { return helpBrowser; }

void ShowAbout(QWidget* owner)
{
    // The dialog is on the stack and exec blocks until it closes; the labels and buttons are its
    // children and go with it.
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("dlg1261"));
    dialog.setWindowTitle(Q(Tr("AboutBox", kAboutCaption)));
    auto* name = new QLabel(Q(kProductName), &dialog);
    name->setObjectName(QStringLiteral("ProductName"));
    name->setAlignment(Qt::AlignHCenter);
    QFont big = name->font();
    big.setBold(true);
    // Scales the label's own font, so the name follows the user's font size: 10 points become 15.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    name->setFont(big);
    auto* icon = new QLabel(&dialog);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignHCenter);
    // Computed when the box is made.
    auto* memory = new QLabel(Q(AvailableMemoryText(SystemMemAvailable())), &dialog);
    memory->setObjectName(QStringLiteral("ctl100"));
    memory->setAlignment(Qt::AlignHCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ctl1"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(name);
    layout->addWidget(icon);
    layout->addWidget(memory);
    layout->addWidget(buttons);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog.exec();
}

} // namespace tabulon::desktop
