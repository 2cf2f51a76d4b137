#include "mainwindow/layout/ControlFactory.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/LProgressBar.h"
#include "controls/MyPEQ.h"
#include "controls/MyPEQAllpassBandPassStop.h"
#include "controls/MyPEQGain.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVariant>

namespace layout {

namespace {
const char* const kKindProperty = "controlKind";
} // namespace

QWidget* MakeControl(ControlKind kind, QWidget* parent)
{
    QWidget* control = nullptr;
    switch (kind) {
    case ControlKind::TrackBar: control = new QSlider(Qt::Vertical, parent); break;
    case ControlKind::ValueBox: control = new QLineEdit(parent); break;
    case ControlKind::BmpButton:
    case ControlKind::PowerButton:
    case ControlKind::DemoButton: control = new QPushButton(parent); break;
    case ControlKind::ComboBox: control = new QComboBox(parent); break;
    case ControlKind::RadioButton: control = new QRadioButton(parent); break;
    case ControlKind::Label: control = new QLabel(parent); break;
    case ControlKind::Panel:
    case ControlKind::Shape:
    case ControlKind::Image:
    case ControlKind::PaintBox:
    case ControlKind::Led:
    case ControlKind::XYPlot:
    case ControlKind::Knob:
    case ControlKind::UpDown: control = new QFrame(parent); break;
    case ControlKind::LevelBar: control = new LProgressBar(parent); break;
    case ControlKind::ResponsePlot: control = new LMyFFTDrawHpLp6dB(parent); break;
    case ControlKind::BandEditorPeq: control = new TMyPEQ(parent); break;
    case ControlKind::BandEditorGain: control = new TMyPEQGain(parent); break;
    case ControlKind::BandEditorAllpass: control = new TMyPEQAllpassBandPassStop(parent); break;
    }
    control->setProperty(kKindProperty, static_cast<int>(kind));
    return control;
}

void SetTag(QObject* control, int tag)
{
    if (auto* plot = dynamic_cast<LMyFFTDrawBase*>(control))
        plot->Tag = tag;
    else if (auto* bar = dynamic_cast<LProgressBar*>(control))
        bar->Tag = tag;
    else if (auto* editor = dynamic_cast<PeqBandEditor*>(control))
        editor->Tag = tag;
    else
        control->setProperty("Tag", tag);
}

int TagOf(const QObject* control)
{
    if (auto* plot = dynamic_cast<const LMyFFTDrawBase*>(control))
        return plot->Tag;
    if (auto* bar = dynamic_cast<const LProgressBar*>(control))
        return bar->Tag;
    if (auto* editor = dynamic_cast<const PeqBandEditor*>(control))
        return editor->Tag;
    return control->property("Tag").toInt();
}

bool IsKind(const QObject* control, ControlKind kind)
{
    return control && control->property(kKindProperty).toInt() == static_cast<int>(kind);
}

void ApplyLook(QWidget* control, ControlKind kind, const ControlLook& look, const QString& caption)
{
    if (look.hidden)
        control->hide();
    const bool ranged = look.min != 0 || look.max != 0;
    switch (kind) {
    case ControlKind::TrackBar: {
        auto* bar = static_cast<QSlider*>(control);
        bar->setOrientation(look.horizontal ? Qt::Horizontal : Qt::Vertical);
        if (ranged)
            bar->setRange(look.min, look.max);
        bar->setValue(look.position);
        break;
    }
    case ControlKind::ValueBox: static_cast<QLineEdit*>(control)->setText(caption); break;
    case ControlKind::BmpButton:
    case ControlKind::PowerButton:
    case ControlKind::DemoButton: static_cast<QPushButton*>(control)->setText(caption); break;
    case ControlKind::RadioButton: static_cast<QRadioButton*>(control)->setText(caption); break;
    case ControlKind::Label: static_cast<QLabel*>(control)->setText(caption); break;
    case ControlKind::ComboBox: {
        auto* box = static_cast<QComboBox*>(control);
        if (look.items)
            box->addItems(QString::fromUtf8(look.items).split(QLatin1Char('|')));
        box->setCurrentIndex(look.position);
        break;
    }
    case ControlKind::LevelBar: {
        auto* bar = static_cast<LProgressBar*>(control);
        if (ranged) {
            bar->SetMin(look.min);
            bar->SetMax(look.max);
        }
        break;
    }
    default: break;
    }
}

} // namespace layout
