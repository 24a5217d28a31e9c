#include "qt/program/program_identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace tabulon {

namespace {
// The name QSettings puts in the path when the program has set none.
constexpr const char* kUnnamedOrganization = "Unknown Organization";
} // namespace

void SetProgramIdentity()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganizationDomain));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
}

QString SettingsFilePath() { return QSettings().fileName(); }

bool MoveSettingsOfOlderVersions()
{
    const QString current = SettingsFilePath();
    const QString old = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                  QString::fromLatin1(kUnnamedOrganization), QCoreApplication::applicationName())
                            .fileName();
    if (old == current || QFileInfo::exists(current) || !QFileInfo(old).isFile()) return false;
    if (!QDir().mkpath(QFileInfo(current).absolutePath())) return false;
    // A rename within the user's configuration folder: the file is at one place or the other.
    if (!QFile::rename(old, current)) return false;
    // The old folder goes when nothing else of that name is left in it.
    QDir().rmdir(QFileInfo(old).absolutePath());
    return true;
}

} // namespace tabulon
