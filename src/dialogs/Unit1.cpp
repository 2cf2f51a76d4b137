/*
 * Builds a form that is never shown, with a hidden group box holding sixteen check boxes in two
 * columns of eight, and then registers its controls.
 */
#include "dialogs/Unit1.h"

#include "dialogs/DialogControls.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {
constexpr int kColumn = 90;
constexpr int kLine = 24;
} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(220, 250);
    gbMatrixOut = new QGroupBox(this);
    gbMatrixOut->setObjectName(QStringLiteral("gbMatrixOut"));
    gbMatrixOut->setGeometry(10, 10, 2 * kColumn + 20, 8 * kLine + 28);
    gbMatrixOut->hide();
    // Two columns: the analogue inputs, then the Dante ones.
    for (int i = 0; i < int(ckb2Out.size()); ++i) {
        // Boxes 0-7 read In1-In8 and boxes 8-15 read Dan1-Dan8, so index 8 gives Dan1.
        const QString caption = i < 8 ? QStringLiteral("In%1").arg(i + 1) : QStringLiteral("Dan%1").arg(i - 7);
        auto* box = new QCheckBox(caption, gbMatrixOut);
        box->setObjectName(QStringLiteral("ckb2Out%1").arg(i + 1));
        box->setProperty("Tag", i);
        // The column is i / 8 and the row is i % 8, so i = 9 sits at x 100, y 44.
        box->setGeometry(10 + i / 8 * kColumn, 20 + i % 8 * kLine, kColumn - 10, kLine - 2);
        ckb2Out[std::size_t(i)] = box;
    }
    dialogcontrols::RegisterAll(m_controls, this);
}
