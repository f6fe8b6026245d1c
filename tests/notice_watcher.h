// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

// What one message box showed, and what the probe read while it was open.
struct SeenNotice {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  QString probe;
  QStringList accessibleTexts;  // what a screen reader can read from the box and its children
};

// Answers every message box that opens while it lives: records it, then closes it with its
// button, as a user would. The probe runs while the box is still open.
class NoticeWatcher {
 public:
  explicit NoticeWatcher(std::function<QString()> probe = {}) : probe_(std::move(probe)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start(5);
    ++Watching();
  }
  ~NoticeWatcher() { --Watching(); }
  NoticeWatcher(const NoticeWatcher&) = delete;
  NoticeWatcher& operator=(const NoticeWatcher&) = delete;

  std::vector<SeenNotice> seen;

  // How many watchers are answering boxes now.
  static int& Watching() {
    static int watching = 0;
    return watching;
  }

 private:
  void AnswerOpenBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      QStringList buttons;
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      seen.push_back({box->windowTitle(), box->text(), box->icon(), buttons,
                      probe_ ? probe_() : QString(), AccessibleTexts(box)});
      box->buttons().front()->click();
      return;
    }
  }

  static QStringList AccessibleTexts(QWidget* box) {
    QStringList texts;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(box);
    if (window == nullptr) return texts;
    texts << window->text(QAccessible::Name) << window->text(QAccessible::Description);
    for (int i = 0; i < window->childCount(); ++i) {
      texts << window->child(i)->text(QAccessible::Name);
    }
    return texts;
  }

  std::function<QString()> probe_;
  QTimer timer_;
};

// Fails the running test at once when a modal box opens that no NoticeWatcher expects, naming
// its title and text, and closes the box so that the test goes on instead of waiting for a user.
class UnexpectedModalGuard {
 public:
  UnexpectedModalGuard() {
    QObject::connect(&timer_, &QTimer::timeout, [] { FailOpenModal(); });
    timer_.start(20);
  }

 private:
  static void FailOpenModal() {
    if (NoticeWatcher::Watching() > 0) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    QString what = modal->metaObject()->className();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      what = QStringLiteral("a notice titled \"%1\": \"%2\"").arg(box->windowTitle(), box->text());
    }
    QTest::qFail(qPrintable(QStringLiteral("unexpected modal window: %1").arg(what)), __FILE__,
                 __LINE__);
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && !box->buttons().isEmpty()) {
      box->buttons().front()->click();
    } else {
      modal->close();
    }
  }

  QTimer timer_;
};
