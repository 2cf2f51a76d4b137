#pragma once

// The preset-name dialog over the preset lists: from the store list it asks
// for a name and stores; from the recall list it shows the name read-only and
// recalls.

#include "platform/widgets/Form.h"

#include <QByteArray>

class PresetDialogHost;
class QLabel;
class QLineEdit;
class QPushButton;
class TfmRecallPreset;
class TfmStorePreset;

class TfmStoreName : public TForm
{
    Q_OBJECT

public:
    explicit TfmStoreName(PresetDialogHost& host, QWidget* parent = nullptr);

    QLabel* lblPresetName = nullptr;
    QLabel* lTitle = nullptr;
    QLineEdit* edName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* bnCancel = nullptr;

    // The two lists it serves, set once when the forms are created.
    void SetLists(TfmStorePreset* store, TfmRecallPreset* recall);
    // The name bytes as a list holds them; shown without trailing blanks.
    void SetEditName(const QByteArray& name);
    void SetPresetIndex(int index) { FPresetIndex = index; }
    void SetStoreMode(bool store) { FStoreMode = store; }
    // The parent it was created with; the lists borrow it while it is shown.
    QWidget* HomeParent() const { return m_home; }
    int PresetIndex() const { return FPresetIndex; }
    bool StoreMode() const { return FStoreMode; }

    void FormShow() override;
    void FormActivate() override;
    void btnOKClick();
    void bnCancelClick();

    // The typed name as 14 bytes of GBK, cut after the last whole character
    // that fits and padded with blanks.
    static QByteArray NameField(const QString& text);

private:
    PresetDialogHost& m_host;
    QWidget* m_home = nullptr;
    TfmStorePreset* m_store = nullptr;
    TfmRecallPreset* m_recall = nullptr;
    int FPresetIndex = 0;
    bool FStoreMode = false;
    QByteArray m_shownName; // the bytes edName was filled with
};
