#pragma once

#include <QWidget>

#include <functional>

// A vertical spin button pair holding a position in Min..Max. A click that
// moves the position by one step raises OnClick; a click at either end of the
// range raises nothing. Setting the position from code raises nothing.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    enum class TUDBtnType { btNext, btPrev };

    explicit UpDown(int min, int max, int position, QWidget* parent = nullptr);

    int Tag = 0;

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // Kept within Min..Max.
    void SetPosition(int position);

    // One step up (btNext) or down (btPrev), as a click on that arrow.
    bool Click(TUDBtnType button);

    std::function<void(QObject* sender, TUDBtnType button)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int min_;
    int max_;
    int position_;
};
