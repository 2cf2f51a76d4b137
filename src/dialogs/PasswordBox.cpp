/*
 * Builds the password box and its caption at fixed places, and turns a typed password into the
 * four bytes it is sent as.
 */
#include "dialogs/PasswordBox.h"

#include "dialogs/FormParts.h"
#include "platform/AnsiText.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace password {

namespace {

// Accepts every input but rewrites it to upper case in place, so lower-case letters appear in
// capitals as they are typed and nothing is ever rejected.
class UpperCase : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

QLineEdit* MakeBox(QWidget* parent, Echo echo)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName("edName");
    // Limits the box to kLength characters; Bytes then limits the encoded result to kLength bytes.
    box->setMaxLength(kLength);
    box->setValidator(new UpperCase(box));
    box->setEchoMode(echo == Echo::Masked ? QLineEdit::Password : QLineEdit::Normal);
    box->setAlignment(Qt::AlignCenter);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    box->setGeometry(80, 50, 100, 26);
    return box;
}

QLabel* MakeCaption(QWidget* parent)
{
    QLabel* label = formparts::Label(parent, "lblLockPassword", {10, 16, 240, 24});
    label->setAlignment(Qt::AlignCenter);
    return label;
}

std::string Bytes(const QString& text)
{
    const QByteArray gbk = WideToAnsi(text);
    // Truncation counts encoded bytes, not characters, so a character taking more than one byte
    // uses up more than one of the four places.
    std::string out(gbk.constData(), std::size_t(std::min<qsizetype>(gbk.size(), kLength)));
    // Pads a short result with NUL bytes, e.g. "AB" becomes 'A', 'B', NUL, NUL; the result is
    // always exactly kLength bytes.
    out.resize(kLength, '\0');
    return out;
}

} // namespace password
