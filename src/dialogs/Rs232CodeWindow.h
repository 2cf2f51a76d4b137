#pragma once

// A scrolling window that holds the reference document of the RS-232 control
// codes: a rich-text column with drawn figures down the page. The English and
// the Chinese window differ only in their document.

#include "dialogs/Rs232CmdTable.h"
#include "platform/widgets/Form.h"

#include <array>

class DialogTextHost;
class QScrollArea;
class QScrollBar;
class TCodeFigure;
class TRichTextLabel;

class TRs232CodeWindow : public TForm
{
    Q_OBJECT

public:
    static constexpr int kClosedWidth = 755;
    static constexpr int kClosedHeight = 666;
    static constexpr int kStep = 30;

    QScrollArea* sbDocument = nullptr;
    TRichTextLabel* RTFLabel = nullptr;
    // Made with the document at the first showing: nothing in the program
    // opens these windows, so the start-up does not lay the text out.
    std::array<TCodeFigure*, 31> AdvOfficeImage{};

    // The column's left edge for an outer window width.
    static int ColumnLeft(int outerWidth);
    QScrollBar* VertScrollBar() const;
    QScrollBar* HorzScrollBar() const;

    void LoadDocument();
    void FormShow() override;
    void FormResize();
    // The window's key handler; keys it does not know do nothing.
    void FormKeyDown(int key);
    void FormMouseWheelUp();
    void FormMouseWheelDown();
    void FormClose();

protected:
    TRs232CodeWindow(DialogTextHost& host, rs232::Captions captions, const char* formName, const char* designCaption,
                     int labelHeight, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScrollBy(QScrollBar* bar, int amount);

    DialogTextHost& m_host;
    const rs232::Captions m_captions;
    bool m_loaded = false;
    QWidget* m_page = nullptr;
    std::array<int, 31> m_figureTops{};
};
