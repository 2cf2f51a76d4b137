/*
 * Builds a placeholder dialog named after its form and retitles it on every show, from the host's
 * language text or from a fixed title.
 */
#include "dialogs/StandInForm.h"

#include "dialogs/PresetDialogHost.h"


TStandInForm::TStandInForm(DialogTextHost& host, const char* formName, const char* titleKey,
                           const char* fixedTitle, QWidget* parent)
    : QDialog(parent)
    , m_host(host)
    , m_titleKey(titleKey)
    , m_fixedTitle(fixedTitle != nullptr ? QString::fromUtf8(fixedTitle) : QString())
{
    setObjectName(QLatin1String(formName));
    setMinimumSize(320, 120);
}

void TStandInForm::FormShow()
{
    // The text is looked up again on each show, so a change of language appears the next time the
    // form opens.
    setWindowTitle(m_titleKey != nullptr ? m_host.GetLanguageText(QLatin1String(m_titleKey)) : m_fixedTitle);
}

void TStandInForm::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}
