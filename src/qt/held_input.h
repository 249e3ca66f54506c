#pragma once
// The input that comes while the game pauses (LivePause), kept for after the pause. Nothing of
// the game may run during a pause, yet the window system's input is taken from its queue at
// once: input left there stays until something else wakes the event loop. What is kept:
//   - a mouse button's press, aimed when it is made at the control then under the pointer,
//     visible and enabled; a press where there is none is dropped, and so is its release;
//   - a key, which acts through the bindings it meets when it is handled; but the language's
//     key, which switches the language at once (it is no input of the game);
//   - a window's close box.
// Once no pause runs and no box is open, what was kept is handed to Qt again in order, each
// after the handler of the one before has returned: a press only when the control it was aimed
// at still stands under the pointer, visible and enabled; a key or a close only while its
// window is shown. Input that comes while something waits here waits behind it, except what a
// box opened meanwhile needs. The double clicks Qt makes of the presses are made again as the
// presses are handed back.

#include <QObject>
#include <QWindow>
#include <deque>
#include <functional>

namespace qt {

class HeldInput final : public QObject {
 public:
  // `pausing` tells whether a pause runs. Needs the application object; filters every event
  // it hands out.
  explicit HeldInput(std::function<bool()> pausing);
  ~HeldInput() override;
  HeldInput(const HeldInput&) = delete;
  HeldInput& operator=(const HeldInput&) = delete;

  // Hands what was kept back to Qt at the event loop's next turn, unless a pause runs or a box
  // is open then: the end of the pause or of the box calls this again.
  void release_later();
  // Drops what was kept, which is never handed back: the display that sent it is gone.
  void drop();
  // Runs before each kept event is handed back.
  void set_before_hand_back(std::function<void()> before) { before_hand_back_ = std::move(before); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool holding() const;
  // Keeps the window's input event, with what it is aimed at, to be handed back; a double click
  // is dropped.
  void keep(QWindow& window, QEvent& event);
  void release();

  std::function<bool()> pausing_;
  std::function<void()> before_hand_back_ = [] {};
  std::deque<std::function<void()>> kept_;
  // Whether a kept event is being handed back, with all the handlers it runs.
  bool handing_back_ = false;
  // The mouse buttons whose last press reached the game: their releases reach it too.
  Qt::MouseButtons pressed_ = Qt::NoButton;
};

}  // namespace qt
