/*
 * Makes the gate and compressor value boxes editable and turns their text into fader moves.
 * ConnectControls looks up each box of the eight rows by its base name plus a letter from A to P.
 * It shrinks the box's font to fit the row's widest text and binds key and exit handlers that
 * capture the row's fader base name and pattern. Both handlers go through Enter, which parses the
 * text with the dynentry functions, moves the fader and rewrites the box from the fader's
 * position. m_boxes remembers the bound boxes so the destructor can unbind them.
 */
#include "mainwindow/DynamicsTyping.h"

#include "mainwindow/DynamicsEntry.h"
#include "mainwindow/FMain.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace {
// Carriage return, the key code that Enter arrives with in OnKeyDown.
constexpr std::uint16_t kEnterKey = 13;
constexpr int kLineEditMargin = 2; // QLineEdit's own space either side of the text
constexpr int kSmallestPixelSize = 8;

struct Row {
    const char* box;   // the boxes' base name
    const char* fader; // their faders' base name
    DynamicsTyping::Pattern pattern;
};

// Eight rows of 16 letters give the 128 boxes. A box and its fader share a base name apart from
// the "cvd" or "is" prefix.
const Row kRows[] = {
    {"cvdCompThresholdOut", "isCompThresholdOut", DynamicsTyping::kThreshold},
    {"cvdCompRatioOut", "isCompRatioOut", DynamicsTyping::kRatio},
    {"cvdCompAttackOut", "isCompAttackOut", DynamicsTyping::kTime},
    {"cvdCompReleaseOut", "isCompReleaseOut", DynamicsTyping::kTime},
    {"cvdGateThresholdIn", "isGateThresholdIn", DynamicsTyping::kThreshold},
    {"cvdGateAttackIn", "isGateAttackIn", DynamicsTyping::kTime},
    {"cvdGateReleaseIn", "isGateReleaseIn", DynamicsTyping::kTime},
    {"cvdGateHoldIn", "isGateHoldIn", DynamicsTyping::kTime},
};

bool IsCompressorBase(const char* faderBase)
{
    return QLatin1String(faderBase).startsWith(QLatin1String("isComp"));
}

// The widest text a box of the pattern shows.
QString WidestText(DynamicsTyping::Pattern pattern)
{
    switch (pattern) {
    case DynamicsTyping::kTime: return QStringLiteral("3000ms");
    case DynamicsTyping::kThreshold: return QStringLiteral("-90.0");
    case DynamicsTyping::kRatio: return QStringLiteral("1:20.0");
    }
    return {};
}

// An editable box scrolls a text wider than itself ("3000ms" in a 46 px
// box lost its first digit): a smaller font shows it whole.
void FitFont(ValueBox* box, const QString& widest)
{
    QFont font = box->font();
    // For example, a 46 px box leaves 46 - 4 - 1 = 41 px for the text.
    const int room = box->width() - 2 * kLineEditMargin - 1; // the caret's column too
    while (QFontMetrics(font).horizontalAdvance(widest) > room) {
        // pixelSize() is -1 for a font set in points, so the resolved size is taken from
        // QFontInfo. The loop stops at 8 px even if the text still does not fit.
        const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        if (size <= kSmallestPixelSize)
            break;
        font.setPixelSize(size - 1);
    }
    if (font != box->font())
        box->setFont(font);
}

std::string BoxText(DynamicsTyping::Pattern pattern, int position, int max)
{
    switch (pattern) {
    case DynamicsTyping::kTime: return dynentry::TimeBoxText(position);
    case DynamicsTyping::kThreshold: return dynentry::ThresholdBoxText(position);
    case DynamicsTyping::kRatio: return dynentry::RatioBoxText(position, max);
    }
    return {};
}
} // namespace

DynamicsTyping::~DynamicsTyping()
{
    // A QPointer reads null once its box has been destroyed. Each live box loses its handlers,
    // because their lambdas capture this and must not run after this object is gone.
    for (const auto& box : m_boxes)
        if (box) {
            box->OnKeyDown = nullptr;
            box->OnExit = nullptr;
        }
}

void DynamicsTyping::KeyDown(QObject* sender, std::uint16_t key, const char* faderBase, Pattern pattern)
{
    Enter(sender, faderBase, pattern, true, key);
}

void DynamicsTyping::Exit(QObject* sender, const char* faderBase, Pattern pattern)
{
    Enter(sender, faderBase, pattern, false, 0);
}

void DynamicsTyping::Enter(QObject* sender, const char* faderBase, Pattern pattern, bool enterKeyOnly,
                           std::uint16_t key)
{
    auto* box = dynamic_cast<ValueBox*>(sender);
    if (box == nullptr)
        return;
    // The text is converted to ANSI because the dynentry parsers read 8-bit text.
    const QByteArray text = WideToAnsi(box->Text());
    // Compressor boxes carry 26-41 (letters A-P), gate boxes 0-15.
    const int letter = IsCompressorBase(faderBase) ? box->Tag - 26 : box->Tag;
    if (letter < 0 || letter >= 16)
        return;
    // For example, base "isCompRatioOut" with Tag 28 gives letter index 2, so the fader is
    // "isCompRatioOutC".
    auto* fader = m_hub.Find<TrackBar>(QLatin1String(faderBase) + QChar(char16_t(u'A' + letter)));
    if (fader == nullptr)
        return;
    // Any other key returns here and leaves the typing alone; the lookups before this point change
    // nothing.
    if (enterKeyOnly && key != kEnterKey)
        return;
    const dynentry::Fader state{fader->Position(), fader->Min(), fader->Max()};
    const std::string_view typed(text.constData(), std::size_t(text.size()));
    std::optional<int> position;
    switch (pattern) {
    case kTime: position = dynentry::TimeEntry(typed, state); break;
    case kThreshold: position = dynentry::ThresholdEntry(typed, state); break;
    case kRatio: position = dynentry::RatioEntry(typed, state); break;
    }
    if (position)
        fader->SetPosition(*position);
    // The text is built from the fader's position after SetPosition, so a value the fader clamps
    // reads as what the fader actually holds.
    const QString shown = QString::fromStdString(BoxText(pattern, fader->Position(), fader->Max()));
    // Writing the text it already holds leaves the caret where it was.
    const int caret = box->cursorPosition();
    const bool same = shown == box->Text();
    box->SetText(shown);
    if (same)
        box->setCursorPosition(caret);
    // A refused text also gets SendEndKey after its text is restored.
    if (!position)
        box->SendEndKey();
}

void DynamicsTyping::ConnectControls()
{
    for (const Row& row : kRows) {
        for (int n = 0; n < 16; ++n) {
            auto* box = m_hub.Find<ValueBox>(QLatin1String(row.box) + QChar(char16_t(u'A' + n)));
            if (box == nullptr)
                continue;
            box->SetReadOnly(false);
            FitFont(box, WidestText(row.pattern));
            const char* fader = row.fader;
            const Pattern pattern = row.pattern;
            // The fader name and pattern are copied into the lambda because it runs long after
            // this loop has ended. The key is passed on by value, so the handler leaves the key
            // code unchanged.
            box->OnKeyDown = [this, fader, pattern](QObject* sender, std::uint16_t& key, TShiftState) {
                Guarded([&] { KeyDown(sender, key, fader, pattern); });
            };
            box->OnExit = [this, fader, pattern](QObject* sender) { Guarded([&] { Exit(sender, fader, pattern); }); };
            // The box is remembered so the destructor can unbind it.
            m_boxes.emplace_back(box);
        }
    }
}
