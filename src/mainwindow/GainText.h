#pragma once

#include <QString>

// The level text of a gain fader position -280..120 (the volume code minus
// 280): 0.1 dB steps from "+12.0dB" down to "-20.0dB", then 0.5 dB steps down
// to "-60.0dB". Every gain box of the window and the dialogs shows this.
QString GainText(int position);
