#include "dialogs/PasswordBox.h"

#include "platform/AnsiText.h"

#include <QFont>
#include <QLineEdit>
#include <QSettings>
#include <QValidator>

namespace password {

namespace {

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

constexpr char kOrganisation[] = "TOLVEN88";
constexpr char kApplication[] = "editor";
constexpr char kDefaultKey[] = "Lock/DefaultPassword";
constexpr char kBuiltInDefault[] = "9461";

} // namespace

QLineEdit* MakeBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName("edName");
    box->setMaxLength(kLength);
    box->setValidator(new UpperCase(box));
    box->setEchoMode(QLineEdit::Password);
    box->setAlignment(Qt::AlignCenter);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

std::string Bytes(const QString& text)
{
    const QByteArray gbk = WideToAnsi(text);
    std::string out(gbk.constData(), std::size_t(std::min<qsizetype>(gbk.size(), kLength)));
    out.resize(kLength, '\0');
    return out;
}

QString DefaultLockPassword()
{
    QSettings settings(kOrganisation, kApplication);
    return settings.value(kDefaultKey, QString::fromLatin1(kBuiltInDefault)).toString().left(kLength);
}

void SetDefaultLockPassword(const QString& text)
{
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kDefaultKey, text);
}

} // namespace password
