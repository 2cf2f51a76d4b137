#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// The form's controls by name, as FindComponent found them: filled once when
// the window is built, so a handler's look-up is one hash probe, never a walk
// over thousands of widgets.
class ControlRegistry
{
public:
    // Enters the control under its objectName. A second control of the same
    // name is refused (false): every name stands once in a form.
    bool Add(QObject* control);

    QObject* FindObject(const QString& name) const { return controls_.value(name, nullptr); }

    // The control of that name when it is a T, else null (the handler returns).
    template <class T>
    T* Find(const QString& name) const
    {
        return dynamic_cast<T*>(FindObject(name));
    }

    int Count() const { return static_cast<int>(controls_.size()); }
    const QHash<QString, QObject*>& All() const { return controls_; }

private:
    QHash<QString, QObject*> controls_;
};
