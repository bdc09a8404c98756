#pragma once
// "Шрифты": the register's font metrics, a sample print of a font with its character table, loading a user
// font file, the hash of the loaded fonts and their removal.

#include "untPages.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TDriver;

class TfmFont : public TPage
{
    Q_OBJECT
public:
    explicit TfmFont(QWidget *AOwner = nullptr);

    // font_9.spf in the folder Fonts beside the program's folder.
    static QString GetSmallFontFileName();

private:
    void btnGetFontMetricsClick();
    void btnGetFontsMetricsClick();
    void btnTestPrintClick();
    void btnLoadFontClick();
    void btnLoadSmallFontClick();
    void btnReadFontHashClick();
    void btnResetFontClick();

    void LoadFont(const QString &FileName);
    void AddLine(const QString &Name, const QString &Value);
    void AddMetrics(TDriver &d);

    QSpinBox *seFontType;
    QPlainTextEdit *Memo;
    QPushButton *btnGetFontMetrics;
    QPushButton *btnGetFontsMetrics;
    QPushButton *btnTestPrint;
    QPushButton *btnLoadFont;
    QPushButton *btnLoadSmallFont;
    QPushButton *btnReadFontHash;
    QPushButton *btnResetFont;
    QStringList FLines; // the report being written
};

} // namespace tessarin
