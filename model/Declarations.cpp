#include "model/Declarations.h"

#include "compat/nls/Nls.h"

TypeDomaine LireParametreDomaine(const TDictionnaireParametres* AParametres, const QString& ANom)
{
    const Ref<ICustomParametre> parametre = AParametres->GetParametre(ANom);
    if (!parametre)
        AParametres->GetBooleen(ANom); // raises the dictionary's error for an absent name
    return parametre.Comme<IParametreDomaine>()->GetValeur();
}

// ---------------------------------------------------------------------------

void TListeTextesNumeros::Clear()
{
    FTextes.clear();
    FNumeros.clear();
}

void TListeTextesNumeros::SetCapacity(Integer ACapacite)
{
    FTextes.reserve(ACapacite);
    FNumeros.reserve(ACapacite);
}

Integer TListeTextesNumeros::AddObject(const QString& ATexte, Cardinal ANumero)
{
    FTextes.append(ATexte);
    FNumeros.append(ANumero);
    return Integer(FTextes.size()) - 1;
}

Integer TListeTextesNumeros::IndexOf(const QString& ATexte) const
{
    for (Integer i = 0; i < Integer(FTextes.size()); ++i)
        if (CompareStringLocale(FTextes.at(i), ATexte, NORM_IGNORECASE) == CSTR_EQUAL)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------

TObject* TObjetsDeclares::Objet(TClass AClasse) const
{
    TObject* objet = FObjets.value(AClasse);
    if (!objet)
        throw Exception(QStringLiteral("Aucun objet de la classe %1 n'a été créé").arg(AClasse->Nom));
    return objet;
}
