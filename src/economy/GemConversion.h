#pragma once

#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace qm {

class ShellTimeline;
class Wallet;

/// Turns coins into gems, in the steps that the frame labels of its two steppers name. The exchange is made and saved
/// at the press of the button; the animation and the claim only show it. It is attached to its clip.
class GemConversion {
public:
    GemConversion(Clip& panel, ShellTimeline& shell, Wallet& wallet);

    /// Shows the panel with no amount chosen.
    void convertfun();

    /// The chosen step costs more than there is.
    Signal<> tooFewCoins;
    /// The player has claimed the gems or closed the panel; true when there was an exchange.
    Signal<bool> closed;

private:
    void plusCoins();
    void minusCoins();
    void showStep(int frame);
    void Convertgems();
    void enableFun();
    void Claimgems();
    void CloseConvertPanel();
    void setChoosing(bool choosing);

    Clip& panel_;
    Clip& coinC;
    Clip& AnimateMc;
    Clip& gemC;
    ShellTimeline& shell_;
    Wallet& wallet_;
    bool choosing_ = true; ///< Nothing has been paid since the panel opened.
};

} // namespace qm
