// The state of a window's named controls as text, for comparing two windows or one window over time.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <string>

// Everything a user can see or change of the window's controls, one line each.
inline std::string ControlStates(QWidget& window)
{
    QStringList states;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty())
            continue;
        QString state = control->objectName() + (control->isVisibleTo(&window) ? " shown" : " hidden") +
                        (control->isEnabled() ? " enabled" : " disabled");
        if (auto* date = qobject_cast<QDateEdit*>(control))
            state += " " + date->date().toString(Qt::ISODate);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            state += " " + edit->text();
        else if (auto* list = qobject_cast<QComboBox*>(control))
            state +=
                QString(" %1 of %2 %3").arg(list->currentIndex()).arg(list->count()).arg(list->currentText());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            state += button->isChecked() ? " checked" : " unchecked";
        states << state;
    }
    return states.join('\n').toStdString();  // compared line by line, a difference names its control
}
