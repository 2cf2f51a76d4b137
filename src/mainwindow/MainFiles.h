#pragma once

class TfmMain;

// The File menu (preset and unit files), the Store and Recall buttons and the
// lock set-up, as the main window opens them. The transfers themselves are
// the preset transfer's.
class MainFiles
{
public:
    explicit MainFiles(TfmMain& hub) : m_hub(hub) {}

    void OpenClick();
    void SaveClick();
    void UploadClick();
    void DownloadClick();
    void StorePresetClick();
    void RecallPresetClick();
    void LockSetupClick();
    // The upload has read every stored slot: the file is written now.
    void tmUploadTimer();

private:
    TfmMain& m_hub;
};
