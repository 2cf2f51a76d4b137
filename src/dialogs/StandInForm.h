#pragma once

// A form of the program whose own window is still to come. It has its name
// and a title in the current language, takes what the main window hands it
// through the operations the finished form will have, and keeps the values,
// so the callers stay as they are when the form's own body arrives.

#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariant>

#include <cstdint>

class DialogTextHost;

class TStandInForm : public QDialog
{
    Q_OBJECT

public:
    // What the main window last put into the control of that name (its
    // position, state or text); invalid before the first time.
    QVariant Shown(const QString& control) const { return m_shown.value(control); }

    void FormShow();

protected:
    // titleKey: a language key, or null with a fixed title.
    TStandInForm(DialogTextHost& host, const char* formName, const char* titleKey, const char* fixedTitle,
                 QWidget* parent);

    void Show(const QString& control, const QVariant& value) { m_shown.insert(control, value); }

    // The form's own updating flag (a 32-bit word holding 0 or 1), for the
    // forms the main window fills with it set.
    void SetUpdatingControlsFlag(bool on) { FUpdatingControls = on ? 1 : 0; }
    bool UpdatingControlsFlag() const { return FUpdatingControls != 0; }

    void showEvent(QShowEvent* event) override;

private:
    DialogTextHost& m_host;
    const char* const m_titleKey;
    const QString m_fixedTitle;
    QHash<QString, QVariant> m_shown;
    std::uint32_t FUpdatingControls = 0;
};

// The forms the main window fills with their updating flag set.
class TMirrorStandInForm : public TStandInForm
{
    Q_OBJECT

public:
    void SetUpdatingControls(bool on) { SetUpdatingControlsFlag(on); }
    bool IsUpdatingControls() const { return UpdatingControlsFlag(); }

protected:
    using TStandInForm::TStandInForm;
};
