#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

// The traffic view: one line of hexadecimal bytes per frame written or read.
class TfmHidData : public QWidget
{
    Q_OBJECT

public:
    // Oldest lines are dropped beyond this many.
    static constexpr int kMaxLines = 5000;

    explicit TfmHidData(QWidget* parent = nullptr);
    ~TfmHidData() override;

    QListWidget* hbHidData = nullptr;
    QPushButton* bnClear = nullptr;

    // Adds the line at the end and selects it, so the list follows the traffic.
    void AddLine(const QString& line);
    void bnClearClick();
};

extern TfmHidData* fmHidData;
