// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QDialog>

namespace orvane::app {

// The About window: modeless, with no parent widget, a fixed dialog border and no taskbar
// button (on Windows it is owned by a hidden window of its own, which keeps it out of the
// taskbar without making it a tool window). It destroys itself when closed, and each opening loads
// it anew.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow();

  // Shows it on the screen, in front and active, from whatever state it is in.
  void Present();

 private:
  bool placed_ = false;  // moved onto the screen, where its place lies partly off it
};

}  // namespace orvane::app
