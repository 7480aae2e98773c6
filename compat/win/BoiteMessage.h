#pragma once
// The platform's message box, with the standard button and icon flags and
// answers. The graphical shell installs the window that shows it; without
// one (a process with no user interface, the tests) nobody can be asked, and
// the box answers as a user who declines: No, else Cancel, else Ignore,
// else OK.

#include "compat/rtl/Types.h"

#include <QString>
#include <QStringList>

#include <functional>

inline constexpr Cardinal MB_OK = 0x0000;
inline constexpr Cardinal MB_OKCANCEL = 0x0001;
inline constexpr Cardinal MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr Cardinal MB_YESNOCANCEL = 0x0003;
inline constexpr Cardinal MB_YESNO = 0x0004;
inline constexpr Cardinal MB_RETRYCANCEL = 0x0005;
inline constexpr Cardinal MB_TYPEMASK = 0x000F;
inline constexpr Cardinal MB_ICONERROR = 0x0010;
inline constexpr Cardinal MB_ICONQUESTION = 0x0020;
inline constexpr Cardinal MB_ICONWARNING = 0x0030;
inline constexpr Cardinal MB_ICONINFORMATION = 0x0040;
inline constexpr Cardinal MB_TASKMODAL = 0x2000;

inline constexpr Integer IDOK = 1;
inline constexpr Integer IDCANCEL = 2;
inline constexpr Integer IDABORT = 3;
inline constexpr Integer IDRETRY = 4;
inline constexpr Integer IDIGNORE = 5;
inline constexpr Integer IDYES = 6;
inline constexpr Integer IDNO = 7;
inline constexpr Integer IDCLOSE = 8;
inline constexpr Integer IDHELP = 9;
inline constexpr Integer IDTRYAGAIN = 10;
inline constexpr Integer IDCONTINUE = 11;

// `ALegendes`: empty, or the captions of the buttons 1 to 11 by identifier,
// an empty caption keeping the standard one.
using TFournisseurBoiteMessage =
    std::function<Integer(const QString& ATitre, const QString& ATexte, Cardinal AType, const QStringList& ALegendes)>;

Integer BoiteMessage(const QString& ATitre, const QString& ATexte, Cardinal AType, const QStringList& ALegendes = {});
// An empty function puts the default back; answers the one it replaces.
TFournisseurBoiteMessage DefinirFournisseurBoiteMessage(TFournisseurBoiteMessage AFournisseur);
