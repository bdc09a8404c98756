#pragma once
// "Выберите тип подключения к ККТ": serial port or TCP, and the system administrator's password that
// becomes the driver's operator password.

#include "ParamPage.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace orvelle {

class TfmSelectPortType : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectPortType(QWidget *parent = nullptr);

    QListWidget *listBox = nullptr;
    QLineEdit *edtSysAdminPassword = nullptr;
    QLabel *lbl1 = nullptr;

    void Next() override;

protected:
    void FillPage() override;
    TFillScope FillScope() const override { return TFillScope::Program; }
    void FormShow() override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void listBoxDblClick();

    std::optional<int> FDriverPassword; // the driver's password as this page last showed or set it
};

} // namespace orvelle
