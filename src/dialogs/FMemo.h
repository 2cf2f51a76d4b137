#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// A message list with a Clear button; nothing writes into it.
class TfmMemo : public QWidget
{
    Q_OBJECT

public:
    explicit TfmMemo(QWidget* parent = nullptr);
    ~TfmMemo() override;

    QPlainTextEdit* Memo = nullptr;
    QPushButton* bnClearMemo = nullptr;

    void bnClearMemoClick();
};

extern TfmMemo* fmMemo;
