#include "dialogs/PasswordBox.h"

#include "dialogs/FormParts.h"
#include "platform/AnsiText.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QValidator>

#include <memory>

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

QString g_settingsFile;

std::unique_ptr<QSettings> Settings()
{
    if (g_settingsFile.isEmpty())
        return std::make_unique<QSettings>(kOrganisation, kApplication);
    return std::make_unique<QSettings>(g_settingsFile, QSettings::IniFormat);
}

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
    std::string out(gbk.constData(), std::size_t(std::min<qsizetype>(gbk.size(), kLength)));
    out.resize(kLength, '\0');
    return out;
}

QString DefaultLockPassword()
{
    return Settings()->value(kDefaultKey, QString::fromLatin1(kBuiltInDefault)).toString().left(kLength);
}

void SetDefaultLockPassword(const QString& text)
{
    Settings()->setValue(kDefaultKey, text);
}

void UseSettingsFile(const QString& iniPath)
{
    g_settingsFile = iniPath;
}

} // namespace password
