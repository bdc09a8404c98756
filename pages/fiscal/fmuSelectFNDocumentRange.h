#pragma once
// The range dialog of the fiscal documents list: the first and last document numbers to read, within the
// documents the storage holds; the first can never pass the last.

#include "BaseForm.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmSelectFNDocumentRange : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfmSelectFNDocumentRange(QWidget *parent = nullptr);

    // Both numbers range from 1 to Last; the last starts at Last, the first at 1.
    void SetLast(int Last);
    int First() const;
    int Last() const;

    QLabel *lblFNInfo;
    QLabel *lblSelect;
    QSpinBox *edtFirstDocumentNumber;
    QSpinBox *edtLastDocumentNumber;
    QPushButton *btnOK;
    QPushButton *btnCancel;

private:
    void udFirstDocumentNumberChanging();
    void udLastDocumentNumberChanging();
};

// Shows the dialog for the documents 1 to Last; on OK First and Last get the chosen range and the result
// is true, on Cancel they stay as they were. With no documents (Last below 1) it says so instead, and the
// result is false.
bool QuerySelectFNDocumentRange(int &First, int &Last, QWidget *parent = nullptr);

} // namespace tessarin
