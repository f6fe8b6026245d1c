#include "app/notice_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/controls.h"

namespace {

QMessageBox::Icon BoxIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Critical:
      return QMessageBox::Critical;
    case NoticeIcon::Information:
      return QMessageBox::Information;
    case NoticeIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void ShowNotice(QWidget* parent, const Notice& notice) {
  QMessageBox box(parent);
  box.setObjectName("notice");
  box.setFont(UiFont(FontSize::Window));
  box.setWindowTitle(QString::fromStdString(notice.title.value_or(kApplicationTitle)));
  box.setText(QString::fromStdString(notice.text));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(BoxIcon(notice.icon));
  // OK, Enter, Escape and the close button all just close the box.
  QPushButton* ok = box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // Modal to the main window only: the About window stays usable beside it.
  box.setWindowModality(Qt::WindowModal);
  box.exec();
}
