#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace velk::test {

// Hands the next modal dialog that opens to `act`, which must close it. For
// code under test that runs a dialog with exec(): call this first.
inline void OnNextModal(std::function<void(QDialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

}  // namespace velk::test
