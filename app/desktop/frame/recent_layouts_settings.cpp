/*
 * Keeps the recent layout paths in QSettings as one string list under a single key; order survives
 * both ways, and a write replaces the whole list.
 */
#include "app/desktop/frame/recent_layouts_settings.h"

#include <QSettings>
#include <QStringList>

namespace tabulon::desktop {

namespace {
constexpr const char* kKey = "RecentLayouts";
} // namespace

std::vector<std::string> ReadRecentLayouts()
{
    std::vector<std::string> paths;
    // A key not yet written gives an empty list.
    const QStringList kept = QSettings().value(QString::fromLatin1(kKey)).toStringList();
    for (const QString& p : kept) paths.push_back(p.toStdString());
    return paths;
}

void WriteRecentLayouts(const std::vector<std::string>& paths)
{
    QStringList list;
    for (const std::string& p : paths) list << QString::fromStdString(p);
    QSettings().setValue(QString::fromLatin1(kKey), list);
}

} // namespace tabulon::desktop
