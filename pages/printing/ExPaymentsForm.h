#pragma once
// The common body of the two extended payment dialogs: one amount edit per payment sum beyond those the
// receipt pages show themselves, parsed into the sums on "OK" and kept in the settings under the form's name.

#include "BaseForm.h"
#include "Currency.h"

#include <QMap>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tessarin {

class TExPaymentsForm : public TBaseForm
{
    Q_OBJECT
public:
    ~TExPaymentsForm() override; // saves the texts typed last

    int FirstSumm() const { return FFirst; }
    int LastSumm() const { return FLast; }
    // The sum of that number as last parsed; 0 for a number outside the dialog's range.
    Tambrel::Currency Summ(int Index) const;
    QLineEdit *SummEdit(int Index) const;

    // Parses every edit into its sum, in ascending order; the first bad text raises the input error.
    void UpdateObject();
    void LoadParams();
    void SaveParams();
    void btnOkClick();

protected:
    // EditName gives the edit's objectName for a sum number.
    TExPaymentsForm(const QString &FormName, int First, int Last, const std::function<QString(int)> &EditName,
                    QWidget *parent = nullptr);

private:
    int FFirst;
    int FLast;
    QMap<int, QLineEdit *> FEdits;
    QMap<int, Tambrel::Currency> FSumm;
    QPushButton *btnOk = nullptr;
};

} // namespace tessarin
