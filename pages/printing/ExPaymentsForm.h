#pragma once
// The common body of the two extended payment dialogs: one amount edit per payment sum beyond those the
// receipt pages show themselves, parsed into the sums on "OK" and kept in the settings under the form's name.
// The dialog never shows amounts other than those in force: "OK" takes the texts only when every one of them
// is an amount, and closing the dialog in any other way puts back the texts of the sums in force.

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
    ~TExPaymentsForm() override; // saves the texts of the sums in force

    int FirstSumm() const { return FFirst; }
    int LastSumm() const { return FLast; }
    // The sum of that number as last taken; 0 for a number outside the dialog's range.
    Tambrel::Currency Summ(int Index) const;
    QLineEdit *SummEdit(int Index) const;

    // Parses every edit; only when all of them are amounts do the sums take the new values. The first text
    // that is no amount raises the input error naming its field, and the sums stay as they were.
    void UpdateObject();
    // Puts back the texts the sums in force were parsed from.
    void RevertTexts();
    // Shows the dialog modally (through the prompts); whatever closed it other than "OK", the texts of the
    // sums in force come back. Returns the dialog's result.
    int ShowModal();
    void LoadParams();
    void SaveParams();
    void btnOkClick();

    // Escape and the window's close button end here: the edited texts are dropped.
    void reject() override;

protected:
    // EditName gives the edit's objectName for a sum number.
    TExPaymentsForm(const QString &FormName, int First, int Last, const std::function<QString(int)> &EditName,
                    QWidget *parent = nullptr);

private:
    // At creation: the restored texts; one that is no amount is reported and replaced by the sum in force.
    void TakeRestoredTexts();

    int FFirst;
    int FLast;
    QMap<int, QLineEdit *> FEdits;
    QMap<int, Tambrel::Currency> FSumm;
    QMap<int, QString> FTexts; // the texts the sums were parsed from
    QPushButton *btnOk = nullptr;
};

} // namespace tessarin
