#pragma once

// Engineering window for inputs 1-8: the input potentiometer step and the
// +48 V phantom power, each sent to the unit as it moves. Shown without
// waiting; it keeps no model state and nothing refreshes it.

#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Form.h"

#include <QString>

class DialogCommandHost;

class TfmPhantomPotent : public TForm
{
    Q_OBJECT

public:
    explicit TfmPhantomPotent(DialogCommandHost& host, QWidget* parent = nullptr);

    // Potentiometer step 0-32 as its attenuation in dB.
    static int AttenuationDb(int step);
    static QString StepText(int step);

    template <class T>
    T* Find(const QString& name) const
    {
        return FControls.Find<T>(name);
    }

    void isGainInAChange(QObject* sender);
    void rzbGainPhantomInAClick(QObject* sender);

private:
    DialogCommandHost& m_host;
    ControlRegistry FControls;
};
