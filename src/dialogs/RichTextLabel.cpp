/*
 * Wraps a QTextDocument laid out to the widget's width, with no margin, a 13-pixel default font
 * and tightened spacing for paragraphs and headings. SetHtml registers an empty transparent
 * picture under each placeholder name before it loads the HTML, so each matching img tag shows
 * nothing. PlaceholderRect walks the laid-out document to report where such a picture lies, and
 * paintEvent draws the document over a translucent background.
 */
#include "dialogs/RichTextLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

TRichTextLabel::TRichTextLabel(int width, int height, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(width, height);
    m_document.setDocumentMargin(0);
    // Fixing the text width to the widget width makes lines wrap at the label's edge, and
    // DocumentHeight then reports the wrapped height.
    m_document.setTextWidth(width);
    QFont font = this->font();
    font.setPixelSize(13);
    m_document.setDefaultFont(font);
    m_document.setDefaultStyleSheet(QStringLiteral("p { margin-top: 3px; margin-bottom: 3px; }"
                                                   "h2 { margin-top: 4px; margin-bottom: 8px; }"
                                                   "h3 { margin-top: 14px; margin-bottom: 4px; }"));
}

void TRichTextLabel::SetHtml(const QString& html, const QStringList& placeholders)
{
    // One transparent pixel is drawn at the size the img tag gives, leaving an empty gap for a
    // widget to cover.
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    for (const QString& name : placeholders)
        m_document.addResource(QTextDocument::ImageResource, QUrl(name), empty);
    m_document.setHtml(html);
    update();
}

QRect TRichTextLabel::PlaceholderRect(const QString& name) const
{
    QAbstractTextDocumentLayout* layout = m_document.documentLayout();
    // A linear search through every fragment of every block; the first image fragment whose name
    // matches wins.
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (image.name() != name)
                continue;
            const QRectF blockRect = layout->blockBoundingRect(block);
            // Positions are taken relative to the block's start, as QTextLayout expects.
            const QTextLine line = block.layout()->lineForTextPosition(fragment.position() - block.position());
            // A fragment not yet placed on a line gives the same empty rectangle as an absent
            // name.
            if (!line.isValid())
                return {};
            const int height = int(std::lround(image.height()));
            // Pictures sit on the text's base line.
            const int top = int(std::lround(blockRect.top() + line.y() + line.ascent())) - height;
            // The picture's left edge is the x of its position within the line, offset by the
            // block's left edge.
            const int left = int(std::lround(blockRect.left() + line.cursorToX(fragment.position() - block.position())));
            return QRect(left, top, int(std::lround(image.width())), height);
        }
    }
    return {};
}

int TRichTextLabel::DocumentHeight() const
{
    // Rounds up, so a height of 120.3 gives 121 and the last row of pixels is not lost.
    return int(std::ceil(m_document.size().height()));
}

void TRichTextLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed rectangle is redrawn; with the translucent background attribute, whatever
    // lies beneath shows between the glyphs.
    m_document.drawContents(&painter, event->rect());
}
