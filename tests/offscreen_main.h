// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <QApplication>
#include <QtTest>

#include "app/application.h"
#include "tests/notice_watcher.h"

// The offscreen platform warns that it cannot pass size hints to a window manager it does not
// have, nor raise a window; that says nothing about the program, so only those are dropped.
// Call it from initTestCase, once the test library has installed its own handler.
inline QtMessageHandler& TestMessageHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

inline void QuietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                                   const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support propagateSizeHints")) ||
      message.startsWith(QLatin1String("This plugin does not support raise"))) {
    return;
  }
  if (TestMessageHandler()) TestMessageHandler()(type, context, message);
}

inline void InstallOffscreenWarningFilter() {
  TestMessageHandler() = qInstallMessageHandler(QuietOffscreenWarnings);
}

// Window tests run without a display unless a platform is asked for, and never wait on a modal
// box that nobody expects.
#define ORVANE_OFFSCREEN_TEST_MAIN(TestClass)             \
  int main(int argc, char* argv[]) {                      \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
      qputenv("QT_QPA_PLATFORM", "offscreen");            \
    }                                                     \
    QApplication app(argc, argv);                         \
    orvane::app::SetUpApplication();                      \
    UnexpectedModalGuard guard;                           \
    TestClass test;                                       \
    return QTest::qExec(&test, argc, argv);               \
  }
