#include "engine/props/DialLock.h"

#include "engine/props/Displays.h"
#include "engine/props/HeadShake.h"
#include "engine/props/Rules.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

/// One visit to a `DialLock`. It lives as long as the lock's clip.
class LockVisit {
public:
    LockVisit(DialLock lock, Clip& body, Play& play)
        : lock_(std::move(lock)), body_(body), button_(play[lock_.button]), play_(play), shut_(body.stage()),
          refusal_(shut_) {}

    void begin() {
        if (play_.holds(lock_.solved)) {
            open(Motion::Jump);
            return;
        }
        if (!play_.holds(lock_.needs)) {
            hideHint(play_, lock_.hint);
        }
        for (std::size_t index = 0; index < lock_.code.size(); ++index) {
            Clip& dial = dialAt(index);
            dial.setHandCursor(true);
            shut_.onClick(dial, [this, &dial] { turn(dial); });
        }
        button_.setButton(true);
        shut_.onClick(button_, [this] { lockFun(); });
    }

private:
    Clip& dialAt(std::size_t index) const { return body_[numberedKey("q", static_cast<int>(index) + 1)]; }

    void turn(Clip& dial) const {
        if (!lock_.stuckWithoutClue || play_.holds(lock_.needs)) {
            play_.playsound("arrowsnd");
            dial.gotoAndStop(dial.currentFrame() % dial.totalFrames() + 1);
        }
    }

    /// The button was tapped. A lock that stays shut shakes it off, so that a wrong code is not taken for a missed tap.
    void lockFun() {
        play_.playsound("arrowsnd");
        if (checkfun2() && play_.holds(lock_.needs)) {
            play_.set(lock_.solved);
            refusal_.stop();
            shut_.clear();
            open(lock_.motion);
        } else {
            refusal_.start(button_);
        }
    }

    /// Whether the dials show the code.
    bool checkfun2() const {
        for (std::size_t index = 0; index < lock_.code.size(); ++index) {
            if (dialAt(index).currentFrame() != lock_.code[index]) {
                return false;
            }
        }
        return true;
    }

    void open(Motion motion) {
        button_.setButton(false);
        button_.setInput(false);
        button_.gotoAndStop(2);
        if (lock_.tidy == DialLock::Tidy::AtStart) {
            tidyUp();
        }
        moveProp(
            play_, body_, body_.totalFrames(), motion,
            [this] {
                tidyUp();
                showCode();
                lock_.offers.offerIn(body_, play_);
            },
            lock_.locksAt);
    }

    void tidyUp() const {
        hideHint(play_, lock_.hint);
        Removes{lock_.removes}(play_);
    }

    /// Dials that are still in view on the open lock stand on the code, on later visits too.
    void showCode() const {
        for (std::size_t index = 0; index < lock_.code.size(); ++index) {
            if (Clip* const dial = body_.find(numberedKey("q", static_cast<int>(index) + 1))) {
                dial->gotoAndStop(lock_.code[index]);
                dial->setHandCursor(false);
            }
        }
    }

    DialLock lock_;
    Clip& body_;
    Clip& button_;
    Play& play_;
    Scope shut_; ///< The listeners of a lock that is still shut.
    HeadShake refusal_;
};

} // namespace

void DialLock::operator()(Play& play) const {
    Clip& body = play[clip];
    body.attach<LockVisit>(*this, body, play).begin();
}

} // namespace qm
