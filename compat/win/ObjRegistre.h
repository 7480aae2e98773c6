#pragma once
// The registry object of the program's own settings: text values under any
// key path of the user's settings. It never raises: a failure sets
// WasError() and records its message; a read that fails gives the empty
// text. Values, paths and names over 16,383 bytes of UTF-16 are refused.

#include "compat/rtl/System.h"

#include <QString>

namespace ObjRegistre {

class TRegistre : public TObject
{
    CV_CLASSE(TRegistre, TObject)

    TRegistre() = default;

    bool WasError() const { return fWasError; }
    // Left as it was after a success.
    const QString& ErrorMessage() const { return fErrorMessage; }

    QString LireUserClef(const QString& Path, const QString& Key);
    void EcrireUserClef(const QString& Path, const QString& Key, const QString& Value);

private:
    void Echec(const QString& AMessage);

    bool fWasError = false;
    QString fErrorMessage;
};

} // namespace ObjRegistre
