#pragma once

#include "platform/TColor.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <vector>

class QPainter;

// A font as the plot's font properties hold it: face and size plus colour.
struct PlotFont
{
    QFont Font;
    TColor Color = 0;
};

// A text as a layer wrote it, kept until the layer is cleared.
struct PageText
{
    QString Text;
    int X = 0;
    int Y = 0;
};

// One off-screen layer of a response plot: an image, where it sits on the
// control, and the canvas state that text drawing reads (font, fill colour).
// Laying a layer out only places it; its pixels are made when it is first
// drawn on or shown, so the plots of pages never opened hold no images.
class TPaintPage
{
public:
    QImage Bitmap; // null until Canvas() makes it
    QRect PageRect;   // on the control
    QRect BitmapRect; // 0, 0, width, height

    // The canvas font and the brush colour of the last clear (the background
    // of opaque text).
    QFont CanvasFont;
    TColor CanvasFontColor = 0;
    TColor BrushColor = 0;
    std::vector<PageText> Texts;

    TPaintPage();

    void SetPageRect(int left, int top, int right, int bottom);
    // The layer's image, made at the first call with what it would hold by now.
    QImage& Canvas();
    bool Made() const { return !Bitmap.isNull(); }
    QSize ImageSize() const { return FImageSize; }
    void ClearPage(TColor colour);
    void SetPageFont(const PlotFont& font);

    int Width() const { return BitmapRect.width(); }
    int Height() const { return BitmapRect.height(); }
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Text at its top-left corner in the canvas font; opaque text lies on a box
    // of the brush colour.
    void TextOut(QPainter& p, int x, int y, const QString& text, bool opaque);

private:
    QSize FImageSize{0, 0};          // what Bitmap measures once made
    QColor FFillOnMake = Qt::black;  // its colour while nothing was drawn on it
};
