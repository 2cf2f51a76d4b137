#pragma once

// A drawn figure of the RS-232 code document: the frame's bytes, the digits
// of the code, the volume scale, the bits of a channel mask or example
// frames. It takes the place of a picture block down the page.

#include "dialogs/Rs232CodeDocument.h"

#include <QWidget>

class TCodeFigure : public QWidget
{
    Q_OBJECT

public:
    TCodeFigure(rs232::Figure figure, rs232::Captions captions, QWidget* parent = nullptr);

    const rs232::Figure& Figure() const { return m_figure; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const rs232::Figure m_figure;
    const rs232::Captions m_captions;
};
