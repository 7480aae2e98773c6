#include "model/personnes/TableOB_Responsable.h"

#include "compat/nls/Nls.h"

namespace {

bool MemeTexteSansCasseLocale(const QString& A, const QString& B)
{
    return CompareStringLocale(A, B, NORM_IGNORECASE) == CSTR_EQUAL;
}

} // namespace

Cardinal TXiResponsable::ChercherParIdentifiant(const QString& AIdentifiant) const
{
    if (AIdentifiant.isEmpty())
        return 0;
    TypeResponsable cle;
    cle.Identifiant = AIdentifiant;
    return IndexIdentifiant()->ChercherNumero(cle);
}

bool TXiResponsable::MemeAdresse(Cardinal AParentA, Cardinal AParentB) const
{
    const TypeResponsable* a = Contenu(AParentA);
    const TypeResponsable* b = Contenu(AParentB);
    if (!a || !b)
        return false;
    const TypeAdresse& x = a->Adresse;
    const TypeAdresse& y = b->Adresse;
    return MemeTexteSansCasseLocale(x.Adresse1, y.Adresse1) && MemeTexteSansCasseLocale(x.Adresse2, y.Adresse2)
        && MemeTexteSansCasseLocale(x.Adresse3, y.Adresse3) && MemeTexteSansCasseLocale(x.Adresse4, y.Adresse4)
        && MemeTexteSansCasseLocale(x.CodePostal, y.CodePostal) && x.Ville == y.Ville && x.NumeroPays == y.NumeroPays;
}

bool TXiResponsable::UnDestinataireAvecEmail(const TCardinalDynArray& AParents) const
{
    for (Cardinal n : AParents) {
        const TypeResponsable* r = Contenu(n);
        if (r && r->DestinataireEnvoiInfo && !r->EMail.trimmed().isEmpty())
            return true;
    }
    return false;
}

QString TXiResponsable::EmailDe(Cardinal ANumero) const
{
    const TypeResponsable* r = Contenu(ANumero);
    return r ? r->EMail.trimmed() : QString();
}

QString TXiResponsable::NomPrenoms(Cardinal ANumero) const
{
    const TypeResponsable* r = Contenu(ANumero);
    return r ? r->Nom + u' ' + r->Prenoms : QString();
}
