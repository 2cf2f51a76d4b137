/*
 * Edits the output delays of Out1-8 (channels 26-33) and Dante outputs 1-8 (34-41). The fader is
 * the source of truth. Its change handler moves the speaker picture along the dashed line, writes
 * the box and time texts in the current unit, and stores the delay in LUnitControl; for Out1-8 it
 * also mirrors the delay to linked channels. Typed box entries, speaker drags and the three unit
 * buttons all work by setting the fader or rewriting the texts. ShowDelayOnMembers repaints linked
 * partners under the fill guard so that their handlers store nothing. FDelayDragging ties the
 * mouse-down, move and up handlers together.
 */
#include "mainwindow/DelayEditor.h"

#include "mainwindow/ChannelEditor.h"
#include "mainwindow/FMain.h"
#include "mainwindow/LinkGroups.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

// Outputs 26-41 are lettered A-P: 26 is A (Out1) and 34 is I (Dante output 1).
constexpr int kFirstOutput = 26;
constexpr int kLastOutput = 41;
constexpr int kFirstDanteOutput = 34;
// The speaker stops this far short of its line's right end.
constexpr int kSpeakerReserve = 90;
// The caption's dash count is pixels divided by 6, and the font is spaced in Connect so that each
// dash really takes 6 pixels.
constexpr int kPixelsPerDash = 6;
constexpr int kMaxDashes = 396;
// Where Out1-8's lines begin: their dashes count from here.
constexpr int kLineStart = 40;
constexpr std::uint16_t kEnterKey = 13;

QChar Letter(int channel)
{
    return QChar(char16_t(u'A' + channel - kFirstOutput));
}

QString Named(const char* base, int channel)
{
    return QLatin1String(base) + Letter(channel);
}

// The channel a control serves, from its Tag; -1 outside the outputs.
int OutputOf(QObject* sender)
{
    // TrackBar, ValueBox and Label are the only sender types tried; anything else yields tag -1
    // and so -1.
    int tag = -1;
    if (auto* bar = qobject_cast<TrackBar*>(sender))
        tag = bar->Tag;
    else if (auto* box = qobject_cast<ValueBox*>(sender))
        tag = box->Tag;
    else if (auto* label = qobject_cast<Label*>(sender))
        tag = label->Tag;
    return tag >= kFirstOutput && tag <= kLastOutput ? tag : -1;
}

QString Text(int samples, int unit)
{
    return filltext::DelayText(samples, unit);
}

// The speaker's Left for a delay: the product first, then the division.
int SpeakerLeft(const QWidget& line, int samples)
{
    return line.x() + int(static_cast<long long>(line.width() - kSpeakerReserve) * samples / grids::kDelayMaxSamples);
}

void PlaceTimeLabel(QWidget& time, const QWidget& image)
{
    time.move(image.x() + image.width(), image.y() + image.height() / 4);
}

// Whether a point of the line (its own pixels) is on its speaker; the
// picture's width serves both ways.
bool OnSpeaker(const QWidget& line, const QWidget& image, int x, int y)
{
    // x is in the line's own pixels, so adding line.x() brings it into the same parent coordinates
    // as image.x(). The point must lie within half the picture's width of its centre both
    // horizontally and vertically; with a 30-pixel picture that means less than 15 pixels each
    // way.
    const int half = image.width() / 2;
    return std::abs(x + line.x() - image.x() - half) < half && std::abs(y - line.height() / 2) < half;
}

} // namespace

namespace delayentry {

std::string StripUnitSuffix(std::string text, int unit)
{
    // Each spelling found anywhere in the text drops count characters from its end, and every hit
    // drops again. So "12.5ms" with milliseconds becomes "12.5" and "3m" with metres becomes "3".
    auto dropIfFound = [&text](std::initializer_list<const char*> spellings, std::size_t count) {
        for (const char* s : spellings)
            if (text.find(s) != std::string::npos)
                text.resize(text.size() - std::min(count, text.size()));
    };
    if (unit == grids::kDelayMetres)
        dropIfFound({"m", "M"}, 1);
    else if (unit == grids::kDelayFeet)
        dropIfFound({"ft", "Ft", "fT", "FT"}, 2);
    else
        dropIfFound({"ms", "Ms", "mS", "MS"}, 2);
    return text;
}

double LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    // Only blanks are skipped; a sign or any other leading character leaves no digits, so the
    // result is 0.
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t first = i;
    bool point = false;
    bool digits = false;
    // The scan stops at the first character that is neither a digit nor the first point. "12.5ms"
    // reads 12.5, "1.2.3" reads 1.2, and "." alone has no digits.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + i, value);
    (void)end;
    // Only digits and a point reach here: a number too long for a double is
    // simply very large.
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::max();
    return error == std::errc() ? value : 0.0;
}

std::optional<int> TypedSamples(std::string text, int unit, int min, int max)
{
    text = StripUnitSuffix(std::move(text), unit);
    // An empty text, or one that grids::IsNumericText rejects, gives no value, so the caller keeps
    // the fader where it is.
    if (text.empty() || !grids::IsNumericText(text))
        return std::nullopt;
    return grids::DelayToSamples(LeadingNumber(text), unit, min, max);
}

QString Dashes(int count)
{
    return QString(std::clamp(count, 0, kMaxDashes), QLatin1Char('-'));
}

} // namespace delayentry

void DelayEditor::Connect()
{
    for (int c = kFirstOutput; c <= kLastOutput; ++c) {
        const bool dante = c >= kFirstDanteOutput;
        // Dante outputs (34-41) get isDelayOutIChange and Out1-8 get isDelayOutAChange; both
        // handlers check the range again.
        if (auto* fader = m_hub.Find<TrackBar>(Named("isDelayOut", c))) {
            fader->OnChange = [this, dante](QObject* sender) {
                Guarded([&] { dante ? isDelayOutIChange(sender) : isDelayOutAChange(sender); });
            };
        }
        if (auto* box = m_hub.Find<ValueBox>(Named("cvdDelayOut", c))) {
            box->SetReadOnly(false);
            box->OnExit = [this](QObject* sender) { Guarded([&] { cvdDelayOutAExit(sender); }); };
            box->OnKeyDown = [this](QObject* sender, std::uint16_t& key, TShiftState shift) {
                Guarded([&] { cvdDelayOutAKeyDown(sender, key, shift); });
            };
        }
        // The line under the speaker takes the presses, so the picture lets
        // the mouse through to it.
        if (auto* image = m_hub.Find<QWidget>(Named("imDelayOut", c)))
            image->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (auto* line = m_hub.Find<Label>(Named("lbDelayLineOut", c))) {
            // The dash counts take a dash as 6 pixels wide; spacing makes the
            // font's own dash that wide, so the run ends under the speaker.
            QFont font = line->font();
            // Example: if the font's dash advances 4.5 pixels, 1.5 pixels of spacing is added so
            // that the dash counts line up with the speaker.
            font.setLetterSpacing(QFont::AbsoluteSpacing,
                                  kPixelsPerDash - QFontMetricsF(font).horizontalAdvance(QLatin1Char('-')));
            line->setFont(font);
            line->OnMouseDown = [this](QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
                Guarded([&] { lbDelayLineOutAMouseDown(sender, button, shift, x, y); });
            };
            line->OnMouseMove = [this](QObject* sender, TShiftState shift, int x, int y) {
                Guarded([&] { lbDelayLineOutAMouseMove(sender, shift, x, y); });
            };
            line->OnMouseUp = [this](QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
                Guarded([&] { lbDelayLineOutAMouseUp(sender, button, shift, x, y); });
            };
        }
    }
    // The buttons rzbUnit0-2 share one handler, which takes the unit from the clicked button's
    // Tag.
    for (int u = 0; u < 3; ++u)
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbUnit%1").arg(u)))
            button->OnClick = [this](QObject* sender) { Guarded([&] { rzbUnit0Click(sender); }); };
}

int DelayEditor::CurrentUnit() const
{
    // Any unit value above feet is treated as feet, so the texts always use one of the three
    // spellings.
    return std::min<int>(m_hub.UnitControl().GetDelayUnit(), grids::kDelayFeet);
}

void DelayEditor::isDelayOutAChange(QObject* sender)
{
    auto* fader = qobject_cast<TrackBar*>(sender);
    // While controls are being filled, nothing is stored or mirrored and no texts are rewritten.
    if (m_hub.IsUpdatingControls() || fader == nullptr)
        return;
    const int c = fader->Tag;
    // Only Out1-8 belong here; Dante faders are handled by isDelayOutIChange, which never mirrors.
    if (c < kFirstOutput || c >= kFirstDanteOutput)
        return;
    auto* box = m_hub.Find<ValueBox>(Named("cvdDelayOut", c));
    auto* image = m_hub.Find<QWidget>(Named("imDelayOut", c));
    auto* line = m_hub.Find<Label>(Named("lbDelayLineOut", c));
    auto* time = m_hub.Find<Label>(Named("lbFftDelayTimeOut", c));
    if (box == nullptr || image == nullptr || line == nullptr || time == nullptr)
        return;
    // The time label is placed after the speaker moves because it is positioned to the speaker's
    // right and a quarter of its height down. The mirror then receives the speaker's new left.
    const int samples = fader->Position();
    image->move(SpeakerLeft(*line, samples), image->y());
    PlaceTimeLabel(*time, *image);
    const QString text = Text(samples, CurrentUnit());
    box->SetText(text);
    time->SetCaption(text);
    m_hub.UnitControl().SetDelay(std::uint8_t(c), std::uint16_t(samples));
    m_hub.Groups().MirrorDelayToLinked(c, samples, image->x());
}

void DelayEditor::isDelayOutIChange(QObject* sender)
{
    auto* fader = qobject_cast<TrackBar*>(sender);
    if (m_hub.IsUpdatingControls() || fader == nullptr)
        return;
    const int c = fader->Tag;
    if (c < kFirstDanteOutput || c > kLastOutput)
        return;
    auto* box = m_hub.Find<ValueBox>(Named("cvdDelayOut", c));
    auto* image = m_hub.Find<QWidget>(Named("imDelayOut", c));
    auto* line = m_hub.Find<Label>(Named("lbDelayLineOut", c));
    auto* time = m_hub.Find<Label>(Named("lbFftDelayTimeOut", c));
    if (box == nullptr || image == nullptr || line == nullptr || time == nullptr)
        return;
    const int samples = fader->Position();
    image->move(SpeakerLeft(*line, samples), image->y());
    // Dashes run from the line's left to the speaker. Example: a speaker 120 pixels right of the
    // line's left gives 20 dashes.
    line->SetCaption(delayentry::Dashes((image->x() - line->x()) / kPixelsPerDash));
    PlaceTimeLabel(*time, *image);
    const QString text = Text(samples, CurrentUnit());
    box->SetText(text);
    time->SetCaption(text);
    // Dante outputs are stored but not mirrored to any other channel.
    m_hub.UnitControl().SetDelay(std::uint8_t(c), std::uint16_t(samples));
}

void DelayEditor::cvdDelayOutAExit(QObject* sender)
{
    ApplyTypedText(sender);
}

void DelayEditor::cvdDelayOutAKeyDown(QObject* sender, std::uint16_t& key, TShiftState)
{
    if (key == kEnterKey)
        ApplyTypedText(sender);
}

void DelayEditor::ApplyTypedText(QObject* sender)
{
    auto* box = qobject_cast<ValueBox*>(sender);
    const int c = OutputOf(sender);
    if (box == nullptr || c < 0)
        return;
    // The typed text is converted to 8-bit because the parsing helpers work on std::string.
    const QByteArray typed = WideToAnsi(box->Text());
    auto* fader = m_hub.Find<TrackBar>(Named("isDelayOut", c));
    if (fader == nullptr)
        return;
    const int unit = CurrentUnit();
    // The box still showing the fader's own value is no new entry: read back
    // from its rounded text it would pull the delay down a sample or so.
    const bool unchanged = box->Text() == Text(fader->Position(), unit);
    const std::optional<int> samples =
        unchanged ? std::nullopt
                  : delayentry::TypedSamples(std::string(typed.constData()), unit, fader->Min(), fader->Max());
    // A failed parse leaves the fader untouched, and the box then gets back the fader's current
    // value in the current unit.
    box->SetText(QString());
    if (samples)
        fader->SetPosition(*samples);
    box->SetText(Text(fader->Position(), unit));
    box->SendEndKey();
}

void DelayEditor::rzbUnit0Click(QObject* sender)
{
    auto* button = qobject_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    const int unit = button->Tag;
    // Every output's box and time label are rewritten from its fader's position in the chosen
    // unit; the fader positions themselves stay the same.
    for (int c = kFirstOutput; c <= kLastOutput; ++c) {
        auto* box = m_hub.Find<ValueBox>(Named("cvdDelayOut", c));
        auto* time = m_hub.Find<Label>(Named("lbFftDelayTimeOut", c));
        auto* fader = m_hub.Find<TrackBar>(Named("isDelayOut", c));
        if (box == nullptr || time == nullptr || fader == nullptr)
            return;
        const QString text = Text(fader->Position(), unit);
        box->SetText(text);
        time->SetCaption(text);
    }
    // During a fill the button only reflects the stored unit, so it is not sent back.
    if (!m_hub.IsUpdatingControls())
        m_hub.UnitControl().SetDelayUnit(std::uint16_t(unit));
}

void DelayEditor::lbDelayLineOutAMouseDown(QObject* sender, TMouseButton, TShiftState, int x, int y)
{
    auto* line = qobject_cast<Label*>(sender);
    const int c = OutputOf(sender);
    if (line == nullptr || c < 0)
        return;
    auto* image = m_hub.Find<QWidget>(Named("imDelayOut", c));
    // A drag starts only when the press lands on the speaker; presses elsewhere on the line do
    // nothing.
    if (image != nullptr && OnSpeaker(*line, *image, x, y))
        FDelayDragging = 1;
}

void DelayEditor::lbDelayLineOutAMouseMove(QObject* sender, TShiftState, int x, int y)
{
    auto* line = qobject_cast<Label*>(sender);
    const int c = OutputOf(sender);
    if (line == nullptr || c < 0)
        return;
    auto* image = m_hub.Find<QWidget>(Named("imDelayOut", c));
    auto* fader = m_hub.Find<TrackBar>(Named("isDelayOut", c));
    if (image == nullptr || fader == nullptr)
        return;
    const int half = image->width() / 2;
    const int travel = line->width() - kSpeakerReserve;
    // Without a drag, the move only switches the cursor to a pointing hand over the speaker.
    if (FDelayDragging != 1) {
        line->setCursor(OnSpeaker(*line, *image, x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    if (travel <= 0)
        return;
    // The pointer's x is taken as the speaker's centre, so x minus half is its left offset;
    // clamping keeps the position at or below kDelayMaxSamples.
    x = std::min(x, half + travel);
    // The fader holds the position within its range; its change handler
    // moves the speaker, writes the texts, stores, sends and mirrors.
    fader->SetPosition(int(static_cast<long long>(x - half) * grids::kDelayMaxSamples / travel));
    line->SetCaption(delayentry::Dashes((x - half) / kPixelsPerDash));
}

void DelayEditor::lbDelayLineOutAMouseUp(QObject*, TMouseButton, TShiftState, int, int)
{
    FDelayDragging = 0;
}

void DelayEditor::ShowDelayOnMembers(int channel, int samples, int imageLeft)
{
    // Only Out1-8 have link groups; Dante outputs never reach this function.
    if (channel < kFirstOutput || channel >= kFirstDanteOutput)
        return;
    // The guard stops each member's fader handler from storing, sending or mirroring again when
    // its position is set below.
    UpdatingGuard fill(m_hub.FUpdatingControls);
    const QString text = Text(samples, CurrentUnit());
    for (int m : m_hub.Groups().Members(channel)) {
        m_hub.Editor().ShowDelayLine(m);
        auto* image = m_hub.Find<QWidget>(Named("imDelayOut", m));
        auto* time = m_hub.Find<Label>(Named("lbFftDelayTimeOut", m));
        auto* line = m_hub.Find<Label>(Named("lbDelayLineOut", m));
        auto* box = m_hub.Find<ValueBox>(Named("cvdDelayOut", m));
        auto* fader = m_hub.Find<TrackBar>(Named("isDelayOut", m));
        if (image == nullptr || time == nullptr || line == nullptr || box == nullptr || fader == nullptr)
            return;
        image->move(imageLeft, image->y());
        time->move(imageLeft + image->width(), time->y());
        // Dashes count from kLineStart here. Example: a speaker left of 100 gives (100 - 40) / 6 =
        // 10 dashes.
        line->SetCaption(delayentry::Dashes((imageLeft - kLineStart) / kPixelsPerDash));
        box->SetText(text);
        time->SetCaption(text);
        fader->SetPosition(samples);
    }
}
