/*
 * Small factories, each creating one control or timer under a parent with its object name and
 * geometry or interval.
 */
#include "dialogs/FormParts.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace formparts {

QLabel* Label(QWidget* parent, const QString& name, const QRect& geometry)
{
    // The parent owns the new label; the caller only keeps the returned pointer.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QTimer* Timer(QObject* parent, const QString& name, int ms)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(ms);
    timer->setSingleShot(true);
    return timer;
}

} // namespace formparts
