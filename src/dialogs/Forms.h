#pragma once

// Every form of the program besides the main window, created once at start in
// the program's order and living until it ends. The main window makes them
// with itself as the host and the parent (which owns them).

#include "dialogs/AuxDialogHosts.h"
#include "dialogs/ConfirmDialogHost.h"
#include "dialogs/FAbout.h"
#include "dialogs/FAec.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FCopy.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FHidData.h"
#include "dialogs/FIdSelect.h"
#include "dialogs/FInformation.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FMatrixClear.h"
#include "dialogs/FMemo.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "dialogs/FPeqRst.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FProcess.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "dialogs/FRs232CodeDoc.h"
#include "dialogs/FRs232CodeDocEnglish.h"
#include "dialogs/FRvb.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "dialogs/FTest.h"
#include "dialogs/FSubCtrl.h"
#include "dialogs/Unit1.h"
#include "dialogs/LinkDialogHosts.h"
#include "dialogs/PresetDialogHost.h"
#include "dialogs/UnitDialogHosts.h"

#include <functional>

// All that the forms need of the main window.
class FormsHost : public PresetDialogHost,
                  public LockDialogHost,
                  public QuitDialogHost,
                  public FactoryDialogHost,
                  public MatrixClearDialogHost,
                  public PeqResetDialogHost,
                  public ScanDialogHost,
                  public NetworkSetupDialogHost,
                  public ChannelNameDialogHost,
                  public CopyDialogHost,
                  public EffectDialogHost,
                  public AecDialogHost,
                  public TestSignalDialogHost,
                  public LinkAndAuxDialogSource
{
};

struct Forms
{
    TfmHidData* fmHidData = nullptr;
    TfmPeqRst* fmPeqRst = nullptr;
    TfmAbout* fmAbout = nullptr;
    TfmRs232Code* fmRs232Code = nullptr;
    TfmRs232CodeEnglish* fmRs232CodeEnglish = nullptr;
    TfmLockPassWord* fmLockPassWord = nullptr;
    TfmLockSetup* fmLockSetup = nullptr;
    TfmNetwork* fmNetwork = nullptr;
    TfmProcess* fmProcess = nullptr;
    TfmInformation* fmInformation = nullptr;
    TfmExit* fmExit = nullptr;
    TfmMemo* fmMemo = nullptr;
    TfmRecallPreset* fmRecallPreset = nullptr;
    TfmChannelName* fmChannelName = nullptr;
    TfmStorePreset* fmStorePreset = nullptr;
    TfmFactory* fmFactory = nullptr;
    TfmIdSelect* fmIdSelect = nullptr;
    TfmTest* fmTest = nullptr;
    TfmLinkSel* fmLinkSel = nullptr;
    TfmChNameList* fmChNameList = nullptr;
    TfmStoreName* fmStoreName = nullptr;
    TfmNetworkSetup* fmNetworkSetup = nullptr;
    TfmCopy* fmCopy = nullptr;
    TfmPhantomPotent* fmPhantomPotent = nullptr;
    TfmRvb* fmRvb = nullptr;
    TfmSubCtrl* fmSubCtrl = nullptr;
    TfmComp* fmComp = nullptr;
    TfmAutoMix* fmAutoMix = nullptr;
    TfmCamera* fmCamera = nullptr;
    TfmAec* fmAec = nullptr;
    TfmRs232Cmd* fmRs232Cmd = nullptr;
    TfmRs232CmdEnglish* fmRs232CmdEnglish = nullptr;
    TfmGroupCtrl* fmGroupCtrl = nullptr;
    TfmMatrixClear* fmMatrixClear = nullptr;
    TForm1* Form1 = nullptr; // made last, never shown

    static constexpr int kCount = 35;
};

// Creates the forms hidden, in order, as children of owner (not null);
// afterEach runs once per form (the splash's progress).
Forms CreateForms(FormsHost& host, QWidget* owner, const std::function<void()>& afterEach = {});
