#pragma once
// The settings the system keeps under registry-style keys, read from one
// settings file per root: the user's
// (~/.config/CalvernSystems/Registre.ini) and the machine's
// (/etc/xdg/CalvernSystems/Registre.ini). A key path such as
// "Software\Calvern Systems\Traces" is a section of that file, a value a
// line of the section:
//
//   [Software\Calvern Systems\Traces]
//   Reseau=3
//
// Key and value names are found without regard to case, as the registry
// does. Files in the layout of the Qt settings writer read the same.
// Writing a value keeps the rest of the file as it stands (comments, order,
// spelling) and puts a new key in its own section. TRegistry reads; the
// registry objects (VCLRegis.h, ObjRegistre.h) also write, through
// EcrireValeurRegistre. The user's file is created
// 0600 in a 0700 folder: it may hold enciphered passwords. The machine's
// file is written only by whoever may write it.

#include "compat/rtl/Exceptions.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"
#include "compat/rtl/Types.h"

#include <QList>
#include <QString>

namespace RS_Registre {
CV_RESOURCESTRING(Registre, SRegGetDataFailed, "Impossible d'obtenir les données pour '%s'")
CV_RESOURCESTRING(Registre, SInvalidRegType, "Type de données incorrect pour '%s'")
} // namespace RS_Registre

class ERegistryException : public Exception { CV_EXCEPTION(ERegistryException, Exception) };

enum class TRacineRegistre : quint8 { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };
inline constexpr TRacineRegistre HKEY_CURRENT_USER = TRacineRegistre::HKEY_CURRENT_USER;
inline constexpr TRacineRegistre HKEY_LOCAL_MACHINE = TRacineRegistre::HKEY_LOCAL_MACHINE;

// The file that holds a root; DefinirFichierRacineRegistre moves it (an
// empty name puts the default back), for deployments and tests.
QString FichierRacineRegistre(TRacineRegistre racine);
void DefinirFichierRacineRegistre(TRacineRegistre racine, const QString& fichier);

// Writing one text value: the key (section) is created when needed and the
// file is replaced whole (written beside, then renamed). Answers 0 or the
// errno code; PreparerEcritureRegistre is the key-creation step alone (the
// folder and the file exist and may be written), so that callers can tell
// a key that cannot be created from a value that cannot be written. Names
// holding "/" or "\\" are refused (EINVAL): the file would read them as
// sub-keys.
int PreparerEcritureRegistre(TRacineRegistre racine);
int EcrireValeurRegistre(TRacineRegistre racine, const QString& cle, const QString& nom, const QString& texte);

class TRegistry : public TObject
{
    CV_CLASSE(TRegistry, TObject)

    TRegistry() = default;

    TRacineRegistre RootKey = HKEY_CURRENT_USER;

    // False, and no key open, when the key does not exist. The file is read
    // at this moment; later changes are seen at the next opening.
    bool OpenKeyReadOnly(const QString& ACle);
    void CloseKey();
    // The open key's path as the file spells it; empty when none is open.
    const QString& CurrentPath() const { return FChemin; }

    bool ValueExists(const QString& ANom) const;
    // ERegistryException "Impossible d'obtenir les données pour '%s'" when
    // the value is absent; ReadInteger also raises "Type de données
    // incorrect pour '%s'" when the value is not an integer.
    QString ReadString(const QString& ANom) const;
    Integer ReadInteger(const QString& ANom) const;

private:
    struct TValeur
    {
        QString Nom;
        QString Texte;
    };
    const TValeur* Chercher(const QString& ANom) const;

    QString FChemin;
    QList<TValeur> FValeurs; // the open key's values, read at the opening
};
