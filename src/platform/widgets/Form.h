#pragma once

#include <QDialog>

class QEvent;

// A form is shown when the program shows it: at start, or again after it was
// hidden. A window brought back from the task bar gets a show event as well,
// from the window system (a spontaneous one); that is no show of the form, so
// the form keeps its place and what the user typed into it.
bool IsFormShow(const QEvent* event);

// The dialogs' base, and their one show path: a show of the form runs its
// OnShow handler (FormShow) and then, the form being the active one now, its
// OnActivate handler (FormActivate). FormActivate runs again each time the
// form becomes the active window (after a message box over it, or coming
// back from another program), so it must bear running twice in a row.
class TForm : public QDialog
{
public:
    using QDialog::QDialog;

    virtual void FormShow() {}
    virtual void FormActivate() {}

protected:
    void showEvent(QShowEvent* event) final;
    void changeEvent(QEvent* event) override;
};
