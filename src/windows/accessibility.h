#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

// What screen readers read and hear beyond the captions on screen; nothing
// here changes what is drawn.
namespace Accessibility {

// "A: Paris" for answer 0: its letter, then its text without the blanks that
// pad the field; the letter alone while the answer is empty.
QString answerName(int index, const QString &answer);

// "Ann: 3 out of 4, 75.00%"
QString scoreName(const QString &player, const QString &score, const QString &percent);

// The widget reads with this role instead of the one of its class: a plain
// widget as a window or a dialog, a label as a notification. Call it before
// anything asks for the widget's accessible interface, which is kept.
void setRole(QWidget *widget, QAccessible::Role role);

// Tells screen readers that the notification's text has just appeared.
void announce(QLabel *notification);

} // namespace Accessibility
