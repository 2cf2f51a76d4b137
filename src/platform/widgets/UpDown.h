#pragma once

#include <QWidget>

#include <functional>

class QTimer;

// A vertical spin button pair holding a position in Min..Max. A step asks
// OnChangingEx first (which may refuse it), then moves and raises OnClick; a
// click at either end of the range raises nothing. Holding an arrow repeats.
// Setting a new position from code asks OnChangingEx too (direction updNone),
// as the original did; it raises no OnClick.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    enum class TUDBtnType { btNext, btPrev };
    enum class TUpDownDirection { updNone, updUp, updDown };

    // Min 0, Max 100, Position 0; drawn as the console's dark keys. The other
    // constructor's spinners (the band editors') follow their palette.
    explicit UpDown(QWidget* parent = nullptr);
    UpDown(int min, int max, int position, QWidget* parent = nullptr);

    int Tag = 0;

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // Kept within Min..Max; a new value asks OnChangingEx first.
    void SetPosition(int position);
    // A limit moved past the position takes the position along, silently.
    void SetMin(int min);
    void SetMax(int max);

    // One step up (btNext) or down (btPrev), as a click on that arrow.
    // False when nothing moved and nothing was asked (the repeat stops).
    bool Click(TUDBtnType button);
    // Off (the default): a click at either end of the range raises nothing.
    // On: it still asks OnChangingEx, with the value beyond the end and the
    // arrow's direction, and the position stays; a spinner that only supplies
    // a direction needs every click.
    void SetAskBeyondEnds(bool ask) { askBeyondEnds_ = ask; }

    std::function<void(QObject* sender, TUDBtnType button)> OnClick;
    // Before the position becomes newValue; clearing allowChange keeps the old one.
    std::function<void(QObject* sender, bool& allowChange, int newValue, TUpDownDirection direction)> OnChangingEx;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool AllowChange(int newValue, TUpDownDirection direction);
    void Repeat();

    int min_;
    int max_;
    int position_;
    TUDBtnType held_ = TUDBtnType::btNext;
    bool consoleLook_ = false;
    bool askBeyondEnds_ = false;
    QTimer* repeat_ = nullptr; // made on the first press
};
