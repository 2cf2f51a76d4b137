#pragma once

// The shape the confirmation dialogs share: a message in a light grey box
// (with an icon in some), OK and Cancel. Each show sets the texts again from
// the current language. Escape and the close box take the Cancel path.

#include "platform/widgets/Form.h"

class DialogTextHost;
class QGroupBox;
class QLabel;
class QPushButton;

class TConfirmForm : public TForm
{
    Q_OBJECT

public:
    struct Shape
    {
        const char* formName;
        const char* messageName; // the message label
        const char* cancelName;  // the Cancel button
        bool withIcon;
        const char* titleKey;
        const char* messageKey;
        const char* okKey;
        const char* cancelKey;
    };

    QPushButton* btnOK = nullptr;
    QLabel* imBase = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Image1 = nullptr; // null where the dialog has no icon

    void FormShow() override;
    void reject() override;

protected:
    TConfirmForm(DialogTextHost& host, const Shape& shape, QWidget* parent);

    QLabel* MessageLabel() const { return m_message; }
    QPushButton* CancelButton() const { return m_cancel; }

    virtual void OkClick() = 0;
    virtual void CancelClick() = 0;
    // Closes the dialog without running the Cancel path again.
    void CloseForm() { QDialog::reject(); }


private:
    DialogTextHost& m_host;
    const Shape m_shape;
    QLabel* m_message = nullptr;
    QPushButton* m_cancel = nullptr;
};
