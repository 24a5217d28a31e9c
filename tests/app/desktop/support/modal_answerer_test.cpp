/*
 * Checks that a ModalAnswerer, armed before exec() blocks, gets the open dialog and can press its
 * button from within that nested loop, so that exec() returns Accepted.
 */
#include "tests/app/desktop/support/modal_answerer.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace tabulon::desktop::testing {
namespace {

TEST(ModalAnswerer, AnswersADialogThatOpensSoExecReturns)
{
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    ModalAnswerer answerer([&](QWidget& modal) {
        EXPECT_EQ(&modal, &dialog);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(answerer.Answered());
}

} // namespace
} // namespace tabulon::desktop::testing
