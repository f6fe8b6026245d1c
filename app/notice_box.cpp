// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "app/notice_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/controls.h"

namespace orvane::app {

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

}  // namespace

void ShowNotice(QWidget* parent, const calc::Notice& notice) {
  QMessageBox box(parent);
  box.setObjectName("notice");
  box.setWindowTitle(Utf8(notice.title.value_or(calc::kApplicationTitle)));
  box.setText(Utf8(notice.text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(BoxIcon(notice.icon));
  // OK, Enter, Escape and the close button all just close the box.
  QPushButton* ok = box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // A fixed frame: on Windows a dialog's frame is resizable unless told otherwise.
  box.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  // Modal to the main window only: the About window stays usable beside it.
  box.setWindowModality(Qt::WindowModal);
  box.exec();
}

}  // namespace orvane::app
