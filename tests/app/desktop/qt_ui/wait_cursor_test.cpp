/*
 * Checks that a TWaitCursor shows the wait cursor for as long as it lives, and that nested ones
 * end in order: the inner object's end must leave the outer one's cursor in place.
 */
#include "app/desktop/qt_ui/wait_cursor.h"

#include <QCursor>
#include <gtest/gtest.h>

namespace tabulon::desktop {
namespace {

TEST(WaitCursor, ShowsTheHourglassWhileItLivesAndRestoresWhatWasBefore)
{
    // The override cursor is application-wide, so the test needs none set beforehand.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        TWaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            TWaitCursor inner;  // a long command inside another
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tabulon::desktop
