#include "compat/win/BoiteMessage.h"

#include <utility>

namespace {

TFournisseurBoiteMessage& Fournisseur()
{
    static TFournisseurBoiteMessage fournisseur;
    return fournisseur;
}

Integer RefusParDefaut(Cardinal AType)
{
    switch (AType & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDNO;
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_ABORTRETRYIGNORE: return IDIGNORE;
    default: return IDOK;
    }
}

} // namespace

Integer BoiteMessage(const QString& ATitre, const QString& ATexte, Cardinal AType, const QStringList& ALegendes)
{
    if (const TFournisseurBoiteMessage& fournisseur = Fournisseur())
        return fournisseur(ATitre, ATexte, AType, ALegendes);
    return RefusParDefaut(AType);
}

TFournisseurBoiteMessage DefinirFournisseurBoiteMessage(TFournisseurBoiteMessage AFournisseur)
{
    return std::exchange(Fournisseur(), std::move(AFournisseur));
}
