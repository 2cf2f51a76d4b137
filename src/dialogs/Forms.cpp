/*
 * Creates each form under the owner, passing the whole host, only its link-and-aux part, or no
 * host, as each form's constructor takes. Each form is stored in its slot of Forms before
 * afterEach runs, so 35 calls report 35 steps, matching kCount. The name dialog has to come first
 * among the preset dialogs, because both preset lists take a reference to it, and is then linked
 * back to them once they exist.
 */
#include "dialogs/Forms.h"

#include <QtGlobal>

Forms CreateForms(FormsHost& host, QWidget* owner, const std::function<void()>& afterEach)
{
    // A null owner is caught here only in debug builds.
    Q_ASSERT(owner != nullptr);
    Forms f;
    // Stores the form in its slot and then reports one step; an empty afterEach is skipped, so
    // callers may omit it.
    auto make = [&](auto*& slot, auto* form) {
        slot = form;
        if (afterEach)
            afterEach();
    };
    make(f.fmHidData, new TfmHidData(owner));
    make(f.fmPeqRst, new TfmPeqRst(host, owner));
    make(f.fmAbout, new TfmAbout(host, owner));
    make(f.fmRs232Code, new TfmRs232Code(host, owner));
    make(f.fmRs232CodeEnglish, new TfmRs232CodeEnglish(host, owner));
    make(f.fmLockPassWord, new TfmLockPassWord(host, owner));
    make(f.fmLockSetup, new TfmLockSetup(host, owner));
    make(f.fmNetwork, new TfmNetwork(host, owner));
    make(f.fmProcess, new TfmProcess(host, owner));
    make(f.fmInformation, new TfmInformation(host, owner));
    make(f.fmExit, new TfmExit(host, owner));
    make(f.fmMemo, new TfmMemo(owner));
    // The preset lists hold the name dialog from their start, so it is made
    // before them rather than in its own place after the channel lists.
    make(f.fmStoreName, new TfmStoreName(host, owner));
    make(f.fmRecallPreset, new TfmRecallPreset(host, *f.fmStoreName, owner));
    make(f.fmChannelName, new TfmChannelName(host, owner));
    make(f.fmStorePreset, new TfmStorePreset(host, *f.fmStoreName, owner));
    // This must run after both preset lists exist; before then their slots still hold null.
    f.fmStoreName->SetLists(f.fmStorePreset, f.fmRecallPreset);
    make(f.fmFactory, new TfmFactory(host, owner));
    make(f.fmIdSelect, new TfmIdSelect(host, owner));
    make(f.fmTest, new TfmTest(host, owner));
    // The link and auxiliary dialogs get only the part of the host returned by LinkAndAuxDialogs,
    // not the whole FormsHost.
    make(f.fmLinkSel, new TfmLinkSel(host.LinkAndAuxDialogs(), owner));
    make(f.fmChNameList, new TfmChNameList(host, owner));
    make(f.fmNetworkSetup, new TfmNetworkSetup(host, owner));
    make(f.fmCopy, new TfmCopy(host, owner));
    make(f.fmPhantomPotent, new TfmPhantomPotent(host, owner));
    make(f.fmRvb, new TfmRvb(host, owner));
    make(f.fmSubCtrl, new TfmSubCtrl(host.LinkAndAuxDialogs(), owner));
    make(f.fmComp, new TfmComp(host.LinkAndAuxDialogs(), owner));
    make(f.fmAutoMix, new TfmAutoMix(host.LinkAndAuxDialogs(), owner));
    make(f.fmCamera, new TfmCamera(host.LinkAndAuxDialogs(), owner));
    make(f.fmAec, new TfmAec(host, owner));
    make(f.fmRs232Cmd, new TfmRs232Cmd(host, owner));
    make(f.fmRs232CmdEnglish, new TfmRs232CmdEnglish(host, owner));
    make(f.fmGroupCtrl, new TfmGroupCtrl(host.LinkAndAuxDialogs(), owner));
    make(f.fmMatrixClear, new TfmMatrixClear(host, owner));
    make(f.Form1, new TForm1(owner));
    return f;
}
