/*
 * Keeps one plot layer whose image is made lazily. SetPageRect only records the size and resets
 * the fill colour to black. ClearPage records a new fill colour and drops the logged texts. Canvas
 * makes the image on demand, filled with the last recorded colour, so a page cleared before it
 * exists still shows that colour. TextOut draws with the canvas font and logs every text it draws.
 */
#include "controls/TPaintPage.h"

#include "platform/widgets/ColorConvert.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

TPaintPage::TPaintPage()
{
    CanvasFont.setFamily(QStringLiteral("DejaVu Sans"));
    CanvasFont.setPixelSize(11);
}

void TPaintPage::SetPageRect(int left, int top, int right, int bottom)
{
    // Negative extents become 0. The stored image size is at least 1x1, while BitmapRect keeps the
    // true width and height.
    const int w = std::max(0, right - left);
    const int h = std::max(0, bottom - top);
    // A new size starts black, as a new image of that size would.
    if (FImageSize.width() != w || FImageSize.height() != h) {
        FImageSize = QSize(std::max(1, w), std::max(1, h));
        FFillOnMake = Qt::black;
        if (Made()) {
            Bitmap = QImage(FImageSize, QImage::Format_RGB32);
            Bitmap.fill(FFillOnMake);
        }
    }
    BitmapRect = QRect(0, 0, w, h);
    PageRect = QRect(left, top, w, h);
}

QImage& TPaintPage::Canvas()
{
    if (!Made() && !FImageSize.isEmpty()) {
        Bitmap = QImage(FImageSize, QImage::Format_RGB32);
        Bitmap.fill(FFillOnMake);
    }
    return Bitmap;
}

void TPaintPage::ClearPage(TColor colour)
{
    // FFillOnMake keeps the colour, so a page that is not made yet gets it when Canvas makes it.
    FFillOnMake = toQColor(colour);
    Bitmap.fill(FFillOnMake);
    BrushColor = colour;
    Texts.clear();
}

void TPaintPage::SetPageFont(const PlotFont& font)
{
    CanvasFont = font.Font;
    CanvasFontColor = font.Color;
}

int TPaintPage::TextWidth(const QString& text) const { return QFontMetrics(CanvasFont).horizontalAdvance(text); }

// The height is the font's line height, whatever the text.
int TPaintPage::TextHeight(const QString&) const { return QFontMetrics(CanvasFont).height(); }

void TPaintPage::TextOut(QPainter& p, int x, int y, const QString& text, bool opaque)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm(CanvasFont);
    // Text wholly outside the layer is clipped away; skip the work.
    if (!QRect(x, y, fm.horizontalAdvance(text), fm.height()).intersects(BitmapRect))
        return;
    Texts.push_back({text, x, y});
    if (opaque)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), toQColor(BrushColor));
    p.setFont(CanvasFont);
    p.setPen(toQColor(CanvasFontColor));
    // drawText takes the baseline, so the ascent turns the top-left y into the baseline.
    p.drawText(x, y + fm.ascent(), text);
}
