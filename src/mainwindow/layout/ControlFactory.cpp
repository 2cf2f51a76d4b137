/*
 * Turns a ControlKind into a widget and applies a layout entry's settings to it. MakeControl
 * creates the class for a kind, and IsKind tests whether an existing object is of a kind. SetTag
 * and TagOf reach the integer Tag field across the unrelated widget bases that declare one.
 * ApplyLook copies a ControlLook's range, caption, style and state onto a widget. ApplyLook casts
 * by kind with static_cast, so the kind passed must be the one the widget was made with.
 */
#include "mainwindow/layout/ControlFactory.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/LProgressBar.h"
#include "controls/MyPEQ.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/MyPEQGain.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Knob.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/PaintBox.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"
#include "platform/widgets/XYPlot.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace layout {

namespace {

// The Tag field of whichever class the control is; null for a QObject without one.
int* TagField(QObject* control)
{
    // Tries each Tag-bearing base in turn and returns a pointer into the object itself. The
    // pointer is valid only while the control lives.
    if (auto* c = dynamic_cast<ControlMouse*>(control))
        return &c->Tag;
    if (auto* c = dynamic_cast<ExitEdit*>(control))
        return &c->Tag;
    if (auto* c = dynamic_cast<DropDownList*>(control))
        return &c->Tag;
    if (auto* c = dynamic_cast<UpDown*>(control))
        return &c->Tag;
    if (auto* c = dynamic_cast<Shape*>(control))
        return &c->Tag;
    if (auto* c = dynamic_cast<LMyFFTDrawBase*>(control))
        return &c->Tag;
    if (auto* c = dynamic_cast<LProgressBar*>(control))
        return &c->Tag;
    if (auto* c = dynamic_cast<PeqBandEditor*>(control))
        return &c->Tag;
    // Any other class lands here, and so does a null control, since dynamic_cast of null gives
    // null.
    return nullptr;
}

// Used only for labels; other kinds get their style from font changes in ApplyLook.
void ApplyStyle(Label* label, TextStyle style)
{
    switch (style) {
    // Normal leaves the label's font as it is.
    case TextStyle::Normal: break;
    // Title makes the label bold at 10 pt.
    case TextStyle::Title:
        label->SetBold(true);
        label->SetFontSize(10);
        break;
    case TextStyle::Small: label->SetFontSize(7); break;
    case TextStyle::Value: label->SetFontColor(0x00FFFF); break; // yellow read-outs
    case TextStyle::Dark: label->SetFontColor(0x00C000); break;   // green track lines
    }
}

// The segment zones of a level bar by its number of segments.
void ApplySegments(LProgressBar* bar, int segments)
{
    // Zero or negative leaves the bar's defaults, so a level-bar entry without a max changes
    // nothing.
    if (segments <= 0)
        return;
    bar->SetMin(0);
    bar->SetMax(segments);
    // The three zone counts add up to the segment count: 0 + 1 + 0 = 1 for the lamp.
    if (segments == 1) { // limiter lamp
        bar->SetFirstNum(0);
        bar->SetSecondNum(1);
        bar->SetThirdNum(0);
        bar->SetSecondColor(20123);
        bar->SetLSecondColor(4629503);
    } else if (segments == 9) {
        bar->SetFirstNum(1);
        bar->SetSecondNum(2);
        bar->SetThirdNum(6);
    } else {
        bar->SetFirstNum(1);
        bar->SetSecondNum(3);
        bar->SetThirdNum(segments - 4);
    }
}

// The speaker of the delay rows: a cone facing right.
QPixmap SpeakerPicture()
{
    // A 30×30 transparent pixmap with a body from x 4 to 11, a cone from 11 to 22 and an arc on
    // the right.
    QPixmap picture(30, 30);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(QColor(0xC8, 0xCC, 0xD0));
    p.drawRect(QRectF(4, 10, 7, 10));
    p.drawPolygon(QPolygonF({QPointF(11, 10), QPointF(22, 3), QPointF(22, 27), QPointF(11, 20)}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4C, 0xE0, 0x5A), 1.5));
    // Qt arc angles are in sixteenths of a degree with 0 at three o'clock. A start of -60° with a
    // 120° span centres the arc on the right side.
    p.drawArc(QRectF(18, 9, 8, 12), -60 * 16, 120 * 16);
    return picture;
}

} // namespace

// Each new widget gets the given parent, which by Qt ownership deletes it.
QWidget* MakeControl(ControlKind kind, QWidget* parent)
{
    switch (kind) {
    case ControlKind::TrackBar: return new TrackBar(parent);
    case ControlKind::ValueBox: return new ValueBox(parent);
    case ControlKind::BmpButton: return new BmpButton(parent);
    case ControlKind::PowerButton: return new PowerButton(parent);
    case ControlKind::DemoButton: return new DemoButton(parent);
    case ControlKind::ComboBox: return new ComboBox(parent);
    case ControlKind::UpDown: return new UpDown(parent);
    case ControlKind::RadioButton: return new RadioButton(parent);
    case ControlKind::Led: return new Led(parent);
    case ControlKind::XYPlot: return new XYPlot(parent);
    case ControlKind::Knob: return new Knob(parent);
    case ControlKind::Label: return new Label(parent);
    case ControlKind::Panel: return new Panel(parent);
    case ControlKind::Image: return new Image(parent);
    case ControlKind::Shape: return new Shape(parent);
    case ControlKind::PaintBox: return new PaintBox(parent);
    case ControlKind::LevelBar: return new LProgressBar(parent);
    case ControlKind::ResponsePlot: return new LMyFFTDrawHpLp6dB(parent);
    case ControlKind::BandEditorPeq: return new TMyPEQ(parent);
    case ControlKind::BandEditorGain: return new TMyPEQGain(parent);
    case ControlKind::BandEditorAllpass: return new TMyPEQAllpassBandPassStop(parent);
    }
    // A value outside the enum gets a plain Panel.
    return new Panel(parent);
}

// A control with no Tag field is left untouched without any error.
void SetTag(QObject* control, int tag)
{
    if (int* field = TagField(control))
        *field = tag;
}

// The const_cast only reuses TagField, and the field is read, not written.
int TagOf(const QObject* control)
{
    const int* field = TagField(const_cast<QObject*>(control));
    // A missing Tag reads as 0, the same as a real tag 0 such as the input editor's.
    return field ? *field : 0;
}

// The dynamic_cast pointer converts to bool, so subclasses of a class also match its kind.
bool IsKind(const QObject* control, ControlKind kind)
{
    switch (kind) {
    case ControlKind::TrackBar: return dynamic_cast<const TrackBar*>(control);
    case ControlKind::ValueBox: return dynamic_cast<const ValueBox*>(control);
    case ControlKind::BmpButton: return dynamic_cast<const BmpButton*>(control);
    case ControlKind::PowerButton: return dynamic_cast<const PowerButton*>(control);
    case ControlKind::DemoButton: return dynamic_cast<const DemoButton*>(control);
    case ControlKind::ComboBox: return dynamic_cast<const ComboBox*>(control);
    case ControlKind::UpDown: return dynamic_cast<const UpDown*>(control);
    case ControlKind::RadioButton: return dynamic_cast<const RadioButton*>(control);
    case ControlKind::Led: return dynamic_cast<const Led*>(control);
    case ControlKind::XYPlot: return dynamic_cast<const XYPlot*>(control);
    case ControlKind::Knob: return dynamic_cast<const Knob*>(control);
    case ControlKind::Label: return dynamic_cast<const Label*>(control);
    case ControlKind::Panel: return dynamic_cast<const Panel*>(control);
    case ControlKind::Image: return dynamic_cast<const Image*>(control);
    case ControlKind::Shape: return dynamic_cast<const Shape*>(control);
    case ControlKind::PaintBox: return dynamic_cast<const PaintBox*>(control);
    case ControlKind::LevelBar: return dynamic_cast<const LProgressBar*>(control);
    case ControlKind::ResponsePlot: return dynamic_cast<const LMyFFTDrawHpLp6dB*>(control);
    // The band editors derive from each other: a kind is its exact class.
    case ControlKind::BandEditorPeq: return control && control->metaObject() == &TMyPEQ::staticMetaObject;
    case ControlKind::BandEditorGain: return control && control->metaObject() == &TMyPEQGain::staticMetaObject;
    // The null test is needed here, because calling metaObject() on null would crash where
    // dynamic_cast would not.
    case ControlKind::BandEditorAllpass:
        return control && control->metaObject() == &TMyPEQAllpassBandPassStop::staticMetaObject;
    }
    // Reached only for a value outside the enum.
    return false;
}

void ApplyLook(QWidget* control, ControlKind kind, const ControlLook& look, const QString& caption)
{
    // Only Small and Title change the font for non-label kinds, so Value and Dark have no effect
    // on them. Labels get their style through ApplyStyle instead.
    if (kind != ControlKind::Label && look.style != TextStyle::Normal) {
        QFont font = control->font();
        if (look.style == TextStyle::Small)
            font.setPointSize(7);
        if (look.style == TextStyle::Title)
            font.setBold(true);
        control->setFont(font);
    }
    // Hidden and disabled apply to every kind.
    if (look.hidden)
        control->hide();
    if (look.disabled)
        control->setEnabled(false);
    // Min and max both zero mean that no range was given, so the widget keeps its own range and an
    // exact 0..0 range cannot be set. udLineInA's 0..1 counts as ranged.
    const bool ranged = look.min != 0 || look.max != 0;
    switch (kind) {
    case ControlKind::TrackBar: {
        auto* bar = static_cast<TrackBar*>(control);
        // The widget is vertical unless horizontal is set, and every table trackbar is vertical.
        bar->SetVertical(!look.horizontal);
        if (ranged) {
            bar->SetMin(look.min);
            bar->SetMax(look.max);
        }
        bar->SetPosition(look.position);
        // A page size of 0 keeps the widget's default.
        if (look.pageSize > 0)
            bar->SetPageSize(look.pageSize);
        break;
    }
    case ControlKind::ValueBox: {
        auto* box = static_cast<ValueBox*>(control);
        // Every value box is centred, whatever look.centred says.
        box->SetCentred(true);
        box->SetText(caption);
        break;
    }
    case ControlKind::BmpButton: {
        auto* button = static_cast<BmpButton*>(control);
        button->SetCaption(caption);
        button->SetGroupIndex(look.group);
        button->SetAllowAllUp(look.allowAllUp);
        button->SetDown(look.down);
        // A colour of 0 keeps the default caption colour.
        if (look.color)
            button->SetCaptionColor(look.color);
        break;
    }
    case ControlKind::PowerButton: {
        auto* button = static_cast<PowerButton*>(control);
        button->SetCaption(caption);
        // A power button uses down as its active state.
        button->SetActive(look.down);
        break;
    }
    case ControlKind::DemoButton: static_cast<DemoButton*>(control)->SetCaption(caption); break;
    case ControlKind::RadioButton: {
        auto* radio = static_cast<RadioButton*>(control);
        radio->SetCaption(caption);
        // The layout's Checked raises nothing: no handler is attached yet.
        radio->SetChecked(look.down);
        radio->SetFontColor(look.down ? 0x00FFFF : 0xC0C0C0); // clYellow, clSilver
        break;
    }
    case ControlKind::Label: {
        auto* label = static_cast<Label*>(control);
        label->SetCaption(caption);
        ApplyStyle(label, look.style);
        if (look.centred)
            label->setAlignment(Qt::AlignCenter);
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<Panel*>(control);
        // An empty caption keeps the panel's existing caption.
        if (!caption.isEmpty())
            panel->SetCaption(caption);
        if (look.color)
            panel->SetColor(look.color);
        break;
    }
    case ControlKind::ComboBox: {
        auto* box = static_cast<ComboBox*>(control);
        // Items come as one string split on '|'. The index is set even when no items are given,
        // for example 9 for the slope lists and 50 for the mic-gain list.
        if (look.items)
            box->SetItems(QString::fromUtf8(look.items).split(QLatin1Char('|')));
        box->SetItemIndex(look.position);
        box->SetReadOnly(look.readOnly);
        break;
    }
    case ControlKind::UpDown: {
        auto* upDown = static_cast<UpDown*>(control);
        if (ranged) {
            upDown->SetMin(look.min);
            upDown->SetMax(look.max);
        }
        upDown->SetPosition(look.position);
        break;
    }
    case ControlKind::Led: {
        auto* led = static_cast<Led*>(control);
        led->SetCaption(caption);
        if (look.rectangle)
            led->SetShape(Led::LedShape::Rectangle);
        if (look.onColor)
            led->SetActiveColor(look.onColor);
        if (look.offColor)
            led->SetInactiveColor(look.offColor);
        break;
    }
    case ControlKind::Image:
        // Only the name "speaker" sets a picture, and every other name is ignored. The maker
        // function is passed in, not a finished pixmap.
        if (look.picture && QLatin1String(look.picture) == QLatin1String("speaker"))
            static_cast<Image*>(control)->SetPictureMaker(SpeakerPicture);
        break;
    // The segment count comes from look.max: 9 for inputs, 8 for outputs and 1 for the limiter
    // lamp.
    case ControlKind::LevelBar: ApplySegments(static_cast<LProgressBar*>(control), look.max); break;
    case ControlKind::BandEditorPeq:
    case ControlKind::BandEditorGain:
        // A max of 0 leaves the channel number unchanged.
        if (look.max > 0)
            static_cast<PeqBandEditor*>(control)->SetChannelNumber(look.max);
        break;
    case ControlKind::BandEditorAllpass: {
        // The window's band editors: white value boxes, a silver button for
        // every band not bypassed, titles in the background colour.
        auto* editor = static_cast<TMyPEQAllpassBandPassStop*>(control);
        // EQ_EDITOR's max of 5 sets five channels here.
        if (look.max > 0)
            editor->SetChannelNumber(look.max);
        editor->SetLabelColor(colors::clBackground);
        editor->SetEditBackColor(colors::clWhite);
        editor->SetBypassBackColor(colors::clSilver);
        break;
    }
    // XYPlot, Knob, Shape, PaintBox and ResponsePlot get only the font, hidden and disabled
    // settings.
    default: break;
    }
}

} // namespace layout
