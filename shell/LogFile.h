#pragma once
// The program-wide text log: one instance, off unless enabled; numbered roll-over past a size limit.

#include <QString>
#include <QtGlobal>

#include <exception>
#include <memory>

namespace tessarin {

class TLogFile
{
public:
    TLogFile();
    ~TLogFile();

    bool Enabled() const;
    void SetEnabled(bool value);
    QString FileName() const;
    void SetFileName(const QString &value);
    int MaxFileSize() const;  // megabytes; 0 or less: no limit
    void SetMaxFileSize(int value);
    int MaxFileCount() const; // rolled-over files kept; 0 or less: no roll-over
    void SetMaxFileCount(int value);

    void Trace(const QString &text);
    void Info(const QString &text);
    void Error(const QString &text);
    void Error(const QString &text, const std::exception &e);
    void Debug(const QString &text);
    void AddLine(const QString &text);

    static QString GetTimeStamp();
    static QString GetLineHeader();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

TLogFile &GlobalLogger();
void FreeLogFile();

} // namespace tessarin
