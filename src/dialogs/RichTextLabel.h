#pragma once

// A transparent label of rich text laid out in a fixed column. Pictures in
// the text ("<img>") may stand as placeholders: the label reports where each
// one lies so that a widget can be laid over it.

#include <QRect>
#include <QTextDocument>
#include <QWidget>

class TRichTextLabel : public QWidget
{
    Q_OBJECT

public:
    TRichTextLabel(int width, int height, QWidget* parent = nullptr);

    // Placeholders named in the text get an empty picture of their size.
    void SetHtml(const QString& html, const QStringList& placeholders);
    // Where the placeholder picture lies in the label; empty when absent.
    QRect PlaceholderRect(const QString& name) const;
    // Height the text takes; the label shows at most its own height.
    int DocumentHeight() const;
    const QTextDocument& Document() const { return m_document; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextDocument m_document;
};
