// What each control kind raises for a change made by code and for the user's
// own input: the forms' bulk fills rely on exactly this split.

#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Knob.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/PaintBox.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using Log = QStringList;

// The centre of the upper or lower arrow of an up-down.
QPoint upperHalf(const QWidget* w) { return {w->width() / 2, w->height() / 4}; }
// For a 17 by 24 up-down these give (8, 6) and (8, 18), the centres of its upper and lower arrow
// halves.
QPoint lowerHalf(const QWidget* w) { return {w->width() / 2, w->height() * 3 / 4}; }

// Turns a flag into "1" or "0" so that control states can be compared as part of the logged text.
QString yes(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Builds a bar with range 0 to 10 and page size 2. OnChange logs the new position and adds " ?"
// when the sender is not the bar itself, so a wrong sender shows up as a mismatch in the expected
// text.
TrackBar* makeTrackBar(QWidget& form, Log& log, int position = 0)
{
    auto* t = new TrackBar(&form);
    t->SetMin(0);
    t->SetMax(10);
    t->SetPosition(position);
    t->SetPageSize(2);
    t->setGeometry(0, 0, 30, 150);
    t->OnChange = [&log, t](QObject* s) { log << QStringLiteral("change %1%2").arg(t->Position()).arg(s == t ? "" : " ?"); };
    t->OnMouseDown = [&log](QObject*, TMouseButton, TShiftState, int, int) { log << "down"; };
    return t;
}

UpDown* makeUpDown(QWidget& form, Log& log, int position = 0, bool allow = true)
{
    auto* u = new UpDown(&form);
    u->SetMin(0);
    u->SetMax(9);
    u->SetPosition(position);
    u->setGeometry(0, 0, 17, 24);
    u->OnChangingEx = [&log, u, allow](QObject*, bool& allowChange, int next, UpDown::TUpDownDirection d) {
        // The direction is used as an index, so its values must be 0, 1 and 2 for none, up and
        // down.
        static const char* names[] = {"none", "up", "down"};
        // Each entry logs the current position and the proposed one, so "0->7" means the position
        // is still 0 while the handler is asked.
        log << QStringLiteral("changing %1->%2 %3").arg(u->Position()).arg(next).arg(names[int(d)]);
        // Passing false for allow makes every request refused, which leaves the position where it
        // was.
        allowChange = allow;
    };
    // Logs the position after the step, so a click that follows a refused step would show the old
    // value.
    u->OnClick = [&log, u](QObject*, UpDown::TUDBtnType) { log << QStringLiteral("click %1").arg(u->Position()); };
    return u;
}

// Three speed buttons of one parent; a and b share group 1, t is a toggle.
struct Buttons {
    BmpButton* a;
    BmpButton* b;
    BmpButton* t;
    BmpButton* plain;
};

// Buttons a and b form an exclusive group with a down; t sits alone in group 2 with all-up
// allowed, so it can toggle; plain has no group. The 70 pixel spacing keeps the 60 pixel buttons
// apart.
Buttons makeButtons(QWidget& form, Log& log)
{
    Buttons bs{new BmpButton(&form), new BmpButton(&form), new BmpButton(&form), new BmpButton(&form)};
    bs.a->SetGroupIndex(1);
    bs.b->SetGroupIndex(1);
    bs.a->SetDown(true);
    bs.t->SetGroupIndex(2);
    bs.t->SetAllowAllUp(true);
    int x = 0;
    for (BmpButton* b : {bs.a, bs.b, bs.t, bs.plain}) {
        b->setGeometry(x, 0, 60, 30);
        x += 70;
    }
    // bs is copied into the handlers as four pointers, so the handlers stay valid after this
    // function returns; log is a reference and must outlive the form. Every click logs all four
    // Down states as they are when OnClick runs.
    auto hook = [&log, bs](BmpButton* b, const char* name) {
        b->OnClick = [&log, bs, name](QObject*) {
            log << QStringLiteral("click %1 a=%2 b=%3 t=%4 plain=%5")
                       .arg(name, yes(bs.a->Down()), yes(bs.b->Down()), yes(bs.t->Down()), yes(bs.plain->Down()));
        };
        b->OnMouseDown = [&log](QObject*, TMouseButton, TShiftState, int, int) { log << "mousedown"; };
        b->OnMouseUp = [&log](QObject*, TMouseButton, TShiftState, int, int) { log << "mouseup"; };
    };
    hook(bs.a, "a");
    hook(bs.b, "b");
    hook(bs.t, "t");
    hook(bs.plain, "plain");
    return bs;
}

struct RadioPair {
    RadioButton* first;
    RadioButton* second;
};

// Both radios share one parent and the first starts checked. Each OnClick logs both states as two
// digits, first then second, so "01" means only the second is checked.
RadioPair makeRadios(QWidget& form, Log& log)
{
    RadioPair r{new RadioButton(&form), new RadioButton(&form)};
    r.first->setGeometry(0, 0, 80, 20);
    r.second->setGeometry(0, 30, 80, 20);
    r.first->SetChecked(true);
    r.first->OnClick = [&log, r](QObject*) { log << QStringLiteral("click first %1%2").arg(yes(r.first->Checked()), yes(r.second->Checked())); };
    r.second->OnClick = [&log, r](QObject*) { log << QStringLiteral("click second %1%2").arg(yes(r.first->Checked()), yes(r.second->Checked())); };
    return r;
}

// With blockWheel set, OnMouseWheel marks the wheel as handled, which is what the handled-wheel
// row relies on.
ComboBox* makeCombo(QWidget& form, Log& log, bool blockWheel = false)
{
    auto* c = new ComboBox(&form);
    c->SetItems({"BW -6", "BL -6", "BW -12"});
    c->SetItemIndex(0);
    c->setGeometry(0, 0, 90, 22);
    c->OnChange = [&log, c](QObject*) { log << QStringLiteral("change %1").arg(c->ItemIndex()); };
    if (blockWheel)
        c->OnMouseWheel = [&log](QObject*, TShiftState, int, QPoint, bool& handled) {
            log << "wheel";
            handled = true;
        };
    return c;
}

// Builds a wheel event at the centre of the widget and sends it at once. A vertical angle delta of
// 120 is one notch, and negative values scroll down.
void sendWheel(QWidget* w, int delta)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Logs every mouse event the label raises, with button and position, so their order can be
// compared.
Label* makeLabel(QWidget& form, Log& log)
{
    auto* l = new Label(&form);
    l->SetCaption("In 1");
    l->setGeometry(0, 0, 60, 20);
    l->OnClick = [&log](QObject*) { log << "click"; };
    l->OnMouseDown = [&log](QObject*, TMouseButton b, TShiftState, int x, int y) {
        log << QStringLiteral("down %1 %2,%3").arg(b == mbLeft ? "left" : "other").arg(x).arg(y);
    };
    l->OnMouseUp = [&log](QObject*, TMouseButton, TShiftState, int, int) { log << "up"; };
    l->OnMouseMove = [&log](QObject*, TShiftState, int x, int y) { log << QStringLiteral("move %1,%2").arg(x).arg(y); };
    l->OnMouseLeave = [&log](QObject*) { log << "leave"; };
    return l;
}

// The box is made editable so that key presses reach OnKeyDown, which logs the key code and a
// marker when Shift is held.
ValueBox* makeValueBox(QWidget& form, Log& log)
{
    auto* v = new ValueBox(&form);
    v->SetReadOnly(false);
    v->setGeometry(0, 0, 60, 20);
    v->OnKeyDown = [&log](QObject*, std::uint16_t& key, TShiftState shift) {
        log << QStringLiteral("key %1%2").arg(key).arg(shift & ssShift ? " shift" : "");
    };
    v->OnExit = [&log](QObject*) { log << "exit"; };
    return v;
}

MenuItem* makeMenuItem(QWidget& form, Log& log)
{
    auto* m = new MenuItem(&form);
    m->SetCaption("English");
    m->OnClick = [&log, m](QObject*) { log << QStringLiteral("click checked=%1").arg(yes(m->Checked())); };
    return m;
}

// Panel, Image and PaintBox are all passed here, so they all accept the handlers of ControlMouse.
void hookMouse(ControlMouse* c, Log& log)
{
    c->OnMouseDown = [&log](QObject*, TMouseButton, TShiftState, int, int) { log << "down"; };
    c->OnMouseUp = [&log](QObject*, TMouseButton, TShiftState, int, int) { log << "up"; };
}

struct Row {
    const char* what;
    std::function<void(QWidget& form, Log& log)> act;
    const char* expected; // the log joined by " | "
};

// Each row gets a fresh form and an empty log from the test loop, so no row sees a control left
// over from another.
const Row kRows[] = {
    // Track bar: any real change runs OnChange, from code too; clamped first.
    {"track bar, position from code", [](QWidget& f, Log& l) { makeTrackBar(f, l)->SetPosition(4); }, "change 4"},
    {"track bar, same position from code", [](QWidget& f, Log& l) { makeTrackBar(f, l, 4)->SetPosition(4); }, ""},
    {"track bar, position past Max is clamped", [](QWidget& f, Log& l) { makeTrackBar(f, l, 4)->SetPosition(99); }, "change 10"},
    {"track bar, Max moved below the position", [](QWidget& f, Log& l) { makeTrackBar(f, l, 8)->SetMax(5); }, "change 5"},
    {"track bar, user's arrow key", [](QWidget& f, Log& l) { QTest::keyClick(makeTrackBar(f, l, 4), Qt::Key_Up); }, "change 5"},
    {"track bar, user's press on the groove",
     [](QWidget& f, Log& l) {
         TrackBar* t = makeTrackBar(f, l, 0);
         // A press at y = 10 on the 150 pixel bar moves the position from 0 by one page of 2
         // toward the press.
         QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(15, 10));
     },
     "down | change 2"},

    // Up-down: a new position asks OnChangingEx, from code and from the user.
    {"up-down, position from code", [](QWidget& f, Log& l) { makeUpDown(f, l)->SetPosition(7); }, "changing 0->7 none"},
    {"up-down, same position from code", [](QWidget& f, Log& l) { makeUpDown(f, l)->SetPosition(0); }, ""},
    {"up-down, position past Max from code", [](QWidget& f, Log& l) { makeUpDown(f, l)->SetPosition(50); }, "changing 0->9 none"},
    {"up-down, refused change from code",
     [](QWidget& f, Log& l) {
         // allow is false, so the request to go to 3 is logged but refused, and the position stays
         // 0.
         UpDown* u = makeUpDown(f, l, 0, false);
         u->SetPosition(3);
         l << QStringLiteral("at %1").arg(u->Position());
     },
     "changing 0->3 none | at 0"},
    {"up-down, user's click on the upper arrow",
     [](QWidget& f, Log& l) {
         UpDown* u = makeUpDown(f, l);
         QTest::mouseClick(u, Qt::LeftButton, {}, upperHalf(u));
     },
     "changing 0->1 up | click 1"},
    {"up-down, user's click on the lower arrow at Min", [](QWidget& f, Log& l) { UpDown* u = makeUpDown(f, l); QTest::mouseClick(u, Qt::LeftButton, {}, lowerHalf(u)); }, ""},
    {"up-down asking beyond its ends, user's clicks past Max and Min",
     [](QWidget& f, Log& l) {
         // With asking past the ends turned on, an up step at Max still asks for 10, and a down
         // step at Min asks for -1. Even though both are allowed, the position stays in range and
         // OnClick does not run. The code change back to 0 is asked with direction none.
         UpDown* u = makeUpDown(f, l, 9);
         u->SetAskBeyondEnds(true);
         QTest::mouseClick(u, Qt::LeftButton, {}, upperHalf(u));
         u->SetPosition(0);
         QTest::mouseClick(u, Qt::LeftButton, {}, lowerHalf(u));
         l << QStringLiteral("at %1").arg(u->Position());
     },
     "changing 9->10 up | changing 9->0 none | changing 0->-1 down | at 0"},
    {"up-down, user's step refused",
     [](QWidget& f, Log& l) {
         UpDown* u = makeUpDown(f, l, 5, false);
         QTest::mouseClick(u, Qt::LeftButton, {}, lowerHalf(u));
         l << QStringLiteral("at %1").arg(u->Position());
     },
     "changing 5->4 down | at 5"},
    {"up-down, Max moved below the position is silent",
     [](QWidget& f, Log& l) {
         // Lowering Max clamps the position from 8 to 3 without asking OnChangingEx.
         UpDown* u = makeUpDown(f, l, 8);
         u->SetMax(3);
         l << QStringLiteral("at %1").arg(u->Position());
     },
     "at 3"},

    // Radio button: turning it on runs OnClick, whoever does it.
    {"radio, checked from code", [](QWidget& f, Log& l) { makeRadios(f, l).second->SetChecked(true); }, "click second 01"},
    {"radio, checked again from code", [](QWidget& f, Log& l) { makeRadios(f, l).first->SetChecked(true); }, ""},
    {"radio, unchecked from code",
     [](QWidget& f, Log& l) {
         // Unchecking from code leaves no radio checked and runs no OnClick.
         RadioPair r = makeRadios(f, l);
         r.first->SetChecked(false);
         l << QStringLiteral("now %1%2").arg(yes(r.first->Checked()), yes(r.second->Checked()));
     },
     "now 00"},
    {"radio, user's click on the other one",
     [](QWidget& f, Log& l) {
         RadioPair r = makeRadios(f, l);
         QTest::mouseClick(r.second, Qt::LeftButton, {}, QPoint(8, 10));
     },
     "click second 01"},

    // Bitmap button: Down from code is silent, Click keeps Down, the user's
    // click applies the group rules before OnClick.
    {"button, Down from code", [](QWidget& f, Log& l) { makeButtons(f, l).t->SetDown(true); }, ""},
    {"button, Down from code in a group raises the other",
     [](QWidget& f, Log& l) {
         // Setting b down from code raises a, its group partner, without running any OnClick.
         Buttons b = makeButtons(f, l);
         b.b->SetDown(true);
         l << QStringLiteral("a=%1 b=%2").arg(yes(b.a->Down()), yes(b.b->Down()));
     },
     "a=0 b=1"},
    {"button, Click from code keeps Down", [](QWidget& f, Log& l) { makeButtons(f, l).b->Click(); }, "click b a=1 b=0 t=0 plain=0"},
    {"button, user's click on a toggle",
     [](QWidget& f, Log& l) {
         // Because t allows all up, the first click puts it down and the second raises it. OnClick
         // runs between mousedown and mouseup, after Down has already changed.
         Buttons b = makeButtons(f, l);
         QTest::mouseClick(b.t, Qt::LeftButton);
         QTest::mouseClick(b.t, Qt::LeftButton);
     },
     "mousedown | click t a=1 b=0 t=1 plain=0 | mouseup | mousedown | click t a=1 b=0 t=0 plain=0 | mouseup"},
    {"button, user's click in an exclusive group",
     [](QWidget& f, Log& l) { QTest::mouseClick(makeButtons(f, l).b, Qt::LeftButton); },
     "mousedown | click b a=0 b=1 t=0 plain=0 | mouseup"},
    {"button, user's click on the Down one of an exclusive group",
     [](QWidget& f, Log& l) { QTest::mouseClick(makeButtons(f, l).a, Qt::LeftButton); },
     "mousedown | click a a=1 b=0 t=0 plain=0 | mouseup"},
    {"button, user's click on a plain button",
     [](QWidget& f, Log& l) { QTest::mouseClick(makeButtons(f, l).plain, Qt::LeftButton); },
     "mousedown | click plain a=1 b=0 t=0 plain=0 | mouseup"},
    {"button, press dragged off before release",
     [](QWidget& f, Log& l) {
         // The release at (200, 200) falls outside the 60 by 30 button, so there is no click and
         // Down does not change.
         Buttons b = makeButtons(f, l);
         QTest::mousePress(b.t, Qt::LeftButton);
         QTest::mouseRelease(b.t, Qt::LeftButton, {}, QPoint(200, 200));
     },
     "mousedown | mouseup"},
    {"button, disabled ignores the user",
     [](QWidget& f, Log& l) {
         // The disabled button logs nothing at all and stays up.
         Buttons b = makeButtons(f, l);
         b.t->setEnabled(false);
         QTest::mouseClick(b.t, Qt::LeftButton);
         l << QStringLiteral("t=%1").arg(yes(b.t->Down()));
     },
     "t=0"},

    {"button, a handler's exception stops at the control and is shown later",
     [](QWidget& f, Log& l) {
         Buttons b = makeButtons(f, l);
         b.t->OnClick = [&l](QObject*) {
             l << "click";
             throw std::runtime_error("handler fault");
         };
         // The answer logs the box text. It captures the row's log, so it is cleared at the end of
         // the row before the log goes away.
         modal::SetMessageAnswer([&l](const QString&, const QString& text) { l << QStringLiteral("box ") + text; });
         QTest::mouseClick(b.t, Qt::LeftButton);
         // t is already down here even though OnClick threw, so the exception did not undo the
         // click.
         l << QStringLiteral("t=%1").arg(yes(b.t->Down()));
         // The box comes later than the click, so the row waits until it has been logged.
         testsupport::waitUntil([&l] { return l.last().startsWith(QLatin1String("box")); });
         modal::ClearAnswers();
     },
     "mousedown | click | mouseup | t=1 | box handler fault"},

    // Power button: the user's click toggles Active first.
    {"power, user's click",
     [](QWidget& f, Log& l) {
         // Active toggles before OnClick runs, so the first click logs 1 and the second logs 0.
         auto* p = new PowerButton(&f);
         p->setGeometry(0, 0, 40, 20);
         p->OnClick = [&l, p](QObject*) { l << QStringLiteral("click active=%1").arg(yes(p->Active())); };
         QTest::mouseClick(p, Qt::LeftButton);
         QTest::mouseClick(p, Qt::LeftButton);
     },
     "click active=1 | click active=0"},
    {"power, Active from code, then Click",
     [](QWidget& f, Log& l) {
         // SetActive alone runs no handler. Click runs OnClick without toggling, so the log shows
         // the value set from code.
         auto* p = new PowerButton(&f);
         p->OnClick = [&l, p](QObject*) { l << QStringLiteral("click active=%1").arg(yes(p->Active())); };
         p->SetActive(true);
         p->Click();
     },
     "click active=1"},
    {"demo button, user's click and Click",
     [](QWidget& f, Log& l) {
         auto* d = new DemoButton(&f);
         d->setGeometry(0, 0, 60, 24);
         d->OnClick = [&l](QObject*) { l << "click"; };
         QTest::mouseClick(d, Qt::LeftButton);
         d->Click();
     },
     "click | click"},

    // Combo box: ItemIndex from code is silent; the user's choice is not; a
    // handled wheel moves nothing.
    {"combo, ItemIndex from code", [](QWidget& f, Log& l) { makeCombo(f, l)->SetItemIndex(2); }, ""},
    {"combo, user's key", [](QWidget& f, Log& l) { QTest::keyClick(makeCombo(f, l), Qt::Key_Down); }, "change 1"},
    {"combo, user's wheel", [](QWidget& f, Log& l) { sendWheel(makeCombo(f, l), -120); }, "change 1"},
    {"combo, wheel handled",
     [](QWidget& f, Log& l) {
         // The handler marks the wheel as handled, so the index stays at 0 and no change is
         // raised.
         ComboBox* c = makeCombo(f, l, true);
         sendWheel(c, -120);
         l << QStringLiteral("at %1").arg(c->ItemIndex());
     },
     "wheel | at 0"},

    // Label: down, click, up in the original's order; moves without a button.
    {"label, user's click", [](QWidget& f, Log& l) { QTest::mouseClick(makeLabel(f, l), Qt::LeftButton, {}, QPoint(5, 6)); }, "down left 5,6 | click | up"},
    {"label, release outside is no click",
     [](QWidget& f, Log& l) {
         // The release at x = 300 falls outside the 60 pixel label, so only down and up are
         // logged.
         Label* lb = makeLabel(f, l);
         QTest::mousePress(lb, Qt::LeftButton, {}, QPoint(5, 6));
         QTest::mouseRelease(lb, Qt::LeftButton, {}, QPoint(300, 6));
     },
     "down left 5,6 | up"},
    {"label, move and leave",
     [](QWidget& f, Log& l) {
         Label* lb = makeLabel(f, l);
         // The form has to be shown and exposed for the move to be delivered. The leave event is
         // sent directly to the label.
         f.show();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testsupport::kMustHappenMs));
         QTest::mouseMove(lb, QPoint(7, 8));
         QEvent leave(QEvent::Leave);
         QApplication::sendEvent(lb, &leave);
     },
     "move 7,8 | leave"},
    {"label, caption from code", [](QWidget& f, Log& l) { makeLabel(f, l)->SetCaption("In 2"); }, ""},

    // Panels, pictures and paint boxes click the same way.
    {"panel, user's click and a press released outside",
     [](QWidget& f, Log& l) {
         auto* p = new Panel(&f);
         p->setGeometry(0, 0, 100, 60);
         hookMouse(p, l);
         p->OnClick = [&l](QObject*) { l << "click"; };
         QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(10, 10));
         QTest::mousePress(p, Qt::LeftButton, {}, QPoint(10, 10));
         // The second press is released at x = 150, outside the 100 pixel panel, so it gives down
         // and up but no click.
         QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(150, 10));
     },
     "down | click | up | down | up"},
    {"image, user's right click is no click",
     [](QWidget& f, Log& l) {
         auto* i = new Image(&f);
         i->setGeometry(0, 0, 30, 30);
         hookMouse(i, l);
         i->OnClick = [&l](QObject*) { l << "click"; };
         // A right click gives down and up but no click; only the left click that follows logs
         // one.
         QTest::mouseClick(i, Qt::RightButton, {}, QPoint(10, 10));
         QTest::mouseClick(i, Qt::LeftButton, {}, QPoint(10, 10));
     },
     "down | up | down | click | up"},
    {"paint box, user's click",
     [](QWidget& f, Log& l) {
         auto* p = new PaintBox(&f);
         p->setGeometry(0, 0, 30, 30);
         hookMouse(p, l);
         p->OnClick = [&l](QObject*) { l << "click"; };
         QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(10, 10));
     },
     "down | click | up"},

    // Value box: text from code is silent; keys arrive as virtual-key codes.
    {"value box, text from code", [](QWidget& f, Log& l) { makeValueBox(f, l)->SetText("-3.0dB"); }, ""},
    {"value box, user's keys",
     [](QWidget& f, Log& l) {
         // Shift held with Up produces two key-downs: first Shift itself, then Up. Both carry the
         // shift flag.
         ValueBox* v = makeValueBox(f, l);
         QTest::keyClick(v, Qt::Key_Return);
         QTest::keyClick(v, Qt::Key_Plus, Qt::KeypadModifier);
         QTest::keyClick(v, Qt::Key_Minus);
         QTest::keyClick(v, Qt::Key_Up, Qt::ShiftModifier);
     },
     "key 13 | key 107 | key 189 | key 16 shift | key 38 shift"},
    {"value box, focus leaves",
     [](QWidget& f, Log& l) {
         // A focus-out sent straight to the box is enough to run OnExit, without any other control
         // taking focus.
         QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
         QApplication::sendEvent(makeValueBox(f, l), &out);
     },
     "exit"},

    // Menu item: Checked from code is silent; a trigger runs OnClick and
    // leaves the check mark to the handler.
    {"menu item, Checked from code", [](QWidget& f, Log& l) { makeMenuItem(f, l)->SetChecked(true); }, ""},
    {"menu item, user's trigger",
     [](QWidget& f, Log& l) {
         MenuItem* m = makeMenuItem(f, l);
         m->SetChecked(true);
         m->trigger();
         // Checked is the control's own mark and shown is the action's state. Both stay 1, so the
         // trigger did not flip the mark; the handler decides it.
         l << QStringLiteral("checked=%1 shown=%2").arg(yes(m->Checked()), yes(m->isChecked()));
     },
     "click checked=1 | checked=1 shown=1"},
    {"menu item, chosen in its menu",
     [](QWidget& f, Log& l) {
         MenuItem* m = makeMenuItem(f, l);
         auto* menu = new QMenu(&f);
         menu->addAction(m);
         menu->popup(QPoint(0, 0));
         // Down selects the only action and Return triggers it. Its mark was never set, so the
         // handler sees 0.
         QTest::keyClick(menu, Qt::Key_Down);
         QTest::keyClick(menu, Qt::Key_Return);
     },
     "click checked=0"},

    // Knob: like the track bar, any real change.
    {"knob, position from code",
     [](QWidget& f, Log& l) {
         // The range runs from -280 to 120. The second SetPosition with the same -12.5 is no
         // change and logs nothing.
         auto* k = new Knob(&f);
         k->SetPositionMin(-280);
         k->SetPositionMax(120);
         k->OnPositionChange = [&l, k](QObject*) { l << QStringLiteral("change %1").arg(k->Position()); };
         k->SetPosition(-12.5);
         k->SetPosition(-12.5);
     },
     "change -12.5"},
    {"knob, user's arrow key and wheel",
     [](QWidget& f, Log& l) {
         auto* k = new Knob(&f);
         k->setGeometry(0, 0, 40, 40);
         k->SetArrowStep(0.5);
         k->SetWheelStep(1);
         k->SetPosition(10);
         // The handler is attached after SetPosition(10), so only the user's changes are logged:
         // one arrow step gives 10.5, and one wheel notch adds 1 to make 11.5.
         k->OnPositionChange = [&l, k](QObject*) { l << QStringLiteral("change %1").arg(k->Position()); };
         QTest::keyClick(k, Qt::Key_Up);
         sendWheel(k, 120);
     },
     "change 10.5 | change 11.5"},

    // Switch LED: the user's click toggles, Active from code is silent.
    {"switch led, user's click and Active from code",
     [](QWidget& f, Log& l) {
         auto* led = new Led(&f);
         led->SetSwitch(true);
         led->setGeometry(0, 0, 50, 16);
         // OnChangeUser is used, so only the click logs; the later SetActive(false) from code is
         // silent.
         led->OnChangeUser = [&l, led](QObject*) { l << QStringLiteral("change active=%1").arg(yes(led->Active())); };
         QTest::mouseClick(led, Qt::LeftButton);
         led->SetActive(false);
     },
     "change active=1"},

    // Paint box: its owner draws through Canvas during OnPaint only.
    {"paint box, repaint",
     [](QWidget& f, Log& l) {
         auto* p = new PaintBox(&f);
         p->setGeometry(0, 0, 20, 20);
         p->OnPaint = [&l, p](QObject*) { l << QStringLiteral("paint canvas=%1").arg(yes(p->Canvas() != nullptr)); };
         QPixmap target(p->size());
         // render paints the box into the pixmap at once. Canvas is non-null inside OnPaint and
         // null again once painting ends.
         p->render(&target);
         l << QStringLiteral("after canvas=%1").arg(yes(p->Canvas() != nullptr));
     },
     "paint canvas=1 | after canvas=0"},
};

} // namespace

TEST(ControlEvents, CodeAndUserChangesRaiseWhatTheOriginalRaised)
{
    // SCOPED_TRACE adds the row's name to any failure, since all the rows share one test.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        QWidget form;
        form.resize(400, 200);
        Log log;
        row.act(form, log);
        // Paints and other posted work may add to the log; it must not.
        QApplication::processEvents();
        EXPECT_EQ(log.join(QStringLiteral(" | ")).toStdString(), std::string(row.expected));
    }
}
