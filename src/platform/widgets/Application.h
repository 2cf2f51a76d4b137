#pragma once

#include "platform/HandleException.h"

#include <QApplication>

// The application object. It shows what an event handler let out, one box at
// a time, and the program goes on. Every handler of the program runs guarded
// (RunHandler, Guarded, GuardedSlot); catching in notify is the last net for
// anything else that would unwind through Qt's event delivery, which Qt does
// not support.
class Application : public QApplication, public application::ExceptionShow
{
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    void ShowException(const QString& text) override;
};
