// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/notice_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/controls.h"
#include "layout/layout.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace orvane::app {

using namespace orvane::layout;

namespace {

QMessageBox::Icon BoxIcon(calc::NoticeIcon icon) {
  switch (icon) {
    case calc::NoticeIcon::Critical:
      return QMessageBox::Critical;
    case calc::NoticeIcon::Information:
      return QMessageBox::Information;
    case calc::NoticeIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Windows draws a message box of Qt's with a thick, resizable frame, whatever its flags ask: its
// native window is made now and given the thin frame of a fixed dialog before it is shown.
void KeepFrameFixed(QWidget* box) {
#ifdef Q_OS_WIN
  const auto window = reinterpret_cast<HWND>(box->winId());
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  if (style & WS_THICKFRAME) {
    SetWindowLongPtrW(window, GWL_STYLE, (style & ~WS_THICKFRAME) | WS_DLGFRAME);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
#else
  Q_UNUSED(box);
#endif
}

}  // namespace

void ShowNotice(QWidget* parent, const calc::Notice& notice) {
  QMessageBox box(parent);
  box.setObjectName("notice");
  box.setWindowTitle(Utf8(notice.title.value_or(calc::kApplicationTitle)));
  box.setText(Utf8(notice.text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(BoxIcon(notice.icon));
  // OK, Enter, Escape and the close button all just close the box.
  QPushButton* ok = box.addButton(Utf8(kNoticeOkCaption), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // Modal to the main window only: the About window stays usable beside it.
  box.setWindowModality(Qt::WindowModal);
  KeepFrameFixed(&box);
  box.exec();
}

}  // namespace orvane::app
