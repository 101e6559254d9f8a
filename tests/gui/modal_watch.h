#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace velk::test {

// Hands the next modal dialog that opens to `act`, which must close it. For
// code under test that runs a dialog with exec(): call this first. The watch
// ends with the dialog; a test that expects none stops it through the
// returned pointer (null once the watch has ended).
inline QPointer<QTimer> OnNextModal(std::function<void(QDialog*)> act) {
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
    return timer;
}

}  // namespace velk::test
