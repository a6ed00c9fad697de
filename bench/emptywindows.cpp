// The floor of the window benchmarks: what Qt itself costs. One empty window
// of the entry window's size; Enter replaces it with a second empty window of
// the game window's size; Escape ends the program. With --text each window
// shows its title in a label: what a line of text costs Qt itself.
//
//   bench_emptywindows [--text] WIDTHxHEIGHT TITLE WIDTHxHEIGHT TITLE

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(u'x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

class EmptyWindow : public QWidget
{
public:
    EmptyWindow(QSize size, const QString &title, bool text, std::function<void()> on_enter)
        : on_enter(std::move(on_enter))
    {
        setFixedSize(size);
        setWindowTitle(title);
        if (text)
            (new QLabel(title, this))->move(8, 8);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            QCoreApplication::quit();
        else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && on_enter)
            on_enter();
    }

private:
    std::function<void()> on_enter;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const bool text = args.removeAll(QStringLiteral("--text")) > 0;
    const QSize firstSize = args.size() == 5 ? parseSize(args[1]) : QSize();
    const QSize secondSize = args.size() == 5 ? parseSize(args[3]) : QSize();
    if (firstSize.isEmpty() || secondSize.isEmpty()) {
        std::fprintf(stderr, "usage: bench_emptywindows [--text] WIDTHxHEIGHT TITLE WIDTHxHEIGHT TITLE\n");
        return 2;
    }

    EmptyWindow *second = nullptr;
    EmptyWindow *first = nullptr;
    first = new EmptyWindow(firstSize, args[2], text, [&] {
        if (second)
            return;
        second = new EmptyWindow(secondSize, args[4], text, {});
        second->show();
        first->deleteLater();
    });
    first->show();
    const int status = app.exec();
    delete second;
    return status;
}
