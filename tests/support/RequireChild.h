#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>

#include <type_traits>

// The child of PARENT with that object name and class. When there is none the test fails,
// naming the class and the name it looked for, and a hidden stand-in of the class comes back
// (owned by PARENT), so the test goes on to its other checks instead of crashing on a null
// pointer.
//     QTest::mouseClick(requireChild<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
template <class T>
T *requireChild(const QObject *parent, const QString &name)
{
    if (!parent) {
        ADD_FAILURE() << "no parent to look for the " << T::staticMetaObject.className() << " \"" << name.toStdString()
                      << "\" in";
        return new T; // leaked: the test has failed already
    }
    if (T *child = parent->findChild<T *>(name))
        return child;
    ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named \"" << name.toStdString() << "\" in "
                  << parent->metaObject()->className() << " \"" << parent->objectName().toStdString() << "\"";
    auto *owner = const_cast<QObject *>(parent);
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if (auto *widget = qobject_cast<QWidget *>(owner))
            return new T(widget);
        T *standIn = new T;
        QObject::connect(owner, &QObject::destroyed, standIn, [standIn] { delete standIn; });
        return standIn;
    } else {
        return new T(owner);
    }
}

template <class T>
T *requireChild(const QObject *parent, const char *name)
{
    return requireChild<T>(parent, QString::fromLatin1(name));
}
