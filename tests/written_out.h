// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// The windows as designed, written out once for the tests of every platform (tests/windows.json):
// places and sizes in twips, captions, focus orders, maximum lengths and the names a screen
// reader says. The tests read them from there, never from the program's own tables.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

inline QJsonObject WrittenOut() {
  QFile file(QStringLiteral(ORVANE_EXPECTED_WINDOWS));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", ORVANE_EXPECTED_WINDOWS);
  return QJsonDocument::fromJson(file.readAll()).object();
}

// A place in twips, at 96 dpi: 15 twips a pixel.
inline QRect InPixels(const QJsonValue& twips) {
  const QJsonArray place = twips.toArray();
  return {place[0].toInt() / 15, place[1].toInt() / 15, place[2].toInt() / 15,
          place[3].toInt() / 15};
}

// Each mode's focus order, mode 1 first.
inline std::vector<QStringList> WrittenFocusOrders() {
  std::vector<QStringList> orders;
  const QJsonArray modes = WrittenOut()["main"].toObject()["modes"].toArray();
  for (const QJsonValue mode : modes) {
    QStringList order;
    for (const QJsonValue name : mode.toObject()["focusOrder"].toArray()) order << name.toString();
    orders.push_back(order);
  }
  return orders;
}
