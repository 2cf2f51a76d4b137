/*
 * Makes selected members of the base editor public through using-declarations: the whole-band
 * setter, spinner and title visibility, spacing, colours, type and bypass texts, the language
 * refresh and both mouse callbacks. Forms reach them on this class, while all behaviour stays in
 * the base.
 */
#pragma once

#include "controls/PeqBandEditor.h"

// The band editor of the main window: 50 rows, nine band types.
class TMyPEQAllpassBandPassStop : public PeqBandEditor
{
    Q_OBJECT

public:
    static const QStringList DefaultEqTypeString;
    static const QString DefaultBypassString;

    explicit TMyPEQAllpassBandPassStop(QWidget* parent = nullptr);

    using PeqBandEditor::SetEqParamValue;
    using PeqBandEditor::UpdownVisable;
    using PeqBandEditor::SetUpdownVisable;
    using PeqBandEditor::TitleVisable;
    using PeqBandEditor::SetTitleVisable;
    using PeqBandEditor::TopBottomSpace;
    using PeqBandEditor::SetTopBottomSpace;
    using PeqBandEditor::LabelColor;
    using PeqBandEditor::SetLabelColor;
    using PeqBandEditor::EditBackColor;
    using PeqBandEditor::SetEditBackColor;
    using PeqBandEditor::BypassBackColor;
    using PeqBandEditor::SetBypassBackColor;
    using PeqBandEditor::SetEqTypeString;
    using PeqBandEditor::SetBypassString;
    using PeqBandEditor::ChangeLanguage;
    using PeqBandEditor::OnEditMouseDown;
    using PeqBandEditor::OnPeqTypeMouseWheel;

    // Unit frequency index 0-300 of a frequency (in kHz when inKHz is set).
    static int PeqFrequencyToIndex(double freq, bool inKHz);

protected:
    // Lets a subclass supply its own type names while keeping 50 rows and the larger size.
    TMyPEQAllpassBandPassStop(const QStringList& typeNames, QWidget* parent);
};
