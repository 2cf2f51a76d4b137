#pragma once

#include "platform/TColor.h"

#include <QFrame>

#include <array>
#include <vector>

// The segmented LED level meter: a black bar of segments in three zones (top,
// middle, bottom), each segment unlit (dark colour) or lit (bright colour).
// SetPosition lights segments from the bottom up.
class LProgressBar : public QFrame
{
    Q_OBJECT

public:
    // The channel the control serves, as the layout sets it.
    int Tag = 0;

    explicit LProgressBar(QWidget* parent = nullptr);

    TColor FirstColor() const { return FFirstColor; }
    TColor SecondColor() const { return FSecondColor; }
    TColor ThirdColor() const { return FThirdColor; }
    TColor LFirstColor() const { return FLFirstColor; }
    TColor LSecondColor() const { return FLSecondColor; }
    TColor LThirdColor() const { return FLThirdColor; }
    int FirstNum() const { return FFirstNum; }
    int SecondNum() const { return FSecondNum; }
    int ThirdNum() const { return FThirdNum; }
    int Position() const { return FPosition; }
    int Max() const { return FMax; }
    int Min() const { return FMin; }

    void SetPosition(int value);
    void SetFirstColor(TColor color);
    void SetSecondColor(TColor color);
    void SetThirdColor(TColor color);
    void SetLFirstColor(TColor color);
    void SetLSecondColor(TColor color);
    void SetLThirdColor(TColor color);
    void SetFirstNum(int count);
    void SetSecondNum(int count);
    void SetThirdNum(int count);
    void SetMax(int value) { FMax = value; }
    void SetMin(int value) { FMin = value; }

    // Segments numbered 0 from the top ("shape1" in the original naming).
    int SegmentCount() const { return static_cast<int>(FSegments.size()); }
    TColor SegmentColor(int index) const { return FSegments.at(static_cast<std::size_t>(index)); }
    QRect SegmentRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum Zone { Top, Middle, Bottom };
    Zone zoneOf(int index) const;
    TColor unlit(Zone zone) const;
    TColor lit(Zone zone) const;
    void setZoneCount(int& field, int count);
    void swapColours(int begin, int end, const std::array<TColor, 3>& from, const std::array<TColor, 3>& to);
    void setUnlitColor(TColor& field, Zone zone, TColor color);
    void setLitColor(TColor& field, Zone zone, TColor color);

    TColor FFirstColor = 0x80;
    TColor FSecondColor = 0x8080;
    TColor FThirdColor = 0x8000;
    int FFirstNum = 1;
    int FSecondNum = 1;
    int FThirdNum = 3;
    int FPosition = 0;
    TColor FLFirstColor = 0xFF;
    TColor FLSecondColor = 0xFFFF;
    TColor FLThirdColor = 0xFF00;
    int FMax = 100;
    int FMin = 0;
    std::vector<TColor> FSegments; // current colour of each segment, top first
};
