#pragma once
// Small helpers of the wizard: reason and FFD texts, the INN check and the version comparison.

#include <QString>
#include <QtGlobal>

namespace orvelle {

QString GetReasonCodeText(int code); // 1..4, empty otherwise
QString GetFFDText(int code);        // 0..4, empty otherwise

// True for a valid 10- or 12-digit INN; false for another length or a wrong check digit.
// A character that is not a decimal digit raises tessarin::Exception (a conversion error).
bool CheckINN(const QString &text);
// The check digit position n (1-based) of the text must hold, computed over positions 1..n-1
// (n = 10, 11 or 12). Raises tessarin::Exception for a non-digit.
int GetINNCheckDigit(int n, const QString &text);
// CheckINN without the error: a text with a non-digit is simply not a valid INN.
bool IsValidINN(const QString &text);

// The file dialogs' filter for the text files the wizard saves and opens.
inline const QString TextFileFilter = QStringLiteral("*.txt (*.txt)");

// A sender e-mail as the pages accept it: an "@" after the first character and not as the last one.
bool IsValidSenderEmail(const QString &email);

// 0 when equal, -1 when the first version is lower, 1 when higher (major part first).
int CompareVersion(quint32 major1, quint32 minor1, quint32 release1, quint32 build1,
                   quint32 major2, quint32 minor2, quint32 release2, quint32 build2);

} // namespace orvelle
