#include "editorfixture.h"
#include "scriptededitorplatform.h"

#include "bank/packer.h"
#include "editor/desktopeditorplatform.h"
#include "editor/editorwindow.h"
#include "editor/fieldeditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr BankLevel Beginner1{0, Band::Beginner};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList faultTexts(const EditorWindow &window)
{
    QStringList texts;
    for (int i = 0; i < window.faultList()->count(); ++i)
        texts.append(window.faultList()->item(i)->text());
    return texts;
}

QString levelTabText(const EditorWindow &window, BankLevel level)
{
    // the level tabs are the parents' parents of the tables
    auto *levelTabs = qobject_cast<QTabWidget *>(window.view(level)->parentWidget()->parentWidget());
    return levelTabs ? levelTabs->tabText(Bands::index(level.band)) : QString();
}

// The action of the Move to menu that leads to a level.
QAction *moveToAction(EditorWindow &window, BankLevel level)
{
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->title() != QStringLiteral("quest%1").arg(level.file + 1))
            continue;
        const QList<QAction *> actions = menu->actions();
        return actions.value(Bands::index(level.band));
    }
    return nullptr;
}

QPoint centreOf(QTableView *view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

} // namespace

class EditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typingShowsWhatIsLeft_data();
    void typingShowsWhatIsLeft();
    void fixingAFaultTakesItOffTheList();
    void undoAndRedoAcrossMoves();
    void savingAndReopening();
    void aNewBankAsksWhereToGo();
    void refusesToPackWithFaults();
    void unsavedChangesPrompt_data();
    void unsavedChangesPrompt();
    void unsavedChangesInARealMessageBox();
    void playsOnlyACleanSavedBank();
    void screenshot();

private:
    // opens the fixture folder; change may break it first
    EditorWindow *open(const std::function<void(int, QStringList &)> &change = {});
    FieldEditor *startEditing(BankCell cell);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedEditorPlatform> platform;
    std::unique_ptr<EditorWindow> window;
};

void EditorWindowTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    platform = std::make_unique<ScriptedEditorPlatform>();
}

void EditorWindowTest::cleanup()
{
    window.reset();
    platform.reset();
    dir.reset();
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
}

EditorWindow *EditorWindowTest::open(const std::function<void(int, QStringList &)> &change)
{
    if (!EditorFixture::write(*dir, change))
        return nullptr;
    window = std::make_unique<EditorWindow>(*platform);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()) || !window->openFolder(dir->path()))
        return nullptr;
    return window.get();
}

// As a user does: a click on the cell, then F2.
FieldEditor *EditorWindowTest::startEditing(BankCell cell)
{
    window->showCell(cell);
    QTableView *view = window->view(cell.level);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, cell.row, cell.column));
    QTest::keyClick(view, Qt::Key_F2);
    auto *editor = qobject_cast<FieldEditor *>(QApplication::focusWidget());
    if (editor)
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    return editor;
}

void EditorWindowTest::typingShowsWhatIsLeft_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("question") << int(QuestionRecord::QuestionIndex);
    QTest::newRow("answer c") << QuestionRecord::FirstChoiceIndex + 2;
    QTest::newRow("reference") << int(QuestionRecord::ReferenceIndex);
}

void EditorWindowTest::typingShowsWhatIsLeft()
{
    QFETCH(int, column);
    const QuestionRecord::Field field = QuestionRecord::Fields[column];
    QVERIFY(open());
    FieldEditor *editor = startEditing(BankCell{Beginner1, 2, column});
    QVERIFY(editor);
    auto *left = editor->findChild<QLabel *>(QStringLiteral("charactersLeft"));
    QVERIFY(left);

    // é is one character, as the question file holds it
    QTest::keyClicks(editor, QString(field.width - 3, u'x'));
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    QCOMPARE(left->text(), QStringLiteral("2"));
    QTest::keyClicks(editor, QStringLiteral("abcde"));
    QCOMPARE(left->text(), QStringLiteral("-3"));
    QCOMPARE(editor->text().size(), field.width + 3); // kept, not cut
    QTest::keyClick(editor, Qt::Key_Return);

    const QString message = QStringLiteral("%1 is %2 characters long, the limit is %3")
                                .arg(QString::fromLatin1(field.name))
                                .arg(field.width + 3)
                                .arg(field.width);
    // the delegate commits on Return through the event loop
    QTRY_COMPARE(faultTexts(*window), QStringList{QStringLiteral("quest1.tsv:4: ") + message});
    const QModelIndex cell = window->view(Beginner1)->model()->index(2, column);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), message);
}

void EditorWindowTest::fixingAFaultTakesItOffTheList()
{
    QVERIFY(open([](int file, QStringList &lines) {
        if (file == 2)
            lines[5].replace(QStringLiteral("Second 5"), QString());
    }));
    QCOMPARE(faultTexts(*window), QStringList{QStringLiteral("quest2.tsv:6: answer b is blank")});

    QListWidget *list = window->faultList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    const BankLevel level{1, Band::Beginner};
    QCOMPARE(window->currentLevel(), level);
    QCOMPARE(window->view(level)->currentIndex(), window->view(level)->model()->index(4, 2));
    QCOMPARE(QApplication::focusWidget(), window->view(level));

    QTest::keyClick(window->view(level), Qt::Key_F2);
    auto *editor = qobject_cast<FieldEditor *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Fixed 5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(faultTexts(*window), QStringList());
    QCOMPARE(window->document().questions(level)[4].choices[1], QStringLiteral("Fixed 5"));
}

void EditorWindowTest::undoAndRedoAcrossMoves()
{
    QVERIFY(open());
    const BankLevel expert3{2, Band::Expert};
    QTableView *view = window->view(Beginner1);
    window->showCell(BankCell{Beginner1, 2, 0});
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, 2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(view, 3, 1));

    const auto q = [](int n) { return EditorFixture::question(1, Band::Beginner, n); };
    const auto first = [&](BankLevel level, int count) {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts.append(window->document().questions(level)[i].question);
        return texts;
    };

    QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(first(Beginner1, 5), (QStringList{q(1), q(2), q(5), q(3), q(4)}));
    QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(first(Beginner1, 5), (QStringList{q(1), q(3), q(4), q(2), q(5)}));

    QAction *moveTo = moveToAction(*window, expert3);
    QVERIFY(moveTo);
    moveTo->trigger();
    QCOMPARE(window->currentLevel(), expert3);
    QCOMPARE(window->document().questions(expert3).last().question, q(4));
    QCOMPARE(levelTabText(*window, Beginner1), QStringLiteral("Beginner: 2 needed"));
    QCOMPARE(levelTabText(*window, expert3), QStringLiteral("Expert: 2 too many"));
    QCOMPARE(faultTexts(*window).size(), 2);

    const QStringList afterAll = first(Beginner1, 5);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(first(Beginner1, 5), (QStringList{q(1), q(2), q(3), q(4), q(5)}));
    QCOMPARE(window->document().count(expert3), Bands::QuestionsPerBand);
    QCOMPARE(levelTabText(*window, Beginner1), QStringLiteral("Beginner: complete"));
    QCOMPARE(faultTexts(*window), QStringList());
    QVERIFY(!window->isWindowModified());

    for (int i = 0; i < 4; ++i)
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->document().undoStack()->index(), 4);
    QCOMPARE(first(Beginner1, 5), afterAll);
    QCOMPARE(window->document().questions(expert3).last().question, q(4));
    QVERIFY(window->isWindowModified());
}

void EditorWindowTest::savingAndReopening()
{
    QVERIFY(open());
    const BankLevel intermediate4{3, Band::Intermediate};
    FieldEditor *editor = startEditing(BankCell{intermediate4, 0, QuestionRecord::ReferenceIndex});
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Atlas p. 9"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(window->isWindowModified());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved the sources and packed the question files."));

    EditorWindow reopened(*platform);
    QVERIFY(reopened.openFolder(dir->path()));
    QCOMPARE(reopened.document().questions(intermediate4)[0].reference, QStringLiteral("Atlas p. 9"));
    QCOMPARE(reopened.document().faults().size(), 0);
    // the question file holds the same question as the source
    const QByteArray packed = contents(dir->filePath(QStringLiteral("quest4.dat")));
    QCOMPARE(packed.mid(qsizetype(Bands::offset(Band::Intermediate)) * QuestionRecord::Size + 201, 13),
             QByteArray("Atlas p. 9   "));
}

void EditorWindowTest::aNewBankAsksWhereToGo()
{
    window = std::make_unique<EditorWindow>(*platform);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(levelTabText(*window, BankLevel{4, Band::Expert}), QStringLiteral("Expert: 79 needed"));
    window->showCell(BankCell{Beginner1, 0, 0});
    QTest::keyClick(window->view(Beginner1), Qt::Key_Insert);
    auto *editor = qobject_cast<FieldEditor *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Which is the first question?"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(window->document().questions(Beginner1)[0].question, QStringLiteral("Which is the first question?"));
    QCOMPARE(levelTabText(*window, Beginner1), QStringLiteral("Beginner: 78 needed"));

    platform->folders = {dir->path()};
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window->folder(), dir->path());
    QVERIFY(contents(dir->filePath(QStringLiteral("quest1.tsv"))).contains("beginner\tWhich is the first question?\t"));
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("*.dat")}, QDir::Files), QStringList());
}

void EditorWindowTest::refusesToPackWithFaults()
{
    QVERIFY(open([](int file, QStringList &lines) {
        if (file == 5)
            lines[3].replace(QStringLiteral("\tc\t"), QStringLiteral("\tC\t"));
    }));
    QCOMPARE(faultTexts(*window).size(), 1);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("Saved the sources. The question files were not written: the bank has 1 fault."));
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("*.dat")}, QDir::Files), QStringList());
    QVERIFY(contents(dir->filePath(QStringLiteral("quest5.tsv"))).contains("\tC\t"));

    window->showFault(0);
    QTableView *view = window->view(window->currentLevel());
    QTest::keyClick(view, Qt::Key_F2);
    auto *key = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(key);
    QCOMPARE(key->currentIndex(), -1); // "C" is none of a to d
    QTest::keyClick(key, Qt::Key_C);
    QTest::keyClick(key, Qt::Key_Return);
    QTRY_COMPARE(faultTexts(*window), QStringList());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("*.dat")}, QDir::Files).size(), 5);
    const Bank saved = BankFolder::openForEditing(dir->path()).bank;
    QCOMPARE(contents(dir->filePath(QStringLiteral("quest5.dat"))), Packer::pack(saved.files[4]).value());
}

void EditorWindowTest::unsavedChangesPrompt_data()
{
    QTest::addColumn<EditorPlatform::Choice>("choice");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << EditorPlatform::Choice::Save << true << true;
    QTest::newRow("discard") << EditorPlatform::Choice::Discard << true << false;
    QTest::newRow("cancel") << EditorPlatform::Choice::Cancel << false << false;
}

void EditorWindowTest::unsavedChangesPrompt()
{
    QFETCH(EditorPlatform::Choice, choice);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    QVERIFY(open());
    const QByteArray before = contents(dir->filePath(QStringLiteral("quest1.tsv")));
    // still in the editor when the window closes: the text counts as a change
    FieldEditor *editor = startEditing(BankCell{Beginner1, 0, QuestionRecord::ReferenceIndex});
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Changed"));

    platform->choices = {choice};
    QCOMPARE(window->close(), closes);
    QCOMPARE(platform->prompts, QStringList{QStringLiteral("The bank has changes that are not saved. Save them?")});
    QCOMPARE(window->isVisible(), !closes);
    const QByteArray after = contents(dir->filePath(QStringLiteral("quest1.tsv")));
    QCOMPARE(after != before, saved);
    if (saved)
        QVERIFY(after.contains("\tChanged\n"));
}

void EditorWindowTest::unsavedChangesInARealMessageBox()
{
    DesktopEditorPlatform desktop;
    QVERIFY(EditorFixture::write(*dir));
    window = std::make_unique<EditorWindow>(desktop);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(window->openFolder(dir->path()));
    window->document().editField(BankCell{Beginner1, 0, 0}, QStringLiteral("Changed?"));

    QString asked;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    answer.start(20);
    QVERIFY(!window->close());
    QCOMPARE(asked, QStringLiteral("The bank has changes that are not saved. Save them?"));
    QVERIFY(window->isVisible());
    // the answer was Cancel: nothing saved, nothing lost
    QCOMPARE(window->document().questions(Beginner1)[0].question, QStringLiteral("Changed?"));
    window->document().undoStack()->setClean();
}

void EditorWindowTest::playsOnlyACleanSavedBank()
{
    QVERIFY(open([](int file, QStringList &lines) {
        if (file == 3)
            lines.removeAt(100);
    }));
    QTest::keyClick(window.get(), Qt::Key_F5);
    QCOMPARE(platform->told,
             QStringList{QStringLiteral("The game can play the bank once it has no fault; it has 1.")});
    QCOMPARE(platform->started.size(), 0);

    // the missing question added back, not yet saved: playing saves it first
    const BankLevel intermediate3{2, Band::Intermediate};
    window->document().addQuestion(intermediate3, 0);
    window->document().editField(BankCell{intermediate3, 0, 0}, QStringLiteral("A question put back?"));
    for (int c = 1; c <= 4; ++c)
        window->document().editField(BankCell{intermediate3, 0, c}, QStringLiteral("Answer %1").arg(c));
    window->document().editField(BankCell{intermediate3, 0, QuestionRecord::KeyIndex}, QStringLiteral("b"));
    QCOMPARE(faultTexts(*window), QStringList());
    QTest::keyClick(window.get(), Qt::Key_F5);
    QCOMPARE(platform->started.size(), 1);
    QCOMPARE(platform->started[0].program, QStringLiteral("program-folder/quizhall"));
    QCOMPARE(platform->started[0].arguments, (QStringList{QStringLiteral("--bank"), dir->path()}));
    QVERIFY(!window->isWindowModified());
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("quest3.dat"))));
}

// A bank with a fault shown at its cell and in the list, left in the
// artifacts folder for a look by eye.
void EditorWindowTest::screenshot()
{
    QVERIFY(open([](int file, QStringList &lines) {
        if (file == 1)
            lines[3].replace(QStringLiteral("Third 3"), QStringLiteral("Second 3"));
    }));
    window->resize(1100, 600);
    window->showFault(0);
    QCOMPARE(faultTexts(*window), QStringList{QStringLiteral("quest1.tsv:4: answers b and c are the same")});
    QVERIFY(window->view(Beginner1)->model()->index(2, 3).data(Qt::BackgroundRole).isValid());
    // the mark shows, not the selection over it
    window->showCell(BankCell{Beginner1, 5, 0});

    const QString folder = qEnvironmentVariable("QUIZHALL_TEST_ARTIFACTS", QDir::tempPath());
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("editor.png"));
    QVERIFY2(window->grab().save(path), qPrintable(path));
}

QTEST_MAIN(EditorWindowTest)
#include "tst_editorwindow.moc"
