/*
 * Factory functions that create, name, place and set up the console widgets the dialogs build.
 * There are also two read-out formatters and a helper that enters named objects into a
 * ControlRegistry. Each factory returns the widget parented to `parent`. None of them registers
 * it; RegisterAll does that afterwards for the whole tree.
 */
#include "dialogs/DialogControls.h"

#include "model/ValueText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ConsoleLook.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace dialogcontrols {

TrackBar* Fader(QWidget* parent, const QString& name, const QRect& geometry, int min, int max, int pageSize)
{
    auto* bar = new TrackBar(parent);
    bar->setObjectName(name);
    bar->SetVertical(true);
    bar->setGeometry(geometry);
    bar->SetMin(min);
    bar->SetMax(max);
    // A caller that leaves pageSize at its default gets a page step of 1.
    bar->SetPageSize(pageSize);
    return bar;
}

ValueBox* ReadOut(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new ValueBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->SetReadOnly(true);
    box->SetCentred(true);
    // No focus, so Tab passes over the read-out and it never takes keyboard input.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

BmpButton* Toggle(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                  int groupIndex)
{
    auto* button = new BmpButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->SetCaption(caption);
    button->SetGroupIndex(groupIndex);
    button->SetAllowAllUp(true);
    return button;
}

QLabel* Caption(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

void UseConsoleFace(QWidget* dialog)
{
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, consolelook::kFace);
    pal.setColor(QPalette::Base, consolelook::kFaceDark);
    pal.setColor(QPalette::Button, consolelook::kFaceLight);
    // Active and Inactive get the same text colour, so text does not change when the dialog loses
    // focus; only Disabled uses the dimmer colour.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, consolelook::kText);
        pal.setColor(QPalette::Inactive, role, consolelook::kText);
        pal.setColor(QPalette::Disabled, role, consolelook::kDisabledText);
    }
    dialog->setPalette(pal);
    dialog->setAutoFillBackground(true);
}

void RegisterAll(ControlRegistry& registry, QWidget* root)
{
    // findChildren searches the whole tree, so grandchildren are entered too. Objects with an
    // empty name, such as a widget's internal children, are skipped.
    for (QObject* child : root->findChildren<QObject*>())
        if (!child->objectName().isEmpty())
            registry.Add(child);
}

QString ThresholdText(int position)
{
    // The position is halved, e.g. position 9 is formatted as 4.5, then prefixed with a space and
    // suffixed with "dB".
    return QLatin1Char(' ') + QString::fromStdString(grids::FormatFixed(position * 0.5L, 1, true, 5)) +
           QStringLiteral("dB");
}

QString MsText(int position)
{
    // Position 0 gives "  1ms", the number right-aligned in three places.
    return QString::asprintf("%3dms", position + 1);
}

} // namespace dialogcontrols
