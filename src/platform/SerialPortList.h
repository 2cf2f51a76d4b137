#pragma once

#include <QList>
#include <QString>

#include <functional>

// One serial port of the computer: the name shown (ttyUSB0) and its device path.
struct SerialPortEntry {
    QString name;
    QString path;
};

using SerialPortProvider = std::function<QList<SerialPortEntry>()>;

// The serial ports whose device exists, in the system's order. Built-in UARTs
// that the kernel lists without hardware behind them are left out.
QList<SerialPortEntry> SystemSerialPorts();

// Kind of a port name (its letters, "ttyUSB") and its number (the decimal digits
// at its end, -1 when there are none).
QString SerialPortKind(const QString& name);
int SerialPortNumber(const QString& name);

// Inserts each entry in turn and moves it towards the front while it sorts
// before the entry ahead of it: by kind, then by number.
QList<SerialPortEntry> SortSerialPorts(const QList<SerialPortEntry>& ports);
