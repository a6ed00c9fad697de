#include "windows/controls.h"

#include "windows/twips.h"

#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace Controls {

QFont font(const QString &family, double points, bool italic, int weight)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setItalic(italic);
    f.setWeight(QFont::Weight(weight));
    return f;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPixmap picture(const QString &resource)
{
    if (qGuiApp->devicePixelRatio() > 1) {
        QString twice = resource;
        twice.insert(twice.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QPixmap pixmap(twice);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2);
            return pixmap;
        }
    }
    return QPixmap(resource);
}

QLabel *label(QWidget *container, const LabelDesign &design)
{
    auto *label = new QLabel(container);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setGeometry(Twips::rect(design.twips));
    // captions come from players and question files: never markup
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(design.alignment | Qt::AlignTop);
    label->setText(design.caption);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, design.text);
    label->setPalette(palette);
    if (design.background)
        setBackground(label, *design.background);
    if (design.font)
        label->setFont(*design.font);
    return label;
}

QPushButton *button(QWidget *container, const char *name, QRect twips, const QString &caption)
{
    auto *button = new QPushButton(caption, container);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(Twips::rect(twips));
    button->setAutoDefault(false);
    return button;
}

QGroupBox *frame(QWidget *container, const char *name, QRect twips, const QString &caption,
                 std::optional<QColor> background, std::optional<QColor> captionColour,
                 std::optional<QFont> captionFont)
{
    auto *frame = new QGroupBox(literalCaption(caption), container);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(Twips::rect(twips));
    if (background)
        setBackground(frame, *background);
    if (captionColour) {
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, *captionColour);
        frame->setPalette(palette);
    }
    if (captionFont)
        frame->setFont(*captionFont);
    return frame;
}

QString literalCaption(const QString &text)
{
    QString escaped = text;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

} // namespace Controls
