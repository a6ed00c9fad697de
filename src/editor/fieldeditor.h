#pragma once

#include <QLineEdit>

class QLabel;

// A line edit for one field that shows, at its right end, how many
// characters the field has left; below zero the count turns red and the
// text is kept, so that the fault shows rather than a silent cut.
class FieldEditor : public QLineEdit
{
    Q_OBJECT

public:
    FieldEditor(int width, QWidget *parent = nullptr);

    int charactersLeft() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCount();

    int field_width;
    QLabel *count_label;
};
