#pragma once

// The preset lists: the store list (U01-U20) and the recall list (F00 and
// U01-U20). Each keeps one 14-byte name per line and shows them in a
// two-column grid; choosing a row opens the name dialog for that preset.

#include "model/PresetTransfer.h"
#include "platform/widgets/Form.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <vector>

class PresetDialogHost;
class QLabel;
class QPushButton;
class QTableWidget;
class TfmStoreName;

class TPresetList : public TForm
{
    Q_OBJECT

public:
    QLabel* lPresetSelect = nullptr;
    QPushButton* bnCancel = nullptr;
    QTableWidget* vledPresetName = nullptr;

    // Replaces the name of one line; a line outside the list is ignored.
    void SetPresetName(int line, const QByteArray& name14);
    QByteArray PresetName(int line) const;
    int LineCount() const { return int(m_names.size()); }

    void FormShow() override;
    // A row of the grid was chosen (0-based, without the title row).
    void SelectRow(int row);
    void bnCancelClick();

protected:
    TPresetList(PresetDialogHost& host, TfmStoreName& nameDialog, bool storeList, QWidget* parent);
    ~TPresetList() override;

private:
    QString Label(int line) const;
    void ShowLine(int line);

    PresetDialogHost& m_host;
    QPointer<TfmStoreName> m_nameDialog;
    const bool m_storeList;
    std::vector<QByteArray> m_names;
};

class TfmStorePreset : public TPresetList
{
    Q_OBJECT

public:
    TfmStorePreset(PresetDialogHost& host, TfmStoreName& nameDialog, QWidget* parent = nullptr);
};

class TfmRecallPreset : public TPresetList
{
    Q_OBJECT

public:
    TfmRecallPreset(PresetDialogHost& host, TfmStoreName& nameDialog, QWidget* parent = nullptr);
};

// Hands the names the unit reports to both lists.
class PresetListNames : public PresetNameSink
{
public:
    PresetListNames(TfmRecallPreset& recall, TfmStorePreset& store);
    void SetRecallPresetName(int line, const std::string& name14) override;
    void SetStorePresetName(int line, const std::string& name14) override;

private:
    TfmRecallPreset& m_recall;
    TfmStorePreset& m_store;
};
