#include "windows/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char RoleProperty[] = "quizhall_accessible_role";

class RoleWidget : public QAccessibleWidget
{
public:
    RoleWidget(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    // a label reads its text, as it does with its own role
    QString text(QAccessible::Text t) const override
    {
        const auto *label = qobject_cast<const QLabel *>(widget());
        if (label && t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid() || !object->isWidgetType())
        return nullptr;
    return new RoleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

} // namespace

namespace Accessibility {

QString answerName(int index, const QString &answer)
{
    const QString letter(QChar(u'A' + index));
    const QString text = answer.trimmed();
    return text.isEmpty() ? letter : letter + QStringLiteral(": ") + text;
}

QString scoreName(const QString &player, const QString &score, const QString &percent)
{
    return player + QStringLiteral(": ") + score + QStringLiteral(", ") + percent;
}

void setRole(QWidget *widget, QAccessible::Role role)
{
    QAccessible::installFactory(roleFactory);
    widget->setProperty(RoleProperty, int(role));
}

void announce(QLabel *notification)
{
    // Screen readers speak a notification when it shows. The label is on
    // screen all along, but to a listener its text appears now.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace Accessibility
