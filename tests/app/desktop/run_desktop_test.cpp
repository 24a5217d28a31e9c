// The names the desktop program starts with, and where they put its settings: the test
// program's own configuration folder is a temporary one (desktop_test_main.cpp).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "qt/program/program_identity.h"

namespace tabulon::desktop {
namespace {

class ProgramIdentity : public ::testing::Test {
protected:
    ~ProgramIdentity() override
    {
        // The other tests keep their settings under the test program's names.
        QCoreApplication::setOrganizationName(organization_);
        QCoreApplication::setOrganizationDomain(domain_);
        QCoreApplication::setApplicationName(application_);
        QFile::remove(newFile);
        QFile::remove(oldFile);
        QDir().rmdir(QFileInfo(oldFile).absolutePath());
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString newFile = config + QStringLiteral("/Tabulon/tabulon.conf");
    const QString oldFile = config + QStringLiteral("/Unknown Organization/tabulon.conf");

private:
    QString organization_ = QCoreApplication::organizationName();
    QString domain_ = QCoreApplication::organizationDomain();
    QString application_ = QCoreApplication::applicationName();
};

TEST_F(ProgramIdentity, TheSettingsLiveUnderTheOrganisationsName)
{
    SetProgramIdentity();
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Tabulon"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("tabulon.org"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("tabulon"));
    EXPECT_EQ(SettingsFilePath(), newFile);
}

TEST_F(ProgramIdentity, SettingsOfAnOlderVersionMoveOnceAndNeverOverNewerOnes)
{
    SetProgramIdentity();
    const QByteArray settings = "[PrinterOffset]\nLabels=0.5, -0.25\n";
    Write(oldFile, settings);
    EXPECT_TRUE(MoveSettingsOfOlderVersions());
    EXPECT_EQ(Read(newFile), settings);
    EXPECT_FALSE(QFileInfo::exists(oldFile));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(oldFile).absolutePath())) << "the empty folder goes too";

    EXPECT_FALSE(MoveSettingsOfOlderVersions()) << "nothing is left to move";
    EXPECT_EQ(Read(newFile), settings);

    // An old file beside newer settings stays where it is, and the newer ones as they are.
    Write(oldFile, "[PrinterOffset]\nLabels=9, 9\n");
    EXPECT_FALSE(MoveSettingsOfOlderVersions());
    EXPECT_EQ(Read(newFile), settings);
    EXPECT_TRUE(QFileInfo::exists(oldFile));
}

} // namespace
} // namespace tabulon::desktop
