#pragma once

#include "bank/fault.h"
#include "bank/bankfile.h"
#include "core/bands.h"
#include "core/questionrecord.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include <array>
#include <optional>

// One level of one of the five files.
struct BankLevel
{
    int file = 0; // 0 to 4
    Band band = Band::Beginner;

    friend bool operator==(const BankLevel &, const BankLevel &) = default;
};

// One field of one question.
struct BankCell
{
    BankLevel level;
    int row = 0;
    int column = 0; // index into QuestionRecord::Fields
};

// The bank being edited: five files of three levels, its undo stack and its
// faults, checked again after every change as quizbank check would check
// the saved sources. Rows are held level by level, so a source lists them
// in that order.
class BankDocument : public QObject
{
    Q_OBJECT

public:
    // Where a fault is: a cell, or only a file when it is the whole file's.
    struct FaultPlace
    {
        int file = -1;
        std::optional<BankCell> cell;
    };

    explicit BankDocument(QObject *parent = nullptr);

    // Replaces the bank and forgets the undo history; files are sources in file order.
    void reset(const QList<BankFile> &files);
    // As five sources, ready for BankFolder::save.
    QList<BankFile> files() const;

    const QList<QuestionRecord> &questions(BankLevel level) const;
    int count(BankLevel level) const { return int(questions(level).size()); }
    QUndoStack *undoStack() { return &undo_stack; }

    // Each one step of the undo history.
    void editField(BankCell cell, const QString &text);
    void addQuestion(BankLevel level, int row);
    void duplicate(BankLevel level, QList<int> rows);
    void remove(BankLevel level, QList<int> rows);
    // to.file and to.band name the level; at is the row the first one lands on
    void move(BankLevel from, QList<int> rows, BankLevel to, int at);

    const QList<Fault> &faults() const { return all_faults; }
    FaultPlace placeOf(int faultIndex) const { return fault_places[faultIndex]; }
    QStringList cellFaults(BankCell cell) const;

    // The next field after the given one that holds text, case ignored; round the bank.
    std::optional<BankCell> find(const QString &text, BankCell after) const;

    // The changes the undo commands make.
    void insertRows(BankLevel level, int at, const QList<QuestionRecord> &records);
    QList<QuestionRecord> takeRows(BankLevel level, int at, int count);
    void setField(BankCell cell, const QString &text);

signals:
    void aboutToReset();
    void wasReset();
    void rowsAboutToBeInserted(BankLevel level, int first, int last);
    void rowsInserted(BankLevel level);
    void rowsAboutToBeRemoved(BankLevel level, int first, int last);
    void rowsRemoved(BankLevel level);
    void fieldChanged(BankCell cell);
    void faultsChanged();

private:
    QList<QuestionRecord> &rowsOf(BankLevel level);
    void recheck();
    static qint64 keyOf(BankCell cell);

    std::array<std::array<QList<QuestionRecord>, 3>, 5> levels;
    QUndoStack undo_stack;
    QList<Fault> all_faults;
    QList<FaultPlace> fault_places;
    QHash<qint64, QStringList> faults_by_cell;
};
